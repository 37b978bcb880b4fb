// The display formatter: FIX, SCI and ENG notation, digit grouping, the
// temporary formats and the digits key.
#include "core/formatter.h"
#include "core/radiokeys.h"
#include "window/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace vel {

namespace {

const QString kDigitsTip = QStringLiteral(" Click: Change Display Digits | Rt. Click: Toggle Ht ");

// Caption of the digits key: 4 becomes "Display(4)".
QString digitsCaption(int n)
{
    return QStringLiteral("Display(%1)").arg(n);
}

} // namespace

// Sets the mode through optFix_Click, then checks its radio with signals blocked so the check does
// not run optFix_Click a second time. Without restored it stops there; with it, the digits and
// change-sign keys get their plain captions back and keys 3, 20, 8 and 9 are enabled again,
// undoing what cmdDigits_Click does for small binary word sizes.
void showDisplayFormat(frm_Ostrel &w, bool restored)
{
    VarPub &v = w.vp();
    w.optFix_Click(v.DisplayMode);
    {
        const QSignalBlocker block(w.optFix[size_t(v.DisplayMode)]);
        w.optFix[size_t(v.DisplayMode)]->setChecked(true);
    }
    if (!restored)
        return;
    w.cmdDigits->setText(digitsCaption(v.DisplayDigits));
    w.cmdDigits->setToolTip(kDigitsTip);
    w.cmdChs->setText(QStringLiteral("C&HS"));
    w.cmdChs->setToolTip(QStringLiteral(" Chg Sign - use \\ key "));
    w.cmdChs->setEnabled(true);
    w.focusEntry();
    for (int i : {3, 20, 8, 9})
        w.cmdFunctions[size_t(i)]->setEnabled(true);
}

// The radio index is the display mode itself.
void frm_Ostrel::optFix_Click(int index)
{
    vp_.DisplayMode = int16_t(index);
    // An arrow key choosing in the group leaves the focus there.
    if (vp_.WindowActivated && !choosingWithArrowKey())
        focusEntry();
}

void frm_Ostrel::cmdDigits_Click()
{
    VarPub &v = vp_;
    // With any modifier held the click changes no digits, and the modifier state is cleared
    // whether or not the window was toggled.
    if (v.ShiftState != 0) {
        // A Ctrl+click toggles the tall window, as its tooltip says.
        if (v.ShiftState == Mod::Ctrl && !v.ExtendedView)
            toggleTallWindow();
        v.ShiftState = 0;
        return;
    }
    try {
        // A false result from the calculator leaves the caption as it was.
        if (!calc_.digits())
            return;
        if (!v.BinaryMode) {
            cmdDigits->setText(digitsCaption(v.DisplayDigits));
            cmdDigits->setToolTip(kDigitsTip);
        } else {
            // In binary mode the key shows the word size, and keys 3, 20, 8 and 9 are usable only
            // at word sizes of 9 or more.
            const int n = int(v.WordSize);
            cmdDigits->setText(QStringLiteral("wrdsze(%1)").arg(n));
            for (int i : {3, 20, 8, 9})
                cmdFunctions[size_t(i)]->setEnabled(n >= 9);
        }
    } catch (const VbError &e) {
        // Any error is reported with its number and text under the application title, and the
        // caption is left as it stands.
        msgBox(QStringLiteral("Error %1 (%2) in procedure cmdDigits_Click of Form frm_Ostrel")
                   .arg(e.number())
                   .arg(e.description()),
               Mb::OKOnly, QString::fromLatin1(kAppTitle));
    }
}

void frm_Ostrel::cmdDigits_KeyDown(int /*keyCode*/, int shift)
{
    VarPub &v = vp_;
    v.ShiftState = uint8_t(shift);
    // In the extended view the key only returns focus, leaving the modifier state as set.
    if (v.ExtendedView) {
        focusEntry();
        return;
    }
    if (shift == Mod::Ctrl)
        toggleTallWindow();
    v.ShiftState = 0;
    focusEntry();
}

// Flips the flag, resizes the window and writes the new setting to the settings file at once.
void frm_Ostrel::toggleTallWindow()
{
    VarPub &v = vp_;
    v.TallWindow = !v.TallWindow;
    applyWindowHeight();
    settingsFile_.setOption(OptionGroup::TallWindow, v.TallWindow);
}

} // namespace vel

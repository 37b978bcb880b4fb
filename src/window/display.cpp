// The display formatter: FIX, SCI and ENG notation, digit grouping, the
// temporary formats and the digits key.
#include "core/formatter.h"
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

QString digitsCaption(int n)
{
    return QStringLiteral("Display(%1)").arg(n);
}

} // namespace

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

void frm_Ostrel::optFix_Click(int index)
{
    vp_.DisplayMode = int16_t(index);
    if (vp_.WindowActivated)
        focusEntry();
}

void frm_Ostrel::cmdDigits_Click()
{
    VarPub &v = vp_;
    if (v.ShiftState != 0) {
        // A Ctrl+click toggles the tall window, as its tooltip says.
        if (v.ShiftState == Mod::Ctrl && !v.ExtendedView)
            toggleTallWindow();
        v.ShiftState = 0;
        return;
    }
    try {
        int n = 0;
        const QString typed = calc_.entry();
        if (typed.isEmpty() && v.StackDepth == 1) {
            msgBox(QStringLiteral("Please enter a number."), Mb::Critical, QStringLiteral("Nothing to do!"));
            focusEntry();
            return;
        }
        if (typed.isEmpty()) {
            n = cInt(v.XReg.toDouble());
            calc_.takeXOff();
        } else {
            // The typed text is consumed whatever follows.
            calc_.setEntry(QString());
            calc_.abandonEmptyEntry();
            n = cInt(std::floor(textToNum(typed)));
        }
        calc_.setEntry(QString());
        focusEntry();
        if (!v.BinaryMode) {
            if (n >= 0 && n <= 12) {
                v.DisplayDigits = uint8_t(n);
                v.UserDigits = int16_t(n);
                cmdDigits->setText(digitsCaption(n));
                cmdDigits->setToolTip(kDigitsTip);
                calc_.setEntering(false);
            } else {
                msgBox(QStringLiteral("0 to 12 only for this function"), Mb::Critical, QStringLiteral("Out of Range!"));
                focusEntry();
            }
        } else {
            if (n >= 4 && n <= 64) {
                v.WordSize = float(n);
                cmdDigits->setText(QStringLiteral("wrdsze(%1)").arg(n));
                for (int i : {3, 20, 8, 9})
                    cmdFunctions[size_t(i)]->setEnabled(n >= 9);
                calc_.setEntering(false);
            } else {
                msgBox(QStringLiteral("4 to 64 only for this function"), Mb::Critical, QStringLiteral("Out of Range!"));
                focusEntry();
            }
        }
    } catch (const VbError &e) {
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
    if (v.ExtendedView) {
        focusEntry();
        return;
    }
    if (shift == Mod::Ctrl)
        toggleTallWindow();
    v.ShiftState = 0;
    focusEntry();
}

void frm_Ostrel::toggleTallWindow()
{
    VarPub &v = vp_;
    v.TallWindow = !v.TallWindow;
    applyWindowHeight();
    settingsFile_.setOptionBit(28, v.TallWindow);
}

} // namespace vel

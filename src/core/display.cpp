// The display formatter: FIX, SCI and ENG notation, digit grouping, the
// temporary formats and the digits key.
#include "core/formatter.h"
#include "core/frm_ostrel.h"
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

// ResetDisplay and the decimal branch of cmdDigits_Click set this tip; the word-size branch leaves
// the tip as it is.
const QString kDigitsTip = QStringLiteral(" Click: Change Display Digits | Rt. Click: Toggle Ht ");

QString digitsCaption(int n)
{
    return QStringLiteral("Display(%1)").arg(n);
}

} // namespace

void frm_Ostrel::DspFmat(const Value &value)
{
    VarPub &v = vp_;
    v.CurrentProc = QStringLiteral("DspFmat");
    // A base number with a trailing b, d, h or o goes straight to the display. If not, one with a
    // digit A–F after its first character gets 'h' appended in the stack and is formatted again,
    // for example "#1F" becomes "#1Fh", which then ends the recursion. Any other base number is
    // refused.
    if (value.isBaseNumber()) {
        const QString t = value.text();
        const QChar last = t.back();
        if (t.size() > 1 && QStringLiteral("bdho").contains(last)) {
            SetUpDisplay(t);
            return;
        }
        bool hex = false;
        for (qsizetype i = 1; i < t.size(); ++i)
            hex = hex || (t[i] >= QLatin1Char('A') && t[i] <= QLatin1Char('F'));
        if (hex) {
            const Value h(t + QLatin1Char('h'));
            v.Stack[size_t(v.StackDepth - 1)] = h;
            DspFmat(h);
            return;
        }
        msgBox(QStringLiteral("Binary indicator (b, d, h, o) required"), Mb::Critical, QStringLiteral("Error!"));
        v.EntryRejected = true;
        return;
    }
    v.CurrentProc = QStringLiteral("numDisplay");
    // An AutoEng hint swaps in autoEngFormat. For example, 25000 becomes ENG with 3 digits, and 0
    // keeps its mode with 2 digits.
    DisplayFormat f = displayFormat(v);
    f.hint = v.XHint;
    if (f.hint == DisplayHint::AutoEng)
        f = autoEngFormat(f, value);
    // The label's length narrows the decimals that SCI and ENG may show.
    const QString text = format(value, f, int(v.XLabel.size()));
    // The hint is spent by the value it came with, but the plain-text one
    // waits for a value that reaches fixed notation.
    if (f.hint != DisplayHint::Raw || reachesFixed(value, f))
        v.XHint = DisplayHint::None;
    SetUpDisplay(text);
}

void frm_Ostrel::AutoEngDisplay()
{
    vel::AutoEngDisplay(vp_);
}

void frm_Ostrel::SaveDisplay(int digits)
{
    VarPub &v = vp_;
    v.CurrentProc = QStringLiteral("SaveDisplay");
    // A second call before ResetDisplay keeps the user's format saved by the first.
    if (!v.DisplaySaved) {
        v.SavedDisplayMode = v.DisplayMode;
        v.DisplaySaved = true;
        v.UserDigits = v.DisplayDigits;
    }
    // optFix_Click sets DisplayMode to 0; the button is then checked with signals blocked, so its
    // handler does not run a second time.
    optFix_Click(0);
    {
        const QSignalBlocker block(optFix[0]);
        optFix[0]->setChecked(true);
    }
    v.DisplayDigits = uint8_t(digits);
}

// This does nothing unless SaveDisplay ran. It also re-enables keys 3, 20, 8 and 9, which a word
// size below 9 disables.
void frm_Ostrel::ResetDisplay()
{
    VarPub &v = vp_;
    if (!v.DisplaySaved)
        return;
    v.DisplaySaved = false;
    v.DisplayDigits = uint8_t(v.UserDigits);
    v.DisplayMode = v.SavedDisplayMode;
    optFix_Click(v.DisplayMode);
    {
        const QSignalBlocker block(optFix[size_t(v.DisplayMode)]);
        optFix[size_t(v.DisplayMode)]->setChecked(true);
    }
    cmdDigits->setText(digitsCaption(v.DisplayDigits));
    cmdDigits->setToolTip(kDigitsTip);
    cmdChs->setText(QStringLiteral("C&HS"));
    cmdChs->setToolTip(QStringLiteral(" Chg Sign - use \\ key "));
    cmdChs->setEnabled(true);
    focusEntry();
    for (int i : {3, 20, 8, 9})
        cmdFunctions[size_t(i)]->setEnabled(true);
}

void frm_Ostrel::optFix_Click(int index)
{
    vp_.DisplayMode = int16_t(index);
    if (vp_.WindowActivated)
        focusEntry();
}

// A modifier click does nothing but consume the modifier, apart from Ctrl toggling the tall window
// outside ExtendedView. Otherwise n comes from the typed text, floored, or else from x, which is
// taken off. For example, a typed "7.9" gives 7 and the caption Display(7), while in binary mode
// "8" gives wrdsze(8) and disables the four keys.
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
        const QString typed = entryText();
        // An empty entry with a stack depth of 1 leaves nothing to read.
        if (typed.isEmpty() && v.StackDepth == 1) {
            msgBox(QStringLiteral("Please enter a number."), Mb::Critical, QStringLiteral("Nothing to do!"));
            focusEntry();
            return;
        }
        if (typed.isEmpty()) {
            n = cInt(v.XReg.toDouble());
            takeXOff();
        } else {
            // The typed text is consumed whatever follows.
            setEntryText(QString());
            abandonEmptyEntry();
            n = cInt(std::floor(textToNum(typed)));
        }
        setEntryText(QString());
        focusEntry();
        if (!v.BinaryMode) {
            if (n >= 0 && n <= 12) {
                v.DisplayDigits = uint8_t(n);
                v.UserDigits = int16_t(n);
                cmdDigits->setText(digitsCaption(n));
                cmdDigits->setToolTip(kDigitsTip);
                v.PushPending = false;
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
                v.PushPending = false;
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
    // In ExtendedView a key only returns focus; the modifier is left in ShiftState.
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
    // The new state is saved as option bit 28.
    writeOptionBit(28, v.TallWindow);
}

} // namespace vel

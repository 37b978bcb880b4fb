// The entry box's key handlers and the on-screen modifier buttons.
#include "window/frm_ostrel.h"
#include "core/basenum.h"
#include "core/dialogservices.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {

bool isOneOf(int ch, const char *set)
{
    for (const char *p = set; *p; ++p)
        if (ch == static_cast<unsigned char>(*p))
            return true;
    return false;
}

constexpr int kCtrlC = 3, kCtrlP = 16, kCtrlV = 22, kCtrlX = 24, kEsc = 27;

} // namespace

void frm_Ostrel::optKey_Click(int index)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        RestoreKeypad();
    v.ShiftState = 0;
    v.ModifierLatched = false;
    if (index != 7) {
        v.ShiftState = uint8_t(index + 1);
        v.ModifierLatched = true;
        if (!v.SkinsOff)
            ShowSkin(v.ShiftState);
    }
    SetModifierIndicators(v.ShiftState);
    focusEntry();
}

void frm_Ostrel::pressOnKeypad(int keypad, int button, int shift)
{
    VarPub &v = vp_;
    const int saved = v.KeypadId;
    v.KeypadId = keypad;
    v.ShiftState = uint8_t(shift);
    cmdFunctions_Click(button);
    v.KeypadId = saved;
}

void frm_Ostrel::txtXreg_KeyDown(int key, int shift)
{
    VarPub &v = vp_;
    if (v.ModifierLatched) {
        if (key == Qt::Key_Escape)
            cmdEsc_Click();
        return;
    }
    v.CtrlDown = false;
    v.CtrlShiftDown = false;
    SetModifierIndicators(shift);
    v.ShiftState = uint8_t(shift);
    if (!v.SkinsOff) {
        if (shift != 0)
            ShowSkin(shift);
        if (v.XReg.isBadModifier())
            return;
    }
    if (shift == Mod::Ctrl) {
        v.CtrlDown = true;
        if (key == Qt::Key_6) {
            calc_.operationKey();
            pressOnKeypad(Keypad::Standard, 5, Mod::Ctrl);
        }
    } else if (shift == Mod::ShiftCtrl) {
        v.CtrlShiftDown = true;
    }
    const bool five = key == Qt::Key_5 || key == Qt::Key_Percent;
    if (five && (shift == Mod::Ctrl || shift == Mod::ShiftCtrl)) {
        if (v.BinaryMode)
            return;
        pressOnKeypad(Keypad::PercentShortcut, 4, shift == Mod::Ctrl ? Mod::Ctrl : Mod::Shift);
    }

    switch (key) {
    case Qt::Key_F10:
        RepeatConvert();
        return;
    case Qt::Key_F9: TablesKeypad(); break;
    case Qt::Key_F11: ProgramMode(); break;
    case Qt::Key_F12: ToggleMemoryArray(); break;
    // The memory array stays on show: its mode would outlive another face.
    case Qt::Key_Left:
        if (!v.ProgramModeOn && !v.MemoryArrayMode)
            KeypadHistoryStep(true);
        break;
    case Qt::Key_Right:
        if (!v.ProgramModeOn && !v.MemoryArrayMode)
            KeypadHistoryStep(false);
        break;
    case Qt::Key_Up:
        if (!v.ProgramModeOn)
            KeypadCycle(-1);
        break;
    case Qt::Key_Down:
        if (!v.ProgramModeOn)
            KeypadCycle(1);
        break;
    case Qt::Key_Delete:
        if (cmdDown->isEnabled())
            calc_.drop();
        break;
    case Qt::Key_End:
        if (cmdXchgY->isEnabled())
            calc_.swap();
        break;
    case Qt::Key_Insert:
        if (cmdLastx->isEnabled())
            calc_.lastX();
        break;
    default: break;
    }

    if (calc_.entry().isEmpty())
        return;
    if (key == Qt::Key_Escape)
        calc_.escape();
    else if (key == Qt::Key_Backspace)
        calc_.backspace();
    else
        calc_.setEntry(calc_.entry()); // typing goes on at the end
}

int frm_Ostrel::txtXreg_KeyPress(int k)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        return 0;

    if (v.ProgramModeOn && k > 64) {
        if (k == '`') {
            calc_.beginEntry();
            return calc_.exponentRule(calc_.entry());
        }
        if (k > 96)
            k -= 32;
        if (k == '\\') {
            calc_.changeSign();
            return 0;
        }
        if (k >= 'A' && k <= 'Z') {
            cmdFunctions_Click(ButtonOfRegister(k - 64));
            focusEntry();
        }
        return 0;
    }

    if (calc_.baseNumberDone() && !isOneOf(k, "*+-/<>ADMadm")) {
        v.CtrlDown = false;
        v.CtrlShiftDown = false;
        return 0;
    }
    if (!calc_.entering() && k == 'h')
        k = 'H';
    // The text the entry will have once it begins; the entry begins only for
    // a character that is taken into the box.
    const QString t = calc_.entering() ? calc_.entry() : QString();
    auto operation = [&] { calc_.operationKey(); };
    auto accept = [&](int ch) { return calc_.accept(ch); };

    if (v.CtrlDown) {
        v.CtrlDown = false;
        if (!v.CtrlShiftDown) {
            switch (k) {
            case kCtrlC: mnuCopy_Click(); break;
            case kCtrlV: mnuPaste_Click(); break;
            case kCtrlX:
                if (!v.BinaryMode) {
                    operation();
                    cmdFunctions_Click(2);
                }
                break;
            case kCtrlP:
                operation();
                pressPi(Mod::Ctrl);
                break;
            default: break;
            }
        }
        return 0;
    }

    k = typedDecimalSeparator(v, k);
    const QChar sep(ushort(v.DecimalSep));
    if (k == sep.unicode())
        return t.contains(sep) ? 0 : accept(k);
    if (calc_.baseDigitEntry()) {
        if (k >= 'A' && k <= 'F')
            return accept(k);
        if (isOneOf(k, "bdho")) {
            calc_.setBaseDigitEntry(false);
            v.base.EntryBase = QString(QChar(k));
            if (!CheckBaseSyntax(*this, t)) {
                calc_.setEntry(QString());
                calc_.abandonEmptyEntry();
                return 0;
            }
            calc_.setBaseNumberDone(true);
            return accept(k);
        }
    }
    // Operator characters typed with Shift on the main keyboard work like the
    // numeric keypad's.
    if (isOneOf(k, "+*<>%!^"))
        v.ShiftState = 0;
    // "1e-5" is one number, not 1e minus 5.
    if ((k == '-' || k == '+') && calc_.exponentSign(k))
        return 0;

    switch (k) {
    case 'E':
        return calc_.baseDigitEntry() ? 0 : calc_.exponentRule(t);
    case 'A':
    case '+':
    case 'a':
        operation();
        if (!v.KeyStepActive)
            calc_.arithmetic(3);
        return 0;
    case 'D':
    case '/':
    case 'd':
        operation();
        if (!v.KeyStepActive)
            calc_.arithmetic(0);
        return 0;
    case '*':
    case 'M':
    case 'm':
        operation();
        if (!v.KeyStepActive)
            calc_.arithmetic(1);
        return 0;
    case '-':
        operation();
        if (!v.KeyStepActive)
            calc_.arithmetic(2);
        return 0;
    case 'x':
    case kCtrlX:
        operation();
        if (v.CtrlShiftDown) {
            v.CtrlShiftDown = false;
            cmdFunctions_Click(1);
        } else {
            cmdFunctions_Click(0);
        }
        return 0;
    case 'X':
        operation();
        cmdFunctions_Click(1);
        return 0;
    case 'p':
    case 'P':
    case kCtrlP:
        operation();
        pressPi(v.CtrlShiftDown ? int(Mod::CtrlAlt) : int(v.ShiftState));
        return 0;
    case 'e':
        return calc_.baseDigitEntry() ? 0 : calc_.exponentRule(t);
    case '`':
        return calc_.exponentRule(t);
    case '\\':
        operation();
        calc_.changeSign();
        return 0;
    case '^':
        operation();
        if (!v.BinaryMode)
            pressOnKeypad(Keypad::Standard, 5, Mod::None);
        return 0;
    case '!':
        operation();
        if (!v.BinaryMode)
            pressOnKeypad(Keypad::Standard, 23, Mod::None);
        return 0;
    case '%':
        operation();
        if (!v.BinaryMode)
            pressOnKeypad(Keypad::PercentShortcut, 4, v.ShiftState);
        return 0;
    case '<':
    case '>':
        operation();
        halveOrDouble(k == '<');
        return 0;
    case 'H':
        if (v.BinaryMode) {
            calc_.setEntering(false);
            calc_.loadX();
            pressOnKeypad(v.KeypadId, 6, v.XReg.isBaseNumber() ? Mod::None : Mod::Shift);
        }
        return 0;
    case '#':
        if (v.BinaryMode && !calc_.baseDigitEntry() && !t.contains(QLatin1Char('#'))) {
            calc_.setBaseDigitEntry(true);
            return accept(k);
        }
        return 0;
    case kEsc:
        calc_.setEntering(false);
        return 0;
    default:
        break;
    }
    if (k >= '0' && k <= '9')
        return accept(k);
    return 0;
}

void frm_Ostrel::pressPi(int shift)
{
    VarPub &v = vp_;
    if (v.BinaryMode) {
        v.BinarySuspended = 99;
        v.BinaryMode = false;
        pressOnKeypad(Keypad::Standard, 3, shift);
        v.BinaryMode = true;
        v.BinarySuspended = 0;
    } else {
        pressOnKeypad(Keypad::Standard, 3, shift);
    }
}

void frm_Ostrel::halveOrDouble(bool doubling)
{
    VarPub &v = vp_;
    calc_.loadX();
    if (v.XReg.isBaseNumber()) {
        v.BinaryMode = true;
        cmdFunctions_Click(doubling ? 7 : 10);
        return;
    }
    try {
        const double x = v.XReg.toDouble();
        const double r = doubling ? x * 2 : x / 2;
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        v.LastX = v.XReg;
        v.XReg = Value(r);
        // The result replaces x alone: doubling is a one-operand operation.
        v.XLabel = doubling ? QStringLiteral("X") : QStringLiteral("\xf6");
        calc_.replaceX();
    } catch (const VbError &) {
        msgBox(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical,
               QStringLiteral("cmdEnter Error!"));
        calc_.forgetX();
    }
}

void frm_Ostrel::txtXreg_KeyUp(int /*key*/, int shift)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        return;
    v.ShiftState = 0;
    if (v.KeyStepActive)
        return;
    SetModifierIndicators(shift);
    if (v.MemoryArrayMode || v.ProgramModeOn || v.TablesActive)
        return;
    if (v.KeypadNavigating || v.KeypadJustShown) {
        v.KeypadNavigating = false;
        v.KeypadJustShown = false;
        return;
    }
    RestoreKeypad();
}

} // namespace vel

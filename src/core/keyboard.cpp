// The entry box's key handlers and the on-screen modifier buttons.
#include "core/frm_ostrel.h"
#include "core/basenum.h"
#include "core/dialogservices.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {

// Compares ch with each character of the NUL-terminated set, taken as unsigned so that bytes above
// 127 compare as 128 to 255; an empty set answers false.
bool isOneOf(int ch, const char *set)
{
    for (const char *p = set; *p; ++p)
        if (ch == static_cast<unsigned char>(*p))
            return true;
    return false;
}

// The codes a key press delivers for Ctrl+C, Ctrl+P, Ctrl+V and Ctrl+X, and Escape.
constexpr int kCtrlC = 3, kCtrlP = 16, kCtrlV = 22, kCtrlX = 24, kEsc = 27;

} // namespace

// Index 0 to 6 latches ShiftState index + 1, a combination of the Shift (1), Ctrl (2) and Alt (4)
// bits; index 2, for example, latches 3, Shift with Ctrl. Index 7 releases the latch. A latch
// already held first restores the plain keypad.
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

// The press takes keypad's meaning for button; KeypadId returns to its old value afterwards, but
// ShiftState keeps shift.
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
    // While an on-screen modifier is latched it owns the modifier state, so every key but Escape
    // is ignored.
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
        // Ctrl+6 presses Standard button 5 with Ctrl; with an empty entry, nothing is left pending
        // to push first.
        if (key == Qt::Key_6) {
            if (entryText().isEmpty())
                v.PushPending = false;
            pressOnKeypad(Keypad::Standard, 5, Mod::Ctrl);
        }
    } else if (shift == Mod::ShiftCtrl) {
        v.CtrlShiftDown = true;
    }
    const bool five = key == Qt::Key_5 || key == Qt::Key_Percent;
    // Ctrl+5 presses PercentShortcut button 4 with Ctrl, and Ctrl+Shift+5 presses it with Shift;
    // both do nothing in binary mode.
    if (five && (shift == Mod::Ctrl || shift == Mod::ShiftCtrl)) {
        if (v.BinaryMode)
            return;
        pressOnKeypad(Keypad::PercentShortcut, 4, shift == Mod::Ctrl ? Mod::Ctrl : Mod::Shift);
    }

    switch (key) {
    // F10 returns at once; the other navigation keys go on to the entry-box handling below.
    case Qt::Key_F10:
        RepeatConvert();
        return;
    case Qt::Key_F9: TablesKeypad(); break;
    case Qt::Key_F11: ProgramMode(); break;
    case Qt::Key_F12: ToggleMemoryArray(); break;
    // The memory array stays on show: its mode would outlive another face.
    case Qt::Key_Left:
        if (!v.ProgramModeOn && !v.MemoryArrayMode)
            KeypadHistoryBack();
        break;
    case Qt::Key_Right:
        if (!v.ProgramModeOn && !v.MemoryArrayMode)
            KeypadHistoryForward();
        break;
    case Qt::Key_Up:
        if (!v.ProgramModeOn)
            KeypadCycleUp();
        break;
    case Qt::Key_Down:
        if (!v.ProgramModeOn)
            KeypadCycleDown();
        break;
    case Qt::Key_Delete:
        if (cmdDown->isEnabled())
            cmdDown_Click();
        break;
    case Qt::Key_End:
        if (cmdXchgY->isEnabled())
            cmdXchgY_Click();
        break;
    case Qt::Key_Insert:
        if (cmdLastx->isEnabled())
            cmdLastx_Click();
        break;
    default: break;
    }

    // Escape and Backspace act only on a non-empty entry.
    QString t = entryText();
    if (t.isEmpty())
        return;
    // Escape resets the entry flags; the emptied t is written to the box at the end.
    if (key == Qt::Key_Escape) {
        t.clear();
        v.EntryActive = false;
        v.DigitTyped = false;
        focusEntry();
        v.ExpEntered = false;
        v.BaseDigitEntry = false;
        v.BaseNumberDone = false;
        v.PushPending = false;
    } else if (key == Qt::Key_Backspace) {
        BeginEntry();
        const QChar last = t.back();
        if (last == QLatin1Char('E') || last == QLatin1Char('e')) {
            v.ExpEntered = false;
        } else if (QStringLiteral("bdho").contains(last)) {
            v.BaseDigitEntry = true;
            v.BaseNumberDone = false;
        }
        t.chop(1);
        setEntryText(t);
        abandonEmptyEntry();
        return;
    }
    setEntryText(t);
}

// Answers the character to put in the box, or 0 to swallow the key.
int frm_Ostrel::txtXreg_KeyPress(int k)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        return 0;

    // In program mode, characters above '@' are keys: lower case folds to upper by subtracting 32,
    // so '|' becomes '\\' and changes sign. A letter presses the button of register k - 64 (A for
    // register 1), and '`' begins an exponent.
    if (v.ProgramModeOn && k > 64) {
        if (k == '`') {
            BeginEntry();
            const int r = exponentRule(k, entryText());
            v.EntryActive = true;
            return r;
        }
        if (k > 96)
            k -= 32;
        if (k == '\\') {
            cmdChs_Click();
            return 0;
        }
        if (k >= 'A' && k <= 'Z') {
            cmdFunctions_Click(ButtonOfRegister(k - 64));
            focusEntry();
        }
        return 0;
    }

    // Once a base number has its suffix, only operator characters get through.
    if (v.BaseNumberDone && !isOneOf(k, "*+-/<>ADMadm")) {
        v.CtrlDown = false;
        v.CtrlShiftDown = false;
        return 0;
    }
    // With no push pending, 'h' reaches the 'H' case below.
    if (!v.PushPending && k == 'h')
        k = 'H';
    // The text the entry will have once it begins; the entry begins only for
    // a character that is taken into the box.
    const QString t = v.PushPending ? entryText() : QString();
    // An operator typed on an empty entry drops the pending push, so nothing empty is pushed
    // before the operation.
    auto operation = [&] {
        if (t.isEmpty())
            v.PushPending = false;
    };
    // Only an accepted character begins the entry; digits also set DigitTyped.
    auto accept = [&](int ch) {
        BeginEntry();
        v.EntryActive = true;
        if (ch >= '0' && ch <= '9')
            v.DigitTyped = true;
        return ch;
    };

    // Ctrl alone: C copies, V pastes, X presses button 2 outside binary mode, P presses pi with
    // Ctrl. Every character typed with Ctrl down is swallowed.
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
    // A second decimal separator in the same entry is refused.
    if (k == sep.unicode())
        return t.contains(sep) ? 0 : accept(k);
    // Base digits A to F are taken, and a suffix ends them. EntryBase is set before the syntax
    // check; a failing text clears the entry.
    if (v.BaseDigitEntry) {
        if (k >= 'A' && k <= 'F')
            return accept(k);
        if (isOneOf(k, "bdho")) {
            v.BaseDigitEntry = false;
            v.base.EntryBase = QString(QChar(k));
            if (!CheckBaseSyntax(*this, t)) {
                setEntryText(QString());
                abandonEmptyEntry();
                return 0;
            }
            v.BaseNumberDone = true;
            return accept(k);
        }
    }
    // Operator characters typed with Shift on the main keyboard work like the
    // numeric keypad's.
    if (isOneOf(k, "+*<>%!^"))
        v.ShiftState = 0;

    // A, D and M mirror +, / and *; cmdMath index 3 adds, 0 divides, 1 multiplies and 2 subtracts,
    // none while KeyStepActive.
    switch (k) {
    case 'E':
        return v.BaseDigitEntry ? 0 : exponentRule(k, t);
    case 'A':
    case '+':
    case 'a':
        operation();
        if (!v.KeyStepActive)
            cmdMath_Click(3);
        return 0;
    case 'D':
    case '/':
    case 'd':
        operation();
        if (!v.KeyStepActive)
            cmdMath_Click(0);
        return 0;
    case '*':
    case 'M':
    case 'm':
        operation();
        if (!v.KeyStepActive)
            cmdMath_Click(1);
        return 0;
    case '-':
        operation();
        if (!v.KeyStepActive)
            cmdMath_Click(2);
        return 0;
    // x presses button 0, or button 1 after Ctrl+Shift; X always presses button 1.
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
        // Ctrl+Shift presses pi with Ctrl+Alt; otherwise with the current ShiftState.
        pressPi(v.CtrlShiftDown ? int(Mod::CtrlAlt) : int(v.ShiftState));
        return 0;
    case 'e':
        return v.BaseDigitEntry ? 0 : exponentRule(k, t);
    case '`':
        return exponentRule(k, t);
    case '\\':
        operation();
        cmdChs_Click();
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
    // In binary mode H loads x and presses button 6 of the current keypad: plain for a base
    // number, with Shift for any other value.
    case 'H':
        if (v.BinaryMode) {
            v.PushPending = false;
            LoadX();
            pressOnKeypad(v.KeypadId, 6, v.XReg.isBaseNumber() ? Mod::None : Mod::Shift);
        }
        return 0;
    // '#' opens base-digit entry once per entry, and only in binary mode.
    case '#':
        if (v.BinaryMode && !v.BaseDigitEntry && !t.contains(QLatin1Char('#'))) {
            v.BaseDigitEntry = true;
            return accept(k);
        }
        return 0;
    case kEsc:
        v.PushPending = false;
        return 0;
    default:
        break;
    }
    // Digits are taken; any other character is swallowed.
    if (k >= '0' && k <= '9')
        return accept(k);
    return 0;
}

// An exponent opens once per entry. An empty entry becomes "1e" and the key is swallowed, since
// the text is set directly; otherwise a lowercase 'e' goes in, whichever of E, e or ` was typed.
int frm_Ostrel::exponentRule(int /*ch*/, const QString &t)
{
    VarPub &v = vp_;
    if (v.ExpEntered)
        return 0;
    v.ExpEntered = true;
    BeginEntry();
    v.EntryActive = true;
    if (t.isEmpty()) {
        setEntryText(QStringLiteral("1e"));
        return 0;
    }
    return 'e';
}

void frm_Ostrel::pressPi(int shift)
{
    VarPub &v = vp_;
    // Binary mode is switched off only for the press, with BinarySuspended set, and both are
    // restored after it.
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

// '<' passes true and doubles; '>' halves. A base number goes to function button 7 (double) or 10
// (halve) in binary mode instead.
void frm_Ostrel::halveOrDouble(bool doubling)
{
    VarPub &v = vp_;
    LoadX();
    if (v.XReg.isBaseNumber()) {
        v.BinaryMode = true;
        cmdFunctions_Click(doubling ? 7 : 10);
        return;
    }
    try {
        const double x = v.XReg.toDouble();
        const double r = doubling ? x * 2 : x / 2;
        // A result past the double range raises the overflow error; the catch reports it, leaves
        // XReg and LastX unchanged and clears XIsSet.
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        // x is kept as last x before it is replaced: 3 doubles to 6, labelled "X".
        v.LastX = v.XReg;
        v.XReg = Value(r);
        // The result replaces x alone: doubling is a one-operand operation.
        v.XLabel = doubling ? QStringLiteral("X") : QStringLiteral("\xf6");
        v.PushPending = false;
        v.XIsSet = true;
        cmdEnter_Click();
    } catch (const VbError &) {
        msgBox(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical,
               QStringLiteral("cmdEnter Error!"));
        v.XIsSet = false;
    }
}

// Releasing a keyboard modifier brings back the plain keypad, except in the memory array, program
// mode or tables. A keypad just navigated to or shown takes one key-up to clear its flags, and
// keeps its face.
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

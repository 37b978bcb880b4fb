// The keyboard's rules: what a character typed into the entry box or a key
// going down there does to the entry and the stack, and which key it presses.
#include "calc/calculator.h"
#include "calc/registers.h"
#include "core/basenum.h"
#include "core/dialogservices.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QScopeGuard>
#include <QtGlobal>
#include <cmath>

namespace vel {

namespace {

bool isOneOf(int ch, const char *set)
{
    for (const char *p = set; *p; ++p)
        if (ch == static_cast<unsigned char>(*p))
            return true;
    return false;
}

bool isBaseLetter(const QString &c)
{
    return c.size() == 1 && QStringLiteral("bdho").contains(c);
}

constexpr int kCtrlC = 3, kCtrlP = 16, kCtrlV = 22, kCtrlX = 24, kEsc = 27;

KeyCommand button(int index)
{
    return {KeyCommand::Kind::Button, index};
}

KeyCommand onKeypad(int keypad, int index, int shift)
{
    return {KeyCommand::Kind::OtherKeypad, index, keypad, shift};
}

} // namespace

int Calculator::accept(int ch)
{
    beginEntry();
    active_ = true;
    if (ch >= '0' && ch <= '9')
        digitTyped_ = true;
    return ch;
}

void Calculator::append(int ch)
{
    // Control characters are let through by the rules but never shown.
    if (ch >= 32 && ch != 127)
        setEntry(entry_ + QChar(ch));
}

int Calculator::exponentRule(const QString &typed)
{
    if (expEntered_)
        return 0;
    expEntered_ = true;
    beginEntry();
    active_ = true;
    if (typed.isEmpty()) {
        setEntry(QStringLiteral("1e"));
        return 0;
    }
    return 'e';
}

bool Calculator::exponentSign(int ch)
{
    if (!pushPending_ || !expEntered_)
        return false;
    QString t = entry_;
    if (t.endsWith(QLatin1Char('-')))
        t.chop(1);
    if (!t.endsWith(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    setEntry(ch == '-' ? t + QLatin1Char('-') : t);
    active_ = true;
    return true;
}

void Calculator::operationKey()
{
    if (!pushPending_ || entry_.isEmpty())
        pushPending_ = false;
}

KeyCommand Calculator::type(int k)
{
    VarPub &v = this->v();
    if (v.ModifierLatched)
        return {};

    if (v.ProgramModeOn && k > 64) {
        if (k == '`') {
            beginEntry();
            append(exponentRule(entry_));
            return {};
        }
        if (k > 96)
            k -= 32;
        if (k == '\\') {
            changeSign();
            return {};
        }
        if (k >= 'A' && k <= 'Z')
            return {KeyCommand::Kind::RegisterButton, ButtonOfRegister(k - 64)};
        return {};
    }

    // A closed number takes nothing more, but Copy and Paste still work.
    const bool clipboardKey = v.CtrlDown && (k == kCtrlC || k == kCtrlV);
    if (baseNumberDone_ && !isOneOf(k, "*+-/<>ADMadm") && !clipboardKey) {
        v.CtrlDown = false;
        v.CtrlShiftDown = false;
        return {};
    }
    if (!pushPending_ && k == 'h')
        k = 'H';
    // The text the entry will have once it begins; the entry begins only for
    // a character that is taken into the box.
    const QString t = pushPending_ ? entry_ : QString();

    if (v.CtrlDown) {
        v.CtrlDown = false;
        if (v.CtrlShiftDown)
            return {};
        switch (k) {
        case kCtrlC: return {KeyCommand::Kind::Copy};
        case kCtrlV: return {KeyCommand::Kind::Paste};
        case kCtrlX:
            if (v.BinaryMode)
                return {};
            operationKey();
            return button(2);
        case kCtrlP:
            operationKey();
            return {KeyCommand::Kind::Pi, 0, 0, Mod::Ctrl};
        default: return {};
        }
    }

    k = typedDecimalSeparator(v, k);
    const QChar sep(ushort(v.DecimalSep));
    if (k == sep.unicode()) {
        if (!t.contains(sep))
            append(accept(k));
        return {};
    }
    if (baseDigitEntry_) {
        // Caps Lock or Shift on: a capital H or O closes the number as its
        // letter does (B and D are hex digits).
        if (k == 'H' || k == 'O')
            k += 'a' - 'A';
        if (k >= 'A' && k <= 'F') {
            append(accept(k));
            return {};
        }
        if (isOneOf(k, "bdho")) {
            v.base.EntryBase = QString(QChar(k));
            // A digit the base lacks has been told; the digits stay open to
            // be mended, without the letter.
            if (!CheckBaseSyntax(host_, t)) {
                view_.focusEntry();
                return {};
            }
            baseDigitEntry_ = false;
            baseNumberDone_ = true;
            append(accept(k));
            return {};
        }
        // A lower-case hex digit would leave the number another value: "a"
        // would add the number without its last digit. The number waits for
        // the capital; "a" adds once a letter has closed the number.
        if (isOneOf(k, "acef")) {
            hexCapitalsMessage(host_);
            view_.focusEntry();
            return {};
        }
        // Any other letter is no digit of any base, also those that are keys
        // elsewhere ("x" would type the digit C, "m" multiply by the number
        // cut short): said, and the number waits to be corrected.
        if ((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z')) {
            baseSyntaxMessage(host_, QLatin1Char('h'));
            view_.focusEntry();
            return {};
        }
    }
    // Operator characters typed with Shift on the main keyboard work like the
    // numeric keypad's.
    if (isOneOf(k, "+*<>%!^"))
        v.ShiftState = 0;
    // "1e-5" is one number, not 1e minus 5.
    if ((k == '-' || k == '+') && exponentSign(k))
        return {};

    // The four arithmetic keys: 0 divide, 1 multiply, 2 subtract, 3 add.
    auto arithmeticKey = [&](int index) {
        operationKey();
        if (!v.KeyStepActive)
            arithmetic(index);
        return KeyCommand{};
    };
    switch (k) {
    case 'E':
    case 'e':
        if (!baseDigitEntry_)
            append(exponentRule(t));
        return {};
    case '`':
        if (!baseDigitEntry_)
            append(exponentRule(t));
        return {};
    case 'A':
    case '+':
    case 'a': return arithmeticKey(3);
    case 'D':
    case '/':
    case 'd': return arithmeticKey(0);
    case '*':
    case 'M':
    case 'm': return arithmeticKey(1);
    case '-': return arithmeticKey(2);
    case 'x':
    case kCtrlX:
        operationKey();
        if (v.CtrlShiftDown) {
            v.CtrlShiftDown = false;
            return button(1);
        }
        return button(0);
    case 'X':
        operationKey();
        return button(1);
    case 'p':
    case 'P':
    case kCtrlP:
        operationKey();
        return {KeyCommand::Kind::Pi, 0, 0, v.CtrlShiftDown ? int(Mod::CtrlAlt) : int(v.ShiftState)};
    case '\\':
        operationKey();
        changeSign();
        return {};
    case '^':
        operationKey();
        return v.BinaryMode ? KeyCommand{} : onKeypad(Keypad::Standard, 5, Mod::None);
    case '!':
        operationKey();
        return v.BinaryMode ? KeyCommand{} : onKeypad(Keypad::Standard, 23, Mod::None);
    case '%':
        operationKey();
        return v.BinaryMode ? KeyCommand{} : onKeypad(Keypad::PercentShortcut, 4, v.ShiftState);
    case '<':
    case '>':
        operationKey();
        return halveOrDouble(k == '<');
    case 'H':
        if (!v.BinaryMode)
            return {};
        // A typed number is entered first and converted, as the R:B key does.
        operationKey();
        loadX();
        // Refused, the typed number waits in the box: there is no x to convert.
        if (pushPending_)
            return {};
        return onKeypad(v.KeypadId, 6, v.XReg.isBaseNumber() ? Mod::None : Mod::Shift);
    case '#':
        if (v.BinaryMode && !baseDigitEntry_ && !t.contains(QLatin1Char('#'))) {
            baseDigitEntry_ = true;
            append(accept(k));
        }
        return {};
    case kEsc:
        pushPending_ = false;
        return {};
    default: break;
    }
    if (k >= '0' && k <= '9')
        append(accept(k));
    return {};
}

KeyCommand Calculator::halveOrDouble(bool doubling)
{
    VarPub &v = this->v();
    loadX();
    // Refused, the typed number waits in the box: there is no x to work on.
    if (pushPending_)
        return {};
    if (v.XReg.isBaseNumber()) {
        // The Binary keypad's one-bit shift, whichever keypad is on show;
        // there it works on x, never on a tape line the user chose here.
        if (!v.BinaryMode)
            xLeftTheTape();
        return onKeypad(Keypad::Binary, doubling ? 7 : 10, Mod::None);
    }
    try {
        const double x = v.XReg.toDouble();
        const double r = doubling ? x * 2 : x / 2;
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        stack_.lastX = v.XReg;
        v.XReg = Value(r);
        // The result replaces x alone: doubling is a one-operand operation.
        v.XLabel = doubling ? QStringLiteral("X") : QStringLiteral("\xf6");
        replaceX();
    } catch (const VbError &) {
        message(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical,
                QStringLiteral("cmdEnter Error!"));
        xIsSet_ = false;
    }
    return {};
}

KeyCommand Calculator::keyDown(int key, int shift)
{
    VarPub &v = this->v();
    KeyCommand pressed;
    if (shift == Mod::Ctrl) {
        v.CtrlDown = true;
        if (key == Qt::Key_6) {
            operationKey();
            pressed = onKeypad(Keypad::Standard, 5, Mod::Ctrl);
        }
    } else if (shift == Mod::ShiftCtrl) {
        v.CtrlShiftDown = true;
    }
    const bool five = key == Qt::Key_5 || key == Qt::Key_Percent;
    if (five && (shift == Mod::Ctrl || shift == Mod::ShiftCtrl)) {
        if (v.BinaryMode)
            return {};
        pressed = onKeypad(Keypad::PercentShortcut, 4, shift == Mod::Ctrl ? Mod::Ctrl : Mod::Shift);
    }

    // The editing keys press the stack keys only when those can be pressed.
    switch (key) {
    case Qt::Key_Delete:
        if (keys_.dropSwap)
            drop();
        break;
    case Qt::Key_End:
        if (keys_.dropSwap)
            swap();
        break;
    case Qt::Key_Insert:
        if (keys_.lastX)
            lastX();
        break;
    default: break;
    }

    if (entry_.isEmpty())
        return pressed;
    if (key == Qt::Key_Escape)
        escape();
    else if (key == Qt::Key_Backspace)
        backspace();
    else
        setEntry(entry_); // typing goes on at the end
    return pressed;
}

void Calculator::typeBaseKey(const QString &typed)
{
    VarPub &v = this->v();
    beginEntry();
    v.ShiftState = 0;
    QString t = entry_;
    QString c = typed;
    // Enter after a typing key reads the box, never XReg.
    const auto forgetX = qScopeGuard([this] { xIsSet_ = false; });
    // A number closed by its letter takes nothing more, as from the keyboard.
    if (baseNumberDone_) {
        view_.focusEntry();
        return;
    }
    if (t.isEmpty()) {
        if (c == QLatin1String("#")) {
            baseDigitEntry_ = true;
            c.clear();
            t = QStringLiteral("#");
        } else if (!isBaseLetter(c)) {
            baseDigitEntry_ = true;
            t = QStringLiteral("#");
        }
    } else if (c == QLatin1String("#")) {
        // A second "#" makes no number.
        view_.focusEntry();
        return;
    }
    if (!t.startsWith(QLatin1Char('#'))) {
        view_.focusEntry();
        // An ordinary number being typed stays pending; only an entry that
        // never began is called off.
        if (t.isEmpty())
            pushPending_ = false;
        return;
    }
    if (isBaseLetter(c)) {
        // Checked as the keyboard's letter is: a digit of another base is
        // told and the digits wait without the letter, never entered.
        v.base.EntryBase = c;
        if (!CheckBaseSyntax(host_, t)) {
            view_.focusEntry();
            return;
        }
    }
    t += c;
    setEntry(t);
    view_.focusEntry();
    active_ = true;
    host_.ClearModifier();
    if (isBaseLetter(c)) {
        baseDigitEntry_ = false;
        baseNumberDone_ = true;
        // The box holds the number: Enter must read it.
        xIsSet_ = false;
        enter();
    }
}

} // namespace vel

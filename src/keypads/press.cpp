// A press of one of the 24 function buttons: x is committed, the button's
// route runs, and its result is entered with its label, or its error
// reported with the program's messages.
#include "keypads/dispatch.h"
#include "calc/calculator.h"
#include "core/keyhost.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>
#include <optional>

namespace vel {

namespace {

const QString kNoData = QStringLiteral("No Data!");
const QString kNegative = QStringLiteral("Illegal operation - check for negitive numbers!");

// A value an operation can take as a number.
bool readsAsNumber(const Value &value)
{
    double d = 0;
    return !value.isText() || tryTextToNum(value.text(), &d);
}

// The message of FunctionKeyErrors for an error number; empty for the silent
// case of a base number that is no number. operation names the key's
// function, where one was running; y is the stack's y as the key left it.
QString functionKeyErrorText(const VarPub &v, const Value &y, int index, int err, QLatin1String operation)
{
    // Read without converting: x may hold what the failed key left, an
    // infinity among them, and the report must not fail in turn.
    const bool baseX = v.XReg.isText() && v.XReg.text().startsWith(QLatin1Char('#'));
    // A negative or unreadable x has no base form; the Binary keypad says so.
    const bool binaryKeypad = v.KeypadId == Keypad::Binary && v.BinaryMode;
    switch (err) {
    case ErrIllegalCall:
        if (v.XLabel == QStringLiteral("\xfbx"))
            return QStringLiteral("Illegal operation (square root of negitive number)!");
        if (index == 5 || binaryKeypad)
            return kNegative;
        // The logarithm keys refuse a negative x themselves: what fails is 0.
        if (operation == QLatin1String("LnKey") || operation == QLatin1String("LogKey"))
            return QStringLiteral("Illegal operation (logarithm of zero)!");
        return QStringLiteral("Illegal operation - this function is not defined for that number!");
    case ErrOverflow:
        if (index == 6 && v.KeypadId == Keypad::Binary && v.BinaryMode)
            return baseX ? QStringLiteral("Real number required!") : QStringLiteral("Exceeded maximum number (1.845e19)!");
        return QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    case ErrSubscript:
        // The keys that read values below y find too few; the core-loss key
        // finds no band of its material's data for the frequency.
        if (operation == QLatin1String("PowerLossKey"))
            return QStringLiteral("Frequency outside the material's data!");
        if (operation == QLatin1String("DbwDbvKey") || operation == QLatin1String("GeoVolume"))
            return QStringLiteral("Not enough numbers on the stack for this function!");
        break;
    case ErrDivByZero: return QStringLiteral("Division by zero - be sure all variables are defined!");
    case ErrTypeMismatch:
        if (baseX)
            return {};
        // x holds a number: what a key of two operands could not read is y.
        if (readsAsNumber(v.XReg) && !readsAsNumber(y))
            return QStringLiteral("Number required in y-register!");
        return QStringLiteral("Number required in x-register!");
    case ErrInvalidModifier:
        return QStringLiteral("That Extended key (or keys) not valid for that function,\r\n") +
               QStringLiteral("see Help file or tooltip for applicable ") + QStringLiteral("Extended keys");
    case ErrNotBaseNumber: return QStringLiteral("Binary number required in x-register!");
    default: break;
    }
    // A failure no key is known to meet: what failed, in words, and its number.
    return QStringLiteral("The key could not give a result: %1.").arg(errorWords(err));
}

} // namespace

bool reportKeyError(KeyHost &h, int index, int err, const char *operation)
{
    VarPub &v = h.vp();
    const QString text =
        functionKeyErrorText(v, h.calc().stack().y, index, err, QLatin1String(operation ? operation : ""));
    if (text.isEmpty()) {
        v.AuxDouble = 0;
        return false;
    }
    v.XReg = Value(0);
    v.XLabel = kNoData;
    h.msgBox(text, Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
    h.SetModifierIndicators(0);
    return true;
}

void pressFunctionKey(KeyHost &h, int keypad, int index)
{
    VarPub &v = h.vp();
    const Calculator::KeyInProgress running(h.calc());
    v.KeypadId = keypad;
    v.CurrentProc = v.ProgramRunning ? QStringLiteral("Program ") : QStringLiteral("cmdFunctions");
    KeyPress p{.w = h, .v = v, .index = int16_t(index), .entryValue = Value(0), .onError = {}};
    std::optional<Value> lastXBefore;
    p.onError = [&h, &p, &v, &lastXBefore, index](int err) {
        // A negative number has no base form: every Binary key that reads
        // one says so and changes nothing, last x included.
        if (err == ErrIllegalCall && v.KeypadId == Keypad::Binary && v.BinaryMode) {
            h.msgBox(kNegative, Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
            h.SetModifierIndicators(0);
            v.XReg = Value::noResult();
            if (lastXBefore)
                h.calc().setLastX(*lastXBefore);
            p.failed = true;
            return;
        }
        if (reportKeyError(h, index, err, p.route ? p.route->name : nullptr) && err != ErrInvalidModifier)
            p.failed = true;
    };

    const bool typing = keypad == Keypad::Binary && isBinaryTypingKey(index);
    const bool window = !typing && opensWindow(keypad, index, v.ShiftState);
    const bool quiet = quietCommit(keypad, index);
    p.steps({
        [&] { v.KeyUsedSinceReset = true; },
        [&] {
            if (typing)
                return;
            QString t = h.calc().entry();
            if (t.endsWith(QLatin1Char('e')) || t.endsWith(QLatin1Char('E')))
                t += QLatin1Char('0');
            p.entryValue = t.isEmpty() ? Value(0) : Value(t);
        },
        [&] {
            // The quiet commit is for the typed operand only; the key's own
            // result always writes its tape line.
            if (typing)
                return;
            // A number taken quietly is held as a window's key holds it: a
            // key that then enters nothing puts it back in the box, where the
            // user still sees it, instead of leaving it on the stack unlisted.
            if (window || quiet)
                h.calc().holdTypedEntry(quiet);
            else
                h.calc().loadX(false);
        },
    });
    // Enter refused the typed number (it said why), which waits in the box to
    // be mended: the key has no x and does not run.
    if (!typing && h.calc().entering()) {
        p.steps({
            [&] { h.ClearModifier(); },
            [&] {
                if (!v.KeyStepActive)
                    h.functionKeyDone();
            },
        });
        if (!v.KeyStepActive)
            h.focusEntry();
        return;
    }
    // The stack and the tape as the key found them, its operand committed:
    // a key that leaves both so and shows no result entered nothing.
    const StackState stackAtStart = h.calc().stack();
    const int tapeLinesAtStart = v.tape.count();
    const uint64_t tapeSelectionsAtStart = v.tape.selections();
    auto enteredNothing = [&] {
        if (!v.XReg.isResultMarker() || v.tape.count() != tapeLinesAtStart ||
            v.tape.selections() != tapeSelectionsAtStart)
            return false;
        const StackState &now = h.calc().stack();
        if (now.depth != stackAtStart.depth || now.y != stackAtStart.y)
            return false;
        for (int i = 0; i < now.depth; ++i)
            if (size_t(i) >= stackAtStart.values.size() || now.values[size_t(i)] != stackAtStart.values[size_t(i)])
                return false;
        return true;
    };
    p.steps({
        [&] {
            if (!typing)
                v.AuxDouble = v.XReg.toDouble();
        },
        [&] {
            if (typing)
                return;
            lastXBefore = h.calc().stack().lastX;
            h.calc().setLastX(v.XReg);
        },
        [&] { runDispatchTable(p); },
        [&] {
            // A result past the range is the key's overflow, told as such:
            // it never reaches x, last x or the stack.
            if (v.XReg.isNumber() && !std::isfinite(v.XReg.number()))
                vel::raise(ErrOverflow);
        },
        [&] {
            // The key entered something: the typed number stays entered, as
            // the key enters it.
            if (h.calc().typedEntryHeld() && !enteredNothing())
                h.calc().settleTypedEntry();
        },
    });

    if (typing) {
        // A latched modifier lasts one function key, a typing key included.
        if (v.ModifierLatched)
            h.ClearModifier();
        return;
    }

    const int i = index;
    if (!p.toEndSteps) {
        p.steps({
            [&] {
                if (p.convertKeyAction == 1 && !v.XLabel.isEmpty() && !p.failed && !v.convert.NoConvertMark) {
                    h.StoreInRegister(2, Value(v.convert.ConvertFactor));
                }
            },
            [&] {
                if (v.KeypadId != Keypad::Convert)
                    return;
                if (v.convert.NoConvertMark) {
                    v.convert.NoConvertMark = false;
                    return;
                }
                // A failed conversion leaves the button's memory alone.
                if (v.XLabel.isEmpty() || p.failed || i < 3)
                    return;
                if (i == 19)
                    return;
                h.convertKeyStored(i);
            },
        });
    }

    p.steps({
        [&] { h.ClearModifier(); },
        [&] {
            if (!v.KeyStepActive)
                h.functionKeyDone();
        },
        [&] { h.calc().keyPressDone(); },
    });

    if (h.calc().typedEntryHeld()) {
        // The key refused, or its window was closed, with nothing entered:
        // the number typed before it waits in the box, the stack, x and
        // last x as they were.
        p.steps({
            [&] {
                if (v.XReg.isBadModifier())
                    vel::raise(ErrInvalidModifier);
            },
            [&] { h.calc().keepTypedEntry(); },
            [&] { h.calc().holdHint(p.hint); },
        });
    } else if (v.XReg.isResultMarker()) {
        // A key that entered nothing leaves last x as it found it.
        if (lastXBefore && enteredNothing())
            h.calc().setLastX(*lastXBefore);
        p.steps({
            [&] {
                h.calc().noResult();
            },
            [&] {
                if (v.XReg.isBadModifier())
                    vel::raise(ErrInvalidModifier);
            },
            [&] {
                // x is what the stack lists, for the stack keys, CHS, REG
                // and an Enter that duplicates it.
                h.calc().xFromStack();
                // Nothing was entered, so no label waits for the next value;
                // a plain-text hint still waits for one.
                v.XLabel.clear();
                h.calc().holdHint(p.hint);
                h.focusEntry();
            },
        });
    } else {
        p.steps({
            [&] { h.calc().pushResult(v.XReg, v.XLabel, p.hint, ResultPlace::Last); },
            [&] {
                if (!v.BinaryMode && v.BinarySuspended != 99)
                    h.calc().resetDisplay();
            },
        });
    }
    // What the key did on its way (last x taken, entries changed in place)
    // is drawn, so that the window shows what the next key will use.
    h.calc().redraw();
    if (!v.KeyStepActive)
        h.focusEntry();
}

} // namespace vel

// The function-key dispatcher: a press of one of the 24 function buttons is
// routed to its operation, its result entered with its label, or its error
// reported with the program's messages.
#include "keypads/dispatch.h"
#include "core/frm_ostrel.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {

// The label given to x, together with the value 0, when a function key fails.
const QString kNoData = QStringLiteral("No Data!");

// Keys pressed while a function button has the focus press that button.
class FunctionKeyFilter : public QObject {
public:
    // Parented to the window, so Qt deletes it with the window; setUpKeypads installs this one
    // filter on all 24 buttons.
    FunctionKeyFilter(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Focus keys and non-key events return false, so Qt handles them as usual.
        if (event->type() != QEvent::KeyPress || EntryBox::isFocusKey(static_cast<QKeyEvent *>(event)))
            return false;
        for (int i = 0; i < 24; ++i) {
            if (watched == w_.cmdFunctions[size_t(i)]) {
                auto *ke = static_cast<QKeyEvent *>(event);
                // The key code is ignored downstream; only the modifier bits reach ShiftState.
                // Returning true consumes the key, so the button does not act on it a second time.
                w_.cmdFunctions_KeyDown(i, ke->key(), EntryBox::modifierBits(ke->modifiers()));
                return true;
            }
        }
        return false;
    }

private:
    frm_Ostrel &w_;
};

// The message of FunctionKeyErrors for an error number; empty for the silent
// case of a base number that is no number.
QString functionKeyErrorText(const VarPub &v, int index, int err)
{
    // x holds a base number when its text starts with '#'; this picks among the messages below.
    const bool baseX = v.XReg.toString().startsWith(QLatin1Char('#'));
    switch (err) {
    // Sub-cases that break out of the switch fall through to the generic "Error number N" text at
    // the end.
    case ErrIllegalCall:
        if (v.XLabel == QStringLiteral("\xfbx"))
            return QStringLiteral("Illegal operation (square root of negitive number)!");
        if (index == 5)
            return QStringLiteral("Illegal operation - check for negitive numbers!");
        break;
    case ErrOverflow:
        if (index == 6 && v.KeypadId == Keypad::Binary && v.BinaryMode)
            return baseX ? QStringLiteral("Real number required!") : QStringLiteral("Exceeded maximum number (1.845e19)!");
        return QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    case ErrDivByZero: return QStringLiteral("Division by zero - be sure all variables are defined!");
    // A type mismatch on a base number gives empty text, which onError treats as silent: it only
    // zeroes AuxDouble.
    case ErrTypeMismatch:
        if (baseX)
            return {};
        break;
    case ErrInvalidModifier:
        return QStringLiteral("That Extended key (or keys) not valid for that function,\r\n") +
               QStringLiteral("see Help file or tooltip for applicable ") + QStringLiteral("Extended keys");
    case ErrNotBaseNumber: return QStringLiteral("Binary number required in x-register!");
    default: break;
    }
    return QStringLiteral("Error number %1").arg(err);
}

} // namespace

bool frm_Ostrel::keyOperation(const char *op, double arg)
{
    // With no hook installed every operation runs; otherwise the hook decides by operation name
    // and argument.
    return !keyOperationHook || keyOperationHook(QString::fromLatin1(op), arg);
}

void frm_Ostrel::setUpKeypads()
{
    auto *filter = new FunctionKeyFilter(*this);
    for (QPushButton *b : cmdFunctions)
        b->installEventFilter(filter);
    setUpConvertKeys();
}

void frm_Ostrel::ClearModifier()
{
    {
        const QSignalBlocker block(optKey[7]);
        optKey[7]->setChecked(false);
        // Signals are blocked so that setChecked fires nothing, and the explicit call below runs
        // the click handler exactly once, whether or not option 7 was already checked.
        optKey[7]->setChecked(true);
    }
    optKey_Click(7);
}

void frm_Ostrel::cmdFunctions_KeyDown(int index, int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
    cmdFunctions_Click(index);
}

void frm_Ostrel::DialogHandover(int flag)
{
    VarPub &v = vp_;
    if (flag == -1) {
        // The held display is drawn only on the -1 call, before x and the modifier are taken.
        drawHeldDisplay();
        // Always on top is dropped once and given back once, however the
        // calls come.
        if (!dialogHandedOver_)
            ToggleTopMost();
        dialogHandedOver_ = true;
        v.dialog.DialogResult1 = v.XReg;
        v.dialog.DialogState = v.ShiftState;
        v.ShiftState = 0;
    } else if (flag == 0) {
        v.XReg = Value::noResult();
        if (dialogHandedOver_)
            ToggleTopMost();
        dialogHandedOver_ = false;
    }
}

void frm_Ostrel::cmdFunctions_Click(int index)
{
    VarPub &v = vp_;
    if (v.KeypadId == Keypad::LetterDrills) {
        focusEntry();
        return;
    }
    // CurrentProc becomes part of the error title, for example "cmdFunctions Error!".
    v.CurrentProc = v.ProgramRunning ? QStringLiteral("Program ") : QStringLiteral("cmdFunctions");

    KeyPress p{*this, v, int16_t(index), Value(0), 0, false, false, {}, nullptr, -1};
    // onError captures p and v by reference; both outlive every p.steps call in this method.
    p.onError = [this, &p, &v, index](int err) {
        const QString text = functionKeyErrorText(v, index, err);
        if (text.isEmpty()) {
            v.AuxDouble = 0;
            return;
        }
        // A bad modifier is reported but leaves p.failed unset, so the convert-key steps below,
        // which test failed, can still run.
        if (err != ErrInvalidModifier)
            p.failed = true;
        v.XReg = Value(0);
        v.XLabel = kNoData;
        msgBox(text, Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
        SetModifierIndicators(0);
    };

    // In program mode and in memory-array mode the key goes to its own handler and returns early,
    // skipping the modifier clearing and refocusing below.
    if (v.ProgramModeOn) {
        p.steps({[&] {
            int16_t i = int16_t(index);
            RunProgram(i);
        }});
        return;
    }
    if (v.MemoryArrayMode) {
        p.steps({[&] { MemRegKey(index); }});
        return;
    }

    // Binary typing keys are passed to the dispatch table without the entry being read, loaded or
    // snapshotted.
    const bool typing = v.KeypadId == Keypad::Binary && isBinaryTypingKey(index);
    p.steps({
        [&] {
            v.KeyUsedSinceReset = true;
            calc_.setQuietEnter(quietCommit(v.KeypadId, index));
        },
        [&] {
            if (typing)
                return;
            QString t = calc_.entry();
            // A trailing exponent mark gets a 0, so "1.5e" reads as "1.5e0"; an empty entry reads
            // as 0.
            if (t.endsWith(QLatin1Char('e')) || t.endsWith(QLatin1Char('E')))
                t += QLatin1Char('0');
            p.entryValue = t.isEmpty() ? Value(0) : Value(t);
        },
        [&] {
            if (!typing)
                calc_.loadX();
        },
        [&] {
            // The quiet commit is for the typed operand only; the key's own
            // result always writes its tape line.
            if (!typing)
                calc_.setQuietEnter(false);
        },
        [&] {
            // AuxDouble and LastX capture x after loadX and before the dispatch table changes it.
            if (!typing)
                v.AuxDouble = v.XReg.toDouble();
        },
        [&] {
            if (!typing)
                v.LastX = v.XReg;
        },
        [&] { runDispatchTable(p); },
    });

    if (typing) {
        // A latched modifier lasts one function key, a typing key included.
        if (v.ModifierLatched)
            ClearModifier();
        return;
    }

    const int i = index;
    // The convert-key steps are skipped when the dispatch has set toEndSteps.
    if (!p.toEndSteps) {
        p.steps({
            [&] {
                // A successful conversion with action 1 puts its factor into memory register 2 and
                // shows it there.
                if (p.convertKeyAction == 1 && !v.XLabel.isEmpty() && !p.failed && !v.convert.NoConvertMark) {
                    v.MemReg[2] = Value(v.convert.ConvertFactor);
                    showRegister(2);
                    cmdSTO->setEnabled(true);
                }
            },
            [&] {
                if (v.KeypadId != Keypad::Convert)
                    return;
                // NoConvertMark is used up by one key: it is cleared, and the button's memory is
                // left unchanged.
                if (v.convert.NoConvertMark) {
                    v.convert.NoConvertMark = false;
                    return;
                }
                // A failed conversion leaves the button's memory alone.
                if (v.XLabel.isEmpty() || p.failed || i < 3)
                    return;
                // Keys below 3 and key 19 never store. Keys 3 and 16 only swap their tooltip. Key
                // 5, for example, is marked, stores the label and factor at index 5, restores the
                // keypad and swaps its tip.
                if (i == 19)
                    return;
                QPushButton *b = cmdFunctions[size_t(i)];
                if (i != 3 && i != 16) {
                    MarkConvertButton(i);
                    v.convert.ConvertLabels[size_t(i)] = v.XLabel;
                    v.convert.ConvertFactors[size_t(i)] = v.convert.ConvertFactor;
                    RestoreKeypad();
                }
                // The plain tip is kept in ConvertPlainTips before the button takes its
                // ConvertTips entry.
                v.convert.ConvertPlainTips[size_t(i)] = b->toolTip();
                b->setToolTip(v.convert.ConvertTips[size_t(i)]);
            },
        });
    }

    p.steps({
        [&] { ClearModifier(); },
        [&] {
            // While a key step is active, focus and keypad restoration are skipped; the Convert
            // keypad is never restored here.
            if (!v.KeyStepActive) {
                cmdEnter->setFocus();
                if (v.KeypadId != Keypad::Convert)
                    RestoreKeypad();
            }
        },
        [&] {
            calc_.setEntryActive(false);
            v.CtrlDown = false;
            v.CtrlShiftDown = false;
        },
    });

    // A result marker in x clears the entry, raises ErrInvalidModifier for a bad modifier
    // (reported by onError), and leaves x as empty text.
    if (v.XReg.isResultMarker()) {
        p.steps({
            [&] {
                calc_.setEntry(QString());
                calc_.forgetX();
            },
            [&] {
                if (v.XReg.isBadModifier())
                    vel::raise(ErrInvalidModifier);
            },
            [&] {
                v.XReg = Value(QString());
                // Nothing was entered, so no label waits for the next value.
                v.XLabel.clear();
                focusEntry();
            },
        });
    } else {
        p.steps({
            [&] {
                // A result on an empty stack (or after a key consumed more
                // than the stack held) becomes the only entry.
                if (v.StackDepth <= 1) {
                    v.StackDepth = 1;
                    calc_.resultAbove();
                }
                calc_.setEntry(v.XReg.toString());
                calc_.enter();
            },
            [&] {
                // resetDisplay is skipped in binary mode and while BinarySuspended is 99.
                if (!v.BinaryMode && v.BinarySuspended != 99)
                    calc_.resetDisplay();
            },
        });
    }
    if (!v.KeyStepActive)
        focusEntry();
}

} // namespace vel

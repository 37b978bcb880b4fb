// Enter and the keys that move values on the stack.
#include "core/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QLabel>
#include <QPushButton>
#include <limits>

namespace vel {

namespace {
const QString kOverflowText = QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
}

void frm_Ostrel::runSteps(std::initializer_list<std::function<void()>> steps,
                          const std::function<void(int err)> &handler)
{
    for (const auto &step : steps) {
        try {
            step();
        } catch (const VbError &e) {
            handler(e.number());
        }
    }
}

void frm_Ostrel::cmdEnter_Click()
{
    VarPub &v = vp_;
    const bool boxEmpty = entryText().isEmpty();
    // The 16-bit depth is the stack's only bound: refuse a value that would
    // pass it instead of wrapping the count.
    const bool grows = v.PushPending || (!v.SkipEntryRead && !v.XIsSet && boxEmpty);
    if (grows && v.StackDepth >= std::numeric_limits<int16_t>::max() - 1) {
        v.CurrentProc = QStringLiteral("cmdEnter");
        msgBox(QStringLiteral("The stack is full (%1 entries).\rDrop entries or Reset to make room.")
                   .arg(v.StackDepth - 1),
               Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
        return;
    }

    v.Stack.resize(size_t(v.StackDepth) + 2);
    v.CurrentProc = QStringLiteral("cmdEnter");
    const int16_t depthBefore = v.StackDepth;
    bool typedEntry = false;
    Value previousLastX;
    int overwrittenSlot = -1;
    Value overwrittenValue;
    bool takeBack = false;

    auto handler = [&](int err) {
        const QString title = v.CurrentProc + QStringLiteral(" Error!");
        if (err == ErrTypeMismatch && v.XReg.isText() && v.XReg.text().endsWith(QLatin1Char('e'))) {
            // An exponent mark without digits means an exponent of 0.
            v.XReg = Value(v.XReg.text() + QLatin1Char('0'));
            v.Stack[size_t(v.StackDepth - 1)] = v.XReg;
            try {
                DspFmat(v.XReg);
            } catch (const VbError &e2) {
                msgBox(QStringLiteral("Error number %1").arg(e2.number()), Mb::Critical, title);
                takeBack = true;
            }
            return;
        }
        if (err == ErrOverflow)
            msgBox(kOverflowText, Mb::Critical, title);
        else
            msgBox(QStringLiteral("Error number %1").arg(err), Mb::Critical, title);
        SetModifierIndicators(0);
        // A value that cannot be read as a number never stays on the stack.
        takeBack = true;
    };

    runSteps({
        [&] { v.BaseDigitEntry = false; },
        [&] {
            if (v.XReg.isEmptyText())
                v.XReg = v.StackDepth == 0 ? Value(0.0) : v.LastX;
        },
        [&] {
            if (!v.PushPending) {
                v.StackDepth = int16_t(v.StackDepth - 1);
                if (v.StackDepth <= 0)
                    v.StackDepth = 0;
            }
        },
        [&] {
            if (v.SkipEntryRead) {
                v.SkipEntryRead = false;
            } else if (v.XIsSet) {
                v.XIsSet = false;
            } else if (entryText().isEmpty()) {
                setEntryText(v.XReg.toString());
                v.StackDepth = int16_t(v.StackDepth + 1);
                v.LastX = v.XReg;
            } else {
                typedEntry = true;
                previousLastX = v.LastX;
                v.LastX = v.XReg;
                if (v.KeepFullPrecision && !(v.XReg.isNumber() && v.XReg.number() == 0)) {
                    const double full = textToNum(numToText(v.XReg.toDouble()));
                    const double shown = textToNum(numToText(textToNum(entryText())));
                    if (full != shown)
                        v.XReg = Value(entryText());
                } else {
                    v.XReg = Value(entryText());
                }
            }
        },
        [&] {
            overwrittenSlot = v.StackDepth;
            overwrittenValue = v.Stack[size_t(v.StackDepth)];
            v.Stack[size_t(v.StackDepth)] = v.XReg;
        },
        [&] {
            if (v.StackDepth == 0) {
                v.YReg = Value(0.0);
                cmdDown->setEnabled(false);
                cmdXchgY->setEnabled(false);
                lblStkReg[7]->hide();
            } else {
                v.YReg = v.Stack[size_t(v.StackDepth - 1)];
                if (!v.KeyStepActive) {
                    cmdDown->setEnabled(true);
                    cmdXchgY->setEnabled(true);
                    cmdLastx->setEnabled(true);
                    if (cmdSTO)
                        cmdSTO->setEnabled(true);
                }
            }
        },
        [&] {
            v.StackDepth = int16_t(v.StackDepth + 1);
            v.PushPending = false;
            v.ExpEntered = false;
        },
    }, handler);

    if (v.SkipEnterDisplay) {
        v.SkipEnterDisplay = false;
        return;
    }

    runSteps({
        [&] {
            if (takeBack)
                return;
            DspFmat(v.XReg);
            v.CurrentProc = QStringLiteral("cmdEnter");
        },
        [&] {
            if (v.EntryRejected || takeBack) {
                v.EntryRejected = false;
                // Put the stack back exactly as it was before this Enter.
                if (overwrittenSlot >= 0 && size_t(overwrittenSlot) < v.Stack.size())
                    v.Stack[size_t(overwrittenSlot)] = overwrittenValue;
                v.StackDepth = depthBefore;
                if (typedEntry) {
                    v.XReg = v.LastX;
                    v.LastX = previousLastX;
                } else {
                    v.XReg = v.StackDepth >= 2 ? v.Stack[size_t(v.StackDepth - 1)] : Value(0.0);
                }
                v.YReg = v.StackDepth >= 2 ? v.Stack[size_t(v.StackDepth - 2)] : Value(0.0);
                if (v.StackDepth <= 1) {
                    cmdDown->setEnabled(false);
                    cmdXchgY->setEnabled(false);
                }
                redrawStackList();
            } else {
                DisplayChg();
                v.CurrentProc = QStringLiteral("cmdEnter");
            }
        },
        [&] {
            ShowLastXY();
            v.BaseNumberDone = false;
        },
        [&] {
            if (!v.KeepEntryText)
                setEntryText(QString());
            else
                v.KeepEntryText = false;
            v.EntryActive = false;
        },
    }, handler);
}

void frm_Ostrel::EnterResult()
{
    VarPub &v = vp_;
    if (!v.NoAutoFormat)
        v.XHint = DisplayHint::AutoEng;
    v.PushPending = true;
    v.XIsSet = true;
    cmdEnter_Click();
    v.XIsSet = true;
    // An Enter that wrote no number leaves no format for the next one.
    if (v.XHint == DisplayHint::AutoEng)
        v.XHint = DisplayHint::None;
}

void frm_Ostrel::LoadX()
{
    VarPub &v = vp_;
    if (v.PushPending) {
        cmdEnter_Click();
    } else if (v.StackDepth == 1) {
        if (v.XReg.isEmptyText())
            v.XReg = Value(0.0);
        return;
    } else if (v.BinaryMode) {
        v.XReg = v.tape.recall(v.tape.current(), v.TapePadding);
    } else {
        v.XReg = v.Stack[size_t(v.StackDepth - 1)];
    }
    v.XIsSet = true;
    v.SkipEnterDisplay = false;
}

void frm_Ostrel::BeginEntry()
{
    VarPub &v = vp_;
    if (!v.PushPending) {
        v.PushPending = true;
        setEntryText(QString());
    }
    if (!v.KeyStepActive && cmdSTO)
        cmdSTO->setEnabled(true);
}

void frm_Ostrel::cmdDown_Click()
{
    VarPub &v = vp_;
    if (v.ShiftState != 0 || v.StackDepth < 2) {
        focusEntry();
        return;
    }
    v.StackDepth = int16_t(v.StackDepth - 2);
    v.LastX = v.XReg;
    v.XReg = v.YReg;
    v.YReg = v.Stack[size_t(v.StackDepth)];
    v.PushPending = true;
    v.XIsSet = true;
    v.XLabel = QStringLiteral("Drop");
    cmdEnter_Click();
}

void frm_Ostrel::cmdXchgY_Click()
{
    VarPub &v = vp_;
    if (v.ShiftState != 0) {
        focusEntry();
        return;
    }
    if (!entryText().isEmpty())
        cmdEnter_Click();
    // Exchanging needs two entries.
    if (v.StackDepth < 3) {
        focusEntry();
        return;
    }
    const Value oldX = v.XReg;
    v.XReg = v.YReg;
    v.Stack[size_t(v.StackDepth - 1)] = v.YReg;
    v.Stack[size_t(v.StackDepth - 2)] = oldX;
    v.YReg = oldX;
    v.StackDepth = int16_t(v.StackDepth - 1);
    v.PushPending = true;
    v.XIsSet = true;
    v.XLabel = QStringLiteral("x<>y");
    cmdEnter_Click();
}

void frm_Ostrel::cmdLastx_Click()
{
    VarPub &v = vp_;
    if (v.ShiftState != 0) {
        focusEntry();
        return;
    }
    v.PushPending = true;
    v.XIsSet = true;
    v.KeepEntryText = true;
    v.XReg = v.LastX;
    v.XLabel = QStringLiteral("Lastx");
    cmdEnter_Click();
}

void frm_Ostrel::cmdEsc_Click()
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        RestoreKeypad();
    v.ModifierLatched = false;
    ClearModifier();
    setEntryText(QString());
    v.ExpEntered = false;
    v.BaseDigitEntry = false;
    v.BaseNumberDone = false;
    focusEntry();
    v.EntryActive = false;
    v.DigitTyped = false;
    v.PushPending = false;
}

} // namespace vel

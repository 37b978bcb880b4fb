// Reset: initializes the calculator, clears the registers, or both, after a
// snapshot into "undo.rec"; Shift+Ctrl+Alt reads that snapshot back.
#include "converters/converters.h"
#include "window/frm_ostrel.h"
#include "core/state/resetbits.h"
#include "mathfn/quiz.h"
#include "engineering/keyfunctions.h"
#include "engineering/solvers.h"
#include "mathfn/keyfunctions.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace vel {

namespace {

// A key pressed on the Reset button only records its modifiers, which the
// click that the key may produce then carries.
class ResetKeyFilter : public QObject {
public:
    explicit ResetKeyFilter(frm_Ostrel &w) : QObject(&w), w_(w) {}
    // Each key press except a focus key records Shift as 1, Ctrl as 2 and Alt as 4, so Shift+Alt
    // gives 5. Returning false lets the button still handle the key.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !EntryBox::isFocusKey(static_cast<QKeyEvent *>(event))) {
            const auto *k = static_cast<QKeyEvent *>(event);
            int shift = 0;
            if (k->modifiers() & Qt::ShiftModifier)
                shift |= 1;
            if (k->modifiers() & Qt::ControlModifier)
                shift |= 2;
            if (k->modifiers() & Qt::AltModifier)
                shift |= 4;
            w_.cmdReset_KeyDown(k->key(), shift);
        }
        return false;
    }

private:
    frm_Ostrel &w_;
};

} // namespace

void frm_Ostrel::setUpResetKey()
{
    // The filter's parent is the window, so the window owns it.
    cmdReset->installEventFilter(new ResetKeyFilter(*this));
}

void frm_Ostrel::cmdReset_KeyDown(int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
}

void frm_Ostrel::clearRegisters()
{
    VarPub &v = vp_;
    // MemReg is indexed 1 to 24, while the text boxes and names are indexed 0 to 23. Each name is
    // its button's register number, padded to four characters.
    for (int i = 0; i < 24; ++i) {
        v.MemReg[size_t(i + 1)] = Value(0);
        txtReg_m[size_t(i)]->clear();
        v.MemRegName[size_t(i)] = QString::number(RegisterOfButton(i)).leftJustified(4, QLatin1Char(' '));
    }
    v.RegistersUsed = false;
    if (v.MemoryArrayMode)
        redrawMemoryArray();
}

// A reset's kind comes from the modifier bits; mode 0 is a plain reset. In program mode the bits
// are read but not cleared, so they stay set for initializeCalculator and later keys.
void frm_Ostrel::cmdReset_Click()
{
    VarPub &v = vp_;
    int mode = 0;
    try {
        if (v.ProgramModeOn) {
            mode = v.ShiftState;
        } else if (v.ShiftState != 0) {
            mode = v.ShiftState;
            v.ShiftState = 0;
            // A latched on-screen modifier is spent as well.
            if (v.ModifierLatched)
                ClearModifier();
            focusEntry();
            // These combinations do nothing more than spend the modifier and put the focus back in
            // the entry box.
            if (mode == Mod::Shift || mode == Mod::ShiftCtrl || mode == Mod::ShiftAlt || mode == Mod::CtrlAlt)
                return;
            // Shift+Ctrl+Alt does not reset. It sets TapeSaveKind 4 and lets mnuTape_Click read
            // the snapshot back.
            if (mode == Mod::ShiftCtrlAlt) {
                v.TapeSaveKind = 4;
                mnuTape_Click();
                return;
            }
        }

        // The snapshot kind follows the reset: plain or Shift gives 2, Ctrl gives 1, Alt gives 3.
        // Other combinations keep the current kind, and if that kind is 0, mnuSaveTape_Click runs
        // instead of the snapshot write. The three-character "255" then makes the next block skip.
        if (v.CurrentProc != QLatin1String("mnuTape")) {
            switch (mode) {
            case 0:
            case Mod::Shift: v.TapeSaveKind = 2; break;
            case Mod::Ctrl: v.TapeSaveKind = 1; break;
            case Mod::Alt: v.TapeSaveKind = 3; break;
            default: break;
            }
            if (v.TapeSaveKind != 0) {
                // Nothing is cleared that the undo could not bring back.
                if (!DataFiles::writeSnapshot(*this, QStringLiteral("Reset could not write its undo file, so nothing was reset.")))
                    return;
            } else {
                mnuSaveTape_Click();
            }
            v.RetrieveKind = QStringLiteral("255");
        }

        // A RetrieveKind shorter than three characters maps "1" to a register clear, "2" to a
        // plain reset and "3" to Alt. Any other such text must parse as a number, or the reset
        // stops; a number leaves mode unchanged.
        if (v.RetrieveKind.size() < 3) {
            if (v.RetrieveKind == QLatin1String("1"))
                mode = Mod::Ctrl;
            else if (v.RetrieveKind == QLatin1String("2"))
                mode = 0;
            else if (v.RetrieveKind == QLatin1String("3"))
                mode = Mod::Alt;
            else if (double d = 0; !tryTextToNum(v.RetrieveKind, &d))
                return;
        }

        // Ctrl only clears the registers. Alt clears them and then also initializes.
        if (mode == Mod::Ctrl || mode == Mod::Alt) {
            clearRegisters();
            ClearModifier();
            if (mode == Mod::Ctrl)
                return;
        }
        initializeCalculator(mode);
    } catch (const VbError &) {
        // Reset ends quietly on an error.
    }
}

void frm_Ostrel::initializeCalculator(int mode)
{
    VarPub &v = vp_;
    // The padding is the number of blank lines that open the tape: 5 in the large layout, 7
    // otherwise.
    const int padding = v.LargeLayout ? 5 : 7;
    // Only a subscript error is swallowed here; any other VbError still reaches cmdReset_Click.
    auto skipIndex = [](const std::function<void()> &step) {
        try {
            step();
        } catch (const VbError &e) {
            if (e.number() != ErrSubscript)
                throw;
        }
    };

    skipIndex([&] {
        // A negative depth counts as 0, so the stack always gets at least one entry; a depth of 3
        // gives 4 entries.
        v.Stack.resize(size_t(std::max<int16_t>(v.StackDepth, 0)) + 1);
        if (quizRunning(v)) {
            TeachMath(quizWindow(), 6);
            calc_.resetDisplay();
        }
        std::fill(v.Stack.begin(), v.Stack.end(), Value(0));
    });
    // What the new padding line that holds entry 0 recalls: 0 after a tape
    // longer than its padding, else what the old one recalled.
    std::optional<Value> entryZero;
    // This must be read before v.tape.clear() further down discards the old lines.
    if (v.tape.count() > padding)
        entryZero = Value(0);
    else if (v.tape.hasValue(v.TapePadding - 1))
        entryZero = v.tape.value(v.TapePadding - 1);
    else if (v.TapePadding == 0 && v.tape.valued() > 0)
        entryZero = Value();
    v.StackDepth = 1;
    v.base.BinaryRemainder.clear();
    v.XReg = Value(0);
    v.AuxDouble = 0;
    v.XLabel.clear();
    v.YReg = Value(0);
    v.LastX = Value(0);
    txtLastx->setText(QStringLiteral("0"));
    txty_Reg->setText(QStringLiteral("0"));
    v.ShiftState = 0;
    v.tri.TriSide1 = v.tri.TriSide2 = v.tri.TriSide3 = 0;
    v.tri.TriAngle1 = v.tri.TriAngle2 = v.tri.TriAngle3 = 0;
    // Every accumulating key forgets its operands the next time it runs.
    v.PendingReset = ResetBit::All;

    // After the reset the stack holds nothing to drop, swap or recall, so those keys are disabled.
    // STO is re-enabled only if the registers were used.
    cmdDown->setEnabled(false);
    cmdXchgY->setEnabled(false);
    cmdLastx->setEnabled(false);
    cmdFunctions[13]->setEnabled(true);
    v.tri.RtAngleKeyDisabled = false;
    if (v.RegistersUsed)
        cmdSTO->setEnabled(true);

    // With x at 0 the key functions that keep operands of their own forget them.
    calcBm(*this, {});
    calcH(*this, {});
    RhoKey(*this);
    TempRiseKey(*this);
    // x is set to 0 again, so TempCoRes also sees 0 whatever the calls above left in it.
    v.XReg = Value(0);
    TempCoRes(*this, {.code = 1});

    v.XLabel.clear();
    calc_.resetEntry();
    v.ExpEntered = false;
    v.TapeRestored = false;

    if (!v.ProgramModeOn && !v.MemoryArrayMode) {
        // The keypad id is saved across BuildMenuKeypad and written back afterwards.
        const int keypad = v.KeypadId;
        BuildMenuKeypad(keypad);
        v.KeypadId = keypad;
    }

    bool keepConvertMemory = false;
    // In program mode a Shift reset keeps the conversion memory and runs nothing. Any other mode
    // calls RunProgram with 19 and then ProgramMode.
    if (v.ProgramModeOn) {
        if (mode == Mod::Shift) {
            keepConvertMemory = true;
        } else {
            int16_t init = 19;
            RunProgram(init);
            ProgramMode();
        }
    }
    if (!keepConvertMemory) {
        MarkConvertButton(-1);
        v.KeyUsedSinceReset = false;
        v.convert.ConvertKeyMask = 0;
        v.convert.ConvertFactor = 0;
        int16_t none = -1;
        ConvertFactorKey(*this, none);
        // Buttons 0 to 2 keep their fonts and factors; only 3 to 23 are cleared.
        for (int i = 3; i < 24; ++i) {
            QFont f = cmdFunctions[size_t(i)]->font();
            f.setUnderline(false);
            cmdFunctions[size_t(i)]->setFont(f);
            v.convert.ConvertFactors[size_t(i)] = 0;
        }
    }

    SetModifierIndicators(0);
    v.TapePadding = uint8_t(padding);
    v.tape.clear();
    lstStack->clear();
    // Labels 0 through padding are hidden, but never past the end of lblStkReg.
    for (int k = 0; k <= padding && k < int(lblStkReg.size()); ++k)
        lblStkReg[size_t(k)]->hide();
    for (int k = 0; k < padding; ++k)
        v.tape.append(QString());
    if (entryZero)
        v.tape.setValue(padding - 1, *entryZero);
    calc_.setEntry(QString());
    focusEntry();
    txtLastx->setText(v.LastX.toString());
}

} // namespace vel

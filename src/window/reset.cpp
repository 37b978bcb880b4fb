// Reset: initializes the calculator, clears the registers, or both, after a
// snapshot into "undo.rec"; Shift+Ctrl+Alt reads that snapshot back.
#include "window/frm_ostrel.h"
#include "keypads/reset.h"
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
    cmdReset->installEventFilter(new ResetKeyFilter(*this));
}

void frm_Ostrel::cmdReset_KeyDown(int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
}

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
            if (mode == Mod::Shift || mode == Mod::ShiftCtrl || mode == Mod::ShiftAlt || mode == Mod::CtrlAlt)
                return;
            if (mode == Mod::ShiftCtrlAlt) {
                v.TapeSaveKind = 4;
                mnuTape_Click();
                return;
            }
        }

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
                if (!dataFiles_.writeSnapshot(QStringLiteral("Reset could not write its undo file, so nothing was reset.")))
                    return;
            } else {
                mnuSaveTape_Click();
            }
            v.RetrieveKind = QStringLiteral("255");
        }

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

        if (mode == Mod::Ctrl || mode == Mod::Alt) {
            calc_.clearRegisters();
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
    const int padding = resetPadding(v);
    const std::optional<Value> entryZero = clearCalculator(*this, padding);
    txtLastx->setText(QStringLiteral("0"));
    txty_Reg->setText(QStringLiteral("0"));
    cmdDown->setEnabled(false);
    cmdXchgY->setEnabled(false);
    cmdLastx->setEnabled(false);
    cmdFunctions[13]->setEnabled(true);
    if (v.RegistersUsed)
        cmdSTO->setEnabled(true);

    if (!v.ProgramModeOn && !v.MemoryArrayMode) {
        const int keypad = v.KeypadId;
        BuildMenuKeypad(keypad);
        v.KeypadId = keypad;
    }

    bool keepConvertMemory = false;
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
        forgetConversions(*this);
        for (int i = 3; i < 24; ++i) {
            QFont f = cmdFunctions[size_t(i)]->font();
            f.setUnderline(false);
            cmdFunctions[size_t(i)]->setFont(f);
        }
    }

    SetModifierIndicators(0);
    calc_.restartTape(padding, entryZero);
    lstStack->clear();
    for (int k = 0; k <= padding && k < int(lblStkReg.size()); ++k)
        lblStkReg[size_t(k)]->hide();
    calc_.setEntry(QString());
    focusEntry();
    txtLastx->setText(v.LastX.toString());
}

} // namespace vel

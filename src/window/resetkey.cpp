// Reset: initializes the calculator, clears the registers, or both, after a
// snapshot into "undo.rec"; Shift+Ctrl+Alt reads that snapshot back.
#include "window/frm_ostrel.h"
#include "keypads/reset.h"
#include "platform/vberror.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace vel {

void frm_Ostrel::cmdReset_KeyDown(int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
}

void frm_Ostrel::cmdReset_Click()
{
    const TapeModel::Batch tapeBatch(vp_.tape);
    try {
        if (const std::optional<int> mode = resetMode(*this, dataFiles_))
            initializeCalculator(*mode);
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
    StackKeys keys = calc_.stackKeys();
    keys.dropSwap = keys.lastX = false;
    keys.store = keys.store || v.RegistersUsed;
    calc_.setStackKeys(keys);
    cmdFunctions[13]->setEnabled(true);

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
    // The list shows the stack as Reset (and a program's init) left it.
    redrawStackList();
    calc_.setEntry(QString());
    focusEntry();
    txtLastx->setText(calc_.stack().lastX.toString());
}

} // namespace vel

// The function buttons on the main window: their keyboard, a click (a key
// press, a program button or a memory register), the Convert keys' marks and
// the hand-over around a dialog.
#include "core/dialogservices.h"
#include "keypads/dispatch.h"
#include "keypads/keypad_face.h"
#include "window/frm_ostrel.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <optional>

namespace vel {

void frm_Ostrel::setUpKeypads()
{
    KeypadFrame::setUpConvertKeys(*this);
}

void frm_Ostrel::ClearModifier()
{
    {
        const QSignalBlocker block(optKey[7]);
        optKey[7]->setChecked(false);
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
    if (flag == -1)
        drawHeldDisplay();
    dialogHandover(*this, flag, dialogHandedOver_);
}

void frm_Ostrel::cmdFunctions_Click(int index)
{
    VarPub &v = vp_;
    if (v.KeypadId == Keypad::LetterDrills) {
        focusEntry();
        return;
    }
    if (!v.ProgramModeOn && !v.MemoryArrayMode) {
        // A typing key leaves the face to the modifier's release, wherever
        // it happens (modifiersOnReturn).
        pressFunctionKey(*this, v.KeypadId, index);
        return;
    }
    // Program mode and the memory array give the buttons meanings of their own.
    v.CurrentProc = v.ProgramRunning ? QStringLiteral("Program ") : QStringLiteral("cmdFunctions");
    try {
        if (v.ProgramModeOn) {
            int16_t i = int16_t(index);
            RunProgram(i);
        } else {
            memoryArrayKey(*this, index);
        }
    } catch (const VbError &e) {
        reportKeyError(*this, index, e.number());
    }
}

void frm_Ostrel::convertKeyStored(int index)
{
    QPushButton *b = cmdFunctions[size_t(index)];
    VarPub &v = vp_;
    if (index != 3 && index != 16) {
        MarkConvertButton(index);
        v.convert.ConvertLabels[size_t(index)] = v.XLabel;
        v.convert.ConvertFactors[size_t(index)] = v.convert.ConvertFactor;
        RestoreKeypad();
    }
    // The button's own tooltip, kept while it shows the stored conversion's.
    v.convert.ConvertPlainTips[size_t(index)] = QString::fromUtf8(convertFace()[size_t(index)].tip);
    b->setToolTip(v.convert.ConvertTips[size_t(index)]);
}

void frm_Ostrel::functionKeyDone()
{
    cmdEnter->setFocus();
    // After a Binary key pressed from another keypad, the plain face is the
    // keypad's on show, out of base-number mode.
    std::optional<QScopedValueRollback<int>> keypad;
    std::optional<QScopedValueRollback<bool>> binary;
    if (faceKeypad_ >= 0) {
        keypad.emplace(vp_.KeypadId, faceKeypad_);
        binary.emplace(vp_.BinaryMode, false);
    }
    if (vp_.KeypadId != Keypad::Convert)
        RestoreKeypad();
}

} // namespace vel

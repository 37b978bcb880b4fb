// The entry box's key handlers and the on-screen modifier buttons: the
// modifiers, the skins and the keypads' keys are the window's; what a key
// means for the entry and the stack is the engine's (calc/typing.cpp).
#include "window/frm_ostrel.h"
#include "core/radiokeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <optional>

namespace vel {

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
    // An arrow key choosing in the group leaves the focus there.
    if (!choosingWithArrowKey())
        focusEntry();
}

void frm_Ostrel::pressOnKeypad(int keypad, int button, int shift)
{
    VarPub &v = vp_;
    // "<" and ">" shift a base number with the Binary keypad's keys from any
    // keypad: base numbers for the one key, the keypad in force kept on show.
    std::optional<QScopedValueRollback<bool>> binary;
    std::optional<QScopedValueRollback<int>> face;
    if (keypad == Keypad::Binary && !v.BinaryMode) {
        binary.emplace(v.BinaryMode, true);
        face.emplace(faceKeypad_, v.KeypadId);
    }
    // The keypad in force comes back also when the press raises.
    const QScopedValueRollback keypadInForce(v.KeypadId, keypad);
    v.ShiftState = uint8_t(shift);
    cmdFunctions_Click(button);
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
    runKeyCommand(calc_.keyDown(key, shift));

    switch (key) {
    case Qt::Key_F10: RepeatConvert(); break;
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
    default: break;
    }
}

void frm_Ostrel::txtXreg_KeyPress(int k)
{
    // A run filters the user's keys; what still arrives is a screen reader's
    // edit of the box, refused as typing is.
    if (programRunning())
        return;
    runKeyCommand(calc_.type(k));
}

void frm_Ostrel::runKeyCommand(const KeyCommand &c)
{
    switch (c.kind) {
    case KeyCommand::Kind::None: break;
    case KeyCommand::Kind::Button: cmdFunctions_Click(c.button); break;
    case KeyCommand::Kind::RegisterButton:
        cmdFunctions_Click(c.button);
        focusEntry();
        break;
    case KeyCommand::Kind::OtherKeypad: pressOnKeypad(c.keypad, c.button, c.shift); break;
    case KeyCommand::Kind::Pi: pressPi(c.shift); break;
    case KeyCommand::Kind::Copy: mnuCopy_Click(); break;
    case KeyCommand::Kind::Paste: mnuPaste_Click(); break;
    }
}

void frm_Ostrel::pressPi(int shift)
{
    VarPub &v = vp_;
    if (v.BinaryMode) {
        // Base numbers are suspended for the one key, also when it raises.
        const auto resume = qScopeGuard([&v] {
            v.BinaryMode = true;
            v.BinarySuspended = 0;
        });
        v.BinarySuspended = 99;
        v.BinaryMode = false;
        pressOnKeypad(Keypad::Standard, 3, shift);
    } else {
        pressOnKeypad(Keypad::Standard, 3, shift);
    }
}

void frm_Ostrel::txtXreg_KeyUp(int /*key*/, int shift)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        return;
    // The modifiers still held stay in force and on show, whichever went up
    // first: a click with them does what the keys and indicators say.
    v.ShiftState = uint8_t(shift);
    // The indicators follow the state also while a quiz or a program's key
    // step runs, which keeps its own face.
    SetModifierIndicators(shift);
    if (v.KeyStepActive)
        return;
    if (v.MemoryArrayMode || v.ProgramModeOn || v.TablesActive)
        return;
    const bool justLaid = v.KeypadNavigating || v.KeypadJustShown;
    v.KeypadNavigating = false;
    v.KeypadJustShown = false;
    if (shift != 0 && !v.SkinsOff) {
        ShowSkin(shift); // laid over the plain face
    } else if (!justLaid) {
        RestoreKeypad();
        SetModifierIndicators(shift);
    }
}

void frm_Ostrel::modifiersOnReturn()
{
    // One rule for every key and every other window or box: a modifier held
    // here whose key went up while another window had the focus (the help
    // window, a message box, a dialog, another program) never reached this
    // window, and is let go now as that release would have let it go: the
    // state, the indicators and the skin the window still shows for it; what
    // it showed that is still held stays on show. A latched one stays.
    VarPub &v = vp_;
    if (v.ModifierLatched || programRunning() || QApplication::activeModalWidget())
        return;
    const int held = EntryBox::modifierBits(QGuiApplication::queryKeyboardModifiers());
    const int lit = (shaShift->isHidden() ? 0 : Mod::Shift) | (shaCtrl->isHidden() ? 0 : Mod::Ctrl) |
                    (shaAlt->isHidden() ? 0 : Mod::Alt);
    const int shown = v.ShiftState | lit | skinShown();
    if (shown & ~held)
        txtXreg_KeyUp(0, shown & held);
}

void frm_Ostrel::showHeldModifiers()
{
    // The menu, and the command with its box, ended what the window showed;
    // whichever window had the focus when a key went up, the keys still held
    // are the ones a click now uses, so they are the ones lit and on the keys.
    VarPub &v = vp_;
    if (v.ModifierLatched || programRunning() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    v.CtrlDown = false;
    v.CtrlShiftDown = false;
    const int held = EntryBox::modifierBits(QGuiApplication::queryKeyboardModifiers());
    if (held != 0) {
        txtXreg_KeyUp(0, held);
        return;
    }
    // None held: the face the command laid stays, unless a skin is left.
    v.ShiftState = 0;
    SetModifierIndicators(0);
    if (skinShown() != 0 && !v.MemoryArrayMode && !v.ProgramModeOn && !v.TablesActive)
        RestoreKeypad();
}

} // namespace vel

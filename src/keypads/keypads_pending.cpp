// Keypads and neighbouring procedures not built yet. The other keypads'
// builders run the common frame (code, history, name) and show blank keys
// until their faces exist; the rest do nothing.
#include "core/frm_ostrel.h"
#include "keypads/keypad_face.h"

namespace vel {

namespace {
const KeypadFace &blankFace()
{
    static const KeypadFace face = [] {
        KeypadFace f{};
        for (ButtonFace &b : f)
            b = ButtonFace{"", "Arial", 10, false, KeyColour::Face, "", true, KeyEnabled::Keep};
        return f;
    }();
    return face;
}
} // namespace

void frm_Ostrel::mnuEngNormal_Click()
{
    beginKeypad(Keypad::Engineering, "Engineering");
    applyKeypadFace(blankFace().data());
}

void frm_Ostrel::mnuTrig_Click()
{
    beginKeypad(Keypad::Trigonometry, "Trigonometry");
    applyKeypadFace(blankFace().data());
}

void frm_Ostrel::mnuConvert_Click()
{
    beginKeypad(Keypad::Convert, "Convert");
    applyKeypadFace(blankFace().data());
}

void frm_Ostrel::mnuMag_Click()
{
    beginKeypad(Keypad::Magnetics, "Magnetics");
    applyKeypadFace(blankFace().data());
}

void frm_Ostrel::mnuEngBinary_Click()
{
    beginKeypad(Keypad::Binary, "Binary");
    applyKeypadFace(blankFace().data());
}

void frm_Ostrel::ShiftF11Tables()
{
    if (vp_.ShiftState == Mod::Shift)
        TablesKeypad();
    else
        focusEntry();
}

void frm_Ostrel::MarkConvertButton(int /*index*/) {}
void frm_Ostrel::RunProgram(int16_t & /*index*/) {}
void frm_Ostrel::mnuProgram_Click() { keyOperation("mnuProgram_Click"); }

} // namespace vel

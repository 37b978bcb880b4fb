// Entry points of features that live elsewhere: the dispatcher and keypads,
// the memory array, program mode, the clipboard and the settings file. Until
// a feature is present its entry point does nothing.
#include "core/frm_ostrel.h"

#include <QRadioButton>

namespace vel {

namespace {
// The register each memory-array button shows.
constexpr int kRegisterOfButton[24] = {23, 22, 21, 12, 8, 7, 17, 13, 16, 15, 14, 5,
                                       4, 3, 2, 1, 20, 19, 18, 24, 11, 10, 9, 6};
} // namespace

int RegisterOfButton(int button)
{
    return button >= 0 && button < 24 ? kRegisterOfButton[button] : 0;
}

int frm_Ostrel::ButtonOfRegister(int reg) const
{
    for (int b = 0; b < 24; ++b)
        if (kRegisterOfButton[b] == reg)
            return b;
    return 0;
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

void frm_Ostrel::RestoreKeypad()
{
    SetModifierIndicators(0);
}

void frm_Ostrel::cmdFunctions_Click(int /*index*/) { focusEntry(); }
void frm_Ostrel::ShowSkin(int /*code*/) {}
void frm_Ostrel::KeypadHistoryBack() {}
void frm_Ostrel::KeypadHistoryForward() {}
void frm_Ostrel::KeypadCycleUp() {}
void frm_Ostrel::KeypadCycleDown() {}
void frm_Ostrel::RepeatConvert() {}
void frm_Ostrel::TablesKeypad() {}
void frm_Ostrel::ToggleMemoryArray() {}
void frm_Ostrel::ProgramMode() {}
void frm_Ostrel::mnuCopy_Click() {}
void frm_Ostrel::mnuPaste_Click() {}
void frm_Ostrel::writeOptionBit(int /*bit*/, bool /*on*/) {}
void frm_Ostrel::showRegister(int /*reg*/) {}
void frm_Ostrel::SaveTaxRate(const QString & /*rateText*/) {}

} // namespace vel

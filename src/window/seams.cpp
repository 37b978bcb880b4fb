// Entry points of features that live elsewhere: the dispatcher and keypads,
// the memory array, program mode, the clipboard and the settings file. Until
// a feature is present its entry point does nothing.
#include "window/frm_ostrel.h"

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



// Keypad menu handlers.


// Retrieve Program.

} // namespace vel

namespace vel {

// Menu items and keys of features still to come.

} // namespace vel

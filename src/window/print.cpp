// Printing the running tape, the registers and the stack.
#include "window/frm_ostrel.h"

#include "calc/printout.h"

namespace vel {

void frm_Ostrel::mnuPrint_Click()
{
    SetModifierIndicators(0);
    RestoreKeypad();
    printRunningTape(*this, platform_);
    focusEntry();
}

} // namespace vel

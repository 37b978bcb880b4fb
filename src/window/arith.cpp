// The arithmetic keys' keyboard.
#include "window/frm_ostrel.h"

namespace vel {

void frm_Ostrel::cmdMath_KeyDown(int index, int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
    vp_.CtrlDown = false;
    calc_.arithmetic(index);
}

} // namespace vel

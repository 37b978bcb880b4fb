// Neighbouring procedures of the keypads not built yet; they do nothing.
#include "core/frm_ostrel.h"

namespace vel {

void frm_Ostrel::ShiftF11Tables()
{
    if (vp_.ShiftState == Mod::Shift)
        TablesKeypad();
    else
        focusEntry();
}


} // namespace vel

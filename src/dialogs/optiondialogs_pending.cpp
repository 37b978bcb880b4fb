// Option dialogs not built yet: each shows nothing.
#include "dialogs/optiondialogs.h"

namespace vel::show {

void frmPwrSupCap(frm_Ostrel &) {}
void frmResistivity(frm_Ostrel &) {}
void frmTempRise(frm_Ostrel &) {}
void frmQ(frm_Ostrel &) {}
void frmMTL(frm_Ostrel &) {}
void frmLs(frm_Ostrel &) {}
void frmAWG(frm_Ostrel &) {}
void frmPL(frm_Ostrel &) {}
void frmColors(frm_Ostrel &) {}

} // namespace vel::show

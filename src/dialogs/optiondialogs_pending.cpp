// Option dialogs not built yet: each shows nothing.
#include "dialogs/optiondialogs.h"

namespace vel::show {

void frmPwrSupCap(DialogHost &) {}
void frmResistivity(DialogHost &) {}
void frmTempRise(DialogHost &) {}
void frmQ(DialogHost &) {}
void frmMTL(DialogHost &) {}
void frmLs(DialogHost &) {}
void frmAWG(DialogHost &) {}
void frmPL(DialogHost &) {}
void frmColors(DialogHost &) {}

} // namespace vel::show

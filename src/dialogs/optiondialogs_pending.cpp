// Option dialogs not built yet: each shows nothing.
#include "dialogs/optiondialogs.h"

namespace vel::show {

void frmQ(DialogHost &) {}
void frmMTL(DialogHost &) {}
void frmPL(DialogHost &) {}
void frmColors(DialogHost &) {}

} // namespace vel::show

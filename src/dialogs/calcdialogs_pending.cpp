// Calculator dialogs not built yet: they show nothing.
#include "dialogs/calcdialogs.h"

namespace vel::show {

void frmCmpdInt(DialogHost &) {}
void frmpoly(DialogHost &) {}
void frmArc(DialogHost &) {}

} // namespace vel::show

// Option dialogs not built yet: each shows nothing.
#include "dialogs/optiondialogs.h"

namespace vel::show {

void frmColors(DialogHost &) {}

} // namespace vel::show

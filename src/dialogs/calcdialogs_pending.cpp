// Calculator dialogs not built yet: they show nothing.
#include "dialogs/calcdialogs.h"

namespace vel::show {

void frmCmpdInt(DialogHost &) {}
void frmpoly(DialogHost &) {}
void frmZn(DialogHost &) {}
void frmParaRes(DialogHost &) {}
void frmSeriesRes(DialogHost &) {}
void frmRt(DialogHost &) {}
void frmArc(DialogHost &) {}
void frmLvsLo(DialogHost &) {}
void frmBm(DialogHost &) {}
void frmCcore(DialogHost &) {}

} // namespace vel::show

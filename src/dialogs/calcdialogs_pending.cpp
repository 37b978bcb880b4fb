// Calculator dialogs not built yet: they show nothing.
#include "dialogs/calcdialogs.h"

namespace vel::show {

void frmCmpdInt(frm_Ostrel &) {}
void frmResFreq(frm_Ostrel &) {}
void frmOhmsLaw(frm_Ostrel &) {}
void frmpoly(frm_Ostrel &) {}
void frmFo(frm_Ostrel &) {}
void frmZn(frm_Ostrel &) {}
void frmParaRes(frm_Ostrel &) {}
void frmSeriesRes(frm_Ostrel &) {}
void frmRt(frm_Ostrel &) {}
void frmArc(frm_Ostrel &) {}
void frmLvsLo(frm_Ostrel &) {}
void frmLvsMu(frm_Ostrel &) {}
void frmBm(frm_Ostrel &) {}
void frmCcore(frm_Ostrel &) {}
void frmHdc(frm_Ostrel &) {}

} // namespace vel::show

#pragma once
// The engineering calculator dialogs as the function keys open them. The
// dispatcher hands x and the modifier over first (DialogHandover) and enters
// nothing after the dialog; the dialog enters its own rows while it is open.
namespace vel {

class frm_Ostrel;

namespace show {
void frmCmpdInt(frm_Ostrel &w);
void frmResFreq(frm_Ostrel &w);
void frmOhmsLaw(frm_Ostrel &w);
void frmpoly(frm_Ostrel &w);
void frmFo(frm_Ostrel &w);
void frmZn(frm_Ostrel &w);
void frmParaRes(frm_Ostrel &w);
void frmSeriesRes(frm_Ostrel &w);
void frmRt(frm_Ostrel &w);
void frmArc(frm_Ostrel &w);
void frmLvsLo(frm_Ostrel &w);
void frmLvsMu(frm_Ostrel &w);
void frmBm(frm_Ostrel &w);
void frmCcore(frm_Ostrel &w);
void frmHdc(frm_Ostrel &w);
} // namespace show

} // namespace vel

#pragma once
// The engineering calculator dialogs as the function keys open them. The
// dispatcher hands x and the modifier over first (DialogHandover) and enters
// nothing after the dialog; the dialog enters its own rows while it is open.
namespace vel {

class DialogHost;

namespace show {
void frmCmpdInt(DialogHost &h);
void frmResFreq(DialogHost &h);
void frmOhmsLaw(DialogHost &h);
void frmpoly(DialogHost &h);
void frmFo(DialogHost &h);
void frmZn(DialogHost &h);
void frmParaRes(DialogHost &h);
void frmSeriesRes(DialogHost &h);
void frmRt(DialogHost &h);
void frmArc(DialogHost &h);
void frmLvsLo(DialogHost &h);
void frmLvsMu(DialogHost &h);
void frmBm(DialogHost &h);
void frmCcore(DialogHost &h);
void frmHdc(DialogHost &h);
} // namespace show

} // namespace vel

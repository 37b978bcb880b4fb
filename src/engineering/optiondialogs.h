#pragma once
// The option dialogs that a Ctrl+right-click on a light-blue function button
// opens (units, shape, material, insulation).
// Each is modal; its follow-up runs after it closes.
namespace vel {

class DialogHost;

namespace show {
void frmPwrSupCap(DialogHost &h);
void frmResistivity(DialogHost &h);
void frmTempRise(DialogHost &h);
void frmQ(DialogHost &h);
void frmMTL(DialogHost &h);
void frmLs(DialogHost &h);
void frmAWG(DialogHost &h);
void frmPL(DialogHost &h);
} // namespace show

} // namespace vel

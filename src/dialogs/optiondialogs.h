#pragma once
// The option dialogs that a Ctrl+right-click on a light-blue function button
// opens (units, shape, material, insulation), and the colour-code chart.
// Each is modal; its follow-up runs after it closes.
namespace vel {

class frm_Ostrel;

namespace show {
void frmPwrSupCap(frm_Ostrel &w);
void frmResistivity(frm_Ostrel &w);
void frmTempRise(frm_Ostrel &w);
void frmQ(frm_Ostrel &w);
void frmMTL(frm_Ostrel &w);
void frmLs(frm_Ostrel &w);
void frmAWG(frm_Ostrel &w);
void frmPL(frm_Ostrel &w);
void frmColors(frm_Ostrel &w);
} // namespace show

} // namespace vel

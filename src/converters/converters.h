#pragma once
// The Convert keypad's stored conversions, the unit converters, the list
// tables and the hardware charts, as the function keys open them.
#include <cstdint>

namespace vel {

class Host;
class frm_Ostrel;

// The Convert key's memory: 0 show the button's converter, 1 show it and copy
// the new factor to register 2 afterwards, 2 done (nothing to show). Index -1
// only forgets the stored temperature conversion.
uint8_t ConvertFactorKey(Host &h, int16_t &index);

// Each shows its window modally. A converter or table leaves its value in
// XReg with its unit or label in XLabel, or an empty XLabel and "ZZZ" when
// cancelled; a chart returns nothing.
namespace show {
void frmForce(frm_Ostrel &w);
void frmViscosity(frm_Ostrel &w);
void frmPower(frm_Ostrel &w);
void frmTime(frm_Ostrel &w);
void frmTorque(frm_Ostrel &w);
void frmFuel(frm_Ostrel &w);
void frmSpdAndAccel(frm_Ostrel &w);
void frmPressure(frm_Ostrel &w);
void frmMass(frm_Ostrel &w);
void frmVolume(frm_Ostrel &w);
void frmArea(frm_Ostrel &w);
void frmlength(frm_Ostrel &w);
void frmMag(frm_Ostrel &w);
void frmEnergyAT(frm_Ostrel &w);
void frmCandle(frm_Ostrel &w);
void frmDB(frm_Ostrel &w);
void frmWav4rm(frm_Ostrel &w);
void frmConstants(frm_Ostrel &w);
void frmPrefixes(frm_Ostrel &w);
void frmSpecGrav(frm_Ostrel &w);
void frmWireNails(frm_Ostrel &w);
void frmUNF(frm_Ostrel &w);
void frmNails(frm_Ostrel &w);
void frmUNC(frm_Ostrel &w);
void frmASP(frm_Ostrel &w);
void frmWS(frm_Ostrel &w);
} // namespace show

} // namespace vel

#pragma once
// The Convert keypad's stored conversions, the unit converters, the list
// tables and the hardware charts, as the function keys open them.
#include "platform/value.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vel {

class DialogHost;
class Host;

// The Convert key's memory: 0 show the button's converter, 1 show it and copy
// the new factor to register 2 afterwards, 2 done (nothing to show). Index -1
// only forgets the stored temperature conversion.
uint8_t ConvertFactorKey(Host &h, int16_t &index);

// A row chosen from a table: its value text as the table writes it, and the
// label it goes to the tape with.
struct TableChoice {
    Value value;
    QString label;
};

// Each shows its window modally. A converter or table leaves its value in
// XReg with its unit or label in XLabel, or an empty XLabel and "ZZZ" when
// cancelled; a chart returns nothing.
namespace show {
void frmForce(DialogHost &h);
void frmViscosity(DialogHost &h);
void frmPower(DialogHost &h);
void frmTime(DialogHost &h);
void frmTorque(DialogHost &h);
void frmFuel(DialogHost &h);
void frmSpdAndAccel(DialogHost &h);
void frmPressure(DialogHost &h);
void frmMass(DialogHost &h);
void frmVolume(DialogHost &h);
void frmArea(DialogHost &h);
void frmlength(DialogHost &h);
void frmMag(DialogHost &h);
void frmEnergyAT(DialogHost &h);
void frmCandle(DialogHost &h);
void frmDB(DialogHost &h);
void frmWav4rm(DialogHost &h);
void frmConstants(DialogHost &h);
void frmPrefixes(DialogHost &h);
void frmSpecGrav(DialogHost &h);
void frmWireNails(DialogHost &h);
void frmUNF(DialogHost &h);
void frmNails(DialogHost &h);
void frmUNC(DialogHost &h);
void frmASP(DialogHost &h);
void frmWS(DialogHost &h);
// The colour-code chart.
void frmColors(DialogHost &h);
// The typical values: resistivities (rhoTableMode -1) or temperature
// coefficients (0). Answers the row chosen; nothing when cancelled or for
// another mode.
std::optional<TableChoice> frmRhoValues(DialogHost &h, int16_t rhoTableMode);
} // namespace show

} // namespace vel

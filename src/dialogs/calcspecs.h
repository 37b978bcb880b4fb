#pragma once
// The calculator dialogs as descriptions of the frame, and the units option
// dialogs of the air-core coil and filter-capacitor keys.
#include "dialogs/calcframe.h"

#include <memory>

namespace vel {

const CalcDialogSpec &ohmsLawSpec();
const CalcDialogSpec &resFreqSpec();
const CalcDialogSpec &geoMeanSpec();
const CalcDialogSpec &lvsMuSpec();
const CalcDialogSpec &hdcSpec();
const CalcDialogSpec &bmSpec();
const CalcDialogSpec &lvsLoSpec();
const CalcDialogSpec &ccoreSpec();
const CalcDialogSpec &rtSpec();
const CalcDialogSpec &seriesResSpec();
const CalcDialogSpec &paraResSpec();
const CalcDialogSpec &ladderSpec();
// A dialog bound to its owner's groups: the word, where it is kept, the
// owner's part and saved copy, all from the layout (core/unitswords.h).
UnitsBinding unitsBinding(UnitsOwner owner);
// The four unit groups of the resonance word with the rows
// each labels, and that word's binding; one UpdateUnits serves every dialog
// of the family, each replacing only these groups.
std::vector<GroupSpec> resonanceGroups(std::vector<int> resistance, std::vector<int> capacitance,
                                       std::vector<int> inductance, std::vector<int> frequency,
                                       const char *resistanceCaption = "Resistance (Rs/Rp)");
UnitsBinding resonanceUnits();
// The frame of a dialog: the description's own class where it departs.
std::unique_ptr<CalcFrame> makeCalcFrame(const CalcDialogSpec &spec, DialogHost &host);

// Shows a calculator dialog modally and runs it until it closes (its Unload
// clears it).
void runCalcDialog(const CalcDialogSpec &spec, DialogHost &host);
// The same for a frame made by its dialog.
void runFrame(CalcFrame &frame, DialogHost &host);

} // namespace vel

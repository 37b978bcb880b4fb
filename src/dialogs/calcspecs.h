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
// Every calculator dialog built on the frame, for the frame's own tests.
std::vector<const CalcDialogSpec *> allCalcDialogSpecs();
// The frame of a dialog: the description's own class where it departs.
std::unique_ptr<CalcFrame> makeCalcFrame(const CalcDialogSpec &spec, DialogHost &host);

// Shows a calculator dialog modally and runs it until it closes (its Unload
// clears it).
void runCalcDialog(const CalcDialogSpec &spec, DialogHost &host);

} // namespace vel

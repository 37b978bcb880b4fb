#pragma once
// The units option dialogs of the air-core coil and filter-capacitor keys,
// as descriptions for the option-dialog frame.
#include "engineering/optiondialog.h"

namespace vel {

const OptionDialogSpec &coilUnitsSpec();      // frmLs
const OptionDialogSpec &filterCapUnitsSpec(); // frmPwrSupCap

} // namespace vel

#pragma once
// The frames of the calculator dialogs that follow the frame only in part;
// each description names its own (CalcDialogSpec::frame).
#include "dialogs/calcframe.h"

#include <functional>

namespace vel {

// A dialog that offers a value from a reference table; tests put a double
// of the table in its place.
class TypicalValuesFrame : public CalcFrame {
public:
    using CalcFrame::CalcFrame;
    // Shows the table (the table's mode as its argument); the value chosen
    // is left in XReg as text, XReg stays as it was when cancelled.
    std::function<void(DialogHost &, int16_t)> showTable;
};

} // namespace vel

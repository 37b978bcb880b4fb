#pragma once
// The frames of the calculator dialogs that follow the frame only in part;
// each description names its own (CalcDialogSpec::frame).
#include "converters/converters.h"
#include "dialogs/calcframe.h"

#include <functional>

namespace vel {

// A dialog that offers a value from a reference table; tests put a double
// of the table in its place.
class TypicalValuesFrame : public CalcFrame {
public:
    using CalcFrame::CalcFrame;
    // Shows the table (the table's mode as its argument) and answers the
    // row chosen.
    std::function<std::optional<TableChoice>(DialogHost &, int16_t)> showTable;
};

} // namespace vel

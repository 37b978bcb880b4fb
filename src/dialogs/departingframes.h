#pragma once
// The frames of the calculator dialogs that follow the frame only in part;
// makeCalcFrame picks them by their description.
#include "dialogs/calcframe.h"

#include <functional>
#include <memory>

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

std::unique_ptr<CalcFrame> makeCcoreFrame(const CalcDialogSpec &spec, DialogHost &host);
std::unique_ptr<CalcFrame> makeLvsLoFrame(const CalcDialogSpec &spec, DialogHost &host);
std::unique_ptr<CalcFrame> makeRtFrame(const CalcDialogSpec &spec, DialogHost &host);
std::unique_ptr<CalcFrame> makeSeriesResFrame(const CalcDialogSpec &spec, DialogHost &host);
std::unique_ptr<CalcFrame> makeParaResFrame(const CalcDialogSpec &spec, DialogHost &host);
std::unique_ptr<CalcFrame> makeLadderFrame(const CalcDialogSpec &spec, DialogHost &host);

} // namespace vel

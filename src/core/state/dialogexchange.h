#pragma once
// What the calculator dialogs and the main window hand each other: the
// opening click's modifier and x (the row to pre-fill), the values of the
// polynomial and arc dialogs, and where the dialog is placed.
#include "platform/value.h"

#include <array>
#include <cstdint>

namespace vel {

struct DialogExchange {
    uint8_t DialogState = 0; // the modifier of the opening click
    Value DialogResult1;     // x at the opening click
    std::array<Value, 7> DialogValues{};
    float DialogLeft = 0; // twips
    float DialogTop = 0;
};

} // namespace vel

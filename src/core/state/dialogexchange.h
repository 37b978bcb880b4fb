#pragma once
// What the calculator dialogs and the main window hand each other: the row
// to pre-fill, the values handed to a solver and its answers, and where the
// dialog is placed.
#include "platform/value.h"

#include <array>
#include <cstdint>

namespace vel {

struct DialogExchange {
    uint8_t DialogState = 0;
    Value DialogResult1;
    Value DialogResult2;
    std::array<Value, 7> DialogValues{};
    float DialogLeft = 0; // twips
    float DialogTop = 0;
};

} // namespace vel

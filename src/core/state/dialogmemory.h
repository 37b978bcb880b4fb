#pragma once
// What the calculator dialogs keep for the whole run, beyond one opening.
#include <cstdint>

namespace vel {

struct DialogMemory {
    // The row that last received an answer, in the dialogs that keep it
    // while their window is closed.
    int16_t LvsMuAnswerRow = 0;
    int16_t HdcAnswerRow = 0;
};

} // namespace vel

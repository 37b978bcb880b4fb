#pragma once
// One press of a function button as the dispatch table sees it.
#include "platform/value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace vel {

class frm_Ostrel;
struct VarPub;

struct KeyPress {
    frm_Ostrel &w;
    VarPub &v;
    int16_t index;
    Value entryValue;             // the entry box text read before the commit
    uint8_t convertKeyAction = 0; // ConvertFactorKey's answer, 0 when not called
    bool toEndSteps = false;      // nothing to store: straight to the end steps
    bool failed = false;          // an error was reported during the press
    std::function<void(int)> onError;

    // Runs statements one after another; a failing one is reported and the
    // next one runs.
    void steps(std::initializer_list<std::function<void()>> list);
    // Asks the test seam whether to call an operation of another feature;
    // a skipped operation leaves x as the seam left it.
    bool op(const char *name, double arg = -1);
};

// The buttons whose typed operand is committed without its tape line.
bool quietCommit(int keypad, int index);
// The Binary keypad's typing keys (hexadecimal digits, "#", base letters).
bool isBinaryTypingKey(int index);
// Step 6 of a press: the operation of (button, keypad, modifier).
void runDispatchTable(KeyPress &p);

} // namespace vel

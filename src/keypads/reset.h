#pragma once
// Reset's work on the calculator's state, on any key host. The main window
// lays its keypad (and restarts a program) between clearing the calculator
// and forgetting the conversions, then restarts the tape.
#include "platform/value.h"

#include <optional>

namespace vel {

class KeyHost;
struct VarPub;

// The tape's blank lines above its first entry after a Reset.
int resetPadding(const VarPub &v);
// The stack, x, y, last x and the entry cleared, a running quiz ended and
// every key's kept operands forgotten. Answers what the tape's last padding
// line is to recall afterwards.
std::optional<Value> clearCalculator(KeyHost &h, int padding);
// The Convert keys' stored conversions forgotten.
void forgetConversions(KeyHost &h);
// The whole Reset of the calculator on a host without keypads to lay.
void resetCalculator(KeyHost &h);

} // namespace vel

#pragma once
// Reset's choice of what it clears and its work on the calculator's state, on
// any key host. The main window lays its keypad (and restarts a program)
// between clearing the calculator and forgetting the conversions, then
// restarts the tape.
#include "platform/value.h"

#include <optional>

namespace vel {

class DataFiles;
class Host;
class KeyHost;
struct VarPub;

// The tape's blank lines above its first entry after a Reset.
int resetPadding(const VarPub &v);
// The number being typed dropped, then the stack, x, y, last x and the
// entry cleared, a running quiz ended and every key's kept operands
// forgotten. Answers what the tape's last padding line is to recall
// afterwards.
std::optional<Value> clearCalculator(KeyHost &h, int padding);
// The Convert keys' stored conversions forgotten.
void forgetConversions(KeyHost &h);
// The whole Reset of the calculator on a host without keypads to lay.
void resetCalculator(KeyHost &h);
// What Reset does by the modifier held (in program mode the modifier stays
// held), or by the kind of tape file a retrieve reads (RetrieveKind): Ctrl
// clears the registers, Alt the registers and the calculator, none the
// calculator; Shift+Ctrl+Alt reads the undo's snapshot back and the other
// combinations do nothing. Outside a retrieve the undo's snapshot is written
// first. Answers the modifier the calculator starts over under, or nothing
// when Reset ends before that.
std::optional<int> resetMode(Host &h, DataFiles &files);

} // namespace vel

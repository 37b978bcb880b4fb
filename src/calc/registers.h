#pragma once
// The 24 named memory registers: which register each memory-array button
// holds, the REG key by number or by name, and the memory array's keys.
#include "core/varpub.h"

#include <QString>

namespace vel {

class DialogHost;

// The memory-array button that holds register reg (RegisterOfButton's inverse).
int ButtonOfRegister(int reg);
// A register's name before the user names it: its button's register number.
QString defaultRegisterName(int button);

// REG with the register's number typed (0 asks for a name), under the
// modifier held: recall, save x (Shift) or name the register (Ctrl).
void registerKey(DialogHost &h);
// A memory-array button under the modifier held: recall its register, save
// the entry or x in it (Shift) or name it (Ctrl).
void memoryArrayKey(DialogHost &h, int button);

} // namespace vel

#pragma once
// Base-number entry and arithmetic: the bases of the typed operand and of
// the result, the remainder of the last division, and the carry and
// division flags of the arithmetic.
#include <QString>

namespace vel {

struct BaseState {
    QString EntryBase;
    QString ResultBase;
    QString BinaryRemainder;
    bool DropCarry = false;      // the next addition discards its final carry
    bool DivisionActive = false; // a base division runs: a negative difference answers "-1"
};

} // namespace vel

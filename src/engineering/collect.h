#pragma once
// Operand collection over several presses of one key. Each accumulating key
// describes its operands in a table (which modifiers pick which operand, the
// code it adds to the sum, its label, width and re-entry digits); the pieces
// below run the steps every such key shares: the lazy reset after Reset, the
// reset by x = 0, the saved stack depth, the code sum, the decision to solve,
// the re-entry of inputs and the hand-back of incomplete presses.
#include "core/host.h"
#include "core/state/engkeys.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vel {

struct VarPub;

namespace collect {

// A set of ShiftState values, one bit each.
constexpr uint8_t mods(std::initializer_list<int> states)
{
    uint8_t m = 0;
    for (int s : states)
        m = uint8_t(m | (1u << s));
    return m;
}

enum class Width : uint8_t { Single, Double, Byte };

struct Operand {
    uint8_t modifiers;         // ShiftState values that give this operand
    uint8_t code;              // added to the code sum
    int slot;                  // where the value is kept (Cycle::values)
    Width width;
    QString label;
    int digits = -1;           // shown with these digits when re-entered
    // A range check: the message refusing the value, or empty when it is fine.
    QString (*refuse)(double value) = nullptr;
    // A label that follows the units chosen (in place of `label`).
    QString (*unitLabel)(const VarPub &) = nullptr;

    QString labelFor(const VarPub &v) const { return unitLabel ? unitLabel(v) : label; }
};

struct KeyTable {
    uint32_t resetBit;         // its PendingReset bit; 0 for the keys Reset calls directly
    QString resetLabel;
    bool resetImposesZeroDigits; // the reset by zero shows 0 with no decimals
    bool handBack;             // incomplete presses hand the entry back
    int complete;              // the complete code sum
    int sumLimit;              // 255 for an 8-bit sum, 32767 for a 16-bit one
    std::vector<Operand> operands;
    uint8_t slotsClearedByReset = 0; // bit i: values[i] is forgotten on a reset
};

// The start of a press: the lazy reset, and the reset by x = 0. True when the
// press has ended with the reset label.
bool startPress(Host &h, const KeyTable &t, Cycle &c);

// The saved depth, the operand that the modifiers pick, its value and its
// code. nullptr when the press has ended ("XXX" for a
// combination the table lacks, or a refused value).
const Operand *takeOperand(Host &h, const KeyTable &t, Cycle &c);

// Solve now: the sum is complete, or Shift opened the cycle (a re-solve).
bool shouldSolve(const VarPub &v, const KeyTable &t, const Cycle &c);
bool shiftHeld(const VarPub &v);

// An incomplete press: the operand stays in x with its label; a hand-back key lets the
// labelled operand take the place of the typed one.
void incomplete(Host &h, const KeyTable &t, Cycle &c);

// Enters one value with its label (and digits, when given) as an entry of its own.
void reenter(Host &h, double value, const QString &label, int digits = -1);
// Re-enters one operand of the table with its label and digits.
void reenter(Host &h, const KeyTable &t, const Cycle &c, int slot);

// The stack back to below the cycle's first entry, so that what is
// entered next takes the cycle's place.
void dropCycleEntries(Host &h, const Cycle &c);
// The cycle ends and the answer in x is pushed.
void endSolve(Host &h, Cycle &c, bool autoEng = true);
// Both: the answer in x takes the place of the cycle's entries.
void finishSolve(Host &h, Cycle &c, bool autoEng = true);

// Runs a solve; a failure ends the cycle before it is reported, so that the
// key never waits on a sum that can no longer complete.
template <class F> void solving(Cycle &c, F &&solve)
{
    try {
        solve();
    } catch (...) {
        c.restart();
        throw;
    }
}

// The usual press: start, take the operand, then solve or hand back.
template <class F> void press(Host &h, const KeyTable &t, Cycle &c, F &&solve)
{
    if (startPress(h, t, c))
        return;
    const Operand *op = takeOperand(h, t, c);
    if (!op)
        return;
    if (shouldSolve(h.vp(), t, c))
        solving(c, [&] { solve(*op); });
    else
        incomplete(h, t, c);
}

} // namespace collect
} // namespace vel

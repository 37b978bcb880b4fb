// The steps that every accumulating key shares; each key brings its table.
#include "engineering/collect.h"
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cfloat>
#include <cmath>

namespace vel::collect {

namespace {

// Stores a typed value at the operand's width. Single rounds to float precision, and a magnitude
// above FLT_MAX raises an overflow instead of becoming infinity. Byte rounds half to even and
// raises outside 0..255, so 2.5 gives 2 and 255.6 raises. Double passes the value through
// unchanged.
double inWidth(Width w, double x)
{
    switch (w) {
    case Width::Single:
        if (std::fabs(x) > double(FLT_MAX))
            raise(ErrOverflow);
        return double(float(x));
    case Width::Byte: {
        const double r = roundHalfEven(x);
        if (r < 0 || r > 255)
            raise(ErrOverflow);
        return r;
    }
    case Width::Double: break;
    }
    return x;
}

// Only the slots whose bit is set in slotsClearedByReset are zeroed; the rest survive a reset. For
// example, a mask of 0b101 clears values[0] and values[2] and keeps values[1].
void forget(const KeyTable &t, Cycle &c)
{
    c.restart();
    c.lastSolved = 0;
    for (size_t i = 0; i < c.values.size(); ++i)
        if (t.slotsClearedByReset & (1u << i))
            c.values[i] = 0;
}

} // namespace

bool startPress(Host &h, const KeyTable &t, Cycle &c)
{
    VarPub &v = h.vp();
    // A pending Reset for this key's bit forgets the cycle before the press is read. Any x then
    // goes on to the checks below.
    if (t.resetBit && keys::takeReset(v, t.resetBit))
        forget(t, c);
    // A nonzero x is an operand. Typing 0 and pressing the key is the reset that ends the press
    // with the reset label.
    if (keys::xValue(v) != 0)
        return false;
    forget(t, c);
    v.XLabel = t.resetLabel;
    if (t.resetImposesZeroDigits)
        h.calc().saveDisplay(0);
    return true;
}

const Operand *takeOperand(Host &h, const KeyTable &t, Cycle &c)
{
    VarPub &v = h.vp();
    const Operand *op = nullptr;
    // The last operand whose modifier set includes the current ShiftState wins. A ShiftState of 8
    // or more matches none, since modifiers holds eight bits.
    for (const Operand &o : t.operands)
        if (v.ShiftState < 8 && (o.modifiers & (1u << v.ShiftState)))
            op = &o;
    if (!op) {
        keys::noFunction(v);
        return nullptr;
    }
    const double x = keys::xValue(v);
    if (op->refuse) {
        const QString why = op->refuse(x);
        if (!why.isEmpty()) {
            // The value stays in x, unlabelled; the cycle does not see it.
            h.msgBox(why, Mb::Critical, QStringLiteral("Error!"));
            v.XLabel.clear();
            h.SetModifierIndicators(0);
            return nullptr;
        }
    }
    // The depth is taken only at the first operand of a cycle. dropCycleEntries later cuts the
    // stack back to one below it.
    if (c.savedDepth == 0)
        c.savedDepth = h.calc().depth();
    c.code = op->code;
    v.XLabel = op->labelFor(v);
    c.values[size_t(op->slot)] = inWidth(op->width, x);
    // The key's limit, 255 or 32767, is checked before the code is added. A sum that would pass it
    // raises an overflow.
    if (c.sum + op->code > t.sumLimit)
        raise(ErrOverflow);
    c.sum += op->code;
    return op;
}

bool shiftHeld(const VarPub &v)
{
    return (v.ShiftState & Mod::Shift) != 0;
}

bool shouldSolve(const VarPub &v, const KeyTable &t, const Cycle &c)
{
    // The key solves when the sum is complete, or when Shift is held and this press's code is the
    // whole sum so far. The second case is a re-solve from the values already stored.
    return c.sum == t.complete || (shiftHeld(v) && c.sum == c.code);
}

// Only keys with handBack touch the stack here. From the second press on, the previous entry is
// popped. When no entry is active, one is begun, and on the first press the entry below is popped.
// The press count stops at 255 by raising an overflow.
void incomplete(Host &h, const KeyTable &t, Cycle &c)
{
    if (!t.handBack)
        return;
    Calculator &calc = h.calc();
    if (c.presses != 0)
        calc.pop();
    if (!calc.entryActive()) {
        calc.beginEntry();
        if (c.presses == 0)
            calc.pop();
    }
    if (c.presses == 255)
        raise(ErrOverflow);
    ++c.presses;
}

void reenter(Host &h, double value, const QString &label, int digits)
{
    if (digits >= 0)
        h.vp().DisplayDigits = uint8_t(digits);
    h.calc().pushResult(Value(value), label);
}

void reenter(Host &h, const KeyTable &t, const Cycle &c, int slot)
{
    for (const Operand &o : t.operands) {
        if (o.slot == slot) {
            reenter(h, c.values[size_t(slot)], o.labelFor(h.vp()), o.digits);
            return;
        }
    }
}

void dropCycleEntries(Host &h, const Cycle &c)
{
    h.calc().cutTo(c.savedDepth - 1);
}

void endSolve(Host &h, Cycle &c, bool autoEng)
{
    // The cycle restarts before the answer is pushed, so the next press starts a new collection
    // even if the push fails.
    c.restart();
    // The answer is shown in the format it asks for; the user's format stays
    // in force for what follows.
    if (autoEng)
        h.calc().holdHint(DisplayHint::AutoEng);
    keys::pushResult(h);
}

void finishSolve(Host &h, Cycle &c, bool autoEng)
{
    dropCycleEntries(h, c);
    endSolve(h, c, autoEng);
}

} // namespace vel::collect

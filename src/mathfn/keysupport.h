#pragma once
// Small helpers the key functions share, and with them the collecting keys
// and the solvers: the result markers, the lazy reset, operands, results and
// their stack effects.
#include "calc/calculator.h"
#include "core/host.h"
#include "core/state/resetbits.h"
#include "core/varpub.h"
#include "mathfn/mathfunctions.h"

#include <QString>
#include <algorithm>

namespace vel::keys {

// "XXX": no function for this modifier combination.
inline void noFunction(VarPub &v) { v.XReg = Value::badModifier(); }
// "ZZZ": nothing to enter.
inline void nothingToEnter(VarPub &v) { v.XReg = Value::noResult(); }

// The lazy reset: true when Reset has run since the owner of `bit` last ran;
// the bit is cleared.
inline bool takeReset(VarPub &v, uint32_t bit)
{
    if (!(v.PendingReset & bit))
        return false;
    v.PendingReset &= ~bit;
    return true;
}

inline double xValue(const VarPub &v) { return v.XReg.toDouble(); }
inline double yValue(Host &h) { return h.calc().stack().y.toDouble(); }

// The result and its tape label; never an infinity.
inline void setResult(VarPub &v, double value, const QString &label)
{
    v.XReg = Value(vb::Checked(value) + 0.0);
    v.XLabel = label;
}

// A result the key enters before its last: pushed above x at once with its
// tape label; never an infinity.
inline void enterExtra(Host &h, double value, const QString &label)
{
    h.calc().pushResult(Value(vb::Checked(value) + 0.0), label);
}

// The result is pushed above x.
inline void pushResult(Host &h)
{
    h.calc().resultAbove();
}

// The result replaces the entry `entries` places below x, consuming the
// entries above it. With fewer entries on the stack there is nothing below x
// to consume and the result replaces x: the count never passes the empty mark.
inline void consumeBelowX(Host &h, int entries)
{
    Calculator &c = h.calc();
    if (c.depth() >= 2)
        c.cutTo(std::max(2, c.depth() - entries));
}

// The key's operands leave the stack, `entries` of them at most: the count
// never passes the empty mark.
inline void dropOperands(Host &h, int entries)
{
    Calculator &c = h.calc();
    c.cutTo(std::max(1, c.depth() - entries));
}

// The same as lowering the depth by two and pushing: the result replaces y,
// or becomes the only entry when y (or x) is missing.
inline void replaceYByPush(Host &h)
{
    dropOperands(h, 2);
    pushResult(h);
}

} // namespace vel::keys

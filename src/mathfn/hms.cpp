/*
 * Converts between h.mmss and decimal hours by splitting the absolute value into a whole part and
 * a fraction rounded to 14 digits. Two h.mmss values are added by converting both to hours and
 * back, and HmsKey picks the direction from the modifier.
 */
#include "mathfn/hms.h"

#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"

#include <cmath>

namespace vel {

using namespace keys;

double FracPart(double v)
{
    const double f = v - fixTrunc(v);
    return f < 1e-13 ? 0 : f;
}

double HmsConvert(VarPub &v, double h, bool toHours)
{
    const bool negative = h < 0;
    h = std::fabs(h);
    double w = fixTrunc(h);
    double f = roundHalfEven(h - w, 14);
    // A fraction that rounds to a whole unit carries into the whole part.
    if (f >= 1) {
        w += 1;
        f -= 1;
    }
    double result = 0;
    if (toHours) {
        // 1.3030 reads as seconds 30 and minutes 30, so 1 + (30 + 30/60) / 60 = 1.508333 hours.
        const double s = FracPart(f * 100) * 100;
        const double m = fixTrunc(FracPart(f) * 100);
        result = w + (m + s / 60) / 60;
    } else {
        // Minutes as a decimal: 0.508333 hours gives t = 30.5, so 30 minutes and 30 seconds,
        // stored as 1.3030.
        const double t = roundHalfEven(f * 60, 14);
        double s = FracPart(t) * 60;
        double m = fixTrunc(t);
        // Never 60 seconds or 60 minutes: they carry into the unit above.
        if (s >= 60) {
            s -= 60;
            m += 1;
        }
        if (m >= 60) {
            m -= 60;
            w += 1;
        }
        result = w + m / 100 + s / 10000;
        v.DisplayMode = 0;
    }
    return negative ? -result : result;
}

double AddHMS(Host &h)
{
    VarPub &v = h.vp();
    const double a = HmsConvert(v, xValue(v), true);
    const double b = HmsConvert(v, yValue(h), true);
    return HmsConvert(v, a + b, false);
}

DisplayHint HmsKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None:
        setResult(v, HmsConvert(v, xValue(v), true), QStringLiteral("h.ddd"));
        return DisplayHint::None;
    case Mod::Shift:
        h.calc().saveDisplay(5);
        setResult(v, HmsConvert(v, xValue(v), false), QStringLiteral("h:mm ss.d"));
        return DisplayHint::Hms;
    case Mod::Ctrl:
        h.calc().saveDisplay(5);
        setResult(v, AddHMS(h), QStringLiteral("h:mm ss.d+"));
        return DisplayHint::Hms;
    default:
        noFunction(v);
        return DisplayHint::None;
    }
}

} // namespace vel

// One-press keys: wavelength, frequency and period; 2πf; decibels from two
// powers or from two voltages across two impedances.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

namespace vel {

using namespace keys;

namespace {

constexpr double kLightSpeed = 3e8;

// A stack entry counted from the top (1 is x); a place below the bottom
// entry is error 9: the slot under it holds no value of the user's.
double entryFromTop(const Calculator &c, int place)
{
    const Value *entry = place < c.depth() ? c.peek(place) : nullptr;
    if (!entry)
        raise(ErrSubscript);
    return entry->toDouble();
}

} // namespace

void WavelengthKey(Host &h)
{
    VarPub &v = h.vp();
    const double given = xValue(v);
    const double inverse = vb::Div(kLightSpeed, given);
    switch (v.ShiftState) {
    case Mod::None: setResult(v, inverse, QStringLiteral("Hz")); break;
    case Mod::Shift: setResult(v, inverse, QStringLiteral("m")); break;
    case Mod::Ctrl: setResult(v, vb::Div(1, inverse), QStringLiteral("s")); break;
    case Mod::Alt: setResult(v, vb::Div(1, given), QStringLiteral("s")); break;
    case Mod::ShiftCtrl: setResult(v, given * kLightSpeed, QStringLiteral("m")); break;
    case Mod::CtrlAlt: setResult(v, vb::Div(1, given), QStringLiteral("Hz")); break;
    default: noFunction(v); break;
    }
}

void TwoPiFKey(Host &h)
{
    VarPub &v = h.vp();
    const double w = vb::Checked(2 * xValue(v) * kPi15);
    switch (v.ShiftState) {
    case Mod::None: setResult(v, w, QStringLiteral("2\u00E3f")); break;
    case Mod::Shift: setResult(v, vb::Div(1, w), QStringLiteral("1/2\u00E3f")); break;
    case Mod::Ctrl: setResult(v, w * w, QStringLiteral("(2\u00E3f)\u00FD")); break;
    case Mod::ShiftCtrl: setResult(v, vb::Div(1, w * w), QStringLiteral("1/(2\u00E3f)\u00FD")); break;
    default: noFunction(v); break;
    }
}

void DbwDbvKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double p1 = yValue(h), p2 = xValue(v);
        const double dBw = 10 * MathFunctions::Log10(vb::Div(p1, p2));
        v.AuxDouble = p1;
        v.NoAutoFormat = true;
        h.calc().pushResult(v.XReg, v.XLabel);
        h.calc().saveDisplay(2);
        h.calc().pop(3);
        enterExtra(h, dBw, QStringLiteral("dBw"));
        pushResult(h);
        setResult(v, 2 * dBw, QStringLiteral("dBv"));
        break;
    }
    case Mod::Shift: {
        // Currents go in the same places, with the impedances exchanged
        // (I1, Z2, I2, Z1): a current's power grows with its impedance where
        // a voltage's falls.
        const double z2 = xValue(v), e2 = yValue(h);
        const double z1 = entryFromTop(h.calc(), 3), e1 = entryFromTop(h.calc(), 4);
        const double dBv = 20 * MathFunctions::Log10(vb::Div(e1 * vb::Sqr(z2), e2 * vb::Sqr(z1)));
        v.NoAutoFormat = true;
        h.calc().pushResult(v.XReg, v.XLabel);
        h.calc().pop(4);
        setResult(v, dBv, QStringLiteral("dBv"));
        break;
    }
    default: break;
    }
    v.NoAutoFormat = false;
}

} // namespace vel

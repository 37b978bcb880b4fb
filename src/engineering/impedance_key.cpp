// Two complex impedances in parallel, given one part per press.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"

namespace vel {

using namespace keys;
using namespace MathFunctions;
using collect::mods;
using collect::Width;

namespace {

// The enumerators index the cycle's values in the callback below, so p[kXb] and p[kYb] are the
// real and imaginary parts of one impedance, and p[kXa] and p[kYa] those of the other.
enum Slot { kXb, kYb, kXa, kYa };

// Each modifier adds its own value; xb without Shift adds 1, so that the
// four plain presses make 13.
const collect::KeyTable &impedanceTable()
{
    // These strings are built on every call, but only the first call's copies go into the static
    // table.
    const QString xb = QStringLiteral("xb"), yb = QStringLiteral("jyb");
    const QString xa = QStringLiteral("xa"), ya = QStringLiteral("jya");
    // Each slot has two entries, one without Shift and one with it, and the two codes differ by
    // one.
    static const collect::KeyTable t{
        .resetBit = ResetBit::Impedance,
        .resetLabel = QStringLiteral("Reset ZyZ"),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = 13,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None}), .code = 1, .slot = kXb, .width = Width::Double, .label = xb},
                {.modifiers = mods({Mod::Shift}), .code = 2, .slot = kXb, .width = Width::Double, .label = xb},
                {.modifiers = mods({Mod::Ctrl}), .code = 2, .slot = kYb, .width = Width::Double, .label = yb},
                {.modifiers = mods({Mod::ShiftCtrl}), .code = 3, .slot = kYb, .width = Width::Double, .label = yb},
                {.modifiers = mods({Mod::Alt}), .code = 4, .slot = kXa, .width = Width::Double, .label = xa},
                {.modifiers = mods({Mod::ShiftAlt}), .code = 5, .slot = kXa, .width = Width::Double, .label = xa},
                {.modifiers = mods({Mod::CtrlAlt}), .code = 6, .slot = kYa, .width = Width::Double, .label = ya},
                {.modifiers = mods({Mod::ShiftCtrlAlt}), .code = 7, .slot = kYa, .width = Width::Double, .label = ya},
            },
    };
    return t;
}

struct Complex {
    double re, im;
};

// 1/z by way of its polar form, in the calculator's angle mode.
Complex reciprocal(VarPub &v, Complex z)
{
    // RectToPolar returns the magnitude and leaves the angle in v.AuxDouble, which the next line
    // reads.
    const double magnitude = RectToPolar(v, z.re, z.im);
    // The reciprocal has the reciprocal magnitude and the negated angle, so 2 at 30 becomes 0.5 at
    // -30.
    double angle = -v.AuxDouble;
    const double re = PolarToRect(v, vb::Div(1, magnitude), angle);
    // PolarToRect returns the real part and leaves the imaginary part in v.AuxDouble, which is
    // read here before any later call can overwrite it.
    return {re, v.AuxDouble};
}

} // namespace

void ImpedanceKey(Host &h, uint8_t &)
{
    VarPub &v = h.vp();
    collect::Cycle &c = v.eng.impedance;
    collect::press(h, impedanceTable(), c, [&](const collect::Operand &) {
        const auto &p = c.values;
        const Complex ya = reciprocal(v, {p[kXa], p[kYa]});
        const Complex yb = reciprocal(v, {p[kXb], p[kYb]});
        // The admittances of parallel branches add. The sum is inverted inline, not through
        // reciprocal(), so that its magnitude and angle stay at hand for display.
        const Complex y{ya.re + yb.re, ya.im + yb.im};
        const double yMagnitude = RectToPolar(v, y.re, y.im);
        const double magnitude = vb::Div(1, yMagnitude);
        double angle = -v.AuxDouble;
        const double re = PolarToRect(v, magnitude, angle);
        const double im = v.AuxDouble;
        QString angleLabel = QStringLiteral("(Deg)");
        // Radians whenever DegMode is off; GradMode is checked only while DegMode is on.
        if (!v.DegMode) {
            angleLabel = QStringLiteral("(Rad)");
        } else if (v.GradMode) {
            angleLabel = QStringLiteral("(Grad)");
            // For example, 90 degrees times 10/9 gives 100 grads.
            angle = angle * 10 / 9; // PolarToRect left it in degrees
        }

        h.calc().pushResult(v.XReg, v.XLabel);
        c.sum = 0;
        h.calc().saveDisplay(2);
        collect::dropCycleEntries(h, c);
        // The parts are entered angle first and the real part last through setResult, so the real
        // part is the one left as the result.
        collect::reenter(h, angle, angleLabel);
        collect::reenter(h, magnitude, QStringLiteral("(Mag)"));
        collect::reenter(h, im, QStringLiteral("(jy)"));
        setResult(v, re, QStringLiteral("(x+)"));
        collect::endSolve(h, c);
    });
}

} // namespace vel

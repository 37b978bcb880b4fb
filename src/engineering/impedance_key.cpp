// Two complex impedances in parallel, given one part per press.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/keyfunctions.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"

namespace vel {

using namespace keys;
using namespace MathFunctions;
using collect::mods;
using collect::Width;

namespace {

enum Slot { kXb, kYb, kXa, kYa };

// Each modifier adds its own value; xb without Shift adds 1, so that the
// four plain presses make 13.
const collect::KeyTable &impedanceTable()
{
    const QString xb = QStringLiteral("xb"), yb = QStringLiteral("jyb");
    const QString xa = QStringLiteral("xa"), ya = QStringLiteral("jya");
    static const collect::KeyTable t{
        .resetBit = ResetBit::Impedance,
        .resetLabel = QStringLiteral("Reset ZyZ"),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = 13,
        .sumLimit = 255,
        .operands =
            {
                {mods({Mod::None}), 1, kXb, Width::Double, xb},
                {mods({Mod::Shift}), 2, kXb, Width::Double, xb},
                {mods({Mod::Ctrl}), 2, kYb, Width::Double, yb},
                {mods({Mod::ShiftCtrl}), 3, kYb, Width::Double, yb},
                {mods({Mod::Alt}), 4, kXa, Width::Double, xa},
                {mods({Mod::ShiftAlt}), 5, kXa, Width::Double, xa},
                {mods({Mod::CtrlAlt}), 6, kYa, Width::Double, ya},
                {mods({Mod::ShiftCtrlAlt}), 7, kYa, Width::Double, ya},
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
    const double magnitude = RectToPolar(v, z.re, z.im);
    double angle = -v.AuxDouble;
    const double re = PolarToRect(v, vb::Div(1, magnitude), angle);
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
        const Complex y{ya.re + yb.re, ya.im + yb.im};
        const double yMagnitude = RectToPolar(v, y.re, y.im);
        const double magnitude = vb::Div(1, yMagnitude);
        double angle = -v.AuxDouble;
        const double re = PolarToRect(v, magnitude, angle);
        const double im = v.AuxDouble;
        QString angleLabel = QStringLiteral("(Deg)");
        if (!v.DegMode) {
            angleLabel = QStringLiteral("(Rad)");
        } else if (v.GradMode) {
            angleLabel = QStringLiteral("(Grad)");
            angle = angle * 10 / 9; // PolarToRect left it in degrees
        }

        h.calc().pushResult(v.XReg, v.XLabel);
        c.sum = 0;
        h.calc().saveDisplay(2);
        collect::dropCycleEntries(h, c);
        collect::reenter(h, angle, angleLabel);
        collect::reenter(h, magnitude, QStringLiteral("(Mag)"));
        collect::reenter(h, im, QStringLiteral("(jy)"));
        setResult(v, re, QStringLiteral("(x+)"));
        collect::endSolve(h, c);
    });
}

} // namespace vel

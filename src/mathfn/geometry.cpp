// Volumes and areas of solids and circles; diameters are entered.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

namespace vel {

using namespace keys;
using vb::Pow;

void GeoVolume(Host &h, uint8_t &modifier)
{
    VarPub &v = h.vp();
    if (modifier > Mod::ShiftCtrlAlt) {
        noFunction(v);
        return;
    }
    const double x = xValue(v);
    const double r = yValue(h) / 2;
    switch (modifier) {
    case Mod::None: // cylinder: height x, diameter y
        setResult(v, x * kPi15 * Pow(r, 2), QStringLiteral("V_Cyl"));
        consumeBelowX(h, 1);
        break;
    case Mod::Shift: { // frustum of a cone: height x, diameters y and z
        const Calculator &c = h.calc();
        if (c.depth() < 3)
            raise(ErrSubscript);
        // With only x and y on the stack there is no z: it counts as 0, as a
        // missing y does.
        const Value *zEntry = c.depth() - 3 >= 1 ? c.peek(3) : nullptr;
        const double z = zEntry ? zEntry->toDouble() : 0.0;
        const double s = z / 2;
        setResult(v, x * kPi15 * (Pow(s, 2) + (Pow(r, 2) + s * r)) / 3, QStringLiteral("V_Fr"));
        consumeBelowX(h, 2);
        break;
    }
    case Mod::Ctrl: // cone
        setResult(v, x * kPi15 * Pow(r, 2) / 3, QStringLiteral("V_Cone"));
        consumeBelowX(h, 1);
        break;
    case Mod::ShiftCtrl: // surface of a cone, base included
        setResult(v, (Pow(r, 2) + vb::Sqr(vb::Checked(Pow(x, 2) + Pow(r, 2))) * r) * kPi15,
                  QStringLiteral("A_Cone"));
        consumeBelowX(h, 1);
        break;
    case Mod::Alt: // sphere: diameter x
        setResult(v, Pow(x / 2, 3) * kFourPi15 / 3, QStringLiteral("V_Sphr"));
        break;
    case Mod::ShiftAlt:
        setResult(v, Pow(x / 2, 2) * kFourPi15, QStringLiteral("A_Sphr"));
        break;
    case Mod::CtrlAlt: // circle: diameter x
        setResult(v, Pow(x / 2, 2) * kPi15, QStringLiteral("A_Cir"));
        break;
    default:
        setResult(v, x * kTwoPi15 / 2, QStringLiteral("P_Cir"));
        break;
    }
}

} // namespace vel

// The temperature-rise key: the surface area of a box or a cylinder from its
// dimensions, and the rise of its temperature from the power it dissipates.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <algorithm>

namespace vel {

using namespace keys;

namespace {

// The error a width raises on a cylinder.
constexpr int kNoWidthOnCylinder = ErrNotBaseNumber;

QString dimensionLabel(const VarPub &v, const char *name)
{
    return QLatin1String(name) + QLatin1Char('(') + v.units.TempRiseDimLabel + QLatin1Char(')');
}

// Watts per square inch from x watts on y of the chosen area unit.
double riseFrom(Host &h)
{
    const VarPub &v = h.vp();
    double p = vb::Div(xValue(v), yValue(h));
    if (v.units.TempRiseAreaLabel == QStringLiteral("mm\u00B2"))
        p *= 25.4 * 25.4;
    else if (v.units.TempRiseAreaLabel == QStringLiteral("cm\u00B2"))
        p *= 2.54 * 2.54;
    double rise = vb::Pow(p, 0.83) * 100;
    // A rise of temperature: the scale's offset does not apply.
    if (v.units.TempRiseTempLabel == QStringLiteral("\u00B0F"))
        rise = rise * 9 / 5;
    return rise;
}

void dimension(VarPub &v, bool cylinder)
{
    TempRiseState &s = v.eng.tempRise;
    const float x = float(vb::Checked(double(float(xValue(v)))));
    const int shift = v.ShiftState;
    const bool recalc = shift & Mod::Shift;
    switch (shift & ~Mod::Shift) {
    case Mod::Ctrl:
        s.height = x;
        if (!recalc)
            v.XLabel = dimensionLabel(v, "Ht");
        break;
    case Mod::Alt:
        (cylinder ? s.diameter : s.length) = x;
        if (!recalc)
            v.XLabel = dimensionLabel(v, cylinder ? "Dia" : "L");
        break;
    case Mod::CtrlAlt:
        if (cylinder)
            raise(kNoWidthOnCylinder);
        s.width = x;
        if (!recalc)
            v.XLabel = dimensionLabel(v, "W");
        return; // a new width alone does not recompute the area
    default: return; // Shift alone stores nothing
    }
    if (recalc)
        s.presses = cylinder ? 2 : 3;
}

} // namespace

void TempRiseKey(Host &h)
{
    VarPub &v = h.vp();
    TempRiseState &s = v.eng.tempRise;
    if (xValue(v) == 0) {
        s.presses = 0;
        s.entries = 0;
        v.XLabel = QStringLiteral("Reset");
        return;
    }
    const bool cylinder = v.units.TempRiseShape == QStringLiteral("Cyl");
    ++s.presses;
    try {
        if (v.ShiftState == Mod::None) {
            const double rise = riseFrom(h);
            setResult(v, rise, QStringLiteral("\u00F8") + v.units.TempRiseTempLabel.mid(1));
            s.presses = 0;
            s.entries = 0;
            // The rise takes the place of the area and the power.
            consumeBelowX(h, 1);
            return;
        }
        dimension(v, cylinder);
    } catch (const VbError &e) {
        --s.presses;
        if (e.number() != kNoWidthOnCylinder)
            throw;
        h.msgBox(QStringLiteral("Width (Alt+Ctrl) not valid on cylinders."), Mb::Exclamation,
                 QStringLiteral("Cylinder Selected"));
        return;
    }
    ++s.entries;
    double area = 0;
    if (cylinder && s.presses >= 2)
        area = kPi15 * s.diameter * (double(s.diameter) / 2 + s.height);
    else if (!cylinder && s.presses >= 3)
        area = double(float(2 * ((s.height + s.width) * s.length + s.height * s.width)));
    else
        return;
    // The area takes the place of the dimensions it was worked out from.
    setResult(v, area, v.units.TempRiseDimLabel + QStringLiteral("\u00FD"));
    consumeBelowX(h, s.entries - 1);
    s.presses = 0;
    s.entries = 0;
}

} // namespace vel

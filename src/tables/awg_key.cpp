// The AWG key of the Magnetics keypad: gauge, areas, weight and diameter of
// magnet wire by insulation build.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "tables/tablekeys.h"
#include "tables/wiretables.h"

#include <cmath>

namespace vel {

namespace {

// Insulation weight factor per build, a polynomial in the gauge.
constexpr float kWeightFactor[4][5] = {
    {1.0133631f, -0.0022237743f, 0.00016656173f, -3.2920993e-06f, 2.2580556e-08f},
    {1.0144136f, -0.001944336f, 0.0001742011f, -3.0484873e-06f, 2.0098115e-08f},
    {1.0156167f, -0.0016243303f, 0.00014174436f, -9.6926375e-07f, 0.0f},
    {1.0337912f, -0.0054006188f, 0.00047631943f, -1.1919772e-05f, 1.5261656e-07f},
};

// Indexed by build index, in the order of fitGauge's cases.
const char *const kFitLabels[4] = {"AWGsgl", "AWGheavy", "AWGtriple", "AWGquad"};

// InsulationBuild 1 to 4 maps to index 0 to 3; any other setting falls back to index 1, the heavy
// build.
int buildIndex(const VarPub &v)
{
    return v.settings.InsulationBuild >= 1 && v.settings.InsulationBuild <= 4 ? v.settings.InsulationBuild - 1 : 1;
}

// The build's insulated diameter of the gauge in x.
float tableDiameter(Host &h, int build, const Value &x)
{
    // Builds 0 to 2 take the gauge as an integer through cInt. The quad table takes it as a
    // single, and a magnitude beyond single range is passed as 0.
    switch (build) {
    case 0: return CMAsgl(h, cInt(x.toDouble()));
    case 1: {
        const int16_t n = cInt(x.toDouble());
        return CMA(h, n);
    }
    case 2: return CMAtriple(h, cInt(x.toDouble()));
    default: {
        const double d = x.toDouble();
        return CMAquad(h, std::fabs(d) > 3.4e38 ? 0.0f : float(d));
    }
    }
}

float largestGauge(Host &h, int build, double d)
{
    switch (build) {
    case 0: return DiaToAwgSingle(h, d);
    case 1: return DiaToAwgHeavy(h, d);
    case 2: return DiaToAwgTriple(h, d);
    default: return DiaToAwgQuad(h, d);
    }
}

void maxGauge(Host &h, int build, double d)
{
    VarPub &v = h.vp();
    v.XLabel = QStringLiteral("Max AWG");
    v.XReg = singleValue(largestGauge(h, build, d));
    h.calc().saveDisplay(0);
}

float fitGauge(Host &h, int build, float x)
{
    switch (build) {
    case 0: return float(roundHalfEven(singleToDouble(AwgSingleFit(h, x)), 1));
    case 1: return AwgHeavyFit(h, x);
    case 2: return AwgTripleFit(h, x);
    default: return AwgQuadFit(h, x);
    }
}

// Doubles beyond single range are clamped to ±3.4e38 instead of being narrowed, so the fits and
// CMAbare get a finite single.
float asSingle(double d)
{
    if (std::fabs(d) > 3.4e38)
        return d < 0 ? -3.4e38f : 3.4e38f;
    return float(d);
}

// The bare area is a single, which a gauge below -332.7 passes (and its
// diameter an infinity below -6131): such a gauge is refused, as the half
// sizes refuse theirs, before anything is entered.
bool bareGaugeRefused(Host &h, double awg)
{
    if (awg > -332.7)
        return false;
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("CMAbare");
    h.msgBox(QStringLiteral("Please select an AWG > -332.7."), Mb::Exclamation,
             v.CurrentProc + QStringLiteral(" Error!"));
    // The refusal leaves no result in X and returns true, so the Ctrl case stops before the stack
    // is touched.
    v.XReg = Value::noResult();
    v.XLabel = QStringLiteral("No Data");
    return true;
}

} // namespace

// Bare diameter in inches is 0.005 × 1.1229322^(36 − awg), handed back through diameter; the area
// returned is (1000 d)² circular mils. Gauge 36 gives 0.005 in and 25; gauge 26 gives about
// 0.015943 in and 254.
float CMAbare(Host &h, float awg, double &diameter)
{
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("CMAbare");
    const double d = 0.005 * std::pow(1.1229322, 36 - double(awg));
    diameter = d;
    // saveDisplay gets 0 up to gauge 20, then 1 above 20, 2 above 30, 3 above 50 and 4 above 59,
    // so finer wire gets more places.
    int digits = 0;
    if (awg > 20) digits = 1;
    if (awg > 30) digits = 2;
    if (awg > 50) digits = 3;
    if (awg > 59) digits = 4;
    h.calc().saveDisplay(digits);
    return asSingle((1000 * d) * (1000 * d));
}

void AwgBuildKey(Host &h)
{
    VarPub &v = h.vp();
    const int build = buildIndex(v);
    // x is read once, before any case writes XReg.
    const Value x = v.XReg;
    switch (v.ShiftState) {
    case Mod::None: {
        // No modifier: the area in x becomes the fitted gauge of the current build. Any gauge of
        // exactly 0 is shown as No Data; others go through saveDisplay(1) and get the fit's label.
        const float g = fitGauge(h, build, asSingle(x.toDouble()));
        v.XReg = singleValue(g);
        if (g == 0) {
            v.XLabel = QStringLiteral("No Data");
        } else {
            h.calc().saveDisplay(1);
            v.XLabel = QString::fromLatin1(kFitLabels[build]);
        }
        break;
    }
    case Mod::Shift: {
        // Shift: the table diameter of the gauge in x, squared in mils; 0.0253 in gives 640.09
        // circular mils.
        const double d = singleToDouble(tableDiameter(h, build, x));
        v.XReg = Value((1000 * d) * (1000 * d));
        break;
    }
    case Mod::Ctrl: {
        // Ctrl works on the gauge held in AuxDouble, not on x.
        if (bareGaugeRefused(h, v.AuxDouble))
            break;
        double diameter = 0;
        const float area = CMAbare(h, asSingle(v.AuxDouble), diameter);
        // The diameter replaces the gauge in x and the area is pushed above
        // it; the entry below x stays.
        Calculator &c = h.calc();
        if (c.depth() >= 2)
            c.pop();
        c.pushResult(Value(diameter), v.XLabel);
        keys::pushResult(h);
        v.XReg = singleValue(area);
        v.XLabel = QStringLiteral("CMAb(") + numToText(roundHalfEven(v.AuxDouble)) + QLatin1Char(')');
        break;
    }
    case Mod::ShiftCtrl: {
        const int16_t n = cInt(x.toDouble());
        const float w = WireWt(h, n);
        // WireWt's figure is divided by 1000, rounded to single and labelled lbs/ft.
        double result = singleToDouble(float(w / 1000));
        v.XLabel = QStringLiteral("lbs/ft");
        const double typed = x.toDouble();
        const char *tail = nullptr;
        // Heavy, triple and quad builds refuse gauges below 4 or above 56, and triple and quad
        // also refuse gauges above 44. For example, 50 is refused for triple but weighed for
        // heavy. The single build is not refused by either test.
        if ((typed < 4 || typed > 56) && build >= 1)
            tail = ") Heavy, Triple or Quad Build Insulation wire.";
        else if (typed > 44 && build >= 2)
            tail = ") Triple or Quad Build Insulation wire.";
        if (tail) {
            v.XLabel = QStringLiteral("No Data");
            result = 0;
            h.msgBox(QStringLiteral("No data for this size (AWG ") + x.toString() + QString::fromLatin1(tail),
                     Mb::NoIcon, QStringLiteral("No Data"));
        }
        const double g = v.AuxDouble;
        const float *c = kWeightFactor[build];
        // The insulation factor is a quartic in AuxDouble, not in x, and it still multiplies a
        // refused result of 0. At gauge 0 it is just the first coefficient, 1.0144136 for heavy.
        const double f = c[0] + c[1] * g + c[2] * g * g + c[3] * g * g * g + c[4] * g * g * g * g;
        v.XReg = Value(result * f);
        break;
    }
    case Mod::Alt:
        v.XReg = singleValue(tableDiameter(h, build, x));
        v.XLabel = QStringLiteral("inches");
        v.DisplayDigits = 3;
        break;
    case Mod::ShiftAlt:
        maxGauge(h, build, x.toDouble());
        break;
    case Mod::CtrlAlt:
        // Millimetres only for the single and heavy builds; 1 inch is 25.4 mm.
        if (build >= 2) {
            v.XReg = Value(0);
            v.XLabel = QStringLiteral("No Data");
            break;
        }
        v.XReg = Value(singleToDouble(tableDiameter(h, build, x)) * 25.4);
        v.XLabel = QStringLiteral("mm");
        v.DisplayDigits = 3;
        break;
    default:
        // Every other modifier takes x as millimetres: × 0.03937 turns it into inches before the
        // largest gauge is looked up.
        maxGauge(h, build, x.toDouble() * 0.03937);
        break;
    }
}

} // namespace vel

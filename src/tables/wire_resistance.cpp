// Copper wire weight and resistance, aluminium wire and half-size copper
// resistance.
#include "calc/calculator.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"
#include "tables/tablekeys.h"
#include "tables/wiretables.h"

#include <cmath>

namespace vel {

namespace {

// Pounds per 1000 ft of bare copper, gauges -3 (0000) to 60.
constexpr float kCopperWt[] = {640.5f, 507.8f, 402.8f, 319.5f, 253.3f, 200.9f, 159.3f, 126.3f, 100.2f, 79.44f, 63.03f, 49.98f, 39.62f, 31.43f, 24.9f, 19.8f, 15.7f, 12.4f, 9.87f, 7.81f, 6.21f, 4.92f, 3.9f, 3.1f, 2.46f, 1.94f, 1.55f, 1.22f, 0.97f, 0.765f, 0.61f, 0.481f, 0.387f, 0.303f, 0.24f, 0.194f, 0.153f, 0.12f, 0.0949f, 0.0757f, 0.0613f, 0.0484f, 0.0371f, 0.0291f, 0.0237f, 0.0189f, 0.0147f, 0.0121f, 0.00981f, 0.00775f, 0.00593f, 0.00436f, 0.00366f, 0.00303f, 0.0023459f, 0.0018404f, 0.0014832f, 0.00116235f, 0.000919f, 0.0007264731f, 0.0005812f, 0.0004601f, 0.00036626f, 0.00028968f};
// Aluminium wire, ohm per foot, gauges 8 to 44.
constexpr double kAluminumDcr[] = {0.00103, 0.001278, 0.001611, 0.00203, 0.00256, 0.00323, 0.00407, 0.00513, 0.00648, 0.00815, 0.0103, 0.013, 0.0163, 0.0206, 0.0261, 0.0328, 0.0414, 0.0522, 0.0662, 0.083, 0.105, 0.131, 0.167, 0.211, 0.261, 0.332, 0.421, 0.553, 0.6691, 0.8261, 1.046, 1.366, 1.741, 2.134, 2.676, 3.456, 4.182};
// Copper half sizes n½, ohm per foot, base gauges 4 to 50.
constexpr double kHalfSizeDcr[] = {0.0002781, 0.0003506, 0.0004419, 0.0005574, 0.0007025, 0.0008859, 0.00112, 0.00141, 0.00178, 0.00224, 0.00282, 0.00356, 0.00448, 0.00566, 0.00714, 0.00897, 0.0114, 0.0143, 0.018, 0.0226, 0.0287, 0.0363, 0.0455, 0.0557, 0.075, 0.0923, 0.1174, 0.147, 0.1844, 0.231, 0.2979, 0.3692, 0.4695, 0.5879, 0.7577, 0.9523, 1.192, 1.477, 1.878, 2.352, 2.934, 3.764, 4.734, 5.952, 7.576, 9.407, 11.99};

// The counts match 64 gauges for −3..60, 37 for 8..44 and 47 base gauges for 4..50, the indexes
// used below.
static_assert(std::size(kCopperWt) == 64 && std::size(kAluminumDcr) == 37 && std::size(kHalfSizeDcr) == 47);

const QString kOhm = QString(QChar(0xEA)); // Ω in the tape's character set

} // namespace

// Index n + 3, so gauge −3 reads 640.5; outside −3..60 it shows the error and returns 0, which
// WireResKey's per-weight cases turn into a division error.
float WireWt(Host &h, const int16_t &n)
{
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("WireWt");
    if (n < -3 || n > 60) {
        h.msgBox(QStringLiteral("Number outside of range: - 3 to 60"), Mb::Critical, QStringLiteral("Error!"));
        h.SetModifierIndicators(0);
        v.XLabel = QStringLiteral("Error");
        return 0;
    }
    return kCopperWt[n + 3];
}

void WireResKey(Host &h)
{
    VarPub &v = h.vp();
    const double x = v.XReg.toDouble();
    // x is the gauge; gauge 10 gives d ≈ 325 · e^−1.16 ≈ 101.9, and r ≈ 10.37 / 10384 ≈ 0.000999
    // ohm per foot.
    const double d = 325 * std::exp(-0.116 * x);
    const double r = finiteOrOverflow(10.37 / (d * d));
    // The gauge for the weight comes from AuxDouble, not from x; the weight is per 1000 ft, hence
    // 1000·r/w: gauge 10 weighs 31.43, so 0.000999 ohm/ft gives about 0.0318 ohm per pound.
    auto perWeight = [&] {
        const int16_t n = cInt(v.AuxDouble);
        const double w = singleToDouble(WireWt(h, n));
        if (w == 0)
            raise(ErrDivByZero);
        return 1000 * r / w;
    };
    // r is per foot; each modifier state picks a unit, and digits stays −1 for the units that keep
    // the current display digits.
    double result = r;
    QString unit;
    int digits = -1;
    switch (v.ShiftState) {
    case Mod::None: unit = QStringLiteral("/ft"); digits = 3; break;
    case Mod::Shift: result = r / 12; unit = QStringLiteral("/in"); break;
    case Mod::Ctrl: result = r / 0.3048; unit = QStringLiteral("/m"); digits = 3; break;
    case Mod::ShiftCtrl: result = r / 304.8; unit = QStringLiteral("/mm"); break;
    case Mod::Alt: result = r / 30.48; unit = QStringLiteral("/cm"); break;
    case Mod::ShiftAlt: result = r * 1000; unit = QStringLiteral("/1000ft"); digits = 1; break;
    case Mod::CtrlAlt: result = perWeight(); unit = QStringLiteral("/lb"); break;
    // Any other modifier state gives grams per ohm: 453.59237 grams per pound over the ohms per
    // pound.
    default: {
        const double perPound = perWeight();
        if (perPound == 0)
            raise(ErrDivByZero);
        v.XReg = Value(453.59237 / perPound);
        v.XLabel = QStringLiteral("g/") + kOhm;
        return;
    }
    }
    v.XReg = Value(result);
    v.XLabel = kOhm + unit;
    if (digits >= 0)
        h.calc().saveDisplay(digits);
}

Value AluminumDCR(Host &h, float awg)
{
    VarPub &v = h.vp();
    if (awg >= 8 && awg <= 44) {
        if (awg == std::floor(awg)) {
            v.XLabel = kOhm + QStringLiteral("/ft");
            return Value(kAluminumDcr[int(awg) - 8]);
        }
        h.msgBox(QStringLiteral("Use integers only!"), Mb::Exclamation, QStringLiteral("Aluminum DCR Error!"));
        v.XLabel = QStringLiteral("No Data");
        return Value(0);
    }
    h.msgBox(QStringLiteral("Pleas input an AWG size 44 or larger and size 8 or smaller."), Mb::Exclamation,
             QStringLiteral("Aluminum AWG"));
    v.XLabel = QStringLiteral("N0 Data");
    return Value(0);
}

float HalfSizeDCR(Host &h, float awg)
{
    VarPub &v = h.vp();
    const double n = awg;
    // Distance from the nearest half-even whole number: 10.5 gives 0.5, 10 gives 0, and 10.3 gives
    // 0.3 and is refused.
    const double off = std::fabs(n - roundHalfEven(n));
    if (off != 0 && off != 0.5) {
        h.msgBox(QStringLiteral("awg or awg.5 only!"), Mb::Exclamation, QStringLiteral("Half-Size DCR Error!"));
        v.XLabel = QStringLiteral("No Data");
        return 0;
    }
    // Both n and n.5 read the entry of base n: 10.5 and 10 both read index 6, 0.00112 ohm/ft.
    const double base = std::floor(n);
    if (base < 4 || base > 50) {
        h.msgBox(QStringLiteral("Please enter a whole number > 3 and < 51!"), Mb::Exclamation,
                 QStringLiteral("Half Size Copper Error!"));
        return 0;
    }
    const int b = int(base);
    // The label carries the base gauge as an integer, so 10.5 shows "(10" before its marks.
    v.XLabel = QStringLiteral("(") + QString::number(b) + QChar(0xAB) + QStringLiteral(") ") + kOhm +
               QStringLiteral("/ft");
    return float(kHalfSizeDcr[b - 4]);
}

} // namespace vel

// The units resolvers: each word's groups give their owners' parts, unit
// labels and factors, and the tooltips of the keys that show those units.
#include "engineering/units.h"

#include "core/host.h"
#include "core/varpub.h"

#include <array>

namespace vel {

namespace {

using Labels2 = std::array<const char *, 2>;
using Labels3 = std::array<const char *, 3>;
using Labels4 = std::array<const char *, 4>;
using Labels5 = std::array<const char *, 5>;

// UnitsWord
constexpr Labels5 kHdcForce{"Oe", "A·T/cm", "A·T/mm", "A·T/m", "A·T/in"};
constexpr Labels4 kHdcLength{"le(cm)", "le(mm)", "le(m)", "le(in)"};
constexpr Labels4 kBmFlux{"g", "T", "mT", "L/in²"};
constexpr Labels4 kAreaCmMmMIn{"cm²", "mm²", "m²", "in²"};
constexpr Labels2 kBmFreq{"Hz", "KHz"};
constexpr std::array<float, 2> kWaveform{4.44f, 4.0f};
constexpr Labels4 kLsLength{"inches", "mm", "cm", "meters"};
// UnitsF3_1
constexpr Labels4 kLvsMuLength{"cm", "mm", "m", "in"};
constexpr Labels3 kHyMhUh{"Hy", "mH", "µH"};
constexpr Labels2 kTempRiseShape{"Cyl", "Blk"};
constexpr Labels2 kTempRiseTemp{"°C", "°F"};
constexpr Labels3 kMtlDim{"mm", "cm", "in"};
// UnitsF0_3
constexpr Labels4 kRhoLength{"m", "in", "cm", "mm"};
constexpr Labels4 kRhoArea{"m²", "in²", "cm²", "mm²"};
constexpr Labels5 kCapacitance{"Fd", "mF", "µF", "nF", "pF"};
constexpr Labels4 kPwrSupCapFreq{"Hz", "kHz", "MHz", "GHz"};
constexpr Labels4 kOhmsPower{"mW", "W", "kW", "MW"};
constexpr Labels3 kOhmsCurrent{"µA", "mA", "A"};
constexpr Labels4 kOhmsVoltage{"µV", "mV", "V", "kV"};
constexpr Labels4 kOhmsResistance{"mOhms", " Ohms", "kOhms", "MOhms"};
// UnitsF3_3
constexpr Labels4 kCcoreDim{"mm", "cm", "in", "m"};
constexpr Labels4 kLvsLoInd{"Hy", "mH", "µH", "nH"};
constexpr Labels3 kQFreq{"Hz", "KHz", "MHz"};
// UnitsPW_1
constexpr Labels4 kResResistance{"mOhms", " Ohms", "KOhms", "MOhms"};
constexpr Labels4 kResFreq{"Hz", "KHz", "MHz", "GHz"};
// Factors: each scan starts at the group's base unit, so that a factor always
// belongs to the same bit as the label (the lowest set bit of the group).
constexpr std::array<double, 4> kResistanceFactor{0.001, 1, 1000, 1000000};
constexpr std::array<double, 5> kCapacitanceFactor{1, 0.001, 1e-6, 1e-9, 1e-12};
constexpr std::array<double, 3> kInductanceFactor{1, 0.001, 1e-6};
constexpr std::array<double, 4> kFrequencyFactor{1, 1000, 1000000, 1000000000};

constexpr int32_t bitValue(int bit)
{
    return int32_t(uint32_t(1) << bit);
}

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Adds the group's choice to part; returns its option number or -1.
int addChoice(int32_t word, int first, int count, int32_t &part)
{
    const int k = unitsChoice(word, first, count);
    if (k >= 0)
        part += bitValue(first + k);
    return k;
}

// Without a choice the label keeps what it held.
template <size_t N>
int pickLabel(int32_t word, int first, const std::array<const char *, N> &labels, QString &label, int32_t &part)
{
    const int k = addChoice(word, first, int(N), part);
    if (k >= 0)
        label = u(labels[size_t(k)]);
    return k;
}

void settle(int32_t part, int32_t &store, int32_t &saved)
{
    store = part;
    if (saved == 0)
        saved = part;
}

template <size_t N>
double factorOf(int32_t part, int first, const std::array<double, N> &factors)
{
    const int k = unitsChoice(part, first, int(N));
    return k < 0 ? 1.0 : factors[size_t(k)];
}

// µ as the display font draws it.
void toDisplayMicro(QString &label)
{
    if (label.startsWith(QChar(0x00B5)))
        label[0] = QChar(0x00E6);
}

} // namespace

int unitsChoice(int32_t word, int first, int count)
{
    for (int k = 0; k < count; ++k)
        if (word & bitValue(first + k))
            return k;
    return -1;
}

void ResolveUnits(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.UnitsWord;

    int32_t part = 0;
    pickLabel(w, 0, kHdcForce, v.HdcForceLabel, part);
    if (!v.ResolveUnitsCalled)
        v.HdcLengthLabel = QStringLiteral("le(ft)");
    pickLabel(w, 5, kHdcLength, v.HdcLengthLabel, part);
    if (w & bitValue(10)) {
        part += bitValue(10);
        v.HdcCurrentLabel = QStringLiteral("mA");
    } else {
        part += bitValue(9);
        v.HdcCurrentLabel = QStringLiteral("Amps");
    }
    settle(part, v.HdcUnits, v.HdcUnitsSaved);
    v.MagUnitsTips[22] = u(" Magnetizing Force (") + v.HdcForceLabel +
                         u(") - Click: Calculator  | Shift+Click: H | Ctrl+Click: n | Alt+Click: I(") +
                         v.HdcCurrentLabel + u(") | Ctrl+Alt+Click: ") + v.HdcLengthLabel;

    part = 0;
    pickLabel(w, 11, kBmFlux, v.BmFluxLabel, part);
    pickLabel(w, 15, kAreaCmMmMIn, v.BmAreaLabel, part);
    pickLabel(w, 19, kBmFreq, v.BmFreqLabel, part);
    const int wave = addChoice(w, 21, 2, part);
    if (wave >= 0)
        v.WaveformFactor = kWaveform[size_t(wave)];
    // A kept label may carry the mark already: it is added once.
    if (wave == 1 && !v.BmFreqLabel.endsWith(QStringLiteral("-SQR")))
        v.BmFreqLabel += QStringLiteral("-SQR");
    settle(part, v.BmUnits, v.BmUnitsSaved);
    v.MagUnitsTips[7] = u(" Flux Density (") + v.BmFluxLabel + u(") - Click: Calculator | Shift+Click: Bm | ") +
                        u(" Ctrl+Click: n | Alt+: Ae(") + v.BmAreaLabel + u(") | Ctrl+Alt+: F(") + v.BmFreqLabel +
                        u(")") + u(" | Shift+Ctrl+Alt+: E ");

    part = 0;
    pickLabel(w, 23, kLsLength, v.LsLengthLabel, part);
    settle(part, v.LsUnits, v.LsUnitsSaved);
    v.MagUnitsTips[13] = u(" Inductance of a single-layer air-core solenoid, in ") + v.LsLengthLabel +
                         u(": length [Ctrl+Alt+Click] | radius [Alt+Click] | ") +
                         u("n [Ctrl+Click] | Ls(µH) [Click] | recalc. [Shift+key+Click] ");

    part = 0;
    addChoice(w, 27, 4, part);
    settle(part, v.FoUnits, v.FoUnitsSaved);

    v.ResolveUnitsCalled = true;
}

void resolveF3_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.UnitsF3_1;

    int32_t part = 0;
    pickLabel(w, 0, kAreaCmMmMIn, v.LvsMuAreaLabel, part);
    pickLabel(w, 4, kLvsMuLength, v.LvsMuLengthLabel, part);
    pickLabel(w, 8, kHyMhUh, v.LvsMuIndLabel, part);
    v.MagUnitsTips[6] = u(" L vs µ - Click: Calculator | : Shift+Click: L(") + v.LvsMuIndLabel +
                        u(") | Ctrl+click: n | ") + u("Alt+Click: Ae(") + v.LvsMuAreaLabel + u(") | Ctrl+Alt+: le(") +
                        v.LvsMuLengthLabel + u(")") + u(" | Shift+Ctrl+Alt: µ ");
    settle(part, v.LvsMuUnits, v.LvsMuUnitsSaved);

    // Inches unless millimetres or centimetres are chosen.
    part = bitValue(17);
    v.TempRiseAreaLabel = u("in²");
    v.TempRiseDimLabel = QStringLiteral("in");
    if (w & bitValue(18)) {
        part = bitValue(18);
        v.TempRiseAreaLabel = u("mm²");
        v.TempRiseDimLabel = QStringLiteral("mm");
    } else if (w & bitValue(19)) {
        part = bitValue(19);
        v.TempRiseAreaLabel = u("cm²");
        v.TempRiseDimLabel = QStringLiteral("cm");
    }
    pickLabel(w, 20, kTempRiseShape, v.TempRiseShape, part);
    pickLabel(w, 22, kTempRiseTemp, v.TempRiseTempLabel, part);
    settle(part, v.TempRiseUnits, v.TempRiseUnitsSaved);
    QString middle; // no shape chosen yet: no shape piece
    if (v.TempRiseShape == QLatin1String("Cyl"))
        middle = QStringLiteral(" Cylinder; Dia [Alt+]");
    else if (v.TempRiseShape == QLatin1String("Blk"))
        middle = QStringLiteral(" Block; Length [Alt+], Width [ctrl+Alt+]");
    v.EngUnitsTips[22] = u(" Surface Area(") + v.TempRiseAreaLabel + u("): Ht [Ctrl+];") + middle +
                         u(", Recalc [Shift+key] // Temp. Rise(") + v.TempRiseTempLabel + u("): Surface Area(") +
                         v.TempRiseAreaLabel + u(") [Enter], W [Click] ");

    part = 0;
    const int core = addChoice(w, 24, 3, part);
    if (core >= 0)
        v.MtlCoreType = uint8_t(core);
    pickLabel(w, 27, kMtlDim, v.MtlDimLabel, part);
    QString len = v.MtlDimLabel;
    if (w & bitValue(30)) {
        len = QStringLiteral("ft");
        part += bitValue(30);
    }
    settle(part, v.MtlUnits, v.MtlUnitsSaved);
    const QString &d = v.MtlDimLabel;
    switch (v.MtlCoreType) {
    case 0:
        v.MagUnitsTips[12] = u(" Toroid (") + len + u("): OD (") + d + u(") [Click] | ID (") + d + u(") [Ctrl+] ") +
                             u("| HT (") + d + u(") [Alt+] | Recalc. [Shift+key+Click] ");
        break;
    case 1:
        v.MagUnitsTips[12] = u(" Rect. (") + len + u("): Length (") + d + u(") [Click] | Width (") + d + u(") ") +
                             u("[Ctrl+] | Wdg. Ht. (") + d + u(") [Alt+] | ") + u("Recalc. [Shift+key+Click] ");
        break;
    case 2:
        v.MagUnitsTips[12] = u(" Round (") + len + u("): Start Dia. (") + d + u(") [Click] | Wdg. Dia. (") + d +
                             u(") [Ctrl+] | Recalc. [Shift+key+Click] ");
        break;
    default: break;
    }
}

void ResolveF0_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.UnitsF0_3;

    int32_t part = 0;
    const int rho = pickLabel(w, 0, kRhoLength, v.RhoLengthUnit, part);
    if (rho >= 0)
        v.RhoAreaLabel = u(kRhoArea[size_t(rho)]);
    v.RhoUnits = part;
    v.EngUnitsTips[20] = u(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | ") + u("L(") + v.RhoLengthUnit +
                         u(") [Ctrl+] | A(") + v.RhoAreaLabel + u(") [Alt+] | ") + u(" | Recalc. [Shift+key+Click] ");

    part = 0;
    pickLabel(w, 6, kCapacitance, v.PwrSupCapCapLabel, part);
    pickLabel(w, 11, kPwrSupCapFreq, v.PwrSupCapFreqLabel, part);
    settle(part, v.PwrSupCapUnits, v.PwrSupCapUnitsSaved);
    v.EngUnitsTips[9] = u(" Power Supply Cap: Vac [Click] | Vdc [Ctrl+Click] | Idc [Alt+] | ") + u("Freq(") +
                        v.PwrSupCapFreqLabel + u(") [Alt+Ctrl+] | Recalc.[Shift+key+Click] ");

    part = 0;
    pickLabel(w, 16, kOhmsPower, v.OhmsPowerLabel, part);
    pickLabel(w, 20, kOhmsCurrent, v.OhmsCurrentLabel, part);
    pickLabel(w, 23, kOhmsVoltage, v.OhmsVoltageLabel, part);
    pickLabel(w, 27, kOhmsResistance, v.OhmsResistanceLabel, part);
    settle(part, v.OhmsUnits, v.OhmsUnitsSaved);
    v.EngUnitsTips[7] = u(" Ohms Law - Click: Calculator | Shift+ Click: P(") + v.OhmsPowerLabel + u(") ") +
                        u("| Ctrl+: I(") + v.OhmsCurrentLabel + u(") | Alt+: E(") + v.OhmsVoltageLabel +
                        u(") | Ctrl+Alt+: R(") + v.OhmsResistanceLabel + u(") ");
}

void ResolveF3_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.UnitsF3_3;

    int32_t part = 0;
    pickLabel(w, 0, kCcoreDim, v.CcoreDimLabel, part);
    addChoice(w, 4, 3, part);
    addChoice(w, 7, 4, part);
    addChoice(w, 11, 5, part);
    addChoice(w, 16, 2, part);
    v.MagUnitsTips[16] = u(" C Core Calculator (") + v.CcoreDimLabel + u("): D [Shift+Click] | ") +
                         u("E [Ctrl+Click] | F [Alt+Click] | G [Ctrl+Alt+Click] ");
    settle(part, v.CcoreUnits, v.CcoreUnitsSaved);

    part = 0;
    pickLabel(w, 18, kLvsLoInd, v.LvsLoIndLabel, part);
    addChoice(w, 22, 3, part);
    settle(part, v.LvsLoUnits, v.LvsLoUnitsSaved);
    v.MagUnitsTips[5] = u(" L vs n² (") + v.LvsLoIndLabel + u(") - Click: Calculator | Shift+click: L") +
                        u(" | Ctrl+Click: n | Alt+Click: Lo ");
    // The key shows the inductance unit.
    v.MagUnitsCaptions[5] = v.LvsLoIndLabel.left(2);

    part = 0;
    pickLabel(w, 25, kQFreq, v.QFreqLabel, part);
    pickLabel(w, 28, kHyMhUh, v.QIndLabel, part);
    settle(part, v.QUnits, v.QUnitsSaved);
    v.MagUnitsTips[11] = u(" Calc Q (Rt Click for µ & cd): Freq(") + v.QFreqLabel + u(") [Click] | ") +
                         u("Rdc [Ctrl+] | Ind (") + v.QIndLabel + u(") [Alt+] | ") +
                         u("Flux Density (Bm) [Alt+Ctrl+] | Recalc. [Shift+key+] ");
}

void resolvePW_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.UnitsPW_1;

    int32_t part = 0;
    pickLabel(w, 0, kResResistance, v.ResResistanceLabel, part);
    pickLabel(w, 4, kCapacitance, v.ResCapLabel, part);
    pickLabel(w, 9, kHyMhUh, v.ResIndLabel, part);
    pickLabel(w, 12, kResFreq, v.ResFreqLabel, part);
    settle(part, v.ResonanceUnits, v.ResonanceUnitsSaved);

    const QString &r = v.ResResistanceLabel, &c = v.ResCapLabel, &l = v.ResIndLabel, &f = v.ResFreqLabel;
    v.EngUnitsTips[18] = u(" Ser.Res.Ckt. - Click: Calculator | Shift+Click: Rp(Ohms) | ") + u("Ctrl+: C(") + c +
                         u(") | Alt+: L(") + l + u(") | Ctrl+Alt+: Rs(") + r + u(") | ");
    v.EngUnitsTips[17] = u(" Par.Res.Ckt - Click: Calculator | Shift+: RL(") + r + u(") | ") + u("Ctrl+: C(") + c +
                         u(") | Alt+: L(") + l + u(") |  ");
    v.EngUnitsTips[16] = u(" Impedance of a Ladder Network (") + f + u(", ") + r + u(", ") + c + u(", and ") + l +
                         u(") -") + u(" Click: Calculator | Shift+Click: Input Frequency (") + f + u(")");
    v.EngUnitsTips[6] = u(" Resonant Frequency - Click: Calculator | Shift+Click: X(") + r + u(") | ") +
                        u("Ctrl+: C(") + c + u(") | Alt+: L(") + l + u(") | Ctrl+Alt+: F(") + f + u(")");
    v.EngUnitsTips[11] = u(" Geo. mean (") + f + u(") - Click: Calculator | ") +
                         u("Shift+Click: Fo | Ctrl+Click: BW | Alt+: FL | Ctrl+Alt+: FU ");
}

void ResolveSRCUnits(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.ResCapLabel);
    toDisplayMicro(v.ResIndLabel);
    const int32_t p = v.ResonanceUnits;
    v.ResistanceFactor = factorOf(p, 0, kResistanceFactor);
    v.CapacitanceFactor = factorOf(p, 4, kCapacitanceFactor);
    v.InductanceFactor = factorOf(p, 9, kInductanceFactor);
    v.FrequencyFactor = factorOf(p, 12, kFrequencyFactor);
}

void ResolveCm(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.PwrSupCapCapLabel);
    v.CapacitanceFactor = factorOf(v.PwrSupCapUnits, 6, kCapacitanceFactor);
    v.FrequencyFactor = factorOf(v.PwrSupCapUnits, 11, kFrequencyFactor);
}

} // namespace vel

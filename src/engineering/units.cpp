// The units resolvers: each word's groups give their owners' parts, unit
// labels and factors, and the tooltips of the keys that show those units.
#include "engineering/units.h"

#include "core/dialoghost.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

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
    const int32_t w = v.settings.UnitsWord;

    int32_t part = 0;
    pickLabel(w, 0, kHdcForce, v.units.HdcForceLabel, part);
    if (!v.units.ResolveUnitsCalled)
        v.units.HdcLengthLabel = QStringLiteral("le(ft)");
    pickLabel(w, 5, kHdcLength, v.units.HdcLengthLabel, part);
    if (w & bitValue(10)) {
        part += bitValue(10);
        v.units.HdcCurrentLabel = QStringLiteral("mA");
    } else {
        part += bitValue(9);
        v.units.HdcCurrentLabel = QStringLiteral("Amps");
    }
    settle(part, v.units.HdcUnits, v.units.HdcUnitsSaved);
    v.units.MagUnitsTips[22] = u(" Magnetizing Force (") + v.units.HdcForceLabel +
                         u(") - Click: Calculator  | Shift+Click: H | Ctrl+Click: n | Alt+Click: I(") +
                         v.units.HdcCurrentLabel + u(") | Ctrl+Alt+Click: ") + v.units.HdcLengthLabel;

    part = 0;
    pickLabel(w, 11, kBmFlux, v.units.BmFluxLabel, part);
    pickLabel(w, 15, kAreaCmMmMIn, v.units.BmAreaLabel, part);
    pickLabel(w, 19, kBmFreq, v.units.BmFreqLabel, part);
    const int wave = addChoice(w, 21, 2, part);
    if (wave >= 0)
        v.units.WaveformFactor = kWaveform[size_t(wave)];
    // A kept label may carry the mark already: it is added once.
    if (wave == 1 && !v.units.BmFreqLabel.endsWith(QStringLiteral("-SQR")))
        v.units.BmFreqLabel += QStringLiteral("-SQR");
    settle(part, v.units.BmUnits, v.units.BmUnitsSaved);
    v.units.MagUnitsTips[7] = u(" Flux Density (") + v.units.BmFluxLabel + u(") - Click: Calculator | Shift+Click: Bm | ") +
                        u(" Ctrl+Click: n | Alt+: Ae(") + v.units.BmAreaLabel + u(") | Ctrl+Alt+: F(") + v.units.BmFreqLabel +
                        u(")") + u(" | Shift+Ctrl+Alt+: E ");

    part = 0;
    pickLabel(w, 23, kLsLength, v.units.LsLengthLabel, part);
    settle(part, v.units.LsUnits, v.units.LsUnitsSaved);
    v.units.MagUnitsTips[13] = u(" Inductance of a single-layer air-core solenoid, in ") + v.units.LsLengthLabel +
                         u(": length [Ctrl+Alt+Click] | radius [Alt+Click] | ") +
                         u("n [Ctrl+Click] | Ls(µH) [Click] | recalc. [Shift+key+Click] ");

    part = 0;
    addChoice(w, 27, 4, part);
    settle(part, v.units.FoUnits, v.units.FoUnitsSaved);

    v.units.ResolveUnitsCalled = true;
}

void resolveF3_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF3_1;

    int32_t part = 0;
    pickLabel(w, 0, kAreaCmMmMIn, v.units.LvsMuAreaLabel, part);
    pickLabel(w, 4, kLvsMuLength, v.units.LvsMuLengthLabel, part);
    pickLabel(w, 8, kHyMhUh, v.units.LvsMuIndLabel, part);
    v.units.MagUnitsTips[6] = u(" L vs µ - Click: Calculator | : Shift+Click: L(") + v.units.LvsMuIndLabel +
                        u(") | Ctrl+click: n | ") + u("Alt+Click: Ae(") + v.units.LvsMuAreaLabel + u(") | Ctrl+Alt+: le(") +
                        v.units.LvsMuLengthLabel + u(")") + u(" | Shift+Ctrl+Alt: µ ");
    settle(part, v.units.LvsMuUnits, v.units.LvsMuUnitsSaved);

    // Inches unless millimetres or centimetres are chosen.
    const QString dimension = v.units.TempRiseDimLabel;
    part = bitValue(17);
    v.units.TempRiseAreaLabel = u("in²");
    v.units.TempRiseDimLabel = QStringLiteral("in");
    if (w & bitValue(18)) {
        part = bitValue(18);
        v.units.TempRiseAreaLabel = u("mm²");
        v.units.TempRiseDimLabel = QStringLiteral("mm");
    } else if (w & bitValue(19)) {
        part = bitValue(19);
        v.units.TempRiseAreaLabel = u("cm²");
        v.units.TempRiseDimLabel = QStringLiteral("cm");
    }
    const QString shape = v.units.TempRiseShape;
    pickLabel(w, 20, kTempRiseShape, v.units.TempRiseShape, part);
    // The dimensions collected belong to the old shape or unit.
    if (v.units.TempRiseShape != shape || v.units.TempRiseDimLabel != dimension)
        v.eng.tempRise = {};
    pickLabel(w, 22, kTempRiseTemp, v.units.TempRiseTempLabel, part);
    settle(part, v.units.TempRiseUnits, v.units.TempRiseUnitsSaved);
    QString middle; // no shape chosen yet: no shape piece
    if (v.units.TempRiseShape == QLatin1String("Cyl"))
        middle = QStringLiteral(" Cylinder; Dia [Alt+]");
    else if (v.units.TempRiseShape == QLatin1String("Blk"))
        middle = QStringLiteral(" Block; Length [Alt+], Width [ctrl+Alt+]");
    v.units.EngUnitsTips[22] = u(" Surface Area(") + v.units.TempRiseAreaLabel + u("): Ht [Ctrl+];") + middle +
                         u(", Recalc [Shift+key] // Temp. Rise(") + v.units.TempRiseTempLabel + u("): Surface Area(") +
                         v.units.TempRiseAreaLabel + u(") [Enter], W [Click] ");

    part = 0;
    const int core = addChoice(w, 24, 3, part);
    if (core >= 0)
        v.units.MtlCoreType = uint8_t(core);
    pickLabel(w, 27, kMtlDim, v.units.MtlDimLabel, part);
    QString len = v.units.MtlDimLabel;
    if (w & bitValue(30)) {
        len = QStringLiteral("ft");
        part += bitValue(30);
    }
    settle(part, v.units.MtlUnits, v.units.MtlUnitsSaved);
    const QString &d = v.units.MtlDimLabel;
    switch (v.units.MtlCoreType) {
    case 0:
        v.units.MagUnitsTips[12] = u(" Toroid (") + len + u("): OD (") + d + u(") [Click] | ID (") + d + u(") [Ctrl+] ") +
                             u("| HT (") + d + u(") [Alt+] | Recalc. [Shift+key+Click] ");
        break;
    case 1:
        v.units.MagUnitsTips[12] = u(" Rect. (") + len + u("): Length (") + d + u(") [Click] | Width (") + d + u(") ") +
                             u("[Ctrl+] | Wdg. Ht. (") + d + u(") [Alt+] | ") + u("Recalc. [Shift+key+Click] ");
        break;
    case 2:
        v.units.MagUnitsTips[12] = u(" Round (") + len + u("): Start Dia. (") + d + u(") [Click] | Wdg. Dia. (") + d +
                             u(") [Ctrl+] | Recalc. [Shift+key+Click] ");
        break;
    default: break;
    }
}

void ResolveF0_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF0_3;

    int32_t part = 0;
    const int rho = pickLabel(w, 0, kRhoLength, v.units.RhoLengthUnit, part);
    if (rho >= 0)
        v.units.RhoAreaLabel = u(kRhoArea[size_t(rho)]);
    v.units.RhoUnits = part;
    v.units.EngUnitsTips[20] = u(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | ") + u("L(") + v.units.RhoLengthUnit +
                         u(") [Ctrl+] | A(") + v.units.RhoAreaLabel + u(") [Alt+] | ") + u(" | Recalc. [Shift+key+Click] ");

    part = 0;
    pickLabel(w, 6, kCapacitance, v.units.PwrSupCapCapLabel, part);
    pickLabel(w, 11, kPwrSupCapFreq, v.units.PwrSupCapFreqLabel, part);
    settle(part, v.units.PwrSupCapUnits, v.units.PwrSupCapUnitsSaved);
    v.units.EngUnitsTips[9] = u(" Power Supply Cap: Vac [Click] | Vdc [Ctrl+Click] | Idc [Alt+] | ") + u("Freq(") +
                        v.units.PwrSupCapFreqLabel + u(") [Alt+Ctrl+] | Recalc.[Shift+key+Click] ");

    part = 0;
    pickLabel(w, 16, kOhmsPower, v.units.OhmsPowerLabel, part);
    pickLabel(w, 20, kOhmsCurrent, v.units.OhmsCurrentLabel, part);
    pickLabel(w, 23, kOhmsVoltage, v.units.OhmsVoltageLabel, part);
    pickLabel(w, 27, kOhmsResistance, v.units.OhmsResistanceLabel, part);
    settle(part, v.units.OhmsUnits, v.units.OhmsUnitsSaved);
    v.units.EngUnitsTips[7] = u(" Ohms Law - Click: Calculator | Shift+ Click: P(") + v.units.OhmsPowerLabel + u(") ") +
                        u("| Ctrl+: I(") + v.units.OhmsCurrentLabel + u(") | Alt+: E(") + v.units.OhmsVoltageLabel +
                        u(") | Ctrl+Alt+: R(") + v.units.OhmsResistanceLabel + u(") ");
}

void ResolveF3_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF3_3;

    int32_t part = 0;
    pickLabel(w, 0, kCcoreDim, v.units.CcoreDimLabel, part);
    addChoice(w, 4, 3, part);
    addChoice(w, 7, 4, part);
    addChoice(w, 11, 5, part);
    addChoice(w, 16, 2, part);
    v.units.MagUnitsTips[16] = u(" C Core Calculator (") + v.units.CcoreDimLabel + u("): D [Shift+Click] | ") +
                         u("E [Ctrl+Click] | F [Alt+Click] | G [Ctrl+Alt+Click] ");
    settle(part, v.units.CcoreUnits, v.units.CcoreUnitsSaved);

    part = 0;
    pickLabel(w, 18, kLvsLoInd, v.units.LvsLoIndLabel, part);
    addChoice(w, 22, 3, part);
    settle(part, v.units.LvsLoUnits, v.units.LvsLoUnitsSaved);
    v.units.MagUnitsTips[5] = u(" L vs n² (") + v.units.LvsLoIndLabel + u(") - Click: Calculator | Shift+click: L") +
                        u(" | Ctrl+Click: n | Alt+Click: Lo ");
    // The key shows the inductance unit.
    v.units.MagUnitsCaptions[5] = v.units.LvsLoIndLabel.left(2);

    part = 0;
    pickLabel(w, 25, kQFreq, v.units.QFreqLabel, part);
    pickLabel(w, 28, kHyMhUh, v.units.QIndLabel, part);
    settle(part, v.units.QUnits, v.units.QUnitsSaved);
    v.units.MagUnitsTips[11] = u(" Calc Q (Rt Click for µ & cd): Freq(") + v.units.QFreqLabel + u(") [Click] | ") +
                         u("Rdc [Ctrl+] | Ind (") + v.units.QIndLabel + u(") [Alt+] | ") +
                         u("Flux Density (Bm) [Alt+Ctrl+] | Recalc. [Shift+key+] ");
}

void resolvePW_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsPW_1;

    int32_t part = 0;
    pickLabel(w, 0, kResResistance, v.units.ResResistanceLabel, part);
    pickLabel(w, 4, kCapacitance, v.units.ResCapLabel, part);
    pickLabel(w, 9, kHyMhUh, v.units.ResIndLabel, part);
    pickLabel(w, 12, kResFreq, v.units.ResFreqLabel, part);
    settle(part, v.units.ResonanceUnits, v.units.ResonanceUnitsSaved);

    const QString &r = v.units.ResResistanceLabel, &c = v.units.ResCapLabel, &l = v.units.ResIndLabel, &f = v.units.ResFreqLabel;
    v.units.EngUnitsTips[18] = u(" Ser.Res.Ckt. - Click: Calculator | Shift+Click: Rp(Ohms) | ") + u("Ctrl+: C(") + c +
                         u(") | Alt+: L(") + l + u(") | Ctrl+Alt+: Rs(") + r + u(") | ");
    v.units.EngUnitsTips[17] = u(" Par.Res.Ckt - Click: Calculator | Shift+: RL(") + r + u(") | ") + u("Ctrl+: C(") + c +
                         u(") | Alt+: L(") + l + u(") |  ");
    v.units.EngUnitsTips[16] = u(" Impedance of a Ladder Network (") + f + u(", ") + r + u(", ") + c + u(", and ") + l +
                         u(") -") + u(" Click: Calculator | Shift+Click: Input Frequency (") + f + u(")");
    v.units.EngUnitsTips[6] = u(" Resonant Frequency - Click: Calculator | Shift+Click: X(") + r + u(") | ") +
                        u("Ctrl+: C(") + c + u(") | Alt+: L(") + l + u(") | Ctrl+Alt+: F(") + f + u(")");
    v.units.EngUnitsTips[11] = u(" Geo. mean (") + f + u(") - Click: Calculator | ") +
                         u("Shift+Click: Fo | Ctrl+Click: BW | Alt+: FL | Ctrl+Alt+: FU ");
}

void ResolveSRCUnits(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.units.ResCapLabel);
    toDisplayMicro(v.units.ResIndLabel);
    const int32_t p = v.units.ResonanceUnits;
    v.units.ResistanceFactor = factorOf(p, 0, kResistanceFactor);
    v.units.CapacitanceFactor = factorOf(p, 4, kCapacitanceFactor);
    v.units.InductanceFactor = factorOf(p, 9, kInductanceFactor);
    v.units.FrequencyFactor = factorOf(p, 12, kFrequencyFactor);
}

void ResolveCm(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.units.PwrSupCapCapLabel);
    v.units.CapacitanceFactor = factorOf(v.units.PwrSupCapUnits, 6, kCapacitanceFactor);
    v.units.FrequencyFactor = factorOf(v.units.PwrSupCapUnits, 11, kFrequencyFactor);
}

bool askSaveUnitsDefault(DialogHost &h, int32_t &word, int32_t &saved, int32_t bits, int record, int field)
{
    if (h.msgBox(QStringLiteral("Would you like to save these units as default?"), Mb::YesNo, QStringLiteral("SAVE!")) !=
        Mb::Yes)
        return false;
    try {
        const Value stored = h.SaveUnitsDefault(saved, bits, record, field);
        if (!stored.isEmpty()) {
            word = cLng(stored.toDouble());
            saved = 0;
        }
    } catch (const VbError &e) {
        // The settings file could not be read or written: nothing changes.
        h.msgBox(QStringLiteral("Error number %1").arg(e.number()), Mb::Critical, QStringLiteral("SAVE!"));
        return false;
    }
    return true;
}

} // namespace vel

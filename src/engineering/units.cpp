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
// On the first ResolveUnits call with no length choice, the label stays at the "le(ft)" set there;
// later calls without a choice keep whatever label was held.
constexpr Labels4 kHdcLength{"le(cm)", "le(mm)", "le(m)", "le(in)"};
constexpr Labels4 kBmFlux{"g", "T", "mT", "L/in²"};
constexpr Labels4 kAreaCmMmMIn{"cm²", "mm²", "m²", "in²"};
constexpr Labels2 kBmFreq{"Hz", "KHz"};
// This holds one factor per waveform option. Option 1 also marks the flux frequency label with
// "-SQR".
constexpr std::array<float, 2> kWaveform{4.44f, 4.0f};
static_assert(kWaveform.size() == size_t(bitsOf(UnitsGroup::BmWave).count));
constexpr Labels4 kLsLength{"inches", "mm", "cm", "meters"};
// UnitsF3_1
constexpr Labels4 kLvsMuLength{"cm", "mm", "m", "in"};
constexpr Labels3 kHyMhUh{"Hy", "mH", "µH"};
constexpr Labels3 kTempRiseDim{"in", "mm", "cm"};
constexpr Labels3 kTempRiseArea{"in²", "mm²", "cm²"};
// kTempRiseArea is indexed with the same dim as kTempRiseDim, so both need the group's three
// entries in the same order.
static_assert(kTempRiseDim.size() == size_t(bitsOf(UnitsGroup::TempRiseDim).count));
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
// This array serves both the ResFreq and the PwrSupCapFreq groups, which each have four options.
constexpr std::array<double, 4> kFrequencyFactor{1, 1000, 1000000, 1000000000};

// The label tables hold UTF-8 text such as µ and ², so they are decoded as UTF-8 rather than
// Latin-1.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Adds the group's choice to part; returns its option number or -1.
int addChoice(int32_t word, UnitsGroup group, int32_t &part)
{
    // unitsChoice returns the group's option number in the word, or a negative value when the
    // group has none set. Only a found option adds its bit to the owner's part, so a group left
    // unset contributes nothing.
    const int k = unitsChoice(word, group);
    if (k >= 0)
        part += unitsBit(group, k);
    return k;
}

// Without a choice the label keeps what it held.
template <UnitsGroup G, size_t N>
int pickLabel(int32_t word, const std::array<const char *, N> &labels, QString &label, int32_t &part)
{
    // The assertion ties the table length to the group's option count, so labels[k] cannot go out
    // of range.
    static_assert(N == size_t(bitsOf(G).count), "a label for each option of the group");
    const int k = addChoice(word, G, part);
    if (k >= 0)
        label = u(labels[size_t(k)]);
    return k;
}

// The owner's part is stored; an unset saved copy takes it.
void settle(VarPub &v, UnitsOwner owner, int32_t part)
{
    // unitsPartOf gives member pointers into v.units; saved may be null. The saved copy is filled
    // only while it is 0, so later resolves never overwrite a default already held.
    const UnitsPart p = unitsPartOf(owner);
    v.units.*p.part = part;
    if (p.saved && v.units.*p.saved == 0)
        v.units.*p.saved = part;
}

// When no option is chosen the factor is 1.0, the base unit's.
template <UnitsGroup G, size_t N>
double factorOf(int32_t part, const std::array<double, N> &factors)
{
    static_assert(N == size_t(bitsOf(G).count), "a factor for each option of the group");
    const int k = unitsChoice(part, G);
    return k < 0 ? 1.0 : factors[size_t(k)];
}

// µ as the display font draws it.
void toDisplayMicro(QString &label)
{
    // Only a leading µ is replaced. The replaced label no longer starts with µ, so the repeated
    // calls from ResolveSRCUnits and ResolveCm leave it unchanged.
    if (label.startsWith(QChar(0x00B5)))
        label[0] = QChar(0x00E6);
}

} // namespace

// ResolveUnits builds the parts of four owners from UnitsWord in turn, Hdc, Bm, Ls and Fo,
// restarting part at 0 for each and settling it. It then rebuilds each owner's tooltip from the
// current labels. It sets ResolveUnitsCalled last, which makes the "le(ft)" default apply only on
// the first call.
void ResolveUnits(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsWord;

    int32_t part = 0;
    pickLabel<UnitsGroup::HdcForce>(w, kHdcForce, v.units.HdcForceLabel, part);
    if (!v.units.ResolveUnitsCalled)
        v.units.HdcLengthLabel = QStringLiteral("le(ft)");
    pickLabel<UnitsGroup::HdcLength>(w, kHdcLength, v.units.HdcLengthLabel, part);
    // Amps unless milliamps are set, even beside amps.
    if (w & unitsBit(UnitsGroup::HdcCurrent, 1)) {
        // Either way, exactly one HdcCurrent bit enters the part, so the Hdc part always names a
        // current unit.
        part += unitsBit(UnitsGroup::HdcCurrent, 1);
        v.units.HdcCurrentLabel = QStringLiteral("mA");
    } else {
        part += unitsBit(UnitsGroup::HdcCurrent, 0);
        v.units.HdcCurrentLabel = QStringLiteral("Amps");
    }
    settle(v, UnitsOwner::Hdc, part);
    v.units.MagUnitsTips[22] = u(" Magnetizing Force (") + v.units.HdcForceLabel +
                         u(") - Click: Calculator  | Shift+Click: H | Ctrl+Click: n | Alt+Click: I(") +
                         v.units.HdcCurrentLabel + u(") | Ctrl+Alt+Click: ") + v.units.HdcLengthLabel;

    part = 0;
    pickLabel<UnitsGroup::BmFlux>(w, kBmFlux, v.units.BmFluxLabel, part);
    pickLabel<UnitsGroup::BmArea>(w, kAreaCmMmMIn, v.units.BmAreaLabel, part);
    pickLabel<UnitsGroup::BmFreq>(w, kBmFreq, v.units.BmFreqLabel, part);
    // With no waveform choice, WaveformFactor keeps its previous value.
    const int wave = addChoice(w, UnitsGroup::BmWave, part);
    if (wave >= 0)
        v.units.WaveformFactor = kWaveform[size_t(wave)];
    // A kept label may carry the mark already: it is added once.
    if (wave == 1 && !v.units.BmFreqLabel.endsWith(QStringLiteral("-SQR")))
        v.units.BmFreqLabel += QStringLiteral("-SQR");
    settle(v, UnitsOwner::Bm, part);
    v.units.MagUnitsTips[7] = u(" Flux Density (") + v.units.BmFluxLabel + u(") - Click: Calculator | Shift+Click: Bm | ") +
                        u(" Ctrl+Click: n | Alt+: Ae(") + v.units.BmAreaLabel + u(") | Ctrl+Alt+: F(") + v.units.BmFreqLabel +
                        u(")") + u(" | Shift+Ctrl+Alt+: E ");

    part = 0;
    pickLabel<UnitsGroup::LsLength>(w, kLsLength, v.units.LsLengthLabel, part);
    settle(v, UnitsOwner::Ls, part);
    v.units.MagUnitsTips[13] = u(" Inductance of a single-layer air-core solenoid, in ") + v.units.LsLengthLabel +
                         u(": length [Ctrl+Alt+Click] | radius [Alt+Click] | ") +
                         u("n [Ctrl+Click] | Ls(µH) [Click] | recalc. [Shift+key+Click] ");

    part = 0;
    // Fo records only its frequency bit in the part; no label or tooltip depends on it.
    addChoice(w, UnitsGroup::FoFreq, part);
    settle(v, UnitsOwner::Fo, part);

    v.units.ResolveUnitsCalled = true;
}

// resolveF3_1Units settles the LvsMu, TempRise and Mtl parts from UnitsF3_1. For temperature rise
// it compares the shape and dimension unit before and after. Any change clears the collected
// dimensions, so a box measured in one unit is never finished in another.
void resolveF3_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF3_1;

    int32_t part = 0;
    pickLabel<UnitsGroup::LvsMuArea>(w, kAreaCmMmMIn, v.units.LvsMuAreaLabel, part);
    pickLabel<UnitsGroup::LvsMuLength>(w, kLvsMuLength, v.units.LvsMuLengthLabel, part);
    pickLabel<UnitsGroup::LvsMuInd>(w, kHyMhUh, v.units.LvsMuIndLabel, part);
    v.units.MagUnitsTips[6] = u(" L vs µ - Click: Calculator | : Shift+Click: L(") + v.units.LvsMuIndLabel +
                        u(") | Ctrl+click: n | ") + u("Alt+Click: Ae(") + v.units.LvsMuAreaLabel + u(") | Ctrl+Alt+: le(") +
                        v.units.LvsMuLengthLabel + u(")") + u(" | Shift+Ctrl+Alt: µ ");
    settle(v, UnitsOwner::LvsMu, part);

    // Inches unless millimetres or centimetres are chosen, even beside inches.
    const QString dimension = v.units.TempRiseDimLabel;
    // Millimetres win over centimetres when both bits are set. A word with bits 1 and 2 gives dim
    // 1, "mm" and "mm²".
    int dim = 0;
    if (w & unitsBit(UnitsGroup::TempRiseDim, 1))
        dim = 1;
    else if (w & unitsBit(UnitsGroup::TempRiseDim, 2))
        dim = 2;
    // Here part is assigned, not added, which starts the TempRise part with exactly one dimension
    // bit.
    part = unitsBit(UnitsGroup::TempRiseDim, dim);
    v.units.TempRiseAreaLabel = u(kTempRiseArea[size_t(dim)]);
    v.units.TempRiseDimLabel = u(kTempRiseDim[size_t(dim)]);
    const QString shape = v.units.TempRiseShape;
    pickLabel<UnitsGroup::TempRiseShape>(w, kTempRiseShape, v.units.TempRiseShape, part);
    // The dimensions collected belong to the old shape or unit.
    if (v.units.TempRiseShape != shape || v.units.TempRiseDimLabel != dimension)
        v.eng.tempRise = {};
    pickLabel<UnitsGroup::TempRiseTemp>(w, kTempRiseTemp, v.units.TempRiseTempLabel, part);
    settle(v, UnitsOwner::TempRise, part);
    QString middle; // no shape chosen yet: no shape piece
    if (v.units.TempRiseShape == QLatin1String("Cyl"))
        middle = QStringLiteral(" Cylinder; Dia [Alt+]");
    else if (v.units.TempRiseShape == QLatin1String("Blk"))
        middle = QStringLiteral(" Block; Length [Alt+], Width [ctrl+Alt+]");
    v.units.EngUnitsTips[22] = u(" Surface Area(") + v.units.TempRiseAreaLabel + u("): Ht [Ctrl+];") + middle +
                         u(", Recalc [Shift+key] // Temp. Rise(") + v.units.TempRiseTempLabel + u("): Surface Area(") +
                         v.units.TempRiseAreaLabel + u(") [Enter], W [Click] ");

    part = 0;
    // With no core choice MtlCoreType keeps its value. A type outside 0 to 2 leaves tooltip 12 as
    // it was.
    const int core = addChoice(w, UnitsGroup::MtlCore, part);
    if (core >= 0)
        v.units.MtlCoreType = uint8_t(core);
    pickLabel<UnitsGroup::MtlDim>(w, kMtlDim, v.units.MtlDimLabel, part);
    QString len = v.units.MtlDimLabel;
    // Any bit of the MtlLen group switches the length label to feet and adds the whole group mask,
    // not a single bit, to the part.
    if (w & unitsGroupMask(UnitsGroup::MtlLen)) {
        len = QStringLiteral("ft");
        part += unitsGroupMask(UnitsGroup::MtlLen);
    }
    settle(v, UnitsOwner::Mtl, part);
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

// ResolveF0_3Units settles the Rho, PwrSupCap and Ohms parts from UnitsF0_3 and rebuilds their
// tooltips. The area label follows the length choice only when a length option is set; otherwise
// both keep their previous text.
void ResolveF0_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF0_3;

    int32_t part = 0;
    const int rho = pickLabel<UnitsGroup::RhoUnits>(w, kRhoLength, v.units.RhoLengthUnit, part);
    if (rho >= 0)
        v.units.RhoAreaLabel = u(kRhoArea[size_t(rho)]);
    settle(v, UnitsOwner::Rho, part);
    v.units.EngUnitsTips[20] = u(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | ") + u("L(") + v.units.RhoLengthUnit +
                         u(") [Ctrl+] | A(") + v.units.RhoAreaLabel + u(") [Alt+] | ") + u(" | Recalc. [Shift+key+Click] ");

    part = 0;
    pickLabel<UnitsGroup::PwrSupCapCap>(w, kCapacitance, v.units.PwrSupCapCapLabel, part);
    pickLabel<UnitsGroup::PwrSupCapFreq>(w, kPwrSupCapFreq, v.units.PwrSupCapFreqLabel, part);
    settle(v, UnitsOwner::PwrSupCap, part);
    v.units.EngUnitsTips[9] = u(" Power Supply Cap: Vac [Click] | Vdc [Ctrl+Click] | Idc [Alt+] | ") + u("Freq(") +
                        v.units.PwrSupCapFreqLabel + u(") [Alt+Ctrl+] | Recalc.[Shift+key+Click] ");

    part = 0;
    pickLabel<UnitsGroup::OhmsPower>(w, kOhmsPower, v.units.OhmsPowerLabel, part);
    pickLabel<UnitsGroup::OhmsCurrent>(w, kOhmsCurrent, v.units.OhmsCurrentLabel, part);
    pickLabel<UnitsGroup::OhmsVoltage>(w, kOhmsVoltage, v.units.OhmsVoltageLabel, part);
    pickLabel<UnitsGroup::OhmsResistance>(w, kOhmsResistance, v.units.OhmsResistanceLabel, part);
    settle(v, UnitsOwner::Ohms, part);
    v.units.EngUnitsTips[7] = u(" Ohms Law - Click: Calculator | Shift+ Click: P(") + v.units.OhmsPowerLabel + u(") ") +
                        u("| Ctrl+: I(") + v.units.OhmsCurrentLabel + u(") | Alt+: E(") + v.units.OhmsVoltageLabel +
                        u(") | Ctrl+Alt+: R(") + v.units.OhmsResistanceLabel + u(") ");
}

// ResolveF3_3Units settles the Ccore, LvsLo and Q parts from UnitsF3_3. The C-core turn-length,
// path-area, winding-area and weight groups, and the LvsLo factor group, only record their bits in
// the part and set no label.
void ResolveF3_3Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsF3_3;

    int32_t part = 0;
    pickLabel<UnitsGroup::CcoreDim>(w, kCcoreDim, v.units.CcoreDimLabel, part);
    addChoice(w, UnitsGroup::CcoreTurnLength, part);
    addChoice(w, UnitsGroup::CcorePathArea, part);
    addChoice(w, UnitsGroup::CcoreWindingArea, part);
    addChoice(w, UnitsGroup::CcoreWeight, part);
    v.units.MagUnitsTips[16] = u(" C Core Calculator (") + v.units.CcoreDimLabel + u("): D [Shift+Click] | ") +
                         u("E [Ctrl+Click] | F [Alt+Click] | G [Ctrl+Alt+Click] ");
    settle(v, UnitsOwner::Ccore, part);

    part = 0;
    pickLabel<UnitsGroup::LvsLoInd>(w, kLvsLoInd, v.units.LvsLoIndLabel, part);
    addChoice(w, UnitsGroup::LvsLoFactor, part);
    settle(v, UnitsOwner::LvsLo, part);
    v.units.MagUnitsTips[5] = u(" L vs n² (") + v.units.LvsLoIndLabel + u(") - Click: Calculator | Shift+click: L") +
                        u(" | Ctrl+Click: n | Alt+Click: Lo ");
    // The key shows the inductance unit.
    v.units.MagUnitsCaptions[5] = v.units.LvsLoIndLabel.left(2);

    part = 0;
    pickLabel<UnitsGroup::QFreq>(w, kQFreq, v.units.QFreqLabel, part);
    pickLabel<UnitsGroup::QInd>(w, kHyMhUh, v.units.QIndLabel, part);
    settle(v, UnitsOwner::Q, part);
    v.units.MagUnitsTips[11] = u(" Calc Q (Rt Click for µ & cd): Freq(") + v.units.QFreqLabel + u(") [Click] | ") +
                         u("Rdc [Ctrl+] | Ind (") + v.units.QIndLabel + u(") [Alt+] | ") +
                         u("Flux Density (Bm) [Alt+Ctrl+] | Recalc. [Shift+key+] ");
}

// resolvePW_1Units settles one Resonance part from the four resonance groups. The five tooltips
// that follow share the same four labels.
void resolvePW_1Units(Host &h)
{
    VarPub &v = h.vp();
    const int32_t w = v.settings.UnitsPW_1;

    int32_t part = 0;
    pickLabel<UnitsGroup::ResResistance>(w, kResResistance, v.units.ResResistanceLabel, part);
    pickLabel<UnitsGroup::ResCap>(w, kCapacitance, v.units.ResCapLabel, part);
    pickLabel<UnitsGroup::ResInd>(w, kHyMhUh, v.units.ResIndLabel, part);
    pickLabel<UnitsGroup::ResFreq>(w, kResFreq, v.units.ResFreqLabel, part);
    settle(v, UnitsOwner::Resonance, part);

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

// ResolveSRCUnits reads the stored ResonanceUnits part rather than the settings word. It sets all
// four factors from that part, using 1 for any unchosen group. It overwrites the capacitance and
// frequency factors that ResolveCm also sets.
void ResolveSRCUnits(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.units.ResCapLabel);
    toDisplayMicro(v.units.ResIndLabel);
    const int32_t p = v.units.ResonanceUnits;
    v.units.ResistanceFactor = factorOf<UnitsGroup::ResResistance>(p, kResistanceFactor);
    v.units.CapacitanceFactor = factorOf<UnitsGroup::ResCap>(p, kCapacitanceFactor);
    v.units.InductanceFactor = factorOf<UnitsGroup::ResInd>(p, kInductanceFactor);
    v.units.FrequencyFactor = factorOf<UnitsGroup::ResFreq>(p, kFrequencyFactor);
}

// ResolveCm reads PwrSupCapUnits and, like ResolveSRCUnits, overwrites CapacitanceFactor and
// FrequencyFactor, so whichever resolver ran last decides them.
void ResolveCm(Host &h)
{
    VarPub &v = h.vp();
    toDisplayMicro(v.units.PwrSupCapCapLabel);
    v.units.CapacitanceFactor = factorOf<UnitsGroup::PwrSupCapCap>(v.units.PwrSupCapUnits, kCapacitanceFactor);
    v.units.FrequencyFactor = factorOf<UnitsGroup::PwrSupCapFreq>(v.units.PwrSupCapUnits, kFrequencyFactor);
}

// The function returns false when the user declines or the save raises. After a yes, a non-empty
// stored value becomes the new word, converted with cLng, and saved is cleared to 0. An empty
// stored value changes neither but still returns true.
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
        const QString why = e.description().isEmpty() ? errorDescription(e.number()) + QLatin1Char('.') : e.description();
        h.msgBox(QStringLiteral("The units could not be saved as default.\r") + why, Mb::Critical, QStringLiteral("SAVE!"));
        return false;
    }
    return true;
}

} // namespace vel

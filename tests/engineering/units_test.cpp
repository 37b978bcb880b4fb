// The units resolvers: word bits to parts, labels, factors and key tips.
#include "support/unit_bits.h"
#include "engineering/units.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace vel::test {
namespace {

using Resolver = void (*)(Host &);
using Word = int32_t SettingsState::*;
using Label = QString UnitsState::*;

// One row per option group. The test writes the row's bits into the settings word named by word,
// calls resolve on the host, and reads back the label member, so one loop covers every resolver.
struct LabelGroup {
    Word word;
    Resolver resolve;
    // Bit position of the group's first option; option k is bit first + k.
    int first;
    Label label;
    std::vector<const char *> labels; // one per option, from the group's first bit
    bool lowestWins = true;           // the current and heat-sink size groups look for their higher bits
};

// Rows may share a first bit, as the temperature-rise dimension and area labels do at bit 17 and
// the rho length and area labels at bit 0, so one choice of bit drives two labels.
const LabelGroup kLabelGroups[] = {
    {&SettingsState::UnitsWord, ResolveUnits, 0, &UnitsState::HdcForceLabel, {"Oe", "A·T/cm", "A·T/mm", "A·T/m", "A·T/in"}},
    {&SettingsState::UnitsWord, ResolveUnits, 5, &UnitsState::HdcLengthLabel, {"le(cm)", "le(mm)", "le(m)", "le(in)"}},
    {&SettingsState::UnitsWord, ResolveUnits, 9, &UnitsState::HdcCurrentLabel, {"Amps", "mA"}, false},
    {&SettingsState::UnitsWord, ResolveUnits, 11, &UnitsState::BmFluxLabel, {"g", "T", "mT", "L/in²"}},
    {&SettingsState::UnitsWord, ResolveUnits, 15, &UnitsState::BmAreaLabel, {"cm²", "mm²", "m²", "in²"}},
    {&SettingsState::UnitsWord, ResolveUnits, 23, &UnitsState::LsLengthLabel, {"inches", "mm", "cm", "meters"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 0, &UnitsState::LvsMuAreaLabel, {"cm²", "mm²", "m²", "in²"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 4, &UnitsState::LvsMuLengthLabel, {"cm", "mm", "m", "in"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 8, &UnitsState::LvsMuIndLabel, {"Hy", "mH", "µH"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 17, &UnitsState::TempRiseDimLabel, {"in", "mm", "cm"}, false},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 17, &UnitsState::TempRiseAreaLabel, {"in²", "mm²", "cm²"}, false},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 20, &UnitsState::TempRiseShape, {"Cyl", "Blk"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 22, &UnitsState::TempRiseTempLabel, {"°C", "°F"}},
    {&SettingsState::UnitsF3_1, resolveF3_1Units, 27, &UnitsState::MtlDimLabel, {"mm", "cm", "in"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 0, &UnitsState::RhoLengthUnit, {"m", "in", "cm", "mm"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 0, &UnitsState::RhoAreaLabel, {"m²", "in²", "cm²", "mm²"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 6, &UnitsState::PwrSupCapCapLabel, {"Fd", "mF", "µF", "nF", "pF"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 11, &UnitsState::PwrSupCapFreqLabel, {"Hz", "kHz", "MHz", "GHz"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 16, &UnitsState::OhmsPowerLabel, {"mW", "W", "kW", "MW"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 20, &UnitsState::OhmsCurrentLabel, {"µA", "mA", "A"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 23, &UnitsState::OhmsVoltageLabel, {"µV", "mV", "V", "kV"}},
    {&SettingsState::UnitsF0_3, ResolveF0_3Units, 27, &UnitsState::OhmsResistanceLabel, {"mOhms", " Ohms", "kOhms", "MOhms"}},
    {&SettingsState::UnitsF3_3, ResolveF3_3Units, 0, &UnitsState::CcoreDimLabel, {"mm", "cm", "in", "m"}},
    {&SettingsState::UnitsF3_3, ResolveF3_3Units, 18, &UnitsState::LvsLoIndLabel, {"Hy", "mH", "µH", "nH"}},
    {&SettingsState::UnitsF3_3, ResolveF3_3Units, 25, &UnitsState::QFreqLabel, {"Hz", "KHz", "MHz"}},
    {&SettingsState::UnitsF3_3, ResolveF3_3Units, 28, &UnitsState::QIndLabel, {"Hy", "mH", "µH"}},
    {&SettingsState::UnitsPW_1, resolvePW_1Units, 0, &UnitsState::ResResistanceLabel, {"mOhms", " Ohms", "KOhms", "MOhms"}},
    {&SettingsState::UnitsPW_1, resolvePW_1Units, 4, &UnitsState::ResCapLabel, {"Fd", "mF", "µF", "nF", "pF"}},
    {&SettingsState::UnitsPW_1, resolvePW_1Units, 9, &UnitsState::ResIndLabel, {"Hy", "mH", "µH"}},
    {&SettingsState::UnitsPW_1, resolvePW_1Units, 12, &UnitsState::ResFreqLabel, {"Hz", "KHz", "MHz", "GHz"}},
};

// Each option bit should produce its own label in its group. The same host is reused across all
// rows, so bits set for earlier groups stay in the word while a later group is tested.
TEST(UnitsResolvers, EveryOptionBitGivesItsLabel)
{
    FakeHost f;
    for (const LabelGroup &g : kLabelGroups) {
        // The group's width comes from the label count, so a row with five labels spans bits first
        // to first + 4.
        const int count = int(g.labels.size());
        for (int k = 0; k < count; ++k) {
            // Names the bit and the expected label, so a failing expectation shows which option
            // broke.
            SCOPED_TRACE(testing::Message() << "bit " << g.first + k << " " << g.labels[size_t(k)]);
            const int32_t bit = bits({g.first + k});
            // The lowest set bit wins: the option above it is set as well.
            f.state.settings.*g.word = (f.state.settings.*g.word & ~range(g.first, g.first + count - 1)) | bit |
                          (g.lowestWins && k + 1 < count ? bits({g.first + k + 1}) : 0);
            // Only the group's own bit range is cleared before the new bits go in, so neighbouring
            // groups in the same word keep their earlier bits. For a lowestWins group, option k is
            // tested with bit k + 1 also set, and the label must still be option k's.
            g.resolve(f);
            EXPECT_EQ(f.state.units.*g.label, QString::fromUtf8(g.labels[size_t(k)]));
        }
    }
}

// Sets one known word per resolver and checks the packed parts, the factor and the composed tips.
// Each expected part is the sum of its bits: 545 is 1 + 32 + 512 (bits 0, 5 and 9), and 2656256 is
// bits 11, 15, 19 and 21.
TEST(UnitsResolvers, PartsOfTheWorkedExamples)
{
    FakeHost f;
    VarPub &v = f.state;
    v.settings.UnitsWord = bits({0, 5, 9, 11, 15, 19, 21, 23, 27});
    ResolveUnits(f);
    EXPECT_EQ(v.units.HdcUnits, 545);
    EXPECT_EQ(v.units.BmUnits, 2656256);
    EXPECT_EQ(v.units.LsUnits, 8388608);
    EXPECT_EQ(v.units.FoUnits, 134217728);
    // 4.44 comes with bits 19 and 21 set. The square-wave test gets 4.0 from bits 20 and 22.
    EXPECT_FLOAT_EQ(v.units.WaveformFactor, 4.44f);
    // The tip reflects the chosen labels: bit 0 gives Oe, bit 9 gives Amps and bit 5 gives le(cm).
    EXPECT_EQ(v.units.MagUnitsTips[22], QString::fromUtf8(" Magnetizing Force (Oe) - Click: Calculator  | Shift+Click: H "
                                                    "| Ctrl+Click: n | Alt+Click: I(Amps) | Ctrl+Alt+Click: le(cm)"));
    EXPECT_EQ(v.units.MagUnitsTips[7], QString::fromUtf8(" Flux Density (g) - Click: Calculator | Shift+Click: Bm |  "
                                                   "Ctrl+Click: n | Alt+: Ae(cm²) | Ctrl+Alt+: F(Hz) | "
                                                   "Shift+Ctrl+Alt+: E "));

    // Bit 24 sets core type 0, and MtlUnits 150994944 is bits 24 and 27 together. Bit 17 picks in
    // and in², bit 20 picks Cyl and bit 22 picks °C, as tip 22 shows.
    v.settings.UnitsF3_1 = bits({0, 4, 8, 17, 20, 22, 24, 27});
    resolveF3_1Units(f);
    EXPECT_EQ(v.units.LvsMuUnits, 273);
    EXPECT_EQ(v.units.TempRiseUnits, 5373952);
    EXPECT_EQ(v.units.MtlUnits, 150994944);
    EXPECT_EQ(v.units.MtlCoreType, 0);
    EXPECT_EQ(v.units.EngUnitsTips[22],
              QString::fromUtf8(" Surface Area(in²): Ht [Ctrl+]; Cylinder; Dia [Alt+], Recalc [Shift+key] // "
                                "Temp. Rise(°C): Surface Area(in²) [Enter], W [Click] "));
    EXPECT_EQ(v.units.MagUnitsTips[6], QString::fromUtf8(" L vs µ - Click: Calculator | : Shift+Click: L(Hy) | Ctrl+click: n "
                                                   "| Alt+Click: Ae(cm²) | Ctrl+Alt+: le(cm) | Shift+Ctrl+Alt: µ "));

    // The power-supply capacitor part 2304 is bits 8 and 11, which give µF and Hz. Bits 17, 22, 25
    // and 28 are each one above their group's first bit, giving W, A, V and Ohms. Their sum is
    // 306315264.
    v.settings.UnitsF0_3 = bits({0, 8, 11, 17, 22, 25, 28});
    ResolveF0_3Units(f);
    EXPECT_EQ(v.units.RhoUnits, 1);
    EXPECT_EQ(v.units.PwrSupCapUnits, 2304);
    EXPECT_EQ(v.units.OhmsUnits, 306315264);
    EXPECT_EQ(v.units.RhoLengthUnit, QStringLiteral("m"));
    EXPECT_EQ(v.units.EngUnitsTips[7], QString::fromUtf8(" Ohms Law - Click: Calculator | Shift+ Click: P(W) | Ctrl+: I(A) "
                                                   "| Alt+: E(V) | Ctrl+Alt+: R( Ohms) "));
    // Both pieces carry the separator.
    EXPECT_EQ(v.units.EngUnitsTips[20], QString::fromUtf8(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | "
                                                    "L(m) [Ctrl+] | A(m²) [Alt+] |  | Recalc. [Shift+key+Click] "));

    // Bit 19 is the second inductance option (mH), which also becomes caption 5. Bit 26 gives KHz
    // and bit 29 gives mH, as seen in the Q tip.
    v.settings.UnitsF3_3 = bits({1, 4, 8, 12, 16, 19, 22, 26, 29});
    ResolveF3_3Units(f);
    EXPECT_EQ(v.units.CcoreUnits, 69906);
    EXPECT_EQ(v.units.LvsLoUnits, 4718592);
    EXPECT_EQ(v.units.QUnits, 603979776);
    EXPECT_EQ(v.units.MagUnitsCaptions[5], QStringLiteral("mH"));
    EXPECT_EQ(v.units.MagUnitsTips[11], QString::fromUtf8(" Calc Q (Rt Click for µ & cd): Freq(KHz) [Click] | Rdc [Ctrl+] | "
                                                    "Ind (mH) [Alt+] | Flux Density (Bm) [Alt+Ctrl+] | "
                                                    "Recalc. [Shift+key+] "));

    // ResonanceUnits holds the word unchanged. Bit 2 gives KOhms, 7 gives nF (4 + 3), 11 gives µH
    // (9 + 2) and 14 gives MHz (12 + 2), which is the order the ladder tip lists them in.
    v.settings.UnitsPW_1 = bits({2, 7, 11, 14});
    resolvePW_1Units(f);
    EXPECT_EQ(v.units.ResonanceUnits, bits({2, 7, 11, 14}));
    EXPECT_EQ(v.units.EngUnitsTips[16], QString::fromUtf8(" Impedance of a Ladder Network (MHz, KOhms, nF, and µH) - "
                                                    "Click: Calculator | Shift+Click: Input Frequency (MHz)"));
}

// Word bits 0 and 9 leave bits 5 to 8 clear, so no length option is chosen.
TEST(UnitsResolvers, LengthLabelBeforeAndAfterTheFirstResolution)
{
    FakeHost f;
    f.state.units.ResolveUnitsCalled = false;
    f.state.settings.UnitsWord = bits({0, 9});
    ResolveUnits(f);
    // With no length bit and the called flag cleared, the force tip ends with le(ft).
    EXPECT_TRUE(f.state.units.MagUnitsTips[22].endsWith(QStringLiteral("Ctrl+Alt+Click: le(ft)")));
    f.state.units.HdcLengthLabel = QStringLiteral("le(mm)");
    // A second call, still with no length bit, leaves a length label that was set directly on the
    // state unchanged.
    ResolveUnits(f);
    EXPECT_EQ(f.state.units.HdcLengthLabel, QStringLiteral("le(mm)"));
}

// Bits 20 and 22 add the -SQR mark to the frequency label and set the factor to 4.0.
TEST(UnitsResolvers, SquareWaveMarksTheFrequencyOnce)
{
    FakeHost f;
    f.state.settings.UnitsWord = bits({20, 22});
    ResolveUnits(f);
    EXPECT_EQ(f.state.units.BmFreqLabel, QStringLiteral("KHz-SQR"));
    EXPECT_FLOAT_EQ(f.state.units.WaveformFactor, 4.0f);
    // Without a frequency bit the kept label is not marked again.
    f.state.settings.UnitsWord = bits({22});
    ResolveUnits(f);
    ResolveUnits(f);
    EXPECT_EQ(f.state.units.BmFreqLabel, QStringLiteral("KHz-SQR"));
}

// Bits 24, 25 and 26 select core types 0, 1 and 2. The dimension units inside the tip follow the
// MtlDim group at bits 27 to 29: bit 28 gives cm, bit 29 gives in and bit 27 gives mm.
TEST(UnitsResolvers, TurnLengthUnitAndCoreType)
{
    struct Case {
        int32_t word;
        uint8_t core;
        const char *tip;
    };
    const Case cases[] = {
        {bits({24, 28}), 0, " Toroid (cm): OD (cm) [Click] | ID (cm) [Ctrl+] | HT (cm) [Alt+] | Recalc. "
                            "[Shift+key+Click] "},
        {bits({25, 29, 30}), 1, " Rect. (ft): Length (in) [Click] | Width (in) [Ctrl+] | Wdg. Ht. (in) [Alt+] | "
                                "Recalc. [Shift+key+Click] "},
        {bits({26, 27}), 2, " Round (mm): Start Dia. (mm) [Click] | Wdg. Dia. (mm) [Ctrl+] | Recalc. "
                            "[Shift+key+Click] "},
    };
    FakeHost f;
    for (const Case &c : cases) {
        f.state.settings.UnitsF3_1 = c.word;
        resolveF3_1Units(f);
        EXPECT_EQ(f.state.units.MtlCoreType, c.core);
        // MtlUnits equals the whole word here because every set bit, including bit 30, lies in the
        // range this part keeps.
        EXPECT_EQ(f.state.units.MtlUnits, c.word);
        EXPECT_EQ(f.state.units.MagUnitsTips[12], QString::fromUtf8(c.tip));
    }
}

// OhmsUnitsSaved takes the Ohms part only while it is zero. After that, later words change
// OhmsUnits but leave the saved copy alone.
TEST(UnitsResolvers, SavedCopyIsSetOnlyWhileUnset)
{
    FakeHost f;
    f.state.units.OhmsUnitsSaved = 0;
    f.state.settings.UnitsF0_3 = bits({16, 20, 23, 27});
    ResolveF0_3Units(f);
    EXPECT_EQ(f.state.units.OhmsUnitsSaved, bits({16, 20, 23, 27}));
    f.state.settings.UnitsF0_3 = bits({17, 20, 23, 27});
    ResolveF0_3Units(f);
    EXPECT_EQ(f.state.units.OhmsUnits, bits({17, 20, 23, 27}));
    EXPECT_EQ(f.state.units.OhmsUnitsSaved, bits({16, 20, 23, 27}));
}

// Every group maps its options to powers of ten. Resistance uses bits 0 to 3 (milli to mega),
// capacitance bits 4 to 8 (1 down to 1e-12), inductance bits 9 to 11 and frequency bits 12 to 15.
// A group with no bit set gives 1, as the bits({8}) row shows.
TEST(UnitsResolvers, ResonanceFactors)
{
    struct Case {
        int32_t part;
        double r, c, l, f;
    };
    const Case cases[] = {
        {bits({0, 4, 9, 12}), 0.001, 1, 1, 1},
        {bits({1, 5, 10, 13}), 1, 0.001, 0.001, 1000},
        {bits({2, 6, 11, 14}), 1000, 1e-6, 1e-6, 1e6},
        {bits({3, 7, 15}), 1e6, 1e-9, 1, 1e9},
        {bits({8}), 1, 1e-12, 1, 1},
        // Two bits in a group: the factor follows the lowest, as the label does.
        {bits({4, 6, 9, 11, 12, 14}), 1, 1, 1, 1},
    };
    FakeHost f;
    for (const Case &c : cases) {
        // Prints the part in hex so the failing row can be identified.
        SCOPED_TRACE(testing::Message() << std::hex << c.part);
        f.state.units.ResonanceUnits = c.part;
        ResolveSRCUnits(f);
        EXPECT_DOUBLE_EQ(f.state.units.ResistanceFactor, c.r);
        EXPECT_DOUBLE_EQ(f.state.units.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.state.units.InductanceFactor, c.l);
        EXPECT_DOUBLE_EQ(f.state.units.FrequencyFactor, c.f);
    }
}

// The capacitor part uses bits 6 to 10 for capacitance and bits 11 to 14 for frequency, which
// matches the table's first bits 6 and 11. A missing frequency bit leaves the factor at 1.
TEST(UnitsResolvers, FilterCapacitorFactors)
{
    struct Case {
        int32_t part;
        double c, f;
    };
    const Case cases[] = {
        {bits({6, 11}), 1, 1},          {bits({7, 12}), 0.001, 1000}, {bits({8, 13}), 1e-6, 1e6},
        {bits({9, 14}), 1e-9, 1e9},     {bits({10}), 1e-12, 1},       {bits({6, 8, 11, 13}), 1, 1},
    };
    FakeHost f;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.part);
        f.state.units.PwrSupCapUnits = c.part;
        ResolveCm(f);
        EXPECT_DOUBLE_EQ(f.state.units.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.state.units.FrequencyFactor, c.f);
    }
}

// Bits 6 and 11 pick µF and µH. ResolveSRCUnits then rewrites the µ in these labels as æ, but the
// tip composed earlier keeps µ.
TEST(UnitsResolvers, MicroTurnsIntoTheDisplayFontsSign)
{
    FakeHost f;
    f.state.settings.UnitsPW_1 = bits({1, 6, 11, 12});
    resolvePW_1Units(f);
    ResolveSRCUnits(f);
    EXPECT_EQ(f.state.units.ResCapLabel, QString::fromUtf8("æF"));
    EXPECT_EQ(f.state.units.ResIndLabel, QString::fromUtf8("æH"));
    EXPECT_TRUE(f.state.units.EngUnitsTips[6].contains(QString::fromUtf8("C(µF)")));
    // Resolving the word again restores the µ label.
    resolvePW_1Units(f);
    EXPECT_EQ(f.state.units.ResCapLabel, QString::fromUtf8("µF"));

    // ResolveCm applies the same µ-to-æ rewrite to the power-supply capacitor label, with bit 8
    // selecting µF.
    f.state.settings.UnitsF0_3 = bits({8, 11});
    ResolveF0_3Units(f);
    ResolveCm(f);
    EXPECT_EQ(f.state.units.PwrSupCapCapLabel, QString::fromUtf8("æF"));
}

} // namespace
} // namespace vel::test

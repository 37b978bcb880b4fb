// The units resolvers: word bits to parts, labels, factors and key faces.
#include "support/unit_bits.h"
#include "core/captions.h"
#include "core/settingsfile.h"
#include "engineering/units.h"
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"

#include <QPushButton>

namespace vel::test {
namespace {

using Resolver = void (*)(Host &);
using Word = int32_t SettingsState::*;
using Label = QString UnitsState::*;

struct LabelGroup {
    Word word;
    Resolver resolve;
    int first;
    Label label;
    std::vector<const char *> labels; // one per option, from the group's first bit
    bool lowestWins = true;           // the current and heat-sink size groups look for their higher bits
};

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

TEST(UnitsResolvers, EveryOptionBitGivesItsLabel)
{
    KeypadFixture f;
    for (const LabelGroup &g : kLabelGroups) {
        const int count = int(g.labels.size());
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(testing::Message() << "bit " << g.first + k << " " << g.labels[size_t(k)]);
            const int32_t bit = bits({g.first + k});
            // The lowest set bit wins: the option above it is set as well.
            f.v.settings.*g.word = (f.v.settings.*g.word & ~range(g.first, g.first + count - 1)) | bit |
                          (g.lowestWins && k + 1 < count ? bits({g.first + k + 1}) : 0);
            g.resolve(f.w);
            EXPECT_EQ(f.v.units.*g.label, QString::fromUtf8(g.labels[size_t(k)]));
        }
    }
}

TEST(UnitsResolvers, PartsOfTheWorkedExamples)
{
    KeypadFixture f;
    VarPub &v = f.v;
    v.settings.UnitsWord = bits({0, 5, 9, 11, 15, 19, 21, 23, 27});
    ResolveUnits(f.w);
    EXPECT_EQ(v.units.HdcUnits, 545);
    EXPECT_EQ(v.units.BmUnits, 2656256);
    EXPECT_EQ(v.units.LsUnits, 8388608);
    EXPECT_EQ(v.units.FoUnits, 134217728);
    EXPECT_FLOAT_EQ(v.units.WaveformFactor, 4.44f);
    EXPECT_EQ(v.units.MagUnitsTips[22], QString::fromUtf8(" Magnetizing Force (Oe) - Click: Calculator  | Shift+Click: H "
                                                    "| Ctrl+Click: n | Alt+Click: I(Amps) | Ctrl+Alt+Click: le(cm)"));
    EXPECT_EQ(v.units.MagUnitsTips[7], QString::fromUtf8(" Flux Density (g) - Click: Calculator | Shift+Click: Bm |  "
                                                   "Ctrl+Click: n | Alt+: Ae(cm²) | Ctrl+Alt+: F(Hz) | "
                                                   "Shift+Ctrl+Alt+: E "));

    v.settings.UnitsF3_1 = bits({0, 4, 8, 17, 20, 22, 24, 27});
    resolveF3_1Units(f.w);
    EXPECT_EQ(v.units.LvsMuUnits, 273);
    EXPECT_EQ(v.units.TempRiseUnits, 5373952);
    EXPECT_EQ(v.units.MtlUnits, 150994944);
    EXPECT_EQ(v.units.MtlCoreType, 0);
    EXPECT_EQ(v.units.EngUnitsTips[22],
              QString::fromUtf8(" Surface Area(in²): Ht [Ctrl+]; Cylinder; Dia [Alt+], Recalc [Shift+key] // "
                                "Temp. Rise(°C): Surface Area(in²) [Enter], W [Click] "));
    EXPECT_EQ(v.units.MagUnitsTips[6], QString::fromUtf8(" L vs µ - Click: Calculator | : Shift+Click: L(Hy) | Ctrl+click: n "
                                                   "| Alt+Click: Ae(cm²) | Ctrl+Alt+: le(cm) | Shift+Ctrl+Alt: µ "));

    v.settings.UnitsF0_3 = bits({0, 8, 11, 17, 22, 25, 28});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(v.units.RhoUnits, 1);
    EXPECT_EQ(v.units.PwrSupCapUnits, 2304);
    EXPECT_EQ(v.units.OhmsUnits, 306315264);
    EXPECT_EQ(v.units.RhoLengthUnit, QStringLiteral("m"));
    EXPECT_EQ(v.units.EngUnitsTips[7], QString::fromUtf8(" Ohms Law - Click: Calculator | Shift+ Click: P(W) | Ctrl+: I(A) "
                                                   "| Alt+: E(V) | Ctrl+Alt+: R( Ohms) "));
    // Both pieces carry the separator.
    EXPECT_EQ(v.units.EngUnitsTips[20], QString::fromUtf8(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | "
                                                    "L(m) [Ctrl+] | A(m²) [Alt+] |  | Recalc. [Shift+key+Click] "));

    v.settings.UnitsF3_3 = bits({1, 4, 8, 12, 16, 19, 22, 26, 29});
    ResolveF3_3Units(f.w);
    EXPECT_EQ(v.units.CcoreUnits, 69906);
    EXPECT_EQ(v.units.LvsLoUnits, 4718592);
    EXPECT_EQ(v.units.QUnits, 603979776);
    EXPECT_EQ(v.units.MagUnitsCaptions[5], QStringLiteral("mH"));
    EXPECT_EQ(v.units.MagUnitsTips[11], QString::fromUtf8(" Calc Q (Rt Click for µ & cd): Freq(KHz) [Click] | Rdc [Ctrl+] | "
                                                    "Ind (mH) [Alt+] | Flux Density (Bm) [Alt+Ctrl+] | "
                                                    "Recalc. [Shift+key+] "));

    v.settings.UnitsPW_1 = bits({2, 7, 11, 14});
    resolvePW_1Units(f.w);
    EXPECT_EQ(v.units.ResonanceUnits, bits({2, 7, 11, 14}));
    EXPECT_EQ(v.units.EngUnitsTips[16], QString::fromUtf8(" Impedance of a Ladder Network (MHz, KOhms, nF, and µH) - "
                                                    "Click: Calculator | Shift+Click: Input Frequency (MHz)"));
}

TEST(UnitsResolvers, GroupsWithoutAChoice)
{
    TestPlatform p;
    frm_Ostrel w{p}; // started: the first-run words are resolved once
    VarPub &v = w.vp();
    // Every part's bits are in its word, and together they make the word.
    EXPECT_EQ(v.units.HdcUnits | v.units.BmUnits | v.units.LsUnits | v.units.FoUnits, FirstRunUnits::UnitsWord);
    EXPECT_EQ(v.units.LvsMuUnits | v.units.TempRiseUnits | v.units.MtlUnits, FirstRunUnits::UnitsF3_1);
    EXPECT_EQ(v.units.RhoUnits | v.units.PwrSupCapUnits | v.units.OhmsUnits, FirstRunUnits::UnitsF0_3);
    EXPECT_EQ(v.units.CcoreUnits | v.units.LvsLoUnits | v.units.QUnits, FirstRunUnits::UnitsF3_3);
    EXPECT_EQ(v.units.ResonanceUnits, FirstRunUnits::UnitsPW_1);

    // No current bit: amps, and the part takes bit 9; labels keep their text.
    v.settings.UnitsWord = 0;
    ResolveUnits(w);
    EXPECT_EQ(v.units.HdcUnits, 512);
    EXPECT_EQ(v.units.HdcCurrentLabel, QStringLiteral("Amps"));
    EXPECT_EQ(v.units.HdcLengthLabel, QStringLiteral("le(cm)"));
    EXPECT_EQ(v.units.LsUnits, 0);
    EXPECT_EQ(v.units.LsLengthLabel, QStringLiteral("inches"));
    EXPECT_FLOAT_EQ(v.units.WaveformFactor, 4.44f);
    v.settings.UnitsWord = bits({9, 10});
    ResolveUnits(w);
    EXPECT_EQ(v.units.HdcCurrentLabel, QStringLiteral("mA"));
    EXPECT_EQ(v.units.HdcUnits, 1024);

    // Neither millimetres nor centimetres: inches, bit 17 in the part.
    v.settings.UnitsF3_1 = 0;
    resolveF3_1Units(w);
    EXPECT_EQ(v.units.TempRiseUnits, 131072);
    v.settings.UnitsF3_1 = bits({18, 19});
    resolveF3_1Units(w);
    EXPECT_EQ(v.units.TempRiseUnits, 262144);
    EXPECT_EQ(v.units.TempRiseDimLabel, QStringLiteral("mm"));

    v.settings.UnitsF0_3 = 0;
    v.units.RhoLengthUnit = QStringLiteral("cm"); // as the resistivity dialog left it
    ResolveF0_3Units(w);
    EXPECT_EQ(v.units.RhoUnits, 0);
    EXPECT_EQ(v.units.RhoLengthUnit, QStringLiteral("cm"));
}

TEST(UnitsResolvers, LengthLabelBeforeAndAfterTheFirstResolution)
{
    KeypadFixture f;
    f.v.units.ResolveUnitsCalled = false;
    f.v.settings.UnitsWord = bits({0, 9});
    ResolveUnits(f.w);
    EXPECT_TRUE(f.v.units.MagUnitsTips[22].endsWith(QStringLiteral("Ctrl+Alt+Click: le(ft)")));
    f.v.units.HdcLengthLabel = QStringLiteral("le(mm)");
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.units.HdcLengthLabel, QStringLiteral("le(mm)"));
}

TEST(UnitsResolvers, SquareWaveMarksTheFrequencyOnce)
{
    KeypadFixture f;
    f.v.settings.UnitsWord = bits({20, 22});
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.units.BmFreqLabel, QStringLiteral("KHz-SQR"));
    EXPECT_FLOAT_EQ(f.v.units.WaveformFactor, 4.0f);
    // Without a frequency bit the kept label is not marked again.
    f.v.settings.UnitsWord = bits({22});
    ResolveUnits(f.w);
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.units.BmFreqLabel, QStringLiteral("KHz-SQR"));
}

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
    KeypadFixture f;
    for (const Case &c : cases) {
        f.v.settings.UnitsF3_1 = c.word;
        resolveF3_1Units(f.w);
        EXPECT_EQ(f.v.units.MtlCoreType, c.core);
        EXPECT_EQ(f.v.units.MtlUnits, c.word);
        EXPECT_EQ(f.v.units.MagUnitsTips[12], QString::fromUtf8(c.tip));
    }
}

TEST(UnitsResolvers, SavedCopyIsSetOnlyWhileUnset)
{
    KeypadFixture f;
    f.v.units.OhmsUnitsSaved = 0;
    f.v.settings.UnitsF0_3 = bits({16, 20, 23, 27});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(f.v.units.OhmsUnitsSaved, bits({16, 20, 23, 27}));
    f.v.settings.UnitsF0_3 = bits({17, 20, 23, 27});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(f.v.units.OhmsUnits, bits({17, 20, 23, 27}));
    EXPECT_EQ(f.v.units.OhmsUnitsSaved, bits({16, 20, 23, 27}));
}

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
    KeypadFixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.part);
        f.v.units.ResonanceUnits = c.part;
        ResolveSRCUnits(f.w);
        EXPECT_DOUBLE_EQ(f.v.units.ResistanceFactor, c.r);
        EXPECT_DOUBLE_EQ(f.v.units.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.v.units.InductanceFactor, c.l);
        EXPECT_DOUBLE_EQ(f.v.units.FrequencyFactor, c.f);
    }
}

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
    KeypadFixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.part);
        f.v.units.PwrSupCapUnits = c.part;
        ResolveCm(f.w);
        EXPECT_DOUBLE_EQ(f.v.units.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.v.units.FrequencyFactor, c.f);
    }
}

TEST(UnitsResolvers, MicroTurnsIntoTheDisplayFontsSign)
{
    KeypadFixture f;
    f.v.settings.UnitsPW_1 = bits({1, 6, 11, 12});
    resolvePW_1Units(f.w);
    ResolveSRCUnits(f.w);
    EXPECT_EQ(f.v.units.ResCapLabel, QString::fromUtf8("æF"));
    EXPECT_EQ(f.v.units.ResIndLabel, QString::fromUtf8("æH"));
    EXPECT_TRUE(f.v.units.EngUnitsTips[6].contains(QString::fromUtf8("C(µF)")));
    resolvePW_1Units(f.w);
    EXPECT_EQ(f.v.units.ResCapLabel, QString::fromUtf8("µF"));

    f.v.settings.UnitsF0_3 = bits({8, 11});
    ResolveF0_3Units(f.w);
    ResolveCm(f.w);
    EXPECT_EQ(f.v.units.PwrSupCapCapLabel, QString::fromUtf8("æF"));
}

TEST(UnitsKeypads, EngineeringAndMagneticsShowTheResolversFaces)
{
    KeypadFixture f;
    f.w.mnuEngNormal_Click();
    const KeypadFace &eng = engineeringFace();
    for (size_t i = 0; i < 24; ++i)
        if (!eng[i].tip) {
            EXPECT_FALSE(f.v.units.EngUnitsTips[i].isEmpty()) << i;
            EXPECT_EQ(f.w.cmdFunctions[i]->toolTip(), f.v.units.EngUnitsTips[i]) << i;
        }
    EXPECT_TRUE(f.w.cmdFunctions[7]->toolTip().contains(QStringLiteral("R( Ohms)")));

    f.w.mnuMag_Click();
    const KeypadFace &mag = magneticsFace();
    for (size_t i = 0; i < 24; ++i)
        if (!mag[i].tip) {
            EXPECT_FALSE(f.v.units.MagUnitsTips[i].isEmpty()) << i;
            EXPECT_EQ(f.w.cmdFunctions[i]->toolTip(), f.v.units.MagUnitsTips[i]) << i;
        }
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), QStringLiteral("mH")); // first-run inductance unit

    // A unit change while the keypad is on show reaches the key at once.
    f.v.settings.UnitsF3_3 = (f.v.settings.UnitsF3_3 & ~range(18, 21)) | bits({20});
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), QString::fromUtf8("µH"));
    EXPECT_TRUE(f.w.cmdFunctions[5]->toolTip().contains(QString::fromUtf8("L vs n² (µH)")));
}

TEST(UnitsKeypads, OtherKeypadsKeepTheirOwnFaces)
{
    KeypadFixture f;
    f.w.mnuStd_Click();
    const QString tip7 = f.w.cmdFunctions[7]->toolTip();
    const QString caption5 = storedCaption(f.w.cmdFunctions[5]);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsPW_1);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsWord);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    EXPECT_EQ(f.w.cmdFunctions[7]->toolTip(), tip7);
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), caption5);
}

} // namespace
} // namespace vel::test

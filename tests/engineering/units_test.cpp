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
using Word = int32_t VarPub::*;
using Label = QString VarPub::*;

struct LabelGroup {
    Word word;
    Resolver resolve;
    int first;
    Label label;
    std::vector<const char *> labels; // one per option, from the group's first bit
    bool lowestWins = true;           // the current and heat-sink size groups look for their higher bits
};

const LabelGroup kLabelGroups[] = {
    {&VarPub::UnitsWord, ResolveUnits, 0, &VarPub::HdcForceLabel, {"Oe", "A·T/cm", "A·T/mm", "A·T/m", "A·T/in"}},
    {&VarPub::UnitsWord, ResolveUnits, 5, &VarPub::HdcLengthLabel, {"le(cm)", "le(mm)", "le(m)", "le(in)"}},
    {&VarPub::UnitsWord, ResolveUnits, 9, &VarPub::HdcCurrentLabel, {"Amps", "mA"}, false},
    {&VarPub::UnitsWord, ResolveUnits, 11, &VarPub::BmFluxLabel, {"g", "T", "mT", "L/in²"}},
    {&VarPub::UnitsWord, ResolveUnits, 15, &VarPub::BmAreaLabel, {"cm²", "mm²", "m²", "in²"}},
    {&VarPub::UnitsWord, ResolveUnits, 23, &VarPub::LsLengthLabel, {"inches", "mm", "cm", "meters"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 0, &VarPub::LvsMuAreaLabel, {"cm²", "mm²", "m²", "in²"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 4, &VarPub::LvsMuLengthLabel, {"cm", "mm", "m", "in"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 8, &VarPub::LvsMuIndLabel, {"Hy", "mH", "µH"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 17, &VarPub::TempRiseDimLabel, {"in", "mm", "cm"}, false},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 17, &VarPub::TempRiseAreaLabel, {"in²", "mm²", "cm²"}, false},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 20, &VarPub::TempRiseShape, {"Cyl", "Blk"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 22, &VarPub::TempRiseTempLabel, {"°C", "°F"}},
    {&VarPub::UnitsF3_1, resolveF3_1Units, 27, &VarPub::MtlDimLabel, {"mm", "cm", "in"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 0, &VarPub::RhoLengthUnit, {"m", "in", "cm", "mm"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 0, &VarPub::RhoAreaLabel, {"m²", "in²", "cm²", "mm²"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 6, &VarPub::PwrSupCapCapLabel, {"Fd", "mF", "µF", "nF", "pF"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 11, &VarPub::PwrSupCapFreqLabel, {"Hz", "kHz", "MHz", "GHz"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 16, &VarPub::OhmsPowerLabel, {"mW", "W", "kW", "MW"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 20, &VarPub::OhmsCurrentLabel, {"µA", "mA", "A"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 23, &VarPub::OhmsVoltageLabel, {"µV", "mV", "V", "kV"}},
    {&VarPub::UnitsF0_3, ResolveF0_3Units, 27, &VarPub::OhmsResistanceLabel, {"mOhms", " Ohms", "kOhms", "MOhms"}},
    {&VarPub::UnitsF3_3, ResolveF3_3Units, 0, &VarPub::CcoreDimLabel, {"mm", "cm", "in", "m"}},
    {&VarPub::UnitsF3_3, ResolveF3_3Units, 18, &VarPub::LvsLoIndLabel, {"Hy", "mH", "µH", "nH"}},
    {&VarPub::UnitsF3_3, ResolveF3_3Units, 25, &VarPub::QFreqLabel, {"Hz", "KHz", "MHz"}},
    {&VarPub::UnitsF3_3, ResolveF3_3Units, 28, &VarPub::QIndLabel, {"Hy", "mH", "µH"}},
    {&VarPub::UnitsPW_1, resolvePW_1Units, 0, &VarPub::ResResistanceLabel, {"mOhms", " Ohms", "KOhms", "MOhms"}},
    {&VarPub::UnitsPW_1, resolvePW_1Units, 4, &VarPub::ResCapLabel, {"Fd", "mF", "µF", "nF", "pF"}},
    {&VarPub::UnitsPW_1, resolvePW_1Units, 9, &VarPub::ResIndLabel, {"Hy", "mH", "µH"}},
    {&VarPub::UnitsPW_1, resolvePW_1Units, 12, &VarPub::ResFreqLabel, {"Hz", "KHz", "MHz", "GHz"}},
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
            f.v.*g.word = (f.v.*g.word & ~range(g.first, g.first + count - 1)) | bit |
                          (g.lowestWins && k + 1 < count ? bits({g.first + k + 1}) : 0);
            g.resolve(f.w);
            EXPECT_EQ(f.v.*g.label, QString::fromUtf8(g.labels[size_t(k)]));
        }
    }
}

TEST(UnitsResolvers, PartsOfTheWorkedExamples)
{
    KeypadFixture f;
    VarPub &v = f.v;
    v.UnitsWord = bits({0, 5, 9, 11, 15, 19, 21, 23, 27});
    ResolveUnits(f.w);
    EXPECT_EQ(v.HdcUnits, 545);
    EXPECT_EQ(v.BmUnits, 2656256);
    EXPECT_EQ(v.LsUnits, 8388608);
    EXPECT_EQ(v.FoUnits, 134217728);
    EXPECT_FLOAT_EQ(v.WaveformFactor, 4.44f);
    EXPECT_EQ(v.MagUnitsTips[22], QString::fromUtf8(" Magnetizing Force (Oe) - Click: Calculator  | Shift+Click: H "
                                                    "| Ctrl+Click: n | Alt+Click: I(Amps) | Ctrl+Alt+Click: le(cm)"));
    EXPECT_EQ(v.MagUnitsTips[7], QString::fromUtf8(" Flux Density (g) - Click: Calculator | Shift+Click: Bm |  "
                                                   "Ctrl+Click: n | Alt+: Ae(cm²) | Ctrl+Alt+: F(Hz) | "
                                                   "Shift+Ctrl+Alt+: E "));

    v.UnitsF3_1 = bits({0, 4, 8, 17, 20, 22, 24, 27});
    resolveF3_1Units(f.w);
    EXPECT_EQ(v.LvsMuUnits, 273);
    EXPECT_EQ(v.TempRiseUnits, 5373952);
    EXPECT_EQ(v.MtlUnits, 150994944);
    EXPECT_EQ(v.MtlCoreType, 0);
    EXPECT_EQ(v.EngUnitsTips[22],
              QString::fromUtf8(" Surface Area(in²): Ht [Ctrl+]; Cylinder; Dia [Alt+], Recalc [Shift+key] // "
                                "Temp. Rise(°C): Surface Area(in²) [Enter], W [Click] "));
    EXPECT_EQ(v.MagUnitsTips[6], QString::fromUtf8(" L vs µ - Click: Calculator | : Shift+Click: L(Hy) | Ctrl+click: n "
                                                   "| Alt+Click: Ae(cm²) | Ctrl+Alt+: le(cm) | Shift+Ctrl+Alt: µ "));

    v.UnitsF0_3 = bits({0, 8, 11, 17, 22, 25, 28});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(v.RhoUnits, 1);
    EXPECT_EQ(v.PwrSupCapUnits, 2304);
    EXPECT_EQ(v.OhmsUnits, 306315264);
    EXPECT_EQ(v.RhoLengthUnit, QStringLiteral("m"));
    EXPECT_EQ(v.EngUnitsTips[7], QString::fromUtf8(" Ohms Law - Click: Calculator | Shift+ Click: P(W) | Ctrl+: I(A) "
                                                   "| Alt+: E(V) | Ctrl+Alt+: R( Ohms) "));
    // Both pieces carry the separator.
    EXPECT_EQ(v.EngUnitsTips[20], QString::fromUtf8(" Resistance (R) vs Resistivity (p) x len/area: p [Click] | "
                                                    "L(m) [Ctrl+] | A(m²) [Alt+] |  | Recalc. [Shift+key+Click] "));

    v.UnitsF3_3 = bits({1, 4, 8, 12, 16, 19, 22, 26, 29});
    ResolveF3_3Units(f.w);
    EXPECT_EQ(v.CcoreUnits, 69906);
    EXPECT_EQ(v.LvsLoUnits, 4718592);
    EXPECT_EQ(v.QUnits, 603979776);
    EXPECT_EQ(v.MagUnitsCaptions[5], QStringLiteral("mH"));
    EXPECT_EQ(v.MagUnitsTips[11], QString::fromUtf8(" Calc Q (Rt Click for µ & cd): Freq(KHz) [Click] | Rdc [Ctrl+] | "
                                                    "Ind (mH) [Alt+] | Flux Density (Bm) [Alt+Ctrl+] | "
                                                    "Recalc. [Shift+key+] "));

    v.UnitsPW_1 = bits({2, 7, 11, 14});
    resolvePW_1Units(f.w);
    EXPECT_EQ(v.ResonanceUnits, bits({2, 7, 11, 14}));
    EXPECT_EQ(v.EngUnitsTips[16], QString::fromUtf8(" Impedance of a Ladder Network (MHz, KOhms, nF, and µH) - "
                                                    "Click: Calculator | Shift+Click: Input Frequency (MHz)"));
}

TEST(UnitsResolvers, GroupsWithoutAChoice)
{
    TestPlatform p;
    frm_Ostrel w{p}; // started: the first-run words are resolved once
    VarPub &v = w.vp();
    // Every part's bits are in its word, and together they make the word.
    EXPECT_EQ(v.HdcUnits | v.BmUnits | v.LsUnits | v.FoUnits, FirstRunUnits::UnitsWord);
    EXPECT_EQ(v.LvsMuUnits | v.TempRiseUnits | v.MtlUnits, FirstRunUnits::UnitsF3_1);
    EXPECT_EQ(v.RhoUnits | v.PwrSupCapUnits | v.OhmsUnits, FirstRunUnits::UnitsF0_3);
    EXPECT_EQ(v.CcoreUnits | v.LvsLoUnits | v.QUnits, FirstRunUnits::UnitsF3_3);
    EXPECT_EQ(v.ResonanceUnits, FirstRunUnits::UnitsPW_1);

    // No current bit: amps, and the part takes bit 9; labels keep their text.
    v.UnitsWord = 0;
    ResolveUnits(w);
    EXPECT_EQ(v.HdcUnits, 512);
    EXPECT_EQ(v.HdcCurrentLabel, QStringLiteral("Amps"));
    EXPECT_EQ(v.HdcLengthLabel, QStringLiteral("le(cm)"));
    EXPECT_EQ(v.LsUnits, 0);
    EXPECT_EQ(v.LsLengthLabel, QStringLiteral("inches"));
    EXPECT_FLOAT_EQ(v.WaveformFactor, 4.44f);
    v.UnitsWord = bits({9, 10});
    ResolveUnits(w);
    EXPECT_EQ(v.HdcCurrentLabel, QStringLiteral("mA"));
    EXPECT_EQ(v.HdcUnits, 1024);

    // Neither millimetres nor centimetres: inches, bit 17 in the part.
    v.UnitsF3_1 = 0;
    resolveF3_1Units(w);
    EXPECT_EQ(v.TempRiseUnits, 131072);
    v.UnitsF3_1 = bits({18, 19});
    resolveF3_1Units(w);
    EXPECT_EQ(v.TempRiseUnits, 262144);
    EXPECT_EQ(v.TempRiseDimLabel, QStringLiteral("mm"));

    v.UnitsF0_3 = 0;
    v.RhoLengthUnit = QStringLiteral("cm"); // as the resistivity dialog left it
    ResolveF0_3Units(w);
    EXPECT_EQ(v.RhoUnits, 0);
    EXPECT_EQ(v.RhoLengthUnit, QStringLiteral("cm"));
}

TEST(UnitsResolvers, LengthLabelBeforeAndAfterTheFirstResolution)
{
    KeypadFixture f;
    f.v.ResolveUnitsCalled = false;
    f.v.UnitsWord = bits({0, 9});
    ResolveUnits(f.w);
    EXPECT_TRUE(f.v.MagUnitsTips[22].endsWith(QStringLiteral("Ctrl+Alt+Click: le(ft)")));
    f.v.HdcLengthLabel = QStringLiteral("le(mm)");
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.HdcLengthLabel, QStringLiteral("le(mm)"));
}

TEST(UnitsResolvers, SquareWaveMarksTheFrequencyOnce)
{
    KeypadFixture f;
    f.v.UnitsWord = bits({20, 22});
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.BmFreqLabel, QStringLiteral("KHz-SQR"));
    EXPECT_FLOAT_EQ(f.v.WaveformFactor, 4.0f);
    // Without a frequency bit the kept label is not marked again.
    f.v.UnitsWord = bits({22});
    ResolveUnits(f.w);
    ResolveUnits(f.w);
    EXPECT_EQ(f.v.BmFreqLabel, QStringLiteral("KHz-SQR"));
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
        f.v.UnitsF3_1 = c.word;
        resolveF3_1Units(f.w);
        EXPECT_EQ(f.v.MtlCoreType, c.core);
        EXPECT_EQ(f.v.MtlUnits, c.word);
        EXPECT_EQ(f.v.MagUnitsTips[12], QString::fromUtf8(c.tip));
    }
}

TEST(UnitsResolvers, SavedCopyIsSetOnlyWhileUnset)
{
    KeypadFixture f;
    f.v.OhmsUnitsSaved = 0;
    f.v.UnitsF0_3 = bits({16, 20, 23, 27});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(f.v.OhmsUnitsSaved, bits({16, 20, 23, 27}));
    f.v.UnitsF0_3 = bits({17, 20, 23, 27});
    ResolveF0_3Units(f.w);
    EXPECT_EQ(f.v.OhmsUnits, bits({17, 20, 23, 27}));
    EXPECT_EQ(f.v.OhmsUnitsSaved, bits({16, 20, 23, 27}));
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
        f.v.ResonanceUnits = c.part;
        ResolveSRCUnits(f.w);
        EXPECT_DOUBLE_EQ(f.v.ResistanceFactor, c.r);
        EXPECT_DOUBLE_EQ(f.v.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.v.InductanceFactor, c.l);
        EXPECT_DOUBLE_EQ(f.v.FrequencyFactor, c.f);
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
        f.v.PwrSupCapUnits = c.part;
        ResolveCm(f.w);
        EXPECT_DOUBLE_EQ(f.v.CapacitanceFactor, c.c);
        EXPECT_DOUBLE_EQ(f.v.FrequencyFactor, c.f);
    }
}

TEST(UnitsResolvers, MicroTurnsIntoTheDisplayFontsSign)
{
    KeypadFixture f;
    f.v.UnitsPW_1 = bits({1, 6, 11, 12});
    resolvePW_1Units(f.w);
    ResolveSRCUnits(f.w);
    EXPECT_EQ(f.v.ResCapLabel, QString::fromUtf8("æF"));
    EXPECT_EQ(f.v.ResIndLabel, QString::fromUtf8("æH"));
    EXPECT_TRUE(f.v.EngUnitsTips[6].contains(QString::fromUtf8("C(µF)")));
    resolvePW_1Units(f.w);
    EXPECT_EQ(f.v.ResCapLabel, QString::fromUtf8("µF"));

    f.v.UnitsF0_3 = bits({8, 11});
    ResolveF0_3Units(f.w);
    ResolveCm(f.w);
    EXPECT_EQ(f.v.PwrSupCapCapLabel, QString::fromUtf8("æF"));
}

TEST(UnitsKeypads, EngineeringAndMagneticsShowTheResolversFaces)
{
    KeypadFixture f;
    f.w.mnuEngNormal_Click();
    const KeypadFace &eng = engineeringFace();
    for (size_t i = 0; i < 24; ++i)
        if (!eng[i].tip) {
            EXPECT_FALSE(f.v.EngUnitsTips[i].isEmpty()) << i;
            EXPECT_EQ(f.w.cmdFunctions[i]->toolTip(), f.v.EngUnitsTips[i]) << i;
        }
    EXPECT_TRUE(f.w.cmdFunctions[7]->toolTip().contains(QStringLiteral("R( Ohms)")));

    f.w.mnuMag_Click();
    const KeypadFace &mag = magneticsFace();
    for (size_t i = 0; i < 24; ++i)
        if (!mag[i].tip) {
            EXPECT_FALSE(f.v.MagUnitsTips[i].isEmpty()) << i;
            EXPECT_EQ(f.w.cmdFunctions[i]->toolTip(), f.v.MagUnitsTips[i]) << i;
        }
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), QStringLiteral("mH")); // first-run inductance unit

    // A unit change while the keypad is on show reaches the key at once.
    f.v.UnitsF3_3 = (f.v.UnitsF3_3 & ~range(18, 21)) | bits({20});
    f.w.ResolveF3_3Units();
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), QString::fromUtf8("µH"));
    EXPECT_TRUE(f.w.cmdFunctions[5]->toolTip().contains(QString::fromUtf8("L vs n² (µH)")));
}

TEST(UnitsKeypads, OtherKeypadsKeepTheirOwnFaces)
{
    KeypadFixture f;
    f.w.mnuStd_Click();
    const QString tip7 = f.w.cmdFunctions[7]->toolTip();
    const QString caption5 = storedCaption(f.w.cmdFunctions[5]);
    f.w.ResolveF0_3Units();
    f.w.ResolveF3_3Units();
    f.w.resolvePW_1Units();
    f.w.ResolveUnits();
    f.w.resolveF3_1Units();
    EXPECT_EQ(f.w.cmdFunctions[7]->toolTip(), tip7);
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[5]), caption5);
}

} // namespace
} // namespace vel::test

// The units resolvers on the started calculator: the first-run words, and
// the key faces of the keypads on show.
#include "support/unit_bits.h"
#include "core/captions.h"
#include "core/settingsfile.h"
#include "engineering/units.h"
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"

#include <QPushButton>

namespace vel::test {
namespace {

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

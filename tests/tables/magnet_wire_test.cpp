// Magnet-wire tables, searches, area fits and the AWG key on a bare host.
#include "support/fake_host.h"
#include "platform/numtext.h"
#include "tables/tablekeys.h"
#include "tables/wiretables.h"

#include <gtest/gtest.h>

namespace vel::test {
namespace {

// This is the title of every area-fit refusal.
const QString kNoData = QStringLiteral("No Data");

// d is a diameter and gauge is the gauge the search must return, or 999 when d is outside the
// table.
struct TableCase {
    float (*fn)(Host &, double);
    double d;
    float gauge;
};

// These wrappers give the four diameter searches one shared signature, so all four fit the single
// function pointer in TableCase.
float sgl(Host &h, double d) { return DiaToAwgSingle(h, d); }
float hvy(Host &h, double d) { return DiaToAwgHeavy(h, d); }
float tri(Host &h, double d) { return DiaToAwgTriple(h, d); }
float qud(Host &h, double d) { return DiaToAwgQuad(h, d); }

TEST(MagnetWireTables, DiameterLookupsLabelsAndDigits)
{
    FakeHost h;
    // Negative gauges are labelled with zeros: -1 shows as 00 and -3 as 0000. The requested
    // display digits vary by gauge: 0 here, 3 for 45, 2 for triple at 44.
    EXPECT_FLOAT_EQ(CMAsgl(h, -1), 0.3764f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("CMAsgl(00)"));
    EXPECT_EQ(h.formats.back(), 0);
    EXPECT_FLOAT_EQ(CMA(h, int16_t(45)), 0.0023f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("CMAi(45)"));
    EXPECT_EQ(h.formats.back(), 3);
    EXPECT_FLOAT_EQ(CMA(h, int16_t(-3)), 0.4726f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("CMAi(0000)"));
    EXPECT_FLOAT_EQ(CMAquad(h, 12), 0.0888f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("CMAquad(12)"));
    EXPECT_FLOAT_EQ(CMAtriple(h, 44), 0.003f);
    EXPECT_EQ(h.formats.back(), 2);
    EXPECT_TRUE(h.messages.empty());

    struct Bad {
        float (*fn)(FakeHost &);
        const char *text;
    };
    // CMA's message reads "- 3" where CMAsgl's reads "-3", so the exact comparison tells the two
    // apart. 12.5 is refused by the quad table with its range message.
    const Bad bad[] = {
        {[](FakeHost &f) { return CMA(f, int16_t(61)); }, "Number outside of range: - 3 to 60"},
        {[](FakeHost &f) { return CMAsgl(f, -4); }, "Number outside of range: -3 to 60"},
        {[](FakeHost &f) { return CMAtriple(f, 3); }, "Number outside of range: 4 to 44"},
        {[](FakeHost &f) { return CMAquad(f, 12.5f); }, "Number outside of range: 4 to 44"},
    };
    for (const Bad &b : bad) {
        FakeHost f;
        EXPECT_EQ(b.fn(f), 0.0f) << b.text;
        ASSERT_EQ(f.messages.size(), 1u);
        EXPECT_EQ(f.messages[0].text, QString::fromLatin1(b.text));
        EXPECT_EQ(f.messages[0].title, QStringLiteral("Error!"));
        EXPECT_EQ(f.messages[0].style, Mb::Critical);
        // Every refusal sets the label to "Error" and requests 0 digits.
        EXPECT_EQ(f.state.XLabel, QStringLiteral("Error"));
        EXPECT_EQ(f.formats.back(), 0);
    }
}

TEST(MagnetWireTables, LargestGaugeSearches)
{
    // A diameter equal to gauge 16's heavy entry, 0.0545, still gives 16. 0.05450049 also gives
    // 16, while 0.054501 gives 15, so the step to the larger gauge falls between those two values.
    const TableCase cases[] = {
        {hvy, 0.05, 16},   {hvy, 0.0545, 16},     {hvy, 0.054501, 15}, {hvy, 0.0006, 56},
        {hvy, 0.2098, 4},  {hvy, 0.05450049, 16}, {sgl, 0.2095, 3},    {sgl, 0.4726, -3},
        {sgl, 0.000328, 60}, {tri, 0.002505, 44}, {tri, 0.0011, 53},   {tri, 0.2125, 4},
        {qud, 0.00097, 53}, {qud, 0.2148, 4},
    };
    for (const TableCase &c : cases) {
        FakeHost h;
        EXPECT_EQ(c.fn(h, c.d), c.gauge) << c.d;
        EXPECT_TRUE(h.messages.empty()) << c.d;
    }
    // Too small, too large, negative and huge diameters all return 999 with the supplier note and
    // the "Error" label.
    const TableCase outside[] = {{hvy, 0.00059, 999}, {hvy, 0.2099, 999}, {sgl, 0.48, 999},
                                 {tri, 0.00086, 999}, {qud, 0.3, 999},   {hvy, -1, 999}, {hvy, 1e300, 999}};
    for (const TableCase &c : outside) {
        FakeHost h;
        EXPECT_EQ(c.fn(h, c.d), 999.0f) << c.d;
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_TRUE(h.messages[0].text.endsWith(QStringLiteral("\rContact magnet wire supplier for more information")));
        EXPECT_EQ(h.state.XLabel, QStringLiteral("Error"));
    }
    FakeHost h;
    DiaToAwgHeavy(h, 0.3);
    // Only this case checks the full text, range included; the loop above checks only its ending.
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Diameter outside of range: 0.0006 to 0.2098 inches\r"
                                                 "Contact magnet wire supplier for more information"));
}

TEST(MagnetWireTables, AreaFits)
{
    struct Fit {
        float (*fn)(Host &, float);
        float x;
        double gauge;
        double tolerance;
    };
    // The tolerance is per row: the triple fits are held to 1e-5, the others to 0.01.
    const Fit fits[] = {
        {AwgSingleFit, 250000, -3.45, 0.01}, {AwgHeavyFit, 49500, 3.50, 0.01},  {AwgHeavyFit, 0.62f, 56.48, 0.01},
        {AwgHeavyFit, 4, 46.54, 0.01},       {AwgHeavyFit, 20, 39.08, 0.01},     {AwgHeavyFit, 1000, 21.01, 0.01},
        {AwgTripleFit, 1000, 21.3, 1e-5},    {AwgTripleFit, 7.94f, 44.3, 1e-5},  {AwgQuadFit, 1000, 21.78, 0.01},
        {AwgQuadFit, 9.33f, 44.50, 0.01},    {AwgQuadFit, 52100, 3.50, 0.01},
    };
    for (const Fit &f : fits) {
        FakeHost h;
        EXPECT_NEAR(f.fn(h, f.x), f.gauge, f.tolerance) << f.x;
        EXPECT_TRUE(h.messages.empty()) << f.x;
    }
    // Every gauge's own area gives back about that gauge.
    for (int n = 5; n <= 56; ++n) {
        FakeHost h;
        const double d = singleToDouble(CMA(h, int16_t(n)));
        EXPECT_NEAR(AwgHeavyFit(h, float(1e6 * d * d)), n, 0.6) << n;
    }
    // 250001 is just above the single fit's range and 0.1449 just below it; each refusal returns 0
    // with one NoIcon box.
    const Fit outside[] = {{AwgSingleFit, 250001, 0, 0}, {AwgSingleFit, 0.1449f, 0, 0}, {AwgHeavyFit, 0.61f, 0, 0},
                           {AwgTripleFit, 50601, 0, 0},   {AwgQuadFit, 9.3f, 0, 0}};
    for (const Fit &f : outside) {
        FakeHost h;
        EXPECT_EQ(f.fn(h, f.x), 0.0f) << f.x;
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].title, kNoData);
        EXPECT_EQ(h.messages[0].style, Mb::NoIcon);
    }
    FakeHost h;
    AwgSingleFit(h, 0.1f);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Outside of range (AWG 0000 to 60)."));
}

// The AWG key: x, modifier and build in; value, label and display out.
struct AwgCase {
    double x;
    int shift;
    int build;
    double value;
    const char *label;
    int digits; // display requested last, -1 none
    // An empty message means none may be shown.
    const char *message;
};

TEST(AwgBuildKey, Variants)
{
    // The build setting chooses the table. At build 3, x = 1000 fits to 21.3; 12.5 is refused by
    // quad but read as gauge 12 by heavy. Shift 6 gives shift 4's inches times 25.4. In the shift
    // 7 row, 1.27 mm becomes 0.05 in and gives gauge 16.
    const AwgCase cases[] = {
        {112963, 0, 1, 0, "No Data", -1, "" },
        {1000, 0, 3, 21.3, "AWGtriple", 1, ""},
        {1232.01, 0, 2, 20.06196, "AWGheavy", 1, ""},
        {20, 1, 2, 1232.01, "CMAi(20)", 0, ""},
        {21, 1, 2, 985.96, "CMAi(21)", 1, ""},
        {-1, 1, 1, 141676.96, "CMAsgl(00)", 0, ""},
        {12.5, 1, 4, 0, "Error", 0, "Number outside of range: 4 to 44"},
        {12.5, 1, 2, 7174.09, "CMAi(12)", 0, ""},
        {20, 4, 2, 0.0351, "inches", 1, ""},
        {61, 4, 1, 0, "inches", 0, "Number outside of range: -3 to 60"},
        {61, 6, 1, 0, "mm", 0, "Number outside of range: -3 to 60"},
        {20, 6, 2, 0.0351 * 25.4, "mm", 1, ""},
        {20, 6, 3, 0, "No Data", -1, ""},
        {0.05, 5, 2, 16, "Max AWG", 0, ""},
        {0.3, 5, 2, 999, "Error", 0, "Diameter outside of range: 0.0006 to 0.2098 inches\rContact magnet wire supplier for more information"},
        {1.27, 7, 2, 16, "Max AWG", 0, ""}, // 1.27 mm is 0.05 in by 0.03937
        {50, 3, 3, 0, "No Data", -1, "No data for this size (AWG 50) Triple or Quad Build Insulation wire."},
        {2, 3, 2, 0, "No Data", -1, "No data for this size (AWG 2) Heavy, Triple or Quad Build Insulation wire."},
    };
    for (const AwgCase &c : cases) {
        FakeHost h;
        h.load(c.x, 0, c.shift);
        h.state.settings.InsulationBuild = uint8_t(c.build);
        AwgBuildKey(h);
        const QString what = QStringLiteral("x=%1 shift=%2 build=%3").arg(c.x).arg(c.shift).arg(c.build);
        EXPECT_NEAR(h.x(), c.value, 1e-6 * std::max(1.0, c.value)) << qPrintable(what);
        EXPECT_EQ(h.state.XLabel, QString::fromLatin1(c.label)) << qPrintable(what);
        if (c.digits < 0)
            EXPECT_TRUE(h.formats.empty()) << qPrintable(what);
        else if (c.shift == 4 || c.shift == 6)
            EXPECT_EQ(h.state.DisplayDigits, 3) << qPrintable(what);
        else
            EXPECT_EQ(h.formats.back(), c.digits) << qPrintable(what);
        // The first character is tested, so an empty string counts as no message.
        if (*c.message) {
            ASSERT_FALSE(h.messages.empty()) << qPrintable(what);
            EXPECT_EQ(h.messages.back().text, QString::fromLatin1(c.message)) << qPrintable(what);
        } else {
            EXPECT_TRUE(h.messages.empty()) << qPrintable(what);
        }
    }
}

TEST(AwgBuildKey, WeightPerFootByBuild)
{
    struct Weight {
        double x;
        int build;
        double lbsPer1000;
        double f; // the build's insulation factor at x
    };
    auto factor = [](const double *c, double n) {
        // This is the quartic in the gauge. For heavy at 50 it gives about 1.097, so the expected
        // x is 0.00303 / 1000 × 1.097, about 3.32e-6 lb per foot.
        return c[0] + c[1] * n + c[2] * n * n + c[3] * n * n * n + c[4] * n * n * n * n;
    };
    const double single[] = {1.0133631, -0.0022237743, 0.00016656173, -3.2920993e-06, 2.2580556e-08};
    const double heavy[] = {1.0144136, -0.001944336, 0.0001742011, -3.0484873e-06, 2.0098115e-08};
    const Weight cases[] = {{50, 2, 0.00303, factor(heavy, 50)},
                            {2, 1, 200.9, factor(single, 2)},
                            {58, 1, 0.0004601, factor(single, 58)}};
    for (const Weight &c : cases) {
        FakeHost h;
        h.load(c.x, 0, Mod::ShiftCtrl);
        h.state.settings.InsulationBuild = uint8_t(c.build);
        AwgBuildKey(h);
        EXPECT_NEAR(h.x(), c.lbsPer1000 / 1000 * c.f, 1e-6 * h.x()) << c.x;
        EXPECT_EQ(h.state.XLabel, QStringLiteral("lbs/ft"));
        EXPECT_TRUE(h.messages.empty());
    }
}

TEST(AwgBuildKey, BareAreaEntersTheDiameterInPlaceOfTheGauge)
{
    FakeHost h;
    // Gauge 36 has a bare diameter of 0.005, which is entered once above y; x then shows 1e6 ×
    // 0.005² = 25, labelled CMAb(36) with 2 digits.
    h.load(36, 7, Mod::Ctrl); // y = 7 must survive
    h.state.settings.InsulationBuild = 2;
    AwgBuildKey(h);
    ASSERT_EQ(h.entered.size(), 1u);
    EXPECT_NEAR(h.entered[0].x.toDouble(), 0.005, 1e-12);
    EXPECT_EQ(h.engine.depth(), 3); // y's slot kept, the diameter above it
    // The calculator is still entering after the key, so the next key acts on the shown area.
    EXPECT_TRUE(h.calc().entering());
    EXPECT_NEAR(h.x(), 25, 1e-4);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("CMAb(36)"));
    EXPECT_EQ(h.formats.back(), 2);
}

} // namespace
} // namespace vel::test

// Resistance, half sizes, bundles, sheet gauges, drills and screws on a bare host.
#include "converters/charts.h"
#include "support/fake_host.h"
#include "platform/vberror.h"
#include "tables/drillsizes.h"
#include "tables/tablekeys.h"
#include "tables/wiretables.h"

#include <gtest/gtest.h>

namespace vel::test {
namespace {

// These three characters appear only inside the expected XLabel strings below, so each label is
// compared character for character with what the code under test writes.
const QChar kOhm(0xEA);
const QChar kHalf(0xAB);
const QChar kPhi(0xED);

// ASSERT_EQ inside a void helper returns from the helper only: when the message count is wrong,
// the checks on the first message are skipped, but the calling test goes on with its next case.
void expectOneMessage(const FakeHost &h, const char *text, int style, const char *title)
{
    ASSERT_EQ(h.messages.size(), 1u) << text;
    EXPECT_EQ(h.messages[0].text, QString::fromLatin1(text));
    EXPECT_EQ(h.messages[0].style, style) << text;
    EXPECT_EQ(h.messages[0].title, QString::fromLatin1(title));
}

TEST(WireResKey, UnitsPerModifier)
{
    // The expected value is computed here, apart from the code under test: 325·e^(-1.16) is about
    // 101.9, its square about 10380, and 10.37 divided by that is about 0.000999, which the check
    // below pins before any case uses it.
    const double r10 = 10.37 / std::pow(325 * std::exp(-1.16), 2);
    // 1000·r10 is about 0.999, and dividing by 31.43 gives about 0.0318, the expected value for
    // the per-pound form; the grams form takes 453.59237 over this.
    const double perLb = 1000 * r10 / 31.43;
    struct Case {
        int shift;
        double value;
        QString label;
        int digits;
    };
    // One row per modifier form, 0 to 7, each rescaling the same r10: per inch divides by 12, per
    // metre by 0.3048, per 1000 ft multiplies by 1000, and the last row inverts perLb into grams
    // per ohm.
    const Case cases[] = {
        {0, r10, kOhm + QStringLiteral("/ft"), 3},        {1, r10 / 12, kOhm + QStringLiteral("/in"), -1},
        {2, r10 / 0.3048, kOhm + QStringLiteral("/m"), 3}, {3, r10 / 304.8, kOhm + QStringLiteral("/mm"), -1},
        {4, r10 / 30.48, kOhm + QStringLiteral("/cm"), -1}, {5, r10 * 1000, kOhm + QStringLiteral("/1000ft"), 1},
        {6, perLb, kOhm + QStringLiteral("/lb"), -1},      {7, 453.59237 / perLb, QStringLiteral("g/") + kOhm, -1},
    };
    EXPECT_NEAR(r10, 0.000999, 1e-6);
    for (const Case &c : cases) {
        // A fresh host per case, so formats and messages from one form cannot carry over into the
        // next.
        FakeHost h;
        h.load(10, 0, c.shift);
        WireResKey(h);
        // The tolerance is relative, one part in 10^9 of the expected value, so the tiny per-mm
        // value is held as tightly as the per-1000 ft one.
        EXPECT_NEAR(h.x(), c.value, 1e-9 * c.value) << c.shift;
        EXPECT_EQ(h.state.XLabel, c.label);
        if (c.digits < 0)
            EXPECT_TRUE(h.formats.empty());
        else
            EXPECT_EQ(h.formats, std::vector<int>{c.digits});
    }
    // Per pound with a gauge that has no weight: the range message, then a
    // division by zero for the dispatcher to report.
    FakeHost h;
    // Gauge 61 is past the table, which ends at 60, as the message below shows.
    h.load(61, 0, Mod::CtrlAlt);
    // The key must throw: if the call returns normally, the test fails with "no error"; otherwise
    // the error number must be division by zero.
    try {
        WireResKey(h);
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrDivByZero);
    }
    // The range message is recorded before the throw, so it is still on the host after the catch.
    expectOneMessage(h, "Number outside of range: - 3 to 60", Mb::Critical, "Error!");
}

TEST(AluminumAndHalfSizeDCR, ValuesAndRefusals)
{
    FakeHost h;
    // Exact equality holds because the table value comes back as the same double the literal
    // gives.
    EXPECT_EQ(AluminumDCR(h, 8).toDouble(), 0.00103);
    EXPECT_EQ(h.state.XLabel, kOhm + QStringLiteral("/ft"));
    EXPECT_EQ(AluminumDCR(h, 44).toDouble(), 4.182);
    EXPECT_EQ(HalfSizeDCR(h, 22), 0.018f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("(22") + kHalf + QStringLiteral(") ") + kOhm + QStringLiteral("/ft"));
    // 22 and 22.5 return the same entry, so the .5 form reads the row of its whole gauge.
    EXPECT_EQ(HalfSizeDCR(h, 22.5f), 0.018f);
    // 50.5 and 4 are the accepted ends; 3.5 and 51 are refused below.
    EXPECT_EQ(HalfSizeDCR(h, 50.5f), 11.99f);
    EXPECT_EQ(HalfSizeDCR(h, 4), 0.0002781f);
    EXPECT_TRUE(h.messages.empty());

    struct Bad {
        // Each call is wrapped to return double, so the Value results of AluminumDCR and the float
        // results of HalfSizeDCR can share one table.
        double (*fn)(FakeHost &);
        const char *text;
        const char *title;
        const char *label; // null: unchanged
    };
    const Bad bad[] = {
        {[](FakeHost &f) { return AluminumDCR(f, 8.5f).toDouble(); }, "Use integers only!", "Aluminum DCR Error!", "No Data"},
        {[](FakeHost &f) { return AluminumDCR(f, 45).toDouble(); },
         "Pleas input an AWG size 44 or larger and size 8 or smaller.", "Aluminum AWG", "N0 Data"},
        {[](FakeHost &f) { return double(HalfSizeDCR(f, 22.3f)); }, "awg or awg.5 only!", "Half-Size DCR Error!", "No Data"},
        {[](FakeHost &f) { return double(HalfSizeDCR(f, 3.5f)); }, "Please enter a whole number > 3 and < 51!",
         "Half Size Copper Error!", nullptr},
        {[](FakeHost &f) { return double(HalfSizeDCR(f, 51)); }, "Please enter a whole number > 3 and < 51!",
         "Half Size Copper Error!", nullptr},
    };
    for (const Bad &b : bad) {
        FakeHost f;
        // Seeding the label lets a refusal that leaves it alone be told apart from one that sets
        // it.
        f.state.XLabel = QStringLiteral("before");
        // Every refusal returns 0 and shows exactly one exclamation box.
        EXPECT_EQ(b.fn(f), 0.0) << b.text;
        expectOneMessage(f, b.text, Mb::Exclamation, b.title);
        EXPECT_EQ(f.state.XLabel, b.label ? QString::fromLatin1(b.label) : QStringLiteral("before"));
    }
}

TEST(HalfSizeMagnetWire, DiametersAndAreas)
{
    const QString heavy22 = QStringLiteral("22") + kHalf + QStringLiteral(" (\" ") + kPhi + QLatin1Char(')');
    struct Case {
        void (*fn)(Host &);
        double x;
        double value;
        QString label;
    };
    // 22.5 gives the same value and label as 22: the label names the whole gauge followed by the
    // half sign.
    const Case cases[] = {
        {HalfHeavyDia, 22, 0.0266, heavy22},
        {HalfHeavyDia, 22.5, 0.0266, heavy22},
        {HalfHeavyDia, 4, 0.1986, QStringLiteral("4") + kHalf + QStringLiteral(" (\" ") + kPhi + QLatin1Char(')')},
        {HalfHeavyDia, 50, 0.00135, QStringLiteral("50") + kHalf + QStringLiteral(" (\" ") + kPhi + QLatin1Char(')')},
        {HalfSingleDia, 14.5, 0.063, QStringLiteral("14") + kHalf + QStringLiteral(" (\" ") + kPhi + QLatin1Char(')')},
        {HalfHeavyCMA, 22, 707.56, QStringLiteral("22") + kHalf + QStringLiteral(" (CMA)")},
        {HalfSingleCMA, 50.0, 1.3225, QStringLiteral("50") + kHalf + QStringLiteral(" (CMA)")},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x);
        c.fn(h);
        // The tolerance is relative to the expected value, so 0.00135 is held as tightly as
        // 707.56.
        EXPECT_NEAR(h.x(), c.value, 1e-9 * c.value) << c.x;
        EXPECT_EQ(h.state.XLabel, c.label) << c.x;
        EXPECT_TRUE(h.messages.empty());
    }
    struct Bad {
        void (*fn)(Host &);
        double x;
        const char *text;
        // The style separates the two kinds of refusal: out-of-range sizes are Exclamation,
        // fractions other than .5 are Critical.
        int style;
        const char *title;
    };
    const Bad bad[] = {
        {HalfHeavyDia, 50.5, "Please select an AWG > 3 and < 51.", Mb::Exclamation, "Half-Size Heavy Diameter"},
        {HalfHeavyDia, 3.5, "Please select an AWG > 3 and < 51.", Mb::Exclamation, "Half-Size Heavy Diameter"},
        {HalfSingleDia, 13.5, "Please select an AWG > 13 and < 51.", Mb::Exclamation, "Half-Size Single Diameter"},
        {HalfHeavyDia, 22.3, "awg or awg.5 only", Mb::Critical, "Half-Size Heavy Diameter"},
        {HalfHeavyCMA, 22.3, "awg or awg.5 only", Mb::Critical, "Half-Size Heavy Diameter"},
        {HalfSingleCMA, 51, "Please select an AWG > 13 and < 51.", Mb::Exclamation, "Half-Size Single CMA"},
    };
    for (const Bad &b : bad) {
        FakeHost h;
        h.load(b.x);
        b.fn(h);
        // A refused key leaves x holding the "ZZZ" value rather than a number.
        EXPECT_TRUE(h.state.XReg.is("ZZZ")) << b.x;
        expectOneMessage(h, b.text, b.style, b.title);
    }
}

TEST(FindDia, BundleOfWires)
{
    struct Case {
        double x;
        int n;
        int shift;
        double value;
        const char *label;
    };
    // x is a diameter, or a gauge when shift is 1 or 2; n is the wire count. With x = 1 the result
    // is the bundle factor itself: 155 gives 13.95 and 156 gives 13.914, so the factor is checked
    // count by count. Counts 0 and 1001 give 0 with no message.
    const Case cases[] = {
        {0.05, 3, 0, 2.15 * 0.05, "dia"},    {20, 7, 1, 3 * 0.0351, "dia(in)"}, {8, 2, 2, 2 * 0.206, "dia(in)"},
        {1, 112, 0, 11.914, "dia"},          {1, 155, 0, 13.95, "dia"},         {1, 156, 0, 13.914, "dia"},
        {1, 150, 0, 13.72, "dia"},           {1, 160, 0, 14.17, "dia"},         {1, 1000, 0, 34.15, "dia"},
        {1, 49, 0, 8.03, "dia"},             {1, 0, 0, 0, "dia"},               {1, 1001, 0, 0, "dia"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, c.n, c.shift);
        // FindDia is handed variables of the exact types float and int16_t, so the case's double
        // and int are narrowed first.
        float d = float(c.x);
        int16_t n = int16_t(c.n);
        const Value r = FindDia(h, d, n);
        EXPECT_NEAR(r.toDouble(), c.value, 1e-6 * std::max(1.0, c.value)) << c.n;
        EXPECT_EQ(h.state.XLabel, QString::fromLatin1(c.label));
        // Each accepted case consumes y, leaving two levels on the stack.
        EXPECT_EQ(h.engine.depth(), 2); // y consumed
        EXPECT_TRUE(h.messages.empty());
        EXPECT_FALSE(h.state.DisplaySaved); // the gauge table's format is cancelled
    }
    FakeHost h;
    // Under Ctrl an odd size, 9, is refused; the message allows even sizes 8 to 28 only.
    h.load(9, 4, Mod::Ctrl);
    float d = 9;
    int16_t n = 4;
    EXPECT_EQ(FindDia(h, d, n).toDouble(), 0.0);
    expectOneMessage(h, "Even sizes from 8 to 28, inclusive, only!", Mb::Exclamation, "Insulated dia error!");
    FakeHost alt;
    alt.load(1, 3, Mod::Alt);
    // Under Alt the result is the "XXX" value and the stack keeps its depth of 3, so unlike the
    // cases above, y is not consumed.
    EXPECT_TRUE(FindDia(alt, d, n).is("XXX"));
    EXPECT_EQ(alt.engine.depth(), 3);
}

TEST(SheetGauges, Thickness)
{
    FakeHost h;
    // Sheet steel takes gauges 3 to 38 and labels its result "(\") thk"; the other two gauges
    // label theirs "(\")".
    EXPECT_EQ(SheetSteelThk(h, 16), 0.0598f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("(\") thk"));
    EXPECT_EQ(SheetSteelThk(h, 3), 0.2391f);
    // Stainless and aluminum both start at gauge -5, and stainless runs to 38; aluminum is refused
    // at 39.
    EXPECT_EQ(StainlessGauge(h, -5), 0.4687f);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("(\")"));
    EXPECT_EQ(StainlessGauge(h, 38), 0.0062f);
    EXPECT_EQ(AluminumGauge(h, -5), 0.58f);
    EXPECT_EQ(AluminumGauge(h, 0), 0.3249f);
    EXPECT_TRUE(h.messages.empty());

    struct Bad {
        float (*fn)(FakeHost &);
        const char *text;
        const char *title;
    };
    // The two texts are shared by several rows, so each refusal is matched against one exact
    // string.
    const char *steel = "Select Gauge size between 3 and 38, inclusive!";
    const char *intger = "Use an intger between -5 and 38, inclusive!";
    const Bad bad[] = {
        {[](FakeHost &f) { return SheetSteelThk(f, 2); }, steel, "Sheet Steel Thickness"},
        {[](FakeHost &f) { return SheetSteelThk(f, 39); }, steel, "Sheet Steel Thickness"},
        {[](FakeHost &f) { return StainlessGauge(f, 10.5f); }, intger, "Stainless Steel Gauge Thickness"},
        {[](FakeHost &f) { return StainlessGauge(f, -6); }, intger, "Stainless Steel Gauge Thickness"},
        {[](FakeHost &f) { return AluminumGauge(f, 39); }, intger, "Aluminum Gauge Thickness"},
    };
    // Every refusal returns 0, shows one box and sets the label to "No Data".
    for (const Bad &b : bad) {
        FakeHost f;
        EXPECT_EQ(b.fn(f), 0.0f);
        expectOneMessage(f, b.text, Mb::Exclamation, b.title);
        EXPECT_EQ(f.state.XLabel, QStringLiteral("No Data"));
    }
}

TEST(DrillsAndScrews, NumberDrillsAndScrewDiameters)
{
    const QString drillLabel = QStringLiteral("(\" ") + kPhi + QLatin1Char(')');
    FakeHost h;
    EXPECT_EQ(NumberDrill(h, 29), 0.136f);
    EXPECT_EQ(h.state.XLabel, drillLabel);
    EXPECT_EQ(NumberDrill(h, 1), 0.228f);
    EXPECT_EQ(NumberDrill(h, 78), 0.016f);
    EXPECT_TRUE(h.messages.empty());
    // 0 and 79 bracket the accepted range of 1 to 78; NumberDrill takes a uint8_t, so the values
    // are built in that type.
    for (uint8_t n : {uint8_t(0), uint8_t(79)}) {
        FakeHost f;
        EXPECT_EQ(NumberDrill(f, n), 0.0f);
        expectOneMessage(f, "Select a number between 1 and 78, inclusive!", Mb::Exclamation, "Number Drill Bits");
        // Even on a refusal the label is set to the drill label.
        EXPECT_EQ(f.state.XLabel, drillLabel);
    }

    FakeHost s;
    s.load(10);
    ScrewDiaKey(s);
    // Screw size 10 gives a diameter of 0.19.
    EXPECT_NEAR(s.x(), 0.19, 1e-12);
    EXPECT_EQ(s.state.XLabel, QStringLiteral("dia(\")"));
    struct Bad {
        double x;
        const char *text;
    };
    // 2.5 is refused as a non-integer, -3 and 15 as outside -2 to 14.
    for (const Bad &b : {Bad{2.5, "Please enter an integer!"}, Bad{-3, "Enter a size between -2 (000) and 14"},
                         Bad{15, "Enter a size between -2 (000) and 14"}}) {
        FakeHost f;
        f.load(b.x);
        ScrewDiaKey(f);
        EXPECT_TRUE(f.state.XReg.is("ZZZ"));
        expectOneMessage(f, b.text, Mb::Exclamation, "Machine Screw Sizes");
    }
    // A base number is no screw size: the key's own (empty) box, nothing entered.
    for (void (*key)(Host &) : {ScrewDiaKey, TapDrillMS}) {
        FakeHost f;
        f.load(0);
        // x is overwritten with the base-number text "#101b" after loading, so both keys see a
        // value that is not a plain number.
        f.state.XReg = Value(QStringLiteral("#101b"));
        key(f);
        EXPECT_TRUE(f.state.XReg.is("ZZZ"));
        ASSERT_EQ(f.messages.size(), 1u);
        EXPECT_TRUE(f.messages[0].text.isEmpty());
    }
}

TEST(DrillsAndScrews, TapDrills)
{
    const QString drillLabel = QStringLiteral("(\" ") + kPhi + QLatin1Char(')');
    struct Good {
        double x;
        double value;
        int drill;
    };
    // x holds the size plus the threads per inch over 100: 8.32 is #8-32 and gives drill #29 at
    // 0.136. 8.33 gives the same drill, while 8.34 is refused below.
    for (const Good &g : {Good{8.32, 0.136, 29}, Good{8.33, 0.136, 29}, Good{8.4, 0.1405, 28}, Good{-2, 0.026, 71}, Good{-1.5, 0.035, 65},
                          Good{0, 0.052, 55}, Good{1.72, 0.0595, 53}, Good{14.24, 0.201, 7}, Good{10.3, 0.157, 22}}) {
        FakeHost h;
        // y is loaded as 5 and must still be 5 afterwards: the tap drill lookup replaces x only.
        h.load(g.x, 5);
        TapDrillMS(h);
        EXPECT_NEAR(h.x(), g.value, 1e-12) << g.x;
        EXPECT_EQ(h.state.XLabel, drillLabel + QStringLiteral(" #") + QString::number(g.drill)) << g.x;
        EXPECT_EQ(h.engine.stack().y.toDouble(), 5.0); // y is still y
        EXPECT_TRUE(h.messages.empty()) << g.x;
    }
    struct Bad {
        double x;
        const char *text;
    };
    for (const Bad &b : {Bad{8.34, "For MS #8 use 8.32, 8.36 or 8.40"}, Bad{4, "MS #4-0 is not an existing screw!"},
                         Bad{7.4, "MS #7-40 is not an existing screw!"}, Bad{13.2, "MS #13-20 is not an existing screw!"},
                         Bad{15.2, "The integer portion must be between -2 (000) and 14!"},
                         Bad{-3, "The integer portion must be between -2 (000) and 14!"},
                         Bad{1.5, "For MS #1 use 1.64 or 1.72"}}) {
        FakeHost h;
        h.load(b.x, 5);
        TapDrillMS(h);
        EXPECT_TRUE(h.state.XReg.is("ZZZ")) << b.x;
        // A refusal clears the label, unlike the screw diameter key's refusals.
        EXPECT_TRUE(h.state.XLabel.isEmpty());
        EXPECT_EQ(h.engine.stack().y.toDouble(), 5.0);
        expectOneMessage(h, b.text, Mb::Exclamation, "Machine Screw Tap Size Error!");
    }
}

// Every numbered screw of the UNC and UNF thread charts (ASME B1.1) gets the
// tap drill its chart names, #8-32 among them.
TEST(DrillsAndScrews, TapDrillsAgreeWithTheThreadCharts)
{
    for (const char *name : {"unc", "unf"}) {
        // The charts are read by name; a chart that fails to load stops only that name's checks.
        const std::optional<ChartData> chart = loadChart(QLatin1String(name));
        ASSERT_TRUE(chart) << name;
        int screws = 0;
        for (const QStringList &row : chart->rows) {
            // Size 0 takes #55 whatever its threads.
            if (!row[0].startsWith(QLatin1Char('#')) || row[0] == QLatin1String("#0"))
                continue;
            ++screws;
            const QString thread = row[0].mid(1) + QLatin1Char('-') + row[1];
            FakeHost h;
            // "#8" with 32 threads becomes 8 + 32/100 = 8.32, the form TapDrillMS reads.
            h.load(row[0].mid(1).toInt() + row[1].toInt() / 100.0);
            TapDrillMS(h);
            EXPECT_TRUE(h.messages.empty()) << name << ' ' << thread.toStdString();
            // The label must end with a space and the chart's drill name, and x must equal that
            // drill's size as drillSize reads it.
            EXPECT_TRUE(h.state.XLabel.endsWith(QLatin1Char(' ') + row[3])) << thread.toStdString();
            EXPECT_NEAR(h.x(), drillSize(row[3]), 1e-9) << thread.toStdString();
        }
        // At least nine numbered screws per chart, so an empty or badly parsed chart cannot pass
        // with no checks run.
        EXPECT_GE(screws, 9) << name;
    }
}

} // namespace
} // namespace vel::test

namespace vel {
namespace {
using test::FakeHost;

// Thinner wire is never heavier or wider: a table entry out of line (a
// misplaced decimal point) shows as a step the wrong way.
TEST(WireTables, ValuesFallWithTheGauge)
{
    auto sizes = [](void (*fn)(Host &), int first, int last, int shift) {
        // Each gauge gets its own host, so one gauge's state cannot affect the next reading.
        std::vector<double> out;
        for (int awg = first; awg <= last; ++awg) {
            FakeHost h;
            h.load(awg, 0, shift);
            fn(h);
            out.push_back(h.x());
        }
        return out;
    };
    // The ranges are each table's accepted gauges: 4 to 50 heavy, 14 to 50 single, 0 to 60 per
    // pound.
    const std::vector<double> heavy = sizes(HalfHeavyDia, 4, 50, 0);
    const std::vector<double> single = sizes(HalfSingleDia, 14, 50, 0);
    // Weight per pound is the reciprocal measure: ohms per pound rise.
    const std::vector<double> perPound = sizes(WireResKey, 0, 60, Mod::Alt | Mod::Ctrl);
    for (size_t i = 1; i < heavy.size(); ++i)
        EXPECT_LT(heavy[i], heavy[i - 1]) << "half-size heavy " << 4 + i;
    for (size_t i = 1; i < single.size(); ++i)
        EXPECT_LT(single[i], single[i - 1]) << "half-size single " << 14 + i;
    // Index i is the gauge itself, because the per-pound range starts at 0.
    for (size_t i = 1; i < perPound.size(); ++i)
        EXPECT_GT(perPound[i], perPound[i - 1]) << "ohms per pound at AWG " << i;
}

} // namespace
} // namespace vel

// The wire and hardware keys pressed on the engine: what is entered and what
// the stack keeps.
#include "support/engine_keys.h"

namespace vel::test {
namespace {

struct TablesKeys : EngineKeys {
    TablesKeys()
    {
        allowed = {"NumberDrill", "FindDia", "AwgBuildKey", "TapDrillMS", "SheetSteelThk", "AluminumDCR"};
        v.settings.InsulationBuild = 2;
    }
    void expectBox() { p.ui_.answers.push_back(Mb::OK); }
    Message takeMessage() { return p.ui_.takeMessage(); }
};

TEST(TablesThroughKeys, NumberDrillEntersItsDiameter)
{
    TablesKeys f;
    f.v.TablesActive = true; // the Tables keypad on show
    f.enter(QStringLiteral("29"));
    f.press(Keypad::Tables, 21);
    EXPECT_EQ(f.entries(), 1);
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 0.136);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("(\" ") + QChar(0xED) + QLatin1Char(')')));

    // Outside the byte range: the dispatcher's overflow report, 0 entered.
    f.enter(QStringLiteral("300"));
    f.expectBox();
    f.press(Keypad::Tables, 21);
    EXPECT_EQ(f.takeMessage().text, QStringLiteral("Number outside of range: ± 1.8e308, & ± 4.9e-324"));
    EXPECT_EQ(f.x().toDouble(), 0.0);
}

TEST(TablesThroughKeys, BundleDiameterConsumesY)
{
    TablesKeys f;
    f.enter(QStringLiteral("1"));
    f.enter(QStringLiteral("3"));
    f.enter(QStringLiteral("0.05"));
    f.press(Keypad::Magnetics, 19);
    EXPECT_EQ(f.entries(), 2);
    EXPECT_NEAR(f.x().toDouble(), 0.1075, 1e-9);
    EXPECT_EQ(f.calc().stack().values[1].toDouble(), 1.0);
}

TEST(TablesThroughKeys, BareAreaKeepsTheEntryBelowTheGauge)
{
    TablesKeys f;
    f.enter(QStringLiteral("7"));
    f.enter(QStringLiteral("36"));
    f.press(Keypad::Magnetics, 15, Mod::Ctrl);
    ASSERT_EQ(f.entries(), 3);
    EXPECT_EQ(f.calc().stack().values[1].toDouble(), 7.0);
    EXPECT_NEAR(f.calc().stack().values[2].toDouble(), 0.005, 1e-12);
    EXPECT_NEAR(f.x().toDouble(), 25, 1e-4);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("CMAb(36)")));

    // With the gauge alone on the stack the diameter takes its place.
    TablesKeys g;
    g.enter(QStringLiteral("36"));
    g.press(Keypad::Magnetics, 15, Mod::Ctrl);
    ASSERT_EQ(g.entries(), 2);
    EXPECT_NEAR(g.calc().stack().values[1].toDouble(), 0.005, 1e-12);
}

TEST(TablesThroughKeys, RefusedTapDrillLeavesYForTheNextKey)
{
    TablesKeys f;
    f.enter(QStringLiteral("3"));
    f.enter(QStringLiteral("8.34"));
    f.expectBox();
    f.press(Keypad::Tables, 10);
    EXPECT_EQ(f.takeMessage().text, QStringLiteral("For MS #8 use 8.32, 8.36 or 8.40"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.calc().stack().y.toDouble(), 3.0);
}

// At SCI 9 the tap drill's label and value fill more than the line: the
// label goes whole below its value, so that "#21" and 1.59e-01 never read
// as 211.59.
TEST(TablesThroughKeys, TapDrillLabelStaysApartFromItsValue)
{
    TablesKeys f;
    f.v.DisplayMode = 1;
    f.v.DisplayDigits = 9;
    f.enter(QStringLiteral("10.32"));
    f.press(Keypad::Tables, 10);
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 0.159);
    const std::vector<QString> lines = f.tapeText();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("1.590000000e-01"));
    EXPECT_EQ(lines.back(), (QStringLiteral("(\" ") + QChar(0xED) + QStringLiteral(") #21")).leftJustified(23));
}

} // namespace
} // namespace vel::test

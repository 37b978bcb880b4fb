// The wire and hardware keys pressed on the engine: what is entered and what
// the stack keeps.
#include "support/engine_keys.h"

#include <cmath>
#include <string>
#include <vector>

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

bool finite(const Value &v)
{
    return !v.isNumber() || std::isfinite(v.number());
}

// A value as a failure names it: a number with all its digits, or the text.
std::string shown(const Value &v)
{
    return (v.isNumber() ? QString::number(v.number(), 'g', 17) : v.isText() ? v.text() : QString()).toStdString();
}

// The entries the stack lists, bottom first.
std::vector<std::string> listed(EngineKeys &f)
{
    const StackState &s = f.calc().stack();
    std::vector<std::string> entries;
    for (int i = 1; i < s.depth; ++i)
        entries.push_back(shown(s.values[size_t(i)]));
    return entries;
}

// What a wire key left where the user looks: every entry, x, y and last x a
// number that holds, and no tape line writing anything else.
void expectAllFinite(EngineKeys &f, const std::string &what)
{
    const StackState &s = f.calc().stack();
    for (int i = 1; i < s.depth; ++i)
        EXPECT_TRUE(finite(s.values[size_t(i)])) << what;
    EXPECT_TRUE(finite(f.v.XReg)) << what;
    EXPECT_TRUE(finite(f.calc().stack().y)) << what;
    EXPECT_TRUE(finite(f.calc().stack().lastX)) << what;
    for (const QString &line : f.tapeText())
        EXPECT_FALSE(line.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                     line.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            << what << ": " << line.toStdString();
}

const char *const kExtremes[] = {"-1e4", "-3e38", "-1e308", "1e308", "1e-308"};

// The AWG key's every form with x far past any gauge, area or diameter,
// entered above 7: the words each form says and what x becomes. The Ctrl
// form refuses a gauge whose bare area (and further on, diameter) no number
// holds before it enters anything: the stack, the tape and x stay as they
// were, where an infinity entered would never have been written.
TEST(TablesThroughKeys, AwgKeyInEveryFormAtTheEndsOfTheRange)
{
    const QString overflow = QStringLiteral("Number outside of range: ± 1.8e308, & ± 4.9e-324");
    const QString table = QStringLiteral("Number outside of range: - 3 to 60");
    const QString search = QStringLiteral(
        "Diameter outside of range: 0.0006 to 0.2098 inches\rContact magnet wire supplier for more information");
    const QString bare = QStringLiteral("Please select an AWG > -332.7.");
    const QString fine = QStringLiteral("AWG number is greater than 56, use Single Build Insulation.");
    const QString noWeight =
        QStringLiteral("No data for this size (AWG %1) Heavy, Triple or Quad Build Insulation wire.");
    constexpr double kUnchanged = -1; // nothing entered
    const struct {
        int form;
        std::vector<const char *> xs;
        QString message; // the last one shown; empty for none
        double x;        // x afterwards
    } rows[] = {
        {Mod::None, {"-1e4", "-3e38", "-1e308", "1e-308"}, fine, 0},
        {Mod::None, {"1e308"}, QStringLiteral("AWG number is less than 4, use Single Build Insulation."), 0},
        {Mod::Shift, {"-1e4"}, table, 0},
        {Mod::Shift, {"-3e38", "-1e308", "1e308"}, overflow, 0},
        {Mod::Shift, {"1e-308"}, {}, 112963.21}, // gauge 0
        {Mod::Ctrl, {"-1e4", "-3e38", "-1e308"}, bare, kUnchanged},
        {Mod::Ctrl, {"1e308"}, {}, 0},
        {Mod::Ctrl, {"1e-308"}, {}, 105534.5},
        {Mod::ShiftCtrl, {"-1e4"}, noWeight.arg(QLatin1String("-1e4")), 0},
        {Mod::ShiftCtrl, {"-3e38", "-1e308", "1e308"}, overflow, 0},
        {Mod::ShiftCtrl, {"1e-308"}, noWeight.arg(QLatin1String("1e-308")), 0},
        {Mod::Alt, {"-1e4"}, table, 0},
        {Mod::Alt, {"-3e38", "-1e308", "1e308"}, overflow, 0},
        {Mod::Alt, {"1e-308"}, {}, 0.3361},
        {Mod::ShiftAlt, {"-1e4", "-3e38", "-1e308", "1e308", "1e-308"}, search, 999},
        {Mod::CtrlAlt, {"-1e4"}, table, 0},
        {Mod::CtrlAlt, {"-3e38", "-1e308", "1e308"}, overflow, 0},
        {Mod::CtrlAlt, {"1e-308"}, {}, 0.3361 * 25.4},
        {Mod::ShiftCtrlAlt, {"-1e4", "-3e38", "-1e308", "1e308", "1e-308"}, search, 999},
    };
    for (const auto &row : rows)
        for (const char *x : row.xs) {
            const std::string what = "form " + std::to_string(row.form) + " x " + x;
            TablesKeys f;
            f.p.ui_.allowUnexpected = true;
            f.enter(QStringLiteral("7"));
            f.calc().enterNumber(QString::fromLatin1(x));
            const std::vector<std::string> stack = listed(f);
            const std::vector<QString> tape = f.tapeText();
            const std::string xBefore = shown(f.x());
            f.press(Keypad::Magnetics, 15, row.form);

            const std::vector<Message> &boxes = f.p.ui_.messages;
            const QString said = boxes.empty() ? QString() : boxes.back().text;
            EXPECT_EQ(said.toStdString(), row.message.toStdString()) << what;
            expectAllFinite(f, what);
            if (row.x == kUnchanged) {
                EXPECT_EQ(listed(f), stack) << what;
                EXPECT_EQ(f.tapeText(), tape) << what;
                EXPECT_EQ(shown(f.x()), xBefore) << what;
                EXPECT_EQ(shown(f.v.XReg), xBefore) << what;
                continue;
            }
            // The Ctrl form enters the bare diameter in place of the gauge
            // and the area above it.
            EXPECT_EQ(f.entries(), row.form == Mod::Ctrl ? 3 : 2) << what;
            EXPECT_EQ(f.calc().stack().values[1].toDouble(), 7.0) << what;
            EXPECT_NEAR(f.x().toDouble(), row.x, 1e-6 * std::max(1.0, row.x)) << what;
        }
}

// Just inside the Ctrl form's range both results are entered, the area
// still a single; at the bound the gauge is refused.
TEST(TablesThroughKeys, BareAreaRangeEndsWhereTheAreaPassesASingle)
{
    TablesKeys f;
    f.calc().enterNumber(QStringLiteral("-332.6"));
    f.press(Keypad::Magnetics, 15, Mod::Ctrl);
    ASSERT_EQ(f.entries(), 2);
    EXPECT_NEAR(f.calc().stack().values[1].toDouble(), 1.8167e16, 1e12);
    EXPECT_GT(f.x().toDouble(), 3.3e38);
    EXPECT_LE(f.x().toDouble(), 3.4e38);

    TablesKeys g;
    g.calc().enterNumber(QStringLiteral("-332.7"));
    g.expectBox();
    g.press(Keypad::Magnetics, 15, Mod::Ctrl);
    const Message m = g.takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Please select an AWG > -332.7."));
    EXPECT_EQ(m.icon(), Mb::Exclamation);
    EXPECT_EQ(g.entries(), 1);
    EXPECT_EQ(g.x().toDouble(), -332.7);
    EXPECT_EQ(g.tapeText().size(), 1u);
}

// The other wire keys of the Magnetics and Tables keypads, in every form,
// with x far past their tables: whatever each says, nothing past the range
// is entered and none enters more than its one result.
TEST(TablesThroughKeys, WireKeysAtTheEndsOfTheRangeEnterOnlyNumbersThatHold)
{
    const std::pair<int, int> keys[] = {
        {Keypad::Magnetics, 14}, {Keypad::Magnetics, 19}, {Keypad::Tables, 3},  {Keypad::Tables, 4},
        {Keypad::Tables, 12},    {Keypad::Tables, 13},    {Keypad::Tables, 14}, {Keypad::Tables, 15},
    };
    for (const auto &[keypad, button] : keys)
        for (int form = Mod::None; form <= Mod::ShiftCtrlAlt; ++form)
            for (const char *x : kExtremes) {
                const std::string what = "keypad " + std::to_string(keypad) + " button " + std::to_string(button) +
                                         " form " + std::to_string(form) + " x " + x;
                TablesKeys f;
                f.allowed.insert({"WireResKey", "HalfSizeDCR", "HalfHeavyDia", "HalfHeavyCMA", "HalfSingleDia",
                                  "HalfSingleCMA"});
                f.p.ui_.allowUnexpected = true;
                f.enter(QStringLiteral("7"));
                f.calc().enterNumber(QString::fromLatin1(x));
                f.press(keypad, button, form);
                expectAllFinite(f, what);
                EXPECT_LE(f.entries(), 2) << what;
            }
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

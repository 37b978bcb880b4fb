// The reference tables as their keys open them: what is pushed or replaced,
// the constants key's stored factor and tooltip, and the tables' values in
// another locale.
#include "support/converter_picks.h"
#include "support/engine_keys.h"
#include "platform/numtext.h"

using namespace vel;
using namespace vel::test;

namespace {

// The hook records every call, and only ConvertFactorKey and "frm"-prefixed operations report
// true. Modal dialogs are answered by answer() with the row picked in choose().
struct TablesFixture : EngineKeys, TableRowPick {
    TablesFixture()
    {
        h.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return op == QStringLiteral("ConvertFactorKey") || op.startsWith(QStringLiteral("frm"));
        };
        p.ui_.onModal = [this](QDialog *d) { return answer(d); };
    }
    // An empty name is the cancel case: no row is picked.
    void choose(int keypad, int button, int shift, const QString &name)
    {
        row = name;
        press(keypad, button, shift);
    }
    // values runs from the bottom, so y is at depth − 2: with a depth of 2 that is index 0. At
    // least two entries are required.
    Value y() { return calc().stack().values[size_t(calc().depth() - 2)]; }
};

TEST(ReferenceTables, ConstantIsPushedAndBecomesTheKeysFactor)
{
    TablesFixture f;
    f.enter(QStringLiteral("7"));
    f.choose(Keypad::Convert, 16, 0, QStringLiteral("Boltzmann constant, k"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.y().toDouble(), 7);
    EXPECT_EQ(f.x().toDouble(), 1.380649e-23);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("J/øK")));
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 1.380649e-23);
    // Only key 16 is stored, and exactly once.
    EXPECT_EQ(f.h.convertStored, std::vector<int>{16}); // the button shows the constant's tip
    EXPECT_EQ(f.v.convert.ConvertTips[16], QStringLiteral("Boltzmann constant, k"));

    // Cancel enters nothing and keeps the stored factor.
    f.choose(Keypad::Convert, 16, Mod::Shift, QString());
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 1.380649e-23);
}

TEST(ReferenceTables, UnitlessConstantIsPushedButNotStored)
{
    TablesFixture f;
    f.enter(QStringLiteral("7"));
    f.choose(Keypad::Convert, 16, 0, QStringLiteral("Fine structure constant, à"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.y().toDouble(), 7);
    EXPECT_EQ(f.x().toDouble(), 7.297353e-3);
    // A constant without units is entered, but it leaves the key's factor at 0 and the mask empty.
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 0);
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
}

TEST(ReferenceTables, PrefixReachesTheTapeInTheTapeCharacters)
{
    TablesFixture f;
    f.v.TablesActive = true; // the Tables keypad on show
    f.enter(QStringLiteral("5"));
    f.choose(Keypad::Tables, 16, Mod::Ctrl, QStringLiteral("micro"));
    // The factor replaces x.
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 1e-6);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("æ "))) << f.lastTapeLine().toStdString();
    // Cancel enters nothing.
    const int before = f.entries();
    f.choose(Keypad::Tables, 16, Mod::Ctrl, QString());
    EXPECT_EQ(f.entries(), before);
}

TEST(ReferenceTables, SpecificGravityIsPushedWithItsTag)
{
    TablesFixture f;
    f.enter(QStringLiteral("3"));
    // Ctrl on Convert key 5 opens the specific-gravity table.
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QStringLiteral("Potassium (K)"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.x().toDouble(), 0.87);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("SG "))) << f.lastTapeLine().toStdString();
    // No conversion is remembered for the key.
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
}

TEST(ReferenceTables, SpecificGravityIsReadInTheCommaLocale)
{
    // In this locale the decimal separator is a comma. Results are taken first and the locale is
    // reset before any check, so that no later test runs in it.
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    TablesFixture f;
    f.enter(QStringLiteral("3"));
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QStringLiteral("Aluminum (Al)"));
    const double x = f.x().toDouble();
    const int entries = f.entries();
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QString());
    const int afterCancel = f.entries();
    setNumLocale({});
    // 2.7 shows that the table's value was read in the comma locale.
    EXPECT_EQ(x, 2.7);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(afterCancel, 2);
}

} // namespace

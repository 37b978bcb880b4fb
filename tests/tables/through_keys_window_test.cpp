// The letter-drill keypad the Tables keypad's Shift+Bits lays on the main
// window's buttons.
#include "keypads/keypad_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

struct TablesKeys : KeypadFixture {
    TablesKeys()
    {
        allowed = {"NumberDrill", "FindDia", "AwgBuildKey", "TapDrillMS", "SheetSteelThk", "AluminumDCR"};
        v.settings.InsulationBuild = 2;
    }
};

TEST(TablesThroughKeys, ShiftBitsShowsTheLetterDrills)
{
    TablesKeys f;
    // Shows the Tables keypad first, so that button 21 with Shift is its Bits key and not a key of
    // whatever keypad the fixture starts on.
    f.w.TablesKeypad();
    f.enter(QStringLiteral("5"));
    // Shift+Bits swaps the keypad instead of computing anything, which is why the stack keeps its
    // single entry and x stays 5.
    f.press(Keypad::Tables, 21, Mod::Shift);
    EXPECT_EQ(f.entries(), 1); // nothing entered
    EXPECT_EQ(f.x().toDouble(), 5.0);
    EXPECT_EQ(f.v.KeypadId, Keypad::LetterDrills);
    EXPECT_FALSE(f.v.TablesActive);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Letter Drills"));
    EXPECT_TRUE(f.w.lblCnvrt->isVisibleTo(&f.w));
    EXPECT_FALSE(f.w.cmdF11->isEnabled());
    EXPECT_FALSE(f.w.cmdF12->isEnabled());
    EXPECT_EQ(f.w.cmdFunctions[15]->text(), QStringLiteral("A"));
    EXPECT_EQ(f.w.cmdFunctions[15]->toolTip(), QString::fromUtf8(" Letter A drill is 0.2340\" Ø "));
    EXPECT_EQ(f.w.cmdFunctions[0]->text(), QStringLiteral("W/X"));
    EXPECT_EQ(f.w.cmdFunctions[19]->toolTip(),
              QString::fromUtf8(" Letter Y drill is 0.4040\" Ø and Letter Z drill is 0.4130\" Ø "));
    EXPECT_EQ(f.w.cmdFunctions[3]->font().family(), QStringLiteral("Small Fonts"));

    // A press on a letter runs nothing and keeps the letters.
    f.calls.clear();
    f.press(Keypad::LetterDrills, 3);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.w.cmdFunctions[3]->text(), QStringLiteral("L"));
    EXPECT_EQ(f.entries(), 1);

    // F9 leaves them.
    f.w.TablesKeypad();
    // Calling TablesKeypad again puts the Tables captions back, Bits on button 21, and enables
    // F11, which the letter keypad had disabled.
    EXPECT_EQ(f.w.cmdFunctions[21]->text(), QStringLiteral("Bits"));
    EXPECT_TRUE(f.w.cmdF11->isEnabled());
}

} // namespace
} // namespace vel::test

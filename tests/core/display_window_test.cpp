// The Display key and the notation buttons.
#include "fixture.h"

namespace vel::test {
namespace {

// The user's notation comes back on its button.
TEST_F(CalcTest, ResetDisplayChecksTheUsersNotation)
{
    w.optFix_Click(1);
    w.calc().saveDisplay(6);
    w.calc().resetDisplay();
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_TRUE(w.optFix[1]->isChecked());
}

TEST_F(CalcTest, DigitsKeyShowsTheCountOnItsCaption)
{
    type(QStringLiteral("4"));
    w.cmdDigits_Click();
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("Display(4)"));
    EXPECT_TRUE(entry().isEmpty());

    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    w.cmdDigits_Click();
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_EQ(entries(), 1) << "x leaves the stack";
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("Display(3)"));
    EXPECT_EQ(w.lstStack->count(), 1);
}

TEST_F(CalcTest, DigitsKeySetsWordSizeOnBinaryKeypad)
{
    // Typed first: releasing a key re-applies the keypad, which ends Binary mode
    // on any keypad but Binary.
    type(QStringLiteral("8"));
    v.BinaryMode = true;
    w.cmdDigits_Click();
    EXPECT_EQ(v.WordSize, 8.0f);
    for (int i : {3, 8, 9, 20})
        EXPECT_FALSE(w.cmdFunctions[size_t(i)]->isEnabled()) << i;
    type(QStringLiteral("16"));
    v.BinaryMode = true;
    w.cmdDigits_Click();
    for (int i : {3, 8, 9, 20})
        EXPECT_TRUE(w.cmdFunctions[size_t(i)]->isEnabled()) << i;
}

} // namespace
} // namespace vel::test

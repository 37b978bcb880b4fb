// The number entry's rules, through the engine's verbs.
#include "support/engine_fixture.h"

namespace vel::test {
namespace {

TEST_F(EngineTest, SeparatorKeyAddsOneSeparator)
{
    for (int key : {2, 10, 10, 5})
        calc.typeDigit(key);
    EXPECT_EQ(entry(), QStringLiteral("2.5"));
}

TEST_F(EngineTest, CommaLocaleTypesAComma)
{
    CommaLocale comma(h);
    for (int key : {1, 10, 10, 5})
        calc.typeDigit(key);
    EXPECT_EQ(entry(), QStringLiteral("1,5"));
    calc.enter();
    EXPECT_EQ(x(), 1.5);
    EXPECT_EQ(lastLine(), QStringLiteral("1,50"));
}

TEST_F(EngineTest, ExponentAndChangeSignEditTheEntry)
{
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("1e"));
    calc.escape();

    type(QStringLiteral("25"));
    calc.exponent();
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("25e"));
    calc.changeSign();
    EXPECT_EQ(entry(), QStringLiteral("25e-"));
    calc.changeSign();
    EXPECT_EQ(entry(), QStringLiteral("25e"));
    type(QStringLiteral("3"));
    calc.changeSign();
    calc.changeSign();
    EXPECT_EQ(entry(), QStringLiteral("25e3"));
    calc.escape();

    type(QStringLiteral("2.50"));
    calc.changeSign();
    EXPECT_EQ(entry(), QStringLiteral("-2.5"));
}

TEST_F(EngineTest, ChangeSignOnEmptyEntryNegatesX)
{
    enter(QStringLiteral("4"));
    calc.changeSign();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), -4);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("CHS")));
    calc.changeSign();
    EXPECT_EQ(x(), 4);
}

TEST_F(EngineTest, BackspaceReopensExponentAndBaseNumbers)
{
    type(QStringLiteral("3e"));
    calc.backspace();
    EXPECT_FALSE(calc.exponentTyped());
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("3e"));
    calc.escape();

    calc.setEntering(true);
    calc.setEntry(QStringLiteral("#101b"));
    calc.setBaseNumberDone(true);
    calc.backspace();
    EXPECT_TRUE(calc.baseDigitEntry());
    EXPECT_FALSE(calc.baseNumberDone());
    EXPECT_EQ(entry(), QStringLiteral("#101"));
}

TEST_F(EngineTest, ModKeyOnBinaryKeypadEntersTheRemainder)
{
    v.BinaryMode = true;
    calc.changeSign();
    EXPECT_EQ(v.Stack[size_t(v.StackDepth - 1)].toString(), QStringLiteral("0"));
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Mod")));
}

} // namespace
} // namespace vel::test

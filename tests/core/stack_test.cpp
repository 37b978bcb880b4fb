// Enter and the stack keys on the engine, including the entries Enter must refuse.
#include "platform/numtext.h"
#include "support/engine_fixture.h"

#include <limits>

namespace vel::test {
namespace {

using Stack = std::vector<double>;

// Enter with 5 typed pushes it, and Enter again duplicates x, leaving two 5s, y and last x at 5,
// and dropSwap on.
TEST_F(EngineTest, TypedNumberEntersAndEnterDuplicates)
{
    enter(QStringLiteral("5"));
    calc.enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 5);
    EXPECT_EQ(y(), 5);
    EXPECT_EQ(calc.stack().y.toDouble(), 5);
    EXPECT_EQ(calc.stack().lastX.toDouble(), 5);
    EXPECT_TRUE(calc.stackKeys().dropSwap);
}

// On an empty stack with nothing typed, Enter pushes 0, which the tape writes as 0.00.
TEST_F(EngineTest, EnterAtStartUpAddsAZeroEntry)
{
    calc.enter();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(calc.stackKeys().dropSwap);
    EXPECT_EQ(lastLine(), QStringLiteral("0.00"));
}

// An exponent mark without digits counts as exponent 0, so 12e enters 12 with no message.
TEST_F(EngineTest, ExponentWithoutDigitsMeansZero)
{
    enter(QStringLiteral("12e"));
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(x(), 12);
    EXPECT_EQ(lastLine(), QStringLiteral("12.00"));
}

// 1e400 is past the largest double, so it gives one critical-icon message and nothing is pushed.
TEST_F(EngineTest, OverflowMessageIsCritical)
{
    enter(QStringLiteral("1e400"));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].icon(), Mb::Critical);
    EXPECT_TRUE(h.messages[0].title.endsWith(QStringLiteral(" Error!")));
    EXPECT_EQ(entries(), 0);
}

// #1F, holding the hex digit F, is taken as hex (#1Fh); #123 is refused with the indicator
// message, leaving the entries 4 and #1Fh.
TEST_F(EngineTest, BaseNumberWithoutLetterIsRefusedOrTakenAsHex)
{
    v.BinaryMode = true; // where "#" starts a base number
    enter(QStringLiteral("4"));
    enter(QStringLiteral("#1F"));
    EXPECT_EQ(calc.stack().values[size_t(calc.depth() - 1)].toString(), QStringLiteral("#1Fh"));
    EXPECT_EQ(lastLine(), QStringLiteral("#1Fh"));

    enter(QStringLiteral("#123"));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Binary indicator (b, d, h, o) required"));
    EXPECT_EQ(h.messages[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(calc.stack().y.toDouble(), 4);
}

// Typing 9 and then deleting it empties the box, so Enter duplicates 8 once: 7, 8, 8.
TEST_F(EngineTest, EnterAfterEntryDeletedPushesXOnce)
{
    enter(QStringLiteral("7"));
    enter(QStringLiteral("8"));
    calc.typeDigit(9);
    calc.backspace();
    calc.enter();
    EXPECT_EQ(stack(), (Stack{7, 8, 8}));
    EXPECT_EQ(calc.stack().y.toDouble(), 8);
}

TEST_F(EngineTest, EnterOnAFullStackSaysTheStackIsFull)
{
    // The message names 32765 entries at depth 32766 (int16 max minus 1), so depth runs one above
    // the entry count; pushing 1 is refused and the depth stays.
    h.editStack([](StackState &s) { s.depth = std::numeric_limits<int16_t>::max() - 1; });
    enter(QStringLiteral("1"));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("The stack is full (32765 entries).\rDrop entries or Reset to make room."));
    EXPECT_EQ(h.messages[0].title, QStringLiteral("cmdEnter Error!"));
    EXPECT_EQ(calc.depth(), std::numeric_limits<int16_t>::max() - 1);
    EXPECT_EQ(entry(), QStringLiteral("1")); // the typed number is not lost
}

// After 2, 3 and Drop, last x is 3; Last x pushes it and keeps the typed 9 in the box.
TEST_F(EngineTest, LastXPushesLastXAndKeepsTheTypedText)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    calc.drop();
    type(QStringLiteral("9"));
    calc.lastX();
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(entry(), QStringLiteral("9"));
    EXPECT_EQ(lastLine(), QStringLiteral("Lastx") + QString(14, QLatin1Char(' ')) + QStringLiteral("3.00"));
}

TEST_F(EngineTest, DropRemovesXAndEmptiesTheStack)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("6"));
    calc.drop();
    EXPECT_EQ(stack(), (Stack{4}));
    EXPECT_EQ(calc.stack().lastX.toDouble(), 6);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Drop")));
    // Dropping the only entry empties the stack and turns dropSwap off.
    calc.drop();
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(calc.stackKeys().dropSwap);
    const int lines = v.tape.count();
    calc.drop(); // empty stack: only the focus moves
    EXPECT_EQ(v.tape.count(), lines);
}

// Swap first enters the typed 3 above 1 and 2, then exchanges the top two: 1, 3, 2.
TEST_F(EngineTest, ExchangeEntersTypedNumberFirst)
{
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    type(QStringLiteral("3"));
    calc.swap();
    EXPECT_EQ(stack(), (Stack{1, 3, 2}));
    EXPECT_EQ(calc.stack().y.toDouble(), 3);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("x<>y")));
}

// Swap needs two entries: with none or one, the stack and the tape stay unchanged.
TEST_F(EngineTest, ExchangeWithFewerThanTwoEntriesDoesNothing)
{
    calc.swap();
    EXPECT_EQ(entries(), 0);
    enter(QStringLiteral("5"));
    const int lines = v.tape.count();
    calc.swap();
    EXPECT_EQ(stack(), (Stack{5}));
    EXPECT_EQ(v.tape.count(), lines);
}

// With Shift latched, Drop, Swap and Last x change neither the entries nor the tape.
TEST_F(EngineTest, StackKeysWithAModifierOnlyFocusTheEntry)
{
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    const int lines = v.tape.count();
    v.ShiftState = Mod::Shift; // latched
    calc.drop();
    calc.swap();
    calc.lastX();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(v.tape.count(), lines);
}

// Esc drops the typed 12 without entering it, so Enter then duplicates 8.
TEST_F(EngineTest, EscDiscardsTheEntryAndEnterThenDuplicates)
{
    enter(QStringLiteral("8"));
    type(QStringLiteral("12"));
    calc.escape();
    EXPECT_TRUE(entry().isEmpty());
    calc.enter();
    EXPECT_EQ(stack(), (Stack{8, 8}));
}

// loadX(true) pushes the typed 5 without a tape line and keeps the text in the box.
TEST_F(EngineTest, QuietLoadAddsTheEntryWithoutItsTapeLine)
{
    type(QStringLiteral("5"));
    calc.loadX(true);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(v.tape.count(), 0);
    EXPECT_EQ(entry(), QStringLiteral("5"));
}

// With KeepFullPrecision, entering the text numToText makes of XReg yields XReg's exact 1/3;
// another number's text, 0.25, gets its own value.
TEST_F(EngineTest, KeepFullPrecisionSurvivesTheRoundedBoxText)
{
    const double third = 1.0 / 3;
    v.KeepFullPrecision = true;
    v.XReg = Value(third);
    calc.enterNumber(numToText(third));
    EXPECT_EQ(x(), third);

    v.XReg = Value(third);
    calc.enterNumber(QStringLiteral("0.25"));
    EXPECT_EQ(x(), 0.25);
}

} // namespace
} // namespace vel::test

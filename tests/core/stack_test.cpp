// Enter and the stack keys, including the entries Enter must refuse.
#include "fixture.h"

#include <functional>
#include <limits>
#include <vector>

namespace vel::test {
namespace {

TEST_F(CalcTest, TypedNumberEntersAndEnterDuplicates)
{
    enter(QStringLiteral("5"));
    w.calc().enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 5);
    EXPECT_EQ(y(), 5);
    EXPECT_EQ(v.YReg.toDouble(), 5);
    EXPECT_EQ(v.LastX.toDouble(), 5);
    EXPECT_TRUE(w.cmdDown->isEnabled());
    EXPECT_TRUE(w.cmdXchgY->isEnabled());
}

TEST_F(CalcTest, EnterAtStartUpAddsAZeroEntry)
{
    EXPECT_FALSE(w.cmdDown->isEnabled());
    w.calc().enter();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(w.cmdDown->isEnabled());
    EXPECT_EQ(lastLine(), QStringLiteral("0.00"));
}

TEST_F(CalcTest, ExponentWithoutDigitsMeansZero)
{
    enter(QStringLiteral("12e"));
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_EQ(x(), 12);
    EXPECT_EQ(lastLine(), QStringLiteral("12.00"));
}

// Entries that cannot be read as a number are refused with a message, and
// the stack, y and the stack list stay exactly as they were.
struct RefusedCase {
    const char *typed;
    const char *message;
};

class RefusedEntry : public CalcTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, LeavesTheStackAsItWas)
{
    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    const int lines = w.vp().tape.count();
    const QString stackRows = w.lstStack->item(w.lstStack->count() - 1)->text();
    expectMessage();
    // Typed through the pad keys ("25e-" needs EEX and change sign).
    w.calc().setEntering(true);
    w.txtXreg->setText(QString::fromLatin1(GetParam().typed));
    w.calc().enter();
    EXPECT_EQ(takeMessage().text.toStdString(), GetParam().message);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(v.YReg.toDouble(), 7);
    EXPECT_EQ(v.XReg.toDouble(), 3);
    EXPECT_EQ(w.vp().tape.count(), lines);
    EXPECT_EQ(w.lstStack->item(w.lstStack->count() - 1)->text(), stackRows);
    // The next operation works on the right two numbers.
    w.cmdMath_Click(3);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(entries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntry, ::testing::Values(
    RefusedCase{"1e400", "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"},
    RefusedCase{"25e-", "Error number 13"},
    RefusedCase{".", "Error number 13"}));

TEST_F(CalcTest, OverflowMessageIsCritical)
{
    expectMessage();
    enter(QStringLiteral("1e400"));
    const Message m = takeMessage();
    EXPECT_EQ(m.icon(), Mb::Critical);
    EXPECT_TRUE(m.title.endsWith(QStringLiteral(" Error!")));
    EXPECT_EQ(entries(), 0);
}

TEST_F(CalcTest, BaseNumberWithoutLetterIsRefusedOrTakenAsHex)
{
    enter(QStringLiteral("4"));
    v.BinaryMode = true;
    type(QStringLiteral("#1F"));
    v.BinaryMode = false;
    w.calc().enter();
    EXPECT_EQ(v.Stack[size_t(v.StackDepth - 1)].toString(), QStringLiteral("#1Fh"));
    EXPECT_EQ(lastLine(), QStringLiteral("#1Fh"));

    expectMessage();
    v.BinaryMode = true;
    type(QStringLiteral("#123"));
    v.BinaryMode = false;
    w.calc().enter();
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Binary indicator (b, d, h, o) required"));
    EXPECT_EQ(m.title, QStringLiteral("Error!"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(v.YReg.toDouble(), 4);
}

TEST_F(CalcTest, EnterAfterEntryDeletedPushesXOnce)
{
    enter(QStringLiteral("7"));
    enter(QStringLiteral("8"));
    type(QStringLiteral("9"));
    QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
    w.calc().enter();
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 8);
    EXPECT_EQ(y(), 8);
    EXPECT_EQ(v.YReg.toDouble(), 8);

    w.calc().typeDigit(9);
    w.calc().backspace();
    w.calc().enter();
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(x(), 8);
    EXPECT_EQ(y(), 8);
}

TEST_F(CalcTest, DigitTypedAfterDeletingStartsANewEntry)
{
    enter(QStringLiteral("7"));
    type(QStringLiteral("9"));
    QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
    type(QStringLiteral("6"));
    w.calc().enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 6);
    EXPECT_EQ(y(), 7);
}

TEST_F(CalcTest, EnterOnAFullStackSaysTheStackIsFull)
{
    v.StackDepth = std::numeric_limits<int16_t>::max() - 1;
    v.Stack.resize(size_t(v.StackDepth) + 2);
    expectMessage();
    enter(QStringLiteral("1"));
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("The stack is full (32765 entries).\rDrop entries or Reset to make room."));
    EXPECT_EQ(m.title, QStringLiteral("cmdEnter Error!"));
    EXPECT_EQ(v.StackDepth, std::numeric_limits<int16_t>::max() - 1);
    EXPECT_EQ(entry(), QStringLiteral("1")); // the typed number is not lost
}

TEST_F(CalcTest, LastXPushesLastXAndKeepsTheTypedText)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    w.cmdMath_Click(3);
    type(QStringLiteral("9"));
    w.calc().lastX();
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(entry(), QStringLiteral("9"));
    EXPECT_EQ(lastLine(), QStringLiteral("Lastx") + QString(14, QLatin1Char(' ')) + QStringLiteral("3.00"));
}

TEST_F(CalcTest, DropRemovesXAndEmptiesTheStack)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("6"));
    w.calc().drop();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 4);
    EXPECT_EQ(v.LastX.toDouble(), 6);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Drop")));
    w.calc().drop();
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_FALSE(w.cmdXchgY->isEnabled());
    const int lines = w.vp().tape.count();
    w.calc().drop(); // empty stack: only the focus moves
    EXPECT_EQ(w.vp().tape.count(), lines);
}

TEST_F(CalcTest, ExchangeEntersTypedNumberFirst)
{
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    type(QStringLiteral("3"));
    w.calc().swap();
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 2);
    EXPECT_EQ(y(), 3);
    EXPECT_EQ(v.YReg.toDouble(), 3);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("x<>y")));
}

TEST_F(CalcTest, ExchangeWithFewerThanTwoEntriesDoesNothing)
{
    w.calc().swap();
    EXPECT_EQ(entries(), 0);
    enter(QStringLiteral("5"));
    const int lines = w.vp().tape.count();
    w.calc().swap();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 5);
    EXPECT_EQ(w.vp().tape.count(), lines);
}

TEST_F(CalcTest, StackKeysWithAModifierOnlyFocusTheEntry)
{
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    const int lines = w.vp().tape.count();
    w.optKey_Click(0); // latch Shift
    w.calc().drop();
    w.calc().swap();
    w.calc().lastX();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(w.vp().tape.count(), lines);
}

TEST_F(CalcTest, EscDiscardsTheEntryAndEnterThenDuplicates)
{
    enter(QStringLiteral("8"));
    type(QStringLiteral("12"));
    w.cmdEsc_Click();
    EXPECT_TRUE(entry().isEmpty());
    w.calc().enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 8);
}

TEST_F(CalcTest, SkipEnterDisplayAddsTheEntryQuietly)
{
    type(QStringLiteral("5"));
    const int lines = w.vp().tape.count();
    w.calc().setQuietEnter(true);
    w.calc().enter();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(w.vp().tape.count(), lines);
    EXPECT_EQ(entry(), QStringLiteral("5"));
}

TEST_F(CalcTest, KeepFullPrecisionSurvivesTheRoundedBoxText)
{
    const double third = 1.0 / 3;
    v.XReg = Value(third);
    w.calc().setEntering(true);
    w.txtXreg->setText(numToText(third));
    v.KeepFullPrecision = true;
    w.calc().enter();
    EXPECT_EQ(x(), third);

    v.XReg = Value(third);
    w.calc().setEntering(true);
    w.txtXreg->setText(QStringLiteral("0.25"));
    w.calc().enter();
    EXPECT_EQ(x(), 0.25);
    v.KeepFullPrecision = false;
}

// Every path that empties the entry box ends the entry: the next Enter
// duplicates x instead of pushing past a stale slot.
TEST_F(CalcTest, EveryPathThatEmptiesTheBoxEndsTheEntry)
{
    struct Case {
        const char *name;
        const char *typed;
        std::function<void(frm_Ostrel &)> key;
        int messages;
    } cases[] = {
        {"digits refused", "13", [](frm_Ostrel &w) { w.cmdDigits_Click(); }, 1},
        {"digits of a point", ".", [](frm_Ostrel &w) { w.cmdDigits_Click(); }, 1},
        {"REG refused", "25", [](frm_Ostrel &w) { w.cmdSTO_Click(); }, 1},
        {"array save", "3.5",
         [](frm_Ostrel &w) {
             w.ToggleMemoryArray();
             w.vp().ShiftState = Mod::Shift;
             w.cmdFunctions_Click(w.ButtonOfRegister(3));
             w.ToggleMemoryArray();
         },
         0},
        {"base digit refused", "",
         [](frm_Ostrel &w) {
             w.vp().BinaryMode = true;
             QTest::keyClicks(w.txtXreg, QStringLiteral("#19o"));
             w.vp().BinaryMode = false;
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform p;
        frm_Ostrel win(p);
        VarPub &vv = win.vp();
        for (const char *n : {"1", "5"}) {
            QTest::keyClicks(win.txtXreg, QLatin1String(n));
            win.calc().enter();
        }
        for (int i = 0; i < c.messages; ++i)
            p.ui_.answers.push_back(Mb::OK);
        QTest::keyClicks(win.txtXreg, QLatin1String(c.typed));
        c.key(win);
        EXPECT_EQ(p.ui_.messages.size(), size_t(c.messages));
        EXPECT_TRUE(win.txtXreg->text().isEmpty());
        EXPECT_FALSE(win.calc().entering());
        EXPECT_FALSE(win.calc().entryActive());
        win.calc().enter();
        std::vector<double> stack;
        for (int i = 1; i < vv.StackDepth; ++i)
            stack.push_back(vv.Stack[size_t(i)].toDouble());
        EXPECT_EQ(stack, (std::vector<double>{1, 5, 5}));
        win.cmdMath_Click(3);
        EXPECT_EQ(vv.Stack[size_t(vv.StackDepth - 1)].toDouble(), 10);
    }
}

// With x alone on the stack an arithmetic key's result (y counts as 0) is
// the only entry, listed and with the stack keys working.
TEST_F(CalcTest, ArithmeticWithASingleEntryKeepsTheResultAsTheOnlyEntry)
{
    const double want[4] = {0, 0, -5, 5};
    for (int key = 0; key < 4; ++key) {
        SCOPED_TRACE(key);
        TestPlatform p;
        frm_Ostrel win(p);
        VarPub &vv = win.vp();
        QTest::keyClicks(win.txtXreg, QStringLiteral("5"));
        win.cmdMath_Click(key);
        ASSERT_EQ(vv.StackDepth, 2);
        EXPECT_EQ(vv.Stack[1].toDouble(), want[key]);
        EXPECT_EQ(win.lstStack->count(), 1);
        EXPECT_TRUE(win.cmdDown->isEnabled());
        win.calc().drop();
        EXPECT_EQ(vv.StackDepth, 1);
    }
    enter(QStringLiteral("5"));
    w.cmdMath_Click(2);
    EXPECT_EQ(lastLine(), QStringLiteral("-") + QString(17, QLatin1Char(' ')) + QStringLiteral("-5.00"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), -5);
}

} // namespace
} // namespace vel::test

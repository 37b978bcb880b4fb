// Enter and the stack through the window: the entry box's own keys, the
// stack list and the arithmetic keys.
#include "fixture.h"

#include <functional>
#include <vector>

namespace vel::test {
namespace {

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
    w.calc().enterNumber(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(takeMessage().text.toStdString(), GetParam().message);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(w.calc().stack().y.toDouble(), 7);
    EXPECT_EQ(v.XReg.toDouble(), 3);
    EXPECT_EQ(w.vp().tape.count(), lines);
    EXPECT_EQ(w.lstStack->item(w.lstStack->count() - 1)->text(), stackRows);
    // The next operation works on the right two numbers.
    w.calc().arithmetic(3);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(entries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntry, ::testing::Values(
    RefusedCase{"1e400", "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"},
    RefusedCase{"25e-", "Error number 13"},
    RefusedCase{".", "Error number 13"}));

TEST_F(CalcTest, EnterAfterEntryDeletedByTheBoxPushesXOnce)
{
    enter(QStringLiteral("7"));
    enter(QStringLiteral("8"));
    type(QStringLiteral("9"));
    QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
    w.calc().enter();
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 8);
    EXPECT_EQ(y(), 8);
    EXPECT_EQ(w.calc().stack().y.toDouble(), 8);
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
             w.cmdFunctions_Click(ButtonOfRegister(3));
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
        for (int i = 1; i < win.calc().depth(); ++i)
            stack.push_back(win.calc().stack().values[size_t(i)].toDouble());
        EXPECT_EQ(stack, (std::vector<double>{1, 5, 5}));
        win.calc().arithmetic(3);
        EXPECT_EQ(win.calc().stack().values[size_t(win.calc().depth() - 1)].toDouble(), 10);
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
        QTest::keyClicks(win.txtXreg, QStringLiteral("5"));
        win.calc().arithmetic(key);
        ASSERT_EQ(win.calc().depth(), 2);
        EXPECT_EQ(win.calc().stack().values[1].toDouble(), want[key]);
        EXPECT_EQ(win.lstStack->count(), 1);
        EXPECT_TRUE(win.cmdDown->isEnabled());
        win.calc().drop();
        EXPECT_EQ(win.calc().depth(), 1);
    }
    enter(QStringLiteral("5"));
    w.calc().arithmetic(2);
    EXPECT_EQ(lastLine(), QStringLiteral("-") + QString(17, QLatin1Char(' ')) + QStringLiteral("-5.00"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), -5);
}

// On the Binary keypad a result wider than the word is listed, copied and
// used by the next key as the tape shows it: cut to the word.
TEST_F(CalcTest, BaseResultCutToTheWordEverywhere)
{
    w.mnuEngBinary_Click();
    v.WordSize = 8;
    for (const char *typed : {"#FFh", "#1h"}) {
        type(QString::fromLatin1(typed));
        QTest::mouseClick(w.cmdEnter, Qt::LeftButton);
    }
    QTest::mouseClick(w.cmdMath[3], Qt::LeftButton);
    ASSERT_EQ(entries(), 1);
    EXPECT_TRUE(lastLine().endsWith(QStringLiteral(" #0h"))) << lastLine().toStdString();
    EXPECT_TRUE(w.lstStack->item(w.lstStack->count() - 1)->text().endsWith(QStringLiteral(" #0h")));
    w.mnuCopy_Click();
    EXPECT_EQ(platform.clipboard_.content, QStringLiteral("#0h"));

    type(QStringLiteral("#1h"));
    QTest::mouseClick(w.cmdEnter, Qt::LeftButton);
    expectMessage();
    QTest::mouseClick(w.cmdMath[2], Qt::LeftButton);
    EXPECT_EQ(takeMessage().text, QStringLiteral("Subtrahend is greater than the minuend!"));
    EXPECT_EQ(entries(), 2);
}

// A base number closed by the keypad's letter button is checked as the
// keyboard's letter is: a digit of another base is told and nothing is
// entered, so that ÷ then divides the numbers on the stack and returns.
TEST_F(CalcTest, LetterButtonRefusesAStrayDigitAndDivisionReturns)
{
    w.mnuEngBinary_Click();
    QPushButton *const letterB = w.cmdFunctions[19]; // "D-b"
    type(QStringLiteral("#1010b"));
    QTest::mouseClick(w.cmdEnter, Qt::LeftButton);
    type(QStringLiteral("#11"));
    QTest::mouseClick(letterB, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(entries(), 2);

    type(QStringLiteral("#2"));
    expectMessage();
    QTest::mouseClick(letterB, Qt::LeftButton, Qt::ShiftModifier);
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!"));
    EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
    ASSERT_EQ(entries(), 2);
    EXPECT_EQ(entry(), QString());

    QTest::mouseClick(w.cmdMath[0], Qt::LeftButton);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(w.calc().peek(1)->toString(), QStringLiteral("#11b"));
    EXPECT_TRUE(lastLine().endsWith(QStringLiteral(" #11b"))) << lastLine().toStdString();
    EXPECT_TRUE(w.cmdChs->isEnabled()); // Mod: the remainder #1b
}

} // namespace
} // namespace vel::test

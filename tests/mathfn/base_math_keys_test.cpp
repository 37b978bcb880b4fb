// The arithmetic keys on base numbers, on the engine with the Binary keypad.
#include "keypads/reset.h"
#include "support/engine_fixture.h"

using namespace vel;
using vel::test::EngineTest;
using vel::test::Message;

namespace {

class BaseMathKeys : public EngineTest {
protected:
    BaseMathKeys()
    {
        h.platformMessages = true;
        // The Binary keypad entered: the user's format saved, word size 64.
        v.WordSize = 64;
        calc.saveDisplay(v.DisplayDigits);
        v.DisplayDigits = 0;
        v.BinaryMode = true;
        v.KeypadId = Keypad::Binary;
    }
    QString top(int below = 0) const { return calc.stack().values[size_t(calc.depth() - 1 - below)].toString(); }
    void press(int index, int shift = Mod::None)
    {
        v.ShiftState = uint8_t(shift);
        calc.arithmetic(index);
    }
    void reset() { vel::resetCalculator(h); }
    void expectMessage() { h.testPlatform().ui_.answers.push_back(Mb::OK); }
    Message takeMessage() { return h.testPlatform().ui_.takeMessage(); }
};

struct KeyCase {
    const char *y, *x;
    int index;
    const char *result;
    const char *remainder; // after a division; nullptr for the other keys
};

TEST_F(BaseMathKeys, CombineYAndX)
{
    const KeyCase cases[] = {
        {"#1010b", "#11b", 2, "#111b", nullptr},
        {"#1010b", "#11b", 0, "#11b", "#1b"},
        {"#12d", "#5d", 0, "#2d", "#2d"},
        {"#12d", "#6d", 0, "#2d", "0"},
        {"#FFh", "#1h", 3, "#100h", nullptr},
        {"#17o", "#3o", 1, "#55o", nullptr},
        // The result takes the base of x; an ordinary operand is a whole number.
        {"#1010b", "#2h", 3, "#Ch", nullptr},
        {"#1010b", "5", 3, "#1111b", nullptr},
        {"20", "#3d", 0, "#6d", "#2d"},
        {"#FFFFFFFFFFFFFFFFh", "#3h", 0, "#5555555555555555h", "0"},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(std::string(c.y) + " " + c.x + " key " + std::to_string(c.index));
        reset();
        enter(QString::fromLatin1(c.y));
        enter(QString::fromLatin1(c.x));
        const int before = entries();
        press(c.index);
        EXPECT_EQ(entries(), before - 1);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
        if (c.remainder) {
            EXPECT_EQ(v.base.BinaryRemainder, QString::fromLatin1(c.remainder));
            EXPECT_EQ(h.remainderKey, QString::fromLatin1(c.remainder) != QLatin1String("0"));
        }
    }
}

TEST_F(BaseMathKeys, ModRecallsTheRemainder)
{
    enter(QStringLiteral("#1010b"));
    enter(QStringLiteral("#11b"));
    press(0);
    calc.changeSign();
    EXPECT_EQ(top(), QStringLiteral("#1b"));
    EXPECT_EQ(top(1), QStringLiteral("#11b"));
}

TEST_F(BaseMathKeys, ALargerDivisorLeavesTheDividendAsRemainder)
{
    enter(QStringLiteral("#110010b"));
    enter(QStringLiteral("#1111011b"));
    press(0);
    EXPECT_EQ(top(), QStringLiteral("#0b"));
    calc.changeSign();
    EXPECT_EQ(top(), QStringLiteral("#110010b"));
}

struct Refusal {
    const char *y, *x;
    int index;
    const char *message; // nullptr: refused without a message
};

TEST_F(BaseMathKeys, RefusedOperationsKeepXAndY)
{
    const Refusal cases[] = {
        {"#11b", "#1010b", 2, "Subtrahend is greater than the minuend!"},
        {"#101b", "#0d", 0, "Division by zero - be sure all variables are defined!"},
        {"#101b", "0", 0, "Division by zero - be sure all variables are defined!"},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(std::string(c.y) + " " + c.x);
        reset();
        enter(QString::fromLatin1(c.y));
        enter(QString::fromLatin1(c.x));
        const int lines = v.tape.count();
        if (c.message)
            expectMessage();
        press(c.index);
        if (c.message) {
            const auto m = takeMessage();
            EXPECT_EQ(m.text, QString::fromLatin1(c.message));
            EXPECT_EQ(m.style, Mb::Critical);
        }
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.x));
        EXPECT_EQ(v.tape.count(), lines);
        EXPECT_FALSE(v.base.DivisionActive);
    }
    // A result past 64 bits, in any base, is refused with the range message.
    for (const char *x : {"#1h", "#1b", "#1d"}) {
        SCOPED_TRACE(x);
        reset();
        enter(QStringLiteral("#FFFFFFFFFFFFFFFFh"));
        enter(QString::fromLatin1(x));
        expectMessage();
        press(3);
        EXPECT_EQ(takeMessage().text, QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)"));
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(x));
    }

    // A negative operand has no base form: register 2 holds -5.
    reset();
    v.MemReg[2] = Value(-5.0);
    enter(QStringLiteral("#1b"));
    press(3, Mod::Alt);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#1b"));

    // A refused division does not leave subtraction lenient.
    reset();
    enter(QStringLiteral("#1b"));
    enter(QStringLiteral("#10b"));
    expectMessage();
    press(2);
    EXPECT_EQ(takeMessage().text, QStringLiteral("Subtrahend is greater than the minuend!"));
}

// A tape line as Enter writes it: the label at the left, the value at the right.
QString tapeLine(const char *label, const char *value)
{
    const QString l = QString::fromLatin1(label), t = QString::fromLatin1(value);
    return l.isEmpty() ? t : l + QString(23 - l.size() - t.size(), QLatin1Char(' ')) + t;
}

// A result wider than the word is cut to it once, where it enters: the stack,
// x, the tape line and the value the line recalls all hold the cut number, and
// the next key works on it.
TEST_F(BaseMathKeys, ResultsCutToTheWordSize)
{
    struct Case {
        float wordSize;
        const char *y, *x;
        int index;
        const char *cut, *label;
        const char *next; // the next key's operand, then its key and result
        int nextIndex;
        const char *nextResult; // nullptr: the subtrahend message
    } cases[] = {
        {8, "#FFh", "#1h", 3, "#0h", "+", "#2h", 0, "#0h"},
        {8, "#FFh", "#1h", 3, "#0h", "+", "#1h", 2, nullptr},
        {16, "#FFFFh", "#1h", 3, "#0h", "+", "#2h", 1, "#0h"},
        {8, "#11111111b", "#1b", 3, "#0b", "+", "#1b", 3, "#1b"},
        {8, "#11111111b", "#11b", 1, "#11111101b", "X", "#1b", 3, "#11111110b"},
        {8, "#377o", "#1o", 3, "#0o", "+", "#1o", 3, "#1o"},
        {8, "#200o", "#2o", 1, "#0o", "X", "#1o", 2, nullptr},
        {16, "#177777o", "#2o", 3, "#1o", "+", "#2o", 1, "#2o"},
        {8, "#255d", "#1d", 3, "#0d", "+", "#3d", 3, "#3d"},
        {16, "#65535d", "#2d", 3, "#1d", "+", "#2d", 1, "#2d"},
        {32, "#FFFFFFFFh", "#2h", 3, "#1h", "+", "#2h", 1, "#2h"},
        {32, "#4294967295d", "#1d", 3, "#0d", "+", "#5d", 3, "#5d"},
        // An ordinary operand gives a base result that is cut the same way.
        {8, "300", "#1h", 3, "#2Dh", "+", "#1h", 3, "#2Eh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.wordSize)) + " bits: " + c.y + " " + c.x + " key " +
                     std::to_string(c.index));
        reset();
        v.WordSize = c.wordSize;
        enter(QString::fromLatin1(c.y));
        enter(QString::fromLatin1(c.x));
        press(c.index);
        const QString cut = QString::fromLatin1(c.cut);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), cut);
        EXPECT_EQ(v.XReg.toString(), cut); // what Copy takes
        EXPECT_EQ(lastLine(), tapeLine(c.label, c.cut));
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), cut);

        enter(QString::fromLatin1(c.next));
        if (!c.nextResult)
            expectMessage();
        press(c.nextIndex);
        if (c.nextResult) {
            EXPECT_EQ(entries(), 1);
            EXPECT_EQ(top(), QString::fromLatin1(c.nextResult));
        } else {
            EXPECT_EQ(takeMessage().text, QStringLiteral("Subtrahend is greater than the minuend!"));
            EXPECT_EQ(entries(), 2);
            EXPECT_EQ(top(1), cut);
        }
    }
}

// A typed base number wider than the word enters as the word holds it.
TEST_F(BaseMathKeys, TypedNumbersCutToTheWordSize)
{
    struct Case {
        float wordSize;
        const char *typed, *cut;
        const char *next, *sum; // the next number added to it
    } cases[] = {
        {8, "#100h", "#0h", "#1h", "#1h"},
        {8, "#1FF", "#FFh", "#1h", "#0h"}, // closed by Enter as hexadecimal
        {8, "#1010101010b", "#10101010b", "#1b", "#10101011b"},
        {8, "#777o", "#377o", "#1o", "#0o"},
        {16, "#200000d", "#3392d", "#8d", "#3400d"},
        {12, "#0012h", "#12h", "#1h", "#13h"},
        // The full word is not cut.
        {64, "#1FFFFFFFFFFFFFFFFh", "#1FFFFFFFFFFFFFFFFh", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.wordSize)) + " bits: " + c.typed);
        reset();
        v.WordSize = c.wordSize;
        enter(QStringLiteral("#5h"));
        enter(QString::fromLatin1(c.typed));
        const QString cut = QString::fromLatin1(c.cut);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), cut);
        EXPECT_EQ(v.XReg.toString(), cut);
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), cut);
        if (!c.next)
            continue;
        enter(QString::fromLatin1(c.next));
        press(3);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.sum));
    }
}

TEST_F(BaseMathKeys, RegisterResultCutToTheWordSize)
{
    v.WordSize = 8;
    v.MemReg[1] = Value(QStringLiteral("#FFh"));
    enter(QStringLiteral("#1h"));
    press(3, Mod::Ctrl);
    EXPECT_EQ(v.MemReg[1].toString(), QStringLiteral("#0h"));
    EXPECT_EQ(top(), QStringLiteral("#1h"));
}

// A product past 64 bits gives the range message however many hexadecimal
// columns it needs; leading zeros of a typed operand need none.
TEST_F(BaseMathKeys, ProductsPast64Bits)
{
    const QString zeros(60, QLatin1Char('0'));
    struct Case {
        QString y, x;
        const char *product; // nullptr: refused with the range message
    } cases[] = {
        {QStringLiteral("#100000000h"), QStringLiteral("#100000000h"), nullptr},
        {QStringLiteral("#8000000000000000h"), QStringLiteral("#8000000000000000h"), nullptr},
        {QStringLiteral("#FFFFFFFFFFFFFFFFh"), QStringLiteral("#FFFFFFFFFFFFFFFFh"), nullptr},
        {QStringLiteral("#8000000000000000h"), QStringLiteral("#2d"), nullptr},
        {QLatin1Char('#') + zeros + QStringLiteral("0011b"), QLatin1Char('#') + zeros + QStringLiteral("0011b"),
         "#1001b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y.toStdString() + " x " + c.x.toStdString());
        reset();
        enter(c.y);
        enter(c.x);
        if (c.product) {
            press(1);
            EXPECT_EQ(entries(), 1);
            EXPECT_EQ(top(), QString::fromLatin1(c.product));
            continue;
        }
        expectMessage();
        press(1);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)"));
        EXPECT_EQ(m.style, Mb::Critical);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), c.x);
        EXPECT_EQ(top(1), c.y);
    }
}

TEST_F(BaseMathKeys, RegisterArithmeticOnBaseNumbers)
{
    // Ctrl: register 1 combines with x and keeps the result; the stack stays.
    v.MemReg[1] = Value(QStringLiteral("#1100b"));
    enter(QStringLiteral("7"));
    enter(QStringLiteral("#11b"));
    press(0, Mod::Ctrl);
    EXPECT_EQ(v.MemReg[1].toString(), QStringLiteral("#100b"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#11b"));

    // Alt: x and register 2; the result replaces x and y stays.
    v.MemReg[2] = Value(QStringLiteral("#1h"));
    press(2, Mod::Alt);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#10b"));
    EXPECT_EQ(top(1).toDouble(), 7.0);
    EXPECT_TRUE(lastLine().contains(QStringLiteral("m-")));
}

TEST_F(BaseMathKeys, BaseRegisterLeavesDecimalArithmeticAlone)
{
    v.MemReg[1] = Value(QStringLiteral("#1b"));
    enter(QStringLiteral("8"));
    enter(QStringLiteral("2"));
    press(0);
    EXPECT_EQ(x(), 4.0);
}

} // namespace

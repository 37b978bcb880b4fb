// The arithmetic keys on base numbers, on the engine with the Binary keypad.
#include "core/basenum.h"
#include "fraction_operands.h"
#include "keypads/reset.h"
#include "support/engine_fixture.h"

using namespace vel;
using vel::test::EngineTest;
using vel::test::FractionOperand;
using vel::test::kFractionOperands;
using vel::test::kTypedFractions;
using vel::test::TypedOperand;
using vel::test::roundedHalfToEven;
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
    // An ordinary number made by decimal arithmetic (first + second, so held
    // as the double d), or typed (second empty: first is the entry's text,
    // left in the box as x, its text in a register), taken by base arithmetic
    // as x, as y, and as register 1 (Ctrl) and register 2 (Alt) against four
    // base numbers: every result is the one exact integers give for its whole
    // value n, or the refusal they call for.
    void takenByBaseArithmetic(const std::string &name, const QString &first, const QString &second, double d,
                               unsigned __int128 n)
    {
        using U = unsigned __int128;
        const U kMax = U(~uint64_t(0));
        const char *const bases[] = {"#1b", "#3o", "#10d", "#FFFFFFFFFFFFFFFFh"};
        const char *const keys[] = {"÷", "×", "−", "+"};
        enum Place { X, Y, Reg1, Reg2 };
        const char *const places[] = {"x", "y", "register 1", "register 2"};
        for (const char *base : bases) {
            const QString b = QString::fromLatin1(base);
            const uint64_t bv = readBaseNumber(b)->low;
            for (int place = X; place <= Reg2; ++place) {
                for (int index = 0; index < 4; ++index) {
                    SCOPED_TRACE(name + " as " + places[place] + ", " + base + " " + keys[index]);
                    reset();
                    const bool typed = second.isEmpty();
                    const Value number = typed ? Value(first) : Value(d);
                    // The number typed, or as decimal arithmetic leaves it: a double.
                    auto makeNumber = [&](bool isX) {
                        if (typed) {
                            if (isX) {
                                type(first);
                                ASSERT_EQ(entry(), first);
                            } else {
                                enter(first);
                            }
                            return;
                        }
                        enter(first);
                        enter(second);
                        press(3);
                        ASSERT_TRUE(calc.stack().values[size_t(calc.depth() - 1)].isNumber());
                        ASSERT_EQ(x(), d);
                    };
                    int shift = Mod::None;
                    U left = 0, right = 0;
                    switch (place) {
                    case X:
                        enter(b);
                        makeNumber(true);
                        left = bv, right = n;
                        break;
                    case Y:
                        makeNumber(false);
                        enter(b);
                        left = n, right = bv;
                        break;
                    case Reg1:
                        v.MemReg[1] = number;
                        enter(b);
                        shift = Mod::Ctrl;
                        left = n, right = bv;
                        break;
                    case Reg2:
                        v.MemReg[2] = number;
                        enter(b);
                        shift = Mod::Alt;
                        // ÷ and − take x first, × and + register 2 first.
                        if (index == 0 || index == 2)
                            left = bv, right = n;
                        else
                            left = n, right = bv;
                        break;
                    }
                    const U exact = index == 0 ? left / right
                                  : index == 1 ? left * right
                                  : index == 2 ? left - right
                                               : left + right;
                    const char *refusal = nullptr;
                    if (index == 2 && left < right)
                        refusal = "Subtrahend is greater than the minuend!";
                    else if (index != 2 && exact > kMax)
                        refusal = "Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)";
                    if (refusal)
                        expectMessage();
                    press(index, shift);
                    if (refusal) {
                        EXPECT_EQ(takeMessage().text, QString::fromLatin1(refusal));
                        continue;
                    }
                    const QChar letter = b.back();
                    const QString expected = QLatin1Char('#') + baseDigits(uint64_t(exact), letter) + letter;
                    EXPECT_EQ(place == Reg1 ? v.MemReg[1].toString() : top(), expected);
                    if (index == 0) {
                        const uint64_t rest = uint64_t(left % right);
                        EXPECT_EQ(v.base.BinaryRemainder,
                                  rest ? QLatin1Char('#') + baseDigits(rest, letter) + letter : QStringLiteral("0"));
                    }
                }
            }
        }
    }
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

// Mod over a typed number that Enter refuses: the number stays in the box
// and x is still the entry the stack lists, also once it is cleared.
TEST_F(BaseMathKeys, ModOverARefusedTypedNumberLeavesX)
{
    enter(QStringLiteral("#101b"));
    for (char c : std::string("1e400"))
        calc.type(c);
    expectMessage();
    calc.changeSign();
    takeMessage();
    EXPECT_EQ(calc.entry(), QStringLiteral("1e400"));
    EXPECT_TRUE(calc.entering());
    calc.escape();
    EXPECT_EQ(v.XReg, Value(QStringLiteral("#101b")));
    EXPECT_EQ(top(), QStringLiteral("#101b"));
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

    // A negative operand has no base form, and the key says so: register 2 holds -5.
    reset();
    v.MemReg[2] = Value(-5.0);
    enter(QStringLiteral("#1b"));
    expectMessage();
    press(3, Mod::Alt);
    EXPECT_EQ(takeMessage().text, QStringLiteral("Illegal operation - check for negitive numbers!"));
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
        // The full word is not cut (past it, Enter refuses: EnteredAsTheirValue).
        {64, "#FFFFFFFFFFFFFFFFh", "#FFFFFFFFFFFFFFFFh", nullptr, nullptr},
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

const QString kRangeText = QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)");

// Enter takes a base number as its value: leading zeros do not count, decimal
// digits are read exactly at any length, below 64 bits the word's low bits
// stay, and at 64 bits a value past the word, or a digit its base does not
// have, is refused with its message: the typed text stays in the box, the
// stack as it was.
TEST_F(BaseMathKeys, EnteredAsTheirValue)
{
    const QString zeros72(72, QLatin1Char('0'));
    struct Case {
        float wordSize;
        QString typed;
        const char *entered; // nullptr: refused with `message`
        QString message = {};
    } cases[] = {
        {64, QStringLiteral("#100000000000000000000000000000000h"), nullptr, kRangeText},
        {64, QStringLiteral("#10000000000000000h"), nullptr, kRangeText},
        {64, QStringLiteral("#1FFFFFFFFFFFFFFFFh"), nullptr, kRangeText},
        {64, QStringLiteral("#18446744073709551616d"), nullptr, kRangeText},
        {64, QStringLiteral("#12345678901234567890123456789d"), nullptr, kRangeText},
        {64, QStringLiteral("#2000000000000000000000o"), nullptr, kRangeText},
        {64, QStringLiteral("#1") + QString(64, QLatin1Char('0')) + QStringLiteral("b"), nullptr, kRangeText},
        // Closed by Enter without a letter: hexadecimal, as its digits say.
        {64, QStringLiteral("#1000000000000000A"), nullptr, kRangeText},
        {64, QStringLiteral("#A.5"), nullptr, QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!")},
        {64, QStringLiteral("#18446744073709551615d"), "#18446744073709551615d"},
        {64, QLatin1Char('#') + zeros72 + QStringLiteral("11b"), "#11b"},
        {64, QStringLiteral("#d"), "#0d"},
        {16, QStringLiteral("#d"), "#0d"},
        {16, QStringLiteral("#b"), "#0b"},
        {8, QStringLiteral("#12345678901234567890123456789d"), "#21d"},
        {8, QStringLiteral("#100000000000000000000000000000000h"), "#0h"},
        {8, QLatin1Char('#') + zeros72 + QStringLiteral("11b"), "#11b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.wordSize)) + " bits: " + c.typed.left(40).toStdString());
        reset();
        v.WordSize = c.wordSize;
        enter(QStringLiteral("#101b"));
        const int lines = v.tape.count();
        type(c.typed);
        if (!c.message.isEmpty()) {
            expectMessage();
            calc.enter();
            const Message m = takeMessage();
            EXPECT_EQ(m.text, c.message);
            EXPECT_EQ(m.style, Mb::Critical);
            EXPECT_EQ(m.title, c.message == kRangeText ? QStringLiteral("cmdEnter Error!") : QStringLiteral("Syntax Error"));
            EXPECT_EQ(entries(), 1);
            EXPECT_EQ(top(), QStringLiteral("#101b"));
            EXPECT_EQ(v.tape.count(), lines);
            EXPECT_EQ(entry(), c.typed);
            EXPECT_TRUE(calc.entering());
            continue;
        }
        calc.enter();
        const QString entered = c.entered ? QString::fromLatin1(c.entered) : c.typed;
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), entered);
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), entered);
        EXPECT_EQ(entry(), QString());
    }
}

// A refused number waits in the box: a key pressed then does not run, and the
// number mended enters.
TEST_F(BaseMathKeys, RefusedNumberWaitsToBeMended)
{
    enter(QStringLiteral("#101b"));
    enter(QStringLiteral("#11b"));
    type(QStringLiteral("#10000000000000000h"));
    expectMessage();
    press(0);
    EXPECT_EQ(takeMessage().text, kRangeText);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#11b"));
    EXPECT_EQ(top(1), QStringLiteral("#101b"));
    EXPECT_EQ(entry(), QStringLiteral("#10000000000000000h"));

    // Its letter and one zero taken back, it is 2^60 and enters.
    calc.backspace();
    calc.backspace();
    type(QStringLiteral("h"));
    press(3);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#1000000000000003h"));
    EXPECT_EQ(entry(), QString());
}

// Keys read a base number by its value, leading zeros and all.
TEST_F(BaseMathKeys, LeadingZerosAreNoDigits)
{
    // 3, typed with 72 leading zeros, is x.
    const QString three = QLatin1Char('#') + QString(72, QLatin1Char('0')) + QStringLiteral("11b");
    const struct {
        const char *y;
        int index;
        const char *result;
    } cases[] = {
        {"#110b", 0, "#10b"}, {"#1b", 3, "#100b"}, {"#1111b", 2, "#1100b"}, {"#10b", 1, "#110b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        reset();
        enter(QString::fromLatin1(c.y));
        enter(three);
        press(c.index);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
    }
}

// A base number no key can read reaches the keys only from a file (a tape
// line, a register): told by its message, it leaves x and y as they were,
// and the division ends.
TEST_F(BaseMathKeys, StoredNumbersNoKeyCanRead)
{
    const QString binaryOnly = QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!");
    struct Case {
        const char *y, *x;
        int index;
        QString message;
    } cases[] = {
        {"#101b", "#2b", 0, binaryOnly},
        {"#Db", "#1b", 0, binaryOnly},
        {"7", "#2b", 3, binaryOnly},
        {"5", "#9o", 0, QStringLiteral("'o' is octal number\r\n0 to 7 Only!")},
        {"#1b", "#1.5d", 1, QStringLiteral("'d' is decimal number\r\n(0 to 9) Only!")},
        {"#FFh", "#10000000000000000h", 2, kRangeText},
        {"#FFh", "18446744073709551616", 0, kRangeText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.y) + " " + c.x);
        reset();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("1"));
        // As a retrieved tape leaves them: x is the selected line's value.
        const Value y(QString::fromLatin1(c.y)), x(QString::fromLatin1(c.x));
        h.editStack([&](StackState &s) {
            s.values[1] = y;
            s.values[2] = x;
            s.y = y;
        });
        v.tape.setValue(v.tape.current(), x);
        const int lines = v.tape.count();
        expectMessage();
        press(c.index);
        EXPECT_EQ(takeMessage().text, c.message);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), x.toString());
        EXPECT_EQ(top(1), y.toString());
        EXPECT_EQ(v.tape.count(), lines);
        EXPECT_FALSE(v.base.DivisionActive);
    }
}

// A value past 64 bits, however far past, is told under the name of the
// conversion that meets it: Bin2Dec for a sum, a difference or a quotient,
// Bin2Hex for a factor of more than 68 bits.
TEST_F(BaseMathKeys, RangeMessagesNameTheirConversion)
{
    const QString bits71 = QStringLiteral("#1") + QString(70, QLatin1Char('0')) + QStringLiteral("b");
    struct Case {
        const char *y;
        QString x;
        int index;
        QString text, title;
    } cases[] = {
        {"#FFh", QStringLiteral("18446744073709551616"), 0, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#5h", QStringLiteral("#10000000000000000h"), 3, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#5h", QStringLiteral("#10000000000000000h"), 1, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#5h", bits71, 1, kRangeText, QStringLiteral("Bin2Hex Error!")},
        {"#5h", bits71, 0, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#5h", QStringLiteral("1e40"), 3, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#101b", QStringLiteral("1e40"), 3, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e20"), 2, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e26"), 2, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e29"), 2, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e30"), 2, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e39"), 0, kRangeText, QStringLiteral("Bin2Dec Error!")},
        {"#Ch", QStringLiteral("1e100"), 1, kRangeText, QStringLiteral("Bin2Hex Error!")},
        {"#Ch", QStringLiteral("1.7e308"), 3, kRangeText, QStringLiteral("Bin2Dec Error!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.y) + " " + c.x.left(24).toStdString() + " key " + std::to_string(c.index));
        reset();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("1"));
        // As a retrieved tape leaves them: x is the selected line's value.
        const Value y(QString::fromLatin1(c.y)), x(c.x);
        h.editStack([&](StackState &s) {
            s.values[1] = y;
            s.values[2] = x;
            s.y = y;
        });
        v.tape.setValue(v.tape.current(), x);
        expectMessage();
        press(c.index);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), x.toString());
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

// A register never set, or read back from a file as 0, counts as 0 with a
// base number in x, as it does with an ordinary one.
TEST_F(BaseMathKeys, AnUnsetRegisterCountsAsZero)
{
    const struct {
        int index, shift;
        const char *result; // Ctrl: in register 1; Alt: in x
    } cases[] = {
        {3, Mod::Ctrl, "#11b"}, {1, Mod::Ctrl, "#0b"}, {0, Mod::Ctrl, "#0b"},
        {3, Mod::Alt, "#11b"},  {2, Mod::Alt, "#11b"}, {1, Mod::Alt, "#0b"},
    };
    for (const Value &unset : {Value(), Value(QString())}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.index) + (c.shift == Mod::Ctrl ? " Ctrl" : " Alt"));
            reset();
            v.MemReg[1] = v.MemReg[2] = unset;
            enter(QStringLiteral("#11b"));
            const int lines = v.tape.valued();
            press(c.index, c.shift);
            EXPECT_EQ(entries(), 1);
            if (c.shift == Mod::Ctrl) {
                EXPECT_EQ(v.MemReg[1], Value(QString::fromLatin1(c.result)));
                EXPECT_EQ(top(), QStringLiteral("#11b"));
                EXPECT_EQ(v.tape.valued(), lines);
            } else {
                EXPECT_EQ(top(), QString::fromLatin1(c.result));
                EXPECT_TRUE(lastLine().contains(QStringLiteral("m"))) << lastLine().toStdString();
            }
        }
    }
}

TEST_F(BaseMathKeys, BaseRegisterLeavesDecimalArithmeticAlone)
{
    v.MemReg[1] = Value(QStringLiteral("#1b"));
    enter(QStringLiteral("8"));
    enter(QStringLiteral("2"));
    press(0);
    EXPECT_EQ(x(), 4.0);
}

// Whole numbers past what 15 significant digits hold, up to the largest
// double below 2^64, made by decimal arithmetic (so held as doubles), taken
// by base arithmetic as x, as y, and as register 1 (Ctrl) and register 2
// (Alt): every result is the exact integer one, or the refusal that exact
// integers call for.
TEST_F(BaseMathKeys, LargeWholeNumbersAreTakenExactly)
{
    const uint64_t numbers[] = {
        1000000000000001ULL,     // 16 digits, below 2^53
        (1ULL << 53) + 2,        // 9007199254740994
        (1ULL << 55) + 8,        // 36028797018963976
        (1ULL << 63),            // 9223372036854775808
        (1ULL << 63) + 4096 * 3, // 9223372036854788096
        ~uint64_t(0) - 4095,     // 2^64 - 4096
        ~uint64_t(0) - 2047,     // 2^64 - 2048, the largest double below 2^64
    };
    for (const uint64_t n : numbers) {
        ASSERT_EQ(uint64_t(double(n)), n); // held exactly by the double
        takenByBaseArithmetic(std::to_string(n), QString::number(n), QStringLiteral("0"), double(n), n);
    }
}

// Numbers with a fraction past what 15 significant digits hold, taken by
// base arithmetic as x, as y, and as register 1 (Ctrl) and register 2 (Alt):
// a computed one takes the double rounded half to even, as 2.5 is taken as
// 2, and a typed one the value its text writes, rounded the same way
// whatever the length of the text.
TEST_F(BaseMathKeys, LargeNumbersWithAFractionAreRoundedFromTheirExactValue)
{
    for (const FractionOperand &number : kFractionOperands) {
        const double d = number.value();
        takenByBaseArithmetic(std::to_string(number.whole) + " + " + number.fraction, QString::number(number.whole),
                              QString::fromLatin1(number.fraction), d, roundedHalfToEven(d));
    }
    for (const TypedOperand &number : kTypedFractions)
        takenByBaseArithmetic(std::string("typed ") + number.text, QString::fromLatin1(number.text), QString(), 0,
                              number.whole);
}

} // namespace

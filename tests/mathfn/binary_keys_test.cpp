// The Binary keypad's keys, pressed on the engine (no window is built).
#include "calc/registers.h"
#include "fraction_operands.h"
#include "core/basenum.h"
#include "support/engine_fixture.h"
#include "support/engine_keys.h"

#include <functional>
#include <span>
#include <vector>

using namespace vel;
using vel::test::EngineKeys;
using vel::test::FractionOperand;
using vel::test::kFractionOperands;
using vel::test::kTypedFractions;
using vel::test::TypedOperand;
using vel::test::roundedHalfToEven;
using vel::test::Message;

namespace {

// A fresh engine on the Binary keypad: the user's display format saved,
// base numbers shown without digits.
struct BinaryEngine : EngineKeys {
    explicit BinaryEngine(float wordSize)
    {
        h.keyOperationHook = nullptr; // every operation runs
        v.WordSize = wordSize;
        calc().saveDisplay(v.DisplayDigits);
        v.DisplayDigits = 0;
        v.BinaryMode = true;
        v.KeypadId = Keypad::Binary;
    }
};

struct OpCase {
    const char *name;
    float wordSize;
    std::vector<const char *> stack; // y, x
    int button;
    const char *result;
    int entriesAfter;
};

class BinaryKeys : public ::testing::Test {
protected:
    std::unique_ptr<BinaryEngine> f = std::make_unique<BinaryEngine>(64);
    VarPub &v() { return f->v; }
    // Characters typed into the entry box, through the keyboard's rules.
    void type(const QString &text) { f->h.typeKeys(text); }
    void enter(const QString &number)
    {
        type(number);
        f->calc().enter();
    }
    QString entry() { return f->calc().entry(); }
    int entries() { return f->entries(); }
    double x() { return f->x().toDouble(); }
    double y() { return f->calc().stack().values[size_t(f->calc().depth() - 2)].toDouble(); }
    QString lastLine() { return f->lastTapeLine(); }
    QString top(int below = 0) { return f->calc().stack().values[size_t(f->calc().depth() - 1 - below)].toString(); }
    void press(int button, int shift = Mod::None) { f->press(Keypad::Binary, button, shift); }
    void startWith(float wordSize, const std::vector<const char *> &values)
    {
        f = std::make_unique<BinaryEngine>(wordSize);
        for (const char *s : values)
            enter(QString::fromLatin1(s));
    }
    // An ordinary number made by decimal arithmetic (first + second, so held
    // as the double d), or typed (second empty: first is the entry's text,
    // left in the box as x), and read by every key that takes it as a base
    // number: AND, OR and XOR with it as x or as y, NOT, R:B under each
    // modifier, and bin, oct, hex and dec, each giving the base form of the
    // whole value n.
    void readAsBase(const std::string &name, const QString &first, const QString &second, double d, uint64_t whole)
    {
        const uint64_t other = 0xF0F0F0F0F0F0F0F3ULL; // the base operand, as #...h and #...b
        struct Case {
            const char *name;
            int button, shift;
            int place; // where the number goes: 0 x, 1 y (x is the base operand)
            char letter;
            uint64_t (*result)(uint64_t number, uint64_t base);
            int entriesAfter;
        } cases[] = {
            {"AND x", 11, Mod::None, 0, 'h', [](uint64_t n, uint64_t b) { return n & b; }, 1},
            {"OR x", 23, Mod::None, 0, 'h', [](uint64_t n, uint64_t b) { return n | b; }, 1},
            {"XOR x", 5, Mod::None, 0, 'h', [](uint64_t n, uint64_t b) { return n ^ b; }, 1},
            {"AND y", 11, Mod::None, 1, 'b', [](uint64_t n, uint64_t b) { return n & b; }, 1},
            {"OR y", 23, Mod::None, 1, 'b', [](uint64_t n, uint64_t b) { return n | b; }, 1},
            {"XOR y", 5, Mod::None, 1, 'b', [](uint64_t n, uint64_t b) { return n ^ b; }, 1},
            {"NOT", 4, Mod::None, 0, 'h', [](uint64_t n, uint64_t) { return ~n; }, 1},
            {"R:B", 6, Mod::None, 0, 'b', [](uint64_t n, uint64_t) { return n; }, 2},
            {"R:B Shift", 6, Mod::Shift, 0, 'h', [](uint64_t n, uint64_t) { return n; }, 2},
            {"R:B Ctrl", 6, Mod::Ctrl, 0, 'o', [](uint64_t n, uint64_t) { return n; }, 2},
            {"R:B Alt", 6, Mod::Alt, 0, 'd', [](uint64_t n, uint64_t) { return n; }, 2},
            {"bin", 12, Mod::None, 0, 'b', [](uint64_t n, uint64_t) { return n; }, 2},
            {"oct", 13, Mod::None, 0, 'o', [](uint64_t n, uint64_t) { return n; }, 2},
            {"hex", 14, Mod::None, 0, 'h', [](uint64_t n, uint64_t) { return n; }, 2},
            {"dec", 15, Mod::None, 0, 'd', [](uint64_t n, uint64_t) { return n; }, 2},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(name + " " + c.name);
            startWith(64, {});
            // The number typed, or as decimal arithmetic leaves it: a double.
            auto makeNumber = [&](bool isX) {
                if (second.isEmpty()) {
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
                v().ShiftState = Mod::None;
                f->calc().arithmetic(3);
                ASSERT_TRUE(f->x().isNumber());
                ASSERT_EQ(f->x().number(), d);
            };
            const QChar letter = QLatin1Char(c.letter);
            const QString base = QLatin1Char('#') + baseDigits(other, letter) + letter;
            if (c.place == 0) {
                enter(base);
                makeNumber(true);
            } else {
                makeNumber(false);
                enter(base);
            }
            press(c.button, c.shift);
            EXPECT_TRUE(f->p.ui_.messages.empty());
            EXPECT_EQ(entries(), c.entriesAfter);
            EXPECT_EQ(top(), QLatin1Char('#') + baseDigits(c.result(whole, other), letter) + letter);
        }
    }
    // Each case on a fresh stack: its operands entered, its key pressed.
    void runOps(std::span<const OpCase> cases)
    {
        for (const OpCase &c : cases) {
            SCOPED_TRACE(c.name);
            startWith(c.wordSize, c.stack);
            press(c.button);
            EXPECT_EQ(entries(), c.entriesAfter);
            EXPECT_EQ(top(), QString::fromLatin1(c.result));
        }
    }
    void expectMessage() { f->p.ui_.answers.push_back(Mb::OK); }
    Message takeMessage() { return f->p.ui_.takeMessage(); }
};

TEST_F(BinaryKeys, TypingKeysBuildAndCloseABaseNumber)
{
    press(2); // A starts a base number by itself
    EXPECT_EQ(entry(), QStringLiteral("#A"));
    EXPECT_EQ(entries(), 0);
    press(17);
    press(1, Mod::Shift); // h closes and enters it
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#AFh"));

    press(16, Mod::Shift); // "#"
    type(QStringLiteral("101"));
    press(19, Mod::Shift); // b
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#101b"));
}

using Press = std::pair<int, int>; // button, modifier

// A number closed by a letter button is checked as one closed by the
// keyboard's letter: the same message, nothing entered, the digits kept in
// the box without the letter.
TEST_F(BinaryKeys, LetterButtonsCheckTheDigits)
{
    const QString binaryOnly = QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!");
    struct Case {
        const char *typed;          // typed first
        std::vector<Press> presses; // then these buttons
        const char *keyboard;       // the same number from the keyboard
        QString message;
    } cases[] = {
        {"#2", {{19, Mod::Shift}}, "#2b", binaryOnly},
        {"", {{16, Mod::Shift}, {19, Mod::None}, {19, Mod::Shift}}, "#Db", binaryOnly},
        {"#19", {{0, Mod::Shift}}, "#19o", QStringLiteral("'o' is octal number\r\n0 to 7 Only!")},
        {"#1", {{2, Mod::None}, {2, Mod::Shift}}, "#1Ad", QStringLiteral("'d' is decimal number\r\n(0 to 9) Only!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyboard);
        startWith(64, {"#11b"});
        const int lines = v().tape.count();
        type(QString::fromLatin1(c.typed));
        expectMessage();
        for (const Press &p : c.presses)
            press(p.first, p.second);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
        EXPECT_EQ(m.style, Mb::Critical);
        const QString digits = QString::fromLatin1(c.keyboard).chopped(1);
        EXPECT_EQ(entry(), digits);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QStringLiteral("#11b"));
        EXPECT_EQ(v().tape.count(), lines);

        f->calc().escape();
        expectMessage();
        type(QString::fromLatin1(c.keyboard));
        EXPECT_EQ(takeMessage().text, c.message);
        EXPECT_EQ(entry(), digits);
        EXPECT_EQ(entries(), 1);
    }
}

// A number past the word, closed by its letter button, is refused as it
// enters and waits in the box; a key pressed then does not run, and the
// number mended enters.
TEST_F(BinaryKeys, NumberPastTheWordWaitsInTheBox)
{
    const QString range = QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)");
    startWith(64, {"#11b"});
    type(QStringLiteral("#10000000000000000"));
    expectMessage();
    press(1, Mod::Shift); // h
    EXPECT_EQ(takeMessage().text, range);
    EXPECT_EQ(entry(), QStringLiteral("#10000000000000000h"));
    EXPECT_EQ(entries(), 1);

    // NOT commits it first: refused again, and NOT does not run.
    expectMessage();
    press(4);
    EXPECT_EQ(takeMessage().text, range);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#11b"));
    EXPECT_EQ(entry(), QStringLiteral("#10000000000000000h"));

    // A closed number takes no more digits from the buttons either.
    press(17);
    EXPECT_EQ(entry(), QStringLiteral("#10000000000000000h"));
    f->calc().backspace();
    f->calc().backspace();
    press(1, Mod::Shift);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#1000000000000000h"));
    EXPECT_EQ(entry(), QString());
}

TEST_F(BinaryKeys, TypingKeysRefuseWhatMakesNoNumber)
{
    // A modifier the key has no character for: nothing happens, no message.
    press(17, Mod::Shift);
    press(0, Mod::Ctrl);
    EXPECT_EQ(entry(), QString());
    // A base letter alone types nothing, and a second "#" nothing more.
    press(19, Mod::Shift);
    EXPECT_EQ(entry(), QString());
    press(16, Mod::Shift);
    press(16, Mod::Shift);
    EXPECT_EQ(entry(), QStringLiteral("#"));
    EXPECT_EQ(entries(), 0);
}

// "#" and a letter at once is 0 in that base, from the buttons as from the
// keyboard.
TEST_F(BinaryKeys, DelimiterAndLetterEnterZero)
{
    const struct {
        int button;
        const char *entered;
    } cases[] = {{2, "#0d"}, {1, "#0h"}, {0, "#0o"}, {19, "#0b"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entered);
        startWith(64, {"#1b"});
        press(16, Mod::Shift);
        press(c.button, Mod::Shift);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.entered));
        EXPECT_EQ(entry(), QString());

        startWith(64, {"#1b"});
        type(QStringLiteral("#") + QString::fromLatin1(c.entered).back());
        f->calc().enter();
        EXPECT_EQ(top(), QString::fromLatin1(c.entered));
    }
}

// A number closed by its letter takes no more from any key: the number pad's
// digits and separator, EEX, the letter buttons and the keyboard leave it as
// it is, and Enter enters it.
TEST_F(BinaryKeys, ClosedNumberTakesNothingMore)
{
    const std::function<void()> keys[] = {
        [this] { f->calc().typeDigit(5); },
        [this] { f->calc().typeDigit(10); },
        [this] { f->calc().exponent(); },
        [this] { press(17); },
        [this] { press(16, Mod::Shift); },
        [this] { press(2, Mod::Shift); },
        [this] { type(QStringLiteral("5F#")); },
    };
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        startWith(64, {"#1b"});
        type(QStringLiteral("#7Fh"));
        keys[i]();
        EXPECT_EQ(entry(), QStringLiteral("#7Fh"));
        f->calc().enter();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QStringLiteral("#7Fh"));
    }
    // EEX has nothing to add to an open base number either.
    startWith(64, {});
    type(QStringLiteral("#7F"));
    f->calc().exponent();
    EXPECT_EQ(entry(), QStringLiteral("#7F"));
}

const QString kCapitals = QStringLiteral(
    "Hex digits are typed as capitals: A to F.\r\nThe keys a, b and d keep their meanings: b and d close the "
    "number as binary or decimal, and a adds once a letter has closed the number.");

// A lower-case hex digit typed into an open base number is refused with its
// message: the number waits for the capital and is never entered as another
// value. "a" adds once a letter has closed the number.
TEST_F(BinaryKeys, LowerCaseHexDigitsAreRefused)
{
    const struct {
        const char *typed, *refused, *then, *entered;
    } cases[] = {
        {"#1", "f", "Fh", "#1Fh"}, {"#", "f", "FFh", "#FFh"}, {"#1", "a", "Ah", "#1Ah"},
        {"#1", "c", "Ch", "#1Ch"}, {"#1", "e", "Eh", "#1Eh"}, {"#A", "a", "h", "#Ah"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + c.refused);
        startWith(64, {"#5h"});
        const int lines = v().tape.count();
        type(QString::fromLatin1(c.typed));
        expectMessage();
        type(QString::fromLatin1(c.refused));
        const Message m = takeMessage();
        EXPECT_EQ(m.text, kCapitals);
        EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
        EXPECT_EQ(m.style, Mb::Critical);
        EXPECT_EQ(entry(), QString::fromLatin1(c.typed));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v().tape.count(), lines);
        type(QString::fromLatin1(c.then));
        f->calc().enter();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.entered));
    }
    // Closed by its letter, the number is added by "a".
    startWith(64, {"#5h"});
    type(QStringLiteral("#1Aha"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#1Fh"));
}

// The word-size key and a register save take x off the stack without a tape
// line: the next key computes with the x the stack shows. A line the user
// selects is the operand again, even the one that held the count.
TEST_F(BinaryKeys, KeysComputeWithTheXTheStackShows)
{
    const struct {
        const char *name;
        std::function<void(EngineKeys &)> takeXOff;
    } ways[] = {
        {"word size", [](EngineKeys &e) { EXPECT_TRUE(e.calc().digits()); }},
        {"register save",
         [](EngineKeys &e) {
             e.v.ShiftState = Mod::Shift;
             memoryArrayKey(e.h, 0);
         }},
    };
    const struct {
        const char *name;
        std::function<void()> key;
        const char *result;
    } keys[] = {
        {"divide", [this] { f->calc().arithmetic(0); }, "#10b"},
        {"AND", [this] { press(11); }, "#11b"},
        {"hex", [this] { press(14); }, "#3h"},
    };
    for (const auto &way : ways) {
        for (const auto &key : keys) {
            SCOPED_TRACE(std::string(way.name) + ", " + key.name);
            startWith(64, {"#111b", "#11b", "5"});
            way.takeXOff(*f);
            ASSERT_EQ(entries(), 2);
            key.key();
            EXPECT_EQ(top(), QString::fromLatin1(key.result));
        }
        SCOPED_TRACE(std::string(way.name) + ", the count's line chosen");
        startWith(64, {"#111b", "#11b", "5"});
        const int countLine = v().tape.current();
        way.takeXOff(*f);
        v().tape.select(countLine);
        f->calc().arithmetic(0);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QStringLiteral("#1b")); // 7 / 5
    }
}

TEST_F(BinaryKeys, RefusedTypingKeyLeavesXForEnter)
{
    enter(QStringLiteral("#1b"));
    press(0, Mod::Ctrl);
    f->calc().enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#1b"));
}

// Characters typed into the entry box press the Binary keypad's keys too.
TEST_F(BinaryKeys, KeyboardShortcutsPressTheKeys)
{
    struct Case {
        const char *x, *keys, *result;
    } cases[] = {
        {"#101b", "<", "#1010b"}, {"#101b", ">", "#10b"}, {"255", "H", "#FFh"}, {"#FFh", "h", "255"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.x) + c.keys);
        startWith(64, {c.x});
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
    }
}

TEST_F(BinaryKeys, HexDigitAfterAnOrdinaryNumberKeepsItPending)
{
    enter(QStringLiteral("5"));
    type(QStringLiteral("12"));
    press(2);
    EXPECT_EQ(entry(), QStringLiteral("12"));
    f->calc().enter();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 12.0);
    EXPECT_EQ(y(), 5.0);
}

TEST_F(BinaryKeys, LogicalOperationsShiftsAndRotates)
{
    const OpCase cases[] = {
        {"NOT word 8", 8, {"#0Fh"}, 4, "#F0h", 1},
        // NOT works on 2 digits (F0), and the result enters cut to the word's 6 bits.
        {"NOT word 6 uses 2 digits", 6, {"#0Fh"}, 4, "#30h", 1},
        {"NOT keeps the low digits", 9, {"#1FFh"}, 4, "#0h", 1},
        {"NOT keeps binary", 8, {"#1b"}, 4, "#11111110b", 1},
        {"AND", 64, {"#1100b", "#1010b"}, 11, "#1000b", 1},
        {"OR", 64, {"#1100b", "#1010b"}, 23, "#1110b", 1},
        {"XOR", 64, {"#1100b", "#1010b"}, 5, "#110b", 1},
        {"OR with ordinary x", 64, {"#3o", "12"}, 23, "#Fh", 1},
        {"rL", 8, {"#10000001b"}, 22, "#11b", 1},
        {"rR", 8, {"#1d"}, 21, "#128d", 1},
        {"AsR", 8, {"#10000000b"}, 18, "#11000000b", 1},
        {"sR", 8, {"#1b"}, 10, "#0b", 1},
        {"sL drops the top bit", 8, {"#81h"}, 7, "#2h", 1},
        {"rRB", 16, {"#1h"}, 3, "#100h", 1},
        {"rLB", 16, {"#1h"}, 20, "#100h", 1},
        {"sLB", 16, {"#1234h"}, 9, "#3400h", 1},
        {"sRB", 16, {"#1234h"}, 8, "#12h", 1},
        {"rL of 64 bits", 64, {"#8000000000000000h"}, 22, "#1h", 1},
        {"no byte rotate in one byte", 8, {"#1h"}, 3, "#1h", 1},
    };
    runOps(cases);
}

// The keys read a base number by its value: leading zeros are no digits.
TEST_F(BinaryKeys, KeysReadTheValue)
{
    const std::string three = std::string("#").append(72, '0').append("11b");
    const std::string notThree = std::string("#").append(62, '1').append("00b");
    const OpCase cases[] = {
        {"AND", 64, {"#002CFACCAB6A08D720h", "#40E0840A3620A2BDh"}, 11, "#E0840A22008220h", 1},
        {"OR decimal", 64, {"#007d", "#0010d"}, 23, "#15d", 1},
        {"NOT", 64, {three.c_str()}, 4, notThree.c_str(), 1},
        {"R:B", 64, {three.c_str()}, 6, "3", 1},
        {"hex", 64, {"1", three.c_str()}, 14, "#3h", 2},
        {"rL", 64, {three.c_str()}, 22, "#110b", 1},
    };
    runOps(cases);
}

// A base number no key can read comes only from a file (a retrieved tape,
// a register): every key tells it and leaves x and y as they were.
TEST_F(BinaryKeys, StoredNumbersNoKeyCanRead)
{
    const QString binaryOnly = QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!");
    const QString range = QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)");
    struct Case {
        const char *y, *x;
        int button;
        QString message;
    } cases[] = {
        {"#1b", "#2b", 11, binaryOnly},  {"#2b", "#1b", 23, binaryOnly}, {"#1b", "#2b", 4, binaryOnly},
        {"#1b", "#2b", 22, binaryOnly},  {"#1b", "#2b", 6, binaryOnly},  {"#1b", "#2b", 14, binaryOnly},
        {"#1b", "#10000000000000000h", 5, range}, {"#1b", "#10000000000000000h", 10, range},
        {"#1b", "#10000000000000000h", 15, range},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.y) + " " + c.x + " button " + std::to_string(c.button));
        startWith(64, {"1", "1"});
        // As a retrieved tape leaves them: x is the selected line's value.
        const Value y(QString::fromLatin1(c.y)), x(QString::fromLatin1(c.x));
        f->h.editStack([&](StackState &s) {
            s.values[1] = y;
            s.values[2] = x;
            s.y = y;
        });
        v().tape.setValue(v().tape.current(), x);
        const int lines = v().tape.count();
        expectMessage();
        press(c.button);
        EXPECT_EQ(takeMessage().text, c.message);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), x.toString());
        EXPECT_EQ(top(1), y.toString());
        EXPECT_EQ(v().tape.count(), lines);
    }
}

// A value past 64 bits is told under the name of the conversion it goes
// through: Dec2Hex for an ordinary or decimal one, Bin2Dec for a binary or
// octal one.
TEST_F(BinaryKeys, RangeMessagesNameTheirConversion)
{
    const QString range = QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)");
    struct Case {
        QString x;
        int button;
        const char *title;
    } cases[] = {
        {QStringLiteral("18446744073709551616"), 5, "Dec2Hex Error!"},
        {QStringLiteral("#18446744073709551616d"), 23, "Dec2Hex Error!"},
        {QStringLiteral("#1") + QString(64, QLatin1Char('0')) + QStringLiteral("b"), 11, "Bin2Dec Error!"},
        {QStringLiteral("#3000000000000000000000o"), 4, "Bin2Dec Error!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x.left(24).toStdString() + " button " + std::to_string(c.button));
        startWith(64, {"1", "1"});
        const Value y(QStringLiteral("#1b")), x(c.x);
        f->h.editStack([&](StackState &s) {
            s.values[1] = y;
            s.values[2] = x;
            s.y = y;
        });
        v().tape.setValue(v().tape.current(), x);
        expectMessage();
        press(c.button);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, range);
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), x.toString());
    }
}

TEST_F(BinaryKeys, RealToBase)
{
    struct Case {
        const char *x;
        int shift;
        const char *result, *label;
    } cases[] = {
        {"255", Mod::Shift, "#FFh", "(h)"},
        {"#FFh", Mod::None, "255", "real"},
        {"10", Mod::None, "#1010b", "(b)"},
        {"8", Mod::Ctrl, "#10o", "(o)"},
        {"18446744073709551615", Mod::Alt, "#18446744073709551615d", "(d)"},
        {"7.5", Mod::Alt, "#8d", "(d)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        startWith(64, {c.x});
        press(6, c.shift);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
        EXPECT_TRUE(lastLine().contains(QString::fromLatin1(c.label))) << lastLine().toStdString();
    }
}

TEST_F(BinaryKeys, RefusalsReportThroughTheDispatcher)
{
    struct Case {
        const char *x;
        int button, shift;
        const char *message;
    } cases[] = {
        {"5", 22, Mod::None, "Binary number required in x-register!"},
        {"#FFh", 6, Mod::Shift, "Real number required!"},
        {"18446744073709551616", 6, Mod::None, "Exceeded maximum number (1.845e19)!"},
        {"18446744073709551615.5", 6, Mod::Alt, "Exceeded maximum number (1.845e19)!"},
        {"1e21", 6, Mod::Shift, "Exceeded maximum number (1.845e19)!"},
        {"#1b", 22, Mod::Shift,
         "That Extended key (or keys) not valid for that function,\r\nsee Help file or tooltip for applicable Extended keys"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.x) + ": " + c.message);
        startWith(64, {c.x});
        expectMessage();
        press(c.button, c.shift);
        EXPECT_EQ(takeMessage().text, QString::fromLatin1(c.message));
    }
}

// An x with no base form is told in words, never by a bare error number: a
// negative number, one past 64 bits. A negative one changes nothing.
TEST_F(BinaryKeys, NoBaseFormIsToldInWords)
{
    const QString negative = QStringLiteral("Illegal operation - check for negitive numbers!");
    struct Case {
        double x;
        int button, shift;
        QString message;
    } cases[] = {
        {-5, 6, Mod::None, negative}, {-5, 6, Mod::Shift, negative}, {-5, 6, Mod::Ctrl, negative},
        {-5, 6, Mod::Alt, negative},  {-5, 4, Mod::None, negative},  {-5, 11, Mod::None, negative},
        {-5, 12, Mod::None, negative}, {-5, 13, Mod::None, negative}, {-5, 14, Mod::None, negative},
        {-5, 15, Mod::None, negative},
        {1e20, 14, Mod::None, QStringLiteral("Exceeded maximum number (1.845e19)!")},
        {1e20, 12, Mod::None, QStringLiteral("Exceeded maximum number (1.845e19)!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " button " + std::to_string(c.button) + " shift " + std::to_string(c.shift));
        startWith(64, {"5", "5"});
        // x is read from the selected tape line.
        v().tape.setValue(v().tape.current(), Value(c.x));
        f->h.editStack([&](StackState &s) { s.values[2] = Value(c.x); });
        const Value lastX = f->calc().stack().lastX;
        const int lines = v().tape.count();
        expectMessage();
        press(c.button, c.shift);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_FALSE(top().startsWith(QLatin1Char('#'))) << top().toStdString();
        if (c.x < 0) {
            EXPECT_EQ(m.title, QStringLiteral("Dec2Hex Error!"));
            EXPECT_EQ(entries(), 2);
            EXPECT_EQ(x(), -5.0);
            EXPECT_EQ(y(), 5.0);
            EXPECT_EQ(f->calc().stack().lastX.toString(), lastX.toString());
            EXPECT_EQ(v().tape.count(), lines);
        }
    }
}

// Enter on an empty box enters an empty value, listed as 0: a base key reads
// it as 0, as it reads an empty stack.
TEST_F(BinaryKeys, EmptyEntryIsZero)
{
    const struct {
        int button, shift;
        const char *result;
    } cases[] = {{15, Mod::None, "#0d"}, {14, Mod::None, "#0h"}, {13, Mod::None, "#0o"}, {12, Mod::None, "#0b"},
                 {6, Mod::None, "#0b"},  {6, Mod::Shift, "#0h"}, {4, Mod::None, "#FFFFFFFFFFFFFFFFh"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        startWith(64, {});
        f->calc().enter();
        ASSERT_EQ(entries(), 1);
        press(c.button, c.shift);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
    }
}

TEST_F(BinaryKeys, ShowInAnotherBase)
{
    struct Case {
        const char *x;
        int button;
        const char *result;
    } cases[] = {
        {"#10d", 12, "#1010b"}, {"#1010b", 13, "#12o"}, {"255", 14, "#FFh"}, {"#FFh", 15, "#255d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        startWith(64, {"1", c.x});
        press(c.button);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
        EXPECT_EQ(top(1).toDouble(), 1.0);
    }
    // Nothing on the stack: 0 is shown as a new entry.
    startWith(64, {});
    press(12);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#0b"));
}

// The keys that read an ordinary number as a base number take a whole number
// past 15 significant digits, up to the largest double below 2^64, by its
// exact value: AND, OR and XOR with it as x or as y, NOT, R:B under each
// modifier, and bin, oct, hex and dec.
TEST_F(BinaryKeys, LargeWholeNumbersAreReadExactly)
{
    const uint64_t numbers[] = {
        1000000000000001ULL, (1ULL << 53) + 2, (1ULL << 55) + 8, 1ULL << 63, ~uint64_t(0) - 2047,
    };
    for (const uint64_t n : numbers)
        readAsBase(std::to_string(n), QString::number(n), QStringLiteral("0"), double(n), n);
}

// The keys that read an ordinary number as a base number take one with a
// fraction past 15 significant digits by its double rounded half to even, as
// they take 2.5 as 2, and a typed one by the value its text writes, rounded
// the same way whatever the length of the text: AND, OR and XOR with it as x
// or as y, NOT, R:B under each modifier, and bin, oct, hex and dec.
TEST_F(BinaryKeys, LargeNumbersWithAFractionAreRoundedFromTheirExactValue)
{
    for (const FractionOperand &number : kFractionOperands) {
        const double d = number.value();
        readAsBase(std::to_string(number.whole) + " + " + number.fraction, QString::number(number.whole),
                   QString::fromLatin1(number.fraction), d, uint64_t(roundedHalfToEven(d)));
    }
    for (const TypedOperand &number : kTypedFractions)
        readAsBase(std::string("typed ") + number.text, QString::fromLatin1(number.text), QString(), 0, number.whole);
}

} // namespace

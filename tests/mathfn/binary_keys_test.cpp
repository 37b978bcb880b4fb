// The Binary keypad's keys, pressed on the engine.
#include "support/engine_fixture.h"
#include "support/engine_keys.h"

#include <span>
#include <vector>

using namespace vel;
using vel::test::EngineKeys;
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
// keyboard's letter: the same message, the number called off, nothing entered.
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
        EXPECT_EQ(entry(), QString());
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(top(), QStringLiteral("#11b"));
        EXPECT_EQ(v().tape.count(), lines);

        expectMessage();
        type(QString::fromLatin1(c.keyboard));
        EXPECT_EQ(takeMessage().text, c.message);
        EXPECT_EQ(entry(), QString());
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
    // A base letter alone, or right after "#", types nothing.
    press(19, Mod::Shift);
    EXPECT_EQ(entry(), QString());
    press(16, Mod::Shift);
    press(1, Mod::Shift);
    EXPECT_EQ(entry(), QStringLiteral("#"));
    press(16, Mod::Shift);
    EXPECT_EQ(entry(), QStringLiteral("#"));
    EXPECT_EQ(entries(), 0);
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
        {"#1b", 22, Mod::Shift,
         "That Extended key (or keys) not valid for that function,\r\nsee Help file or tooltip for applicable Extended keys"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        startWith(64, {c.x});
        expectMessage();
        press(c.button, c.shift);
        EXPECT_EQ(takeMessage().text, QString::fromLatin1(c.message));
    }
}

TEST_F(BinaryKeys, NegativeNumberHasNoBaseForm)
{
    for (int shift : {Mod::None, Mod::Shift, Mod::Ctrl, Mod::Alt}) {
        SCOPED_TRACE(shift);
        startWith(64, {"5"});
        // x is read from the selected tape line.
        ASSERT_GE(v().tape.current() + 1 - v().TapePadding, 0);
        v().tape.setValue(v().tape.current(), Value(-5.0));
        f->h.editStack([](StackState &s) { s.values[1] = Value(-5.0); });
        expectMessage();
        press(6, shift);
        EXPECT_EQ(takeMessage().text, QStringLiteral("Error number 5"));
        EXPECT_FALSE(top().startsWith(QLatin1Char('#'))) << top().toStdString();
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

} // namespace

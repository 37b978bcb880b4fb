// The number entry's rules on the engine: the on-screen number keys and the
// characters and keys typed into the entry box.
#include "calc/registers.h"
#include "support/engine_fixture.h"

#include <optional>

namespace vel::test {
namespace {

// typeDigit key 10 types the decimal separator. Its second press, and a typed full stop
// afterwards, add nothing.
TEST_F(EngineTest, SeparatorKeyAddsOneSeparator)
{
    for (int key : {2, 10, 10, 5})
        calc.typeDigit(key);
    EXPECT_EQ(entry(), QStringLiteral("2.5"));
    type(QStringLiteral("."));
    EXPECT_EQ(entry(), QStringLiteral("2.5"));
}

TEST_F(EngineTest, CommaLocaleTypesAComma)
{
    // Under the comma locale, key 10 types a comma, and the entry still parses to 1.5. The tape
    // shows 1,50 at the default 2 digits.
    CommaLocale comma(h);
    for (int key : {1, 10, 10, 5})
        calc.typeDigit(key);
    EXPECT_EQ(entry(), QStringLiteral("1,5"));
    calc.enter();
    EXPECT_EQ(x(), 1.5);
    EXPECT_EQ(lastLine(), QStringLiteral("1,50"));
    // The full stop is the separator there too (2.5 is not 25), and only once.
    type(QStringLiteral("2.5.,"));
    EXPECT_EQ(entry(), QStringLiteral("2,5"));
    calc.enter();
    EXPECT_EQ(x(), 2.5);
}

TEST_F(EngineTest, ExponentAndChangeSignEditTheEntry)
{
    // The exponent key on an empty entry starts from a mantissa of 1. A second press after 25e is
    // ignored.
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("1e"));
    calc.escape();

    type(QStringLiteral("25"));
    calc.exponent();
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("25e"));
    // While the exponent has no digits, CHS toggles its sign. After the exponent digit 3, two
    // presses cancel out, and on 2.50 the minus goes in front of the mantissa.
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
    EXPECT_EQ(entry(), QStringLiteral("-2.50"));
}

// CHS on a typed number puts the sign in front of it or takes it away, and
// the number goes on as typed, also in a comma locale; a lone sign taken
// away leaves no entry (Return enters x again); a base number has no sign.
TEST_F(EngineTest, ChangeSignOnTheTypedTextAlone)
{
    const struct {
        // Trace of the third row: 5 and CHS give -5, Backspace leaves -, and CHS removes the lone
        // sign. The entry is then empty, so Enter duplicates 4.
        const char *keys; // "\\" is CHS, "<" Backspace
        bool comma;
        const char *shown;
        double x;
    } cases[] = {
        {"1,\\5", true, "-1,5", -1.5},
        {"0,00\\1", true, "-0,001", -0.001},
        {"5\\<\\", false, "", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        std::optional<CommaLocale> comma;
        if (c.comma)
            comma.emplace(h);
        // Entering 4 first gives the empty-entry row a value for Enter to duplicate. The before
        // count is taken after it, so each row must add exactly one entry.
        enter(QStringLiteral("4"));
        const int before = entries();
        for (const char *k = c.keys; *k; ++k) {
            if (*k == '<')
                calc.backspace();
            else
                type(QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(entry(), QLatin1String(c.shown));
        calc.enter();
        EXPECT_EQ(entries(), before + 1);
        EXPECT_EQ(x(), c.x);
    }
    // BinaryMode is on only while the # base number is typed. It is switched off again because CHS
    // on the binary keypad enters Mod instead, as the last test shows.
    v.BinaryMode = true;
    type(QStringLiteral("#12"));
    v.BinaryMode = false;
    calc.changeSign();
    EXPECT_EQ(entry(), QStringLiteral("#12"));
}

TEST_F(EngineTest, TypedExponentMarks)
{
    // "e", "E" and the grave accent: "1e" on an empty entry, once an entry.
    for (const char *mark : {"e", "E", "`"}) {
        SCOPED_TRACE(mark);
        type(QString::fromLatin1(mark));
        EXPECT_EQ(entry(), QStringLiteral("1e"));
        type(QString::fromLatin1(mark) + QStringLiteral("5"));
        EXPECT_EQ(entry(), QStringLiteral("1e5"));
        calc.escape();
        type(QStringLiteral("2") + QString::fromLatin1(mark));
        EXPECT_EQ(entry(), QStringLiteral("2e"));
        calc.escape();
    }
}

TEST_F(EngineTest, KeyboardEntryRules)
{
    // A second decimal point is dropped, so 1.2.3 becomes 1.23. Letters that map to no command
    // neither start nor change an entry.
    type(QStringLiteral("1.2.3"));
    EXPECT_EQ(entry(), QStringLiteral("1.23"));
    calc.escape();
    // Letters that are no command start nothing.
    type(QStringLiteral("qzBCF"));
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_FALSE(calc.entering());
}

TEST_F(EngineTest, ChangeSignOnEmptyEntryNegatesX)
{
    enter(QStringLiteral("4"));
    // With nothing typed, CHS negates x in place. The stack depth stays at 1 and a CHS line goes
    // to the tape. A typed backslash does the same.
    calc.changeSign();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), -4);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("CHS")));
    type(QStringLiteral("\\"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 4);
}

TEST_F(EngineTest, BackspaceReopensTheExponent)
{
    // Backspace removes the e, so the exponent key opens it again. The Backspace key followed by a
    // typed e does the same.
    type(QStringLiteral("3e"));
    calc.backspace();
    calc.exponent();
    EXPECT_EQ(entry(), QStringLiteral("3e"));
    h.keyDown(Qt::Key_Backspace);
    type(QStringLiteral("e"));
    EXPECT_EQ(entry(), QStringLiteral("3e"));
}

TEST_F(EngineTest, TypedOperatorsWorkWithAndWithoutShift)
{
    enter(QStringLiteral("8"));
    type(QStringLiteral("2"));
    v.ShiftState = Mod::Shift; // "+" on the main keyboard
    type(QStringLiteral("+"));
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(entries(), 1);
    struct Step {
        const char *keys;
        double x;
    } steps[] = {{"4*", 40}, {"5d", 8}, {"3a", 11}, {"1-", 10}, {"2m", 20}, {"4/", 5}, {"3A", 8}, {"2D", 4}, {"2M", 8}};
    for (const Step &s : steps) {
        type(QString::fromLatin1(s.keys));
        EXPECT_EQ(x(), s.x) << s.keys;
        EXPECT_EQ(entries(), 1) << s.keys;
    }
    // During a quiz or a program's key step the operators are ignored.
    v.KeyStepActive = true;
    type(QStringLiteral("3+"));
    EXPECT_EQ(x(), 8);
}

TEST_F(EngineTest, KeyboardDoublesAndHalvesX)
{
    enter(QStringLiteral("9"));
    enter(QStringLiteral("3"));
    // < doubles x and > halves it, without touching y. Last x holds the 3 that was doubled.
    type(QStringLiteral("<"));
    EXPECT_EQ(x(), 6);
    EXPECT_EQ(y(), 9);
    EXPECT_EQ(calc.stack().lastX.toDouble(), 3);
    type(QStringLiteral(">"));
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(lastLine().left(1), QStringLiteral("\xf6"));

    // Doubling 1e308 overflows: one message titled "cmdEnter Error!" appears, and x keeps 1e308.
    enter(QStringLiteral("1e308"));
    type(QStringLiteral("<"));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].title, QStringLiteral("cmdEnter Error!"));
    EXPECT_EQ(x(), 1e308);
}

TEST_F(EngineTest, KeysPressedByCharacters)
{
    using Kind = KeyCommand::Kind;
    struct Case {
        int ch;
        Kind kind;
        int keypad, button, shift;
    } cases[] = {
        {'x', Kind::Button, 0, 0, 0},
        {'X', Kind::Button, 0, 1, 0},
        {'p', Kind::Pi, 0, 0, 0},
        {'^', Kind::OtherKeypad, Keypad::Standard, 5, 0},
        {'!', Kind::OtherKeypad, Keypad::Standard, 23, 0},
        {'%', Kind::OtherKeypad, Keypad::PercentShortcut, 4, 0},
        {'7', Kind::None, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // calc.type maps a character to a KeyCommand without running it. A digit maps to None
        // because it goes into the entry.
        const KeyCommand k = calc.type(c.ch);
        EXPECT_EQ(k.kind, c.kind) << char(c.ch);
        EXPECT_EQ(k.keypad, c.keypad) << char(c.ch);
        EXPECT_EQ(k.button, c.button) << char(c.ch);
        EXPECT_EQ(k.shift, c.shift) << char(c.ch);
    }
    // Ctrl held: the next character is a command, and no entry begins.
    calc.escape();
    enter(QStringLiteral("5"));
    // After Ctrl goes down, each of these control characters is a command (Copy, Paste, a button
    // or pi), and none of them starts an entry.
    const std::pair<int, Kind> ctrlKeys[] = {{3, Kind::Copy}, {22, Kind::Paste}, {24, Kind::Button}, {16, Kind::Pi}};
    for (const auto &[ch, kind] : ctrlKeys) {
        EXPECT_EQ(calc.keyDown(Qt::Key_Control, Mod::Ctrl).kind, Kind::None);
        EXPECT_EQ(calc.type(ch).kind, kind) << ch;
        EXPECT_FALSE(calc.entering()) << ch;
        EXPECT_TRUE(entry().isEmpty()) << ch;
    }
    // In program mode a letter presses its register's button.
    v.ProgramModeOn = true;
    // In program mode, c presses the button of register 3, as given by ButtonOfRegister.
    const KeyCommand reg = calc.type('c');
    EXPECT_EQ(reg.kind, Kind::RegisterButton);
    EXPECT_EQ(reg.button, ButtonOfRegister(3));
}

TEST_F(EngineTest, CharactersPressTheirKeys)
{
    enter(QStringLiteral("5"));
    // ! takes the factorial: 5 gives 120. Typed 3! enters 3 as a new entry and turns it into 6, so
    // the stack holds 120 and 6.
    type(QStringLiteral("!"));
    EXPECT_EQ(x(), 120);
    EXPECT_EQ(entries(), 1);
    type(QStringLiteral("3!"));
    EXPECT_EQ(stack(), (std::vector<double>{120, 6}));

    h.keyDown(Qt::Key_Control, Mod::Ctrl);
    h.typeKey(3); // Ctrl+C
    EXPECT_EQ(h.testPlatform().clipboard_.content, QStringLiteral("6"));
}

TEST_F(EngineTest, EditingKeysPressTheStackKeysThatCanBePressed)
{
    // On an empty stack Delete, End and Insert do nothing. After 1 and 2 are entered, End swaps x
    // and y, Delete drops x, and Insert brings back the dropped 1.
    h.keyDown(Qt::Key_Delete); // Drop cannot be pressed yet
    h.keyDown(Qt::Key_End);
    h.keyDown(Qt::Key_Insert);
    EXPECT_EQ(entries(), 0);
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    h.keyDown(Qt::Key_End);
    EXPECT_EQ(stack(), (std::vector<double>{2, 1}));
    h.keyDown(Qt::Key_Delete);
    EXPECT_EQ(stack(), (std::vector<double>{2}));
    h.keyDown(Qt::Key_Insert);
    EXPECT_EQ(stack(), (std::vector<double>{2, 1}));
    // The quiz makes them unusable whatever the stack holds.
    calc.setStackKeys({false, false, false});
    for (int key : {Qt::Key_Delete, Qt::Key_End, Qt::Key_Insert})
        h.keyDown(key);
    EXPECT_EQ(stack(), (std::vector<double>{2, 1}));
}

TEST_F(EngineTest, EscAndBackspaceKeysEditATypedNumber)
{
    type(QStringLiteral("123"));
    h.keyDown(Qt::Key_Backspace);
    EXPECT_EQ(entry(), QStringLiteral("12"));
    h.keyDown(Qt::Key_Escape);
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_FALSE(calc.entering());
}

TEST_F(EngineTest, LatchedModifierIgnoresTyping)
{
    // While a latched Ctrl is set, typed digits and operators change neither the entry nor the
    // stack.
    v.ModifierLatched = true;
    v.ShiftState = Mod::Ctrl;
    type(QStringLiteral("12+"));
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(entries(), 0);
}

TEST_F(EngineTest, BaseNumbersTypedOnTheBinaryKeypad)
{
    v.BinaryMode = true;
    v.WordSize = 64;
    enter(QStringLiteral("#11b"));
    // 2 is no binary digit, so b is refused, and the entry waits at #1012 for another base letter.
    type(QStringLiteral("#1012b"));
    EXPECT_EQ(entry(), QStringLiteral("#1012")) << "2 is no binary digit: the digits wait for another letter";
    h.testPlatform().ui_.messages.clear();
    h.messages.clear();
    calc.escape();

    type(QStringLiteral("#101b"));
    EXPECT_EQ(entry(), QStringLiteral("#101b"));
    // Once a base letter closes a number, digits, e, the separator and # are all refused.
    type(QStringLiteral("7e.#"));
    EXPECT_EQ(entry(), QStringLiteral("#101b")) << "a closed base number takes no more";
    // The sum is #11b plus #101b, that is 3 + 5 = 8, shown as #1000b.
    type(QStringLiteral("+"));
    EXPECT_EQ(calc.peek(1)->toString(), QStringLiteral("#1000b"));

    // Hexadecimal digits in capitals, a second "#" refused.
    type(QStringLiteral("#F#A0h"));
    EXPECT_EQ(entry(), QStringLiteral("#FA0h"));
}

TEST_F(EngineTest, BackspaceReopensABaseNumber)
{
    v.BinaryMode = true;
    type(QStringLiteral("#101b"));
    // Backspace removes the closing letter, so more digits and a new letter (here d) can follow.
    calc.backspace();
    EXPECT_EQ(entry(), QStringLiteral("#101"));
    type(QStringLiteral("1d"));
    EXPECT_EQ(entry(), QStringLiteral("#1011d"));
}

TEST_F(EngineTest, ModKeyOnBinaryKeypadEntersTheRemainder)
{
    v.BinaryMode = true;
    // On the binary keypad, CHS acts as Mod. The tape line starts with Mod, and the value read at
    // index depth-1 is 0.
    calc.changeSign();
    EXPECT_EQ(calc.stack().values[size_t(calc.depth() - 1)].toString(), QStringLiteral("0"));
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Mod")));
}

} // namespace
} // namespace vel::test

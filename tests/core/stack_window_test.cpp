// Enter and the stack through the window: the entry box's own keys, the
// stack list and the arithmetic keys.
#include "fixture.h"

#include "core/basenum.h"
#include "core/formatter.h"
#include "window/tapelist.h"

#include <functional>
#include <vector>

namespace vel::test {
namespace {

// Entries that cannot be read as a number are refused with a message, the
// stack, y and the stack list stay exactly as they were, and the typed text
// stays in the box to be mended.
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
    EXPECT_EQ(entry(), QString::fromLatin1(GetParam().typed));
    // Once the text is cleared, the next operation works on the right two numbers.
    w.calc().escape();
    w.calc().arithmetic(3);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(entries(), 1);
}

// A key that closes a typed number the calculator refuses does not run on
// the stack it finds: the message, in words, is the one box, the stack and
// the tape stay as they were and the text stays in the box. Each text as
// typed, past the range or no number, with each key as the user presses it:
// the keyboard's keys, a click on the on-screen key, function keys of three
// keypads (one that takes its operand without a tape line).
TEST_F(CalcTest, ARefusedNumberStopsTheKeyThatClosedIt)
{
    const struct {
        const char *name;
        int keypad;
        std::function<void(frm_Ostrel &)> key;
    } keys[] = {
        {"Return", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, Qt::Key_Return); }},
        {"keypad Enter", Keypad::Standard,
         [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"the Enter button", Keypad::Standard, [](frm_Ostrel &w) { QTest::mouseClick(w.cmdEnter, Qt::LeftButton); }},
        {"+ typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '+'); }},
        {"- typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '-'); }},
        {"* typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '*'); }},
        {"/ typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '/'); }},
        {"the + button", Keypad::Standard, [](frm_Ostrel &w) { QTest::mouseClick(w.cmdMath[3], Qt::LeftButton); }},
        {"the ÷ button", Keypad::Standard, [](frm_Ostrel &w) { QTest::mouseClick(w.cmdMath[0], Qt::LeftButton); }},
        {"x<>y (End)", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, Qt::Key_End); }},
        {"! typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '!'); }},
        {"< typed", Keypad::Standard, [](frm_Ostrel &w) { QTest::keyClick(w.txtXreg, '<'); }},
        {"1/x", Keypad::Standard, [](frm_Ostrel &w) { QTest::mouseClick(w.cmdFunctions[0], Qt::LeftButton); }},
        {"%", Keypad::Standard, [](frm_Ostrel &w) { QTest::mouseClick(w.cmdFunctions[4], Qt::LeftButton); }},
        {"h:m", Keypad::Trigonometry,
         [](frm_Ostrel &w) { QTest::mouseClick(w.cmdFunctions[4], Qt::LeftButton); }},
        {"parallel resistors", Keypad::Engineering,
         [](frm_Ostrel &w) { QTest::mouseClick(w.cmdFunctions[5], Qt::LeftButton); }},
        {"a register of the memory array", Keypad::Standard,
         [](frm_Ostrel &w) {
             w.ToggleMemoryArray();
             QTest::mouseClick(w.cmdFunctions[size_t(ButtonOfRegister(3))], Qt::LeftButton);
         }},
        {"a stack row recalled", Keypad::Standard, [](frm_Ostrel &w) { w.lstStack_DblClick(0); }},
        {"a tape line recalled", Keypad::Standard, [](frm_Ostrel &w) { w.calc().recallTapeLine(); }},
    };
    const auto noNumber = [](const char *text) {
        return QStringLiteral("\"%1\" is no number.\r\nType one number, such as 12.5 or -3e-4: correct the text in "
                              "the box, or clear it with Esc.")
            .arg(QLatin1String(text));
    };
    const struct {
        const char *typed;
        QString message;
        QString title;
    } texts[] = {
        {"1e400", QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), QStringLiteral("cmdEnter Error!")},
        {".", noNumber("."), QStringLiteral("Syntax Error")},
        {"1e-", noNumber("1e-"), QStringLiteral("Syntax Error")},
        {"25e-", noNumber("25e-"), QStringLiteral("Syntax Error")},
    };
    for (const auto &t : texts)
    for (const auto &k : keys) {
        // After an exponent mark, + and - type the exponent's sign.
        const std::string name = k.name;
        if (QByteArray(t.typed).endsWith("e-") && (name == "+ typed" || name == "- typed"))
            continue;
        SCOPED_TRACE(std::string(t.typed) + " and " + name);
        TestPlatform p;
        frm_Ostrel win(p);
        win.vp().settings.EngInfoCount = 7; // no first-use box
        win.BuildMenuKeypad(k.keypad);
        win.vp().MemReg[3] = Value(7.0);
        for (const char *n : {"5", "3"}) {
            QTest::keyClicks(win.txtXreg, QLatin1String(n));
            QTest::keyClick(win.txtXreg, Qt::Key_Return);
        }
        const int lines = win.vp().tape.count();
        QTest::keyClicks(win.txtXreg, QLatin1String(t.typed));
        p.ui_.answers.push_back(Mb::OK);
        k.key(win);
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        EXPECT_EQ(p.ui_.messages[0].text, t.message);
        EXPECT_EQ(p.ui_.messages[0].title, t.title);
        std::vector<double> stack;
        for (int i = 1; i < win.calc().depth(); ++i)
            stack.push_back(win.calc().stack().values[size_t(i)].toDouble());
        EXPECT_EQ(stack, (std::vector<double>{5, 3}));
        EXPECT_EQ(win.vp().tape.count(), lines);
        EXPECT_EQ(win.txtXreg->text(), QLatin1String(t.typed));
        EXPECT_EQ(win.vp().MemReg[3].toDouble(), 7);
    }
}

// The refused number is mended where it stands: Backspace twice and + adds
// 1e4 to 3; a second "e" is still swallowed.
TEST_F(CalcTest, ARefusedNumberIsMendedInTheBox)
{
    enter(QStringLiteral("5"));
    enter(QStringLiteral("3"));
    type(QStringLiteral("1e400"));
    expectMessage();
    type(QStringLiteral("+"));
    takeMessage();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
    type(QStringLiteral("e"));
    EXPECT_EQ(entry(), QStringLiteral("1e4"));
    type(QStringLiteral("+"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 10003);
    EXPECT_EQ(y(), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntry, ::testing::Values(
    RefusedCase{"1e400", "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"},
    RefusedCase{"25e-", "\"25e-\" is no number.\r\nType one number, such as 12.5 or -3e-4: correct the text in the box, "
                        "or clear it with Esc."},
    RefusedCase{".", "\".\" is no number.\r\nType one number, such as 12.5 or -3e-4: correct the text in the box, or "
                     "clear it with Esc."},
    // The exponent mark alone means an exponent of 0, which does not mend a
    // mantissa without digits.
    RefusedCase{".e", "\".e\" is no number.\r\nType one number, such as 12.5 or -3e-4: correct the text in the box, "
                      "or clear it with Esc."}));

// In a comma locale the separator typed alone is refused with a number
// written as that locale types it.
TEST_F(CalcTest, ARefusedSeparatorShowsANumberAsTheLocaleTypesIt)
{
    CommaLocale locale(w);
    enter(QStringLiteral("7"));
    type(QStringLiteral(","));
    expectMessage();
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("\",\" is no number.\r\nType one number, such as 12,5 or -3e-4: correct the text "
                                     "in the box, or clear it with Esc."));
    EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
    EXPECT_EQ(entry(), QStringLiteral(","));
    EXPECT_EQ(entries(), 1);
}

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
        {"REG refused", "25", [](frm_Ostrel &w) { w.cmdSTO_Click(); }, 1},
        {"array save", "3.5",
         [](frm_Ostrel &w) {
             w.ToggleMemoryArray();
             w.vp().ShiftState = Mod::Shift;
             w.cmdFunctions_Click(ButtonOfRegister(3));
             w.ToggleMemoryArray();
         },
         0},
        {"base digits refused, then deleted", "",
         [](frm_Ostrel &w) {
             w.vp().BinaryMode = true;
             QTest::keyClicks(w.txtXreg, QStringLiteral("#19o"));
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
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
// entered; the digits wait in the box, and once they are deleted ÷ divides
// the numbers on the stack and returns.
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
    EXPECT_EQ(entry(), QStringLiteral("#2"));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(w.txtXreg, Qt::Key_Backspace);

    QTest::mouseClick(w.cmdMath[0], Qt::LeftButton);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(w.calc().peek(1)->toString(), QStringLiteral("#11b"));
    EXPECT_TRUE(lastLine().endsWith(QStringLiteral(" #11b"))) << lastLine().toStdString();
    EXPECT_TRUE(w.cmdChs->isEnabled()); // Mod: the remainder #1b
}

// Base numbers typed and keyed on the Binary keypad with real key and mouse
// events, the window shown.
class BinaryWindowTest : public CalcTest {
protected:
    BinaryWindowTest()
    {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.mnuEngBinary_Click();
    }
    void click(QPushButton *b, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::mouseClick(b, Qt::LeftButton, m); }
    void enterTyped(const char *typed)
    {
        type(QString::fromLatin1(typed));
        click(w.cmdEnter);
    }
    QString top() { return w.calc().peek(1)->toString(); }
    QString listedX() { return w.lstStack->item(w.lstStack->count() - 1)->text(); }
    // The tape's last entry, its lines joined, without the blanks that group its digits.
    QString tapeValue() const { return QString(lastLine(1) + lastLine()).remove(QLatin1Char(' ')); }
    // The value held and shown on the tape, the stack list and by Copy is `value`.
    void expectShownEverywhere(const QString &value)
    {
        EXPECT_EQ(top(), value);
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), value);
        EXPECT_TRUE(tapeValue().endsWith(value)) << tapeValue().toStdString();
        EXPECT_TRUE(listedX().endsWith(QLatin1Char(' ') + value)) << listedX().toStdString();
        w.mnuCopy_Click();
        EXPECT_EQ(platform.clipboard_.content, value);
    }
};

// The word-size key takes its count off the stack without a tape line: ÷
// then divides the numbers the stack list shows. A tape line clicked is the
// operand again.
TEST_F(BinaryWindowTest, KeysComputeWithTheXTheStackShows)
{
    for (const char *typed : {"#111b", "#11b", "5"})
        enterTyped(typed);
    click(w.cmdDigits);
    ASSERT_EQ(entries(), 2);
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("wrdsze(5)"));
    EXPECT_TRUE(listedX().endsWith(QStringLiteral(" #11b"))) << listedX().toStdString();
    click(w.cmdMath[0]);
    ASSERT_EQ(entries(), 1);
    expectShownEverywhere(QStringLiteral("#10b"));

    enterTyped("#111b");
    enterTyped("6");
    click(w.cmdDigits);
    const int line = v.tape.count() - 3; // #10b
    ASSERT_TRUE(v.tape.line(line).endsWith(QStringLiteral(" #10b"))) << v.tape.line(line).toStdString();
    QTest::mouseClick(w.lstDisplayReg->viewport(), Qt::LeftButton, {}, w.lstDisplayReg->rowRect(line).center());
    ASSERT_EQ(v.tape.current(), line);
    click(w.cmdMath[0]);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(top(), QStringLiteral("#1b")); // #10b / #10b
}

// The blank lines above a young tape's first hold no value: a click there
// chooses no line, and each key then works on the x the stack shows, as it
// does without the click, saying nothing.
TEST_F(BinaryWindowTest, AClickOnThePaddingChoosesNoOperand)
{
    const struct {
        const char *name;
        QPushButton *key;
    } keys[] = {
        {"NOT", w.cmdFunctions[4]}, {"R:B", w.cmdFunctions[6]}, {"sLB", w.cmdFunctions[9]},
        {"ASR", w.cmdFunctions[18]}, {"hex", w.cmdFunctions[14]}, {"+", w.cmdMath[3]},
    };
    TapeList *tape = w.lstDisplayReg;
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        QString unclicked;
        for (const bool padding : {false, true}) {
            w.cmdReset_Click();
            enterTyped("#111b");
            enterTyped("#101b");
            if (padding) {
                QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, QPoint(tape->viewport()->width() / 2, 2));
                EXPECT_EQ(v.tape.current(), -1);
            }
            click(k.key);
            EXPECT_TRUE(platform.ui_.messages.empty());
            if (!padding)
                unclicked = top();
            else
                EXPECT_EQ(top(), unclicked);
        }
    }
}

// Nor is the padding recalled: a double click there, and Return on the tape
// after a click there or after its keys on a tape of padding alone, enter
// nothing.
TEST_F(BinaryWindowTest, ThePaddingRecallsNothing)
{
    TapeList *tape = w.lstDisplayReg;
    const QPoint padding(tape->viewport()->width() / 2, 2);
    auto expectNothingRecalled = [&](int entered, int valued) {
        EXPECT_EQ(entries(), entered);
        EXPECT_EQ(v.tape.valued(), valued);
        EXPECT_TRUE(platform.ui_.messages.empty());
    };
    enterTyped("5");
    const int valued = v.tape.valued();
    QTest::mouseDClick(tape->viewport(), Qt::LeftButton, {}, padding);
    expectNothingRecalled(1, valued);

    QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, padding);
    tape->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tape, Qt::Key_Return);
    expectNothingRecalled(1, valued);

    w.cmdReset_Click();
    const int afterReset = v.tape.valued();
    tape->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Home})
        QTest::keyClick(tape, key);
    EXPECT_EQ(v.tape.current(), -1);
    QTest::keyClick(tape, Qt::Key_Return);
    expectNothingRecalled(0, afterReset);
}

// A lower-case hex digit typed on the keyboard is refused with its message
// and the number waits for its capital: "a" adds nothing and nothing goes on
// the tape.
TEST_F(BinaryWindowTest, LowerCaseHexDigitsAreRefused)
{
    enterTyped("#5h");
    const int lines = v.tape.count();
    for (const char *refused : {"f", "a", "c", "e"}) {
        SCOPED_TRACE(refused);
        type(QStringLiteral("#1"));
        expectMessage();
        type(QString::fromLatin1(refused));
        const Message m = takeMessage();
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Hex digits are typed as capitals"))) << m.text.toStdString();
        EXPECT_EQ(entry(), QStringLiteral("#1"));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v.tape.count(), lines);
        QTest::keyClick(w.txtXreg, Qt::Key_Escape);
    }
    expectMessage();
    type(QStringLiteral("#1f"));
    EXPECT_EQ(takeMessage().text.left(10), QStringLiteral("Hex digits"));
    type(QStringLiteral("Fha"));
    ASSERT_EQ(entries(), 1);
    expectShownEverywhere(QStringLiteral("#24h")); // #5h + #1Fh
}

// Clicked on the window: 2^51 + .5 made on the Standard keypad, then Alt+R:B
// on the Binary keypad gives the even whole number next to it, not the
// number its 15-digit text rounds to.
TEST_F(BinaryWindowTest, AHalfPastFifteenDigitsIsRoundedToEvenByRB)
{
    w.BuildMenuKeypad(Keypad::Standard);
    click(w.cmdNumPad[2]);
    click(w.cmdEnter);
    click(w.cmdNumPad[5]);
    click(w.cmdNumPad[1]);
    click(w.cmdFunctions[5]); // y^x
    click(w.cmdNumPad[10]);   // the point
    click(w.cmdNumPad[5]);
    click(w.cmdMath[3]);      // +
    ASSERT_EQ(w.calc().peek(1)->toDouble(), 2251799813685248.5);
    w.BuildMenuKeypad(Keypad::Binary);
    click(w.cmdFunctions[6], Qt::AltModifier); // R:B to decimal
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_EQ(top(), QStringLiteral("#2251799813685248d"));
}

// R:B clicked with a number still typed in the box reads the value the text
// writes, whatever its length: a fraction rounded half to even, a value past
// 2^64 - 1 refused.
TEST_F(BinaryWindowTest, RBReadsATypedNumberByItsValue)
{
    const struct {
        const char *typed;
        Qt::KeyboardModifiers modifier;
        const char *result; // nullptr: refused
    } cases[] = {
        {"112589990684262.49999", Qt::AltModifier, "#112589990684262d"},
        {"3.1415926535897932384", Qt::NoModifier, "#11b"},
        {"1234567890122.50", Qt::AltModifier, "#1234567890122d"},
        {"18446744073709551614.5", Qt::AltModifier, "#18446744073709551614d"},
        {"18446744073709551615.5", Qt::ShiftModifier, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w.cmdReset_Click();
        enterTyped("7");
        type(QString::fromLatin1(c.typed));
        if (!c.result) {
            expectMessage();
            click(w.cmdFunctions[6], c.modifier);
            EXPECT_EQ(takeMessage().text, QStringLiteral("Exceeded maximum number (1.845e19)!"));
            EXPECT_FALSE(top().startsWith(QLatin1Char('#'))) << top().toStdString();
            continue;
        }
        ASSERT_EQ(entry(), QString::fromLatin1(c.typed));
        click(w.cmdFunctions[6], c.modifier);
        EXPECT_TRUE(platform.ui_.messages.empty());
        ASSERT_EQ(entries(), 2);
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), QString::fromLatin1(c.result));
        EXPECT_EQ(w.calc().peek(2)->toString(), QStringLiteral("7"));
    }
}

// Keys as a user types them: a capital with Shift held, or with Caps Lock on
// (the capital alone).
void typeAsUser(QWidget *box, const char *keys, bool capsLock = false)
{
    for (const char *k = keys; *k; ++k) {
        const bool capital = *k >= 'A' && *k <= 'Z';
        QTest::keyClick(box, *k, capital && !capsLock ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// A button clicked with Shift held on the keyboard.
void shiftClick(QWidget *box, QPushButton *button)
{
    QTest::keyPress(box, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyRelease(box, Qt::Key_Shift, Qt::NoModifier);
}

const QString kHexDigitsOnly = QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!");

// A capital H or O typed into an open number closes it as its letter does,
// with Shift or with Caps Lock; a capital B or D is a hex digit.
TEST_F(BinaryWindowTest, CapitalHAndOCloseTheNumber)
{
    const struct {
        const char *keys;
        bool capsLock;
        const char *entered;
    } cases[] = {
        {"#7FH", false, "#7Fh"}, {"#7FH", true, "#7Fh"},   {"#17O", false, "#17o"},
        {"#17O", true, "#17o"},  {"#1BDH", false, "#1BDh"}, {"#1BDH", true, "#1BDh"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.capsLock ? " Caps Lock" : " Shift"));
        enterTyped("5");
        const int before = entries();
        typeAsUser(w.txtXreg, c.keys, c.capsLock);
        EXPECT_EQ(entry(), QString::fromLatin1(c.entered));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        ASSERT_EQ(entries(), before + 1);
        EXPECT_EQ(w.calc().peek(2)->toString(), QStringLiteral("5"));
        expectShownEverywhere(QString::fromLatin1(c.entered));
    }
}

// A letter that is a digit of no base is refused with the digits message,
// and the number waits for its digits and its letter: also the letters that
// are keys outside a number (x and X press the keys of C and of h, m
// multiplies, p is pi), with Shift or with Caps Lock. "#0x1F", the C habit,
// enters 31.
TEST_F(BinaryWindowTest, LettersOfNoBaseAreRefused)
{
    const struct {
        const char *typed, *refused, *then, *entered;
        bool capsLock = false;
    } cases[] = {
        {"#12", "G", "h", "#12h"}, {"#1F", "G", "h", "#1Fh"}, {"#7", "K", "h", "#7h"},
        {"#12", "G", "o", "#12o"}, {"#1", "z", "b", "#1b"},   {"#", "Q", "FH", "#Fh"},
        {"#0", "x", "1Fh", "#1Fh"}, {"#12", "x", "h", "#12h"}, {"#12", "X", "h", "#12h"},
        {"#12", "X", "o", "#12o", true}, {"#12", "m", "h", "#12h"}, {"#12", "M", "d", "#12d", true},
        {"#1", "p", "b", "#1b"},   {"#1", "P", "b", "#1b"},
    };
    enterTyped("#5h");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + c.refused + (c.capsLock ? " Caps Lock" : ""));
        const int before = entries(), lines = v.tape.count();
        typeAsUser(w.txtXreg, c.typed);
        expectMessage();
        typeAsUser(w.txtXreg, c.refused, c.capsLock);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, kHexDigitsOnly);
        EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
        EXPECT_EQ(entry(), QString::fromLatin1(c.typed));
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(v.tape.count(), lines);
        typeAsUser(w.txtXreg, c.then);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        ASSERT_EQ(entries(), before + 1);
        expectShownEverywhere(QString::fromLatin1(c.entered));
    }
}

// A letter closing digits its base lacks is refused with that base's
// message; the digits stay in the box without the letter, to be closed by
// the right one. The typed letter, a capital, and the letter button with
// Shift alike.
TEST_F(BinaryWindowTest, ADigitTheBaseLacksKeepsTheDigits)
{
    const QString octal = QStringLiteral("'o' is octal number\r\n0 to 7 Only!");
    const struct {
        const char *name, *typed;
        std::function<void()> letter;
        QString message;
        const char *then, *entered;
    } cases[] = {
        {"#19o", "#19", [this] { typeAsUser(w.txtXreg, "o"); }, octal, "h", "#19h"},
        {"#12b", "#12", [this] { typeAsUser(w.txtXreg, "b"); },
         QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!"), "o", "#12o"},
        {"#1Fd", "#1F", [this] { typeAsUser(w.txtXreg, "d"); },
         QStringLiteral("'d' is decimal number\r\n(0 to 9) Only!"), "h", "#1Fh"},
        {"#19 Shift+O", "#19", [this] { typeAsUser(w.txtXreg, "O"); }, octal, "d", "#19d"},
        {"#19 Caps Lock O", "#19", [this] { typeAsUser(w.txtXreg, "O", true); }, octal, "H", "#19h"},
        {"#19 Shift+click C-o", "#19", [this] { shiftClick(w.txtXreg, w.cmdFunctions[0]); }, octal, "h", "#19h"},
    };
    enterTyped("5");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = entries(), lines = v.tape.count();
        const QString x = top();
        typeAsUser(w.txtXreg, c.typed);
        expectMessage();
        c.letter();
        const Message m = takeMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
        EXPECT_EQ(entry(), QString::fromLatin1(c.typed));
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(v.tape.count(), lines);
        typeAsUser(w.txtXreg, c.then);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        ASSERT_EQ(entries(), before + 1);
        EXPECT_EQ(w.calc().peek(2)->toString(), x);
        expectShownEverywhere(QString::fromLatin1(c.entered));
    }
}

// A capital H on a typed number gives what the R:B key with Shift gives:
// the number entered, then converted to hex; with Shift or Caps Lock, and
// as after Return. A number Enter refuses stays in the box and is not
// converted.
TEST_F(BinaryWindowTest, ACapitalHConvertsTheTypedNumber)
{
    const struct {
        const char *name;
        std::function<void()> keys;
    } cases[] = {
        {"255 Shift+H", [this] { typeAsUser(w.txtXreg, "255H"); }},
        {"255 H, Caps Lock", [this] { typeAsUser(w.txtXreg, "255H", true); }},
        {"255 Return Shift+H",
         [this] {
             enterTyped("255");
             typeAsUser(w.txtXreg, "H");
         }},
        {"255 Shift+click R:B",
         [this] {
             type(QStringLiteral("255"));
             shiftClick(w.txtXreg, w.cmdFunctions[6]);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.cmdReset_Click();
        enterTyped("5");
        c.keys();
        ASSERT_EQ(entries(), 2);
        EXPECT_EQ(w.calc().peek(2)->toString(), QStringLiteral("5"));
        EXPECT_EQ(w.calc().stack().lastX.toString(), QStringLiteral("255"));
        EXPECT_TRUE(lastLine().contains(QStringLiteral("(h)"))) << lastLine().toStdString();
        expectShownEverywhere(QStringLiteral("#FFh"));
        EXPECT_EQ(entry(), QString());
    }

    const int lines = v.tape.count();
    type(QStringLiteral("1e400"));
    expectMessage();
    typeAsUser(w.txtXreg, "H");
    EXPECT_EQ(takeMessage().text, QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
    EXPECT_EQ(entry(), QStringLiteral("1e400"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(top(), QStringLiteral("#FFh"));
    EXPECT_EQ(v.tape.count(), lines);
}

// "<" and ">" with a base number in x shift it one bit as the Binary keypad's
// sL and sR do, whichever keypad is on show; that keypad stays on show and
// none of its own keys is pressed (Standard's 7 and 10 are its quizzes).
TEST_F(BinaryWindowTest, ShiftCharactersShiftABaseNumberOnEveryKeypad)
{
    v.settings.EngInfoCount = v.settings.MagInfoCount = 7; // no first-use box
    for (const int keypad : {Keypad::Standard, Keypad::Engineering, Keypad::Trigonometry, Keypad::Magnetics,
                             Keypad::Convert, Keypad::Binary}) {
        SCOPED_TRACE(keypad);
        w.cmdReset_Click();
        w.mnuEngBinary_Click();
        enterTyped("7");
        enterTyped("#FFh");
        w.BuildMenuKeypad(keypad);
        const QString name = w.lblName->text(), seventh = w.cmdFunctions[7]->text();
        const struct {
            char key;
            const char *label, *shifted;
        } steps[] = {{'<', "sL", "#1FEh"}, {'>', "sR", "#FFh"}, {'>', "sR", "#7Fh"}};
        QString x = QStringLiteral("#FFh");
        for (const auto &s : steps) {
            SCOPED_TRACE(s.key);
            // The keypad is the same from the key going down.
            QTest::keyPress(w.txtXreg, s.key, Qt::ShiftModifier);
            EXPECT_EQ(w.lblName->text(), name);
            EXPECT_EQ(v.BinaryMode, keypad == Keypad::Binary);
            QTest::keyRelease(w.txtXreg, s.key, Qt::ShiftModifier);
            QTest::keyRelease(w.txtXreg, Qt::Key_Shift, Qt::NoModifier);
            EXPECT_TRUE(platform.ui_.messages.empty());
            ASSERT_EQ(entries(), 2);
            EXPECT_EQ(top(), QString::fromLatin1(s.shifted));
            EXPECT_EQ(w.calc().peek(2)->toString(), QStringLiteral("7"));
            EXPECT_EQ(w.calc().stack().lastX.toString(), x);
            EXPECT_TRUE(lastLine().startsWith(QString::fromLatin1(s.label))) << lastLine().toStdString();
            x = top();
        }
        EXPECT_EQ(v.KeypadId, keypad);
        EXPECT_EQ(v.BinaryMode, keypad == Keypad::Binary);
        EXPECT_EQ(w.lblName->text(), name);
        EXPECT_EQ(w.cmdFunctions[7]->text(), seventh);
        EXPECT_FALSE(v.KeyStepActive); // no quiz holds the stack keys
        EXPECT_TRUE(w.cmdDown->isEnabled());
    }
}

// A base number without its letter is refused by every key that takes its
// typed operand without a tape line, as it is by Enter: the message, the
// number kept in the box, the stack, last x and the tape as they were.
TEST_F(BinaryWindowTest, KeysOfOtherKeypadsRefuseANumberWithoutItsLetter)
{
    v.settings.EngInfoCount = v.settings.MagInfoCount = 7; // no first-use box
    const struct {
        int keypad;
        std::vector<int> buttons;
    } keys[] = {
        {Keypad::Standard, {7, 10, 17, 19}},
        {Keypad::Trigonometry, {5, 11, 12, 13, 14, 15, 23}},
        {Keypad::Engineering, {5, 9, 13, 14, 15, 19, 20, 23}},
        {Keypad::Magnetics, {4, 8, 9, 11, 12, 13, 17, 18, 21, 23}},
    };
    for (const auto &k : keys) {
        for (const int button : k.buttons) {
            SCOPED_TRACE(testing::Message() << "keypad " << k.keypad << " button " << button);
            w.cmdReset_Click();
            w.mnuEngBinary_Click();
            enterTyped("5");
            const int lines = v.tape.count();
            const QString lastX = w.calc().stack().lastX.toString();
            type(QStringLiteral("#12"));
            w.BuildMenuKeypad(k.keypad);
            expectMessage();
            click(w.cmdFunctions[size_t(button)]);
            const Message m = takeMessage();
            EXPECT_EQ(m.text, QStringLiteral("Binary indicator (b, d, h, o) required"));
            EXPECT_EQ(m.title, QStringLiteral("Error!"));
            EXPECT_EQ(entry(), QStringLiteral("#12"));
            EXPECT_EQ(entries(), 1);
            EXPECT_EQ(w.calc().peek(1)->toString(), QStringLiteral("5"));
            EXPECT_EQ(w.calc().stack().lastX.toString(), lastX);
            EXPECT_EQ(v.tape.count(), lines);
            EXPECT_FALSE(v.KeyStepActive);
        }
    }
}

// A typing key builds or closes a number and nothing more: last x is the x
// the number was entered over, as when it is typed, and Last x pushes it.
TEST_F(BinaryWindowTest, TypingKeysLeaveLastXAlone)
{
    const struct {
        const char *name;
        std::function<void()> keys;
        const char *entered;
    } cases[] = {
        {"# and a capital H, Return",
         [this] {
             typeAsUser(w.txtXreg, "#H");
             QTest::keyClick(w.txtXreg, Qt::Key_Return);
         },
         "#0h"},
        {"Shift+E-# and Shift+A-d",
         [this] {
             shiftClick(w.txtXreg, w.cmdFunctions[16]);
             shiftClick(w.txtXreg, w.cmdFunctions[2]);
         },
         "#0d"},
        {"#1 and Shift+A-d",
         [this] {
             typeAsUser(w.txtXreg, "#1");
             shiftClick(w.txtXreg, w.cmdFunctions[2]);
         },
         "#1d"},
        {"#7Fh, A and Return",
         [this] {
             typeAsUser(w.txtXreg, "#7Fh");
             click(w.cmdFunctions[2]);
             QTest::keyClick(w.txtXreg, Qt::Key_Return);
         },
         "#7Fh"},
        {"#d and Return",
         [this] {
             typeAsUser(w.txtXreg, "#d");
             QTest::keyClick(w.txtXreg, Qt::Key_Return);
         },
         "#0d"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        enterTyped("5");
        c.keys();
        EXPECT_EQ(top(), QString::fromLatin1(c.entered));
        EXPECT_EQ(w.calc().stack().lastX.toString(), QStringLiteral("5"));
        const int before = entries();
        click(w.cmdLastx);
        ASSERT_EQ(entries(), before + 1);
        EXPECT_EQ(top(), QStringLiteral("5"));
    }
}

// Ctrl+V: a paste the entry cannot take says why, in the words typing the
// text and Return has, and changes nothing; a refused number waiting in the
// box is told again and stays to be corrected.
TEST_F(BinaryWindowTest, RefusedPastesSayWhy)
{
    const QString overflow = QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    // With a refused number waiting, the message is the one its Return gave.
    const struct {
        const char *waiting, *clip;
        QString text, title;
    } cases[] = {
        {"", "#12", QStringLiteral("Binary indicator (b, d, h, o) required"), QStringLiteral("Error!")},
        {"", "#1F 2h", kHexDigitsOnly, QStringLiteral("Syntax Error")},
        {"", "1e400", overflow, QStringLiteral("cmdEnter Error!")},
        {"", "Veltrane",
         QStringLiteral("The clipboard holds no number.\r\nPaste takes one number, such as 12.5 or -3e-4, or one "
                        "base number, such as #FFh."),
         QStringLiteral("mnuPaste Error!")},
        {"#10000000000000000h", "7", {}, {}},
        {"1e400", "7", {}, {}},
    };
    enterTyped("#5h");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.waiting) + " / " + c.clip);
        Message expected{.text = c.text, .title = c.title};
        if (*c.waiting) {
            typeAsUser(w.txtXreg, c.waiting);
            expectMessage();
            QTest::keyClick(w.txtXreg, Qt::Key_Return);
            expected = takeMessage();
        }
        const int before = entries(), lines = v.tape.count();
        platform.clipboard_.content = QString::fromLatin1(c.clip);
        expectMessage();
        QTest::keyClick(w.txtXreg, Qt::Key_V, Qt::ControlModifier);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, expected.text);
        EXPECT_EQ(m.title, expected.title);
        EXPECT_EQ(entry(), QString::fromLatin1(c.waiting));
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(v.tape.count(), lines);
        QTest::keyClick(w.txtXreg, Qt::Key_Escape);
    }
    // Closed by a capital, a pasted number enters as the typed one does.
    platform.clipboard_.content = QStringLiteral("#FFH");
    QTest::keyClick(w.txtXreg, Qt::Key_V, Qt::ControlModifier);
    expectShownEverywhere(QStringLiteral("#FFh"));
}

// Return on an empty box, then a base key: 0 in that base, as on an empty
// stack, and no message.
TEST_F(BinaryWindowTest, BaseKeysAfterReturnOnAnEmptyBox)
{
    const struct {
        int button;
        const char *shown;
    } cases[] = {{15, "#0d"}, {14, "#0h"}, {13, "#0o"}, {12, "#0b"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        click(w.cmdFunctions[size_t(c.button)]);
        expectShownEverywhere(QString::fromLatin1(c.shown));
        w.calc().clearStack();
    }
}

// A number closed by its typed letter takes no digit from the number pad, and
// the letter buttons leave it too: Enter enters it. "#" and a letter from the
// buttons, Shift held, enter 0 in that base.
TEST_F(BinaryWindowTest, ClosedNumberAndLetterButtons)
{
    enterTyped("#1b");
    type(QStringLiteral("#7Fh"));
    click(w.cmdNumPad[5]);
    click(w.cmdNumPad[10]);
    click(w.cmdFunctions[2]);                      // A
    click(w.cmdFunctions[16], Qt::ShiftModifier); // #
    EXPECT_EQ(entry(), QStringLiteral("#7Fh"));
    click(w.cmdEnter);
    ASSERT_EQ(entries(), 2);
    expectShownEverywhere(QStringLiteral("#7Fh"));

    QTest::keyPress(w.txtXreg, Qt::Key_Shift, Qt::ShiftModifier);
    click(w.cmdFunctions[16], Qt::ShiftModifier); // #
    click(w.cmdFunctions[2], Qt::ShiftModifier);  // d
    QTest::keyRelease(w.txtXreg, Qt::Key_Shift);
    ASSERT_EQ(entries(), 3);
    expectShownEverywhere(QStringLiteral("#0d"));
    EXPECT_EQ(entry(), QString());
}

// A key that enters its value itself (the base keys) or enters nothing (a
// modifier it refuses) leaves x as the stack shows it: x<>y swaps the two
// values listed, Return duplicates x, Drop puts x in last x, and typed digits,
// Return and x<>y swap the typed number with x.
TEST_F(BinaryWindowTest, StackKeysAfterAKeyThatEnteredNothingWorkOnTheListedX)
{
    const struct {
        const char *name;
        int button;
        Qt::KeyboardModifiers modifier;
        const char *x; // x after the key, from 7 and 5
    } cases[] = {
        {"dec", 15, Qt::NoModifier, "#5d"},   {"bin", 12, Qt::NoModifier, "#101b"},
        {"oct", 13, Qt::NoModifier, "#5o"},   {"hex", 14, Qt::NoModifier, "#5h"},
        {"Ctrl+NOT", 4, Qt::ControlModifier, "5"},
    };
    auto listed = [this] {
        QStringList values;
        for (int i = 1; i < w.calc().depth(); ++i)
            values << w.calc().stack().values[size_t(i)].toString();
        return values.join(QLatin1Char(' ')).toStdString();
    };
    auto keyFrom7And5 = [&](const auto &c) {
        w.cmdReset_Click();
        enterTyped("7");
        enterTyped("5");
        const bool refused = c.modifier != Qt::NoModifier;
        if (refused)
            expectMessage();
        click(w.cmdFunctions[size_t(c.button)], c.modifier);
        if (refused) {
            EXPECT_TRUE(takeMessage().text.startsWith(QStringLiteral("That Extended key (or keys) not valid")));
        }
        ASSERT_EQ(listed(), std::string("7 ") + c.x);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string x = c.x;
        keyFrom7And5(c);
        click(w.cmdXchgY);
        EXPECT_EQ(listed(), x + " 7");
        EXPECT_TRUE(lastLine().endsWith(QStringLiteral(" 7"))) << lastLine().toStdString();
        click(w.cmdXchgY);
        EXPECT_EQ(listed(), "7 " + x);

        keyFrom7And5(c);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(listed(), "7 " + x + " " + x);

        keyFrom7And5(c);
        click(w.cmdDown);
        EXPECT_EQ(listed(), "7");
        click(w.cmdLastx);
        EXPECT_EQ(listed(), "7 " + x);

        keyFrom7And5(c);
        enterTyped("9");
        click(w.cmdXchgY);
        EXPECT_EQ(listed(), "7 9 " + x);
        click(w.cmdLastx);
        EXPECT_EQ(listed(), "7 9 " + x + " " + x);
        EXPECT_TRUE(platform.ui_.messages.empty());
    }
}

// A base number has no negative form: arithmetic that would take a negative
// number as the other operand of a base number (register 1 under Ctrl,
// register 2 under Alt, y without a modifier) says so and changes nothing.
TEST_F(BinaryWindowTest, ANegativeOperandOfBaseArithmeticIsRefusedInWords)
{
    // As a user sets them: -5 into register 1 by Ctrl and +, into register 2 by REG.
    w.mnuStd_Click();
    enterTyped("5");
    click(w.cmdChs);
    click(w.cmdMath[3], Qt::ControlModifier);
    type(QStringLiteral("2"));
    shiftClick(w.txtXreg, w.cmdSTO);
    ASSERT_EQ(v.MemReg[1].toDouble(), -5);
    ASSERT_EQ(v.MemReg[2].toDouble(), -5);
    w.mnuEngBinary_Click();
    enterTyped("#11b");

    const struct {
        const char *name;
        Qt::KeyboardModifiers modifier;
    } modifiers[] = {{"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}, {"none", Qt::NoModifier}};
    const char *const keys[] = {"÷", "×", "−", "+"};
    for (const auto &m : modifiers) {
        for (int key = 0; key < 4; ++key) {
            SCOPED_TRACE(std::string(m.name) + " " + keys[key]);
            const int before = entries(), lines = v.tape.count();
            const QString x = top(), y = w.calc().peek(2)->toString();
            expectMessage();
            click(w.cmdMath[size_t(key)], m.modifier);
            const Message said = takeMessage();
            EXPECT_EQ(said.text, QStringLiteral("Illegal operation - check for negitive numbers!"));
            EXPECT_EQ(said.title, QStringLiteral("Dec2Hex Error!"));
            EXPECT_EQ(v.MemReg[1].toDouble(), -5);
            EXPECT_EQ(v.MemReg[2].toDouble(), -5);
            EXPECT_EQ(entries(), before);
            EXPECT_EQ(top(), x);
            EXPECT_EQ(w.calc().peek(2)->toString(), y);
            EXPECT_EQ(v.tape.count(), lines);
        }
    }
    // A register at 0 or above still takes the result.
    v.MemReg[1] = Value(2.0);
    click(w.cmdMath[3], Qt::ControlModifier);
    EXPECT_EQ(v.MemReg[1].toString(), QStringLiteral("#101b"));
    EXPECT_TRUE(platform.ui_.messages.empty());
}

// A whole number past 15 significant digits, made on the Standard keypad
// (2^55 + 8, held exactly by the double), is taken by base arithmetic at its
// exact value: as y, as x, and as register 1 (Ctrl) and register 2 (Alt).
TEST_F(BinaryWindowTest, LargeWholeNumbersEnterBaseArithmeticExactly)
{
    const uint64_t n = (1ULL << 55) + 8;
    // 2 Return 55 y^x, 8 +, on the Standard keypad.
    auto makeNumber = [&] {
        w.mnuStd_Click();
        type(QStringLiteral("2"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        type(QStringLiteral("55"));
        click(w.cmdFunctions[5]);
        type(QStringLiteral("8"));
        click(w.cmdMath[3]);
        ASSERT_EQ(x(), double(n));
        w.mnuEngBinary_Click();
    };
    auto binary = [](uint64_t value) { return QLatin1Char('#') + baseDigits(value, QLatin1Char('b')) + QLatin1Char('b'); };
    // The result held, listed, copied and on the tape, every digit of it:
    // its lines there, blanks and label taken out, are the value.
    auto expectResult = [&](const QString &value, const QString &label) {
        EXPECT_EQ(top(), value);
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding).toString(), value);
        const qsizetype count = tapeEntryLines(value, label).size();
        QString shown;
        for (qsizetype i = count - 1; i >= 0; --i)
            shown += lastLine(int(i));
        EXPECT_EQ(shown.remove(QLatin1Char(' ')).remove(label), value) << shown.toStdString();
        EXPECT_TRUE(listedX().endsWith(QLatin1Char(' ') + value)) << listedX().toStdString();
        w.mnuCopy_Click();
        EXPECT_EQ(platform.clipboard_.content, value);
    };

    // As y: #1b Return, subtract.
    makeNumber();
    enterTyped("#1b");
    click(w.cmdMath[2]);
    EXPECT_EQ(entries(), 1);
    expectResult(binary(n - 1), QStringLiteral("-"));

    // As x: #1d below it, add; the sum is decimal, all its 17 digits shown.
    enterTyped("#1d");
    makeNumber();
    click(w.cmdMath[3]);
    EXPECT_EQ(entries(), 2);
    expectResult(QStringLiteral("#36028797018963977d"), QStringLiteral("+"));

    // Register 1, put there with Ctrl and +: #1b Return, Ctrl and subtract.
    v.MemReg[1] = Value(0.0);
    makeNumber();
    click(w.cmdMath[3], Qt::ControlModifier);
    enterTyped("#1b");
    click(w.cmdMath[2], Qt::ControlModifier);
    EXPECT_EQ(v.MemReg[1].toString(), binary(n - 1));

    // Register 2, stored with 2 and Shift+STO: #1b Return, Alt and add.
    makeNumber();
    type(QStringLiteral("2"));
    shiftClick(w.txtXreg, w.cmdSTO);
    ASSERT_EQ(v.MemReg[2].toDouble(), double(n));
    enterTyped("#1b");
    click(w.cmdMath[3], Qt::AltModifier);
    expectResult(binary(n + 1), QStringLiteral("m+"));
    EXPECT_TRUE(platform.ui_.messages.empty());
}

// A negative operand has no base form: the four arithmetic keys and the
// logic keys say so, and the stack, last x and the tape stay as they were.
TEST_F(BinaryWindowTest, ANegativeOperandIsRefusedByEveryKeyAlike)
{
    const struct {
        const char *name;
        QPushButton *key;
    } keys[] = {
        {"÷", w.cmdMath[0]},         {"×", w.cmdMath[1]},         {"−", w.cmdMath[2]},
        {"+", w.cmdMath[3]},         {"AND", w.cmdFunctions[11]}, {"OR", w.cmdFunctions[23]},
        {"XOR", w.cmdFunctions[5]},  {"NOT", w.cmdFunctions[4]},
    };
    auto listing = [&] {
        QStringList rows;
        for (int i = 0; i < w.lstStack->count(); ++i)
            rows << w.lstStack->item(i)->text();
        return rows.join(QLatin1Char('|'));
    };
    // -5 as y (5 CHS Return, then #11b Return), then as x.
    for (const bool negativeX : {false, true}) {
        if (negativeX)
            enterTyped("#11b");
        w.mnuStd_Click();
        type(QStringLiteral("5"));
        click(w.cmdChs);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        w.mnuEngBinary_Click();
        if (!negativeX)
            enterTyped("#11b");
        for (const auto &k : keys) {
            // NOT reads x alone.
            if (!negativeX && k.key == w.cmdFunctions[4])
                continue;
            SCOPED_TRACE(std::string(negativeX ? "x" : "y") + " negative, " + k.name);
            const int before = entries(), lines = v.tape.count();
            const QString x = top(), y = w.calc().peek(2)->toString();
            const Value lastX = w.calc().stack().lastX;
            const QString lastXShown = w.txtLastx->text(), listed = listing();
            expectMessage();
            click(k.key);
            const Message said = takeMessage();
            EXPECT_EQ(said.text, QStringLiteral("Illegal operation - check for negitive numbers!"));
            EXPECT_EQ(said.title, QStringLiteral("Dec2Hex Error!"));
            EXPECT_EQ(entries(), before);
            EXPECT_EQ(top(), x);
            EXPECT_EQ(w.calc().peek(2)->toString(), y);
            EXPECT_EQ(w.calc().stack().lastX.toString(), lastX.toString());
            EXPECT_EQ(w.txtLastx->text(), lastXShown);
            EXPECT_EQ(v.tape.count(), lines);
            EXPECT_EQ(listing(), listed);
        }
    }
}

// CHS changes x's sign and nothing else, at every digit a double holds: on
// x (the key, and "\" typed), on a number in the box and then Return, and
// twice round to the number typed.
TEST_F(BinaryWindowTest, ChangeSignKeepsEveryDigit)
{
    w.mnuStd_Click();
    const char *const numbers[] = {
        "1.7976931348623157e308", "2.2250738585072014e-308", "4.9406564584124654e-324", "0.30000000000000004",
        "123456789.12345678",     "8.9884656743115795e307", "1e-5",
    };
    for (const char *n : numbers) {
        SCOPED_TRACE(n);
        const double typed = textToNum(QString::fromLatin1(n));
        type(QString::fromLatin1(n));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        click(w.cmdChs);
        EXPECT_EQ(x(), -typed);
        EXPECT_TRUE(lastLine().startsWith(QStringLiteral("CHS"))) << lastLine().toStdString();
        type(QStringLiteral("\\"));
        EXPECT_EQ(x(), typed);
        EXPECT_TRUE(platform.ui_.messages.empty());
    }
    // In the box: digits without an exponent mark, the largest double's 309 among them.
    const QString largest = QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'));
    for (const QString &n : {QStringLiteral("123456789.12345678"), QStringLiteral("0.30000000000000004"), largest}) {
        SCOPED_TRACE(n.left(20).toStdString());
        const int before = entries();
        type(n);
        click(w.cmdChs);
        EXPECT_EQ(textToNum(entry()), -textToNum(n)) << entry().toStdString();
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        ASSERT_EQ(entries(), before + 1);
        EXPECT_EQ(x(), -textToNum(n));
        EXPECT_TRUE(platform.ui_.messages.empty());
    }
    // After a key that refused its modifiers, x is still the x listed.
    enterTyped("5");
    expectMessage();
    click(w.cmdFunctions[14], Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(takeMessage().text.startsWith(QStringLiteral("That Extended key (or keys) not valid")));
    click(w.cmdChs);
    EXPECT_EQ(x(), -5);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("CHS"))) << lastLine().toStdString();
}

// A number entered with leading zeros shows without them at every word size.
TEST_F(BinaryWindowTest, LeadingZerosNeverShow)
{
    for (float wordSize : {64.0f, 32.0f}) {
        SCOPED_TRACE(wordSize);
        v.WordSize = wordSize;
        enterTyped("#00000000000000000000000000000000001715270302211564113563o");
        expectShownEverywhere(wordSize == 64 ? QStringLiteral("#1715270302211564113563o")
                                             : QStringLiteral("#11564113563o"));
    }
}

} // namespace
} // namespace vel::test

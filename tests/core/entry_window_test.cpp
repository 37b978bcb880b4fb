// The arithmetic keys, and the entry box on the window: real keys reach the
// engine, the box shows the engine's entry, and the modifiers light up.
#include "fixture.h"

#include <QApplication>
#include <functional>

namespace vel::test {
namespace {

TEST_F(CalcTest, TheBoxShowsTheEntryItsKeysMake)
{
    type(QStringLiteral("12.5.e3"));
    EXPECT_EQ(w.calc().entry(), QStringLiteral("12.5e3"));
    EXPECT_EQ(w.txtXreg->text(), QStringLiteral("12.5e3"));
    EXPECT_EQ(w.txtXreg->cursorPosition(), 6);
    QTest::keyClick(w.txtXreg, Qt::Key_Backspace);
    EXPECT_EQ(w.txtXreg->text(), QStringLiteral("12.5e"));
    w.calc().typeDigit(7);
    EXPECT_EQ(w.txtXreg->text(), QStringLiteral("12.5e7"));
    // "\" with nothing typed changes the sign of x.
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    type(QStringLiteral("\\\\\\"));
    EXPECT_EQ(x(), -1.25e8);
    EXPECT_TRUE(w.txtXreg->text().isEmpty());
}

// Text put into the box by other means than keys (assistive technology)
// is typed: the box never holds what the engine does not.
TEST_F(CalcTest, TextPutIntoTheBoxIsTyped)
{
    type(QStringLiteral("4"));
    w.txtXreg->setText(QStringLiteral("4.5.6"));
    EXPECT_EQ(w.calc().entry(), QStringLiteral("4.56"));
    EXPECT_EQ(w.txtXreg->text(), QStringLiteral("4.56"));
    w.txtXreg->setText(QStringLiteral("9"));
    EXPECT_EQ(w.txtXreg->text(), QStringLiteral("4.56"));
}

struct MathCase {
    int key;
    int shift;
    double expectX;
    int expectEntries;
    const char *label;
};

class Arithmetic : public CalcTest, public ::testing::WithParamInterface<MathCase> {};

TEST_P(Arithmetic, CombinesYXOrRegisters)
{
    const MathCase &c = GetParam();
    v.MemReg[1] = Value(10.0);
    v.MemReg[2] = Value(10.0);
    enter(QStringLiteral("8"));
    enter(QStringLiteral("2"));
    v.ShiftState = uint8_t(c.shift);
    w.calc().arithmetic(c.key);
    EXPECT_EQ(x(), c.expectX);
    EXPECT_EQ(entries(), c.expectEntries);
    EXPECT_EQ(lastLine().left(int(strlen(c.label))), QString::fromLatin1(c.label));
    EXPECT_EQ(v.ShiftState, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Arithmetic, ::testing::Values(
    MathCase{0, 0, 4, 1, "\xf6"}, MathCase{1, 0, 16, 1, "X"}, MathCase{2, 0, 6, 1, "-"}, MathCase{3, 0, 10, 1, "+"},
    MathCase{0, Mod::Alt, 0.2, 2, "m\xf6"}, MathCase{1, Mod::Alt, 20, 2, "mX"},
    MathCase{2, Mod::Alt, -8, 2, "m-"}, MathCase{3, Mod::Alt, 12, 2, "m+"}));

TEST_F(CalcTest, CtrlArithmeticWorksOnRegisterOne)
{
    const double expected[4] = {5, 20, 8, 12};
    for (int key = 0; key < 4; ++key) {
        v.MemReg[1] = Value(10.0);
        enter(QStringLiteral("8"));
        enter(QStringLiteral("2"));
        const int lines = w.vp().tape.count();
        const Value lastX = w.calc().stack().lastX;
        v.ShiftState = Mod::Ctrl;
        w.calc().arithmetic(key);
        EXPECT_EQ(v.MemReg[1].toDouble(), expected[key]) << key;
        EXPECT_EQ(x(), 2);
        EXPECT_EQ(y(), 8);
        EXPECT_EQ(w.vp().tape.count(), lines);
        EXPECT_EQ(w.calc().stack().lastX, lastX);
    }
}

TEST_F(CalcTest, DivisionByZeroKeepsTheStackAndSaysSo)
{
    enter(QStringLiteral("5"));
    enter(QStringLiteral("0"));
    expectMessage();
    w.calc().arithmetic(0);
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Division by zero - be sure all variables are defined!"));
    EXPECT_EQ(m.title, QStringLiteral("cmdMath Error!"));
    EXPECT_EQ(m.icon(), Mb::Critical);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(y(), 5);
}

TEST_F(CalcTest, OverflowEntersNothing)
{
    enter(QStringLiteral("1e300"));
    enter(QStringLiteral("1e300"));
    expectMessage();
    w.calc().arithmetic(1);
    EXPECT_EQ(takeMessage().text, QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 1e300);
}

TEST_F(CalcTest, InvalidModifierIgnoresTheKeyAndLastX)
{
    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    const Value lastX = w.calc().stack().lastX;
    const int lines = w.vp().tape.count();
    for (int shift : {Mod::Shift, Mod::ShiftCtrl}) {
        v.ShiftState = uint8_t(shift);
        w.calc().arithmetic(3);
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(x(), 3);
        EXPECT_EQ(w.calc().stack().lastX, lastX);
        EXPECT_EQ(w.vp().tape.count(), lines);
    }
}

TEST_F(CalcTest, ShiftedOperatorCharactersWork)
{
    enter(QStringLiteral("8"));
    type(QStringLiteral("2"));
    QTest::keyClick(w.txtXreg, '+', Qt::ShiftModifier);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(entries(), 1);
}

// A sign typed right after the exponent mark is the exponent's: "1e-5" is one
// number, not 1e minus 5; once an exponent digit is in, "-" subtracts again.
TEST_F(CalcTest, SignRightAfterTheExponentMarkIsTheExponents)
{
    struct Case {
        const char *keys, *shown;
        double x;
    } cases[] = {
        {"1e-5", "1e-5", 1e-5}, {"2e-3", "2e-3", 0.002}, {"2E-3", "2e-3", 0.002}, {"e-2", "1e-2", 0.01},
        {"1.5e+3", "1.5e3", 1500}, {"1e-+5", "1e5", 1e5}, {"1e--5", "1e-5", 1e-5},
        {"1e-5\\", "1e5", 1e5}, {"1e\\-5", "1e-5", 1e-5}, // "\\" still flips the exponent's sign
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        enter(QStringLiteral("289"));
        const int before = entries();
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(entry(), QLatin1String(c.shown));
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(x(), 289);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(entries(), before + 1);
        EXPECT_DOUBLE_EQ(x(), c.x);
        EXPECT_EQ(y(), 289);
    }
    // After an exponent digit the keys are operations again.
    enter(QStringLiteral("289"));
    type(QStringLiteral("1e2-"));
    EXPECT_EQ(x(), 189);
    type(QStringLiteral("1e1+"));
    EXPECT_EQ(x(), 199);
}

// CHS on a number being typed changes its sign and nothing else: every
// character typed stays, so the digit typed next goes on with the same
// number, and CHS twice gives back the text typed. After an exponent mark it
// is the exponent's sign. Each way a user reaches CHS, keys typed where the
// focus is: the key clicked, Alt+H, "\" in the box, "\" with the focus on
// another key or on the tape, "\" in program mode (where "`" is the
// exponent mark).
TEST_F(CalcTest, ChangeSignWhileTypingKeepsEveryCharacter)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        const char *typed, *next;
        const char *shown; // after CHS and the next digit
        double x;
    } cases[] = {
        {"1.", "5", "-1.5", -1.5},      {"0.", "5", "-0.5", -0.5},     {"1.50", "1", "-1.501", -1.501},
        {"0.000", "1", "-0.0001", -0.0001}, {".", "5", "-.5", -0.5}, {"0", "7", "-07", -7},
        {"12", "3", "-123", -123},      {"1e5", "3", "1e-53", 1e-53},  {"1e", "5", "1e-5", 1e-5},
        {"2.50e-", "4", "2.50e4", 2.5e4},
    };
    const auto typeHere = [this](const char *keys) {
        for (const char *k = keys; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), v.ProgramModeOn && *k == 'e' ? '`' : *k);
    };
    const auto backslash = [] { QTest::keyClick(QApplication::focusWidget(), '\\'); };
    const struct {
        const char *name;
        QWidget *stop;
        std::function<void()> chs;
        bool programMode;
    } ways[] = {
        {"CHS clicked", w.txtXreg, [this] { QTest::mouseClick(w.cmdChs, Qt::LeftButton); }, false},
        {"Alt+H",
         w.txtXreg,
         [this] {
             QTest::keyPress(w.txtXreg, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyClick(w.txtXreg, Qt::Key_H, Qt::AltModifier);
             QTest::keyRelease(w.txtXreg, Qt::Key_Alt);
             // The mnemonic clicks once the key has shown itself pressed.
             QTRY_VERIFY(!w.cmdChs->isDown());
         },
         false},
        {"\\ in the box", w.txtXreg, backslash, false},
        {"\\ on the key 5", w.cmdNumPad[5], backslash, false},
        {"\\ on the tape", w.lstDisplayReg, backslash, false},
        {"\\ in program mode", w.txtXreg, backslash, true},
    };
    for (const auto &way : ways) {
        if (way.programMode)
            QTest::keyClick(w.txtXreg, Qt::Key_F11);
        ASSERT_EQ(v.ProgramModeOn, way.programMode);
        for (const auto &c : cases) {
            for (int times : {1, 2}) {
                SCOPED_TRACE(std::string(way.name) + ", " + c.typed + ", CHS x" + std::to_string(times));
                way.stop->setFocus(Qt::TabFocusReason);
                const int before = entries();
                typeHere(c.typed);
                for (int i = 0; i < times; ++i) {
                    way.chs();
                    way.stop->setFocus(Qt::TabFocusReason);
                }
                if (times == 2) {
                    EXPECT_EQ(entry(), QLatin1String(c.typed));
                }
                typeHere(c.next);
                const QString typed = QLatin1String(c.typed) + QLatin1String(c.next);
                EXPECT_EQ(entry(), times == 1 ? QLatin1String(c.shown) : typed);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                ASSERT_EQ(entries(), before + 1);
                EXPECT_DOUBLE_EQ(x(), times == 1 ? c.x : textToNum(typed));
                EXPECT_TRUE(entry().isEmpty());
            }
        }
        if (way.programMode)
            QTest::keyClick(w.txtXreg, Qt::Key_F11);
    }
    EXPECT_TRUE(platform.ui_.messages.empty());
}

TEST_F(CalcTest, CtrlShortcutsDoNotStartAnEntry)
{
    enter(QStringLiteral("5"));
    QTest::keyClick(w.txtXreg, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(w.calc().entering());
    EXPECT_TRUE(entry().isEmpty());
    w.calc().enter();
    EXPECT_EQ(entries(), 2) << "Enter still duplicates x";
}

// Delete, End and Insert press Drop, x<>y and Last x when those buttons can
// be pressed, and the buttons show what the engine allows.
TEST_F(CalcTest, EditingKeysPressStackKeys)
{
    EXPECT_FALSE(w.cmdDown->isEnabled());
    QTest::keyClick(w.txtXreg, Qt::Key_Delete); // Drop disabled: nothing
    EXPECT_EQ(entries(), 0);
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    EXPECT_TRUE(w.cmdDown->isEnabled());
    EXPECT_TRUE(w.cmdXchgY->isEnabled());
    EXPECT_TRUE(w.cmdLastx->isEnabled());
    QTest::keyClick(w.txtXreg, Qt::Key_End);
    EXPECT_EQ(x(), 1);
    QTest::keyClick(w.txtXreg, Qt::Key_Delete);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 2);
    QTest::keyClick(w.txtXreg, Qt::Key_Insert);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 1);
    w.calc().drop();
    w.calc().drop();
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_FALSE(w.cmdXchgY->isEnabled());
    EXPECT_TRUE(w.cmdLastx->isEnabled());
}

TEST_F(CalcTest, ReturnPressesEnterAndEscapeClearsTheEntry)
{
    type(QStringLiteral("42"));
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    EXPECT_EQ(x(), 42);
    type(QStringLiteral("17"));
    QTest::keyClick(w.txtXreg, Qt::Key_Escape);
    EXPECT_TRUE(entry().isEmpty());
    QTest::keyClick(w.txtXreg, Qt::Key_Enter);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 42);
}

TEST_F(CalcTest, LatchedModifierIgnoresTheKeyboardUntilReleased)
{
    w.optKey_Click(1); // Ctrl
    EXPECT_EQ(v.ShiftState, Mod::Ctrl);
    EXPECT_TRUE(w.shaCtrl->isVisibleTo(&w));
    type(QStringLiteral("12"));
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(v.ShiftState, Mod::Ctrl) << "a key release keeps the latch";
    w.ClearModifier();
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_FALSE(w.shaCtrl->isVisibleTo(&w));
    type(QStringLiteral("12"));
    EXPECT_EQ(entry(), QStringLiteral("12"));
}

TEST_F(CalcTest, HeldModifierShowsItsIndicatorUntilReleased)
{
    QTest::keyPress(w.txtXreg, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(v.ShiftState, Mod::Ctrl);
    EXPECT_TRUE(w.shaCtrl->isVisibleTo(&w));
    QTest::keyRelease(w.txtXreg, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_FALSE(w.shaCtrl->isVisibleTo(&w));
}

} // namespace
} // namespace vel::test

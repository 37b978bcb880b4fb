// The arithmetic quiz played through the Standard keypad's quiz keys: the
// tape it writes, the keypad it shows, and how it ends.
#include "keypads/keypad_fixture.h"

#include "core/varpub.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vel::test {
namespace {

// Button indices on the Standard keypad. The add key is the quiz key; with Shift, the add key
// quizzes subtraction and the multiply key quizzes division, as the cases below press them.
constexpr int kAddKey = 7, kMultiplyKey = 10;

// Fixture for the quiz: a KeypadFixture showing the Standard keypad with no key-operation hook,
// plus helpers to type and press the quiz key, queue random draws and reach the quiz key's button.
struct Quiz : KeypadFixture {
    Quiz()
    {
        w.keyOperationHook = nullptr;
        w.mnuStd_Click();
    }
    // Presses the quiz key with a typed number (the maximum or an answer).
    void answer(const QString &n)
    {
        type(n);
        press(Keypad::Standard, kAddKey);
    }
    // Appends to the fake random source's queue. Each question uses two values, which is why the
    // tests queue pairs and queue four for two questions.
    void randoms(std::initializer_list<double> r) { p.random_.values.insert(p.random_.values.end(), r); }
    // The add key's button, whose text the quiz changes: "max" while waiting for the maximum, bold
    // "?" while asking, and "p±" once the quiz has ended.
    QPushButton *key() const { return w.cmdFunctions[kAddKey]; }
};

TEST(Quiz, AdditionAsksWithTheMaximumAndCountsAnswers)
{
    Quiz f;
    // The first press puts the quiz key in "max" and hides or disables the controls the quiz does
    // not use: function key 8, Enter, mnuEngNormal and the first fixed-format option.
    f.press(Keypad::Standard, kAddKey);
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line("Addition (+)", "0"));
    EXPECT_EQ(f.key()->text(), QStringLiteral("max"));
    EXPECT_EQ(f.key()->toolTip(), QStringLiteral("Enter Max. number used [Click]"));
    EXPECT_FALSE(f.w.cmdFunctions[8]->isVisibleTo(&f.w));
    EXPECT_FALSE(f.w.cmdEnter->isEnabled());
    EXPECT_FALSE(f.w.mnuEngNormal->isEnabled());
    EXPECT_FALSE(f.w.optFix[0]->isVisibleTo(&f.w));

    f.randoms({0.65, 0.25}); // 7 and 3
    // The typed 10 becomes the maximum. The tape gets its line, then the first question, written
    // with the operator and second operand as the label and the first operand as the value.
    f.answer("10");
    EXPECT_EQ(f.tapeText().back(), KeypadFixture::line("+ 3", "7"));
    EXPECT_EQ(f.w.vp().tape.line(f.w.vp().tape.count() - 2), KeypadFixture::line("Maximum number used", "10"));
    EXPECT_EQ(f.key()->text(), QStringLiteral("?"));
    EXPECT_TRUE(f.key()->font().bold());

    // A wrong answer counts one wrong and repeats the question. A right one counts one correct and
    // asks a new pair, here drawn from the two 0.05 values queued before it.
    f.answer("9"); // wrong: the same question again
    EXPECT_EQ(f.w.vp().tape.line(f.w.vp().tape.count() - 2), KeypadFixture::line("Try again", "9"));
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line("+ 3", "7"));
    f.randoms({0.05, 0.05}); // 1 and 1
    f.answer("10");
    EXPECT_EQ(f.w.vp().tape.line(f.w.vp().tape.count() - 2), KeypadFixture::line("You are right!", "10"));
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line("+ 1", "1"));
    EXPECT_EQ(f.v.quiz.correct, 1);
    EXPECT_EQ(f.v.quiz.wrong, 1);
}

TEST(Quiz, MaximumOutOfRangeKeepsWaiting)
{
    // Values just outside 1 to 99 at both ends are refused: one message is shown and the quiz
    // stays at mode 12, still waiting for the maximum.
    for (const char *bad : {"0", "100"}) {
        SCOPED_TRACE(bad);
        Quiz f;
        f.press(Keypad::Standard, kAddKey);
        // Queues the OK the fake UI returns to the error message box.
        f.p.ui_.answers.push_back(Mb::OK);
        f.answer(QString::fromLatin1(bad));
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, QStringLiteral("Number must be between 1 and 99!"));
        EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("Error!"));
        EXPECT_EQ(f.p.ui_.messages[0].style, 0);
        EXPECT_EQ(f.v.quiz.mode, 12);
        EXPECT_EQ(f.key()->text(), QStringLiteral("max"));
    }
}

TEST(Quiz, SubtractionIsNeverNegativeAndDivisionAlwaysWhole)
{
    const struct {
        int key, shift;
        const char16_t *question;
        int shown;
        const char *answer;
    } cases[] = {
        {kAddKey, Mod::Shift, u"- 8", 10, "2"},         // 10 and 8
        {kMultiplyKey, Mod::Shift, u"\u00F6 8", 80, "10"}, // 80 / 8
        {kMultiplyKey, 0, u"x 8", 10, "80"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        Quiz f;
        f.press(Keypad::Standard, c.key, c.shift);
        // Multiplication shows the first operand 10 against "x 8", while division shows the
        // product 80 against 8, so its answer, 10, is whole.
        f.randoms({0.75, 0.95}); // 8 and 10: swapped so that a >= b
        f.answer("10");
        EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line(QString::fromUtf16(c.question), QString::number(c.shown)));
        f.randoms({0.5, 0.5});
        f.answer(QString::fromLatin1(c.answer));
        EXPECT_EQ(f.v.quiz.correct, 1);
    }
}

TEST(Quiz, TenWrongAnswersEndTheQuizWithTheCounts)
{
    Quiz f;
    f.press(Keypad::Standard, kAddKey);
    f.randoms({0.0, 0.0}); // 1 + 1
    // The typed 1 is the maximum, so both operands are 1 and every "3" after it is wrong; the
    // tenth wrong answer ends the quiz.
    f.answer("1");
    for (int i = 0; i < 10; ++i)
        f.answer("3");
    const std::vector<QString> tape = f.tapeText();
    ASSERT_GE(tape.size(), 3u);
    // Ending writes the correct count, the wrong count and a final unlabelled count, pauses the
    // clock once for 300, and shows again the key, Enter and option the quiz had taken away.
    EXPECT_EQ(tape[tape.size() - 3], KeypadFixture::line("Correct Answers!", "0"));
    EXPECT_EQ(tape[tape.size() - 2], KeypadFixture::line("Number(s) wrong :(", "10"));
    EXPECT_EQ(tape.back(), QStringLiteral("0")); // the final count, no label
    EXPECT_FALSE(f.v.KeyStepActive);
    EXPECT_EQ(f.v.quiz.mode, 0);
    EXPECT_EQ(f.p.clock_.pauses, std::vector<int>{300});
    EXPECT_EQ(f.key()->text(), QStringLiteral("p\u00B1"));
    EXPECT_FALSE(f.key()->font().bold());
    EXPECT_TRUE(f.w.cmdFunctions[8]->isVisibleTo(&f.w));
    EXPECT_TRUE(f.w.cmdEnter->isEnabled());
    EXPECT_TRUE(f.w.optFix[0]->isVisibleTo(&f.w));
    // The user's display format is back.
    EXPECT_EQ(f.v.DisplayDigits, 2);
}

TEST(Quiz, CtrlAltMidQuizShowsTheCountSoFar)
{
    Quiz f;
    f.w.mnuSkins->setChecked(true);
    f.v.SkinsOff = false;
    f.press(Keypad::Standard, kAddKey);
    // Starting the quiz turns skins off. Ending it with Ctrl+Alt restores SkinsOff to false and
    // leaves mnuSkins checked as it was.
    EXPECT_TRUE(f.v.SkinsOff);
    f.randoms({0.0, 0.0, 0.0, 0.0});
    // 5 is the maximum and 2 is the right answer to 1 + 1, so one correct answer stands when
    // Ctrl+Alt ends the quiz.
    f.answer("5");
    f.answer("2");
    f.press(Keypad::Standard, kAddKey, Mod::CtrlAlt);
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line("Correct!", "1"));
    EXPECT_EQ(f.v.quiz.mode, 0);
    EXPECT_FALSE(f.v.SkinsOff);
    EXPECT_TRUE(f.w.mnuSkins->isChecked());
    EXPECT_EQ(f.key()->text(), QStringLiteral("p\u00B1"));
}

// A modifier pressed and released in the entry box while the quiz runs
// leaves no indicator lit: the indicators follow the state there too, and
// the quiz keeps its face.
TEST(Quiz, AModifierLetGoLeavesNoIndicatorLit)
{
    Quiz f;
    f.press(Keypad::Standard, kAddKey);
    ASSERT_TRUE(f.v.KeyStepActive);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        QLabel *indicator;
    } keys[] = {{Qt::Key_Shift, Qt::ShiftModifier, f.w.shaShift},
                {Qt::Key_Control, Qt::ControlModifier, f.w.shaCtrl},
                {Qt::Key_Alt, Qt::AltModifier, f.w.shaAlt}};
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        QTest::keyPress(f.w.txtXreg, k.key, k.modifier);
        EXPECT_TRUE(k.indicator->isVisibleTo(&f.w));
        QTest::keyRelease(f.w.txtXreg, k.key, k.modifier);
        EXPECT_EQ(f.v.ShiftState, 0);
        EXPECT_FALSE(f.w.shaShift->isVisibleTo(&f.w));
        EXPECT_FALSE(f.w.shaCtrl->isVisibleTo(&f.w));
        EXPECT_FALSE(f.w.shaAlt->isVisibleTo(&f.w));
        EXPECT_EQ(f.key()->text(), QStringLiteral("max"));
    }
}

TEST(Quiz, OnlyARunningQuizIsEnded)
{
    // Ctrl+Alt with no quiz: nothing to end.
    Quiz f;
    f.enter("4");
    f.press(Keypad::Standard, kAddKey, Mod::CtrlAlt);
    EXPECT_EQ(f.v.quiz.mode, 0);
    EXPECT_TRUE(f.p.clock_.pauses.empty());

    // A program step sets KeyStepActive too: the quiz key still starts a quiz.
    f.v.KeyStepActive = true;
    f.press(Keypad::Standard, kAddKey);
    EXPECT_EQ(f.v.quiz.mode, 12);

    // Reset ends the running quiz.
    f.w.cmdReset_Click();
    EXPECT_EQ(f.v.quiz.mode, 0);
    EXPECT_FALSE(f.v.KeyStepActive);
    // Reset also shows the hidden key again and restores the display digits the quiz took over.
    EXPECT_TRUE(f.w.cmdFunctions[8]->isVisibleTo(&f.w));
    EXPECT_EQ(f.v.DisplayDigits, 2);
}

} // namespace
} // namespace vel::test

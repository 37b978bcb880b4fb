// A running program on a shown window: Esc through the window system stops
// it at a word, other keys and clicks wait their turn, closing the window
// stops it, and the format the run restores outlives the activations that
// its message boxes cause.
#include "programs/program_fixture.h"
#include "programs/interpreter.h"

#include <QTimer>
#include <QWindow>

namespace vel::test {
namespace {

class StopTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A run that is never stopped ends here and fails the test, not the suite.
        setProgramStepLimit(3'000'000);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void TearDown() override
    {
        setProgramStepLimit(0);
        platform.ui_.onMessage = nullptr;
    }
    // Delivered through the window system, as a user's key is, once the run is under way.
    void keyDuringRun(Qt::Key key, int afterMs)
    {
        QTimer::singleShot(afterMs, &w, [this, key] { QTest::keyClick(w.windowHandle(), key); });
    }
};

TEST_F(StopTest, EscStopsALoopAtAWordWithTheStateOfThatWord)
{
    load(kLoops);
    w.optFix_Click(0);
    messageTexts();
    for (const StoppedRun &c : kStoppedRuns) {
        // A capped run skips its pauses: this one must end by Esc alone.
        setProgramStepLimit(c.button == std::string("wait") ? 0 : 3'000'000);
        // A digit typed and a key clicked while it runs do nothing.
        keyDuringRun(Qt::Key_5, 30);
        QTimer::singleShot(40, &w, [this] { QTest::mouseClick(w.cmdFunctions[19], Qt::LeftButton); });
        keyDuringRun(Qt::Key_Escape, 80);
        press(QString::fromLatin1(c.button));
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u) << c.button;
        EXPECT_TRUE(texts[0].startsWith(c.message)) << texts[0].toStdString();
        EXPECT_TRUE(entry().isEmpty());
        // The display format the run changed is back.
        EXPECT_EQ(v.DisplayMode, 0);
        EXPECT_TRUE(w.optFix[0]->isChecked());
    }
    // The count stopped between words: the variable and the tape agree, the
    // stack holds no half-done line.
    const double n = w.programState().VarValues[1];
    EXPECT_GT(n, 0);
    EXPECT_LE(entries(), 2);
    // The window goes on answering keys after the run.
    QTest::keyClick(w.windowHandle(), Qt::Key_7);
    EXPECT_EQ(entry(), QStringLiteral("7"));
}

TEST_F(StopTest, ClosingTheWindowStopsTheRunWithoutAMessageAndThenCloses)
{
    load(kLoops);
    messageTexts();
    QTimer::singleShot(50, &w, [this] { w.windowHandle()->close(); });
    press("spin");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(w.isVisible()); // closed once the run has unwound
    QTRY_VERIFY(!w.isVisible());
}

// The box takes the activation and gives it back: before the run ends or,
// as a window manager may, after it.
TEST_F(StopTest, TheFormatTheRunRestoresWinsOverTheActivationAfterItsBox)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\nsci\n5\numsg\n\\ shown\nend\n");
    w.optFix_Click(0);
    messageTexts();
    QWidget box;
    for (const bool backAfterRun : {true, false}) {
        platform.ui_.onMessage = [&](const Message &) {
            box.show();
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            if (!backAfterRun) {
                box.hide();
                w.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            }
        };
        press("go");
        box.hide();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(v.DisplayMode, 0) << backAfterRun;
        EXPECT_TRUE(w.optFix[0]->isChecked()) << backAfterRun;
        EXPECT_EQ(messageTexts().size(), 1u);
    }
}

TEST_F(ProgramTest, EscStopsALoopingInitAtStartUp)
{
    setProgramStepLimit(3'000'000);
    writeProgram("loop.rec", "# n\nlbl init\nn = n 1 +\nglb init\nend\n");
    v.settings.ProgramFile = QStringLiteral("loop.rec");
    v.settings.AutoLoadProgram = true;
    bool shownWhenStopped = false;
    QTimer::singleShot(100, &w, [&] {
        shownWhenStopped = w.isVisible() && w.isActiveWindow();
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    });
    // The first activation loads the default program.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    setProgramStepLimit(0);
    EXPECT_TRUE(shownWhenStopped);
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Program stopped by the user in routine \"init\" near line ")))
        << texts[0].toStdString();
    EXPECT_FALSE(v.settings.AutoLoadProgram);
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_GT(w.programState().VarValues[1], 0);
    // The menus answer again.
    EXPECT_FALSE(w.programRunning());
}

} // namespace
} // namespace vel::test

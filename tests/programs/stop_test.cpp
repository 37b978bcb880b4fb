// A running program on a shown window: Esc through the window system stops
// it at a word, other keys and clicks wait their turn, closing the window
// stops it, and the format the run restores outlives the activations that
// its message boxes cause.
#include "programs/program_fixture.h"
#include "programs/interpreter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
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

// A message box of the run on the screen, answered by real events.
QMessageBox *boxOnScreen()
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(t); box && box->isVisible())
            return box;
    return nullptr;
}

// Esc on a box of the run closes it and stops the run; closing the window
// while the box is up (the window is not blocked by it) ends the box, the
// run and then the window.
TEST_F(StopTest, EscOrClosingTheWindowStopsARunWhileItsBoxIsUp)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\nn = n 1 +\ndrop\numsg\n\\ count {\nglb go\nend\n");
    messageTexts();
    platform.ui_.onScreen = [](const Message &m) { return m.text.startsWith(QStringLiteral("count")); };
    bool shown = false;
    QTimer::singleShot(200, &w, [&] {
        QMessageBox *box = boxOnScreen();
        shown = box != nullptr;
        if (box)
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    press("go");
    EXPECT_TRUE(shown);
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("count")));
    EXPECT_EQ(texts[1], QStringLiteral("Program stopped by the user in routine \"go\" near line 9"));
    EXPECT_EQ(boxOnScreen(), nullptr);
    EXPECT_EQ(w.programState().VarValues[1], 1.0);

    bool free = false;
    QTimer::singleShot(200, &w, [&] {
        free = boxOnScreen() && !QApplication::activeModalWidget() && !QGuiApplication::modalWindow();
        w.windowHandle()->close();
    });
    press("go");
    EXPECT_TRUE(free);
    EXPECT_EQ(messageTexts().size(), 1u); // the box that was up
    EXPECT_EQ(boxOnScreen(), nullptr);
    QTRY_VERIFY(!w.isVisible());
}

// A screen reader's press reaches a control without a click or a key: while
// a program runs, each is refused as clicks are, keys, options and menus alike.
TEST_F(StopTest, AccessibilityPressesDuringARunAreRefused)
{
    load(kLoops);
    w.optFix_Click(0);
    messageTexts();
    enter(QStringLiteral("42"));
    platform.clipboard_.content = QStringLiteral("7");
    const auto act = [](QAccessibleInterface *i, const QString &action) { i->actionInterface()->doAction(action); };
    const QString pressAction = QAccessibleActionInterface::pressAction();
    QTimer::singleShot(30, &w, [&, pressAction] {
        for (QPushButton *b : {w.cmdEnter, w.cmdDown, w.cmdXchgY, w.cmdNumPad[4], w.cmdMath[3], w.cmdChs, w.cmdReset,
                               w.cmdDigits, w.cmdF11, w.cmdFunctions[19]})
            act(QAccessible::queryAccessibleInterface(b), pressAction);
        for (QRadioButton *o : {w.optFix[2], w.optRad, w.optKey[0]})
            act(QAccessible::queryAccessibleInterface(o), QAccessibleActionInterface::toggleAction());
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(w.mnuFile);
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("Paste to x-reg from Clipboard"))
                act(menu->child(i), pressAction);
    });
    keyDuringRun(Qt::Key_Escape, 400);
    press(QStringLiteral("go"));
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Program stopped by the user"))) << texts[0].toStdString();
    // The user's 42 below what the count left; nothing typed, pasted or changed.
    const double n = w.programState().VarValues[1];
    EXPECT_GT(n, 0);
    // Esc may come between any two steps of "n = n 1 +": the count, then 1, on the stack.
    ASSERT_GE(entries(), 1);
    ASSERT_LE(entries(), 3);
    EXPECT_EQ(w.calc().stack().values[1].toDouble(), 42.0);
    if (entries() == 2) {
        EXPECT_EQ(x(), n);
    }
    if (entries() == 3) {
        EXPECT_GT(w.calc().stack().values[2].toDouble(), 0);
        EXPECT_EQ(x(), 1.0);
    }
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_TRUE(w.optFix[0]->isChecked());
    EXPECT_TRUE(v.DegMode && !v.GradMode);
    EXPECT_TRUE(w.optDeg->isChecked());
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_TRUE(w.optKey[7]->isChecked());
    // After the run the same press acts.
    act(QAccessible::queryAccessibleInterface(w.cmdNumPad[4]), pressAction);
    QTRY_COMPARE(entry(), QStringLiteral("4"));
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

// "Always Load Default Program" with no default program: the first
// activation asks nothing (an unexpected box or prompt fails the test).
TEST_F(ProgramTest, StartUpWithNoDefaultProgramAsksNothing)
{
    v.settings.ProgramFile.clear();
    v.settings.AutoLoadProgram = true;
    platform.ui_.allowUnexpected = false;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_TRUE(platform.ui_.prompts.empty());
    EXPECT_FALSE(v.settings.AutoLoadProgram);
    EXPECT_FALSE(v.ProgramModeOn);
}

} // namespace
} // namespace vel::test

// Programs on the main window: the program keypad's captions, fonts and
// colours, the F11 button, the stack list drawn after a run, the settings
// file's default program, and Reset, whose keys are the window's.
#include "programs/program_fixture.h"

#include <cmath>

namespace vel::test {
namespace {

TEST_F(ProgramTest, LoadingLaysTheProgramKeypadAndF11LeavesIt)
{
    w.mnuTrig_Click();
    load(kArea);
    ASSERT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("t.rec"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[0]), QStringLiteral("trac"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[19]), QStringLiteral("init"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[15]), QStringLiteral("go"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[14]), QStringLiteral("B"));
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    // pi pressed through the Standard keypad; the program keypad stays.
    EXPECT_EQ(storedCaption(w.cmdFunctions[3]), QStringLiteral("L"));
    EXPECT_TRUE(w.cmdFunctions[15]->font().bold());
    // Leaving program mode shows the keypad of before.
    w.cmdF11_Click();
    EXPECT_FALSE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Trigonometry);
}

// A file the loader refuses is refused before any question about it
// (Overwrite?, Replace file?) and leaves program mode, the keypad on show and
// the program of before as they were; a Latin-1 file is refused as the other
// files that are not UTF-8 are.
TEST_F(ProgramTest, ARefusedFileLeavesTheModeAndTheProgramAsTheyWere)
{
    struct Case {
        const char *what;
        QByteArray file;
        const char *message;
    };
    const Case cases[] = {
        {"Latin-1", "# r area\nlbl init\nname a caf\xe9\nend\nlbl caf\xe9\n5\nend\n",
         "The program file \"bad.rec\" is not UTF-8 text: it is Latin-1 or Windows-1252 text (line 3 holds bytes "
         "that are not UTF-8). Save it as UTF-8 (or plain ASCII) text in your editor and retrieve it again."},
        {"no routine", "# q\nno routine\n", "Error 62 (Input past end of file)"},
        {"a bad declaration", "# x\nlbl init\nend\n", "Letter Variables must be 2 characters long!"},
    };
    w.mnuTrig_Click();
    load(kArea);
    press("go");
    for (const bool programMode : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (programMode ? " in program mode" : " outside program mode"));
            if (v.ProgramModeOn != programMode)
                QTest::mouseClick(w.cmdF11, Qt::LeftButton);
            ASSERT_EQ(v.ProgramModeOn, programMode);
            writeProgram(QStringLiteral("bad.rec"), c.file);
            messageTexts();
            platform.ui_.inputs = {QStringLiteral("bad"), std::nullopt};
            w.mnuProgramItem->trigger();
            platform.ui_.inputs.clear();
            // The refusal is the one box: nothing was asked before it.
            ASSERT_EQ(platform.ui_.messages.size(), 1u);
            EXPECT_EQ(platform.ui_.messages[0].title, QStringLiteral("Program Error!"));
            EXPECT_EQ(platform.ui_.messages[0].text, QString::fromLatin1(c.message));
            messageTexts();
            EXPECT_EQ(v.ProgramModeOn, programMode);
            EXPECT_EQ(v.KeypadId, programMode ? Keypad::Program : Keypad::Trigonometry);
            EXPECT_EQ(v.settings.ProgramFile, QStringLiteral("t.rec"));
            EXPECT_EQ(w.programState().LoadedName, QStringLiteral("t.rec"));
            // The earlier program, on its keys.
            if (!programMode)
                QTest::mouseClick(w.cmdF11, Qt::LeftButton);
            EXPECT_EQ(w.lblName->text(), QStringLiteral("t.rec"));
            ASSERT_EQ(storedCaption(w.cmdFunctions[15]), QStringLiteral("go"));
            QTest::mouseClick(w.cmdFunctions[15], Qt::LeftButton);
            EXPECT_TRUE(messageTexts().empty());
            EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
        }
    }
}

// The stack list and the y and last x read-outs are drawn once after a run;
// they must show what the same keys pressed by hand show.
TEST_F(ProgramTest, AfterARunTheStackListAndReadOutsShowTheFinalStack)
{
    load("# a\nlbl init\nname a go\nend\nlbl go\n2\n3\n4\n+\nend\n");
    press("go");
    EXPECT_EQ(x(), 7.0);
    const int rows = w.lstStack->count();
    ASSERT_EQ(rows, 2);
    const QString programRow = w.lstStack->item(rows - 1)->text();
    const QString programY = w.txty_Reg->text();
    const QString programLastX = w.txtLastx->text();

    TestPlatform otherPlatform;
    frm_Ostrel byHand{otherPlatform};
    for (const char *n : {"2", "3", "4"}) {
        QTest::keyClicks(byHand.txtXreg, QString::fromLatin1(n));
        byHand.calc().enter();
    }
    byHand.calc().arithmetic(3); // +
    ASSERT_EQ(byHand.lstStack->count(), rows);
    EXPECT_EQ(byHand.lstStack->item(rows - 1)->text(), programRow);
    EXPECT_EQ(byHand.txty_Reg->text(), programY);
    EXPECT_EQ(byHand.txtLastx->text(), programLastX);
}

TEST_F(ProgramTest, ReplacingTheDefaultWritesOnlyTheNameField)
{
    SettingsRecord before;
    ASSERT_TRUE(w.settingsFile().get(3, before));
    writeProgram("p.rec", kArea);
    platform.ui_.inputs = {QStringLiteral("p")};
    platform.ui_.answers = {Mb::Yes};
    w.mnuProgram_Click();
    SettingsRecord after;
    ASSERT_TRUE(w.settingsFile().get(3, after));
    EXPECT_EQ(after.A.left(40), QByteArray("p.rec").leftJustified(40, ' '));
    EXPECT_EQ(after.A.mid(40, 12), before.A.mid(40, 12));
    EXPECT_EQ(after.B, before.B);
}

TEST_F(ProgramTest, ResetKeywordsKeepTheRunGoingInProgramMode)
{
    load("# n\nlbl init\nname a go\nname b all\nend\n"
         "lbl go\nn = 7\ncset\n5\nend\n"
         "lbl all\nn = 7\naset\n6\nend\n");
    v.MemReg[3] = Value(3.0);
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(v.MemReg[3].toDouble(), 0.0);
    EXPECT_EQ(w.programState().VarValues[1], 7.0);
    EXPECT_EQ(x(), 5.0);
    EXPECT_EQ(y(), 7.0); // the stack kept
    press("all");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    EXPECT_EQ(w.programState().VarValues[1], 0.0);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 6.0);
    EXPECT_FALSE(w.programState().ResetFromProgram);
}

// The window keeps a key's message during a run: the run's report is the one box.
TEST_F(ProgramTest, AKeyRefusingAStepEndsTheRunWithOneBox)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\n5\nsto 30\n6\nend\n");
    messageTexts();
    press("go");
    const Message m = takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Program Error!"));
    EXPECT_EQ(m.text, QStringLiteral("Tne registers are 1 to 24 only!\r\rThe run stopped in routine \"go\" near line 7."));
    EXPECT_EQ(x(), 5.0);
    EXPECT_TRUE(entry().isEmpty());
}

// A program button closes a typed number as a function key does: a number
// refused stops the button before its routine runs, and stays in the box.
TEST_F(ProgramTest, ARefusedNumberStopsTheProgramButton)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\n6\nend\n");
    messageTexts();
    enter(QStringLiteral("5"));
    // A letter typed in program mode presses a register's button: the
    // exponent is EEX.
    type(QStringLiteral("1"));
    QTest::mouseClick(w.cmdEex, Qt::LeftButton);
    type(QStringLiteral("400"));
    ASSERT_EQ(entry(), QStringLiteral("1e400"));
    press("go");
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324")});
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 5.0);
    EXPECT_EQ(entry(), QStringLiteral("1e400"));
}

TEST_F(ProgramTest, LeavingProgramModeRebuildsTheLetterDrills)
{
    w.TablesKeypad();
    w.LetterDrillKeypad();
    const QString caption = storedCaption(w.cmdFunctions[5]);
    w.ProgramMode();
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    w.ProgramMode();
    EXPECT_EQ(v.KeypadId, Keypad::LetterDrills);
    EXPECT_EQ(storedCaption(w.cmdFunctions[5]), caption);
}

TEST_F(ProgramTest, ShiftOnAProgramButtonLeavesItsFontPlain)
{
    load(kArea);
    v.ShiftState = Mod::Shift;
    press("go");
    EXPECT_FALSE(w.cmdFunctions[15]->font().bold());
}

TEST_F(ProgramTest, TheTraceButtonIsColouredWhileTracing)
{
    load(kArea);
    w.cmdFunctions_Click(0);
    EXPECT_EQ(w.cmdFunctions[0]->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0xA7));
}

TEST_F(ProgramTest, ProgramKeysWithoutAProgramLeaveTheirFontPlain)
{
    w.cmdF11_Click();
    ASSERT_TRUE(v.ProgramModeOn);
    w.cmdFunctions_Click(15);
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("No program is loaded: File \u203a Retrieve Program")});
    EXPECT_FALSE(w.cmdFunctions[15]->font().bold());
}

// A number typed and not entered, then Reset clicked with each modifier, in
// program mode (F11, or a program retrieved) and outside it. A Reset that
// starts the calculator over drops the number before anything runs (the
// program's init too): x is 0, and "2 +" gives 2. One that does not leaves it
// in the box and the stack as it was. Either way the window shows what the
// calculator holds.
enum class Way { Outside, F11, Retrieved };
struct ResetCase {
    Way way;
    Qt::KeyboardModifiers modifiers;
    bool startsOver;
};

std::ostream &operator<<(std::ostream &os, const ResetCase &c)
{
    return os << (c.way == Way::Outside ? "outside" : c.way == Way::F11 ? "F11" : "retrieved") << " modifiers "
              << (c.modifiers.toInt() >> 25);
}

class ResetTyped : public ProgramTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTyped, ResetLeavesNoUnseenTypedNumber)
{
    const ResetCase &c = GetParam();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    if (c.way == Way::F11)
        QTest::mouseClick(w.cmdF11, Qt::LeftButton);
    else if (c.way == Way::Retrieved)
        load(kArea);
    ASSERT_EQ(v.ProgramModeOn, c.way != Way::Outside);
    type(QStringLiteral("9"));
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    type(QStringLiteral("40"));
    // A form that writes no snapshot of its own asks for a file to save the tape in.
    platform.ui_.inputs = {std::nullopt};
    QTest::mouseClick(w.cmdReset, Qt::LeftButton, c.modifiers);
    platform.ui_.inputs.clear();
    messageTexts();
    if (!c.startsOver) {
        EXPECT_EQ(entry(), QStringLiteral("40"));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(x(), 9);
        expectShownAsHeld();
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(x(), 40);
        EXPECT_EQ(y(), 9);
        expectShownAsHeld();
        return;
    }
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(v.XReg.toDouble(), 0);
    expectShownAsHeld();
    type(QStringLiteral("2+"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 2);
    EXPECT_TRUE(lastLine().endsWith(QStringLiteral("2.00"))) << lastLine().toStdString();
    expectShownAsHeld();
}

// What a program's init enters when Reset runs it stays on the stack, and
// the list shows it.
TEST_F(ProgramTest, WhatTheInitEntersAtResetIsListed)
{
    load("# n\nlbl init\nname a go\n7\nend\nlbl go\n6\nend\n");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    type(QStringLiteral("40"));
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 7);
    expectShownAsHeld();
}

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier, kAlt = Qt::AltModifier;

// Outside program mode only a plain click and Alt start over (Shift+Ctrl+Alt
// undoes a Reset, and there is none); in program mode all but Ctrl, which
// clears the registers alone.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, ResetTyped,
    ::testing::Values(ResetCase{Way::Outside, {}, true}, ResetCase{Way::Outside, kShift, false},
                      ResetCase{Way::Outside, kCtrl, false}, ResetCase{Way::Outside, kAlt, true},
                      ResetCase{Way::Outside, kShift | kCtrl, false}, ResetCase{Way::Outside, kShift | kAlt, false},
                      ResetCase{Way::Outside, kCtrl | kAlt, false},
                      ResetCase{Way::Outside, kShift | kCtrl | kAlt, false}, ResetCase{Way::F11, {}, true},
                      ResetCase{Way::F11, kShift, true}, ResetCase{Way::F11, kCtrl, false},
                      ResetCase{Way::F11, kAlt, true}, ResetCase{Way::F11, kShift | kCtrl, true},
                      ResetCase{Way::F11, kShift | kAlt, true}, ResetCase{Way::F11, kCtrl | kAlt, true},
                      ResetCase{Way::F11, kShift | kCtrl | kAlt, true}, ResetCase{Way::Retrieved, {}, true},
                      ResetCase{Way::Retrieved, kShift, true}, ResetCase{Way::Retrieved, kCtrl, false},
                      ResetCase{Way::Retrieved, kShift | kCtrl, true},
                      ResetCase{Way::Retrieved, kShift | kCtrl | kAlt, true}));

} // namespace
} // namespace vel::test

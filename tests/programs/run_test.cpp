// Programs loaded and run on the engine: the loader, the keywords pressing
// real keys, control flow, the errors, stopping a run and the mended faults.
#include "programs/engine_program_fixture.h"

#include <algorithm>
#include <cmath>

namespace vel::test {
namespace {

TEST_F(ProgramEngineTest, LoadingEntersProgramModeAndAButtonRunsItsRoutine)
{
    v.KeypadId = Keypad::Trigonometry;
    load(kArea);
    ASSERT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    EXPECT_EQ(host.captions[0], QStringLiteral("trac"));
    EXPECT_EQ(host.captions[19], QStringLiteral("init"));
    EXPECT_EQ(host.captions[15], QStringLiteral("go"));
    EXPECT_EQ(host.captions[14], QStringLiteral("B"));
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    // pi pressed through the Standard keypad; the program keypad stays.
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    EXPECT_EQ(host.captions[3], QStringLiteral("L"));
    EXPECT_TRUE(host.bold[15]);
    EXPECT_TRUE(programs.ButtonFlag[15]);
    // Leaving program mode gives back the keypad of before.
    host.pressF11();
    EXPECT_FALSE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Trigonometry);
}

TEST_F(ProgramEngineTest, KeywordsPressTheirKeysAndXKeepsFifteenDigits)
{
    load("# a\nlbl init\nname a go\nend\nlbl go\n"
         "deg\n30\nsin\n2\n*\n"  // 1 via the Trigonometry keypad
         "3\nsqrt\n"             // to 15 digits after the word
         "end\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(y(), 1.0);
    EXPECT_EQ(x(), 1.73205080756888);
}

TEST_F(ProgramEngineTest, ARunWritesTheTapeLinesOfTheSameKeysPressedByHand)
{
    load("# a\nlbl init\nname a go\nend\nlbl go\n2\n3\n4\n+\nend\n");
    const std::vector<QString> before = keys.tapeText();
    press("go");
    EXPECT_EQ(x(), 7.0);
    std::vector<QString> program = keys.tapeText();
    program.erase(program.begin(), program.begin() + std::ptrdiff_t(before.size()));

    EngineKeys byHand;
    for (const char *n : {"2", "3", "4"})
        byHand.enter(QString::fromLatin1(n));
    byHand.calc().arithmetic(3); // +
    EXPECT_EQ(program, byHand.tapeText());
    EXPECT_EQ(host.calc().stack().lastX.toDouble(), byHand.calc().stack().lastX.toDouble());
}

TEST_F(ProgramEngineTest, IfFlagsSubroutinesAndMessages)
{
    load("# n\nlbl init\nname a go\nend\n"
         "lbl go\n"
         "n = 5\n"
         "if n > 3 then\n"
         "sf-2\n"
         "endif\n"
         "if n = 3 then\n"
         "sf-3\n"
         "endif\n"
         "tf-3\n"
         "stop\n"
         "gsb twice\n"
         "umsg\n"
         "\\ n is { and#_\n"
         "y is }\\done\n"
         "end\n"
         "lbl twice\n"
         "n = n 2 *\n"
         "end\n");
    press("go");
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("n is 10.00 andy is 5.00\rdone"));
    EXPECT_EQ(x(), 10.0);
}

TEST_F(ProgramEngineTest, RunErrorsReportTheirTexts)
{
    struct Case { QByteArray body; QString text; };
    const std::vector<Case> cases = {
        {"foo\n", "Error 31; Function \"foo\" not found near line 6"},
        {"sin cos tan\n", "Error 31; Function \"sin cos tan\" not found near line 6"},
        {"gsb nowhere\n", "Error 32; Label NOWHERE not assigned!"},
        {"zz = 1\n", "Error 21 Variable \"zz\" not declared near line 6"},
        {"12abc\n", "Error 13 (Type mismatch) in program near line 6"},
        {"umsg\nhello\n", "Error 30; First character not \"\\\"! In program near line 7"},
        {"trac1\n", "Error 33 illegal character near line 6"},
        {"n = 1 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 -\n", "Error 9 (Subscript out of range) in program near line 6"},
    };
    for (const Case &c : cases) {
        load("# n\nlbl init\nname a go\nend\nlbl go\n" + c.body + "end\n");
        messageTexts();
        press("go");
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u) << c.body.constData();
        EXPECT_EQ(texts[0], c.text);
    }
}

TEST_F(ProgramEngineTest, TenthPendingSubroutineEndsTheRunWithError9)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\ngsb r\nend\nlbl r\nn = n 1 +\ngsb r\nend\n");
    press("go");
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error 9 (Subscript out of range)")));
    EXPECT_EQ(programs.VarValues[1], 9.0);
}

TEST_F(ProgramEngineTest, VariableFollowedByWordsIsPushedAndTheRestRuns)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\nn = 4\nn n *\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(x(), 16.0);
}

TEST_F(ProgramEngineTest, LoaderChecksTheDeclaration)
{
    struct Case { QByteArray text; QString message; };
    for (const Case &c : {Case{"# x\nlbl init\nend\n", "Letter Variables must be 2 characters long!"},
                          Case{"# width y\nlbl init\nend\n", "Letter Variables must be 2 characters long!"},
                          Case{"# _a\nlbl init\nend\n", "Variables must begin with a letter or number only!"},
                          Case{"free text\nlbl init\nend\n",
                               "Program not initialized, first unignored character has to be \"#\" !"}}) {
        load(c.text);
        ASSERT_FALSE(platform.ui_.messages.empty());
        EXPECT_EQ(platform.ui_.messages.back().title, QStringLiteral("Program Error!"));
        EXPECT_EQ(platform.ui_.messages.back().text, c.message);
        messageTexts();
    }
    load("# 9lives\nlbl init\nend\n");
    for (const Message &m : platform.ui_.messages)
        EXPECT_NE(m.title, QStringLiteral("Program Error!"));
    EXPECT_EQ(programs.VarNames, (QStringList{"xreg", "9lives"}));
}

TEST_F(ProgramEngineTest, TypedNamesAreCompletedCheckedAndKeptInTheProgramsFolder)
{
    writeProgram("ab.rec", kArea);
    writeProgram("abc.txt", kArea);
    platform.ui_.inputs = {QStringLiteral("../ab.rec"), QStringLiteral("ab")};
    platform.ui_.answers = {Mb::OK, Mb::No};
    retrieve();
    EXPECT_EQ(platform.ui_.messages.at(0).title, QStringLiteral("Load Program"));
    EXPECT_EQ(platform.ui_.messages.at(1).title, QStringLiteral("Replace file?"));
    EXPECT_EQ(programs.LoadedName, QStringLiteral("ab.rec"));
    EXPECT_TRUE(host.savedDefaults.empty());
    messageTexts();
    platform.ui_.inputs = {QStringLiteral("abc.txt")};
    platform.ui_.answers = {Mb::OK};
    retrieve();
    EXPECT_EQ(platform.ui_.messages.at(0).title, QStringLiteral("Illegal File Extension!"));
}

TEST_F(ProgramEngineTest, CancelOrNoAtOverwriteKeepsTheCurrentProgram)
{
    load(kArea);
    press("go");
    platform.ui_.inputs = {std::nullopt};
    retrieve();
    writeProgram("other.rec", "# q\nlbl init\nend\n");
    platform.ui_.inputs = {QStringLiteral("other.rec")};
    platform.ui_.answers = {Mb::No};
    retrieve();
    // Program mode as it was, the earlier program on its keys.
    EXPECT_TRUE(v.ProgramModeOn);
    messageTexts();
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    EXPECT_EQ(programs.LoadedName, QStringLiteral("t.rec"));
}

TEST_F(ProgramEngineTest, ReplacingTheDefaultSavesTheCompletedName)
{
    writeProgram("p.rec", kArea);
    platform.ui_.inputs = {QStringLiteral("p")};
    platform.ui_.answers = {Mb::Yes};
    retrieve();
    EXPECT_EQ(host.savedDefaults, std::vector<QString>{QStringLiteral("p.rec")});
    EXPECT_EQ(programs.LoadedName, QStringLiteral("p.rec"));
}

TEST_F(ProgramEngineTest, NumbersStayNumbersInACommaLocale)
{
    CommaLocale comma(h);
    load("# n\nlbl init\nname a go\nend\nlbl go\n0.5\nx\n+\nn = x\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(x(), 1.0);
    EXPECT_EQ(y(), 1.0);
    EXPECT_EQ(programs.VarValues[1], 1.0);
}

TEST_F(ProgramEngineTest, KillLeavesProgramModeForTheRestOfTheRun)
{
    v.KeypadId = Keypad::Standard;
    load("# n\nlbl init\nname a go\nend\nlbl go\nkill\n4\nsqrt\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Standard);
    EXPECT_EQ(x(), 2.0);
}

// STO and the digits key are pressed with what the keyword typed and held, the
// angle and format options asked for; the digits and the format a run changed
// are given back when it ends.
TEST_F(ProgramEngineTest, WindowKeysAreAskedForWithTheirRegisterAndModifier)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\n5\nsto 3\nrcl4\ndsp 4\nrad\ngrad\neng\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(host.stoPresses, (std::vector<std::pair<QString, int>>{{"3", Mod::Shift}, {"4", Mod::None}}));
    EXPECT_EQ(host.digits, (std::vector<QString>{"4", "2"}));
    EXPECT_TRUE(v.DegMode);
    EXPECT_TRUE(v.GradMode);
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_EQ(v.MemReg[3].toDouble(), 5.0);
    EXPECT_EQ(x(), 0.0); // register 4, never stored
    EXPECT_EQ(y(), 5.0);
}

// The Reset key is the window's (see run_window_test.cpp); here only what the
// program does around it.
TEST_F(ProgramEngineTest, ResetKeywordsPressResetAndKeepTheRunGoingInProgramMode)
{
    load("# n\nlbl init\nname a go\nname b all\nend\n"
         "lbl go\nn = 7\ncset\n5\nend\n"
         "lbl all\nn = 7\naset\n6\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(host.resets, std::vector<int>{Mod::Ctrl});
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(programs.VarValues[1], 7.0);
    EXPECT_EQ(x(), 5.0);
    press("all");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(host.resets, (std::vector<int>{Mod::Ctrl, Mod::Alt}));
    EXPECT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(x(), 6.0);
    EXPECT_FALSE(programs.ResetFromProgram);
}

TEST_F(ProgramEngineTest, ShiftOnAProgramButtonRunsNothing)
{
    load(kArea);
    v.ShiftState = Mod::Shift;
    press("go");
    EXPECT_EQ(programs.VarValues[1], 0.0);
    EXPECT_FALSE(host.bold[15]);
    EXPECT_FALSE(programs.ButtonFlag[15]);
    EXPECT_EQ(v.ShiftState, 0);
}

TEST_F(ProgramEngineTest, BoardFeetIsWrittenAndComputes)
{
    v.KeypadId = Keypad::Tables;
    v.settings.ProgramFile = QStringLiteral("Board feet.rec");
    v.LoadProgramDirect = true;
    retrieve();
    EXPECT_TRUE(QFile::exists(v.DataFolder + QStringLiteral("Board feet.rec")));
    ASSERT_TRUE(v.ProgramModeOn);
    enter("2");
    press("thick");
    enter("6");
    press("wide");
    enter("8");
    press("long");
    messageTexts();
    press("bdft");
    EXPECT_EQ(x(), 8.0);
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("board feet")));
}

TEST_F(ProgramEngineTest, EndOfFileAndOtherFilesGetTheirOwnDescriptions)
{
    // A routine that runs off the end of its file (an endif counts as its end in the check).
    load("# n\nlbl init\nname a go\nend\nlbl go\n1\nendif\n");
    messageTexts();
    press("go");
    EXPECT_EQ(messageTexts(), std::vector<QString>{"Error 62 (Input past end of file) in program near line 7"});

    // A file with no routine, and one in UTF-16: the name is asked for again.
    struct Case {
        QByteArray file;
        QString message;
    };
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) +
                             QByteArray(reinterpret_cast<const char *>(u"# a\nlbl init\nend\n"), 2 * 17);
    for (const Case &c : {Case{"# a\n", "Error 62 (Input past end of file)"},
                          Case{utf16, "The program file \"u.rec\" is not UTF-8 text: it is UTF-16 text. Save it as "
                                      "UTF-8 (or plain ASCII) text in your editor and retrieve it again."},
                          // An "é" in Latin-1 on line 4 (CR LF, LF and CR line ends before it).
                          Case{"# a\r\nlbl init\nend\r\xe9t\xe9\r\n",
                               "The program file \"u.rec\" is not UTF-8 text: it is Latin-1 or Windows-1252 text "
                               "(line 4 holds bytes that are not UTF-8). Save it as UTF-8 (or plain ASCII) text in "
                               "your editor and retrieve it again."}}) {
        writeProgram("u.rec", c.file);
        platform.ui_.inputs = {QStringLiteral("u"), std::nullopt};
        platform.ui_.prompts.clear();
        retrieve();
        EXPECT_EQ(platform.ui_.prompts.size(), 2u);
        const auto texts = messageTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << c.message.toStdString();
    }
}

TEST_F(ProgramEngineTest, LongWordsAndMessagesAreCutForTheirBox)
{
    const QByteArray word(100000, 'q');
    load("# n\nlbl init\nname a go\nname b say\nend\nlbl go\n" + word + "\nend\nlbl say\numsg\n\\ " + word +
         "\nend\n");
    messageTexts();
    press("go");
    press("say");
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error 31; Function \"qqq")));
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("q\u2026\" not found near line 7"))) << texts[0].toStdString();
    for (const QString &t : texts) {
        EXPECT_LE(t.size(), 2 * kBoxWordChars);
        EXPECT_TRUE(t.contains(QChar(0x2026)));
    }
}

TEST_F(ProgramEngineTest, ProgramKeysWithoutAProgramSayHowToLoadOne)
{
    host.pressF11();
    ASSERT_TRUE(v.ProgramModeOn);
    pressButton(15);
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("No program is loaded: File \u203a Retrieve Program")});
    EXPECT_FALSE(host.bold[15]);
    // The name prompt says where programs are kept.
    platform.ui_.inputs = {std::nullopt};
    retrieve();
    ASSERT_EQ(platform.ui_.prompts.size(), 1u);
    EXPECT_TRUE(platform.ui_.prompts[0].endsWith(QDir::toNativeSeparators(programsFolder())));
}

// A run stopped at one of its breaths (Esc, or the window closing) ends at a
// word, with the display format it changed given back.
TEST_F(ProgramEngineTest, ALoopingRunOrAPauseIsStoppedAtAWord)
{
    load(kLoops);
    messageTexts();
    // A run that is never stopped ends here and fails the test, not the suite.
    setProgramStepLimit(3'000'000);
    host.stopAsked = [] { return true; };
    for (const StoppedRun &c : kStoppedRuns) {
        // A capped run skips its pauses: this one ends at the pause's breath.
        setProgramStepLimit(c.button == std::string("wait") ? 0 : 3'000'000);
        press(QString::fromLatin1(c.button));
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u) << c.button;
        EXPECT_TRUE(texts[0].startsWith(c.message)) << texts[0].toStdString();
        EXPECT_TRUE(h.entry().isEmpty());
        EXPECT_EQ(v.DisplayMode, 0);
    }
    setProgramStepLimit(0);
    // The longest pause is a day.
    EXPECT_EQ(host.pauses, std::vector<double>{86400});
    // The count stopped between words: the stack holds no half-done line.
    EXPECT_GT(programs.VarValues[1], 0);
    EXPECT_LE(entries(), 2);

    // Closing the window stops the run without a message.
    host.stopAsked = nullptr;
    host.windowClosing = true;
    setProgramStepLimit(3'000'000);
    press("spin");
    setProgramStepLimit(0);
    EXPECT_TRUE(messageTexts().empty());
}

// A step the engine or a key refuses ends the run there, with one report
// naming the routine and the line: a program that fills the stack (a
// straight line of pushes and a counting loop), a key's error, a register
// the STO key refuses.
TEST_F(ProgramEngineTest, ARefusedStepEndsTheRunOnceWithItsRoutineAndLine)
{
    const QString full = QStringLiteral("The stack is full (32765 entries).\rDrop entries or Reset to make room.\r\r");
    QByteArray pushes;
    for (int i = 0; i < 33000; ++i)
        pushes += "1\n";
    load("# n\nlbl init\nname a line\nname b loop\nend\n"
         "lbl line\n" + pushes + "end\n"
         "lbl loop\nn = n 1 +\nif n < 33000 then\nglb loop\nendif\nend\n");
    messageTexts();
    press("line");
    EXPECT_EQ(messageTexts(), std::vector<QString>{full + "The run stopped in routine \"line\" near line 32772."});
    EXPECT_EQ(entries(), 32765);
    EXPECT_EQ(x(), 1.0);
    EXPECT_TRUE(h.entry().isEmpty());

    keys.calc().clearStack();
    press("loop");
    const int loopLine = 33009;
    EXPECT_EQ(messageTexts(), std::vector<QString>{full + QStringLiteral("The run stopped in routine \"loop\" near line %1.").arg(loopLine)});
    // The count and the stack as the refused "1" found them: n pushed once more, nothing added.
    EXPECT_EQ(programs.VarValues[1], 32764.0);
    EXPECT_EQ(entries(), 32765);
    EXPECT_EQ(x(), 32764.0);
    EXPECT_EQ(y(), 32764.0);
    EXPECT_TRUE(h.entry().isEmpty());

    struct Case {
        QByteArray body;
        QString report;
        double notPushed;
    };
    for (const Case &c : {Case{"-1\nlog\n5\n", "", 5}, Case{"5\nsto 30\n6\n", "Tne registers are 1 to 24 only!", 6}}) {
        keys.calc().clearStack();
        load("# n\nlbl init\nname a go\nend\nlbl go\n" + c.body + "end\n");
        messageTexts();
        press("go");
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u) << c.body.constData();
        EXPECT_TRUE(texts[0].startsWith(c.report)) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QStringLiteral("\r\rThe run stopped in routine \"go\" near line 7.")))
            << texts[0].toStdString();
        // The step after the refused one never ran.
        EXPECT_NE(x(), c.notPushed);
    }
}

// The digits key refusing its count in a run: "dsp" alone takes x, "dsp n"
// types n; either way the stack stays as the run left it and the run ends.
TEST_F(ProgramEngineTest, ARefusedDigitsCountLeavesTheStackAndEndsTheRun)
{
    for (const char *step : {"dsp", "dsp 13"}) {
        SCOPED_TRACE(step);
        keys.calc().clearStack();
        load("# n\nlbl init\nname a go\nend\nlbl go\n5\n20\n" + QByteArray(step) + "\n6\nend\n");
        messageTexts();
        press("go");
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("0 to 12 only for this function"))) << texts[0].toStdString();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(x(), 20.0);
        EXPECT_EQ(y(), 5.0);
        EXPECT_EQ(v.DisplayDigits, 2);
    }
}

// A file the loader refuses, whatever the reason, leaves the program loaded
// before as it was: its file, variables and values, button names, trace
// heading and the default program's name.
TEST_F(ProgramEngineTest, ARefusedProgramLeavesTheEarlierOneLoaded)
{
    load(kArea);
    press("go");
    const ProgramState before = programs;
    const QString defaultName = v.settings.ProgramFile;
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) +
                             QByteArray(reinterpret_cast<const char *>(u"# a\nlbl init\nend\n"), 2 * 17);
    for (const QByteArray &refused :
         {QByteArray("# r _a\nlbl init\nname a bad\nend\nlbl bad\n"), QByteArray("# q\n# x\nlbl init\nend\n"),
          QByteArray("free text\nlbl init\nname a bad\nend\n"), QByteArray("# q\nno routine\n"), utf16,
          QByteArray("# r\nlbl init\nname a caf\xe9\nend\n")}) {
        writeProgram("bad.rec", refused);
        // The name again after the errors that ask for it. The file is checked
        // before Overwrite? and Replace file? are asked.
        platform.ui_.inputs = {QStringLiteral("bad"), std::nullopt};
        retrieve();
        ASSERT_EQ(platform.ui_.messages.size(), 1u) << refused.constData();
        EXPECT_EQ(platform.ui_.messages.back().title, QStringLiteral("Program Error!")) << refused.constData();
        messageTexts();
        EXPECT_TRUE(v.ProgramModeOn);
        EXPECT_EQ(programs.LoadedName, before.LoadedName);
        EXPECT_EQ(programs.VarNames, before.VarNames);
        EXPECT_EQ(programs.VarValues, before.VarValues);
        EXPECT_EQ(programs.ButtonNames, before.ButtonNames);
        EXPECT_EQ(programs.TraceStarted, before.TraceStarted);
        EXPECT_EQ(v.settings.ProgramFile, defaultName);
        EXPECT_TRUE(host.savedDefaults.empty());
        // The earlier program runs as before.
        press("go");
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    }
}

// With "Always Load Default Program" on and no default program, start-up
// asks nothing; a blank answer ends the menu's prompt.
TEST_F(ProgramEngineTest, NoDefaultProgramAsksNothingAtStartUp)
{
    for (const QString &none : {QString(), QStringLiteral("   ")}) {
        v.settings.ProgramFile = none;
        v.settings.AutoLoadProgram = true;
        retrieve(); // an unexpected box or prompt fails the test
        EXPECT_TRUE(platform.ui_.messages.empty());
        EXPECT_TRUE(platform.ui_.prompts.empty());
        EXPECT_FALSE(v.settings.AutoLoadProgram);
        EXPECT_FALSE(programs.Loaded);
    }
    platform.ui_.inputs = {QStringLiteral("  ")};
    retrieve();
    EXPECT_EQ(platform.ui_.prompts.size(), 1u);
    EXPECT_TRUE(platform.ui_.messages.empty());
}

} // namespace
} // namespace vel::test

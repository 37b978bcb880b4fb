// Programs loaded and run in a started calculator: the loader, the keywords
// pressing real keys, control flow, the errors and the mended faults.
#include "programs/program_fixture.h"

#include "programs/interpreter.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace vel::test {
namespace {

const QByteArray kArea = "Circle area\n"
                         "# r area\n"
                         "lbl init\n"
                         "name a go\n"
                         "end\n"
                         "lbl go\n"
                         "r = 2\n"
                         "area = r r * pi *\n"
                         "end\n";

TEST_F(ProgramTest, LoadingEntersProgramModeAndAButtonRunsItsRoutine)
{
    w.mnuTrig_Click();
    load(kArea);
    ASSERT_TRUE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("t.rec"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[0]), QStringLiteral("trac"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[19]), QStringLiteral("init"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[15]), QStringLiteral("go"));
    EXPECT_EQ(storedCaption(w.cmdFunctions[14]), QStringLiteral("B"));
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    // pi pressed through the Standard keypad; the program keypad stays.
    EXPECT_EQ(v.KeypadId, Keypad::Program);
    EXPECT_EQ(storedCaption(w.cmdFunctions[3]), QStringLiteral("L"));
    EXPECT_TRUE(w.cmdFunctions[15]->font().bold());
    // Leaving program mode shows the keypad of before.
    w.cmdF11_Click();
    EXPECT_FALSE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Trigonometry);
}

TEST_F(ProgramTest, KeywordsPressTheirKeysAndXKeepsFifteenDigits)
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

TEST_F(ProgramTest, IfFlagsSubroutinesAndMessages)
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

TEST_F(ProgramTest, RunErrorsReportTheirTexts)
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

TEST_F(ProgramTest, TenthPendingSubroutineEndsTheRunWithError9)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\ngsb r\nend\nlbl r\nn = n 1 +\ngsb r\nend\n");
    press("go");
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error 9 (Subscript out of range)")));
    EXPECT_EQ(w.programState().VarValues[1], 9.0);
}

TEST_F(ProgramTest, VariableFollowedByWordsIsPushedAndTheRestRuns)
{
    load("# n\nlbl init\nname a go\nend\nlbl go\nn = 4\nn n *\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(x(), 16.0);
}

TEST_F(ProgramTest, LoaderChecksTheDeclaration)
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
    EXPECT_EQ(w.programState().VarNames, (QStringList{"xreg", "9lives"}));
}

TEST_F(ProgramTest, TypedNamesAreCompletedCheckedAndKeptInTheProgramsFolder)
{
    writeProgram("ab.rec", kArea);
    writeProgram("abc.txt", kArea);
    platform.ui_.inputs = {QStringLiteral("../ab.rec"), QStringLiteral("ab")};
    platform.ui_.answers = {Mb::OK, Mb::No};
    w.mnuProgram_Click();
    EXPECT_EQ(platform.ui_.messages.at(0).title, QStringLiteral("Load Program"));
    EXPECT_EQ(platform.ui_.messages.at(1).title, QStringLiteral("Replace file?"));
    EXPECT_EQ(w.programState().LoadedName, QStringLiteral("ab.rec"));
    messageTexts();
    platform.ui_.inputs = {QStringLiteral("abc.txt")};
    platform.ui_.answers = {Mb::OK};
    w.mnuProgram_Click();
    EXPECT_EQ(platform.ui_.messages.at(0).title, QStringLiteral("Illegal File Extension!"));
}

TEST_F(ProgramTest, CancelOrNoAtOverwriteKeepsTheCurrentProgram)
{
    load(kArea);
    press("go");
    platform.ui_.inputs = {std::nullopt};
    w.mnuProgram_Click();
    writeProgram("other.rec", "# q\nlbl init\nend\n");
    platform.ui_.inputs = {QStringLiteral("other.rec")};
    platform.ui_.answers = {Mb::No};
    w.mnuProgram_Click();
    w.cmdF11_Click();
    messageTexts();
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NEAR(x(), 4 * M_PI, 1e-12);
    EXPECT_EQ(w.programState().LoadedName, QStringLiteral("t.rec"));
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

TEST_F(ProgramTest, NumbersStayNumbersInACommaLocale)
{
    CommaLocale comma(w);
    load("# n\nlbl init\nname a go\nend\nlbl go\n0.5\nx\n+\nn = x\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(x(), 1.0);
    EXPECT_EQ(y(), 1.0);
    EXPECT_EQ(w.programState().VarValues[1], 1.0);
}

TEST_F(ProgramTest, KillLeavesProgramModeForTheRestOfTheRun)
{
    w.mnuStd_Click();
    load("# n\nlbl init\nname a go\nend\nlbl go\nkill\n4\nsqrt\nend\n");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(v.ProgramModeOn);
    EXPECT_EQ(v.KeypadId, Keypad::Standard);
    EXPECT_EQ(x(), 2.0);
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

TEST_F(ProgramTest, ShiftOnAProgramButtonRunsNothing)
{
    load(kArea);
    v.ShiftState = Mod::Shift;
    press("go");
    EXPECT_EQ(w.programState().VarValues[1], 0.0);
    EXPECT_FALSE(w.cmdFunctions[15]->font().bold());
}

TEST_F(ProgramTest, BoardFeetIsWrittenAndComputes)
{
    w.TablesKeypad();
    v.settings.ProgramFile = QStringLiteral("Board feet.rec");
    v.LoadProgramDirect = true;
    w.mnuProgram_Click();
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

TEST_F(ProgramTest, EndOfFileAndOtherFilesGetTheirOwnDescriptions)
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
                                      "UTF-8 (or plain ASCII) text in your editor and retrieve it again."}}) {
        writeProgram("u.rec", c.file);
        platform.ui_.inputs = {QStringLiteral("u"), std::nullopt};
        platform.ui_.prompts.clear();
        w.mnuProgram_Click();
        EXPECT_EQ(platform.ui_.prompts.size(), 2u);
        const auto texts = messageTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << c.message.toStdString();
    }
}

TEST_F(ProgramTest, LongWordsAndMessagesAreCutForTheirBox)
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

TEST_F(ProgramTest, ProgramKeysWithoutAProgramSayHowToLoadOne)
{
    w.cmdF11_Click();
    ASSERT_TRUE(v.ProgramModeOn);
    w.cmdFunctions_Click(15);
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("No program is loaded: File \u203a Retrieve Program")});
    EXPECT_FALSE(w.cmdFunctions[15]->font().bold());
    // The name prompt says where programs are kept.
    platform.ui_.inputs = {std::nullopt};
    w.mnuProgram_Click();
    ASSERT_EQ(platform.ui_.prompts.size(), 1u);
    EXPECT_TRUE(platform.ui_.prompts[0].endsWith(QDir::toNativeSeparators(programsFolder())));
}

} // namespace
} // namespace vel::test

// The tape and register files as the main window shows them: its Reset and
// the undo snapshot, the stack keys and the register read-outs after a
// retrieve, the memory array, and the settings file.
#include "core/settingsfile.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace vel::test {
namespace {

class TapeFilesWindow : public CalcTest {
protected:
    QString path(const QString &name) const { return v.DataFolder + name; }
    QByteArray fileOf(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Save Running Tape as a new file, not remembered as the default.
    void saveTape(const QString &name)
    {
        platform.ui_.inputs.push_back(name);
        platform.ui_.answers.push_back(Mb::No);
        w.mnuSaveTape_Click();
        platform.ui_.messages.clear();
    }
    void retrieveTape(const QString &name)
    {
        platform.ui_.inputs.push_back(name);
        platform.ui_.answers.push_back(Mb::Yes);
        w.mnuTape_Click();
    }
};

TEST_F(TapeFilesWindow, RetrieveCanBeUndoneAndIgnoresALatchedModifier)
{
    enter(QStringLiteral("5"));
    saveTape(QStringLiteral("five"));
    w.cmdReset_Click();
    enter(QStringLiteral("6"));
    enter(QStringLiteral("7"));
    v.MemReg[2] = Value(22.0);
    w.optKey_Click(1); // Ctrl latched: would clear the registers
    retrieveTape(QStringLiteral("five"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 5.0);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_TRUE(w.cmdDown->isEnabled());

    v.ShiftState = Mod::ShiftCtrlAlt;
    w.cmdReset_Click();
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 7.0);
    EXPECT_EQ(v.MemReg[2].toDouble(), 22.0);
}

TEST_F(TapeFilesWindow, DropAndExchangeFollowTheRetrievedStack)
{
    saveTape(QStringLiteral("empty"));
    enter(QStringLiteral("1"));
    retrieveTape(QStringLiteral("empty"));
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_FALSE(w.cmdXchgY->isEnabled());
    EXPECT_TRUE(w.cmdLastx->isEnabled());
}

// An empty y is 0 once Enter has shown it: the file holds that 0.
TEST_F(TapeFilesWindow, YIsSavedAsItsReadOutShowsIt)
{
    enter(QStringLiteral("2"));
    saveTape(QStringLiteral("layout"));
    const QList<QByteArray> lines = fileOf(QStringLiteral("layout")).split('\n');
    ASSERT_GT(lines.size(), 27);
    EXPECT_EQ(lines[26], " 0 \r");
}

TEST_F(TapeFilesWindow, ARefusedRetrieveLeavesResetItsSnapshot)
{
    enter(QStringLiteral("4"));
    QFile f(path(QStringLiteral("bad")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2\r\n 0 \r\n 0 \r\n 9 \r\n1\r\n");
    f.close();
    platform.ui_.inputs = {QStringLiteral("bad"), std::nullopt};
    platform.ui_.answers = {Mb::Yes, Mb::OK};
    w.mnuTape_Click();
    EXPECT_EQ(platform.ui_.messages.back().title, QStringLiteral("mnuTape Error!"));
    w.cmdReset_Click();
    EXPECT_TRUE(fileOf(QStringLiteral("undo.rec")).startsWith("2\r\n"));
}

TEST_F(TapeFilesWindow, RetrievedRegistersAreDrawnAndRecalledThroughTheArray)
{
    CommaLocale comma(w);
    v.MemReg[1] = Value(0.0);
    v.MemReg[2] = Value(QStringLiteral("#101b"));
    v.MemReg[3] = Value(2.5);
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::No);
    w.mnuSaveMem_Click();
    platform.ui_.messages.clear();
    for (Value &r : v.MemReg)
        r = Value(9.0);
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::Yes);
    w.mnuRetMem_Click();
    EXPECT_EQ(w.txtReg_m[0]->text(), QString());
    EXPECT_EQ(w.txtReg_m[1]->text(), QStringLiteral("#101b"));
    EXPECT_EQ(w.txtReg_m[2]->text(), QStringLiteral("2,5e+00"));
    EXPECT_EQ(w.txtReg_m[0]->toolTip(), QStringLiteral("Register 1 - Register arithmetic"));
    // Recalled through the array the zero register enters 0.
    w.ToggleMemoryArray();
    w.cmdFunctions_Click(15);
    EXPECT_EQ(x(), 0.0);
}

// An undo snapshot as an earlier version wrote it, a register's name holding
// a tab and a bare CR: the undo of the calculator started next brings
// everything back, the name without them.
TEST_F(TapeFilesWindow, TheUndoReadsANameHoldingControlCharacters)
{
    enter(QStringLiteral("4"));
    v.MemReg[1] = Value(7.0);
    v.MemRegName[15] = QStringLiteral("seve");
    v.ShiftState = Mod::Alt;
    w.cmdReset_Click();
    ASSERT_EQ(entries(), 0);
    QByteArray undo = fileOf(QStringLiteral("undo.rec"));
    ASSERT_TRUE(undo.contains("\nseve 7 ,"));
    undo.replace("\nseve 7 ,", "\ns\tv\r 7 ,");
    {
        QFile f(path(QStringLiteral("undo.rec")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(undo);
    }
    // As an earlier version leaves the folder: no note of whose snapshot it is.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral(".undo.rec.owner"))));
    TestPlatform again(platform.dataRoot());
    frm_Ostrel next(again);
    VarPub &n = next.vp();
    n.ShiftState = Mod::ShiftCtrlAlt;
    next.cmdReset_Click();
    EXPECT_TRUE(again.ui_.messages.empty());
    EXPECT_EQ(next.calc().depth(), 2);
    EXPECT_EQ(next.calc().peek(1)->toDouble(), 4.0);
    EXPECT_EQ(n.MemReg[1].toDouble(), 7.0);
    EXPECT_EQ(next.txtReg_m[0]->text(), QStringLiteral("7.0e+00"));
    EXPECT_EQ(n.MemRegName[15], QStringLiteral("sv  "));
}

// The undo (Shift+Ctrl+Alt and a click on Reset) of a calculator started
// after an earlier version left undo.rec: a file cut short says that nothing
// was undone and why, naming the line, and changes nothing; a value that is
// no number is named with what it is read as, and the rest is restored.
TEST_F(TapeFilesWindow, AnUndoFileThatCannotBeReadSaysSoAndOneWithLettersRestores)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("5"));
    v.ShiftState = Mod::Alt;
    w.cmdReset_Click();
    const QByteArray undo = fileOf(QStringLiteral("undo.rec"));
    QList<QByteArray> lines = undo.split('\n');
    ASSERT_EQ(lines[25], "4\r"); // last x
    const QString undoPath = QDir::toNativeSeparators(path(QStringLiteral("undo.rec")));
    const struct {
        const char *what;
        QByteArray file;
        QString message;
        bool restored;
    } cases[] = {
        {"cut short", lines.mid(0, 29).join('\n') + '\n',
         QStringLiteral("Nothing was undone: the undo file ") + undoPath +
             QStringLiteral(" cannot be read: it ends after line 29, before all its stack entries."),
         false},
        {"last x holding h", lines.mid(0, 25).join('\n') + "\nh\r\n" + lines.mid(26).join('\n'),
         QStringLiteral("The file ") + undoPath +
             QStringLiteral(" holds values that are no number, as an earlier version of the calculator could leave "
                            "them. Each is read as that version read it, as an empty value:\rline 26, last x: \"h\" "
                            "is not a number, read as 0"),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(path(QStringLiteral("undo.rec")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        // As an earlier version leaves the folder: no note of whose snapshot it is.
        QFile::remove(path(QStringLiteral(".undo.rec.owner")));
        TestPlatform again(platform.dataRoot());
        frm_Ostrel next(again);
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        QTest::keyClicks(next.txtXreg, QStringLiteral("9"));
        next.calc().enter();
        again.ui_.answers.push_back(Mb::OK);
        QTest::mouseClick(next.cmdReset, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const Message m = again.ui_.takeMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, c.restored ? QStringLiteral("Not a Number!") : QStringLiteral("Nothing undone!"));
        if (c.restored) {
            EXPECT_EQ(next.calc().depth(), 3);
            EXPECT_EQ(next.calc().peek(1)->toDouble(), 5.0);
            EXPECT_EQ(next.calc().stack().lastX, Value("0"));
        } else {
            EXPECT_EQ(next.calc().depth(), 2);
            EXPECT_EQ(next.calc().peek(1)->toDouble(), 9.0);
        }
    }
}

// The undo file of this calculator's Reset, edited by hand so that it
// cannot be read: the undo (Shift, Ctrl and Alt held on a click on Reset)
// says that it cannot be read and why, naming the line, not that another
// calculator replaced it; nothing changes. The same for a calculator started
// before the edit.
TEST_F(TapeFilesWindow, AnUndoFileDamagedByHandSaysItCannotBeReadAndWhy)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("5"));
    w.cmdReset_Click();
    const QByteArray undo = fileOf(QStringLiteral("undo.rec"));
    const QList<QByteArray> lines = undo.split('\n');
    ASSERT_EQ(lines[3], " 3 \r"); // the stack's depth
    const QString undoPath = QDir::toNativeSeparators(path(QStringLiteral("undo.rec")));
    const struct {
        const char *what;
        QByteArray file;
        const char *why;
        bool startedBefore; // the undo of a calculator started before the edit
    } cases[] = {
        {"the depth in words", lines.mid(0, 3).join('\n') + "\nthree\r\n" + lines.mid(4).join('\n'),
         "line 4 holds \"three\", which is not a number", false},
        {"cut short", lines.mid(0, 6).join('\n') + '\n', "it ends after line 6, before all its stack entries", false},
        {"a tab in x", lines.mid(0, 4).join('\n') + "\n 5\t\r\n" + lines.mid(5).join('\n'),
         "line 5 holds a control character where a value belongs", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from this calculator's own snapshot.
        {
            QFile f(path(QStringLiteral("undo.rec")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(undo);
        }
        std::optional<TestPlatform> otherPlatform;
        std::optional<frm_Ostrel> other;
        if (c.startedBefore) {
            otherPlatform.emplace(platform.dataRoot());
            other.emplace(*otherPlatform);
        }
        TestPlatform &p = c.startedBefore ? *otherPlatform : platform;
        frm_Ostrel &calc = c.startedBefore ? *other : w;
        calc.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
        QTest::keyClicks(calc.txtXreg, QStringLiteral("9"));
        calc.calc().enter();
        {
            QFile f(path(QStringLiteral("undo.rec")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        p.ui_.answers.push_back(Mb::OK);
        QTest::mouseClick(calc.cmdReset, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const Message m = p.ui_.takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("Nothing undone!"));
        EXPECT_EQ(m.text, QStringLiteral("Nothing was undone: the undo file ") + undoPath +
                              QStringLiteral(" cannot be read: ") + QString::fromLatin1(c.why) + QLatin1Char('.'));
        EXPECT_EQ(calc.calc().depth(), 2);
        EXPECT_EQ(calc.calc().peek(1)->toDouble(), 9.0);
        calc.calc().drop();
    }
}

// A register's name is kept in the files as four Latin-1 characters, as
// every earlier version wrote and reads it. A name holding another character
// among its four (Ctrl and a click on REG, or on the memory array's button)
// is refused, naming those characters as typed, and asked again with the
// text typed; a name of Latin-1 letters reads back from the files as typed.
TEST_F(TapeFilesWindow, ARegisterNameTheFilesCannotKeepIsRefusedSayingWhichCharacters)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const struct {
        const char *typed; // UTF-8
        const char *refused;
    } names[] = {
        {"\xe2\x82\xac" "uro", "\"\xe2\x82\xac\""},
        // Named as typed, though the name is kept in lower case.
        {"\xcf\x86\xcf\x80\xce\xa9", "\"\xcf\x86\", \"\xcf\x80\", \"\xce\xa9\""},
        {"\xce\xa9" "ab", "\"\xce\xa9\""},
        {"\xe2\x88\x92" "5", "\"\xe2\x88\x92\""},
        {"a\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        // A character outside the 16-bit range is one, also as the fourth.
        {"abc\xf0\x9d\x9c\x8b", "\"\xf0\x9d\x9c\x8b\""},
    };
    const QString accepted = QString::fromUtf8("\xc3\x91" "and\xc3\xba"); // five letters: the fifth is not used
    for (const bool onTheArray : {false, true}) {
        for (const auto &n : names) {
            const QString typed = QString::fromUtf8(n.typed);
            SCOPED_TRACE(typed.toStdString() + (onTheArray ? " on the memory array" : " with REG"));
            const int button = ButtonOfRegister(7);
            v.MemRegName[size_t(button)] = QStringLiteral("7   ");
            platform.ui_.inputs = {typed, accepted};
            platform.ui_.answers = {Mb::OK};
            if (onTheArray) {
                if (!v.MemoryArrayMode)
                    w.ToggleMemoryArray();
                QTest::mouseClick(w.cmdFunctions[size_t(button)], Qt::LeftButton, Qt::ControlModifier);
            } else {
                QTest::keyClicks(w.txtXreg, QStringLiteral("7"));
                QTest::mouseClick(w.cmdSTO, Qt::LeftButton, Qt::ControlModifier);
            }
            const Message m = takeMessage();
            EXPECT_EQ(m.title, QStringLiteral("Register Name!"));
            EXPECT_EQ(m.text, QStringLiteral("A register's name can hold only Western European letters, digits and "
                                             "signs (the Latin-1 characters), which the register files keep: ") +
                                  QString::fromUtf8(n.refused) +
                                  QStringLiteral(" cannot be part of it. Please enter another name."));
            ASSERT_EQ(platform.ui_.defaults.size(), 2u);
            EXPECT_EQ(platform.ui_.defaults[1], typed); // asked again with the text typed
            platform.ui_.defaults.clear();
            platform.ui_.prompts.clear();
            EXPECT_EQ(v.MemRegName[size_t(button)], QString::fromUtf8("\xc3\xb1" "and"));
        }
        if (v.MemoryArrayMode)
            w.ToggleMemoryArray();
    }
    // Saved and retrieved, the name reads back as typed and is found by it.
    platform.ui_.inputs = {QStringLiteral("names")};
    platform.ui_.answers = {Mb::No};
    w.mnuSaveMem_Click();
    platform.ui_.messages.clear();
    v.MemRegName[size_t(ButtonOfRegister(7))] = QStringLiteral("7   ");
    v.MemReg[7] = Value(77.0);
    platform.ui_.inputs = {QStringLiteral("names")};
    platform.ui_.answers = {Mb::Yes};
    w.mnuRetMem_Click();
    platform.ui_.messages.clear();
    EXPECT_EQ(v.MemRegName[size_t(ButtonOfRegister(7))], QString::fromUtf8("\xc3\xb1" "and"));
    v.MemReg[7] = Value(77.0);
    platform.ui_.inputs = {QString::fromUtf8("\xc3\x91" "AND")};
    QTest::keyClicks(w.txtXreg, QStringLiteral("0"));
    QTest::mouseClick(w.cmdSTO, Qt::LeftButton);
    EXPECT_EQ(x(), 77.0);
}

// OK on a cleared name box saves nothing, and the user is told so; Cancel
// says nothing. No file is written, nor the settings, either way.
TEST_F(TapeFilesWindow, AnEmptyNameSavesNothingAndSaysSo)
{
    using Command = void (frm_Ostrel::*)();
    const struct {
        const char *title;
        Command command;
    } cases[] = {
        {"Save Running Tape", &frm_Ostrel::mnuSaveTape_Click},
        {"Save Memory Registers", &frm_Ostrel::mnuSaveMem_Click},
    };
    enter(QStringLiteral("5"));
    const QDir folder(v.DataFolder);
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);
    const QByteArray settingsBefore = fileOf(QString::fromLatin1(kSettingsFileName));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        platform.ui_.inputs.push_back(QString());
        platform.ui_.answers.push_back(Mb::OK);
        (w.*c.command)();
        const Message m = takeMessage();
        EXPECT_EQ(m.text, QStringLiteral("No file name was entered, so nothing was saved."));
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(m.icon(), Mb::Information);
        platform.ui_.inputs.push_back(std::nullopt);
        (w.*c.command)();
        EXPECT_TRUE(platform.ui_.messages.empty());
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
        EXPECT_EQ(fileOf(QString::fromLatin1(kSettingsFileName)), settingsBefore);
        EXPECT_EQ(v.TapeSaveKind, 0);
    }
}

// A fresh machine's save prompts say OK accepts the default, so they offer
// one: OK saves under it.
TEST_F(TapeFilesWindow, OnAFreshMachineOkSavesUnderTheOfferedDefault)
{
    using Command = void (frm_Ostrel::*)();
    const struct {
        const char *title;
        Command command;
    } cases[] = {
        {"Save Running Tape", &frm_Ostrel::mnuSaveTape_Click},
        {"Save Memory Registers", &frm_Ostrel::mnuSaveMem_Click},
    };
    enter(QStringLiteral("5"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        platform.ui_.inputs.push_back(TestUi::okOnTheDefault());
        platform.ui_.answers.push_back(Mb::No); // "Save File Name?": the default stays as it is
        (w.*c.command)();
        ASSERT_TRUE(platform.ui_.prompts.back().contains(QStringLiteral("Click OK to accept the default.")));
        const QString offered = platform.ui_.defaults.back();
        EXPECT_FALSE(offered.trimmed().isEmpty());
        EXPECT_EQ(takeMessage().title, QStringLiteral("Save File Name?"));
        EXPECT_TRUE(QFile::exists(path(offered))) << offered.toStdString();
    }
    EXPECT_NE(platform.ui_.defaults[0], platform.ui_.defaults[1]);
}

// A settings file that is a symbolic link is written as editors write one:
// the file it leads to is replaced in its own folder, with nothing left
// beside it, and the link stays. A link that leads nowhere any more is said
// to be one, and nothing is written.
TEST_F(TapeFilesWindow, TheSettingsAreWrittenThroughALinkThatStays)
{
    const QString settings = v.settings.SettingsPath;
    const QString elsewhere = platform.dataRoot() + QStringLiteral("dotfiles/");
    const QString target = elsewhere + QStringLiteral("Settings.dat");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::rename(settings, target));
    ASSERT_TRUE(QFile::link(target, settings));
    const QByteArray before = fileOf(QString::fromLatin1(kSettingsFileName));
    w.mnuLoad->trigger();
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
    EXPECT_EQ(QFileInfo(settings).symLinkTarget(), target);
    const QByteArray after = fileOf(QString::fromLatin1(kSettingsFileName));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(recordOf(after, 2).text(SettingsText::AutoLoad), QStringLiteral("S"));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Settings.dat")});

    ASSERT_TRUE(QFile::remove(target));
    expectMessage();
    w.mnuLoad->trigger();
    const Message m = takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Settings not saved!"));
    EXPECT_EQ(m.text, QStringLiteral("The settings could not be saved.\rThe file ") + QDir::toNativeSeparators(settings) +
                          QStringLiteral(" could not be read: it is a symbolic link to ") +
                          QDir::toNativeSeparators(target) + QStringLiteral(", which does not exist."));
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace vel::test

// Running-tape and register files on the engine: names kept inside the data
// folder, atomic saves, every tape value kept and recalled, retrieve checked
// before Reset.
#include "data_fixture.h"
#include "calc/registers.h"
#include "support/named_pipe.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace vel::test {
namespace {

class TapeFiles : public DataTest {
protected:
    QString path(const QString &name) const { return v.DataFolder + name; }
    QByteArray fileOf(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString &name, const QByteArray &data)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Save Running Tape as a new file, not remembered as the default.
    void saveTape(const QString &name)
    {
        platform.ui_.inputs.push_back(name);
        platform.ui_.answers.push_back(Mb::No);
        files.saveTape();
        platform.ui_.messages.clear();
    }
    void retrieveTape(const QString &name)
    {
        platform.ui_.inputs.push_back(name);
        platform.ui_.answers.push_back(Mb::Yes);
        files.retrieveTape();
    }
    // Retrieves a file that must be refused (the prompt that follows the
    // refusal is cancelled) and answers the refusal's message.
    Message retrieveRefused(const QString &name)
    {
        platform.ui_.inputs.push_back(name);
        platform.ui_.inputs.push_back(std::nullopt);
        platform.ui_.answers.push_back(Mb::Yes);
        expectMessage();
        files.retrieveTape();
        const Message m = platform.ui_.messages.back();
        platform.ui_.messages.clear();
        return m;
    }
    // The message of a retrieve that refuses the file, and why.
    QString refusal(const QString &name, const QString &why) const
    {
        return QStringLiteral("The file ") + QDir::toNativeSeparators(path(name)) +
               QStringLiteral(" cannot be retrieved: ") + why + QStringLiteral(".\rNothing was changed.");
    }
    // Recalls tape line i and answers the value it entered.
    double recall(int i)
    {
        v.tape.select(i);
        calc.recallTapeLine();
        return x();
    }
    // Reset without a modifier, as the steps of a test use it.
    void reset() { view.initialize(); }
    // The undo of a calculator started after an earlier version's Reset left
    // `snapshot`, in a folder no calculator of this version has noted.
    void undoAsFoundAfterAnEarlierVersion(const QByteArray &snapshot)
    {
        writeFile(QStringLiteral("undo.rec"), snapshot);
        QFile::remove(path(QStringLiteral(".undo.rec.owner")));
        DataFiles restarted(h, platform, view);
        restarted.noteUndoFile();
        view.files = &restarted;
        v.ShiftState = Mod::ShiftCtrlAlt;
        view.reset();
        view.files = &files;
    }
    // A menu command on the files.
    using Command = void (DataFiles::*)();
    static constexpr Command saveTapeCmd = &DataFiles::saveTape;
    static constexpr Command saveRegistersCmd = &DataFiles::saveRegisters;
    std::vector<QString> tape() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < v.tape.count(); ++i)
            lines.push_back(v.tape.line(i));
        return lines;
    }
};

TEST_F(TapeFiles, NamesOutsideTheDataFolderAreRefused)
{
    const char *bad[] = {"../escape", "sub/file", "..\\up", "C:\\x.rec", "/tmp/abs", "..", "."};
    for (const char *name : bad) {
        SCOPED_TRACE(name);
        platform.ui_.inputs.push_back(QString::fromLatin1(name));
        platform.ui_.inputs.push_back(std::nullopt);
        expectMessage();
        files.saveRegisters();
        const Message m = takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("File Name!"));
    }
    QDir parent(v.DataFolder + QStringLiteral(".."));
    EXPECT_FALSE(parent.exists(QStringLiteral("escape")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/abs")));
    for (Command action : {&DataFiles::retrieveTape, &DataFiles::retrieveRegisters, saveTapeCmd}) {
        platform.ui_.inputs.push_back(QStringLiteral("../Settings.dat"));
        platform.ui_.inputs.push_back(std::nullopt);
        expectMessage();
        (files.*action)();
        EXPECT_EQ(takeMessage().title, QStringLiteral("File Name!"));
    }
}

TEST_F(TapeFiles, TypedNamesNeverNameTheProgramsOwnFilesNorHoldALineBreak)
{
    const QByteArray settings = fileOf(QStringLiteral("Settings.dat"));
    v.TapeSaveKind = 2; // Reset's snapshot
    ASSERT_TRUE(files.writeSnapshot({}));
    const QByteArray undo = fileOf(QStringLiteral("undo.rec"));
    ASSERT_FALSE(undo.isEmpty());
    struct Case {
        const char *name;
        const char *message; // the start of the refusal
    };
    const Case cases[] = {
        {"Settings.dat", "Settings.dat is one of the calculator's own files."},
        {"undo.rec", "undo.rec is one of the calculator's own files."},
        {"UNDO.REC", "UNDO.REC is one of the calculator's own files."},
        {".undo.rec.owner", ".undo.rec.owner is one of the calculator's own files."},
        {"Board feet.rec", "Board feet.rec is one of the calculator's own files."},
        {"programs", "programs is one of the calculator's own files."},
        {"Traces", "Traces is one of the calculator's own files."},
        // The settings file's lock and a write's temporary file.
        {".:Settings.dat.lock", ".:Settings.dat.lock is one of the calculator's own files."},
        {".:tape.part-abc123", ".:tape.part-abc123 is one of the calculator's own files."},
        {".tape.part-abc123", ".tape.part-abc123 is one of the calculator's own files."},
        {"two\nlines", "Please enter a file name only"},
        {"two\r\nlines", "Please enter a file name only"},
        {"tab\there", "Please enter a file name only"},
    };
    for (Command action : {saveTapeCmd, saveRegistersCmd}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            platform.ui_.inputs.push_back(QString::fromLatin1(c.name));
            platform.ui_.inputs.push_back(std::nullopt);
            expectMessage();
            (files.*action)();
            const Message m = takeMessage();
            EXPECT_EQ(m.title, QStringLiteral("File Name!"));
            EXPECT_TRUE(m.text.startsWith(QString::fromLatin1(c.message))) << m.text.toStdString();
        }
    }
    EXPECT_EQ(fileOf(QStringLiteral("Settings.dat")), settings);
    EXPECT_EQ(fileOf(QStringLiteral("undo.rec")), undo);
    // The settings, the undo file and its note.
    EXPECT_EQ(QDir(v.DataFolder).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // Two dots inside a name are harmless; only ".." as the whole name leaves the folder.
    for (const char *name : {"a..b", "..x", "x.."}) {
        SCOPED_TRACE(name);
        saveTape(QString::fromLatin1(name));
        EXPECT_TRUE(fileOf(QString::fromLatin1(name)).startsWith("255\r\n"));
    }
}

// Whatever the program itself keeps in the data folder (the settings, their
// lock, the undo snapshot) no save can take.
TEST_F(TapeFiles, NoSaveTakesTheNameOfAFileTheProgramKeeps)
{
    platform.ui_.inputs.push_back(QStringLiteral("mine"));
    platform.ui_.answers.push_back(Mb::Yes); // remembered: the settings are written
    files.saveTape();
    v.TapeSaveKind = 2;
    ASSERT_TRUE(files.writeSnapshot({}));
    platform.ui_.messages.clear();
    QStringList own = QDir(v.DataFolder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    own.removeOne(QStringLiteral("mine"));
    // The work folder holds the settings file's lock.
    EXPECT_TRUE(own.contains(QLatin1String(kWorkFolderName))) << own.join(QLatin1Char(' ')).toStdString();
    for (Command action : {saveTapeCmd, saveRegistersCmd}) {
        for (const QString &name : own) {
            SCOPED_TRACE(name.toStdString());
            platform.ui_.inputs.push_back(name);
            platform.ui_.inputs.push_back(std::nullopt);
            expectMessage();
            (files.*action)();
            EXPECT_EQ(takeMessage().text,
                      name + QStringLiteral(" is one of the calculator's own files. Please choose another name."));
        }
    }
}

TEST_F(TapeFiles, ANameThatCannotBeSavedDoesNotBecomeTheDefault)
{
    const QString tooLong(300, QLatin1Char('n')); // longer than a file name may be
    const QString tapeName = v.settings.DefaultTapeName, registersName = v.settings.DefaultRegisterName;
    SettingsRecord before;
    ASSERT_TRUE(SettingsRecords(h, platform).get(1, before));
    for (Command action : {saveTapeCmd, saveRegistersCmd}) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(full ? "disk full" : "name too long");
            platform.files_.diskFull = full;
            const QString name = full ? QStringLiteral("fits") : tooLong;
            platform.ui_.inputs.push_back(name);
            platform.ui_.answers.push_back(Mb::Yes); // remember it as the default
            expectMessage();                         // the failed write
            (files.*action)();
            ASSERT_EQ(platform.ui_.messages.size(), 2u);
            EXPECT_EQ(platform.ui_.messages[0].title, QStringLiteral("Save File Name?"));
            EXPECT_TRUE(platform.ui_.messages[1].text.startsWith(QStringLiteral("Error 75 (")));
            platform.ui_.messages.clear();
            EXPECT_FALSE(QFile::exists(path(name)));
            EXPECT_EQ(v.settings.DefaultTapeName, tapeName);
            EXPECT_EQ(v.settings.DefaultRegisterName, registersName);
            platform.files_.diskFull = false;
            SettingsRecord r;
            ASSERT_TRUE(SettingsRecords(h, platform).get(1, r));
            EXPECT_EQ(r.B.mid(2, 50), before.B.mid(2, 50));
        }
    }
}

TEST_F(TapeFiles, EveryLineRecallsItsOwnValueAfterARetrieveTheNewestIncluded)
{
    // Nine values fill the seven padding lines and two more.
    for (int k = 1; k <= 9; ++k)
        enter(QString::number(k * 1.5));
    saveTape(QStringLiteral("t1"));
    const auto saved = tape();
    reset();
    retrieveTape(QStringLiteral("t1"));
    EXPECT_EQ(tape(), saved);
    EXPECT_TRUE(v.TapeRestored);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(recall(k - 1), k * 1.5) << "line " << k - 1;
    // Lines written after the retrieve recall their own values too.
    enter(QStringLiteral("100"));
    EXPECT_EQ(recall(v.tape.count() - 1), 100.0);
    EXPECT_EQ(recall(8), 13.5);
}

TEST_F(TapeFiles, AYoungTapeKeepsItsPaddingAndValues)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    saveTape(QStringLiteral("young"));
    reset();
    retrieveTape(QStringLiteral("young"));
    EXPECT_EQ(v.TapePadding, 5);
    EXPECT_EQ(recall(5), 2.0);
    // Each recall writes a line and uses up one padding line.
    EXPECT_EQ(recall(5), 3.0);
    EXPECT_EQ(recall(v.tape.count() - 2), 2.0);
    EXPECT_EQ(recall(v.tape.count() - 2), 3.0);
}

TEST_F(TapeFiles, FileLayoutOfEveryKind)
{
    enter(QStringLiteral("2"));
    v.MemReg[1] = Value(2.5);
    saveTape(QStringLiteral("layout"));
    const QList<QByteArray> lines = fileOf(QStringLiteral("layout")).split('\n');
    ASSERT_GT(lines.size(), 40);
    EXPECT_EQ(lines[0], "255\r");
    EXPECT_EQ(lines[1], "23  ,Register 23\r");
    EXPECT_EQ(lines[16], "1    2.5 ,Register 1 - Register arithmetic\r");
    EXPECT_EQ(lines[26], " 0 \r");     // y: 0 after the first Enter, as on the window
    EXPECT_EQ(lines[27], " 2 \r");     // depth
    EXPECT_EQ(lines[28], "2\r");       // x as typed
    EXPECT_EQ(lines[29], "2\r");       // the one entry
    EXPECT_EQ(lines[30], "\r");        // the slot above it
    EXPECT_EQ(lines[37], "2.00\r");    // the tape line
    EXPECT_EQ(lines[38], "OSTREL\r");
    EXPECT_EQ(lines[39], " 6 \r");     // padding
    // Entries 0 to the line count: eight value lines.
    EXPECT_EQ(lines.size() - 1 - 40, 8);
}

// An empty stack entry that a file holds is listed, and kept, as 0; the slot
// above the stack stays empty.
TEST_F(TapeFiles, AnEmptyListedEntryOfAFileReadsAsZero)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    saveTape(QStringLiteral("blank"));
    QList<QByteArray> lines = fileOf(QStringLiteral("blank")).split('\n');
    ASSERT_GT(lines.size(), 31);
    ASSERT_EQ(lines[27], " 3 \r");
    lines[29] = "\r";
    writeFile(QStringLiteral("blank"), lines.join('\n'));
    retrieveTape(QStringLiteral("blank"));
    ASSERT_EQ(entries(), 2);
    EXPECT_EQ(calc.stack().values[1], Value(0.0));
    EXPECT_EQ(calc.stack().values[2].toDouble(), 3.0);
    EXPECT_TRUE(calc.stack().values[3].isEmpty());
}

TEST_F(TapeFiles, FilesOfTheOldFormWithoutTheNewestValueStillRead)
{
    // An unlabelled tape of padding 0 with lines "1" .. "8": values for
    // entries 0 to 7 only.
    QByteArray f = "2\r\n 5 \r\n 7 \r\n 3 \r\n8\r\n7\r\n8\r\n\r\n";
    for (int k = 1; k <= 8; ++k)
        f += QByteArray::number(k) + "\r\n";
    f += "OSTREL\r\n 0 \r\n\r\n";
    for (int k = 1; k <= 7; ++k)
        f += " " + QByteArray::number(k) + " \r\n";
    writeFile(QStringLiteral("old"), f);
    retrieveTape(QStringLiteral("old"));
    EXPECT_EQ(v.tape.count(), 8);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 8.0);
    EXPECT_EQ(y(), 7.0);
    EXPECT_EQ(recall(0), 1.0);
    EXPECT_EQ(recall(6), 7.0);
}

TEST_F(TapeFiles, AFailedSaveSaysSoOnceAndLeavesTheOldFile)
{
    writeFile(QStringLiteral("keep"), "old content");
    for (int k = 0; k < 5; ++k)
        enter(QString::number(k));
    platform.files_.diskFull = true;
    platform.ui_.inputs.push_back(QStringLiteral("keep"));
    platform.ui_.answers.push_back(Mb::Yes); // overwrite
    expectMessage();
    files.saveTape();
    ASSERT_EQ(platform.ui_.messages.size(), 2u);
    EXPECT_EQ(platform.ui_.messages[0].title, QStringLiteral("File Exists!"));
    // The file the user chose, and the system's reason (a file-size limit of
    // 0 stands for the full disk here).
    EXPECT_EQ(platform.ui_.messages[1].text,
              QStringLiteral("Error 75 (Path/File access error) in procedure mnuSaveTape_Click of Form frm_Ostrel\r") +
                  QDir::toNativeSeparators(path(QStringLiteral("keep"))) + QStringLiteral(" could not be saved: ") +
                  QString::fromLocal8Bit(std::strerror(EFBIG)) + QLatin1Char('.'));
    EXPECT_EQ(fileOf(QStringLiteral("keep")), "old content");
    EXPECT_EQ(v.TapeSaveKind, 0);
}

TEST_F(TapeFiles, RetrieveChecksTheFileBeforeItResetsAnything)
{
    enter(QStringLiteral("4"));
    v.MemReg[3] = Value(3.0);
    const struct {
        QByteArray data;
        QString why;
    } cases[] = {
        {"255\r\n23  ,Register 23\r\n", QStringLiteral("it ends after line 2, before its 24 register records")},
        {"2\r\n 0 \r\n 0 \r\n 9 \r\n1\r\n", QStringLiteral("it ends after line 5, before all its stack entries")},
        {"2\r\n 0 \r\n 0 \r\n 1 \r\n\r\n\r\nno marker\r\n",
         QStringLiteral("it ends after line 7, before the marker line OSTREL that ends the tape's lines")},
        {"2\r\n 0 \r\n 0 \r\n x \r\n1\r\n", QStringLiteral("line 4 holds \"x\", which is not a number")},
        {"2\r\n 0 \r\n 0 \r\n 40000 \r\n1\r\n",
         QStringLiteral("line 4 holds \"40000\" where the stack's depth belongs, a whole number from 0 to 32766")},
        {"2\r\n 0 \r\n 0 \r\n 2 \r\n1\r\n#1\x0b" "2h\r\n\r\nOSTREL\r\n 7 \r\n",
         QStringLiteral("line 6 holds a control character where a value belongs")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        writeFile(QStringLiteral("bad"), c.data);
        const Message m = retrieveRefused(QStringLiteral("bad"));
        EXPECT_EQ(m.text, refusal(QStringLiteral("bad"), c.why));
        EXPECT_EQ(m.title, QStringLiteral("mnuTape Error!"));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(x(), 4.0);
        EXPECT_EQ(v.MemReg[3].toDouble(), 3.0);
        EXPECT_TRUE(v.CurrentProc.isEmpty());
    }
    platform.ui_.inputs.push_back(QStringLiteral("missing"));
    platform.ui_.inputs.push_back(std::nullopt);
    platform.ui_.answers.push_back(Mb::Yes);
    expectMessage();
    files.retrieveTape();
    EXPECT_EQ(platform.ui_.messages.back().text, QStringLiteral("File not found!"));
    // Nothing was snapshot, and Reset is left to write its own.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("undo.rec"))));
    EXPECT_EQ(v.TapeSaveKind, 0);
    EXPECT_TRUE(v.RetrieveKind.isEmpty());
}

TEST_F(TapeFiles, RetrieveIgnoresALatchedModifierAndTellsWhetherTheStackHasEntries)
{
    saveTape(QStringLiteral("empty"));
    enter(QStringLiteral("5"));
    saveTape(QStringLiteral("five"));
    reset();
    enter(QStringLiteral("6"));
    enter(QStringLiteral("7"));
    v.ShiftState = Mod::Ctrl; // latched: would clear the registers alone
    v.ModifierLatched = true;
    retrieveTape(QStringLiteral("five"));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 5.0);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_FALSE(v.ModifierLatched);
    EXPECT_EQ(calc.stackKeys(), (StackKeys{true, true, true}));
    // What the retrieve replaced is Reset's undo.
    EXPECT_TRUE(fileOf(QStringLiteral("undo.rec")).startsWith("3\r\n"));

    retrieveTape(QStringLiteral("empty"));
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(calc.stackKeys(), (StackKeys{false, true, true}));
}

TEST_F(TapeFiles, RegisterFileRoundTripKeepsZeroBaseNumbersAndNames)
{
    v.MemReg[1] = Value(0.0);
    v.MemReg[2] = Value(QStringLiteral("#101b"));
    v.MemReg[3] = Value(-2.5);
    v.MemReg[4] = Value(0.1 + 0.2);
    v.MemRegName[15] = QStringLiteral("zero");
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    platform.ui_.messages.clear();
    EXPECT_EQ(v.MemReg[1], Value(0.0)); // a saved 0 stays 0
    const QList<QByteArray> lines = fileOf(QStringLiteral("regs")).split('\n');
    EXPECT_EQ(lines[15], "zero,Register 1 - Register arithmetic\r");
    EXPECT_EQ(lines[14], "2   #101b,Register 2 - math constant\r");

    for (Value &r : v.MemReg)
        r = Value(9.0);
    v.MemRegName[15] = QStringLiteral("1   ");
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::Yes);
    files.retrieveRegisters();
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("zero"));
    EXPECT_EQ(v.MemReg[1].toDouble(), 0.0);
    EXPECT_EQ(view.shown[1], QString());
    EXPECT_EQ(v.MemReg[2], Value(QStringLiteral("#101b")));
    EXPECT_EQ(view.shown[2], QStringLiteral("#101b"));
    EXPECT_EQ(v.MemReg[3].toDouble(), -2.5);
    EXPECT_EQ(v.MemReg[4].toDouble(), 0.1 + 0.2);
    EXPECT_EQ(v.MemReg[5].toDouble(), 0.0);
}

TEST_F(TapeFiles, ACommaLocaleValueReadsBackWholeWithItsTooltip)
{
    CommaLocale comma(h);
    v.MemReg[1] = Value(2.5);
    platform.ui_.inputs.push_back(QStringLiteral("comma"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    platform.ui_.messages.clear();
    EXPECT_TRUE(fileOf(QStringLiteral("comma")).contains("1    2,5 ,Register 1 - Register arithmetic"));
    v.MemReg[1] = Value();
    platform.ui_.inputs.push_back(QStringLiteral("comma"));
    platform.ui_.answers.push_back(Mb::Yes);
    files.retrieveRegisters();
    EXPECT_EQ(v.MemReg[1].toDouble(), 2.5);
    EXPECT_EQ(v.MemRegTip[1], QStringLiteral("Register 1 - Register arithmetic"));
    EXPECT_EQ(view.shown[1], QStringLiteral("2,5e+00"));
}

// Every version writes numbers with the decimal separator of the locale it
// runs in, and never groups digits. A file reads back to the same values
// whichever separator it holds and whichever locale reads it: the stack, last
// x, the tape's values, the registers (and their read-outs), in a running
// tape, a register file and the undo.
TEST_F(TapeFiles, ValuesReadBackTheSameWhicheverLocaleWroteTheFileAndWhicheverReadsIt)
{
    // Typed numbers stay text on the stack and are written as typed; numbers
    // in the registers are written with the digits that read back exactly.
    const char *typed[] = {"1.5", "2.25", "0.125", "1.5e-7", "12345.75", ".5", "3"};
    const double stored[] = {7.5, 1.0 / 3, -2.5e-300, 1e21 / 3, 1234567.0, 0.1 + 0.2};
    const auto written = [](const char *number, bool comma) {
        QString text = QString::fromLatin1(number);
        return comma ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
    };
    enum Read { Tape, Registers, Undo };
    for (const bool writerComma : {false, true}) {
        for (const bool readerComma : {false, true}) {
            for (const Read read : {Tape, Registers, Undo}) {
                SCOPED_TRACE(std::string("written with ") + (writerComma ? "," : ".") + ", read with " +
                             (readerComma ? "," : ".") + (read == Tape ? " (running tape)" : read == Registers ? " (registers)" : " (undo)"));
                QFile::remove(path(QStringLiteral("tape")));
                QFile::remove(path(QStringLiteral("regs")));
                // The locale's "." comes back with its separator key.
                std::optional<CommaLocale> locale;
                v.DecimalSep = 46;
                if (writerComma)
                    locale.emplace(h);
                reset();
                for (const char *t : typed)
                    enter(written(t, writerComma));
                for (size_t i = 0; i < std::size(stored); ++i)
                    v.MemReg[i + 1] = Value(stored[i]);
                saveTape(QStringLiteral("tape"));
                platform.ui_.inputs = {QStringLiteral("regs")};
                platform.ui_.answers = {Mb::No};
                files.saveRegisters();
                platform.ui_.messages.clear();
                ASSERT_TRUE(fileOf(QStringLiteral("tape")).contains(writerComma ? "\r\n12345,75\r\n" : "\r\n12345.75\r\n"));
                // Alt: both cleared, after the snapshot the undo reads.
                v.ShiftState = Mod::Alt;
                view.reset();
                ASSERT_EQ(entries(), 0);

                locale.reset();
                v.DecimalSep = 46;
                if (readerComma)
                    locale.emplace(h);
                if (read == Undo) {
                    v.ShiftState = Mod::ShiftCtrlAlt;
                    view.reset();
                } else if (read == Tape) {
                    retrieveTape(QStringLiteral("tape"));
                } else {
                    platform.ui_.inputs = {QStringLiteral("regs")};
                    platform.ui_.answers = {Mb::Yes};
                    files.retrieveRegisters();
                }
                // Nothing to tell: a retrieve asks its question only.
                EXPECT_EQ(platform.ui_.messages.size(), read == Undo ? 0u : 1u);
                platform.ui_.messages.clear();
                for (size_t i = 0; i < std::size(stored); ++i) {
                    EXPECT_EQ(v.MemReg[i + 1].toDouble(), stored[i]) << i;
                    const QString shown = formatSci(stored[i], 1);
                    EXPECT_EQ(view.shown[int(i + 1)], written(shown.toLatin1().constData(), readerComma)) << i;
                }
                if (read != Registers) {
                    std::vector<double> expected;
                    for (const char *t : typed)
                        expected.push_back(QString::fromLatin1(t).toDouble());
                    EXPECT_EQ(stack(), expected);
                    EXPECT_EQ(calc.stack().lastX.toDouble(), 0.5);
                    EXPECT_EQ(calc.stack().y.toDouble(), 0.5);
                    // Each tape line recalls its own value, the newest first.
                    const int newest = v.tape.count() - 1;
                    for (int k = 0; k < int(std::size(typed)); ++k)
                        EXPECT_EQ(recall(newest - k), expected[std::size(typed) - 1 - size_t(k)]) << k;
                }
                // A calculator keeps its locale while it runs: the next one
                // starts with nothing read in this one's writing.
                reset();
                for (Value &r : v.MemReg)
                    r = Value(0);
            }
        }
    }
}

TEST_F(TapeFiles, ShortOrDamagedRegisterFileChangesNoRegister)
{
    // Register 12 (the fourth line) as a damaged file holds it.
    auto withFourth = [](const QByteArray &fourth) {
        QByteArray f;
        for (int i = 0; i < 24; ++i)
            f += (i == 3 ? fourth : QByteArray("r    5 ,tip")) + "\r\n";
        return f;
    };
    struct Case {
        const char *name;
        QByteArray file;
        const char *why;
    };
    const Case cases[] = {
        {"short", "abcd 1 ,tip\r\n", "it ends after line 1, before its 24 register records"},
        // Records that do not line up with the registers.
        {"a name broken in two", withFourth("a\r\nbc   5 ,tip"),
         "line 4 is too short to hold a register's name: a line break splits a register's record there"},
        {"a record shorter than a name", withFourth("r"),
         "line 4 is too short to hold a register's name: a line break splits a register's record there"},
        {"a record too many", withFourth("r    5 ,tip") + "r    5 ,tip\r\n",
         "line 25 is a record more than the 24 registers hold"},
        {"a running-tape file", "255\r\n" + withFourth("r    5 ,tip"),
         "it is a running-tape file, which Retrieve Running Tape reads"},
    };
    v.MemReg[23] = Value(4.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("bad"), c.file);
        platform.ui_.inputs.push_back(QStringLiteral("bad"));
        platform.ui_.inputs.push_back(std::nullopt);
        platform.ui_.answers.push_back(Mb::Yes);
        expectMessage();
        files.retrieveRegisters();
        ASSERT_EQ(platform.ui_.messages.size(), 1u); // the error, with no question before it
        const Message m = platform.ui_.messages.back();
        platform.ui_.messages.clear();
        EXPECT_EQ(m.title, QStringLiteral("Retrieve Registers Error!"));
        EXPECT_EQ(m.text, refusal(QStringLiteral("bad"), QString::fromLatin1(c.why)));
        EXPECT_EQ(v.MemReg[23].toDouble(), 4.0);
        EXPECT_EQ(v.MemRegName[0], QStringLiteral("23  "));
    }
}

// Every value of a file is read as the entry reads a typed number. One that
// is no number, past the range or no base number, as earlier versions left
// them in their files (a Binary keypad letter in last x or on the stack, raw
// text stored in a register) or as a hand edit leaves them, is read as an
// empty value, as those versions read it: one message before the question
// names its line and what it is read as, and No still changes nothing. The
// undo tells the same and restores. An exponent mark without digits is an
// exponent of 0, as typed.
TEST_F(TapeFiles, AValueThatIsNoNumberIsReadEmptyAfterAMessageNamingItsLine)
{
    enter(QStringLiteral("1.5"));
    enter(QStringLiteral("2.5"));
    v.MemReg[12] = Value(12.0);
    saveTape(QStringLiteral("saved"));
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    platform.ui_.messages.clear();
    // The file with line n's value (a register record's value field) replaced.
    const auto withValue = [&](const QString &name, int n, const QByteArray &value) {
        QList<QByteArray> lines = fileOf(name).split('\n');
        QByteArray &line = lines[n - 1];
        line = line.contains(',') ? line.left(4) + value + line.mid(line.lastIndexOf(',')) : value + '\r';
        return lines.join('\n');
    };
    // The value of the newest tape line, 2.5, is the last 2.5 of the file.
    const int newestValueLine = int(fileOf(QStringLiteral("saved")).split('\n').lastIndexOf("2.5\r")) + 1;
    enum Reader { RegisterFile, TapeFile, Undo };
    const struct {
        const char *what;
        Reader reader;
        int line;
        const char *readAs; // the message's words for the place and what it is read as
        std::function<bool()> readEmpty;
    } places[] = {
        {"register 12 of a register file", RegisterFile, 4, "register 12: %1, read as an empty register",
         [&] { return v.MemReg[12] == Value(0) && view.shown[12].isEmpty(); }},
        {"register 12 of a running tape", TapeFile, 5, "register 12: %1, read as an empty register",
         [&] { return v.MemReg[12] == Value(0) && view.shown[12].isEmpty(); }},
        {"last x", TapeFile, 26, "last x: %1, read as 0", [&] { return calc.stack().lastX == Value("0"); }},
        {"y", TapeFile, 27, "y: %1, read as 0", [&] { return calc.stack().y == Value("0"); }},
        {"x", TapeFile, 29, "x: %1, read as 0", [&] { return v.XReg == Value("0"); }},
        {"a stack entry", TapeFile, 30, "stack entry 1 from the bottom: %1, read as an empty entry (0)",
         [&] { return entries() == 2 && calc.stack().values[1].toDouble() == 0.0 && x() == 2.5; }},
        {"the newest tape line's value", TapeFile, newestValueLine, "a tape line's value: %1, read as an empty value",
         [&] { return v.tape.value(v.tape.count() - 1).isEmpty(); }},
        {"a stack entry of the undo", Undo, 30, "stack entry 1 from the bottom: %1, read as an empty entry (0)",
         [&] { return entries() == 2 && calc.stack().values[1].toDouble() == 0.0 && x() == 2.5; }},
    };
    const QString noBase = QStringLiteral("no base number (\"#\", digits of its base and its letter b, d, h or o)");
    const struct {
        QByteArray value;
        const char *shown;
        QString is;
    } values[] = {
        {"abc", "abc", QStringLiteral("not a number")},
        {" 12abc ", "12abc", QStringLiteral("not a number")},
        {"h", "h", QStringLiteral("not a number")},
        {"A", "A", QStringLiteral("not a number")},
        {"25e-", "25e-", QStringLiteral("not a number")},
        {"1.2.3", "1.2.3", QStringLiteral("not a number")},
        {"1.234,5", "1.234,5", QStringLiteral("not a number")},
        {"1e999999", "1e999999", QStringLiteral("past the calculator's range of \u00b1 1.8e308")},
        {"-1e400", "-1e400", QStringLiteral("past the calculator's range of \u00b1 1.8e308")},
        {"#12", "#12", noBase},
        {"#9b", "#9b", noBase},
        {"#12Gh", "#12Gh", noBase},
        {"#ffh", "#ffh", noBase},
    };
    for (const auto &place : places) {
        for (const auto &value : values) {
            for (const int overwrite : {Mb::No, Mb::Yes}) {
                if (place.reader == Undo && overwrite == Mb::No)
                    continue; // the undo asks nothing
                SCOPED_TRACE(std::string(place.what) + ": " + value.value.toStdString() +
                             (overwrite == Mb::No ? ", No" : ", Yes"));
                reset();
                enter(QStringLiteral("7"));
                v.MemReg[12] = Value(-1.0);
                const QString name =
                    place.reader == RegisterFile ? QStringLiteral("bad regs") : QStringLiteral("bad tape");
                QByteArray data =
                    withValue(place.reader == RegisterFile ? QStringLiteral("regs") : QStringLiteral("saved"),
                              place.line, value.value);
                platform.ui_.answers = {Mb::OK, overwrite};
                QString file = path(name);
                if (place.reader == Undo) {
                    platform.ui_.answers = {Mb::OK};
                    file = path(QStringLiteral("undo.rec"));
                    undoAsFoundAfterAnEarlierVersion("3" + data.mid(data.indexOf('\r')));
                } else {
                    writeFile(name, data);
                    platform.ui_.inputs = {name};
                    if (place.reader == RegisterFile)
                        files.retrieveRegisters();
                    else
                        files.retrieveTape();
                }
                ASSERT_EQ(platform.ui_.messages.size(), place.reader == Undo ? 1u : 2u);
                const Message m = platform.ui_.messages.front();
                EXPECT_EQ(m.title, QStringLiteral("Not a Number!"));
                EXPECT_EQ(m.text, QStringLiteral("The file ") + QDir::toNativeSeparators(file) +
                                      QStringLiteral(" holds values that are no number, as an earlier version of the "
                                                     "calculator could leave them. Each is read as that version read "
                                                     "it, as an empty value:\rline %1, ")
                                          .arg(place.line) +
                                      QString::fromLatin1(place.readAs)
                                          .arg(QStringLiteral("\"%1\" is %2")
                                                   .arg(QString::fromLatin1(value.shown), value.is)));
                if (place.reader != Undo) {
                    EXPECT_EQ(platform.ui_.messages.back().title, QStringLiteral("Overwrite?"));
                }
                platform.ui_.messages.clear();
                if (overwrite == Mb::No) {
                    EXPECT_EQ(entries(), 1);
                    EXPECT_EQ(x(), 7.0);
                    EXPECT_EQ(v.MemReg[12].toDouble(), -1.0);
                    continue;
                }
                EXPECT_TRUE(place.readEmpty());
                if (place.reader != RegisterFile) {
                    EXPECT_EQ(entries(), 2);
                    EXPECT_EQ(calc.stack().values[2].toDouble(), 2.5);
                }
                if (place.line != 5 && place.line != 4) {
                    EXPECT_EQ(v.MemReg[12].toDouble(), 12.0);
                }
            }
        }
    }
    for (const auto &place : {places[0], places[1]}) {
        SCOPED_TRACE(place.what);
        const QString from = place.reader == RegisterFile ? QStringLiteral("regs") : QStringLiteral("saved");
        writeFile(QStringLiteral("exponent"), withValue(from, place.line, "5e"));
        platform.ui_.inputs = {QStringLiteral("exponent")};
        platform.ui_.answers = {Mb::Yes};
        if (place.reader == RegisterFile)
            files.retrieveRegisters();
        else
            files.retrieveTape();
        EXPECT_EQ(v.MemReg[12].toDouble(), 5.0);
        EXPECT_EQ(view.shown[12], QStringLiteral("5.0e+00"));
    }
}

// A file as the earlier version left it in ordinary use: letters of the
// Binary keypad in last x and on the stack, raw text stored in registers. One
// message lists every such line in the order of the file, then the question;
// the rest of the file reads as it holds it.
TEST_F(TapeFiles, AnEarlierVersionsFileWithLettersForValuesReadsWithOneMessage)
{
    enter(QStringLiteral("5"));
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    v.MemReg[1] = Value(QStringLiteral("25e-"));
    v.MemReg[2] = Value(QStringLiteral("1e400"));
    v.MemReg[3] = Value(QStringLiteral("#12"));
    v.MemReg[4] = Value(4.0);
    saveTape(QStringLiteral("earlier"));
    QList<QByteArray> lines = fileOf(QStringLiteral("earlier")).split('\n');
    lines[25] = "h\r"; // last x
    lines[29] = "A\r"; // the bottom entry
    writeFile(QStringLiteral("earlier"), lines.join('\n'));

    reset();
    enter(QStringLiteral("9"));
    platform.ui_.inputs = {QStringLiteral("earlier")};
    platform.ui_.answers = {Mb::OK, Mb::Yes};
    files.retrieveTape();
    ASSERT_EQ(platform.ui_.messages.size(), 2u);
    const QStringList listed = platform.ui_.messages[0].text.split(QLatin1Char('\r')).mid(1);
    EXPECT_EQ(listed, (QStringList{
                          QStringLiteral("line 15, register 3: \"#12\" is no base number (\"#\", digits of its base "
                                         "and its letter b, d, h or o), read as an empty register"),
                          QStringLiteral("line 16, register 2: \"1e400\" is past the calculator's range of \u00b1 "
                                         "1.8e308, read as an empty register"),
                          QStringLiteral("line 17, register 1: \"25e-\" is not a number, read as an empty register"),
                          QStringLiteral("line 26, last x: \"h\" is not a number, read as 0"),
                          QStringLiteral("line 30, stack entry 1 from the bottom: \"A\" is not a number, read as an "
                                         "empty entry (0)"),
                      }));
    EXPECT_EQ(stack(), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(calc.stack().lastX.toDouble(), 0.0);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(v.MemReg[size_t(r)], Value(0)) << r;
    EXPECT_EQ(v.MemReg[4].toDouble(), 4.0);
}

// A file with more such values than a message can spell out still names
// every line and what it becomes: past the first twenty, by line in runs.
TEST_F(TapeFiles, ALongListOfValuesThatAreNoNumberNamesEveryLine)
{
    QByteArray file;
    for (int i = 0; i < 24; ++i)
        file += (i == 21 ? QByteArray("r    5 ,tip") : QByteArray("r    h ,tip")) + "\r\n";
    writeFile(QStringLiteral("many"), file);
    platform.ui_.inputs = {QStringLiteral("many")};
    platform.ui_.answers = {Mb::OK, Mb::Yes};
    files.retrieveRegisters();
    ASSERT_EQ(platform.ui_.messages.size(), 2u);
    const QStringList listed = platform.ui_.messages[0].text.split(QLatin1Char('\r')).mid(1);
    ASSERT_EQ(listed.size(), 21);
    EXPECT_TRUE(listed[19].startsWith(QStringLiteral("line 20, register "))) << listed[19].toStdString();
    EXPECT_EQ(listed[20], QStringLiteral("lines 21, 23-24: read as an empty register"));
    EXPECT_EQ(v.MemReg[size_t(RegisterOfButton(21))].toDouble(), 5.0);
}

// Files that earlier versions wrote and read back still read back: a name
// holding a tab, a zero byte, SOH or a bare CR (the control characters are
// dropped as the name is read), a record without its comma (its value read,
// no tooltip). A line break inside a record would shift every register after
// it: that file changes nothing. The same for a register file, a running tape
// and Reset's undo.
TEST_F(TapeFiles, OldFilesWithControlCharactersInANameReadBackAndABrokenRecordChangesNothing)
{
    // The 24 records with register 12's (the fourth line) as given; every other
    // button's record is named and valued by its register.
    auto records = [](const QByteArray &fourth) {
        QByteArray out;
        for (int i = 0; i < 24; ++i) {
            const QByteArray r = QByteArray::number(RegisterOfButton(i));
            out += i == 3 ? fourth : QByteArray(r.leftJustified(4, ' ') + ' ' + r + " ,tip " + r);
            out += "\r\n";
        }
        return out;
    };
    struct Case {
        const char *what;
        QByteArray record;
        const char *name; // nullptr: the file is refused
        const char *value;
        const char *tip;
        const char *why; // of a refused file, at line %1 (the record's)
    };
    const char *split = "line %1 is too short to hold a register's name: a line break splits a register's record there";
    const Case cases[] = {
        {"a tab in the name", "a\tbc 12 ,tip 12", "abc ", "12", "tip 12", ""},
        {"a zero byte in the name", QByteArray("ab\0c 12 ,tip 12", 15), "abc ", "12", "tip 12", ""},
        {"SOH first in the name", "\x01" "abc 12 ,tip 12", "abc ", "12", "tip 12", ""},
        {"a bare CR in the name", "ab\rc 12 ,tip 12", "abc ", "12", "tip 12", ""},
        {"a bare CR last in the name", "abc\r 12 ,tip 12", "abc ", "12", "tip 12", ""},
        {"a record without its comma", "abcd 12 ", "abcd", "12", "", ""},
        {"a control character in a value", "abcd#1\x01" "2h,tip 12", nullptr, "", "",
         "line %1 holds a control character where a value belongs"},
        {"a line break inside the name", "ab\r\nc 12 ,tip 12", nullptr, "", "", split},
        {"a line feed inside the name", "abc\n 12 ,tip 12", nullptr, "", "", split},
        {"a line break first in the name", "\r\nabc 12 ,tip 12", nullptr, "", "", split},
    };
    // The stack and tape section of a running-tape file: entries 1.5 and 2.5.
    enter(QStringLiteral("1.5"));
    enter(QStringLiteral("2.5"));
    saveTape(QStringLiteral("saved"));
    const QList<QByteArray> saved = fileOf(QStringLiteral("saved")).split('\n');
    const QByteArray stackAndTape = saved.mid(25).join('\n');
    enum Reader { RegisterFile, TapeFile, Undo };
    for (const Case &c : cases) {
        for (Reader reader : {RegisterFile, TapeFile, Undo}) {
            SCOPED_TRACE(std::string(c.what) + (reader == RegisterFile ? " in a register file"
                                                : reader == TapeFile   ? " in a running tape"
                                                                       : " in undo.rec"));
            reset();
            enter(QStringLiteral("7"));
            for (int i = 0; i < 24; ++i) {
                v.MemReg[size_t(RegisterOfButton(i))] = Value(-1.0);
                v.MemRegName[size_t(i)] = QStringLiteral("old ");
            }
            platform.ui_.messages.clear();
            bool refusedWithMessage = false;
            // A retrieve asks "Overwrite?" only of a file it will read; a
            // refused one says why instead.
            const auto refused = [&] {
                return !platform.ui_.messages.empty() && platform.ui_.messages.back().title != QStringLiteral("Overwrite?");
            };
            if (reader == RegisterFile) {
                writeFile(QStringLiteral("old regs"), records(c.record));
                platform.ui_.inputs = {QStringLiteral("old regs"), std::nullopt};
                platform.ui_.answers = {Mb::Yes};
                if (!c.name)
                    expectMessage();
                files.retrieveRegisters();
                refusedWithMessage = refused();
            } else if (reader == TapeFile) {
                writeFile(QStringLiteral("old tape"), "255\r\n" + records(c.record) + stackAndTape);
                platform.ui_.inputs = {QStringLiteral("old tape"), std::nullopt};
                platform.ui_.answers = {Mb::Yes};
                if (!c.name)
                    expectMessage();
                files.retrieveTape();
                refusedWithMessage = refused();
            } else {
                if (!c.name)
                    expectMessage();
                undoAsFoundAfterAnEarlierVersion("3\r\n" + records(c.record) + stackAndTape);
                // Only a file it cannot read is reported: nothing was undone.
                refusedWithMessage = !platform.ui_.messages.empty();
            }
            if (!c.name) {
                ASSERT_TRUE(refusedWithMessage);
                const QString why = QString::fromLatin1(c.why).arg(reader == RegisterFile ? 4 : 5);
                const QString expected =
                    reader == Undo ? QStringLiteral("Nothing was undone: the undo file ") +
                                         QDir::toNativeSeparators(path(QStringLiteral("undo.rec"))) +
                                         QStringLiteral(" cannot be read: ") + why + QLatin1Char('.')
                                   : refusal(reader == RegisterFile ? QStringLiteral("old regs")
                                                                    : QStringLiteral("old tape"),
                                             why);
                EXPECT_EQ(platform.ui_.messages.back().text, expected);
                for (int i = 0; i < 24; ++i) {
                    EXPECT_EQ(v.MemReg[size_t(RegisterOfButton(i))].toDouble(), -1.0) << i;
                    EXPECT_EQ(v.MemRegName[size_t(i)], QStringLiteral("old ")) << i;
                }
                EXPECT_EQ(entries(), 1);
                EXPECT_EQ(x(), 7.0);
                continue;
            }
            EXPECT_FALSE(refusedWithMessage);
            EXPECT_EQ(v.MemRegName[3], QString::fromLatin1(c.name));
            EXPECT_EQ(v.MemReg[12], Value(QString::fromLatin1(c.value)));
            EXPECT_EQ(v.MemRegTip[12], QString::fromLatin1(c.tip));
            for (int i = 0; i < 24; ++i) {
                if (i == 3)
                    continue;
                const int r = RegisterOfButton(i);
                EXPECT_EQ(v.MemReg[size_t(r)].toDouble(), double(r)) << i;
                EXPECT_EQ(v.MemRegName[size_t(i)], QString::number(r).leftJustified(4, QLatin1Char(' '))) << i;
                EXPECT_EQ(v.MemRegTip[size_t(r)], QStringLiteral("tip ") + QString::number(r)) << i;
            }
            if (reader == RegisterFile) {
                EXPECT_EQ(entries(), 1);
            } else {
                EXPECT_EQ(entries(), 2);
                EXPECT_EQ(x(), 2.5);
            }
        }
    }
}

// A register name never holds a line break, typed or pasted into the naming
// prompt: it would split its register's line and shift every register after
// it in the files. Files that an earlier version wrote so are refused whole.
TEST_F(TapeFiles, ANameWithALineBreakNeverReachesTheFile)
{
    for (int r = 3; r <= 24; ++r)
        v.MemReg[size_t(r)] = Value(double(r));
    const int nine = ButtonOfRegister(9);
    const int six = ButtonOfRegister(6);
    // Ctrl+REG with 9 typed, and Ctrl on the memory array's button of register 6.
    platform.ui_.inputs.push_back(QStringLiteral("a\nbc"));
    type(QStringLiteral("9"));
    v.ShiftState = Mod::Ctrl;
    registerKey(h);
    v.MemoryArrayMode = true;
    platform.ui_.inputs.push_back(QStringLiteral("\tX\r\nY"));
    v.ShiftState = Mod::Ctrl;
    memoryArrayKey(h, six);
    v.MemoryArrayMode = false;
    EXPECT_EQ(v.MemRegName[size_t(nine)], QStringLiteral("abc "));
    EXPECT_EQ(v.MemRegName[size_t(six)], QStringLiteral("xy  "));
    // The name is found as it was typed.
    platform.ui_.inputs.push_back(QStringLiteral("a\nbc"));
    type(QStringLiteral("0"));
    v.ShiftState = 0;
    registerKey(h);
    EXPECT_EQ(x(), 9.0);

    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    platform.ui_.messages.clear();
    const QList<QByteArray> lines = fileOf(QStringLiteral("regs")).split('\n');
    ASSERT_EQ(lines.size(), 25); // 24 records and the end
    EXPECT_EQ(lines[nine], "abc  9 ,Register 9\r");
    for (int r = 3; r <= 24; ++r)
        v.MemReg[size_t(r)] = Value();
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::Yes);
    files.retrieveRegisters();
    for (int r = 3; r <= 24; ++r)
        EXPECT_EQ(v.MemReg[size_t(r)].toDouble(), double(r)) << r;
    EXPECT_EQ(v.MemRegName[size_t(nine)], QStringLiteral("abc "));

    // A name with a line break, as an earlier version kept it, in both kinds of file.
    v.MemRegName[size_t(nine)] = QStringLiteral("a\nbc");
    platform.ui_.inputs.push_back(QStringLiteral("broken regs"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    saveTape(QStringLiteral("broken tape"));
    v.MemRegName[size_t(nine)] = QStringLiteral("abc ");
    v.MemReg[5] = Value(55.0);
    const int depth = calc.depth();
    platform.ui_.inputs = {QStringLiteral("broken regs"), std::nullopt};
    platform.ui_.answers = {Mb::Yes};
    expectMessage();
    files.retrieveRegisters();
    // The record of register 9 is the line of its button, after the kind line in a tape.
    const QString split = QStringLiteral("line %1 is too short to hold a register's name: a line break splits a "
                                         "register's record there");
    EXPECT_EQ(platform.ui_.messages.back().text, refusal(QStringLiteral("broken regs"), split.arg(nine + 1)));
    platform.ui_.messages.clear();
    EXPECT_EQ(retrieveRefused(QStringLiteral("broken tape")).text,
              refusal(QStringLiteral("broken tape"), split.arg(nine + 2)));
    EXPECT_EQ(v.MemReg[5].toDouble(), 55.0);
    EXPECT_EQ(v.MemRegName[size_t(nine)], QStringLiteral("abc "));
    EXPECT_EQ(calc.depth(), depth);
}

TEST_F(TapeFiles, ExistingFileAsksAndTheDefaultNameIsRemembered)
{
    const QString longName = QStringLiteral("a name longer than twenty-five characters");
    platform.ui_.inputs.push_back(longName);
    platform.ui_.answers.push_back(Mb::Yes);
    files.saveTape();
    EXPECT_EQ(takeMessage().text, QStringLiteral("Do you want to save a name longer than twenty as the default file name?"));
    EXPECT_TRUE(QFile::exists(path(longName)));
    EXPECT_EQ(v.settings.DefaultTapeName, QStringLiteral("a name longer than twenty"));
    SettingsRecord r;
    ASSERT_TRUE(SettingsRecords(h, platform).get(1, r));
    EXPECT_EQ(r.text(SettingsText::DefaultTapeName), QStringLiteral("a name longer than twenty"));

    // Saving again: "File Exists!"; No asks for a name again.
    platform.ui_.inputs.push_back(longName);
    platform.ui_.inputs.push_back(std::nullopt);
    platform.ui_.answers.push_back(Mb::No);
    files.saveTape();
    const Message m = takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("File Exists!"));
    EXPECT_EQ(m.text, path(longName) + QStringLiteral(" exists, do you want to overwrite it?"));
    EXPECT_EQ(platform.ui_.prompts.size(), 3u);
}

// Reset by its modifier: Shift+Ctrl clears nothing, Ctrl the registers, Alt
// the registers and the stack, none the stack; Shift+Ctrl+Alt brings back
// what the last Reset cleared (nothing before the first).
TEST_F(TapeFiles, ResetClearsByItsModifierAndItsUndoBringsItBack)
{
    struct Case {
        int modifier;
        bool registers;
        bool stack;
    };
    const Case cases[] = {{Mod::ShiftCtrl, false, false}, {Mod::Ctrl, true, false}, {Mod::Alt, true, true},
                          {Mod::None, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modifier);
        enter(QStringLiteral("4"));
        calc.storeRegister(5, Value(9.0));
        const int before = entries();
        v.ShiftState = uint8_t(c.modifier);
        view.reset();
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_EQ(v.MemReg[5].toDouble(), c.registers ? 0.0 : 9.0);
        EXPECT_EQ(entries(), c.stack ? 0 : before);
        v.ShiftState = Mod::ShiftCtrlAlt;
        view.reset();
        EXPECT_EQ(v.MemReg[5].toDouble(), 9.0);
        ASSERT_EQ(entries(), before);
        EXPECT_EQ(x(), 4.0);
    }
}

// Undoing a Reset keeps the tape written since and lays the snapshot's
// lines below it: later entries trim only blank padding, never a written line.
TEST_F(TapeFiles, AnUndoBelowWrittenLinesLosesNoneOfThem)
{
    // Two Resets by the key: the undo's snapshot is an empty calculator.
    for (int i = 0; i < 2; ++i) {
        v.ShiftState = Mod::None;
        view.reset();
    }
    enter(QStringLiteral("55"));
    enter(QStringLiteral("66"));
    std::vector<QString> written;
    for (const QString &line : tape())
        if (!line.trimmed().isEmpty())
            written.push_back(line);
    ASSERT_EQ(written.size(), 2u);
    v.ShiftState = Mod::ShiftCtrlAlt;
    view.reset();
    EXPECT_EQ(entries(), 0);
    for (int k = 1; k <= 12; ++k)
        enter(QString::number(k));
    const auto lines = tape();
    EXPECT_NE(std::find(lines.begin(), lines.end(), written[0]), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), written[1]), lines.end());
    EXPECT_EQ(recall(v.tape.count() - 1), 12.0);
}

TEST_F(TapeFiles, KindOneFileRestoresOnlyTheRegisters)
{
    QByteArray f = "1\r\n";
    for (int i = 0; i < 24; ++i)
        f += (i == 15 ? QByteArray("one  8 ,t1") : QByteArray("    ,t")) + "\r\n";
    writeFile(QStringLiteral("regsonly"), f);
    enter(QStringLiteral("3"));
    retrieveTape(QStringLiteral("regsonly"));
    EXPECT_EQ(v.MemReg[1].toDouble(), 8.0);
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("one "));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 3.0);
}

} // namespace
} // namespace vel::test

namespace vel::test {
namespace {

// A file cut off after any line either reads whole or changes nothing: the
// calculator keeps running with the stack and registers it had.
TEST_F(TapeFiles, FilesCutOffAtEveryLineChangeNothingOrReadWhole)
{
    v.MemReg[5] = Value(5.5);
    enter(QStringLiteral("1.25"));
    type(QStringLiteral("7"));
    calc.changeSign();
    calc.enter();
    enter(QStringLiteral("3e8"));
    saveTape(QStringLiteral("full"));
    platform.ui_.inputs.push_back(QStringLiteral("regs"));
    platform.ui_.answers.push_back(Mb::No);
    files.saveRegisters();
    platform.ui_.messages.clear();

    v.MemReg[5] = Value(9.0);
    enter(QStringLiteral("42"));
    platform.ui_.allowUnexpected = true;
    int refusedCount = 0;
    for (const char *source : {"full", "regs"}) {
        const QList<QByteArray> lines = fileOf(QString::fromLatin1(source)).split('\n');
        for (int k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(std::string(source) + " cut after " + std::to_string(k) + " lines");
            writeFile(QStringLiteral("cut"), lines.mid(0, k).join('\n'));
            const int depth = calc.depth();
            const double top = x();
            const double reg5 = v.MemReg[5].toDouble();
            platform.ui_.messages.clear();
            platform.ui_.inputs = {QStringLiteral("cut"), std::nullopt, std::nullopt};
            platform.ui_.answers = {Mb::Yes, Mb::Yes};
            if (QByteArray(source) == "full")
                files.retrieveTape();
            else
                files.retrieveRegisters();
            ASSERT_GE(calc.depth(), 1);
            const bool refused = std::any_of(platform.ui_.messages.begin(), platform.ui_.messages.end(),
                                             [](const Message &m) { return m.title.endsWith(QStringLiteral("Error!")); });
            if (refused) {
                ++refusedCount;
                EXPECT_EQ(calc.depth(), depth);
                EXPECT_EQ(x(), top);
                EXPECT_EQ(v.MemReg[5].toDouble(), reg5);
            }
            // Whatever happened, the calculator still computes.
            enter(QStringLiteral("2"));
            calc.arithmetic(1);
            EXPECT_TRUE(std::isfinite(x()));
        }
    }
    EXPECT_GT(refusedCount, 10) << "most cuts leave a file that cannot be read";
}

} // namespace
} // namespace vel::test

namespace vel::test {
namespace {

// A tape saved whole and then cut inside its value section: the last lines
// would recall another line's value, or a value cut in its digits.
TEST_F(TapeFiles, ATapeCutAfterItsMarkerIsRefusedAndChangesNothing)
{
    for (int k = 1; k <= 40; ++k)
        enter(QString::number(k * 1250.5));
    saveTape(QStringLiteral("whole"));
    const QByteArray whole = fileOf(QStringLiteral("whole"));
    const qsizetype lastLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
    const qsizetype twoLines = whole.lastIndexOf("\r\n", lastLine - 3) + 2;
    const qsizetype padding = whole.indexOf("OSTREL\r\n") + 8;
    const qsizetype lines = whole.count('\n');
    struct Cut {
        const char *what;
        qsizetype keep;
        QString why;
    };
    const QString unended = QStringLiteral("its last line, line %1, has no line break: the file was cut short");
    const QString tooFew = QStringLiteral("it ends after line %1, before a value for each of its tape lines");
    const Cut cuts[] = {
        {"the last line break", whole.size() - 1, unended.arg(lines)},
        {"into the last value's digits", whole.size() - 5, unended.arg(lines)},
        {"the last 214 bytes", whole.size() - 214, unended.arg(whole.left(whole.size() - 214).count('\n') + 1)},
        {"the last two lines", twoLines, tooFew.arg(lines - 2)},
        {"into the padding line", padding + 2, unended.arg(whole.left(padding).count('\n') + 1)},
    };
    reset();
    enter(QStringLiteral("7"));
    for (const Cut &c : cuts) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("cut"), whole.left(c.keep));
        const Message m = retrieveRefused(QStringLiteral("cut"));
        EXPECT_EQ(m.text, refusal(QStringLiteral("cut"), c.why));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(x(), 7.0);
    }
    // The whole file still reads, and its newest line recalls its own value.
    retrieveTape(QStringLiteral("whole"));
    EXPECT_EQ(entries(), 40);
    EXPECT_EQ(recall(v.tape.count() - 1), 40 * 1250.5);
    EXPECT_EQ(recall(0), 1250.5);
}

// A named pipe, a socket or a folder under the name asked for is refused
// before anything is read from it (the window would wait on a pipe for good),
// naming the file and what it is; a missing file is still "File not found!".
// Either is said before the user is asked to overwrite anything. The undo
// does not wait on one either, and says that nothing was undone.
TEST_F(TapeFiles, ANamedPipeIsRefusedWithoutWaitingOnIt)
{
    NamedPipe pipe(path(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.made());
    const Socket socket(path(QStringLiteral("socket")));
    ASSERT_TRUE(socket.made());
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("folder"))));
    enter(QStringLiteral("4"));
    v.MemReg[3] = Value(3.0);
    const struct {
        Command retrieve;
        const char *title;
    } cases[] = {{&DataFiles::retrieveTape, "mnuTape Error!"},
                 {&DataFiles::retrieveRegisters, "Retrieve Registers Error!"}};
    const struct {
        const char *name;
        const char *why; // nothing: there is no such file
    } names[] = {{"pipe", "it is a named pipe, not a file"},
                 {"socket", "it is a socket, not a file"},
                 {"folder", "it is a folder, not a file"},
                 {"missing", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        for (const auto &n : names) {
            SCOPED_TRACE(n.name);
            platform.ui_.inputs = {QString::fromLatin1(n.name), std::nullopt};
            platform.ui_.answers = {Mb::OK}; // the refusal, and no question before it
            EXPECT_FALSE(pipe.heldBy([&] { (files.*c.retrieve)(); }));
            const Message m = takeMessage();
            EXPECT_EQ(m.title, QString::fromLatin1(c.title));
            EXPECT_EQ(m.text, !n.why ? QStringLiteral("File not found!")
                                     : QStringLiteral("The file ") +
                                           QDir::toNativeSeparators(path(QString::fromLatin1(n.name))) +
                                           QStringLiteral(" could not be read: ") + QString::fromLatin1(n.why) +
                                           QLatin1Char('.'));
        }
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(x(), 4.0);
        EXPECT_EQ(v.MemReg[3].toDouble(), 3.0);
    }
    NamedPipe undo(path(QStringLiteral("undo.rec")));
    ASSERT_TRUE(undo.made());
    v.ShiftState = Mod::ShiftCtrlAlt;
    expectMessage();
    EXPECT_FALSE(undo.heldBy([&] { view.reset(); }));
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Nothing was undone: the undo file ") +
                          QDir::toNativeSeparators(path(QStringLiteral("undo.rec"))) +
                          QStringLiteral(" could not be read: it is a named pipe, not a file."));
    EXPECT_EQ(m.title, QStringLiteral("Nothing undone!"));
    EXPECT_EQ(entries(), 1);
}

// A link in the data folder named like a file of it: Save never writes
// through it, so nothing outside the folder changes.
TEST_F(TapeFiles, SavesNeverWriteThroughALink)
{
    const QString outside = platform.dataRoot() + QStringLiteral("outside.txt");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not the calculator's");
    }
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("linked"))));
    ASSERT_TRUE(QFile::link(platform.dataRoot() + QStringLiteral("missing.txt"), path(QStringLiteral("dangling"))));
    enter(QStringLiteral("5"));
    for (const QString &name : {QStringLiteral("linked"), QStringLiteral("dangling")}) {
        for (Command save : {saveTapeCmd, saveRegistersCmd}) {
            SCOPED_TRACE(name.toStdString());
            platform.ui_.inputs.push_back(name);
            platform.ui_.answers = {Mb::Yes, Mb::OK}; // overwrite (or remember the name); the report
            (files.*save)();
            ASSERT_FALSE(platform.ui_.messages.empty());
            const Message m = platform.ui_.messages.back();
            platform.ui_.messages.clear();
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error 75 ("))) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(QStringLiteral("is a symbolic link"))) << m.text.toStdString();
            EXPECT_TRUE(QFileInfo(path(name)).isSymLink());
        }
    }
    EXPECT_EQ(fileOf(QStringLiteral("linked")), "not the calculator's");
    EXPECT_FALSE(QFile::exists(platform.dataRoot() + QStringLiteral("missing.txt")));
}

} // namespace
} // namespace vel::test

// Where saves put their temporary files, and how the settings file is locked:
// every save works on a folder whose file system refuses ':' in names (FAT,
// exFAT, many network shares), and leaves no work file behind; start-up
// removes no file but those. The FAT and exFAT tests run on images that
// tests/fat_disk.sh mounts and names in VEL_FAT_DIR and VEL_EXFAT_DIR;
// elsewhere they are skipped.
#include "fixture.h"
#include "core/captions.h"
#include "programs/program_driver.h"
#include "support/named_pipe.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/capability.h>
#include <map>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vel::test {
namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString workFolder(const VarPub &v) { return v.DataFolder + QLatin1String(kWorkFolderName); }

// Every kind of file a user's saves write: the switches and Save Settings,
// a tape and the registers remembered as defaults, Reset's undo file, a
// program made the default and, when traced, its trace. Fails the test on
// any box but the questions the saves ask.
void saveEverything(frm_Ostrel &w, TestPlatform &p, bool traced = true)
{
    VarPub &v = w.vp();
    p.ui_.messages.clear();
    w.mnuLoad_Click();
    w.mnuPosition_Click();
    w.mnuSkins_Click();
    v.DisplayMode = 1;
    v.WordSize = 16;
    p.ui_.answers = {Mb::Yes};
    w.mnuSave_Click();
    for (const char *n : {"1", "2", "3"}) {
        QTest::keyClicks(w.txtXreg, QString::fromLatin1(n));
        w.calc().enter();
    }
    v.MemReg[1] = Value(2.5);
    p.ui_.inputs = {QStringLiteral("tape.txt")};
    p.ui_.answers = {Mb::Yes};
    w.mnuSaveTape_Click();
    p.ui_.inputs = {QStringLiteral("regs.txt")};
    p.ui_.answers = {Mb::Yes};
    w.mnuSaveMem_Click();
    w.cmdReset_Click();
    QDir().mkpath(v.DataFolder + QStringLiteral("programs"));
    QFile program(v.DataFolder + QStringLiteral("programs/t.rec"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(kTraced);
    program.close();
    p.ui_.inputs = {QStringLiteral("t")};
    p.ui_.answers = {Mb::Yes};
    p.ui_.allowUnexpected = true; // the program keypad's first-use tips
    w.mnuProgram_Click();
    p.ui_.allowUnexpected = false;
    int go = -1;
    for (int i = 0; i < 24; ++i)
        if (storedCaption(w.cmdFunctions[size_t(i)]) == QLatin1String("go"))
            go = i;
    ASSERT_GE(go, 0);
    if (traced)
        w.cmdFunctions_Click(go);
    for (const Message &m : p.ui_.messages)
        EXPECT_FALSE(m.title == QLatin1String("Settings not saved!") || m.text.contains(QLatin1String("Error")) ||
                     m.text.contains(QLatin1String("could not")))
            << m.title.toStdString() << ": " << m.text.toStdString();
    EXPECT_EQ(v.settings.ProgramFile, QStringLiteral("t.rec"));
    EXPECT_EQ(readFile(v.DataFolder + QStringLiteral("Traces/Traced.txt")).isEmpty(), !traced);
    EXPECT_FALSE(readFile(v.DataFolder + QStringLiteral("tape.txt")).isEmpty());
}

// The names FAT and exFAT refuse: control characters and these.
bool fatSafe(const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\"*/:<>?\\|").contains(c))
            return false;
    return !name.isEmpty() && !name.endsWith(QLatin1Char(' ')) && !name.endsWith(QLatin1Char('.'));
}

// What the saves left: the data folder's files and folders, the work folder's files.
QStringList leftIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Root passes by a folder's mode bits. While one of these lives, this
// thread's effective capabilities lack those overrides, so that a folder made
// read-only holds for root as it does for any other user.
class ModeBitsHold {
public:
    ModeBitsHold()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ModeBitsHold()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    ModeBitsHold(const ModeBitsHold &) = delete;
    ModeBitsHold &operator=(const ModeBitsHold &) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// Saves the running tape under names of each length given, as long as the
// disk takes: each saves whole with only its question asked, and no
// temporary is left in the folder or its work folder.
void expectLongNamesSave(frm_Ostrel &w, TestPlatform &p, const QString &folder, std::initializer_list<int> lengths,
                         QChar letter)
{
    for (const int length : lengths) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, letter) + QStringLiteral(".txt");
        p.ui_.messages.clear();
        p.ui_.inputs = {name};
        p.ui_.answers = {Mb::No};
        w.mnuSaveTape_Click();
        EXPECT_EQ(p.ui_.messages.size(), 1u) << p.ui_.messages.back().text.toStdString();
        EXPECT_TRUE(readFile(folder + name).startsWith("255\r\n"));
    }
    for (const QString &name : leftIn(folder) + leftIn(folder + QLatin1String(kWorkFolderName)))
        EXPECT_FALSE(name.contains(QStringLiteral(".part-"))) << name.toStdString();
}

// Saves tape and registers under the name given, not remembered as the
// default; answers the boxes shown beyond that question.
std::vector<Message> saveUnder(frm_Ostrel &w, TestPlatform &p, const QString &name)
{
    p.ui_.messages.clear();
    for (void (frm_Ostrel::*save)() : {&frm_Ostrel::mnuSaveTape_Click, &frm_Ostrel::mnuSaveMem_Click}) {
        p.ui_.inputs = {name};
        p.ui_.answers = {Mb::No, Mb::OK};
        (w.*save)();
        QFile::remove(w.vp().DataFolder + name);
    }
    std::vector<Message> reports;
    for (const Message &m : p.ui_.messages)
        if (m.title != QLatin1String("Save File Name?"))
            reports.push_back(m);
    return reports;
}

TEST(WorkFilesTest, EverySaveNamesItsFilesAsEveryFileSystemAllowsAndLeavesNoneBehind)
{
    TestPlatform p;
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    const VarPub &v = w.vp();
    const QStringList folders = {v.DataFolder, workFolder(v), v.DataFolder + QStringLiteral("programs"),
                                 v.DataFolder + QStringLiteral("Traces")};
    // Every file made in these folders, as the system saw it made.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0) << std::strerror(errno);
    std::map<int, QString> watched;
    for (const QString &folder : folders) {
        QDir().mkpath(folder);
        const int wd = inotify_add_watch(watcher, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
        ASSERT_GE(wd, 0) << std::strerror(errno);
        watched[wd] = folder;
    }
    saveEverything(w, p);
    QStringList made;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = ::read(watcher, buffer, sizeof buffer)) > 0;)
        for (char *at = buffer; at < buffer + n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(at);
            if (e->len > 0)
                made << watched[e->wd] + QLatin1Char('/') + QFile::decodeName(e->name);
            at += sizeof(inotify_event) + e->len;
        }
    ::close(watcher);
    for (const QString &path : made)
        EXPECT_TRUE(fatSafe(QFileInfo(path).fileName())) << path.toStdString();
    // The writes were seen: temporary files in the work folder, and no lock
    // file anywhere.
    const QString work = workFolder(v) + QLatin1Char('/');
    for (const char *file : {"Settings.dat", "tape.txt", "regs.txt", "undo.rec", ".undo.rec.owner"})
        EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&](const QString &path) {
            return path.startsWith(work + QLatin1String(file) + QStringLiteral(".part-"));
        })) << file;
    EXPECT_TRUE(leftIn(workFolder(v)).isEmpty());
    EXPECT_EQ(leftIn(v.DataFolder), QStringList({QStringLiteral(".undo.rec.owner"), QStringLiteral(".work"),
                                                  QStringLiteral("Settings.dat"), QStringLiteral("Traces"),
                                                  QStringLiteral("programs"), QStringLiteral("regs.txt"),
                                                  QStringLiteral("tape.txt"), QStringLiteral("undo.rec")}));
}

// A settings save that cannot be written, in a folder that takes no file as
// on a read-only disk, names the settings file and the system's reason: the
// lock takes no file of its own that could be named instead. Nothing changes.
TEST(WorkFilesTest, ASettingsSaveThatCannotBeWrittenNamesTheSettingsFileAndWhy)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const VarPub &v = w.vp();
    const QByteArray before = readFile(v.settings.SettingsPath);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QStringList folders = {workFolder(v), v.DataFolder};
    for (const QString &folder : folders)
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    {
        ModeBitsHold hold;
        QFile probe(v.DataFolder + QStringLiteral("probe"));
        if (!probe.open(QIODevice::WriteOnly)) {
            p.ui_.answers = {Mb::OK};
            w.mnuLoad_Click();
        }
    }
    for (const QString &folder : folders)
        QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
    if (QFile::remove(v.DataFolder + QStringLiteral("probe")))
        GTEST_SKIP() << "a read-only folder takes files here";
    const Message m = p.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Settings not saved!"));
    EXPECT_EQ(m.text, QStringLiteral("The settings could not be saved.\rThe file ") +
                          QDir::toNativeSeparators(v.settings.SettingsPath) + QStringLiteral(" could not be saved: ") +
                          QString::fromLocal8Bit(std::strerror(EACCES)) + QLatin1Char('.'));
    EXPECT_EQ(readFile(v.settings.SettingsPath), before);
}

// Calculators on one settings file take one lock, whatever each may write in
// the work folder: one that may (run as root, which made the folder) and one
// that may not each wait while the other updates the file.
TEST(WorkFilesTest, CalculatorsThatMayAndMayNotWriteTheWorkFolderTakeOneLock)
{
    TestPlatform mayWrite;
    TestPlatform mayNot(mayWrite.dataRoot());
    const QString data = mayWrite.dataRoot() + QLatin1String(kDataFolderPath);
    const QString work = data + QLatin1String(kWorkFolderName);
    const QString settings = data + QLatin1String(kSettingsFileName);
    ASSERT_TRUE(QDir().mkpath(work));
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("settings");
    }
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(work, readOnly));
    // Neither waits: an update of the other's while one holds the lock is
    // refused at once.
    mayWrite.files_.setLockWait(0);
    mayNot.files_.setLockWait(0);
    const QString busy = QStringLiteral("Another running calculator kept the file ") +
                         QDir::toNativeSeparators(settings) + QStringLiteral(" busy.");
    for (const bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "the one that may not write holds the lock" : "the one that may write holds it");
        std::optional<ModeBitsHold> hold;
        if (lowerFirst)
            hold.emplace();
        QFile probe(work + QStringLiteral("/probe"));
        if (lowerFirst && probe.open(QIODevice::WriteOnly)) {
            hold.reset();
            probe.remove();
            QFile::setPermissions(work, readOnly | QFileDevice::WriteOwner);
            GTEST_SKIP() << "a read-only folder takes files here";
        }
        QString error;
        QString innerError;
        bool inner = true;
        TestFiles &outerFiles = lowerFirst ? mayNot.files_ : mayWrite.files_;
        TestFiles &innerFiles = lowerFirst ? mayWrite.files_ : mayNot.files_;
        const bool outer = outerFiles.update(
            settings,
            [&](QByteArray &) {
                if (lowerFirst)
                    hold.reset();
                else
                    hold.emplace();
                inner = innerFiles.update(settings, [](QByteArray &) {}, &innerError);
                hold.reset();
            },
            &error);
        EXPECT_TRUE(outer) << error.toStdString();
        EXPECT_FALSE(inner);
        EXPECT_EQ(innerError, busy);
    }
    QFile::setPermissions(work, readOnly | QFileDevice::WriteOwner);
}

// A settings file that is a socket ends the start-up with the file named as
// what it is, not with the system's "No such device or address".
TEST(WorkFilesTest, ASettingsFileThatIsASocketIsNamedAsOne)
{
    TestPlatform p;
    const QString data = p.dataRoot() + QLatin1String(kDataFolderPath);
    ASSERT_TRUE(QDir().mkpath(data));
    const Socket socket(data + QLatin1String(kSettingsFileName));
    ASSERT_TRUE(socket.made());
    p.ui_.answers = {Mb::OK};
    frm_Ostrel w(p);
    EXPECT_TRUE(w.programEnded());
    const Message m = p.ui_.takeMessage();
    EXPECT_TRUE(m.text.contains(QStringLiteral(" cannot be read (it is a socket, not a file). ")))
        << m.text.toStdString();
}

// Start-up removes only what a save of the program left: plain files named
// as its temporary files are, in that very case and with the letters a save
// gives them, once they are old. Files of the user's that look alike stay
// however old: a tape saved as ".n.PART-abcdef" among them. The save prompt
// refuses every name start-up would remove.
TEST(WorkFilesTest, StartUpRemovesOnlyWhatASaveLeftAndNoSaveTakesSuchAName)
{
    TestPlatform p;
    const QString data = p.dataRoot() + QLatin1String(kDataFolderPath);
    const QString work = data + QLatin1String(kWorkFolderName) + QLatin1Char('/');
    {
        frm_Ostrel w(p);
        ASSERT_FALSE(w.programEnded());
        p.ui_.inputs = {QStringLiteral(".n.PART-abcdef")};
        p.ui_.answers = {Mb::No};
        w.mnuSaveTape_Click();
        EXPECT_EQ(p.ui_.takeMessage().title, QStringLiteral("Save File Name?"));
        // Every name start-up would remove beside the files is refused.
        for (const char *name : {".tape.part-aB3dE9", ".x.part-000000", "..x.part-Zzzzzz", ".:tape.part-abcdef"}) {
            SCOPED_TRACE(name);
            p.ui_.inputs = {QString::fromLatin1(name), std::nullopt};
            p.ui_.answers = {Mb::OK};
            w.mnuSaveTape_Click();
            const Message m = p.ui_.takeMessage();
            EXPECT_EQ(m.title, QStringLiteral("File Name!"));
            EXPECT_EQ(m.text, QString::fromLatin1(name) +
                                  QStringLiteral(" is one of the calculator's own files. Please choose another name."));
            EXPECT_FALSE(QFile::exists(data + QString::fromLatin1(name)));
        }
    }
    const QStringList gone = {data + QStringLiteral(".tape.part-aB3dE9"), data + QStringLiteral(".:tape.part-Zz0000"),
                              data + QStringLiteral("..x.part-Zzzzzz"), work + QStringLiteral("tape.part-aB3dE9"),
                              work + QStringLiteral(".undo.rec.owner.part-000000")};
    const QStringList kept = {data + QStringLiteral(".n.PART-abcdef"),  data + QStringLiteral(".t1.Part-abcdef"),
                              data + QStringLiteral("..part-abcdef"),   data + QStringLiteral(".t.part-abc!ef"),
                              data + QStringLiteral(".t.part-abcd\u00e9f"), data + QStringLiteral(".t.part-abcde"),
                              work + QStringLiteral("tape.PART-abcdef"), work + QStringLiteral(".part-abcdef")};
    const QString pipe = data + QStringLiteral(".p.part-abcdef");
    const QString link = data + QStringLiteral(".l.part-abcdef");
    for (const QString &path : gone + kept.mid(1)) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("mine");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0) << std::strerror(errno);
    ASSERT_TRUE(QFile::link(data + QStringLiteral(".t.part-abcde"), link));
    // All of them an hour old.
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    for (const QString &path : gone + kept + QStringList{pipe, link})
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << path.toStdString() << ": " << std::strerror(errno);
    TestPlatform again(p.dataRoot());
    frm_Ostrel w(again);
    ASSERT_FALSE(w.programEnded());
    for (const QString &path : gone)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString &path : kept + QStringList{pipe, link})
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << path.toStdString();
    EXPECT_TRUE(readFile(data + QStringLiteral(".n.PART-abcdef")).startsWith("255\r\n"));
}

// A user's file where the work folder would be is neither used nor
// replaced: the saves work beside their files, with names FAT takes.
TEST(WorkFilesTest, AFileWhereTheWorkFolderWouldBeStaysAndSavesStillWork)
{
    TestPlatform p;
    const QString data = p.dataRoot() + QLatin1String(kDataFolderPath);
    QDir().mkpath(data);
    QFile mine(data + QLatin1String(kWorkFolderName));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("my notes");
    mine.close();
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    EXPECT_TRUE(p.ui_.messages.empty());
    saveEverything(w, p);
    EXPECT_EQ(readFile(data + QLatin1String(kWorkFolderName)), "my notes");
    for (const QString &name : leftIn(data))
        EXPECT_TRUE(fatSafe(name) && !name.contains(QStringLiteral(".part-"))) << name.toStdString();
}

// A work folder that takes no file (made by a run as another user, or made
// read-only): every save, Reset's undo file among them, puts its temporary
// file beside the file instead, and leaves no temporary file behind. The work folder is read-only for real here, with
// root's override of mode bits lifted while the saves run.
TEST(WorkFilesTest, AWorkFolderThatTakesNoFileLeavesEverySaveWorking)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const VarPub &v = w.vp();
    const QString work = workFolder(v);
    ASSERT_TRUE(QFileInfo(work).isDir());
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(work, readOnly));
    {
        ModeBitsHold hold;
        QFile probe(work + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(work, readOnly | QFileDevice::WriteOwner);
            GTEST_SKIP() << "a read-only folder takes files here";
        }
        saveEverything(w, p);
    }
    EXPECT_FALSE(readFile(v.DataFolder + QStringLiteral("undo.rec")).isEmpty());
    QFile::setPermissions(work, readOnly | QFileDevice::WriteOwner);
    EXPECT_TRUE(leftIn(work).isEmpty());
    for (const QString &name : leftIn(v.DataFolder))
        EXPECT_FALSE(name.contains(QStringLiteral(".part-"))) << name.toStdString();
}

// A name as long as the disk takes (255 bytes here) saves: the temporary
// file's name, which is longer, is cut short to fit, in the work folder as
// beside the file.
TEST(WorkFilesTest, ANameAsLongAsTheDiskTakesSaves)
{
    for (const bool workFolder : {true, false}) {
        SCOPED_TRACE(workFolder ? "in the work folder" : "beside the file");
        TestPlatform p;
        const QString data = p.dataRoot() + QLatin1String(kDataFolderPath);
        if (!workFolder) {
            QDir().mkpath(data);
            QFile mine(data + QLatin1String(kWorkFolderName));
            ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        }
        frm_Ostrel w(p);
        expectLongNamesSave(w, p, data, {244, 250, 255}, QLatin1Char('n'));
    }
}

// Every save on a real FAT file system, and the next start reads the settings.
TEST(FatDiskTest, EverySaveWorksOnAFatDisk)
{
    const QString mount = qEnvironmentVariable("VEL_FAT_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/fat_disk.sh on a FAT image mounted with fusefat";
    const QString root = QDir(mount).absolutePath() + QLatin1Char('/');
    {
        TestPlatform p(root);
        frm_Ostrel w(p);
        ASSERT_FALSE(w.programEnded());
        EXPECT_TRUE(p.ui_.messages.empty());
        // Traces are added to in place, which needs no work file; the FUSE
        // driver refuses writes past the end of a file (the kernel's does not).
        saveEverything(w, p, false);
        p.ui_.messages.clear();
        w.close();
        EXPECT_TRUE(p.ui_.messages.empty());
    }
    TestPlatform again(root);
    frm_Ostrel w(again);
    ASSERT_FALSE(w.programEnded());
    EXPECT_TRUE(again.ui_.messages.empty());
    const VarPub &v = w.vp();
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_EQ(v.WordSize, 16);
    EXPECT_TRUE(v.SkinsOff);
    EXPECT_TRUE(v.settings.AutoLoadProgram);
    EXPECT_EQ(v.settings.DefaultTapeName, QStringLiteral("tape.txt"));
    EXPECT_EQ(v.settings.DefaultRegisterName, QStringLiteral("regs.txt"));
    EXPECT_EQ(v.settings.ProgramFile, QStringLiteral("t.rec"));
    EXPECT_TRUE(leftIn(workFolder(v)).isEmpty());
}

// Saves the running tape and the registers under names the disk mounted at
// root refuses: each is refused with the file's name and the character the
// disk does not take, not with the driver's own words for it.
void expectRefusedNamesNamed(frm_Ostrel &w, TestPlatform &p, std::initializer_list<std::pair<const char *, char>> cases)
{
    const VarPub &v = w.vp();
    for (const auto &[name, refused] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Message> reports = saveUnder(w, p, QString::fromLatin1(name));
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].text,
                  QStringLiteral("Error 75 (Path/File access error) in procedure mnuSaveTape_Click of Form frm_Ostrel\r") +
                      QDir::toNativeSeparators(v.DataFolder + QString::fromLatin1(name)) +
                      QStringLiteral(" could not be saved: the disk does not take the character \"%1\" in a file name: "
                                     "please choose another name.")
                          .arg(QLatin1Char(refused)));
        EXPECT_TRUE(reports[1].text.startsWith(QStringLiteral("Error 75 (Path/File access error) in procedure "
                                                              "mnuSaveMem_Click")));
        EXPECT_TRUE(reports[1].text.contains(QStringLiteral("the disk does not take the character")));
    }
}

// On FAT, a name with a character the disk does not take is refused with
// the file's name and what the disk refuses, not the driver's "Operation not
// permitted"; a name of 244 to 255 characters, which FAT takes, saves.
TEST(FatDiskTest, ANameTheDiskRefusesIsNamedAndALongNameSaves)
{
    const QString mount = qEnvironmentVariable("VEL_FAT_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/fat_disk.sh on a FAT image mounted with fusefat";
    TestPlatform p(QDir(mount).absolutePath() + QLatin1Char('/'));
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    expectRefusedNamesNamed(w, p, {{"what?", '?'}, {"a*b", '*'}});
    expectLongNamesSave(w, p, w.vp().DataFolder, {244, 255}, QLatin1Char('f'));
}

// On exFAT the same names are refused the same way, where the driver's own
// words would be "No such file or directory".
TEST(ExfatDiskTest, ANameTheDiskRefusesIsNamed)
{
    const QString mount = qEnvironmentVariable("VEL_EXFAT_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/fat_disk.sh on an exFAT image mounted with exfat-fuse";
    TestPlatform p(QDir(mount).absolutePath() + QLatin1Char('/'));
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    EXPECT_TRUE(p.ui_.messages.empty());
    expectRefusedNamesNamed(w, p, {{"what?", '?'}, {"x*y", '*'}, {"p|q", '|'}, {"a\"b", '"'}, {"a<b", '<'}});
    // A name the disk takes still saves.
    EXPECT_TRUE(saveUnder(w, p, QStringLiteral("plain name")).empty());
}

} // namespace
} // namespace vel::test

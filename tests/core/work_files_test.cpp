// Where saves put their temporary files and the settings file's lock: every
// save works on a folder whose file system refuses ':' in names (FAT, exFAT,
// many network shares), and leaves no work file behind. The FAT test runs on
// a FAT image that tests/fat_disk.sh mounts and names in VEL_FAT_DIR;
// elsewhere it is skipped.
#include "fixture.h"
#include "core/captions.h"
#include "programs/program_driver.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <map>
#include <sys/inotify.h>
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
    // The writes were seen: temporary files and the lock in the work folder.
    const QString work = workFolder(v) + QLatin1Char('/');
    EXPECT_TRUE(made.contains(work + QStringLiteral("Settings.dat.lock"))) << made.join(QLatin1Char(' ')).toStdString();
    for (const char *file : {"Settings.dat", "tape.txt", "regs.txt", "undo.rec"})
        EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&](const QString &path) {
            return path.startsWith(work + QLatin1String(file) + QStringLiteral(".part-"));
        })) << file;
    EXPECT_EQ(leftIn(workFolder(v)), QStringList{QStringLiteral("Settings.dat.lock")});
    EXPECT_EQ(leftIn(v.DataFolder), QStringList({QStringLiteral(".work"), QStringLiteral("Settings.dat"),
                                                  QStringLiteral("Traces"), QStringLiteral("programs"),
                                                  QStringLiteral("regs.txt"), QStringLiteral("tape.txt"),
                                                  QStringLiteral("undo.rec")}));
}

// A save that cannot make its work file says which file and why, in the
// system's words, and changes nothing.
TEST(WorkFilesTest, ASaveThatCannotMakeItsWorkFileSaysWhichAndWhy)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const VarPub &v = w.vp();
    const QByteArray before = readFile(v.settings.SettingsPath);
    const QString lock = workFolder(v) + QStringLiteral("/Settings.dat.lock");
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkpath(lock));
    p.ui_.answers = {Mb::OK};
    w.mnuLoad_Click();
    const Message m = p.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Settings not saved!"));
    EXPECT_EQ(m.text, QStringLiteral("The settings could not be saved.\rThe lock file ") +
                          QDir::toNativeSeparators(lock) + QStringLiteral(" could not be made: ") +
                          QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_EQ(readFile(v.settings.SettingsPath), before);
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
// file and the settings' lock beside the file instead, and leaves no
// temporary file behind. The work folder is read-only for real here, with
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
    EXPECT_EQ(leftIn(workFolder(v)), QStringList{QStringLiteral("Settings.dat.lock")});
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
    const VarPub &v = w.vp();
    const struct {
        const char *name;
        char refused;
    } cases[] = {{"what?", '?'}, {"a*b", '*'}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Message> reports = saveUnder(w, p, QString::fromLatin1(c.name));
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].text,
                  QStringLiteral("Error 75 (Path/File access error) in procedure mnuSaveTape_Click of Form frm_Ostrel\r") +
                      QDir::toNativeSeparators(v.DataFolder + QString::fromLatin1(c.name)) +
                      QStringLiteral(" could not be saved: the disk does not take the character \"%1\" in a file name: "
                                     "please choose another name.")
                          .arg(QLatin1Char(c.refused)));
        EXPECT_TRUE(reports[1].text.startsWith(QStringLiteral("Error 75 (Path/File access error) in procedure "
                                                              "mnuSaveMem_Click")));
    }
    expectLongNamesSave(w, p, v.DataFolder, {244, 255}, QLatin1Char('f'));
}

} // namespace
} // namespace vel::test

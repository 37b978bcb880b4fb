// Saving onto a real file system that has no room left, and onto one that is
// read-only. tests/full_disk.sh mounts a small tmpfs for each and names them
// in VEL_FULL_DISK_DIR and VEL_READ_ONLY_DIR; elsewhere the tests are skipped.
// A retrieve whose undo file cannot be saved for other reasons is here too.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>

namespace vel::test {
namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes every free block of the file system that holds the folder.
void fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

void typeNumber(frm_Ostrel &w, const char *number)
{
    QTest::keyClicks(w.txtXreg, QString::fromLatin1(number));
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
}

// What a retrieve replaces: the stack, the tape and the registers.
struct Work {
    std::vector<QString> stack;
    std::vector<QString> tape;
    std::vector<QString> registers;
    bool operator==(const Work &) const = default;
};

Work workOf(frm_Ostrel &w)
{
    Work work;
    for (int place = 1; place < w.calc().depth(); ++place)
        work.stack.push_back(w.calc().peek(place)->toString());
    for (int i = 0; i < w.vp().tape.count(); ++i)
        work.tape.push_back(w.vp().tape.line(i));
    for (const Value &r : w.vp().MemReg)
        work.registers.push_back(r.toString());
    return work;
}

// 1 2 3 saved as the running tape "t1", Reset, then 5 6 7 and register 2 at
// 22: the work a retrieve of t1 would replace; Reset's undo brings back 1 2 3.
void workOverASavedTape(TestPlatform &p, frm_Ostrel &w)
{
    for (const char *n : {"1", "2", "3"})
        typeNumber(w, n);
    p.ui_.inputs = {QStringLiteral("t1")};
    p.ui_.answers = {Mb::No}; // not the default name
    w.mnuSaveTape_Click();
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    for (const char *n : {"5", "6", "7"})
        typeNumber(w, n);
    w.vp().MemReg[2] = Value(22.0);
    p.ui_.messages.clear();
    ASSERT_TRUE(p.ui_.answers.empty());
}

// Retrieve Running Tape t1 where its undo file cannot be saved: the reason,
// in one message before any question, with the advice that fits (by default
// room on the disk and the right to write), and nothing changed. undoBack:
// what makes "undo.rec" Reset's again before the undo.
void expectRetrieveRefused(TestPlatform &p, frm_Ostrel &w, const QString &why,
                           const std::function<void()> &undoBack = {}, QString advice = {})
{
    const QString folder = w.vp().DataFolder;
    const QString undo = folder + QStringLiteral("undo.rec");
    if (advice.isEmpty())
        advice = QStringLiteral("Make room on the disk and make sure you may write the file in the folder ") +
                 QDir::toNativeSeparators(folder);
    const Work before = workOf(w);
    p.ui_.inputs = {QStringLiteral("t1")};
    p.ui_.answers = {Mb::OK};
    w.mnuTape_Click();
    const Message m = p.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("mnuTape Error!"));
    EXPECT_EQ(m.text, QStringLiteral("Nothing was retrieved: the undo file ") + QDir::toNativeSeparators(undo) +
                          QStringLiteral(" cannot be saved (") + why +
                          QStringLiteral("), and a retrieve keeps there what it replaces, for Reset's undo to bring "
                                         "back. ") +
                          advice + QStringLiteral(", then retrieve again.\rNothing was changed."));
    EXPECT_TRUE(w.vp().CurrentProc.isEmpty());
    EXPECT_TRUE(workOf(w) == before);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(folder + QStringLiteral(".work")).entryList(QDir::Files | QDir::Hidden), QStringList());
    if (undoBack)
        undoBack();
    p.ui_.answers.clear();
    QTest::mouseClick(w.cmdReset, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(p.ui_.messages.empty());
    EXPECT_EQ(workOf(w).stack, (std::vector<QString>{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(w.vp().MemReg[2].toDouble(), 22.0);
}

TEST(FullDiskTest, SavesOnAFullFileSystemFailAndKeepTheOldFiles)
{
    const QString mount = qEnvironmentVariable("VEL_FULL_DISK_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/full_disk.sh on a small tmpfs";
    const QString root = QDir(mount).absolutePath() + QLatin1Char('/');
    {
        TestPlatform p(root);
        frm_Ostrel w(p);
        ASSERT_FALSE(w.programEnded());
        const VarPub &v = w.vp();
        const QString settingsPath = v.settings.SettingsPath;
        for (const char *n : {"1", "2", "3"}) {
            QTest::keyClicks(w.txtXreg, QString::fromLatin1(n));
            w.calc().enter();
        }
        p.ui_.inputs.push_back(QStringLiteral("tape"));
        p.ui_.answers.push_back(Mb::No);
        w.mnuSaveTape_Click();
        const QByteArray settings = contentOf(settingsPath);
        const QByteArray tape = contentOf(v.DataFolder + QStringLiteral("tape"));
        ASSERT_EQ(settings.size(), 3750);
        ASSERT_FALSE(tape.isEmpty());
        fill(root);

        // A switch or Save Settings that cannot be saved says so, naming the
        // settings file and the reason the system gives; the file stays whole.
        const QString noRoom = QString::fromLocal8Bit(std::strerror(ENOSPC));
        const QString full = QStringLiteral("The settings could not be saved.\rThe file ") +
                             QDir::toNativeSeparators(settingsPath) + QStringLiteral(" could not be saved: ") + noRoom +
                             QLatin1Char('.');
        p.ui_.messages.clear();
        p.ui_.answers = {Mb::OK};
        w.mnuLoad_Click();
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Settings not saved!"));
        EXPECT_EQ(p.ui_.messages[0].text, full);
        w.vp().DisplayMode = 2;
        p.ui_.answers = {Mb::Yes, Mb::OK};
        w.mnuSave_Click();
        ASSERT_EQ(p.ui_.messages.size(), 3u);
        EXPECT_EQ(p.ui_.messages[2].text, full);
        EXPECT_EQ(contentOf(settingsPath), settings);

        // Overwriting the tape fails the same way, naming the tape's file.
        p.ui_.messages.clear();
        p.ui_.inputs.push_back(QStringLiteral("tape"));
        p.ui_.answers = {Mb::Yes, Mb::OK};
        w.mnuSaveTape_Click();
        ASSERT_EQ(p.ui_.messages.size(), 2u);
        EXPECT_EQ(p.ui_.messages[1].text,
                  QStringLiteral("Error 75 (Path/File access error) in procedure mnuSaveTape_Click of Form "
                                 "frm_Ostrel\r") +
                      QDir::toNativeSeparators(v.DataFolder + QStringLiteral("tape")) +
                      QStringLiteral(" could not be saved: ") + noRoom + QLatin1Char('.'));
        EXPECT_EQ(contentOf(v.DataFolder + QStringLiteral("tape")), tape);

        // Reset without room for its undo file clears nothing.
        p.ui_.messages.clear();
        p.ui_.answers = {Mb::OK};
        w.cmdReset_Click();
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        EXPECT_TRUE(p.ui_.messages[0].text.contains(QDir::toNativeSeparators(v.DataFolder + QStringLiteral("undo.rec")) +
                                                    QStringLiteral(" could not be saved: ") + noRoom))
            << p.ui_.messages[0].text.toStdString();
        EXPECT_EQ(w.calc().depth(), 4);

        p.ui_.messages.clear();
        p.ui_.answers = {Mb::OK};
        w.close();
        EXPECT_EQ(contentOf(settingsPath), settings);
        QFile::remove(root + QStringLiteral("filler"));
    }
    // The next start finds its settings.
    TestPlatform again(root);
    frm_Ostrel w(again);
    EXPECT_FALSE(w.programEnded());
    EXPECT_TRUE(again.ui_.messages.empty());
}

// A close that finds no room for its note beside the undo file cannot pass
// its snapshot on: the undo of the calculator started next says what may have
// happened, naming no other calculator as the one that wrote it.
TEST(FullDiskTest, AnUnnotedCloseIsToldAsItMayHaveHappened)
{
    const QString mount = qEnvironmentVariable("VEL_FULL_DISK_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/full_disk.sh on a small tmpfs";
    const QString root = QDir(mount).absolutePath() + QStringLiteral("/unnoted/");
    ASSERT_TRUE(QDir().mkpath(root));
    {
        TestPlatform p(root);
        frm_Ostrel w(p);
        QTest::keyClicks(w.txtXreg, QStringLiteral("111"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        QTest::mouseClick(w.cmdReset, Qt::LeftButton);
        fill(root);
        p.ui_.answers = {Mb::OK}; // the window's position is not saved either
        w.close();
    }
    QFile::remove(root + QStringLiteral("filler"));
    TestPlatform again(root);
    frm_Ostrel w(again);
    again.ui_.answers = {Mb::OK};
    w.vp().ShiftState = Mod::ShiftCtrlAlt;
    w.cmdReset_Click();
    const Message m = again.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Nothing undone!"));
    EXPECT_EQ(m.text, QStringLiteral("The undo file ") +
                          QDir::toNativeSeparators(w.vp().DataFolder + QStringLiteral("undo.rec")) +
                          QStringLiteral(" was not left there by the calculator that closed last on this folder: the "
                                         "calculator that wrote it may still be running, may have closed before "
                                         "another one, or may have ended without noting its closing (killed, or with "
                                         "no room on the disk for its note), so this calculator cannot tell whose "
                                         "work it holds.\rThis calculator's last Reset cannot be undone, so nothing "
                                         "was changed."));
    EXPECT_EQ(w.calc().depth(), 1);
}

// A retrieve with no room left for the snapshot of what it replaces (an empty
// file can still be made) retrieves nothing, saying why before any question.
TEST(FullDiskTest, ARetrieveWithNoRoomForItsUndoChangesNothing)
{
    const QString mount = qEnvironmentVariable("VEL_FULL_DISK_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/full_disk.sh on a small tmpfs";
    const QString root = QDir(mount).absolutePath() + QStringLiteral("/retrieve/");
    ASSERT_TRUE(QDir().mkpath(root));
    TestPlatform p(root);
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    workOverASavedTape(p, w);
    const QString undo = w.vp().DataFolder + QStringLiteral("undo.rec");
    const QByteArray snapshot = contentOf(undo);
    ASSERT_FALSE(snapshot.isEmpty());
    fill(root);
    expectRetrieveRefused(p, w, QString::fromLocal8Bit(std::strerror(ENOSPC)), [&] {
        EXPECT_EQ(contentOf(undo), snapshot);
    });
    QFile::remove(root + QStringLiteral("filler"));
}

// A folder in the undo file's place: nothing retrieved, said before any
// question; one put there while the question is open: the retrieve reports
// the failed snapshot and still changes nothing.
TEST(UndoFileTest, ARetrieveWhoseUndoIsAFolderChangesNothing)
{
    TestPlatform p;
    frm_Ostrel w(p);
    workOverASavedTape(p, w);
    const QString folder = w.vp().DataFolder;
    const QString undo = folder + QStringLiteral("undo.rec");
    const QString kept = folder + QStringLiteral("undo.kept");
    const QByteArray snapshot = contentOf(undo);
    ASSERT_FALSE(snapshot.isEmpty());

    // Answered No, the retrieve leaves Reset's snapshot and no temporary file.
    p.ui_.inputs = {QStringLiteral("t1")};
    p.ui_.answers = {Mb::No};
    w.mnuTape_Click();
    EXPECT_EQ(p.ui_.takeMessage().title, QStringLiteral("Overwrite?"));
    EXPECT_EQ(contentOf(undo), snapshot);
    EXPECT_EQ(QDir(folder + QStringLiteral(".work")).entryList(QDir::Files | QDir::Hidden), QStringList());

    ASSERT_TRUE(QFile::rename(undo, kept));
    ASSERT_TRUE(QDir().mkdir(undo));
    // The folder stays whatever room the disk has: the advice is to move it.
    expectRetrieveRefused(
        p, w, QStringLiteral("it is a folder, not a file"),
        [&] {
            ASSERT_TRUE(QDir().rmdir(undo));
            ASSERT_TRUE(QFile::rename(kept, undo));
        },
        QStringLiteral("Remove or rename the folder ") + QDir::toNativeSeparators(undo));

    // The folder appears while the user is asked.
    ASSERT_TRUE(QFile::rename(undo, kept));
    const Work before = workOf(w);
    p.ui_.inputs = {QStringLiteral("t1")};
    p.ui_.answers = {Mb::Yes, Mb::OK};
    p.ui_.onMessage = [&](const Message &m) {
        if (m.title == QStringLiteral("Overwrite?"))
            QDir().mkdir(undo);
    };
    w.mnuTape_Click();
    p.ui_.onMessage = nullptr;
    ASSERT_EQ(p.ui_.messages.size(), 2u);
    EXPECT_EQ(p.ui_.messages[1].text,
              QStringLiteral("Error 75 (Path/File access error) in procedure mnuSaveTape_Click of Form frm_Ostrel\r") +
                  QDir::toNativeSeparators(undo) + QStringLiteral(" could not be saved: ") +
                  QString::fromLocal8Bit(std::strerror(EISDIR)) +
                  QStringLiteral(".\rThe retrieve could not keep what it replaces for the undo, so nothing was "
                                 "retrieved."));
    EXPECT_TRUE(workOf(w) == before);
    EXPECT_TRUE(QFileInfo(undo).isDir());
}

// A settings save on a read-only disk names the settings file and the
// system's reason, not a lock file of the program's; the file stays whole.
// The disk is made read-only once the calculator has started on it.
TEST(ReadOnlyDiskTest, ASettingsSaveNamesTheSettingsFileAndWhy)
{
    const QString mount = qEnvironmentVariable("VEL_READ_ONLY_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/full_disk.sh on a small tmpfs";
    const QByteArray point = QFile::encodeName(QDir(mount).absolutePath());
    TestPlatform p(QDir(mount).absolutePath() + QLatin1Char('/'));
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    const QString settingsPath = w.vp().settings.SettingsPath;
    const QByteArray settings = contentOf(settingsPath);
    ASSERT_EQ(::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    p.ui_.answers = {Mb::OK};
    w.mnuLoad_Click();
    const Message m = p.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("Settings not saved!"));
    EXPECT_EQ(m.text, QStringLiteral("The settings could not be saved.\rThe file ") +
                          QDir::toNativeSeparators(settingsPath) + QStringLiteral(" could not be saved: ") +
                          QString::fromLocal8Bit(std::strerror(EROFS)) + QLatin1Char('.'));
    EXPECT_EQ(contentOf(settingsPath), settings);
    EXPECT_EQ(::mount(nullptr, point.constData(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
}

// Retrieve Running Tape on a read-only disk: the undo file that keeps what a
// retrieve replaces cannot be saved, and the user hears so, with the reason,
// before being asked to overwrite anything; nothing changes.
TEST(ReadOnlyDiskTest, ARetrieveThatCannotKeepItsUndoSaysSoBeforeAnyQuestion)
{
    const QString mount = qEnvironmentVariable("VEL_READ_ONLY_DIR");
    if (mount.isEmpty())
        GTEST_SKIP() << "run by tests/full_disk.sh on a small tmpfs";
    const QByteArray point = QFile::encodeName(QDir(mount).absolutePath());
    TestPlatform p(QDir(mount).absolutePath() + QLatin1Char('/'));
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    const QString folder = w.vp().DataFolder;
    QTest::keyClicks(w.txtXreg, QStringLiteral("5"));
    w.calc().enter();
    p.ui_.inputs = {QStringLiteral("five")};
    p.ui_.answers = {Mb::No}; // not the default name
    w.mnuSaveTape_Click();
    QTest::keyClicks(w.txtXreg, QStringLiteral("6"));
    w.calc().enter();
    ASSERT_EQ(::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    struct Writable {
        const QByteArray &point;
        ~Writable() { ::mount(nullptr, point.constData(), nullptr, MS_REMOUNT, nullptr); }
    } writable{point};
    p.ui_.messages.clear();
    p.ui_.inputs = {QStringLiteral("five")};
    p.ui_.answers = {Mb::OK};
    w.mnuTape_Click();
    const Message m = p.ui_.takeMessage();
    EXPECT_EQ(m.title, QStringLiteral("mnuTape Error!"));
    EXPECT_EQ(m.text, QStringLiteral("Nothing was retrieved: the undo file ") +
                          QDir::toNativeSeparators(folder + QStringLiteral("undo.rec")) + QStringLiteral(" cannot be saved (") +
                          QString::fromLocal8Bit(std::strerror(EROFS)) +
                          QStringLiteral("), and a retrieve keeps there what it replaces, for Reset's undo to bring "
                                         "back. Make room on the disk and make sure you may write the file in the "
                                         "folder ") +
                          QDir::toNativeSeparators(folder) + QStringLiteral(", then retrieve again.\rNothing was changed."));
    EXPECT_EQ(w.calc().depth(), 3);
    EXPECT_EQ(w.calc().peek(1)->toDouble(), 6.0);
}

} // namespace
} // namespace vel::test

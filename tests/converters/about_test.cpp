// The about box: its texts and the System Information button.
#include "converters/frmabout.h"
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

// Keys into the test platform's machine store, each case below sets them or leaves them out;
// kUnavailable is the text that each refusal in this file must carry.
const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

TEST(AboutTest, ShowsNameVersionAndMaker)
{
    TestPlatform p;
    frmAbout about(p);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Veltrane"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Veltrane\u2122"));
    EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("Version 1.0.0")));
    EXPECT_EQ(about.lblDescription->text(), QStringLiteral("Another Quality Application from Draxholm"));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    // A screen reader reads each control by its caption, not by its object name.
    EXPECT_EQ(about.lblTitle->accessibleName(), QStringLiteral("Veltrane\u2122"));
    EXPECT_EQ(about.cmdOK->accessibleName(), QStringLiteral("OK"));
    EXPECT_EQ(about.cmdSysInfo->accessibleName(), QStringLiteral("System Info..."));
    // The check covers every child widget, not only the three named above. The object name
    // streamed into a failure tells which widget has an empty accessible name or one copied from
    // its object name.
    for (QWidget *w : about.findChildren<QWidget *>()) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->accessibleName(), w->objectName()) << w->objectName().toStdString();
    }
}

TEST(AboutTest, SystemInfoStartsTheToolOrSaysItIsUnavailable)
{
    struct Case {
        const char *name;
        const char *path;   // nullptr: no such value
        const char *folder; // nullptr: no such value
        // Whether an empty file is created at the tool's path inside the folder before the click.
        bool toolInFolder;
        // Copied into shell_.startWorks, so it decides whether the platform's attempt to start a
        // program succeeds.
        bool starts;
        const char *started; // nullptr: nothing started; "@" + folder file
    };
    const Case cases[] = {
        {"path value wins", "C:\\tools\\msinfo32.exe", "F", true, true, "C:\\tools\\msinfo32.exe"},
        {"folder with the tool", nullptr, "F", true, true, "@"},
        {"folder without the tool", nullptr, "F", false, true, nullptr},
        {"no values (this system)", nullptr, nullptr, false, true, nullptr},
        {"tool fails to start", "C:\\gone.exe", nullptr, false, false, "C:\\gone.exe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform p;
        // The folder lies under the platform's data root, so the file that QFile creates at `tool`
        // really exists for the about box to find.
        const QString folder = p.dataRoot() + QStringLiteral("/F");
        const QString tool = folder + QStringLiteral("\\MSINFO32.EXE");
        if (c.path)
            p.shell_.machine[kPathKey] = QString::fromLatin1(c.path);
        if (c.folder)
            p.shell_.machine[kFolderKey] = folder;
        if (c.toolInFolder) {
            QFile f(tool);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        p.shell_.startWorks = c.starts;
        // A message is expected unless a program is both named and starts. For example, "tool
        // fails to start" names a path but has starts false, so reported is true. "path value
        // wins" has both, so reported is false.
        const bool reported = !(c.started && c.starts);
        // One queued answer for the one message box expected in this case.
        if (reported)
            p.ui_.answers.push_back(Mb::OK);

        frmAbout about(p);
        about.cmdSysInfo->click();

        std::vector<QString> expected;
        if (c.started)
            expected.push_back(QByteArray(c.started) == "@" ? tool : QString::fromLatin1(c.started));
        EXPECT_EQ(p.shell_.started, expected);
        ASSERT_EQ(p.ui_.messages.size(), reported ? 1u : 0u);
        if (reported) {
            EXPECT_EQ(p.ui_.messages[0].text, kUnavailable);
            EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Veltrane"));
            EXPECT_EQ(p.ui_.messages[0].buttons(), Mb::OKOnly);
        }
        // result() is still 0, the value a QDialog holds before exec() ends, so the click on
        // System Info must not close the box.
        EXPECT_EQ(about.result(), 0) << "the about box stays open";
    }
}

TEST(AboutTest, HelpMenuShowsItAndOkClosesIt)
{
    TestPlatform p;
    frm_Ostrel w(p);
    int result = -1;
    p.ui_.answers.push_back(Mb::OK);
    // onModal runs in place of the modal loop: it drives the box, and its return value is the
    // dialog's result. It also stores that value in `result` so the check after mnuAbout_Click can
    // read it.
    p.ui_.onModal = [&](QDialog *d) {
        auto *about = dynamic_cast<frmAbout *>(d);
        EXPECT_NE(about, nullptr);
        if (about) {
            // No path or folder value is set on this platform, so System Info shows the
            // unavailable message, which uses the queued OK, before OK accepts the box.
            about->cmdSysInfo->click();
            about->cmdOK->click();
        }
        return result = d->result();
    };
    w.mnuAbout_Click();
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    EXPECT_EQ(p.ui_.messages[0].text, kUnavailable);
}

} // namespace
} // namespace vel::test

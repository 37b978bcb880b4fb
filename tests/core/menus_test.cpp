// The Help submenu, the maker's web pages and the about box.
#include "core/fixture.h"

#include <QAction>
#include <deque>
#include <optional>

namespace vel::test {
namespace {

// Adds lookup of a menu action by its object name to the calculator fixture; a name with no
// matching action gives a null pointer, which each test checks or relies on being present.
class MenusTest : public CalcTest {
protected:
    QAction *action(const char *name) { return w.findChild<QAction *>(QString::fromLatin1(name)); }
};

TEST_F(MenusTest, HelpItemsOpenTheirTopics)
{
    struct Case {
        const char *item;
        int id;
    };
    // Each Help item is paired with the one topic id it must ask for, so a missing or extra
    // request fails the comparison below.
    const Case cases[] = {{"mnuHelpIntro", 500}, {"mnuHlepStd", 1000}, {"mnuEngKp", 1200}, {"mnuBKP", 1500},
                          {"mnuMagKp", 1600},    {"mnuTrigKp", 1900},  {"mnuCvrtKp", 2000}, {"mnuHelpSupport", 2100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        QAction *a = action(c.item);
        ASSERT_NE(a, nullptr);
        // Cleared before each trigger so the list holds only this item's request.
        platform.help_.shown.clear();
        a->trigger();
        EXPECT_EQ(platform.help_.shown, std::vector<int>{c.id});
    }
    EXPECT_EQ(action("mnuHelpIntro")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MenusTest, WebPagesOpenOnlyOnOk)
{
    struct Case {
        const char *item;
        const char *url;
        const char *line2;
    };
    const Case cases[] = {
        {"mnuWeb", "https://www.draxholm.example/", nullptr},
        {"mnuVersion", "https://www.draxholm.example/whatsnew",
         "so you can check for the latest version. Your current version is 1.0.0."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // Cancel runs before OK so the same item is shown to open nothing first and then exactly
        // its page.
        for (int answer : {Mb::Cancel, Mb::OK}) {
            platform.shell_.opened.clear();
            // The answer is queued before the trigger so the box the command shows takes it as the
            // user's reply.
            platform.ui_.answers.push_back(answer);
            action(c.item)->trigger();
            const Message m = takeMessage();
            EXPECT_EQ(m.title, QStringLiteral("Draxholm"));
            EXPECT_EQ(m.buttons(), Mb::OKCancel);
            // Lines are split on carriage returns: the address line, an optional middle line, then
            // the closing instruction, giving two or three parts.
            const QStringList lines = m.text.split(QLatin1Char('\r'));
            ASSERT_EQ(lines.size(), c.line2 ? 3 : 2);
            EXPECT_TRUE(lines[0].contains(QString::fromLatin1(c.url)));
            if (c.line2) {
                EXPECT_EQ(lines[1], QString::fromLatin1(c.line2));
            }
            EXPECT_EQ(lines.back(), QStringLiteral("Establish an internet connection and click OK to continue."));
            // Only OK opens the page; with Cancel the shell must have opened nothing.
            const std::vector<QString> expected =
                answer == Mb::OK ? std::vector<QString>{QString::fromLatin1(c.url)} : std::vector<QString>{};
            EXPECT_EQ(platform.shell_.opened, expected);
        }
    }
}

TEST_F(MenusTest, AboutShowsTheCurrentKeypadAgain)
{
    struct Case {
        int keypad;
        const char *name; // nullptr: left as it was
    };
    const Case cases[] = {{Keypad::Standard, "Standard"},   {Keypad::Engineering, "Engineering"},
                          {Keypad::Trigonometry, "Trigonometry"}, {Keypad::Convert, "Convert"},
                          {Keypad::Magnetics, "Magnetics"}, {Keypad::Binary, "Binary"},
                          {Keypad::MemoryArray, nullptr},   {Keypad::Tables, nullptr}};
    // The about box is answered as closed at once, so the test sees only what the command does
    // around it.
    platform.ui_.onModal = [](QDialog *) { return 0; }; // the about box closed at once
    // The keypads' first-use information boxes have all been seen.
    v.settings.EngInfoCount = 7;
    v.settings.MagInfoCount = 7;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keypad);
        v.KeypadId = c.keypad;
        // Reset before every trigger so a keypad whose name is not rewritten still reads "as it
        // was" afterwards.
        w.lblName->setText(QStringLiteral("as it was"));
        action("mnuAbout")->trigger();
        EXPECT_EQ(v.KeypadId, c.keypad);
        EXPECT_EQ(w.lblName->text(), c.name ? QString::fromLatin1(c.name) : QStringLiteral("as it was"));
    }
}

TEST_F(MenusTest, ShortcutsReachTheirItemsFromTheEntryBox)
{
    w.show();
    // The window is made active and the entry box focused so the shortcuts arrive as key clicks
    // through the entry box rather than as direct triggers.
    QApplication::setActiveWindow(&w);
    w.txtXreg->setFocus();
    QTest::keyClick(w.txtXreg, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(platform.printer_.jobs, 1);
    // Ctrl+L shows an OK/Cancel box, which takes this queued Cancel.
    platform.ui_.answers.push_back(Mb::Cancel);
    QTest::keyClick(w.txtXreg, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(takeMessage().title, QStringLiteral("Draxholm"));
    QTest::keyClick(w.txtXreg, Qt::Key_F1);
    EXPECT_EQ(platform.help_.shown, std::vector<int>{500});
    // Copy stays with the entry box's own key handler: one copy, no typing.
    v.XReg = Value(2.5);
    QTest::keyClick(w.txtXreg, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboard_.content, QStringLiteral("2.5"));
    EXPECT_TRUE(entry().isEmpty());
}

// A menu command that opens a window or a box, closed the ordinary way,
// changes no x unseen: Enter then duplicates the listed top and Copy x-reg
// copies it.
TEST_F(MenusTest, CommandsThatOpenWindowsLeaveXTheListedTop)
{
    struct Case {
        const char *item;
        // Defaults let a case list only the item when it opens no window and no box.
        bool window = false;                            // it opens a window of its own
        std::deque<int> answers = {};                   // its boxes
        std::deque<std::optional<QString>> inputs = {}; // its input boxes, cancelled
    };
    const Case cases[] = {
        {"mnuTip", true},
        {"mnuAbout", true},
        {"mnuWeb", false, {Mb::Cancel}},
        {"mnuVersion", false, {Mb::Cancel}},
        {"mnuSave", false, {Mb::No}},
        {"mnuPrint"},
        {"mnuSaveTape", false, {}, {std::nullopt}},
        {"mnuSaveMem", false, {}, {std::nullopt}},
        {"mnuTape", false, {}, {std::nullopt}},
        {"mnuRetMem", false, {}, {std::nullopt}},
        {"mnuProgram", false, {}, {std::nullopt}},
    };
    // A window is left by its OK button, as a user leaves it.
    int windows = 0;
    // Counts each modal window and leaves it by its cmdOK button; the dialog's own result is
    // handed back to the caller.
    platform.ui_.onModal = [&windows](QDialog *d) {
        ++windows;
        QPushButton *ok = d->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        EXPECT_NE(ok, nullptr) << d->objectName().toStdString();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        return d->result();
    };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Typing 9 and 16, each followed by Return, leaves two entries with 16 on top.
    for (const char *n : {"9", "16"}) {
        type(QString::fromLatin1(n));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // Each case gets exactly its own replies; the emptiness checks after the trigger show
        // every box took one and none was left unasked.
        platform.ui_.answers = c.answers;
        platform.ui_.inputs = c.inputs;
        windows = 0;
        action(c.item)->trigger();
        EXPECT_EQ(windows, c.window ? 1 : 0);
        EXPECT_TRUE(platform.ui_.answers.empty());
        EXPECT_TRUE(platform.ui_.inputs.empty());
        platform.ui_.messages.clear();
        // Still two entries and nothing changed in view, so no command altered x unseen.
        ASSERT_EQ(entries(), 2);
        expectShownAsHeld();
        // Return duplicates the top: three entries, with x and y both 16.
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(entries(), 3);
        EXPECT_EQ(x(), 16);
        EXPECT_EQ(y(), 16);
        EXPECT_TRUE(lastLine().endsWith(QStringLiteral("16.00"))) << lastLine().toStdString();
        // Dropping the duplicate restores two entries, so the next case starts from the same
        // stack.
        QTest::mouseClick(w.cmdDown, Qt::LeftButton);
        ASSERT_EQ(entries(), 2);
    }
}

} // namespace
} // namespace vel::test

// A modifier held in the main window whose key goes up in another window of
// the program (the help window, a message box): the window has the focus
// again and lets it go, as the release would have; one still held after a
// menu command's box shows again. Real key, mouse and activation events
// delivered through the window system.
#include "fixture.h"
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vel::test {
namespace {

// The scripted platform with the real help window behind F1, and the
// program's own windows and file-name boxes on the screen; message boxes
// are as scripted.
struct HelpOnScreen : TestPlatform {
    ViewerHelp viewer;
    Help &help() override { return viewer; }

    struct Boxes : Ui {
        explicit Boxes(TestUi &script) : script(script) {}
        int msgBox(const QString &text, int style, const QString &title) override
        {
            return script.msgBox(text, style, title);
        }
        std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override
        {
            return screen->inputBox(prompt, title, defaultText);
        }
        int showModal(QDialog *dialog) override { return screen->showModal(dialog); }
        void leaveWindowsFree(bool on) override { script.leaveWindowsFree(on); }
        void endBoxes() override { script.endBoxes(); }
        TestUi &script;
        std::unique_ptr<Ui> screen = makeQtUi();
    } boxes{ui_};
    Ui &ui() override { return boxes; }
};

class HeldModifierTest : public ::testing::Test {
protected:
    HelpOnScreen platform;
    frm_Ostrel w{platform};
    VarPub &v = w.vp();

    void SetUp() override
    {
        w.show();
        activate(&w);
    }
    void activate(QWidget *window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A key as the window system delivers it to the focus of `window`, with
    // the modifiers held once it went down or up.
    static void key(QWidget *window, QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers heldAfter)
    {
        qt_handleKeyEvent(window->windowHandle(), type, k, heldAfter);
        QCoreApplication::processEvents();
    }
    // A click as the window system delivers it.
    static void click(QWidget *widget, Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        QWidget *top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, held, widget->mapTo(top, widget->rect().center()));
    }
    QString caption(int button) const { return storedCaption(w.cmdFunctions[size_t(button)]); }
    bool lit(int modifier) const
    {
        switch (modifier) {
        case Mod::Shift: return w.shaShift->isVisibleTo(&w);
        case Mod::Ctrl: return w.shaCtrl->isVisibleTo(&w);
        default: return w.shaAlt->isVisibleTo(&w);
        }
    }
    bool anyLit() const { return lit(Mod::Shift) || lit(Mod::Ctrl) || lit(Mod::Alt); }
    // The 24 keys as they show.
    std::vector<std::pair<QString, bool>> face() const
    {
        std::vector<std::pair<QString, bool>> f;
        for (QPushButton *b : w.cmdFunctions)
            f.emplace_back(storedCaption(b), b->isHidden());
        return f;
    }
    double x() { return w.calc().peek(1)->toDouble(); }
    // F1 from the entry box: the help window opens, in front with the focus.
    HelpViewer *openHelp()
    {
        key(&w, QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        key(&w, QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        HelpViewer *help = platform.viewer.viewer();
        EXPECT_NE(help, nullptr);
        if (help) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(help));
        }
        return help;
    }
};

struct HeldKey {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    int code;
};
const HeldKey kShift{Qt::Key_Shift, Qt::ShiftModifier, Mod::Shift};
const HeldKey kCtrl{Qt::Key_Control, Qt::ControlModifier, Mod::Ctrl};

// F1, a click on the main window, the modifier held there, let go in the
// help window, and back: the window shows no modifier, the 24 keys their
// plain captions, and the key that reads "π" enters π.
TEST_F(HeldModifierTest, AModifierReleasedInTheHelpWindowIsLetGoWhenTheWindowIsBack)
{
    const QString plainPi = caption(3);
    for (const HeldKey &held : {kShift, kCtrl}) {
        SCOPED_TRACE(held.code);
        HelpViewer *help = openHelp();
        ASSERT_NE(help, nullptr);
        activate(&w);
        key(&w, QEvent::KeyPress, held.key, held.modifier);
        ASSERT_EQ(v.ShiftState, held.code);
        ASSERT_TRUE(lit(held.code));
        ASSERT_NE(caption(3), plainPi); // "1/π" with Shift, "π²" with Ctrl

        activate(help);
        key(help, QEvent::KeyRelease, held.key, Qt::NoModifier);
        activate(&w);

        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_FALSE(anyLit());
        EXPECT_EQ(caption(3), plainPi);
        for (QPushButton *b : w.cmdFunctions)
            EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        click(w.cmdFunctions[3]);
        EXPECT_NEAR(x(), M_PI, 1e-12);
    }
}

// A modifier still held when the window is back stays, and a click with it
// does its operation; an on-screen modifier stays latched whatever happened
// elsewhere.
TEST_F(HeldModifierTest, AModifierStillHeldOrLatchedStays)
{
    const QString plainPi = caption(3);
    HelpViewer *help = openHelp();
    ASSERT_NE(help, nullptr);
    activate(&w);
    key(&w, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    const QString shiftPi = caption(3);
    activate(help);
    activate(&w);
    EXPECT_EQ(v.ShiftState, Mod::Shift);
    EXPECT_TRUE(lit(Mod::Shift));
    EXPECT_EQ(caption(3), shiftPi);
    click(w.cmdFunctions[3], Qt::ShiftModifier);
    EXPECT_NEAR(x(), 1 / M_PI, 1e-12);
    key(&w, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(anyLit());
    EXPECT_EQ(caption(3), plainPi);

    w.optKey[0]->click(); // Shift, latched
    ASSERT_TRUE(v.ModifierLatched);
    activate(help);
    key(help, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    key(help, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    activate(&w);
    EXPECT_TRUE(v.ModifierLatched);
    EXPECT_EQ(v.ShiftState, Mod::Shift);
    EXPECT_TRUE(lit(Mod::Shift));
    EXPECT_EQ(caption(3), shiftPi);
    click(w.cmdFunctions[3]);
    EXPECT_NEAR(x(), 1 / M_PI, 1e-12);
    EXPECT_FALSE(v.ModifierLatched);
}

// Shift and Ctrl held, one let go in the help window or in the main window:
// the other, still held, stays in force and on show, whichever went first.
// The keys show exactly its own skin, its indicator alone is lit, and the
// key that reads "1/π" (or "π²") gives 1/π (or π²) with it; let go in its
// turn, the plain keypad comes back.
TEST_F(HeldModifierTest, OfTwoModifiersHeldTheOneStillHeldStaysOnShow)
{
    const auto face = [this] {
        std::vector<std::pair<QString, bool>> f;
        for (QPushButton *b : w.cmdFunctions)
            f.emplace_back(storedCaption(b), b->isHidden());
        return f;
    };
    const auto faceUnder = [&](const HeldKey &held) {
        key(&w, QEvent::KeyPress, held.key, held.modifier);
        const auto f = face();
        key(&w, QEvent::KeyRelease, held.key, Qt::NoModifier);
        return f;
    };
    const auto plain = face();
    const struct {
        bool inHelp;
        HeldKey letGo, stays;
        double clicked;
    } cases[] = {
        {true, kCtrl, kShift, 1 / M_PI},
        {true, kShift, kCtrl, M_PI * M_PI},
        {false, kCtrl, kShift, 1 / M_PI},
        {false, kShift, kCtrl, M_PI * M_PI},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.inHelp ? "in help" : "in the window") + ", let go " + std::to_string(c.letGo.code));
        HelpViewer *help = c.inHelp ? openHelp() : nullptr;
        activate(&w);
        const auto stays = faceUnder(c.stays);
        ASSERT_EQ(face(), plain);
        key(&w, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        key(&w, QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        ASSERT_EQ(v.ShiftState, Mod::ShiftCtrl);
        if (help) {
            activate(help);
            key(help, QEvent::KeyRelease, c.letGo.key, c.stays.modifier);
            activate(&w);
        } else {
            key(&w, QEvent::KeyRelease, c.letGo.key, c.stays.modifier);
        }
        EXPECT_EQ(v.ShiftState, c.stays.code);
        EXPECT_TRUE(lit(c.stays.code));
        EXPECT_FALSE(lit(c.letGo.code));
        EXPECT_EQ(face(), stays);
        click(w.cmdFunctions[3], c.stays.modifier);
        EXPECT_NEAR(x(), c.clicked, 1e-12);

        key(&w, QEvent::KeyRelease, c.stays.key, Qt::NoModifier);
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_FALSE(anyLit());
        EXPECT_EQ(face(), plain);
    }
}

// Shift, then Ctrl held; File and a command whose box comes up: About,
// closed with Return, or Save or Retrieve Running Tape, cancelled with a
// click; or File closed again with no command. Shift let go while the box
// is up or not; Return's release lost (the box has gone, the window is not
// active yet) or reaching the window: the modifiers still held are lit and
// on the captions, and a click on the key that reads "π" does what they say.
TEST_F(HeldModifierTest, ModifiersStillHeldAfterAMenuCommandsBoxShow)
{
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    const auto hold = [&] {
        key(&w, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        key(&w, QEvent::KeyPress, Qt::Key_Control, both);
    };
    const auto letGo = [&](Qt::KeyboardModifiers held) {
        key(&w, QEvent::KeyRelease, Qt::Key_Control, held & ~Qt::ControlModifier);
        if (held & Qt::ShiftModifier)
            key(&w, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    };
    const auto clickFile = [&](Qt::KeyboardModifiers held) {
        QMenuBar *bar = w.menuBar();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, held,
                          bar->mapTo(&w, bar->actionGeometry(w.mnuFile->menuAction()).center()));
    };
    const auto plain = face();
    hold();
    const auto bothFace = face();
    key(&w, QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    const auto ctrlFace = face();
    letGo(Qt::ControlModifier);
    ASSERT_NE(bothFace, plain);
    ASSERT_NE(ctrlFace, plain);

    const struct {
        const char *item; // none: File is closed again
        bool byReturn;    // else Cancel is clicked
    } commands[] = {{"mnuAbout", true}, {"mnuSaveTape", false}, {"mnuTape", false}, {nullptr, false}};
    for (const auto &c : commands) {
        for (const bool shiftLetGoInTheBox : {false, true}) {
            for (const bool releaseReachesTheWindow : {false, true}) {
                if (releaseReachesTheWindow && !c.byReturn)
                    continue;
                SCOPED_TRACE(std::string(c.item ? c.item : "no command") +
                             (shiftLetGoInTheBox ? ", Shift let go in the box" : "") +
                             (releaseReachesTheWindow ? ", Return's release in the window" : ""));
                activate(&w);
                hold();
                ASSERT_EQ(v.ShiftState, Mod::ShiftCtrl);
                clickFile(both);
                ASSERT_TRUE(QTest::qWaitFor([&] { return w.mnuFile->isVisible(); }));

                const Qt::KeyboardModifiers held = shiftLetGoInTheBox ? Qt::ControlModifier : both;
                if (c.item) {
                    bool boxUp = false;
                    QTimer::singleShot(0, &w, [&] {
                        QWidget *box = nullptr;
                        boxUp = QTest::qWaitFor([&] {
                            box = QApplication::activeModalWidget();
                            return box && box->isActiveWindow();
                        });
                        if (!boxUp)
                            return;
                        if (shiftLetGoInTheBox)
                            key(box, QEvent::KeyRelease, Qt::Key_Shift, held);
                        if (c.byReturn)
                            key(box, QEvent::KeyPress, Qt::Key_Return, held);
                        else
                            click(box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), held);
                    });
                    QAction *item = w.findChild<QAction *>(QString::fromLatin1(c.item));
                    ASSERT_NE(item, nullptr);
                    QTest::mouseClick(w.mnuFile->windowHandle(), Qt::LeftButton, both,
                                      w.mnuFile->actionGeometry(item).center());
                    ASSERT_TRUE(boxUp);
                } else {
                    if (shiftLetGoInTheBox)
                        key(w.mnuFile, QEvent::KeyRelease, Qt::Key_Shift, held);
                    clickFile(held);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.mnuFile->isVisible(); }));
                }
                if (releaseReachesTheWindow) {
                    activate(&w);
                    key(&w, QEvent::KeyRelease, Qt::Key_Return, held);
                }
                activate(&w);
                QCoreApplication::processEvents();

                const bool shiftHeld = !shiftLetGoInTheBox;
                EXPECT_EQ(v.ShiftState, shiftHeld ? Mod::ShiftCtrl : Mod::Ctrl);
                EXPECT_EQ(lit(Mod::Shift), shiftHeld);
                EXPECT_TRUE(lit(Mod::Ctrl));
                EXPECT_FALSE(lit(Mod::Alt));
                EXPECT_EQ(face(), shiftHeld ? bothFace : ctrlFace);
                click(w.cmdFunctions[3], held);
                EXPECT_NEAR(x(), shiftHeld ? 1 / (M_PI * M_PI) : M_PI * M_PI, 1e-12);

                letGo(held);
                EXPECT_EQ(v.ShiftState, 0);
                EXPECT_FALSE(anyLit());
                EXPECT_EQ(face(), plain);
            }
        }
    }
}

// A base number closed by the Binary keypad's letter button with Shift held
// and refused: its message box on the screen takes the activation. Let go
// in the box, Shift is let go when the window is back; still held there, it
// stays, whatever box was shown.
TEST_F(HeldModifierTest, TheRefusingBoxOfALetterButtonIsAWindowLikeAnyOther)
{
    w.mnuEngBinary_Click();
    QPushButton *const letterB = w.cmdFunctions[19]; // "D-b", "b" with Shift
    const QString plain = letterB->text();
    platform.ui_.onScreen = [](const Message &m) { return m.title == QStringLiteral("Syntax Error"); };
    for (const bool releasedInTheBox : {true, false}) {
        SCOPED_TRACE(releasedInTheBox);
        activate(&w);
        QTest::keyClicks(w.txtXreg, QStringLiteral("#2"));
        key(&w, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        ASSERT_EQ(letterB->text(), QStringLiteral("b"));
        bool boxShown = false;
        platform.ui_.onMessage = [&](const Message &) {
            QTimer::singleShot(0, &w, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                boxShown = box && QTest::qWaitForWindowActive(box);
                if (!box)
                    return;
                if (releasedInTheBox) {
                    key(box, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
                    key(box, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    key(box, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                } else {
                    click(box->button(QMessageBox::Ok), Qt::ShiftModifier);
                }
            });
        };
        click(letterB, Qt::ShiftModifier);
        ASSERT_TRUE(boxShown);
        ASSERT_EQ(platform.ui_.takeMessage().title, QStringLiteral("Syntax Error"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        // The digits wait for the right letter.
        EXPECT_EQ(w.txtXreg->text(), QStringLiteral("#2"));
        if (releasedInTheBox) {
            EXPECT_EQ(v.ShiftState, 0);
            EXPECT_FALSE(anyLit());
            EXPECT_EQ(letterB->text(), plain);
        } else {
            // The letter took the state for its press; what shows stays.
            EXPECT_TRUE(lit(Mod::Shift));
            EXPECT_EQ(letterB->text(), QStringLiteral("b"));
            key(&w, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
            EXPECT_FALSE(anyLit());
            EXPECT_EQ(letterB->text(), plain);
        }
        QTest::keyClick(w.txtXreg, Qt::Key_Escape);
    }
}

} // namespace
} // namespace vel::test

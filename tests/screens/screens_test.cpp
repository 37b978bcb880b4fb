// Every window at 150 % on a 1366x768 screen: the window lies inside the
// screen's available area and every push button inside the window, none
// hidden under a scrolled-off part.
#include "window/frm_ostrel.h"
#include "platform/appstyle.h"
#include "platform/eventguard.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/screenfit.h"
#include "support/every_window.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The push buttons a user can reach: inside the window and, unless the
// window's keys scroll with it, none inside the part that scrolls.
void expectWithin(QWidget *window, const std::string &name, bool keysScroll = false)
{
    EXPECT_TRUE(area().contains(window->geometry())) << name << " at " << window->geometry().x() << ","
                                                     << window->geometry().y() << " " << window->width() << "x"
                                                     << window->height();
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(window))
            continue;
        const QRect r(b->mapTo(window, QPoint()), b->size());
        EXPECT_TRUE(window->rect().contains(r)) << name << ": " << b->objectName().toStdString();
        auto *fit = window->findChild<QScrollArea *>(QStringLiteral("screenFit"));
        EXPECT_FALSE(fit && fit->isAncestorOf(b) && !keysScroll) << name << ": " << b->objectName().toStdString() << " scrolls";
    }
}

TEST(Screens, ScreenIsThe150PercentOne)
{
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5);
    EXPECT_EQ(area().height(), 512);
}

TEST(Screens, EveryWindowFitsTheScreen)
{
    TestPlatform p;
    p.screen_.size = area().size();
    p.ui_.allowUnexpected = true;
    frm_Ostrel w(p);
    w.vp().settings.EngInfoCount = 7;
    w.vp().settings.MagInfoCount = 7;
    w.show();
    QCoreApplication::processEvents();
    // The main window's keys scroll with the rest of it.
    expectWithin(&w, "main window", true);
    for (const auto &[name, show] : everyWindow()) {
        int shown = 0;
        p.ui_.onModal = [&, name = name](QDialog *d) {
            ++shown;
            // As the program shows a window.
            fitOnScreen(*d, availableArea(*d));
            d->show();
            QCoreApplication::processEvents();
            expectWithin(d, name);
            d->hide();
            return 0;
        };
        show(w);
        EXPECT_GE(shown, 1) << name;
    }
    p.ui_.onModal = nullptr;
}

// The screen rectangle of a control's part in view.
QRect onScreen(QWidget *w)
{
    return w->visibleRegion().boundingRect().translated(w->mapToGlobal(QPoint(0, 0)));
}

// Help opened from the main window lies beside it, not over it, where the
// screen has room for the help window's least width; on this screen the
// main window leaves less, and help covers no more of it than it must, and
// neither the entry box nor Enter.
TEST(Screens, HelpOpensBesideTheMainWindow)
{
    TestPlatform p;
    p.screen_.size = area().size();
    p.ui_.allowUnexpected = true;
    frm_Ostrel w(p);
    w.vp().settings.EngInfoCount = 7;
    w.vp().settings.MagInfoCount = 7;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const int left : {0, (area().width() - w.frameGeometry().width()) / 2, area().width()}) {
        SCOPED_TRACE(left);
        w.move(left, 0);
        fitOnScreen(w, area(), true);
        ViewerHelp help;
        help.showContext(500);
        HelpViewer *v = help.viewer();
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        QTest::qWait(300); // placed again once framed
        const QRect main = w.frameGeometry(), shown = v->frameGeometry();
        EXPECT_TRUE(area().contains(shown));
        // Over the main window only as far as the help window's least width
        // needs, and a pixel kept free at either side at this scale.
        const int room = std::max(area().right() - main.right(), main.left() - area().left());
        // The least width, frame included.
        const int least = std::max(v->minimumWidth(), v->minimumSizeHint().width()) + shown.width() - v->width();
        EXPECT_LE(shown.intersected(main).width(), std::max(0, least - room) + 2)
            << shown.x() << " " << shown.width() << " beside " << main.x() << " " << main.width();
        EXPECT_GE(shown.width(), least);
        for (QWidget *kept : {static_cast<QWidget *>(w.txtXreg), static_cast<QWidget *>(w.cmdEnter)})
            EXPECT_FALSE(shown.intersects(onScreen(kept))) << kept->objectName().toStdString();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
}

// From an option dialog's Help, help leaves the dialog whole and the main
// window's entry box, Enter and arithmetic keys in view.
TEST(Screens, HelpFromAnOptionDialogLeavesItAndTheEntryInView)
{
    TestPlatform p;
    p.screen_.size = area().size();
    p.ui_.allowUnexpected = true;
    frm_Ostrel w(p);
    w.vp().settings.EngInfoCount = 7;
    w.vp().settings.MagInfoCount = 7;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ViewerHelp help;
    int shown = 0;
    p.ui_.onModal = [&](QDialog *d) {
        ++shown;
        fitOnScreen(*d, availableArea(*d));
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        help.showContext(1280, "options");
        HelpViewer *v = help.viewer();
        EXPECT_TRUE(v && QTest::qWaitForWindowExposed(v));
        QTest::qWait(300);
        const QRect frame = v->frameGeometry();
        EXPECT_TRUE(area().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height();
        EXPECT_FALSE(frame.intersects(d->frameGeometry()));
        for (QWidget *kept : {static_cast<QWidget *>(w.txtXreg), static_cast<QWidget *>(w.cmdEnter),
                              static_cast<QWidget *>(w.cmdMath[0]), static_cast<QWidget *>(w.cmdMath[3])})
            EXPECT_FALSE(frame.intersects(onScreen(kept))) << kept->objectName().toStdString();
        v->close();
        d->hide();
        return 0;
    };
    show::frmPwrSupCap(w);
    p.ui_.onModal = nullptr;
    EXPECT_EQ(shown, 1);
}

// At this size the main window's body scrolls: Tab still stops only on the
// window's controls, each scrolled into view, never on the scrolling frame.
TEST(Screens, TabStopsOnTheMainWindowAreControlsInView)
{
    TestPlatform p;
    p.screen_.size = area().size();
    p.ui_.allowUnexpected = true;
    frm_Ostrel w(p);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto *fit = w.findChild<QScrollArea *>(QStringLiteral("screenFit"));
    ASSERT_NE(fit, nullptr) << "the main window fits this screen without scrolling";
    w.txtXreg->setFocus();
    QWidget *f = nullptr;
    for (int i = 0; i < 150 && f != w.txtXreg; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        const std::string name = f->objectName().toStdString();
        EXPECT_NE(f, fit) << "a stop on the scrolling frame, after " << i << " presses";
        EXPECT_FALSE(f->visibleRegion().isEmpty()) << name << " is out of view";
    }
    EXPECT_EQ(f, w.txtXreg);
}

} // namespace
} // namespace vel::test

// At 150 % on a 1366x768 screen, before the application starts.
int main(int argc, char **argv)
{
    const QString config = QDir::temp().filePath(QStringLiteral("vel-screens-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(R"({"screens": [{"name": "S1", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    vel::GuardedApplication app(argc, argv);
    vel::installFontSubstitutions();
    vel::installApplicationStyle();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QFile::remove(config);
    return result;
}

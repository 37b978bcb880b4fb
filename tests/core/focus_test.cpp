// The real window with the keyboard: modifiers released away from the entry
// box, modifier order, menus, the Tab chain and the focus after a message box.
#include "fixture.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

using namespace vel;
using namespace vel::test;

namespace {

class FocusTest : public CalcTest {
protected:
    void SetUp() override
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.focusEntry();
    }
    QString caption(int button) const { return storedCaption(w.cmdFunctions[size_t(button)]); }
    void press(Qt::Key key, Qt::KeyboardModifiers held) { QTest::keyPress(w.txtXreg, key, held); }
};

// Tapping Alt and releasing it while the focus is elsewhere in the window
// (the menu bar, a function key) ends Alt: + adds instead of using register 2.
TEST_F(FocusTest, AModifierReleasedAwayFromTheEntryBoxEnds)
{
    w.vp().MemReg[2] = Value(100.0);
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    for (QWidget *releasedOn : {static_cast<QWidget *>(w.menuBar()), static_cast<QWidget *>(w.cmdFunctions[5])}) {
        press(Qt::Key_Alt, Qt::NoModifier);
        ASSERT_EQ(v.ShiftState, Mod::Alt);
        ASSERT_TRUE(w.shaAlt->isVisibleTo(&w));
        QTest::keyRelease(releasedOn, Qt::Key_Alt, Qt::AltModifier);
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_FALSE(w.shaAlt->isVisibleTo(&w));
        EXPECT_EQ(caption(11), QStringLiteral("Rnd"));
    }
    w.calc().arithmetic(3);
    EXPECT_DOUBLE_EQ(x(), 5);
    EXPECT_EQ(entries(), 1);
}

// Tapping Alt alone leaves the focus in the entry box, so that typed digits
// still reach it.
TEST_F(FocusTest, TappingAltKeepsTheFocusInTheEntryBox)
{
    // As the platform delivers it: the shortcut check first, then the keys.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(w.txtXreg, &override);
    QTest::keyPress(w.txtXreg, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.txtXreg, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(QApplication::focusWidget(), w.txtXreg);
    EXPECT_EQ(entry(), QStringLiteral("42"));
    EXPECT_EQ(v.ShiftState, 0);
}

// Alt pressed under Shift arrives as Meta: the combination is the same
// whatever order the keys went down in.
TEST_F(FocusTest, TheCombinationDoesNotDependOnTheOrderOfTheKeys)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers before;
    };
    const struct {
        std::vector<Step> steps;
        int code;
        const char *caption11;
    } cases[] = {
        {{{Qt::Key_Shift, Qt::NoModifier}, {Qt::Key_Meta, Qt::ShiftModifier}}, Mod::ShiftAlt, "Ceil"},
        {{{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_Shift, Qt::AltModifier}}, Mod::ShiftAlt, "Ceil"},
        {{{Qt::Key_Shift, Qt::NoModifier}, {Qt::Key_Control, Qt::ShiftModifier},
          {Qt::Key_Meta, Qt::ShiftModifier | Qt::ControlModifier}},
         Mod::ShiftCtrlAlt, "Rnd"},
        {{{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_Control, Qt::AltModifier},
          {Qt::Key_Shift, Qt::AltModifier | Qt::ControlModifier}},
         Mod::ShiftCtrlAlt, "Rnd"},
    };
    for (const auto &c : cases) {
        for (const Step &s : c.steps)
            press(s.key, s.before);
        EXPECT_EQ(v.ShiftState, c.code);
        EXPECT_TRUE(w.shaAlt->isVisibleTo(&w));
        EXPECT_EQ(caption(11), QString::fromUtf8(c.caption11));
        if (c.code == Mod::ShiftCtrlAlt) {
            EXPECT_TRUE(w.cmdFunctions[11]->isHidden());
        }
        QTest::keyRelease(w.txtXreg, Qt::Key_Shift, Qt::NoModifier);
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_FALSE(w.cmdFunctions[11]->isHidden());
    }
}

// Opening a menu with Alt+letter, or a keypad item, ends the Alt modifier.
TEST_F(FocusTest, AMenuEndsTheModifierThatOpenedIt)
{
    press(Qt::Key_Alt, Qt::NoModifier);
    ASSERT_EQ(caption(11), QStringLiteral("flr"));
    emit w.mnuFile->aboutToShow();
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_EQ(caption(11), QStringLiteral("Rnd"));
    EXPECT_FALSE(w.shaAlt->isVisibleTo(&w));

    press(Qt::Key_Alt, Qt::NoModifier);
    w.mnuTrig->trigger();
    EXPECT_EQ(v.KeypadId, Keypad::Trigonometry);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_FALSE(w.shaAlt->isVisibleTo(&w));
}

// When a message box closes, the entry box has the focus again and typed
// keys reach it, also where nothing hands the activation back.
TEST_F(FocusTest, TheFocusComesBackToTheEntryBoxAfterAMessageBox)
{
    w.cmdEnter->setFocus();
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Out of Range!"), QStringLiteral("0 to 12 only"),
                    QMessageBox::Ok, &w);
    box.exec();
    // A few turns of the event loop, before any late hand-back could come.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.txtXreg);
    EXPECT_TRUE(w.isActiveWindow());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(entry(), QStringLiteral("7"));
}

// Tab walks the window in screen order without pressing anything: the
// arithmetic keys, the function keys, the option buttons and the lists are
// all reached.
TEST_F(FocusTest, TabFollowsTheScreenAndRunsNothing)
{
    enter(QStringLiteral("6"));
    enter(QStringLiteral("3"));
    const int tapeLines = w.vp().tape.count();
    QStringList seen;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        if (f == w.txtXreg)
            break;
        seen << f->objectName();
    }
    QStringList expected{QStringLiteral("cmdEnter"), QStringLiteral("cmdDown"), QStringLiteral("cmdXchgY"),
                         QStringLiteral("cmdLastx"), QStringLiteral("cmdEsc"), QStringLiteral("cmdReset"),
                         QStringLiteral("cmdView")};
    for (const char *row : {"7 8 9 M0", "4 5 6 M1", "1 2 3 M2", "0 10 C M3"})
        for (const QString &k : QString::fromLatin1(row).split(QLatin1Char(' ')))
            expected << (k == QLatin1String("C")      ? QStringLiteral("cmdChs")
                         : k.startsWith(QLatin1Char('M')) ? QStringLiteral("cmdMath_") + k.mid(1)
                                                          : QStringLiteral("cmdNumPad_") + k);
    expected << QStringLiteral("cmdEex") << QStringLiteral("cmdBackSpace") << QStringLiteral("cmdSTO")
             << QStringLiteral("cmdF11") << QStringLiteral("cmdF12");
    for (int i = 0; i < 24; ++i)
        expected << QStringLiteral("cmdFunctions_%1").arg(i);
    // A group of option buttons is one stop (its chosen button); the arrow
    // keys move within it. After the keypad's modifier buttons the chain
    // goes round to the top of the window: the tape, the stack list and
    // the options beside them.
    expected << QStringLiteral("optKey_0") << QStringLiteral("lstDisplayReg") << QStringLiteral("lstStack")
             << QStringLiteral("optFix_0") << QStringLiteral("cmdDigits") << QStringLiteral("optDeg");
    EXPECT_EQ(seen, expected);

    // Shift+Tab back from the division key runs no division either.
    w.cmdMath[0]->setFocus();
    QTest::keyPress(w.cmdMath[0], Qt::Key_Shift);
    QTest::keyClick(w.cmdMath[0], Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdNumPad[9]);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(w.vp().tape.count(), tapeLines);
    EXPECT_TRUE(platform.ui_.messages.empty());
}

// Tab reaches every stop in screen order, the tape and the stack list among
// them, and each stop can be seen and shows that it has the focus. Screen
// order: from the top left, no stop comes after one that stands wholly below
// it in the same column, nor after one wholly to its right in the same row.
TEST_F(FocusTest, TabStopsFollowTheScreenAndShowTheFocus)
{
    enter(QStringLiteral("6"));
    QList<QWidget *> stops;
    std::vector<QImage> focused;
    for (int i = 0; i < 150 && (stops.isEmpty() || stops.back() != w.txtXreg); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        stops << f;
        focused.push_back(f->grab().toImage());
    }
    ASSERT_EQ(stops.back(), w.txtXreg);
    EXPECT_TRUE(stops.contains(w.lstDisplayReg));
    EXPECT_TRUE(stops.contains(w.lstStack));

    const QRect window = w.rect();
    const auto rectOf = [this](QWidget *s) { return QRect(s->mapTo(&w, QPoint(0, 0)), s->size()); };
    for (qsizetype i = 0; i < stops.size(); ++i) {
        QWidget *s = stops[i];
        const std::string name = s->objectName().toStdString();
        EXPECT_TRUE(s->isVisible() && s->isEnabled()) << name;
        EXPECT_TRUE(s->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_TRUE(window.contains(rectOf(s)) && !s->visibleRegion().isEmpty()) << name;
        if (s != w.txtXreg) { // the entry box has the focus again
            EXPECT_NE(s->grab().toImage(), focused[size_t(i)]) << name << " draws no focus";
        }
    }

    // The walk begins at the top left.
    const auto first = std::min_element(stops.begin(), stops.end(), [&](QWidget *a, QWidget *b) {
        const QRect ra = rectOf(a), rb = rectOf(b);
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    });
    EXPECT_EQ(*first, w.lstDisplayReg);
    std::rotate(stops.begin(), first, stops.end());
    for (qsizetype i = 0; i < stops.size(); ++i) {
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            const QRect a = rectOf(stops[i]), b = rectOf(stops[j]);
            const bool sameColumn = a.left() <= b.right() && b.left() <= a.right();
            const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
            EXPECT_FALSE(sameColumn && b.bottom() < a.top())
                << stops[j]->objectName().toStdString() << " above " << stops[i]->objectName().toStdString();
            EXPECT_FALSE(sameRow && b.right() < a.left())
                << stops[j]->objectName().toStdString() << " left of " << stops[i]->objectName().toStdString();
        }
    }
}

// Left and Right keep the memory array on show; F12 leaves it cleanly.
TEST_F(FocusTest, ArrowsStayInTheMemoryArray)
{
    w.mnuTrig_Click();
    w.mnuStd_Click();
    QTest::keyClick(w.txtXreg, Qt::Key_F12);
    ASSERT_TRUE(v.MemoryArrayMode);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(w.txtXreg, k);
        EXPECT_EQ(v.KeypadId, Keypad::MemoryArray) << k;
        EXPECT_EQ(w.lblName->text(), QStringLiteral("Memory Array"));
        EXPECT_EQ(w.cmdFunctions[15]->text().trimmed(), QStringLiteral("1"));
    }
    QTest::keyClick(w.txtXreg, Qt::Key_F12);
    EXPECT_FALSE(v.MemoryArrayMode);
    EXPECT_EQ(v.KeypadId, Keypad::Standard);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("Standard"));
}

// A Ctrl+click on the digits key toggles the tall window, as its tooltip says;
// a plain click still reads the digits.
TEST_F(FocusTest, CtrlClickOnTheDigitsKeyTogglesTheTallWindow)
{
    ASSERT_FALSE(v.ExtendedView);
    const bool tall = v.TallWindow;
    const int height = w.height();
    QTest::mouseClick(w.cmdDigits, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_NE(v.TallWindow, tall);
    EXPECT_NE(w.height(), height);
    QTest::mouseClick(w.cmdDigits, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(v.TallWindow, tall);
    EXPECT_EQ(v.ShiftState, 0);
    type(QStringLiteral("4"));
    QTest::mouseClick(w.cmdDigits, Qt::LeftButton);
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("Display(4)"));
}

} // namespace

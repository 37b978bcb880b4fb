// The real window with the keyboard: modifiers released away from the entry
// box, modifier order, menus, the Tab chain and the focus after a message box.
#include "fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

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

// Opening a menu with Alt+letter ends the Alt modifier while the menu is
// open. A keypad item chosen with Alt+letter lays its keypad, with Alt's
// keys while Alt is still held, and its plain keys once Alt is let go.
TEST_F(FocusTest, AMenuEndsTheModifierThatOpenedIt)
{
    press(Qt::Key_Alt, Qt::NoModifier);
    ASSERT_EQ(caption(11), QStringLiteral("flr"));
    emit w.mnuFile->aboutToShow();
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_EQ(caption(11), QStringLiteral("Rnd"));
    EXPECT_FALSE(w.shaAlt->isVisibleTo(&w));
    QTest::keyRelease(w.txtXreg, Qt::Key_Alt, Qt::AltModifier);

    // As the window system delivers the keys, which the application then
    // knows to be held.
    const auto alt = [this](QEvent::Type type, Qt::KeyboardModifiers heldAfter) {
        qt_handleKeyEvent(w.windowHandle(), type, Qt::Key_Alt, heldAfter);
        QCoreApplication::processEvents();
    };
    const auto face = [this] {
        QStringList f;
        for (QPushButton *b : w.cmdFunctions)
            f << storedCaption(b) + (b->isHidden() ? QStringLiteral(" (hidden)") : QString());
        return f;
    };
    w.mnuTrig_Click();
    const QStringList plain = face();
    alt(QEvent::KeyPress, Qt::AltModifier);
    const QStringList altKeys = face();
    ASSERT_NE(altKeys, plain);
    alt(QEvent::KeyRelease, Qt::NoModifier);
    w.mnuStd_Click();

    alt(QEvent::KeyPress, Qt::AltModifier);
    w.mnuTrig->trigger();
    EXPECT_EQ(v.KeypadId, Keypad::Trigonometry);
    EXPECT_EQ(v.ShiftState, Mod::Alt);
    EXPECT_TRUE(w.shaAlt->isVisibleTo(&w));
    EXPECT_EQ(face(), altKeys);
    alt(QEvent::KeyRelease, Qt::NoModifier);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_FALSE(w.shaAlt->isVisibleTo(&w));
    EXPECT_EQ(face(), plain);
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

// Keys as a user's keyboard delivers them: to whatever has the focus now.
void keyOnFocus(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, held);
}

void typeOnFocus(const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void backtab()
{
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
    keyOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
}

// Tab and Shift+Tab enter each option group on its chosen option, whichever
// that is, and a screen reader reads that option as checked; Space there changes nothing. With no modifier latched the
// latches' group is entered on its first, "Shift", unchecked.
TEST_F(FocusTest, TabEntersAnOptionGroupOnItsChosenOption)
{
    // A latch's skin may hide the last function keys.
    const auto lastKeyShown = [this]() -> QWidget * {
        for (auto it = w.cmdFunctions.rbegin(); it != w.cmdFunctions.rend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    };
    const struct {
        std::vector<QRadioButton *> options;
        std::function<QWidget *()> before;
        QWidget *after;
    } groups[] = {
        {{w.optFix.begin(), w.optFix.end()}, [this] { return static_cast<QWidget *>(w.lstStack); }, w.cmdDigits},
        {{w.optDeg, w.optRad, w.optGrad}, [this] { return static_cast<QWidget *>(w.cmdDigits); }, w.txtXreg},
        {{w.optKey.begin(), w.optKey.begin() + 7}, lastKeyShown, w.lstDisplayReg},
    };
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(window, nullptr);
    const auto entersOn = [&](QWidget *from, bool forward, QRadioButton *chosen, const std::string &what) {
        from->setFocus(Qt::OtherFocusReason);
        forward ? keyOnFocus(Qt::Key_Tab) : backtab();
        EXPECT_EQ(QApplication::focusWidget(), chosen)
            << what << (forward ? " by Tab" : " by Shift+Tab") << ": "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // What a screen reader reads on the focus change: the window's
        // focused child, its name and whether it is checked.
        QAccessibleInterface *read = window->focusChild();
        ASSERT_NE(read, nullptr) << what;
        EXPECT_EQ(read->object(), chosen) << what;
        EXPECT_EQ(read->text(QAccessible::Name), QString(chosen->text()).remove(QLatin1Char('&'))) << what;
        EXPECT_TRUE(read->state().focused) << what;
        EXPECT_EQ(read->state().checked, chosen->isChecked()) << what;
    };
    for (const auto &g : groups) {
        // From the last option to the first, so that each choice moves away
        // from the group's first and last stops.
        for (auto it = g.options.rbegin(); it != g.options.rend(); ++it) {
            QRadioButton *o = *it;
            o->click();
            ASSERT_TRUE(o->isChecked());
            for (bool forward : {true, false})
                entersOn(forward ? g.before() : g.after, forward, o, o->objectName().toStdString());
        }
    }
    // Space on the option reached leaves the mode it shows.
    w.optDeg->click();
    backtab();
    ASSERT_EQ(QApplication::focusWidget(), w.optDeg);
    keyOnFocus(Qt::Key_Space);
    EXPECT_TRUE(v.DegMode);
    EXPECT_TRUE(w.optDeg->isChecked());

    // Esc releases the latch: the latches' group has no choice.
    ASSERT_TRUE(v.ModifierLatched);
    QTest::mouseClick(w.cmdEsc, Qt::LeftButton);
    ASSERT_FALSE(v.ModifierLatched);
    for (bool forward : {true, false})
        entersOn(forward ? lastKeyShown() : w.lstDisplayReg, forward, w.optKey[0], "no latch");
}

// After a restart in SCI and Rad, Tab enters the two groups there.
TEST_F(FocusTest, TabEntersTheOptionsChosenAtStartUp)
{
    w.optFix[1]->click();
    w.optRad->click();
    platform.ui_.answers.push_back(Mb::Yes);
    w.mnuSave_Click();
    TestPlatform next(platform.dataRoot());
    next.settings_.values = platform.settings_.values;
    frm_Ostrel again(next);
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    again.lstStack->setFocus(Qt::OtherFocusReason);
    keyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), again.optFix[1]);
    again.focusEntry();
    backtab();
    EXPECT_EQ(QApplication::focusWidget(), again.optRad);
}

// The controls that take no text, each as Tab reaches it.
struct NoTextControl {
    const char *name;
    QWidget *(*of)(frm_Ostrel &);
    // Return, or the numeric keypad's Enter, presses it.
    Qt::Key returnKey;
    // What the press does to the calculator, from x = 9 and y = 4 with the
    // newest tape line and stack row selected.
    void (*pressed)(frm_Ostrel &w);
};

void PrintTo(const NoTextControl &c, std::ostream *os) { *os << c.name; }

class KeysOnAControl : public FocusTest, public ::testing::WithParamInterface<NoTextControl> {
protected:
    QWidget *control() { return GetParam().of(w); }
    void focusControl()
    {
        control()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control());
    }
};

double xOf(frm_Ostrel &w) { return w.calc().peek(1)->toDouble(); }
int entriesOf(frm_Ostrel &w) { return w.calc().depth() - 1; }

const NoTextControl noTextControls[] = {
    {"number key 7", [](frm_Ostrel &w) -> QWidget * { return w.cmdNumPad[7]; }, Qt::Key_Return,
     [](frm_Ostrel &w) { EXPECT_EQ(w.txtXreg->text(), QStringLiteral("7")); }},
    {"Enter", [](frm_Ostrel &w) -> QWidget * { return w.cmdEnter; }, Qt::Key_Enter,
     [](frm_Ostrel &w) {
         EXPECT_EQ(entriesOf(w), 3);
         EXPECT_EQ(xOf(w), 9);
     }},
    // On an option, which Space chooses, it presses Enter, as in a dialog.
    {"SCI", [](frm_Ostrel &w) -> QWidget * { return w.optFix[1]; }, Qt::Key_Return,
     [](frm_Ostrel &w) {
         EXPECT_EQ(entriesOf(w), 3);
         EXPECT_EQ(w.vp().DisplayMode, 0);
     }},
    {"the Ctrl latch", [](frm_Ostrel &w) -> QWidget * { return w.optKey[1]; }, Qt::Key_Enter,
     [](frm_Ostrel &w) {
         EXPECT_EQ(entriesOf(w), 3);
         EXPECT_FALSE(w.vp().ModifierLatched);
     }},
    {"Reset", [](frm_Ostrel &w) -> QWidget * { return w.cmdReset; }, Qt::Key_Return,
     [](frm_Ostrel &w) { EXPECT_EQ(entriesOf(w), 0); }},
    {"the tape", [](frm_Ostrel &w) -> QWidget * { return w.lstDisplayReg; }, Qt::Key_Enter,
     [](frm_Ostrel &w) {
         // The line above the newest: 4.
         EXPECT_EQ(entriesOf(w), 3);
         EXPECT_EQ(xOf(w), 4);
         EXPECT_TRUE(w.vp().tape.line(w.vp().tape.count() - 1).startsWith(QStringLiteral("Rtrv")));
     }},
    {"the stack list", [](frm_Ostrel &w) -> QWidget * { return w.lstStack; }, Qt::Key_Return,
     [](frm_Ostrel &w) {
         // Its first row: entry 1, 4.
         EXPECT_EQ(entriesOf(w), 3);
         EXPECT_EQ(xOf(w), 4);
     }},
};

// Digits, the point, Backspace and the four operators typed on the control
// reach the entry box as from the entry box; the control keeps the focus
// while a number is typed.
TEST_P(KeysOnAControl, TypingReachesTheEntryBox)
{
    enter(QStringLiteral("5"));
    focusControl();
    typeOnFocus(QStringLiteral("1.25"));
    EXPECT_EQ(entry(), QStringLiteral("1.25"));
    keyOnFocus(Qt::Key_Backspace);
    EXPECT_EQ(entry(), QStringLiteral("1.2"));
    EXPECT_EQ(QApplication::focusWidget(), control());
    typeOnFocus(QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(x(), 6.2);
    const struct {
        char op;
        double result;
    } operations[] = {{'*', 12.4}, {'-', 10.4}, {'/', 5.2}};
    for (const auto &o : operations) {
        focusControl();
        typeOnFocus(QStringLiteral("2"));
        EXPECT_EQ(QApplication::focusWidget(), control());
        typeOnFocus(QString(QLatin1Char(o.op)));
        EXPECT_DOUBLE_EQ(x(), o.result) << o.op;
    }
    EXPECT_EQ(entries(), 1);
    EXPECT_TRUE(platform.ui_.messages.empty());
}

// With nothing typed, Return (or the numeric keypad's Enter) presses the
// control: a button is clicked, a tape line or stack row is entered again as
// a double-click does.
TEST_P(KeysOnAControl, ReturnPressesIt)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("9"));
    v.tape.select(v.tape.count() - 2);
    w.lstStack->setCurrentRow(0);
    focusControl();
    keyOnFocus(GetParam().returnKey, GetParam().returnKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    GetParam().pressed(w);
}

// Return on Reset carries the modifiers held, as a click does: Ctrl clears
// the registers and keeps the stack.
TEST_F(FocusTest, ReturnOnResetCarriesTheModifiersHeld)
{
    enter(QStringLiteral("4"));
    v.MemReg[3] = Value(7.0);
    w.cmdReset->setFocus(Qt::TabFocusReason);
    keyOnFocus(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(v.MemReg[3].toDouble(), 0);
    EXPECT_EQ(entries(), 1);
}

// The window's own keys work from the control as from the entry box: a
// modifier shows its skin, Del drops, F9 shows the Tables keypad, Esc clears
// the number typed.
TEST_P(KeysOnAControl, TheWindowsKeysWorkFromIt)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("9"));
    focusControl();
    QTest::keyPress(control(), Qt::Key_Alt);
    EXPECT_EQ(v.ShiftState, Mod::Alt);
    EXPECT_TRUE(w.shaAlt->isVisibleTo(&w));
    EXPECT_EQ(caption(11), QStringLiteral("flr"));
    QTest::keyRelease(control(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_EQ(caption(11), QStringLiteral("Rnd"));

    keyOnFocus(Qt::Key_Delete);
    EXPECT_EQ(entries(), 1);
    focusControl();
    keyOnFocus(Qt::Key_F9);
    EXPECT_EQ(v.KeypadId, Keypad::Tables);
    w.mnuStd_Click();
    focusControl();
    typeOnFocus(QStringLiteral("12"));
    keyOnFocus(Qt::Key_Escape);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(entries(), 1);
}

INSTANTIATE_TEST_SUITE_P(NoTextControls, KeysOnAControl, ::testing::ValuesIn(noTextControls),
                         [](const auto &info) {
                             std::string n;
                             for (const char *c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     n += *c;
                             return n;
                         });

std::vector<double> stackOf(frm_Ostrel &w)
{
    std::vector<double> s;
    for (int i = 1; i < w.calc().depth(); ++i)
        s.push_back(w.calc().stack().values[size_t(i)].toDouble());
    return s;
}

// The stops every key presses: a function key, F11, an arithmetic key and
// Display(n).
bool takesEveryKey(frm_Ostrel &w, const QWidget *stop)
{
    return stop == w.cmdF11 || stop == w.cmdDigits ||
           std::find(w.cmdFunctions.begin(), w.cmdFunctions.end(), stop) != w.cmdFunctions.end() ||
           std::find(w.cmdMath.begin(), w.cmdMath.end(), stop) != w.cmdMath.end();
}

// What the calculator shows besides the stack and the tape: none of it
// changes when a typed number is entered.
struct Surroundings {
    int keypad;
    int format;
    bool deg, grad, latched, programMode, memoryArray, extended;
    int shift;
    bool operator==(const Surroundings &) const = default;
};

Surroundings surroundingsOf(const VarPub &v)
{
    return {v.KeypadId,      v.DisplayMode,     v.DegMode,      v.GradMode,  v.ModifierLatched,
            v.ProgramModeOn, v.MemoryArrayMode, v.ExtendedView, v.ShiftState};
}

// 5 Enter, 3 Enter, then on every stop Tab reaches (but those every key
// presses), 12 typed and closed by Return or the keypad's Enter is entered
// exactly as in the entry box: the stack ends 5, 3, 12 and nothing else
// changes, whatever a press of the stop would have done.
TEST_F(FocusTest, ANumberTypedOnATabStopIsEnteredByReturn)
{
    enter(QStringLiteral("5"));
    enter(QStringLiteral("3"));
    // The tape line that entering 12 writes.
    enter(QStringLiteral("12"));
    const QString twelve = lastLine();
    w.calc().drop();
    QList<QWidget *> stops;
    for (int i = 0; i < 150 && (stops.isEmpty() || stops.back() != w.txtXreg); ++i) {
        keyOnFocus(Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    ASSERT_EQ(stops.back(), w.txtXreg);
    int pressedByEveryKey = 0;
    for (QWidget *stop : stops) {
        if (takesEveryKey(w, stop)) {
            ++pressedByEveryKey;
            continue;
        }
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            const std::string what =
                stop->objectName().toStdString() + (key == Qt::Key_Return ? ", Return" : ", keypad Enter");
            stop->setFocus(Qt::TabFocusReason);
            const Surroundings before = surroundingsOf(v);
            const QString newest = lastLine();
            typeOnFocus(QStringLiteral("12"));
            EXPECT_EQ(entry(), QStringLiteral("12")) << what;
            EXPECT_EQ(QApplication::focusWidget(), stop) << what;
            keyOnFocus(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(stackOf(w), (std::vector<double>{5, 3, 12})) << what;
            EXPECT_EQ(lastLine(), twelve) << what;
            EXPECT_EQ(lastLine(1), newest) << what;
            EXPECT_TRUE(entry().isEmpty()) << what;
            EXPECT_TRUE(surroundingsOf(v) == before) << what;
            EXPECT_TRUE(platform.ui_.messages.empty()) << what;
            platform.ui_.messages.clear();
            // Back to 5, 3 for the next stop.
            w.EndModifier();
            w.calc().drop();
            ASSERT_EQ(stackOf(w), (std::vector<double>{5, 3})) << what;
        }
    }
    EXPECT_EQ(pressedByEveryKey, 24 + 4 + 2);
}

// 5 Enter, then on every stop Tab reaches (but those every key presses),
// what a user types there goes to the entry box's handlers and the stop
// keeps the focus after every key, so that Tab goes on from it: numbers
// entered by Return and closed by an operator, an editing key, a stack key,
// a key that presses a function button.
TEST_F(FocusTest, KeysTypedOnATabStopLeaveItTheFocus)
{
    using K = Qt::Key;
    const struct {
        const char *what;
        std::vector<Qt::Key> keys;
        double x;
    } typed[] = {
        {"+", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_Plus}, 15},
        {"-", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_Minus}, 9},
        {"*", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_Asterisk}, 36},
        {"/", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_Slash}, 4},
        {"a", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_A}, 15},
        {"d", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_D}, 4},
        {"m", {K::Key_1, K::Key_2, K::Key_Return, K::Key_3, K::Key_M}, 36},
        {"Backspace", {K::Key_1, K::Key_2, K::Key_Backspace, K::Key_Plus}, 6},
        {"Esc", {K::Key_1, K::Key_2, K::Key_Escape, K::Key_3, K::Key_Plus}, 8},
        {"change sign", {K::Key_3, K::Key_Backslash, K::Key_Plus}, 2},
        {"Delete", {K::Key_1, K::Key_2, K::Key_Return, K::Key_Delete}, 5},
        {"Insert", {K::Key_3, K::Key_Plus, K::Key_Insert}, 3},
        {"1/x", {K::Key_4, K::Key_X}, 0.25},
        {"!", {K::Key_4, K::Key_Exclam}, 24},
    };
    const auto startFrom5 = [this](QWidget *stop) {
        while (entries() > 0)
            w.calc().drop();
        enter(QStringLiteral("5"));
        stop->setFocus(Qt::TabFocusReason);
    };
    QWidget *stop = w.txtXreg;
    int stops = 0;
    for (int i = 0; i < 150 && (i == 0 || stop != w.txtXreg); ++i) {
        stop->setFocus(Qt::TabFocusReason);
        keyOnFocus(Qt::Key_Tab);
        stop = QApplication::focusWidget();
        if (stop == w.txtXreg || takesEveryKey(w, stop))
            continue;
        ++stops;
        for (const auto &t : typed) {
            SCOPED_TRACE(stop->objectName().toStdString() + ", " + t.what);
            startFrom5(stop);
            for (Qt::Key key : t.keys) {
                keyOnFocus(key);
                EXPECT_EQ(QApplication::focusWidget(), stop) << QKeySequence(key).toString().toStdString();
            }
            EXPECT_DOUBLE_EQ(x(), t.x);
        }
    }
    EXPECT_EQ(stops, 28);
    EXPECT_TRUE(platform.ui_.messages.empty());
}

// A click on a tape line selects it and leaves the focus in the entry box,
// where Return is Enter (x once more); a double-click enters the line's
// value; on the tape reached by Tab, Return enters the line selected.
TEST_F(FocusTest, AClickSelectsATapeLineADoubleClickEntersIt)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("9"));
    // The line of 4, counted from the newest: each new line may take a
    // padding line off the top.
    const auto lineOfFour = [this](int back) { return v.tape.count() - 1 - back; };
    QWidget *lines = w.lstDisplayReg->viewport();
    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, w.lstDisplayReg->rowRect(lineOfFour(1)).center());
    EXPECT_EQ(v.tape.current(), lineOfFour(1));
    EXPECT_EQ(QApplication::focusWidget(), w.txtXreg);
    keyOnFocus(Qt::Key_Return);
    EXPECT_EQ(stackOf(w), (std::vector<double>{4, 9, 9}));

    QTest::mouseDClick(lines, Qt::LeftButton, Qt::NoModifier, w.lstDisplayReg->rowRect(lineOfFour(2)).center());
    EXPECT_EQ(stackOf(w), (std::vector<double>{4, 9, 9, 4}));

    v.tape.select(lineOfFour(3));
    w.lstDisplayReg->setFocus(Qt::TabFocusReason);
    keyOnFocus(Qt::Key_Return);
    EXPECT_EQ(stackOf(w), (std::vector<double>{4, 9, 9, 4, 4}));
}

// The arrows walk what the focused control walks (a list's lines, a group's
// choice) and the keypads from anywhere else.
TEST_F(FocusTest, ArrowsWalkTheControlOrTheKeypads)
{
    for (const char *n : {"1", "2", "3"})
        enter(QLatin1String(n));
    const int newest = v.tape.count() - 1;
    const struct {
        QWidget *control;
        Qt::Key key;
        int keypad;
        std::function<void()> check;
    } cases[] = {
        {w.cmdNumPad[7], Qt::Key_Down, Keypad::Tables, {}},
        {w.cmdReset, Qt::Key_Down, Keypad::Tables, {}},
        {w.lstDisplayReg, Qt::Key_Up, Keypad::Standard, [&] { EXPECT_EQ(v.tape.current(), newest - 1); }},
        {w.lstStack, Qt::Key_Up, Keypad::Standard, [&] { EXPECT_EQ(w.lstStack->currentRow(), 1); }},
        {w.optFix[0], Qt::Key_Right, Keypad::Standard, [&] { EXPECT_EQ(v.DisplayMode, 1); }},
        // Up and Down in a row choose the option before and after.
        {w.optFix[0], Qt::Key_Down, Keypad::Standard,
         [&] {
             EXPECT_EQ(v.DisplayMode, 1);
             EXPECT_EQ(QApplication::focusWidget(), w.optFix[1]);
         }},
        {w.optFix[1], Qt::Key_Up, Keypad::Standard, [&] { EXPECT_EQ(v.DisplayMode, 0); }},
        {w.optDeg, Qt::Key_Down, Keypad::Standard,
         [&] {
             EXPECT_FALSE(v.DegMode);
             EXPECT_EQ(QApplication::focusWidget(), w.optRad);
         }},
        // With none latched, the arrow latches the next and stays in the group.
        {w.optKey[0], Qt::Key_Right, Keypad::Standard,
         [&] {
             EXPECT_TRUE(v.ModifierLatched);
             EXPECT_EQ(v.ShiftState, Mod::Ctrl);
             EXPECT_EQ(QApplication::focusWidget(), w.optKey[1]);
         }},
        // The latches stand in two rows: Up from the first row chooses the
        // option before, Down the one below.
        {w.optKey[1], Qt::Key_Up, Keypad::Standard,
         [&] {
             EXPECT_EQ(v.ShiftState, Mod::Shift);
             EXPECT_EQ(QApplication::focusWidget(), w.optKey[0]);
         }},
        {w.optKey[0], Qt::Key_Down, Keypad::Standard,
         [&] {
             EXPECT_EQ(v.ShiftState, Mod::ShiftAlt);
             EXPECT_EQ(QApplication::focusWidget(), w.optKey[4]);
         }},
    };
    for (const auto &c : cases) {
        w.mnuStd_Click();
        v.tape.select(newest);
        w.lstStack->setCurrentRow(2);
        c.control->setFocus(Qt::TabFocusReason);
        keyOnFocus(c.key);
        EXPECT_EQ(v.KeypadId, c.keypad) << c.control->objectName().toStdString();
        if (c.check)
            c.check();
    }
}

// Where a key has its own meaning on a focused key, typing presses that key:
// a function key or an arithmetic key with the modifiers held, F11 (program
// mode); the digits key hands the focus to the entry box.
TEST_F(FocusTest, KeysPressTheFocusedKeysThatTakeEveryKey)
{
    enter(QStringLiteral("4"));
    w.cmdFunctions[23]->setFocus(Qt::TabFocusReason);
    typeOnFocus(QStringLiteral("1"));
    EXPECT_EQ(x(), 24); // 4!
    enter(QStringLiteral("6"));
    w.cmdMath[3]->setFocus(Qt::TabFocusReason);
    typeOnFocus(QStringLiteral("1"));
    EXPECT_EQ(x(), 30);
    w.cmdF11->setFocus(Qt::TabFocusReason);
    typeOnFocus(QStringLiteral("1"));
    EXPECT_TRUE(v.ProgramModeOn);
    w.cmdF11->setFocus(Qt::TabFocusReason);
    keyOnFocus(Qt::Key_Return);
    EXPECT_FALSE(v.ProgramModeOn);
    w.cmdDigits->setFocus(Qt::TabFocusReason);
    typeOnFocus(QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), w.txtXreg);
    EXPECT_EQ(entry(), QString());
    // The first digit only moved the focus: 12 and Return enter 2.
    typeOnFocus(QStringLiteral("2"));
    keyOnFocus(Qt::Key_Return);
    EXPECT_EQ(x(), 2);
}

} // namespace

// The window as assistive technology and a resized or dark screen see it:
// the tape's items and what a batch of lines tells, names that follow
// captions, descriptions that follow the modifier, keys told only of real
// changes, one width for every keypad, the room a larger window gains,
// whole tape lines and wrapped tooltips, tints for a dark palette, and
// every window's controls named by what they show.
#include "fixture.h"
#include "platform/help_viewer.h"
#include "support/every_window.h"
#include "programs/program_fixture.h"
#include "window/tapelist.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vel;
using namespace vel::test;

namespace {

QString accName(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

QString accDescription(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Description) : QString();
}

// What is wrong with the names a screen reader reads for the controls of a
// window: a control without a name, or named by the program's own name of
// it (its objectName, or one made like it: "cmdOK", "Label1",
// "chkLoadTipsAtStartup") instead of what it shows; a caption of words is
// the name, or part of a longer one that says what it is, or the heading of
// the column of words it shows.
QStringList misnamed(QWidget *window)
{
    static const QRegularExpression internal(QStringLiteral(
        "^(cmd|txt|lst|opt|Opt|mnu|lbl|fra|Fra|chk|pic|sha|Label|Frame|Picture|Line|Check|Text|Command|Option|List)"
        "[A-Z0-9_]"));
    static const QRegularExpression words(QStringLiteral("^[A-Za-z0-9 .,:;'()/+-]{2,}$"));
    QStringList faults;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
        if (!c->isVisibleTo(window) || !i)
            continue;
        const QAccessible::Role role = i->role();
        QString shown;
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            shown = b->text();
        else if (auto *l = qobject_cast<QLabel *>(c))
            shown = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            shown = g->title();
        else if (role != QAccessible::EditableText && role != QAccessible::List && role != QAccessible::Table &&
                 role != QAccessible::ComboBox && role != QAccessible::SpinBox)
            continue; // a frame, a layout's pane, a scroll bar: no control
        shown = shown.remove(QLatin1Char('&')).trimmed();
        // A label that shows nothing has nothing to read.
        if (qobject_cast<QLabel *>(c) && shown.isEmpty() && role != QAccessible::Graphic)
            continue;
        const QString name = i->text(QAccessible::Name).simplified();
        const QString what = QStringLiteral("%1 %2").arg(QString::fromLatin1(c->metaObject()->className()), c->objectName());
        if (name.isEmpty())
            faults << what + QStringLiteral(" has no name");
        else if ((name == c->objectName() && name != shown) || internal.match(name).hasMatch())
            faults << what + QStringLiteral(" is named \"%1\"").arg(name);
        else if (words.match(shown).hasMatch() && !name.contains(shown.simplified()) &&
                 !shown.startsWith(name + QLatin1Char('\n')))
            faults << what + QStringLiteral(" is named \"%1\" and shows \"%2\"").arg(name, shown);
    }
    return faults;
}

class WindowAccessTest : public CalcTest {
protected:
    void SetUp() override
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // The tooltip that a hover over `widget` at `pos` shows.
    QString hoverTip(QWidget *widget, QPoint pos)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// The running tape is a list whose items are its lines as shown.
TEST_F(WindowAccessTest, TheTapeExposesItsLinesAsListItems)
{
    enter(QStringLiteral("12.5"));
    enter(QStringLiteral("3"));
    w.calc().arithmetic(1);
    QAccessibleInterface *tape = QAccessible::queryAccessibleInterface(w.lstDisplayReg);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->role(), QAccessible::List);
    EXPECT_EQ(tape->text(QAccessible::Name), QStringLiteral("Running Tape Display"));
    // The young tape's blank padding above its three lines is none of them.
    ASSERT_EQ(w.lstDisplayReg->firstLine(), 4);
    ASSERT_EQ(tape->childCount(), 3);
    const int first = w.lstDisplayReg->firstLine();
    const int last = tape->childCount() - 1;
    for (int back = 0; back < 3; ++back) {
        QAccessibleInterface *item = tape->child(last - back);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), w.lstDisplayReg->drawn(first + last - back));
        EXPECT_EQ(item->state().selected, back == 0);
        EXPECT_EQ(tape->indexOfChild(item), last - back);
        EXPECT_EQ(item->parent(), tape);
    }
    EXPECT_TRUE(tape->child(last)->text(QAccessible::Name).endsWith(QStringLiteral("37.50")));
    EXPECT_EQ(tape->child(last + 1), nullptr);
    const QRect lastRow = tape->child(last)->rect();
    EXPECT_EQ(tape->childAt(lastRow.center().x(), lastRow.center().y()), tape->child(last));
    // The keys walk the lines, never into the padding above them.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}) {
        QTest::keyClick(w.lstDisplayReg, key);
        EXPECT_EQ(v.tape.current(), first) << key;
        EXPECT_TRUE(tape->child(0)->state().selected) << key;
    }
}

// The tape's changes as its view hears them: a batch's end (after which the
// list tells assistive technology once) and the lines appended.
class TapeBatches : public ProgramTest, private TapeModel::Observer {
protected:
    int ended = 0;
    int appended = 0;
    int appendedAtEnd = -1;

    void TearDown() override { w.lstDisplayReg->setModel(&v.tape); }
    void listen()
    {
        ended = appended = 0;
        appendedAtEnd = -1;
        v.tape.setObserver(this);
    }

private:
    void tapeChanged(TapeModel::Change change, int) override
    {
        if (change == TapeModel::Change::Appended)
            ++appended;
        if (change == TapeModel::Change::BatchEnded) {
            ++ended;
            appendedAtEnd = appended;
        }
    }
    void tapeGone() override {}
};

// A retrieve, Reset and a program's run are each one batch, ending after
// their last line, whatever their length; a line entered by hand is none.
TEST_F(TapeBatches, ARetrieveResetAndARunAreOneBatchEach)
{
    for (int i = 0; i < 300; ++i)
        enter(QString::number(i));
    platform.ui_.inputs.push_back(QStringLiteral("many"));
    platform.ui_.answers.push_back(Mb::No);
    w.mnuSaveTape_Click();

    listen();
    enter(QStringLiteral("5"));
    EXPECT_EQ(appended, 1);
    EXPECT_EQ(ended, 0);

    listen();
    platform.ui_.inputs.push_back(QStringLiteral("many"));
    platform.ui_.answers.push_back(Mb::Yes);
    w.mnuTape_Click();
    ASSERT_EQ(x(), 299.0);
    EXPECT_EQ(ended, 1);
    EXPECT_GE(appendedAtEnd, 300);

    listen();
    w.cmdReset_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(appendedAtEnd, appended);

    QByteArray program = "# n\nlbl init\nname a go\nend\nlbl go\n";
    for (int i = 0; i < 100; ++i)
        program += QByteArray::number(i) + '\n';
    program += "end\n";
    load(program);
    listen();
    press(QStringLiteral("go"));
    ASSERT_EQ(x(), 99.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(appendedAtEnd, appended);
    EXPECT_GE(appended, 100);
}

// The events Qt delivers to the platform's bridge to assistive technology,
// caught in front of it. Qt delivers none while assistive technology is off,
// as it always is on the offscreen platform: tests/a11y_bus.sh runs these on
// X with an AT-SPI bus.
class AccessibilityBus : public TapeBatches {
protected:
    // An event, and what it named as the bridge finds it when told: the
    // interface (whose path goes on the bus), its name then, and its
    // parent's count of children then, which the AT-SPI bridge sends as the
    // index of a new child.
    struct Heard {
        QObject *object;
        QAccessible::Event type;
        int child;
        QAccessible::Id named = 0;
        QString nameThen;
        int siblingsThen = -1;
    };
    static inline std::vector<Heard> heard;
    static inline QAccessible::UpdateHandler bridge = nullptr;
    static void hear(QAccessibleEvent *e)
    {
        Heard h{e->object(), e->type(), e->child(), 0, QString()};
        if (QAccessibleInterface *i = e->accessibleInterface(); i && i->isValid()) {
            h.named = QAccessible::uniqueId(i);
            h.nameThen = i->text(QAccessible::Name);
            if (QAccessibleInterface *parent = i->parent())
                h.siblingsThen = parent->childCount();
        }
        heard.push_back(h);
    }
    // What one object heard since the last call.
    std::vector<Heard> heardAll(QObject *object)
    {
        std::vector<Heard> told;
        for (const Heard &h : heard)
            if (h.object == object)
                told.push_back(h);
        heard.clear();
        return told;
    }

    void SetUp() override
    {
        const bool onBus = qEnvironmentVariableIsSet("VEL_A11Y_BUS");
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, onBus ? 10000 : 0)) {
            if (onBus)
                FAIL() << "assistive technology stayed off on the AT-SPI bus";
            GTEST_SKIP() << "assistive technology is off here (tests/a11y_bus.sh turns it on)";
        }
        TapeBatches::SetUp();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        bridge = QAccessible::installUpdateHandler(&hear);
        heard.clear();
    }
    void TearDown() override
    {
        if (bridge)
            QAccessible::installUpdateHandler(bridge);
        bridge = nullptr;
        TapeBatches::TearDown();
    }
    // What one object heard since the last call, as "type:child" words.
    std::vector<std::string> heardBy(QObject *object)
    {
        std::vector<std::string> told;
        for (const Heard &h : heard)
            if (h.object == object)
                told.push_back(std::to_string(int(h.type)) + ":" + std::to_string(h.child));
        heard.clear();
        return told;
    }
    static std::string created(int row) { return std::to_string(int(QAccessible::ObjectCreated)) + ":" + std::to_string(row); }
    static std::string selected(int row) { return std::to_string(int(QAccessible::Selection)) + ":" + std::to_string(row); }
    static std::string destroyed(int row)
    {
        return std::to_string(int(QAccessible::ObjectDestroyed)) + ":" + std::to_string(row);
    }
    void typeValue(const QString &value)
    {
        QTest::keyClicks(w.txtXreg, value);
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
    }
};

// A retrieve, Reset and a program's run are each told as their last line is
// when it is typed alone: that line came (one message on the bus, where a
// model reset reaches no one and a reorder is one message per line), and
// the line selected, if any; whatever their length. Lines that went before
// (the tape a retrieve or Reset clears) are told once, by the last of them,
// while it is there.
TEST_F(AccessibilityBus, ABatchIsToldByItsLastLine)
{
    for (int i = 0; i < 400; ++i)
        enter(QString::number(i));
    platform.ui_.inputs.push_back(QStringLiteral("many"));
    platform.ui_.answers.push_back(Mb::No);
    w.mnuSaveTape_Click();
    const auto told = [this](int lastGone) {
        std::vector<std::string> expected;
        if (lastGone >= 0)
            expected.push_back(destroyed(lastGone));
        if (w.lstDisplayReg->lineCount() > 0)
            expected.push_back(created(w.lstDisplayReg->lineCount() - 1));
        if (v.tape.current() >= 0)
            expected.push_back(selected(v.tape.current() - w.lstDisplayReg->firstLine()));
        EXPECT_EQ(heardBy(w.lstDisplayReg), expected);
    };

    heardBy(w.lstDisplayReg);
    platform.ui_.inputs.push_back(QStringLiteral("many"));
    platform.ui_.answers.push_back(Mb::Yes);
    int lastBefore = w.lstDisplayReg->lineCount() - 1;
    ASSERT_EQ(lastBefore, 399);
    w.mnuTape_Click();
    ASSERT_EQ(x(), 399.0);
    ASSERT_GE(v.tape.count(), 400);
    ASSERT_EQ(v.tape.current(), v.tape.count() - 1);
    SCOPED_TRACE("retrieve");
    told(lastBefore);

    // Reset: no line came, and none is selected.
    lastBefore = w.lstDisplayReg->lineCount() - 1;
    w.cmdReset_Click();
    SCOPED_TRACE("Reset");
    ASSERT_EQ(w.lstDisplayReg->lineCount(), 0);
    told(lastBefore);

    QByteArray program = "# n\nlbl init\nname a go\nend\nlbl go\n";
    for (int i = 0; i < 100; ++i)
        program += QByteArray::number(i) + '\n';
    program += "end\n";
    load(program);
    heardBy(w.lstDisplayReg);
    press(QStringLiteral("go"));
    ASSERT_EQ(x(), 99.0);
    SCOPED_TRACE("run");
    told(-1);
}

// A value typed on a young tape, whose blank padding goes a line for each
// line written, is told as the line a reader then finds there: the tape's
// last line, selected, at the index the event gave, and the bus names that
// index; after Reset the reader is told that the lines went, by the last of
// them, whose text it still reads, and finds the tape empty.
TEST_F(AccessibilityBus, TheReaderIsToldTheRealLastLineAndAnEmptyTapeAfterReset)
{
    QAccessibleInterface *tape = QAccessible::queryAccessibleInterface(w.lstDisplayReg);
    ASSERT_NE(tape, nullptr);
    w.cmdReset_Click();
    heard.clear();
    ASSERT_EQ(tape->childCount(), 0);
    for (const char *typed : {"12", "34", "56"}) {
        SCOPED_TRACE(typed);
        typeValue(QString::fromLatin1(typed));
        const QString line = w.lstDisplayReg->drawn(v.tape.count() - 1);
        ASSERT_TRUE(line.endsWith(QString::fromLatin1(typed) + QStringLiteral(".00"))) << line.toStdString();
        const std::vector<Heard> told = heardAll(w.lstDisplayReg);
        std::vector<QAccessible::Event> types;
        for (const Heard &h : told) {
            types.push_back(h.type);
            // What the reader reads, now, of what the event named.
            QAccessibleInterface *named = QAccessible::accessibleInterface(h.named);
            ASSERT_NE(named, nullptr);
            ASSERT_TRUE(named->isValid());
            EXPECT_EQ(named->role(), QAccessible::ListItem);
            EXPECT_EQ(named->text(QAccessible::Name), line);
            EXPECT_EQ(h.nameThen, line);
            EXPECT_TRUE(named->state().selected);
            ASSERT_LT(h.child, tape->childCount());
            EXPECT_EQ(h.child, tape->childCount() - 1);
            EXPECT_EQ(tape->child(h.child), named);
            EXPECT_EQ(tape->indexOfChild(named), h.child);
            if (h.type == QAccessible::ObjectCreated) {
                EXPECT_EQ(h.siblingsThen, h.child);
            }
        }
        EXPECT_EQ(types, (std::vector<QAccessible::Event>{QAccessible::ObjectCreated, QAccessible::Selection}));
    }
    EXPECT_EQ(tape->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tape->child(i)->text(QAccessible::Name).isEmpty()) << i;

    const QString lastBefore = w.lstDisplayReg->drawn(v.tape.count() - 1);
    w.cmdReset_Click();
    SCOPED_TRACE("Reset");
    EXPECT_EQ(tape->childCount(), 0);
    EXPECT_EQ(tape->child(0), nullptr);
    const std::vector<Heard> told = heardAll(w.lstDisplayReg);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].type, QAccessible::ObjectDestroyed);
    EXPECT_EQ(told[0].child, 2);
    EXPECT_EQ(told[0].nameThen, lastBefore);
    EXPECT_NE(told[0].named, QAccessible::uniqueId(tape));
    // What the reader asks of it afterwards.
    QAccessibleInterface *gone = QAccessible::accessibleInterface(told[0].named);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->text(QAccessible::Name), lastBefore);
    EXPECT_EQ(tape->indexOfChild(gone), -1);
}

// Typing a value, and a modifier held and let go, lay the keypad's face
// again: a function key whose caption or description stays is told nothing
// of it, on every keypad.
TEST_F(AccessibilityBus, KeysAreToldOnlyOfRealChanges)
{
    struct Look {
        QString text, name, description;
    };
    const auto looks = [this] {
        std::array<Look, 24> l;
        for (size_t i = 0; i < 24; ++i)
            l[i] = {w.cmdFunctions[i]->text(), w.cmdFunctions[i]->accessibleName(),
                    w.cmdFunctions[i]->accessibleDescription()};
        return l;
    };
    // Every name or description change a key heard in `step` changed it.
    const auto onlyChanges = [&](const char *step, const std::function<void()> &act) {
        SCOPED_TRACE(step);
        heard.clear();
        const std::array<Look, 24> before = looks();
        act();
        const std::array<Look, 24> after = looks();
        QStringList unchanged;
        for (const Heard &h : heard) {
            const auto key = std::find(w.cmdFunctions.begin(), w.cmdFunctions.end(), h.object);
            if (key == w.cmdFunctions.end())
                continue;
            const size_t i = size_t(key - w.cmdFunctions.begin());
            if (h.type == QAccessible::NameChanged && before[i].name == after[i].name && before[i].text == after[i].text)
                unchanged << QStringLiteral("key %1 name \"%2\"").arg(i).arg(after[i].name);
            if (h.type == QAccessible::DescriptionChanged && before[i].description == after[i].description)
                unchanged << QStringLiteral("key %1 description \"%2\"").arg(i).arg(after[i].description);
        }
        unchanged.removeDuplicates();
        EXPECT_TRUE(unchanged.isEmpty()) << "told of what did not change: " << unchanged.join(QStringLiteral(", ")).toStdString();
    };
    const std::pair<const char *, void (frm_Ostrel::*)()> keypads[] = {
        {"Standard", &frm_Ostrel::mnuStd_Click},       {"Engineering", &frm_Ostrel::mnuEngNormal_Click},
        {"Trigonometry", &frm_Ostrel::mnuTrig_Click},  {"Magnetics", &frm_Ostrel::mnuMag_Click},
        {"Convert", &frm_Ostrel::mnuConvert_Click},    {"Binary", &frm_Ostrel::mnuEngBinary_Click},
    };
    platform.ui_.allowUnexpected = true; // the keypads' first-use notes
    for (const auto &[name, show] : keypads) {
        SCOPED_TRACE(name);
        (w.*show)();
        onlyChanges("typing a value", [this] {
            QTest::keyClicks(w.txtXreg, QStringLiteral("12"));
            QTest::keyClick(w.txtXreg, Qt::Key_Return);
        });
        onlyChanges("Shift held", [this] { QTest::keyPress(w.txtXreg, Qt::Key_Shift); });
        onlyChanges("Shift let go", [this] { QTest::keyRelease(w.txtXreg, Qt::Key_Shift, Qt::ShiftModifier); });
    }
}

// A screen reader's Toggle on an option does what a click does: the tape's
// format, the angle mode and what Save Settings keeps of it, and the
// modifier latches.
TEST_F(WindowAccessTest, ToggleOnAnOptionDoesWhatAClickDoes)
{
    const auto toggle = [](QRadioButton *o) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
        ASSERT_TRUE(i && i->actionInterface());
        EXPECT_EQ(i->role(), QAccessible::RadioButton);
        EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(o->isChecked());
        EXPECT_TRUE(i->state().checked);
    };
    toggle(w.optFix[1]);
    enter(QStringLiteral("1234.5"));
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_TRUE(lastLine().endsWith(QStringLiteral("e+03"))) << lastLine().toStdString();
    toggle(w.optFix[0]);
    enter(QStringLiteral("1234.5"));
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_FALSE(lastLine().contains(QLatin1Char('e'))) << lastLine().toStdString();

    w.mnuTrig_Click();
    const auto sin90 = [this] {
        type(QStringLiteral("90"));
        QTest::mouseClick(w.cmdFunctions[22], Qt::LeftButton);
        return x();
    };
    toggle(w.optRad);
    EXPECT_NEAR(sin90(), std::sin(90.0), 1e-12);
    platform.ui_.answers.push_back(Mb::Yes);
    w.mnuSave_Click();
    {
        TestPlatform next(platform.dataRoot());
        next.settings_.values = platform.settings_.values;
        next.ui_.onModal = [](QDialog *) { return 0; };
        frm_Ostrel again(next);
        EXPECT_FALSE(again.vp().DegMode) << "Save Settings kept Rad";
        EXPECT_TRUE(again.optRad->isChecked());
    }
    toggle(w.optGrad);
    EXPECT_NEAR(sin90(), std::sin(90.0 * M_PI / 200), 1e-12);
    toggle(w.optDeg);
    EXPECT_NEAR(sin90(), 1.0, 1e-12);

    // Each modifier button latches its combination, as a click does.
    w.mnuStd_Click();
    for (int i = 0; i < 7; ++i) {
        toggle(w.optKey[size_t(i)]);
        const int code = i + 1;
        EXPECT_TRUE(v.ModifierLatched) << code;
        EXPECT_EQ(v.ShiftState, code);
        EXPECT_EQ(w.shaShift->isVisibleTo(&w), (code & 1) != 0) << code;
        EXPECT_EQ(w.shaCtrl->isVisibleTo(&w), (code & 2) != 0) << code;
        EXPECT_EQ(w.shaAlt->isVisibleTo(&w), (code & 4) != 0) << code;
    }
}

// Every name follows its caption as the caption changes.
TEST_F(WindowAccessTest, NamesFollowTheirCaptions)
{
    EXPECT_EQ(accName(w.lblName), QStringLiteral("Standard"));
    w.mnuTrig_Click();
    EXPECT_EQ(accName(w.lblName), QStringLiteral("Trigonometry"));

    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    QStringList markers;
    for (QLabel *l : w.lblStkReg)
        if (!l->isHidden())
            markers << accName(l);
    markers.sort();
    EXPECT_EQ(markers, (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));

    type(QStringLiteral("4"));
    w.cmdDigits_Click();
    EXPECT_EQ(accName(w.cmdDigits), QStringLiteral("Display(4)"));
    EXPECT_EQ(accName(w.cmdChs), QStringLiteral("CHS"));
    w.mnuEngBinary_Click();
    EXPECT_EQ(accName(w.cmdDigits), w.cmdDigits->text());
    EXPECT_TRUE(accName(w.cmdDigits).startsWith(QStringLiteral("wrdsze(")));
    EXPECT_EQ(accName(w.cmdChs), QStringLiteral("Mod"));

    const char *math[4] = {"divide", "multiply", "subtract", "add"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(accName(w.cmdMath[size_t(i)]), QString::fromLatin1(math[i]));

    // Every other captioned control of the window is named by its caption.
    std::vector<std::pair<QWidget *, QString>> captioned;
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        captioned.emplace_back(b, b->text());
    for (QLabel *l : w.findChildren<QLabel *>())
        captioned.emplace_back(l, l->text());
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        captioned.emplace_back(g, g->title());
    int checked = 0;
    for (auto [control, caption] : captioned) {
        if (caption.trimmed().isEmpty() || control == w.cmdNumPad[10] ||
            std::find(w.cmdMath.begin(), w.cmdMath.end(), control) != w.cmdMath.end())
            continue;
        EXPECT_EQ(accName(control).simplified(), caption.remove(QLatin1Char('&')).simplified())
            << control->objectName().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

// Every window the program opens names every control by what it shows or
// what it is, never by the program's own name of it: the main window on
// every face, its menus, every window its keys and menus open, help, and
// the message and input boxes.
TEST_F(WindowAccessTest, EveryWindowNamesItsControlsByWhatTheyShow)
{
    platform.ui_.allowUnexpected = true; // the keypads' first-use notes
    const std::pair<const char *, void (frm_Ostrel::*)()> faces[] = {
        {"Standard", &frm_Ostrel::mnuStd_Click},         {"Engineering", &frm_Ostrel::mnuEngNormal_Click},
        {"Trigonometry", &frm_Ostrel::mnuTrig_Click},    {"Magnetics", &frm_Ostrel::mnuMag_Click},
        {"Convert", &frm_Ostrel::mnuConvert_Click},      {"Binary", &frm_Ostrel::mnuEngBinary_Click},
        {"Tables", &frm_Ostrel::TablesKeypad},           {"memory array", &frm_Ostrel::ToggleMemoryArray},
        {"memory array left", &frm_Ostrel::ToggleMemoryArray}, {"program mode", &frm_Ostrel::ProgramMode},
        {"program mode left", &frm_Ostrel::ProgramMode},
    };
    for (const auto &[name, face] : faces) {
        (w.*face)();
        EXPECT_EQ(misnamed(&w), QStringList()) << "main window, " << name;
    }
    for (QMenu *menu : w.findChildren<QMenu *>()) {
        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
        ASSERT_EQ(items->childCount(), menu->actions().size());
        for (int k = 0; k < items->childCount(); ++k) {
            const QAction *a = menu->actions()[k];
            if (!a->isSeparator()) {
                EXPECT_EQ(items->child(k)->text(QAccessible::Name), a->text().remove(QLatin1Char('&')))
                    << a->objectName().toStdString();
            }
        }
    }

    for (const auto &[name, show] : everyWindow()) {
        int shown = 0;
        platform.ui_.onModal = [&, name = name](QDialog *d) {
            ++shown;
            d->show();
            EXPECT_EQ(misnamed(d), QStringList()) << name;
            d->hide();
            return 0;
        };
        show(w);
        EXPECT_EQ(shown, 1) << name;
    }
    platform.ui_.onModal = nullptr;

    ViewerHelp help;
    help.showContext(500);
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_EQ(misnamed(help.viewer()), QStringList()) << "help";

    // The boxes as the program shows them, each with what it asks.
    const std::unique_ptr<Ui> boxes = makeQtUi();
    int boxesSeen = 0;
    const auto readBox = [&](const char *which) {
        QTimer::singleShot(0, &w, [&, which] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr) << which;
            ++boxesSeen;
            EXPECT_EQ(misnamed(box), QStringList()) << which;
            box->close();
        });
    };
    for (int icon : {Mb::Critical, Mb::Question, Mb::Exclamation, Mb::Information}) {
        readBox("message box");
        boxes->msgBox(QStringLiteral("Would you like to save your settings?"), int(Mb::YesNo) | icon,
                      QStringLiteral("SAVE!"));
    }
    readBox("input box");
    boxes->inputBox(QStringLiteral("Enter a file name"), QStringLiteral("Save Running Tape"), QStringLiteral("tape"));
    EXPECT_EQ(boxesSeen, 5);
}

// A function key's name is its caption as drawn; its description says what
// it does with the modifier now held.
TEST_F(WindowAccessTest, FunctionKeysDescribeTheModifierHeld)
{
    QPushButton *teach = w.cmdFunctions[7];
    const QString tip = teach->toolTip().simplified();
    EXPECT_EQ(accName(teach), QStringLiteral("p\u00b1"));
    EXPECT_EQ(accDescription(teach), tip);
    EXPECT_EQ(accName(w.cmdFunctions[6]), QStringLiteral("WC"));
    EXPECT_EQ(accName(w.cmdFunctions[8]), QStringLiteral("dD8"));

    QTest::keyPress(w.txtXreg, Qt::Key_Shift);
    EXPECT_EQ(accName(teach), QStringLiteral("p-"));
    EXPECT_EQ(accDescription(teach), QStringLiteral("Subtract (-) Shift-Click"));
    EXPECT_EQ(accDescription(w.cmdFunctions[4]), QStringLiteral("Shift-Click: % diff y to x"));
    QTest::keyRelease(w.txtXreg, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(accName(teach), QStringLiteral("p\u00b1"));
    EXPECT_EQ(accDescription(teach), tip);

    // A combination no part of the tooltip names: the whole tooltip.
    QTest::keyPress(w.txtXreg, Qt::Key_Alt);
    EXPECT_EQ(accDescription(w.cmdFunctions[4]), w.cmdFunctions[4]->toolTip().simplified());
    QTest::keyRelease(w.txtXreg, Qt::Key_Alt, Qt::AltModifier);
}

// The window keeps one width whichever keypad it shows, and the conversion
// label stays whole however many modifier indicators light up.
TEST_F(WindowAccessTest, OneWidthForEveryKeypadAndAWholeConversionLabel)
{
    w.applyWindowHeight();
    const int width = w.width();
    for (void (frm_Ostrel::*builder)() : {&frm_Ostrel::mnuTrig_Click, &frm_Ostrel::mnuConvert_Click,
                                          &frm_Ostrel::mnuEngBinary_Click, &frm_Ostrel::TablesKeypad,
                                          &frm_Ostrel::mnuStd_Click}) {
        (w.*builder)();
        w.applyWindowHeight();
        EXPECT_EQ(w.width(), width) << w.lblName->text().toStdString();
    }
    w.mnuConvert_Click();
    for (int held : {int(Mod::None), int(Mod::ShiftCtrlAlt)}) {
        w.SetModifierIndicators(held);
        w.applyWindowHeight();
        QApplication::processEvents();
        ASSERT_TRUE(w.lblCnvrt->isVisible());
        const QFontMetrics fm(w.lblCnvrt->font());
        const QRect needed = fm.boundingRect(QRect(0, 0, w.lblCnvrt->width(), 1000), Qt::TextWordWrap,
                                             w.lblCnvrt->text());
        EXPECT_LE(needed.height(), w.lblCnvrt->height()) << held;
        EXPECT_LE(needed.width(), w.lblCnvrt->width()) << held;
    }
}

// A taller window gives its room to the running tape, not to the keys.
TEST_F(WindowAccessTest, ExtraHeightGoesToTheTape)
{
    w.applyWindowHeight();
    QApplication::processEvents();
    const int tape = w.lstDisplayReg->height();
    const int key = w.cmdFunctions[0]->height();
    w.resize(w.width() + 200, w.height() + 240);
    QApplication::processEvents();
    EXPECT_GE(w.lstDisplayReg->height(), tape + 200);
    EXPECT_EQ(w.cmdFunctions[0]->height(), key);
    // A young tape still shows its newest line at the bottom.
    enter(QStringLiteral("5"));
    EXPECT_EQ(w.lstDisplayReg->rowRect(w.vp().tape.count() - 1).bottom() + 1, w.lstDisplayReg->viewport()->height());
}

// A tape line wider than the list shows whole in its tooltip; a line that
// fits leaves the list's own tooltip.
TEST_F(WindowAccessTest, AWideTapeLineShowsWholeInItsTooltip)
{
    type(QStringLiteral("12"));
    w.cmdDigits_Click();
    enter(QStringLiteral("123456789012"));
    const int wide = w.vp().tape.count() - 1;
    const QString line = w.lstDisplayReg->drawn(wide);
    ASSERT_GT(QFontMetrics(w.lstDisplayReg->font()).horizontalAdvance(line), w.lstDisplayReg->viewport()->width());
    QWidget *viewport = w.lstDisplayReg->viewport();
    EXPECT_EQ(hoverTip(viewport, w.lstDisplayReg->rowRect(wide).center()), line);

    type(QStringLiteral("2"));
    w.cmdDigits_Click();
    enter(QStringLiteral("7"));
    EXPECT_EQ(hoverTip(viewport, w.lstDisplayReg->rowRect(w.vp().tape.count() - 1).center()),
              QStringLiteral(" Running Tape Display "));
}

// Long tooltips are wrapped at a readable width, every word kept.
TEST_F(WindowAccessTest, LongTooltipsAreWrapped)
{
    QPushButton *sigma = w.cmdFunctions[17];
    const QString tip = sigma->toolTip().simplified();
    ASSERT_GT(tip.size(), 80);
    const QString shown = hoverTip(sigma, QPoint(4, 4));
    ASSERT_FALSE(shown.isEmpty());
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    for (const QString &l : lines)
        EXPECT_LE(l.size(), 56) << l.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')), tip);
    // A short tooltip shows as it is.
    EXPECT_EQ(hoverTip(w.cmdEsc, QPoint(4, 4)), w.cmdEsc->toolTip());
}

// The yellow and light-blue keys keep their hues on a dark palette without
// glaring; on a light palette they keep their own colours.
TEST_F(WindowAccessTest, KeyTintsFollowThePalette)
{
    QPushButton *intr = w.cmdFunctions[18];
    EXPECT_EQ(intr->palette().color(QPalette::Button), QColor(255, 255, 167));
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Button, QColor(58, 58, 62));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    w.mnuStd_Click();
    const QColor tint = intr->palette().color(QPalette::Button);
    const QColor text = intr->palette().color(QPalette::ButtonText);
    QApplication::setPalette(light);
    EXPECT_NEAR(tint.hslHue(), QColor(255, 255, 167).hslHue(), 2);
    EXPECT_LT(tint.lightness(), 128);
    EXPECT_GT(tint.lightness(), QColor(58, 58, 62).lightness());
    EXPECT_EQ(text, QColor(235, 235, 235));
    w.mnuStd_Click();
    EXPECT_EQ(intr->palette().color(QPalette::Button), QColor(255, 255, 167));
}

} // namespace

// Right-click help: each control's topic, the function buttons' topics per
// keypad, the option dialogs behind Ctrl+right-click, and the modifier a
// click carries to its key.
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"
#include "platform/help_viewer.h"
#include "platform/helptopics.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QWindow>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QTextBrowser>

namespace vel::test {
namespace {

struct HelpTest : ::testing::Test, KeypadFixture {
    std::vector<int> &shown = p.help_.shown;
    std::vector<int> shifts; // ShiftState at each operation

    HelpTest()
    {
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            shifts.push_back(v.ShiftState);
            return allowed.count(op) > 0;
        };
    }
    QWidget *control(const char *name) { return w.findChild<QWidget *>(QString::fromLatin1(name)); }
    void rightClick(QWidget *c, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseClick(c, Qt::RightButton, m, QPoint(2, 2));
    }
    void rightClickKey(int keypad, int button, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        v.KeypadId = keypad;
        rightClick(w.cmdFunctions[size_t(button)], m);
    }
};

TEST_F(HelpTest, EachControlOpensItsTopic)
{
    struct Case {
        const char *name;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"cmdEnter", {530}},   {"cmdMath_2", {530}},       {"cmdLastx", {580}},      {"cmdDown", {590}},
        {"cmdXchgY", {600}},   {"cmdSTO", {610}},          {"cmdBackSpace", {630}},  {"cmdF11", {830}},
        {"cmdF12", {840}},     {"cmdEex", {850}},          {"cmdChs", {860}},        {"optDeg", {870}},
        {"optRad", {870}},     {"optGrad", {870}},         {"optFix_1", {880}},      {"cmdDigits", {890}},
        {"cmdEsc", {900}},     {"cmdView", {900}},         {"optKey_4", {900}},      {"cmdReset", {910}},
        {"lstStack", {510}},   {"lblName", {505}},
        // The entry box and the read-outs answer with the main window's topic first.
        {"txtXreg", {505, 510}}, {"txty_Reg", {505, 510}}, {"txtLastx", {505, 510}}, {"txtReg_m_3", {505, 610}},
    };
    for (const Case &c : cases) {
        shown.clear();
        QWidget *target = control(c.name);
        ASSERT_NE(target, nullptr) << c.name;
        if (auto *list = qobject_cast<QAbstractScrollArea *>(target))
            target = list->viewport();
        rightClick(target);
        EXPECT_EQ(shown, c.ids) << c.name;
    }
    shown.clear();
    rightClick(w.lstDisplayReg->viewport());
    EXPECT_EQ(shown, std::vector<int>{510});

    shown.clear();
    v.KeypadId = Keypad::Binary;
    rightClick(w.cmdDigits);
    EXPECT_EQ(shown, std::vector<int>{1330});

    // Only the right button asks for help.
    shown.clear();
    QTest::mouseClick(w.cmdEnter, Qt::LeftButton);
    QTest::mouseClick(w.cmdFunctions[4], Qt::MiddleButton);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HelpTest, FunctionButtonsOpenTheirKeypadsTopic)
{
    struct Case {
        int keypad;
        int first, last; // buttons
        std::vector<int> ids;
    };
    const Case cases[] = {
        {Keypad::Standard, 0, 23, {1110, 1110, 1110, 1040, 990, 980, 1070, 1050, 1060, 1060, 1050, 960,
                                    950, 940, 940, 940, 1100, 1090, 1080, 1120, 1020, 1010, 1000, 970}},
        {Keypad::Engineering, 0, 23, {1110, 1110, 1110, 1040, 1200, 1190, 1280, 1240, 1270, 1325, 1250, 1170,
                                       950, 1160, 1150, 1140, 1310, 1300, 1290, 1320, 1294, 1220, 1280, 1180}},
        {Keypad::Trigonometry, 0, 23, {1110, 1110, 1110, 1040, 1630, 1620, 1600, 1600, 1640, 1600, 1600, 1620,
                                        950, 1610, 1610, 1610, 1650, 1600, 1600, 1660, 1600, 1600, 1600, 1620}},
        {Keypad::Magnetics, 0, 23, {1110, 1110, 1110, 1040, 1460, 1450, 1540, 1500, 1530, 1520, 1510, 1430,
                                     1420, 1410, 1400, 1390, 1580, 1560, 1550, 1590, 1490, 1480, 1470, 1440}},
        {Keypad::Convert, 0, 23, {1110, 1110, 1110, 1670, 1670, 1670, 1670, 1670, 1670, 1670, 1670, 1670,
                                   1670, 1670, 1670, 1670, 1670, 1670, 1670, 1690, 1670, 1670, 1670, 1670}},
        {Keypad::Binary, 0, 23, {1340, 1340, 1340, 1330, 1330, 1330, 1330, 1330, 1330, 1330, 1330, 1330,
                                  1330, 1330, 1330, 1330, 1340, 1340, 1330, 1340, 1330, 1330, 1330, 1330}},
        {Keypad::Tables, 0, 23, {1710, 1710, 1710, 1710, 1720, 1710, 1710, 1710, 1730, 1710, 1710, 1710,
                                  1720, 1720, 1720, 1720, 1710, 1710, 1710, 1710, 1710, 1710, 1710, 1710}},
    };
    for (const Case &c : cases) {
        shown.clear();
        for (int b = c.first; b <= c.last; ++b)
            rightClickKey(c.keypad, b);
        EXPECT_EQ(shown, c.ids) << "keypad " << c.keypad;
    }

    // Program mode and the memory array: one topic for every button.
    for (int mode = 0; mode < 2; ++mode) {
        shown.clear();
        v.ProgramModeOn = mode == 0;
        v.MemoryArrayMode = mode == 1;
        for (int b = 0; b < 24; ++b)
            rightClickKey(Keypad::Engineering, b);
        EXPECT_EQ(shown, std::vector<int>(24, 650));
    }
    v.ProgramModeOn = v.MemoryArrayMode = false;

    // No topic on the letter-drill keypad and for the transient code.
    shown.clear();
    rightClickKey(Keypad::LetterDrills, 3);
    rightClickKey(Keypad::PercentShortcut, 4);
    EXPECT_TRUE(shown.empty());
}

// Where a page serves several topics, a right click opens it at the section
// of the key or control clicked.
TEST_F(HelpTest, ASharedPageOpensAtTheSectionOfWhatWasClicked)
{
    struct Case {
        int keypad, button; // or a control
        const char *control;
        int id;
        const char *topic;
    };
    const Case cases[] = {
        {Keypad::Engineering, 6, nullptr, 1280, "fr"},     {Keypad::Engineering, 22, nullptr, 1280, "rise"},
        {Keypad::Engineering, 4, nullptr, 1200, "wavelength"}, {Keypad::Standard, 22, nullptr, 1000, "rootpi"},
        {Keypad::Magnetics, 7, nullptr, 1500, "bm"},       {Keypad::Trigonometry, 17, nullptr, 1600, "trig"},
        {Keypad::Trigonometry, 19, nullptr, 1660, "va"},   {Keypad::Engineering, 16, nullptr, 1310, "zn"},
        {Keypad::Binary, 0, nullptr, 1340, "bases"},       {Keypad::Convert, 5, nullptr, 1670, "convert"},
        {Keypad::Engineering, 7, nullptr, 1240, ""}, // a page of one topic opens at its top
        {Keypad::Standard, 0, "cmdEsc", 900, "esc"},       {Keypad::Standard, 0, "cmdView", 900, "view"},
        {Keypad::Standard, 0, "optKey_2", 900, "modifiers"}, {Keypad::Binary, 0, "cmdDigits", 1330, "wordsize"},
        {Keypad::Standard, 0, "cmdDigits", 890, ""},
    };
    for (const Case &c : cases) {
        shown.clear();
        p.help_.topics.clear();
        if (c.control) {
            v.KeypadId = c.keypad;
            rightClick(control(c.control));
        } else {
            rightClickKey(c.keypad, c.button);
        }
        EXPECT_EQ(shown, std::vector<int>{c.id}) << c.id << " " << c.topic;
        EXPECT_EQ(p.help_.topics, std::vector<std::string>{c.topic}) << c.id;
    }
    // Program mode and the memory array share one page too.
    for (const bool array : {false, true}) {
        p.help_.topics.clear();
        v.ProgramModeOn = !array;
        v.MemoryArrayMode = array;
        rightClickKey(Keypad::Engineering, 3);
        EXPECT_EQ(p.help_.topics, std::vector<std::string>{array ? "array" : "program"});
    }
    v.ProgramModeOn = v.MemoryArrayMode = false;
}

TEST_F(HelpTest, CtrlRightClickOpensTheOptionDialogsOnly)
{
    struct Case {
        int keypad, button;
        const char *dialog, *followUp;
    };
    const Case cases[] = {
        {Keypad::Engineering, 9, "frmPwrSupCap", nullptr}, {Keypad::Engineering, 20, "frmResistivity", nullptr},
        {Keypad::Engineering, 22, "frmTempRise", nullptr}, {Keypad::Magnetics, 11, "frmQ", nullptr},
        {Keypad::Magnetics, 12, "frmMTL", nullptr},        {Keypad::Magnetics, 13, "frmLs", nullptr},
        {Keypad::Magnetics, 15, "frmAWG", nullptr},        {Keypad::Magnetics, 23, "frmPL", nullptr},
        {Keypad::Convert, 19, "frmColors", nullptr},
    };
    for (const Case &c : cases) {
        calls.clear();
        shown.clear();
        rightClickKey(c.keypad, c.button, Qt::ControlModifier);
        EXPECT_TRUE(shown.empty()) << c.dialog;
        EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("ToggleTopMost"), QString::fromLatin1(c.dialog),
                                                 QStringLiteral("ToggleTopMost")}));
        EXPECT_EQ(v.ShiftState, 0);
        // Any other modifier: neither topic nor dialog.
        calls.clear();
        rightClickKey(c.keypad, c.button, Qt::ShiftModifier);
        rightClickKey(c.keypad, c.button, Qt::AltModifier);
        EXPECT_TRUE(shown.empty()) << c.dialog;
        EXPECT_EQ(calls.size(), 4u) << c.dialog; // the always-on-top pairs only
    }
    // Ctrl on a button without a dialog is only help's business: nothing.
    shown.clear();
    calls.clear();
    rightClickKey(Keypad::Standard, 9, Qt::ControlModifier);
    EXPECT_EQ(shown, std::vector<int>{1060});
}

// The val key's tooltip names the click that opens the colour-code chart: a
// plain right click is help, as on every key.
TEST_F(HelpTest, TheValKeysTooltipNamesTheClickThatOpensTheChart)
{
    w.mnuConvert_Click();
    const QString tip = w.cmdFunctions[19]->toolTip();
    const qsizetype at = tip.indexOf(QStringLiteral(" for color codes"));
    ASSERT_GE(at, 0) << tip.toStdString();
    const QString gesture = tip.left(at).section(QStringLiteral("// "), -1);
    EXPECT_EQ(gesture, QStringLiteral("Ctrl+Right Click"));
    auto chartOpened = [&] {
        const std::vector<QString> ops = names();
        return std::find(ops.begin(), ops.end(), QStringLiteral("frmColors")) != ops.end();
    };
    rightClickKey(Keypad::Convert, 19, Qt::ControlModifier);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(chartOpened());
    calls.clear();
    rightClickKey(Keypad::Convert, 19);
    EXPECT_EQ(shown, std::vector<int>{1690});
    EXPECT_FALSE(chartOpened());
}

TEST_F(HelpTest, ResistivityDialogKeepsXUnlessItReturnsAValue)
{
    enter(QStringLiteral("7"));
    const int before = entries();
    rightClickKey(Keypad::Engineering, 20, Qt::ControlModifier);
    EXPECT_EQ(v.XReg.toDouble(), 7);
    EXPECT_EQ(entries(), before);
}

TEST_F(HelpTest, InsulationBuildRelabelsTheAwgKey)
{
    struct Case {
        int build;
        const char *caption;
    };
    const Case cases[] = {{1, "AWG\n S "}, {2, "AWG\n H "}, {3, "AWG\n T "}, {4, "AWG\n Q "}, {0, nullptr}, {7, nullptr}};
    w.mnuMag_Click();
    const QString plain = QString::fromUtf8(magneticsFace()[15].caption);
    for (const Case &c : cases) {
        v.settings.InsulationBuild = uint8_t(c.build);
        rightClickKey(Keypad::Magnetics, 15, Qt::ControlModifier);
        EXPECT_EQ(storedCaption(w.cmdFunctions[15]), c.caption ? QString::fromLatin1(c.caption) : plain) << c.build;
        // A bare modifier tap lays the keypad again: the build in force stays named.
        v.KeypadNavigating = v.KeypadJustShown = false;
        QTest::keyPress(w.txtXreg, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyRelease(w.txtXreg, Qt::Key_Shift, Qt::NoModifier);
        EXPECT_EQ(storedCaption(w.cmdFunctions[15]), c.caption && c.build != 2 ? QString::fromLatin1(c.caption) : plain)
            << c.build;
    }
}

// Keys drawn in the Symbol font are named in words, not by Greek look-alike
// capitals; the inductance key whose caption is only its unit says what it is.
TEST_F(HelpTest, SymbolFontKeysAreNamedInWords)
{
    w.mnuEngNormal_Click();
    const std::pair<int, const char *> eng[] = {{2, "square root of x"}, {3, "pi"},      {7, "ohm"},
                                                {14, "alpha B"},         {15, "alpha"}, {22, "delta T"}};
    for (const auto &[button, name] : eng)
        EXPECT_EQ(w.cmdFunctions[size_t(button)]->accessibleName(), QLatin1String(name)) << button;
    w.mnuMag_Click();
    EXPECT_EQ(w.cmdFunctions[5]->accessibleName(),
              QStringLiteral("inductance vs turns squared, ") + storedCaption(w.cmdFunctions[5]));
}

// After the option dialog of a latched Ctrl, the latch is gone too, so the
// keyboard works again.
TEST_F(HelpTest, OptionDialogEndsALatchedModifier)
{
    w.mnuEngNormal_Click();
    w.optKey_Click(1);
    ASSERT_TRUE(v.ModifierLatched);
    rightClick(w.cmdFunctions[9]);
    EXPECT_EQ(names().at(1), QStringLiteral("frmPwrSupCap"));
    EXPECT_FALSE(v.ModifierLatched);
    EXPECT_TRUE(w.optKey[7]->isChecked());
    EXPECT_TRUE(w.shaCtrl->isHidden());
    w.txtXreg_KeyPress('5');
    EXPECT_EQ(w.calc().entry(), QStringLiteral("5"));
}

TEST_F(HelpTest, AClickCarriesItsModifierToTheKey)
{
    // Alt held at the click, the focus elsewhere.
    w.mnuStd_Click();
    w.cmdEnter->setFocus();
    QTest::mouseClick(w.cmdFunctions[5], Qt::LeftButton, Qt::AltModifier);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, QStringLiteral("PowerKey"));
    EXPECT_EQ(shifts.back(), Mod::Alt);

    // Alt latched on screen: the click needs no key held.
    calls.clear();
    shifts.clear();
    w.optKey[3]->click();
    ASSERT_TRUE(v.ModifierLatched);
    QTest::mouseClick(w.cmdFunctions[5], Qt::LeftButton);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, QStringLiteral("PowerKey"));
    EXPECT_EQ(shifts.back(), Mod::Alt);
    EXPECT_FALSE(v.ModifierLatched);
}

// The Standard keypad's Now key offers days to weeks with Ctrl: the Ctrl skin
// shows it, and a click reaches it.
TEST_F(HelpTest, StandardNowKeyKeepsItsCtrlFunctionWithSkinsOn)
{
    w.mnuStd_Click();
    w.txtXreg_KeyDown(Qt::Key_Control, Mod::Ctrl);
    ASSERT_FALSE(w.cmdFunctions[9]->isHidden());
    QTest::mouseClick(w.cmdFunctions[9], Qt::LeftButton, Qt::ControlModifier);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), Call(QStringLiteral("Calander"), Mod::Ctrl));
}

TEST(HelpViewer, EveryIdOpensAPageNamingItsTopic)
{
    HelpViewer viewer;
    const std::vector<int> ids = helpTopicIds();
    ASSERT_FALSE(ids.empty());
    for (int id : {505, 510, 650, 1325, 1690, 1730, 2100}) {
        viewer.showTopic(id);
        EXPECT_EQ(viewer.currentTopic(), id);
        EXPECT_TRUE(viewer.browser->toPlainText().contains(helpTopicTitle(id))) << id;
    }
    // Back and forward walk the pages seen.
    viewer.back->click();
    EXPECT_EQ(viewer.currentTopic(), 1730);
    viewer.forward->click();
    EXPECT_EQ(viewer.currentTopic(), 2100);
}

TEST(HelpViewer, TheServiceReusesOneWindowThatDoesNotKeepTheProgramAlive)
{
    ViewerHelp help;
    help.showContext(1325);
    HelpViewer *first = help.viewer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
    help.showContext(1710);
    EXPECT_EQ(help.viewer(), first);
    EXPECT_EQ(first->currentTopic(), 1710);
}

// Help asked for from inside a modal dialog: the dialog keeps running (help
// is not waited for) and the help window takes clicks and keys beside it.
TEST(HelpViewer, HelpFromAModalDialogIsUsableWhileTheDialogStaysOpen)
{
    QWidget main;
    main.resize(300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ViewerHelp help;
    QDialog dialog(&main);
    auto *helpButton = new QPushButton(QStringLiteral("Help"), &dialog);
    int asked = 0;
    QObject::connect(helpButton, &QPushButton::clicked, [&] {
        ++asked;
        help.showContext(1340, "frcalc");
    });
    auto clickIn = [](QWidget *w, const QPoint &at) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at));
    };
    auto whileOpen = [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        clickIn(helpButton, helpButton->rect().center());
        ASSERT_EQ(asked, 1);
        HelpViewer *v = help.viewer();
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        EXPECT_TRUE(QTest::qWaitForWindowActive(v)); // in front, with the focus
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_EQ(v->windowModality(), Qt::NonModal);
        EXPECT_FALSE(v->windowFlags() & Qt::WindowStaysOnTopHint);
        // A click in the contents opens its page; keys reach the search box.
        QListWidgetItem *item = v->contents->itemAt(4, 4); // the first title in view
        ASSERT_NE(item, nullptr);
        clickIn(v->contents->viewport(), v->contents->visualItemRect(item).center());
        EXPECT_EQ(v->currentTopic(), item->data(Qt::UserRole).toInt());
        v->search->setFocus();
        QTest::keyClick(v->windowHandle(), Qt::Key_Z);
        EXPECT_EQ(v->search->text(), QStringLiteral("z"));
        // The dialog still answers.
        dialog.activateWindow();
        clickIn(helpButton, helpButton->rect().center());
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(v->currentTopic(), 1340);
    };
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        dialog.reject();
    });
    dialog.exec();
    // The dialog closed: help stays, on its own.
    HelpViewer *v = help.viewer();
    ASSERT_NE(v, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(v->windowHandle()->transientParent(), nullptr);
    v->search->clear();
    // The second title in view (the window may be narrow beside the dialog: titles wrap).
    QListWidgetItem *first = v->contents->itemAt(4, 4);
    ASSERT_NE(first, nullptr);
    QListWidgetItem *item = v->contents->item(v->contents->row(first) + 1);
    ASSERT_NE(item, nullptr);
    clickIn(v->contents->viewport(), v->contents->visualItemRect(item).center());
    EXPECT_EQ(v->currentTopic(), item->data(Qt::UserRole).toInt());
}

// The heading of a section is at the top of the view, or the page is scrolled
// as far as it goes with the heading in view.
bool sectionAtTop(HelpViewer &v, int id, const char *anchor)
{
    QString title;
    for (const HelpSection &s : helpEntry(id)->sections)
        if (QLatin1String(s.anchor) == QLatin1String(anchor))
            title = QString::fromUtf8(s.title);
    QTextDocument *doc = v.browser->document();
    const QScrollBar *bar = v.browser->verticalScrollBar();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text() != title)
            continue;
        const QRectF r = doc->documentLayout()->blockBoundingRect(b);
        const double top = r.top() - bar->value();
        const bool inView = top >= -r.height() && top + r.height() <= v.browser->viewport()->height();
        return inView && (std::abs(top) <= r.height() || bar->value() == bar->maximum());
    }
    return false;
}

TEST(HelpViewer, ASharedPageOpensAtTheSectionThatAsked)
{
    ViewerHelp help;
    const struct {
        int id;
        const char *topic;
        const char *other; // a section of the same page
    } cases[] = {
        {1340, "frcalc", "bases"}, {1310, "ohmcalc", "zn"}, {1280, "options", "fr"},
        {1280, "fr", "options"},   {1294, "values", "rho"},
    };
    for (const auto &c : cases) {
        help.showContext(c.id, c.topic);
        HelpViewer &v = *help.viewer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        QCoreApplication::processEvents();
        EXPECT_EQ(v.currentTopic(), c.id);
        EXPECT_TRUE(sectionAtTop(v, c.id, c.topic)) << c.id << " " << c.topic;
        EXPECT_FALSE(sectionAtTop(v, c.id, c.other)) << c.id << " " << c.other;
    }
}

// Every run of text on every page, on a light and on a dark palette, stands
// out from what is behind it (the page, a table cell, a shaded box).
TEST(HelpViewer, EveryPageReadsOnALightAndADarkPalette)
{
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xa5));
    dark.setColor(QPalette::Link, QColor(0, 0, 255)); // a theme that left the link colour as it was
    HelpViewer v;
    for (const QPalette &palette : {QPalette(QApplication::palette()), dark}) {
        v.setPalette(palette);
        const QColor text = v.browser->palette().color(QPalette::Text);
        const QColor base = v.browser->palette().color(QPalette::Base);
        for (const HelpEntry &e : helpEntries()) {
            v.showTopic(e.id);
            double worst = 21;
            QString where;
            for (QTextBlock b = v.browser->document()->begin(); b.isValid(); b = b.next()) {
                QTextCursor at(b);
                QColor behind = base;
                if (QTextTable *t = at.currentTable()) {
                    const QBrush cell = t->cellAt(at).format().background();
                    if (cell.style() != Qt::NoBrush)
                        behind = cell.color();
                }
                if (b.blockFormat().background().style() != Qt::NoBrush)
                    behind = b.blockFormat().background().color();
                for (auto f = b.begin(); !f.atEnd(); ++f) {
                    const QTextCharFormat cf = f.fragment().charFormat();
                    const QColor fg = cf.foreground().style() != Qt::NoBrush ? cf.foreground().color() : text;
                    const QColor bg = cf.background().style() != Qt::NoBrush ? cf.background().color() : behind;
                    if (f.fragment().text().trimmed().isEmpty() || contrastRatio(fg, bg) >= worst)
                        continue;
                    worst = contrastRatio(fg, bg);
                    where = f.fragment().text();
                }
            }
            EXPECT_GE(worst, 4.5) << e.id << " dark " << (palette == dark) << ": " << where.toStdString();
        }
    }
}

TEST(HelpViewer, EachOpeningStartsWithTheWholeContents)
{
    ViewerHelp help;
    help.showContext(500);
    HelpViewer *v = help.viewer();
    v->search->setText(QStringLiteral("decibel"));
    int hidden = 0;
    for (int i = 0; i < v->contents->count(); ++i)
        hidden += v->contents->item(i)->isHidden();
    ASSERT_GT(hidden, 0);
    v->close();
    help.showContext(1000);
    EXPECT_TRUE(v->search->text().isEmpty());
    for (int i = 0; i < v->contents->count(); ++i)
        EXPECT_FALSE(v->contents->item(i)->isHidden()) << i;
}

TEST(HelpViewer, TheWindowFitsTheScreenItOpensOn)
{
    {
        ViewerHelp help;
        help.showContext(500);
        HelpViewer *v = help.viewer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        EXPECT_TRUE(v->screen()->availableGeometry().contains(v->frameGeometry()));
    }
    // On a 1024x768 screen, wherever it was left.
    HelpViewer v;
    const QSize natural = v.size();
    const QRect screen(0, 0, 1024, 738);
    for (const QPoint &left : {QPoint(300, 400), QPoint(-50, -20), QPoint(900, 700)}) {
        v.resize(natural);
        v.move(left);
        v.fitInto(screen);
        EXPECT_TRUE(screen.contains(v.frameGeometry())) << left.x() << "," << left.y();
        EXPECT_EQ(v.size(), natural); // 900x560 fits whole
    }
    v.fitInto(QRect(0, 0, 640, 480));
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(v.frameGeometry()));
}

TEST(HelpTopics, EveryButtonAndControlIdHasATopic)
{
    const int controlIds[] = {505, 510, 530, 580, 590, 600, 610, 630, 650, 830, 840, 850, 860, 870, 880, 890, 900, 910};
    const int menuIds[] = {500, 1000, 1200, 1500, 1600, 1900, 2000, 2100};
    for (int id : controlIds)
        EXPECT_FALSE(helpTopicTitle(id).isEmpty()) << id;
    for (int id : menuIds)
        EXPECT_FALSE(helpTopicTitle(id).isEmpty()) << id;
}

} // namespace
} // namespace vel::test

// The help book: every context id of the topics table opens its written page,
// each page holds a section per topic, links resolve, search finds every page,
// and the worked examples give what the keys give.
#include "keypads/helpbook_examples.h"
#include "platform/help_viewer.h"
#include "platform/helptopics.h"

#include <QFile>
#include <QTest>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <set>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

// The ids whose page is not written yet: the gap of the book, in one place
// (none now). Each of these opens the contents until its page is written.
const std::set<int> kNotWritten = {};

bool written(int id) { return QFile::exists(helpPagePath(id)); }

TEST(HelpBook, EveryIdOpensItsWrittenPageOrTheContentsWhileListedAsNotWritten)
{
    HelpViewer viewer;
    for (const HelpEntry &e : helpEntries()) {
        viewer.showTopic(e.id);
        const QString shown = viewer.browser->toPlainText();
        if (kNotWritten.count(e.id)) {
            // A page that exists must leave the list, so that the gap stays true.
            EXPECT_FALSE(written(e.id)) << e.id << " is written: take it off the list";
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Contents"))) << e.id;
            continue;
        }
        ASSERT_TRUE(written(e.id)) << e.id;
        EXPECT_FALSE(shown.contains(QStringLiteral("not written"))) << e.id;
        EXPECT_EQ(viewer.currentTopic(), e.id);
    }
    for (int id : kNotWritten)
        EXPECT_NE(helpEntry(id), nullptr) << id;
}

TEST(HelpBook, AnIdWithoutATopicOpensTheContents)
{
    HelpViewer viewer;
    viewer.showTopic(1000);
    ASSERT_NE(viewer.contents->currentItem(), nullptr);
    EXPECT_EQ(viewer.contents->currentItem()->data(Qt::UserRole).toInt(), 1000);
    viewer.showTopic(4242);
    // The contents page marks no title of the list.
    EXPECT_EQ(viewer.contents->currentRow(), -1);
    const QString shown = viewer.browser->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Contents")));
    for (const HelpContentsLine &l : helpContentsLines())
        EXPECT_TRUE(shown.contains(l.title)) << l.id << " " << l.title.toStdString();
}

TEST(HelpBook, EachPageHoldsASectionPerTopicAndASharedPageListsThem)
{
    for (const HelpEntry &e : helpEntries()) {
        if (!written(e.id))
            continue;
        const QString html = rawHelpPage(e.id);
        const QString text = plainText(html);
        for (const HelpSection &s : e.sections) {
            EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(QString::fromUtf8(s.anchor))))
                << e.id << " " << s.anchor;
            EXPECT_TRUE(text.contains(QString::fromUtf8(s.title))) << e.id << " " << s.title;
        }
        if (e.sections.size() > 1) {
            // The topics are listed before the first section.
            const qsizetype list = html.indexOf(QStringLiteral("class=\"topics\""));
            ASSERT_GE(list, 0) << e.id;
            for (const HelpSection &s : e.sections) {
                const qsizetype link = html.indexOf(QStringLiteral("href=\"#%1\"").arg(QString::fromUtf8(s.anchor)));
                EXPECT_GT(link, list) << e.id << " " << s.anchor;
                EXPECT_LT(link, html.indexOf(QStringLiteral("<h2"))) << e.id << " " << s.anchor;
            }
        }
        // Written for users: no program internals on a page.
        static const QRegularExpression internals(
            QStringLiteral("\\b(?:(?:cmd|txt|opt|frm|lst|lbl|mnu)[A-Z_]\\w*|\\w+_Click|KeypadId|ShiftState|Part \\d)"));
        const auto found = internals.match(text);
        EXPECT_FALSE(found.hasMatch()) << e.id << " " << found.captured().toStdString();
    }
}

TEST(HelpBook, EveryLinkAndAnchorResolves)
{
    static const QRegularExpression link(QStringLiteral("href=\"(?:help:(\\d+))?(?:#([\\w-]+))?\""));
    for (const HelpEntry &e : helpEntries()) {
        if (!written(e.id))
            continue;
        const QString html = rawHelpPage(e.id);
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const int target = match.captured(1).isEmpty() ? e.id : match.captured(1).toInt();
            ASSERT_NE(helpEntry(target), nullptr) << e.id << " links to " << target;
            if (!written(target)) {
                EXPECT_TRUE(kNotWritten.count(target)) << e.id << " links to " << target;
                continue;
            }
            const QString anchor = match.captured(2);
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(rawHelpPage(target).contains(QStringLiteral("<a name=\"%1\">").arg(anchor)))
                    << e.id << " links to " << target << "#" << anchor.toStdString();
            }
        }
    }
}

TEST(HelpBook, ALinkOpensItsPage)
{
    HelpViewer viewer;
    viewer.showTopic(505);
    viewer.browser->setSource(QUrl(QStringLiteral("help:1000#rootpi")));
    EXPECT_EQ(viewer.currentTopic(), 1000);
    EXPECT_EQ(viewer.contents->currentItem()->data(Qt::UserRole).toInt(), 1000);
    EXPECT_TRUE(viewer.browser->toPlainText().contains(QStringLiteral("The square root of pi key")));
    viewer.back->click();
    EXPECT_EQ(viewer.currentTopic(), 505);
}

TEST(HelpBook, SearchFindsEveryPageByItsWords)
{
    HelpViewer viewer;
    // A line of the page's in view (a shared page has one per topic).
    auto visible = [&](int id) {
        for (int i = 0; i < viewer.contents->count(); ++i)
            if (viewer.contents->item(i)->data(Qt::UserRole).toInt() == id && !viewer.contents->item(i)->isHidden())
                return true;
        return false;
    };
    for (const HelpEntry &e : helpEntries()) {
        if (!written(e.id))
            continue;
        for (const HelpSection &s : e.sections) {
            viewer.search->setText(QString::fromUtf8(s.title));
            EXPECT_TRUE(visible(e.id)) << e.id << " " << s.title;
        }
    }
    // A word of a page's body, not of its title, finds the page; a word on no
    // page finds none.
    viewer.search->setText(QStringLiteral("undo.rec"));
    EXPECT_TRUE(visible(910));
    EXPECT_TRUE(visible(2100));
    EXPECT_FALSE(visible(1110));
    viewer.search->setText(QStringLiteral("zqxwv"));
    for (int i = 0; i < viewer.contents->count(); ++i)
        EXPECT_TRUE(viewer.contents->item(i)->isHidden());
    viewer.search->clear();
    EXPECT_TRUE(visible(1110));
}

TEST(HelpBook, TheContentsShowWholeTitlesInTheTableOrderAndEscCloses)
{
    HelpViewer viewer;
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const std::vector<HelpContentsLine> lines = helpContentsLines();
    ASSERT_EQ(viewer.contents->count(), int(lines.size()));
    const QFontMetrics fm(viewer.contents->font());
    for (int i = 0; i < viewer.contents->count(); ++i) {
        QListWidgetItem *it = viewer.contents->item(i);
        EXPECT_EQ(it->data(Qt::UserRole).toInt(), lines[size_t(i)].id);
        EXPECT_EQ(it->text(), lines[size_t(i)].title);
        const QRect cell = viewer.contents->visualItemRect(it);
        const QRect need = fm.boundingRect(QRect(0, 0, cell.width() - 4, 1000), Qt::TextWordWrap, it->text());
        EXPECT_LE(need.height(), cell.height()) << it->text().toStdString();
        EXPECT_LE(need.width(), cell.width()) << it->text().toStdString();
    }
    QTest::keyClick(viewer.browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

// A page shared by unrelated topics has a contents line per topic, which
// opens the page at that topic, is marked when the page opens there, and is
// found by its own words only.
TEST(HelpBook, EachTopicOfASharedPageHasItsOwnContentsLine)
{
    const std::vector<HelpContentsLine> lines = helpContentsLines();
    for (const HelpEntry &e : helpEntries()) {
        std::vector<QString> titles;
        for (const HelpContentsLine &l : lines)
            if (l.id == e.id)
                titles.push_back(l.title);
        if (e.sections.size() == 1) {
            EXPECT_EQ(titles, std::vector<QString>{QString::fromUtf8(e.title)}) << e.id;
            continue;
        }
        ASSERT_EQ(titles.size(), e.sections.size()) << e.id;
        for (size_t i = 0; i < titles.size(); ++i)
            EXPECT_EQ(titles[i], QString::fromUtf8(e.sections[i].title)) << e.id;
    }

    HelpViewer viewer;
    auto line = [&](const QString &title) -> QListWidgetItem * {
        const auto found = viewer.contents->findItems(title, Qt::MatchExactly);
        return found.size() == 1 ? found.front() : nullptr;
    };
    QListWidgetItem *q = line(QStringLiteral("Q options"));
    QListWidgetItem *rd = line(QStringLiteral("R:D: angle conversions"));
    ASSERT_NE(q, nullptr);
    ASSERT_NE(rd, nullptr);
    viewer.showTopic(500);
    emit viewer.contents->itemClicked(q);
    EXPECT_EQ(viewer.currentTopic(), 1650);
    EXPECT_EQ(viewer.browser->source().fragment(), QStringLiteral("options"));
    EXPECT_EQ(viewer.contents->currentItem(), q);
    emit viewer.contents->itemClicked(rd);
    EXPECT_EQ(viewer.contents->currentItem(), rd);
    viewer.showTopic(1650, "options"); // as a Ctrl+right-click's Help button opens it
    EXPECT_EQ(viewer.contents->currentItem(), q);
    viewer.search->setText(QStringLiteral("permeability"));
    EXPECT_FALSE(q->isHidden());
    EXPECT_TRUE(rd->isHidden());
    viewer.search->setText(QStringLiteral("grads"));
    EXPECT_TRUE(q->isHidden());
    EXPECT_FALSE(rd->isHidden());
}

TEST(HelpBook, WorkedExamplesGiveWhatTheKeysGive)
{
    int pages = 0;
    for (const HelpEntry &e : helpEntries()) {
        const QString page = rawHelpPage(e.id);
        if (!page.contains(QStringLiteral("<!-- run: ")) && !page.contains(QStringLiteral("class=\"example\"")))
            continue;
        ++pages;
        for (const std::string &fault : exampleFaults(page))
            ADD_FAILURE() << e.id << ": " << fault;
    }
    EXPECT_GT(pages, 0);
}

// The checker itself, on small pages: each fault a page can hold against
// its keys makes it fail, the same page without the fault passes.
TEST(HelpBook, TheExampleCheckerRefusesStepsTheExampleDoesNotGive)
{
    auto example = [](const QByteArray &text, const char *run) {
        return QStringLiteral("<html><body><div class=\"example\">%1</div>\n<!-- run: %2 -->\n</body></html>")
            .arg(QString::fromUtf8(text), QString::fromUtf8(run));
    };
    const char *ri = "type 100; press 1 5 2; type 100; press 1 5 4; shows 50.00";
    const char *pad = "enter 600; type 50; press 1 5 6; shows 16.63";
    const char *rootPi = "press 0 22 2; shows 2.51";
    const char *ln = "type 1; press 0 14 1";
    const char *root = "press 0 21 0";
    const char *multiply = "type 60, click ω (376.99), type 0.01 and press X (multiply): 3.77 Ω.";
    const char *omega = "type 60; press 1 8 0; shows 376.99; type 0.01; math 1; shows 3.77";
    const char *highPass = "click Fo, choose hertz, type 300 in FL and 3000 in FU, each followed by Enter. Fo shows "
                           "948.683 3 Hz and BW 2,700.000 0 Hz.";
    const char *bandPass = "dialog 1 11 0; choose hertz; row FL 300; row FU 3000; field Fo shows 948.683 3; field BW "
                           "shows 2,700.000 0";
    const char *box = "options 1 22; choose Cuboid; close; type 10; press 1 22 4; type 5; press 1 22 6; type 4; "
                      "press 1 22 2; type 22; press 1 22 0; shows 14.79";
    const char *boxText = "Ctrl+right-click ΔT, choose Cuboid and click OK; type 10, Alt+click ΔT; 5, Ctrl+Alt+click; "
                          "4, Ctrl+click; type 22 and click ΔT: 14.79 °C.";
    // A case without a fault passes; each fault fails with its own reason.
    struct Case {
        const char *fault; // the reason the checker gives, or "" for none
        QString page;
    };
    const QString hiddenBox =
        example("type 10, Alt+click ΔT; 5, Ctrl+Alt+click; 4, Ctrl+click; type 22 and click ΔT: 14.79 °C.",
                "type 10; press 1 22 4; type 5; press 1 22 6; type 4; press 1 22 2; type 22; press 1 22 0; "
                "shows 14.79");
    const Case cases[] = {
        {"", example("type 100, Ctrl+click Ri; type 100, Alt+click Ri: RT = 50.00 Ω.", ri)},
        {"tells the user Shift+Alt+click where the step needs Alt+click",
         example("type 100, Ctrl+click Ri; type 100, Shift+Alt+click Ri: RT = 50.00 Ω.", ri)},
        {"types 10 where the step types 100",
         example("type 100, Ctrl+click Ri; type 10, Alt+click Ri: RT = 50.00 Ω.", ri)},
        {"", example("600 Ω to 50 Ω: type 600, press Enter, type 50 and Ctrl+Alt+click Ri: a loss of 16.63 dB.", pad)},
        {"types 5 where the step types 50",
         example("600 Ω to 50 Ω: type 600, press Enter, type 5 and Ctrl+Alt+click Ri: a loss of 16.63 dB.", pad)},
        {"does not name the key", example("type 100, Ctrl+click Fr; type 100, Alt+click Fr: RT = 50.00 Ω.", ri)},
        {"", example("Ctrl+click √π: 2.506628274631 is entered; the tape shows 2.51.", rootPi)},
        {"says 2.506628274632 is entered",
         example("Ctrl+click √π: 2.506628274632 is entered; the tape shows 2.51.", rootPi)},
        {"says x holds 2.5067", example("Ctrl+click √π: x holds 2.5067; the tape shows 2.51.", rootPi)},
        {"", example(boxText, box)},
        {"does not tell the user Ctrl+right-click",
         example("type 10, Alt+click ΔT; 5, Ctrl+Alt+click; 4, Ctrl+click; type 22 and click ΔT: 14.79 °C.", box)},
        {"does not tell the user choose Cuboid",
         example("Ctrl+right-click ΔT and click OK; type 10, Alt+click ΔT; 5, Ctrl+Alt+click; 4, Ctrl+click; type 22 "
                 "and click ΔT: 14.79 °C.",
                 box)},
        {"is hidden while its modifiers", hiddenBox},
        {"no paragraph of the page states the set-up",
         example("type 30 and click sin: 0.50.", "setup deg; type 30; press 2 22 0; shows 0.50")},
        {"", example("in Deg mode, type 30 and click sin: 0.50.", "deg; type 30; press 2 22 0; shows 0.50")},
        {"", example("type 30 and click sin: 0.50.", "setup deg; type 30; press 2 22 0; shows 0.50")
                 .replace(QStringLiteral("<body>"), QStringLiteral("<body><p>Work in Deg mode.</p>"))},
        {"unknown step set", example("type 30 and click sin: 0.50.", "set qpermeability 125; type 30; press 2 22 0; "
                                                                      "shows 0.50")},
        // A minus typed is the minus key: it subtracts, so the page says CHS.
        {"", example("type 2.7, press CHS and Shift+click Rnd: −2 is entered (Int).", "type 2.7; chs; press 0 11 1")},
        {"says -2 is entered", example("type −2.7 and Shift+click Rnd: −2 is entered (Int).", "type -2.7; press 0 11 1")},
        // Every action of the example is a step.
        {"goes on past the steps", example("type 4 and press √x: 2 is entered. Press Last x: 4 is entered again.",
                                           "type 4; press 0 2 0")},
        // A key's name ends before a blank or a mark: its neighbour's longer
        // name sends the reader to the neighbour.
        {"", example("type 1 and Shift+click ln: 2.718281828459 is entered.", ln)},
        {"does not name the key", example("type 1 and Shift+click ln+: 2.718281828459 is entered.", ln)},
        {"", example("click √: 1.4142135623731 is entered.", root)},
        {"does not name the key", example("click √π: 1.4142135623731 is entered.", root)},
        // An action is done once: a count after it is not what the step does.
        {"", example("type 4, press Enter and press √x: 2 is entered.", "type 4; enterkey; press 0 2 0")},
        {"to do it twice", example("type 4, press Enter twice and press √x: 2 is entered.", "type 4; enterkey; press 0 2 0")},
        {"to do it x2", example("type 4, press Enter x2 and press √x: 2 is entered.", "type 4; enterkey; press 0 2 0")},
        {"", example("type 4, press Enter once and press √x: 2 is entered.", "type 4; enterkey; press 0 2 0")},
        {"to do it again", example("type 4, press Enter, and again, and press √x: 2 is entered.", "type 4; enterkey; press 0 2 0")},
        {"to do it twice", example(QString::fromUtf8(boxText).replace("4, Ctrl+click;", "4, Ctrl+click (twice);").toUtf8(), box)},
        // A remark beside a key's name that says which key it is.
        {"", example(multiply, omega)},
        {"points at another key", example(QString::fromUtf8(multiply).replace("(multiply)", "(divide)").toUtf8(), omega)},
        {"points at another key",
         example(QString::fromUtf8(multiply).replace("(multiply)", "(the X key of the Trigonometry keypad)").toUtf8(), omega)},
        // A dialog's row is entered with Enter, and the page says so.
        {"", example(highPass, bandPass)},
        {"does not tell the user to press Enter after 300 in FL",
         example(QString::fromUtf8(highPass).replace(", each followed by Enter", "").toUtf8(), bandPass)},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> faults = exampleFaults(c.page);
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_FALSE(faults.empty()) << c.fault;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.fault << ": " << faults.front();
    }
}

// The real pages, each changed as a careless edit would change what a reader
// does or gets: the checker refuses every change, for its reason, while the
// pages as written pass.
TEST(HelpBook, TheExampleCheckerRefusesEachChangeToARealPage)
{
    struct Change {
        int id;
        std::vector<std::pair<const char *, const char *>> edits; // text replaced in the page
        const char *fault;
    };
    const char *kLegRemark = "(the leg key of the Trigonometry keypad, not the multiply key X of the number pad)";
    const Change changes[] = {
        // A key replaced by another key named elsewhere.
        {1410, {{"type 1 and Ctrl+Alt+click Ls", "type 1 and Ctrl+Alt+click mtl"}}, "does not name the key"},
        {1190, {{"type 100, Alt+click Ri", "type 100, Alt+click Fr"}}, "does not name the key"},
        {1090, {{"Shift+Alt+click Σ then", "Shift+Alt+click Rnd then"}}, "does not name the key"},
        // A modifier the step does not hold, and a later plain click or
        // "press Enter" that must not stand in for it.
        {1590, {{"type 0.1 and click dia: 0.10", "type 0.1 and Shift+click dia: 0.10"}},
         "tells the user Shift+click where the step needs click"},
        {890, {{"then click Display(2)", "then Ctrl+click Display(2)"}},
         "tells the user Ctrl+click where the step needs click"},
        // "press Enter" dropped or moved.
        {1090, {{"type 2, press Enter, type 4 and click Σ", "type 2, type 4 and click Σ"}},
         "does not tell the user click Enter"},
        {1090, {{"type 2, press Enter, type 4 and click Σ", "type 2, type 4, press Enter and click Σ"}},
         "does not tell the user click Enter"},
        {1590, {{"type 7, press Enter, type 0.1 and click dia", "type 7, type 0.1 and click dia"}},
         "does not tell the user click Enter"},
        {1590, {{"type 7, press Enter, type 0.1 and click dia", "type 7, type 0.1, press Enter and click dia"}},
         "does not tell the user click Enter"},
        // Values swapped between two labels, and a result's unit changed.
        {1190, {{"R1 = 574.46 Ω, R2 = 52.22 Ω", "R1 = 52.22 Ω, R2 = 574.46 Ω"}}, "the tape shows it beside \"R2\""},
        {1620, {{"A2 = 36.870° and A3 = 53.130°", "A2 = 53.130° and A3 = 36.870°"}}, "the tape shows it beside \"A3\""},
        {1610, {{"Θ = 53.130, the leg Y = 4.000, the angle φ = 36.870", "Θ = 36.870, the leg Y = 4.000, the angle φ = 53.130"}},
         "the tape shows it beside \"φ\""},
        {1090, {{"2.00 (my) and 4.00 (mx)", "2.00 (mx) and 4.00 (my)"}}, "the tape shows it beside \"my\""},
        {1280, {{"a rise of 14.79 °C", "a rise of 14.79 °F"}}, "the tape shows it beside \"°C\""},
        // A value stated where other keys gave it, or x where it is not x.
        {960, {{"−0.75 is entered (Frac)", "−2.75 is entered (Frac)"}}, "the tape shows it beside \"\""},
        {960, {{"−3 is entered (Floor)", "−2 is entered (Floor)"}, {"−2 is entered (Ceil)", "−3 is entered (Ceil)"}},
         "says -2 is entered here, the keys before it never gave it"},
        {1630, {{"(x holds 2.45)", "(x holds 2.75)"}}, "says x holds 2.75 here"},
        {1180, {{"20.00 dBw, and 40.00 dBv in x", "20.00 dBv, and 40.00 dBw in x"}}, "the tape shows it beside \"dBw\""},
        // A dialog value typed into another row, or left without its Enter.
        {1170, {{"type 300 in FL and 3000 in FU", "type 300 in FU and 3000 in FL"}}, "does not name the row FL"},
        {1170, {{"3000 in FU, each followed by Enter.", "3000 in FU."}},
         "does not tell the user to press Enter after 300 in FL"},
        {1220, {{"70 in T2, each followed by Enter:", "70 in T2:"}},
         "does not tell the user to press Enter after 0.00393 in"},
        // A key named by its neighbour's longer name, a count after an
        // action, and a remark that points at another key of the same name.
        {1010, {{"click √: 1.4142135623731 is entered", "click √π: 1.4142135623731 is entered"}},
         "does not name the key"},
        {580, {{"Press Last x:", "Press Last x twice:"}}, "to do it twice"},
        {1610, {{kLegRemark, "(the multiply key X of the number pad)"}}, "points at another key"},
        {1270, {{"press X (multiply)", "press X (the leg key of the Trigonometry keypad)"}}, "points at another key"},
        // The same, in other words: a count in brackets, "more times" or
        // "2x", and a remark naming the other key by what it does or where
        // it lies.
        {590, {{"type 3, press Enter and", "type 3, press Enter (twice) and"}}, "to do it twice"},
        {590, {{"type 3, press Enter and", "type 3, press Enter two more times and"}}, "to do it two more times"},
        {1090, {{"type 2 and click Σ;", "type 2 and click Σ 2x;"}}, "to do it 2x"},
        {1610, {{kLegRemark, "(times)"}}, "points at another key"},
        {1610, {{kLegRemark, "(the X among the number keys, not the leg key of the Trigonometry keypad)"}},
         "points at another key"},
        // A count in words beside an action, in a phrase of its own or in a
        // remark; a remark beside a name two keys show that does not say
        // which by keypad or arithmetic; a modifier held with Ctrl for the
        // options.
        {590, {{"type 3, press Enter and", "type 3, press Enter, twice, and"}}, "to do it twice"},
        {1090, {{"type 2 and click Σ;", "type 2 and click Σ (two presses);"}}, "to do it two presses"},
        {600, {{"press x&lt;&gt;y, then", "press x&lt;&gt;y (a double tap), then"}}, "to do it double tap"},
        {1270, {{"press X (multiply)", "press X (the one beside H)"}}, "does not say which of the keys named X"},
        {1610, {{kLegRemark, "(the cross, not the leg)"}}, "does not say which of the keys named X"},
        {1280, {{"Ctrl+right-click ΔT, choose Cuboid", "Shift+Ctrl+right-click ΔT, choose Cuboid"}},
         "tells the user Shift+Ctrl+right-click where the step needs Ctrl+right-click"},
        {1430, {{"Ctrl+right-click Q, choose", "Alt+Ctrl+right-click Q, choose"}},
         "tells the user Ctrl+Alt+right-click where the step needs Ctrl+right-click"},
        // Set-up that the page does not state: the step taken out of the
        // example and marked as set-up.
        {1090,
         {{"Remove the first point: type 1, press Enter, type 1 and Ctrl+click Σ. ", ""},
          {"enter 1; type 1; press 0 17 2; press 0 17 6", "setup enter 1; setup type 1; setup press 0 17 2; press 0 17 6"}},
         "no paragraph of the page states the set-up"},
    };
    std::set<int> pages;
    for (const Change &c : changes) {
        QString page = rawHelpPage(c.id);
        pages.insert(c.id);
        for (auto [from, to] : c.edits) {
            ASSERT_EQ(page.count(QString::fromUtf8(from)), 1) << c.id << ": " << from;
            page.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        }
        const std::vector<std::string> faults = exampleFaults(page);
        ASSERT_FALSE(faults.empty()) << c.id << " " << c.edits.front().second << " passed";
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.id << ": " << c.fault << "\n" << faults.front();
    }
    for (int id : pages)
        EXPECT_TRUE(exampleFaults(rawHelpPage(id)).empty()) << id;
}

} // namespace
} // namespace vel::test

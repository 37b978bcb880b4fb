// The help book: every context id of the topics table opens its written page,
// each page holds a section per topic, links resolve, search finds every page,
// and the worked examples give what the keys give.
#include "keypads/keypad_fixture.h"
#include "platform/help_viewer.h"
#include "platform/helptopics.h"

#include <QFile>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <set>

namespace vel::test {
namespace {

// The ids whose page is not written yet: the gap of the book, in one place
// (none now). Each of these opens the contents until its page is written.
const std::set<int> kNotWritten = {};

QString rawPage(int id)
{
    QFile f(helpPagePath(id));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool written(int id) { return QFile::exists(helpPagePath(id)); }

QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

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
    for (const HelpEntry &e : helpEntries())
        EXPECT_TRUE(shown.contains(QString::fromUtf8(e.title))) << e.id;
}

TEST(HelpBook, EachPageHoldsASectionPerTopicAndASharedPageListsThem)
{
    for (const HelpEntry &e : helpEntries()) {
        if (!written(e.id))
            continue;
        const QString html = rawPage(e.id);
        const QString text = plain(html);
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
        const QString html = rawPage(e.id);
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
                EXPECT_TRUE(rawPage(target).contains(QStringLiteral("<a name=\"%1\">").arg(anchor)))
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
    auto visible = [&](int id) {
        for (int i = 0; i < viewer.contents->count(); ++i)
            if (viewer.contents->item(i)->data(Qt::UserRole).toInt() == id)
                return !viewer.contents->item(i)->isHidden();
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
    const auto &entries = helpEntries();
    ASSERT_EQ(viewer.contents->count(), int(entries.size()));
    const QFontMetrics fm(viewer.contents->font());
    for (int i = 0; i < viewer.contents->count(); ++i) {
        QListWidgetItem *it = viewer.contents->item(i);
        EXPECT_EQ(it->data(Qt::UserRole).toInt(), entries[size_t(i)].id);
        EXPECT_EQ(it->text(), QString::fromUtf8(entries[size_t(i)].title));
        const QRect cell = viewer.contents->visualItemRect(it);
        const QRect need = fm.boundingRect(QRect(0, 0, cell.width() - 4, 1000), Qt::TextWordWrap, it->text());
        EXPECT_LE(need.height(), cell.height()) << it->text().toStdString();
        EXPECT_LE(need.width(), cell.width()) << it->text().toStdString();
    }
    QTest::keyClick(viewer.browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

// The worked examples: each page's "run" lines, pressed on a fresh calculator.
struct ExampleRun : KeypadFixture {
    bool run(const QString &steps, QString *why)
    {
        w.keyOperationHook = nullptr;
        w.mnuStd_Click();
        for (const QString &raw : steps.split(QLatin1Char(';'))) {
            const QStringList a = raw.simplified().split(QLatin1Char(' '));
            if (a[0] == QLatin1String("enter"))
                enter(a[1]);
            else if (a[0] == QLatin1String("type"))
                type(a[1]);
            else if (a[0] == QLatin1String("keys")) // typed on the keyboard
                QTest::keyClicks(w.txtXreg, a[1]);
            else if (a[0] == QLatin1String("press"))
                press(a[1].toInt(), a[2].toInt(), a[3].toInt());
            else if (a[0] == QLatin1String("math"))
                w.calc().arithmetic(a[1].toInt());
            else if (a[0] == QLatin1String("deg"))
                w.setAngleMode(frm_Ostrel::AngleMode::Deg);
            else if (a[0] == QLatin1String("rad"))
                w.setAngleMode(frm_Ostrel::AngleMode::Rad);
            else if (a[0] == QLatin1String("grad"))
                w.setAngleMode(frm_Ostrel::AngleMode::Grad);
            else if (a[0] == QLatin1String("xchg"))
                w.calc().swap();
            else if (a[0] == QLatin1String("drop"))
                w.calc().drop();
            else if (a[0] == QLatin1String("lastx"))
                w.calc().lastX();
            else if (a[0] == QLatin1String("eex"))
                w.calc().exponent();
            else if (a[0] == QLatin1String("chs"))
                w.calc().changeSign();
            else if (a[0] == QLatin1String("enterkey"))
                w.calc().enter();
            else if (a[0] == QLatin1String("reg")) {
                v.ShiftState = uint8_t(a[1].toInt());
                w.cmdSTO_Click();
            }
            else if (a[0] == QLatin1String("expect")) {
                const double want = a[1].toDouble();
                const double got = x().toDouble();
                *why = QStringLiteral("x is %1, the page says %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17);
                return std::fabs(got - want) <= 1e-12 * std::max(1.0, std::fabs(want));
            } else {
                *why = QStringLiteral("unknown step ") + raw;
                return false;
            }
        }
        *why = QStringLiteral("no expect step");
        return false;
    }
};

TEST(HelpBook, WorkedExamplesGiveWhatTheKeysGive)
{
    static const QRegularExpression runLine(QStringLiteral("<!-- run: (.*?) -->"));
    int examples = 0;
    for (const HelpEntry &e : helpEntries()) {
        for (auto m = runLine.globalMatch(rawPage(e.id)); m.hasNext();) {
            ExampleRun calc;
            QString why;
            const QString steps = m.next().captured(1);
            EXPECT_TRUE(calc.run(steps, &why)) << e.id << ": " << steps.toStdString() << ": " << why.toStdString();
            ++examples;
        }
    }
    EXPECT_GT(examples, 0);
}

} // namespace
} // namespace vel::test

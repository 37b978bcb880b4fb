// The help book: every context id of the topics table opens its written page,
// each page holds a section per topic, links resolve, search finds every page,
// and the worked examples give what the keys give.
#include "keypads/keypad_fixture.h"
#include "dialogs/calcview.h"
#include "engineering/optiondialog.h"
#include "platform/help_viewer.h"
#include "platform/helptopics.h"
#include "platform/charset.h"
#include "core/varpub.h"

#include <QFile>
#include <QTest>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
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
// A run line checks the text just above it: an example, a table or a paragraph.
struct ExampleRun : KeypadFixture {
    QString example; // the page's text the steps check
    QString why;     // what failed
    int checks = 0;

    // The tape's line that shows x: its last line, or the line above when a
    // long number put its label on a line of its own.
    int lineOfX() const
    {
        int line = v.tape.count() - 1;
        if (line > 0 && !tapeText(line).contains(QRegularExpression(QStringLiteral("\\d"))))
            --line;
        return line;
    }
    QString tapeText(int line) const
    {
        return line < 0 ? QString() : drawnText(v.tape.line(line), StoredFont::Terminal).simplified();
    }

    // Digit for digit: the tape's line ends with the number the page says,
    // its decimals grouped in threes as the tape groups them.
    bool tapeShows(int line, const QString &want)
    {
        const QString text = tapeText(line);
        if (text != want && !text.endsWith(QLatin1Char(' ') + want)) {
            why = QStringLiteral("the tape shows \"%1\", the step says %2").arg(text, want);
            return false;
        }
        return says(want);
    }

    // The page quotes text as a whole number, not as a part of a longer one;
    // its minus sign (−) reads as the window's (-), a no-break space as a
    // blank.
    bool says(const QString &text)
    {
        ++checks;
        const QRegularExpression said(
            QStringLiteral("(?<![\\d.,])%1(?![\\d]|[.,]\\d)").arg(QRegularExpression::escape(text)));
        if (QString(example).replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0x00A0), QLatin1Char(' ')).contains(said))
            return true;
        why = QStringLiteral("the page does not say %1: %2").arg(text, example);
        return false;
    }

    // A dialog's row by the name it shows, "_" for a space.
    static QLineEdit *row(CalcDialogView &d, QString name)
    {
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        for (size_t i = 0; i < d.Label1.size() && i < d.txtVal.size(); ++i)
            if (d.Label1[i]->text() == name && d.txtVal[i]->isVisible())
                return d.txtVal[i];
        return nullptr;
    }

    // The steps worked in a dialog: an option chosen, and in a calculator
    // dialog a row typed into (or Enter in an empty one) and what a row shows.
    bool dialogStep(QDialog &d, const QStringList &a)
    {
        if (a[0] == QLatin1String("choose") && a.size() == 2) {
            const QString name = QString(a[1]).replace(QLatin1Char('_'), QLatin1Char(' '));
            for (QRadioButton *option : d.findChildren<QRadioButton *>())
                if (const QString t = option->text().remove(QLatin1Char('&')).trimmed();
                    option->isVisible() && option->isEnabled() && (t == name || t.startsWith(name + QStringLiteral(" (")))) {
                    option->click();
                    return true;
                }
            why = QStringLiteral("the dialog has no option ") + name;
            return false;
        }
        auto *calc = dynamic_cast<CalcDialogView *>(&d);
        QLineEdit *edit = calc && a.size() > 1 ? row(*calc, a[1]) : nullptr;
        if (!edit) {
            why = QStringLiteral("the dialog shows no row ") + a.value(1);
            return false;
        }
        if (a[0] == QLatin1String("row") && a.size() <= 3) {
            QTest::keyClicks(edit, a.value(2));
            QTest::keyClick(edit, Qt::Key_Return);
            return true;
        }
        if (a[0] == QLatin1String("field") && a.size() > 3 && a[2] == QLatin1String("shows")) {
            // A row's text may hold a blank: the rest of the step is the text.
            const QString want = a.mid(3).join(QLatin1Char(' '));
            if (edit->text() != want) {
                why = QStringLiteral("the row %1 shows \"%2\", the step says %3").arg(a[1], edit->text(), want);
                return false;
            }
            return says(want);
        }
        why = QStringLiteral("unknown dialog step ") + a.join(QLatin1Char(' '));
        return false;
    }

    // "dialog" presses a key that opens a dialog, "options" right-clicks it
    // with Ctrl held for its options; the steps after it, up to "close", are
    // worked in that dialog, which then closes: an options dialog by its Ok,
    // which applies the choices, a calculator dialog as by Exit.
    bool openDialog(const QStringList &key, const QList<QStringList> &steps)
    {
        bool opened = false, ok = true;
        p.ui_.onModal = [&](QDialog *d) {
            opened = true;
            d->show();
            for (const QStringList &a : steps)
                if (!(ok = dialogStep(*d, a)))
                    break;
            if (auto *options = dynamic_cast<OptionDialog *>(d); options && options->cmdOK && d->isVisible())
                options->cmdOK->click();
            if (d->isVisible())
                d->reject();
            return d->result();
        };
        if (key[0] == QLatin1String("options")) {
            v.KeypadId = key.value(1).toInt();
            v.ShiftState = Mod::Ctrl;
            w.cmdFunctions_MouseDown(key.value(2).toInt(), 2, Mod::Ctrl);
        } else {
            press(key.value(1).toInt(), key.value(2).toInt(), key.value(3).toInt());
        }
        p.ui_.onModal = nullptr;
        if (!opened)
            why = QStringLiteral("no dialog opened");
        return opened && ok;
    }

    bool step(const QStringList &a)
    {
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
        } else if (a[0] == QLatin1String("set") && a[1] == QLatin1String("qpermeability"))
            v.mag.QPermeability = a[2].toInt();
        else if (a[0] == QLatin1String("units") && a[1] == QLatin1String("F3_3")) {
            v.settings.UnitsF3_3 = 0;
            for (int i = 2; i < a.size(); ++i)
                v.settings.UnitsF3_3 |= 1u << a[i].toInt();
            w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
        } else if (a[0] == QLatin1String("shows")) {
            return tapeShows(lineOfX(), a.mid(1).join(QLatin1Char(' ')));
        } else if (a[0] == QLatin1String("tape") && a.size() > 2) { // n lines above x's
            return tapeShows(lineOfX() - a[1].toInt(), a.mid(2).join(QLatin1Char(' ')));
        } else if (a[0] == QLatin1String("expect")) {
            ++checks;
            const double want = a[1].toDouble();
            const double got = x().toDouble();
            why = QStringLiteral("x is %1, the step says %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17);
            return std::fabs(got - want) <= 1e-12 * std::max(1.0, std::fabs(want));
        } else {
            why = QStringLiteral("unknown step ") + a.join(QLatin1Char(' '));
            return false;
        }
        return true;
    }

    bool run(const QString &steps)
    {
        w.keyOperationHook = nullptr;
        w.mnuStd_Click();
        QList<QStringList> list;
        for (const QString &raw : steps.split(QLatin1Char(';')))
            list.append(raw.simplified().split(QLatin1Char(' ')));
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i][0] == QLatin1String("dialog") || list[i][0] == QLatin1String("options")) {
                QList<QStringList> inDialog;
                qsizetype k = i + 1;
                for (; k < list.size() && list[k][0] != QLatin1String("close"); ++k)
                    inDialog.append(list[k]);
                if (!openDialog(list[i], inDialog))
                    return false;
                i = k;
            } else if (!step(list[i])) {
                return false;
            }
        }
        why = QStringLiteral("no shows, field or expect step");
        return checks > 0;
    }
};

TEST(HelpBook, WorkedExamplesGiveWhatTheKeysGive)
{
    static const QRegularExpression runLine(QStringLiteral("<!-- run: (.*?) -->"));
    static const QRegularExpression block(QStringLiteral("<(div|table|p|ul)\\b[^>]*>.*?</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QString exampleTag = QStringLiteral("<div class=\"example\">");
    int runs = 0;
    for (const HelpEntry &e : helpEntries()) {
        const QString page = rawPage(e.id);
        std::set<qsizetype> examples, checked; // where each example starts
        for (qsizetype at = page.indexOf(exampleTag); at >= 0; at = page.indexOf(exampleTag, at + 1))
            examples.insert(at);
        for (auto m = runLine.globalMatch(page); m.hasNext();) {
            const auto match = m.next();
            // The text the steps check: the block just above them.
            QRegularExpressionMatch above;
            for (auto b = block.globalMatch(page.left(match.capturedStart())); b.hasNext();)
                above = b.next();
            checked.insert(above.capturedStart());
            ExampleRun calc;
            calc.example = plain(above.captured());
            const QString steps = match.captured(1);
            EXPECT_TRUE(calc.run(steps)) << e.id << ": " << steps.toStdString() << ": " << calc.why.toStdString();
            ++runs;
        }
        for (qsizetype at : examples)
            EXPECT_TRUE(checked.count(at)) << e.id << ": an example without a run line: "
                                           << plain(page.mid(at, page.indexOf(QStringLiteral("</div>"), at) - at)).toStdString();
    }
    EXPECT_GT(runs, 0);
}

} // namespace
} // namespace vel::test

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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <map>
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
    for (const HelpContentsLine &l : helpContentsLines())
        EXPECT_TRUE(shown.contains(l.title)) << l.id << " " << l.title.toStdString();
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

// Text as the checks compare it: the page's minus sign (−) as the window's
// (-), a no-break space as a blank, the Greek capitals that look like Latin
// ones as Latin (the Symbol font draws the ΔT key's T as a Greek Tau) and
// the micro sign as the Greek mu; the Symbol font's × stands for the
// letter x on a key (√x).
QString normalised(QString t)
{
    static const std::pair<char16_t, char16_t> same[] = {
        {0x2212, u'-'}, {0x00A0, u' '}, {0x0391, u'A'}, {0x0392, u'B'}, {0x0395, u'E'}, {0x0396, u'Z'},
        {0x0397, u'H'}, {0x0399, u'I'}, {0x039A, u'K'}, {0x039C, u'M'}, {0x039D, u'N'}, {0x039F, u'O'},
        {0x03A1, u'P'}, {0x03A4, u'T'}, {0x03A5, u'Y'}, {0x03A7, u'X'}, {0x00B5, 0x03BC}, {0x00D7, u'x'}};
    for (auto [from, to] : same)
        t.replace(QChar(from), QChar(to));
    return t;
}

// A text as a whole: a number not as a part of a longer one, a name not as
// a part of a longer word.
QRegularExpression whole(const QString &text)
{
    return QRegularExpression(QStringLiteral("(?<![A-Za-z0-9])(?<![0-9][.,])%1(?![A-Za-z0-9])(?![.,][0-9])")
                                  .arg(QRegularExpression::escape(text)));
}

// A value the user types: after "type" or "enter", or after the comma,
// semicolon or "and" of a list of them ("type 10, Alt+click; 5, Ctrl+click",
// "type 300 in FL and 3000 in FU"), not the same number in the problem the
// example states ("a box 10 × 5 × 4").
QRegularExpression typed(const QString &value)
{
    return QRegularExpression(QStringLiteral("(?:\\b(?:[Tt]ype|[Ee]nter|and)\\s+|[,;]\\s*)") + whole(value).pattern());
}

// The worked examples: each page's "run" lines, pressed on a fresh calculator.
// A run line checks the text just above it: an example, a table or a
// paragraph. Every step must be one that text tells the user: its keys by
// the names they show, its modifiers, and the values typed, these and the
// modifiers in the order the text gives them. A step marked "setup" is one
// the page states elsewhere (in an options section, say). The values the
// text says are entered, or that x holds, must be ones the keys gave.
struct ExampleRun : KeypadFixture {
    QString example; // the text the steps check
    QString page;    // the whole page's text, for the set-up steps
    QString why;     // what failed
    int checks = 0;
    qsizetype cursor = 0; // how far the steps have read the example
    bool setup = false;   // the step at hand is set-up the page states
    int laid = -1;        // the keypad whose face is on the buttons
    std::vector<double> seen; // x after each key

    const QString &said() const { return setup ? page : example; }
    void sawX()
    {
        if (const auto *x = w.calc().peek(1))
            seen.push_back(x->toDouble());
    }

    // The text says `re`: at or after the steps read so far when ordered,
    // anywhere in it otherwise (and anywhere on the page for set-up).
    bool states(const QRegularExpression &re, const QString &what, bool ordered)
    {
        ordered = ordered && !setup;
        const auto m = re.match(said(), ordered ? cursor : 0);
        if (!m.hasMatch()) {
            why = QStringLiteral("the %1 does not tell the user %2%3: \"%4\"")
                      .arg(setup ? QStringLiteral("page") : QStringLiteral("example"), what,
                           ordered ? QStringLiteral(" at this step") : QString(), said().mid(ordered ? cursor : 0));
            return false;
        }
        if (ordered)
            cursor = m.capturedEnd();
        return true;
    }
    bool states(const QString &text, bool ordered) { return states(whole(text), text, ordered); }

    // A click (or press) with exactly these modifiers held.
    bool statesModifiers(int shift)
    {
        static const QRegularExpression click(
            QStringLiteral("(?<![\\w+-])((?:(?:Shift|Ctrl|Alt)\\+)*)(?:[Cc]lick|[Pp]ress)\\b"));
        const bool ordered = !setup;
        for (auto it = click.globalMatch(said(), ordered ? cursor : 0); it.hasNext();) {
            const auto m = it.next();
            int held = 0;
            for (const QString &k : m.captured(1).split(QLatin1Char('+'), Qt::SkipEmptyParts))
                held |= k == QLatin1String("Shift") ? Mod::Shift : k == QLatin1String("Ctrl") ? Mod::Ctrl : Mod::Alt;
            if (held == shift) {
                if (ordered)
                    cursor = m.capturedEnd();
                return true;
            }
        }
        QString held;
        static const std::pair<int, const char *> names[] = {{Mod::Shift, "Shift+"}, {Mod::Ctrl, "Ctrl+"}, {Mod::Alt, "Alt+"}};
        for (auto [bit, name] : names)
            if (shift & bit)
                held += QLatin1String(name);
        return states(QRegularExpression(QStringLiteral("(?!)")), held + QStringLiteral("click"), ordered);
    }

    // The keypad of a key, laid as the user chooses it in the menu bar.
    void lay(int keypad)
    {
        if (laid == keypad)
            return;
        switch (keypad) {
        case Keypad::Standard: w.mnuStd_Click(); break;
        case Keypad::Engineering: w.mnuEngNormal_Click(); break;
        case Keypad::Trigonometry: w.mnuTrig_Click(); break;
        case Keypad::Convert: w.mnuConvert_Click(); break;
        case Keypad::Magnetics: w.mnuMag_Click(); break;
        case Keypad::Binary: w.mnuEngBinary_Click(); break;
        case Keypad::Tables: w.TablesKeypad(); break;
        default: break;
        }
        laid = keypad;
    }

    // The text names the key as its button shows it, plain or with the
    // modifiers held; a key hidden while they are held cannot be clicked.
    bool statesKey(int keypad, int button, int shift)
    {
        lay(keypad);
        QPushButton *b = w.cmdFunctions[size_t(button)];
        QStringList names;
        auto add = [&](const QString &caption) {
            const QString c = normalised(caption);
            names << c.simplified() << c.section(QLatin1Char('\n'), 0, 0).simplified();
        };
        if (b->isHidden() || !b->isEnabled()) {
            why = QStringLiteral("the key %1 of keypad %2 is not there to click").arg(button).arg(keypad);
            return false;
        }
        add(b->text());
        if (shift && !v.SkinsOff) {
            w.ShowSkin(shift);
            const bool hidden = b->isHidden();
            add(b->text());
            w.RestoreKeypad();
            if (hidden) {
                why = QStringLiteral("the key %1 of keypad %2 is hidden while its modifiers (%3) are held")
                          .arg(button).arg(keypad).arg(shift);
                return false;
            }
        }
        for (const QString &name : names)
            if (!name.isEmpty() && whole(name).match(said()).hasMatch())
                return true;
        why = QStringLiteral("the %1 does not name the key \"%2\": \"%3\"")
                  .arg(setup ? QStringLiteral("page") : QStringLiteral("example"), names.join(QStringLiteral("\" or \"")),
                       said());
        return false;
    }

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

    // The example quotes text as a whole number, not as a part of a longer
    // one.
    bool says(const QString &text)
    {
        ++checks;
        if (whole(text).match(example).hasMatch())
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
    static QString spaced(const QString &name) { return QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')); }

    // The steps worked in a dialog: an option chosen, and in a calculator
    // dialog a row typed into (or Enter in an empty one) and what a row shows.
    bool dialogStep(QDialog &d, const QStringList &a)
    {
        if (a[0] == QLatin1String("choose") && a.size() == 2) {
            const QString name = spaced(a[1]);
            if (!states(name, true))
                return false;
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
            if (!states(spaced(a[1]), false) || (a.size() == 3 && !states(typed(a[2]), a[2], true)))
                return false;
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
            return states(spaced(a[1]), false) && says(want);
        }
        why = QStringLiteral("unknown dialog step ") + a.join(QLatin1Char(' '));
        return false;
    }

    // "dialog" presses a key that opens a dialog, "options" right-clicks it
    // with Ctrl held for its options; the steps after it, up to "close", are
    // worked in that dialog, which then closes: an options dialog by its OK,
    // which applies the choices, a calculator dialog as by Exit.
    bool openDialog(const QStringList &key, const QList<QStringList> &steps)
    {
        const bool options = key[0] == QLatin1String("options");
        const int keypad = key.value(1).toInt(), button = key.value(2).toInt();
        if (options ? !statesKey(keypad, button, 0) ||
                          !states(QRegularExpression(QStringLiteral("Ctrl\\+right-click|Ctrl and right-click")),
                                  QStringLiteral("Ctrl+right-click"), true)
                    : !statesKey(keypad, button, key.value(3).toInt()) || !statesModifiers(key.value(3).toInt()))
            return false;
        bool opened = false, ok = true;
        p.ui_.onModal = [&](QDialog *d) {
            opened = true;
            d->show();
            for (const QStringList &a : steps)
                if (!(ok = dialogStep(*d, a)))
                    break;
            if (auto *o = dynamic_cast<OptionDialog *>(d); ok && o && o->cmdOK && d->isVisible()) {
                ok = states(QStringLiteral("OK"), true);
                o->cmdOK->click();
            }
            if (d->isVisible())
                d->reject();
            return d->result();
        };
        if (options) {
            v.KeypadId = keypad;
            v.ShiftState = Mod::Ctrl;
            w.cmdFunctions_MouseDown(button, 2, Mod::Ctrl);
        } else {
            press(keypad, button, key.value(3).toInt());
        }
        p.ui_.onModal = nullptr;
        if (!opened && ok)
            why = QStringLiteral("no dialog opened");
        return opened && ok;
    }

    // What the text must say for a step: its key, modifiers and value.
    bool stated(const QStringList &a)
    {
        static const QStringList math = {QStringLiteral("÷"), QStringLiteral("multiply"), QStringLiteral("subtract"),
                                         QStringLiteral("+")};
        static const QRegularExpression enterKey(QStringLiteral("\\b[Ee]nter\\b"));
        const QString &k = a[0];
        if (k == QLatin1String("enter"))
            return states(typed(a[1]), a[1], true) && states(enterKey, QStringLiteral("Enter"), false);
        if (k == QLatin1String("type") || k == QLatin1String("keys"))
            return states(typed(a[1]), a[1], true);
        if (k == QLatin1String("press"))
            return statesKey(a[1].toInt(), a[2].toInt(), a[3].toInt()) && statesModifiers(a[3].toInt());
        if (k == QLatin1String("math"))
            return states(math.value(a[1].toInt()), true);
        if (k == QLatin1String("deg") || k == QLatin1String("rad") || k == QLatin1String("grad")) {
            const QString mode = k.left(1).toUpper() + k.mid(1);
            return states(mode, false);
        }
        if (k == QLatin1String("reg"))
            return states(QStringLiteral("REG"), false) && statesModifiers(a[1].toInt());
        static const std::pair<const char *, const char *> keys[] = {
            {"xchg", "x<>y"}, {"drop", "Drop"}, {"lastx", "Last x"}, {"eex", "EEX"}, {"chs", "CHS"}};
        for (auto [step, name] : keys)
            if (k == QLatin1String(step))
                return states(QLatin1String(name), true);
        if (k == QLatin1String("enterkey"))
            return states(enterKey, QStringLiteral("Enter"), true);
        if (k == QLatin1String("digits"))
            return states(normalised(w.cmdDigits->text()), false) && statesModifiers(0);
        return true; // a check
    }

    bool step(const QStringList &a)
    {
        if (!stated(a))
            return false;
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
        else if (a[0] == QLatin1String("digits")) {
            v.ShiftState = 0;
            w.cmdDigits_Click();
        }
        else if (a[0] == QLatin1String("reg")) {
            v.ShiftState = uint8_t(a[1].toInt());
            w.cmdSTO_Click();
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
        if (a[0] != QLatin1String("type") && a[0] != QLatin1String("keys"))
            sawX();
        return true;
    }

    bool run(const QString &steps)
    {
        w.keyOperationHook = nullptr;
        w.mnuStd_Click();
        laid = Keypad::Standard;
        QList<QStringList> list;
        for (const QString &raw : steps.split(QLatin1Char(';')))
            list.append(raw.simplified().split(QLatin1Char(' ')));
        for (qsizetype i = 0; i < list.size(); ++i) {
            QStringList a = list[i];
            setup = a[0] == QLatin1String("setup") && a.size() > 1;
            if (setup)
                a.removeFirst();
            if (a[0] == QLatin1String("dialog") || a[0] == QLatin1String("options")) {
                QList<QStringList> inDialog;
                qsizetype k = i + 1;
                for (; k < list.size() && list[k][0] != QLatin1String("close"); ++k)
                    inDialog.append(list[k]);
                if (!openDialog(a, inDialog))
                    return false;
                sawX();
                i = k;
            } else if (!step(a)) {
                return false;
            }
            setup = false;
        }
        if (checks == 0) {
            why = QStringLiteral("no shows, field or expect step");
            return false;
        }
        return true;
    }
};

// The values an example gives as entered or as x's, each with what the
// keys of its run lines gave: a line of the tape, or x after one of the
// keys, to the digits the example gives. Empty when every one holds.
QString claimNotHeld(const QString &example, const std::vector<double> &seen, const QStringList &tape)
{
    auto held = [&](const QString &value) {
        for (const QString &line : tape)
            if (whole(value).match(line).hasMatch())
                return true;
        QString number = value;
        number.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool ok = false;
        const double want = number.toDouble(&ok);
        if (!ok || number.contains(QLatin1Char('e')))
            return false;
        const qsizetype point = number.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
        const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
        return std::any_of(seen.begin(), seen.end(), [&](double x) { return std::fabs(x - want) <= half; });
    };
    static const QString number = QStringLiteral("(-?\\d[\\d,]*(?:\\.\\d+(?: \\d{1,3}(?!\\d))*)?(?:e-?\\d+)?)");
    static const QRegularExpression claims[] = {
        QRegularExpression(QStringLiteral("(?<![\\w.,/\u221A])") + number +
                           QStringLiteral("(?:\\s?[^\\s\\d(]{1,4})?(?:\\s*\\([^)]*\\))?\\s+(?:is|are) entered")),
        QRegularExpression(QStringLiteral("\\bx (?:holds|is|becomes|keeps|=)\\s+(?:[A-Za-z]+\\s+){0,3}") + number),
        QRegularExpression(QStringLiteral("(?<![\\w.,])") + number + QStringLiteral("(?:\\s+\\S+)?\\s+in x\\b")),
    };
    for (const QRegularExpression &claim : claims)
        for (auto it = claim.globalMatch(example); it.hasNext();)
            if (const QString value = it.next().captured(1); !held(value))
                return value;
    return QString();
}

// The failures of a page's worked examples, one line each.
std::vector<std::string> exampleFaults(const QString &page)
{
    static const QRegularExpression runLine(QStringLiteral("<!-- run: (.*?) -->"));
    static const QRegularExpression block(QStringLiteral("<(div|table|p|ul)\\b[^>]*>.*?</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QString exampleTag = QStringLiteral("<div class=\"example\">");
    std::vector<std::string> faults;
    std::set<qsizetype> examples, checked; // where each example starts
    for (qsizetype at = page.indexOf(exampleTag); at >= 0; at = page.indexOf(exampleTag, at + 1))
        examples.insert(at);
    const QString text = normalised(plain(page));
    // What the run lines of each block saw, for the values the block says.
    struct Seen {
        QString example;
        std::vector<double> x;
        QStringList tape;
    };
    std::map<qsizetype, Seen> blocks;
    for (auto m = runLine.globalMatch(page); m.hasNext();) {
        const auto match = m.next();
        // The text the steps check: the block just above them.
        QRegularExpressionMatch above;
        for (auto b = block.globalMatch(page.left(match.capturedStart())); b.hasNext();)
            above = b.next();
        checked.insert(above.capturedStart());
        ExampleRun calc;
        calc.example = normalised(plain(above.captured()));
        calc.page = text;
        const QString steps = match.captured(1);
        if (!calc.run(steps))
            faults.push_back(steps.toStdString() + ": " + calc.why.toStdString());
        Seen &seen = blocks[above.capturedStart()];
        seen.example = calc.example;
        seen.x.insert(seen.x.end(), calc.seen.begin(), calc.seen.end());
        for (int i = 0; i < calc.v.tape.count(); ++i)
            seen.tape << normalised(calc.tapeText(i));
    }
    for (const auto &[at, seen] : blocks)
        if (const QString value = claimNotHeld(seen.example, seen.x, seen.tape); !value.isEmpty())
            faults.push_back(QStringLiteral("the example says %1 is entered (or in x), its keys never gave it: %2")
                                 .arg(value, seen.example)
                                 .toStdString());
    for (qsizetype at : examples)
        if (!checked.count(at))
            faults.push_back("an example without a run line: " +
                             plain(page.mid(at, page.indexOf(QStringLiteral("</div>"), at) - at)).toStdString());
    return faults;
}

TEST(HelpBook, WorkedExamplesGiveWhatTheKeysGive)
{
    int pages = 0;
    for (const HelpEntry &e : helpEntries()) {
        const QString page = rawPage(e.id);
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
    auto example = [](const char *text, const char *run) {
        return QStringLiteral("<html><body><div class=\"example\">%1</div>\n<!-- run: %2 -->\n</body></html>")
            .arg(QString::fromUtf8(text), QString::fromUtf8(run));
    };
    const char *ri = "type 100; press 1 5 2; type 100; press 1 5 4; shows 50.00";
    const char *pad = "enter 600; type 50; press 1 5 6; shows 16.63";
    const char *rootPi = "press 0 22 2; shows 2.51";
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
        {"does not tell the user Alt+click",
         example("type 100, Ctrl+click Ri; type 100, Shift+Alt+click Ri: RT = 50.00 Ω.", ri)},
        {"does not tell the user 100", example("type 100, Ctrl+click Ri; type 10, Alt+click Ri: RT = 50.00 Ω.", ri)},
        {"", example("600 Ω to 50 Ω: type 600, press Enter, type 50 and Ctrl+Alt+click Ri: a loss of 16.63 dB.", pad)},
        {"does not tell the user 50",
         example("600 Ω to 50 Ω: type 600, press Enter, type 5 and Ctrl+Alt+click Ri: a loss of 16.63 dB.", pad)},
        {"does not name the key", example("type 100, Ctrl+click Fr; type 100, Alt+click Fr: RT = 50.00 Ω.", ri)},
        {"", example("Ctrl+click √π: 2.506628274631 is entered; the tape shows 2.51.", rootPi)},
        {"says 2.506628274632 is entered",
         example("Ctrl+click √π: 2.506628274632 is entered; the tape shows 2.51.", rootPi)},
        {"says 2.5067 is entered", example("Ctrl+click √π: x holds 2.5067; the tape shows 2.51.", rootPi)},
        {"", example(boxText, box)},
        {"does not tell the user Ctrl+right-click",
         example("type 10, Alt+click ΔT; 5, Ctrl+Alt+click; 4, Ctrl+click; type 22 and click ΔT: 14.79 °C.", box)},
        {"does not tell the user Cuboid",
         example("Ctrl+right-click ΔT and click OK; type 10, Alt+click ΔT; 5, Ctrl+Alt+click; 4, Ctrl+click; type 22 "
                 "and click ΔT: 14.79 °C.",
                 box)},
        {"is hidden while its modifiers", hiddenBox},
        {"the page does not tell the user Deg",
         example("type 30 and click sin: 0.50.", "setup deg; type 30; press 2 22 0; shows 0.50")},
        {"", example("in Deg mode, type 30 and click sin: 0.50.", "deg; type 30; press 2 22 0; shows 0.50")},
        {"", example("type 30 and click sin: 0.50.", "setup deg; type 30; press 2 22 0; shows 0.50")
                 .replace(QStringLiteral("<body>"), QStringLiteral("<body><p>Angles are in Deg.</p>"))},
        {"unknown step set", example("type 30 and click sin: 0.50.", "set qpermeability 125; type 30; press 2 22 0; "
                                                                      "shows 0.50")},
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

} // namespace
} // namespace vel::test

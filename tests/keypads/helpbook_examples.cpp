// The worked-example checker of the help book. A page's example is read as
// the user reads it: its actions (a value typed, a key clicked with its
// modifiers, an option chosen, a dialog row filled) one after another, with
// the values it states between them. The run line beside it presses the same
// keys on a fresh calculator, and each of its steps must be the next action
// the text tells the user, no action skipped and none left over; each value
// the text states is compared, where it states it, with what the keys have
// just put on the tape or in x, beside the label and unit the tape shows.
#include "keypads/helpbook_examples.h"
#include "keypads/keypad_fixture.h"
#include "dialogs/calcview.h"
#include "engineering/optiondialog.h"
#include "platform/charset.h"
#include "platform/helptopics.h"
#include "core/varpub.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace vel::test {

QString rawHelpPage(int id)
{
    QFile f(helpPagePath(id));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString plainText(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The Symbol font draws the ΔT key's T as a Greek Tau, and its × stands for
// the letter x on a key (√x); the micro sign is the Greek mu.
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

QRegularExpression whole(const QString &text)
{
    return QRegularExpression(QStringLiteral("(?<![A-Za-z0-9])(?<![0-9][.,])%1(?![A-Za-z0-9])(?![.,][0-9])")
                                  .arg(QRegularExpression::escape(text)));
}

namespace {

constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto kAnchored = QRegularExpression::AnchorAtOffsetMatchOption;

QRegularExpressionMatch matchAt(const QRegularExpression &re, const QString &text, qsizetype at)
{
    return re.match(text, at, QRegularExpression::NormalMatch, kAnchored);
}

QString modifiersText(int mods)
{
    QString t;
    if (mods & Mod::Shift)
        t += QLatin1String("Shift+");
    if (mods & Mod::Ctrl)
        t += QLatin1String("Ctrl+");
    if (mods & Mod::Alt)
        t += QLatin1String("Alt+");
    return t;
}

int modifiersOf(const QString &held)
{
    int mods = 0;
    for (const QString &k : held.split(QLatin1Char('+'), Qt::SkipEmptyParts))
        mods |= k == QLatin1String("Shift") ? Mod::Shift : k == QLatin1String("Ctrl") ? Mod::Ctrl : Mod::Alt;
    return mods;
}

// ---------------------------------------------------------------------------
// The actions a text tells the user, in the order it tells them.

enum class Act {
    Type,       // "type 10": a value typed
    TypeEnter,  // "enter 10": a value typed and entered
    Key,        // "Shift+click Ri", "press Enter": a key pressed, named after it
    RightClick, // "Ctrl+right-click ΔT", named after it, with every modifier held
    Choose,     // one option of "choose Cuboid, inches and Celcius"
    Row,        // "type 300 in FL": a dialog row, named after it
    EmptyRow,   // "press Enter in the empty APR ... row"
    Mode,       // "in Deg mode"
};

struct Action {
    Act kind;
    qsizetype start = 0, end = 0; // the words that tell it; a name may follow
    QString value;                // typed, chosen, the empty row or the mode
    int mods = 0;
};

// A value the user types: a plain number, not a part of a longer one.
const QString kTypedValue = QStringLiteral("(-?\\d+(?:\\.\\d+)?(?:e-?\\d+)?)(?![\\d.]|,\\d)");
const QString kHeld = QStringLiteral("((?:(?:Shift|Ctrl|Alt)\\+)*)");

std::vector<Action> actionsOf(const QString &text)
{
    std::vector<Action> found;
    auto overlaps = [&](qsizetype s, qsizetype e) {
        return std::any_of(found.begin(), found.end(), [&](const Action &a) { return s < a.end && a.start < e; });
    };
    auto add = [&](Act kind, qsizetype s, qsizetype e, const QString &value = {}, int mods = 0) {
        if (!overlaps(s, e))
            found.push_back({kind, s, e, value, mods});
    };
    auto each = [&](const QString &pattern, const auto &take) {
        const QRegularExpression re(pattern, kUnicode);
        for (auto it = re.globalMatch(text); it.hasNext();)
            take(it.next());
    };

    each(QStringLiteral("\\b[Tt]ype\\s+") + kTypedValue + QStringLiteral("\\s+in\\s+(?=\\S)"),
         [&](const QRegularExpressionMatch &m) { add(Act::Row, m.capturedStart(), m.capturedEnd(), m.captured(1)); });
    each(QStringLiteral("\\b[Pp]ress Enter in the empty (.+?) rows?\\b"), [&](const QRegularExpressionMatch &m) {
        if (overlaps(m.capturedStart(), m.capturedEnd()))
            return;
        static const QRegularExpression separator(QStringLiteral("\\s*,\\s*(?:and\\s+)?|\\s+and\\s+"));
        // The first row is told by the whole phrase, each other by its name.
        qsizetype at = m.capturedStart(1);
        bool first = true;
        for (const QString &name : m.captured(1).split(separator)) {
            at = text.indexOf(name, at);
            found.push_back({Act::EmptyRow, first ? m.capturedStart() : at, at + name.size(), name});
            at += name.size();
            first = false;
        }
    });
    // Every modifier before a right-click is read: Ctrl alone opens a key's options.
    each(QStringLiteral("(?<![\\w+-])((?:(?:Shift|Ctrl|Alt)\\+)+)right-click\\b|\\b[Hh]old (Ctrl)(?:,| and) right-click\\b"),
         [&](const QRegularExpressionMatch &m) {
             add(Act::RightClick, m.capturedStart(), m.capturedEnd(), {}, modifiersOf(m.captured(1) + m.captured(2)));
         });
    each(QStringLiteral("\\b[Cc]hoose\\s+"), [&](const QRegularExpressionMatch &m) {
        static const QRegularExpression item(QStringLiteral("(.+?)(?=\\s*,|\\s+and\\s|[;:]|\\.(?:\\s|$)|$)"));
        static const QRegularExpression separator(QStringLiteral("\\s*,\\s*(?:and\\s+)?|\\s+and\\s+"));
        static const QRegularExpression verb(QStringLiteral("(?:[Cc]lick|[Tt]ype|[Pp]ress|[Hh]old|then|each)\\b"));
        qsizetype at = m.capturedEnd();
        for (;;) {
            const auto option = matchAt(item, text, at);
            if (!option.hasMatch())
                break;
            add(Act::Choose, option.capturedStart(), option.capturedEnd(), option.captured(1).trimmed());
            const auto next = matchAt(separator, text, option.capturedEnd());
            if (!next.hasMatch() || matchAt(verb, text, next.capturedEnd()).hasMatch())
                break;
            at = next.capturedEnd();
        }
    });
    each(QStringLiteral("\\b[Ii]n (Deg|Rad|Grad) mode\\b"), [&](const QRegularExpressionMatch &m) {
        add(Act::Mode, m.capturedStart(), m.capturedEnd(), m.captured(1));
    });
    each(QStringLiteral("\\b([Tt]ype|[Ee]nter)\\s+") + kTypedValue, [&](const QRegularExpressionMatch &m) {
        const bool enters = m.captured(1).compare(QLatin1String("enter"), Qt::CaseInsensitive) == 0;
        add(enters ? Act::TypeEnter : Act::Type, m.capturedStart(), m.capturedEnd(), m.captured(2));
    });
    each(QStringLiteral("(?<![\\w+-])") + kHeld + QStringLiteral("(?:[Cc]lick|[Pp]ress)\\b"),
         [&](const QRegularExpressionMatch &m) {
             add(Act::Key, m.capturedStart(), m.capturedEnd(), {}, modifiersOf(m.captured(1)));
         });
    auto inOrder = [&] {
        std::sort(found.begin(), found.end(), [](const Action &x, const Action &y) { return x.start < y.start; });
    };
    inOrder();

    // The values of a list that goes on after "type" or "enter": "type 50,
    // Shift+click scl; 1000, Alt+click", "enter 10, 600, 1, type 600"; and
    // the rows after a first one: "type 300 in FL and 3000 in FU".
    const QRegularExpression moreValues(QStringLiteral("(?<=[,;])\\s*") + kTypedValue +
                                        QStringLiteral("(?=\\s*,\\s*") + kHeld +
                                        QStringLiteral("[Cc]lick\\b|\\s*,\\s*(?:[Tt]ype\\b|[Ee]nter\\b|-?\\d)|\\s+and\\s+") +
                                        kHeld + QStringLiteral("[Cc]lick\\b)"));
    const QRegularExpression moreRows(QStringLiteral("(?:[,;]\\s*|\\band\\s+)") + kTypedValue +
                                      QStringLiteral("\\s+in\\s+(?=\\S)"));
    // The last action told before a place that is one of these.
    auto lastBefore = [&](qsizetype place, std::initializer_list<Act> kinds) -> const Action * {
        const Action *last = nullptr;
        for (const Action &a : found)
            if (a.start < place && (kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), a.kind) != kinds.end()))
                last = &a;
        return last;
    };
    for (auto it = moreValues.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (const Action *h = lastBefore(m.capturedStart(), {Act::Type, Act::TypeEnter});
            h && !overlaps(m.capturedStart(), m.capturedEnd())) {
            found.push_back({h->kind, m.capturedStart(1), m.capturedEnd(), m.captured(1)});
            inOrder();
        }
    }
    for (auto it = moreRows.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (const Action *h = lastBefore(m.capturedStart(), {});
            h && h->kind == Act::Row && !overlaps(m.capturedStart(), m.capturedEnd())) {
            found.push_back({Act::Row, m.capturedStart(), m.capturedEnd(), m.captured(1)});
            inOrder();
        }
    }
    return found;
}

// A text read action by action: the actions done so far, and where the
// text not yet read begins (after the last action and the name it gave).
struct Reading {
    QString text;
    std::vector<Action> actions;
    size_t next = 0;
    qsizetype at = 0;

    explicit Reading(const QString &t = {}) : text(t), actions(actionsOf(t)) {}
    const Action *upcoming() const { return next < actions.size() ? &actions[next] : nullptr; }
    // The text between the last action done and the next: what it says of
    // the state the actions before have left.
    QString said() const
    {
        const qsizetype end = upcoming() ? upcoming()->start : text.size();
        return text.mid(at, end - at);
    }
    QString from(qsizetype pos) const
    {
        const QString rest = text.mid(pos).simplified();
        return rest.size() > 90 ? rest.left(90) + QStringLiteral("…") : rest;
    }
};

// ---------------------------------------------------------------------------
// The values a text states, each with the words beside it.

enum class Claim {
    Entered, // "2 is entered", "RT = 50.00 Ω", ": 30.1 dB": a line of the tape just written (or x)
    Shown,   // "the tape shows 1.77", "shown as 2.00": a tape line, digit for digit
    InX,     // "x holds 2.45", "40.00 dBv in x": x
};

struct Stated {
    QString value;
    Claim kind;
    QStringList labels; // the label, in parentheses or before "=", or "labelled ..."
    QStringList units;  // a unit after the value
};

const QString kStatedValue =
    QStringLiteral("(-?\\d(?:,?\\d)*(?:\\.\\d+(?: \\d{1,3}(?!\\d|\\.\\d))*)?(?:e-?\\d+)?)(?![\\w:/·×÷+²³½-]|[.,]\\d)");

std::vector<Stated> statedIn(const QString &said)
{
    // An item: [LABEL =] VALUE [unit] [(label)] [labelled NAME], ending where
    // a sentence, a list or a remark in parentheses goes on.
    static const QRegularExpression item(
        QStringLiteral("(?<![\\w.,:/√·×÷+^$%=-])(?:([^\\W\\d_][\\w+]*)\\s*=\\s*)?") + kStatedValue +
            QStringLiteral("(?:\\s?(?!(?:and|is|are|which|with|then|labelled|shown|at|the|a|an|of|to|on|for|per|"
                           "again|x)\\b)([^\\s\\d(),.;:!?=]+))?(?:\\s*\\(([^()\\s,;=/]{1,8})\\))?"
                           "(?:\\s+(?:and\\s+)?labelled\\s+([^\\s(]+?(?:\\([^)]*\\))?))?"
                           "(?=\\s*(?:[,;:()]|\\.(?!\\w)|$)|\\s+(?:and|is|are|in x|which|with|then|shown|at|on|again)\\b)"),
        kUnicode);
    // What comes just before a value the text states.
    static const QRegularExpression article(
        QStringLiteral("\\b(?:a|an|the)\\s+(?:(?!(?:shows|shown|gives|holds|keeps|becomes|is|are|as|and|then|with)\\b)"
                       "[^\\s\\d=:;,()]+\\s+){0,3}$"),
        kUnicode);
    static const QRegularExpression lead(
        QStringLiteral("(?:(?:^|[^\\d\\s])\\s*:\\s*|\\b(?:gives|shows|shows it as|shown as|ends with|result|then)\\s+|"
                       "=\\s*)$"));
    static const QRegularExpression xLead(QStringLiteral("\\bx (?:holds|is|becomes|keeps)\\s+$"));
    static const QRegularExpression listed(QStringLiteral("^\\s*(?:,\\s*(?:and\\s+)?(?:then\\s+)?|and\\s+(?:then\\s+)?|"
                                                          "with\\s+)$"));
    static const QRegularExpression entered(
        QStringLiteral("\\s+(?:is|are)\\s+entered(?:\\s+again)?(?:\\s*\\(([^()]*)\\))?"));
    static const QRegularExpression inX(QStringLiteral("\\s+in x\\b|,\\s*which x holds\\b"));
    // A label in parentheses is a short name (my, Int, x+), not a remark.
    static const QRegularExpression labelLike(QStringLiteral("^[^\\s,;/=]{1,8}$"));

    std::vector<Stated> stated;
    qsizetype previousEnd = 0;
    bool previousStated = false;
    std::optional<Claim> previousKind;
    for (auto it = item.globalMatch(said); it.hasNext();) {
        const auto m = it.next();
        QString gap = said.mid(previousEnd, m.capturedStart() - previousEnd);
        gap.remove(article);
        std::optional<Claim> kind;
        if (xLead.match(gap).hasMatch())
            kind = Claim::InX;
        else if (lead.match(gap).hasMatch())
            kind = gap.contains(QLatin1String("show")) ? Claim::Shown : Claim::Entered;
        else if (previousStated && listed.match(gap).hasMatch())
            kind = previousKind == Claim::Shown ? Claim::Shown : Claim::Entered;
        Stated s{m.captured(2), Claim::Entered, {}, {}};
        const QString label = m.captured(1);
        if (!label.isEmpty()) {
            if (label == QLatin1String("x"))
                kind = Claim::InX;
            else {
                s.labels << label;
                if (!kind)
                    kind = Claim::Entered;
            }
        }
        if (!m.captured(3).isEmpty())
            s.units << m.captured(3);
        if (labelLike.match(m.captured(4)).hasMatch())
            s.labels << m.captured(4);
        if (!m.captured(5).isEmpty())
            s.labels << m.captured(5);
        qsizetype end = m.capturedEnd();
        if (const auto e = matchAt(entered, said, end); e.hasMatch()) {
            if (!kind)
                kind = Claim::Entered;
            if (labelLike.match(e.captured(1)).hasMatch())
                s.labels << e.captured(1);
            end = e.capturedEnd();
        }
        if (matchAt(inX, said, m.capturedEnd()).hasMatch())
            kind = Claim::InX;
        previousEnd = end;
        previousStated = kind.has_value();
        previousKind = kind;
        if (kind) {
            s.kind = *kind;
            stated.push_back(s);
        }
    }
    return stated;
}

// The units the tape writes as a label: a page that names another beside
// the value states another quantity.
bool isUnit(const QString &label)
{
    static const QStringList units =
        QStringLiteral("°C °F ° Ω dB dBw dBv m mm cm in ft in² mm² cm² m² m³ cm³ \u03BCH mH mHy Hz KHz kHz W W/lb "
                       "mW/cm³ % days")
            .split(QLatin1Char(' '));
    return units.contains(label);
}

QString asLabel(QString t)
{
    t = normalised(t).trimmed();
    t.replace(QLatin1String("^3"), QStringLiteral("³")).replace(QLatin1String("^2"), QStringLiteral("²"));
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2);
    return t;
}

// The label as the page may give it: the whole, or one of its parts ("mHy"
// of "mHy, LP", "Deg" of "(Deg)").
QStringList labelParts(const QString &label)
{
    QStringList parts = {asLabel(label)};
    for (const QString &p : label.split(QRegularExpression(QStringLiteral("[\\s,()]+")), Qt::SkipEmptyParts))
        parts << asLabel(p);
    return parts;
}

// A value the text gives, as a number, and half its last digit.
bool numberOf(QString text, double &value, double &half)
{
    text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    value = text.toDouble(&ok);
    if (!ok)
        return false;
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const QString mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    half = 0.5 * std::pow(10.0, exponent - decimals);
    return true;
}

bool near(double got, double want, double half) { return std::fabs(got - want) < half * (1 - 1e-9); }

// What a key is, for a remark beside its name to be held against: the
// keypad it lies on (-1: none) and the arithmetic it does (-1: none; 0
// divide, 1 multiply, 2 subtract, 3 add).
struct KeyIs {
    int keypad = -1;
    int operation = -1;
};

void layKeypad(frm_Ostrel &w, int keypad)
{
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
}

// ---------------------------------------------------------------------------
// One example run on a fresh calculator, read in step with its text.

struct ExampleRun : KeypadFixture {
    Reading example;
    std::vector<Reading> paragraphs; // the page's other text, for set-up steps
    Reading *reading = &example;
    QString why;
    int checks = 0;
    int laid = -1;
    std::pair<int, int> lastKey{-1, -1}; // a click that names no key clicks this one again
    bool acted = false;                  // the example's first action is done
    bool inDialog = false;               // a dialog's rows hold what the text states
    int unclaimed = 0;                   // the written lines a stated value has looked at

    bool fail(const QString &reason)
    {
        why = reason;
        return false;
    }
    bool notTold(const QString &what)
    {
        const Action *next = reading->upcoming();
        return fail(QStringLiteral("the %1 does not tell the user %2 here: \"%3\"")
                        .arg(reading == &example ? QStringLiteral("example") : QStringLiteral("page"), what,
                             next ? reading->from(reading->at) : QStringLiteral("(nothing more)")));
    }
    // The next action the text tells, when it is of this kind.
    const Action *take(Act kind, const QString &what)
    {
        const Action *a = reading->upcoming();
        if (!a || a->kind != kind) {
            notTold(what);
            return nullptr;
        }
        ++reading->next;
        reading->at = a->end;
        return a;
    }

    // ---- keys

    void lay(int keypad)
    {
        if (laid == keypad)
            return;
        layKeypad(w, keypad);
        laid = keypad;
    }
    static QString captionOf(const QPushButton *b) { return normalised(b->text()).remove(QLatin1Char('&')); }

    // The names a function key shows, plain or with the modifiers held; a
    // key hidden while they are held cannot be clicked.
    bool keyNames(int keypad, int button, int shift, QStringList &names)
    {
        lay(keypad);
        QPushButton *b = w.cmdFunctions[size_t(button)];
        auto add = [&](const QString &caption) {
            const QString c = normalised(caption);
            names << c.simplified() << c.section(QLatin1Char('\n'), 0, 0).simplified();
        };
        if (b->isHidden() || !b->isEnabled())
            return fail(QStringLiteral("the key %1 of keypad %2 is not there to click").arg(button).arg(keypad));
        add(b->text());
        if (shift && !v.SkinsOff) {
            w.ShowSkin(shift);
            const bool hidden = b->isHidden();
            add(b->text());
            w.RestoreKeypad();
            if (hidden)
                return fail(QStringLiteral("the key %1 of keypad %2 is hidden while its modifiers (%3) are held")
                                .arg(button).arg(keypad).arg(shift));
        }
        names.removeAll(QString());
        names.removeDuplicates();
        return true;
    }

    // The words beside an action: after the key's name (and a remark in
    // brackets) up to the next action or the end of the clause.
    QString besideAction() const
    {
        const QString &t = reading->text;
        const qsizetype next = reading->upcoming() ? reading->upcoming()->start : t.size();
        static const QRegularExpression clauseEnd(QStringLiteral("[:;!?]|\\.(?!\\d)"));
        qsizetype end = next;
        // A clause mark inside a remark in brackets does not end the words; the
        // end of brackets the action stands in does.
        int depth = 0;
        for (qsizetype k = reading->at; k < next; ++k) {
            const QChar c = t[k];
            depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            if (depth < 0 || (depth == 0 && matchAt(clauseEnd, t, k).hasMatch())) {
                end = k;
                break;
            }
        }
        return t.mid(reading->at, end - reading->at);
    }

    // A count in the words beside an action ("twice", "two presses", "a
    // double tap", ", twice,", "again", "2x", "x2"): an action is one press,
    // so the words may only say once ("once", "one more time", "the one ...");
    // any other count asks the reader for more than the step does.
    bool notCounted(const QString &words)
    {
        static const QRegularExpression count(
            QStringLiteral("(?<![\\w.])((?:\\d+|one|two|three|four|five|six|seven|eight|nine|ten|single|double|triple)"
                           "(?:\\s+more)?\\s+(?:times?|press(?:es)?|taps?|clicks?)|twice|thrice|once|again|"
                           "double(?!-)|triple(?!-)|\\d+\\s*x|x\\s*\\d+|(?:one|two|three|four|five|six|seven|eight|nine|ten)"
                           "(?:\\s+more)?|presses|taps|clicks)(?![\\w.])"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression once(
            QStringLiteral("^(?:once|one|one(?:\\s+more)?\\s+(?:time|press|tap|click)|single\\s+(?:press|tap|click))$"),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = count.globalMatch(words); it.hasNext();) {
            const auto m = it.next();
            if (!once.match(m.captured(1)).hasMatch())
                return fail(QStringLiteral("the example tells the user to do it %1, the step does it once: \"%2\"")
                                .arg(m.captured(1), words.simplified().left(90)));
        }
        return true;
    }

    // How many keys show a name, on any keypad, plain or while modifiers are
    // held, the number pad's and the stack's keys among them.
    static int keysNamed(const QString &name)
    {
        static const std::map<QString, int> use = [] {
            std::map<QString, std::set<QString>> keys;
            KeypadFixture f;
            auto add = [&](const QString &caption, const QString &key) {
                const QString c = normalised(caption).remove(QLatin1Char('&'));
                for (const QString &n : {c.simplified(), c.section(QLatin1Char('\n'), 0, 0).simplified()})
                    if (!n.isEmpty())
                        keys[n].insert(key);
            };
            for (int keypad : {Keypad::Standard, Keypad::Engineering, Keypad::Trigonometry, Keypad::Convert,
                               Keypad::Magnetics, Keypad::Binary, Keypad::Tables}) {
                layKeypad(f.w, keypad);
                for (int shift = 0; shift < 8; ++shift) {
                    if (shift)
                        f.w.ShowSkin(shift);
                    for (size_t b = 0; b < f.w.cmdFunctions.size(); ++b)
                        if (!f.w.cmdFunctions[b]->isHidden())
                            add(f.w.cmdFunctions[b]->text(), QStringLiteral("%1/%2").arg(keypad).arg(b));
                    if (shift)
                        f.w.RestoreKeypad();
                }
            }
            for (size_t i = 0; i < f.w.cmdMath.size(); ++i)
                add(f.w.cmdMath[i]->text(), QStringLiteral("math %1").arg(i));
            for (QPushButton *b : {f.w.cmdXchgY, f.w.cmdDown, f.w.cmdLastx, f.w.cmdEex, f.w.cmdChs, f.w.cmdDigits, f.w.cmdSTO})
                add(b->text(), b->objectName());
            add(QStringLiteral("Enter"), QStringLiteral("Enter"));
            std::map<QString, int> counted;
            for (const auto &[n, k] : keys)
                counted[n] = int(k.size());
            return counted;
        }();
        const auto it = use.find(name);
        return it == use.end() ? 0 : it->second;
    }

    // A remark in brackets after a key's name (or after a click that names
    // no key) may say which key it is ("X (multiply)", "X (the leg key of
    // the Trigonometry keypad, not the multiply key X of the number pad)"),
    // or what the press takes or gives ("(the width)", "(OD)", "(376.99)").
    // Whatever words point at a key (an arithmetic, a keypad, the number
    // pad, a key or a button), what it says apart from what it denies must
    // name the key pressed, by its keypad or its arithmetic, and no other;
    // and beside a name that two keys show, a remark must say which.
    bool remarkFits(const KeyIs &is, const QString &name = {})
    {
        const QString &t = reading->text;
        if (!notCounted(besideAction()))
            return false;
        static const QRegularExpression remark(QStringLiteral("\\s*\\(([^()]*)\\)"));
        const auto r = matchAt(remark, t, reading->at);
        if (!r.hasMatch())
            return true;
        static const QRegularExpression denied(
            QStringLiteral("\\b(?:not|rather than|instead of|unlike)\\b.*"), QRegularExpression::CaseInsensitiveOption);
        const QString says = r.captured(1).remove(denied);
        static const QRegularExpression operation(
            QStringLiteral("(?:\\b(?:(divi(?:de|ded|des|sion|sor)|quotient)|(multipl(?:y|ied|ies|ication|ier)|times|product)|"
                           "(subtract(?:s|ed|ion)?|minus|difference)|(add(?:s|ed|ition)?|plus))\\b|(÷)|(\\*))"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression keypad(
            QStringLiteral("\\b(?:(Standard|Engineering|Trig(?:onometry)?|Binary|Convert|Magnetics|Tables)|"
                           "(?i:(number (?:pad|keys?|buttons?|row)|numeric|digits?|arithmetic)))\\b"));
        static const QRegularExpression aKey(QStringLiteral("\\b(?:keys?|keypads?|pad|buttons?|keyboard)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        const auto points = [&] {
            return fail(QStringLiteral("the example's remark \"(%1)\" points at another key than the step presses: \"%2\"")
                            .arg(r.captured(1), reading->from(r.capturedStart())));
        };
        bool named = false;
        for (auto it = operation.globalMatch(says); it.hasNext();) {
            const auto op = it.next();
            if ((op.lastCapturedIndex() - 1) % 4 != is.operation)
                return points();
            named = true;
        }
        static const std::map<QString, int> ids = {
            {QStringLiteral("Standard"), Keypad::Standard},   {QStringLiteral("Engineering"), Keypad::Engineering},
            {QStringLiteral("Trig"), Keypad::Trigonometry},   {QStringLiteral("Trigonometry"), Keypad::Trigonometry},
            {QStringLiteral("Binary"), Keypad::Binary},       {QStringLiteral("Convert"), Keypad::Convert},
            {QStringLiteral("Magnetics"), Keypad::Magnetics}, {QStringLiteral("Tables"), Keypad::Tables}};
        for (auto it = keypad.globalMatch(says); it.hasNext();) {
            const auto k = it.next();
            const bool numberPad = !k.captured(2).isEmpty();
            if (numberPad ? is.operation < 0 : is.keypad != ids.at(k.captured(1)))
                return points();
            named = true;
        }
        if (named)
            return true;
        // "(the one beside H)", "(the cross, not the leg)": which of two keys, in words the reader must guess.
        if (!name.isEmpty() && keysNamed(name) > 1)
            return fail(QStringLiteral("the example's remark \"(%1)\" does not say which of the keys named %2 it is, by "
                                       "its keypad or its arithmetic: \"%3\"")
                            .arg(r.captured(1), name, reading->from(r.capturedStart())));
        // "(the leg key)", "(the key beside it)": a key, but not which.
        return !aKey.match(says).hasMatch() || points();
    }

    // The name after a click: one of the key's, or none where the text
    // clicks the key it named last ("5, Ctrl+Alt+click;"). A name ends
    // before a blank or a mark that ends a phrase, so that a longer name
    // ("ln+", "√π") does not pass for the key's own ("ln", "√").
    bool named(const Action &a, QStringList names, bool sameKey, const KeyIs &is = {})
    {
        const QString &t = reading->text;
        qsizetype pos = a.end;
        while (pos < t.size() && t[pos].isSpace())
            ++pos;
        std::sort(names.begin(), names.end(), [](const QString &x, const QString &y) { return x.size() > y.size(); });
        for (const QString &name : names) {
            const QRegularExpression ends(
                QStringLiteral("(?<![A-Za-z0-9])%1(?=[\\s,.;:!?)\u2019'\"]|$)").arg(QRegularExpression::escape(name)),
                kUnicode);
            if (const auto m = matchAt(ends, t, pos); m.hasMatch()) {
                reading->at = m.capturedEnd();
                return remarkFits(is, name);
            }
        }
        static const QRegularExpression noName(QStringLiteral("\\s*(?:[(:;,.)]|$)"));
        if (sameKey && matchAt(noName, t, a.end).hasMatch()) {
            reading->at = a.end;
            return remarkFits(is);
        }
        return fail(QStringLiteral("the %1 does not name the key \"%2\" at this step: \"%3\"")
                        .arg(reading == &example ? QStringLiteral("example") : QStringLiteral("page"),
                             names.join(QStringLiteral("\" or \"")), reading->from(a.start)));
    }

    // A key clicked (or pressed) with exactly these modifiers, by one of its
    // names.
    bool clicked(const QStringList &names, int mods, bool sameKey = false, const KeyIs &is = {})
    {
        const Action *a = take(Act::Key, modifiersText(mods) + QStringLiteral("click ") + names.value(0));
        if (!a)
            return false;
        if (a->mods != mods)
            return fail(QStringLiteral("the example tells the user %1click where the step needs %2click: \"%3\"")
                            .arg(modifiersText(a->mods), modifiersText(mods), reading->from(a->start)));
        return named(*a, names, sameKey, is);
    }
    bool functionKey(int keypad, int button, int mods)
    {
        QStringList names;
        if (!keyNames(keypad, button, mods, names))
            return false;
        const bool same = lastKey == std::make_pair(keypad, button);
        lastKey = {keypad, button};
        return clicked(names, mods, same, {keypad, -1});
    }

    bool typed(const QString &value, bool enters)
    {
        const Action *a = reading->upcoming();
        if (!a || (a->kind != Act::Type && a->kind != Act::TypeEnter))
            return notTold(QStringLiteral("type ") + value);
        if (a->value != value)
            return fail(QStringLiteral("the example types %1 where the step types %2: \"%3\"")
                            .arg(a->value, value, reading->from(a->start)));
        if (!enters && a->kind == Act::TypeEnter)
            return notTold(QStringLiteral("type ") + value + QStringLiteral(" (it says enter)"));
        take(a->kind, value);
        if (enters && a->kind == Act::Type)
            return clicked({QStringLiteral("Enter")}, 0);
        return true;
    }

    // What the text must tell for a step, at its place: true when it does,
    // and the reading has moved past it.
    bool told(const QStringList &a)
    {
        const QString &k = a[0];
        if (k == QLatin1String("type"))
            return typed(a.value(1), false);
        if (k == QLatin1String("enter"))
            return typed(a.value(1), true);
        if (k == QLatin1String("press") || k == QLatin1String("dialog"))
            return functionKey(a.value(1).toInt(), a.value(2).toInt(), a.value(3).toInt());
        if (k == QLatin1String("math"))
            return clicked({captionOf(w.cmdMath[size_t(a.value(1).toInt() & 3)])}, 0, false, {-1, a.value(1).toInt() & 3});
        if (k == QLatin1String("deg") || k == QLatin1String("rad") || k == QLatin1String("grad")) {
            const QString mode = k.left(1).toUpper() + k.mid(1);
            const Action *m = take(Act::Mode, QStringLiteral("in ") + mode + QStringLiteral(" mode"));
            return m && (m->value == mode || fail(QStringLiteral("the example says %1 mode where the step is in %2 mode")
                                                       .arg(m->value, mode)));
        }
        if (k == QLatin1String("reg"))
            return clicked({captionOf(w.cmdSTO)}, a.value(1).toInt());
        const std::pair<const char *, QPushButton *> keys[] = {
            {"xchg", w.cmdXchgY}, {"drop", w.cmdDown}, {"lastx", w.cmdLastx}, {"eex", w.cmdEex}, {"chs", w.cmdChs}};
        for (auto [step, button] : keys)
            if (k == QLatin1String(step))
                return clicked({captionOf(button)}, 0);
        if (k == QLatin1String("enterkey"))
            return clicked({QStringLiteral("Enter")}, 0);
        if (k == QLatin1String("digits"))
            return clicked({captionOf(w.cmdDigits)}, 0);
        if (k == QLatin1String("options")) {
            QStringList names;
            if (!keyNames(a.value(1).toInt(), a.value(2).toInt(), 0, names))
                return false;
            const Action *r = take(Act::RightClick, QStringLiteral("Ctrl+right-click ") + names.value(0));
            if (r && r->mods != Mod::Ctrl)
                return fail(QStringLiteral("the example tells the user %1right-click where the step needs Ctrl+right-click: \"%2\"")
                                .arg(modifiersText(r->mods), reading->from(r->start)));
            return r && named(*r, names, false);
        }
        return fail(QStringLiteral("unknown step ") + a.join(QLatin1Char(' ')));
    }

    // ---- running the keys

    bool act(const QStringList &a)
    {
        const QString &k = a[0];
        if (k == QLatin1String("type"))
            QTest::keyClicks(w.txtXreg, a[1]); // as the page says it, character by character
        else if (k == QLatin1String("enter")) {
            QTest::keyClicks(w.txtXreg, a[1]);
            w.calc().enter();
        } else if (k == QLatin1String("press"))
            press(a[1].toInt(), a[2].toInt(), a[3].toInt());
        else if (k == QLatin1String("math"))
            w.calc().arithmetic(a[1].toInt());
        else if (k == QLatin1String("deg"))
            w.setAngleMode(frm_Ostrel::AngleMode::Deg);
        else if (k == QLatin1String("rad"))
            w.setAngleMode(frm_Ostrel::AngleMode::Rad);
        else if (k == QLatin1String("grad"))
            w.setAngleMode(frm_Ostrel::AngleMode::Grad);
        else if (k == QLatin1String("xchg"))
            w.calc().swap();
        else if (k == QLatin1String("drop"))
            w.calc().drop();
        else if (k == QLatin1String("lastx"))
            w.calc().lastX();
        else if (k == QLatin1String("eex"))
            w.calc().exponent();
        else if (k == QLatin1String("chs"))
            w.calc().changeSign();
        else if (k == QLatin1String("enterkey"))
            w.calc().enter();
        else if (k == QLatin1String("digits")) {
            v.ShiftState = 0;
            w.cmdDigits_Click();
        } else if (k == QLatin1String("reg")) {
            v.ShiftState = uint8_t(a[1].toInt());
            w.cmdSTO_Click();
        }
        return true;
    }

    // ---- what the text states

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
        return line < 0 ? QString() : normalised(drawnText(v.tape.line(line), StoredFont::Terminal)).simplified();
    }
    // The tape's lines that are not blank: the blank ones at its top give
    // way as lines are written.
    std::vector<int> written() const
    {
        std::vector<int> lines;
        for (int i = 0; i < v.tape.count(); ++i)
            if (!v.tape.line(i).trimmed().isEmpty())
                lines.push_back(i);
        return lines;
    }
    // A tape line as its label and the value it shows.
    std::pair<QString, QString> labelAndValue(int line) const
    {
        const QString t = normalised(drawnText(v.tape.line(line), StoredFont::Terminal));
        static const QRegularExpression spaced(QStringLiteral("^(\\S.*?)\\s{2,}(\\S.*?)\\s*$"));
        static const QRegularExpression digit(QStringLiteral("\\d"));
        std::pair<QString, QString> lv;
        if (t.trimmed().isEmpty())
            return lv;
        if (t.front().isSpace())
            lv.second = t.trimmed();
        else if (const auto m = spaced.match(t); m.hasMatch())
            lv = {m.captured(1), m.captured(2)};
        else if (t.trimmed().contains(QLatin1Char(' ')))
            lv = {t.trimmed().section(QLatin1Char(' '), 0, 0), t.trimmed().section(QLatin1Char(' '), 1)};
        else if (t.contains(digit))
            lv.second = t.trimmed();
        else
            lv.first = t.trimmed();
        // A long value puts its label on the line after it.
        if (lv.first.isEmpty() && line + 1 < v.tape.count()) {
            const QString after = tapeText(line + 1);
            if (!after.isEmpty() && !after.contains(digit))
                lv.first = after;
        }
        return lv;
    }

    // The words beside a stated value name the tape line's label: a label
    // the text gives must be it, and a unit must be it where the tape's
    // label is a unit.
    static bool besideItsLabel(const Stated &s, const QString &label)
    {
        const QStringList parts = labelParts(label);
        for (const QString &w : s.labels + s.units)
            if (parts.contains(asLabel(w)))
                return true;
        if (!s.labels.isEmpty())
            return false;
        return std::none_of(parts.begin(), parts.end(), isUnit) || s.units.isEmpty();
    }
    static QString beside(const Stated &s)
    {
        const QStringList words = s.labels + s.units;
        return words.isEmpty() ? QString() : QStringLiteral(" beside \"%1\"").arg(words.join(QStringLiteral("\", \"")));
    }

    bool holds(const Stated &s)
    {
        double want = 0, half = 0;
        const bool number = numberOf(s.value, want, half);
        const int xLine = lineOfX();
        if (s.kind == Claim::InX) {
            const Value *x = w.calc().peek(1);
            const double got = x ? x->toDouble() : 0;
            if (!x || !number || !near(got, want, half))
                return fail(QStringLiteral("the example says x holds %1 here, x is %2").arg(s.value).arg(got, 0, 'g', 15));
            const QString label = xLine >= 0 ? labelAndValue(xLine).first : QString();
            return besideItsLabel(s, label) ||
                   fail(QStringLiteral("the example says x holds %1%2, the tape labels it \"%3\"").arg(s.value, beside(s), label));
        }
        QString otherLabel;
        bool valueSeen = false;
        const std::vector<int> lines = written();
        for (size_t i = size_t(unclaimed); i < lines.size(); ++i) {
            const int line = lines[i];
            const auto [label, shown] = labelAndValue(line);
            const bool same = shown == s.value ||
                              (s.kind == Claim::Entered && number && v.tape.hasValue(line) &&
                               !shown.isEmpty() && near(v.tape.value(line).toDouble(), want, half));
            if (!same)
                continue;
            if (besideItsLabel(s, label))
                return true;
            valueSeen = true;
            otherLabel = label;
        }
        if (valueSeen)
            return fail(QStringLiteral("the example says %1%2, the tape shows it beside \"%3\"")
                            .arg(s.value, beside(s), otherLabel));
        return fail(QStringLiteral("the example says %1 is %2 here, the keys before it never gave it")
                        .arg(s.value, s.kind == Claim::Shown ? QStringLiteral("shown") : QStringLiteral("entered")));
    }

    // Leaving the text between two actions: each value it states must be
    // what the actions before it gave.
    bool leaveSaid()
    {
        if (reading != &example || !acted || inDialog)
            return true;
        const std::vector<Stated> stated = statedIn(example.said());
        for (const Stated &s : stated) {
            ++checks;
            if (!holds(s))
                return false;
        }
        if (!stated.empty())
            unclaimed = int(written().size());
        return true;
    }

    // The text between the last action and the next says the number as a
    // whole.
    bool says(const QString &text)
    {
        ++checks;
        if (whole(text).match(example.said()).hasMatch())
            return true;
        return fail(QStringLiteral("the example does not say %1 here: \"%2\"").arg(text, example.said().simplified()));
    }
    bool tapeShows(int line, const QString &want)
    {
        const QString text = tapeText(line);
        if (text != want && !text.endsWith(QLatin1Char(' ') + want))
            return fail(QStringLiteral("the tape shows \"%1\", the step says %2").arg(text, want));
        return says(want);
    }

    bool check(const QStringList &a)
    {
        if (a[0] == QLatin1String("shows"))
            return tapeShows(lineOfX(), a.mid(1).join(QLatin1Char(' ')));
        if (a[0] == QLatin1String("tape") && a.size() > 2) // n lines above x's
            return tapeShows(lineOfX() - a[1].toInt(), a.mid(2).join(QLatin1Char(' ')));
        ++checks;
        const double want = a.value(1).toDouble();
        const double got = x().toDouble();
        return std::fabs(got - want) <= 1e-12 * std::max(1.0, std::fabs(want)) ||
               fail(QStringLiteral("x is %1, the step says %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17));
    }
    static bool isCheck(const QString &k)
    {
        return k == QLatin1String("shows") || k == QLatin1String("tape") || k == QLatin1String("expect");
    }

    // ---- dialogs

    static QString spaced(const QString &name) { return QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')); }
    static QLineEdit *row(CalcDialogView &d, const QString &name)
    {
        for (size_t i = 0; i < d.Label1.size() && i < d.txtVal.size(); ++i)
            if (d.Label1[i]->text() == name && d.txtVal[i]->isVisible())
                return d.txtVal[i];
        return nullptr;
    }

    // A row the text fills: "type 300 in FL", its name right after.
    bool rowTold(const QString &name, const QString &value)
    {
        if (value.isEmpty()) {
            const Action *a = take(Act::EmptyRow, QStringLiteral("press Enter in the empty ") + name + QStringLiteral(" row"));
            return a && (a->value == name ||
                         fail(QStringLiteral("the example presses Enter in %1 where the step does in %2").arg(a->value, name)));
        }
        const Action *a = reading->upcoming();
        if (!a || a->kind != Act::Row)
            return notTold(QStringLiteral("type ") + value + QStringLiteral(" in ") + name);
        if (a->value != value)
            return fail(QStringLiteral("the example types %1 where the step types %2: \"%3\"")
                            .arg(a->value, value, reading->from(a->start)));
        if (!matchAt(whole(name), reading->text, a->end).hasMatch())
            return fail(QStringLiteral("the example does not name the row %1 for %2: \"%3\"")
                            .arg(name, value, reading->from(a->start)));
        take(Act::Row, value);
        reading->at = a->end + name.size();
        // "type 404.39 in Payment and press Enter"
        if (const Action *next = reading->upcoming(); next && next->kind == Act::Key && next->mods == 0) {
            static const QRegularExpression enterKey(QStringLiteral("\\s*Enter\\b"));
            if (matchAt(enterKey, reading->text, next->end).hasMatch())
                return clicked({QStringLiteral("Enter")}, 0);
        }
        // "type 300 in FL and 3000 in FU, each followed by Enter": said after
        // the last row of the list, before the next action.
        const std::vector<Action> &all = reading->actions;
        size_t last = reading->next - 1;
        while (last + 1 < all.size() && all[last + 1].kind == Act::Row)
            ++last;
        const qsizetype end = last + 1 < all.size() ? all[last + 1].start : reading->text.size();
        static const QRegularExpression eachEntered(QStringLiteral("\\beach followed by Enter\\b"));
        if (!eachEntered.match(reading->text.mid(all[last].end, end - all[last].end)).hasMatch())
            return fail(QStringLiteral("the example does not tell the user to press Enter after %1 in %2: \"%3\"")
                            .arg(value, name, reading->from(a->start)));
        return true;
    }

    // A value a dialog shows in its row, stated beside the row's name:
    // "Fo shows 948.683 3", "BW 2,700.000 0", "R1 = 2.000 0", "in R2 as 11.965 0".
    bool rowStates(const QString &name, const QString &value)
    {
        ++checks;
        const QString n = QRegularExpression::escape(name), val = QRegularExpression::escape(value);
        const QRegularExpression beside(
            QStringLiteral("(?<![\\w.])(?:%1(?:\\s*\\([^)]*\\))?\\s*(?:shows\\s+|=\\s*|\\s)|\\bin %1 as\\s+)%2(?![\\w.,]\\d|\\d)")
                .arg(n, val),
            kUnicode);
        return beside.match(example.said()).hasMatch() ||
               fail(QStringLiteral("the example does not say %1 shows %2 here: \"%3\"")
                        .arg(name, value, example.said().simplified()));
    }

    bool dialogStep(QDialog &d, const QStringList &a)
    {
        if (a[0] == QLatin1String("choose") && a.size() == 2) {
            const QString name = spaced(a[1]);
            const Action *c = take(Act::Choose, QStringLiteral("choose ") + name);
            if (!c)
                return false;
            if (c->value != name && !c->value.endsWith(QLatin1Char(' ') + name))
                return fail(QStringLiteral("the example chooses %1 where the step chooses %2").arg(c->value, name));
            for (QRadioButton *option : d.findChildren<QRadioButton *>())
                if (const QString t = option->text().remove(QLatin1Char('&')).trimmed();
                    option->isVisible() && option->isEnabled() && (t == name || t.startsWith(name + QStringLiteral(" (")))) {
                    option->click();
                    return true;
                }
            return fail(QStringLiteral("the dialog has no option ") + name);
        }
        auto *calc = dynamic_cast<CalcDialogView *>(&d);
        const QString name = spaced(a.value(1));
        QLineEdit *edit = calc ? row(*calc, name) : nullptr;
        if (!edit)
            return fail(QStringLiteral("the dialog shows no row ") + name);
        if (a[0] == QLatin1String("row") && a.size() <= 3) {
            if (!rowTold(name, a.value(2)))
                return false;
            QTest::keyClicks(edit, a.value(2));
            QTest::keyClick(edit, Qt::Key_Return);
            return true;
        }
        if (a[0] == QLatin1String("field") && a.size() > 3 && a[2] == QLatin1String("shows")) {
            // A row's text may hold a blank: the rest of the step is the text.
            const QString want = a.mid(3).join(QLatin1Char(' '));
            if (edit->text() != want)
                return fail(QStringLiteral("the row %1 shows \"%2\", the step says %3").arg(name, edit->text(), want));
            return rowStates(name, want);
        }
        return fail(QStringLiteral("unknown dialog step ") + a.join(QLatin1Char(' ')));
    }

    // "dialog" presses a key that opens a dialog, "options" right-clicks it
    // with Ctrl held for its options; the steps after it, up to "close", are
    // worked in that dialog, which then closes: an options dialog by its OK,
    // which applies the choices, a calculator dialog as by Exit.
    bool openDialog(const QStringList &key, const QList<QStringList> &steps)
    {
        const bool options = key[0] == QLatin1String("options");
        const int keypad = key.value(1).toInt(), button = key.value(2).toInt();
        if (!leaveSaid() || !told(key))
            return false;
        bool opened = false, ok = true;
        p.ui_.onModal = [&](QDialog *d) {
            opened = true;
            inDialog = true;
            d->show();
            for (const QStringList &a : steps)
                if (!(ok = dialogStep(*d, a)))
                    break;
            if (auto *o = dynamic_cast<OptionDialog *>(d); ok && o && o->cmdOK && d->isVisible()) {
                ok = clicked({QStringLiteral("OK")}, 0);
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
        acted = true;
        if (!opened && ok)
            return fail(QStringLiteral("no dialog opened"));
        return opened && ok;
    }

    // ---- set-up the page states elsewhere

    // Steps marked "setup" are told by one paragraph of the page outside the
    // examples, in the same order, none skipped.
    bool setUp(const QList<QStringList> &steps)
    {
        for (const QStringList &a : steps)
            if (a[0] == QLatin1String("dialog") || a[0] == QLatin1String("options") || isCheck(a[0]))
                return fail(QStringLiteral("a set-up step only presses keys: ") + a.join(QLatin1Char(' ')));
        for (Reading &p : paragraphs)
            for (size_t start = 0; start < p.actions.size(); ++start) {
                Reading trial = p;
                trial.next = start;
                trial.at = p.actions[start].start;
                reading = &trial;
                const auto keep = lastKey;
                const bool all = std::all_of(steps.begin(), steps.end(), [&](const QStringList &a) { return told(a); });
                lastKey = keep;
                if (!all)
                    continue;
                for (const QStringList &a : steps)
                    act(a);
                reading = &example;
                why.clear();
                return true;
            }
        reading = &example;
        QStringList said;
        for (const QStringList &a : steps)
            said << a.join(QLatin1Char(' '));
        return fail(QStringLiteral("no paragraph of the page states the set-up \"%1\"").arg(said.join(QStringLiteral("; "))));
    }

    bool run(const QString &steps)
    {
        w.keyOperationHook = nullptr;
        w.mnuStd_Click();
        laid = Keypad::Standard;
        unclaimed = int(written().size());
        QList<QStringList> list;
        for (const QString &raw : steps.split(QLatin1Char(';')))
            if (!raw.simplified().isEmpty())
                list.append(raw.simplified().split(QLatin1Char(' ')));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringList &a = list[i];
            if (a[0] == QLatin1String("setup")) {
                QList<QStringList> group;
                for (; i < list.size() && list[i][0] == QLatin1String("setup") && list[i].size() > 1; ++i)
                    group.append(list[i].mid(1));
                --i;
                if (group.isEmpty())
                    return fail(QStringLiteral("an empty set-up step"));
                if (!setUp(group))
                    return false;
            } else if (a[0] == QLatin1String("dialog") || a[0] == QLatin1String("options")) {
                QList<QStringList> inDialogSteps;
                qsizetype k = i + 1;
                for (; k < list.size() && list[k][0] != QLatin1String("close"); ++k)
                    inDialogSteps.append(list[k]);
                if (!openDialog(a, inDialogSteps))
                    return false;
                i = k;
            } else if (isCheck(a[0])) {
                if (!check(a))
                    return false;
            } else {
                if (!leaveSaid())
                    return false;
                inDialog = false;
                if (!told(a) || !act(a))
                    return false;
                // An angle mode gives no value: what follows it states the problem.
                acted = acted || !QStringList{QStringLiteral("deg"), QStringLiteral("rad"), QStringLiteral("grad")}.contains(a[0]);
            }
        }
        if (!leaveSaid())
            return false;
        if (const Action *left = example.upcoming())
            return fail(QStringLiteral("the example goes on past the steps: \"%1\"").arg(example.from(left->start)));
        if (checks == 0)
            return fail(QStringLiteral("no value is checked: no shows, field or expect step and no value stated"));
        return true;
    }
};

} // namespace

std::vector<std::string> exampleFaults(const QString &page)
{
    static const QRegularExpression runLine(QStringLiteral("<!-- run: (.*?) -->"));
    static const QRegularExpression block(QStringLiteral("<(div|table|p|ul)\\b[^>]*>.*?</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression exampleBlock(QStringLiteral("<div class=\"example\">.*?</div>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression paragraph(QStringLiteral("<(p|li|td)\\b[^>]*>.*?</\\1>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QString exampleTag = QStringLiteral("<div class=\"example\">");
    std::vector<std::string> faults;

    // The run lines of each block, in order: they are one walk through it.
    std::map<qsizetype, std::pair<QString, QStringList>> runs; // block start -> its HTML, its run lines
    for (auto m = runLine.globalMatch(page); m.hasNext();) {
        const auto match = m.next();
        QRegularExpressionMatch above;
        for (auto b = block.globalMatch(page.left(match.capturedStart())); b.hasNext();)
            above = b.next();
        auto &run = runs[above.capturedStart()];
        run.first = above.captured();
        run.second << match.captured(1);
    }
    QString outside = page;
    outside.remove(exampleBlock);
    std::vector<Reading> paragraphs;
    for (auto m = paragraph.globalMatch(outside); m.hasNext();)
        paragraphs.emplace_back(normalised(plainText(m.next().captured())));

    for (const auto &[at, run] : runs) {
        ExampleRun calc;
        calc.example = Reading(normalised(plainText(run.first)));
        calc.paragraphs = paragraphs;
        const QString steps = run.second.join(QStringLiteral("; "));
        if (!calc.run(steps))
            faults.push_back(steps.toStdString() + ": " + calc.why.toStdString());
    }
    for (qsizetype at = page.indexOf(exampleTag); at >= 0; at = page.indexOf(exampleTag, at + 1))
        if (!runs.count(at))
            faults.push_back("an example without a run line: " +
                             plainText(page.mid(at, page.indexOf(QStringLiteral("</div>"), at) - at)).toStdString());
    return faults;
}

} // namespace vel::test

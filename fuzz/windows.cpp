// The windows the function keys open, driven by real key and mouse events.
// An input is the key (keypad and button, or one of the calculator windows'
// keys; the modifiers of the click, the left button or the right, which with
// Ctrl opens a light-blue key's option window), the x it finds (entered, or typed and still in the box), then
// actions on the window it opens and on any window opened from that: rows
// typed with numbers, texts that are no number, 0, huge and tiny values and
// signs; a row's whole value with Return; Enter, Tab, Esc; every button,
// option and check box clicked where a user clicks it; list rows; the close
// box. While bytes are left after the window closed, the key is clicked
// again; a window still open when they are spent is taken every way out.
// The key is a click on the main window's button, so an error escaping it
// meets the guard on the events as in the program, whose box aborts here.
// After each click what the user sees must be sound and say what the
// calculator holds: no infinity or NaN in x, y, last x, the stack or the
// tape; the stack list's rows are the stack's entries, the entry box, the
// y, Last x and register read-outs and the tape show what is held (the
// sweep's checks, support/shown_state.h); once nothing is being typed, x (what Enter duplicates
// and Copy copies) is the listed top entry, 0 on an empty stack; a window
// closed with nothing entered leaves the stack, the entry box and the tape
// as the key found them, and one that enters a value enters a number typed
// before the key first, below that value (unless it replaces the number as
// the key's result) and with its tape line (but by a quiet key).
#include "targets.h"
#include "sharedwindow.h"
#include "support/shown_state.h"

#include "calc/clipboard.h"
#include "converters/listtables.h"
#include "dialogs/calcframe.h"
#include "dialogs/calcview.h"
#include "engineering/optiondialog.h"
#include "keypads/dispatch.h"
#include "platform/charset.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "window/entrybox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vel::fuzz {

namespace {

const int kKeypads[] = {Keypad::Standard, Keypad::Engineering, Keypad::Trigonometry, Keypad::Convert,
                        Keypad::Magnetics, Keypad::Binary, Keypad::Tables};

// What a row or the entry box is typed with.
const char *const kTexts[] = {
    "0", "1", "-1", "2", "10", "20", "70", "100", "120", "1e-300", "1e300", "1e30", "1e-30", ".", "1e", "1e-",
    "-", "e", "abc", "0.00393", "2.5", "-5", "\\", "1,5", "99999999999999999", "#5d", "50", "3.3e-9", "1e308",
    "4.9e-324", "12", "6", "10000", "0.5", "-0", "1e-45", "3.4e39", "360", "90", "7",
};

const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Backspace,
                         Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space,
                         Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Enter};

// The actions on a window, by the first of their two bytes (a row's value
// takes a third, its text). Click: a push button; Option: an option or a check box. A first byte past
// these is a row's value too: values in rows are what a calculator window is
// for, and a third of the actions of a byte mutated at random give one.
enum Action { Type, Key, Click, Option, Row, Close, SelectAll, RowValue, ListRow, kActions };
constexpr int kActionCodes = 12;

// The third byte of an input: the modifiers of the click (1 Shift, 2 Ctrl,
// 4 Alt) and these.
constexpr int kTyped = 8;        // x typed and not entered when the key is clicked
constexpr int kRightButton = 16; // the key clicked with the right button
constexpr int kCalculator = 32;  // the button byte picks a calculator window's key

// The keys of the calculator windows, whose rows and failures are most of
// what there is to try: half the inputs of a byte mutated at random open one.
const std::pair<int, int> kCalculatorKeys[] = {
    {Keypad::Engineering, 21}, {Keypad::Magnetics, 5},    {Keypad::Engineering, 7},  {Keypad::Engineering, 6},
    {Keypad::Engineering, 11}, {Keypad::Engineering, 18}, {Keypad::Engineering, 17}, {Keypad::Engineering, 16},
    {Keypad::Magnetics, 6},    {Keypad::Magnetics, 22},   {Keypad::Magnetics, 7},    {Keypad::Magnetics, 16},
    {Keypad::Standard, 18},    {Keypad::Engineering, 10}, {Keypad::Trigonometry, 8},
};

// The input read a byte at a time; 0 once it is spent.
struct Bytes {
    const uint8_t *data;
    size_t size, at = 0;
    bool more() const { return at < size; }
    int next() { return at < size ? data[at++] : 0; }
};

// VEL_FUZZ_TRACE set: each input's key, actions and what each press left
// are told on stderr, to read an input the fuzzer reports.
const bool kTracing = qEnvironmentVariableIsSet("VEL_FUZZ_TRACE");

void trace(int depth, const QString &what)
{
    if (kTracing)
        std::fprintf(stderr, "%*s%s\n", 2 * depth, "", qPrintable(what));
}

QString named(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return QStringLiteral("\"%1\"").arg(b->text());
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A byte's text: one of the table, or past it a power of ten of either sign
// from 1e-320 to 1e308 (most past what a square, a product or a single can
// hold), so that a value mutated at random mostly strains the calculation.
QString text(int byte)
{
    const int n = int(std::size(kTexts));
    if (byte < n)
        return QString::fromLatin1(kTexts[byte]);
    const int k = byte - n;
    return QStringLiteral("%1e%2").arg(QLatin1String(k % 2 ? "-1" : "1")).arg(std::min(-320 + (k / 2) * 6, 308));
}

// The windows' states as features for the fuzzer, beside the coverage of the
// code: the kind of value given to each row and how many rows were given, a
// box a window showed (a refusal, a failed calculation), and the first action
// taken after it, each per window. The code that tells a failure is shared by
// every window, so without these an input that first brings a window to a
// failure adds nothing and is dropped; with them it is kept and worked on,
// and so is one that first follows a window's failure with a given action.
// libFuzzer reads the section as extra counters; elsewhere it is plain data.
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t stateCounters[4096];

uint32_t hashOf(const QString &text)
{
    uint32_t h = 2166136261u;
    for (QChar c : text)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

void markState(uint32_t window, uint32_t what)
{
    uint8_t &c = stateCounters[(window * 131u + what) % std::size(stateCounters)];
    if (c < 255)
        ++c;
}

// One input: its bytes, and what the windows of the key's latest press have
// done.
struct Session {
    explicit Session(Bytes bytes) : in(bytes) {}
    Bytes in;
    int depth = 0;
    std::vector<QDialog *> open; // the windows being driven, innermost last
    uint32_t boxIn = 0;          // the window whose box the next action follows; 0: none
    int given = 0;               // the values given to rows of the press's windows
    enum class Kind { None, Calc, Option, Other } kind = Kind::None; // the window the press opened
    int firstResult = 0;
    bool addedToX = false;   // a calculator window's "Add to Xreg" pressed
    bool listChosen = false; // a list table opened from the window closed with a choice
    bool listWindow = false; // the press opened a list table
    QObject connections;     // the watches on the windows' buttons, for this input only


    // A box shown while a window is driven.
    void box(const QString &title)
    {
        if (open.empty())
            return;
        boxIn = hashOf(open.back()->objectName()) | 1;
        markState(boxIn, hashOf(title));
    }
    // A value given to a row of the driven window: the row and the kind of
    // value (no number, 0, past a square's or a single's range either way,
    // ordinary; and its sign), so that each kind gets tried in each row.
    void gave(int row, const QString &value)
    {
        if (open.empty())
            return;
        bool number = false;
        const double v = value.toDouble(&number);
        const double a = std::fabs(v);
        const int kind = !number     ? 0
                         : a == 0      ? 1
                         : a >= 1e150  ? 2
                         : a >= 1e38   ? 3
                         : a <= 1e-150 ? 4
                         : a <= 1e-38  ? 5
                                       : 6;
        const uint32_t window = hashOf(open.back()->objectName()) * 3;
        markState(window, uint32_t(3000 + row * 16 + kind + (v < 0 ? 8 : 0)));
        markState(window, uint32_t(4000 + std::min(++given, 15)));
    }
    // An action (kind and what it chose) taken in a window.
    void acted(int kind, int chose)
    {
        if (boxIn)
            markState(boxIn, uint32_t(1000 + kind * 64 + chose % 64));
        boxIn = 0;
    }
    void newPress()
    {
        given = 0;
        kind = Kind::None;
        firstResult = 0;
        addedToX = listChosen = listWindow = false;
    }
    // Whether the windows may have entered something.
    bool entered() const
    {
        switch (kind) {
        case Kind::None: return true;
        case Kind::Calc: return addedToX; // it enters only by that button; Exit accepts
        case Kind::Option: return listChosen; // OK and Exit set units only
        case Kind::Other: return firstResult == QDialog::Accepted;
        }
        return true;
    }
    // Whether the windows entered a value: a calculator window's rows, a
    // value chosen from a list.
    bool entersValue() const
    {
        return (kind == Kind::Calc && addedToX) || (kind == Kind::Option && listChosen) ||
               (kind == Kind::Other && listWindow && firstResult == QDialog::Accepted);
    }
};

// The window's shown, enabled children of type W, in creation order.
template <class W>
QList<W *> shown(QDialog *d)
{
    QList<W *> all;
    for (W *w : d->findChildren<W *>())
        if (w->isVisibleTo(d) && w->isEnabled())
            all.push_back(w);
    return all;
}

// The window's rows on show, enabled or not, so that a row keeps its index
// when the rows before it become answers.
QList<QLineEdit *> rowsOf(QDialog *d)
{
    QList<QLineEdit *> all;
    for (QLineEdit *w : d->findChildren<QLineEdit *>())
        if (w->isVisibleTo(d))
            all.push_back(w);
    return all;
}

QWidget *keyTarget(QDialog *d)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == d || d->isAncestorOf(f)) ? f : d;
}

// Where a user clicks an option or a check box: on its circle or box
// (where = 0), at the start of its caption (1), or in its middle (2), which
// misses a wide one.
QPoint clickPoint(QAbstractButton *b, int where)
{
    const bool radio = qobject_cast<QRadioButton *>(b) != nullptr;
    if (where == 2)
        return b->rect().center();
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QStyle::SubElement part = where == 0
                                        ? (radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator)
                                        : (radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents);
    const QRect r = b->style()->subElementRect(part, &o, b);
    if (r.isEmpty())
        return b->rect().center();
    return where == 0 ? r.center() : QPoint(r.left() + 2, r.center().y());
}

void typeRow(QDialog *d, QLineEdit *row, const QString &value, int depth)
{
    trace(depth, QStringLiteral("row %1 := \"%2\", Return").arg(named(row), value));
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::keyClick(keyTarget(d), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyTarget(d), value);
    QTest::keyClick(keyTarget(d), Qt::Key_Return);
}

void clickListRow(QListWidget *list, int arg, int depth)
{
    const int count = list->count();
    if (count == 0)
        return;
    QListWidgetItem *item = list->item(arg % count);
    trace(depth, QStringLiteral("%1 list row %2 \"%3\"")
                 .arg(QLatin1String((arg / count) % 2 ? "double-click" : "click"))
                 .arg(arg % count)
                 .arg(item->text()));
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // A double click as the window system sends it: a click, then the
    // second press as a double click, and its release.
    if ((arg / count) % 2) {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
}

// The input spent with the window open: the ways a user goes on in it or
// leaves it, each in turn from the one the input's last byte picks, so that
// a window left in a failure is taken every way, the first in that state:
// Enter in the row again, an option not chosen, a push button, Esc; the
// close box then.
void leave(QDialog *d, Session &s, int pick)
{
    constexpr int kWays = 4;
    for (int n = 0; n < kWays && d->isVisible(); ++n) {
        const int way = (pick + n) % kWays;
        s.acted(kActions, way);
        static const char *const ways[] = {"Return", "an option not chosen", "a push button", "Esc"};
        trace(s.depth, QStringLiteral("input spent, left by %1").arg(QLatin1String(ways[way])));
        switch (way) {
        case 0: QTest::keyClick(keyTarget(d), Qt::Key_Return); break;
        case 1:
            for (QAbstractButton *b : shown<QAbstractButton>(d))
                if (b->isCheckable() && !b->isChecked() && !qobject_cast<QPushButton *>(b)) {
                    trace(s.depth, QStringLiteral("  click %1").arg(named(b)));
                    QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b, 0));
                    break;
                }
            break;
        case 2:
            if (const auto buttons = shown<QPushButton>(d); !buttons.isEmpty()) {
                trace(s.depth, QStringLiteral("  click %1").arg(named(buttons[(pick / kWays) % buttons.size()])));
                QTest::mouseClick(buttons[(pick / kWays) % buttons.size()], Qt::LeftButton);
            }
            break;
        default:
            for (int k = 0; k < 4 && d->isVisible(); ++k)
                QTest::keyClick(keyTarget(d), Qt::Key_Escape);
            break;
        }
    }
}

int drive(QDialog *d, Session &s)
{
    d->show();
    d->activateWindow();
    QCoreApplication::processEvents();
    if (auto *calc = dynamic_cast<CalcDialogView *>(d); calc && calc->cmdXreg) {
        QPushButton *b = calc->cmdXreg;
        QObject::connect(b, &QAbstractButton::pressed, &s.connections, [&s, b] {
            if (b->text() != frametext::kExitCaption)
                s.addedToX = true;
        });
    }
    s.open.push_back(d);
    trace(s.depth - 1, QStringLiteral("window %1 \"%2\" opens").arg(d->objectName(), d->windowTitle()));
    Bytes &in = s.in;
    while (in.more() && d->isVisible()) {
        const int code = in.next() % kActionCodes, arg = in.next();
        const int action = code < kActions ? code : RowValue;
        switch (action) {
        case Type:
            s.acted(Type, arg);
            trace(s.depth, QStringLiteral("type \"%1\" into %2").arg(text(arg), named(keyTarget(d))));
            QTest::keyClicks(keyTarget(d), text(arg));
            break;
        case Key: {
            s.acted(Key, arg % int(std::size(kKeys)));
            const Qt::Key key = kKeys[size_t(arg) % std::size(kKeys)];
            trace(s.depth, QStringLiteral("key %1 in %2")
                               .arg(QKeySequence(key | (key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier))
                                        .toString(),
                                    named(keyTarget(d))));
            QTest::keyClick(keyTarget(d), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Click: {
            const auto buttons = shown<QPushButton>(d);
            s.acted(Click, buttons.isEmpty() ? 0 : arg % int(buttons.size()));
            if (!buttons.isEmpty()) {
                trace(s.depth, QStringLiteral("click %1").arg(named(buttons[arg % buttons.size()])));
                QTest::mouseClick(buttons[arg % buttons.size()], Qt::LeftButton);
            }
            break;
        }
        case Option: {
            QList<QAbstractButton *> options;
            for (QAbstractButton *b : shown<QAbstractButton>(d))
                if (!qobject_cast<QPushButton *>(b))
                    options.push_back(b);
            s.acted(Option, options.isEmpty() ? 0 : arg % int(options.size()));
            if (!options.isEmpty()) {
                QAbstractButton *b = options[arg % options.size()];
                static const char *const where[] = {"its circle or box", "the start of its caption",
                                                    "its middle"};
                trace(s.depth, QStringLiteral("click option %1 on %2")
                                   .arg(named(b), QLatin1String(where[int(arg / options.size()) % 3])));
                QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b, int(arg / options.size()) % 3));
            }
            break;
        }
        case Row: {
            const auto rows = rowsOf(d);
            s.acted(Row, rows.isEmpty() ? 0 : arg % int(rows.size()));
            if (!rows.isEmpty()) {
                trace(s.depth, QStringLiteral("click row %1").arg(named(rows[arg % rows.size()])));
                QTest::mouseClick(rows[arg % rows.size()], Qt::LeftButton);
            }
            break;
        }
        case Close:
            s.acted(Close, arg % 4 == 0);
            if (arg % 4 == 0) {
                trace(s.depth, QStringLiteral("the close box"));
                d->close(); // the close box
            }
            break;
        case SelectAll: // the text selected, to be typed over
            s.acted(SelectAll, 0);
            trace(s.depth, QStringLiteral("Ctrl+A in %1").arg(named(keyTarget(d))));
            QTest::keyClick(keyTarget(d), Qt::Key_A, Qt::ControlModifier);
            break;
        case RowValue: {
            const int value = in.next();
            const auto rows = rowsOf(d);
            s.acted(RowValue, rows.isEmpty() ? 0 : arg % int(rows.size()));
            if (!rows.isEmpty()) {
                s.gave(arg % int(rows.size()), text(value));
                typeRow(d, rows[arg % rows.size()], text(value), s.depth);
            }
            break;
        }
        default: { // ListRow
            const auto lists = shown<QListWidget>(d);
            s.acted(ListRow, 0);
            if (!lists.isEmpty())
                clickListRow(lists[arg % lists.size()], arg / int(lists.size()), s.depth);
            break;
        }
        }
    }
    if (!in.more() && d->isVisible())
        leave(d, s, in.size ? in.data[in.size - 1] : 0);
    if (d->isVisible())
        d->close();
    s.open.pop_back();
    return d->result();
}

[[noreturn]] void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "%s%s%s\n", what, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    std::abort();
}

// A value as the user reads it: a number (an empty value reads as 0), or the
// text it stands as (a base number, a text that is no number).
QString reading(const Value &v)
{
    double d = 0;
    if (v.isEmptyText())
        return QStringLiteral("0");
    if (v.isNumber())
        return QString::number(v.number(), 'g', 17);
    if (!v.isBaseNumber() && tryTextToNum(v.text(), &d))
        return QString::number(d, 'g', 17);
    return v.text();
}

bool same(const Value &a, const Value &b) { return reading(a) == reading(b); }

// What the user sees before the key.
struct Seen {
    StackState stack;
    QString box;
    bool typing; // a number is being typed: the box holds it, not yet entered
    std::vector<QString> tape;
    std::vector<std::optional<Value>> tapeValues;

    explicit Seen(frm_Ostrel &w)
        : stack(w.calc().stack()), box(w.txtXreg->text()), typing(w.calc().entering() && !box.isEmpty())
    {
        const TapeModel &t = w.vp().tape;
        for (int i = 0; i < t.count(); ++i) {
            tape.push_back(t.line(i));
            tapeValues.push_back(t.hasValue(i) ? std::optional<Value>(t.value(i)) : std::nullopt);
        }
    }
    // The values of the lines written since `before` (lines may have gone
    // off the top: the padding, or the oldest past the tape's length).
    std::vector<std::optional<Value>> newValues(const Seen &before) const
    {
        const size_t n = before.tape.size();
        for (size_t gone = 0; gone <= n; ++gone) {
            const size_t kept = n - gone;
            if (kept <= tape.size() && std::equal(before.tape.begin() + long(gone), before.tape.end(), tape.begin()))
                return {tapeValues.begin() + long(kept), tapeValues.end()};
        }
        return {};
    }
};

// The number typed before the key, as Enter reads it (a bare exponent mark
// as e0); none for a base number or a text Enter refuses.
std::optional<double> typedNumber(const Seen &before)
{
    double typed = 0;
    QString text = before.box;
    if (text.endsWith(QLatin1Char('e'), Qt::CaseInsensitive))
        text += QLatin1Char('0');
    if (!before.typing || text.startsWith(QLatin1Char('#')) || !tryTextToNum(text, &typed))
        return std::nullopt;
    return typed;
}

// A window entered a value: a number typed before the key is entered first,
// with its tape line before the window's (but by a key that commits a typed
// number quietly), and stays on the stack below the window's values; a
// window whose value replaces x (a list table's choice the key takes as its
// result) replaces the typed number, its operand.
void checkTypedFirst(frm_Ostrel &w, const Seen &before, const Seen &after, const Session &s, bool quiet)
{
    const std::optional<double> typed = typedNumber(before);
    if (!typed)
        return;
    const StackState &now = w.calc().stack();
    const int d0 = before.stack.depth;
    if (now.depth <= d0)
        return; // nothing entered
    const bool mayReplace = s.kind == Session::Kind::Other;
    const QString detail = QStringLiteral("typed %1, the stack grew by %2 from %3 entries")
                               .arg(before.box)
                               .arg(now.depth - d0)
                               .arg(d0 - 1);
    const bool replaced = mayReplace && now.depth == d0 + 1 && same(now.lastX, Value(*typed));
    if (!replaced && (now.depth < d0 + 2 || !same(now.values[size_t(d0)], Value(*typed))))
        fail("a window entered a value without the number typed before it below", detail);
    if (quiet)
        return;
    for (const std::optional<Value> &v : after.newValues(before)) {
        if (!v)
            continue;
        if (!same(*v, Value(*typed)))
            fail("a window entered a value without the typed number's tape line first", detail);
        return;
    }
    fail("a window entered a value without the typed number's tape line first", detail);
}

bool stackAsItWas(const StackState &now, const StackState &before)
{
    if (now.depth != before.depth || !(now.y == before.y))
        return false;
    for (int i = 1; i < now.depth; ++i)
        if (!(now.values[size_t(i)] == before.values[size_t(i)]))
            return false;
    return true;
}

void checkShown(frm_Ostrel &w, const Seen &before, const Session &s, bool quiet)
{
    checkInvariants(w.calc());
    const StackState &now = w.calc().stack();
    if (const std::vector<std::string> faults = vel::test::shownFaults(w); !faults.empty())
        fail("the window does not show what the calculator holds", QString::fromStdString(vel::test::joined(faults)));
    const Seen after(w);
    if (s.entered()) {
        if (s.entersValue())
            checkTypedFirst(w, before, after, s, quiet);
        return;
    }
    // Closed with nothing entered: as before the key, last x included.
    if (after.box != before.box)
        fail("a window that entered nothing changed the entry box");
    if (after.tape != before.tape)
        fail("a window that entered nothing changed the tape");
    if (!stackAsItWas(now, before.stack))
        fail("a window that entered nothing changed the stack");
    if (!same(now.lastX, before.stack.lastX))
        fail("a window that entered nothing changed last x");
}

// What the main window holds and shows, for the trace.
QString state(frm_Ostrel &w)
{
    const StackState &stack = w.calc().stack();
    QStringList entries;
    for (int i = 1; i < stack.depth; ++i)
        entries << reading(stack.values[size_t(i)]);
    QStringList rows;
    for (int r = 0; r < w.lstStack->count(); ++r)
        rows << unicodeToCp437(w.lstStack->item(r)->text()).simplified();
    return QStringLiteral("stack [%1], list [%2], box \"%3\"%4, x %5, last x %6, Last x read-out \"%7\"")
        .arg(entries.join(QStringLiteral(", ")), rows.join(QStringLiteral(" | ")), w.txtXreg->text(),
             QLatin1String(w.calc().entering() ? " (being typed)" : ""),
             w.vp().XReg.isEmptyText() ? QStringLiteral("empty") : reading(w.vp().XReg), reading(stack.lastX),
             w.txtLastx->text());
}

} // namespace

void windows(const uint8_t *data, size_t size)
{
    ensureApplication();
    frm_Ostrel &w = SharedWindow::fresh();
    PermissiveUi &ui = SharedWindow::platform().permissive_;
    Session s(Bytes{data, size});
    ui.onBox = [&s](const QString &title, const QString &text) {
        trace(s.depth + 1, QStringLiteral("box \"%1\": %2").arg(title, QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        s.box(title);
    };
    // A window opened from a window takes the next bytes, two deep at most.
    ui.onModal = [&](QDialog *d) {
        if (s.depth >= 2)
            return 0;
        const bool first = s.depth == 0;
        if (first) {
            s.kind = dynamic_cast<CalcDialogView *>(d)  ? Session::Kind::Calc
                     : dynamic_cast<OptionDialog *>(d) ? Session::Kind::Option
                                                        : Session::Kind::Other;
            s.listWindow = dynamic_cast<frmListTable *>(d) != nullptr;
        }
        ++s.depth;
        const int result = drive(d, s);
        --s.depth;
        if (first)
            s.firstResult = result;
        else if (result == QDialog::Accepted && dynamic_cast<frmListTable *>(d))
            s.listChosen = true;
        return result;
    };
    Bytes &in = s.in;
    int keypad = kKeypads[size_t(in.next()) % std::size(kKeypads)];
    const int buttonByte = in.next();
    int button = buttonByte % 24;
    const int how = in.next();
    if (how & kCalculator)
        std::tie(keypad, button) = kCalculatorKeys[size_t(buttonByte) % std::size(kCalculatorKeys)];
    const QString x = text(in.next());
    if (keypad == Keypad::Tables)
        w.TablesKeypad();
    else if (keypad != Keypad::Standard)
        w.BuildMenuKeypad(keypad);
    // A stack of two numbers, and x entered, or typed with real keys and
    // left in the box. The numbers entered are typed through the engine:
    // keys cost several times the rest of an input.
    const QString entered[] = {QStringLiteral("123"), QStringLiteral("456"), x};
    for (size_t i = 0; i < (how & kTyped ? 2 : 3); ++i) {
        w.calc().beginEntry();
        w.calc().setEntry(entered[i]);
        w.calc().enter();
    }
    if (how & kTyped)
        QTest::keyClicks(w.txtXreg, x);
    const Qt::KeyboardModifiers modifiers = (how & 1 ? Qt::ShiftModifier : Qt::NoModifier) |
                                            (how & 2 ? Qt::ControlModifier : Qt::NoModifier) |
                                            (how & 4 ? Qt::AltModifier : Qt::NoModifier);
    // The key clicked; while bytes are left after its window closed, the
    // key clicked again for the next window, as a user opens it again.
    static const char *const keypadNames[] = {"Standard", "Engineering", "Trigonometry", "Convert",
                                              "Magnetics", "Binary", "Tables"};
    if (kTracing) {
        const auto at = std::find(std::begin(kKeypads), std::end(kKeypads), keypad) - std::begin(kKeypads);
        trace(0, QStringLiteral("%1 keypad, 123 Return 456 Return, x \"%2\" %3")
                     .arg(QLatin1String(keypadNames[at]), x, QLatin1String(how & kTyped ? "typed" : "entered")));
        trace(0, QStringLiteral("  %1").arg(state(w)));
    }
    for (int press = 0; press < 4; ++press) {
        const Seen before(w);
        s.newPress();
        trace(0, QStringLiteral("press %1: %2-click button %3 %4%5%6%7")
                     .arg(press + 1)
                     .arg(QLatin1String(how & kRightButton ? "right" : "left"))
                     .arg(button)
                     .arg(named(w.cmdFunctions[size_t(button)]))
                     .arg(QLatin1String(how & 1 ? " +Shift" : ""), QLatin1String(how & 2 ? " +Ctrl" : ""),
                          QLatin1String(how & 4 ? " +Alt" : "")));
        QTest::mouseClick(w.cmdFunctions[size_t(button)], how & kRightButton ? Qt::RightButton : Qt::LeftButton,
                          modifiers);
        if (kTracing) {
            trace(0, QStringLiteral("  after it: %1").arg(state(w)));
            const std::vector<QString> &lines = Seen(w).tape;
            const auto gone = std::find_if(lines.rbegin(), lines.rend(), [&](const QString &l) {
                return !before.tape.empty() && l == before.tape.back();
            });
            for (auto l = gone.base(); l != lines.end(); ++l)
                trace(1, QStringLiteral("new tape line \"%1\"").arg(*l));
        }
        // A key's click, not an option window's, may commit a typed number quietly.
        checkShown(w, before, s, !(how & kRightButton) && quietCommit(keypad, button));
        if (s.kind == Session::Kind::None || !in.more())
            break;
    }
    ui.onModal = nullptr;
    ui.onBox = nullptr;
}

} // namespace vel::fuzz

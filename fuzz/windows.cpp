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
// After each click what the user sees must be sound: no infinity or NaN in
// x, y, last x, the stack or the tape, and a window closed with nothing
// entered leaves the stack, the entry box and the tape as the key found them.
#include "targets.h"
#include "sharedwindow.h"

#include "converters/listtables.h"
#include "dialogs/calcframe.h"
#include "dialogs/calcview.h"
#include "engineering/optiondialog.h"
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
        addedToX = listChosen = false;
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

void typeRow(QDialog *d, QLineEdit *row, const QString &value)
{
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::keyClick(keyTarget(d), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyTarget(d), value);
    QTest::keyClick(keyTarget(d), Qt::Key_Return);
}

void clickListRow(QListWidget *list, int arg)
{
    const int count = list->count();
    if (count == 0)
        return;
    QListWidgetItem *item = list->item(arg % count);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if ((arg / count) % 2)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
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
        switch (way) {
        case 0: QTest::keyClick(keyTarget(d), Qt::Key_Return); break;
        case 1:
            for (QAbstractButton *b : shown<QAbstractButton>(d))
                if (b->isCheckable() && !b->isChecked() && !qobject_cast<QPushButton *>(b)) {
                    QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b, 0));
                    break;
                }
            break;
        case 2:
            if (const auto buttons = shown<QPushButton>(d); !buttons.isEmpty())
                QTest::mouseClick(buttons[(pick / kWays) % buttons.size()], Qt::LeftButton);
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
    Bytes &in = s.in;
    while (in.more() && d->isVisible()) {
        const int code = in.next() % kActionCodes, arg = in.next();
        const int action = code < kActions ? code : RowValue;
        switch (action) {
        case Type:
            s.acted(Type, arg);
            QTest::keyClicks(keyTarget(d), text(arg));
            break;
        case Key: {
            s.acted(Key, arg % int(std::size(kKeys)));
            const Qt::Key key = kKeys[size_t(arg) % std::size(kKeys)];
            QTest::keyClick(keyTarget(d), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Click: {
            const auto buttons = shown<QPushButton>(d);
            s.acted(Click, buttons.isEmpty() ? 0 : arg % int(buttons.size()));
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons[arg % buttons.size()], Qt::LeftButton);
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
                QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b, int(arg / options.size()) % 3));
            }
            break;
        }
        case Row: {
            const auto rows = rowsOf(d);
            s.acted(Row, rows.isEmpty() ? 0 : arg % int(rows.size()));
            if (!rows.isEmpty())
                QTest::mouseClick(rows[arg % rows.size()], Qt::LeftButton);
            break;
        }
        case Close:
            s.acted(Close, arg % 4 == 0);
            if (arg % 4 == 0)
                d->close(); // the close box
            break;
        case SelectAll: // the text selected, to be typed over
            s.acted(SelectAll, 0);
            QTest::keyClick(keyTarget(d), Qt::Key_A, Qt::ControlModifier);
            break;
        case RowValue: {
            const int value = in.next();
            const auto rows = rowsOf(d);
            s.acted(RowValue, rows.isEmpty() ? 0 : arg % int(rows.size()));
            if (!rows.isEmpty()) {
                s.gave(arg % int(rows.size()), text(value));
                typeRow(d, rows[arg % rows.size()], text(value));
            }
            break;
        }
        default: { // ListRow
            const auto lists = shown<QListWidget>(d);
            s.acted(ListRow, 0);
            if (!lists.isEmpty())
                clickListRow(lists[arg % lists.size()], arg / int(lists.size()));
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

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool finite(const Value &v) { return !v.isNumber() || std::isfinite(v.number()); }

// What the user saw before the key.
struct Seen {
    StackState stack;
    QString box;
    std::vector<QString> tape;

    explicit Seen(frm_Ostrel &w) : stack(w.calc().stack()), box(w.txtXreg->text())
    {
        const TapeModel &t = w.vp().tape;
        for (int i = 0; i < t.count(); ++i)
            tape.push_back(t.line(i));
    }
};

void checkShown(frm_Ostrel &w, const Seen &before, const Session &s)
{
    checkInvariants(w.calc());
    const StackState &now = w.calc().stack();
    if (!finite(now.y) || !finite(now.lastX))
        fail("y or last x is not finite");
    const TapeModel &tape = w.vp().tape;
    for (int i = 0; i < tape.count(); ++i)
        if (tape.hasValue(i) && !finite(tape.value(i)))
            fail("a tape line's value is not finite");
    if (s.entered())
        return;
    // Closed with nothing entered: as before the key (last x aside, which the
    // key sets from x).
    const Seen after(w);
    if (after.box != before.box)
        fail("a window that entered nothing changed the entry box");
    if (after.tape != before.tape)
        fail("a window that entered nothing changed the tape");
    if (now.depth != before.stack.depth || !(now.y == before.stack.y))
        fail("a window that entered nothing changed the stack");
    for (int i = 1; i < now.depth; ++i)
        if (!(now.values[size_t(i)] == before.stack.values[size_t(i)]))
            fail("a window that entered nothing changed the stack");
}

} // namespace

void windows(const uint8_t *data, size_t size)
{
    ensureApplication();
    frm_Ostrel &w = SharedWindow::fresh();
    PermissiveUi &ui = SharedWindow::platform().permissive_;
    Session s(Bytes{data, size});
    ui.onBox = [&s](const QString &title) { s.box(title); };
    // A window opened from a window takes the next bytes, two deep at most.
    ui.onModal = [&](QDialog *d) {
        if (s.depth >= 2)
            return 0;
        const bool first = s.depth == 0;
        if (first) {
            s.kind = dynamic_cast<CalcDialogView *>(d)  ? Session::Kind::Calc
                     : dynamic_cast<OptionDialog *>(d) ? Session::Kind::Option
                                                        : Session::Kind::Other;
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
    for (int press = 0; press < 4; ++press) {
        const Seen before(w);
        s.newPress();
        QTest::mouseClick(w.cmdFunctions[size_t(button)], how & kRightButton ? Qt::RightButton : Qt::LeftButton,
                          modifiers);
        checkShown(w, before, s);
        if (s.kind == Session::Kind::None || !in.more())
            break;
    }
    ui.onModal = nullptr;
    ui.onBox = nullptr;
}

} // namespace vel::fuzz

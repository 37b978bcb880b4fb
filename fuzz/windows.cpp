// The windows the function keys open, driven by real key and mouse events:
// rows typed with numbers, texts that are no number, 0, huge and tiny
// values and signs; Enter, Tab, Esc; every button and option clicked; the
// window closed. An error that reaches the guard on the events aborts (the
// fuzz platform's box), as does an insane stack afterwards.
#include "targets.h"
#include "sharedwindow.h"

#include "keypads/dispatch.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace vel::fuzz {

namespace {

const int kKeypads[] = {Keypad::Standard, Keypad::Engineering, Keypad::Trigonometry, Keypad::Convert,
                        Keypad::Magnetics, Keypad::Binary, Keypad::Tables};

// What a row is typed with.
const char *const kTexts[] = {
    "0", "1", "-1", "2", "10", "20", "70", "100", "120", "1e-300", "1e300", "1e30", "1e-30", ".", "1e", "1e-",
    "-", "e", "abc", "0.00393", "2.5", "-5", "\\", "1,5", "99999999999999999", "#5d", "50", "3.3e-9", "1e308",
    "4.9e-324", "12", "6", "10000", "0.5", "-0", "1e-45", "3.4e39", "360", "90", "7",
};

const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Backspace,
                         Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space,
                         Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Enter};

// The input read a byte at a time; 0 once it is spent.
struct Bytes {
    const uint8_t *data;
    size_t size, at = 0;
    bool more() const { return at < size; }
    int next() { return at < size ? data[at++] : 0; }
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

QWidget *keyTarget(QDialog *d)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == d || d->isAncestorOf(f)) ? f : d;
}

int drive(QDialog *d, Bytes &in)
{
    d->show();
    d->activateWindow();
    QCoreApplication::processEvents();
    while (in.more() && d->isVisible()) {
        const int action = in.next() % 6, arg = in.next();
        switch (action) {
        case 0: QTest::keyClicks(keyTarget(d), QString::fromLatin1(kTexts[size_t(arg) % std::size(kTexts)])); break;
        case 1: {
            const Qt::Key key = kKeys[size_t(arg) % std::size(kKeys)];
            QTest::keyClick(keyTarget(d), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 2: {
            const auto buttons = shown<QAbstractButton>(d);
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons[arg % buttons.size()], Qt::LeftButton);
            break;
        }
        case 3: {
            const auto rows = shown<QLineEdit>(d);
            if (!rows.isEmpty())
                QTest::mouseClick(rows[arg % rows.size()], Qt::LeftButton);
            break;
        }
        case 4:
            if (arg % 4 == 0)
                d->close(); // the close box
            break;
        default: // the text selected, to be typed over
            QTest::keyClick(keyTarget(d), Qt::Key_A, Qt::ControlModifier);
            break;
        }
    }
    if (d->isVisible())
        d->close();
    return d->result();
}

} // namespace

void windows(const uint8_t *data, size_t size)
{
    ensureApplication();
    frm_Ostrel &w = SharedWindow::fresh();
    PermissiveUi &ui = SharedWindow::platform().permissive_;
    Bytes in{data, size};
    // A window opened from a window takes the next bytes, two deep at most.
    int depth = 0;
    ui.onModal = [&](QDialog *d) {
        if (depth >= 2)
            return 0;
        ++depth;
        const int result = drive(d, in);
        --depth;
        return result;
    };
    // A key that opens a window, with x and the modifier of the click, over
    // a stack of two numbers.
    const int keypad = kKeypads[size_t(in.next()) % std::size(kKeypads)];
    const int button = in.next() % 24;
    const int shift = in.next() & 7;
    for (const char *x : {"123", "456", kTexts[size_t(in.next()) % std::size(kTexts)]}) {
        w.calc().setEntry(QString::fromLatin1(x));
        w.calc().enter();
    }
    VarPub &v = w.vp();
    v.ShiftState = uint8_t(shift);
    pressFunctionKey(w, keypad, button);
    v.ShiftState = 0;
    ui.onModal = nullptr;
    checkInvariants(w.calc());
}

} // namespace vel::fuzz

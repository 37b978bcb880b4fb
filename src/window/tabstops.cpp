// The Tab chain and where a key pressed on one of its stops goes. Every stop
// but the entry box hands its keys to one filter, installed on the chain
// itself: a control that Tab reaches is a control whose keys are routed, and
// no second list has to be kept in step with the chain.
#include "window/frm_ostrel.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key on a stop other than the entry box goes one of these ways:
// - Tab and Shift+Tab move the focus, on every stop.
// - A function key, F11 and an arithmetic key are pressed by every other key
//   going down, with the modifiers held; Display(n) hands the focus to the
//   entry box (Ctrl toggling the tall window). Their key-down procedures
//   take the key; the key is not typed.
// - On every other stop, Return and the keypad's Enter enter the number being
//   typed, exactly as in the entry box. With nothing typed they press the
//   stop: a button is clicked (Reset and View with the modifiers held), an
//   option presses Enter, the window's default button, as in a dialog; the
//   tape enters its selected line and the stack list its selected row, as a
//   double-click does.
// - Space on a button, the arrows on an option (the group's choice) and a
//   list's keys for its lines (plain Up, Down, Page Up, Page Down, Home, End)
//   stay the stop's.
// - Every other key goes to the entry box's handlers, as if it had the focus,
//   while the stop keeps the focus so that Tab goes on from there: digits,
//   operators, Backspace, Esc, the modifiers and their skins, Delete, End,
//   Insert, the F-keys and the arrows that switch keypads. A modifier's
//   release is the window's wherever it happens (WindowWatch, focus.cpp).
class TabStopKeys : public QObject {
public:
    explicit TabStopKeys(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *stop = qobject_cast<QWidget *>(watched);
        const QEvent::Type t = event->type();
        if (!stop || (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease))
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        if (takesEveryKey(stop)) {
            if (t != QEvent::KeyPress || EntryBox::isFocusKey(e))
                return false;
            pressWithKey(stop, e);
            return true;
        }
        const Route route = routeOf(stop, e);
        switch (t) {
        case QEvent::ShortcutOverride:
            if (route == Route::Entry && EntryBox::takesShortcut(e, &w_)) {
                e->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (route == Route::Entry) {
                w_.keyOnStop(stop, [this, e] { EntryBox::takeKey(w_, e); });
                return true;
            }
            if (route != Route::Focus)
                recordModifiers(stop, e);
            if (route == Route::Press) {
                press(stop);
                return true;
            }
            return false;
        default:
            // Return's release, whichever way its press went, is the entry
            // box's as every key's but the stop's own.
            if ((route == Route::Entry || isReturn(e->key())) && !e->isAutoRepeat() &&
                !EntryBox::modifierOfKey(e->key())) {
                w_.txtXreg_KeyUp(e->key(), EntryBox::heldAfterRelease(e));
                return true;
            }
            return false;
        }
    }

private:
    enum class Route { Focus, Control, Press, Entry };

    // The stops whose key-down procedure takes every key.
    bool takesEveryKey(const QWidget *stop) const
    {
        if (stop == w_.cmdF11 || stop == w_.cmdDigits)
            return true;
        for (const QPushButton *b : w_.cmdFunctions)
            if (stop == b)
                return true;
        for (const QPushButton *b : w_.cmdMath)
            if (stop == b)
                return true;
        return false;
    }

    void pressWithKey(QWidget *stop, const QKeyEvent *e)
    {
        const int key = e->key();
        if (stop == w_.cmdF11) {
            w_.cmdF11_KeyDown(key, EntryBox::modifierBits(e->modifiers()));
            return;
        }
        if (stop == w_.cmdDigits) {
            w_.cmdDigits_KeyDown(key, EntryBox::heldAfterPress(e));
            return;
        }
        for (int i = 0; i < int(w_.cmdFunctions.size()); ++i)
            if (stop == w_.cmdFunctions[size_t(i)])
                w_.cmdFunctions_KeyDown(i, key, EntryBox::modifierBits(e->modifiers()));
        for (int i = 0; i < int(w_.cmdMath.size()); ++i)
            if (stop == w_.cmdMath[size_t(i)])
                w_.cmdMath_KeyDown(i, key, EntryBox::heldAfterPress(e));
    }

    Route routeOf(const QWidget *stop, const QKeyEvent *e) const
    {
        const int key = e->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return Route::Focus;
        if (isReturn(key))
            return w_.calc().entry().isEmpty() ? Route::Press : Route::Entry;
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (qobject_cast<const QAbstractButton *>(stop)) {
            if (key == Qt::Key_Space || (arrow && qobject_cast<const QRadioButton *>(stop)))
                return Route::Control;
            return Route::Entry;
        }
        // The tape and the stack list walk their lines.
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool lineKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                             key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
        return plain && lineKey ? Route::Control : Route::Entry;
    }

    // Reset and View act with the modifiers of the key that presses them.
    void recordModifiers(const QWidget *stop, const QKeyEvent *e)
    {
        if (stop == w_.cmdReset)
            w_.cmdReset_KeyDown(e->key(), EntryBox::modifierBits(e->modifiers()));
        else if (stop == w_.cmdView)
            w_.cmdView_KeyDown(e->key(), EntryBox::heldAfterPress(e));
    }

    void press(QWidget *stop)
    {
        if (qobject_cast<QRadioButton *>(stop))
            w_.defaultButton();
        else if (auto *b = qobject_cast<QAbstractButton *>(stop))
            b->click();
        else if (stop == w_.lstDisplayReg)
            w_.calc().recallTapeLine();
        else if (stop == w_.lstStack)
            w_.lstStack_DblClick(w_.lstStack->currentRow());
    }

    frm_Ostrel &w_;
};

} // namespace

QList<QWidget *> frm_Ostrel::tabChain() const
{
    // The Tab chain follows the screen, top to bottom and left to right: the
    // tape, the stack list and the options beside them; the entry box and
    // Enter; the stack keys and the number pad row by row; then the keypad
    // at the right, its rows and the modifier buttons below them. An option
    // group is one stop (core/radiokeys.h): its chosen option.
    QList<QWidget *> chain{lstDisplayReg, lstStack};
    for (QRadioButton *o : optFix)
        chain << o;
    chain << cmdDigits << optDeg << optRad << optGrad;
    chain << txtXreg << cmdEnter << cmdDown << cmdXchgY << cmdLastx << cmdEsc << cmdReset << cmdView;
    const int padRows[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 10, -1}};
    for (int r = 0; r < 4; ++r) {
        for (int k : padRows[r])
            chain << (k >= 0 ? cmdNumPad[size_t(k)] : cmdChs);
        chain << cmdMath[size_t(r)];
    }
    chain << cmdEex << cmdBackSpace << cmdSTO << cmdF11 << cmdF12;
    for (QPushButton *b : cmdFunctions)
        chain << b;
    for (int i = 0; i < 7; ++i)
        chain << optKey[size_t(i)];
    return chain;
}

void frm_Ostrel::setUpTabStops()
{
    const QList<QWidget *> chain = tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    auto *keys = new TabStopKeys(*this);
    for (QWidget *stop : chain)
        if (stop != txtXreg)
            stop->installEventFilter(keys);
}

} // namespace vel

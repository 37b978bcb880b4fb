#include "window/entrybox.h"

#include <QAction>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>

namespace vel {

EntryBox::EntryBox(EntryKeys &keys, QWidget *parent) : QLineEdit(parent), keys_(keys)
{
    connect(this, &QLineEdit::textChanged, this, &EntryBox::textArrived);
}

void EntryBox::showEntry(const QString &text)
{
    shown_ = text;
    setText(text);
    end(false);
}

void EntryBox::textArrived(const QString &text)
{
    if (text == shown_)
        return;
    const QString added = text.startsWith(shown_) ? text.mid(shown_.size()) : QString();
    showEntry(shown_);
    for (QChar c : added)
        if (c.unicode() < 256)
            keys_.txtXreg_KeyPress(c.unicode());
}

int EntryBox::modifierBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int EntryBox::modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return 1;
    case Qt::Key_Control: return 2;
    case Qt::Key_Alt:
    case Qt::Key_Meta: return 4;
    default: return 0;
    }
}

bool EntryBox::isFocusKey(const QKeyEvent *e)
{
    // Shift alone is the start of Shift+Tab.
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Shift;
}

int EntryBox::heldAfterPress(const QKeyEvent *e)
{
    return modifierBits(e->modifiers()) | modifierOfKey(e->key());
}

int EntryBox::heldAfterRelease(const QKeyEvent *e)
{
    return modifierBits(e->modifiers()) & ~modifierOfKey(e->key());
}

bool EntryBox::takesShortcut(const QKeyEvent *e, const QWidget *window)
{
    // Ctrl shortcuts (copy, paste, cut, print, ...) belong to the calculator's
    // own key handlers, not to the line edit or the menus.
    if (!(e->modifiers() & Qt::ControlModifier) || (e->modifiers() & Qt::AltModifier))
        return false;
    // The menu items' own shortcuts (print, save, retrieve, ...) go to the
    // menu; copy and paste stay with the key handlers.
    const QKeySequence pressed(e->keyCombination());
    const bool keyHandlers = e->key() == Qt::Key_C || e->key() == Qt::Key_V;
    if (!keyHandlers && window)
        for (const QAction *a : window->findChildren<QAction *>())
            if (a->isEnabled() && a->shortcut() == pressed)
                return false;
    return true;
}

bool EntryBox::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && takesShortcut(static_cast<QKeyEvent *>(e), window())) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

namespace {

// The character a key event carries, with Ctrl+letter as its control code.
int keyAsciiOf(const QKeyEvent *e)
{
    const int key = e->key();
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.size() != 1)
        return 0;
    const ushort u = t[0].unicode();
    return u < 256 ? u : 0;
}

} // namespace

void EntryBox::deliverKey(EntryKeys &keys, const QKeyEvent *e)
{
    const int key = e->key();
    keys.txtXreg_KeyDown(key, heldAfterPress(e));
    const int ascii = keyAsciiOf(e);
    if (ascii == 0 || key == Qt::Key_Backspace)
        return;
    keys.txtXreg_KeyPress(ascii);
}

void EntryBox::takeKey(EntryKeys &keys, const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        keys.defaultButton();
        return;
    }
    deliverKey(keys, e);
}

void EntryBox::keyPressEvent(QKeyEvent *e)
{
    takeKey(keys_, e);
}

void EntryBox::keyReleaseEvent(QKeyEvent *e)
{
    if (e->isAutoRepeat())
        return;
    keys_.txtXreg_KeyUp(e->key(), heldAfterRelease(e));
}

void EntryBox::contextMenuEvent(QContextMenuEvent *e)
{
    // The right button is the help key, not the line edit's menu.
    e->ignore();
}

// The line edit would put these texts into the box as they stand, past the
// rules of an entry.
void EntryBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        keys_.pasteSelection();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void EntryBox::dropEvent(QDropEvent *e)
{
    const QString dropped = e->mimeData() ? e->mimeData()->text() : QString();
    e->acceptProposedAction();
    keys_.pasteText(dropped);
}

void EntryBox::inputMethodEvent(QInputMethodEvent *e)
{
    // Composed characters are typed one by one.
    const QString committed = e->commitString();
    e->accept();
    for (QChar c : committed)
        if (c.unicode() < 256)
            keys_.txtXreg_KeyPress(c.unicode());
}

} // namespace vel

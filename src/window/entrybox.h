#pragma once
// The entry box: delivers key-down, key-press and key-up the way the
// calculator's handlers expect them, instead of letting the line edit act on
// its own, and shows the entry the engine holds.
#include <QLineEdit>

class QKeyEvent;

namespace vel {

class EntryKeys {
public:
    virtual ~EntryKeys() = default;
    virtual void txtXreg_KeyDown(int keyCode, int shift) = 0;
    virtual void txtXreg_KeyPress(int keyAscii) = 0;
    virtual void txtXreg_KeyUp(int keyCode, int shift) = 0;
    // The Return key: the window's default button.
    virtual void defaultButton() = 0;
    // Text that arrives other than by keys (the middle button's X selection,
    // a drop) is pasted the way Paste takes the clipboard's text.
    virtual void pasteSelection() = 0;
    virtual void pasteText(const QString &text) = 0;
};

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    EntryBox(EntryKeys &keys, QWidget *parent);

    static int modifierBits(Qt::KeyboardModifiers m);
    // The modifiers held once a key has gone down or come up: a modifier's
    // own press is not yet among the event's modifiers, nor is its release
    // gone from them. X reports Alt pressed under Shift as Meta.
    static int heldAfterPress(const QKeyEvent *e);
    static int heldAfterRelease(const QKeyEvent *e);
    // Tab and Shift+Tab (Shift alone included) move the focus: no button's
    // own key handler takes them.
    static bool isFocusKey(const QKeyEvent *e);
    // The modifier bit of a modifier key; 0 for any other key.
    static int modifierOfKey(int key);
    // A key other than Return as the entry box hands it on: key-down, then
    // the character it types.
    static void deliverKey(EntryKeys &keys, const QKeyEvent *e);
    // A key going down in the entry box: Return and the keypad's Enter press
    // the default button, Enter; any other key is delivered.
    static void takeKey(EntryKeys &keys, const QKeyEvent *e);
    // Whether the key handlers take a Ctrl combination before the shortcuts
    // of `window`'s menus: all but the menu items' own, copy and paste kept.
    static bool takesShortcut(const QKeyEvent *e, const QWidget *window);

    // The entry's text as the engine holds it, the caret at its end.
    void showEntry(const QString &text);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    // Text put in by other means than keys (assistive technology): what it
    // adds at the end is typed, and the box shows the entry again.
    void textArrived(const QString &text);

    EntryKeys &keys_;
    QString shown_;
};

} // namespace vel

#pragma once
// The calculator's machine without widgets: the number being typed and its
// state, Enter and the stack keys, the running tape's lines and the display
// format in force. Keys, dialogs and programs call its verbs; the main window
// forwards its keys and clicks to them and draws what the machine tells it
// through CalcView.
#include "platform/value.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vel {

class Host;
struct VarPub;

// What the machine asks of whoever draws it. A bare machine (the tests) draws
// nothing and answers every message with OK.
class CalcView {
public:
    virtual ~CalcView() = default;
    virtual int message(const QString &text, int style, const QString &title);
    // The entry's text changed by a verb (not by the user typing into the box).
    virtual void entryChanged(const QString &) {}
    virtual void focusEntry() {}
    // Recalls hand the focus to Enter while they push.
    virtual void focusEnterKey() {}
    // A value goes onto the tape with its label.
    virtual void shown(const Value &, const QString &) {}
    virtual void stackChanged() {}
    virtual void readoutsChanged() {}
    // Drop, x<>y, last x and STO usable (there is something to work on) or
    // not (Drop and x<>y only).
    virtual void stackKeysEnabled(bool) {}
    // A typed entry began: STO stores it.
    virtual void storeKeyEnabled() {}
    virtual void modifierIndicators(int) {}
    // A memory register's value changed.
    virtual void registerChanged(int) {}
    // Every register back to 0 under its number (Reset): the read-outs empty.
    virtual void registersCleared() {}
    // The memory-array button `button` names its register anew.
    virtual void registerNamed(int /*button*/) {}
    // The Mod key (the last remainder) usable or not on the Binary keypad.
    virtual void remainderKeyEnabled(bool) {}
    // The display format was switched to FIX for one result (saved) or back
    // to the user's format.
    virtual void displayFormatChanged(bool /*restored*/) {}
};

// The first stack entry the stack list shows: it lists the last seven
// entries, five on the large layout.
int firstListedEntry(const VarPub &v);

class Calculator {
public:
    Calculator(Host &host, CalcView &view);

    // ---- the entry ----
    const QString &entry() const { return entry_; }
    // The text as the user typed it into the box (no redraw).
    void entryEdited(const QString &text) { entry_ = text; }
    void setEntry(const QString &text);
    bool entering() const { return pushPending_; }
    bool entryActive() const { return active_; }
    bool digitTyped() const { return digitTyped_; }
    void clearDigitTyped() { digitTyped_ = false; }
    bool exponentTyped() const { return expEntered_; }
    bool baseDigitEntry() const { return baseDigitEntry_; }
    bool baseNumberDone() const { return baseNumberDone_; }
    // A new entry begins (the box is cleared once).
    void beginEntry();
    // A character accepted into the box: the entry is under way.
    int accept(int ch);
    void typeDigit(int index); // 0-9, 10 the decimal separator
    void backspace();
    void changeSign();
    void exponent();
    // The exponent mark typed from the keyboard: the character to let into the box, or 0.
    int exponentRule(const QString &typed);
    // A "-" or "+" typed right after the exponent mark, before any exponent
    // digit, is the exponent's sign; false when it is an operation.
    bool exponentSign(int ch);
    // Esc: the entry abandoned.
    void escape();
    // A key that is an operation, not a character: an empty entry begins no push.
    void operationKey();
    // An entry emptied to nothing (deleted, consumed or refused) is no entry.
    void abandonEmptyEntry();
    // Base-number entry: digits A-F and the base letters, or none.
    void setBaseDigitEntry(bool on) { baseDigitEntry_ = on; }
    void setBaseNumberDone(bool on) { baseNumberDone_ = on; }
    // x taken as the typed entry (registers, paste, a program's digits).
    void offerX();
    // A key's result in XReg goes above x at the dispatcher's Enter.
    void resultAbove()
    {
        pushPending_ = true;
        xIsSet_ = true;
    }
    // x's value is used as it stands: Enter must not read the box.
    void takeX() { xIsSet_ = true; }
    void forgetX() { xIsSet_ = false; }
    // The base-number keys leave x set and the entry unread by the next Enter.
    void skipEntryRead() { skipEntryRead_ = true; }
    void setEntering(bool on) { pushPending_ = on; }
    void setEntryActive(bool on) { active_ = on; }
    // The next Enter writes no tape line (a key that commits an entry quietly).
    void setQuietEnter(bool on) { skipEnterDisplay_ = on; }
    // Everything about the entry back to its start-up state.
    void resetEntry();

    // ---- Enter and the stack ----
    void enter();
    // XReg (with XLabel) as a key's result, in ENG for an intermediate value
    // unless the key asks for the plain format.
    void enterResult();
    void pushResult(const Value &value, const QString &label);
    // XReg as a key's result in the format in force.
    void enterX();
    // XReg replaces x (a one-operand result).
    void replaceX();
    // x from the stack (or the box) into XReg before a key uses it.
    void loadX();
    void drop();
    void swap();
    void lastX();
    // A window's value with its label, as a new entry; the window keeps the focus.
    void push(const Value &value, const QString &label);
    // The selected tape line's value (a double-click).
    void recallTapeLine();
    // Stack entry `entry` (a double-click in the stack list).
    void recallStackEntry(int entry);
    // x leaves the stack (its value already used).
    void takeXOff();
    // The entries the stack list shows hold no empty value: an empty one becomes 0.
    void fillListedEntries();

    // The arithmetic keys (0 divide, 1 multiply, 2 subtract, 3 add): y and x,
    // or x and register 2 under Alt; under Ctrl the result goes to register 1.
    void arithmetic(int index);

    // ---- the display ----
    // Writes value to the tape in the format in force (base numbers as typed).
    void show(const Value &value);
    void writeTapeText(const QString &text);
    void appendTapeLine(const QString &line);
    // Once the tape holds entries, its top padding line goes.
    void trimPadding();
    // FIX with `digits` for one key's result; resetDisplay puts the user's format back.
    void saveDisplay(int digits);
    void resetDisplay();

    // ---- the clipboard (calc/clipboard.cpp) ----
    // Paste: a typed entry is entered first, then the number or base number
    // the text holds, labelled "Paste"; any other text leaves x as it was.
    void paste(const QString &text);

    // ---- Reset and the memory registers ----
    // The stack empty with x, y and last x at 0, the entry at its start, the
    // triangle's sides and angles and the last remainder forgotten, and every
    // accumulating key told to forget its operands.
    void clearStack();
    // The tape as Reset leaves it: `padding` blank lines, the last recalling
    // `entryZero` when there is one.
    void restartTape(int padding, const std::optional<Value> &entryZero);
    // Registers 1-24 at 0, each under its number.
    void clearRegisters();
    void storeRegister(int reg, const Value &value);
    // Register reg into x for Enter (an empty register holds 0, not the last x).
    void loadRegister(int reg);
    // The memory-array button's register takes `name` (four characters).
    void nameRegister(int button, const QString &name);
    // Digits: the count typed, or x taken off the stack, becomes the number
    // of digits shown (the word size on the Binary keypad); false if refused.
    bool digits();

private:
    void pushRecalled();
    // The view told after the stack's rules are applied: the listed entries
    // and y (an empty y becomes 0) are values the view only reads.
    void stackChanged();
    void readoutsChanged();
    VarPub &v();
    int message(const QString &text, int style, const QString &title);

    Host &host_;
    CalcView &view_;
    QString entry_;
    bool pushPending_ = false;    // a new entry waits to be pushed
    bool xIsSet_ = false;         // XReg holds the value; the box is not read
    bool skipEntryRead_ = false;
    bool skipEnterDisplay_ = false;
    bool keepEntryText_ = false;  // last x leaves a typed entry in the box
    bool rejected_ = false;       // the formatter refused the value
    bool active_ = false;
    bool digitTyped_ = false;
    bool expEntered_ = false;
    bool baseDigitEntry_ = false;
    bool baseNumberDone_ = false;
    bool fromWindow_ = false;     // a window pushes: the focus stays with it
};

} // namespace vel

#pragma once
// The calculator's machine without widgets: the number being typed and its
// state, Enter and the stack keys, the running tape's lines and the display
// format in force. Keys, dialogs and programs call its verbs; the main window
// forwards its keys and clicks to them and draws what the machine tells it
// through CalcView.
#include "core/formatter.h"
#include "platform/value.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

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
    // Drop, x<>y, Last x or REG became usable or not (Calculator::stackKeys).
    virtual void stackKeysChanged() {}
    // Enter or a key left the stack without entries: the lowest row's marker goes.
    virtual void stackEmptied() {}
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

// What a key typed into the entry box asks of the window once the engine has
// done its part: a function button pressed (on the keypad in force, as a
// register's letter in program mode, or on another keypad for this press),
// the constant pi, Copy or Paste.
struct KeyCommand {
    enum class Kind : uint8_t { None, Button, RegisterButton, OtherKeypad, Pi, Copy, Paste };
    Kind kind = Kind::None;
    int button = 0;
    int keypad = 0;
    int shift = 0;
};

// The stack keys that can be pressed: Drop and x<>y (there is an entry to
// work on), Last x, and REG.
struct StackKeys {
    bool dropSwap = false;
    bool lastX = false;
    bool store = true;
    bool operator==(const StackKeys &) const = default;
};

// The stack as the engine keeps it; keys and windows read it and change it
// only through the engine's verbs.
struct StackState {
    std::vector<Value> values; // slot 0 lies below the bottom entry
    int16_t depth = 1;        // slots in use, slot 0 included: 1 is an empty stack
    Value y = Value(0.0);
    Value lastX;
};

// Where a key's result goes.
enum class ResultPlace : uint8_t {
    // Pushed above x at once: a result a key enters before its last.
    Above,
    // The key's last result, as the dispatcher enters it: in x's place, above
    // x when the key asked for that (resultAbove), the only entry of an empty
    // stack.
    Last,
};

class Calculator {
public:
    Calculator(Host &host, CalcView &view);

    // ---- the entry ----
    const QString &entry() const { return entry_; }
    void setEntry(const QString &text);
    // A new entry waits to be pushed.
    bool entering() const { return pushPending_; }
    // A number is being typed (keys that collect operands ask).
    bool entryActive() const { return active_; }
    // A digit was typed since Esc or the last time a program looked.
    bool digitTyped() const { return digitTyped_; }
    void clearDigitTyped() { digitTyped_ = false; }
    // A new entry begins (the box is cleared once).
    void beginEntry();
    void typeDigit(int index); // 0-9, 10 the decimal separator
    void backspace();
    void changeSign();
    void exponent();
    // Esc: the entry abandoned.
    void escape();
    // The typed text refused or used up (REG, the memory array, a key that
    // entered nothing): the box empties and the next number starts afresh,
    // with no exponent or base-number mark left of this one.
    void discardEntry();
    // A number's text entered as a new entry (a program's number).
    void enterNumber(const QString &text);
    // x taken as the typed entry (registers, paste, a program's digits).
    void offerX();
    // A key's result in XReg goes above x at the dispatcher's Enter.
    void resultAbove();
    // A function key's press is over: the number typed before it was its
    // operand, and Ctrl held for it makes the next character no command.
    void keyPressDone();
    // A key entered nothing (its result is a marker): the box empties and
    // the next Enter reads it.
    void noResult();
    // x is again the entry the stack lists on top (a key left none in XReg);
    // with the stack empty x is 0, as the empty list shows it, and not a
    // last x nobody sees.
    void xFromStack();
    // Everything about the entry back to its start-up state.
    void resetEntry();

    // ---- the keyboard (calc/typing.cpp) ----
    // A character typed into the entry box (Ctrl+letter as its control
    // code): the entry takes it, or it works as a key.
    KeyCommand type(int ch);
    // A key going down in the entry box with the modifiers held (1 Shift,
    // 2 Ctrl, 4 Alt): Ctrl's shortcuts, Delete, End and Insert as Drop, x<>y
    // and Last x, and Esc and Backspace on a typed number.
    KeyCommand keyDown(int key, int shift);
    // A typing key of the Binary keypad: a hexadecimal digit, "#" or a base
    // letter, `c` (also in XReg).
    void typeBaseKey(const QString &c);
    // The stack keys as the user may press them; Reset, a retrieved tape and
    // the quiz set them, Enter keeps them.
    const StackKeys &stackKeys() const { return keys_; }
    void setStackKeys(const StackKeys &keys);

    // ---- Enter and the stack ----
    void enter();
    // A typed number as Enter takes it (a base number as the word holds it,
    // a bare exponent mark as e0), entering nothing; refused, Enter's
    // message is said and there is none.
    std::optional<Value> typedValue(const QString &typed);
    // A key's result enters the stack and the tape with its label and display
    // hint (None: the key asks for none; a plain-text hint still waiting
    // applies). A result pushed Above takes AutoEng unless the key asks for
    // the plain format (NoAutoFormat).
    void pushResult(const Value &value, const QString &label, DisplayHint hint = DisplayHint::AutoEng,
                    ResultPlace place = ResultPlace::Above);
    // A key that entered nothing leaves its hint for the next value shown.
    void holdHint(DisplayHint hint);
    // XReg as a key's result in the format in force.
    void enterX();
    // XReg replaces x (a one-operand result).
    void replaceX();
    // x from the stack (or the box) into XReg before a key uses it.
    void loadX();
    // The same for a key that labels its operands itself: a typed number is
    // entered without its tape line.
    void loadX(bool quietly);
    // loadX for a key that opens a window the user may close with nothing
    // entered, or that takes its number quietly and may refuse it: a typed
    // number is x for the window, held on the stack without
    // its tape line until the window enters something (settleTypedEntry: the
    // key's own commit, its line included; push and resultAbove settle
    // first), or typed again in the box if it enters nothing (keepTypedEntry).
    void holdTypedEntry(bool quietly);
    bool typedEntryHeld() const { return held_.has_value(); }
    void settleTypedEntry();
    void keepTypedEntry();
    // Lives while a function key runs; it tells when an error unwound the key.
    class KeyInProgress {
    public:
        explicit KeyInProgress(Calculator &c) : c_(c), unwinding_(std::uncaught_exceptions()) { ++c_.keysRunning_; }
        ~KeyInProgress()
        {
            --c_.keysRunning_;
            if (std::uncaught_exceptions() > unwinding_)
                c_.keyUnwound_ = true;
        }
        KeyInProgress(const KeyInProgress &) = delete;
        KeyInProgress &operator=(const KeyInProgress &) = delete;

    private:
        Calculator &c_;
        int unwinding_;
    };
    // After an error that no procedure caught: what half-done work left is
    // undone, so that the next key finds a sound calculator. A number typed
    // before a key that failed waits in the box again, x is what the stack
    // lists and no value past the range stays. True when the error unwound a
    // function key (a key still running, below a window, goes on itself).
    bool recoverFromFailure();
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
    // The view draws the stack list and the read-outs again from the state,
    // whatever a key did on its way.
    void redraw();
    // The entries the stack list shows hold no empty value: an empty one becomes 0.
    void fillListedEntries();
    // The first stack entry the stack list shows: it lists the last seven
    // entries, five on the large layout.
    int firstListedEntry() const;

    // ---- the stack's state ----
    const StackState &stack() const { return stack_; }
    int depth() const { return stack_.depth; }
    // The entry `place` slots down from the top (1: x's slot, 2: y's), or
    // null where the stack holds no such slot.
    const Value *peek(int place) const;
    // A key consumes entries: the depth goes down by `entries`.
    void pop(int entries = 1);
    // A key that noted the depth before taking its operands cuts the stack
    // back to a depth it knew.
    void cutTo(int depth);
    // The entry `place` slots down takes `value` without a tape line; a
    // place the stack does not hold is left alone.
    void replace(int place, const Value &value);
    // Last x takes `value` (a key's operand as the key found it).
    void setLastX(const Value &value);
    // The stack as a new calculator has it: no entry, y 0, no last x.
    void emptyStack();
    // A saved stack put back as a whole (a tape file read back); its depth
    // is kept within the stack's bound.
    void restoreStack(StackState stack);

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
    // The keyboard's rules (calc/typing.cpp).
    int accept(int ch);
    void append(int ch);
    int exponentRule(const QString &typed);
    // A "-" or "+" typed right after the exponent mark, before any exponent
    // digit, is the exponent's sign; false when it is an operation.
    bool exponentSign(int ch);
    void operationKey();
    KeyCommand halveOrDouble(bool doubling);
    // An entry emptied to nothing (deleted, consumed or refused) is no entry.
    void abandonEmptyEntry();
    void stackKeysUsable(bool on);
    // x changed without a tape line (taken off the stack, replaced in its
    // slot): until a line is selected again, written or chosen by the user,
    // the selected line no longer holds x.
    void xLeftTheTape();
    bool tapeLineHoldsX() const;

    void pushRecalled();

    // What a commit of the typed number changes: the entry and its marks, x,
    // the stack and the stack keys.
    struct EntrySnapshot {
        QString entry;
        bool pushPending, xIsSet, keepEntryText, active, digitTyped, expEntered, baseDigitEntry, baseNumberDone;
        QString label;
        Value x;
        QString xLabel;
        StackState stack;
        std::optional<uint64_t> xOffTapeAt;
        StackKeys keys;
    };
    EntrySnapshot snapshot();
    // Puts a snapshot back; `tell`: the view draws it.
    void restore(const EntrySnapshot &s, bool tell);
    struct HeldEntry {
        EntrySnapshot before;
        bool quietly; // the key's own commit writes no tape line
    };
    // Enter with `label` on the tape line, reading `typed` where it reads
    // the entry box.
    void enterAs(const QString &label, const QString &typed);
    // Enter's message for a value it cannot read (error `err`): `text` as
    // typed, or x's text where nothing was typed.
    void refusalMessage(int err, const QString &text);
    // The view told after the stack's rules are applied: the listed entries
    // and y (an empty y becomes 0) are values the view only reads.
    void stackChanged();
    void readoutsChanged();
    VarPub &v();
    int message(const QString &text, int style, const QString &title);

    Host &host_;
    CalcView &view_;
    StackState stack_;
    // The label of the tape line being written; spent by its first line.
    QString label_;
    // The display hint waiting for the next value shown: spent by it, but
    // the plain-text one waits for a value that reaches fixed notation.
    DisplayHint hint_ = DisplayHint::None;
    QString entry_;
    bool pushPending_ = false;    // a new entry waits to be pushed
    bool xIsSet_ = false;         // XReg holds the value; the box is not read
    bool skipEnterDisplay_ = false;
    bool keepEntryText_ = false;  // last x leaves a typed entry in the box
    bool rejected_ = false;       // the formatter refused the value
    bool active_ = false;
    bool digitTyped_ = false;
    bool expEntered_ = false;
    bool baseDigitEntry_ = false;
    bool baseNumberDone_ = false;
    bool fromWindow_ = false;     // a window pushes: the focus stays with it
    // The tape's selection count when x last changed off the tape.
    std::optional<uint64_t> xOffTapeAt_;
    StackKeys keys_;
    // The typed number a window's key holds (holdTypedEntry).
    std::optional<HeldEntry> held_;
    int keysRunning_ = 0;
    bool keyUnwound_ = false;
};

} // namespace vel

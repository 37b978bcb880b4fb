#pragma once
// One press of a function button as the dispatch table sees it.
#include "core/formatter.h"
#include "platform/value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

namespace vel {

class KeyHost;
struct VarPub;

struct KeyPress;

// One route of the function buttons: what a press of button on keypad with
// the modifier runs, and the name of its operation, by which the test hook
// knows it.
struct KeyRoute {
    static constexpr int8_t AnyModifier = -1;
    // What the runner tells the test hook and hands the operation in
    // KeyPress::arg: nothing, the modifier, the button or the row's fixed
    // selector. Own: the operation reads its operands first and asks the
    // hook itself (KeyPress::op); Untold: the hook is not asked.
    enum class Arg : uint8_t { None, Modifier, Button, Fixed, Own, Untold };

    int8_t keypad;
    int8_t button;
    int8_t modifier; // a ShiftState, or AnyModifier
    const char *name;
    void (*run)(KeyPress &);
    Arg arg = Arg::None;
    int8_t fixed = 0;
};

struct KeyPress {
    KeyHost &w;
    VarPub &v;
    int16_t index;
    Value entryValue;             // the entry box text read before the commit
    uint8_t convertKeyAction = 0; // ConvertFactorKey's answer, 0 when not called
    bool toEndSteps = false;      // nothing to store: straight to the end steps
    bool failed = false;          // an error was reported during the press
    std::function<void(int)> onError;
    const KeyRoute *route = nullptr; // the row being run
    double arg = -1;                 // what the hook was told
    DisplayHint hint = DisplayHint::None; // how the key's result asks to be shown

    // Runs statements one after another; a failing one is reported and the
    // next one runs.
    void steps(std::initializer_list<std::function<void()>> list);
    // Asks the test seam whether to call an operation of another feature;
    // a skipped operation leaves x as the seam left it.
    bool op(const char *name, double arg = -1);
    // The same for the row's own operation.
    bool op(double arg = -1) { return op(route->name, arg); }
};

// The buttons whose typed operand is committed without its tape line.
bool quietCommit(int keypad, int index);
// The Binary keypad's typing keys (hexadecimal digits, "#", base letters).
bool isBinaryTypingKey(int index);
// A press that may show a window, which the user can close with nothing
// entered: a converter, a list table, a calculator dialog or a chart.
bool opensWindow(int keypad, int button, int shift);
// Step 6 of a press: the operation of (button, keypad, modifier).
void runDispatchTable(KeyPress &p);

// The rows, in the order they are read.
std::span<const KeyRoute> keyRoutes();
// The row a press of button with the modifier shift runs on keypad; null
// when the button does nothing there.
const KeyRoute *findRoute(int keypad, int button, int shift);
// Runs a row for a press: asks the test hook as the row says, then runs it.
void runRoute(KeyPress &p, const KeyRoute &route);

// Presses function button index of keypad: commits x, runs the button's
// route, and enters the result or reports the error by its number.
void pressFunctionKey(KeyHost &h, int keypad, int index);
// A function key's error told with the program's messages; x becomes 0 with
// "No Data!". False for the silent case (a base number that is no number).
// operation, the running key function's name, picks its own words.
bool reportKeyError(KeyHost &h, int index, int err, const char *operation = nullptr);

} // namespace vel

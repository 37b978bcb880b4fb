#pragma once
// The sweep's one main window per process, pressed as a user presses it:
// clicks with the modifiers held, keys typed into the entry box, the menus'
// commands, every window a key opens closed by Esc and every box answered.
// Between presses the window is put back by its own Esc and Reset. A
// watchdog ends the process, naming the press, when one runs for seconds.
#include "support/shown_state.h"
#include "support/test_platform.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QPushButton;

namespace vel::test::sweep {

// Ends the process when a press runs past its time, after printing it: a
// key that never returns fails the test run instead of stalling it.
class Watchdog {
public:
    // The press under way, until the next or done().
    static void pressing(const std::string &what);
    static void done();
};

// Message boxes answered with their first button (OK, Yes), input boxes
// cancelled, windows closed by Esc (or by their default button); the
// guard's box is a fault of the press.
class SweepUi : public Ui {
public:
    int msgBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    int showModal(QDialog *dialog) override;

    std::vector<std::string> guardBoxes; // the guard's messages since the last look
    std::vector<QString> boxes;          // every box's text, since the last look
    bool closeByDefaultButton = false;   // Return instead of Esc
};

class SweepPlatform : public TestPlatform {
public:
    SweepPlatform() = default;
    explicit SweepPlatform(const QString &root) : TestPlatform(root) {}
    Ui &ui() override { return sweepUi; }
    SweepUi sweepUi;
};

// The keypads of the menus, with their names.
struct KeypadName {
    int id;
    const char *name;
};
extern const KeypadName kKeypads[7];
const char *keypadName(int id);
// "none", "Shift", "Ctrl", "Shift+Ctrl", ...
std::string formName(int form);

// The values x is given, typed and not entered or entered: zero, ordinary
// numbers of both signs, magnitudes near the single and double limits (the
// sanitizers' build takes those at the edges).
std::vector<QString> everyValue();
// On the Binary keypad, a base number too.
extern const char *const kBaseValue;

enum class X { Typed, Entered };
std::string xName(const QString &x, X how);

class SweepWindow {
public:
    // The process's window, made on first use.
    static SweepWindow &get();

    frm_Ostrel &w;
    SweepPlatform &platform;

    // The window as after Esc and Reset, on `keypad`, with the skins on or off
    // (File > View Skins); y is 7, entered on the window's keys, and x is
    // `x`, typed into the entry box and entered or not.
    void start(int keypad, bool skins, const QString &x, X how);
    void useKeypad(int keypad);
    void useSkins(bool on);
    bool skinsOn() const;
    void escAndReset();
    // Types a number into the entry box as a user does: digits, "\" for a
    // minus sign, the exponent's mark and the exponent.
    void type(const QString &number);
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

    // Clicks a window button with the modifiers of `form` held: with the
    // skins on, the keys go down in the entry box first, so that the skin
    // shows, and up after the click. False when the button is not on show
    // (hidden by the skin or the face, or disabled): nothing is clicked.
    bool click(QPushButton *b, int form);
    // A menu command, its menu opened and closed around it.
    void trigger(QAction *a);
    // The function buttons `form` shows on `keypad` with the skins on: the
    // modifiers held in the entry box, as a user holds them to look.
    std::array<bool, 24> shownWithSkins(int keypad, int form);

    // The faults of what the window shows (and the guard's boxes) since the
    // last call.
    std::vector<std::string> faults();

    // One press named `what`: the window set up (`setUp`, none for a press
    // that goes on from the last), the press (`act`, false when there was
    // nothing to press), and the checks of what the window shows; with
    // `rule`, a press that entered nothing changed nothing else
    // (noResultFaults). Faults are recorded as a test failure naming the
    // press.
    struct Outcome {
        bool pressed = true;
        bool sound = true;
        std::vector<QString> boxes; // the boxes the press showed
    };
    Outcome press(const std::string &what, const std::function<void()> &setUp, const std::function<bool()> &act,
                  std::optional<TypedNumber> rule);

    // Presses and presses out of step, for the figures.
    int presses = 0;
    int outOfStep = 0;
    // Records a press's faults as a test failure naming `what`; true when sound.
    bool expectSound(const std::string &what, const std::vector<std::string> &faults);

private:
    SweepWindow(SweepPlatform &p, frm_Ostrel &w);
};

// How a function key takes a number typed before it when it enters nothing.
TypedNumber typedNumberOf(int keypad, int button, int form);

// A press of a function button on `keypad` with x given `how`.
SweepWindow::Outcome pressFunction(SweepWindow &s, int keypad, bool skins, int button, int form, const QString &x,
                                   X how);
// Whether a press's boxes refused its modifier combination.
bool refusedTheForm(const SweepWindow::Outcome &o);

} // namespace vel::test::sweep

// Every key of the main window pressed as a user presses it, over values that
// break things, with x typed and not entered and with x entered; after each
// press what the window shows is what the calculator holds, and a press that
// entered nothing changed nothing the user did not see.
#include "sweep.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vel::test::sweep {
namespace {

// ---- the function buttons: one keypad in one modifier form, with the
// skins on (the buttons the form shows) or off (every button) ----

struct FunctionKeys {
    int keypad;
    bool skins;
    int form;
};

std::string nameOf(const ::testing::TestParamInfo<FunctionKeys> &info)
{
    std::string form = formName(info.param.form);
    for (char &c : form)
        if (c == '+')
            c = '_';
    return std::string(keypadName(info.param.keypad)) + (info.param.skins ? "_SkinsOn_" : "_SkinsOff_") + form;
}

std::vector<FunctionKeys> everyKeypadAndForm()
{
    std::vector<FunctionKeys> all;
    for (const KeypadName &k : kKeypads)
        for (bool skins : {true, false})
            for (int form = 0; form < 8; ++form)
                all.push_back({k.id, skins, form});
    return all;
}

class FunctionKeySweep : public ::testing::TestWithParam<FunctionKeys> {};

void report(const SweepWindow &s, int presses, int outOfStep)
{
    std::printf("%d presses, %d out of step\n", s.presses - presses, s.outOfStep - outOfStep);
}

// A button the skin shows is pressed over every value with the skins on.
// With them off every button takes every form: the buttons the skin hides
// are pressed over every value too, but where the key refuses the form
// (whatever x is) over a few; those the skin shows, already swept, over a
// typed and an entered value.
TEST_P(FunctionKeySweep, WindowShowsWhatTheCalculatorHolds)
{
    const FunctionKeys &c = GetParam();
    SweepWindow &s = SweepWindow::get();
    std::vector<QString> every = everyValue();
    if (c.keypad == Keypad::Binary)
        every.push_back(QString::fromLatin1(kBaseValue));
    const std::vector<std::pair<QString, X>> again = {{QStringLiteral("5"), X::Typed},
                                                      {QStringLiteral("-1e308"), X::Entered}};
    const std::vector<std::pair<QString, X>> refused = {{QStringLiteral("5"), X::Entered},
                                                        {QStringLiteral("-1e308"), X::Typed},
                                                        {QStringLiteral("1e-308"), X::Entered}};
    const std::array<bool, 24> skinned = s.shownWithSkins(c.keypad, c.form);
    const int presses = s.presses, outOfStep = s.outOfStep;
    for (int button = 0; button < 24; ++button) {
        if (c.skins && !skinned[size_t(button)])
            continue;
        if (!c.skins && skinned[size_t(button)]) {
            for (const auto &[x, how] : again)
                pressFunction(s, c.keypad, c.skins, button, c.form, x, how);
            continue;
        }
        const SweepWindow::Outcome first = pressFunction(s, c.keypad, c.skins, button, c.form, every[0], X::Typed);
        if (!first.pressed)
            continue; // disabled or hidden on this face: nothing to press
        if (!c.skins && refusedTheForm(first)) {
            for (const auto &[x, how] : refused)
                pressFunction(s, c.keypad, c.skins, button, c.form, x, how);
            continue;
        }
        for (X how : {X::Typed, X::Entered})
            for (const QString &x : every)
                if (how == X::Entered || x != every[0])
                    pressFunction(s, c.keypad, c.skins, button, c.form, x, how);
    }
    report(s, presses, outOfStep);
}

INSTANTIATE_TEST_SUITE_P(Sweep, FunctionKeySweep, ::testing::ValuesIn(everyKeypadAndForm()), nameOf);

// ---- the other keys of the window ----

using ButtonOf = std::function<QPushButton *(frm_Ostrel &)>;

struct WindowKey {
    const char *name;
    ButtonOf button;
    std::vector<int> forms;
    // What a press that entered nothing may change (none: the key edits the
    // entry or the stack by design, and only what is shown is checked).
    std::optional<TypedNumber> rule;
    // Pressed again at once, to switch back what the first switched.
    bool twice = false;
};

const std::vector<int> kEveryForm = {0, 1, 2, 3, 4, 5, 6, 7};

// The keys run on `keypad` over the values, each form, typed and entered.
void sweepKeys(const std::vector<WindowKey> &keys, int keypad, const std::vector<QString> &values)
{
    SweepWindow &s = SweepWindow::get();
    const int presses = s.presses, outOfStep = s.outOfStep;
    for (const WindowKey &k : keys)
        for (int form : k.forms)
            for (X how : {X::Typed, X::Entered})
                for (const QString &x : values) {
                    const std::string what = std::string(k.name) + ' ' + formName(form) + " on the " +
                                             keypadName(keypad) + " keypad, " + xName(x, how);
                    QPushButton *b = k.button(s.w);
                    // The skins off: these keys have none, and the mouse carries the modifiers.
                    s.press(what, [&] { s.start(keypad, false, x, how); }, [&] { return s.click(b, form); }, k.rule);
                    if (k.twice)
                        s.press(what + ", pressed again", nullptr, [&] { return s.click(b, form); }, k.rule);
                }
    report(s, presses, outOfStep);
}

const std::vector<WindowKey> &stackKeys()
{
    static const std::vector<WindowKey> keys = {
        {"Enter", [](frm_Ostrel &w) { return w.cmdEnter; }, {0}, std::nullopt},
        {"Drop", [](frm_Ostrel &w) { return w.cmdDown; }, {0}, std::nullopt},
        {"x<>y", [](frm_Ostrel &w) { return w.cmdXchgY; }, {0}, std::nullopt},
        {"Last x", [](frm_Ostrel &w) { return w.cmdLastx; }, {0}, std::nullopt},
        {"CHS", [](frm_Ostrel &w) { return w.cmdChs; }, {0}, std::nullopt},
        {"EEX", [](frm_Ostrel &w) { return w.cmdEex; }, {0}, std::nullopt},
        {"Backspace", [](frm_Ostrel &w) { return w.cmdBackSpace; }, {0}, std::nullopt},
        {"Esc", [](frm_Ostrel &w) { return w.cmdEsc; }, {0}, std::nullopt},
        // Digits takes x as its count; Ctrl switches the tall window.
        {"Digits", [](frm_Ostrel &w) { return w.cmdDigits; }, {0, Mod::Ctrl}, std::nullopt, true},
        {"View", [](frm_Ostrel &w) { return w.cmdView; }, {0, Mod::Ctrl, Mod::Alt}, TypedNumber::StaysTyped, true},
    };
    return keys;
}

TEST(KeySweep, StackKeys)
{
    sweepKeys(stackKeys(), Keypad::Standard, everyValue());
    sweepKeys(stackKeys(), Keypad::Binary, {QString::fromLatin1(kBaseValue), QStringLiteral("5")});
}

// The digits and the decimal point type; the arithmetic keys combine y and
// x, or a register under Ctrl and Alt, and enter a typed x visibly first.
TEST(KeySweep, NumberPad)
{
    std::vector<WindowKey> keys;
    static const char *const digits[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};
    static const char *const math[4] = {"/", "*", "-", "+"};
    for (size_t i = 0; i < 11; ++i)
        keys.push_back({digits[i], [i](frm_Ostrel &w) { return w.cmdNumPad[i]; }, {0}, std::nullopt});
    for (size_t i = 0; i < 4; ++i)
        keys.push_back({math[i], [i](frm_Ostrel &w) { return w.cmdMath[i]; }, kEveryForm, TypedNumber::Entered});
    sweepKeys(keys, Keypad::Standard, everyValue());
}

// REG reads the number typed as a register's; every form.
TEST(KeySweep, Reg)
{
    sweepKeys({{"REG", [](frm_Ostrel &w) { return w.cmdSTO; }, kEveryForm, std::nullopt}}, Keypad::Standard,
              everyValue());
}

// F11 (program mode) and F12 (the memory array) on and off; with a
// modifier they do nothing, but Shift+F12 repeats the marked conversion.
TEST(KeySweep, F11AndF12)
{
    sweepKeys({{"F11", [](frm_Ostrel &w) { return w.cmdF11; }, {0}, TypedNumber::StaysTyped, true},
               {"F11", [](frm_Ostrel &w) { return w.cmdF11; }, {1, 2, 3, 4, 5, 6, 7}, TypedNumber::StaysTyped},
               {"F12", [](frm_Ostrel &w) { return w.cmdF12; }, {0}, TypedNumber::StaysTyped, true},
               {"F12", [](frm_Ostrel &w) { return w.cmdF12; }, {1, 2, 3, 4, 5, 6, 7}, std::nullopt}},
              Keypad::Standard, everyValue());
}

// Reset in every form, also in program mode (where it runs the program's
// initialisation). Outside program mode the forms that reset nothing
// (Shift, Shift+Ctrl, Shift+Alt, Ctrl+Alt, and Ctrl, which clears the
// registers only) leave the rest as it was.
TEST(KeySweep, ResetInEveryForm)
{
    SweepWindow &s = SweepWindow::get();
    const int presses = s.presses, outOfStep = s.outOfStep;
    for (bool programMode : {false, true})
        for (int form : kEveryForm)
            for (X how : {X::Typed, X::Entered})
                for (const QString &x : everyValue()) {
                    const std::string what = "Reset " + formName(form) + (programMode ? " in program mode" : "") +
                                             ", " + xName(x, how);
                    const bool keeps = !programMode && form != 0 && form != Mod::Alt && form != Mod::ShiftCtrlAlt;
                    s.press(
                        what,
                        [&] {
                            s.useSkins(false);
                            s.useKeypad(Keypad::Standard);
                            // What Shift+Ctrl+Alt brings back: a stack of 3 and 4.
                            s.escAndReset();
                            for (const char *n : {"3", "4"}) {
                                s.type(QString::fromLatin1(n));
                                s.key(Qt::Key_Return);
                            }
                            s.escAndReset();
                            if (programMode)
                                s.click(s.w.cmdF11, 0);
                            s.type(QStringLiteral("7"));
                            s.key(Qt::Key_Return);
                            s.type(x);
                            if (how == X::Entered)
                                s.key(Qt::Key_Return);
                        },
                        [&] { return s.click(s.w.cmdReset, form); },
                        keeps ? std::optional(TypedNumber::StaysTyped) : std::nullopt);
                }
    report(s, presses, outOfStep);
}

// ---- the menus ----

struct MenuCommand {
    QAction *action;
    std::optional<TypedNumber> rule;
};

std::vector<MenuCommand> menuCommands(frm_Ostrel &w)
{
    std::vector<MenuCommand> all;
    QList<QAction *> actions = w.menuBar()->actions() + w.mnuFile->actions() + w.mnuHelp->actions();
    for (QAction *a : actions) {
        // Exit ends the program: it has a window of its own (below).
        if (a->menu() || a->isSeparator() || a == w.mnuFileExit)
            continue;
        // Paste enters a typed number first, visibly, as a key does.
        all.push_back({a, a == w.mnuPaste ? TypedNumber::Entered : TypedNumber::StaysTyped});
    }
    return all;
}

// Every command, with its window (the tip of the day, About) closed by Esc
// and by its default button; a switch pressed twice, on and off.
TEST(MenuSweep, EveryCommand)
{
    SweepWindow &s = SweepWindow::get();
    const int presses = s.presses, outOfStep = s.outOfStep;
    const std::vector<QString> values = {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("-1e308"),
                                         QStringLiteral("1e-308")};
    for (const MenuCommand &m : menuCommands(s.w))
        for (bool byDefaultButton : {false, true})
            for (X how : {X::Typed, X::Entered})
                for (const QString &x : values) {
                    const std::string what = "menu command \"" + m.action->text().remove(QLatin1Char('&')).toStdString() +
                                             "\"" + (byDefaultButton ? " (its window closed by its default button)" : "") +
                                             ", " + xName(x, how);
                    s.platform.sweepUi.closeByDefaultButton = byDefaultButton;
                    auto trigger = [&] {
                        s.trigger(m.action);
                        return true;
                    };
                    s.press(what, [&] { s.start(Keypad::Standard, true, x, how); }, trigger, m.rule);
                    if (m.action->isCheckable())
                        s.press(what + ", again", nullptr, trigger, m.rule);
                    s.platform.sweepUi.closeByDefaultButton = false;
                }
    report(s, presses, outOfStep);
}

// Exit ends the program at once, whatever is being typed: a window of its own.
TEST(MenuSweep, Exit)
{
    for (X how : {X::Typed, X::Entered}) {
        SweepPlatform p;
        frm_Ostrel w(p);
        QTest::keyClicks(w.txtXreg, QStringLiteral("5"));
        if (how == X::Entered)
            QTest::keyClick(w.txtXreg, Qt::Key_Return);
        Watchdog::pressing("menu command \"Exit\", " + xName(QStringLiteral("5"), how));
        w.mnuFileExit->trigger();
        Watchdog::done();
        EXPECT_TRUE(w.programEnded());
        EXPECT_TRUE(p.sweepUi.guardBoxes.empty());
    }
}

} // namespace
} // namespace vel::test::sweep

// Random sequences of the sweep's presses, seeded: what one press cannot
// reach, a key after a refusal, a Reset after F11, a key under a latched
// modifier, a menu command in the memory array. After every step what the
// window shows is what the calculator holds; a failure names the seed and
// the steps that led to it, and the same seed replays them.
#include "sweep.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

namespace vel::test::sweep {
namespace {

struct Step {
    std::string what;
    std::function<bool()> act;
    std::optional<TypedNumber> rule;
};

class Sequence {
public:
    Sequence(SweepWindow &s, unsigned seed) : s_(s), random_(seed) {}

    Step next()
    {
        frm_Ostrel &w = s_.w;
        VarPub &v = w.vp();
        const int form = pick(8);
        switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // A function button: on a keypad, the rule of its press (a
            // latched modifier is the form); in program mode or the memory
            // array the buttons are the program's or the registers'.
            const int button = pick(24);
            QPushButton *b = w.cmdFunctions[size_t(button)];
            const int pressed = v.ModifierLatched ? v.ShiftState : form;
            const bool onKeypad = !v.ProgramModeOn && !v.MemoryArrayMode && v.KeypadId != Keypad::LetterDrills;
            return {"function key " + std::to_string(button) + " \"" + b->accessibleName().toStdString() + "\" " +
                        formName(pressed) + " on " + lblName(w),
                    [this, b, form] { return s_.click(b, form); },
                    onKeypad ? std::optional(typedNumberOf(v.KeypadId, button, pressed)) : std::nullopt};
        }
        case 4:
        case 5: {
            std::vector<QString> values = everyValue();
            values.push_back(QStringLiteral("40"));
            if (v.BinaryMode)
                values.push_back(QString::fromLatin1(kBaseValue));
            const QString x = values[size_t(pick(int(values.size())))];
            return {"type " + x.toStdString(), [this, x] {
                        s_.type(x);
                        return true;
                    },
                    std::nullopt};
        }
        case 6: return {"Return", [this] {
                            s_.key(Qt::Key_Return);
                            return true;
                        },
                        std::nullopt};
        case 7: {
            const std::pair<const char *, QPushButton *> keys[] = {
                {"Enter", w.cmdEnter}, {"Drop", w.cmdDown},  {"x<>y", w.cmdXchgY}, {"Last x", w.cmdLastx},
                {"CHS", w.cmdChs},     {"EEX", w.cmdEex},    {"Backspace", w.cmdBackSpace}, {"Esc", w.cmdEsc},
                {"Digits", w.cmdDigits}, {"View", w.cmdView}, {"the digit 3", w.cmdNumPad[3]},
            };
            const auto &[name, b] = keys[pick(int(std::size(keys)))];
            QPushButton *button = b;
            return {name, [this, button] { return s_.click(button, 0); }, std::nullopt};
        }
        case 8: {
            static const char *const math[4] = {"/", "*", "-", "+"};
            const int i = pick(4);
            QPushButton *b = w.cmdMath[size_t(i)];
            return {std::string(math[i]) + ' ' + formName(form), [this, b, form] { return s_.click(b, form); },
                    TypedNumber::Entered};
        }
        case 9: return {"Reset " + formName(form), [this, form] { return s_.click(s_.w.cmdReset, form); },
                        std::nullopt};
        case 10: return {"F11", [this] { return s_.click(s_.w.cmdF11, 0); }, std::nullopt};
        case 11: return {"F12", [this] { return s_.click(s_.w.cmdF12, 0); }, std::nullopt};
        case 12: return {"REG " + formName(form), [this, form] { return s_.click(s_.w.cmdSTO, form); },
                         std::nullopt};
        case 13: {
            // The on-screen modifiers: one of the seven latched, for the next key.
            QRadioButton *latch = w.optKey[size_t(pick(7))];
            return {"the latch " + latch->text().toStdString(), [latch] {
                        if (!latch->isEnabled())
                            return false;
                        QTest::mouseClick(latch, Qt::LeftButton);
                        return true;
                    },
                    std::nullopt};
        }
        default: {
            QList<QAction *> actions = w.menuBar()->actions() + w.mnuFile->actions() + w.mnuHelp->actions();
            actions.erase(std::remove_if(actions.begin(), actions.end(),
                                         [&](QAction *a) {
                                             return a->menu() || a->isSeparator() || a == w.mnuFileExit;
                                         }),
                          actions.end());
            QAction *a = actions[pick(int(actions.size()))];
            const bool byDefault = pick(2) == 1;
            return {"menu command \"" + a->text().remove(QLatin1Char('&')).toStdString() + '"' +
                        (byDefault ? " (its window closed by its default button)" : ""),
                    [this, a, byDefault] {
                        if (!a->isEnabled())
                            return false;
                        s_.platform.sweepUi.closeByDefaultButton = byDefault;
                        s_.trigger(a);
                        s_.platform.sweepUi.closeByDefaultButton = false;
                        return true;
                    },
                    std::nullopt};
        }
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    static std::string lblName(frm_Ostrel &w) { return w.lblName->text().toStdString(); }

    SweepWindow &s_;
    std::mt19937 random_;
};

class SequenceSweep : public ::testing::TestWithParam<unsigned> {};

constexpr int kSteps = 40;

TEST_P(SequenceSweep, EveryStepShowsWhatTheCalculatorHolds)
{
    const unsigned seed = GetParam();
    SweepWindow &s = SweepWindow::get();
    const int presses = s.presses, outOfStep = s.outOfStep;
    Sequence sequence(s, seed);
    std::mt19937 start(seed);
    const KeypadName &keypad = kKeypads[start() % std::size(kKeypads)];
    const bool skins = start() % 2 == 0;
    std::string steps = "seed " + std::to_string(seed) + ": " + keypadName(keypad.id) + " keypad, skins " +
                        (skins ? "on" : "off");
    s.press(steps, [&] {
        s.useSkins(skins);
        s.useKeypad(keypad.id);
        // The registers cleared too (Alt), then Reset again: what Reset's
        // undo brings back is a fresh calculator, not what the test before
        // left.
        s.click(s.w.cmdEsc, 0);
        s.click(s.w.cmdReset, Mod::Alt);
        s.escAndReset();
    }, [] { return true; }, std::nullopt);
    for (int i = 0; i < kSteps; ++i) {
        Step step = sequence.next();
        const std::string what = steps + ", " + step.what;
        const SweepWindow::Outcome o = s.press(what, nullptr, step.act, step.rule);
        if (!o.sound)
            break; // the steps after a fault follow from it
        if (o.pressed)
            steps += ", " + step.what;
    }
    std::printf("%d presses, %d out of step\n", s.presses - presses, s.outOfStep - outOfStep);
}

// Fixed seeds: a failure replays with --gtest_filter=*SequenceSweep*/<seed>.
INSTANTIATE_TEST_SUITE_P(Seeds, SequenceSweep, ::testing::Range(1u, 97u),
                         [](const ::testing::TestParamInfo<unsigned> &info) { return std::to_string(info.param); });

} // namespace
} // namespace vel::test::sweep

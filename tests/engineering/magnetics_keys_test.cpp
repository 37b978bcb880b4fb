// The Magnetics keys pressed through the dispatcher on the examples of their
// descriptions: the tape, the stack and the display format.
#include "eng_fixture.h"

#include "core/varpub.h"

#include <cmath>

namespace vel::test {
namespace {

enum Button {
    kCoreLoss = 4, kFluxTurns = 8, kFluxCap = 9, kGauss = 10, kQ = 11, kMtl = 12, kAirCoil = 13, kAeLe = 17,
    kPermFromL = 18, kVoltSec = 20, kPermVsDC = 21, kPowerLoss = 23,
};

struct MagKeys : EngKeys {
    void give(int button, const QString &x, int shift = 0)
    {
        type(x);
        press(Keypad::Magnetics, button, shift);
    }
};

QString s(const char16_t *t) { return QString::fromUtf16(t); }

// A shift of -1 is a plain entry (the y of a two-operand key).
void run(MagKeys &f, const Example &e)
{
    for (const Give &g : e.presses) {
        if (g.shift < 0)
            f.enter(QString::fromLatin1(g.x));
        else
            f.give(g.button, QString::fromLatin1(g.x), g.shift);
    }
    EXPECT_EQ(f.lastLines(int(e.tapeEnd.size())), lines(e.tapeEnd));
    const std::vector<double> got = f.stack();
    ASSERT_EQ(got.size(), e.stack.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], e.stack[i], std::fabs(e.stack[i]) * 1e-4 + 1e-12) << "entry " << i;
    // The user's format is back after every press.
    EXPECT_EQ(f.v.DisplayMode, 0);
    EXPECT_EQ(f.v.DisplayDigits, 2);
}

void runAll(std::initializer_list<Example> examples, void (*setup)(MagKeys &) = nullptr)
{
    for (const Example &e : examples) {
        SCOPED_TRACE(e.name);
        MagKeys f;
        if (setup)
            setup(f);
        run(f, e);
    }
}

TEST(MagneticsKeys, FluxAndVoltSeconds)
{
    runAll({
        {"Flux capacity E from flux, turns and frequency",
         {{kFluxCap, "50000", 0}, {kFluxCap, "100", Mod::Ctrl}, {kFluxCap, "1000", Mod::Alt}},
         {{"turns", "100.00"}, {"F(Hz)", "1,000.00"}, {"E(v)", "111.00"}},
         {111}},
        {"Shift with new turns solves E again",
         {{kFluxCap, "50000", 0}, {kFluxCap, "100", Mod::Ctrl}, {kFluxCap, "1000", Mod::Alt},
          {kFluxCap, "50", Mod::ShiftCtrl}},
         {{s(u"\u00EDt"), "50.000e+03"}, {"F(Hz)", "1,000.00"}, {"turns", "50"}, {"E(v)", "56"}},
         {111, 55.5}},
        {"A new E with Shift does not reuse the kept sum",
         {{kFluxCap, "50000", 0}, {kFluxCap, "100", Mod::Ctrl}, {kFluxCap, "1000", Mod::Alt},
          {kFluxCap, "120", Mod::ShiftCtrlAlt}},
         {{"E(v)", "111.00"}, {"E(v)", "120.00"}},
         {111, 120}},
        {"Flux and turns: V-S and n give the flux",
         {{kFluxTurns, "0.001", Mod::Alt}, {kFluxTurns, "10", Mod::Ctrl}},
         {{"V-S", "1.00e-03"}, {"turns", "10.00"}, {s(u"\u00EDt"), "10.000e+03"}},
         {10000}},
        {"Volt-seconds of a sine", {{kVoltSec, "60", -1}, {kVoltSec, "120", 0}}, {{"V-S", "0.90"}}, {0.902}},
        {"Volt-seconds of a square", {{kVoltSec, "60", -1}, {kVoltSec, "120", Mod::Ctrl}}, {{"V-S", "1.00"}}, {1}},
        {"Gauss from flux and area", {{kGauss, "1", -1}, {kGauss, "10000", 0}}, {{"gauss", "5,000.00"}}, {5000}},
        {"Flux from gauss and area", {{kGauss, "1", -1}, {kGauss, "10000", Mod::Shift}}, {{s(u"\u00EDt"), "20,000.00"}}, {20000}},
    });
}

} // namespace
} // namespace vel::test

// The Magnetics keys pressed through the dispatcher on the examples of their
// descriptions: the tape, the stack and the display format.
#include "eng_fixture.h"

#include "core/varpub.h"

#include <cmath>

namespace vel::test {
namespace {

// Button indices on the Magnetics keypad, passed to give() as the key pressed; the numbers left
// out are keys this file never presses.
enum Button {
    kCoreLoss = 4, kFluxTurns = 8, kFluxCap = 9, kGauss = 10, kQ = 11, kMtl = 12, kAirCoil = 13, kAeLe = 17,
    kPermFromL = 18, kVoltSec = 20, kPermVsDC = 21, kPowerLoss = 23,
};

// Sets the keypad in the constructor so every give() from the first one is dispatched to the
// Magnetics keys.
struct MagKeys : EngKeys {
    MagKeys() { keypad = Keypad::Magnetics; }
};

// Builds labels that hold non-ASCII characters from UTF-16 literals, so the expected tape text
// matches code unit for code unit.
QString s(const char16_t *t) { return QString::fromUtf16(t); }

// A shift of -1 is a plain entry (the y of a two-operand key).
void run(MagKeys &f, const Example &e)
{
    // Presses run in order, so each key sees the state its earlier presses left; a plain entry
    // goes onto the stack without touching any key's sum.
    for (const Give &g : e.presses) {
        if (g.shift < 0)
            f.enter(QString::fromLatin1(g.x));
        else
            f.give(g.button, QString::fromLatin1(g.x), g.shift);
    }
    // Only the last tapeEnd.size() lines are compared, so the lines printed by the earlier presses
    // of a cycle can be left out of an example.
    EXPECT_EQ(f.lastLines(int(e.tapeEnd.size())), lines(e.tapeEnd));
    const std::vector<double> got = f.stack();
    ASSERT_EQ(got.size(), e.stack.size());
    // The tolerance is relative, with 1e-12 added so that an expected 0 still gets a nonzero
    // allowance; for 111 it is 0.0111.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], e.stack[i], std::fabs(e.stack[i]) * 1e-4 + 1e-12) << "entry " << i;
    // The user's format is back after every press.
    EXPECT_EQ(f.v.DisplayMode, 0);
    // Several keys print in their own format, such as "50.000e+03" or "56" with no decimals, so
    // these two checks catch a press that leaves that format in place.
    EXPECT_EQ(f.v.DisplayDigits, 2);
}

// Each example gets a fresh MagKeys, so no key's sum or kept value carries over from one example
// into the next; setup runs before the first press.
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

// Halving the turns from 100 to 50 with a Shift press halves E from 111 to 55.5; the tape prints
// it as "56", and the first E stays under it on the stack.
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


// Every example here ends with the result alone on the stack, except the Ae/le one, whose plain
// entry of 0.05 stays under the result.
TEST(MagneticsKeys, CoilsAndPermeability)
{
    runAll({
        {"Air coil in inches: n 20, r 0.5, l 2",
         {{kAirCoil, "20", Mod::Ctrl}, {kAirCoil, "0.5", Mod::Alt}, {kAirCoil, "2", Mod::CtrlAlt}},
         {{"radius", "0.50"}, {"turns", "20"}, {s(u"\u00E6H"), "4.082"}},
         {4.0816}},
        {"Effective permeability from le, Ae and Lo",
         {{kPermFromL, "5", Mod::Ctrl}, {kPermFromL, "0.4", Mod::Alt}, {kPermFromL, "100", 0}},
         {{"Lo", "100.00"}, {s(u"\u00E6e"), "99.47"}},
         {99.4718}},
        {"Lo from le, Ae and the permeability",
         {{kPermFromL, "125", Mod::CtrlAlt}, {kPermFromL, "5", Mod::Ctrl}, {kPermFromL, "0.4", Mod::Alt}},
         {{"Ae", "400.000e-03"}, {"Lo", "125.66"}},
         {125.6637}},
        {"MPP core loss: B 2000 g, f 100 kHz, permeability 125",
         {{kCoreLoss, "2000", 0}, {kCoreLoss, "100", Mod::Ctrl}, {kCoreLoss, "125", Mod::Alt}},
         {{s(u"\u00E6"), "125.00"}, {"W/lb", "205.25"}},
         {205.25}},
        {"Permeability change with B: 40 and 1000 gauss",
         {{kAeLe, "40", Mod::Alt}, {kAeLe, "1000", 0}},
         {{"Gauss", "1,000.00"}, {"%", "353.698e-03"}},
         {0.353698}},
        {"Inductance from turns and Ae/le",
         {{kAeLe, "0.05", -1}, {kAeLe, "20", Mod::Ctrl}},
         {{s(u"\u00E6H"), "3.55"}},
         {0.05, 3.548}},
        {"Permeability against DC: H 0 reached by a first Shift press",
         {{kPermVsDC, "125", Mod::ShiftCtrl}},
         {{s(u"\u00E6 perm"), "125"}, {"H(Oersteds)", "0.00"}, {"% perm", "100"}},
         {100}},
    });
}

// Ferrite power loss, Q and turn length each need an option that only a dialog sets, so the setup
// supplies it before the first press.
TEST(MagneticsKeys, FerriteLossQAndTurnLength)
{
    runAll({{"Ferrite R at 100 kHz and 1000 gauss",
             {{kPowerLoss, "100", Mod::Ctrl}, {kPowerLoss, "1000", 0}},
             {{"B(gausses)", "1,000.00"}, {"mW/cm^3", "68.60"}},
             {68.597}},
            {"Shift with a new flux density shows it, the material and it again",
             {{kPowerLoss, "100", Mod::Ctrl}, {kPowerLoss, "1000", 0}, {kPowerLoss, "2000", Mod::Shift}},
             {{"B(gausses)", "2,000.00"}, {"R Matl", "2.00"}, {"Bm(gausses)", "2,000.00"}, {"mW/cm^3", "439.61"}},
             {68.597, 439.605}}},
           [](MagKeys &f) { f.v.mag.FerriteMaterial = 2; });
    // The Q example depends on QPermeability and on the frequency and inductance bits of UnitsF3_3
    // set in its setup.
    runAll({{"Q: permeability 125, kHz and mH",
             {{kQ, "100", 0}, {kQ, "0.5", Mod::Ctrl}, {kQ, "1", Mod::Alt}, {kQ, "100", Mod::CtrlAlt}},
             {{"gausses", "100.00"}, {"Q", "30.24"}},
             {30.244}}},
           [](MagKeys &f) {
               f.v.mag.QPermeability = 125;
               // Bits 26 and 29 are the kHz and mH choices of this word, as the option dialog
               // tests label them.
               f.v.settings.UnitsF3_3 = (1 << 26) | (1 << 29);
               // The word only takes effect once it has been resolved, so the resolve call must
               // come after the assignment.
               f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
           });
    runAll({{"Toroid in inches, result in feet",
             {{kMtl, "1", 0}, {kMtl, "0.5", Mod::Ctrl}, {kMtl, "0.25", Mod::Alt}},
             {{"HT", "250.000e-03"}, {"ft", "96.250e-03"}},
             {0.09625}},
            {"Toroid with r = 1.5",
             {{kMtl, "2", 0}, {kMtl, "0.5", Mod::Ctrl}, {kMtl, "0.75", Mod::Alt}},
             {{"HT", "750.000e-03"}, {"ft", "260.970e-03"}},
             {0.26097}}},
           [](MagKeys &f) {
               f.v.settings.UnitsF3_1 = (1 << 24) | (1 << 29) | (1 << 30); // toroid, inches, feet
               // Both toroid examples run this setup again on their own fresh instance.
               f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
           });
}

// With bit 30 (microhenries) in place of bit 29, the inductance given with Alt is labelled with
// the display font's character.
TEST(MagneticsKeys, QLabelsTheInductanceInTheDisplayFont)
{
    MagKeys f;
    f.v.mag.QPermeability = 125;
    f.v.settings.UnitsF3_3 = (1 << 26) | (1 << 30); // kHz, microhenries
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    f.give(kQ, "1000", Mod::Alt);
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line(s(u"\u00E6H"), "1,000.00"));
}

// Without a Q permeability the key shows a critical box and keeps no sum; without a ferrite
// material the value still reaches the tape, as an ERR line.
TEST(MagneticsKeys, OptionsMissingSayOops)
{
    MagKeys f;
    f.giveRefused(kQ, "100", 0, "Ctrl+Right Click the 'Q' Button and select a permeability!", "OOPS!", Mb::Critical);
    EXPECT_EQ(f.v.mag.q.sum, 0);
    f.giveRefused(kPowerLoss, "100", Mod::Ctrl, "Ctrl+Right Click the [PL] and select a material!", "OOPS!",
                  Mb::Critical);
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line("ERR", "100.00"));
    EXPECT_EQ(f.v.mag.powerLoss.sum, 0);
}

// A loss needs a permeability kept from an earlier press, so these Shift presses on an empty
// instance must print no result line.
TEST(MagneticsKeys, NoLossBeforeAPermeability)
{
    MagKeys f;
    f.giveRefused(kCoreLoss, "100", Mod::ShiftCtrl, "Enter a permeability first!", "OOPS!", Mb::Critical);
    f.giveRefused(kAeLe, "1000", Mod::Shift, "Enter a permeability first!", "OOPS!", Mb::Critical);
    for (const QString &l : f.tapeText()) {
        EXPECT_FALSE(l.startsWith(QStringLiteral("W/lb")));
        EXPECT_FALSE(l.startsWith(QStringLiteral("%")));
    }
}

// A refused B or permeability must not replace the kept one: the Shift press solves with 2000 G
// and 125 and returns the 205.25 of the earlier example.
TEST(MagneticsKeys, RefusedValuesAreNotKept)
{
    MagKeys f;
    f.give(kCoreLoss, "2000", 0);
    f.give(kCoreLoss, "100", Mod::Ctrl);
    f.give(kCoreLoss, "125", Mod::Alt);
    f.give(kCoreLoss, "5000", 0); // over 4 kG
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line("B over 4 kg", "0"));
    f.give(kCoreLoss, "700", Mod::Alt); // no such permeability
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line("Invalid > 550", "700.00"));
    // A new frequency with Shift re-solves with the B and permeability given before.
    f.give(kCoreLoss, "100", Mod::ShiftCtrl);
    EXPECT_NEAR(f.x().toDouble(), 205.25, 0.01);
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line("W/lb", "205.25"));
}

// The No answer is queued after the Ctrl press, so the box it answers is the one the Shift press
// raises for a ratio of 2; after that answer the tape shows Ae/le as 0.
TEST(MagneticsKeys, AeLeRatioOutOfRangeAsks)
{
    MagKeys f;
    f.enter("2");
    f.give(kAeLe, "20", Mod::Ctrl);
    f.expectBox(Mb::No);
    f.give(kAeLe, "30", Mod::ShiftCtrl);
    const Message m = f.takeMessage();
    EXPECT_EQ(m.text, "The ratio of Ae/le is 2.00E+00");
    EXPECT_EQ(m.title, "Are you sure?");
    EXPECT_EQ(f.lastTapeLine(), MagKeys::line("Ae/le = 0", "30.00"));
}

// After a failed Shift press the sum, the press count and the saved depth are all 0, so the next
// full cycle starts over and gives 0.09625 as in the toroid example.
TEST(MagneticsKeys, FailedToroidEndsTheCycle)
{
    MagKeys f;
    f.v.settings.UnitsF3_1 = (1 << 24) | (1 << 29) | (1 << 30);
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.expectBox();
    f.give(kMtl, "1", Mod::Shift); // no inside diameter ever given
    EXPECT_TRUE(f.takeMessage().text.startsWith(QStringLiteral("Division by zero")));
    EXPECT_EQ(f.v.mag.mtl.sum, 0);
    EXPECT_EQ(f.v.mag.mtl.presses, 0);
    EXPECT_EQ(f.v.mag.mtl.savedDepth, 0);
    f.give(kMtl, "1", 0);
    f.give(kMtl, "0.5", Mod::Ctrl);
    f.give(kMtl, "0.25", Mod::Alt);
    EXPECT_NEAR(f.x().toDouble(), 0.09625, 1e-6);
}

} // namespace
} // namespace vel::test

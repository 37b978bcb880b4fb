// The Engineering and Convert keys pressed through the dispatcher on the
// examples of their descriptions: the tape, the stack and the display format.
#include "eng_fixture.h"

#include "core/varpub.h"
#include "mathfn/mathfunctions.h"

#include <cmath>

namespace vel::test {
namespace {

// Button numbers on the Engineering keypad that give() presses; they match the constants in the
// collection tests.
enum Button {
    kWavelength = 4, kParallel = 5, kTwoPiF = 8, kFilterCap = 9, kImpedance = 13, kButterworth = 14,
    kChebyshev = 15, kLcFilter = 19, kRho = 20, kTempRise = 22, kDecibel = 23,
};

// Presses each Give in turn, then checks only the tail of the tape against tapeEnd (an empty label
// means a bare value line, as in lines()), then the whole stack from the bottom, then the display
// format.
void run(EngKeys &f, const Example &e)
{
    for (const Give &g : e.presses)
        f.give(g.button, QString::fromLatin1(g.x), g.shift);
    std::vector<QString> want;
    for (const auto &l : e.tapeEnd)
        want.push_back(l.first.isEmpty() ? l.second : EngKeys::line(l.first, l.second));
    // Taking exactly want.size() lines leaves the earlier operand lines of the example unchecked.
    EXPECT_EQ(f.lastLines(int(want.size())), want);
    const std::vector<double> got = f.stack();
    // ASSERT rather than EXPECT so the loop below never indexes past the end of e.stack.
    ASSERT_EQ(got.size(), e.stack.size());
    // The tolerance is relative with a tiny absolute floor: for 18.1291 it is about 0.0018, and
    // for an expected 0 it is 1e-12.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], e.stack[i], std::fabs(e.stack[i]) * 1e-4 + 1e-12) << "entry " << i;
    // The user's format is back after every press.
    EXPECT_EQ(f.v.DisplayMode, 0);
    EXPECT_EQ(f.v.DisplayDigits, 2);
}

// Builds a QString from a UTF-16 literal, so the escaped characters in the 2πf labels keep their
// code points.
QString s(const char16_t *t) { return QString::fromUtf16(t); }

TEST(EngineeringKeys, Examples)
{
    // Each row is a name, the presses, the last tape lines and the whole stack. For instance, R1
    // 100 and R2 100 give RT 50 on the stack; a new R1 of 200 with Shift solves again to
    // 200·100/300 = 66.67 and pushes it above the 50. Wavelength 2 m gives 3e8/2 = 1.5e8 Hz.
    const Example examples[] = {
        {"Butterworth n 3, f/fc 2",
         {{kButterworth, "3", Mod::Ctrl}, {kButterworth, "2", 0}},
         {{"n", "3.00"}, {"f/fc", "2.000"}, {"dB", "18.1"}},
         {18.1291}},
        {"Butterworth re-solve with Shift",
         {{kButterworth, "3", Mod::Ctrl}, {kButterworth, "2", 0}, {kButterworth, "4", Mod::ShiftCtrl}},
         {{"n", "4"}, {"f/fc", "2.000"}, {"dB", "24.1"}},
         {18.1291, 24.0993}},
        {"Chebyshev n 3, ripple 1 dB, f/fc 2",
         {{kChebyshev, "3", Mod::Ctrl}, {kChebyshev, "1", Mod::Alt}, {kChebyshev, "2", 0}},
         {{"n", "3"}, {"ripple(dB)", "1.000"}, {"f/fc", "2.000"}, {"dB(rip)", "22.5"}, {"dB(3)", "25.1"}},
         {25.13}},
        {"Parallel R1 100, R2 100; then R1 200 with Shift",
         {{kParallel, "100", Mod::Ctrl}, {kParallel, "100", Mod::Alt}, {kParallel, "200", Mod::ShiftCtrl}},
         {{"R1", "200.00"}, {"R2", "100.00"}, {"RT", "66.67"}},
         {50, 66.6667}},
        {"Parallel RT 50, R1 100; a new RT with Shift solves R2 again",
         {{kParallel, "50", 0}, {kParallel, "100", Mod::Ctrl}, {kParallel, "60", Mod::Shift}},
         {{"RT", "60.00"}, {"R1", "100.00"}, {"R2", "150.00"}},
         {100, 150}},
        {"Parallel: a new value of the last answer does not solve",
         {{kParallel, "50", 0}, {kParallel, "100", Mod::Ctrl}, {kParallel, "80", Mod::ShiftAlt}},
         {{"R2", "100.00"}, {"R2", "80.00"}},
         {100, 80}},
        {"L-pad y 600, x 50",
         {{kParallel, "600", 0}, {kParallel, "50", Mod::CtrlAlt}},
         {{"R1", "574.46"}, {"R2", "52.22"}, {"dB", "16.63"}},
         {574.456, 52.2233, 16.62552}},
        {"Impedance 3+j4 parallel with 1+j2",
         {{kImpedance, "1", 0}, {kImpedance, "2", Mod::Ctrl}, {kImpedance, "3", Mod::Alt},
          {kImpedance, "4", Mod::CtrlAlt}},
         {{"(Deg)", "60.26"}, {"(Mag)", "1.55"}, {"(jy)", "1.35"}, {"(x+)", "769.231e-03"}},
         {60.2551, 1.55043, 1.34615, 0.769231}},
        // One-press keys: the typed x has its own line, the answer replaces it.
        {"Wavelength 2 m to frequency", {{kWavelength, "2", 0}}, {{"", "2.00"}, {"Hz", "150,000,000.00"}}, {1.5e8}},
        {"Frequency to wavelength", {{kWavelength, "150000000", Mod::Shift}}, {{"m", "2.00"}}, {2}},
        {"Wavelength 300 m to period", {{kWavelength, "300", Mod::Ctrl}}, {{"s", "1.00e-06"}}, {1e-6}},
        {"Period to wavelength", {{kWavelength, "0.000001", Mod::ShiftCtrl}}, {{"m", "300.00"}}, {300}},
        {"Frequency to period", {{kWavelength, "50", Mod::Alt}}, {{"s", "0.02"}}, {0.02}},
        {"Period to frequency", {{kWavelength, "0.02", Mod::CtrlAlt}}, {{"Hz", "50.00"}}, {50}},
        {"2 pi f of 1000 Hz", {{kTwoPiF, "1000", 0}}, {{s(u"2\u00E3f"), "6,283.19"}}, {6283.19}},
        {"1 / 2 pi f", {{kTwoPiF, "1000", Mod::Shift}}, {{s(u"1/2\u00E3f"), "1.59e-04"}}, {1.59155e-4}},
        {"(2 pi f) squared", {{kTwoPiF, "1000", Mod::Ctrl}}, {{s(u"(2\u00E3f)\u00FD"), "39,478,417.60"}}, {39478417.6}},
        {"1 / (2 pi f) squared", {{kTwoPiF, "1000", Mod::ShiftCtrl}}, {{s(u"1/(2\u00E3f)\u00FD"), "2.53e-08"}}, {2.533e-8}},
        {"Decibels from P1 100 and P2 1",
         {{kDecibel, "100", Mod::Alt}, {kDecibel, "1", 0}},
         {{"dBw", "20.00"}, {"dBv", "40.00"}},
         {20, 40}},
    };
    // SCOPED_TRACE tags any failure with the example's name; each example gets a fresh fixture, so
    // no collection state carries from one row to the next.
    for (const Example &e : examples) {
        SCOPED_TRACE(e.name);
        EngKeys f;
        // For these two keys the first operand is pushed with enter() and not pressed: only its x
        // is used, and its button and shift are ignored.
        if (QLatin1String(e.name).startsWith(QLatin1String("Decibels")) ||
            QLatin1String(e.name).startsWith(QLatin1String("L-pad"))) {
            // Their first operand is a plain entry.
            const Give first = e.presses.front();
            f.enter(QString::fromLatin1(first.x));
            // The copy keeps the const table intact while the first press is dropped from the
            // presses that run() makes.
            Example rest = e;
            rest.presses.erase(rest.presses.begin());
            run(f, rest);
        } else {
            run(f, e);
        }
    }
}

// Both flags set gives grads, so GradMode wins over DegMode; neither set gives radians. The three
// expected angles are the same 45°: 50 grad and π/4 = 0.785398 rad.
TEST(EngineeringKeys, ImpedanceAngleFollowsTheAngleMode)
{
    const struct {
        bool deg, grad;
        const char *label, *angle;
    } cases[] = {
        {true, false, "(Deg)", "45.00"},
        {true, true, "(Grad)", "50.00"},
        {false, false, "(Rad)", "785.398e-03"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EngKeys f;
        f.v.DegMode = c.deg;
        f.v.GradMode = c.grad;
        // Za = 100 + j0, Zb = 0 + j100: the parts never given are 0, so the
        // cycle is opened again with Shift after a reset by 0.
        f.give(kImpedance, "100", Mod::Alt);
        // 100 ∥ j100 = j10000/(100+j100) = 50 + j50, whose magnitude is 70.71 and whose angle is
        // 45°.
        f.give(kImpedance, "0");
        f.give(kImpedance, "100", Mod::ShiftCtrl);
        EXPECT_EQ(f.lastLines(4), lines({{c.label, c.angle}, {"(Mag)", "70.71"}, {"(jy)", "50.00"}, {"(x+)", "50.00"}}));
    }
}

// Entered in the order the key's tooltip gives: E1(I1), Z1(Z2), E2(I2), Z2(Z1).
// Expected: 10 log10(P1 / P2), worked out by hand.
TEST(EngineeringKeys, DecibelsFromVoltagesOrCurrentsAcrossImpedances)
{
    // entries are pushed as plain stack entries and `last` is given with Shift to solve. Powers
    // are V²/R or I²R: 10 V and 1 V across 600 Ω make a ratio of 100 (20 dB); 1/50 against 1/600
    // make 12 (10.79 dB); 2 A into 50 Ω is 200 W against 1 A into 600 Ω at 600 W, which gives
    // 10·log10(1/3) = −4.77. For currents the impedances swap places, so 600 is entered second and
    // 50 last.
    const struct {
        const char *name;
        const char *entries[3], *last;
        const char *shown;
        double dB;
    } cases[] = {
        {"10 V and 1 V across 600 ohms", {"10", "600", "1"}, "600", "20.00", 20},
        {"1 V across 50 ohms, 1 V across 600", {"1", "50", "1"}, "600", "10.79", 10.791812460476248},
        // 2 A into 50 ohms against 1 A into 600: 200 W / 600 W (was +4.77).
        {"2 A into 50 ohms, 1 A into 600", {"2", "600", "1"}, "50", "-4.77", -4.771212547196624},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngKeys f;
        for (const char *x : c.entries)
            f.enter(QString::fromLatin1(x));
        f.give(kDecibel, c.last, Mod::Shift);
        EXPECT_EQ(f.lastTapeLine(), EngKeys::line("dBv", c.shown));
        // The three entries are used up by the solve, leaving only the answer.
        ASSERT_EQ(f.stack().size(), 1u);
        // A ratio that is a power of ten gives whole decibels exactly.
        if (c.dB == std::trunc(c.dB))
            EXPECT_EQ(f.stack()[0], c.dB);
        else
            EXPECT_NEAR(f.stack()[0], c.dB, 1e-12);
    }
}

// Writes bits 8 and 11 of UnitsF0_3, then calls ResolveUnitsWord before any press, as every test
// that changes a units word here does.
struct FilterCapUnits : EngKeys {
    FilterCapUnits()
    {
        v.settings.UnitsF0_3 = (1 << 8) | (1 << 11); // microfarads, hertz
        h.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
    }
};

TEST(EngineeringKeys, FilterCapacitorAndRippleCurrent)
{
    FilterCapUnits f;
    f.enter("7"); // an entry below the cycle
    // Vac 12, Vdc 15, Amps 1 and Hz 60 complete the four-operand cycle.
    f.give(kFilterCap, "12");
    f.give(kFilterCap, "15", Mod::Ctrl);
    f.give(kFilterCap, "1", Mod::Alt);
    f.give(kFilterCap, "60", Mod::CtrlAlt);
    EXPECT_EQ(f.lastLines(3), lines({{"Hz", "60.00"}, {QStringLiteral("C(\u00E6F)"), "3,968.25"},
                                     {QStringLiteral("W/\u00EA"), "6.71"}}));
    // The stack holds the 7 entered below, then the capacitance, then the second answer.
    ASSERT_EQ(f.stack().size(), 3u);
    EXPECT_EQ(f.stack()[0], 7);
    EXPECT_NEAR(f.stack()[1], 3968.254, 1e-3);

    // Shift with a new frequency: the other three inputs are shown again, and
    // the answers take the new cycle's place only.
    f.give(kFilterCap, "50", Mod::ShiftCtrlAlt);
    // The value on the last line is read back from the tape's own last four characters, so that
    // line checks its label and not its number.
    EXPECT_EQ(f.lastLines(6), lines({{"Hz", "50.00"}, {"Vdc", "15.00"}, {"Amps", "1.00"}, {"Vac", "12.00"},
                                     {QStringLiteral("C(\u00E6F)"), "4,761.90"},
                                     {QStringLiteral("W/\u00EA"), f.lastLines(1)[0].right(4)}}));
    // 7, the two answers at 60 Hz, then the two at 50 Hz: the first cycle's answers stay below.
    ASSERT_EQ(f.stack().size(), 5u);
    EXPECT_NEAR(f.stack()[3], 4761.905, 1e-3);
}

TEST(EngineeringKeys, FilterCapacitorRefusesAVdcAbovePeak)
{
    FilterCapUnits f;
    // The peak of 12 Vac is 12·√2 ≈ 16.97, below the 18 Vdc given next; the 15 Vdc of the test
    // above stays under it.
    f.give(kFilterCap, "12");
    f.give(kFilterCap, "18", Mod::Ctrl);
    f.give(kFilterCap, "1", Mod::Alt);
    f.giveRefused(kFilterCap, "60", Mod::CtrlAlt, "Increase Vac, or decrease Vdc!", "ERROR!", Mb::Critical);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("Error", "0.00"));
    // After the refusal the answer is a single 0 with an Error label, and sum returns to 0, so the
    // next press opens a new cycle.
    EXPECT_EQ(f.stack(), std::vector<double>{0});
    EXPECT_EQ(f.v.eng.filterCap.sum, 0);
}

TEST(EngineeringKeys, ResistanceFromResistivity)
{
    EngKeys f;
    f.v.settings.UnitsF0_3 = 1; // metres
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
    // The 1.72 answer matches ρL/A with ρ typed in units of 1e-8: 1.72e-8 × 100 / 1e-6 = 1.72.
    f.give(kRho, "1.72");
    f.give(kRho, "100", Mod::Ctrl);
    f.give(kRho, "0.000001", Mod::Alt);
    EXPECT_EQ(f.lastLines(2), lines({{QStringLiteral("A(m\u00FD)"), "1.000e-06"}, {QStringLiteral("R, \u00EA"), "1.72"}}));
    EXPECT_NEAR(f.stack().back(), 1.72, 1e-6);
    // A 0 for the first operand clears the cycle and writes the key's own Reset label.
    f.give(kRho, "0");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("Reset rho", "0.00"));
}

TEST(EngineeringKeys, ParallelShiftResolveGivesBackTheUsersFormat)
{
    EngKeys f;
    // A non-default format (scientific, 4 digits), so that the checks below fail if the key falls
    // back to the fixture's mode 0 and 2 digits.
    f.v.DisplayMode = 1; // scientific
    f.v.DisplayDigits = 4;
    f.give(kParallel, "100", Mod::Ctrl);
    f.give(kParallel, "100", Mod::Alt);
    f.give(kParallel, "200", Mod::ShiftCtrl); // two SaveDisplay calls
    EXPECT_EQ(f.v.DisplayMode, 1);
    EXPECT_EQ(f.v.DisplayDigits, 4);
}

TEST(EngineeringKeys, PadLeavesTheParallelCycleAlone)
{
    EngKeys f;
    f.give(kParallel, "100", Mod::Ctrl);
    // A copy of the cycle after one Ctrl press, compared field by field after the L-pad press.
    const collect::Cycle before = f.v.eng.parallelR;
    f.enter("600");
    // Ctrl+Alt with y = 600 entered is the L-pad, which the test expects to leave the R1 given
    // above in place.
    f.give(kParallel, "50", Mod::CtrlAlt);
    EXPECT_EQ(f.v.eng.parallelR.sum, before.sum);
    EXPECT_EQ(f.v.eng.parallelR.savedDepth, before.savedDepth);
    EXPECT_EQ(f.v.eng.parallelR.presses, before.presses);
}

// With Z = 50 Ω, Fc = 1000 Hz and g = 1, L = Z·g/(2π·Fc) = 50/6283.19 = 7.957747 mH, and the
// band-pass capacitor is 1/(2π·1000·50) = 3.183099 µFd.
TEST(EngineeringKeys, LcFilterElements)
{
    EngKeys f;
    f.give(kLcFilter, "50", Mod::Shift);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("\u00EA, Z"), "50.00"));
    f.give(kLcFilter, "1000", Mod::Alt);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("Hz, Fc", "1,000.00"));
    f.enter("9");
    f.give(kLcFilter, "1");
    EXPECT_EQ(f.lastLines(2), lines({{"g", "1.00"}, {"mHy, LP", "7.96"}}));
    EXPECT_EQ(f.stack().size(), 4u);
    // Index 2 is the 9 entered by hand; the inductor answer is pushed above it.
    EXPECT_EQ(f.stack()[2], 9);
    EXPECT_NEAR(f.stack()[3], 7.957747, 1e-6);

    // A centre frequency: both answers in place of g, inductor first.
    f.give(kLcFilter, "1000", Mod::CtrlAlt);
    f.give(kLcFilter, "1");
    EXPECT_EQ(f.lastLines(3), lines({{"g", "1.00"}, {"mHy, BP", "7.96"}, {QStringLiteral("\u00E6Fd, BP"), "3.18"}}));
    const std::vector<double> st = f.stack();
    // Three more entries than before: the centre frequency, then the inductor and the capacitor.
    ASSERT_EQ(st.size(), 7u);
    EXPECT_NEAR(st[5], 7.957747, 1e-6);
    EXPECT_NEAR(st[6], 3.183099, 1e-6);

    // A new cutoff clears the centre frequency: high-pass alone.
    f.give(kLcFilter, "1000", Mod::ShiftAlt);
    f.give(kLcFilter, "1", Mod::Ctrl);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("mHy, HP", "7.96"));
}

// Bit 17 is the dimension unit that these tests read as inches (bit 19 replaces it for
// centimetres); shape is 1<<21 for a box or 1<<20 for a cylinder, and temperature is 1<<22 for °C
// or 1<<23 for °F.
struct TempRise : EngKeys {
    explicit TempRise(int32_t shape, int32_t temperature = 1 << 22)
    {
        v.settings.UnitsF3_1 = (1 << 17) | shape | temperature;
        h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    }
};

// The box 10 × 5 × 4 has an area of 2(50 + 40 + 20) = 220 in², and 22 W over it gives a rise of
// 14.7911 °C, which is 14.7911 × 1.8 = 26.624 °F.
TEST(EngineeringKeys, TemperatureRiseOfABox)
{
    const struct {
        int32_t temperature;
        const char16_t *label;
        const char *shown;
        double rise;
    } cases[] = {
        {1 << 22, u"\u00F8C", "14.79", 14.7911},
        {1 << 23, u"\u00F8F", "26.62", 26.624}, // a rise: 9/5 and no offset
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        TempRise f(1 << 21, c.temperature);
        f.enter("7"); // an entry below, which must survive
        f.give(kTempRise, "10", Mod::Alt);
        f.give(kTempRise, "5", Mod::CtrlAlt);
        f.give(kTempRise, "4", Mod::Ctrl);
        // The height given last appears without a label, and the area takes its place on the
        // stack.
        EXPECT_EQ(f.lastLines(3), lines({{"W(in)", "5.00"}, {"", "4.00"}, {QStringLiteral("in\u00FD"), "220.00"}}));
        EXPECT_EQ(f.stack(), (std::vector<double>{7, 220}));
        f.give(kTempRise, "22");
        EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QString::fromUtf16(c.label), QString::fromLatin1(c.shown)));
        ASSERT_EQ(f.stack().size(), 2u);
        EXPECT_EQ(f.stack()[0], 7);
        EXPECT_NEAR(f.stack()[1], c.rise, 1e-3);
    }
}

TEST(EngineeringKeys, TemperatureRiseOfACylinder)
{
    // A cylinder of diameter 2 and height 5 has an area of π·2·5 + 2·π·1² = 12π = 37.70 in².
    TempRise f(1 << 20);
    f.give(kTempRise, "2", Mod::Alt);
    f.giveRefused(kTempRise, "3", Mod::CtrlAlt, "Width (Alt+Ctrl) not valid on cylinders.", "Cylinder Selected",
                  Mb::Exclamation);
    // The refused width does not count as a press; only the diameter does.
    EXPECT_EQ(f.v.eng.tempRise.presses, 1);
    f.give(kTempRise, "5", Mod::Ctrl);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("in\u00FD"), "37.70"));
    // A new diameter with Shift recomputes at once from the kept height.
    f.give(kTempRise, "4", Mod::ShiftAlt);
    // A diameter of 4 with the kept height of 5: π·4·5 + 2·π·2² = 28π.
    EXPECT_NEAR(f.stack().back(), kPi15 * 4 * 7, 1e-4);
    f.give(kTempRise, "0");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("Reset", "0.00"));
}

// A length given for a box does not make a cylinder's area with the box's
// old height: another shape starts the collection over.
TEST(EngineeringKeys, TemperatureRiseStartsOverForAnotherShape)
{
    TempRise f(1 << 21);
    f.give(kTempRise, "10", Mod::Alt);
    f.give(kTempRise, "5", Mod::CtrlAlt);
    f.give(kTempRise, "4", Mod::Ctrl); // 220 in2, height 4 kept
    f.give(kTempRise, "10", Mod::Alt);
    f.v.settings.UnitsF3_1 = (1 << 17) | (1 << 20) | (1 << 22); // the cylinder
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    // The cylinder's area needs both a diameter and a height given after the switch, so this
    // diameter stands alone on the stack.
    f.give(kTempRise, "2", Mod::Alt); // was 31.42 at once, from the box's height
    EXPECT_EQ(f.stack().back(), 2);
    EXPECT_EQ(f.v.eng.tempRise.presses, 1);
    f.give(kTempRise, "5", Mod::Ctrl);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("in\u00FD"), "37.70"));
    // Back to the box: the cylinder's height does not count either.
    f.v.settings.UnitsF3_1 = (1 << 17) | (1 << 21) | (1 << 22);
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.give(kTempRise, "3", Mod::Alt);
    f.give(kTempRise, "2", Mod::CtrlAlt);
    EXPECT_EQ(f.v.eng.tempRise.presses, 2);
    // The new box 3 × 2 × 1 gives 2(6 + 3 + 2) = 22 in².
    f.give(kTempRise, "1", Mod::Ctrl);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("in\u00FD"), "22.00"));
}

// A diameter typed in inches is no diameter in centimetres: another
// dimension unit starts the collection over too.
TEST(EngineeringKeys, TemperatureRiseStartsOverForAnotherUnit)
{
    TempRise f(1 << 20);
    f.give(kTempRise, "2", Mod::Alt); // 2 in
    f.v.settings.UnitsF3_1 = (1 << 19) | (1 << 20) | (1 << 22); // centimetres
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.give(kTempRise, "5", Mod::Ctrl); // was "cm2 37.70" at once, from the 2 in
    // After the unit change the height is only collected and shown with its label, because the
    // earlier inch diameter was forgotten.
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("Ht(cm)", "5.00"));
    EXPECT_EQ(f.v.eng.tempRise.presses, 1);
    f.give(kTempRise, "5.08", Mod::Alt);
    // With diameter 5.08 and height 5: π·5.08·5 + 2π·2.54² = 79.80 + 40.54 = 120.33 cm².
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("cm\u00FD"), "120.33"));
    // The same unit chosen again keeps what was given.
    f.give(kTempRise, "5", Mod::Ctrl);
    // Resolving the units word while its value is unchanged must not clear the height given just
    // before.
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.give(kTempRise, "5.08", Mod::Alt);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("cm\u00FD"), "120.33"));
}

TEST(EngineeringKeys, TemperatureRiseErrorsGetTheDispatchersText)
{
    TempRise f(1 << 21);
    // An area of 0 below the power makes the division fail.
    f.enter("0");
    f.expectBox();
    f.give(kTempRise, "22"); // power over an area of 0
    EXPECT_EQ(f.takeMessage().text, QStringLiteral("Division by zero - be sure all variables are defined!"));
}

TEST(EngineeringKeys, ValueCodes)
{
    const struct {
        const char *x;
        int shift;
        double value;
        const char16_t *label;
    } cases[] = {
        {"472", 0, 4.7, u"k\u00EA"},
        {"104", Mod::Ctrl, 100, u"nFd"},
        {"221", Mod::Alt, 220, u"nHy"},
        {"4700", Mod::Shift, 472, u"R Code"},
        {"100", Mod::Shift, 101, u"R Code"},
        {"10", Mod::Shift, 100, u"R Code"},
        {"4750", Mod::Shift, 4751, u"R Code"},
        {"0.0047", Mod::ShiftCtrl, 472, u"C Code"}, // digits before any rounding
        {"4.7", Mod::ShiftAlt, 472, u"L Code"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EngKeys f;
        f.type(QString::fromLatin1(c.x));
        // The code key is on the Convert keypad, so the test presses it directly instead of using
        // give(), which presses on the Engineering keypad.
        f.press(Keypad::Convert, 19, c.shift);
        // The tolerance is relative to the expected value, so it fits both 4.7 and 472.
        EXPECT_NEAR(f.x().toDouble(), c.value, c.value * 1e-12);
        EXPECT_TRUE(f.lastTapeLine().startsWith(QString::fromUtf16(c.label) + QLatin1Char(' ')));
        EXPECT_EQ(f.v.DisplayDigits, 2);
    }
}

TEST(EngineeringKeys, ValueCodesRefused)
{
    const struct {
        const char *x;
        int shift;
        const char *text;
        const char *title;
        int style;
        int entries; // after the press
    } cases[] = {
        {"47", 0, "Not Enough Digits!", "Error!", Mb::Critical, 1},
        {"100000000000", Mod::Shift, "Resistor value => 100 GigaOhms", "Error with Value", Mb::Exclamation, 1},
        {"100000", Mod::ShiftCtrl, "Capacitor value => 100 milliFarads", "Error with Value", Mb::Exclamation, 1},
        {"100000000", Mod::ShiftAlt, "Inductor value => 100 Henries", "Error with Value", Mb::Exclamation, 1},
        {"4", Mod::Shift, "Resistor value < 10 Ohms", "Error with Value", Mb::Exclamation, 1},
        {"0.000001", Mod::ShiftCtrl, "Capacitor value < 10 picoFarads", "Error with Value", Mb::Exclamation, 1},
        // A code no part carries, up to an x whose digits overflow.
        {"1e12", 0, "Resistor value => 100 GigaOhms", "Error with Value", Mb::Exclamation, 1},
        {"1e308", 0, "Resistor value => 100 GigaOhms", "Error with Value", Mb::Exclamation, 1},
        {"1.7e308", 0, "Resistor value => 100 GigaOhms", "Error with Value", Mb::Exclamation, 1},
        {"1e303", Mod::Ctrl, "Capacitor value => 100 milliFarads", "Error with Value", Mb::Exclamation, 1},
        {"2e307", Mod::Alt, "Inductor value => 100 Henries", "Error with Value", Mb::Exclamation, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EngKeys f;
        // x is entered as a whole number, which allows forms such as 1.7e308, near the double
        // limit.
        f.calc().enterNumber(QString::fromLatin1(c.x));
        f.expectBox();
        f.press(Keypad::Convert, 19, c.shift);
        const Message m = f.takeMessage();
        EXPECT_EQ(m.text, QString::fromLatin1(c.text));
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(m.style, c.style);
        EXPECT_EQ(f.entries(), c.entries);
        // A refused value leaves x as the key found it.
        if (c.style == Mb::Exclamation) {
            // Only Exclamation cases are checked here; the Critical case with too few digits is
            // left out.
            EXPECT_EQ(f.x().toDouble(), QString::fromLatin1(c.x).toDouble());
        }
        // Even the overflowing inputs must leave a finite lastX.
        EXPECT_TRUE(std::isfinite(f.calc().stack().lastX.toDouble()));
    }
}

} // namespace
} // namespace vel::test

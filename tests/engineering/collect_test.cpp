// The operand collection that the accumulating keys share, pressed through
// the dispatcher: resets, repeated operands, invalid modifiers, refused
// values and failed solves.
#include "eng_fixture.h"

#include "core/varpub.h"
#include "keypads/reset.h"

namespace vel::test {
namespace {

constexpr int kParallel = 5, kWavelength = 4, kButterworth = 14, kChebyshev = 15, kRho = 20;

TEST(Collection, ZeroResetsWithTheKeysLabel)
{
    EngKeys f;
    f.give(kButterworth, "3", Mod::Ctrl);
    f.give(kButterworth, "0");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("Reset \u00E0B"), "0"));
    // n was cleared with the cycle: f/fc alone does not solve.
    f.give(kButterworth, "2");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("f/fc", "2.00"));
    EXPECT_EQ(f.v.eng.butterworth.sum, 2);
}

TEST(Collection, RepeatedOperandCountsTwiceAndTheKeyWaits)
{
    EngKeys f;
    f.v.settings.UnitsF0_3 = 1; // metres
    f.h.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
    f.give(kRho, "1.72");
    f.give(kRho, "1.72");
    f.give(kRho, "0.000001", Mod::Alt);
    EXPECT_EQ(f.v.eng.rho.sum, 6);
    EXPECT_EQ(f.entries(), 1); // each typed operand takes the place of the one before
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("A(m\u00FD)"), "1.00e-06"));
}

TEST(Collection, InvalidModifierKeepsTheCycle)
{
    EngKeys f;
    f.give(kButterworth, "3", Mod::Ctrl);
    f.expectBox();
    f.give(kButterworth, "5", Mod::Alt);
    EXPECT_TRUE(f.takeMessage().text.startsWith(QStringLiteral("That Extended key")));
    EXPECT_EQ(f.v.eng.butterworth.sum, 1);
    // The refused 5 waits in the box to be mended; Esc clears it.
    EXPECT_EQ(f.calc().entry(), QStringLiteral("5"));
    f.calc().escape();
    f.give(kButterworth, "2");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("dB", "18.1"));
}

TEST(Collection, RefusedValueIsNotKept)
{
    EngKeys f;
    f.give(kChebyshev, "3", Mod::Ctrl);
    for (const char *bad : {"11", "1"}) {
        f.giveRefused(kChebyshev, bad, Mod::Ctrl, "n must be between 2 and 10", "Error!", Mb::Critical);
        EXPECT_EQ(f.v.eng.chebyshev.values[0], 3);
        EXPECT_EQ(f.v.eng.chebyshev.sum, 1);
    }
    f.giveRefused(kChebyshev, "3.5", Mod::Alt, "Ripple must be between 0 and 3 dB", "Error!", Mb::Critical);
    EXPECT_EQ(f.v.eng.chebyshev.sum, 1);
    EXPECT_EQ(f.lastTapeLine(), QStringLiteral("3.50")); // entered without a label
}

TEST(Collection, FailedSolveEndsItsCycle)
{
    EngKeys f;
    f.give(kParallel, "100");            // RT
    f.expectBox();
    f.give(kParallel, "100", Mod::Ctrl); // R1 = RT: no R2
    EXPECT_EQ(f.takeMessage().text, QStringLiteral("Division by zero - be sure all variables are defined!"));
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("No Data!", "0.00"));
    EXPECT_EQ(f.v.eng.parallelR.sum, 0);
    EXPECT_EQ(f.v.eng.parallelR.savedDepth, 0);
    // The next pair solves at once.
    f.give(kParallel, "50", Mod::Ctrl);
    f.give(kParallel, "25");
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("R2", "50.00"));
}

TEST(Collection, OperandsEnteredBeforeThePressKeepTheirEntriesUntilTheAnswer)
{
    EngKeys f;
    f.enter("7");
    f.enter("100");
    f.press(Keypad::Engineering, kParallel, Mod::Ctrl);
    f.enter("100");
    EXPECT_EQ(f.stack(), (std::vector<double>{7, 100, 100}));
    f.press(Keypad::Engineering, kParallel, Mod::Alt);
    EXPECT_EQ(f.stack(), (std::vector<double>{7, 50}));
    EXPECT_EQ(f.lastLines(2), lines({{"R2", "100.00"}, {"RT", "50.00"}}));
}

TEST(Collection, ChebyshevPressCountEndsWithEachSolve)
{
    EngKeys f;
    for (int round = 0; round < 2; ++round) {
        f.give(kChebyshev, "3", Mod::Ctrl);
        f.give(kChebyshev, "1", Mod::Alt);
        f.give(kChebyshev, "2");
        EXPECT_EQ(f.v.eng.chebyshev.presses, 0);
        EXPECT_EQ(f.v.eng.chebyshev.sum, 0);
    }
}

// Reset forgets what the operand collection holds.
TEST(Collection, ResetMidCycleStartsANewCycleEvenAfterOtherKeys)
{
    EngKeys f;
    f.give(kParallel, "100", Mod::Ctrl); // R1
    resetCalculator(f.h);
    f.give(kWavelength, "2");            // another key in between
    f.give(kParallel, "100", Mod::Alt);  // R2 alone: no answer yet
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("R2", "100.00"));
    f.give(kParallel, "50");             // RT: R1 from before Reset is forgotten, so R2 is the pair
    EXPECT_EQ(f.v.eng.parallelR.lastSolved, 5);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("R1", "100.00"));
}

TEST(Collection, DateStatisticsTriangleAndFractionKeysForgetAfterReset)
{
    EngKeys f;
    resetCalculator(f.h);
    ASSERT_EQ(f.v.PendingReset, 0x7FFFFFFFu);
    f.v.stat.StatCount = 3;
    f.type("1");
    f.press(Keypad::Standard, 17);
    EXPECT_EQ(f.v.stat.StatCount, 1);
    EXPECT_EQ(f.v.PendingReset & (1u << 25), 0u);
    f.v.board.BoardCodeSum = 4;
    f.type("2");
    f.press(Keypad::Standard, 19, Mod::Shift);
    EXPECT_EQ(f.v.board.BoardCodeSum, 2);
    EXPECT_EQ(f.v.PendingReset & 1u, 0u);
}

} // namespace
} // namespace vel::test

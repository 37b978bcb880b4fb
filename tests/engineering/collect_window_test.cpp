// The operand collection forgets what Reset on the main window clears.
#include "eng_window_fixture.h"

#include "core/varpub.h"

namespace vel::test {
namespace {

constexpr int kParallel = 5, kWavelength = 4;

TEST(Collection, ResetMidCycleStartsANewCycleEvenAfterOtherKeys)
{
    EngWindowKeys f;
    f.give(kParallel, "100", Mod::Ctrl); // R1
    f.w.cmdReset_Click();
    f.give(kWavelength, "2");            // another key in between
    f.give(kParallel, "100", Mod::Alt);  // R2 alone: no answer yet
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("R2", "100.00"));
    f.give(kParallel, "50");             // RT: R1 from before Reset is forgotten, so R2 is the pair
    EXPECT_EQ(f.v.eng.parallelR.lastSolved, 5);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line("R1", "100.00"));
}

TEST(Collection, DateStatisticsTriangleAndFractionKeysForgetAfterReset)
{
    EngWindowKeys f;
    f.w.cmdReset_Click();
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

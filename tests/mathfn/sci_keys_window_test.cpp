// What the window does with the scientific keys' state: Reset frees the
// angle key it disabled.
#include "core/frm_ostrel.h"
#include "core/varpub.h"
#include "support/test_platform.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

// Reset makes the accumulating keys start over and frees the angle key.
TEST(SciKeysWindow, ResetForgetsTriangleAndFreesTheAngleKey)
{
    TestPlatform platform;
    frm_Ostrel w(platform);
    VarPub &v = w.vp();
    w.mnuTrig_Click();
    v.tri.RtAngleKeyDisabled = true;
    v.tri.TriSide1 = 3;
    w.mnuTrig_Click();
    EXPECT_FALSE(w.cmdFunctions[13]->isEnabled());
    w.mnuStd_Click();
    EXPECT_TRUE(w.cmdFunctions[13]->isEnabled()) << "another keypad's button 13 is its own";
    w.mnuTrig_Click();
    w.cmdReset_Click();
    EXPECT_TRUE(w.cmdFunctions[13]->isEnabled());
    EXPECT_FALSE(v.tri.RtAngleKeyDisabled);
    EXPECT_EQ(v.tri.TriSide1, 0);
    EXPECT_EQ(v.PendingReset, 0x7FFFFFFFu);
}

} // namespace
} // namespace vel::test

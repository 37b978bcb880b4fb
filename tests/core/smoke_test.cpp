/*
 * Builds a window on the test platform and checks that its stack depth starts at 1.
 */
#include "core/frm_ostrel.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>

TEST(Smoke, WindowBuilds)
{
    vel::test::TestPlatform p;
    vel::frm_Ostrel w(p);
    EXPECT_EQ(w.vp().StackDepth, 1);
}

// The scientific keys pressed on the calculator itself: the dispatcher
// enters their results on the stack and the tape.
#include "keypads/keypad_fixture.h"

using namespace vel;
using namespace vel::test;

namespace {

struct SciKeys : KeypadFixture {
    SciKeys() { allowed = {QStringLiteral("Calander"), QStringLiteral("RtTriangle"), QStringLiteral("F2DandBF"),
                           QStringLiteral("StatKey")}; }
};

} // namespace

TEST(SciKeysOnTheCalculator, NowEntersTodayFromThePlatformClock)
{
    SciKeys f;
    f.enter(QStringLiteral("5"));
    f.press(Keypad::Standard, 9);
    EXPECT_EQ(f.x().toString(), QStringLiteral("12.142026"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_TRUE(f.lastTapeLine().contains(QStringLiteral("12/14/2026"))) << f.lastTapeLine().toStdString();
}

TEST(SciKeysOnTheCalculator, RightTriangleLeavesTheAreaAndFractionConverts)
{
    SciKeys f;
    f.enter(QStringLiteral("5"));
    f.press(Keypad::Trigonometry, 15);
    f.enter(QStringLiteral("3"));
    f.press(Keypad::Trigonometry, 14);
    EXPECT_EQ(f.x().toDouble(), 6.0);
    EXPECT_TRUE(f.lastTapeLine().contains(QStringLiteral("Area"))) << f.lastTapeLine().toStdString();
    EXPECT_EQ(f.entries(), 4); // the angle opposite Y, Y, the angle opposite X and the area

    f.enter(QStringLiteral("3.16"));
    f.press(Keypad::Standard, 19);
    EXPECT_EQ(f.x().toDouble(), 0.1875);
    EXPECT_TRUE(f.lastTapeLine().contains(QStringLiteral("dec"))) << f.lastTapeLine().toStdString();
}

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

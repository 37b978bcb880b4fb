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

// The scientific keys pressed on the engine: the press enters their
// results on the stack and the tape.
#include "support/engine_keys.h"

using namespace vel;
using namespace vel::test;

namespace {

struct SciKeys : EngineKeys {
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

// The h:m key's results never show 60 minutes or 60.0 seconds.
TEST(SciKeysOnTheCalculator, HoursMinutesSecondsCarryOnTheTape)
{
    const struct {
        const char *y; // nullptr: x alone
        const char *x;
        int shift;
        const char *shown;
    } cases[] = {
        {"0.5959", "0.0001", Mod::Ctrl, "1:00 00.0"}, {nullptr, "0.999999", Mod::Shift, "1:00 00.0"},
        {nullptr, "2.9999999", Mod::Shift, "3:00 00.0"}, {nullptr, "-0.999999", Mod::Shift, "-1:00 00.0"},
        {"1.4530", "0.3045", Mod::Ctrl, "2:16 15.0"}, {nullptr, "1.5", Mod::Shift, "1:30 00.0"},
    };
    for (const auto &c : cases) {
        SciKeys f;
        f.allowed.insert(QStringLiteral("HmsKey"));
        if (c.y)
            f.enter(QLatin1String(c.y));
        f.enter(QLatin1String(c.x));
        f.press(Keypad::Trigonometry, 4, c.shift);
        EXPECT_TRUE(f.lastTapeLine().endsWith(QLatin1String(c.shown))) << c.x << ": " << f.lastTapeLine().toStdString();
    }
}

// At exact angles in degrees the keys give exact values, and at a pole the
// key's own message instead of a huge number.
TEST(SciKeysOnTheCalculator, ExactAnglesAndPolesInDegrees)
{
    const struct {
        int button;
        const char *angle;
        const char *shown;   // the value's text on the tape, or nullptr
        const char *message; // the message at a pole, or nullptr
    } cases[] = {
        {22, "180", "0.00", nullptr},
        {21, "90", "0.00", nullptr},
        {20, "90", nullptr, "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"},
        {7, "90", nullptr, "Division by zero - be sure all variables are defined!"},
        {9, "180", nullptr, "Division by zero - be sure all variables are defined!"},
    };
    for (const auto &c : cases) {
        SciKeys f;
        for (const char *op : {"SinKey", "CosKey", "TanKey", "SecKey", "CotKey"})
            f.allowed.insert(QLatin1String(op));
        f.v.DegMode = true;
        f.enter(QLatin1String(c.angle));
        if (c.message)
            f.p.ui_.answers.push_back(Mb::OK);
        f.press(Keypad::Trigonometry, c.button);
        if (c.shown) {
            EXPECT_TRUE(f.lastTapeLine().endsWith(QLatin1String(c.shown))) << f.lastTapeLine().toStdString();
            EXPECT_TRUE(f.p.ui_.messages.empty()) << c.button;
        } else {
            ASSERT_EQ(f.p.ui_.messages.size(), 1u) << c.button;
            EXPECT_EQ(f.p.ui_.messages[0].text, QString::fromUtf8(c.message)) << c.button;
        }
    }
}

// Stack effects and tape lines of the keys on the real main window, pressed
// the way the dispatcher presses them.
#include "core/frm_ostrel.h"
#include "mathfn/keyfunctions.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>
#include <functional>

using namespace vel;

namespace {

class KeyStack : public ::testing::Test {
protected:
    test::TestPlatform p;
    frm_Ostrel w{p};
    VarPub &v = w.vp();

    void push(double d)
    {
        v.XReg = Value(d);
        w.calc().resultAbove();
        w.calc().enter();
    }

    // x made current, the key, then its result entered and the format restored.
    void press(const std::function<void(Host &)> &key, int shift)
    {
        v.ShiftState = uint8_t(shift);
        w.calc().loadX();
        v.AuxDouble = v.XReg.toDouble();
        v.LastX = v.XReg;
        key(w);
        v.ShiftState = 0;
        if (v.XReg.is("XXX") || v.XReg.is("ZZZ")) {
            w.calc().forgetX();
            v.XReg = Value(QString());
            return;
        }
        w.calc().enter();
        w.calc().resetDisplay();
    }

    std::vector<double> stack() const
    {
        std::vector<double> out;
        for (int i = 1; i < v.StackDepth; ++i)
            out.push_back(v.Stack[size_t(i)].toDouble());
        return out;
    }

    // The last n tape lines with their blanks folded.
    std::vector<QString> tail(int n) const
    {
        std::vector<QString> out;
        for (int i = std::max(0, v.tape.count() - n); i < v.tape.count(); ++i)
            out.push_back(v.tape.line(i).simplified());
        return out;
    }
};

using Lines = std::vector<QString>;

} // namespace

TEST_F(KeyStack, PercentChangeLeavesPlusAndMinusInPlaceOfYAndX)
{
    push(200);
    push(10);
    press(PercentKey, 2);
    EXPECT_EQ(stack(), (std::vector<double>{220, 180}));
    EXPECT_EQ(tail(2), (Lines{QStringLiteral("+% 220.00"), QStringLiteral("-% 180.00")}));
}

TEST_F(KeyStack, PercentOfYKeepsYAndShowsThreeDigitsOnce)
{
    push(200);
    push(10);
    press(PercentKey, 0);
    EXPECT_EQ(stack(), (std::vector<double>{200, 20}));
    EXPECT_EQ(tail(1), (Lines{QStringLiteral("x% of y 20.000")}));
    EXPECT_EQ(v.DisplayDigits, 2);
    press(PercentKey, 1); // d% of 200 to 20 consumes y
    EXPECT_EQ(stack(), (std::vector<double>{-90}));
}

TEST_F(KeyStack, SalesTaxEntersTaxThenTotal)
{
    v.settings.TaxRate = 7.25;
    push(100);
    press(SalesTaxKey, 0);
    EXPECT_EQ(stack(), (std::vector<double>{107.25}));
    EXPECT_EQ(tail(2), (Lines{QStringLiteral("tax 7.25"), QStringLiteral("Total 107.25")}));
    EXPECT_EQ(v.LastX.toDouble(), 7.25);
    EXPECT_FALSE(v.NoAutoFormat);
}

TEST_F(KeyStack, PolarAndRectangularConversionsReplaceBothOperands)
{
    push(30); // angle, degrees
    push(2);  // magnitude
    press(PolarRectKey, 0);
    EXPECT_EQ(stack(), (std::vector<double>{1, 1.7320508075688772}));
    EXPECT_EQ(tail(2)[0].left(7), QStringLiteral("P>R(jy)"));
    EXPECT_EQ(tail(2)[1].left(6), QStringLiteral("P>R(x)"));

    v.DegMode = false;
    push(4);
    push(3);
    press(PolarRectKey, 1);
    EXPECT_EQ(stack(), (std::vector<double>{1, 1.7320508075688772, 0.9272952180016122, 5}));
    EXPECT_EQ(tail(2)[0].left(8), QStringLiteral("R>P(Rad)"));
    EXPECT_EQ(tail(2)[1], QStringLiteral("R>P(r) 5.00"));
}

TEST_F(KeyStack, RectangularToPolarOfHugeCoordinates)
{
    v.DegMode = false;
    push(1e200);
    push(1e200);
    press(PolarRectKey, 1);
    EXPECT_EQ(stack(), (std::vector<double>{M_PI / 4, 1.4142135623730951e200}));
    EXPECT_TRUE(p.ui_.messages.empty());
}

TEST_F(KeyStack, PolarConversionWithXAloneGivesBothParts)
{
    push(2);
    press(PolarRectKey, 0); // angle 0
    EXPECT_EQ(stack(), (std::vector<double>{0, 2}));
}

TEST_F(KeyStack, InverseSineOutOfRangePushesZeroAboveX)
{
    push(2);
    p.ui_.answers.push_back(Mb::OK);
    press(SinKey, 1);
    EXPECT_EQ(stack(), (std::vector<double>{2, 0}));
    EXPECT_EQ(tail(1), (Lines{QStringLiteral("Error 0.00")}));
}

// With only x (or nothing) on the stack, a key that consumes y keeps its
// result as the only entry.
TEST_F(KeyStack, KeysConsumingYNeverEmptyTheStack)
{
    struct Case {
        const char *name;
        std::function<void(Host &)> key;
        int shift;
        bool xPushed; // x on the stack, or an empty stack
        double want;
    } cases[] = {
        {"y^x", [](Host &h) { PowerKey(h, 0); }, 0, true, 0}, // 0^3
        {"y^x", [](Host &h) { PowerKey(h, 0); }, 0, false, 1}, // 0^0
        {"-%", PercentKey, 2, true, 0},
        {"Rnd", RoundKey, 0, true, 0},
        {"V_Cyl", [](Host &h) { uint8_t s = 0; GeoVolume(h, s); }, 0, true, 0},
        {"tax", SalesTaxKey, 0, true, 3.23},
    };
    for (const Case &c : cases) {
        test::TestPlatform tp;
        frm_Ostrel win(tp);
        VarPub &vv = win.vp();
        if (c.xPushed) {
            vv.XReg = Value(3.0);
            win.calc().resultAbove();
            win.calc().enter();
        }
        vv.ShiftState = uint8_t(c.shift);
        win.calc().loadX();
        vv.AuxDouble = vv.XReg.toDouble();
        c.key(win);
        win.calc().enter();
        ASSERT_EQ(vv.StackDepth, 2) << c.name;
        EXPECT_NEAR(vv.Stack[1].toDouble(), c.want, 1e-12) << c.name;
    }
}

TEST_F(KeyStack, FrustumTakesThreeEntries)
{
    push(9);
    push(2);
    push(4);
    push(3);
    uint8_t s = 1;
    press([&s](Host &h) { GeoVolume(h, s); }, 1);
    EXPECT_EQ(stack(), (std::vector<double>{9, 21.99114857512853}));
}

TEST_F(KeyStack, ImposedFormatsLastOneResult)
{
    push(5);
    press(HeatIndexKey, 0); // wind chill with no wind
    EXPECT_EQ(tail(1), (Lines{QStringLiteral("øF 38.8")}));
    press(FactorialKey, 4); // XXX: nothing entered, no format left behind
    EXPECT_FALSE(v.DisplaySaved);
    EXPECT_EQ(v.DisplayDigits, 2);
    EXPECT_EQ(v.DisplayMode, 0);
    push(1.5);
    press(HmsKey, 1);
    EXPECT_EQ(tail(1), (Lines{QStringLiteral("h:mm ss.d 1:30 00.0")}));
    EXPECT_EQ(v.DisplayDigits, 2);
}

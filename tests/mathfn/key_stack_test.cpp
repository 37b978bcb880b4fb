// Stack effects and tape lines of the keys on the engine, pressed the way the
// dispatcher presses them.
#include "mathfn/generalkeys.h"
#include "support/engine_fixture.h"

#include <functional>
#include <type_traits>

using namespace vel;

namespace {

class KeyStack : public test::EngineTest {
protected:

    void push(double d)
    {
        v.XReg = Value(d);
        calc.resultAbove();
        calc.enter();
    }

    // x made current, the key, then its result entered and the format restored.
    template <class Key> void press(Key key, int shift)
    {
        v.ShiftState = uint8_t(shift);
        calc.loadX();
        v.AuxDouble = v.XReg.toDouble();
        calc.setLastX(v.XReg);
        // A key that asks for a format for its result hands it over.
        if constexpr (std::is_same_v<std::invoke_result_t<Key, Host &>, DisplayHint>)
            calc.holdHint(key(h));
        else
            key(h);
        v.ShiftState = 0;
        if (v.XReg.is("XXX") || v.XReg.is("ZZZ")) {
            calc.noResult();
            v.XReg = Value(QString());
            return;
        }
        calc.enter();
        calc.resetDisplay();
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
    EXPECT_EQ(calc.stack().lastX.toDouble(), 7.25);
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
    EXPECT_TRUE(h.messages.empty());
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
    press(SinKey, 1);
    EXPECT_EQ(h.messages.size(), 1u);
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
        test::FakeHost host;
        VarPub &vv = host.state;
        vv.settings.TaxRate = 7.75; // the first-run rate
        if (c.xPushed) {
            vv.XReg = Value(3.0);
            host.engine.resultAbove();
            host.engine.enter();
        }
        vv.ShiftState = uint8_t(c.shift);
        host.engine.loadX();
        vv.AuxDouble = vv.XReg.toDouble();
        c.key(host);
        host.engine.enter();
        ASSERT_EQ(host.engine.depth(), 2) << c.name;
        EXPECT_NEAR(host.engine.stack().values[1].toDouble(), c.want, 1e-12) << c.name;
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

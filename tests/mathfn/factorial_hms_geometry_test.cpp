/*
 * Tests FactorialKey, HmsKey, FracPart and GeoVolume by calling each key directly on a fresh
 * FakeHost. Each case uses load to put x above y with a shift state, runs the key, then checks
 * XReg, XLabel, the SaveDisplay digit counts recorded in formats, and any message boxes. For the
 * factorial key, shift 0 takes a whole x, shift 1 takes the whole part of x, and shift 2 computes
 * the gamma function. Unserved shifts leave the marker "XXX" in X.
 */
#include "support/fake_host.h"
#include "mathfn/hms.h"
#include "mathfn/generalkeys.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace vel;
using vel::test::FakeHost;

// Shift 1 drops the fraction before the factorial, so 4.5 gives 4! = 24 and 0.5 gives 0! = 1.
// digits is the single format the key must impose: 0 for the small exact results and 12 for 20!
// and 170!.
TEST(Factorial, WholeAndWholePartFactorials)
{
    struct Case {
        int shift;
        double x;
        double want;
        int digits;
    } cases[] = {
        {0, 5, 120, 0}, {0, 0, 1, 0}, {0, 20, 2432902008176640000.0, 12}, {1, 4.5, 24, 0}, {1, 0.5, 1, 0},
        {0, 170, 7.257415615308004e306, 12},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, 0, c.shift);
        FactorialKey(h);
        // The comparison is exact, so the key's result must round to the same double as the
        // literal, even at 170!.
        EXPECT_EQ(h.x(), c.want) << c.x;
        EXPECT_EQ(h.state.XLabel, QStringLiteral("N!"));
        EXPECT_EQ(h.formats, std::vector<int>{c.digits}) << c.x;
        EXPECT_TRUE(h.messages.empty());
    }
}

// Every refusal raises exactly one Critical message. Whole factorials refuse a fraction, a
// negative or 171, and gamma (shift 2) refuses 0, -1 and 170 with one range message. Each refusal
// leaves its own X value and label.
TEST(Factorial, RefusedArgumentsAnswerWithTheirMessages)
{
    struct Case {
        int shift;
        double x;
        const char *text;
        const char *title;
        const char *xAfter; // "" for the number 0
        const char *label;
    } cases[] = {
        {0, 4.5, "Number (x) must be an integer!\r\n\r\nUse Shift+Click for N!(Int(x))", "Factorial Error!", "ZZZ", "N!"},
        {0, -3, "Negitive numbers not allowed!", "Factorial!", "", "No Data"},
        {0, 171, "Error 6 (Overflow)", "Factorial/Gamma Function Error!", "0", "No Data!"},
        {2, 0, "Please enter a number between 0 and 170", "Gamma Function", "0", "No Data!"},
        {2, -1, "Please enter a number between 0 and 170", "Gamma Function", "0", "No Data!"},
        {2, 170, "Please enter a number between 0 and 170", "Gamma Function", "0", "No Data!"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, 0, c.shift);
        FactorialKey(h);
        ASSERT_EQ(h.messages.size(), 1u) << c.x;
        EXPECT_EQ(h.messages[0].text, QLatin1String(c.text));
        EXPECT_EQ(h.messages[0].title, QLatin1String(c.title));
        EXPECT_EQ(h.messages[0].icon(), Mb::Critical);
        // A non-empty xAfter is a text that X must hold, either a marker or the text "0". An empty
        // one means the number 0.
        if (*c.xAfter)
            EXPECT_TRUE(h.state.XReg.is(c.xAfter)) << c.x;
        else
            EXPECT_EQ(h.state.XReg, Value(0.0)) << c.x;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label)) << c.x;
    }
}

// Gamma shifts its argument by one against the factorial, so Γ(5) = 4! = 24 and Γ(0.5) = √π. Near
// zero it behaves like 1/x minus Euler's constant, so 1e-10 gives 9999999999.42…
TEST(Factorial, GammaIsAccurateOverItsWholeRange)
{
    struct Case {
        double x;
        double want;
    } cases[] = {
        {0.5, 1.7724538509055159}, {1.5, 0.886226925452758}, {5, 24}, {1, 1}, {1e-10, 9999999999.422785},
        {10.5, 1133278.3889487854}, {40.5, 1.2860502482549919e47}, {169.5, 3.2814704510678456e303},
        {169, 2.526075744973198e302},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, 0, 2);
        FactorialKey(h);
        EXPECT_TRUE(h.messages.empty()) << c.x;
        // The tolerance scales with want, so results near 1e303 are checked to about 13
        // significant digits, the same as small ones.
        EXPECT_NEAR(h.x(), c.want, c.want * 1e-13) << c.x;
        EXPECT_EQ(h.state.XLabel, QStringLiteral("â"));
        EXPECT_EQ(h.formats, std::vector<int>{3});
    }
}

// For shifts 3 to 7 the key writes only the marker, clears no label and imposes no format.
// DisplaySaved stays false, so nothing carries over to a later result.
TEST(Factorial, UnservedModifierLeavesNoImposedFormat)
{
    for (int s : {3, 4, 5, 6, 7}) {
        FakeHost h;
        h.load(5, 0, s);
        FactorialKey(h);
        EXPECT_TRUE(h.state.XReg.is("XXX")) << s;
        EXPECT_TRUE(h.state.XLabel.isEmpty());
        EXPECT_FALSE(h.state.DisplaySaved) << s;
    }
}

TEST(Hms, Conversions)
{
    struct Case {
        int shift;
        double x, y;
        const char *want; // the value's text (15 digits)
        const char *label;
    } cases[] = {
        {0, 1.3, 0, "1.5", "h.ddd"},
        {0, -1.3, 0, "-1.5", "h.ddd"},
        {1, 1.5, 0, "1.3", "h:mm ss.d"},
        {1, 2.75, 0, "2.45", "h:mm ss.d"},
        {1, 0.2, 0, "0.12", "h:mm ss.d"},
        {1, 0.999999, 0, "0.59599964", "h:mm ss.d"},
        {1, -1.5, 0, "-1.3", "h:mm ss.d"},
        {2, 0.3045, 1.4530, "2.1615", "h:mm ss.d+"},
        // A sum of a whole hour never shows 60 minutes.
        {2, 0.0001, 0.5959, "1", "h:mm ss.d+"},
        {2, 0.003, 0.593, "1", "h:mm ss.d+"},
        {2, 0.0001, 2.5959, "3", "h:mm ss.d+"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, c.y, c.shift);
        // Only the two conversions into h.mmss (shifts 1 and 2) return the Hms hint, and each
        // imposes format 5. Shift 0 imposes none.
        const DisplayHint hint = HmsKey(h);
        EXPECT_EQ(numToText(h.x()), QLatin1String(c.want)) << c.x;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label)) << c.x;
        EXPECT_EQ(hint == DisplayHint::Hms, c.shift != 0) << c.x;
        EXPECT_EQ(h.formats, c.shift ? std::vector<int>{5} : std::vector<int>{}) << c.x;
    }
    for (int s = 3; s < 8; ++s) {
        FakeHost h;
        h.load(1, 0, s);
        HmsKey(h);
        EXPECT_TRUE(h.state.XReg.is("XXX"));
    }
    EXPECT_EQ(FracPart(2.00000000000001), 0);
    EXPECT_EQ(FracPart(-2.5), 0);
}

// The stack is set directly so that z, y and x are all present. depthAfter shows how many entries
// each selector consumes: the frustum takes three, selectors 0 to 3 take two and selectors 4 to 7
// take only x. The sphere and circle cases read x as a diameter, so V_Sphr of 2 is 4π/3.
TEST(GeoVolume, EachSelection)
{
    struct Case {
        uint8_t selector;
        double z, y, x;
        double want;
        const char *label;
        int depthAfter; // entries z, y, x make depth 4
    } cases[] = {
        {0, 0, 2, 10, 31.4159265358979, "V_Cyl", 3},
        {1, 2, 4, 3, 21.99114857512853, "V_Fr", 2},
        {2, 0, 2, 3, 3.14159265358979, "V_Cone", 3},
        {3, 0, 3, 4, 27.19991801947693, "A_Cone", 3},
        {4, 0, 0, 2, 4.188790204786387, "V_Sphr", 4},
        {5, 0, 0, 2, 12.56637061435916, "A_Sphr", 4},
        {6, 0, 0, 2, 3.14159265358979, "A_Cir", 4},
        {7, 0, 0, 1, 3.14159265358979, "P_Cir", 4},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, c.y);
        h.editStack([&](StackState &s) {
            s.values = {Value(), Value(c.z), Value(c.y), Value(c.x), Value()};
            s.depth = 4;
        });
        uint8_t sel = c.selector;
        GeoVolume(h, sel);
        EXPECT_EQ(h.x(), c.want) << c.label;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label));
        EXPECT_EQ(h.engine.depth(), c.depthAfter) << c.label;
    }
}

// With only x on the stack, the frustum throws VbError 9. With x and y present, the missing third
// entry counts as 0, even though values[0] holds 100.
TEST(GeoVolume, FrustumWithoutEnoughEntries)
{
    FakeHost h;
    h.load(3);
    h.editStack([](StackState &s) { s.depth = 2; }); // x alone
    uint8_t sel = 1;
    int err = 0;
    try {
        GeoVolume(h, sel);
    } catch (const VbError &e) {
        err = e.number();
    }
    EXPECT_EQ(err, 9);

    // x and y only: the missing diameter is 0, not whatever lies below the stack.
    h.load(3, 4);
    h.editStack([](StackState &s) { s.values[0] = Value(100.0); });
    GeoVolume(h, sel);
    // With the missing entry taken as 0, the result is 3·π·4/3 = 4π, and the depth drops from 3 to
    // 2.
    EXPECT_EQ(h.x(), 3 * 3.14159265358979 * 4 / 3);
    EXPECT_EQ(h.engine.depth(), 2);
}

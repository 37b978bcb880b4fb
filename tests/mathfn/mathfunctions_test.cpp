/*
 * Checks the calculator's math functions against exact values, the standard library and the
 * VbError numbers they throw. ArcSin and ArcCos take a FakeHost and report an argument outside ±1
 * through its recorded messages and a flag in its state's AuxDouble instead of throwing. The plain
 * one-argument functions throw VbError, read through errorOf. PolarToRect and RectToPolar return
 * one coordinate and leave the other in VarPub::AuxDouble, reading DegMode and GradMode for the
 * angle unit.
 */
#include "support/fake_host.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace vel;
using namespace vel::MathFunctions;
using vel::test::FakeHost;

namespace {

// A shorter pi than M_PI. The expectations are exact, so ArcSin at ±1 and RectToPolar on the y
// axis must give halves of this value, while ArcCos, ArcSec and ArcCsc must give M_PI's.
const double kPi = 3.14159265358979;

// Returns the number of the VbError that f throws for x, or 0 when f returns normally, so a
// function that fails to throw shows as 0 against the expected number.
int errorOf(double (*f)(double), double x)
{
    try {
        f(x);
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(MathFunctions, ArcSinAndArcCosSpecialValuesAndRange)
{
    FakeHost h;
    EXPECT_EQ(ArcSin(h, 1), kPi / 2);
    EXPECT_EQ(ArcSin(h, -1), -kPi / 2);
    EXPECT_EQ(ArcSin(h, 0.5), 0.5235987755982989);
    EXPECT_EQ(ArcCos(h, 1), 0);
    EXPECT_EQ(ArcCos(h, -1), M_PI);
    EXPECT_EQ(ArcCos(h, 0), M_PI / 2);
    EXPECT_TRUE(h.messages.empty());

    h.state.AuxDouble = 0;
    // An argument outside ±1 returns 0 rather than throwing, sets the flag to 1 and records one
    // message.
    EXPECT_EQ(ArcSin(h, 2), 0);
    EXPECT_EQ(h.state.AuxDouble, 1);
    EXPECT_EQ(ArcCos(h, 0.5), 1.0471975511965979); // pi / 3
    EXPECT_EQ(h.state.AuxDouble, 0); // ArcCos clears the flag
    EXPECT_EQ(ArcCos(h, 1.5), 0);
    EXPECT_EQ(h.state.AuxDouble, 1);
    // Two messages, one per out-of-range call: ArcSin's carries its own title, ArcCos's the plain
    // one.
    ASSERT_EQ(h.messages.size(), 2u);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Number outside of range: \u00b1 1"));
    EXPECT_EQ(h.messages[0].title, QStringLiteral("ArcSin Error!"));
    EXPECT_EQ(h.messages[0].icon(), Mb::Critical);
    EXPECT_EQ(h.messages[1].title, QStringLiteral("Error!"));
}

TEST(MathFunctions, ReciprocalInversesIncludingPlusMinusOne)
{
    EXPECT_EQ(ArcSec(1), 0);
    EXPECT_EQ(ArcSec(-1), M_PI);
    EXPECT_EQ(ArcCsc(1), M_PI / 2);
    EXPECT_EQ(ArcCsc(-1), -M_PI / 2);
    EXPECT_EQ(ArcSec(2), 1.0471975511965979);
    EXPECT_EQ(ArcCot(0), M_PI / 2);
    // ArcCot of a huge negative number lands near pi rather than just below 0, so negative
    // arguments map into the upper half of 0 to pi.
    EXPECT_NEAR(ArcCot(-1e300), M_PI, 1e-15);
}

TEST(MathFunctions, DomainErrors)
{
    // Each row pairs an argument outside a function's domain, or beyond a double's range, with the
    // expected VbError number. Similar inputs do not always share a number: ArcTanh(1) expects 11
    // but ArcTanh(-1) expects 5, and ArcCoth at ±1 splits the same way.
    struct Case {
        const char *name;
        double (*f)(double);
        double x;
        int err;
    } cases[] = {
        {"Csc(0)", Csc, 0, 11},         {"Cot(0)", Cot, 0, 11},         {"ArcSec(0.5)", ArcSec, 0.5, 5},
        {"ArcCsc(-0.5)", ArcCsc, -0.5, 5}, {"Sinh(800)", Sinh, 800, 6}, {"Cosh(-800)", Cosh, -800, 6},
        {"Csch(0)", Csch, 0, 11},       {"Coth(0)", Coth, 0, 11},       {"ArcCosh(0.5)", ArcCosh, 0.5, 5},
        {"ArcCosh(-2)", ArcCosh, -2, 5}, {"ArcTanh(1)", ArcTanh, 1, 11}, {"ArcTanh(-1)", ArcTanh, -1, 5},
        {"ArcTanh(2)", ArcTanh, 2, 5},  {"ArcSech(0)", ArcSech, 0, 11},  {"ArcSech(-0.5)", ArcSech, -0.5, 5},
        {"ArcSech(1.5)", ArcSech, 1.5, 5}, {"ArcCsch(0)", ArcCsch, 0, 11}, {"ArcCoth(1)", ArcCoth, 1, 11},
        {"ArcCoth(-1)", ArcCoth, -1, 5}, {"ArcCoth(0.5)", ArcCoth, 0.5, 5}, {"Log10(0)", Log10, 0, 5},
        {"Log10(-1)", Log10, -1, 5},    {"RadToDeg(1e307)", RadToDeg, 1e307, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.f, c.x), c.err) << c.name;
}

// Against the library's functions over small, ordinary and large arguments:
// no cancellation, no overflow where the value is a double.
TEST(MathFunctions, HyperbolicAccuracyAndLimits)
{
    struct Fn {
        const char *name;
        double (*ours)(double);
        double (*ref)(double);
        std::vector<double> xs;
    } fns[] = {
        {"Sinh", Sinh, [](double x) { return std::sinh(x); }, {-700, -3, -1e-10, 1e-10, 0.3, 2, 700}},
        {"Cosh", Cosh, [](double x) { return std::cosh(x); }, {-700, -1, 0, 0.3, 5, 700}},
        {"Tanh", Tanh, [](double x) { return std::tanh(x); }, {-1e6, -800, -3, -1e-12, 0.4, 2, 800, 1e300}},
        {"Sech", Sech, [](double x) { return 1 / std::cosh(x); }, {-720, -2, 0, 0.5, 30, 720, 1e6}},
        {"Csch", Csch, [](double x) { return 1 / std::sinh(x); }, {-720, -2, -1e-17, 1e-9, 0.7, 720, 1e6}},
        {"Coth", Coth, [](double x) { return 1 / std::tanh(x); }, {-1e6, -800, -2, -1e-12, 1e-9, 0.6, 800}},
        {"ArcSinh", ArcSinh, [](double x) { return std::asinh(x); }, {-1e300, -1e8, -3, -1e-10, 0, 1e-10, 0.7, 3, 1e8, 1e300}},
        {"ArcCosh", ArcCosh, [](double x) { return std::acosh(x); }, {1, 1.5, 10, 1e8, 1e300}},
        {"ArcTanh", ArcTanh, [](double x) { return std::atanh(x); }, {-0.9, -1e-12, 0, 1e-9, 0.3, 0.99}},
        {"ArcSech", ArcSech, [](double x) { return std::acosh(1 / x); }, {1e-300, 0.1, 0.5, 0.9, 1}},
        {"ArcCsch", ArcCsch, [](double x) { return std::asinh(1 / x); }, {-1e300, -1e10, -3, -0.1, -1e-9, 1e-9, 0.4, 3, 1e10}},
        {"ArcCoth", ArcCoth, [](double x) { return std::atanh(1 / x); }, {-1e10, -3, -1.01, 1.01, 1.5, 3, 1e10}},
    };
    for (const Fn &f : fns)
        for (double x : f.xs) {
            const double want = f.ref(x);
            double got = 0;
            try {
                got = f.ours(x);
            } catch (const VbError &e) {
                ADD_FAILURE() << f.name << "(" << x << ") raised " << e.number();
                continue;
            }
            // The tolerance is 1e-13 relative to the reference plus 1e-300, so a reference of
            // exactly 0 is met by any result within 1e-300.
            EXPECT_NEAR(got, want, std::fabs(want) * 1e-13 + 1e-300) << f.name << "(" << x << ")";
        }
    // Beyond the sampled comparison, the saturated limits must come out exact: Tanh and Coth reach
    // ±1 and Sech underflows to 0.
    EXPECT_EQ(Tanh(800), 1);
    EXPECT_EQ(Coth(-800), -1);
    EXPECT_EQ(Sech(1e6), 0);
}

TEST(MathFunctions, PolarToRectByAngleMode)
{
    VarPub v;
    double angle = 50;
    v.DegMode = true;
    v.GradMode = true;
    // With both DegMode and GradMode set, the angle is read as grads: 50 grads is 45 degrees, so x
    // and y are both 2·cos 45°, exactly M_SQRT2.
    EXPECT_EQ(PolarToRect(v, 2, angle), M_SQRT2);
    EXPECT_EQ(angle, 45); // the caller's angle is left in degrees
    EXPECT_EQ(v.AuxDouble, M_SQRT2);

    v.GradMode = false;
    angle = 0;
    EXPECT_EQ(PolarToRect(v, -2, angle), 2); // the magnitude's sign is dropped
    EXPECT_EQ(v.AuxDouble, 0);

    v.DegMode = false;
    angle = 1;
    // With DegMode off the angle is in radians, and the results are compared exactly with 3·cos 1
    // and 3·sin 1.
    EXPECT_EQ(PolarToRect(v, 3, angle), 3 * std::cos(1.0));
    EXPECT_EQ(v.AuxDouble, 3 * std::sin(1.0));
}

TEST(MathFunctions, RectToPolarQuadrantsAndAxes)
{
    struct Case {
        bool deg, grad;
        double x, y, magnitude, angle;
    } cases[] = {
        {true, false, 0, 0, 0, 90},
        {true, false, 0, -3, 3, -90},
        {true, true, 0, -3, 3, -100},
        {false, false, 0, 2, 2, kPi / 2},
        {true, false, -1, 1, 1.4142135623730951, 134.99999999999994},
        {true, false, -1, -1, 1.4142135623730951, -134.99999999999994},
        {false, false, 3, 4, 5, 0.9272952180016122},
        // Magnitudes whose squares would leave the range of a number.
        {false, false, 1e200, 1e200, 1.4142135623730951e200, M_PI / 4},
        {false, false, -3e300, 4e300, 5e300, std::atan(-4.0 / 3) + kPi},
        {false, false, 3e-200, 4e-200, 5e-200, 0.9272952180016122},
    };
    // Each row gets a fresh VarPub so no angle mode leaks between rows. The angle in AuxDouble is
    // in degrees, grads or radians by the flags: (0, -3) gives -90 degrees or -100 grads.
    for (const Case &c : cases) {
        VarPub v;
        v.DegMode = c.deg;
        v.GradMode = c.grad;
        EXPECT_EQ(RectToPolar(v, c.x, c.y), c.magnitude) << c.x << "," << c.y;
        EXPECT_EQ(v.AuxDouble, c.angle) << c.x << "," << c.y;
    }
}

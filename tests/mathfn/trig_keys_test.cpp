/*
 * Checks the circular and hyperbolic key handlers through FakeHost. Each test loads X with a
 * modifier number, calls a key, and inspects X, its label, the entering flag, messages, format
 * requests, stack depth or the raised VbError number. The modifier picks the function: 0 the
 * direct one and 1 its inverse on the circular keys; on the hyperbolic keys, 2 the reciprocal
 * function and 3 its inverse; and 0 to 5 the six conversions of the angle key. Any higher modifier
 * leaves XXX. Results are compared exactly wherever the key must reproduce a reference bit for
 * bit.
 */
#include "support/fake_host.h"
#include "mathfn/generalkeys.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace vel;
using vel::test::FakeHost;

namespace {

using Key = std::function<void(Host &)>;
enum Mode { Rad, Deg, Grad };

void setMode(VarPub &v, Mode m)
{
    v.DegMode = m != Rad;
    v.GradMode = m == Grad;
}

// One circular-key case: the key, angle mode, modifier, X before and after, and the label the key
// writes.
struct TrigCase {
    const char *name;
    Key key;
    Mode mode;
    int shift;
    double x;
    double want;
    const char16_t *label;
    double tol = 0;
};

} // namespace

TEST(TrigKeys, CircularFunctionsAndInversesInEachAngleMode)
{
    // p is π to 15 significant digits, not M_PI: the R:D cases expect exactly 180 from p and
    // exactly p from 180, and csc(p/2) exactly 1.
    const double p = 3.14159265358979;
    // Label spellings differ by key and mode (ASin(ø), Asin(G), Atan(Grad), Cot(Grads)) and are
    // pinned exactly; the stored ø is what the Terminal table in charset.h draws as a degree sign.
    // On AngleConvKey the modifiers 0 to 5 convert radians to degrees, degrees to radians, degrees
    // to grads, grads to degrees, radians to grads and grads to radians, as the pairs 90 → 100 and
    // 100 → 90 show.
    const TrigCase cases[] = {
        {"sin", SinKey, Deg, 0, 30, 0.5, u"sin(x)"},
        {"sin", SinKey, Grad, 0, 100, 1, u"sin(x)"},
        {"sin", SinKey, Rad, 0, 1, std::sin(1.0), u"sin(x)"},
        {"asin", SinKey, Rad, 1, 0.5, 0.5235987755982989, u"ASin(R)"},
        {"asin", SinKey, Deg, 1, 1, 90, u"ASin(ø)"},
        {"asin", SinKey, Grad, 1, 1, 100, u"Asin(G)"},
        {"cos", CosKey, Rad, 0, 0, 1, u"cos(x)"},
        {"acos", CosKey, Rad, 1, 1, 0, u"ACos(R)"},
        {"acos", CosKey, Deg, 1, -1, 180.00000000000017, u"ACos(ø)"},
        {"acos", CosKey, Grad, 1, 0, 100.0000000000001, u"Acos(G)"},
        {"tan", TanKey, Rad, 0, 1, 1.5574077246549023, u"tan(x)"},
        {"atan", TanKey, Rad, 1, 1, 0.7853981633974483, u"ATan(R)"},
        {"atan", TanKey, Deg, 1, 1, 45.00000000000004, u"ATan(ø)"},
        {"atan", TanKey, Grad, 1, 1, 50.00000000000005, u"Atan(Grad)"},
        {"sec", SecKey, Rad, 0, 0, 1, u"Sec(rad)"},
        {"sec", SecKey, Deg, 0, 60, 2, u"Sec(ø)"},
        {"sec", SecKey, Grad, 0, 50, 1 / M_SQRT1_2, u"Sec(Grad)"},
        {"asec", SecKey, Rad, 1, 2, 1.0471975511965979, u"rad"},
        {"asec", SecKey, Rad, 1, 1, 0, u"rad"},
        {"asec", SecKey, Deg, 1, -1, 180.00000000000017, u"ø"},
        {"csc", CscKey, Deg, 0, 30, 2, u"Csc(ø)"},
        {"csc", CscKey, Grad, 0, 50, 1 / M_SQRT1_2, u"Csc(Grad)"},
        {"csc", CscKey, Rad, 0, p / 2, 1, u"Csc(rad)"},
        {"acsc", CscKey, Grad, 1, 1, 100.0000000000001, u"Grad"},
        {"cot", CotKey, Deg, 0, 45, 1, u"Cot(ø)"},
        {"cot", CotKey, Rad, 0, 1, 1 / std::tan(1.0), u"Cot(rad)"},
        {"cot", CotKey, Grad, 0, 50, 1, u"Cot(Grads)"},
        {"acot", CotKey, Grad, 1, 1, 50.00000000000005, u"Grads"},
        {"R:D", AngleConvKey, Rad, 0, p, 180, u"Deg"},
        {"R:D", AngleConvKey, Rad, 1, 180, p, u"Rad"},
        {"R:D", AngleConvKey, Rad, 2, 90, 100, u"Grad"},
        {"R:D", AngleConvKey, Deg, 3, 100, 90, u"Deg"},
        {"R:D", AngleConvKey, Grad, 4, 1.570796326794895, 100, u"Grad"},
        {"R:D", AngleConvKey, Deg, 5, 100, 1.570796326794895, u"Rad"},
    };
    for (const TrigCase &c : cases) {
        FakeHost h;
        setMode(h.state, c.mode);
        h.load(c.x, 0, c.shift);
        c.key(h);
        const std::string what = std::string(c.name) + " mode " + std::to_string(c.mode) + " x " + std::to_string(c.x);
        // Exact equality, so even the trailing error in 180.00000000000017 must be reproduced.
        EXPECT_EQ(h.x(), c.want) << what;
        EXPECT_EQ(h.state.XLabel, QString::fromUtf16(c.label)) << what;
        EXPECT_FALSE(h.calc().entering()) << what;
        // A plain function key shows no message and requests no format.
        EXPECT_TRUE(h.messages.empty() && h.formats.empty()) << what;
    }
}

TEST(TrigKeys, HyperbolicKeys)
{
    struct Case {
        Key key;
        int shift;
        double x;
        double (*ref)(double);
        const char *label;
    } cases[] = {
        {SinhKey, 0, 1.5, [](double x) { return std::sinh(x); }, "Sinh"},
        {SinhKey, 1, -1e8, [](double x) { return std::asinh(x); }, "arcSinh"},
        {SinhKey, 2, 800, [](double) { return 0.0; }, "Sech"},
        {SinhKey, 3, 0.5, [](double x) { return std::acosh(1 / x); }, "arcSech"},
        {TanhKey, 0, 800, [](double) { return 1.0; }, "Tanh"},
        {TanhKey, 1, 0.5, [](double x) { return std::atanh(x); }, "arcTanh"},
        {TanhKey, 2, -800, [](double) { return -1.0; }, "Coth"},
        {TanhKey, 3, 3, [](double x) { return std::atanh(1 / x); }, "ArcCoth"},
        {CoshKey, 0, 2, [](double x) { return std::cosh(x); }, "Cosh"},
        {CoshKey, 1, 2, [](double x) { return std::acosh(x); }, "ArcCosh"},
        {CoshKey, 2, 2, [](double x) { return 1 / std::sinh(x); }, "Csch"},
        {CoshKey, 3, -2, [](double x) { return std::asinh(1 / x); }, "ArcCsch"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, 0, c.shift);
        c.key(h);
        const double want = c.ref(c.x);
        // The tolerance is relative, |want| × 1e-13, so sech(800), whose reference is 0, must come
        // out exactly 0.
        EXPECT_NEAR(h.x(), want, std::fabs(want) * 1e-13) << c.label;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label));
    }
}

// Inverse sine or cosine of 2 is caught by the key itself: one message whose title depends on the
// key, X set to 0 labelled Error, and the calculator left entering. A valid 0.5 with AuxDouble
// still set then shows that entering comes from the error alone.
TEST(TrigKeys, InverseSineOrCosineBeyondOneEntersZeroLabelledErrorAsANewEntry)
{
    struct Case {
        Key key;
        const char *title;
    } cases[] = {{SinKey, "ArcSin Error!"}, {CosKey, "Error!"}};
    for (const Case &c : cases) {
        FakeHost h;
        h.load(2, 0, 1);
        h.state.AuxDouble = 1; // a stale flag must not count
        c.key(h);
        ASSERT_EQ(h.messages.size(), 1u) << c.title;
        EXPECT_EQ(h.messages[0].title, QLatin1String(c.title));
        EXPECT_EQ(h.x(), 0);
        EXPECT_EQ(h.state.XLabel, QStringLiteral("Error"));
        EXPECT_TRUE(h.calc().entering());
    }
    FakeHost h;
    h.load(0.5, 0, 1);
    h.state.AuxDouble = 1;
    SinKey(h);
    EXPECT_FALSE(h.calc().entering());
}

// These errors reach the caller as a VbError instead of a message; the number differs by case (5,
// 6 or 11), and the label of X stays as it was. DegMode is cleared, so the arguments are read in
// radians.
TEST(TrigKeys, DomainErrorsReachTheDispatcherWithoutALabel)
{
    struct Case {
        Key key;
        int shift;
        double x;
        int err;
    } cases[] = {
        {SecKey, 1, 0.5, 5}, {CscKey, 0, 0, 11}, {CotKey, 0, 0, 11},    {CoshKey, 1, 0.5, 5},
        {TanhKey, 1, 1, 11}, {SinhKey, 0, 800, 6}, {CoshKey, 2, 0, 11}, {TanhKey, 3, -1, 5},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.state.DegMode = false;
        h.load(c.x, 0, c.shift);
        h.state.XLabel = QStringLiteral("before");
        int err = 0;
        try {
            c.key(h);
        } catch (const VbError &e) {
            err = e.number();
        }
        EXPECT_EQ(err, c.err) << c.x;
        EXPECT_EQ(h.state.XLabel, QStringLiteral("before"));
    }
}

// Each key is tried with every modifier from its served count up to 7. An unserved modifier puts
// XXX in X, keeps the label, leaves the depth at 3 and enters nothing.
TEST(TrigKeys, UnservedModifiersGiveXXX)
{
    struct Served {
        const char *name;
        Key key;
        int count; // modifiers 0 .. count-1 are served
    } keys[] = {
        {"sin", SinKey, 2},   {"cos", CosKey, 2},   {"tan", TanKey, 2},          {"sec", SecKey, 2},
        {"csc", CscKey, 2},   {"cot", CotKey, 2},   {"sinh", SinhKey, 4},        {"tanh", TanhKey, 4},
        {"cosh", CoshKey, 4}, {"R:D", AngleConvKey, 6}, {"P:R", PolarRectKey, 2},
    };
    for (const Served &k : keys)
        for (int s = k.count; s < 8; ++s) {
            FakeHost h;
            h.load(0.5, 0.25, s);
            h.state.XLabel = QStringLiteral("kept");
            k.key(h);
            EXPECT_TRUE(h.state.XReg.is("XXX")) << k.name << " shift " << s;
            EXPECT_EQ(h.state.XLabel, QStringLiteral("kept")) << k.name << " shift " << s;
            EXPECT_EQ(h.engine.depth(), 3) << k.name;
            EXPECT_TRUE(h.entered.empty()) << k.name;
        }
}

// Near the edges of their domains (and far out) the inverse keys keep every
// digit of the double argument; references to 20 digits.
TEST(TrigKeys, InverseKeysAreAccurateNearTheirDomainEdges)
{
    struct Case {
        const char *name;
        Key key;
        int shift;
        double x;
        double want;
    } cases[] = {
        {"acos", CosKey, 1, 0.9999999, 0.00044721359910904123707},
        {"acos", CosKey, 1, -0.9999999, 3.1411454399906841972},
        {"acos", CosKey, 1, 0.999999999999, 1.4141979198683932128e-6},
        {"asin", SinKey, 1, 0.9999999, 1.570349113195787578},
        {"asin", SinKey, 1, -0.999999999999, -1.5707949125969767508},
        {"asec", SecKey, 1, 1.000001, 0.0014142129730596529048},
        {"asec", SecKey, 1, -1.000001, 3.1401784406167335856},
        {"asec", SecKey, 1, 1e10, 1.5707963266948966192},
        {"acsc", CscKey, 1, 1.000001, 1.5693821138218369663},
        {"acsc", CscKey, 1, -1.000001, -1.5693821138218369663},
        {"acsc", CscKey, 1, 1e200, 1.0000000000000000303e-200},
        {"acot", CotKey, 1, 1e10, 1.0e-10},
        {"acot", CotKey, 1, -1e10, 3.1415926534897932385},
        {"acot", CotKey, 1, 1e200, 1.0000000000000000303e-200},
        {"acosh", CoshKey, 1, 1.0000001, 0.00044721359190373472707},
        {"acosh", CoshKey, 1, 1.000000000001, 1.4142764231805423937e-6},
        {"acosh", CoshKey, 1, 1e200, 461.21016577936908208},
        {"asech", SinhKey, 3, 0.999999, 0.0014142141516494594586},
        {"asech", SinhKey, 3, 0.999999999999, 1.4141979198688646017e-6},
        {"asech", SinhKey, 3, 1e-300, 691.46867507877365049},
        {"atanh", TanhKey, 1, -0.999999, -7.2543286192476693673},
        {"atanh", TanhKey, 1, 0.9999999999999, 15.313221246314329389},
        {"acoth", TanhKey, 3, 1.000001, 7.2543291193031805052},
        {"acoth", TanhKey, 3, -1.0000000000001, -15.313776493456392959},
        {"asinh", SinhKey, 1, -1e-9, -1.0000000000000000621e-9},
        {"asinh", SinhKey, 1, 1e200, 461.21016577936908208},
        {"acsch", CoshKey, 3, 3e-8, 18.015215635844201405},
    };
    // The tolerance is one part in 1e15 of the reference, about four and a half ulps; none of
    // these arguments is out of domain, so no message may appear.
    for (const Case &c : cases) {
        FakeHost h;
        h.state.DegMode = false;
        h.load(c.x, 0, c.shift);
        c.key(h);
        EXPECT_NEAR(h.x(), c.want, std::fabs(c.want) * 1e-15) << c.name << "(" << c.x << ")";
        EXPECT_TRUE(h.messages.empty()) << c.name;
    }
}

// Degrees and grads come off by whole and quarter turns exactly: the values
// at exact angles are exact, and the poles are refused.
TEST(TrigKeys, ExactAnglesInDegreesAndGrads)
{
    struct Case {
        const char *name;
        Key key;
        Mode mode;
        double x;
        double want;
    } cases[] = {
        {"sin", SinKey, Deg, 180, 0},      {"sin", SinKey, Deg, 30, 0.5},     {"sin", SinKey, Deg, 150, 0.5},
        {"sin", SinKey, Deg, -30, -0.5},   {"sin", SinKey, Deg, 390, 0.5},    {"sin", SinKey, Deg, 3.6e9, 0},
        {"sin", SinKey, Deg, 90, 1},       {"sin", SinKey, Deg, 225, -M_SQRT1_2},
        {"cos", CosKey, Deg, 90, 0},       {"cos", CosKey, Deg, 60, 0.5},     {"cos", CosKey, Deg, 270, 0},
        {"cos", CosKey, Deg, 180, -1},     {"cos", CosKey, Deg, -120, -0.5},
        {"tan", TanKey, Deg, 45, 1},       {"tan", TanKey, Deg, 135, -1},     {"tan", TanKey, Deg, 180, 0},
        {"sec", SecKey, Deg, 180, -1},     {"sec", SecKey, Deg, 60, 2},       {"csc", CscKey, Deg, 90, 1},
        {"csc", CscKey, Deg, 30, 2},       {"cot", CotKey, Deg, 90, 0},       {"cot", CotKey, Deg, 45, 1},
        {"sin", SinKey, Grad, 200, 0},     {"cos", CosKey, Grad, 100, 0},     {"tan", TanKey, Grad, 50, 1},
        {"sin", SinKey, Grad, 100, 1},     {"cos", CosKey, Grad, 400, 1},     {"cot", CotKey, Grad, 150, -1},
    };
    // Exact equality: 3.6e9 degrees is ten million whole turns and must give a sine of exactly 0,
    // and 225 degrees must give −M_SQRT1_2 bit for bit.
    for (const Case &c : cases) {
        FakeHost h;
        setMode(h.state, c.mode);
        h.load(c.x, 0, 0);
        c.key(h);
        EXPECT_EQ(h.x(), c.want) << c.name << " mode " << c.mode << " x " << c.x;
    }

    // At the poles the keys raise instead: tan gives 6, while sec, cot and csc give 11. −270
    // degrees and −200 grads check that negative angles reduce to the same pole.
    struct Pole {
        const char *name;
        Key key;
        Mode mode;
        double x;
        int err; // the key's own: beyond range, or its division by zero
    } poles[] = {
        {"tan", TanKey, Deg, 90, 6},   {"tan", TanKey, Deg, -270, 6}, {"tan", TanKey, Grad, 100, 6},
        {"sec", SecKey, Deg, 90, 11},  {"sec", SecKey, Grad, 300, 11}, {"cot", CotKey, Deg, 180, 11},
        {"cot", CotKey, Deg, 0, 11},   {"csc", CscKey, Deg, 180, 11},  {"csc", CscKey, Grad, -200, 11},
    };
    for (const Pole &c : poles) {
        FakeHost h;
        setMode(h.state, c.mode);
        h.load(c.x, 0, 0);
        int err = 0;
        try {
            c.key(h);
        } catch (const VbError &e) {
            err = e.number();
        }
        EXPECT_EQ(err, c.err) << c.name << " mode " << c.mode << " x " << c.x;
    }
}

// Every angle agrees with the radian functions: the quarter turns land in
// the right quadrant with the right sign.
TEST(TrigKeys, DegreesAndGradsAgreeWithRadiansAllRound)
{
    // perUnit converts one degree or grad to radians. Starting at −800 and stepping 3.75, both
    // exact in binary, every angle is exact: 427 of them per mode and key. Each must match the
    // library sine or cosine of the converted angle within 1e-13.
    for (Mode mode : {Deg, Grad}) {
        const double perUnit = M_PI / (mode == Deg ? 180 : 200);
        for (double a = -800; a <= 800; a += 3.75) {
            for (const auto &[key, fn] : {std::pair<Key, double (*)(double)>{SinKey, std::sin},
                                          std::pair<Key, double (*)(double)>{CosKey, std::cos}}) {
                FakeHost h;
                setMode(h.state, mode);
                h.load(a, 0, 0);
                key(h);
                EXPECT_NEAR(h.x(), fn(a * perUnit), 1e-13) << "mode " << mode << " angle " << a;
            }
        }
    }
}

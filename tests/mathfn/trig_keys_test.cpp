#include "support/fake_host.h"
#include "mathfn/keyfunctions.h"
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
    const double p = 3.14159265358979;
    const TrigCase cases[] = {
        {"sin", SinKey, Deg, 0, 30, 0.49999999999999956, u"sin(x)"},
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
        {"sec", SecKey, Deg, 0, 60, 1.9999999999999964, u"Sec(ø)"},
        {"sec", SecKey, Grad, 0, 50, 1.4142135623730938, u"Sec(Grad)"},
        {"asec", SecKey, Rad, 1, 2, 1.0471975511965976, u"rad"},
        {"asec", SecKey, Rad, 1, 1, 0, u"rad"},
        {"asec", SecKey, Deg, 1, -1, 180.00000000000017, u"ø"},
        {"csc", CscKey, Deg, 0, 30, 2.0000000000000018, u"Csc(ø)"},
        {"csc", CscKey, Grad, 0, 50, 1.4142135623730963, u"Csc(Grad)"},
        {"csc", CscKey, Rad, 0, p / 2, 1, u"Csc(rad)"},
        {"acsc", CscKey, Grad, 1, 1, 100.0000000000001, u"Grad"},
        {"cot", CotKey, Deg, 0, 45, 1.0000000000000018, u"Cot(ø)"},
        {"cot", CotKey, Rad, 0, 1, 1 / std::tan(1.0), u"Cot(rad)"},
        {"cot", CotKey, Grad, 0, 50, 1.0000000000000018, u"Cot(Grads)"},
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
        EXPECT_EQ(h.x(), c.want) << what;
        EXPECT_EQ(h.state.XLabel, QString::fromUtf16(c.label)) << what;
        EXPECT_FALSE(h.state.PushPending) << what;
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
        EXPECT_NEAR(h.x(), want, std::fabs(want) * 1e-13) << c.label;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label));
    }
}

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
        EXPECT_TRUE(h.state.PushPending);
    }
    FakeHost h;
    h.load(0.5, 0, 1);
    h.state.AuxDouble = 1;
    SinKey(h);
    EXPECT_FALSE(h.state.PushPending);
}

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
            EXPECT_EQ(h.state.StackDepth, 3) << k.name;
            EXPECT_TRUE(h.entered.empty()) << k.name;
        }
}

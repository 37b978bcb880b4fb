#include "mathfn/mathfunctions.h"

#include "core/host.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vel {

namespace vb {

double Exp(double x)
{
    const double r = std::exp(x);
    if (!std::isfinite(r))
        raise(ErrOverflow);
    return r;
}

double Log(double x)
{
    if (!(x > 0))
        raise(ErrIllegalCall);
    return std::log(x);
}

double Sqr(double x)
{
    if (!(x >= 0))
        raise(ErrIllegalCall);
    return std::sqrt(x);
}

namespace {
// The nearest double to 10^n: the library's pow misses it for a few whole
// powers (10^23 comes out a unit too high), reading "1e<n>" never does.
// Outside the doubles' range the library's result stands (0, or an overflow).
bool exactPowerOfTen(double e, double &result)
{
    if (e != std::trunc(e) || e < -323 || e > 308)
        return false;
    char text[8];
    const int length = std::snprintf(text, sizeof text, "1e%d", int(e));
    return std::from_chars(text, text + length, result).ec == std::errc();
}
} // namespace

double Pow(double base, double e)
{
    // A negative base needs a whole exponent; zero has no negative power.
    if ((base < 0 && e != std::trunc(e)) || (base == 0 && e < 0))
        raise(ErrIllegalCall);
    double power;
    if (base == 10 && exactPowerOfTen(e, power))
        return power;
    return Checked(std::pow(base, e));
}

double Div(double a, double b)
{
    if (b == 0)
        raise(ErrDivByZero);
    return Checked(a / b);
}

double Atn(double x) { return std::atan(x); }

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

double Checked(double x) { return finiteOrOverflow(x); }

} // namespace vb

namespace MathFunctions {

using namespace vb;

namespace {
// Beyond this Exp overflows; the hyperbolic functions take their limits there.
constexpr double kExpLimit = 709.0;
// Below this (above its inverse for the reciprocal forms) the textbook
// formulas lose digits to cancellation; the library's forms keep them.
constexpr double kSmall = 0.5;

const QString kRangeText = QStringLiteral("Number outside of range: \u00b1 1");
} // namespace

double Sec(double x) { return Div(1, std::cos(x)); }
double Csc(double x) { return Div(1, std::sin(x)); }
double Cot(double x) { return Div(1, std::tan(x)); }

// The inverse functions near the edges of their domains use the library's
// functions or forms without cancellation: 1 - x squared loses the digits
// that matter there.

double ArcSin(Host &h, double x)
{
    if (std::fabs(x) > 1) {
        h.msgBox(kRangeText, Mb::Critical, QStringLiteral("ArcSin Error!"));
        h.vp().AuxDouble = 1;
        return 0;
    }
    if (std::fabs(x) == 1)
        return Sgn(x) * (kPi15 / 2);
    return std::asin(x);
}

double ArcCos(Host &h, double x)
{
    h.vp().AuxDouble = 0;
    if (std::fabs(x) > 1) {
        h.msgBox(kRangeText, Mb::Critical, QStringLiteral("Error!"));
        h.vp().AuxDouble = 1;
        return 0;
    }
    if (x == 1)
        return 0;
    if (x == -1)
        return 4 * Atn(1);
    return std::acos(x);
}

namespace {
// sqrt(x^2 - 1) for abs(x) >= 1, without cancellation near 1.
double rootSquareLessOne(double x)
{
    const double a = std::fabs(x);
    return std::sqrt((a - 1) * (a + 1));
}
} // namespace

double ArcSec(double x)
{
    if (std::fabs(x) < 1)
        raise(ErrIllegalCall);
    if (std::fabs(x) >= 2)
        return std::acos(1 / x);
    // At +-1 the angle is 0 or pi, not a division by zero.
    const double a = Atn(rootSquareLessOne(x));
    return x > 0 ? a : 4 * Atn(1) - a;
}

double ArcCsc(double x)
{
    if (std::fabs(x) < 1)
        raise(ErrIllegalCall);
    if (std::fabs(x) >= 2)
        return std::asin(1 / x);
    return Sgn(x) * (2 * Atn(1) - Atn(rootSquareLessOne(x)));
}

double ArcCot(double x)
{
    // Beyond 1 the difference of two angles near pi/2 would cancel.
    if (std::fabs(x) > 1)
        return x > 0 ? Atn(1 / x) : 4 * Atn(1) + Atn(1 / x);
    return 2 * Atn(1) - Atn(x);
}

double Sinh(double x)
{
    if (std::fabs(x) < kSmall)
        return std::sinh(x);
    return (Exp(x) - Exp(-x)) / 2;
}

double Cosh(double x) { return (Exp(x) + Exp(-x)) / 2; }

double Tanh(double x)
{
    if (std::fabs(x) < kSmall)
        return std::tanh(x);
    if (std::fabs(x) > kExpLimit)
        return Sgn(x);
    return (Exp(x) - Exp(-x)) / (Exp(-x) + Exp(x));
}

double Sech(double x)
{
    if (std::fabs(x) > kExpLimit)
        return 2 * std::exp(-std::fabs(x));
    return 2 / (Exp(x) + Exp(-x));
}

double Csch(double x)
{
    if (x == 0)
        raise(ErrDivByZero);
    if (std::fabs(x) < kSmall)
        return Div(1, std::sinh(x));
    if (std::fabs(x) > kExpLimit)
        return Sgn(x) * 2 * std::exp(-std::fabs(x));
    return 2 / (Exp(x) - Exp(-x));
}

double Coth(double x)
{
    if (x == 0)
        raise(ErrDivByZero);
    if (std::fabs(x) < kSmall)
        return Div(1, std::tanh(x));
    if (std::fabs(x) > kExpLimit)
        return Sgn(x);
    return (Exp(x) + Exp(-x)) / (Exp(x) - Exp(-x));
}

double ArcSinh(double x)
{
    // Odd function: for x < 0 the formula would subtract nearly equal numbers.
    if (x < 0)
        return -ArcSinh(-x);
    if (x < kSmall)
        return std::asinh(x);
    if (x > 1e150) // x squared would overflow; there sqrt(x^2 + 1) is x
        return Log(x) + Log(2);
    return Log(Sqr(Pow(x, 2) + 1) + x);
}

double ArcCosh(double x)
{
    if (x < 1)
        raise(ErrIllegalCall);
    return std::acosh(x);
}

double ArcTanh(double x)
{
    if (x == 1)
        raise(ErrDivByZero);
    if (std::fabs(x) >= 1)
        raise(ErrIllegalCall);
    if (std::fabs(x) < kSmall)
        return std::atanh(x);
    return Log((x + 1) / (1 - x)) / 2;
}

double ArcSech(double x)
{
    if (x == 0)
        raise(ErrDivByZero);
    if (x < 0 || x > 1)
        raise(ErrIllegalCall);
    // log((1 + sqrt(1 - x^2)) / x), both terms positive.
    return std::log1p(std::sqrt((1 - x) * (1 + x))) - std::log(x);
}

double ArcCsch(double x)
{
    if (x == 0)
        raise(ErrDivByZero);
    if (x < 0)
        return -ArcCsch(-x);
    if (x > 1 / kSmall)
        return std::asinh(1 / x);
    return Log((Sqr(Pow(x, 2) + 1) + 1) / x);
}

double ArcCoth(double x)
{
    if (x == 1)
        raise(ErrDivByZero);
    if (std::fabs(x) <= 1)
        raise(ErrIllegalCall);
    if (std::fabs(x) > 1 / kSmall)
        return std::atanh(1 / x);
    return Log((x + 1) / (x - 1)) / 2;
}

// The library's log10 takes the logarithm in one step, exact for whole
// powers of ten, where Log(x) / Log(10) rounds twice: 1000 gives 3, not
// 2.9999999999999996.
double Log10(double x)
{
    if (!(x > 0))
        raise(ErrIllegalCall);
    return std::log10(x);
}

double DegToRad(double x) { return Checked(x * kPi15 / 180); }

double RadToDeg(double x) { return Checked(x * 180 / kPi15); }

namespace {

// pi / 180 and pi / 200 to the digits of a long double.
constexpr long double kRadPerDegree = 0.01745329251994329576923690768488612713443L;
constexpr long double kRadPerGrad = 0.01570796326794896619231321691639751442099L;

void sinCosQuarters(double angle, double quarter, long double perUnit, double &s, double &c)
{
    if (!std::isfinite(angle)) {
        s = c = std::nan("");
        return;
    }
    // Both steps are exact: the remainder needs no more digits than the angle.
    const double a = std::fmod(angle, 4 * quarter);
    const double q = std::nearbyint(a / quarter);
    const double r = a - q * quarter;
    // The remainder's sine and cosine from extra digits, rounded once: 30
    // degrees gives 0.5, and 45 degrees the same sine and cosine.
    const long double radians = static_cast<long double>(r) * perUnit;
    const double sr = double(std::sin(radians)), cr = double(std::cos(radians));
    switch (int(q) & 3) {
    case 0: s = sr, c = cr; break;
    case 1: s = cr, c = -sr; break;
    case 2: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
    }
}

} // namespace

void SinCosDegrees(double angle, double &s, double &c)
{
    sinCosQuarters(angle, 90, kRadPerDegree, s, c);
}

void SinCosGrads(double angle, double &s, double &c)
{
    sinCosQuarters(angle, 100, kRadPerGrad, s, c);
}

double PolarToRect(VarPub &v, double r, double &angle)
{
    const double m = std::fabs(r);
    if (!v.DegMode) {
        v.AuxDouble = m * std::sin(angle);
        return m * std::cos(angle);
    }
    if (v.GradMode)
        angle = angle * 36 / 40;
    double s = 0, c = 0;
    SinCosDegrees(angle, s, c);
    v.AuxDouble = m * s;
    return m * c;
}

double RectToPolar(VarPub &v, double x, double y)
{
    double angle = 0;
    if (x == 0) {
        angle = kPi15 / 2;
    } else {
        angle = Atn(y / x);
        if (x < 0)
            angle = y >= 0 ? angle + kPi15 : angle - kPi15;
    }
    if (v.DegMode) {
        angle = RadToDeg(angle);
        if (v.GradMode)
            angle = angle * 40 / 36;
    }
    if (x == 0 && y < 0)
        angle = -angle;
    // Scaled, so that a magnitude within range never overflows on the way.
    const double magnitude = Checked(std::hypot(x, y));
    v.AuxDouble = angle;
    return magnitude;
}

} // namespace MathFunctions
} // namespace vel

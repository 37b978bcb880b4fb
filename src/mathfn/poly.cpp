// Polynomial evaluation and roots. The roots are found on a copy of the
// polynomial made monic and scaled by a power of two so that its largest root
// is near 1: no step overflows and no digit is lost to the scale, whatever the
// size of the coefficients. A quadratic is solved by the stable form of the
// formula with its discriminant formed exactly; a cubic's real root comes from
// Cardano's or the trigonometric formula, polished by Newton's method, is
// divided out on the side that keeps the quotient exact, and the two roots
// left are polished on the cubic itself.
#include "mathfn/poly.h"

#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace vel {

namespace {

using namespace vb;
using Complex = std::complex<double>;

// y^n + c[n-1]·y^(n-1) + ... + c[0], where x = 2^k · y.
struct Monic {
    int n = 0;
    double c[3] = {0, 0, 0};
    int k = 0;
};

// a[0..n] with a[n] != 0. The scale comes from the exponents alone, so that
// a[j] / a[n] is never formed where it would overflow; powers of two keep the
// coefficients exact up to the one rounding of the division.
Monic monic(const double *a, int n)
{
    Monic m;
    m.n = n;
    const int en = std::ilogb(a[n]);
    bool any = false;
    for (int j = 0; j < n; ++j)
        if (a[j] != 0) {
            const int t = int(std::ceil(double(std::ilogb(a[j]) - en) / (n - j)));
            m.k = any ? std::max(m.k, t) : t;
            any = true;
        }
    const double lead = std::ldexp(a[n], -en);
    for (int j = 0; j < n; ++j)
        if (a[j] != 0) {
            const int ej = std::ilogb(a[j]);
            m.c[j] = std::ldexp(std::ldexp(a[j], -ej) / lead, ej - en - m.k * (n - j));
        }
    return m;
}

// p(y) and p'(y) by Horner's rule.
template <typename T>
void evaluate(const Monic &p, T y, T &f, T &df)
{
    f = 1;
    df = 0;
    for (int j = p.n - 1; j >= 0; --j) {
        df = df * y + f;
        f = f * y + p.c[j];
    }
}

// Newton's method from a close estimate. A step is taken only while it
// lowers the residual and stays within `reach` of the estimate, so that a
// root beside another is not traded for its neighbour.
template <typename T>
T polish(const Monic &p, T y, double reach)
{
    const T start = y;
    T f, df;
    evaluate(p, y, f, df);
    for (int i = 0; i < 20 && f != T(0) && df != T(0); ++i) {
        const T next = y - f / df;
        if (!(std::abs(next - start) <= reach))
            break;
        T fn, dfn;
        evaluate(p, next, fn, dfn);
        if (!(std::abs(fn) <= std::abs(f)))
            break;
        y = next, f = fn, df = dfn;
    }
    return y;
}

struct Pair {
    bool complex;
    double a, b; // real roots, the larger in magnitude first; or a ± b·j with b > 0
};

// y^2 + p·y + q. The discriminant's square is formed exactly with a fused
// multiply-add, so that close roots keep their digits; a discriminant within
// the rounding of p and q is a double root, not a pair split by the square
// root of a rounding. The smaller root comes from the product of the two.
Pair quadratic(double p, double q)
{
    const double h = -p / 2;
    const double hh = h * h;
    double d = (hh - q) + std::fma(h, h, -hh);
    if (std::fabs(d) <= 8 * std::numeric_limits<double>::epsilon() * (hh + std::fabs(q)))
        d = 0;
    if (d < 0)
        return {true, h, std::sqrt(-d)};
    const double big = h + std::copysign(std::sqrt(d), h);
    return {false, big, big == 0 ? 0.0 : q / big};
}

struct CubicRoots {
    double first;  // real
    Pair others;
};

// y^3 + B·y^2 + C·y + D.
CubicRoots cubic(const Monic &m)
{
    const double B = m.c[2], C = m.c[1], D = m.c[0];
    constexpr double kFar = std::numeric_limits<double>::infinity();
    if (D == 0)
        return {0, quadratic(B, C)};

    // The depressed cubic t^3 + P·t + Q with y = t - s.
    const double s = B / 3;
    const double P = C - 3 * s * s;
    const double Q = D + s * (2 * s * s - C);
    const double half = Q / 2, third = P / 3;
    const double disc = half * half + third * third * third;
    double r = 0, reach = kFar;
    if (disc > 0 || P >= 0) {
        // One real root; the cube root is taken of a sum without cancellation.
        const double u = std::cbrt(-half - std::copysign(std::sqrt(std::max(disc, 0.0)), half));
        r = (u == 0 ? 0 : u - third / u) - s;
        r = polish(m, r, kFar);
    } else {
        // Three real roots: the one farthest from the other two is divided
        // out, so that a double root is left to the quadratic.
        const double amp = 2 * std::sqrt(-third);
        const double phi = std::acos(std::clamp(half / (third * amp / 2), -1.0, 1.0)) / 3;
        const double third120 = 2.0943951023931954923; // 2 pi / 3
        const double hi = amp * std::cos(phi) - s;
        const double mid = amp * std::cos(phi - third120) - s;
        const double lo = amp * std::cos(phi + third120) - s;
        const bool top = hi - mid >= mid - lo;
        r = top ? hi : lo;
        reach = (top ? hi - mid : mid - lo) / 2;
        r = polish(m, r, reach);
    }
    // Divide out (y - r): from the constant end when r is not the smallest
    // root, from the leading end when it is.
    double p = 0, q = 0;
    if (r * r * std::fabs(r) <= std::fabs(D)) {
        p = B + r;
        q = C + r * p;
    } else {
        q = -D / r;
        p = (q - C) / r;
    }
    Pair o = quadratic(p, q);
    if (o.complex) {
        const Complex z = polish(m, Complex(o.a, o.b), o.b);
        o = z.imag() == 0 ? Pair{false, z.real(), z.real()} : Pair{true, z.real(), std::fabs(z.imag())};
    } else if (o.a != o.b) {
        const double apart = std::fabs(o.a - o.b) / 2;
        o.a = polish(m, o.a, apart);
        o.b = polish(m, o.b, apart);
    }
    return {r, o};
}

// A root of the scaled polynomial in the caller's units.
double unscaled(const Monic &m, double y) { return Checked(std::ldexp(y, m.k)) + 0.0; }

void writePair(PolyRoots &roots, const Monic &m, const Pair &o)
{
    if (o.complex) {
        roots.imaginary = unscaled(m, o.b);
        roots.second = unscaled(m, o.a);
        // Real plus imaginary part: not shown, but out of range all the same.
        roots.first = Checked(roots.second + roots.imaginary);
    } else {
        roots.imaginary = 0;
        roots.first = unscaled(m, o.a);
        roots.second = unscaled(m, o.b);
    }
}

} // namespace

Value CalcPoly(const Polynomial &p, double x)
{
    if (p.degree < 1 || p.degree > 3)
        return {};
    const auto &a = p.a;
    double f = a[0] + a[1] * x;
    if (p.degree >= 2)
        f += a[2] * Pow(x, 2);
    if (p.degree == 3)
        f += a[3] * Pow(x, 3);
    return Value(Checked(f));
}

std::optional<PolyRoots> SolvePoly(const Polynomial &p)
{
    PolyRoots roots;
    if (p.degree == 1) {
        roots.first = Checked(Div(-p.a[0], p.a[1])) + 0.0;
        return roots;
    }
    if (p.degree != 2 && p.degree != 3)
        return std::nullopt;
    const int deg = p.degree;
    double a[4];
    for (int i = 0; i <= deg; ++i)
        a[i] = Checked(p.a[size_t(i)]);
    if (a[deg] == 0)
        raise(ErrDivByZero);
    const Monic m = monic(a, deg);
    if (deg == 2) {
        writePair(roots, m, quadratic(m.c[1], m.c[0]));
        return roots;
    }
    const CubicRoots c = cubic(m);
    Pair o = c.others;
    double first = c.first;
    // Three real roots: the largest is shown as the one found first, the
    // other two with the larger in magnitude first.
    if (!o.complex) {
        double r[3] = {first, o.a, o.b};
        std::sort(r, r + 3);
        first = r[2];
        o = std::fabs(r[0]) >= std::fabs(r[1]) ? Pair{false, r[0], r[1]} : Pair{false, r[1], r[0]};
    }
    writePair(roots, m, o);
    roots.third = unscaled(m, first);
    return roots;
}

} // namespace vel

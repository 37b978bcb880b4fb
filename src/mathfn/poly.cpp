// Polynomial evaluation and roots: the quadratic formula and, for a cubic,
// Cardano's method or the trigonometric method, the root found first then
// divided out.
#include "mathfn/poly.h"

#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/mathfunctions.h"

#include <cmath>

namespace vel {

namespace {

using namespace vb;

double coefficient(const VarPub &v, int i) { return v.dialog.DialogValues[size_t(i)].toDouble(); }

// The roots of a·x² + b·x + c.
void Quadratic(VarPub &v, double c, double b, double a)
{
    const double h = Div(-b, a + a);
    double d = Checked(Pow(h, 2) - Div(c, a));
    const bool complex = d < 0;
    if (complex)
        d = std::fabs(d);
    d = Sqr(d);
    if (!complex && h < 0)
        d = -d;
    const double first = h + d;
    v.dialog.DialogValues[1] = Value(first);
    v.dialog.DialogValues[0] = Value(0);
    if (complex) {
        v.dialog.DialogValues[0] = Value(d);
        v.dialog.DialogValues[2] = Value(h);
    } else if (first == 0) {
        // A double root at 0: the product of the roots cannot give the second.
        v.dialog.DialogValues[2] = Value(h - d + 0.0);
    } else {
        v.dialog.DialogValues[2] = Value(Div(c, first * a));
    }
}

double cubeRoot(double x) { return x < 0 ? -Pow(-x, 1.0 / 3) : Pow(x, 1.0 / 3); }

} // namespace

void CalcPoly(Host &h, uint8_t &degree, double &x)
{
    VarPub &v = h.vp();
    if (degree < 1 || degree > 3)
        return;
    double f = coefficient(v, 0) + coefficient(v, 1) * x;
    if (degree >= 2)
        f += coefficient(v, 2) * Pow(x, 2);
    if (degree == 3)
        f += coefficient(v, 3) * Pow(x, 3);
    v.dialog.DialogValues[4] = Value(Checked(f));
}

void SolvePoly(Host &h, Value &degree)
{
    VarPub &v = h.vp();
    const double n = degree.toDouble();
    if (n == 1) {
        v.XReg = Value(Checked(Div(-coefficient(v, 0), coefficient(v, 1))) + 0.0);
    } else if (n == 2) {
        Quadratic(v, coefficient(v, 0), coefficient(v, 1), coefficient(v, 2));
    } else if (n == 3) {
        const double a = coefficient(v, 3), b = coefficient(v, 2), c = coefficient(v, 1), d = coefficient(v, 0);
        const double P = Div(3 * c - Div(Pow(b, 2), a), 9 * a);
        const double R = Div(Div(9 * b * c, a) - 27 * d - Div(2 * Pow(b, 3), Pow(a, 2)), 54 * a);
        const double D = Checked(Pow(R, 2) + Pow(P, 3));
        double y = 0;
        if (D >= 0) {
            const double q = Sqr(D);
            const double S = cubeRoot(R + q);
            const double T = R < q ? -Pow(q - R, 1.0 / 3) : Pow(R - q, 1.0 / 3);
            y = T + S;
        } else {
            const double t = Sqr(-Pow(P, 3));
            const double theta = MathFunctions::ArcCos(h, Div(R, t)) * (1.0 / 3);
            y = std::cos(theta) * 2 * Sqr(-P);
        }
        const double x1 = Checked(y - Div(b, 3 * a));
        const double ba = Div(b, a);
        Quadratic(v, Checked(x1 * (x1 + ba) + Div(c, a)), x1 + ba, 1);
        v.dialog.DialogValues[3] = Value(x1);
    }
}

} // namespace vel

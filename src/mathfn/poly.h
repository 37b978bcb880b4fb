#pragma once
// Evaluation and roots of polynomials of degree 1 to 3 for the polynomial
// dialog: the coefficients come in as values and the answers go back as
// values.
#include "platform/value.h"

#include <array>
#include <optional>

namespace vel {

// a0 + a1·x + a2·x² + a3·x³, of the given degree.
struct Polynomial {
    int degree = 0;
    std::array<double, 4> a{}; // a0 to a3
};

// The roots of a polynomial. Degree 1: its root in `first`. Degrees 2 and 3:
// two real roots in `first` and `second` with `imaginary` 0, or a complex
// pair second ± imaginary·j (imaginary > 0); degree 3 also its first real
// root in `third`.
struct PolyRoots {
    double imaginary = 0;
    double first = 0;
    double second = 0;
    double third = 0;
};

// f(x); empty for another degree than 1 to 3.
Value CalcPoly(const Polynomial &p, double x);
// Nothing for another degree than 1 to 3. A leading coefficient of 0 or an
// overflow raises the program's error number.
std::optional<PolyRoots> SolvePoly(const Polynomial &p);

} // namespace vel

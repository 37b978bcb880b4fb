#pragma once
// Evaluation and roots of polynomials of degree 1 to 3 for the polynomial
// dialog. Coefficients a0..a3 come in DialogValues(0..3); answers go back
// there (the root of a linear equation goes to XReg).
#include "platform/value.h"

#include <cstdint>

namespace vel {

class Host;

// DialogValues(4) := f(x). Any other degree than 1 to 3 changes nothing.
void CalcPoly(Host &h, uint8_t &degree, double &x);
// Real roots in DialogValues(1) and (2) with (0) = 0, or a complex pair with
// the real part in (2) and the imaginary part in (0); a cubic's first real
// root in (3).
void SolvePoly(Host &h, Value &degree);

} // namespace vel

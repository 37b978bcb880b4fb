#pragma once
// The public solvers of the engineering calculator dialogs. Each takes the
// row code of one accepted row (its value in XReg), keeps the rows between
// calls in VarPub::Solvers, and, once the rows it needs are in, writes its
// answers to DialogResult1 (and DialogResult2). XReg = 0 makes it start over.
// A zero divisor, a negative root or an overflow raises the program's error
// number (11, 5, 6) to the caller; no infinity or NaN is ever stored.
#include <cstdint>

namespace vel {

class Host;

// Four rows, two answers: P 1, I 2, E 4, R 8.
void calcOhms(Host &h, uint8_t &code);
// X 1, C 2, L 4, f 8, in the resonance units.
void calcResf(Host &h, uint8_t &code);
// Fo 1, BW 2, FL 4, FU 8, in one frequency unit.
void calcGeoMean(Host &h, uint8_t &code);
// One answer: Bm 1, E 2, f 4, Ae 8, n 16.
void calcBm(Host &h, uint8_t &code);
// H 1, n 2, I 4, le 8.
void calcH(Host &h, uint8_t &code);
// L 1, n 2, AL 4.
void calcInd(Host &h, uint8_t &code);
// µ 1, le 2, L 4, Ae 8, n 16.
void calcLmu(Host &h, uint8_t &code);

} // namespace vel

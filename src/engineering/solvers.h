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
// Series resonant circuit: Rp 1, C 2, L 4, Rs 6, f 8 (0 taken as 8); C 3,
// L 5, Rs 7, Rp 9 again after a solve. Answers in DialogValues 0 to 2.
void CalcSRC(Host &h, uint8_t &code);
// Parallel resonant circuit: RL 6, C 2, L 4, f 0; C 3, L 5, RL 7 again.
// Answers in DialogValues 0 to 4.
void CalcPRC(Host &h, uint8_t &code);
// Ladder network: frequency 6, then elements from the far end: parallel R 0,
// C 2, L 4; series R 1, C 3, L 5. After an element |Z| (ohms) goes to
// DialogResult2 and XReg, its angle to DialogResult1. A failed element
// leaves the ladder as it was.
void CalcLNW(Host &h, uint8_t &code);
// C core from D 1, E 2, F 4, G 8: Ae, le, weight, winding area and mean
// turn length in DialogValues 0 to 4.
void calcC_Core(Host &h, uint8_t &code);
// Temperature coefficient: R1 1, R2 2, T1 4, T2 8, alpha 16; code 1 with
// x = 0 resets. DialogResult2 = 1 refers alpha to 20 degrees C.
void TempCoRes(Host &h, uint8_t &code);

} // namespace vel

#pragma once
// The public solvers of the engineering calculator dialogs. Each takes one
// accepted row (its code and value), keeps the rows between calls in
// VarPub::Solvers, and, once the rows it needs are in, answers. x = 0 makes
// it start over, which never raises. A zero divisor, a negative root or an
// overflow raises the program's error number (11, 5, 6) to the caller; no
// infinity or NaN is ever stored.
#include "platform/value.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vel {

class Host;

// One accepted row and what the dialog knows of the others.
struct SolverCall {
    uint8_t code = 0; // the row's code
    double x = 0;     // its value
    bool allGiven = false; // every row the dialog asks for is in
    // The sum of the given rows' codes, as far as the dialog hands it over
    // (-1: none handed).
    int mask = -1;
    bool restart = false; // forget the rows given so far (magnetizing force)
    bool checked = false; // the dialog's check box: alpha referred to 20 degrees C
};

// What a call gives back; an empty value is no answer.
struct SolverAnswer {
    Value first, second; // the one or two answers
    std::array<Value, 5> values{}; // the circuit and C-core figures
    // A unit label the solver gives its figures, which the dialog returns as
    // the next tape line's label; empty: none.
    QString label{};
};

// Four rows, two answers: P 1, I 2, E 4, R 8.
SolverAnswer calcOhms(Host &h, const SolverCall &call);
// X 1, C 2, L 4, f 8, in the resonance units.
SolverAnswer calcResf(Host &h, const SolverCall &call);
// Fo 1, BW 2, FL 4, FU 8, in one frequency unit.
SolverAnswer calcGeoMean(Host &h, const SolverCall &call);
// One answer: Bm 1, E 2, f 4, Ae 8, n 16.
SolverAnswer calcBm(Host &h, const SolverCall &call);
// H 1, n 2, I 4, le 8.
SolverAnswer calcH(Host &h, const SolverCall &call);
// L 1, n 2, AL 4; answers only when all the givens are in.
SolverAnswer calcInd(Host &h, const SolverCall &call);
// µ 1, le 2, L 4, Ae 8, n 16.
SolverAnswer calcLmu(Host &h, const SolverCall &call);
// Series resonant circuit: Rp 1, C 2, L 4, Rs 6, f 8 (0 taken as 8); C 3,
// L 5, Rs 7, Rp 9 again after a solve. Answers in values 0 to 2.
SolverAnswer CalcSRC(Host &h, const SolverCall &call);
// Parallel resonant circuit: RL 6, C 2, L 4, f 0; C 3, L 5, RL 7 again.
// Answers in values 0 to 4.
SolverAnswer CalcPRC(Host &h, const SolverCall &call);
// Ladder network: frequency 6, then elements from the far end: parallel R 0,
// C 2, L 4; series R 1, C 3, L 5. After an element |Z| (ohms) is the
// second answer, its angle the first. A failed element leaves the ladder
// as it was.
SolverAnswer CalcLNW(Host &h, const SolverCall &call);
// C core from D 1, E 2, F 4, G 8: Ae, le, weight, winding area and mean
// turn length in values 0 to 4.
SolverAnswer calcC_Core(Host &h, const SolverCall &call);
// Temperature coefficient: R1 1, R2 2, T1 4, T2 8, alpha 16; code 0 or 1
// with x = 0 resets. Where the law's factor 1 + alpha * (a change of
// temperature) vanishes (tcFactorVanishes), a resistance divided by it, and a
// temperature found from a resistance given where it vanishes, raise
// division by zero; a resistance multiplied by it is 0.
SolverAnswer TempCoRes(Host &h, const SolverCall &call);
// Whether 1 + alpha * span is 0 at the precision alpha is held in: no larger
// than |span| times FLT_EPSILON of alpha, one to two steps of a single there
// (below the singles' normal range, their fixed step). Every alpha within
// half a step rounds to the one held, so the factor cannot be told from 0,
// and an answer divided by it has not one sound digit. alpha = 0 gives 1.
bool tcFactorVanishes(float alpha, double span);

// The dialogs' solver.
using Solver = SolverAnswer (*)(Host &, const SolverCall &);

} // namespace vel

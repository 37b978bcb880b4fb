#pragma once
// The bits of VarPub::PendingReset. Reset sets them all; each key or solver
// that collects operands over several presses owns one, and forgets what it
// collected the next time it runs (keys::takeReset).
#include <cstdint>

namespace vel::ResetBit {

enum : uint32_t {
    Board = 1u << 0,
    Chebyshev = 1u << 1,
    Impedance = 1u << 2,
    GeoMean = 1u << 3,
    Dates = 1u << 4,
    Ind = 1u << 5,
    Lmu = 1u << 6,
    Ohms = 1u << 7,
    Resf = 1u << 8,
    RtTriangle = 1u << 9,
    Parallel = 1u << 10,
    Triangle = 1u << 11,
    Quiz = 1u << 12,
    Lnw = 1u << 13,
    Prc = 1u << 14,
    Src = 1u << 15,
    Ccore = 1u << 16,
    CoreLoss = 1u << 17,
    PermVsDC = 1u << 18,
    FluxCap = 1u << 19,
    FluxTurns = 1u << 20,
    AirCoil = 1u << 21,
    Mtl = 1u << 22,
    PermVsB = 1u << 23,
    Butterworth = 1u << 24,
    Stats = 1u << 25,
    Q = 1u << 26,
    PowerLoss = 1u << 27,
    FilterCap = 1u << 28,
    LcFilter = 1u << 29,
    PermFromL = 1u << 30,
    All = 0x7FFFFFFFu,
};

} // namespace vel::ResetBit

#pragma once
// What the Magnetics keys keep between presses: their operand cycles, the
// coefficients of the last class used, and their option dialogs' choices.
#include "core/state/engkeys.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vel {

struct MagneticsKeys {
    collect::Cycle coreLoss, permVsB, permVsDC, fluxCap, fluxTurns, airCoil, permFromL, powerLoss, q, mtl;
    std::array<float, 3> coreLossCoef{};   // k, m, n of the last permeability class
    std::array<float, 4> permVsBCoef{};    // a0..a3
    bool permVsBKnown = false;             // a class has been given since start
    float aeLeRatio = 0;
    float airCoilFactor = 0;               // the length unit's factor, kept between presses
    // Q: the working values kept when no unit bit is set.
    float qFreqFactor = 0, qIndDivisor = 0;
    // The turn length: labels kept with the dimensions, their inch values, the bobbin's extra code.
    std::array<QString, 3> mtlLabels;
    std::array<float, 3> mtlInches{};
    bool mtlBobbin = false;
    // The option dialogs' choices.
    int QPermeability = 0;        // 0 until one is chosen
    double QDistributedCap = 0;   // farads
    int FerriteMaterial = 0;      // 1 to 7 (K, R, P, F, J, W, H); 0 until one is chosen
};

} // namespace vel

#pragma once
// What the electronics keys keep between presses: their operand cycles, the
// working values of the keys that solve in one press, and their option
// dialogs' choices.
#include <array>
#include <cstdint>

namespace vel {

namespace collect {

// What one key keeps between presses.
struct Cycle {
    std::array<double, 4> values{};
    uint8_t code = 0;      // the operand code of this press
    int sum = 0;           // codes given since the cycle began
    int16_t savedDepth = 0;
    uint8_t presses = 0;   // incomplete presses of this cycle (hand-back keys)
    uint8_t lastSolved = 0;

    void restart()
    {
        sum = 0;
        presses = 0;
        savedDepth = 0;
    }
};

} // namespace collect

struct LcFilterState {
    double Z = 0, omegaC = 0, omegaO = 0; // impedance, 2π·fc, 2π·fo
    double L = 0, C = 0;                  // the last answers
    bool highPass = false;
    uint8_t lastKind = 0;
};

struct TempRiseState {
    int16_t presses = 0;      // dimension presses towards one area
    int16_t entries = 0;      // their entries on the stack, which the area replaces
    float length = 0, width = 0, height = 0, diameter = 0;
};

// The option dialogs' form-level choices, kept between openings.
struct OptionDialogMemory {
    int32_t TempRiseDimBit = 0, TempRiseShapeBit = 0, TempRiseTempBit = 0;
    int32_t RhoUnitBit = 0;
    int32_t QFreqBit = 0, QIndBit = 0;
    int32_t MtlCoreBit = 0, MtlDimBit = 0, MtlLenBit = 0;
};

struct EngineeringKeys {
    collect::Cycle butterworth, chebyshev, filterCap, rho, parallelR, impedance;
    double chebyEpsilon = 0, chebyC3 = 0;
    double padZ1 = 0, padZ2 = 0; // the L-pad's higher and lower impedance
    float rhoFactor = 0;         // the length unit's factor, kept between presses
    LcFilterState lc;
    TempRiseState tempRise;
    OptionDialogMemory options;
};

} // namespace vel

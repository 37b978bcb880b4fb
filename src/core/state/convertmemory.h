#pragma once
// What the Convert keypad remembers of the converters: the factor and label
// a converter left for its button, the tooltip naming the stored conversion,
// and the switches that steer the temperature and density converters.
#include <QString>
#include <array>
#include <cstdint>

namespace vel {

struct ConvertMemory {
    double ConvertFactor = 0;               // the factor the converter just used
    std::array<double, 24> ConvertFactors{}; // per button
    std::array<QString, 24> ConvertLabels{};
    std::array<QString, 24> ConvertTips{};      // the tooltip of the stored conversion
    std::array<QString, 24> ConvertPlainTips{}; // the button's own tooltip while one is stored
    int32_t ConvertKeyMask = 0;
    bool NoConvertMark = false;
    bool TempConvertStored = false;
    bool ForceTempMode = false;
    bool ForceDensityMode = false;
};

} // namespace vel

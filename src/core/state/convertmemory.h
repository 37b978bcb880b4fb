#pragma once
// What the Convert keypad remembers of the converters: the factor and label
// a converter left for its button, the tooltip naming the stored conversion,
// and the switches that steer the temperature and density converters.
#include <QString>
#include <array>
#include <cstdint>

namespace vel {

// A converter window's choices, kept between openings for the life of the
// program: From and To unit per unit group, the group clicked last, and
// whether the window selects its last From unit again.
struct ConverterWindowMemory {
    std::array<int16_t, 3> FromUnit{};
    std::array<int16_t, 3> ToUnit{};
    int8_t Mode = -1;
    bool ReselectFrom = false; // single-group windows: loaded before and not cancelled since
};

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
    // The converter windows (frmForce keeps one per mode).
    static constexpr int kWindows = 19;
    std::array<ConverterWindowMemory, kWindows> Windows{};
    QString FromUnitName;      // the From unit of the last conversion
    int16_t SavedTempFrom = 0; // the temperature pair a plain press of its key repeats
    int16_t SavedTempTo = -1;
};

} // namespace vel

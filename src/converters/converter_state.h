#pragma once
// What the converters remember between openings, for the life of the
// program: each window's From and To units per group, whether it selects its
// last From unit again, and the temperature key's unit pair.
#include <QString>
#include <array>
#include <cstdint>

namespace vel {

struct ConverterWindowMemory {
    std::array<int16_t, 3> FromUnit{}; // per unit group
    std::array<int16_t, 3> ToUnit{};
    int8_t Mode = -1;          // the group clicked last
    bool ReselectFrom = false; // single-group windows: loaded before and not cancelled since
};

struct ConverterMemory {
    static constexpr int kWindows = 19;
    std::array<ConverterWindowMemory, kWindows> Windows{};
    QString FromUnitName;   // the From unit of the last conversion
    int16_t SavedTempFrom = 0; // the temperature key's repeated pair
    int16_t SavedTempTo = -1;
    // The last conversion cannot be repeated by a factor (fuel economy to
    // consumption or back): the key keeps what it held.
    bool NotRepeatable = false;
};

} // namespace vel

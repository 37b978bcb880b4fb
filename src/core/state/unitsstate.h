#pragma once
// The units resolvers' outputs: for each owner of a units word its part,
// the copy saved before a dialog changes it, its unit labels and factors,
// and what the resolvers wrote for the Engineering and Magnetics keys
// (tooltips, one caption, the skin choices).
#include <QString>
#include <array>
#include <cstdint>

namespace vel {

struct UnitsState {
    // UnitsWord: magnetizing force, flux density, air-core coil, geometric mean.
    int32_t HdcUnits = 0, HdcUnitsSaved = 0, BmUnits = 0, BmUnitsSaved = 0;
    int32_t LsUnits = 0, LsUnitsSaved = 0, FoUnits = 0, FoUnitsSaved = 0;
    QString HdcForceLabel, HdcLengthLabel, HdcCurrentLabel;
    QString BmFluxLabel, BmAreaLabel, BmFreqLabel, LsLengthLabel;
    float WaveformFactor = 0;
    bool ResolveUnitsCalled = false;
    // UnitsF3_1: L vs permeability, temperature rise, mean turn length.
    int32_t LvsMuUnits = 0, LvsMuUnitsSaved = 0, TempRiseUnits = 0, TempRiseUnitsSaved = 0;
    int32_t MtlUnits = 0, MtlUnitsSaved = 0;
    QString LvsMuAreaLabel, LvsMuLengthLabel, LvsMuIndLabel;
    QString TempRiseDimLabel, TempRiseAreaLabel, TempRiseTempLabel, MtlDimLabel;
    // UnitsF0_3: resistivity, filter capacitor, Ohm's law.
    int32_t RhoUnits = 0, PwrSupCapUnits = 0, PwrSupCapUnitsSaved = 0, OhmsUnits = 0, OhmsUnitsSaved = 0;
    QString RhoLengthUnit, RhoAreaLabel, PwrSupCapCapLabel, PwrSupCapFreqLabel;
    QString OhmsPowerLabel, OhmsCurrentLabel, OhmsVoltageLabel, OhmsResistanceLabel;
    // UnitsF3_3: C core, L vs turns squared, Q.
    int32_t CcoreUnits = 0, CcoreUnitsSaved = 0, LvsLoUnits = 0, LvsLoUnitsSaved = 0;
    int32_t QUnits = 0, QUnitsSaved = 0;
    QString CcoreDimLabel, LvsLoIndLabel, QFreqLabel, QIndLabel;
    // UnitsPW_1: the resonance dialogs, and the factors of their solvers.
    int32_t ResonanceUnits = 0, ResonanceUnitsSaved = 0;
    QString ResResistanceLabel, ResCapLabel, ResIndLabel, ResFreqLabel;
    double ResistanceFactor = 1, CapacitanceFactor = 1, InductanceFactor = 1, FrequencyFactor = 1;
    // What the resolvers last wrote for the Engineering and Magnetics keys;
    // laid on the buttons while that keypad is on show.
    std::array<QString, 24> EngUnitsTips{};
    std::array<QString, 24> MagUnitsTips{};
    std::array<QString, 24> MagUnitsCaptions{};
    // The option-dialog choices that some skin captions follow.
    QString TempRiseShape;   // "Cyl" or "Blk", set by resolveF3_1Units
    uint8_t MtlCoreType = 0; // 0 to 2, set by resolveF3_1Units
};

} // namespace vel

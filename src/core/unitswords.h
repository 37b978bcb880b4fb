#pragma once
// The layout of the five units words, written once: where each word is kept
// in the settings file, and its groups of bits, each owned by one dialog (the
// resonance groups by the four resonance dialogs at once). A group holds one
// set bit, its choice; option k of a dialog's group stands for bit first + k.
// Every reader of a word takes its bits from here: the resolvers, the
// dialogs' groups, the keys, start-up and the first-run words; the default a
// dialog saves replaces its owner's bits, found here, and no others.
#include "core/state/settings.h"
#include "core/state/unitsstate.h"

#include <cstdint>

namespace vel {

// The five units words of the settings file, each with its resolver.
enum class UnitsWordId { UnitsWord, UnitsF3_1, UnitsPW_1, UnitsF0_3, UnitsF3_3 };

// Where a word is kept: its record and SaveUnitsDefault's field selector
// (1 the record's L2, 2 its L1, 3 its currency).
struct UnitsWordSlot {
    int record;
    int which;
};

constexpr UnitsWordSlot unitsWordSlot(UnitsWordId word)
{
    switch (word) {
    case UnitsWordId::UnitsWord: return {1, 2};
    case UnitsWordId::UnitsF3_1: return {1, 1};
    case UnitsWordId::UnitsPW_1: return {1, 3};
    case UnitsWordId::UnitsF0_3: return {3, 2};
    case UnitsWordId::UnitsF3_3: return {3, 1};
    }
    return {0, 0};
}

// The word in memory.
constexpr int32_t SettingsState::*unitsWordField(UnitsWordId word)
{
    switch (word) {
    case UnitsWordId::UnitsWord: return &SettingsState::UnitsWord;
    case UnitsWordId::UnitsF3_1: return &SettingsState::UnitsF3_1;
    case UnitsWordId::UnitsPW_1: return &SettingsState::UnitsPW_1;
    case UnitsWordId::UnitsF0_3: return &SettingsState::UnitsF0_3;
    case UnitsWordId::UnitsF3_3: return &SettingsState::UnitsF3_3;
    }
    return nullptr;
}

inline constexpr UnitsWordId kUnitsWords[] = {UnitsWordId::UnitsWord, UnitsWordId::UnitsF3_1, UnitsWordId::UnitsPW_1,
                                              UnitsWordId::UnitsF0_3, UnitsWordId::UnitsF3_3};

// The dialogs that own groups of a word; each owner's groups lie in one word.
enum class UnitsOwner {
    Hdc, Bm, Ls, Fo,             // UnitsWord
    LvsMu, TempRise, Mtl,        // UnitsF3_1
    Resonance,                   // UnitsPW_1
    Rho, PwrSupCap, Ohms,        // UnitsF0_3
    Ccore, LvsLo, Q,             // UnitsF3_3
    Count
};

constexpr UnitsWordId wordOf(UnitsOwner owner)
{
    switch (owner) {
    case UnitsOwner::Hdc:
    case UnitsOwner::Bm:
    case UnitsOwner::Ls:
    case UnitsOwner::Fo: return UnitsWordId::UnitsWord;
    case UnitsOwner::LvsMu:
    case UnitsOwner::TempRise:
    case UnitsOwner::Mtl: return UnitsWordId::UnitsF3_1;
    case UnitsOwner::Resonance: return UnitsWordId::UnitsPW_1;
    case UnitsOwner::Rho:
    case UnitsOwner::PwrSupCap:
    case UnitsOwner::Ohms: return UnitsWordId::UnitsF0_3;
    case UnitsOwner::Ccore:
    case UnitsOwner::LvsLo:
    case UnitsOwner::Q:
    case UnitsOwner::Count: break;
    }
    return UnitsWordId::UnitsF3_3;
}

// An owner's part of its word, as the resolver last found it, and the copy
// of its bits as the settings file holds them (none for the resistivity
// units, which have no default).
struct UnitsPart {
    int32_t UnitsState::*part;
    int32_t UnitsState::*saved;
};

constexpr UnitsPart unitsPartOf(UnitsOwner owner)
{
    using U = UnitsState;
    switch (owner) {
    case UnitsOwner::Hdc: return {&U::HdcUnits, &U::HdcUnitsSaved};
    case UnitsOwner::Bm: return {&U::BmUnits, &U::BmUnitsSaved};
    case UnitsOwner::Ls: return {&U::LsUnits, &U::LsUnitsSaved};
    case UnitsOwner::Fo: return {&U::FoUnits, &U::FoUnitsSaved};
    case UnitsOwner::LvsMu: return {&U::LvsMuUnits, &U::LvsMuUnitsSaved};
    case UnitsOwner::TempRise: return {&U::TempRiseUnits, &U::TempRiseUnitsSaved};
    case UnitsOwner::Mtl: return {&U::MtlUnits, &U::MtlUnitsSaved};
    case UnitsOwner::Resonance: return {&U::ResonanceUnits, &U::ResonanceUnitsSaved};
    case UnitsOwner::Rho: return {&U::RhoUnits, nullptr};
    case UnitsOwner::PwrSupCap: return {&U::PwrSupCapUnits, &U::PwrSupCapUnitsSaved};
    case UnitsOwner::Ohms: return {&U::OhmsUnits, &U::OhmsUnitsSaved};
    case UnitsOwner::Ccore: return {&U::CcoreUnits, &U::CcoreUnitsSaved};
    case UnitsOwner::LvsLo: return {&U::LvsLoUnits, &U::LvsLoUnitsSaved};
    case UnitsOwner::Q: return {&U::QUnits, &U::QUnitsSaved};
    case UnitsOwner::Count: break;
    }
    return {nullptr, nullptr};
}

enum class UnitsGroup {
    // UnitsWord
    HdcForce, HdcLength, HdcCurrent, BmFlux, BmArea, BmFreq, BmWave, LsLength, FoFreq,
    // UnitsF3_1 (bits 11-16 unused)
    LvsMuArea, LvsMuLength, LvsMuInd, TempRiseDim, TempRiseShape, TempRiseTemp, MtlCore, MtlDim,
    MtlLen, // one bit: set for feet, clear for the dimension unit
    // UnitsPW_1 (bits 16-30 unused)
    ResResistance, ResCap, ResInd, ResFreq,
    // UnitsF0_3 (bits 4, 5 and 15 unused)
    RhoUnits, PwrSupCapCap, PwrSupCapFreq, OhmsPower, OhmsCurrent, OhmsVoltage, OhmsResistance,
    // UnitsF3_3
    CcoreDim, CcoreTurnLength, CcorePathArea, CcoreWindingArea, CcoreWeight, LvsLoInd, LvsLoFactor, QFreq, QInd,
    Count
};

struct UnitsGroupBits {
    UnitsOwner owner;
    int first;
    int count;
};

constexpr UnitsGroupBits bitsOf(UnitsGroup group)
{
    using O = UnitsOwner;
    switch (group) {
    case UnitsGroup::HdcForce: return {O::Hdc, 0, 5};
    case UnitsGroup::HdcLength: return {O::Hdc, 5, 4};
    case UnitsGroup::HdcCurrent: return {O::Hdc, 9, 2};
    case UnitsGroup::BmFlux: return {O::Bm, 11, 4};
    case UnitsGroup::BmArea: return {O::Bm, 15, 4};
    case UnitsGroup::BmFreq: return {O::Bm, 19, 2};
    case UnitsGroup::BmWave: return {O::Bm, 21, 2};
    case UnitsGroup::LsLength: return {O::Ls, 23, 4};
    case UnitsGroup::FoFreq: return {O::Fo, 27, 4};
    case UnitsGroup::LvsMuArea: return {O::LvsMu, 0, 4};
    case UnitsGroup::LvsMuLength: return {O::LvsMu, 4, 4};
    case UnitsGroup::LvsMuInd: return {O::LvsMu, 8, 3};
    // The temperature-rise key knows inches, millimetres and centimetres
    // only: three bits, and the bits after them belong to the shape.
    case UnitsGroup::TempRiseDim: return {O::TempRise, 17, 3};
    case UnitsGroup::TempRiseShape: return {O::TempRise, 20, 2};
    case UnitsGroup::TempRiseTemp: return {O::TempRise, 22, 2};
    case UnitsGroup::MtlCore: return {O::Mtl, 24, 3};
    case UnitsGroup::MtlDim: return {O::Mtl, 27, 3};
    case UnitsGroup::MtlLen: return {O::Mtl, 30, 1};
    case UnitsGroup::ResResistance: return {O::Resonance, 0, 4};
    case UnitsGroup::ResCap: return {O::Resonance, 4, 5};
    case UnitsGroup::ResInd: return {O::Resonance, 9, 3};
    case UnitsGroup::ResFreq: return {O::Resonance, 12, 4};
    case UnitsGroup::RhoUnits: return {O::Rho, 0, 4};
    case UnitsGroup::PwrSupCapCap: return {O::PwrSupCap, 6, 5};
    case UnitsGroup::PwrSupCapFreq: return {O::PwrSupCap, 11, 4};
    case UnitsGroup::OhmsPower: return {O::Ohms, 16, 4};
    case UnitsGroup::OhmsCurrent: return {O::Ohms, 20, 3};
    case UnitsGroup::OhmsVoltage: return {O::Ohms, 23, 4};
    case UnitsGroup::OhmsResistance: return {O::Ohms, 27, 4};
    case UnitsGroup::CcoreDim: return {O::Ccore, 0, 4};
    case UnitsGroup::CcoreTurnLength: return {O::Ccore, 4, 3};
    case UnitsGroup::CcorePathArea: return {O::Ccore, 7, 4};
    case UnitsGroup::CcoreWindingArea: return {O::Ccore, 11, 5};
    case UnitsGroup::CcoreWeight: return {O::Ccore, 16, 2};
    case UnitsGroup::LvsLoInd: return {O::LvsLo, 18, 4};
    case UnitsGroup::LvsLoFactor: return {O::LvsLo, 22, 3};
    case UnitsGroup::QFreq: return {O::Q, 25, 3};
    case UnitsGroup::QInd: return {O::Q, 28, 3};
    case UnitsGroup::Count: break;
    }
    return {O::Count, 0, 0};
}

constexpr UnitsWordId wordOf(UnitsGroup group) { return wordOf(bitsOf(group).owner); }

// Every bit of the group.
constexpr int32_t unitsGroupMask(UnitsGroup group)
{
    const UnitsGroupBits b = bitsOf(group);
    return int32_t(((uint64_t(1) << b.count) - 1) << b.first);
}

// The bit of the group's option k.
constexpr int32_t unitsBit(UnitsGroup group, int option = 0)
{
    return int32_t(uint32_t(1) << (bitsOf(group).first + option));
}

// The first option set in bits first .. first + count - 1 (the lowest wins),
// or -1 when none is.
constexpr int unitsChoice(int32_t word, int first, int count)
{
    for (int k = 0; k < count; ++k)
        if (word & int32_t(uint32_t(1) << (first + k)))
            return k;
    return -1;
}

// The group's choice in a word or a part.
constexpr int unitsChoice(int32_t word, UnitsGroup group)
{
    const UnitsGroupBits b = bitsOf(group);
    return unitsChoice(word, b.first, b.count);
}

// The first-run words: one option chosen in every group (the mean-turn
// length's one bit, "feet", clear).
struct UnitsChoice {
    UnitsGroup group;
    int option;
};
inline constexpr UnitsChoice kFirstRunUnits[] = {
    {UnitsGroup::HdcForce, 0},      {UnitsGroup::HdcLength, 0},    {UnitsGroup::HdcCurrent, 0},
    {UnitsGroup::BmFlux, 0},        {UnitsGroup::BmArea, 0},       {UnitsGroup::BmFreq, 0},
    {UnitsGroup::BmWave, 0},        {UnitsGroup::LsLength, 0},     {UnitsGroup::FoFreq, 0},
    {UnitsGroup::LvsMuArea, 0},     {UnitsGroup::LvsMuLength, 0},  {UnitsGroup::LvsMuInd, 1},
    {UnitsGroup::TempRiseDim, 0},   {UnitsGroup::TempRiseShape, 0}, {UnitsGroup::TempRiseTemp, 0},
    {UnitsGroup::MtlCore, 0},       {UnitsGroup::MtlDim, 0},       {UnitsGroup::ResResistance, 1},
    {UnitsGroup::ResCap, 2},        {UnitsGroup::ResInd, 1},       {UnitsGroup::ResFreq, 0},
    {UnitsGroup::RhoUnits, 0},      {UnitsGroup::PwrSupCapCap, 2}, {UnitsGroup::PwrSupCapFreq, 0},
    {UnitsGroup::OhmsPower, 1},     {UnitsGroup::OhmsCurrent, 2},  {UnitsGroup::OhmsVoltage, 2},
    {UnitsGroup::OhmsResistance, 1}, {UnitsGroup::CcoreDim, 0},    {UnitsGroup::CcoreTurnLength, 0},
    {UnitsGroup::CcorePathArea, 0}, {UnitsGroup::CcoreWindingArea, 1}, {UnitsGroup::CcoreWeight, 0},
    {UnitsGroup::LvsLoInd, 1},      {UnitsGroup::LvsLoFactor, 0},  {UnitsGroup::QFreq, 0},
    {UnitsGroup::QInd, 1},
};

constexpr int32_t firstRunUnits(UnitsWordId word)
{
    int32_t bits = 0;
    for (const UnitsChoice &c : kFirstRunUnits)
        if (wordOf(c.group) == word)
            bits |= unitsBit(c.group, c.option);
    return bits;
}

// Every bit of the owner's groups.
constexpr int32_t unitsOwnerBits(UnitsOwner owner)
{
    int32_t mask = 0;
    for (int g = 0; g < int(UnitsGroup::Count); ++g)
        if (bitsOf(UnitsGroup(g)).owner == owner)
            mask |= unitsGroupMask(UnitsGroup(g));
    return mask;
}

// The bits of the owners that the given bits belong to, in the word kept in
// record / field selector (the bits themselves where no word is kept there):
// a default saved replaces these.
constexpr int32_t unitsOwnerMask(int record, int which, int32_t bits)
{
    bool kept = false;
    int32_t mask = 0;
    for (int o = 0; o < int(UnitsOwner::Count); ++o) {
        const UnitsWordSlot slot = unitsWordSlot(wordOf(UnitsOwner(o)));
        if (slot.record != record || slot.which != which)
            continue;
        kept = true;
        if (const int32_t owner = unitsOwnerBits(UnitsOwner(o)); owner & bits)
            mask |= owner;
    }
    return kept ? mask : bits;
}

} // namespace vel

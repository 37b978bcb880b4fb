#pragma once
// The layout of the five units words, written once: where each word is kept
// in the settings file, and its groups of bits, each owned by one dialog (the
// resonance groups by the four resonance dialogs at once). A group holds one
// set bit, its choice; option k of a dialog's group stands for bit first + k.
// The option dialogs name their groups here, and the default a dialog saves
// replaces its owner's bits, found here, and no others.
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

// Every bit of the group.
constexpr int32_t unitsGroupMask(UnitsGroup group)
{
    const UnitsGroupBits b = bitsOf(group);
    return int32_t(((uint64_t(1) << b.count) - 1) << b.first);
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

#pragma once
// The five units words: each group of bits holds one chosen option; the
// resolvers turn a word into its owners' parts, unit labels, factors and
// the tooltips (and one caption) of the keys that use them.
#include "engineering/keyfunctions.h"

#include <cstdint>

namespace vel {

// The first option set in bits first .. first + count - 1 (the lowest wins),
// or -1 when none is.
int unitsChoice(int32_t word, int first, int count);

// The resolvers proper are declared in keyfunctions.h; the main window's
// procedures of the same names run them and lay the results on the keys of
// the keypad on show.

// The unit factors of the resonance solvers, from ResonanceUnits.
void ResolveSRCUnits(Host &h);
// The factors of the filter-capacitor key, from PwrSupCapUnits.
void ResolveCm(Host &h);

} // namespace vel

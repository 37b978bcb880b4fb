#pragma once
// The five units words: each group of bits holds one chosen option; the
// resolvers turn a word into its owners' parts, unit labels, factors and
// the tooltips (and one caption) of the keys that use them.
#include "core/unitswords.h"
#include "engineering/engineeringkeys.h"

#include <cstdint>

namespace vel {

// The resolvers proper are declared in engineeringkeys.h; the main window's
// procedures of the same names run them and lay the results on the keys of
// the keypad on show.

// The unit factors of the resonance solvers, from ResonanceUnits.
void ResolveSRCUnits(Host &h);
// The factors of the filter-capacitor key, from PwrSupCapUnits.
void ResolveCm(Host &h);

class DialogHost;
// A dialog's Default: the "SAVE!" question; on Yes its bits replace its
// saved copy in the word's field of the settings file, and the word takes
// the field. True when saved.
bool askSaveUnitsDefault(DialogHost &h, int32_t &word, int32_t &saved, int32_t bits, int record, int field);

} // namespace vel

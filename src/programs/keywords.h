#pragma once
// The calculator keywords of keystroke programs: each names the key a user
// would press and the modifier held for it. One table, searched in order.
#include <QString>
#include <span>

namespace vel {

enum class KeyStep {
    Kill,    // the F11 button
    Reset,   // the Reset key
    Drop, XchgY, Chs, LastX, Enter,
    Sto, Rcl,
    Deg, Rad, Grad,
    Format,  // arg: the display-format option 0 to 2
    Math,    // arg: the operator key 0 to 3
    Key,     // a function button: keypad and arg (its index)
};

struct Keyword {
    const char *word;
    KeyStep step;
    int keypad;   // for KeyStep::Key
    int arg;
    int modifier; // -1: the modifier is left as it is
    bool resetFlag = false; // reset and aset: the initialisation they start stays quiet
};

std::span<const Keyword> programKeywords();
// The row of a word (lower case), or null when the word is no keyword.
const Keyword *findKeyword(const QString &word);

} // namespace vel

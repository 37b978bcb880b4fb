#pragma once
// What the tip window remembers for the whole run: the tip on show and the
// tips already seen, so that a later opening does not repeat them.
#include <vector>

namespace vel {

struct TipMemory {
    int CurrentTipIndex = 0;
    std::vector<unsigned char> TipShown = std::vector<unsigned char>(127, 0);
};

} // namespace vel

#pragma once

namespace vel {

// Maps the font faces the program names to the faces installed here.
void installFontSubstitutions();

} // namespace vel

#pragma once
// The arc dialog's solver: from two of chord AB, radius r, central angle and
// arc length s, the other two and the sector, triangle and segment areas.
#include <array>
#include <cstdint>
#include <optional>

namespace vel {

class Host;

// Pair codes of the given rows.
enum ArcPair : uint8_t { RAngle = 0, ABr = 1, ABAngle = 2, Rs = 4, ABs = 5, AngleS = 6 };

// An arc in the dialog's row order: chord AB, radius r, central angle (in the
// calculator's angle mode), arc length s, and the sector, triangle and
// segment areas.
using ArcValues = std::array<double, 7>;

// `first` and `second` are the given rows' values in row order (AB, r, angle,
// s), the angle in the calculator's angle mode; the angle mode is read from
// h. None, after its message, when no arc follows; then badRow, when given,
// is the row the message names alone (0 to 3), or -1 when it is the pair.
std::optional<ArcValues> SolveArc(Host &h, uint8_t pair, double first, double second, int *badRow = nullptr);

// The angle in radians of the arc whose chord is k times its length
// (2 / pi <= k < 1), by the bracketing search and, where that stops short
// of the angle, bisection.
double arcAngleFromRatio(Host &h, double k);

} // namespace vel

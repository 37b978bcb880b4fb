#pragma once
// The program's own version numbers.
namespace vel {
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
} // namespace vel

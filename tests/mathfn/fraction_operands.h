#pragma once
// Ordinary numbers with a fraction past what 15 significant digits hold, as
// the base keys read them, computed or typed, and the whole value each is to
// give.
#include <QString>

#include <cmath>
#include <cstdint>

namespace vel::test {

struct FractionOperand {
    uint64_t whole;
    const char *fraction; // typed after the whole part and added to it
    double value() const { return double(whole) + QString::fromLatin1(fraction).toDouble(); }
};

// Made by decimal arithmetic, so held as doubles; near 2^53, 2^63 and 2^64
// the double has no room left for the fraction.
inline constexpr FractionOperand kFractionOperands[] = {
    {2251799813685248ULL, "0.5"},  // 2^51 + .5: a tie, to the even 2^51
    {2251799813685249ULL, "0.5"},  // a tie, up to the even one
    {4503599627370495ULL, "0.5"},  // 2^52 - .5, the last tie a double holds
    {1000000000000000ULL, "0.25"}, // 10^15 + .25, down
    {1234567890123456ULL, "0.75"}, // up
    {12345678901232ULL, "0.5"},    // 16 characters with its point: a tie, to the even one
    {(1ULL << 53) - 1, "0.5"},     // the sum is 2^53
    {(1ULL << 63) + 4096, "0.75"}, // near 2^63: the fraction is lost in the sum
    {~uint64_t(0) - 2047, "0.25"}, // the largest double below 2^64
};

// Numbers typed, so the keys read the entry's text: each gives the whole
// value the text writes, a tie to even, whatever the length of the text.
struct TypedOperand {
    const char *text;
    uint64_t whole;
};

inline constexpr TypedOperand kTypedFractions[] = {
    {"1234567890122.50", 1234567890122ULL},          // a tie in 16 characters, to the even one
    {"1234567890122.5", 1234567890122ULL},           // the same in 15
    {"112589990684262.499", 112589990684262ULL},     // 19 characters
    {"112589990684262.4999", 112589990684262ULL},    // 20
    {"112589990684262.49999", 112589990684262ULL},   // 21
    {"112589990684262.499999999", 112589990684262ULL}, // 25
    {"3.1415926535897932384", 3},                    // twenty digits of pi
    {"18446744073709551614.5", ~uint64_t(0) - 1},    // a tie next to 2^64, to the even one
    {"18446744073709551615.4", ~uint64_t(0)},        // 2^64 - 1, down
};

// The whole value of d rounded half to even, worked out in exact integers
// from its exact binary value.
inline unsigned __int128 roundedHalfToEven(double d)
{
    const double whole = std::floor(d);
    const auto n = static_cast<unsigned __int128>(whole);
    const double fraction = d - whole; // exact: d has no bits below its ulp
    if (fraction != 0.5)
        return fraction < 0.5 ? n : n + 1;
    return n + (n & 1);
}

} // namespace vel::test

#pragma once
// A running sum of products of doubles kept without rounding, so that taking
// a term out again restores the sum exactly, whatever came between. Every
// product of two doubles is a whole multiple of 2^-2148; the sum is held as
// that multiple, a two's-complement integer wide enough for any finite double.
#include <array>
#include <cstdint>

namespace vel {

class ExactSum {
public:
    static constexpr int kWords = 50;
    using Words = std::array<uint64_t, kWords>;

    // Adds (or takes out) a * b; ErrOverflow when the product is no double.
    void add(double a, double b, bool subtract = false);
    // The sum rounded to the nearest double (infinite when beyond them).
    double value() const;
    bool operator==(const ExactSum &) const = default;

    // n * squares - sum * sum, the spread of the terms of `sum` times their
    // count, exactly, returned as mantissa * 2^exponent (mantissa rounded to
    // a double in [0.5, 1), or 0).
    static double spread(int n, const ExactSum &sum, const ExactSum &squares, int *exponent);

private:
    Words words_{};
};

} // namespace vel

// Exact sums of products: fixed-point integers in units of 2^-2148, the
// smallest step of a product of two doubles.
#include "platform/exactsum.h"

#include "platform/vberror.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace vel {

namespace {

constexpr int kUnit = -2148;

template <size_t N> using Big = std::array<uint64_t, N>;
using Wide128 = unsigned __int128;

template <size_t N> bool isNegative(const Big<N> &w) { return (w[N - 1] >> 63) != 0; }

template <size_t N> void negate(Big<N> &w)
{
    bool carry = true;
    for (uint64_t &x : w) {
        x = ~x + (carry ? 1 : 0);
        carry = carry && x == 0;
    }
}

template <size_t N> void addTo(Big<N> &a, const Big<N> &b)
{
    Wide128 carry = 0;
    for (size_t k = 0; k < N; ++k) {
        carry += Wide128(a[k]) + b[k];
        a[k] = uint64_t(carry);
        carry >>= 64;
    }
}

// Sign-extended into more words.
template <size_t M, size_t N> Big<M> widen(const Big<N> &w)
{
    Big<M> out;
    out.fill(isNegative(w) ? ~uint64_t(0) : 0);
    for (size_t k = 0; k < N; ++k)
        out[k] = w[k];
    return out;
}

// The product modulo 2^(64 N), which is the signed product when it fits.
template <size_t N> Big<N> multiply(const Big<N> &a, const Big<N> &b)
{
    Big<N> out{};
    for (size_t i = 0; i < N; ++i) {
        if (a[i] == 0)
            continue;
        Wide128 carry = 0;
        for (size_t j = 0; i + j < N; ++j) {
            carry += Wide128(a[i]) * b[j] + out[i + j];
            out[i + j] = uint64_t(carry);
            carry >>= 64;
        }
    }
    return out;
}

template <size_t N> Big<N> shiftedLeft(const Big<N> &w, int bits)
{
    Big<N> out{};
    const size_t words = size_t(bits / 64);
    const int bit = bits % 64;
    for (size_t k = N; k-- > words;) {
        const size_t from = k - words;
        out[k] = w[from] << bit;
        if (bit != 0 && from > 0)
            out[k] |= w[from - 1] >> (64 - bit);
    }
    return out;
}

// Rounds w * 2^unit to a double, returned as mantissa in [0.5, 1) (signed)
// and exponent; 0 for 0.
template <size_t N> double roundToDouble(Big<N> w, int unit, int *exponent)
{
    *exponent = 0;
    const bool negative = isNegative(w);
    if (negative)
        negate(w);
    size_t top = N;
    while (top > 0 && w[top - 1] == 0)
        --top;
    if (top == 0)
        return 0;
    // The highest 64 bits, with a sticky bit for anything below them, round
    // correctly in the conversion.
    const int high = int(64 * (top - 1)) + 63 - std::countl_zero(w[top - 1]);
    const int start = std::max(0, high - 63);
    const size_t word = size_t(start / 64);
    const int bit = start % 64;
    uint64_t bits = w[word] >> bit;
    if (bit != 0 && word + 1 < N)
        bits |= w[word + 1] << (64 - bit);
    bool sticky = bit != 0 && (w[word] & ((uint64_t(1) << bit) - 1)) != 0;
    for (size_t k = 0; k < word && !sticky; ++k)
        sticky = w[k] != 0;
    int e = 0;
    const double mantissa = std::frexp(double(bits | (sticky ? 1 : 0)), &e);
    *exponent = e + start + unit;
    return negative ? -mantissa : mantissa;
}

// x = m * 2^e with m a whole number below 2^53 and e >= -1074.
void split(double x, uint64_t *m, int *e)
{
    int exponent = 0;
    const double f = std::frexp(std::fabs(x), &exponent);
    *m = uint64_t(std::ldexp(f, 53));
    *e = exponent - 53;
    if (*e < -1074) { // subnormal: its low bits are zero
        *m >>= -1074 - *e;
        *e = -1074;
    }
}

} // namespace

void ExactSum::add(double a, double b, bool subtract)
{
    if (!std::isfinite(a * b))
        raise(ErrOverflow);
    if (a == 0 || b == 0)
        return;
    uint64_t ma = 0, mb = 0;
    int ea = 0, eb = 0;
    split(a, &ma, &ea);
    split(b, &mb, &eb);
    const Wide128 product = Wide128(ma) * mb;
    const int shift = ea + eb - kUnit;
    const int bit = shift % 64;
    const auto lo = uint64_t(product), hi = uint64_t(product >> 64);
    Words term{};
    const size_t word = size_t(shift / 64);
    const uint64_t parts[3] = {lo << bit, bit == 0 ? hi : (lo >> (64 - bit)) | (hi << bit),
                               bit == 0 ? 0 : hi >> (64 - bit)};
    for (size_t k = 0; k < 3; ++k)
        if (word + k < kWords)
            term[word + k] = parts[k];
    if (subtract != ((a < 0) != (b < 0)))
        negate(term);
    Words sum = words_;
    addTo(sum, term);
    const Words before = words_;
    words_ = sum;
    if (!std::isfinite(value())) {
        words_ = before;
        raise(ErrOverflow);
    }
}

double ExactSum::value() const
{
    int e = 0;
    const double mantissa = roundToDouble(words_, kUnit, &e);
    return std::ldexp(mantissa, e);
}

double ExactSum::spread(int n, const ExactSum &sum, const ExactSum &squares, int *exponent)
{
    // sum^2 is in units of 2^(2 kUnit): squares times n are shifted to them.
    constexpr size_t kWide = 2 * kWords + 4;
    const Big<kWide> s = widen<kWide>(sum.words_);
    Big<kWide> d = multiply(s, s);
    negate(d);
    Big<kWide> count{};
    count[0] = uint64_t(std::abs(n));
    Big<kWide> q = multiply(count, shiftedLeft(widen<kWide>(squares.words_), -kUnit));
    if (n < 0)
        negate(q);
    addTo(d, q);
    return roundToDouble(d, 2 * kUnit, exponent);
}

} // namespace vel

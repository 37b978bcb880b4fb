#pragma once
// Units words written as the bits they hold.
#include <cstdint>
#include <initializer_list>

namespace vel::test {

constexpr int32_t bits(std::initializer_list<int> list)
{
    int32_t w = 0;
    for (int b : list)
        w |= int32_t(uint32_t(1) << b);
    return w;
}

constexpr int32_t range(int first, int last)
{
    int32_t w = 0;
    for (int b = first; b <= last; ++b)
        w |= int32_t(uint32_t(1) << b);
    return w;
}

} // namespace vel::test

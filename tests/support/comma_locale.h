#pragma once
// The comma locale for one test: ',' separates decimals, '.' groups; the '.'
// locale comes back when the test ends.
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"

namespace vel::test {

struct CommaLocale {
    explicit CommaLocale(Host &host)
    {
        host.vp().DecimalSep = 44;
        setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    }
    ~CommaLocale() { setNumLocale({QLatin1Char('.'), QLatin1Char(',')}); }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;
};

} // namespace vel::test

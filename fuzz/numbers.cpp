#include "targets.h"

#include "platform/numtext.h"
#include "platform/value.h"
#include "platform/vberror.h"

#include <QString>
#include <cmath>
#include <cstdlib>

namespace vel::fuzz {

void numberReaders(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    // The first byte picks the locale and a digit count; the rest is the text.
    const bool comma = data[0] & 1;
    const int digits = (data[0] >> 1) % 16;
    setNumLocale(comma ? NumLocale{QLatin1Char(','), QLatin1Char('.')} : NumLocale{});
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    double d = 0;
    const bool ok = tryTextToNum(text, &d);
    try {
        const double e = textToNum(text);
        if (!ok || !(e == d || (std::isnan(e) && std::isnan(d))))
            std::abort(); // the two readers must agree
        if (!std::isfinite(e))
            std::abort(); // a reader never hands out an infinity or a NaN
        // What is written can be read back.
        const QString back = numToText(e);
        if (textToNum(back) != e && std::fabs(textToNum(back) - e) > std::fabs(e) * 1e-14)
            std::abort();
        formatSci(e, digits);
        formatFixed(std::fmod(e, 1e15), digits, QLatin1Char('.'));
        formatThousands(int64_t(std::fmod(e, 9e18)), QLatin1Char(','));
        formatBlankGroups(int64_t(std::fmod(e, 9e18)));
        fractionDigits(std::fabs(std::fmod(e, 1.0)), digits);
        roundHalfEven(e, digits);
        cInt(std::fmod(e, 32768.0));
    } catch (const VbError &err) {
        if (ok && err.number() == ErrTypeMismatch)
            std::abort();
    }
    try {
        const double v = valOf(text);
        if (!std::isfinite(v))
            std::abort();
    } catch (const VbError &) {
    }
    setNumLocale({});
}

} // namespace vel::fuzz

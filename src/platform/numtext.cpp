#include "platform/numtext.h"

#include "platform/vberror.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vel {

namespace {

NumLocale g_locale;

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The character conversions below are locale-independent on purpose: the
// C library's printf/strtod follow LC_NUMERIC, which the toolkit sets from
// the system, while these rules follow numLocale() only.
std::string toChars(double d, std::chars_format fmt, int precision)
{
    // Fixed form of a large double needs up to 309 integer digits.
    std::vector<char> buf(static_cast<size_t>(precision) + 340);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), d, fmt, precision);
    return std::string(buf.data(), r.ptr);
}

enum class Conv { Ok, Overflow };

// Parses an already validated number "[-]int[.frac][e[-]exp]" (int may be
// empty). A result beyond the double range is an overflow when the decimal
// magnitude is positive and zero otherwise.
Conv convert(bool neg, const std::string &intDigits, const std::string &fracDigits,
             bool expNeg, const std::string &expDigits, double *out)
{
    std::string s;
    if (neg)
        s += '-';
    s += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty())
        s += '.' + fracDigits;
    if (!expDigits.empty())
        s += std::string(expNeg ? "e-" : "e") + expDigits;

    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc()) {
        *out = v;
        return Conv::Ok;
    }

    // Out of range: work out which side. Saturate the exponent; it only
    // needs to decide a sign.
    long long e = 0;
    for (char c : expDigits) {
        e = e * 10 + (c - '0');
        if (e > 1000000000LL)
            break;
    }
    if (expNeg)
        e = -e;
    size_t lead = intDigits.find_first_not_of('0');
    long long magnitude;
    if (lead != std::string::npos) {
        magnitude = static_cast<long long>(intDigits.size() - lead) + e;
    } else {
        size_t fracLead = fracDigits.find_first_not_of('0');
        magnitude = (fracLead == std::string::npos ? 0 : -static_cast<long long>(fracLead)) + e;
    }
    if (magnitude > 0)
        return Conv::Overflow;
    *out = 0.0;
    return Conv::Ok;
}

} // namespace

std::optional<NumberParts> splitNumberText(const QString &text)
{
    const QString s = text.trimmed();
    const QChar dec = g_locale.decimal;
    const bool groups = g_locale.thousands != dec;
    const QChar thou = g_locale.thousands;

    NumberParts p;
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        p.negative = s[i] == QLatin1Char('-');
        ++i;
    }

    for (; i < n; ++i) {
        if (isAsciiDigit(s[i]))
            p.intDigits += static_cast<char>(s[i].unicode());
        else if (groups && s[i] == thou && !p.intDigits.empty() && isAsciiDigit(s[i - 1]))
            continue;
        else
            break;
    }
    if (i < n && s[i] == dec) {
        for (++i; i < n && isAsciiDigit(s[i]); ++i)
            p.fracDigits += static_cast<char>(s[i].unicode());
    }
    if (p.intDigits.empty() && p.fracDigits.empty())
        return std::nullopt;

    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            p.expNegative = s[i] == QLatin1Char('-');
            ++i;
        }
        for (; i < n && isAsciiDigit(s[i]); ++i)
            p.expDigits += static_cast<char>(s[i].unicode());
        if (p.expDigits.empty())
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return p;
}

namespace {

// CDbl's reading. Answers 0 on success, else the error number.
int parseLocaleNumber(const QString &text, double *out)
{
    const std::optional<NumberParts> p = splitNumberText(text);
    if (!p)
        return ErrTypeMismatch;
    if (convert(p->negative, p->intDigits, p->fracDigits, p->expNegative, p->expDigits, out) == Conv::Overflow)
        return ErrOverflow;
    return 0;
}

// Digits of |i| as text, safe for INT64_MIN.
std::string magnitudeDigits(int64_t i)
{
    uint64_t m = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    return std::to_string(m);
}

} // namespace

const NumLocale &numLocale() { return g_locale; }

void setNumLocale(const NumLocale &loc) { g_locale = loc; }

namespace {

// CStr's layout of a number's significant digits (no trailing zeros) and
// decimal exponent: plain from 1e-4 up to below 1e15, exponent form beyond.
QString layoutDigits(bool negative, const std::string &digits, int exp)
{
    const QChar dec = g_locale.decimal;
    QString out;
    if (negative)
        out += QLatin1Char('-');
    if (exp >= -4 && exp < 15) {
        if (exp >= 0) {
            const size_t intLen = static_cast<size_t>(exp) + 1;
            if (digits.size() <= intLen) {
                out += QString::fromLatin1(digits) + QString(intLen - digits.size(), QLatin1Char('0'));
            } else {
                out += QString::fromLatin1(digits.substr(0, intLen)) + dec
                    + QString::fromLatin1(digits.substr(intLen));
            }
        } else {
            out += QLatin1Char('0') + QString(dec) + QString(-exp - 1, QLatin1Char('0'))
                + QString::fromLatin1(digits);
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += dec + QString::fromLatin1(digits.substr(1));
        out += exp < 0 ? QLatin1String("E-") : QLatin1String("E+");
        const int a = exp < 0 ? -exp : exp;
        if (a < 10)
            out += QLatin1Char('0');
        out += QString::number(a);
    }
    return out;
}

// The digits and exponent of a scientific text "d[.ddd]e±x".
QString layoutScientific(bool negative, const std::string &s)
{
    const size_t ePos = s.find('e');
    std::string digits = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    const int exp = std::stoi(s.substr(ePos + 1));
    digits.erase(digits.find_last_not_of('0') + 1);
    return layoutDigits(negative, digits, exp);
}

} // namespace

QString numToText(double d)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    if (d == 0)
        return QStringLiteral("0");
    // "d.dddddddddddddde±x": 15 significant digits, correctly rounded.
    return layoutScientific(d < 0, toChars(std::fabs(d), std::chars_format::scientific, 14));
}

QString numToTextExact(double d)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    if (d == 0)
        return QStringLiteral("0");
    // The fewest digits that read back as d.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    return layoutScientific(d < 0, std::string(buf, r.ptr));
}

double textToNum(const QString &s)
{
    double v = 0;
    if (int err = parseLocaleNumber(s, &v))
        raise(err);
    return v;
}

bool tryTextToNum(const QString &s, double *out)
{
    double v = 0;
    if (parseLocaleNumber(s, &v) != 0)
        return false;
    if (out)
        *out = v;
    return true;
}

QString withExponentDigits(const QString &typed)
{
    return typed.endsWith(QLatin1Char('e'), Qt::CaseInsensitive) ? typed + QLatin1Char('0') : typed;
}

double valOf(const QString &text)
{
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n')
            continue;
        // Anything outside ASCII ends the number, like any other letter.
        s += u < 0x80 ? static_cast<char>(u) : '\x01';
    }

    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    std::string intDigits, fracDigits, expDigits;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i)
        intDigits += s[i];
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isAsciiDigit(s[i]); ++i)
            fracDigits += s[i];
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    bool expNeg = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        bool en = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            en = s[j] == '-';
            ++j;
        }
        // An exponent mark without digits is simply where the number ends.
        for (; j < s.size() && isAsciiDigit(s[j]); ++j)
            expDigits += s[j];
        if (!expDigits.empty())
            expNeg = en;
    }

    double v = 0;
    if (convert(neg, intDigits, fracDigits, expNeg, expDigits, &v) == Conv::Overflow)
        raise(ErrOverflow);
    return v;
}

double roundHalfEven(double d, int places)
{
    if (places < 0)
        raise(ErrIllegalCall);
    // Beyond 2^53 every double is whole; the text route would only cost time.
    if (!std::isfinite(d) || std::fabs(d) >= 9007199254740992.0)
        return d;
    // The decimal text of the exact binary value, rounded ties-to-even.
    const std::string s = toChars(d, std::chars_format::fixed, places);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v + 0.0; // no negative zero
}

double intFloor(double d) { return std::floor(d) + 0.0; }

double fixTrunc(double d) { return std::trunc(d) + 0.0; }

int16_t cInt(double d)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    const double r = roundHalfEven(d);
    if (r < -32768.0 || r > 32767.0)
        raise(ErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t cLng(double d)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    const double r = roundHalfEven(d);
    if (r < -2147483648.0 || r > 2147483647.0)
        raise(ErrOverflow);
    return static_cast<int32_t>(r);
}

QString pointToLocal(QString text)
{
    const QChar sep = numLocale().decimal;
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

QString formatSci(double d, int decimals)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    if (decimals < 0)
        decimals = 0;
    std::string s = toChars(d == 0 ? 0.0 : d, std::chars_format::scientific, decimals);
    if (decimals == 0) {
        const size_t ePos = s.find('e');
        s.insert(ePos, 1, '.');
    }
    return QString::fromLatin1(s);
}

QString formatFixed(double d, int decimals, QChar sep)
{
    if (!std::isfinite(d))
        raise(ErrOverflow);
    if (decimals < 0)
        decimals = 0;
    std::string s = toChars(d, std::chars_format::fixed, decimals);
    if (decimals == 0)
        s += '.';
    // A negative value that shows as zero has no sign.
    if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos)
        s.erase(0, 1);
    QString out = QString::fromLatin1(s);
    out.replace(QLatin1Char('.'), sep);
    return out;
}

QString formatThousands(int64_t i, QChar sep)
{
    const std::string digits = magnitudeDigits(i);
    QString out;
    if (i < 0)
        out += QLatin1Char('-');
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            out += sep;
        out += QLatin1Char(digits[k]);
    }
    return out;
}

QString formatBlankGroups(int64_t i)
{
    const std::string digits = magnitudeDigits(i);
    // The pattern has four groups; any digits beyond twelve join the first.
    const size_t firstLen = digits.size() > 12 ? digits.size() - 9
                                               : (digits.size() % 3 == 0 ? 3 : digits.size() % 3);
    QString out;
    if (i < 0)
        out += QLatin1Char('-');
    out += QString::fromLatin1(digits.substr(0, firstLen));
    for (size_t k = firstLen; k < digits.size(); k += 3)
        out += QLatin1Char(' ') + QString::fromLatin1(digits.substr(k, 3));
    return out;
}

QString fractionDigits(double f, int places)
{
    if (places <= 0)
        return QString();
    if (!(f >= 0)) // negative or NaN
        f = 0;
    const std::string s = toChars(f, std::chars_format::fixed, places);
    if (s[0] != '0')
        return QString(places, QLatin1Char('9'));
    return QString::fromLatin1(s.substr(2));
}

} // namespace vel

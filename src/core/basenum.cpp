/*
 * Converts numbers between binary, octal, decimal and hexadecimal digit strings, and reads base
 * numbers written as "#", digits and a letter b, d, h or o. Decimal texts go through wholeValueOf,
 * which rounds the exact digits half to even into a 128-bit BigUInt, so values up to and past 64
 * bits stay exact. Conversions chain through one another: Oct2Dec goes through Oct2Bin and
 * Bin2Dec, and Dec2Oct through Dec2Bin, Dec2Hex and Hex2Bin. Many entry points write their own
 * name into the host's CurrentProc first, so a later error or message is titled after the last one
 * that ran. Errors are raised as VbError numbers; Bin2Dec, baseNumberValue and enteredBaseNumber
 * instead show a message box and return an empty or null result.
 */
#include "core/basenum.h"

#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <algorithm>
#include <string>

namespace vel {

namespace {

// Upper-case digits, indexed by digit value; every digit text this file produces uses capitals for
// 10 to 15.
const char kHexDigits[] = "0123456789ABCDEF";

// Only capitals A to F count as hexadecimal; lower-case letters give -1 like any other non-digit,
// which callers treat as a bad or skipped character.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Keeps the last character even when it is '0', so "0000" becomes "0"; an empty text also gives
// "0".
QString stripLeadingZeros(const QString &bits)
{
    qsizetype i = 0;
    while (i < bits.size() - 1 && bits[i] == QLatin1Char('0'))
        ++i;
    return bits.isEmpty() ? QStringLiteral("0") : bits.mid(i);
}

// The whole value of a number text, rounded half to even from the exact
// value its digits write: a double would round a long text first.
struct WholeValue {
    bool negative = false;
    bool wide = false; // 10^30 or more, past what any reader takes
    BigUInt magnitude = 0;
};

std::optional<WholeValue> wholeValueOf(const QString &text)
{
    const std::optional<NumberParts> p = splitNumberText(text);
    if (!p)
        return std::nullopt;
    WholeValue w;
    w.negative = p->negative;
    std::string digits = p->intDigits + p->fracDigits;
    const size_t lead = digits.find_first_not_of('0');
    // All digits zero means the value is 0 whatever the exponent; the sign is kept, and
    // decimalToBig accepts a negative zero.
    if (lead == std::string::npos)
        return w;
    digits.erase(0, lead);
    long long exponent = 0;
    // The exponent is capped at 10^9 so a long exponent text cannot overflow; any capped value
    // makes the result either wide or zero.
    for (char c : p->expDigits)
        exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    // The count of whole digits: where the point falls in the digits.
    const long long point =
        static_cast<long long>(p->intDigits.size()) - static_cast<long long>(lead) +
        (p->expNegative ? -exponent : exponent);
    // More than 30 whole digits means at least 10^30, where only the wide flag is kept.
    if (point > 30) {
        w.wide = true;
        return w;
    }
    // Whole digits past the written ones are zeros, e.g. "12E3" gives digits "12", point 5 and
    // magnitude 12000.
    for (long long i = 0; i < point; ++i)
        w.magnitude = w.magnitude * 10 + BigUInt(size_t(i) < digits.size() ? digits[size_t(i)] - '0' : 0);
    // Below a tenth nothing rounds up; otherwise the first dropped digit decides, a tie going to even.
    if (point >= 0 && size_t(point) < digits.size()) {
        const int first = digits[size_t(point)] - '0';
        const bool rest = digits.find_first_not_of('0', size_t(point) + 1) != std::string::npos;
        // Worked: "2.5" keeps 2 (a tie, even), "3.5" becomes 4 (a tie, odd), and "2.51" becomes 3
        // (nonzero digits after the 5).
        if (first > 5 || (first == 5 && (rest || (w.magnitude & 1))))
            ++w.magnitude;
    }
    return w;
}

// The radix of a base letter; 0 for any other character.
int radixOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'b': return 2;
    case 'o': return 8;
    case 'd': return 10;
    case 'h': return 16;
    default: return 0;
    }
}

// A digit of the given radix, or -1; since hexValue rejects lower case, only capitals count even
// in hexadecimal.
int digitIn(QChar c, int radix)
{
    const int d = hexValue(c);
    return d < radix ? d : -1;
}

// Keeps the result within 1 to 64, so cutToWordSize only shifts by less than 64.
int wordSizeOf(const VarPub &v)
{
    // Unset (0) is the full word.
    return v.WordSize > 0 && v.WordSize < 64 ? int(v.WordSize) : 64;
}

} // namespace

// Builds the text by repeated division by 10, prepending each remainder digit; zero is handled
// first because the loop would leave the text empty.
QString bigToDecimal(BigUInt v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString out;
    while (v > 0) {
        out.prepend(QLatin1Char(char('0' + int(v % 10))));
        v /= 10;
    }
    return out;
}

// Raises ErrTypeMismatch for a text that is no number and ErrIllegalCall for a negative nonzero
// value; a wide positive value saturates to all ones.
BigUInt decimalToBig(const QString &text)
{
    const std::optional<WholeValue> w = wholeValueOf(text);
    if (!w)
        raise(ErrTypeMismatch);
    if (w->negative && (w->wide || w->magnitude != 0))
        raise(ErrIllegalCall);
    return w->wide ? ~BigUInt(0) : w->magnitude;
}

// Non-numbers, negatives and numbers of 2^64 or more fall through to the value's own text, so
// decimalToBig later refuses or measures them.
QString baseOperandText(const Value &value)
{
    if (value.isNumber()) {
        const double d = value.number();
        // A fraction rounds half to even from the double itself: its
        // 15-digit text may already have rounded the whole part.
        if (d >= 0 && d < 18446744073709551616.0)
            return bigToDecimal(BigUInt(uint64_t(roundHalfEven(d))));
    }
    return value.toString();
}

namespace {
// Runs a reading of a decimal value; a negative one is refused as Dec2Hex's.
template <class F>
auto refusingNegative(Host &h, F read)
{
    try {
        return read();
    } catch (const VbError &e) {
        // Only the negative-value error renames CurrentProc; every error, that one included, is
        // rethrown unchanged.
        if (e.number() == ErrIllegalCall)
            h.vp().CurrentProc = QStringLiteral("Dec2Hex");
        throw;
    }
}
} // namespace

// Runs the read under refusingNegative, so a negative number's error carries the Dec2Hex name
// whatever procedure was current.
BigUInt ordinaryBaseValue(Host &h, const Value &value)
{
    return refusingNegative(h, [&] { return decimalToBig(baseOperandText(value)); });
}

// More than 17 groups of four bits (68 bits) raise ErrSubscript; any character other than '1'
// counts as a 0 bit.
QString Bin2Hex(Host &h, const QString &s)
{
    h.vp().CurrentProc = QStringLiteral("Bin2Hex");
    QString bits = s;
    // Pads on the left to whole groups of four, e.g. "101" becomes "0101" and then "5".
    while (bits.size() % 4 != 0)
        bits.prepend(QLatin1Char('0'));
    if (bits.size() / 4 > 17)
        raise(ErrSubscript);
    QString out;
    for (qsizetype i = 0; i < bits.size(); i += 4) {
        int v = 0;
        for (int k = 0; k < 4; ++k)
            v = v * 2 + (bits[i + k] == QLatin1Char('1') ? 1 : 0);
        out += QLatin1Char(kHexDigits[v]);
    }
    return out;
}

// Non-hexadecimal characters, lower-case letters included, are skipped rather than rejected; each
// digit gives four bits, and leading zeros are stripped at the end.
QString Hex2Bin(Host &h, const QString &s)
{
    h.vp().CurrentProc = QStringLiteral("Hex2Bin");
    QString bits;
    for (QChar c : s) {
        const int v = hexValue(c);
        if (v < 0)
            continue;
        for (int k = 3; k >= 0; --k)
            bits += QLatin1Char((v >> k) & 1 ? '1' : '0');
    }
    return stripLeadingZeros(bits);
}

// Works like Hex2Bin with three bits per digit; characters outside 0 to 7 are skipped, and
// CurrentProc is left unchanged.
QString Oct2Bin(const QString &s)
{
    QString bits;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u < '0' || u > '7')
            continue;
        const int v = u - '0';
        for (int k = 2; k >= 0; --k)
            bits += QLatin1Char((v >> k) & 1 ? '1' : '0');
    }
    return stripLeadingZeros(bits);
}

// An empty text or any character that is not a capital hex digit raises ErrTypeMismatch.
BigUInt Hex2Dec(Host &h, const QString &s)
{
    h.vp().CurrentProc = QStringLiteral("Hex2Dec");
    if (s.isEmpty())
        raise(ErrTypeMismatch);
    BigUInt v = 0;
    for (QChar c : s) {
        const int d = hexValue(c);
        if (d < 0)
            raise(ErrTypeMismatch);
        v = v * 16 + BigUInt(d);
    }
    return v;
}

// The length check counts every character, leading zeros included. ErrSubscript from here or from
// Bin2Hex shows the range message; any other error shows its words titled after CurrentProc, which
// by then names the last inner procedure that ran. Both paths return an empty string instead of
// rethrowing.
QString Bin2Dec(Host &h, const QString &s)
{
    VarPub &vp = h.vp();
    vp.CurrentProc = QStringLiteral("Bin2Dec");
    try {
        if (s.size() > 64)
            raise(ErrSubscript);
        return bigToDecimal(Hex2Dec(h, Bin2Hex(h, s)));
    } catch (const VbError &e) {
        if (e.number() == ErrSubscript)
            outOfRangeMessage(h);
        else
            h.msgBox(QStringLiteral("The number could not be converted: %1!").arg(errorWords(e.number())),
                     Mb::OKOnly,
                     vp.CurrentProc + QStringLiteral(" Error!"));
        return {};
    }
}

// Any other character, a null QChar included, gets the request for a base letter under its own
// title.
void baseSyntaxMessage(Host &h, QChar letter)
{
    QString text;
    switch (letter.unicode()) {
    case 'b': text = QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!"); break;
    case 'd': text = QStringLiteral("'d' is decimal number\r\n(0 to 9) Only!"); break;
    case 'o': text = QStringLiteral("'o' is octal number\r\n0 to 7 Only!"); break;
    case 'h': text = QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!"); break;
    default:
        h.msgBox(QStringLiteral("Binary indicator (b, d, h, o) required"), Mb::Critical, QStringLiteral("Error!"));
        return;
    }
    h.msgBox(text, Mb::Critical, QStringLiteral("Syntax Error"));
}

// Titled from CurrentProc, so the procedure name must be set before this is shown.
void outOfRangeMessage(Host &h)
{
    h.msgBox(QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)"), Mb::Critical,
             h.vp().CurrentProc + QStringLiteral(" Error!"));
    h.SetModifierIndicators(0);
}

void hexCapitalsMessage(Host &h)
{
    h.msgBox(QStringLiteral("Hex digits are typed as capitals: A to F.\r\n"
                            "The keys a, b and d keep their meanings: b and d close the number as binary or "
                            "decimal, and a adds once a letter has closed the number."),
             Mb::Critical, QStringLiteral("Syntax Error"));
}

// Goes through binary so that Bin2Dec's 64-character limit and its messages apply; characters
// outside 0 to 7 were already dropped by Oct2Bin.
QString Oct2Dec(Host &h, const QString &s)
{
    return Bin2Dec(h, Oct2Bin(s));
}

// Repeated division by 16 with capital digits; zero is handled first because the loop would leave
// the text empty.
QString Dec2Hex(Host &h, BigUInt v)
{
    h.vp().CurrentProc = QStringLiteral("Dec2Hex");
    if (v == 0)
        return QStringLiteral("0");
    QString out;
    while (v > 0) {
        out.prepend(QLatin1Char(kHexDigits[int(v % 16)]));
        v /= 16;
    }
    return out;
}

// Zero returns at once; otherwise the value goes to hex and the hex to bits, so the result has no
// leading zeros. decimalToBig's errors propagate to the caller.
QString Dec2Bin(Host &h, const QString &s)
{
    const BigUInt v = decimalToBig(s);
    if (v == 0)
        return QStringLiteral("0");
    return Hex2Bin(h, Dec2Hex(h, v));
}

QString Dec2Oct(Host &h, const QString &s)
{
    QString bits = Dec2Bin(h, s);
    // Set after Dec2Bin, whose inner calls write their own names.
    h.vp().CurrentProc = QStringLiteral("Dec2Oct");
    // Pads to whole groups of three bits, e.g. 8 gives "1000", padded to "001000" and read as
    // "10".
    while (bits.size() % 3 != 0)
        bits.prepend(QLatin1Char('0'));
    QString out;
    for (qsizetype i = 0; i < bits.size(); i += 3) {
        int v = 0;
        for (int k = 0; k < 3; ++k)
            v = v * 2 + (bits[i + k] == QLatin1Char('1') ? 1 : 0);
        out += QLatin1Char(char('0' + v));
    }
    return out;
}

// Texts shorter than two characters, and texts not ending in a base letter, return an empty
// string. The last character is stored in EntryBase before that check, so even a rejected letter
// is recorded. The value comes back as decimal text, or empty when baseNumberValue has shown a
// message.
QString ConvertBin(Host &h, const QString &n)
{
    VarPub &vp = h.vp();
    vp.CurrentProc = QStringLiteral("ConvertBin");
    if (n.size() < 2)
        return {};
    vp.base.EntryBase = n.right(1);
    if (!radixOf(n.back()))
        return {};
    const std::optional<uint64_t> value = baseNumberValue(h, n);
    return value ? QString::number(*value) : QString();
}

// Needs "#" first and a lower-case base letter last; a text with no digits between them gives the
// value 0.
std::optional<BaseValue> readBaseNumber(const QString &text)
{
    if (text.size() < 2 || text.front() != QLatin1Char('#'))
        return std::nullopt;
    const int radix = radixOf(text.back());
    if (!radix)
        return std::nullopt;
    BaseValue v;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const int d = digitIn(text[i], radix);
        if (d < 0)
            return std::nullopt;
        // Past 64 bits the low word still follows exactly: the cut needs it.
        const BigUInt next = BigUInt(v.low) * unsigned(radix) + unsigned(d);
        // Once set, wide stays set, and low is the value modulo 2^64; e.g. seventeen F digits set
        // wide and leave low at all ones.
        v.wide = v.wide || (next >> 64) != 0;
        v.low = uint64_t(next);
    }
    return v;
}

// Counts bits without reading the whole value. Decimal digits are converted exactly (up to 38
// digits, which fit in 128 bits); binary, octal and hex use (digits - 1) times the bits per digit
// plus the top digit's bits. Invalid digits count as 0.
int baseNumberBits(const QString &text)
{
    const int radix = text.size() >= 2 && text.front() == QLatin1Char('#') ? radixOf(text.back()) : 0;
    if (!radix)
        return -1;
    qsizetype first = 1;
    // Skips leading zeros but stops before the letter, so an all-zero text leaves no digits and
    // returns 0.
    while (first + 1 < text.size() && text[first] == QLatin1Char('0'))
        ++first;
    const qsizetype digits = text.size() - 1 - first;
    if (digits <= 0)
        return 0;
    // Past 128 bits the count no longer matters.
    constexpr qsizetype kMany = 200;
    if (radix == 10) {
        if (digits > 38)
            return kMany;
        BigUInt v = 0;
        for (qsizetype i = first; i + 1 < text.size(); ++i)
            v = v * 10 + BigUInt(std::max(0, digitIn(text[i], 10)));
        int bits = 0;
        for (; v != 0; v >>= 1)
            ++bits;
        return bits;
    }
    const int perDigit = radix == 2 ? 1 : radix == 8 ? 3 : 4;
    int top = std::max(0, digitIn(text[first], radix));
    int topBits = 0;
    for (; top != 0; top >>= 1)
        ++topBits;
    // Worked: "#0101b" skips to "101" and gives (3 - 1) * 1 + 1 = 3; "#1Fh" gives (2 - 1) * 4 + 1
    // = 5 bits for 31.
    return int(std::min<qsizetype>((digits - 1) * perDigit + topBits, kMany));
}

// An unknown letter gives "0", like a zero value.
QString baseDigits(uint64_t v, QChar letter)
{
    const unsigned radix = unsigned(radixOf(letter));
    if (v == 0 || radix == 0)
        return QStringLiteral("0");
    QString out;
    while (v > 0) {
        out.prepend(QLatin1Char(kHexDigits[v % radix]));
        v /= radix;
    }
    return out;
}

// A failed read shows the syntax message chosen by the last character; an empty text passes a null
// QChar, which asks for a base letter.
std::optional<uint64_t> baseNumberValue(Host &h, const QString &text)
{
    const std::optional<BaseValue> v = readBaseNumber(text);
    if (!v) {
        baseSyntaxMessage(h, text.isEmpty() ? QChar() : text.back());
        return std::nullopt;
    }
    if (v->wide) {
        outOfRangeMessage(h);
        return std::nullopt;
    }
    return v->low;
}

// Accepts any capital hex digit whatever the letter, so "#2Fb" passes here and is refused later by
// readBaseNumber. Unlike readBaseNumber, it needs at least one digit.
bool isBaseNumberText(const QString &s)
{
    if (s.size() < 3 || s.front() != QLatin1Char('#') || !QStringLiteral("bdho").contains(s.back()))
        return false;
    return std::all_of(s.begin() + 1, s.end() - 1, [](QChar c) { return hexValue(c) >= 0; });
}

// Any text starting with "#" counts as exceeding, so base numbers are never read as decimal here.
bool ExceedsWord64(const QString &s)
{
    if (s.startsWith(QLatin1Char('#')))
        return true;
    // No number, or a negative one: the conversion refuses it in its own words.
    const std::optional<WholeValue> w = wholeValueOf(s);
    if (!w || w->negative)
        return false;
    return w->wide || (w->magnitude >> 64) != 0;
}

// Overflow is checked before the base is chosen, so a value that is too large raises ErrOverflow
// in every base. EntryBase picks the result base, and an unrecognised base gives an empty string.
// Negative values raise through refusingNegative under the Dec2Hex name.
QString Real2Bin(Host &h, const QString &s)
{
    VarPub &vp = h.vp();
    vp.CurrentProc = QStringLiteral("Real2Bin");
    if (ExceedsWord64(s))
        raise(ErrOverflow);
    const QString base = vp.base.EntryBase;
    return refusingNegative(h, [&]() -> QString {
        if (base == QLatin1String("b"))
            return Dec2Bin(h, s);
        if (base == QLatin1String("d"))
            return bigToDecimal(decimalToBig(s)); // whole and not negative, as the other bases
        if (base == QLatin1String("h"))
            return Dec2Hex(h, decimalToBig(s));
        if (base == QLatin1String("o"))
            return Dec2Oct(h, s);
        return {};
    });
}

// Word sizes below 64 keep only the low bits, so a wide value still cuts exactly; e.g. "#1FFh" at
// 8 bits gives "#FFh". At 64 bits a wide value, or an unreadable text, is returned as given.
QString cutToWordSize(Host &h, const QString &text)
{
    const std::optional<BaseValue> value = readBaseNumber(text);
    const int wordSize = wordSizeOf(h.vp());
    if (!value || (wordSize == 64 && value->wide))
        return text;
    const QChar letter = text.back();
    const uint64_t cut = wordSize == 64 ? value->low : value->low & ((uint64_t(1) << wordSize) - 1);
    return QLatin1Char('#') + baseDigits(cut, letter) + letter;
}

// Without a closing base letter, a text with a capital A to F after its first character gets "h"
// added, e.g. "#1A" becomes "#1Ah"; one without is returned unchanged. The min keeps the start of
// the search inside an empty text.
std::optional<QString> enteredBaseNumber(Host &h, const QString &text)
{
    QString t = text;
    if (t.size() < 2 || !radixOf(t.back())) {
        if (!std::any_of(t.begin() + std::min<qsizetype>(1, t.size()), t.end(),
                         [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('F'); }))
            return t;
        t += QLatin1Char('h');
    }
    const std::optional<BaseValue> value = readBaseNumber(t);
    if (!value) {
        baseSyntaxMessage(h, t.back());
        return std::nullopt;
    }
    // At word sizes under 64 a wide value is allowed, since cutToWordSize keeps only its low bits.
    if (value->wide && wordSizeOf(h.vp()) == 64) {
        outOfRangeMessage(h);
        return std::nullopt;
    }
    return cutToWordSize(h, t);
}

// With no single recognised letter in EntryBase every text passes; checking starts at the second
// character, skipping the "#".
bool CheckBaseSyntax(Host &h, const QString &s)
{
    const QString base = h.vp().base.EntryBase;
    const int radix = base.size() == 1 ? radixOf(base[0]) : 0;
    if (!radix)
        return true;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (digitIn(s[i], radix) < 0) {
            baseSyntaxMessage(h, base[0]);
            return false;
        }
    }
    return true;
}

} // namespace vel

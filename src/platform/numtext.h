#pragma once
// Number <-> text rules the program relies on: the locale's conversions, the
// plain "Val" reading, rounding, and the Format patterns in use.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace vel {

// The decimal and thousands separators in force. Start-up takes them from the
// system locale; tests set them explicitly.
struct NumLocale {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
};
const NumLocale &numLocale();
void setNumLocale(const NumLocale &loc);

// CStr: up to 15 significant digits, the locale's decimal separator, no grouping;
// exponent form ("1E+15", "1.5E-05") when the decimal exponent is >= 15 or < -4.
QString numToText(double d);
// The same layout with as many significant digits as d needs to read back
// as itself (up to 17).
QString numToTextExact(double d);

// CDbl of a text by the locale's rules: optional blanks, sign, digits with the
// locale's decimal separator (thousands separators allowed in the integer part),
// optional exponent "e"/"E" with sign. Raises 13 for a text that is not a number
// and 6 for a value outside the double range.
double textToNum(const QString &s);
// The same, answering false instead of raising.
bool tryTextToNum(const QString &s, double *out);
// A number text as CDbl reads it, split into its sign, the digits before and
// after the decimal separator (thousands separators dropped) and its
// exponent; null for a text that is no number. For readers that need the
// exact value the digits write, not the nearest double.
struct NumberParts {
    bool negative = false;
    std::string intDigits, fracDigits;
    bool expNegative = false;
    std::string expDigits;
};
std::optional<NumberParts> splitNumberText(const QString &s);
// A typed number as it is read: an exponent mark without digits ("12e")
// means an exponent of 0 ("12e0").
QString withExponentDigits(const QString &typed);

// Val: the leading number of a text, "." as the only separator, blanks ignored;
// 0 when there is none. Never raises (an overflowing exponent raises 6).
double valOf(const QString &s);

// A number written with "." (a table's value) in the locale's writing, so
// that CDbl reads it as the same number.
QString pointToLocal(QString text);

// Rounding: ties to even (CInt/CLng/Round), floor (Int), truncation (Fix).
double roundHalfEven(double d, int places = 0);
double intFloor(double d);
double fixTrunc(double d);
// CInt / CLng: ties to even, raising 6 outside the type's range.
int16_t cInt(double d);
int32_t cLng(double d);

// Format patterns.
// "0.000e+00" family: one integer digit, `decimals` decimals (the point is
// written even with 0 decimals), lower-case e, sign and at least two exponent digits.
QString formatSci(double d, int decimals);
// "0.000" family (`decimals` zeros after the point; point written even for 0):
// the number with fixed decimals, "." or the locale separator as given.
QString formatFixed(double d, int decimals, QChar sep);
// "#,##0": thousands separator of the locale between groups of three.
QString formatThousands(int64_t i, QChar sep);
// "### ### ### ##0": groups of three separated by blanks, no leading blanks;
// more than twelve digits keep the extra digits in the first group.
QString formatBlankGroups(int64_t i);

// The positional decimals of 0 <= f < 1 rounded (ties to even) to `places`
// digits: exactly `places` characters.
QString fractionDigits(double f, int places);

} // namespace vel

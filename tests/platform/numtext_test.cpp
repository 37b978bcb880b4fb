/*
 * Tests the conversions between doubles and text, and the rounding and integer conversions beside
 * them. The decimal and grouping separators are process-wide state set by setNumLocale, so the
 * fixture resets them around every test and the comma cases switch them explicitly. Locale-aware
 * parsing (textToNum, tryTextToNum) is checked against valOf, which ignores the locale. Failures
 * are observed as the VbError number a call throws, read through raisedBy, with 0 meaning the call
 * returned.
 */
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vel;

namespace {

// Non-finite inputs, used to check that conversions raise rather than return.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The error number a call raises, or 0 when it returns.
template <typename F>
int raisedBy(F &&f)
{
    // Only VbError is caught; any other exception leaves the test as a failure.
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    // 0 is the "no error" value the tests compare against.
    return 0;
}

// Every test starts and ends with the '.' / ',' locale.
class NumText : public ::testing::Test {
protected:
    // Resetting in TearDown too keeps a test that fails after switching to the comma locale from
    // leaking it into the next.
    void SetUp() override { setNumLocale(NumLocale{}); }
    void TearDown() override { setNumLocale(NumLocale{}); }
    // Comma as the decimal separator, point as the grouping separator.
    static void useCommaLocale() { setNumLocale(NumLocale{QLatin1Char(','), QLatin1Char('.')}); }
};

struct DoubleText {
    double d;
    const char *text;
};

TEST_F(NumText, NumToTextUsesFifteenDigitsAndExponentOutsidePositionalRange)
{
    // numToText rounds to 15 significant digits: 1/3 gives "0.333333333333333" and 0.1 + 0.2,
    // stored as 0.30000000000000004, gives "0.3". Digits are written out for magnitudes from 1e-4
    // to below 1e15, and in exponent form with a signed exponent of at least two digits otherwise.
    // 999999999999999.9 rounds to 16 digits before the point and so falls into exponent form.
    const DoubleText cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1 / 3., "0.333333333333333"},
        {2 / 3., "0.666666666666667"},
        {123.456, "123.456"},
        {1234567890.12345, "1234567890.12345"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-300, "-2.5E-300"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"}, // rounding moves it into exponent form
        {0.000099999999999999999, "0.0001"},
        {123456789012345678., "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numToText(c.d), QLatin1String(c.text)) << c.text;
}

// The exact form keeps CStr's layout and takes the digits the double needs
// to read back as itself, in both separators.
TEST_F(NumText, NumToTextExactReadsBackAsItself)
{
    // Unlike numToText, the exact form keeps 0.30000000000000004 and shows 5e-324 as "5E-324"
    // instead of its 15-digit expansion.
    const struct {
        double d;
        const char *text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {-0.1, "-0.1"},
        {0.30000000000000004, "0.30000000000000004"},
        {123456789.12345678, "123456789.12345678"},
        {1e15, "1E+15"},
        {-1.7976931348623157e308, "-1.7976931348623157E+308"},
        {2.2250738585072014e-308, "2.2250738585072014E-308"},
        {5e-324, "5E-324"},
    };
    for (const bool comma : {false, true}) {
        if (comma)
            useCommaLocale();
        for (const auto &c : cases) {
            QString text = QLatin1String(c.text);
            // In the comma locale the expected text has every point changed to a comma.
            if (comma)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_EQ(numToTextExact(c.d), text) << c.text;
            // Parsing the exact text in the same locale must give back the identical double.
            EXPECT_EQ(textToNum(numToTextExact(c.d)), c.d) << c.text;
        }
    }
    EXPECT_EQ(raisedBy([] { numToTextExact(kInf); }), ErrOverflow);
}

TEST_F(NumText, NumToTextRefusesNonFinite)
{
    // NaN counts as overflow too, not as a type mismatch.
    for (double d : {kInf, -kInf, kNaN})
        EXPECT_EQ(raisedBy([&] { numToText(d); }), ErrOverflow) << d;
}

TEST_F(NumText, CommaLocaleSwapsSeparators)
{
    useCommaLocale();
    EXPECT_EQ(numToText(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(numToText(-1.5e-7), QStringLiteral("-1,5E-07"));
    EXPECT_EQ(textToNum(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(textToNum(QStringLiteral("1.234,5")), 1234.5);
    // The point is now a thousands separator, as the runtime reads it.
    EXPECT_EQ(textToNum(QStringLiteral("1.5")), 15);
    // Two decimal commas are not a number.
    EXPECT_EQ(raisedBy([] { textToNum(QStringLiteral("1,2,3")); }), ErrTypeMismatch);
    // A table's "2.70" is read as 2.7 once it is written the locale's way.
    EXPECT_EQ(textToNum(pointToLocal(QStringLiteral("2.70"))), 2.7);
    // Only the point changes; the exponent text is kept as it is.
    EXPECT_EQ(textToNum(pointToLocal(QStringLiteral("1.25663706e-06"))), 1.25663706e-06);
}

TEST_F(NumText, SameSeparatorsMeanNoGrouping)
{
    // With both separators the same there is no grouping, so the point is only a decimal point and
    // a second one is an error.
    setNumLocale(NumLocale{QLatin1Char('.'), QLatin1Char('.')});
    EXPECT_EQ(textToNum(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(raisedBy([] { textToNum(QStringLiteral("1.234.5")); }), ErrTypeMismatch);
}

struct TextDouble {
    const char *text;
    double d;
};

TEST_F(NumText, TextToNumAcceptsLocaleNumbers)
{
    // Surrounding blanks are trimmed, a point may start or end the number, a zero mantissa with a
    // huge exponent is 0, and 1e-310 is kept as a subnormal.
    const TextDouble cases[] = {
        {" -1.5e3 ", -1500},
        {"\t7\t", 7},
        {"+2", 2},
        {".5", 0.5},
        {"5.", 5},
        {"1,234.5", 1234.5},
        {"1E+2", 100},
        {"2e-1", 0.2},
        {"0e99999999999999999999", 0},
        {"1e-400", 0}, // underflow is not an error
        {"1e-310", 1e-310},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto &c : cases) {
        const QString s = QLatin1String(c.text);
        EXPECT_EQ(textToNum(s), c.d) << c.text;
        // Starting out at −1 shows that tryTextToNum writes the result.
        double out = -1;
        EXPECT_TRUE(tryTextToNum(s, &out)) << c.text;
        EXPECT_EQ(out, c.d) << c.text;
    }
}

TEST_F(NumText, TextToNumRejectsNonNumbersAndOverflow)
{
    // QString entries allow the non-ASCII digits and a 310-character number. "1" with 309 zeros
    // and 0.01e311 are both 1e309, above the largest double of about 1.798e308, so they overflow
    // though their exponents are below 400.
    const struct {
        QString text;
        int err;
    } cases[] = {
        {QString(), ErrTypeMismatch},
        {QStringLiteral(" "), ErrTypeMismatch},
        {QStringLiteral("."), ErrTypeMismatch},
        {QStringLiteral("-"), ErrTypeMismatch},
        {QStringLiteral("12e"), ErrTypeMismatch},
        {QStringLiteral("25e-"), ErrTypeMismatch},
        {QStringLiteral("e5"), ErrTypeMismatch},
        {QStringLiteral("1.2.3"), ErrTypeMismatch},
        {QStringLiteral("1 2"), ErrTypeMismatch},
        {QStringLiteral("- 1"), ErrTypeMismatch},
        {QStringLiteral(",5"), ErrTypeMismatch},
        {QStringLiteral("1.5,0"), ErrTypeMismatch}, // grouping only before the point
        {QStringLiteral("1e5x"), ErrTypeMismatch},
        {QStringLiteral("1d5"), ErrTypeMismatch},
        {QStringLiteral("abc"), ErrTypeMismatch},
        {QStringLiteral("\u0661\u0662"), ErrTypeMismatch}, // non-ASCII digits
        {QStringLiteral("1e400"), ErrOverflow},
        {QStringLiteral("-1e400"), ErrOverflow},
        {QStringLiteral("0.01e311"), ErrOverflow},
        {QStringLiteral("1") + QString(309, QLatin1Char('0')), ErrOverflow},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(raisedBy([&] { textToNum(c.text); }), c.err) << c.text.toStdString();
        // The 42 sentinel shows that a failing tryTextToNum leaves its output alone.
        double out = 42;
        EXPECT_FALSE(tryTextToNum(c.text, &out)) << c.text.toStdString();
        EXPECT_EQ(out, 42) << "untouched on failure: " << c.text.toStdString();
    }
}

// valOf reads as much of a number as it can from the start and ignores what follows: blanks inside
// it are skipped (" 1 2 3" is 123), an exponent without digits is dropped ("1e+" is 1), D also
// marks an exponent ("2D3" is 2000), and only one sign is allowed ("--1" is 0).
TEST_F(NumText, ValOfReadsTheLeadingNumber)
{
    const TextDouble cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {" 1 2 3", 123},
        {"\t1\n5", 15},
        {"1e", 1},
        {"1e+", 1},
        {"1e2", 100},
        {"1 e 2", 100},
        {"2D3", 2000},
        {"-.5x", -0.5},
        {"+3", 3},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {".", 0},
        {"-", 0},
        {"--1", 0},
        {"1e-400", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(valOf(QLatin1String(c.text)), c.d) << c.text;
}

// valOf always reads the point as the decimal separator, so in the comma locale the comma ends the
// number.
TEST_F(NumText, ValOfIgnoresLocaleAndRaisesOnOverflow)
{
    useCommaLocale();
    EXPECT_EQ(valOf(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(valOf(QStringLiteral("1,5")), 1);
    EXPECT_EQ(raisedBy([] { valOf(QStringLiteral("1e400")); }), ErrOverflow);
    // Overflow raises even when text follows the number.
    EXPECT_EQ(raisedBy([] { valOf(QStringLiteral("-9d999x")); }), ErrOverflow);
}

// Ties are judged on the stored binary value. 2.675 and 1.005 are stored just below the tie and
// round down to 2.67 and 1; 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and
// 0.38.
TEST_F(NumText, RoundHalfEvenUsesTheExactBinaryValue)
{
    const struct {
        double d;
        int places;
        double want;
    } cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.5, 0, 0},
        {1.5, 0, 2},
        {2.4999999999999996, 0, 2},
        {2.675, 2, 2.67}, // stored just below the tie
        {1.005, 2, 1},
        {0.125, 2, 0.12}, // exact tie
        {0.375, 2, 0.38},
        {123.456, 1, 123.5},
        {1e20, 2, 1e20},
        {-1e300, 0, -1e300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.d, c.places), c.want) << c.d << " to " << c.places;
    // −0.4 rounds to a positive zero, not a negative one.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
    // A negative number of places is an illegal call.
    EXPECT_EQ(raisedBy([] { roundHalfEven(1.5, -1); }), ErrIllegalCall);
}

TEST_F(NumText, IntFloorsAndFixTruncates)
{
    const struct {
        double d, floor, trunc;
    } cases[] = {
        {2.5, 2, 2},
        {-2.5, -3, -2},
        {-0.5, -1, 0},
        {7, 7, 7},
    };
    // intFloor rounds toward minus infinity and fixTrunc toward zero, so only negative fractions
    // differ.
    for (const auto &c : cases) {
        EXPECT_EQ(intFloor(c.d), c.floor) << c.d;
        EXPECT_EQ(fixTrunc(c.d), c.trunc) << c.d;
    }
    // Truncating −0.5 gives a positive zero.
    EXPECT_FALSE(std::signbit(fixTrunc(-0.5)));
}

// Rounding to even comes before the range check: 32767.5 rounds to 32768 and overflows, while
// −32768.5 rounds to the even −32768 and fits.
TEST_F(NumText, CIntAndCLngRoundToEvenWithinRange)
{
    const struct {
        double d;
        int err;
        int want;
    } ints[] = {
        {2.5, 0, 2},
        {-3.5, 0, -4},
        {32766.5, 0, 32766},
        {32767.4, 0, 32767},
        {32767.5, ErrOverflow, 0},
        {-32768.5, 0, -32768},
        {-32768.6, ErrOverflow, 0},
        {kNaN, ErrOverflow, 0},
        {kInf, ErrOverflow, 0},
    };
    for (const auto &c : ints) {
        int got = 0;
        // On overflow the assignment never runs, so got keeps its 0.
        EXPECT_EQ(raisedBy([&] { got = cInt(c.d); }), c.err) << c.d;
        EXPECT_EQ(got, c.want) << c.d;
    }

    // The same rule for 32 bits: 2147483647.5 rounds up to 2147483648 and overflows, and
    // −2147483648.5 rounds to the even INT32_MIN.
    const struct {
        double d;
        int err;
        int32_t want;
    } longs[] = {
        {2.5, 0, 2},
        {2147483646.5, 0, 2147483646},
        {2147483647.5, ErrOverflow, 0},
        {-2147483648.5, 0, INT32_MIN},
        {-2147483649.0, ErrOverflow, 0},
        {-kInf, ErrOverflow, 0},
    };
    for (const auto &c : longs) {
        int32_t got = 0;
        EXPECT_EQ(raisedBy([&] { got = cLng(c.d); }), c.err) << c.d;
        EXPECT_EQ(got, c.want) << c.d;
    }
}

// formatSci writes one digit before the point, the requested decimals and a lowercase e with a
// signed exponent of at least two digits; with 0 decimals the point stays ("5.e-01"). 9.9999 to 2
// decimals rounds to 10.00 and moves to 1.00e+01, and the exact tie 1.25 goes to the even 1.2.
TEST_F(NumText, FormatSciPattern)
{
    const struct {
        double d;
        int decimals;
        const char *text;
    } cases[] = {
        {-12345, 2, "-1.23e+04"},
        {0.5, 0, "5.e-01"},
        {1e100, 3, "1.000e+100"},
        {0, 3, "0.000e+00"},
        {-0.0, 1, "0.0e+00"},
        {9.9999, 2, "1.00e+01"}, // rounding carries into the exponent
        {1.25, 1, "1.2e+00"},
        {1.5e-7, 4, "1.5000e-07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatSci(c.d, c.decimals), QLatin1String(c.text)) << c.text;
}

// The separator is passed in instead of taken from the locale, and the point is written even with
// 0 decimals. A result that rounds to zero drops the minus (−0.001 is "0.00"), while −0.006 rounds
// to −0.01 and keeps it.
TEST_F(NumText, FormatFixedPattern)
{
    const struct {
        double d;
        int decimals;
        char sep;
        const char *text;
    } cases[] = {
        {12, 0, '.', "12."},
        {0.25, 3, '.', "0.250"},
        {-1.5, 1, ',', "-1,5"},
        {1.005, 2, '.', "1.00"},
        {0.125, 2, '.', "0.12"},
        {-0.001, 2, '.', "0.00"}, // shows as zero, so no sign
        {-0.4, 0, '.', "0."},
        {-0.006, 2, '.', "-0.01"},
        {1e20, 0, '.', "100000000000000000000."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFixed(c.d, c.decimals, QLatin1Char(c.sep)), QLatin1String(c.text)) << c.text;
}

TEST_F(NumText, FormatThousandsGroupsByThree)
{
    const struct {
        int64_t i;
        char sep;
        const char *text;
    } cases[] = {
        {0, ',', "0"},
        {999, ',', "999"},
        {1000, ',', "1,000"},
        {-1000, ',', "-1,000"},
        {1234567, ',', "1,234,567"},
        {1234567, '.', "1.234.567"},
        {INT64_MIN, ',', "-9,223,372,036,854,775,808"},
    };
    // INT64_MIN, whose magnitude no positive int64_t holds, is still grouped in full.
    for (const auto &c : cases)
        EXPECT_EQ(formatThousands(c.i, QLatin1Char(c.sep)), QLatin1String(c.text)) << c.text;
}

// At most three blanks are inserted: the last nine digits form three groups and all digits before
// them stay together, as in "1234 567 890 123".
TEST_F(NumText, FormatBlankGroupsKeepsExtraDigitsInFirstGroup)
{
    const struct {
        int64_t i;
        const char *text;
    } cases[] = {
        {0, "0"},
        {123, "123"},
        {1000, "1 000"},
        {-1234, "-1 234"},
        {1234567, "1 234 567"},
        {123456789012, "123 456 789 012"},
        {1234567890123, "1234 567 890 123"},
        {123456789012345, "123456 789 012 345"},
        {INT64_MIN, "-9223372036 854 775 808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatBlankGroups(c.i), QLatin1String(c.text)) << c.text;
}

// The result is exactly places digits, rounded half to even: 0.125 gives "12". When rounding would
// carry into the units, as 0.9999 to "100", the digits are clamped to all nines; 0 places give an
// empty string.
TEST_F(NumText, FractionDigitsHasExactlyTheRequestedWidth)
{
    const struct {
        double f;
        int places;
        const char *text;
    } cases[] = {
        {0.5, 2, "50"},
        {0.123456, 4, "1235"},
        {0.125, 2, "12"}, // tie to even
        {0.001, 2, "00"},
        {0, 3, "000"},
        {0.5, 0, ""},
        {0.9999, 2, "99"}, // would round to 1: clamped
    };
    for (const auto &c : cases)
        EXPECT_EQ(fractionDigits(c.f, c.places), QLatin1String(c.text)) << c.f << " / " << c.places;
}

} // namespace

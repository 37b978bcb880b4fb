// The display formatter: notations, digits, grouping and the one-shot forms.
#include "core/formatter.h"
#include "platform/vberror.h"
#include "support/engine_fixture.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vel::test {
namespace {

// The expected texts below depend on these range ends: the largest finite double, the smallest
// subnormal and the smallest normal value.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// One row of the NumDisplay suite. mode is the notation (0 FIX, 1 SCI, 2 ENG, going by the
// expected texts), digits is the digit count, and comma selects the comma locale. label goes into
// XLabel, and its length can shorten the mantissa.
struct FormatCase {
    int mode;
    int digits;
    bool comma;
    const char *label;
    double value;
    const char *expected;
};

class NumDisplay : public EngineTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumDisplay, FormatsByModeDigitsAndLabel)
{
    const FormatCase &c = GetParam();
    // Held in an optional so that only comma rows run under the CommaLocale guard, and the guard
    // lasts for the whole test body.
    std::optional<CommaLocale> comma;
    if (c.comma)
        comma.emplace(h);
    v.DisplayMode = int16_t(c.mode);
    v.DisplayDigits = uint8_t(c.digits);
    v.XLabel = QString::fromLatin1(c.label);
    // numDisplay reads DisplayMode, DisplayDigits and XLabel from the engine. In the rows with
    // label "Paste" (5 characters) and label "" at SCI 12, the label shortens 12 mantissa digits
    // to 10.
    EXPECT_EQ(h.numDisplay(Value(c.value)).toStdString(), c.expected);
    // numDisplay may change the notation while it formats, so the test checks that DisplayMode is
    // back to the row's mode afterwards.
    EXPECT_EQ(v.DisplayMode, c.mode) << "the notation is restored";
}

// The FIX rows show when fixed notation falls back to scientific. At 2 digits, 0.01 prints, but
// 0.001 would round to 0.00 and becomes 1.00e-03. 1e14 prints grouped, but 1e15 does not. At 0
// digits a tie goes to the even digit: 2.5 gives 2 and 3.5 gives 4. Fraction digits are grouped in
// threes with spaces.
INSTANTIATE_TEST_SUITE_P(Cases, NumDisplay, ::testing::Values(
    FormatCase{0, 2, false, "", 1234.567, "1,234.57"},
    FormatCase{0, 2, false, "", 0.01, "0.01"},
    FormatCase{0, 2, false, "", 0.001, "1.00e-03"},
    FormatCase{0, 2, false, "", 1e15, "1.00e+15"},
    FormatCase{0, 2, false, "", 1e14, "100,000,000,000,000.00"},
    FormatCase{0, 2, false, "", -0.5, "-0.50"},
    FormatCase{0, 0, false, "", 2.5, "2"},
    FormatCase{0, 0, false, "", 3.5, "4"},
    FormatCase{0, 0, false, "", 0.5, "5.e-01"},
    FormatCase{0, 1, false, "", -0.5, "-0.5"},
    FormatCase{0, 1, false, "", 12, "12.0"},
    FormatCase{0, 1, true, "", 12, "12,0"},
    FormatCase{0, 4, false, "", 3.14159, "3.141 6"},
    FormatCase{0, 3, false, "", 3.14159, "3.142"},
    FormatCase{0, 12, false, "", 3.14159265358979, "3.141 592 653 590"},
    FormatCase{0, 2, true, "", 1234567.891, "1 234 567,89"},
    FormatCase{0, 6, false, "", 1.00001, "1.000 010"},
    FormatCase{0, 2, false, "", -1234.5, "-1,234.50"},
    FormatCase{1, 2, false, "", -12345, "-1.23e+04"},
    FormatCase{1, 12, false, "Paste", 1.0 / 3, "3.3333333333e-01"},
    FormatCase{1, 12, false, "", 1.0 / 3, "3.333333333333e-01"},
    FormatCase{1, 3, true, "", 1234, "1,234e+03"},
    FormatCase{2, 3, false, "", 12345, "12.345e+03"},
    FormatCase{2, 3, false, "", 0.00123, "1.230e-03"},
    FormatCase{2, 3, false, "", 999999.9, "1000.000e+03"},
    FormatCase{2, 3, false, "", 0, "0.000e+00"},
    FormatCase{2, 12, false, "abcdef", 12345, "12.34500000e+03"},
    FormatCase{2, 0, false, "", 1.5e-10, "150.e-12"},
    // A label too long for any mantissa digits leaves a bare mantissa.
    FormatCase{2, 9, false, "a label of 20 chars", 12345, "12.e+03"}));

// The pure formatter: expected texts written out.
TEST(Format, ByModeDigitsHintAndLabelWidth)
{
    // DisplayFormat takes mode, digits, decimal mark, grouping mark and hint. fix2 is built with
    // no arguments, and its expected texts show FIX, 2 digits, a full-stop decimal mark and comma
    // grouping.
    const DisplayFormat fix2, fix5hms{0, 5, QLatin1Char('.'), QLatin1Char(','), DisplayHint::Hms};
    const DisplayFormat comma4{0, 4, QLatin1Char(','), QLatin1Char('.'), DisplayHint::None};
    const DisplayFormat raw{0, 2, QLatin1Char('.'), QLatin1Char(','), DisplayHint::Raw};
    const DisplayFormat sci12{1, 12}, eng12{2, 12}, eng3{2, 3}, fix0{0, 0};
    // Each row holds a reference, which is valid because the DisplayFormat locals above outlive
    // the array. labelWidth is passed to format. In SCI and ENG it trims the mantissa: at sci12,
    // widths 5 and 8 give 10 and 8 digits.
    const struct {
        const DisplayFormat &f;
        int labelWidth;
        Value value;
        const char *expected;
    } cases[] = {
        {fix2, 0, Value(1234.567), "1,234.57"},
        {fix2, 20, Value(1234.567), "1,234.57"}, // a label never shortens FIX
        {fix2, 0, Value(0.004), "4.00e-03"},
        {fix2, 0, Value(QStringLiteral("12.5e-3")), "0.01"},
        {fix0, 0, Value(0.5), "5.e-01"},
        {comma4, 0, Value(1234567.891), "1 234 567,891 0"},
        {comma4, 0, Value(-0.25), "-0,250 0"},
        {fix5hms, 0, Value(1.30255), "1:30 25.5"},
        {fix5hms, 0, Value(-0.3025), "-0:30 25.0"},
        {fix5hms, 0, Value(0.59599964), "1:00 00.0"},
        {raw, 0, Value(12.252024), "12.252024"},
        {raw, 0, Value(QStringLiteral("1.012026")), "1.012026"},
        {raw, 0, Value(1e20), "1.00e+20"}, // no plain text outside fixed notation
        {sci12, 0, Value(1.0 / 3), "3.333333333333e-01"},
        {sci12, 5, Value(1.0 / 3), "3.3333333333e-01"},
        {sci12, 8, Value(1.0 / 3), "3.33333333e-01"},
        {eng12, 6, Value(12345.0), "12.34500000e+03"},
        {eng12, 9, Value(12345.0), "12.34500e+03"},
        {eng12, 40, Value(12345.0), "12.e+03"},
        {eng3, 0, Value(999999.9), "1000.000e+03"},
        {eng3, 3, Value(-0.00123), "-1.230e-03"},
        // The ends of the range are written in every notation.
        {fix2, 0, Value(kLargest), "1.80e+308"},
        {eng3, 0, Value(kLargest), "179.769e+306"},
        {sci12, 0, Value(-kLargest), "-1.797693134862e+308"},
        {eng12, 9, Value(-kLargest), "-179.76931e+306"},
        {fix2, 0, Value(kSmallest), "4.94e-324"},
        {eng3, 0, Value(kSmallest), "4.941e-324"},
        {eng3, 0, Value(-kSmallestNormal), "-22.251e-309"},
        {fix5hms, 0, Value(kLargest), "1.79769e+308"},
        // Past the range: the overflow error, never a text (null).
        {fix2, 0, Value(kInf), nullptr},
        {eng3, 0, Value(kInf), nullptr},
        {eng12, 40, Value(-kInf), nullptr},
        {sci12, 0, Value(-kInf), nullptr},
        {fix0, 0, Value(kNaN), nullptr},
        {eng3, 0, Value(kNaN), nullptr},
        {fix5hms, 0, Value(kNaN), nullptr},
        {raw, 0, Value(kNaN), nullptr},
    };
    // A row with a null expected text must throw. Any other row must format to exactly its text.
    for (const auto &c : cases) {
        // This value only labels failure messages. Text values print as 0, and 'g' with 17 digits
        // keeps doubles that differ in their last bits apart.
        const std::string what = QString::number(c.value.isNumber() ? c.value.number() : 0.0, 'g', 17).toStdString();
        if (c.expected) {
            EXPECT_EQ(format(c.value, c.f, c.labelWidth).toStdString(), c.expected) << what;
            continue;
        }
        // format must throw VbError with ErrOverflow instead of returning text. ADD_FAILURE
        // reports the text if one comes back.
        try {
            const QString text = format(c.value, c.f, c.labelWidth);
            ADD_FAILURE() << what << " was written as " << text.toStdString();
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), ErrOverflow) << what;
        }
    }
}

// One value in one format, the intermediate ENG form applied as the tape
// applies it: the overflow error past the range; at its ends, the value
// fallen back from FIX to a mantissa and an exponent.
void expectFormatEnds(double x, DisplayFormat f, int labelWidth)
{
    // Matches any mantissa the formats can produce: grouped, with a comma decimal mark, or with
    // Hms colons. The mantissa must be followed by e, a sign and exponent digits.
    static const QRegularExpression scientific(QStringLiteral("^-?[0-9][0-9 .,:]*e[-+][0-9]+$"));
    const std::string where = std::to_string(x) + " at mode " + std::to_string(f.mode) + " digits " +
                              std::to_string(f.digits) + " hint " + std::to_string(int(f.hint)) + " label " +
                              std::to_string(labelWidth);
    // format is not given the AutoEng hint directly. The format autoEngFormat picks from it is
    // applied first, and since f is a copy, the caller's format is unchanged.
    if (f.hint == DisplayHint::AutoEng)
        f = autoEngFormat(f, Value(x));
    // Finite inputs here are all near the ends of the range, so even FIX must fall back to the
    // scientific shape.
    if (std::isfinite(x)) {
        const QString text = format(Value(x), f, labelWidth);
        EXPECT_TRUE(text.contains(scientific)) << where << ": " << text.toStdString();
        return;
    }
    try {
        const QString text = format(Value(x), f, labelWidth);
        ADD_FAILURE() << where << " was written as " << text.toStdString();
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrOverflow) << where;
    }
}

// Formatting ends for every value, in every notation, hint, digit count,
// label width and decimal mark: a value past the range raises the overflow
// error (which the callers report in words), and the ends of the range are
// written as numbers.
TEST(Format, EndsForEveryValueInEveryFormat)
{
    // -kNaN flips the sign bit of the NaN. Both signs must raise the overflow error, just as both
    // infinities do.
    const double values[] = {kInf,        -kInf,     kNaN, -kNaN, kLargest, -kLargest, kSmallest, -kSmallest,
                             kSmallestNormal, 1e308, -1e-308, 3.4e38};
    const DisplayHint hints[] = {DisplayHint::None, DisplayHint::Hms, DisplayHint::Raw, DisplayHint::AutoEng};
    // 3 modes × 16 digit counts × 4 hints × 4 label widths × 2 decimal marks × 12 values gives
    // 18432 calls to expectFormatEnds.
    for (int mode = 0; mode <= 2; ++mode)
        for (int digits = 0; digits <= 15; ++digits)
            for (DisplayHint hint : hints)
                for (int labelWidth : {0, 6, 12, 30})
                    for (QChar decimal : {QLatin1Char('.'), QLatin1Char(',')})
                        for (double x : values)
                            expectFormatEnds(x, {mode, digits, decimal, QLatin1Char(','), hint}, labelWidth);
}

TEST(Format, AutoEngFormatForIntermediateResults)
{
    // Starting from SCI 7, the rows expect the following: 0 gives SCI with 2 digits, 12345 and 0.5
    // give ENG with 3 digits, and 50 keeps SCI 7. The texts "ZZZ" and "#FFh" also keep SCI 7.
    const DisplayFormat sci7{1, 7};
    const struct {
        Value x;
        int mode, digits;
    } cases[] = {
        {Value(0.0), 1, 2}, {Value(12345.0), 2, 3}, {Value(0.5), 2, 3}, {Value(50.0), 1, 7},
        {Value(QStringLiteral("ZZZ")), 1, 7}, {Value(QStringLiteral("#FFh")), 1, 7},
    };
    for (const auto &c : cases) {
        const DisplayFormat f = autoEngFormat(sci7, c.x);
        EXPECT_EQ(f.mode, c.mode) << c.x.toString().toStdString();
        EXPECT_EQ(f.digits, c.digits) << c.x.toString().toStdString();
    }
}

// A result's display hint is spent on the value it came with; a plain-text
// hint left by a key that entered nothing waits while the values entered
// fall back to scientific notation.
TEST_F(EngineTest, AResultsDisplayHintIsSpentOnIt)
{
    v.DisplayDigits = 5;
    // The Hms hint formats only this result, as 1:30 25.5. Entering the same number next shows it
    // in FIX 5 with grouped digits.
    calc.pushResult(Value(1.30255), QStringLiteral("h:mm ss.d"), DisplayHint::Hms, ResultPlace::Last);
    EXPECT_EQ(lastLine().trimmed(), QStringLiteral("h:mm ss.d     1:30 25.5"));
    enter(QStringLiteral("1.30255"));
    EXPECT_EQ(lastLine().trimmed(), QStringLiteral("1.302 55"));

    v.DisplayDigits = 2;
    // The Raw hint is held, not spent, while 0.001 falls back to 1.00e-03. It is spent on
    // 12.252024, and the same value entered again shows as 12.25.
    calc.holdHint(DisplayHint::Raw);
    enter(QStringLiteral("0.001"));
    EXPECT_EQ(lastLine().trimmed(), QStringLiteral("1.00e-03"));
    enter(QStringLiteral("12.252024"));
    EXPECT_EQ(lastLine().trimmed(), QStringLiteral("12.252024"));
    enter(QStringLiteral("12.252024"));
    EXPECT_EQ(lastLine().trimmed(), QStringLiteral("12.25"));
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_EQ(v.DisplayDigits, 2);

    // An extra result takes the intermediate ENG format, unless the key asks
    // for the plain one; the format in force stays.
    calc.pushResult(Value(123456.0), QStringLiteral("R1"));
    // A result pushed without a hint takes the ENG 3 form from autoEngFormat, so 123456 becomes
    // 123.456e+03. The tape line is right-aligned behind its label.
    EXPECT_EQ(lastLine(), QStringLiteral("R1          123.456e+03"));
    v.NoAutoFormat = true;
    calc.pushResult(Value(123456.0), QStringLiteral("R2"));
    // With NoAutoFormat set, the result keeps the FIX 2 format in force and prints grouped as
    // 123,456.00.
    EXPECT_EQ(lastLine(), QStringLiteral("R2           123,456.00"));
    v.NoAutoFormat = false;
    EXPECT_EQ(v.DisplayMode, 0);
}

// Seconds that round to 60.0 carry into the minutes, and 60 minutes into
// the hours.
TEST(Format, HmsOneShotCarriesRoundedSecondsAndMinutes)
{
    // The value is read as hours, then minutes and seconds packed after the point. For example,
    // 0.59599964 is 0 h 59 min 59.99964 s. The seconds round to 60.0 and carry, giving 1:00 00.0.
    // In 0.5959, 59.59 s would still round to 59.6 and carry nothing, while the row expects 59.0.
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {0.59599964, "1:00 00.0"}, {2.5959999964, "3:00 00.0"}, {-0.59599964, "-1:00 00.0"},
        {0.0059996, "0:01 00.0"},  {1.2959996, "1:30 00.0"},    {0.5959, "0:59 59.0"},
        {1.0005999, "1:00 06.0"},  {0.59594, "0:59 59.4"},
    };
    const DisplayFormat hms{0, 5, QLatin1Char('.'), QLatin1Char(','), DisplayHint::Hms};
    for (const auto &c : cases)
        EXPECT_EQ(format(Value(c.value), hms, 0), QLatin1String(c.shown)) << c.value;
}

TEST_F(EngineTest, NumDisplayReadsTextAndRefusesNonNumbers)
{
    // A number given as text is parsed first: 12.5e-3 is 0.0125, which shows as 0.01 in FIX 2.
    EXPECT_EQ(h.numDisplay(Value(QStringLiteral("12.5e-3"))), QStringLiteral("0.01"));
    try {
        h.numDisplay(Value(QStringLiteral("abc")));
        FAIL() << "a text that is not a number must raise";
    } catch (const VbError &e) {
        // A text that does not parse raises VbError 13.
        EXPECT_EQ(e.number(), 13);
    }
}

TEST_F(EngineTest, AutoEngDisplayPicksAFormatForIntermediateResults)
{
    struct Case { Value x; int mode; int digits; };
    // Compared with the test of autoEngFormat from SCI 7, the rows show that starting from FIX 7
    // keeps FIX for 0 (with 2 digits), for 50 and for text. 12345 and 0.5 still switch to ENG 3.
    const Case cases[] = {
        {Value(0.0), 0, 2}, {Value(12345.0), 2, 3}, {Value(0.5), 2, 3}, {Value(50.0), 0, 7},
        {Value(QStringLiteral("ZZZ")), 0, 7},
    };
    for (const Case &c : cases) {
        v.DisplayMode = 0;
        v.DisplayDigits = 7;
        v.XReg = c.x;
        AutoEngDisplay(v);
        EXPECT_EQ(v.DisplayMode, c.mode) << c.x.toString().toStdString();
        EXPECT_EQ(v.DisplayDigits, c.digits) << c.x.toString().toStdString();
    }
}

TEST_F(EngineTest, SaveDisplayImposesFixedUntilReset)
{
    v.DisplayMode = 1;
    v.DisplayDigits = 4;
    // saveDisplay(6) forces FIX with 6 digits. It also records 6 in the helper's formats list, and
    // later entries show six grouped digits.
    calc.saveDisplay(6);
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_EQ(v.DisplayDigits, 6);
    EXPECT_EQ(h.formats, (std::vector<int>{6}));
    enter(QStringLiteral("2"));
    EXPECT_EQ(lastLine(), QStringLiteral("2.000 000"));
    // resetDisplay brings back SCI 4. The second call, with nothing saved, leaves the mode as it
    // is.
    calc.resetDisplay();
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_EQ(v.DisplayDigits, 4);
    calc.resetDisplay(); // nothing saved: nothing changes
    EXPECT_EQ(v.DisplayMode, 1);
}
} // namespace
} // namespace vel::test

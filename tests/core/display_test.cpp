// The display formatter: notations, digits, grouping and the one-shot forms.
#include "fixture.h"

namespace vel::test {
namespace {

struct FormatCase {
    int mode;
    int digits;
    bool comma;
    const char *label;
    double value;
    const char *expected;
};

class NumDisplay : public CalcTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumDisplay, FormatsByModeDigitsAndLabel)
{
    const FormatCase &c = GetParam();
    std::optional<CommaLocale> comma;
    if (c.comma)
        comma.emplace(w);
    v.DisplayMode = int16_t(c.mode);
    v.DisplayDigits = uint8_t(c.digits);
    v.XLabel = QString::fromLatin1(c.label);
    EXPECT_EQ(w.numDisplay(Value(c.value)).toStdString(), c.expected);
    EXPECT_EQ(v.DisplayMode, c.mode) << "the notation is restored";
}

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

TEST_F(CalcTest, HmsOneShotShowsHoursMinutesSecondsOnce)
{
    v.DisplayDigits = 5;
    v.HmsDisplay = true;
    EXPECT_EQ(w.numDisplay(Value(1.30255)), QStringLiteral("1:30 25.5"));
    EXPECT_FALSE(v.HmsDisplay);
    v.HmsDisplay = true;
    EXPECT_EQ(w.numDisplay(Value(-0.3025)), QStringLiteral("-0:30 25.0"));
}

// Seconds that round to 60.0 carry into the minutes, and 60 minutes into
// the hours.
TEST_F(CalcTest, HmsOneShotCarriesRoundedSecondsAndMinutes)
{
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {0.59599964, "1:00 00.0"}, {2.5959999964, "3:00 00.0"}, {-0.59599964, "-1:00 00.0"},
        {0.0059996, "0:01 00.0"},  {1.2959996, "1:30 00.0"},    {0.5959, "0:59 59.0"},
        {1.0005999, "1:00 06.0"},  {0.59594, "0:59 59.4"},
    };
    v.DisplayDigits = 5;
    for (const auto &c : cases) {
        v.HmsDisplay = true;
        EXPECT_EQ(w.numDisplay(Value(c.value)), QLatin1String(c.shown)) << c.value;
    }
}

TEST_F(CalcTest, RawOneShotWaitsForFixedNotation)
{
    v.RawDisplayOnce = true;
    EXPECT_EQ(w.numDisplay(Value(12.252024)), QStringLiteral("12.252024"));
    EXPECT_FALSE(v.RawDisplayOnce);
    v.RawDisplayOnce = true;
    EXPECT_EQ(w.numDisplay(Value(1e20)), QStringLiteral("1.00e+20"));
    EXPECT_TRUE(v.RawDisplayOnce) << "a value that fell back to SCI leaves the flag for the next";
}

TEST_F(CalcTest, NumDisplayReadsTextAndRefusesNonNumbers)
{
    EXPECT_EQ(w.numDisplay(Value(QStringLiteral("12.5e-3"))), QStringLiteral("0.01"));
    try {
        w.numDisplay(Value(QStringLiteral("abc")));
        FAIL() << "a text that is not a number must raise";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), 13);
    }
}

TEST_F(CalcTest, AutoEngDisplayPicksAFormatForIntermediateResults)
{
    struct Case { Value x; int mode; int digits; };
    const Case cases[] = {
        {Value(0.0), 0, 2}, {Value(12345.0), 2, 3}, {Value(0.5), 2, 3}, {Value(50.0), 0, 7},
        {Value(QStringLiteral("ZZZ")), 0, 7},
    };
    for (const Case &c : cases) {
        v.DisplayMode = 0;
        v.DisplayDigits = 7;
        v.XReg = c.x;
        w.AutoEngDisplay();
        EXPECT_EQ(v.DisplayMode, c.mode) << c.x.toString().toStdString();
        EXPECT_EQ(v.DisplayDigits, c.digits) << c.x.toString().toStdString();
    }
}

TEST_F(CalcTest, SaveDisplayImposesFixedUntilReset)
{
    w.optFix_Click(1);
    v.DisplayDigits = 4;
    w.SaveDisplay(6);
    EXPECT_EQ(v.DisplayMode, 0);
    EXPECT_EQ(v.DisplayDigits, 6);
    enter(QStringLiteral("2"));
    EXPECT_EQ(lastLine(), QStringLiteral("2.000 000"));
    w.ResetDisplay();
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_TRUE(w.optFix[1]->isChecked());
    w.ResetDisplay(); // nothing saved: nothing changes
    EXPECT_EQ(v.DisplayMode, 1);
}

TEST_F(CalcTest, DigitsKeyTakesTheCountFromEntryOrX)
{
    type(QStringLiteral("4"));
    w.cmdDigits_Click();
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("Display(4)"));
    EXPECT_TRUE(entry().isEmpty());

    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    w.cmdDigits_Click();
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_EQ(entries(), 1) << "x leaves the stack";

    expectMessage();
    type(QStringLiteral("13"));
    w.cmdDigits_Click();
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("0 to 12 only for this function"));
    EXPECT_EQ(m.title, QStringLiteral("Out of Range!"));
    EXPECT_EQ(m.icon(), Mb::Critical);
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_TRUE(entry().isEmpty()) << "the typed count is consumed";
}

TEST_F(CalcTest, DigitsKeyOnEmptyStackAsksForANumber)
{
    expectMessage();
    w.cmdDigits_Click();
    const Message m = takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Please enter a number."));
    EXPECT_EQ(m.title, QStringLiteral("Nothing to do!"));
}

TEST_F(CalcTest, DigitsKeySetsWordSizeOnBinaryKeypad)
{
    // Typed first: releasing a key re-applies the keypad, which ends Binary mode
    // on any keypad but Binary.
    type(QStringLiteral("8"));
    v.BinaryMode = true;
    w.cmdDigits_Click();
    EXPECT_EQ(v.WordSize, 8.0f);
    for (int i : {3, 8, 9, 20})
        EXPECT_FALSE(w.cmdFunctions[size_t(i)]->isEnabled()) << i;
    type(QStringLiteral("16"));
    v.BinaryMode = true;
    w.cmdDigits_Click();
    for (int i : {3, 8, 9, 20})
        EXPECT_TRUE(w.cmdFunctions[size_t(i)]->isEnabled()) << i;
}

} // namespace
} // namespace vel::test

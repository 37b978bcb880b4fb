/*
 * Tests the date key Calander and the polynomial helpers SolvePoly and CalcPoly. The Calander
 * tests build a Presses harness with y on the stack, an optional stored Date1 and a pending-reset
 * flag, then press the key with x. They check X, its label, the display format, the returned hint
 * and any message box. The SolvePoly tests compare roots in the order the roots() helper gives
 * them. The CalcPoly tests evaluate coefficients stored from the constant term up.
 */
#include "key_presses.h"
#include "mathfn/generalkeys.h"
#include "mathfn/poly.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <QLocale>
#include <array>
#include <optional>
#include <cmath>
#include <gtest/gtest.h>

using namespace vel;
using vel::test::Presses;

namespace {

// Calander(sel) with y below x; today is 12/14/2026.
Presses dateKey(int sel, const Value &y, const Value &x, QDate date1 = {})
{
    // Date1 is seeded before the press because the selectors that count from or show Date1 read it
    // from state rather than from y.
    Presses p;
    p.state.dates.Date1 = date1;
    p.editStack([&](StackState &s) {
        // Raising depth before setting y makes y a real stack entry under the x the press enters.
        ++s.depth;
        s.y = y;
    });
    // The lambda captures p by reference so the hint Calander returns is stored where the cases
    // can check it.
    p.press([sel, &p](Host &h) { p.hint = Calander(h, uint8_t(sel)); }, x);
    return p;
}

// Text values stand for dates typed as text, such as "3.15", so digits the number form would drop
// are kept.
Value text(const char *s) { return Value(QString::fromLatin1(s)); }

} // namespace

TEST(Calander, Results)
{
    const struct {
        const char *name;
        int sel;
        Value y, x;
        Value want;
        QString label;
        int digits;
    } cases[] = {
        {"today", 0, Value(0), Value(1), text("12.142026"), "12/14/2026", 6},
        {"days between", 3, Value(1.012026), Value(12.312026), Value(364.0), "days", 0},
        {"add a day in a leap year", 5, Value(2.282024), Value(1), text("2.292024"), "2/29/2024 d+", 6},
        {"add weeks", 6, Value(1.012024), Value(2), text("1.152024"), "1/15/2024 w+", 6},
        {"whole weeks", 2, Value(0), Value(14), Value(2.0), "weeks", 1},
        {"weeks and days", 2, Value(0), Value(10), Value(1.3), "weeks.days", 1},
        {"a date without its year", 5, text("3.15"), Value(1), text("3.162026"), "3/16/2026 d+", 6},
        {"four characters", 5, text("12.5"), Value(1), text("12.062026"), "12/06/2026 d+", 6},
        {"a number loses its trailing zero", 5, Value(1.102020), Value(0), text("1.010202"), "1/01/0202 d+", 6},
        {"a day beyond the month rolls over", 5, text("2.302025"), Value(0), text("3.022025"), "3/02/2025 d+", 6},
        {"weekday", 1, Value(0), Value(1.012024), Value(1.012024), QLocale().dayName(1, QLocale::LongFormat), 6},
    };
    // Each case builds a fresh harness, so Date1 left by one case never reaches the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p = dateKey(c.sel, c.y, c.x);
        EXPECT_TRUE(p.messages.empty());
        // Date results are compared as text, where "2.292024" must keep every digit, while counts
        // such as 364 days are compared as numbers.
        if (c.want.isText())
            EXPECT_EQ(p.state.XReg.toString(), c.want.text());
        else
            EXPECT_NEAR(p.x(), c.want.toDouble(), 1e-12);
        EXPECT_EQ(p.state.XLabel, c.label);
        // One entry means the key set exactly one display format, with the case's number of
        // digits: 6 for dates, 0 for days, 1 for weeks.days.
        EXPECT_EQ(p.formats, std::vector<int>{c.digits});
        EXPECT_EQ(p.hint, DisplayHint::Raw);
        EXPECT_EQ(p.engine.depth(), 4); // a new entry above x
    }
}

TEST(Calander, Date1IsKeptForTheNextPress)
{
    // 1/01/2026 to 1/11/2026 gives 10 days and keeps y, 1/01/2026, as Date1.
    Presses p = dateKey(3, Value(1.012026), Value(1.112026));
    EXPECT_EQ(p.x(), 10);
    // Selector 4 counts from the stored Date1 without a y: 1/01 to 1/21 gives 20.
    p.press([](Host &h) { Calander(h, 4); }, Value(1.212026));
    EXPECT_EQ(p.x(), 20);
    EXPECT_EQ(p.state.XLabel, "days");
    EXPECT_EQ(p.formats, std::vector<int>{0}); // sel 4 keeps the format
    // Selector 7 puts the stored Date1 back in X, showing it is still the y of the first press.
    p.press([](Host &h) { Calander(h, 7); }, Value(1));
    EXPECT_EQ(p.state.XReg.toString(), "1.012026");
    EXPECT_EQ(p.state.XLabel, "1/01/2026");
}

TEST(Calander, DatesReadUnderACommaLocale)
{
    // Comma becomes the decimal point and the point becomes the group mark; dates must still parse
    // as mm.ddyyyy.
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    Presses p = dateKey(3, Value(1.012026), Value(12.312026));
    // The point locale is restored right after the press, before any check, so later tests parse
    // numbers with the point again.
    setNumLocale({QLatin1Char('.'), QLatin1Char(',')});
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.x(), 364);
}

TEST(Calander, MessagesLeaveXToBeEnteredAgain)
{
    const QDate some(2026, 1, 1);
    const struct {
        const char *name;
        int sel;
        Value y, x;
        QDate date1;
        uint32_t pendingReset;
        const char *message;
        int style;
    } cases[] = {
        {"no Date1 to show", 7, Value(0), Value(1), QDate(), 0, "Date1 is empty", 64},
        {"Date1 forgotten by Reset", 7, Value(0), Value(1), some, 16, "Date1 is empty", 64},
        {"no Date1 to count from", 4, Value(0), Value(1.012026), QDate(), 0, "Date1 is empty", 64},
        {"days not whole", 5, Value(1.012026), Value(1.5), QDate(), 0, "Days must be an integer", 16},
        {"days to weeks not whole", 2, Value(0), Value(1.5), QDate(), 0, "Days must be an integer", 16},
        {"weeks not whole", 6, Value(1.012026), Value(1.5), QDate(), 0, "Weeks must be an intger", 16},
        {"no point", 1, Value(0), Value(123), QDate(), 0, "Date1 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date2", 3, Value(1.012026), Value(123), QDate(), 0, "Date2 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date2 against Date1", 4, Value(0), Value(12345678.9), some, 0,
         "Date2 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date1", 3, Value(12345.6789), Value(1.012026), QDate(), 0,
         "Date1 is not formatted correctly (mm.ddyyyy)", 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        p.state.dates.Date1 = c.date1;
        // 16 is the reset flag the case names say forgets Date1, so a stored date still counts as
        // empty.
        p.state.PendingReset = c.pendingReset;
        p.editStack([&](StackState &s) {
            ++s.depth;
            s.y = c.y;
        });
        p.press([&](Host &h) { Calander(h, uint8_t(c.sel)); }, c.x);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.message);
        EXPECT_EQ(p.messages[0].title, "Date Arithmetic");
        EXPECT_EQ(p.messages[0].style, c.style);
        // On a message X keeps the entered value unchanged and entry mode is off, so the user can
        // key x again.
        EXPECT_EQ(p.state.XReg, c.x);
        EXPECT_FALSE(p.calc().entering());
        // No format is pushed when the key stops at a message.
        EXPECT_TRUE(p.formats.empty());
    }
}

TEST(Calander, DatesBeyondTheCalendarAreAnOverflow)
{
    // -600000 weeks is about 11,500 years before 2026, and 1e9 weeks is far past any year, so both
    // ends are hit.
    for (double weeks : {1e9, 1e300, -600000.0}) {
        Presses p = dateKey(6, Value(1.012026), Value(weeks));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_TRUE(p.messages[0].text.startsWith("Error 6 ("));
        // The text between the parentheses is not checked; only the error number and the procedure
        // and form names are.
        EXPECT_TRUE(p.messages[0].text.endsWith(") in procedure Calander of Form frm_Ostrel"));
        // X keeps the weeks that caused the error.
        EXPECT_EQ(p.x(), weeks);
    }
}

namespace {

// The roots in the order the dialog's rows use them: the pair's imaginary
// part (0 for real roots), the first real root, the second (or the pair's
// real part), a cubic's third.
std::array<double, 4> roots(int degree, const std::array<double, 4> &a)
{
    // Coefficients run from the constant up, so {2, -3, 1, 0} is 2 - 3x + x^2.
    const std::optional<PolyRoots> r = SolvePoly(Polynomial{degree, a});
    EXPECT_TRUE(r.has_value());
    if (!r)
        return {};
    return {r->imaginary, r->first, r->second, r->third};
}

} // namespace

TEST(SolvePoly, RealRootsAndComplexPairs)
{
    const struct {
        const char *name;
        int degree;
        std::array<double, 4> a;
        double want[4];
    } cases[] = {
        {"x^2 - 3x + 2", 2, {2, -3, 1, 0}, {0, 2, 1, 0}},
        {"x^2 + 1", 2, {1, 0, 1, 0}, {1, 0, 0, 0}},
        {"x^2, a double root at 0", 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {"x^3 - 6x^2 + 11x - 6", 3, {-6, 11, -6, 1}, {0, 2, 1, 3}},
        {"x^3 - 3x + 4", 3, {4, -3, 0, 1}, {0.7850032632435902, 0, 1.0979116727228235, -2.195823345445647}},
        {"x^3 - 8", 3, {-8, 0, 0, 1}, {1.7320508075688772, 0, -1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<double, 4> got = roots(c.degree, c.a);
        for (int i = 0; i < 4; ++i) {
            // For a complex pair, index 1 holds no checked value, so it is skipped whenever the
            // imaginary part in index 0 is nonzero.
            if (i == 1 && c.want[0] != 0)
                continue; // real plus imaginary part, not shown
            EXPECT_NEAR(got[size_t(i)], c.want[i], 1e-12) << i;
        }
    }
}

// Roots to what their conditioning allows, whatever the size of the
// coefficients. The expected values are the roots of the polynomial with the
// given (double) coefficients, found to 40 digits with an independent
// multiple-precision root finder; multiple roots are checked to the rounding
// they carry in double precision.
TEST(SolvePoly, RootsAsAccurateAsTheirConditioningAllows)
{
    const struct {
        const char *name;
        int degree;
        std::array<double, 4> a;
        double want[4]; // as roots() orders them; NAN: not checked
        double rel;     // relative tolerance
    } cases[] = {
        // The old R + q step cancelled: -1000 and 500 +- 866.027j.
        {"x^3 + 3x + 1e9", 3, {1e9, 3, 0, 1},
         {866.0262698098424314910448, NAN, 499.9995000000000001666668, -999.9990000000000003333337}, 1e-13},
        // Deflation lost the small root: 9.6615e-06.
        {"(x - 1e-5)(x - 1)(x - 1e5)", 3, {-1, 100001.00001, -100001.00001, 1},
         {0, 1.0, 9.999999999999999661464244e-06, 100000.0000000000033853576}, 1e-13},
        // Not scale-invariant: -0.652 and 3.33 +- 2.07j.
        {"1e-160 (x - 1)(x - 2)(x - 3)", 3, {-6e-160, 1.1e-159, -6e-160, 1e-160},
         {0, 2.000000000000001263492066, 0.9999999999999996841269834, 2.99999999999999905238095}, 1e-13},
        {"1e300 (x - 1)(x - 2)(x - 3)", 3, {-6e300, 1.1e301, -6e300, 1e300},
         {0, 1.999999999999998810386473, 1.000000000000000297403382, 3.000000000000000892210145}, 1e-13},
        {"x^3 + 3x + 1e-9", 3, {1e-9, 3, 0, 1},
         {1.732050807568877293551503, NAN, 1.666666666666666770407591e-10, -3.333333333333333540815181e-10}, 1e-13},
        {"(x + 1e6)(x^2 + 1)", 3, {1e6, 1, 1e6, 1}, {1, NAN, 0, -1e6}, 1e-13},
        {"x^3 - 6.5x^2 + 11.2x - 6.3", 3, {-6.3, 11.2, -6.5, 1},
         {0.40409719916651701613, NAN, 1.1589253176245694953, 4.1821493647508610094}, 1e-13},
        {"1e200 (x^2 - 3x + 2)", 2, {2e200, -3e200, 1e200, 0}, {0, 2, 1, NAN}, 1e-15},
        {"x^2 - 1e8 x + 1", 2, {1, -1e8, 1, 0}, {0, 99999999.99999999, 1.00000000000000010000000000000002e-8, NAN}, 1e-15},
        {"1e-300 (x^2 + 1)", 2, {1e-300, 0, 1e-300, 0}, {1, NAN, 0, NAN}, 1e-15},
        {"1e250 (x^2 + 2x + 5)", 2, {5e250, 2e250, 1e250, 0}, {2.000000000000000158977853, NAN, -1, NAN}, 1e-15},
        // A double and a triple root with exact coefficients stay real.
        {"(x - 2)(2x - 3)^2", 3, {-18, 33, -20, 4}, {0, 1.5, 1.5, 2}, 1e-14},
        {"(x - 1)^3", 3, {-1, 3, -3, 1}, {0, 1, 1, 1}, 1e-14},
        // Rounded coefficients spread a triple root over a cluster of about
        // eps^(1/3) of its size (2.4e-7 here); the roots stay inside it.
        {"(x - 0.1)^3", 3, {-0.001, 0.03, -0.3, 1}, {NAN, 0.1, 0.1, 0.1}, 3e-6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<double, 4> got = roots(c.degree, c.a);
        for (int i = 0; i < 4; ++i)
            if (!std::isnan(c.want[i])) {
                // The tolerance scales with the expected root, so a want of 0, such as the pair's
                // real part in (x + 1e6)(x^2 + 1), must match exactly.
                EXPECT_NEAR(got[size_t(i)], c.want[i], c.rel * std::fabs(c.want[i])) << i;
            }
    }
}

TEST(SolvePoly, LinearRootAndWhatItRefuses)
{
    // 4 + 2x = 0 gives x = -2.
    EXPECT_EQ(SolvePoly(Polynomial{1, {4, 2, 0, 0}})->first, -2);
    // A linear polynomial with a zero x coefficient throws instead of returning a root.
    EXPECT_THROW(SolvePoly(Polynomial{1, {4, 0, 0, 0}}), VbError);
    EXPECT_THROW(SolvePoly(Polynomial{2, {4, 1, 0, 0}}), VbError); // a leading 0
    // The roots of this quadratic are about 1e616 in size, beyond the double range, so SolvePoly
    // throws instead of returning infinities.
    EXPECT_THROW(SolvePoly(Polynomial{2, {1e308, -1e308, 1e-308, 0}}), VbError); // roots out of range
    // Degree 4 is not solved and gives an empty optional, not an exception.
    EXPECT_FALSE(SolvePoly(Polynomial{4, {1, 1, 1, 1}}).has_value());
}

TEST(CalcPoly, EvaluatesFromTheConstantUp)
{
    const struct {
        int degree;
        double x;
        double want;
    } cases[] = {{1, 2, 5}, {2, 2, 17}, {3, 2, 49}, {3, -1, 1 - 2 + 3 - 4}};
    // With coefficients 1, 2, 3, 4 at x = 2: degree 2 gives 1 + 4 + 12 = 17, and degree 3 adds 4·8
    // to give 49.
    for (const auto &c : cases)
        EXPECT_EQ(CalcPoly(Polynomial{c.degree, {1, 2, 3, 4}}, c.x).toDouble(), c.want) << c.degree << " " << c.x;
    // Degree 4 gives an empty Value instead of a number.
    EXPECT_TRUE(CalcPoly(Polynomial{4, {1, 2, 3, 4}}, 1).isEmpty());
}

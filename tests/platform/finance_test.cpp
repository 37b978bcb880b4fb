// The annuity functions and the loan calculator's number forms.
#include "platform/finance.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vel {
namespace {

// Each case is a round trip: the payment from rate, periods and pv must match the table, and that
// computed payment fed back must give pv and periods again, so the three functions must share one
// relation. pv and payment carry opposite signs. For the first case, 10000 × 0.005 / (1 −
// 1.005^−60) ≈ 50 / 0.25863 ≈ 193.33.
TEST(Annuity, KeepTheRelation)
{
    struct Case {
        double rate, periods, pv, payment;
    } cases[] = {
        {0.005, 60, -10000, 193.328015},   // 6 % a year, monthly, five years
        {0, 60, -12000, 200},              // no interest: pv + n pmt = 0
        {0.01, 12, -1000, 88.848789},
        {-0.003392, 60, -10000, 150.0},    // a negative rate still has its payment
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        const double payment = annuityPayment(c.rate, c.periods, c.pv);
        // The negative rate is given to only four significant digits, so its payment can only
        // match to about a cent; the other payments carry six decimals.
        EXPECT_NEAR(payment, c.payment, c.rate < 0 ? 0.01 : 5e-7);
        // Both inverse checks use the computed payment rather than the table's, so any error here
        // is the inverse functions' own.
        EXPECT_NEAR(annuityPresentValue(c.rate, c.periods, payment), c.pv, 1e-7);
        EXPECT_NEAR(annuityPeriods(c.rate, payment, c.pv), c.periods, 1e-9);
    }
}

// annuityRate takes periods, payment and amount, with the payment negative and the amount
// positive, the reverse signs of the cases above.
TEST(Annuity, RateFromItsGuess)
{
    EXPECT_NEAR(annuityRate(60, -193.328015, 10000), 0.005, 1e-9);
    EXPECT_NEAR(annuityRate(60, -200, 10000), 0.0061834, 1e-7);
    EXPECT_NEAR(annuityRate(60, -150, 10000), -0.003392, 1e-6);
    // 60 payments of 200 exactly repay 12000, so the rate is exactly 0.
    EXPECT_NEAR(annuityRate(60, -200, 12000), 0, 1e-12);
    // Every starting guess must reach the same root as the default guess.
    for (double guess : {0.1, 0.01, 1.0})
        EXPECT_NEAR(annuityRate(60, -200, 10000, guess), 0.0061834, 1e-7);
}

// Reference values below: the same doubles in decimal arithmetic at 80 digits
// (Python's decimal module), rounded to 17 digits.
bool closeTo(double got, double want, double relative)
{
    // The tolerance is relative to want, so a want of 0 passes only on exact equality.
    return std::fabs(got - want) <= relative * std::fabs(want);
}

// The rate of a loan of 10 000 with n payments: every rate found from every
// guess, for short and long terms, negative and high rates alike.
TEST(Annuity, RateOfAnyLoan)
{
    // Each case is the payment per period on a loan of 10000 and the rate that gives it. With one
    // payment, 10000 × (1 + r) = payment: 9900 gives −0.01 and 30000 gives 2. Over 10000 periods
    // the payment tends to 10000 × r, so 50 gives 0.005.
    struct Case {
        double periods, payment, rate;
    } cases[] = {
        {1, 9900.0, -0.01},
        {1, 10001.0, 0.0001},
        {1, 10010.0, 0.001},
        {1, 10050.0, 0.0050000000000000001},
        {1, 10150.0, 0.014999999999999999},
        {1, 11000.0, 0.10000000000000001},
        {1, 30000.0, 2},
        {12, 780.1644773057606, -0.0099999999999999933},
        {12, 833.8750993005882, 9.9999999999998988e-05},
        {12, 838.7599255696226, 0.00099999999999999005},
        {12, 860.6642970708066, 0.0049999999999999923},
        {12, 916.7999290622894, 0.014999999999999993},
        {12, 1467.633151002873, 0.10000000000000001},
        {12, 20000.037633599277, 2},
        {360, 2.757291641048965, -0.01},
        {360, 28.282166428741395, 0.00010000000000000032},
        {360, 33.09086941191826, 0.00099999999999999959},
        {360, 59.95505251527524, 0.0050000000000000001},
        {360, 150.70853718043253, 0.014999999999999999},
        {360, 1000.0000000000014, 0.10000000000000001},
        {360, 20000.0, 2},
        {1160, 0.0008646283834713504, -0.01},
        {1160, 9.130784698945364, 9.9999999999999883e-05},
        {1160, 14.5702066119161, 0.001},
        {1160, 50.15405450755081, 0.0050000000000000001},
        {1160, 150.00000473676963, 0.014999999999999999},
        {1160, 1000.0, 0.10000000000000001},
        {1160, 20000.0, 2},
        {1300, 0.00021171610535528014, -0.01},
        {1300, 8.203522043280909, 0.00010000000000000013},
        {1300, 13.749652237245414, 0.001},
        {1300, 50.07651627595801, 0.0050000000000000001},
        {1300, 150.0000005891642, 0.015000000000000001},
        {1300, 1000.0, 0.10000000000000001},
        {1300, 20000.0, 2},
        {1460, 4.240180032611943e-05, -0.01},
        {1460, 7.361819267342169, 0.00010000000000000005},
        {1460, 13.027716243676773, 0.001},
        {1460, 50.03442062173743, 0.0050000000000000001},
        {1460, 150.00000005440884, 0.014999999999999999},
        {1460, 1000.0, 0.10000000000000001},
        {1460, 20000.0, 2},
        {10000, 2.2487748498164776e-42, -0.01},
        {10000, 1.5820227399705167, 0.00010000000000000002},
        {10000, 10.000456294278298, 0.001},
        {10000, 50.0, 0.0050000000000000001},
        {10000, 150.0, 0.014999999999999999},
        {10000, 1000.0, 0.10000000000000001},
        {10000, 20000.0, 2},
        {1, 10000.01, 1.0000000000218278e-06},
        {1, 10000.0001, 9.9999999292776923e-09},
        {1, 9999.99, -1.0000000000218278e-06},
        {2, 5000.00750000125, 1.0000000000353068e-06},
        {2, 5000.000075, 9.9999999732440062e-09},
        {2, 4999.99250000125, -1.0000000000085156e-06},
        {12, 833.3387500099305, 9.9999999999985829e-07},
        {12, 833.333387500001, 9.9999999978044313e-09},
        {12, 833.3279166765973, -9.9999999998966192e-07},
        {10000, 1.0050088333151945, 1.0000000000000052e-06},
        {10000, 1.0000500058333333, 9.9999999999869357e-09},
        {10000, 0.9950078333235278, -9.9999999999999381e-07},
    };
    // Every case is tried from each of the three guesses.
    for (const Case &c : cases)
        for (double guess : {0.1, 0.01, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.periods << " payments of " << c.payment << ", guess " << guess);
            // The payment is negated because the loan amount goes in positive.
            EXPECT_PRED3(closeTo, annuityRate(c.periods, -c.payment, 10000, guess), c.rate, 1e-12);
        }
}

// Long loans that a first Newton step from 0.1 threw below -1.
TEST(Annuity, RateOfLongLoans)
{
    struct Case {
        double periods, payment, amount, rate;
    } cases[] = {
        {1300, 404.39, 300000, 0.00096153299585651528}, // 25 years weekly; APR 4.99997
        {1460, 16.01, 20000, 0.00021930497066224996},   // 4 years daily; APR 8.00463
    };
    // These cases use annuityRate's default guess.
    for (const Case &c : cases)
        EXPECT_PRED3(closeTo, annuityRate(c.periods, -c.payment, c.amount), c.rate, 1e-12);
}

// Long terms whose answer is about amount x rate, and rates so small that
// only the limit r -> 0 is left.
TEST(Annuity, LongTermsAndTinyRates)
{
    // f points to any of the three functions, since they share one signature; a, b and c are
    // passed to it in order. For the payment at 0.005 over 142000 periods the discount term is
    // negligible, so the result is 10000 × 0.005 = 50. At 1e-300, and at the smallest subnormal
    // 5e-324, only the zero-rate limit remains: 10000 / 200 = 50 payments of 200 periods. The
    // present value at rate 1e6 is about 200 / 1e6 = 0.0002.
    struct Case {
        const char *what;
        double (*f)(double, double, double);
        double a, b, c, want;
    } cases[] = {
        {"payment", annuityPayment, 0.005, 142000, -10000, 50},
        {"payment", annuityPayment, 0.0001, 1e7, -10000, 1},
        {"payment", annuityPayment, 0.05 / 52, 1300, -300000, 404.39114502197833},
        {"payment", annuityPayment, 1e-15, 200, -10000, 50.000000000005024},
        {"payment", annuityPayment, 1e-300, 200, -10000, 50},
        {"payment", annuityPayment, -0.01, 50000, -10000, 5.750821364593131e-217},
        {"payment", annuityPayment, 0.01, 12, -1000, 88.848788678341705},
        {"present value", annuityPresentValue, 0.005, 142000, -50, 10000},
        {"present value", annuityPresentValue, 0.0001, 1e7, -1, 10000},
        {"present value", annuityPresentValue, 1e6, 1e6, -200, 0.00020000000000000001},
        {"present value", annuityPresentValue, -0.001, 5000, -1, 147784.90433895317},
        {"present value", annuityPresentValue, 1e-15, 200, -50, 9999.9999999989941},
        {"present value", annuityPresentValue, 1e-300, 200, -50, 10000},
        {"periods", annuityPeriods, 1e-15, -50, 10000, 200.00000000002009},
        {"periods", annuityPeriods, 1e-300, -50, 10000, 200},
        {"periods", annuityPeriods, 5e-324, -50, 10000, 200},
        {"periods", annuityPeriods, 0.005, -200, 10000, 57.680135957775121},
        {"periods", annuityPeriods, -0.001, -20, 10000, 405.2623417484462},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << "(" << c.a << ", " << c.b << ", " << c.c << ")");
        // Relative tolerance 1e-12 against the reference value.
        EXPECT_PRED3(closeTo, c.f(c.a, c.b, c.c), c.want, 1e-12);
    }
}

// Each check must fail with its own error number, not just fail.
TEST(Annuity, FailuresRaiseTheirError)
{
    // Returns the number of the VbError that f throws, or 0 when f returns.
    auto error = [](auto f) {
        try {
            f();
        } catch (const VbError &e) {
            return e.number();
        }
        return 0;
    };
    // No payment: no rate brings the amount to 0, whatever the guess.
    for (double guess : {0.1, 0.01, 1.0})
        EXPECT_EQ(error([&] { annuityRate(60, 0, 10000, guess); }), ErrIllegalCall);
    // Money paid and received the same way: no rate at all.
    EXPECT_EQ(error([] { annuityRate(60, 200, 10000); }), ErrIllegalCall);
    // Zero periods leave nothing to solve for.
    EXPECT_EQ(error([] { annuityRate(0, -200, 10000); }), ErrIllegalCall);
    // A payment below the interest never pays off the loan.
    EXPECT_EQ(error([] { annuityPeriods(0.005, -40, 10000); }), ErrIllegalCall);
    // With no rate and no payment, no number of periods repays the amount.
    EXPECT_EQ(error([] { annuityPeriods(0, 0, 10000); }), ErrIllegalCall);
    // Zero periods give no payment.
    EXPECT_EQ(error([] { annuityPayment(0.005, 0, -10000); }), ErrIllegalCall);
    // A rate of −1 makes 1 + rate zero.
    EXPECT_EQ(error([] { annuityPayment(-1, 60, -10000); }), ErrIllegalCall);
    // A negative rate over a long term: the amount really is beyond the doubles.
    EXPECT_EQ(error([] { annuityPresentValue(-0.5, 2000, -200); }), ErrOverflow);
    // Here the payment of 200 is above the 50 of interest on 10000 at 0.005, so it does pay off,
    // in about 57.68 periods.
    EXPECT_NEAR(annuityPeriods(0.005, -200, 10000), 57.6801, 1e-4);
}

// setNumLocale({}) selects the default point decimal and comma grouping.
TEST(LoanForms, WriteAndReadBack)
{
    setNumLocale({});
    // grouped and plain are formatDollars with and without thousands separators; the leading zero
    // before the point is dropped and a minus goes before the dollar sign.
    struct Case {
        double value;
        const char *grouped, *plain;
    } money[] = {
        {0.5, "$.50", "$.50"},
        {10000, "$10,000.00", "$10000.00"},
        {193.328015, "$193.33", "$193.33"},
        {11599.8, "$11,599.80", "$11599.80"},
        {0.125, "$.12", "$.12"}, // halves to even
        {0.375, "$.38", "$.38"},
        {1234567.891, "$1,234,567.89", "$1234567.89"},
        {-5, "-$5.00", "-$5.00"},
    };
    for (const Case &c : money) {
        EXPECT_EQ(formatDollars(c.value), QString::fromLatin1(c.grouped));
        EXPECT_EQ(formatDollars(c.value, false), QString::fromLatin1(c.plain));
        double back = 0;
        // Reading the grouped form back gives the value rounded half to even to cents, so 0.125
        // returns as 0.12.
        ASSERT_TRUE(readLoanNumber(QString::fromLatin1(c.grouped), &back)) << c.grouped;
        EXPECT_DOUBLE_EQ(back, roundHalfEven(c.value, 2));
    }
    // The percent sign comes first and the digits after the point are fixed at the given count.
    EXPECT_EQ(formatPercent(6, 3), QStringLiteral("%6.000"));
    EXPECT_EQ(formatPercent(0.5, 4), QStringLiteral("%0.5000"));
    EXPECT_EQ(formatPercent(7.42004, 3), QStringLiteral("%7.420"));
    double d = 0;
    // Percent text reads back as the number shown, 6, not 0.06.
    EXPECT_TRUE(readLoanNumber(QStringLiteral("%6.000"), &d));
    EXPECT_EQ(d, 6);
    EXPECT_TRUE(readLoanNumber(QStringLiteral("1e3"), &d));
    EXPECT_EQ(d, 1000);
    // Rejected: bare signs, a doubled dollar, a trailing percent, an exponent without digits, a
    // lone point and a minus after the dollar.
    for (const char *bad : {"", "$", "%", "$$5", "5%", "1e", ".", "$-5", "abc"})
        EXPECT_FALSE(readLoanNumber(QString::fromLatin1(bad), &d)) << bad;
}

TEST(LoanForms, FollowTheLocale)
{
    // The first separator is the decimal one and the second the grouping one.
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    EXPECT_EQ(formatDollars(10000), QStringLiteral("$10.000,00"));
    EXPECT_EQ(formatPercent(6, 3), QStringLiteral("%6,000"));
    double d = 0;
    EXPECT_TRUE(readLoanNumber(QStringLiteral("$10.000,50"), &d));
    EXPECT_EQ(d, 10000.5);
    // Restores the default so later tests see point and comma.
    setNumLocale({});
}

} // namespace
} // namespace vel

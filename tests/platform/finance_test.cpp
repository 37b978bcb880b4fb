// The annuity functions and the loan calculator's number forms.
#include "platform/finance.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

namespace vel {
namespace {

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
        EXPECT_NEAR(payment, c.payment, c.rate < 0 ? 0.01 : 5e-7);
        EXPECT_NEAR(annuityPresentValue(c.rate, c.periods, payment), c.pv, 1e-7);
        EXPECT_NEAR(annuityPeriods(c.rate, payment, c.pv), c.periods, 1e-9);
    }
}

TEST(Annuity, RateFromItsGuess)
{
    EXPECT_NEAR(annuityRate(60, -193.328015, 10000), 0.005, 1e-9);
    EXPECT_NEAR(annuityRate(60, -200, 10000), 0.0061834, 1e-7);
    EXPECT_NEAR(annuityRate(60, -150, 10000), -0.003392, 1e-6);
    EXPECT_NEAR(annuityRate(60, -200, 12000), 0, 1e-12);
    for (double guess : {0.1, 0.01, 1.0})
        EXPECT_NEAR(annuityRate(60, -200, 10000, guess), 0.0061834, 1e-7);
}

TEST(Annuity, FailuresRaiseTheirError)
{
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
    // A payment below the interest never pays off the loan.
    EXPECT_EQ(error([] { annuityPeriods(0.005, -40, 10000); }), ErrIllegalCall);
    EXPECT_EQ(error([] { annuityPeriods(0, 0, 10000); }), ErrIllegalCall);
    EXPECT_EQ(error([] { annuityPayment(0.005, 0, -10000); }), ErrIllegalCall);
    EXPECT_EQ(error([] { annuityPayment(-1, 60, -10000); }), ErrIllegalCall);
    EXPECT_EQ(error([] { annuityPresentValue(1e6, 1e6, -200); }), ErrOverflow);
    EXPECT_NEAR(annuityPeriods(0.005, -200, 10000), 57.6801, 1e-4);
}

TEST(LoanForms, WriteAndReadBack)
{
    setNumLocale({});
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
        ASSERT_TRUE(readLoanNumber(QString::fromLatin1(c.grouped), &back)) << c.grouped;
        EXPECT_DOUBLE_EQ(back, roundHalfEven(c.value, 2));
    }
    EXPECT_EQ(formatPercent(6, 3), QStringLiteral("%6.000"));
    EXPECT_EQ(formatPercent(0.5, 4), QStringLiteral("%0.5000"));
    EXPECT_EQ(formatPercent(7.42004, 3), QStringLiteral("%7.420"));
    double d = 0;
    EXPECT_TRUE(readLoanNumber(QStringLiteral("%6.000"), &d));
    EXPECT_EQ(d, 6);
    EXPECT_TRUE(readLoanNumber(QStringLiteral("1e3"), &d));
    EXPECT_EQ(d, 1000);
    for (const char *bad : {"", "$", "%", "$$5", "5%", "1e", ".", "$-5", "abc"})
        EXPECT_FALSE(readLoanNumber(QString::fromLatin1(bad), &d)) << bad;
}

TEST(LoanForms, FollowTheLocale)
{
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    EXPECT_EQ(formatDollars(10000), QStringLiteral("$10.000,00"));
    EXPECT_EQ(formatPercent(6, 3), QStringLiteral("%6,000"));
    double d = 0;
    EXPECT_TRUE(readLoanNumber(QStringLiteral("$10.000,50"), &d));
    EXPECT_EQ(d, 10000.5);
    setNumLocale({});
}

} // namespace
} // namespace vel

// Annuity arithmetic and the loan calculator's money and percent forms.
#include "platform/finance.h"

#include "platform/numtext.h"
#include "platform/vberror.h"

#include <algorithm>
#include <cmath>

namespace vel {

namespace {

// u = ln(1 + r) so close to 0 that the annuity factor is n to the last digit
// (it is n (1 - (n + 1) r / 2 + ...)).
bool atZeroRate(double u, double n) { return std::fabs(u) * (std::fabs(n) + 1) < 1e-17; }

// ln(1 + r), refused for rates that lose everything each period.
double logGrowth(double r)
{
    if (!(r > -1))
        raise(ErrIllegalCall);
    return std::log1p(r);
}

// The annuity factor (1 - (1 + r)^-n) / r, the present value of n payments
// of 1, and its inverse: written with expm1 so that neither cancels near
// r = 0 nor overflows for long terms where its value exists.
double annuityFactor(double r, double u, double n)
{
    return atZeroRate(u, n) ? n : -std::expm1(-n * u) / r;
}

double inverseAnnuityFactor(double r, double u, double n)
{
    if (atZeroRate(u, n))
        return 1 / n;
    if (n * u < 0) // (1 + r)^n vanishes rather than (1 + r)^-n overflowing
        return r * std::exp(n * u) / std::expm1(n * u);
    return r / -std::expm1(-n * u);
}

// ln of the annuity factor at u = ln(1 + r), for terms and rates where the
// factor itself leaves the doubles.
double logAnnuityFactor(double u, double n)
{
    // ln |e^t - 1| for any t.
    auto logExpm1 = [](double t) { return t > 30 ? t + std::log1p(-std::exp(-t)) : std::log(std::fabs(std::expm1(t))); };
    return logExpm1(-n * u) - logExpm1(u);
}

// d/du of logAnnuityFactor: n / (e^(n u) - 1) + 1 / (e^-u - 1), whose two
// parts cancel near u = 0, where its series is taken.
double logAnnuityFactorSlope(double u, double n)
{
    if (std::fabs(n * u) < 1e-3 && std::fabs(u) < 1e-3)
        return -(n + 1) / 2 + (n * n - 1) * u / 12;
    return n / std::expm1(n * u) + 1 / std::expm1(-u);
}

} // namespace

double annuityPayment(double rate, double periods, double presentValue)
{
    const double u = logGrowth(rate);
    if (periods == 0)
        raise(ErrIllegalCall);
    return finiteOrOverflow(-presentValue * inverseAnnuityFactor(rate, u, periods));
}

double annuityPresentValue(double rate, double periods, double payment)
{
    const double u = logGrowth(rate);
    return finiteOrOverflow(-payment * finiteOrOverflow(annuityFactor(rate, u, periods)));
}

double annuityPeriods(double rate, double payment, double presentValue)
{
    const double u = logGrowth(rate);
    if (payment == 0)
        raise(ErrIllegalCall);
    // The loan's worth in payments, which is n at r = 0.
    const double q = finiteOrOverflow(-presentValue / payment);
    if (atZeroRate(u, q))
        return q;
    // (1 + r)^-n = 1 - q r: no n unless q r < 1.
    const double x = -q * rate;
    if (!(x > -1))
        raise(ErrIllegalCall);
    return finiteOrOverflow(-std::log1p(x) / u);
}

double annuityRate(double periods, double payment, double presentValue, double guess)
{
    if (!(periods > 0) || !std::isfinite(periods) || !std::isfinite(guess) || guess <= -1)
        raise(ErrIllegalCall);
    // The annuity factor falls from infinity at r = -1 to 0 as r grows, so
    // one rate gives it the loan's worth in payments, c, when c > 0. Solved
    // for u = ln(1 + r), in which ln of the factor is nearly straight
    // (slope -n far below 0, -1 far above), by Newton's method held inside a
    // bracket that halves whenever a step leaves it or gains too little.
    if (presentValue == 0 || payment == 0 || (presentValue > 0) == (payment > 0) || !std::isfinite(presentValue) ||
        !std::isfinite(payment))
        raise(ErrIllegalCall);
    // c itself may leave the doubles where its logarithm does not.
    const double c = -presentValue / payment;
    const double logC = std::log(std::fabs(presentValue)) - std::log(std::fabs(payment));
    const bool cHeld = std::isnormal(c);
    // Near r = 0 the factor is n (1 - (n + 1) r / 2 ...) and c close to n:
    // ln(n / c) from n pmt + pv in one rounding, and the rest by series, keep
    // the digits that a rate of 1e-6 over a few periods depends on.
    const double logNOverC = std::log1p(-std::fma(periods, payment, presentValue) / presentValue);
    auto logExpm1Ratio = [](double x) { // ln((e^x - 1) / x), |x| < 0.01
        const double x2 = x * x;
        return x / 2 + x2 / 24 - x2 * x2 / 2880 + x2 * x2 * x2 / 181440;
    };
    auto h = [&](double u) {
        if (std::fabs(periods * u) < 0.01)
            return logNOverC + logExpm1Ratio(-periods * u) - logExpm1Ratio(u);
        if (std::fabs(u) < 700 && std::fabs(periods * u) < 700 && cHeld)
            return std::log(-std::expm1(-periods * u) / std::expm1(u) / c);
        return logAnnuityFactor(u, periods) - logC;
    };
    double lo = 0, hi = 0; // h(lo) >= 0 >= h(hi)
    const double h0 = h(0);
    if (h0 == 0)
        return 0;
    if (h0 > 0) {
        // Above 0 the factor is below 1 / r.
        // Past 710 the rate itself is beyond the doubles.
        hi = std::min(std::log1p(1 / c), 710.0);
    } else {
        // Below 0 the factor exceeds (1 + r)^-n - 1.
        lo = -(cHeld ? std::log1p(c) : logC) / periods;
    }
    double u = std::log1p(guess);
    if (!(u > lo && u < hi))
        u = lo + (hi - lo) / 2;
    double previousStep = hi - lo;
    for (int iteration = 0; iteration < 2000; ++iteration) {
        const double f = h(u);
        if (f == 0)
            break;
        (f > 0 ? lo : hi) = u;
        const double step = f / logAnnuityFactorSlope(u, periods);
        double next = u - step;
        if (!(next > lo && next < hi) || std::fabs(step) > previousStep / 2) {
            next = lo + (hi - lo) / 2;
            previousStep = hi - lo;
        } else {
            previousStep = std::fabs(step);
        }
        if (next == u || next == lo || next == hi)
            break;
        u = next;
    }
    return finiteOrOverflow(std::expm1(u));
}

QString formatDollars(double d, bool grouped)
{
    const double rounded = roundHalfEven(finiteOrOverflow(d), 2);
    const NumLocale &loc = numLocale();
    const QString fixed = formatFixed(std::fabs(rounded), 2, QLatin1Char('.'));
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString whole = fixed.left(point);
    if (whole == QLatin1String("0"))
        whole.clear();
    else if (grouped)
        for (qsizetype k = whole.size() - 3; k > 0; k -= 3)
            whole.insert(k, loc.thousands);
    QString out = rounded < 0 ? QStringLiteral("-$") : QStringLiteral("$");
    return out + whole + loc.decimal + fixed.mid(point + 1);
}

QString formatPercent(double d, int decimals)
{
    return QLatin1Char('%') + formatFixed(roundHalfEven(finiteOrOverflow(d), decimals), decimals, numLocale().decimal);
}

bool readLoanNumber(const QString &text, double *out)
{
    QString t = text.trimmed();
    QString sign;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1Char('%')))
        t.remove(0, 1);
    if (t.isEmpty() || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return false;
    const NumLocale &loc = numLocale();
    if (t.startsWith(loc.decimal) && t.size() > 1 && t[1].isDigit())
        t.prepend(QLatin1Char('0'));
    return tryTextToNum(sign + t, out);
}

} // namespace vel

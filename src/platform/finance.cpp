// Annuity arithmetic and the loan calculator's money and percent forms.
#include "platform/finance.h"

#include "platform/numtext.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace {

// (1 + r)^n and ((1 + r)^n - 1) / r, the latter also near r = 0.
void growth(double r, double n, double &g, double &annuity)
{
    if (r <= -1)
        raise(ErrIllegalCall);
    g = finiteOrOverflow(std::exp(n * std::log1p(r)));
    annuity = r == 0 ? n : finiteOrOverflow(std::expm1(n * std::log1p(r)) / r);
}

} // namespace

double annuityPayment(double rate, double periods, double presentValue)
{
    if (periods == 0)
        raise(ErrIllegalCall);
    double g = 0, a = 0;
    growth(rate, periods, g, a);
    if (a == 0)
        raise(ErrIllegalCall);
    return finiteOrOverflow(-presentValue * g / a);
}

double annuityPresentValue(double rate, double periods, double payment)
{
    double g = 0, a = 0;
    growth(rate, periods, g, a);
    if (g == 0)
        raise(ErrIllegalCall);
    return finiteOrOverflow(-payment * a / g);
}

double annuityPeriods(double rate, double payment, double presentValue)
{
    if (rate == 0) {
        if (payment == 0)
            raise(ErrIllegalCall);
        return finiteOrOverflow(-presentValue / payment);
    }
    if (rate <= -1)
        raise(ErrIllegalCall);
    // (1 + r)^n = pmt / (pmt + pv r): no n unless that ratio is positive.
    const double denominator = payment + presentValue * rate;
    if (denominator == 0 || payment / denominator <= 0)
        raise(ErrIllegalCall);
    return finiteOrOverflow(std::log(payment / denominator) / std::log1p(rate));
}

double annuityRate(double periods, double payment, double presentValue, double guess)
{
    if (periods <= 0 || !std::isfinite(guess) || guess <= -1)
        raise(ErrIllegalCall);
    const double scale = std::fabs(presentValue) + std::fabs(payment) * periods;
    if (scale == 0)
        raise(ErrIllegalCall);
    // Newton's method on the relation divided by (1 + r)^n, which keeps its
    // size; each step is held to half the distance to -1 going down and to 1
    // going up.
    double r = guess;
    for (int iteration = 0; iteration < 200; ++iteration) {
        double f = 0, df = 0;
        if (std::fabs(r) < 1e-9) {
            // The series at 0: (1 - (1 + r)^-n) / r = n - n (n + 1) r / 2 + ...
            df = -periods * (periods + 1) / 2 * payment;
            f = presentValue + periods * payment + df * r;
        } else {
            const double v = std::exp(-periods * std::log1p(r)); // (1 + r)^-n
            const double a = -std::expm1(-periods * std::log1p(r)) / r; // (1 - v) / r
            f = presentValue + payment * a;
            const double da = (periods * v / (1 + r) - a) / r;
            df = payment * da;
        }
        if (!std::isfinite(f) || !std::isfinite(df))
            raise(ErrOverflow);
        if (df == 0)
            break;
        double step = f / df;
        const double down = 0.5 * (1 + r);
        if (step > down)
            step = down;
        if (step < -1)
            step = -1;
        r -= step;
        if (std::fabs(step) <= 1e-13 * std::max(1.0, std::fabs(r)) && std::fabs(f) <= 1e-9 * scale)
            return r;
    }
    raise(ErrIllegalCall);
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

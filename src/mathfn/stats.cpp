// The two-variable statistics key: sums of data points (x, y), their means
// and sample standard deviations.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

namespace vel {

using namespace keys;

namespace {


void clearSums(VarPub &v)
{
    // Every sum and the count go back to their defaults.
    v.stat = StatState{};
}

void extra(Host &h, double value, const char16_t *label)
{
    enterExtra(h, value, QString::fromUtf16(label));
}

// From the exact sums: n Σx² - (Σx)² holds the spread of the points that
// remain, however far from 0 they lie or whichever were taken out.
double deviation(int16_t n, const ExactSum &sum, const ExactSum &squares)
{
    int exponent = 0;
    double spread = ExactSum::spread(n, sum, squares, &exponent);
    // An odd exponent is made even by doubling the spread, so that halving it takes the square
    // root exactly: spread 3 with exponent 5 becomes 6 with 4, and the result is sqrt(6 / (n(n -
    // 1))) × 2^2.
    if (exponent % 2 != 0)
        spread *= 2, --exponent;
    // An n of 1 makes the divisor 0, which goes to vb::Div.
    return vb::Checked(std::ldexp(vb::Sqr(vb::Div(spread, double(n) * (double(n) - 1))), exponent / 2));
}

} // namespace

void StatKey(Host &h, uint8_t modifier)
{
    VarPub &v = h.vp();
    if (keys::takeReset(v, ResetBit::Stats))
        clearSums(v);
    const double x = xValue(v);
    const double y = yValue(h);
    switch (modifier) {
    case Mod::None:
    case Mod::Ctrl: {
        const bool add = modifier == Mod::None;
        // Ctrl takes points out, so the count can fall below 0; the check stops it from wrapping
        // either way.
        if (add ? v.stat.StatCount == INT16_MAX : v.stat.StatCount == INT16_MIN)
            raise(ErrOverflow);
        // Taken on a copy, so an overflow leaves the sums as they were.
        StatState sums = v.stat;
        sums.StatSumX.add(x, 1, !add);
        sums.StatSumY.add(y, 1, !add);
        // The last argument flips the sign of the term when a point is taken out.
        sums.StatSumX2.add(x, x, !add);
        sums.StatSumY2.add(y, y, !add);
        sums.StatSumXY.add(x, y, !add);
        sums.StatCount = int16_t(sums.StatCount + (add ? 1 : -1));
        v.stat = sums;
        const QString count = formatThousands(v.stat.StatCount, numLocale().thousands);
        setResult(v, x, (add ? QStringLiteral("\u00E4+(") : QStringLiteral("\u00E4-(")) + count + QLatin1Char(')'));
        Calculator &c = h.calc();
        // A depth of 3 or more pops two entries and a depth of 2 pops one, before the result is
        // pushed with the new count in its label.
        if (c.depth() >= 3)
            c.pop(2);
        else if (c.depth() == 2)
            c.pop();
        pushResult(h);
        return;
    }
    case Mod::Alt: {
        // A count of 0 reaches vb::Div as the divisor.
        const double my = vb::Div(v.stat.StatSumY.value(), v.stat.StatCount);
        const double mx = vb::Div(v.stat.StatSumX.value(), v.stat.StatCount);
        extra(h, my, u"my");
        setResult(v, mx, QStringLiteral("mx"));
        break;
    }
    case Mod::CtrlAlt: {
        // Sy goes to the tape first and Sx is left in x, as with the means and sums.
        const double sy = deviation(v.stat.StatCount, v.stat.StatSumY, v.stat.StatSumY2);
        const double sx = deviation(v.stat.StatCount, v.stat.StatSumX, v.stat.StatSumX2);
        extra(h, sy, u"Sy");
        setResult(v, sx, QStringLiteral("Sx"));
        break;
    }
    case Mod::Shift:
        extra(h, v.stat.StatSumY.value(), u"\u00E4y");
        setResult(v, v.stat.StatSumX.value(), QStringLiteral("\u00E4x"));
        break;
    case Mod::ShiftCtrl:
        extra(h, v.stat.StatSumY2.value(), u"\u00E4y\u00FD");
        setResult(v, v.stat.StatSumX2.value(), QStringLiteral("\u00E4x\u00FD"));
        break;
    case Mod::ShiftAlt: setResult(v, v.stat.StatSumXY.value(), QStringLiteral("\u00E4xy")); break;
    case Mod::ShiftCtrlAlt:
        clearSums(v);
        setResult(v, 0, QStringLiteral("Reset \u00E4"));
        break;
    // A modifier set not listed returns before the push at the end.
    default: noFunction(v); return;
    }
    pushResult(h);
}

} // namespace vel

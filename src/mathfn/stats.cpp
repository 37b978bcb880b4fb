// The two-variable statistics key: sums of data points (x, y), their means
// and sample standard deviations.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "mathfn/keyfunctions.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

namespace vel {

using namespace keys;

namespace {

constexpr uint32_t kStatResetBit = 1u << 25;

void clearSums(VarPub &v)
{
    v.stat.StatCount = 0;
    v.stat.StatSumX = v.stat.StatSumY = v.stat.StatSumX2 = v.stat.StatSumY2 = v.stat.StatSumXY = 0;
    v.stat.StatOriginX = v.stat.StatOriginY = 0;
    v.stat.StatDevX = v.stat.StatDevY = v.stat.StatDevX2 = v.stat.StatDevY2 = 0;
}

void extra(Host &h, double value, const char16_t *label)
{
    setResult(h.vp(), value, QString::fromUtf16(label));
    h.EnterResult();
}

// From sums taken about a point near the data: sums about the origin would
// cancel for data far from it (1e9, 1e9 + 1, 1e9 + 2).
double deviation(int16_t n, double sum, double sumSquares)
{
    return vb::Sqr(vb::Div(sumSquares - vb::Div(sum * sum, n), double(n) - 1));
}

} // namespace

void StatKey(Host &h, uint8_t modifier)
{
    VarPub &v = h.vp();
    if (collect::takeReset(v, kStatResetBit))
        clearSums(v);
    const double x = xValue(v);
    const double y = yValue(v);
    switch (modifier) {
    case Mod::None:
    case Mod::Ctrl: {
        const bool add = modifier == Mod::None;
        if (add ? v.stat.StatCount == INT16_MAX : v.stat.StatCount == INT16_MIN)
            raise(ErrOverflow);
        const double s = add ? 1 : -1;
        // Checked before storing, so an overflow leaves the sums as they were.
        const double sx = vb::Checked(v.stat.StatSumX + s * x), sy = vb::Checked(v.stat.StatSumY + s * y);
        const double sx2 = vb::Checked(v.stat.StatSumX2 + s * x * x), sy2 = vb::Checked(v.stat.StatSumY2 + s * y * y);
        const double sxy = vb::Checked(v.stat.StatSumXY + s * x * y);
        // The first point of a data set is the origin of the deviation sums.
        const bool first = add && v.stat.StatCount == 0;
        const double ox = first ? x : v.stat.StatOriginX, oy = first ? y : v.stat.StatOriginY;
        const double dx = vb::Checked(x - ox), dy = vb::Checked(y - oy);
        const double devX = first ? 0 : v.stat.StatDevX, devY = first ? 0 : v.stat.StatDevY;
        const double devX2 = first ? 0 : v.stat.StatDevX2, devY2 = first ? 0 : v.stat.StatDevY2;
        const double ddx = vb::Checked(devX + s * dx), ddy = vb::Checked(devY + s * dy);
        const double ddx2 = vb::Checked(devX2 + s * dx * dx), ddy2 = vb::Checked(devY2 + s * dy * dy);
        v.stat.StatCount = int16_t(v.stat.StatCount + (add ? 1 : -1));
        v.stat.StatSumX = sx, v.stat.StatSumY = sy, v.stat.StatSumX2 = sx2, v.stat.StatSumY2 = sy2, v.stat.StatSumXY = sxy;
        v.stat.StatOriginX = ox, v.stat.StatOriginY = oy;
        v.stat.StatDevX = ddx, v.stat.StatDevY = ddy, v.stat.StatDevX2 = ddx2, v.stat.StatDevY2 = ddy2;
        const QString count = formatThousands(v.stat.StatCount, numLocale().thousands);
        setResult(v, x, (add ? QStringLiteral("\u00E4+(") : QStringLiteral("\u00E4-(")) + count + QLatin1Char(')'));
        if (v.StackDepth >= 3)
            v.StackDepth = int16_t(v.StackDepth - 2);
        else if (v.StackDepth == 2)
            v.StackDepth = 1;
        pushResult(v);
        return;
    }
    case Mod::Alt: {
        const double my = vb::Div(v.stat.StatSumY, v.stat.StatCount);
        const double mx = vb::Div(v.stat.StatSumX, v.stat.StatCount);
        extra(h, my, u"my");
        setResult(v, mx, QStringLiteral("mx"));
        break;
    }
    case Mod::CtrlAlt: {
        const double sy = deviation(v.stat.StatCount, v.stat.StatDevY, v.stat.StatDevY2);
        const double sx = deviation(v.stat.StatCount, v.stat.StatDevX, v.stat.StatDevX2);
        extra(h, sy, u"Sy");
        setResult(v, sx, QStringLiteral("Sx"));
        break;
    }
    case Mod::Shift:
        extra(h, v.stat.StatSumY, u"\u00E4y");
        setResult(v, v.stat.StatSumX, QStringLiteral("\u00E4x"));
        break;
    case Mod::ShiftCtrl:
        extra(h, v.stat.StatSumY2, u"\u00E4y\u00FD");
        setResult(v, v.stat.StatSumX2, QStringLiteral("\u00E4x\u00FD"));
        break;
    case Mod::ShiftAlt: setResult(v, v.stat.StatSumXY, QStringLiteral("\u00E4xy")); break;
    case Mod::ShiftCtrlAlt:
        clearSums(v);
        setResult(v, 0, QStringLiteral("Reset \u00E4"));
        break;
    default: noFunction(v); return;
    }
    pushResult(v);
}

} // namespace vel

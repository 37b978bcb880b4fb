// The two-variable statistics key: sums of data points (x, y), their means
// and sample standard deviations.
#include "core/host.h"
#include "core/varpub.h"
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
    v.StatCount = 0;
    v.StatSumX = v.StatSumY = v.StatSumX2 = v.StatSumY2 = v.StatSumXY = 0;
    v.StatOriginX = v.StatOriginY = 0;
    v.StatDevX = v.StatDevY = v.StatDevX2 = v.StatDevY2 = 0;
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
    if (v.PendingReset & kStatResetBit) {
        clearSums(v);
        v.PendingReset -= kStatResetBit;
    }
    const double x = xValue(v);
    const double y = yValue(v);
    switch (modifier) {
    case Mod::None:
    case Mod::Ctrl: {
        const bool add = modifier == Mod::None;
        if (add ? v.StatCount == INT16_MAX : v.StatCount == INT16_MIN)
            raise(ErrOverflow);
        const double s = add ? 1 : -1;
        // Checked before storing, so an overflow leaves the sums as they were.
        const double sx = vb::Checked(v.StatSumX + s * x), sy = vb::Checked(v.StatSumY + s * y);
        const double sx2 = vb::Checked(v.StatSumX2 + s * x * x), sy2 = vb::Checked(v.StatSumY2 + s * y * y);
        const double sxy = vb::Checked(v.StatSumXY + s * x * y);
        // The first point of a data set is the origin of the deviation sums.
        const bool first = add && v.StatCount == 0;
        const double ox = first ? x : v.StatOriginX, oy = first ? y : v.StatOriginY;
        const double dx = vb::Checked(x - ox), dy = vb::Checked(y - oy);
        const double devX = first ? 0 : v.StatDevX, devY = first ? 0 : v.StatDevY;
        const double devX2 = first ? 0 : v.StatDevX2, devY2 = first ? 0 : v.StatDevY2;
        const double ddx = vb::Checked(devX + s * dx), ddy = vb::Checked(devY + s * dy);
        const double ddx2 = vb::Checked(devX2 + s * dx * dx), ddy2 = vb::Checked(devY2 + s * dy * dy);
        v.StatCount = int16_t(v.StatCount + (add ? 1 : -1));
        v.StatSumX = sx, v.StatSumY = sy, v.StatSumX2 = sx2, v.StatSumY2 = sy2, v.StatSumXY = sxy;
        v.StatOriginX = ox, v.StatOriginY = oy;
        v.StatDevX = ddx, v.StatDevY = ddy, v.StatDevX2 = ddx2, v.StatDevY2 = ddy2;
        const QString count = formatThousands(v.StatCount, numLocale().thousands);
        setResult(v, x, (add ? QStringLiteral("\u00E4+(") : QStringLiteral("\u00E4-(")) + count + QLatin1Char(')'));
        if (v.StackDepth >= 3)
            v.StackDepth = int16_t(v.StackDepth - 2);
        else if (v.StackDepth == 2)
            v.StackDepth = 1;
        pushResult(v);
        return;
    }
    case Mod::Alt: {
        const double my = vb::Div(v.StatSumY, v.StatCount);
        const double mx = vb::Div(v.StatSumX, v.StatCount);
        extra(h, my, u"my");
        setResult(v, mx, QStringLiteral("mx"));
        break;
    }
    case Mod::CtrlAlt: {
        const double sy = deviation(v.StatCount, v.StatDevY, v.StatDevY2);
        const double sx = deviation(v.StatCount, v.StatDevX, v.StatDevX2);
        extra(h, sy, u"Sy");
        setResult(v, sx, QStringLiteral("Sx"));
        break;
    }
    case Mod::Shift:
        extra(h, v.StatSumY, u"\u00E4y");
        setResult(v, v.StatSumX, QStringLiteral("\u00E4x"));
        break;
    case Mod::ShiftCtrl:
        extra(h, v.StatSumY2, u"\u00E4y\u00FD");
        setResult(v, v.StatSumX2, QStringLiteral("\u00E4x\u00FD"));
        break;
    case Mod::ShiftAlt: setResult(v, v.StatSumXY, QStringLiteral("\u00E4xy")); break;
    case Mod::ShiftCtrlAlt:
        clearSums(v);
        setResult(v, 0, QStringLiteral("Reset \u00E4"));
        break;
    default: noFunction(v); return;
    }
    pushResult(v);
}

} // namespace vel

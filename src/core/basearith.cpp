#include "core/basearith.h"

#include "core/host.h"
#include "core/varpub.h"
#include "core/basenum.h"
#include "platform/vberror.h"

#include <algorithm>
#include <array>

namespace vel {

namespace {

QString withoutLeadingZeros(const QString &bits)
{
    qsizetype i = 0;
    while (i < bits.size() && bits[i] == QLatin1Char('0'))
        ++i;
    return i == bits.size() ? QStringLiteral("0") : bits.mid(i);
}

bool isBinary(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('1'); });
}

// Decimal digits of the value; a value past 64 bits has none the division
// works with (error 9).
qsizetype decimalDigits(const QString &bits)
{
    const QString b = withoutLeadingZeros(bits);
    if (b.size() > 64)
        raise(ErrSubscript);
    return QString::number(b.toULongLong(nullptr, 2)).size();
}

// Clears DivisionActive however the division ends.
struct DivisionScope {
    VarPub &v;
    explicit DivisionScope(VarPub &vp) : v(vp) { v.base.DivisionActive = true; }
    ~DivisionScope() { v.base.DivisionActive = false; }
};

} // namespace

QString AddBinaryNumbers(Host &h, const QString &y, const QString &x)
{
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("AddBinaryNumbers");
    const QString &lng = x.size() >= y.size() ? x : y;
    const QString &shrt = x.size() >= y.size() ? y : x;
    QString out;
    out.reserve(lng.size() + 1);
    int carry = 0;
    for (qsizetype i = 0; i < lng.size(); ++i) {
        const qsizetype li = lng.size() - 1 - i;
        const qsizetype si = shrt.size() - 1 - i;
        const int sum = (lng[li] == QLatin1Char('1')) + (si >= 0 && shrt[si] == QLatin1Char('1')) + carry;
        out.prepend(QLatin1Char(sum & 1 ? '1' : '0'));
        carry = sum >> 1;
    }
    if (carry) {
        if (v.base.DropCarry) {
            out.prepend(QLatin1Char('0'));
            v.base.DropCarry = false;
        } else {
            out.prepend(QLatin1Char('1'));
        }
    }
    return out;
}

QString SubBinNumbers(Host &h, const QString &yIn, const QString &xIn)
{
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("SubBinNumbers");
    const QString y = withoutLeadingZeros(yIn);
    const QString x = withoutLeadingZeros(xIn);
    auto xGreater = [&]() -> QString {
        if (v.base.DivisionActive)
            return QStringLiteral("-1");
        raise(4);
    };
    const qsizetype d = y.size() - x.size();
    if (d < 0)
        return xGreater();
    if (d == 0) {
        if (x == y)
            return QStringLiteral("0");
        for (qsizetype i = 0; i < y.size(); ++i)
            if (x[i] != y[i]) {
                if (x[i] == QLatin1Char('1'))
                    return xGreater();
                break;
            }
    }
    // One's complement addition with an end-around carry.
    QString complement = QString(d, QLatin1Char('0')) + x;
    for (QChar &c : complement)
        c = c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    v.base.DropCarry = true;
    QString sum = AddBinaryNumbers(h, y, complement);
    v.CurrentProc = QStringLiteral("SubBinNumbers");
    if (!v.base.DropCarry) {
        sum = AddBinaryNumbers(h, QStringLiteral("1"), sum);
        v.CurrentProc = QStringLiteral("SubBinNumbers");
    }
    v.base.DropCarry = false;
    return withoutLeadingZeros(sum);
}

QString MultiHex(Host &h, const QString &y, const QString &x)
{
    VarPub &v = h.vp();
    const QString xh = Bin2Hex(h, x);
    const QString yh = Bin2Hex(h, y);
    v.CurrentProc = QStringLiteral("MultiHex");
    // The shorter operand supplies the multiplier digits.
    const QString &a = x.size() >= y.size() ? yh : xh;
    const QString &b = x.size() >= y.size() ? xh : yh;
    constexpr int kColumns = 18;
    std::array<int, kColumns + 1> column{};
    int top = 1;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const int da = QStringLiteral("0123456789ABCDEF").indexOf(a[a.size() - 1 - k]);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int db = QStringLiteral("0123456789ABCDEF").indexOf(b[b.size() - j]);
            const qsizetype c = k + j;
            if (c > kColumns)
                raise(ErrSubscript);
            column[size_t(c)] += da * db;
            top = std::max(top, int(c));
        }
    }
    QString out;
    long long carry = 0;
    for (int c = 1; c <= top; ++c) {
        const long long value = column[size_t(c)] + carry;
        out.prepend(QLatin1Char("0123456789ABCDEF"[value % 16]));
        carry = value / 16;
    }
    while (carry > 0) {
        out.prepend(QLatin1Char("0123456789ABCDEF"[carry % 16]));
        carry /= 16;
    }
    return Hex2Bin(h, out);
}

QString BinaryDivide(Host &h, const QString &yIn, const QString &xIn)
{
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("Binary Divide");
    // A digit other than 0 and 1 would count as 0 in one step and not in
    // another, and the steps would never meet.
    if (!isBinary(yIn) || !isBinary(xIn))
        raise(ErrTypeMismatch);
    const QString y = withoutLeadingZeros(yIn);
    const QString x = withoutLeadingZeros(xIn);
    // Subtracting zero would never end.
    if (x == QLatin1String("0"))
        raise(ErrDivByZero);
    DivisionScope scope(v);
    QString q = QStringLiteral("0");
    QString r = y;
    const qsizetype dx = decimalDigits(x);
    qsizetype dy = decimalDigits(y);
    if (dy == 1)
        dy = 2;
    if (dy == dx)
        dy = dx + 1;
    qsizetype e = dy - dx;
    // A divisor with more digits than the dividend goes into it no times: the
    // whole dividend is the remainder (5 / 12 and 50 / 123 alike).
    if (e < 1) {
        v.base.BinaryRemainder = y;
        return QStringLiteral("0");
    }
    // A coarse step takes at least a hundredth of the power of ten that r
    // reaches, and the fine steps start from below 100 times x: with operands
    // of at most 20 decimal digits neither phase takes more steps than these.
    constexpr int kMostCoarseSteps = 20 * 100;
    constexpr int kMostFineSteps = 100;
    for (int step = 0; e > 1; ++step) {
        if (step == kMostCoarseSteps)
            raise(ErrSubscript);
        BigUInt ten = 1;
        for (qsizetype i = 1; i < e; ++i)
            ten *= 10;
        const QString p = Hex2Bin(h, Dec2Hex(h, ten));
        const QString m = MultiHex(h, p, x);
        r = SubBinNumbers(h, r, m);
        q = AddBinaryNumbers(h, q, p);
        e = decimalDigits(r) - dx;
    }
    QString s;
    for (int step = 0;; ++step) {
        if (step > kMostFineSteps)
            raise(ErrSubscript);
        s = SubBinNumbers(h, r, x);
        if (s == QLatin1String("0") || s == QLatin1String("-1"))
            break;
        q = AddBinaryNumbers(h, q, QStringLiteral("1"));
        r = s;
    }
    v.CurrentProc = QStringLiteral("Binary Divide");
    if (s == QLatin1String("0")) {
        // Kept in digits: a double would round quotients past 2^53.
        q = AddBinaryNumbers(h, q, QStringLiteral("1"));
        v.base.BinaryRemainder.clear();
    } else {
        v.base.BinaryRemainder = withoutLeadingZeros(r);
    }
    return withoutLeadingZeros(q);
}

} // namespace vel

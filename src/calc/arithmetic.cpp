// The arithmetic keys, with register arithmetic under Ctrl and Alt.
#include "calc/calculator.h"
#include "core/basearith.h"
#include "core/basenum.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace {
const char *const kSymbol[4] = {"\xf6", "X", "-", "+"};

int bitLength(BigUInt n)
{
    int bits = 0;
    for (; n != 0; n >>= 1)
        ++bits;
    return bits;
}

// The conversion that tells an operand past 64 bits: Bin2Hex meets a factor
// of more than 17 hexadecimal digits, Bin2Dec every other such value.
QString rangeTitle(int index, int bits)
{
    return index == 1 && bits > 68 ? QStringLiteral("Bin2Hex") : QStringLiteral("Bin2Dec");
}

// An operand of base arithmetic as binary digits: a base number by its
// value, an ordinary number from its whole decimal value (a negative one has
// no base form and is refused; one past 64 bits raises 9, the range message).
// A base number no key can read (a stray digit or past 64 bits, from a file)
// has had its message: error 13 then only ends the key. A hexadecimal or
// decimal operand leaves Hex2Bin in CurrentProc, the conversion it goes through.
QString operandBits(Host &h, const Value &value, int index)
{
    VarPub &v = h.vp();
    if (value.isBaseNumber()) {
        const QString t = value.text();
        const QString before = v.CurrentProc;
        v.CurrentProc = rangeTitle(index, baseNumberBits(t));
        const std::optional<uint64_t> n = baseNumberValue(h, t);
        if (!n)
            raise(ErrTypeMismatch);
        v.CurrentProc = t.endsWith(QLatin1Char('h')) || t.endsWith(QLatin1Char('d')) ? QStringLiteral("Hex2Bin")
                                                                                     : before;
        return baseDigits(*n, QLatin1Char('b'));
    }
    // A register never set (or read back from a file as 0) counts as 0; a
    // negative number has no base form: the conversion refuses it.
    const BigUInt n = value.isEmptyText() ? 0 : ordinaryBaseValue(h, value);
    // No more than a base number holds.
    if (n >> 64) {
        v.CurrentProc = rangeTitle(index, bitLength(n));
        raise(ErrSubscript);
    }
    if (n != 0)
        v.CurrentProc = QStringLiteral("Hex2Bin");
    return baseDigits(uint64_t(n), QLatin1Char('b'));
}

// Binary digits in the base of the result; an empty text when the value is
// past 64 bits (Bin2Dec has said so).
QString bitsInBase(Host &h, const QString &bits, const QString &base)
{
    // Past 64 bits in any base: Bin2Dec gives its range message.
    const qsizetype first = bits.indexOf(QLatin1Char('1'));
    if (first >= 0 && bits.size() - first > 64) {
        Bin2Dec(h, bits.mid(first));
        return {};
    }
    if (base == QLatin1String("d"))
        return Bin2Dec(h, bits);
    if (base == QLatin1String("h"))
        return Bin2Hex(h, bits);
    if (base == QLatin1String("o")) {
        const QString dec = Bin2Dec(h, bits);
        return dec.isEmpty() ? dec : Dec2Oct(h, dec);
    }
    return bits;
}
}

void Calculator::arithmetic(int index)
{
    VarPub &v = this->v();
    try {
        loadX();
    } catch (const VbError &) {
        return;
    }
    // Enter refused the typed number, which waits in the box to be mended:
    // the key has no x.
    if (pushPending_)
        return;
    v.CurrentProc = QStringLiteral("cmdMath");
    const Value lastXBefore = stack_.lastX;
    const int16_t depthBefore = stack_.depth;
    const Value x = v.XReg;
    stack_.lastX = v.XReg;
    v.base.ResultBase.clear();

    // Leaves the stack as it was before the key and enters nothing.
    auto abandon = [&] {
        stack_.depth = depthBefore;
        v.XReg = x;
        stack_.lastX = lastXBefore;
        v.XLabel.clear();
        readoutsChanged();
        xIsSet_ = false;
        host_.ClearModifier();
    };

    const uint8_t shift = v.ShiftState;
    if (shift != Mod::None && shift != Mod::Ctrl && shift != Mod::Alt) {
        // Other modifier combinations are not arithmetic keys at all.
        abandon();
        return;
    }
    v.base.EntryBase = x.toString().right(1);

    // The two operands the key combines: y and x, or x and a register.
    Value leftOperand = stack_.y;
    Value rightOperand = x;
    if (shift == Mod::Alt) {
        if (index == 0 || index == 2) {
            leftOperand = x;
            rightOperand = v.MemReg[2];
        } else {
            leftOperand = v.MemReg[2];
        }
    } else if (shift == Mod::Ctrl) {
        leftOperand = v.MemReg[1];
    }

    if (leftOperand.isBaseNumber() || rightOperand.isBaseNumber()) {
        // Base numbers combine digit by digit and give a base number in the
        // base of x (or of the other operand when x is an ordinary number).
        const Value &baseOne = x.isBaseNumber() ? x : (leftOperand.isBaseNumber() ? leftOperand : rightOperand);
        v.base.ResultBase = baseOne.text().right(1);
        v.base.EntryBase = v.base.ResultBase;
        v.XLabel = QString::fromLatin1(shift == Mod::Alt ? "m" : "") + QString::fromLatin1(kSymbol[index]);
        QString result;
        QString remainder;
        try {
            const QString leftBits = operandBits(host_, leftOperand, index);
            const QString rightBits = operandBits(host_, rightOperand, index);
            v.CurrentProc = QStringLiteral("cmdMath");
            QString bits;
            switch (index) {
            case 0: bits = BinaryDivide(host_, leftBits, rightBits); break;
            case 1: bits = MultiHex(host_, leftBits, rightBits); break;
            case 2: bits = SubBinNumbers(host_, leftBits, rightBits); break;
            default: bits = AddBinaryNumbers(host_, leftBits, rightBits); break;
            }
            const QString digits = bitsInBase(host_, bits, v.base.ResultBase);
            if (digits.isEmpty()) {
                abandon();
                return;
            }
            result = QLatin1Char('#') + digits + v.base.ResultBase;
            if (index == 0 && !v.base.BinaryRemainder.isEmpty()) {
                const QString r = bitsInBase(host_, v.base.BinaryRemainder, v.base.ResultBase);
                remainder = QLatin1Char('#') + (r.isEmpty() ? QStringLiteral("0") : r) + v.base.ResultBase;
            }
        } catch (const VbError &e) {
            const QString title = v.CurrentProc + QStringLiteral(" Error!");
            if (e.number() == 4)
                message(QStringLiteral("Subtrahend is greater than the minuend!"), Mb::Critical, title);
            else if (e.number() == ErrOverflow)
                message(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical, title);
            else if (e.number() == ErrDivByZero)
                message(QStringLiteral("Division by zero - be sure all variables are defined!"), Mb::Critical, title);
            else if (e.number() == ErrSubscript)
                outOfRangeMessage(host_); // a product past 18 hexadecimal columns, an operand past 64 bits
            else if (e.number() == ErrIllegalCall)
                message(QStringLiteral("Illegal operation - check for negitive numbers!"), Mb::Critical, title);
            // Nothing is entered: x and y stay as they were.
            abandon();
            return;
        }
        if (index == 0) {
            // The Mod key recalls the remainder of an inexact division.
            v.base.BinaryRemainder = remainder.isEmpty() ? QStringLiteral("0") : remainder;
            if (v.BinaryMode)
                view_.remainderKeyEnabled(!remainder.isEmpty());
        }
        v.XReg = Value(result);
        if (shift == Mod::None)
            stack_.depth = int16_t(stack_.depth - 1);
    } else try {
        const double dx = x.toDouble();
        double left = 0;
        double right = dx;
        v.XLabel.clear();
        if (shift == Mod::None) {
            left = stack_.y.toDouble();
            stack_.depth = int16_t(stack_.depth - 1);
        } else if (shift == Mod::Alt) {
            v.XLabel = QStringLiteral("m");
            const double reg2 = v.MemReg[2].toDouble();
            if (index == 0 || index == 2) {
                left = dx;
                right = reg2;
            } else {
                left = reg2;
            }
        } else {
            left = v.MemReg[1].toDouble();
        }
        v.XLabel += QString::fromLatin1(kSymbol[index]);

        double r = 0;
        switch (index) {
        case 0:
            if (right == 0)
                vel::raise(left == 0 ? ErrOverflow : ErrDivByZero);
            r = left / right;
            break;
        case 1: r = right * left; break;
        case 2: r = left - right; break;
        default: r = right + left; break;
        }
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        v.XReg = Value(r);
    } catch (const VbError &e) {
        const QString title = v.CurrentProc + QStringLiteral(" Error!");
        if (e.number() == ErrOverflow)
            message(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical, title);
        else if (e.number() == ErrDivByZero)
            message(QStringLiteral("Division by zero - be sure all variables are defined!"), Mb::Critical, title);
        // A failed operation keeps x and y as they were.
        abandon();
        return;
    }

    if (shift == Mod::Ctrl) {
        // The result goes to register 1; the stack stays as it was.
        v.MemReg[1] = v.XReg.isBaseNumber() ? Value(cutToWordSize(host_, v.XReg.text())) : v.XReg;
        view_.registerChanged(1);
        abandon();
        return;
    }
    host_.ClearModifier();
    // With x alone (or nothing) on the stack the result becomes the only
    // entry instead of falling below the empty mark.
    if (stack_.depth <= 1) {
        stack_.depth = 1;
        resultAbove();
    }
    enter();
}

} // namespace vel

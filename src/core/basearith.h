#pragma once
// Arithmetic on binary digit strings of any length, so that 64-bit values
// stay exact: y is the left-hand operand (augend, minuend, multiplicand,
// dividend), x the right-hand one.
#include <QString>

namespace vel {

class Host;

// y + x. Leading zeros of the operands are kept in the sum.
QString AddBinaryNumbers(Host &h, const QString &y, const QString &x);
// y - x without leading zeros; "0" when equal. x greater raises 4, except
// during a division, which gets "-1".
QString SubBinNumbers(Host &h, const QString &y, const QString &x);
// y * x; a product of more than 18 hexadecimal columns raises 9.
QString MultiHex(Host &h, const QString &y, const QString &x);
// y / x; the remainder goes to BinaryRemainder (empty when exact). Leading
// zeros do not count. A zero divisor raises 11, a digit other than 0 and 1
// raises 13, and an operand past 64 bits 9.
QString BinaryDivide(Host &h, const QString &y, const QString &x);

} // namespace vel

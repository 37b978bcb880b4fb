#pragma once
// Base numbers ("#", digits, base letter b/d/h/o) and the conversions between
// the four bases and ordinary numbers. Digit strings are the digits alone,
// most significant first.
#include <QString>

namespace vel {

class Host;

// Exact unsigned integer of up to 28 decimal digits (all 64-bit values and the
// 68-bit values that 17 hexadecimal digits can hold).
using BigUInt = unsigned __int128;

QString bigToDecimal(BigUInt v);
// Plain decimal digits (an optional fraction is rounded); raises 13 on a bad text.
BigUInt decimalToBig(const QString &s);

QString Bin2Hex(Host &h, const QString &s);
QString Hex2Bin(Host &h, const QString &s);
QString Oct2Bin(const QString &s);
QString Bin2Dec(Host &h, const QString &s);
BigUInt Hex2Dec(Host &h, const QString &s);
QString Oct2Dec(Host &h, const QString &s);
QString Dec2Hex(Host &h, BigUInt v);
QString Dec2Bin(Host &h, const QString &s);
QString Dec2Oct(Host &h, const QString &s);
QString ConvertBin(Host &h, const QString &n);
QString Real2Bin(Host &h, const QString &s);
bool ExceedsWord64(const QString &s);
// The form of a base number: "#", at least one digit 0-9 or A-F, and a base
// letter b, d, h or o; nothing else.
bool isBaseNumberText(const QString &s);
bool CheckBaseSyntax(Host &h, const QString &s);

// A base number (letter b, d, h or o) as it stands under the word size: its
// low WordSize bits in its own base, without leading zeros, "0" when no bit is
// set. At 64 bits (or unset), and for any other text, the text unchanged.
QString cutToWordSize(Host &h, const QString &text);
// The message of a value past 64 bits, titled after the procedure in CurrentProc.
void outOfRangeMessage(Host &h);

} // namespace vel

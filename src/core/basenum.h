#pragma once
// Base numbers ("#", digits, base letter b/d/h/o) and the conversions between
// the four bases and ordinary numbers. Digit strings are the digits alone,
// most significant first.
#include "platform/value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vel {

class Host;

// Exact unsigned integer of up to 28 decimal digits (all 64-bit values and the
// 68-bit values that 17 hexadecimal digits can hold).
using BigUInt = unsigned __int128;

QString bigToDecimal(BigUInt v);
// The whole value of a number text (as CDbl reads it: sign, separators,
// exponent) from the exact value its digits write, whatever their count, a
// fraction rounded half to even. Raises 13 on a text that is no number and 5
// on a negative value; one of 10^30 or more gives the largest BigUInt.
BigUInt decimalToBig(const QString &s);
// The decimal text by which a base conversion reads an ordinary number: one
// below 2^64 by the exact digits of its whole value, a fraction rounded half
// to even from the double itself (its 15-digit text would round it at the
// 15th digit); anything else by its text (a negative number refused, a value
// past 64 bits told, where it is read).
QString baseOperandText(const Value &value);
// An ordinary number's whole value as a base number takes it (read from
// baseOperandText). A negative number has no base form: error 5, with
// Dec2Hex, the conversion that refuses it, in CurrentProc.
BigUInt ordinaryBaseValue(Host &h, const Value &value);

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
// A base number, or a number text whose whole value (as decimalToBig reads
// it) is past 2^64 - 1.
bool ExceedsWord64(const QString &s);
// The form of a base number: "#", at least one digit 0-9 or A-F, and a base
// letter b, d, h or o; nothing else.
bool isBaseNumberText(const QString &s);
// Every character of s after its first (the "#") a digit of the base letter
// in EntryBase; otherwise the letter's syntax message and false.
bool CheckBaseSyntax(Host &h, const QString &s);

// The value of a base number ("#", digits, letter b, d, h or o), read exactly
// however many digits it has: leading zeros do not count, and no digit at all
// is 0. `low` holds the low 64 bits; `wide` tells that a higher bit is set.
struct BaseValue {
    uint64_t low = 0;
    bool wide = false;
};
// Null when the text has no base letter or a character that is no digit of
// its base.
std::optional<BaseValue> readBaseNumber(const QString &text);
// The bits a base number's value needs (more than 128 stand for "too many"),
// leading zeros not counted; -1 for no base number. Its digits are not checked.
int baseNumberBits(const QString &text);
// v in the base of `letter` (b, d, h or o), without leading zeros.
QString baseDigits(uint64_t v, QChar letter);
// A base number's value for a key: a character that is no digit of its base
// gets the syntax message, a value past 64 bits the range message, and the
// result is then null.
std::optional<uint64_t> baseNumberValue(Host &h, const QString &text);

// A base number (letter b, d, h or o) as it stands under the word size: its
// low WordSize bits (all 64 at 64 bits or unset) in its own base, without
// leading zeros, "0" when no bit is set. A text the word cannot hold (no base
// number, a bad digit, past 64 bits at 64) unchanged: Enter refuses those
// first.
QString cutToWordSize(Host &h, const QString &text);
// A base number as Enter takes it: checked, then cut to the word size. A
// character that is no digit of its base gets the syntax message, and at 64
// bits a value past the word the range message; the result is then null.
// Closed without a letter, a number with a hexadecimal digit is hexadecimal;
// one without either is left to the display, which asks for the letter.
std::optional<QString> enteredBaseNumber(Host &h, const QString &text);
// The message naming the digits of the base `letter` (b, d, h, o); for any
// other character, the one asking for a base letter.
void baseSyntaxMessage(Host &h, QChar letter);
// The message of a value past 64 bits, titled after the procedure in CurrentProc.
void outOfRangeMessage(Host &h);
// The message of a lower-case hex digit in a base number.
void hexCapitalsMessage(Host &h);

} // namespace vel

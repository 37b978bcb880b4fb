#pragma once
// The Binary keypad's handler and its helpers.
#include <QString>

namespace vel {

class Host;

// Types `c` ("A" to "F", "#", or a base letter) into the entry box; a base
// letter closes the number and enters it.
void HexKeyEntry(Host &h, const QString &c);
// "NOT", "AND", "OR" or "XOR" of x (and y) as a base number in x's base; an
// empty text when an operand is none a key can take (it has had its message).
QString LogicOp(Host &h, const QString &op);
// A rotate or shift of x within the word size; an empty text when x is not a
// base number (AuxDouble is then -1), is none a key can take (it has had its
// message) or the word is too small for a byte.
QString RotateShift(Host &h, const QString &op);
// Enter the selected tape value again in another base, replacing the top entry.
void DisplayBinary(Host &h);
void DisplayOctal(Host &h);
void DisplatHex(Host &h);
void DisplayDecimal(Host &h);

} // namespace vel

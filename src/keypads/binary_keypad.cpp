// The Binary keypad: base numbers, logical operations, shifts and rotates;
// every button goes to the one base-number handler.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

// Entries are in button order, so the number after each entry is the index a press hands to
// BaseKey; runDispatchTable sends every Binary press there, so 0 to 2 are not the inline 1/x keys
// here. The six entries whose tooltip offers a hex digit (0, 1, 2, 16, 17, 19) are exactly the
// indexes isBinaryTypingKey accepts, so moving one means changing that list too. Their Shift forms
// pick a base or the delimiter, while the bin, oct, hex and dec buttons set the base by a plain
// click.
const KeypadFace kBinary = {{
    {"C-o", "Smallfont", 8, false, F,
     " [Click] 'C' for Hex number | [Shift+] octal base ", true, On}, // 0
    {"B-h", "Smallfont", 8, false, F,
     " [Click] 'B' for Hex number | [Shift+] hex base ", true, On}, // 1
    {"A-d", "Smallfont", 8, false, F,
     " [Click] 'A' for Hex number | [Shift+] decimal base ", true, On}, // 2
    {"rRB", "Smallfont", 8, false, F,
     " Performs a 1 byte right rotate ", true, On}, // 3
    {"NOT", "Smallfont", 7, false, F,
     " Returns logical NOT of the x register ", true, On}, // 4
    {"XOR", "Smallfont", 7, false, F,
     " Returns logical XOR between x and y registers ", true, On}, // 5
    {"R:B", "Smallfont", 8, false, F,
     " Converts real number: to binary [Click] | to hex [Shift+] | to octal [Ctrl+] | to decimal [Alt+] // OR Binary number to real [Click] ", true, On}, // 6
    {"sL", "Smallfont", 8, false, F,
     " Performs a 1 bit shift left ", true, On}, // 7
    {"sRB", "Smallfont", 7, false, F,
     " Performs a 1 byte shift right ", true, On}, // 8
    {"sLB", "Smallfont", 8, false, F,
     " Performs a 1 byte shift left ", true, On}, // 9
    {"sR", "Smallfont", 8, false, F,
     " Performs a 1 bit shift right ", true, On}, // 10
    {"AND", "Smallfont", 6, false, F,
     " Returns logical AND between y and x registers ", true, On}, // 11
    {"bin", "Smallfont", 8, false, F,
     " Sets the displayed number to the binary number system ", true, On}, // 12
    {"oct", "Smallfont", 8, false, F,
     " Sets the displayed number to the octal number system ", true, On}, // 13
    {"hex", "Smallfont", 8, false, F,
     " Sets the displayed number to the hexidecimal number system, use caps to input hex numbers! ", true, On}, // 14
    {"dec", "Smallfont", 8, false, F,
     " sets the displayed number to the decimal number system ", true, On}, // 15
    {"E-#", "Smallfont", 8, false, F,
     " [Click] 'E' for Hex number | [Shift+] Binary delimiter ", true, On}, // 16
    {"F", "Smallfont", 8, false, F,
     " [Click] 'F' for Hex number ", true, On}, // 17
    {"ASR", "Smallfont", 7, false, F,
     " Performs a 1 bit arithmetic right shift ", true, On}, // 18
    {"D-b", "Smallfont", 8, false, F,
     " [Click] 'D' for Hex number | [Shift+] binary base ", true, On}, // 19
    {"rLB", "Smallfont", 8, false, F,
     " Performs a 1 byte left rotate ", true, On}, // 20
    {"rR", "Smallfont", 8, false, F,
     " Performs a 1 bit right rotate ", true, On}, // 21
    {"rL", "Smallfont", 8, false, F,
     " Performs a 1 bit left rotate ", true, On}, // 22
    {"OR", "Smallfont", 7, false, F,
     " Returns Logical OR between x and y registers ", true, On}, // 23
}};
} // namespace

// Hands out the one table by reference. It lives in static storage, so the reference stays valid
// for the whole run, and every caller sees the same entries, which none can change through the
// const reference.
const KeypadFace &binaryFace()
{
    // The table itself goes back, not a copy, because the return type is a const reference.
    return kBinary;
}

} // namespace vel

// The Trigonometry keypad: circular and hyperbolic functions, triangles,
// solids and the arc calculator.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

// The Trigonometry keypad's 24 buttons, indexed 0 to 23. Entries 0 to 3 match the Standard
// keypad's first four keys, but the pi tooltip here writes the modifiers as "Ctrl+" rather than
// "Ctrl-Click"; each file keeps its own copy. The arc calculator (8) is the only key coloured Y;
// all the others use F. The triangle keys split across the grid: sides and angles S1, S2 and S3
// sit at 11, 23 and 5, and the right-triangle keys at 13 to 15. Shift on most function keys gives
// the inverse function, as each tooltip states.
const KeypadFace kTrigonometry = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl+: pi² (Ctrl+P key) | Alt+: pi^(1/3) | Ctrl+Alt+: 2pi (Sh+Ctrl+P key) | Shift+key+ = reciprocal ", true, On}, // 3
    {"h:m", "Arial", 8, false, F,
     " Click: h.mmss to h.dddd | Shift+: h.dddd to h.mmss | Ctrl+: add hours, minutes, seconds ", true, On}, // 4
    {"S3", "Arial", 10, false, F,
     " Triangle: S3, OR Shift: A3 ", true, On}, // 5
    {"snh", "Arial", 8, false, F,
     " Click: hyperbolic sine(x) | Shift+: ArcSinh(x) | Ctrl+: hyperbolic secant(x) | Shift+Ctrl: ArcSech(x) ", true, On}, // 6
    {"sec", "Arial", 8, false, F,
     " secant(x), OR Shift: arcsec(x) ", true, On}, // 7
    {"arc", "Arial", 8, false, Y,
     " Calculate Arc Length, Chord & Angle ", true, On}, // 8
    {"cot", "Arial", 8, false, F,
     " cot(x), OR Shift: arccot(x) ", true, On}, // 9
    {"csc", "Arial", 8, false, F,
     " csc(x), OR Shift: arccsc(x) ", true, On}, // 10
    {"S1", "Arial", 10, false, F,
     " Triangle: S1, OR Shift: A1 ", true, On}, // 11
    {"P:R", "Arial", 8, false, F,
     " Polar to Rect.; Ø [^], r [Click] | Rect. to Polar; jy [^], x [Shift+Click] ", true, On}, // 12
    {"Ø", "Arial", 10, false, F,
     " Rt. Triangle: Angle opposite X(Ø), OR Shift: Angle opposite Y ", true, On}, // 13
    {"X", "Arial", 10, false, F,
     " Rt. Triangle: abscissa 'X', OR Shift: ordinate 'Y' ", true, On}, // 14
    {"H", "Arial", 10, false, F,
     " Rt. Triangle: Hypotenuse ", true, On}, // 15
    {"R:D", "Arial", 8, false, F,
     " Click: Radians to Degrees | Shift+: Deg to Rad | Ctrl+: Deg to Grad | Alt+: Rad to Grad | Shift+Ctrl: Grad to Deg | Shift+Alt: Grad to Rad ", true, On}, // 16
    {"tnh", "Arial", 8, false, F,
     " Click: hyperbolic tan(x) | Shift+: ArcTanh(x) | Ctrl+: hyperbolic cotangent(x) | Shift+Ctrl: ArcCoth(x) ", true, On}, // 17
    {"csh", "Arial", 8, false, F,
     " Click: hyperbolic cos(x) | Shift: ArcCosh(x) | Ctrl+: hyperbolic cosecant(x) | Shift+Ctrl+: ArcCsch(x) ", true, On}, // 18
    {"V·A", "Arial", 8, false, F,
     " Misc. Vol. & Area, Dia[^]: V Cyl, h [Click] | Vol.Frustum, Dt [^], h [Shift+] | V Cone, h [Ctrl+] | V Sphere [Alt+] | A Sphere [Sh+Alt+] | A Cone, h [Sh+Ctrl+] | A Cir. [Ctrl+Alt] | Cir. Per. [Sh+Ctr+Alt] ", true, On}, // 19
    {"tan", "Arial", 8, false, F,
     " tan(x), OR Shift: arctan(x) ", true, On}, // 20
    {"cos", "Arial", 8, false, F,
     " cos(x), OR Shift: arccos(x) ", true, On}, // 21
    {"sin", "Arial", 8, false, F,
     " sin(x), OR Shift: arcsin(x) ", true, On}, // 22
    {"S2", "Arial", 10, false, F,
     " Triangle: S2, OR Shift: A2 ", true, On}, // 23
}};
} // namespace

// Returns the static table by const reference, valid for the whole run. A skin on this keypad
// overrides only captions and fonts, so the tooltips stay as written here.
const KeypadFace &trigonometryFace()
{
    return kTrigonometry;
}

} // namespace vel

// The Standard keypad: general scientific functions.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

// Twenty-four entries, one per button in the order the buttons are numbered. Each entry gives a
// caption, a font name and point size, a flag, a colour, the tooltip text and two more settings.
// Captions set in the Symbol font are drawn with that font's glyphs, so their text here is not
// what the button shows; edit them with the font in mind. Every entry takes the face colour F
// except the interest key, which is yellow. The tooltips spell out every modifier combination a
// key answers to. A skin changes only captions and fonts, so these tooltips stay in force under
// any skin.
const KeypadFace kStandard = {{
    {"1/x", "Arial", 10, false, F, " X key ", true, On},
    {"x²", "Arial", 10, false, F, " Shift+Ctrl+X ", true, On},
    {"Ö´", "Symbol", 10, false, F, " Ctrl+X ", true, On},
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl-Click: pi² (Ctrl+P key) | Alt-Click: pi^(1/3) | Ctrl+Alt-Click: 2pi (Sh+Ctrl+P key) | Shift+key-Click = reciprocal ",
     true, On},
    {"%", "Arial", 10, false, F, " Click: x % of y | Shift-Click: % diff y to x | Ctrl-Click: ± x% of y ", true, On},
    {"y^x", "Arial", 8, false, F,
     " Click: y^x | Shift-Click: y^n = x (find n) | Ctrl-Click: 2^x | Alt-Click: 2^n = x (find n) ", true, On},
    {"WC", "Arial", 7, false, F,
     " Wind Chill: wind velocity(mph) [^], temperature (°F) [click] | Heat Index: Rel. Humidity (%) [^], temperature (°F) [Shift-click] ",
     true, On},
    {"p±", "Arial", 10, false, F, " Teach math: Add (+) [Click] | Subtract (-) Shift-Click ", true, On},
    {"dD8", "Arial", 7, false, F,
     " days between 2 dates: Date1 (mm.ddyyy) [^], Date2 [Click] | Shift-Click: change date2 | Ctrl+: add days | Alt+: add weeks | Shift+Ctrl+: display Date1 ",
     true, On},
    {"Now", "Arial", 7, false, F, " Click: today's date | Shift-Click: day of week | Ctrl-Click: convert days to weeks ",
     true, On},
    {"px÷", "Arial", 10, false, F, " Teach math: Multiply (x) [Click] | Divide (÷) Shift-Click ", true, On},
    {"Rnd", "Arial", 7, false, F,
     " Click: Round y, x places | Shift+: Integer portion of x | Ctrl+: Fractional portion of x Alt+: Floor x | Shift+Alt: Ceiling x ",
     true, On},
    {"P:R", "Arial", 8, false, F, " Polar to Rect.; Ø [^], r [Click] | Rect. to Polar; jy [^], x [Shift+Click] ", true,
     On},
    {"ln+", "Arial", 10, false, F, " Click: ln(x + 1) | Shift+: (e^x) - 1 ", true, On},
    {"ln", "Arial", 10, false, F, " Click: natural log | Shift+: e^x ", true, On},
    {"Log", "Arial", 7, false, F, " Click: Base 10 Log | Shift+: 10^x ", true, On},
    {"tax", "Arial", 10, false, F, "  Compute sales tax: Subtotal [Click] | Change Rate(%) [Ctrl+] | View Rate [Shift+] ",
     true, On},
    {"S", "Symbol", 10, false, F,
     " Statistics: sum [Click] | sum- [Ctrl+] | mean [Alt] | Std Dev. [Ctrl+Alt+] // Show: sum [Shift+] | sum x², y² [Shift+Ctrl+] | sum x*y [Shift+Alt] // Reset [Shift+Ctrl+Alt+] ",
     true, On},
    {"Intr", "Arial", 10, false, KeyColour::Yellow, " Coumpound Interest Calculator: Loan Amount [Shift+Click] ", true,
     On},
    {"f:d", "Arial", 10, false, F,
     "  fraction to decimal: num.denom [Click]  // Board Feet: thickness (in) Shift+ | width (in) Ctrl+ | length (ft) Alt+ OR length (in) Shift+Alt+ ",
     true, On},
    {"e", "Arial", 10, false, F, " Click: e | Ctrl+: e² | Alt+: e^½ | Shift+key+ = reciprocal ", true, On},
    {"Ö", "Symbol", 10, false, F, " Click: 2^½ | Ctrl+: 3^½ | Alt+: 10^½ | Shift+key+ = reciprocal ", true, On},
    {"Öp", "Symbol", 10, false, F, " Click: pi^½ | Ctrl+: (2pi)^½ | Alt+: (pi/2)^½ | Shift+key+ = reciprocal ", true,
     On},
    {"N!", "Arial", 8, false, F, " Click: N!(x) Factorial | Shift+: N!(Int(x)) | Ctrl+: Gamma(x)", true, On},
}};
} // namespace

// Gives every caller the same table. It is a namespace-scope constant with static storage, so the
// returned reference stays valid for the whole run, and callers can read it but never change it.
// Skins start from this plain face and override single cells.
const KeypadFace &standardFace()
{
    return kStandard;
}

} // namespace vel

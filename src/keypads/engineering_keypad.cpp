// The Engineering keypad: electronics functions; its units-dependent
// tooltips come from the units resolvers.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

const KeypadFace kEngineering = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl+: pi² (Ctrl+P key) | Alt+: pi^(1/3) | Ctrl+Alt+: 2pi (Sh+Ctrl+P key) | Shift+key+ = reciprocal ", true, On}, // 3
    {"l", "Symbol", 12, false, F,
     " Wavelength (m) > freq. (Hz) [Click] | Hz > m [Shift+] | Wavelength (m) > period (s) [Ctrl+] | Hz > s [Alt+] | s > m [Shift+Ctrl+] | s > Hz [Alt+Ctrl+] ", true, On}, // 4
    {"Ri", "Arial", 10, false, F,
     " Parallel Resistors: Total [Click] | R1 [Ctrl+] | R2[Alt+] | Recalc. [Shift+key+] // Min. loss pad: (Z1 > Z2) Z1 [^], Z2 [Alt+Ctrl+Click] ", true, On}, // 5
    {"Fr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: resonance, with the chosen units */, true, On}, // 6
    {"W", "Symbol", 12, false, Y,
     nullptr /* ResolveF0_3Units: Ohm's law, with the chosen units */, true, On}, // 7
    {"w", "Symbol", 12, false, F,
     " Freg.[^]: 2(pi)f [Click] | (2(pi)f)²[Ctrl+Click] | Reciprocal = Shift+key+ ", true, On}, // 8
    {"Cm", "Arial", 8, false, B,
     nullptr /* ResolveF0_3Units: power-supply capacitor, with the chosen units */, true, On}, // 9
    {"f(x)", "Arial", 7, false, Y,
     " Invoke the Polynomial Calculator: [Click] ", true, On}, // 10
    {"Fo", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: geometric mean, with the chosen units */, true, On}, // 11
    {"P:R", "Arial", 8, false, F,
     " Polar to Rect.: Ø [^], r [Click] | Rect. to Polar: jy [^], x [Shift+] ", true, On}, // 12
    {"Zp", "Arial", 10, false, F,
     " Parallel Complex Z: xb [Click] | jyb[Ctrl+] | xa[Alt+] | jya[Ctrl+Alt+] | Recalc.[Shift+key+Click] ", true, On}, // 13
    {"aB", "Symbol", 10, false, F,
     " Butterworth Response: n [Ctrl+Click] | f/fc [Click] | Recalc.[Shift+key+Click] ", true, On}, // 14
    {"a", "Symbol", 12, false, F,
     " Chebyshev Response: n [Ctrl+Click] | ripple(dB) [Alt+] | f/fc [Click] | Recalc.[Shift+key+Click] ", true, On}, // 15
    {"Zn", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: ladder network, with the chosen units */, true, On}, // 16
    {"Pr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: parallel resonant circuit, with the chosen units */, true, On}, // 17
    {"Sr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: series resonant circuit, with the chosen units */, true, On}, // 18
    {"scl", "Arial", 10, false, F,
     " Freq and Z Scaling: R [Shift+Click] | Fc [Alt+] or [Sh+Alt+(HP)] | Fo [Ctrl+Alt+] | Enter L [Click] and/or C [Ctrl+] ", true, On}, // 19
    {"rho", "Arial", 10, false, B,
     nullptr /* ResolveF0_3Units: resistivity, with the chosen units */, true, On}, // 20
    {"rT", "Arial", 10, false, Y,
     " Change in resistance vs temperature: Click: Calculator | Shift+Click: TC | Ctrl+: R1 | Alt+: R2 | Ctrl+Alt+: T1 | Shift+Ctrl+Alt: T2 ", true, On}, // 21
    {"DT", "Symbol", 12, false, B,
     nullptr /* resolveF3_1Units: temperature rise, with the chosen units */, true, On}, // 22
    {"dB", "Arial", 10, false, F,
     " P1 [^], P2 [Click] | E1(I1)[^], Z1(Z2)[^], E2(I2)[^], Z2(Z1)[Shift+Click] ", true, On}, // 23
}};
} // namespace

const KeypadFace &engineeringFace()
{
    return kEngineering;
}

} // namespace vel

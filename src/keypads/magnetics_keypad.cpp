// The Magnetics keypad: magnetics and wire functions; its units-dependent
// tooltips and the caption of button 5 come from the units resolvers.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

const KeypadFace kMagnetics = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl+: pi² (Ctrl+P key) | Alt+: pi^(1/3) | Ctrl+Alt+: 2pi (Sh+Ctrl+P key) | Shift+key+ = reciprocal ", true, On}, // 3
    {"Pc", "Arial", 10, false, F,
     " MPP Core Loss: perm [Alt+Click] | Freq(KHz) [Ctrl+] | B(g) [Click] | Recalc. [Shift+key+] ", true, On}, // 4
    {nullptr /* ResolveF3_3Units: the inductance unit */, "Arial", 8, false, Y,
     nullptr /* ResolveF3_3Units: L versus turns squared, with the chosen units */, true, On}, // 5
    {"Lµ", "Arial", 10, false, Y,
     nullptr /* resolveF3_1Units: L versus permeability, with the chosen units */, true, On}, // 6
    {"Bm", "Arial", 8, false, Y,
     nullptr /* ResolveUnits: flux density, with the chosen units */, true, On}, // 7
    {"Nø", "Arial", 10, false, F,
     " Volt-Secs turns: Øt [Click] | n [Ctrl+] | V-S [Alt+] | Recalc [Shift+key+] ", true, On}, // 8
    {"Øt", "Arial", 10, false, F,
     " flux capacity: Øt [Click] | n [Ctrl+] | F(Hz) [Alt+] | E(v) [Ctrl+Alt+] | Recalc [Shift+key+Click] ", true, On}, // 9
    {"Ø-B", "Arial", 8, false, F,
     " Øt<>Bm: Ae [^] | Øt [Click] | Bm [Shift+Click] ", true, On}, // 10
    {"Q", "Arial", 10, false, B,
     nullptr /* ResolveF3_3Units: Q, with the chosen units */, true, On}, // 11
    {"mtl", "Arial", 10, false, B,
     nullptr /* resolveF3_1Units: mean length of turn, with the chosen units */, true, On}, // 12
    {"Ls", "Arial", 10, false, B,
     nullptr /* ResolveUnits: air-core coil, with the chosen units */, true, On}, // 13
    {"W", "Symbol", 12, false, F,
     "AWG[^]: Ohms/ft, Click | Ohms/in, Shift+ | Ohms/m, Ctrl+ | Ohms/cm, Alt+ | Ohms/mm, Sh+Ctrl | Ohms/1000 ft, Sh+Alt | Ohms/lb, Alt+Ctrl | g/Ohm, Sh+Alt+Ctrl", true, On}, // 14
    {"AWG\r\nH", "Arial", 6, false, B,
     "CMAi to AWG: Click | AWG to: CMAi, Shift+ | to CMAb, Ctrl+ | to lbs/ft, Sh+Ctrl | to Dia(in), Alt | to Dia(mm), Alt+Ctrl | Dia(in) to AWG: Sh+Alt | Dia(mm) to AWG: Sh+Alt+Ctrl", true, On}, // 15
    {"'C'", "Arial", 10, false, Y,
     nullptr /* ResolveF3_3Units: C core, with the chosen units */, true, On}, // 16
    {"Bµ", "Arial", 10, false, F,
     " MPP Effective permeability vs AC flux: µ [Alt+Click], B(g) [Click] | Recalc [Shift+] // Lf: Ae [^], le [/]  n [Ctrl+Click] | Recalc, n [Shift+Ctrl] ", true, On}, // 17
    {"µe", "Arial", 10, false, F,
     " Permeability vs Lo: lo [Click], | le [ctrl+Click] | Ae [Alt+] | µe [Ctrl+Alt+] | Recalc. [Shift+key+] ", true, On}, // 18
    {"dia", "Arial", 10, false, F,
     " # of wires [^], Wire dia [Click] | magnet wire AWG [Shift+] | Insulated (PTFE) AWG [Ctrl+ ] ", true, On}, // 19
    {"v-s", "Arial", 10, false, F,
     "SINE: F(Hz) [^], E to V-S [Click] |  F [^], V-S to E [Shift+] | V-S [^], E to F [Alt+] // SQR: F [^], E to V-S [Ctrl+] | F [^], V-S to E [Shift+Ctrl+] | V-S [^], E to F [Alt+Ctrl+] ", true, On}, // 20
    {"Hµ", "Arial", 8, false, F,
     " MPP Effective permeability vs DC bias: perm [Ctrl+Click] | H [Click] | Recalc [Shift+key+] ", true, On}, // 21
    {"H", "Arial", 10, false, Y,
     nullptr /* ResolveUnits: magnetizing force, with the chosen units */, true, On}, // 22
    {"PL", "Arial", 10, false, B,
     " Ferrite Core Loss (Ctrl+Rt-Click to Input Matl): Freq (KHz) [Ctrl+Click] | Flux Density, B(g) [Click] | Recalc [Shift+key+Click] ", true, On}, // 23
}};
} // namespace

const KeypadFace &magneticsFace()
{
    return kMagnetics;
}

} // namespace vel

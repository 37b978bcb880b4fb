// The Convert keypad's face: one converter per button (the builder and the
// conversion memory are the main window's, window/keypad_builders.cpp).
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

// Entries are in button order. Entries 0 to 2 only label the 1/x, x² and square-root keys that
// runDispatchTable computes inline, and their tooltips name keyboard shortcuts. The modifier hints
// in the tooltips of 5, 16 and 19 match the dispatch rows: Ctrl on 5 opens the specific-gravity
// table, and Ctrl on 16 opens the SI prefixes. On 19, a plain click reads a resistor code, Ctrl a
// capacitor, Alt an inductor, and Shift turns a value into a code in FindValue. Entry 19 is also
// the only one with B rather than F in that field.
const KeypadFace kConvert = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"T°", "Arial", 10, false, F,
     " Convert between 4 different Temperatures ", true, On}, // 3
    {"V", "Times New Roman", 12, false, F,
     " Convert between several types of Viscosity ", true, On}, // 4
    {"r", "Symbol", 13, false, F,
     " Convert between 6 different Densities // Ctrl Click for list of specific gravities ", true, On}, // 5
    {"W", "Arial", 10, false, F,
     " Convert between 18 different powers ", true, On}, // 6
    {"tm", "Arial", 10, false, F,
     " Convert between 10 different times ", true, On}, // 7
    {"G", "Symbol", 13, false, F,
     " Convert between 17 different Torques ", true, On}, // 8
    {"f.c.", "Arial", 10, false, F,
     " Convert between 9 different fuel consumptions ", true, On}, // 9
    {"s|g", "Arial", 10, false, F,
     " Convert between 12 different speeds, or 6 different accelerations ", true, On}, // 10
    {"P", "Times New Roman", 12, false, F,
     " Convert between 18 different Pressures ", true, On}, // 11
    {"wt", "Arial", 10, false, F,
     " Convert between 33 different masses (weights) ", true, On}, // 12
    {"V³", "Arial", 10, false, F,
     " Convert between 54 different Volumes ", true, On}, // 13
    {"A²", "Arial", 10, false, F,
     " Convert between 21 different Areas ", true, On}, // 14
    {"L¹", "Arial", 10, false, F,
     " Convert between 54 different Lengths ", true, On}, // 15
    {"K", "Times New Roman", 12, false, F,
     " Select between many useful constants |  Display SI Prefixes [Ctrl+Click] ", true, On}, // 16
    {"Mg", "Arial", 10, false, F,
     " Convert between several different magnetic properties ", true, On}, // 17
    {"E", "Times New Roman", 12, false, F,
     " Convert between 16 defferent Energies  or, 8 different Energy÷(area * time) ", true, On}, // 18
    {"val", "Arial", 10, false, B,
     " (Last digit is # of zeros): Find val of R [Click]  | Find val of C (pFd) [Ctrl+Click] | Find val of L (nH) [Alt+Click], Shift+key to find code // Ctrl+Right Click for color codes ", true, On}, // 19
    {"Lt", "Arial", 10, false, F,
     " Convert between 11 Illuminances, 15 Luminances,  or Candlepower and Lumens ", true, On}, // 20
    {"dB", "Arial", 10, false, F,
     " Convert between Decibels and Nepers ", true, On}, // 21
    {"WF", "Arial", 9, false, F,
     " Convert between 4 different Waveforms ", true, On}, // 22
    {"F", "Times New Roman", 12, false, F,
     " Convert between 9 different Forces ", true, On}, // 23
}};
} // namespace

// The table lives in static storage, so the returned reference stays valid for the whole run and
// is shared by every caller.
const KeypadFace &convertFace()
{
    // No copy is made: the result is a const reference to the table.
    return kConvert;
}

} // namespace vel

// The Tables keypad (F9): wire, sheet-metal, drill, screw and nail tables;
// and the letter drills that Shift on the drill key lays on the buttons.
#include "keypads/keypad_face.h"

namespace vel {

namespace {
using namespace face;

// The letters on the memory-array layout of the buttons.
const KeypadFace kLetterDrills = {{
    {"W/X", "Small Fonts", 7, false, KeyColour::Face, " Letter W drill is 0.3860\" Ø and Letter X drill is 0.3970\" Ø "}, // 0
    {"V", "Small Fonts", 7, false, KeyColour::Face, " Letter V drill is 0.3770\" Ø "}, // 1
    {"U", "Small Fonts", 7, false, KeyColour::Face, " Letter U drill is 0.3680\" Ø "}, // 2
    {"L", "Small Fonts", 7, false, KeyColour::Face, " Letter L drill is 0.2900\" Ø "}, // 3
    {"H", "Small Fonts", 7, false, KeyColour::Face, " Letter H drill is 0.2660\" Ø "}, // 4
    {"G", "Small Fonts", 7, false, KeyColour::Face, " Letter G drill is 0.2610\" Ø "}, // 5
    {"Q", "Small Fonts", 7, false, KeyColour::Face, " Letter Q drill is 0.3320\" Ø "}, // 6
    {"M", "Small Fonts", 7, false, KeyColour::Face, " Letter M drill is 0.2950\" Ø "}, // 7
    {"P", "Small Fonts", 7, false, KeyColour::Face, " Letter P drill is 0.3230\" Ø "}, // 8
    {"O", "Small Fonts", 7, false, KeyColour::Face, " Letter O drill is 0.3160\" Ø "}, // 9
    {"N", "Small Fonts", 7, false, KeyColour::Face, " Letter N drill is 0.3020\" Ø "}, // 10
    {"E", "Small Fonts", 7, false, KeyColour::Face, " Letter E drill is 0.2500\" Ø "}, // 11
    {"D", "Small Fonts", 7, false, KeyColour::Face, " Letter D drill is 0.2460\" Ø "}, // 12
    {"C", "Small Fonts", 7, false, KeyColour::Face, " Letter C drill is 0.2420\" Ø "}, // 13
    {"B", "Small Fonts", 7, false, KeyColour::Face, " Letter B drill is 0.2380\" Ø "}, // 14
    {"A", "Small Fonts", 7, false, KeyColour::Face, " Letter A drill is 0.2340\" Ø "}, // 15
    {"T", "Small Fonts", 7, false, KeyColour::Face, " Letter T drill is 0.3580\" Ø "}, // 16
    {"S", "Small Fonts", 7, false, KeyColour::Face, " Letter S drill is 0.3480\" Ø "}, // 17
    {"R", "Small Fonts", 7, false, KeyColour::Face, " Letter R drill is 0.3390\" Ø "}, // 18
    {"Y/Z", "Small Fonts", 7, false, KeyColour::Face, " Letter Y drill is 0.4040\" Ø and Letter Z drill is 0.4130\" Ø "}, // 19
    {"K", "Small Fonts", 7, false, KeyColour::Face, " Letter K drill is 0.2810\" Ø "}, // 20
    {"J", "Small Fonts", 7, false, KeyColour::Face, " Letter J drill is 0.2770\" Ø "}, // 21
    {"I", "Small Fonts", 7, false, KeyColour::Face, " Letter I drill is 0.2720\" Ø "}, // 22
    {"F", "Small Fonts", 7, false, KeyColour::Face, " Letter F drill is 0.2570\" Ø "}, // 23
}};

// The Tables keypad's 24 buttons, indexed 0 to 23 as the trailing comments mark. Entries 0 to 2
// play the same roles as on the Standard and Trigonometry keypads, but each file holds its own
// copy: here the square key's caption is "X²" and its tooltip "Shift+x", so a change made there
// does not carry over. Most table keys use Small Fonts at 7 points to fit longer captions. Entries
// 3 and 4 use Symbol, and the constants key 16 uses Times New Roman at 12. The tooltips carry the
// input conventions the handlers expect. The half-size wire keys take a base AWG and add ½ to it.
// The tap key reads X.YY as screw number X and threads per inch YY. Entry 21's tooltip points
// users to the letter-drill face for Shift.
const KeypadFace kTables = {{
    {"1/x", "Arial", 10, false, F,
     " x key ", true, On}, // 0
    {"X²", "Arial", 10, false, F,
     " Shift+x ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {" W Aw", "Symbol", 8, false, F,
     " DCR, Aluminum Wire: AWG (8 - 44) - [Click]  ", true, On}, // 3
    {"W 1/2", "Symbol", 8, false, F,
     " DCR, Half-Size Copper Wire: Base AWG - [Click] (1/2 is added to base!) ", true, On}, // 4
    {"Stl Wire", "Small Fonts", 7, false, F,
     " Steel Wire, [Click] to View Table ", true, On}, // 5
    {"UNF", "Small Fonts", 7, false, F,
     " National Fine Tap Drill Sizes - [Click] to View Table ", true, On}, // 6
    {"MS", "Small Fonts", 7, false, F,
     " Machine Screw size number [Click], calculate diameter ", true, On}, // 7
    {"BFC", "Small Fonts", 7, false, F,
     " Board Foot Calculator - [Click] ", true, On}, // 8
    {"SS-T", "Small Fonts", 7, false, F,
     " Stainless Steel Thickness, Gauge 6/0 (-5) - 38 [Click] ", true, On}, // 9
    {"MS tap", "Small Fonts", 7, false, F,
     " Mach. Screw Tap Drill Size: X.YY; integer (X) is MS#, the decimal (.YY)is Threads per Inch (TPI not required for 0, 00, or 000 MS)  [Click] ", true, On}, // 10
    {"nails", "Small Fonts", 7, false, F,
     " Handy nail chart - [Click] to View ", true, On}, // 11
    {"½hy Ø", "Small Fonts", 7, false, F,
     " Half-Size Heavy Build Magnet Wire Diameter (4½ - 50½): Base AWG - [Click] (1/2 added to base!) ", true, On}, // 12
    {"½hy cma", "Small Fonts", 7, false, F,
     " Half-Size Heavy Build Magnet Wire Cir Mil Area (4½ - 50½): Base AWG - [Click] (1/2 added to base!) ", true, On}, // 13
    {"½sg Ø", "Small Fonts", 7, false, F,
     " Half-Size Single Build Magnet Wire Diameter (14½ - 50½): Base AWG - [Click] (1/2 added to base!) ", true, On}, // 14
    {"½sg cma", "Small Fonts", 7, false, F,
     " Half-Size Single Build Magnet Wire Cir Mil Area (14½ - 50½): Base AWG - [Click] (1/2 added to base!) ", true, On}, // 15
    {"K", "Times New Roman", 12, false, F,
     " Select between many useful constants - [Click] |  Display SI Prefixes [Ctrl+Click] ", true, On}, // 16
    {"AL Thk", "Small Fonts", 7, false, F,
     " Aluminum sheet thickness, AWG 000000 (-5) to 38 - [Click] ", true, On}, // 17
    {"UNC", "Small Fonts", 7, false, F,
     " National Coarse Tap Drill Sizes - [Click] to View Table ", true, On}, // 18
    {"F:D", "Small Fonts", 7, false, F,
     " Fraction to Decimal: num.denom [Click] ", true, On}, // 19
    {"Sht Stl", "Small Fonts", 7, false, F,
     " Standard sheet steel thickness, Gage 3 - 38 [Click] ", true, On}, // 20
    {"Bits", "Small Fonts", 7, false, F,
     " Drill bit sizes: No. [Click] | Shift+[Click] for Letter Drills (mouse over letter). ", true, On}, // 21
    {"ASP", "Small Fonts", 7, false, F,
     " American Std. Pipe Tap Drill Sizes - [Click] to View Table ", true, On}, // 22
    {"WS", "Small Fonts", 7, false, F,
     " Handy Wood Screw Table, [Click] to View. ", true, On}, // 23
}};
} // namespace

// Hands out the letter-drill face that replaces the captions when Shift is used on the drill key.
// Its entries set only the caption, the font, the size, the flag, the colour and the tooltip; the
// members after those take their default values under aggregate initialisation. Letters follow the
// buttons' layout, not the alphabet: button 15 is A, 14 is B and 13 is C. Buttons 0 and 19 each
// carry two letters (W/X and Y/Z), so all 26 letters fit on 24 buttons. The diameters appear only
// in the tooltips, in inches.
const KeypadFace &letterDrillsFace()
{
    return kLetterDrills;
}

// Returns the one static table, so the reference stays valid for the whole run. Callers can read
// it but cannot modify it.
const KeypadFace &tablesFace()
{
    return kTables;
}

} // namespace vel

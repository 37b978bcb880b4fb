// The Tables keypad (F9): wire, sheet-metal, drill, screw and nail tables.
#include "core/frm_ostrel.h"
#include "keypads/keypad_face.h"

#include <QLabel>
#include <QRadioButton>

namespace vel {

namespace {
using namespace face;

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

const KeypadFace &tablesFace()
{
    return kTables;
}

void frm_Ostrel::TablesKeypad()
{
    VarPub &v = vp_;
    v.ShiftState = 0;
    if (v.ProgramModeOn)
        return;
    v.LoadProgramDirect = false;
    // Reached from the Binary keypad, base-number mode ends here as on every
    // other keypad: these tables take real numbers and the display formats
    // must work again. Reached from the letter drills, F11 and F12 work again.
    if (v.BinaryMode) {
        for (QRadioButton *o : optFix)
            o->setEnabled(true);
        ResetDisplay();
        v.BinaryMode = false;
    }
    EnableF11F12();
    v.KeypadId = Keypad::Tables;
    lblName->setText(QStringLiteral("Tables"));
    v.TablesActive = true;
    ResetCnvrtLabel();
    applyKeypadFace(kTables.data());
}

} // namespace vel

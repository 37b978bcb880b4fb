#pragma once
// The unit converters as data: each converter is a caption, its frames and
// buttons, and one or more groups of units. A unit is a From caption, a To
// symbol and a factor (how many base units one unit is), or a function that
// computes the factor when it is looked up. Captions are UTF-8 in the
// window's own characters.
#include <cstdint>
#include <span>

namespace vel::conv {

// How a group turns x into the To unit.
enum class Arith : uint8_t {
    Factor,      // x * f(From) / f(To)
    PerBase,     // q is units per base unit: x / q(From) / (1 / q(To))
    Fuel,        // economy units scale, consumption units are reciprocals
    Temperature, // the formulas of the temperature scales
};

// How the To symbol becomes the tape label (code page 437).
enum class TapeLabel : uint8_t {
    Plain,    // the symbol as it stands
    Mapped,   // through MapUnitSymbol
    Bullet,   // "A·T..." with the tape's bullet for the middle dot
    Micro,    // "µ" alone becomes the tape's micro sign
    Length,   // "Å" and "µ" as the length converter writes them
};

struct Unit {
    const char *from;
    const char *to;
    double factor = 0;
    double (*compute)() = nullptr; // factor computed at each look-up
    bool consumption = false;      // fuel: volume per distance, a reciprocal
};

// Where a group stands in the window's grid of quantity frames.
struct Place {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
};

struct UnitGroup {
    const char *arrayName; // the option array: "OptPower"
    const char *quantity;  // the outer frame's caption; empty: none
    int n;                 // From options of the array; units past the table are hidden
    std::span<const Unit> units;
    Arith arith = Arith::Factor;
    TapeLabel label = TapeLabel::Plain;
    int columns = 1;                  // option columns in each of From and To
    std::span<const int> order = {};  // units in the order shown; empty: 0, 1, ...
    Place place = {};
};

// The window's options: the converters with several groups clear the
// others on a click and keep no From unit between openings.
struct ConverterSpec {
    const char *name;    // "frmPower"
    int key;             // the Convert key that opens it
    const char *caption;
    const char *fromFrame;
    const char *toFrame;
    bool headings;       // "UNIT NAME" and "UNIT SYMBOL"
    const char *ok;      // "OK" or "Ok"
    const char *definitions = nullptr; // the Definitions text; none: no button
    const char *note = nullptr;        // a line of text under the groups
    bool refusedOkIsSilent = false;    // OK refused without moving the focus
    std::span<const UnitGroup> groups = {};
    const char *okObject = "cmdOK"; // the OK button's name
};

// The converters, by the window they belong to. frmForce serves three:
// force, temperature and density.
namespace id {
enum : int {
    Power, Time, Force, Temperature, Density, Volume, Mass, Energy, Magnetic, Viscosity,
    Pressure, Waveform, Decibel, Torque, Fuel, Light, SpeedAccel, Area, Length, Count
};
}

const ConverterSpec &converter(int id);

// The factor of a unit as the conversion uses it.
double unitFactor(const Unit &u);

// The temperature scales, in the order of their units.
enum TempUnit : int { Celsius, Fahrenheit, Kelvin, Rankine, Reaumur };

} // namespace vel::conv

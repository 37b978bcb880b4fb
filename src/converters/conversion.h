#pragma once
// The converters' arithmetic, free of windows: a conversion within a unit
// group, the temperature formulas, the tape label of a To unit, and the
// Convert key's stored-factor step.
#include "converters/unit_tables.h"

#include <QString>

namespace vel {

struct VarPub;

namespace conv {

struct Conversion {
    double x = 0;
    double factor = 0;      // what a later plain press multiplies x by
    bool repeatable = true; // false: no single factor repeats it
    QString refusal;        // why x has nothing to convert to; x and factor unset
};

// Raises the overflow error where the result is past a double's range.
Conversion convert(const UnitGroup &group, int from, int to, double x);

// The temperature formulas, evaluated left to right as written.
double convertTemperature(int from, int to, double x);

// The To symbol of a unit as the tape shows it (code page 437).
QString tapeLabel(const UnitGroup &group, int to);

} // namespace conv

// Converts XReg with the temperature pair: the window's choice, saved, when
// no temperature conversion is stored; the saved pair when one is.
void ConvertTemp(VarPub &v);

} // namespace vel

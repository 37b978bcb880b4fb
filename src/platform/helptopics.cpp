/*
 * Holds the help book's one table of context ids, listed in ascending id order, and answers
 * lookups against it. helpEntries hands out the whole table, helpEntry finds one id by binary
 * search, and helpTopicTitle and helpTopicIds are built on those two. helpPagePath only formats a
 * resource path from an id and does not consult the table. The search relies on ascending ids, so
 * a new entry must go in id order. Anchors repeat across entries ("keypad" on 1000, 1200, 1500,
 * 1600, 1900 and 2000; "calc" on 1350, 1360, 1800 and 1940), so an anchor names a section only
 * together with its id.
 */
#include "platform/helptopics.h"

#include <algorithm>

namespace vel {

namespace {

// Several ids serve two unrelated topics (a key and a dialog, a keypad and a
// key); their pages hold a section for each.
const std::vector<HelpEntry> kEntries = {
    {500, "The Veltrane", {{"intro", "The Veltrane"}}},
    {505, "The main window", {{"window", "The main window"}}},
    {510, "Entry box, running tape and stack", {{"display", "Entry box, running tape and stack"}}},
    {530, "Enter and the arithmetic keys", {{"enter", "Enter and the arithmetic keys"}}},
    {580, "Last x", {{"lastx", "Last x"}}},
    {590, "Drop", {{"drop", "Drop"}}},
    {600, "x<>y", {{"xy", "x<>y"}}},
    {610, "Memory registers", {{"registers", "Memory registers"}}},
    {630, "Backspace", {{"backspace", "Backspace"}}},
    {650, "Function keys in program mode and in the memory array",
     {{"program", "Function keys in program mode"}, {"array", "Function keys in the memory array"}}},
    {830, "Program mode and writing programs", {{"program", "Program mode and writing programs"}}},
    {840, "F12: memory array and repeated conversion",
     {{"array", "The memory array"}, {"repeat", "Repeating a conversion"}}},
    {850, "EEX: exponent entry", {{"eex", "EEX: exponent entry"}}},
    {860, "CHS: change sign", {{"chs", "CHS: change sign"}}},
    {870, "Angle mode", {{"angle", "Angle mode"}}},
    {880, "Display format", {{"format", "Display format"}}},
    {890, "Display digits", {{"digits", "Display digits"}}},
    {900, "Esc, View and the modifier buttons",
     {{"esc", "Esc"}, {"view", "View"}, {"modifiers", "The modifier buttons"}}},
    {910, "Reset", {{"reset", "Reset"}}},
    {940, "Logarithms: ln+, ln and Log", {{"logs", "Logarithms: ln+, ln and Log"}}},
    {950, "P:R polar and rectangular coordinates", {{"polar", "P:R polar and rectangular coordinates"}}},
    {960, "Rnd: rounding", {{"round", "Rnd: rounding"}}},
    {970, "N!: factorial and Gamma", {{"factorial", "N!: factorial and Gamma"}}},
    {980, "y^x: powers", {{"powers", "y^x: powers"}}},
    {990, "%: percent", {{"percent", "%: percent"}}},
    {1000, "Standard keypad; square root of pi key",
     {{"keypad", "The Standard keypad"}, {"rootpi", "The square root of pi key"}}},
    {1010, "Square roots of 2, 3 and 10", {{"roots", "Square roots of 2, 3 and 10"}}},
    {1020, "e: the constant e", {{"e", "e: the constant e"}}},
    {1040, "pi: the constant pi", {{"pi", "pi: the constant pi"}}},
    {1050, "Teaching math: p± and px÷", {{"teach", "Teaching math: p± and px÷"}}},
    {1060, "Dates: dD8 and Now", {{"dates", "Dates: dD8 and Now"}}},
    {1070, "WC: wind chill and heat index", {{"windchill", "WC: wind chill and heat index"}}},
    {1080, "Intr: compound interest", {{"interest", "Intr: compound interest"}}},
    {1090, "Statistics", {{"stats", "Statistics"}}},
    {1100, "tax: sales tax", {{"tax", "tax: sales tax"}}},
    {1110, "1/x, x² and the square root", {{"recip", "1/x, x² and the square root"}}},
    {1120, "f:d: fractions and board feet", {{"fraction", "f:d: fractions and board feet"}}},
    {1140, "Chebyshev response", {{"chebyshev", "Chebyshev response"}}},
    {1150, "Butterworth response", {{"butterworth", "Butterworth response"}}},
    {1160, "Zp: parallel complex impedance", {{"zp", "Zp: parallel complex impedance"}}},
    {1170, "Fo: geometric mean frequency", {{"fo", "Fo: geometric mean frequency"}}},
    {1180, "dB: decibels", {{"db", "dB: decibels"}}},
    {1190, "Ri: parallel resistors and minimum-loss pad", {{"ri", "Ri: parallel resistors and minimum-loss pad"}}},
    {1200, "Engineering keypad; wavelength key",
     {{"keypad", "The Engineering keypad"}, {"wavelength", "The wavelength key"}}},
    {1220, "rT: resistance and temperature", {{"rt", "rT: resistance and temperature"}}},
    {1240, "Ohm's law key", {{"ohm", "Ohm's law key"}}},
    {1250, "f(x): polynomial calculator", {{"poly", "f(x): polynomial calculator"}}},
    {1270, "Angular frequency", {{"omega", "Angular frequency"}}},
    {1280, "Resonant frequency key; temperature rise and its options",
     {{"fr", "The resonant frequency key"}, {"rise", "The temperature rise key"},
      {"options", "Temperature-rise options"}}},
    {1290, "Sr: series resonant circuit key", {{"sr", "Sr: series resonant circuit key"}}},
    {1294, "rho: resistivity, its options and typical values",
     {{"rho", "The resistivity key"}, {"options", "Resistivity options"}, {"values", "Typical resistivity values"}}},
    {1300, "Pr: parallel resonant circuit key", {{"pr", "Pr: parallel resonant circuit key"}}},
    {1310, "Zn: ladder network key; Ohm's law calculator",
     {{"zn", "The ladder network key"}, {"ohmcalc", "The Ohm's law calculator"}}},
    {1320, "scl: frequency and impedance scaling", {{"scl", "scl: frequency and impedance scaling"}}},
    {1325, "Cm: power-supply capacitor and its units",
     {{"cm", "The power-supply capacitor key"}, {"units", "Units for the power-supply capacitor"}}},
    {1330, "Binary keypad: logic, shifts, rotates and word size",
     {{"logic", "Binary keypad: logic, shifts and rotates"}, {"wordsize", "Word size and the remainder"}}},
    {1340, "Binary number bases; resonant frequency calculator",
     {{"bases", "Binary keypad: number bases and hex digits"}, {"frcalc", "The resonant frequency calculator"}}},
    {1350, "Series resonant circuit calculator", {{"calc", "Series resonant circuit calculator"}}},
    {1360, "Parallel resonant circuit calculator", {{"calc", "Parallel resonant circuit calculator"}}},
    {1390, "AWG: wire gauge", {{"awg", "AWG: wire gauge"}}},
    {1400, "Wire resistance", {{"wire", "Wire resistance"}}},
    {1410, "Ls: air-core coil", {{"ls", "Ls: air-core coil"}}},
    {1420, "mtl: mean length of turn", {{"mtl", "mtl: mean length of turn"}}},
    {1430, "Q of an inductor", {{"q", "Q of an inductor"}}},
    {1440, "PL: ferrite core loss", {{"pl", "PL: ferrite core loss"}}},
    {1450, "Inductance versus turns", {{"lturns", "Inductance versus turns"}}},
    {1460, "Pc: MPP core loss", {{"pc", "Pc: MPP core loss"}}},
    {1470, "H: magnetizing force", {{"h", "H: magnetizing force"}}},
    {1480, "Hµ: permeability versus DC bias", {{"hmu", "Hµ: permeability versus DC bias"}}},
    {1490, "v-s: volt-seconds", {{"vs", "v-s: volt-seconds"}}},
    {1500, "Binary keypad; flux density key",
     {{"keypad", "The Binary keypad"}, {"bm", "The flux density key"}}},
    {1510, "Ø-B: flux and flux density", {{"phib", "Ø-B: flux and flux density"}}},
    {1520, "Øt: flux capacity", {{"phit", "Øt: flux capacity"}}},
    {1530, "Nø: volt-second turns", {{"nphi", "Nø: volt-second turns"}}},
    {1540, "Lµ: inductance versus permeability", {{"lmu", "Lµ: inductance versus permeability"}}},
    {1550, "µe: permeability versus inductance", {{"mue", "µe: permeability versus inductance"}}},
    {1560, "Bµ: permeability versus AC flux", {{"bmu", "Bµ: permeability versus AC flux"}}},
    {1580, "'C': C core", {{"ccore", "'C': C core"}}},
    {1590, "dia: wire diameter", {{"dia", "dia: wire diameter"}}},
    {1600, "Magnetics keypad; circular and hyperbolic functions",
     {{"keypad", "The Magnetics keypad"}, {"trig", "Circular and hyperbolic functions"}}},
    {1610, "Right triangles; insulation build",
     {{"right", "Right triangles"}, {"build", "Insulation build"}}},
    {1620, "Triangles: sides and angles", {{"triangle", "Triangles: sides and angles"}}},
    {1630, "h:m: hours, minutes, seconds; air-core coil length units",
     {{"hms", "h:m: hours, minutes and seconds"}, {"units", "Air-core coil length units"}}},
    {1640, "arc: arc length and chord; mean-turn-length options",
     {{"arc", "arc: arc length and chord"}, {"options", "Mean-turn-length options"}}},
    {1650, "R:D: angle conversions; Q options",
     {{"rd", "R:D: angle conversions"}, {"options", "Q options"}}},
    {1660, "V·A: volumes and areas; ferrite material",
     {{"va", "V·A: volumes and areas"}, {"material", "Ferrite material"}}},
    {1670, "Unit conversions; inductance factor calculator",
     {{"convert", "Unit conversions"}, {"alcalc", "The inductance factor calculator"}}},
    {1690, "Resistor, capacitor and inductor codes", {{"codes", "Resistor, capacitor and inductor codes"}}},
    {1710, "Tables keypad", {{"tables", "Tables keypad"}}},
    {1720, "Half-size and aluminium wire tables", {{"wire", "Half-size and aluminium wire tables"}}},
    {1730, "BFC: board foot calculator", {{"bfc", "BFC: board foot calculator"}}},
    {1800, "C-core calculator", {{"calc", "C-core calculator"}}},
    {1900, "Trigonometry keypad", {{"keypad", "Trigonometry keypad"}}},
    {1940, "Arc calculator", {{"calc", "Arc calculator"}}},
    {2000, "Convert keypad", {{"keypad", "Convert keypad"}}},
    {2010, "Resistor colour-code chart", {{"chart", "Resistor colour-code chart"}}},
    {2100, "Support", {{"support", "Support"}}},
};

} // namespace

// Returns the table itself by reference. It is a namespace-scope constant that lives for the whole
// run, so the reference never dangles. Callers see the ids ascending and each entry's sections in
// the order they are listed.
const std::vector<HelpEntry> &helpEntries()
{
    return kEntries;
}

const HelpEntry *helpEntry(int id)
{
    // lower_bound finds the first entry whose id is not below the one asked for, which is correct
    // only while the table stays sorted by id. For 1294 it lands on that entry. For 1295 it lands
    // on 1300, the id check fails and the result is null. For anything above 2100 it reaches the
    // end. A returned pointer points into the static table and stays valid.
    const auto it = std::lower_bound(kEntries.begin(), kEntries.end(), id,
                                     [](const HelpEntry &e, int v) { return e.id < v; });
    // Both tests are needed: end() must not be dereferenced, and lower_bound returns the next
    // entry rather than failing for an id that falls between two listed ones.
    return it != kEntries.end() && it->id == id ? &*it : nullptr;
}

QString helpTopicTitle(int id)
{
    const HelpEntry *e = helpEntry(id);
    // Several titles hold characters outside ASCII, such as ² in 1110, µ in 1480 or Ø in 1510, so
    // they are decoded as UTF-8. An unknown id gives an empty QString, not an error, so callers
    // test isEmpty to tell the cases apart.
    return e ? QString::fromUtf8(e->title) : QString();
}

std::vector<int> helpTopicIds()
{
    // Built fresh on each call, so the caller owns the vector and may change it without touching
    // the table.
    std::vector<int> ids;
    // Walking the table in order keeps the result ascending, with exactly one id per entry. An id
    // whose page holds several sections, such as 1280, still appears once.
    for (const HelpEntry &e : kEntries)
        ids.push_back(e.id);
    return ids;
}

QString helpPagePath(int id)
{
    // The path is formed for any integer, listed or not, and nothing here checks that the resource
    // exists. For example, id 500 gives ":/help/500.html" in the Qt resource system, and a caller
    // must cope with that resource being absent.
    return QStringLiteral(":/help/%1.html").arg(id);
}

} // namespace vel

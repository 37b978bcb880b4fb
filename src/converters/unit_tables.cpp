// The unit tables of the converters. A factor that follows from the
// definitions of the units is written as that derivation, so that it holds to
// a double's precision; a conventional or measured one stands as published.
#include "converters/unit_tables.h"

#include "core/state/convertmemory.h"

#include <array>
#include <cmath>

namespace vel::conv {

namespace {

// Defines every converter window's unit lists as constant arrays of Unit. Each Unit holds a name,
// a short label and a factor to its table's base unit, or a function that computes the factor. The
// arrays are wrapped in UnitGroup entries that add the option control name, heading, a count, the
// arithmetic kind, the tape-label style and further layout fields. kConverters holds one
// ConverterSpec per window in id order. converter returns a spec by index, and unitFactor resolves
// a unit's factor, calling its function when one is set.
constexpr double kPi = 3.14159265358979;

// Factors that need sqrt or log are made by these functions and stored as the compute member,
// because the standard functions cannot run in the constexpr tables.
double root2() { return std::sqrt(2.0); }
// RMS is the waveform base, so a peak unit is worth 1/√2 ≈ 0.70711 RMS units.
double peakFactor() { return 1 / root2(); }
// π / (2√2) ≈ 3.14159 / 2.82843 ≈ 1.11072.
double averageFactor() { return kPi / (root2() + root2()); }
// 1 / (2√2) ≈ 0.35355, half the peak factor.
double peakPeakFactor() { return 1 / (root2() + root2()); }
// 299792458 m in one hour, per second: 83275.68 m/s.
double lightSecondsPerHour() { return 299792458.0 / 3600; }
// 1/1.179 ≈ 0.84818 m.
double vara() { return 1 / 1.179; }
// 20 / ln 10 ≈ 8.68589.
double nepers() { return 20 / std::log(10.0); } // decibels in a neper

// The definitions the factors are derived from (SI units).
constexpr double kInch = 0.0254, kFoot = 0.3048, kMile = 1609.344;
// The international pound and standard gravity. Together with kInch, kFoot and kMile they feed
// every imperial factor below.
constexpr double kPound = 0.45359237, kGravity = 9.80665;
constexpr double kPoundForce = kPound * kGravity;       // 4.4482216152605 N
// 0.3048 × 4.4482216152605 ≈ 1.3558179 J.
constexpr double kFootPound = kFoot * kPoundForce;      // ft·lbf
// 4.4482216152605 / 0.3048 ≈ 14.5939029 kg.
constexpr double kSlug = kPoundForce / kFoot;           // lbf·s²/ft
constexpr double kGallon = 0.003785411784;              // US: 231 cubic inches
// The imperial gallon, exactly 4.54609 litres.
constexpr double kGallonUK = 0.00454609;
// 0.09290304 m² and 0.00064516 m², exact because the inch and foot are.
constexpr double kSquareFoot = kFoot * kFoot;
constexpr double kSquareInch = kInch * kInch;
// The thermochemical British thermal unit: the calorie of 4.184 J per gram
// and degree Celsius, taken for a pound and a degree Fahrenheit.
constexpr double kBtu = 4.184 * 453.59237 / 1.8;
// Used for the refrigeration ton and the therm; the other Btu rows use kBtu, 4.184 × 453.59237 /
// 1.8 ≈ 1054.3503 J.
constexpr double kBtuIT = 1055.05585262; // the International Table one
// 101325 / 760 ≈ 133.3224 Pa, with 1e-6 of it giving the lusec row.
constexpr double kTorr = 101325.0 / 760;
// Columns of mercury at 0 °C (13595.1 kg/m³) and of water at 4 °C
// (999.972 kg/m³) under standard gravity, per meter of height.
constexpr double kMercury = 13595.1 * kGravity;
// Pascals per metre of column: water 999.972 × 9.80665 ≈ 9806.375, mercury 13595.1 × 9.80665 ≈
// 133322.39. A millimetre of mercury thus comes to 133.322 Pa, next to kTorr's 133.3224, and a
// centimetre of water to 98.064 Pa.
constexpr double kWater = 999.972 * kGravity;
constexpr double kMu0 = 4 * kPi * 1e-7; // H/m, in the oersted's and gauss's system
constexpr double kAU = 149597870700;    // the astronomical unit, exact since 2012
// A light year taken as 299792458 m/s times a year of 365.25 days (31557600 s).
constexpr double kLightYear = 9460730472580800;
// An astronomical unit divided by the radians in one arcsecond, 648000/π ≈ 206264.8 AU, about
// 3.0857e16 m.
constexpr double kParsec = 648000 / kPi * kAU;
constexpr double kSiderealDay = 86164.0905; // mean sidereal day
// The Japanese measures of 1891: the shaku is 10/33 m, the kan 3.75 kg.
constexpr double kShaku = 10.0 / 33;
// The Russian measures of 1899: the funt, the vedro of liquids and the
// chetverik of dry goods (the chetvert holds eight).
constexpr double kFunt = 0.40951241;
// About 12.3 litres, used directly as the vedro row.
constexpr double kVedro = 0.01229941;
// The chetvert row is 8 × 0.0262387 = 0.2099096 m³.
constexpr double kChetverik = 0.0262387;

// ---- Power and time ----
constexpr Unit kPower[] = {
    {"ft lb/hr", "ft-lb/h", kFootPound / 3600},
    {"lusec", "lus", 1e-6 * kTorr},
    {"ft lb/min", "ft-lb/m", kFootPound / 60},
    {"calore/min", "cal/m", 4.184 / 60},
    {"watt", "W", 1},
    {"ft lb/sec", "ft-lb/s", kFootPound},
    {"calore/sec", "cal/s", 4.184},
    {"Btu/min", "Btu/m", kBtu / 60},
    {"kcal/min", "kcal/m", 4184 / 60.0},
    {"hp (metric)", "hp.m", 75 * kGravity},
    {"550 ft lb/sec", "550ft-lb/s", 550 * kFootPound},
    {"horse power", "hp", 550 * kFootPound},
    {"hp (UK)", "hp.uk", 745.7},
    {"hp (electric)", "hp.e", 746},
    {"hp (water)", "hp.w", 746.043},
    {"Btu/sec", "Btu/s", kBtu},
    {"tons of refrig.", "tor", 12000 * kBtuIT / 3600},
    {"kcal/sec", "kcal/s", 4184},
    {"hp(boiler)", "hp.b", 9809.5},
};

// The last three had no factor: a mean month is a twelfth of the Gregorian
// year of 365.2425 days, a calendar year 365 days, a sidereal year 365.256363004
// days (J2000).
constexpr Unit kTime[] = {
    {"femtosecond", "fs", 1e-15},
    {"picosecond", "ps", 1e-12},
    {"nanosecond", "ns", 1e-09},
    {"shake", "sh", 1e-08},
    {"microsecond", "µs", 1e-06},
    {"millisecond", "ms", 0.001},
    {"second (sr)", "s.sr", kSiderealDay / 86400},
    {"second", "s", 1},
    {"minute (sr)", "min.sr", kSiderealDay / 1440},
    {"minute", "min", 60},
    {"hour (sr)", "hr.sr", kSiderealDay / 24},
    {"hour", "hr", 3600},
    {"day (sr)", "d.sr", kSiderealDay},
    {"day", "d", 86400},
    {"week", "wk", 604800},
    {"fortnight", "fn", 1209600},
    {"mean month", "mon", 2629746},
    {"calander year", "yr", 31536000},
    {"year (sr)", "yr.sr", 365.256363004 * 86400},
};

// ---- Force, temperature, density (one window) ----
constexpr Unit kForce[] = {
    {"dyne", "d", 1e-05},
    {"gram-force", "gf", 0.00980665},
    {"poundal", "pdl", kPound * kFoot},
    {"ounce-force", "ozf", kPoundForce / 16},
    {"joule/meter", "j/m", 1},
    {"Newton", "N", 1},
    {"pound-force", "lbf", kPoundForce},
    {"kilogram-force", "kgf", 9.80665},
    {"sthene", "st", 1000},
    {"kip", "kip", 1000 * kPoundForce},
    {"ton-force", "tnf", 9806.65},
};

// These rows carry only a name and a label. Their group uses Arith::Temperature rather than
// Factor, since the temperature scales do not differ by a plain factor.
constexpr Unit kTemperature[] = {
    {"Celsius", "°C"},
    {"Fahrenheit", "°F"},
    {"Kelvin", "°K"},
    {"Rankine", "°r"},
    {"Reaumur", "°R"},
};

// Base kilogram per cubic metre. For example, lbm/ft³ = 0.45359237 / 0.0283168 ≈ 16.0185, and
// slug/ft³ ≈ 515.379.
constexpr Unit kDensity[] = {
    {"kilogram/meter³", "kg/cu m", 1},
    {"pound(mass)/foot³", "lbm/cu ft", kPound / (kFoot * kFoot * kFoot)},
    {"slug/foot³", "sl/cu ft", kSlug / (kFoot * kFoot * kFoot)},
    {"gram/centimeter³", "g/cu cm", 1000},
    {"pound(mass)/inch³", "lbm/cu in", kPound / (kInch * kInch * kInch)},
    {"slug/inch³", "sl/cu in", kSlug / (kInch * kInch * kInch)},
};

// ---- Volume and mass ----
constexpr Unit kVolume[] = {
    {"cubic millimeter", "mm³", 1e-09},
    {"minim", "min", 6.1611519921875e-08},
    {"milliliter", "ml", 1e-06},
    {"cubic centimeter", "cm³", 1e-06},
    {"dram", "dr", 3.6966911953125e-06},
    {"teaspoon", "tsp", 4.92892159375e-06},
    {"tablespoon", "tbsp", 1.478676478125e-05},
    {"cubic inch", "in³", 1.6387064e-05},
    {"fluid ounce", "oz", 2.95735295625e-05},
    {"jigger", "jig", 4.436029434375e-05},
    {"gill(US)", "gi", kGallon / 32},
    {"gill(UK)", "gi.uk", kGallonUK / 32},
    {"cup", "c", 0.0002365882365},
    {"pint(liquid)", "pt", 0.000473176473},
    {"pint(dry)", "pt.d", 0.0005506104713575},
    {"fifth", "5th", 0.0007570823568},
    {"quart(liq)", "qt", kGallon / 4},
    {"cubic decimeter", "dm³", 0.001},
    {"liter", "l", 0.001},
    {"quart(dry)", "qt.d", 0.001101220942715},
    {"magnum", "mag", 0.0015}, // two 0.75 l bottles
    {"board foot", "bd.ft", 0.002359737216},
    {"gallon(liq)", "gal", kGallon},
    {"gallon(dry)", "gal.d", 0.00440488377086}, // half a peck
    {"gallon(UK)", "gal.uk", kGallonUK},
    {"rehoboam", "reh", 0.0045},
    {"meth- uselah", "meth", 0.006},
    {"peck", "pk", 0.00880976754172},
    {"salmanazar", "sal", 0.009},
    {"vedro(R)", "ved", kVedro},
    {"nebuchad- nezzar", "neb", 0.015},
    {"cubic foot", "ft³", 0.028316846592},
    {"firkin", "fir", 0.034068706056},
    {"bushel", "bu", 0.03523907016688},
    {"kilderkin", "kild", 0.068137412112},
    {"strike", "str", 0.07047814033376},
    {"sack", "sac", 0.10571721050064},
    {"coomb", "cmb", 0.14095628066752},
    {"barrel", "ba", 42 * kGallon},
    {"koku(J)", "ko", 6.4827 * kShaku * kShaku * kShaku},
    {"chetvert(R)", "chet", 8 * kChetverik},
    {"hogshead", "hhd", 0.238480942392},
    {"seam", "seam", 0.28191256133504},
    {"cubic yard", "yd³", 0.764554857984},
    {"cubic meter", "m³", 1},
    {"stere", "ste", 1},
    {"load", "load", 1.4526542301696},
    {"last", "last", 2.8191256133504},
    {"register ton", "tn", 2.8316846592},
    {"cord", "cd", 128 * kFoot * kFoot * kFoot},
    {"acre foot", "a ft", 1233.48183754752},
};

// Base kilogram. The tael is a sixteenth of the catty: 0.45359237 × 4/3 ≈ 0.6047898 kg for the
// catty, ≈ 0.0377994 kg for the tael, and the picul is 100 catties, ≈ 60.479 kg. The assay ton is
// 0.175/6 ≈ 0.0291667 kg.
constexpr Unit kMass[] = {
    {"grain", "gr", 6.479891e-05},
    {"crith", "cr", 9.06e-05},
    {"carat", "car", 0.0002},
    {"gram", "g", 0.001},
    {"scruple", "scr", 0.0012959782},
    {"pennyweight", "dwt", 0.00155517384},
    {"dram(a)", "dra", 0.0017718451953125},
    {"dram(t)", "drt", 0.0038879346},
    {"hyl", "hyl", 9.80665}, // the metric slug: a kilogram-force second² per meter
    {"oz (a)", "oz", 0.028349523125},
    {"assay ton", "a.tn", 0.175 / 6},
    {"oz (t)", "ozt", 0.0311034768},
    {"tael (C)", "tael", kPound * 4 / 3 / 16},
    {"pound (t)", "lbmt", 0.3732417216},
    {"funt (R)", "funt", kFunt},
    {"pound (a)", "lbm", 0.45359237},
    {"kin (J)", "kin", 0.6},
    {"catty (C)", "cat", kPound * 4 / 3},
    {"kilogram", "kg", 1},
    {"kwan (J)", "kwan", 3.75},
    {"stone", "st", 6.35029318},
    {"slug", "slug", kSlug},
    {"pood (R)", "pood", 40 * kFunt},
    {"bag", "bag", 42.63768278},
    {"hundredweight (short)", "cwt", 45.359237},
    {"hundredweight (long)", "cwtl", 50.80234544},
    {"picul (C)", "picul", kPound * 400 / 3},
    {"doppelzentner", "dop", 100},
    {"quintal", "qnt", 100},
    {"ton (short)", "tn", 907.18474},
    {"tonne", "tne", 1000},
    {"ton (metric)", "tn.m", 1000},
    {"ton (long)", "tnl", 1016.0469088},
};

// ---- Energy ----
constexpr Unit kEnergy[] = {
    {"electron volt", "ev", 1.602176634e-19}, // exact since the SI of 2019
    {"rydberg", "ryd", 2.1798723611035e-18}, // CODATA 2018, 13.6 electron volts
    {"billion electron volts", "bev", 1.602176634e-10},
    {"erg", "erg", 1e-07},
    {"foot poundal", "ft lbl", kPound * kFoot * kFoot},
    {"joule", "J", 1},
    {"foot pound force", "ft lbf", kFootPound},
    {"calorie", "cal", 4.184},
    {"British themal unit", "Btu", kBtu},
    {"watt hour", "w hr", 3600},
    {"kilocalorie", "kcal", 4184},
    {"frigorie", "frg", 4186.8},
    {"kilowatt hour", "kw hr", 3600000},
    {"thermie", "tme", 4186800},
    {"therm", "trm", 100000 * kBtuIT},
    {"eec therm", "eec", 105506000},
};

// Base watt per square metre. Btu/ft² hour is 1054.3503 / 0.09290304 / 3600 ≈ 3.15248, and cal/cm²
// minute is 41840 / 60 ≈ 697.33.
constexpr Unit kEnergyAreaTime[] = {
    {"erg/cm² second", "e/c²s", 0.001},
    {"watt/meter²", "w/m²", 1},
    {"Btu/foot² hour", "b/f²h", kBtu / kSquareFoot / 3600},
    {"Btu/foot² minute", "B/f²m", kBtu / kSquareFoot / 60},
    {"cal/cm² minute", "c/c²m", 4.184e4 / 60},
    {"watt/cm²", "w/cm²", 10000},
    {"Btu/foot² second", "B/f²s", kBtu / kSquareFoot},
    {"Btu/in² second", "B/i²s", kBtu / kSquareInch},
};

// ---- Magnetic quantities ----
constexpr Unit kInduction[] = {
    {"Gausses", "g", 0.0001},
    {"lines/inch²", "l/in²", 1e-8 / kSquareInch},
    {"Webers/inch²", "W/in²", 1 / kSquareInch},
    {"teslas", "T", 1},
};

// The base here is the oersted, not an SI unit. One ampere-turn per metre is 4π × 1e-7 × 1e4 ≈
// 0.0125664 Oe, per centimetre 100 times that, and per inch 0.0125664 / 0.0254 ≈ 0.494739 Oe.
constexpr Unit kMagnetizingForce[] = {
    {"Oersteds", "Oe", 1},
    {"A·T/meter", "A·T/m", kMu0 * 1e4},
    {"A·T/cm", "A·T/cm", kMu0 * 1e6},
    {"A·T/mm", "A·T/mm", kMu0 * 1e7},
    {"A·T/inch", "A·T/in", kMu0 * 1e4 / kInch},
};

// The base is gauss per oersted. Weber per ampere-turn metre is 1/µ0 ≈ 795774.7 of it, and the
// line and inch rows scale that by 1e-8 and 1/0.0254.
constexpr Unit kPermeability[] = {
    {"gauss/oersted", "µ", 1},
    {"lines/A·T inch", "l/AT in", 1e-8 / kInch / kMu0},
    {"Weber/A·T m", "W/AT m", 1 / kMu0},
    {"weber/A·T in", "W/AT in", 1 / kInch / kMu0},
};

// ---- Viscosity and pressure ----
constexpr Unit kDynamicViscosity[] = {
    {"centipoise", "cps", 0.001},
    {"poise", "ps", 0.1},
    {"newton sec/m²", "n s/m²", 1},
    {"lbm/foot sec", "lbm/ft s", kPound / kFoot},
    {"poundal sec/ft²", "lbl s/ft²", kPound * kFoot / kSquareFoot},
    {"lbf sec/foot²", "lbf s/ft²", kPoundForce / kSquareFoot},
    {"slug/foot sec", "sl/ft s", kSlug / kFoot},
};

// Base m²/s. The ft²/s row is the exact square foot, 0.09290304.
constexpr Unit kKinematicViscosity[] = {
    {"centistoke", "cst", 0.000001},
    {"stoke", "st", 0.0001},
    {"foot² per second", "ft²/s", 0.09290304},
    {"meter² per second", "m²/s", 1},
};

// Base pascal; the rows appear in the order kPressureOrder gives.
constexpr Unit kPressure[] = {
    {"kilogram (force) per cm²", "kgf/cm²", 98066.5},
    {"barye", "barye", 0.1},
    {"dyne per cm²", "d/cm²", 0.1},
    {"pascal", "pas", 1},
    {"newtons per m²", "n/m²", 1},
    {"kilogram (force) per meter²", "kgf/m²", 9.80665},
    {"pound (force) per foot²", "lbf/ft²", kPoundForce / kSquareFoot},
    {"cm of water (4°c)", "cmW", 0.01 * kWater},
    {"millibar", "mbar", 100},
    {"torr (0°c)", "torr", kTorr},
    {"mm of mercury (0°c)", "mm hg", 0.001 * kMercury},
    {"inches of water (39.2°F)", "inW", kInch * kWater},
    {"cm of mercury (0°c)", "cm hg", 0.01 * kMercury},
    {"feet of water (39.2°F)", "ftW", kFoot * kWater},
    {"inches mercury (32°F)", "in hg", kInch * kMercury},
    {"pound (force) per inches²", "lbf/in²", kPoundForce / kSquareInch},
    {"bar", "bar", 100000},
    {"atmosphere", "atm", 101325},
};
// Display order as indices into kPressure, one for each of its 18 rows. Rows 1 to 15 come first,
// then row 0 (kgf/cm², 98066.5 Pa), then 16 and 17 (bar and atmosphere). kgf/cm² thus appears
// between lbf/in² (≈ 6894.76 Pa) and bar (100000 Pa).
constexpr int kPressureOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 16, 17};

// ---- Waveforms and decibels ----
constexpr Unit kWaveform[] = {
    {"peak", "pk", 0, peakFactor},
    {"RMS", "rms", 1},
    {"average", "avg", 0, averageFactor},
    {"peak-peak", "pk-pk", 0, peakPeakFactor},
};

// Base decibel: a bel is 10 dB, and a neper's factor is computed as 8.68589.
constexpr Unit kDecibel[] = {
    {"decibel", "dB", 1},
    {"nepers", "np", 0, nepers},
    {"bel", "B", 10},
};

// ---- Torque and fuel ----
constexpr Unit kTorque[] = {
    {"dyne-mm", "d-mm", 0.00000001},
    {"dyne-cm", "d-cm", 0.0000001},
    {"gram-mm", "g-mm", kGravity * 1e-6},
    {"dyne-meter", "d-m", 0.00001},
    {"gram-cm", "g-cm", kGravity * 1e-5},
    {"Newton-mm", "N-mm", 0.001},
    {"inch-ounce", "in-oz", kInch * kPoundForce / 16},
    {"gram-meter", "g-m", kGravity * 1e-3},
    {"kilogram-mm", "kg-mm", kGravity * 1e-3},
    {"Newton-cm", "N-cm", 0.01},
    {"foot-ounce", "ft-oz", kFoot * kPoundForce / 16},
    {"kilogram-cm", "kg-cm", kGravity * 1e-2},
    {"inch-pounds", "in-lbs", kInch * kPoundForce},
    {"Newton-meter", "N-m", 1},
    {"foot-pound", "ft-lbs", kFootPound},
    {"kilogram-meter", "kg-m", kGravity},
    {"kiloNewton-meter", "kN-m", 1000},
};

// Miles per US gallon in one unit (economy), or equal to one unit (consumption).
constexpr Unit kFuel[] = {
    {"kilometers per Gal (UK)", "km/Gal", 1000 / kMile * kGallon / kGallonUK},
    {"kilometer per gallon", "km/g", 1000 / kMile},
    {"miles per Gallon (UK)", "m/G", kGallon / kGallonUK},
    {"mile per gallon", "mpg", 1},
    {"kilometers per liter", "km/l", 1000 / kMile * kGallon * 1000},
    {"miles per liter", "m/l", kGallon * 1000},
    {"gallons(UK) per 100km", "Gal/100km", 100 * 1000 / kMile * kGallon / kGallonUK, nullptr, true},
    {"gallons per 100km", "g/100km", 100 * 1000 / kMile, nullptr, true},
    {"liters per 100km", "l/100km", 100 * 1000 / kMile * kGallon * 1000, nullptr, true},
};

// ---- Light ----
constexpr Unit kLuminousFlux[] = {
    {"candlepower", "c.p.", 4 * kPi},
    {"lumens", "lm", 1},
};

// Inverse sense, marked by the group's Arith::PerBase. Each factor is how many of that unit make
// one footcandle (1 lm/ft²): lux 1/0.09290304 ≈ 10.7639, lm/in² 1/144, and phot 1e-4 of the lux
// figure.
constexpr Unit kIlluminance[] = {
    {"lumen/sq. cm", "l/cm²", 1e-4 / kSquareFoot},
    {"phot", "phot", 1e-4 / kSquareFoot},
    {"lumens/sq. inch", "l/in²", 1.0 / 144},
    {"kilolux", "klx", 1e-3 / kSquareFoot},
    {"lumens/sq. feet", "l/ft²", 1},
    {"footcandle", "ft-c", 1},
    {"milliphot", "mphot", 0.1 / kSquareFoot},
    {"lumens/sq. meter", "l/m²", 1 / kSquareFoot},
    {"lux", "lx", 1 / kSquareFoot},
    {"meter-candle", "m-c", 1 / kSquareFoot},
    {"nox", "nox", 1e3 / kSquareFoot},
};

constexpr Unit kLuminance[] = {
    {"kilocandela/sq. cm", "kcd/cm²", 0.001},
    {"kilocandela/sq. inch", "kcd/in²", kSquareInch * 10},
    {"kilocandela/sq. foot", "kcd/ft²", kSquareFoot * 10},
    {"stilb", "stilb", 1},
    {"candela/sq. cm", "cd/cm²", 1},
    {"lambert", "L", kPi},
    {"candela/sq. inch", "cd/in²", kSquareInch * 1e4},
    {"kilocandela/sq. meter", "kcd/m²", 10},
    {"candela/sq. foot", "cd/ft²", kSquareFoot * 1e4},
    {"Footlambert", "fL", kPi * kSquareFoot * 1e4},
    {"millilambert", "mL", kPi * 1000},
    {"nit", "nit", 10000},
    {"candela/sq. meter", "cd/m²", 10000},
    {"apostilb", "as", kPi * 1e4},
    {"blondel", "bl", kPi * 1e4},
};

// ---- Speed, acceleration and area ----
constexpr Unit kSpeed[] = {
    {"feet per hour", "ft/hr", kFoot / 3600},
    {"millimeters per second", "mm/s", 0.001},
    {"feet per minute", "ft/min", 0.00508},
    {"centimeters per second", "cm/s", 0.01},
    {"inches per second", "in/s", 0.0254},
    {"kilometers per hour", "km/hr", 1 / 3.6},
    {"feet per second", "ft/s", 0.3048},
    {"miles per hour", "mph", 0.44704},
    {"nautical miles per hour", "knots", 1852 / 3600.0},
    {"meters per second", "m/s", 1},
    {"miles per minute", "mi/min", 26.8224},
    {"kilometers per second", "km/s", 1000},
    {"miles per second", "mi/s", 1609.344},
    {"light-seconds per hour", "l-s/h", 0, lightSecondsPerHour},
};

// 1000 m in (3600 s)², so km/h² ≈ 7.716e-5 m/s².
constexpr Unit kAcceleration[] = {
    {"kilometers per hour²", "km/h²", 1000 / (3600.0 * 3600)},
    {"millimeters per second²", "mm/s²", 0.001},
    {"centimeters per second²", "cm/s²", 0.01},
    {"galileo", "gal", 0.01},
    {"inches per seconds²", "in/s²", 0.0254},
    {"feet per seconds²", "ft/s²", 0.3048},
    {"meters per seconds²", "m/s²", 1},
    {"grav", "g", 9.80665},
    {"kilometers per second²", "km/s²", 1000},
    {"miles per second²", "mi/s²", 1609.344},
};

// Base square metre. Examples: a circular mil is π/4 × (2.54e-5)² ≈ 5.067e-10; the cho is 108000
// shaku², ≈ 9917.36; the dsyatina is 2400 sazhen², ≈ 10925.4; the township is 36 square miles, ≈
// 93239572.
constexpr Unit kArea[] = {
    {"sqr fermi", "fe²", 1e-30},
    {"barn", "b", 1e-28},
    {"sqr angstrom", "Å²", 1e-20},
    {"Cir Mils", "CM", kPi / 4 * 2.54e-5 * 2.54e-5},
    {"sqr mils", "mils²", 6.4516e-10},
    {"sqr millimeters", "mm²", 1e-06},
    {"sqr centimeters", "cm²", 0.0001},
    {"sqr inches", "in²", 0.00064516},
    {"sqr feet", "ft²", 0.09290304},
    {"sabin", "sab", 0.09290304},
    {"sqr yards", "yd²", 0.83612736},
    {"sqr meters", "m²", 1},
    {"square", "sqr", 9.290304},
    {"cho (J)", "cho", 3000 * 36 * kShaku * kShaku}, // 3000 tsubo; kept at its place in the list
    {"sqr rod", "rod²", 25.29285264},
    {"are", "are", 100},
    {"rood", "rd", 1011.7141056},
    {"acre", "acre", 4046.8564224},
    {"hectare", "ha", 10000},
    {"dsyatina(R)", "dsy", 2400 * 2.1336 * 2.1336},
    {"homestead", "hstd", 647497.027584},
    {"sqr mile", "mi²", 2589988.110336},
    {"section", "sct", 2589988.110336},
    {"township", "tns", 36 * kMile * kMile},
    {"sqr megameters", "Mm²", 1e+12},
    {"sqr IAU", "AU²", kAU * kAU},
    {"sqr light year", "ly²", kLightYear * kLightYear},
    {"sqr parsec", "pc²", kParsec * kParsec},
};

// ---- Length ----
constexpr Unit kLength[] = {
    {"attometer", "am", 1e-18},
    {"femtometer", "fm", 1e-15},
    {"fermi", "fe", 1e-15},
    {"angstrom", "Å", 1e-10},
    {"micron", "µ", 1e-06},
    {"mil", "mil", 2.54e-05},
    {"en", "en", 0.0021087588}, // half an em
    {"caliber", "cal", 0.000254},
    {"french", "fre", 0.001 / 3},
    {"em", "em", 0.0042175176}, // twelve points, as a pica
    {"point", "pt", 0.0003514598},
    {"button measure", "b.m.", 0.000635},
    {"millimeter", "mm", 0.001},
    {"agate", "ag", kInch / 14},
    {"pica", "pi", 0.0042175176},
    {"centimeter", "cm", 0.01},
    {"inch", "in", 0.0254},
    {"decimeter", "dm", 0.1},
    {"hand", "h", 0.1016},
    {"link(s)", "ls", 0.201168},
    {"span", "sp", 0.2286},
    {"shaku(J)", "sh", kShaku},
    {"link(e)", "le", 0.3048},
    {"foot", "ft", 0.3048},
    {"cubit", "cu", 0.4572},
    {"archin(R)", "ar", 0.7112},
    {"pace", "p", 0.762},
    {"vara", "v", 0, vara},
    {"yard", "yd", 0.9144},
    {"meter", "m", 1},
    {"ell", "ell", 1.143},
    {"fathom", "f", 1.8288},
    {"sazhen(R)", "saz", 2.1336}, // three archin
    {"rod", "rod", 5.0292},
    {"perch", "pr", 5.0292},
    {"pole", "pl", 5.0292},
    {"rope", "rp", 6.096},
    {"chain(s)", "chs", 20.1168},
    {"naval shot", "n.s.", 27.432},
    {"chain(e)", "che", 30.48},
    {"arpentlin", "arp", 58.471308},
    {"skein", "sk", 109.728},
    {"furlong", "fur", 201.168},
    {"cable", "cab", 219.456},
    {"kilometer", "km", 1000},
    {"mile(st)", "mi", 1609.344},
    {"mile(n)", "knot", 1852},
    {"ri(J)", "ri", 12960 * kShaku},
    {"league(st)", "lea", 4828.032},
    {"league(i.n.)", "leak", 5556},
    {"parasang", "par", 5632.704},
    {"marathon", "mar", 42194.988},
    {"light second", "ls", 299792458},
    {"light minute", "lm", 17987547480},
    {"IAU", "AU", kAU},
    {"light week", "lw", 181314478598400},
    {"light year", "ly", kLightYear},
    {"parsec", "pc", kParsec},
    {"exameter", "Em", 1e+18},
};

using A = Arith;
using L = TapeLabel;

// Groups made of one element give a window a single unit set. The arrays with several elements
// (energy, magnetic, viscosity, light, speed) put more than one set, each with its own option
// control name and heading, in one window.
constexpr UnitGroup gPower[] = {{"OptPower", "", 19, kPower, A::Factor, L::Plain}};
constexpr UnitGroup gTime[] = {{"OptTime", "", 19, kTime, A::Factor, L::Mapped}};
constexpr UnitGroup gForce[] = {{"OptForce", "", 11, kForce, A::Factor, L::Mapped}};
// Force, temperature and density all name OptForce and feed three kConverters entries that share
// the form name frmForce. Only temperature uses Arith::Temperature.
constexpr UnitGroup gTemperature[] = {{"OptForce", "", 11, kTemperature, A::Temperature, L::Mapped}};
constexpr UnitGroup gDensity[] = {{"OptForce", "", 11, kDensity, A::Factor, L::Mapped}};
constexpr UnitGroup gVolume[] = {{"OptVolume", "", 54, kVolume, A::Factor, L::Mapped, 3}};
constexpr UnitGroup gMass[] = {{"OptMass", "", 33, kMass, A::Factor, L::Plain, 2}};
constexpr UnitGroup gEnergy[] = {
    {"OptEnergy", "CONVERT ENERGY", 16, kEnergy, A::Factor, L::Plain, 1, {}, {0, 0}},
    {"OptEoAT", "CONVERT ENERGY/AREA TIME", 8, kEnergyAreaTime, A::Factor, L::Mapped, 1, {}, {0, 1}},
};
constexpr UnitGroup gMagnetic[] = {
    {"OptIndn", "CONVERT INDUCTION", 4, kInduction, A::Factor, L::Mapped, 1, {}, {0, 0}},
    {"OptMF", "CONVERT MAGNETIC FORCE", 5, kMagnetizingForce, A::Factor, L::Bullet, 2, {}, {2, 0, 1, 2}},
    {"OptPerm", "CONVERT PERMEABILITY", 4, kPermeability, A::Factor, L::Micro, 1, {}, {0, 1}},
};
constexpr UnitGroup gViscosity[] = {
    {"OptDVis", "DYNAMIC VISCOSITY", 7, kDynamicViscosity, A::Factor, L::Mapped, 1, {}, {0, 0}},
    {"OptKVis", "KINEMATIC VISCOSITY", 4, kKinematicViscosity, A::Factor, L::Mapped, 1, {}, {0, 1}},
};
// The only group given an order array, kPressureOrder, which reorders the rows for display.
constexpr UnitGroup gPressure[] = {{"OptPress", "", 18, kPressure, A::Factor, L::Mapped, 2, kPressureOrder}};
constexpr UnitGroup gWaveform[] = {{"OptWave", "CONVERT WAVEFORMS", 4, kWaveform, A::Factor, L::Plain}};
constexpr UnitGroup gDecibel[] = {{"OptDB", "CONVERT DECIBELS / NEPERS", 3, kDecibel, A::Factor, L::Plain}};
constexpr UnitGroup gTorque[] = {{"OptTorq", "CONVERT TORQUE", 17, kTorque, A::Factor, L::Plain}};
// Uses Arith::Fuel, and kFuel's last three rows set the flag that marks consumption units. km/l is
// 0.621371 × 3.785412 ≈ 2.352 mpg, while l/100km stores 235.21, the mpg equal to one l/100km.
constexpr UnitGroup gFuel[] = {{"OptForce", "", 9, kFuel, A::Fuel, L::Plain}};
// Group 0 is the luminous flux, 1 the illuminance, 2 the luminance.
constexpr UnitGroup gLight[] = {
    {"OptLums", "CONVERT LUMINOUS FLUX", 2, kLuminousFlux, A::Factor, L::Plain, 1, {}, {1, 0}},
    {"OptIllum", "ILLUMINANCE", 11, kIlluminance, A::PerBase, L::Mapped, 1, {}, {0, 0}},
    {"OptLum", "LUMINANCE", 15, kLuminance, A::PerBase, L::Mapped, 1, {}, {0, 1, 2, 1}},
};
constexpr UnitGroup gSpeedAccel[] = {
    {"OptSpeed", "CONVERT SPEED", 14, kSpeed, A::Factor, L::Plain, 1, {}, {0, 0}},
    {"OptAccel", "CONVERT ACCELERATION", 10, kAcceleration, A::Factor, L::Mapped, 1, {}, {0, 1}},
};
constexpr UnitGroup gArea[] = {{"OptArea", "", 28, kArea, A::Factor, L::Mapped, 2}};
constexpr UnitGroup gLength[] = {{"OptLength", "", 59, kLength, A::Factor, L::Length, 3}};

// A note shared by the volume and area windows.
constexpr const char *kJapaneseRussian = "(J) = Japanese and (R) = Russian";

// One entry per converter window. converter reads this array by position, so the entries must
// follow the id values in order. frmSpdAndAccel and frmArea add a trailing "cmdOk" object name for
// their OK button.
const std::array<ConverterSpec, id::Count> kConverters = {{
    {"frmPower", 6, "Convert Power", "From:", "To:", true, "Ok", nullptr, nullptr, false, gPower},
    {"frmTime", 7, "Convert Time", "Convert From:", "Convert To:", true, "OK", nullptr,
     "All time is mean solar unless otherwise indicated by (sr) which is sidereal time.", false, gTime},
    {"frmForce", 23, "Convert Force", "Convert From:", "Convert To:", true, "OK", nullptr, nullptr, false,
     gForce},
    {"frmForce", 3, "Convert Temperature", "Convert From:", "Convert To:", true, "OK", nullptr, nullptr,
     false, gTemperature},
    {"frmForce", 5, "Convert Density", "Convert From:", "Convert To:", true, "OK", nullptr, nullptr, false,
     gDensity},
    {"frmVolume", 13, "Convert Volume", "Convert From:", "Convert To:", true, "OK", kJapaneseRussian,
     nullptr, false, gVolume},
    {"frmMass", 12, "Convert Mass", "Convert From:", "Convert To:", true, "OK",
     "(C) = Chinese (J) = Japanese and (R) = Russian\r(t) = troy and (a) = avoirdupois", nullptr, false,
     gMass},
    {"frmEnergyAT", 18, "Convert Energy or Energy/A·T", "Convert From:", "Convert To:", true, "OK", nullptr,
     nullptr, false, gEnergy},
    {"frmMag", 17, "Convert Magnetic Properties", "Convert From:", "Convert To:", true, "OK", nullptr,
     "A·T = ampere-turns", false, gMagnetic},
    {"frmViscosity", 4, "Convert Viscosities", "Convert From:", "Convert To:", true, "Ok", nullptr, nullptr,
     false, gViscosity},
    {"frmPressure", 11, "Convert Pressure", "Convert From:", "Convert To:", true, "OK", nullptr, nullptr,
     false, gPressure},
    {"frmWav4rm", 22, "Convert Waveforms", "Convert From:", "Convert To:", false, "OK", nullptr, nullptr,
     false, gWaveform},
    {"frmDB", 21, "Convert dB | Nepers", "Convert From:", "Convert To:", false, "OK", nullptr, nullptr, false,
     gDecibel},
    {"frmTorque", 8, "Convert Torque", "Convert From:", "Convert To:", false, "OK", nullptr, nullptr, false,
     gTorque},
    {"frmFuel", 9, "Fuel Consumption", "Convert From:", "Convert To:", true, "OK", nullptr, nullptr, false,
     gFuel},
    {"frmCandle", 20, "Convert Light", "Convert From:", "Convert To:", false, "OK", nullptr, nullptr, false,
     gLight},
    {"frmSpdAndAccel", 10, "Convert Speed or Acceleration", "Convert From:", "Convert To:", true, "Ok",
     nullptr, nullptr, false, gSpeedAccel, "cmdOk"},
    {"frmArea", 14, "Convert Area", "From:", "To:", true, "Ok", kJapaneseRussian, nullptr, true, gArea, "cmdOk"},
    {"frmlength", 15, "Convert Length", "Convert From:", "Convert To:", true, "OK",
     "(J) = Japanese and (R) = Russian\r\n(s) = surveyor or gunter and (e) = engineer or ramden\r"
     "(st) = statute, (n) = nautical and (i.n.) = international nautical\r"
     "IAU is international astronomical units",
     nullptr, false, gLength},
}};

// Ties the number of converter windows to the size of the stored convert memory, so the two cannot
// drift apart without the build failing.
static_assert(id::Count == ConvertMemory::kWindows);

} // namespace

const ConverterSpec &converter(int which)
{
    // There is no range check, so which must lie in 0 to id::Count − 1.
    return kConverters[size_t(which)];
}

double unitFactor(const Unit &u)
{
    // Rows with a compute function (peak, average, peak-peak, nepers, light-seconds per hour,
    // vara) get it evaluated on each call. All other rows return the stored constant.
    return u.compute ? u.compute() : u.factor;
}

} // namespace vel::conv

// The unit tables of the converters. Every factor is the constant the
// converter has always used, rounded or conventional ones included.
#include "converters/unit_tables.h"

#include "core/state/convertmemory.h"

#include <array>
#include <cmath>

namespace vel::conv {

namespace {

constexpr double kPi = 3.14159265358979;

double root2() { return std::sqrt(2.0); }
double peakFactor() { return 1 / root2(); }
double averageFactor() { return kPi / (root2() + root2()); }
double peakPeakFactor() { return 1 / (root2() + root2()); }
double lightSecondsPerHour() { return 299792458.0 / 3600; }
double vara() { return 1 / 1.179; }

// ---- Power and time ----
constexpr Unit kPower[] = {
    {"ft lb/hr", "ft-lb/h", 0.0003766161},
    {"lusec", "lus", 0.000133322368421},
    {"ft lb/min", "ft-lb/m", 0.022596966},
    {"calore/min", "cal/m", 0.069733333},
    {"watt", "W", 1},
    {"ft lb/sec", "ft-lb/s", 1.3558179},
    {"calore/sec", "cal/s", 4.184},
    {"Btu/min", "Btu/m", 17.572504},
    {"kcal/min", "kcal/m", 69.733333},
    {"hp (metric)", "hp.m", 735.499},
    {"550 ft lb/sec", "550ft-lb/s", 745.69987},
    {"horse power", "hp", 745.69987},
    {"hp (UK)", "hp.uk", 745.7},
    {"hp (electric)", "hp.e", 746},
    {"hp (water)", "hp.w", 746.043},
    {"Btu/sec", "Btu/s", 1054.350264488},
    {"tons of refrig.", "tor", 3516.85284206667},
    {"kcal/sec", "kcal/s", 4184},
    {"hp(boiler)", "hp.b", 9809.5},
};

// The last three had no factor: a mean month is a twelfth of the Gregorian
// year of 365.2425 days, a calendar year 365 days.
constexpr Unit kTime[] = {
    {"femtosecond", "fs", 1e-15},
    {"picosecond", "ps", 1e-12},
    {"nanosecond", "ns", 1e-09},
    {"shake", "sh", 1e-08},
    {"microsecond", "µs", 1e-06},
    {"millisecond", "ms", 0.001},
    {"second (sr)", "s.sr", 0.99726957},
    {"second", "s", 1},
    {"minute (sr)", "min.sr", 59.836174},
    {"minute", "min", 60},
    {"hour (sr)", "hr.sr", 3590.1704},
    {"hour", "hr", 3600},
    {"day (sr)", "d.sr", 86164.09},
    {"day", "d", 86400},
    {"week", "wk", 604800},
    {"fortnight", "fn", 1209600},
    {"mean month", "mon", 2629746},
    {"calander year", "yr", 31536000},
    {"year (sr)", "yr.sr", 31558149.8},
};

// ---- Force, temperature, density (one window) ----
constexpr Unit kForce[] = {
    {"dyne", "d", 1e-05},
    {"gram-force", "gf", 0.00980665},
    {"poundal", "pdl", 0.138254954376},
    {"ounce-force", "ozf", 0.27801385},
    {"joule/meter", "j/m", 1},
    {"Newton", "N", 1},
    {"pound-force", "lbf", 4.4482216152605},
    {"kilogram-force", "kgf", 9.80665},
    {"sthene", "st", 1000},
    {"kip", "kip", 4448.2216152605},
    {"ton-force", "tnf", 9806.65},
};

constexpr Unit kTemperature[] = {
    {"Celsius", "°C"},
    {"Fahrenheit", "°F"},
    {"Kelvin", "°K"},
    {"Rankine", "°r"},
    {"Reaumur", "°R"},
};

constexpr Unit kDensity[] = {
    {"kilogram/meter³", "kg/cu m", 1},
    {"pound(mass)/foot³", "lbm/cu ft", 16.018463},
    {"slug/foot³", "sl/cu ft", 515.379},
    {"gram/centimeter³", "g/cu cm", 1000},
    {"pound(mass)/inch³", "lbm/cu in", 27679.905},
    {"slug/inch³", "sl/cu in", 890575},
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
    {"gill(US)", "gi", 0.00011829412},
    {"gill(UK)", "gi.uk", 0.0001420652},
    {"cup", "c", 0.0002365882365},
    {"pint(liquid)", "pt", 0.000473176473},
    {"pint(dry)", "pt.d", 0.0005506104713575},
    {"fifth", "5th", 0.0007570823568},
    {"quart(liq)", "qt", 0.00094635295},
    {"cubic decimeter", "dm³", 0.001},
    {"liter", "l", 0.001},
    {"quart(dry)", "qt.d", 0.001101220942715},
    {"magnum", "mag", 0.0015}, // two 0.75 l bottles
    {"board foot", "bd.ft", 0.002359737216},
    {"gallon(liq)", "gal", 0.003785411784},
    {"gallon(dry)", "gal.d", 0.00440488377086}, // half a peck
    {"gallon(UK)", "gal.uk", 0.0045460902819948},
    {"rehoboam", "reh", 0.0045},
    {"meth- uselah", "meth", 0.006},
    {"peck", "pk", 0.00880976754172},
    {"salmanazar", "sal", 0.009},
    {"vedro(R)", "ved", 0.012302588298},
    {"nebuchad- nezzar", "neb", 0.015},
    {"cubic foot", "ft³", 0.028316846592},
    {"firkin", "fir", 0.034068706056},
    {"bushel", "bu", 0.03523907016688},
    {"kilderkin", "kild", 0.068137412112},
    {"strike", "str", 0.07047814033376},
    {"sack", "sac", 0.10571721050064},
    {"coomb", "cmb", 0.14095628066752},
    {"barrel", "ba", 0.1589873},
    {"koku(J)", "ko", 0.1801856009184},
    {"chetvert(R)", "chet", 0.210024858194605},
    {"hogshead", "hhd", 0.238480942392},
    {"seam", "seam", 0.28191256133504},
    {"cubic yard", "yd³", 0.764554857984},
    {"cubic meter", "m³", 1},
    {"stere", "ste", 1},
    {"load", "load", 1.4526542301696},
    {"last", "last", 2.8191256133504},
    {"register ton", "tn", 2.8316846592},
    {"cord", "cd", 3.6245563},
    {"acre foot", "a ft", 1233.48183754752},
};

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
    {"assay ton", "a.tn", 0.029166666},
    {"oz (t)", "ozt", 0.0311034768},
    {"tael (C)", "tael", 0.0377993641666667},
    {"pound (t)", "lbmt", 0.3732417216},
    {"funt (R)", "funt", 0.408233133},
    {"pound (a)", "lbm", 0.45359237},
    {"kin (J)", "kin", 0.60010270551},
    {"catty (C)", "cat", 0.604789826666667},
    {"kilogram", "kg", 1},
    {"kwan (J)", "kwan", 3.7512088999},
    {"stone", "st", 6.35029318},
    {"slug", "slug", 14.5939029},
    {"pood (R)", "pood", 16.3792204807},
    {"bag", "bag", 42.63768278},
    {"hundredweight (short)", "cwt", 45.359237},
    {"hundredweight (long)", "cwtl", 50.80234544},
    {"picul (C)", "picul", 60.4789826666667},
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
    {"foot poundal", "ft lbl", 0.04214011},
    {"joule", "J", 1},
    {"foot pound force", "ft lbf", 1.3558179},
    {"calorie", "cal", 4.184},
    {"British themal unit", "Btu", 1054.35},
    {"watt hour", "w hr", 3600},
    {"kilocalorie", "kcal", 4184},
    {"frigorie", "frg", 4186.8},
    {"kilowatt hour", "kw hr", 3600000},
    {"thermie", "tme", 4186800},
    {"therm", "trm", 105505585.262},
    {"eec therm", "eec", 105506000},
};

constexpr Unit kEnergyAreaTime[] = {
    {"erg/cm² second", "e/c²s", 0.001},
    {"watt/meter²", "w/m²", 1},
    {"Btu/foot² hour", "b/f²h", 3.1524808},
    {"Btu/foot² minute", "B/f²m", 189.14885},
    {"cal/cm² minute", "c/c²m", 697.33333},
    {"watt/cm²", "w/cm²", 10000},
    {"Btu/foot² second", "B/f²s", 11348.931},
    {"Btu/in² second", "B/i²s", 1634246.2},
};

// ---- Magnetic quantities ----
constexpr Unit kInduction[] = {
    {"Gausses", "g", 0.0001},
    {"lines/inch²", "l/in²", 0.0000155},
    {"Webers/inch²", "W/in²", 1550},
    {"teslas", "T", 1},
};

constexpr Unit kMagnetizingForce[] = {
    {"Oersteds", "Oe", 1},
    {"A·T/meter", "A·T/m", 0.012566},
    {"A·T/cm", "A·T/cm", 1.2566},
    {"A·T/mm", "A·T/mm", 12.566},
    {"A·T/inch", "A·T/in", 0.49474},
};

constexpr Unit kPermeability[] = {
    {"gauss/oersted", "µ", 1},
    {"lines/A·T inch", "l/AT in", 0.3133},
    {"Weber/A·T m", "W/AT m", 795770},
    {"weber/A·T in", "W/AT in", 31330000},
};

// ---- Viscosity and pressure ----
constexpr Unit kDynamicViscosity[] = {
    {"centipoise", "cps", 0.001},
    {"poise", "ps", 0.1},
    {"newton sec/m²", "n s/m²", 1},
    {"lbm/foot sec", "lbm/ft s", 1.4881639},
    {"poundal sec/ft²", "lbl s/ft²", 1.4881639},
    {"lbf sec/foot²", "lbf s/ft²", 47.880258},
    {"slug/foot sec", "sl/ft s", 47.880258},
};

constexpr Unit kKinematicViscosity[] = {
    {"centistoke", "cst", 0.000001},
    {"stoke", "st", 0.0001},
    {"foot² per second", "ft²/s", 0.09290304},
    {"meter² per second", "m²/s", 1},
};

constexpr Unit kPressure[] = {
    {"kilogram (force) per cm²", "kgf/cm²", 98066.5},
    {"barye", "barye", 0.1},
    {"dyne per cm²", "d/cm²", 0.1},
    {"pascal", "pas", 1},
    {"newtons per m²", "n/m²", 1},
    {"kilogram (force) per meter²", "kgf/m²", 9.80665},
    {"pound (force) per foot²", "lbf/ft²", 47.880258},
    {"cm of water (4°c)", "cmW", 98.0638},
    {"millibar", "mbar", 100},
    {"torr (0°c)", "torr", 133.322},
    {"mm of mercury (0°c)", "mm hg", 133.3224},
    {"inches of water (39.2°F)", "inW", 249.082},
    {"cm of mercury (0°c)", "cm hg", 1333.22},
    {"feet of water (39.2°F)", "ftW", 2988.98},
    {"inches mercury (32°F)", "in hg", 3386.389},
    {"pound (force) per inches²", "lbf/in²", 6894.7572},
    {"bar", "bar", 100000},
    {"atmosphere", "atm", 101325},
};
constexpr int kPressureOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 16, 17};

// ---- Waveforms and decibels ----
constexpr Unit kWaveform[] = {
    {"peak", "pk", 0, peakFactor},
    {"RMS", "rms", 1},
    {"average", "avg", 0, averageFactor},
    {"peak-peak", "pk-pk", 0, peakPeakFactor},
};

constexpr Unit kDecibel[] = {
    {"decibel", "dB", 1},
    {"nepers", "np", 8.686},
    {"bel", "B", 10},
};

// ---- Torque and fuel ----
constexpr Unit kTorque[] = {
    {"dyne-mm", "d-mm", 0.00000001},
    {"dyne-cm", "d-cm", 0.0000001},
    {"gram-mm", "g-mm", 0.00000980665090092557},
    {"dyne-meter", "d-m", 0.00001},
    {"gram-cm", "g-cm", 0.0000980665090092557},
    {"Newton-mm", "N-mm", 0.001},
    {"inch-ounce", "in-oz", 0.0070615519999868},
    {"gram-meter", "g-m", 0.00980665090092557},
    {"kilogram-mm", "kg-mm", 0.00980665090092557},
    {"Newton-cm", "N-cm", 0.01},
    {"foot-ounce", "ft-oz", 0.0847386239998417},
    {"kilogram-cm", "kg-cm", 0.0980665090092557},
    {"inch-pounds", "in-lbs", 0.112984833333791},
    {"Newton-meter", "N-m", 1},
    {"foot-pound", "ft-lbs", 1.35581800031187},
    {"kilogram-meter", "kg-m", 9.80665090092557},
    {"kiloNewton-meter", "kN-m", 1000},
};

constexpr Unit kFuel[] = {
    {"kilometers per Gal (UK)", "km/Gal", 0.517399751},
    {"kilometer per gallon", "km/g", 0.621371192},
    {"miles per Gallon (UK)", "m/G", 0.832674132978059},
    {"mile per gallon", "mpg", 1},
    {"kilometers per liter", "km/l", 2.352145833},
    {"miles per liter", "m/l", 3.78541178},
    {"gallons(UK) per 100km", "Gal/100km", 51.7399751, nullptr, true},
    {"gallons per 100km", "g/100km", 62.1371192, nullptr, true},
    {"liters per 100km", "l/100km", 235.2145833, nullptr, true},
};

// ---- Light ----
constexpr Unit kLuminousFlux[] = {
    {"candlepower", "c.p.", 12.566},
    {"lumens", "lm", 1},
};

constexpr Unit kIlluminance[] = {
    {"lumen/sq. cm", "l/cm²", 0.00107639104},
    {"phot", "phot", 0.00107639104},
    {"lumens/sq. inch", "l/in²", 0.00694444444444444},
    {"kilolux", "klx", 0.0107639104},
    {"lumens/sq. feet", "l/ft²", 1},
    {"footcandle", "ft-c", 1},
    {"milliphot", "mphot", 1.07639104},
    {"lumens/sq. meter", "l/m²", 10.7639104},
    {"lux", "lx", 10.7639104},
    {"meter-candle", "m-c", 10.7639104},
    {"nox", "nox", 10763.9104},
};

constexpr Unit kLuminance[] = {
    {"kilocandela/sq. cm", "kcd/cm²", 0.001},
    {"kilocandela/sq. inch", "kcd/in²", 0.0064516},
    {"kilocandela/sq. foot", "kcd/ft²", 0.929030436},
    {"stilb", "stilb", 1},
    {"candela/sq. cm", "cd/cm²", 1},
    {"lambert", "L", kPi},
    {"candela/sq. inch", "cd/in²", 6.4516},
    {"kilocandela/sq. meter", "kcd/m²", 10},
    {"candela/sq. foot", "cd/ft²", 929.030436},
    {"Footlambert", "fL", 2918.6350793},
    {"millilambert", "mL", 3141.59265358979},
    {"nit", "nit", 10000},
    {"candela/sq. meter", "cd/m²", 10000},
    {"apostilb", "as", 31415.9265358979},
    {"blondel", "bl", 31415.9265358979},
};

// ---- Speed, acceleration and area ----
constexpr Unit kSpeed[] = {
    {"feet per hour", "ft/hr", 8.4666666e-05},
    {"millimeters per second", "mm/s", 0.001},
    {"feet per minute", "ft/min", 0.00508},
    {"centimeters per second", "cm/s", 0.01},
    {"inches per second", "in/s", 0.0254},
    {"kilometers per hour", "km/hr", 0.27777778},
    {"feet per second", "ft/s", 0.3048},
    {"miles per hour", "mph", 0.44704},
    {"nautical miles per hour", "knots", 0.5144444444},
    {"meters per second", "m/s", 1},
    {"miles per minute", "mi/min", 26.8224},
    {"kilometers per second", "km/s", 1000},
    {"miles per second", "mi/s", 1609.344},
    {"light-seconds per hour", "l-s/h", 0, lightSecondsPerHour},
};

constexpr Unit kAcceleration[] = {
    {"kilometers per hour²", "km/h²", 7.716049382716e-05},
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

constexpr Unit kArea[] = {
    {"sqr fermi", "fe²", 1e-30},
    {"barn", "b", 1e-28},
    {"sqr angstrom", "Å²", 1e-20},
    {"Cir Mils", "CM", 5.0670748e-10},
    {"sqr mils", "mils²", 6.4516e-10},
    {"sqr millimeters", "mm²", 1e-06},
    {"sqr centimeters", "cm²", 0.0001},
    {"sqr inches", "in²", 0.00064516},
    {"sqr feet", "ft²", 0.09290304},
    {"sabin", "sab", 0.09290304},
    {"sqr yards", "yd²", 0.83612736},
    {"sqr meters", "m²", 1},
    {"square", "sqr", 9.290304},
    {"cho (J)", "cho", 9914.79823488}, // 2.45 acres; kept at its place in the list
    {"sqr rod", "rod²", 25.29285264},
    {"are", "are", 100},
    {"rood", "rd", 1011.7141056},
    {"acre", "acre", 4046.8564224},
    {"hectare", "ha", 10000},
    {"dsyatina(R)", "dsy", 10926.51234048},
    {"homestead", "hstd", 647497.027584},
    {"sqr mile", "mi²", 2589988.110336},
    {"section", "sct", 2589988.110336},
    {"township", "tns", 93239572.372},
    {"sqr megameters", "Mm²", 1e+12},
    {"sqr IAU", "AU²", 2.2379523e+22},
    {"sqr light year", "ly²", 8.9505412e+31},
    {"sqr parsec", "pc²", 9.5214087e+32},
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
    {"french", "fre", 0.000333333333333333},
    {"em", "em", 0.0042175176}, // twelve points, as a pica
    {"point", "pt", 0.0003514598},
    {"button measure", "b.m.", 0.000635},
    {"millimeter", "mm", 0.001},
    {"agate", "ag", 0.00181428571428571},
    {"pica", "pi", 0.0042175176},
    {"centimeter", "cm", 0.01},
    {"inch", "in", 0.0254},
    {"decimeter", "dm", 0.1},
    {"hand", "h", 0.1016},
    {"link(s)", "ls", 0.201168},
    {"span", "sp", 0.2286},
    {"shaku(J)", "sh", 0.303022},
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
    {"ri(J)", "ri", 3926.79936},
    {"league(st)", "lea", 4828.032},
    {"league(i.n.)", "leak", 5556},
    {"parasang", "par", 5632.704},
    {"marathon", "mar", 42194.988},
    {"light second", "ls", 299792458},
    {"light minute", "lm", 17987547480},
    {"IAU", "AU", 149597871000},
    {"light week", "lw", 181314478598400},
    {"light year", "ly", 9460730472580800},
    {"parsec", "pc", 3.0857e+16},
    {"exameter", "Em", 1e+18},
};

using A = Arith;
using L = TapeLabel;

constexpr UnitGroup gPower[] = {{"OptPower", "", 19, kPower, A::Factor, L::Plain}};
constexpr UnitGroup gTime[] = {{"OptTime", "", 19, kTime, A::Factor, L::Mapped}};
constexpr UnitGroup gForce[] = {{"OptForce", "", 11, kForce, A::Factor, L::Mapped}};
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
constexpr UnitGroup gPressure[] = {{"OptPress", "", 18, kPressure, A::Factor, L::Mapped, 2, kPressureOrder}};
constexpr UnitGroup gWaveform[] = {{"OptWave", "CONVERT WAVEFORMS", 4, kWaveform, A::Factor, L::Plain}};
constexpr UnitGroup gDecibel[] = {{"OptDB", "CONVERT DECIBELS / NEPERS", 3, kDecibel, A::Factor, L::Plain}};
constexpr UnitGroup gTorque[] = {{"OptTorq", "CONVERT TORQUE", 17, kTorque, A::Factor, L::Plain}};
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

constexpr const char *kJapaneseRussian = "(J) = Japanese and (R) = Russian";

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

static_assert(id::Count == ConvertMemory::kWindows);

} // namespace

const ConverterSpec &converter(int which)
{
    return kConverters[size_t(which)];
}

double unitFactor(const Unit &u)
{
    return u.compute ? u.compute() : u.factor;
}

} // namespace vel::conv

// The rows of the reference list tables, exactly as the tables write them.
#include "converters/listtables.h"

namespace vel::lists {

namespace {

// Holds the five reference tables as constant TableSpec objects, and spec maps a Table value to
// the matching one. Each spec gives the window's object name and caption, the list control's name,
// an optional heading and instruction text, then the rows in display order. Values are kept as
// text, so the list window shows and hands back exactly the digits written here. Once the window
// loads, a row's position is also the index of its value and third-column entries. A row whose
// value text is empty is filled at load time by mu0Text.
const TableSpec kSpecGrav{
    Table::SpecGrav, "frmSpecGrav", "Specific Gravity (s)", "lstNameSym", "MATERIAL (SYMBOL)",
    "Scroll through the list, or Click on the material to see the specific gravity, then Click on Select to "
    "place the value in the x-register.\n\nOr Double-Click on the material to place the value in the x-register.",
    {
        {"Aluminum (Al)", "2.70"},        {"Antimony (Sb)", "6.618"},       {"Barium (Ba)", "3.78"},
        {"Bismuth (Bi)", "9.781"},        {"Boron (B)", "2.535"},           {"Brass, 85 Cu/15 Zn", "8.75"},
        {"Brass, 80 Cu/20 Zn", "8.60"},   {"Brass, 70 Cu/30 Zn", "8.44"},   {"Brass, 60 Cu/40 Zn", "8.36"},
        {"Brass, 50 Cu/50 Zn", "8.20"},   {"Bronze, 90 Cu/10 Zn", "8.80"},  {"Cadmium (Cd)", "8.648"},
        {"Calcium (Ca)", "1.54"},         {"Carbon (C)", "2.25"},           {"Chromium (Cr)", "6.93"},
        {"Cobalt (Co)", "8.71"},          {"Copper (Cu)", "8.89"},          {"Epoxy Glass", "1.85"},
        {"Glass", "2.6"},                 {"Gold (Au)", "19.3"},            {"Iridium (Ir)", "22.42"},
        {"Iron, cast", "7.15"},           {"Iron, wrought (Fe)", "7.85"},   {"Lead (Pb)", "11.342"},
        {"Magnesium (Mg)", "1.741"},      {"Manganese (Mn)", "7.30"},       {"Mercury, 68°F (Hg)", "13.546"},
        {"Molybdenum (Mo)", "10.2"},      {"Nickel (Ni)", "8.80"},          {"platinum (Pt)", "21.37"},
        {"Potassium (K)", "0.870"},       {"Silver (Ag)", "10.491"},        {"Sodium (Na)", "0.972"},
        {"Steel, Carbon)", "7.87"},       {"Tantalum (Ta)", "16.6"},        {"Tellurium (Te)", "6.25"},
        {"Tin (Sn)", "7.29"},             {"Titanium (Ti)", "4.50"},        {"Tungsten (W)", "19.3"},
        {"Uranium (U)", "18.7"},          {"Vanadium (V)", "5.60"},         {"Water, 4°C", "1.00"},
        {"Zinc (Zn)", "7.10"},
    },
};

// CODATA 2018, to the digits each row shows; h, e, k, N_A and c are exact in
// the SI and written in full. The Earth's diameters are twice the WGS 84
// radii, its mass and mean density NASA's Earth fact sheet figures.
// Row 30's value is made when the table opens (mu0Text).
const TableSpec kConstants{
    Table::Constants, "frmConstants", "Physical Constants and Definitions", "lstNameSym", "QUANTITY, SYMBOL", "",
    {
        {"Avogadro constant, N_A", "6.02214076e26", "1/kmol"},
        {"Bohr magneton, æ_B", "9.274010e-24", "J/T"},
        {"Bohr radius, ao", "5.2917721e-11", "m"},
        {"Boltzmann constant, k", "1.380649e-23", "J/øK"},
        {"classical electron radius, r_e", "2.817940e-15", "m"},
        {"Compton wavelength of electron, l_c", "2.4263102e-12", "m"},
        {"Compton wavelength of proton, l_c,p", "1.3214099e-15", "m"},
        {"Compton wavelength of neutron, l_c,n", "1.3195909e-15", "m"},
        {"Distance earth to moon (mean)", "384407907.84", "m"},
        {"Distance earth to sun (mean), AU", "149597870700", "m"},
        {"Earth density (mean)", "5.513", "g/cu cm"},
        {"Earth diameter (equatorial)", "1.2756274e7", "m"},
        {"Earth diameter (polar)", "1.2713505e7", "m"},
        {"Earth mass", "5.9722e24", "kg"},
        {"Electron charge, e", "1.602176634e-19", "C"},
        {"Electron charge to mass ratio, e/me", "1.7588200e11", "C/kg"},
        {"Electron magnetic moment, æ_e", "9.284765e-24", "J/T"},
        {"Electron rest mass, m_e", "9.109384e-31", "kg"},
        {"Faraday constant, F", "9.648533e7", "C/kmol"},
        {"Fine structure constant, à", "7.297353e-3", ""},
        {"First radiation constant, 2ãhcý", "3.741772e-16", "Wmý"},
        {"Free fall acceleration (std), ff(g)", "9.80665", "m/sý"},
        {"Gas constant, R", "8.31446e3", "J/(kmoløK)"},
        {"Gauss, g", "1e-4", "T"},
        {"Gyromagnetic ratio of protons, ç'_p", "2.675153e8", "rad/(sT)"},
        {"Magnetic flux quantum, è_o", "2.0678338e-15", "Wb"},
        {"Maxwell, M", "1e-8", "Wb"},
        {"Neutron rest mass, m_n", "1.674927e-27", "kg"},
        {"Nuclear magneton, æ_n", "5.050784e-27", "J/T"},
        {"Permeability of free space, æo", "", "H/m"},
        {"Permittivity of free space, îo", "8.854188e-12", "F/m"},
        {"Planck constant, h", "6.62607015e-34", "Js"},
        {"Proton magnetic moment, æ_p", "1.4106068e-26", "J/T"},
        {"Proton rest mass, m_p", "1.672622e-27", "kg"},
        {"Quantum of circulation, h/m_e", "7.273895e-4", "J s/kg"},
        {"Rydberg constant, R_ì", "1.09737316e7", "1/m"},
        {"Second radiation constant, hc/k", "1.438777e-2", "m øK"},
        {"Speed of light in vacuum, c", "2.99792458e8", "m/s"},
        {"Stefan-Boltzmann constant, å", "5.67037e-8", "W/(mý øK^4)"},
        {"tesla, T", "1", "Wb/mý"},
        {"Unufied atomic mass unit, u", "1.660539e-27", "kg"},
        {"Volume of ideal gas, std.cond., V_o", "2.24140e1", "m^3/kmol"},
    },
};

// Resistivity rows in µOhm cm at 20 °C; copper's 1.724, for example, is 1.724e-8 ohm metre. Rows
// give only a name and a value, so the third field takes Row's default empty string. handBack then
// labels the chosen value with one fixed tape label for the whole table, not a per-row unit.
const TableSpec kRho{
    Table::Rho, "frmRhoValues", "Rho Values", "lstNameVal", "MATERIAL (SYMBOL)",
    "Click on the material to see the Resistivity (in µOhm cm = Ohm Meter x 1e-08), or scroll through the list, "
    "then Click on Select or Double-click on the material to use in the calculation.\n\nThese values are at 20°C.",
    {
        {"Aluminum (Al)", "2.65"},       {"Brass, 66 Cu/34 Zn", "6.72"}, {"Brass, 80 Cu/20 Zn", "5.39"},
        {"Brass, 85 Cu/15 Zn", "4.7"},   {"Bronze, 90 Cu/10 Zn", "3.91"}, {"Cadmium (Cd)", "7.59"},
        {"Cobalt (Co)", "9.65"},         {"Constantan", "49"},           {"Copper (Cu)", "1.724"},
        {"Copper, 1/2 Hard", "1.92"},    {"Gold (Au)", "2.24"},          {"Iron (Fe)", "9.71"},
        {"Lead (Pb)", "22"},             {"Magnesium (Mg)", "4.60"},     {"Manganin", "48.2"},
        {"Mercury (Hg)", "98"},          {"Molybdenum (Mo)", "5.69"},    {"Nichrome", "100"},
        {"Nickel (Ni)", "6.40"},         {"Palladium (Pd)", "10.7"},     {"Phos-Bronze (5% Sn)", "8.7"},
        {"platinum (Pt)", "10.6"},       {"Silver (Ag)", "1.59"},        {"Tantalum (Ta)", "15.5"},
        {"Tin (Sn)", "11.6"},            {"Tophet A", "108"},            {"Tungsten (W)", "5.65"},
        {"Zinc (Zn)", "5.86"},           {"Zirconium (Zr)", "42.1"},
    },
};

// Shares the form name frmRhoValues and the list name lstNameVal with the resistivity table, so
// both dialogs carry the same object names; only the caption, instruction and rows differ. Values
// are per degree Celsius, so copper's 0.00393 means about 0.393 % more resistance for each degree
// above 20 °C. Constantan and Manganin at "0" hand back a zero value, not an empty one.
const TableSpec kAlpha{
    Table::Alpha, "frmRhoValues", "Alpha Values", "lstNameVal", "MATERIAL (SYMBOL)",
    "Click on the material to see the temperature coefficient of resistivity (in Ohms per Ohm per degree C), or "
    "scroll through the list, then Click on Select or Double-click on the material to use in the calculation."
    "\n\nThese values are at 20°C.",
    {
        {"Aluminum (Al)", "0.00403"}, {"Brass", "0.002"},         {"Cadmium (Cd)", ".0038"},
        {"Cobolt (Co)", ".0033"},     {"Constantan", "0"},        {"Copper (Cu)", "0.00393"},
        {"Gold (Au)", "0.0034"},      {"Iron (Fe)", "0.006"},     {"Lead (Pb)", "0.0042"},
        {"Magnesium (Mg)", "0.004"},  {"Manganin", "0"},          {"Mercury (Hg)", "0.00089"},
        {"Molybdenum (Mo)", "0.0045"}, {"Nichrome", "0.0002"},    {"Nickel (Ni)", "0.005"},
        {"Palladium (Pd)", "0.0033"}, {"platinum (Pt)", "0.003"}, {"Silver (Ag)", "0.00381"},
        {"Tantalum (Ta)", "0.003"},   {"Tin (Sn)", "0.0042"},     {"Tophet A", "0.00014"},
        {"Tungsten (W)", "0.0045"},   {"Zinc (Zn)", "0.0037"},    {"Zirconium (Zr)", "0.0044"},
    },
};

// Empty heading and instruction strings make build put its own centred title above the list and
// leave out the instruction panel. Each row's third field is the prefix symbol. It is shown as the
// last column of prefixLine and handed back as the tape label, with the micro sign swapped for its
// code page 437 form.
const TableSpec kPrefixes{
    Table::Prefixes, "frmPrefixes", "SI Prefixes", "LstBoxSI", "", "",
    {
        {"yotta", "1e24", "Y"},   {"zetta", "1e21", "Z"},  {"exa", "1e18", "E"},    {"peta", "1e15", "P"},
        {"tera", "1e12", "T"},    {"giga", "1e9", "G"},    {"mega", "1e6", "M"},    {"kilo", "1e3", "k"},
        {"hecto", "1e2", "h"},    {"deka", "1e1", "da"},   {"deci", "1e-1", "d"},   {"centi", "1e-2", "c"},
        {"milli", "1e-3", "m"},   {"micro", "1e-6", "µ"},  {"nano", "1e-9", "n"},   {"pico", "1e-12", "p"},
        {"femto", "1e-15", "f"},  {"atto", "1e-18", "a"},  {"zepto", "1e-21", "z"}, {"yocyo", "1e-24", "y"},
    },
};

} // namespace

// Returns a reference to static storage, which frmListTable keeps as spec_ for its whole life.
// Prefixes breaks out of the switch to share the final return. That return also catches any value
// outside the enum, so every path returns a table.
const TableSpec &spec(Table t)
{
    switch (t) {
    case Table::SpecGrav: return kSpecGrav;
    case Table::Constants: return kConstants;
    case Table::Rho: return kRho;
    case Table::Alpha: return kAlpha;
    case Table::Prefixes: break;
    }
    // Reached for Table::Prefixes and for any out-of-range Table value.
    return kPrefixes;
}

} // namespace vel::lists

#include "platform/helptopics.h"

#include <map>

namespace vel {

namespace {

const std::map<int, const char *> &topics()
{
    static const std::map<int, const char *> t = {
        {500, "The Veltrane"},
        {505, "The main window"},
        {510, "Display, stack and registers x and y"},
        {530, "Enter and the arithmetic keys"},
        {580, "Last x"},
        {590, "Drop"},
        {600, "x<>y"},
        {610, "Memory registers"},
        {630, "Backspace"},
        {650, "Keystroke programs and the memory array"},
        {830, "F11: program mode"},
        {840, "F12: memory array and repeated conversion"},
        {850, "EEX: exponent entry"},
        {860, "CHS: change sign"},
        {870, "Angle mode"},
        {880, "Display format"},
        {890, "Display digits"},
        {900, "Esc, View and the keyboard keys"},
        {910, "Reset"},
        {940, "Logarithms and exponentials"},
        {950, "Polar and rectangular coordinates"},
        {960, "Rounding"},
        {970, "Factorial and Gamma"},
        {980, "Powers"},
        {990, "Percent"},
        {1000, "Standard keypad; square root of pi"},
        {1010, "Square roots"},
        {1020, "The constant e"},
        {1040, "The constant pi"},
        {1050, "Teaching math"},
        {1060, "Dates and days"},
        {1070, "Wind chill and heat index"},
        {1080, "Compound interest"},
        {1090, "Statistics"},
        {1100, "Sales tax"},
        {1110, "Reciprocal, square and square root"},
        {1120, "Fractions and board feet"},
        {1140, "Chebyshev filters"},
        {1150, "Butterworth filters"},
        {1160, "Impedance"},
        {1170, "Resonance and bandwidth"},
        {1180, "Decibels"},
        {1190, "Parallel resistance"},
        {1200, "Engineering keypad; wavelength"},
        {1220, "Resistance and temperature"},
        {1240, "Ohm's law"},
        {1250, "Polynomials"},
        {1270, "Angular frequency"},
        {1280, "Temperature rise"},
        {1290, "Series resonance"},
        {1294, "Resistivity"},
        {1300, "Parallel resonance"},
        {1310, "Characteristic impedance"},
        {1320, "LC filters"},
        {1325, "Filter capacitor"},
        {1330, "Binary keypad"},
        {1340, "Base numbers"},
        {1390, "Wire gauge"},
        {1400, "Wire resistance"},
        {1410, "Air-core inductors"},
        {1420, "Mean turn length"},
        {1430, "Q of an inductor"},
        {1440, "Ferrite materials"},
        {1450, "Inductance"},
        {1460, "Core loss"},
        {1470, "Magnetizing force"},
        {1480, "Magnetizing force and permeability"},
        {1490, "Volt-seconds"},
        {1500, "Binary keypad overview; flux density"},
        {1510, "Flux and flux density"},
        {1520, "Total flux"},
        {1530, "Turns and flux"},
        {1540, "Inductance per turn"},
        {1550, "Effective permeability"},
        {1560, "Flux density and permeability"},
        {1580, "Core constants"},
        {1590, "Wire diameter"},
        {1600, "Magnetics keypad overview; trigonometric functions"},
        {1610, "Triangle solutions"},
        {1620, "Triangle sides and angles"},
        {1630, "Hours, minutes and seconds"},
        {1640, "Inverse functions"},
        {1650, "Angle conversions"},
        {1660, "Volumes and areas"},
        {1670, "Unit conversions"},
        {1690, "Resistor, capacitor and inductor codes"},
        {1710, "Tables keypad"},
        {1720, "Wire and hardware tables"},
        {1730, "Letter drills"},
        {1900, "Trigonometry keypad"},
        {2000, "Convert keypad"},
        {2100, "Support"},
    };
    return t;
}

} // namespace

QString helpTopicTitle(int id)
{
    const auto it = topics().find(id);
    return it == topics().end() ? QString() : QString::fromUtf8(it->second);
}

std::vector<int> helpTopicIds()
{
    std::vector<int> ids;
    for (const auto &t : topics())
        ids.push_back(t.first);
    return ids;
}

} // namespace vel

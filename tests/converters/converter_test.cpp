// The converter windows: every converter through its real window (result,
// tape label, tooltip and factor), the frame's rules for OK, Cancel and the
// remembered From unit, the groups, and the faults mended on the way.
#include "converters/conversion.h"
#include "converters/converters.h"
#include "converters/frmconverter.h"
#include "converters/unit_tables.h"
#include "support/fake_host.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

using namespace conv;

// Opens converter `which` as its key does.
void openWindow(FakeHost &h, int which)
{
    // Temperature and density are opened through frmForce with a mode flag set. The flag is
    // cleared after the window returns, so a later Force opening is plain.
    ConvertMemory &m = h.state.convert;
    switch (which) {
    case id::Power: show::frmPower(h); break;
    case id::Time: show::frmTime(h); break;
    case id::Force: show::frmForce(h); break;
    case id::Temperature:
        m.ForceTempMode = true;
        show::frmForce(h);
        m.ForceTempMode = false;
        break;
    case id::Density:
        m.ForceDensityMode = true;
        show::frmForce(h);
        m.ForceDensityMode = false;
        break;
    case id::Volume: show::frmVolume(h); break;
    case id::Mass: show::frmMass(h); break;
    case id::Energy: show::frmEnergyAT(h); break;
    case id::Magnetic: show::frmMag(h); break;
    case id::Viscosity: show::frmViscosity(h); break;
    case id::Pressure: show::frmPressure(h); break;
    case id::Waveform: show::frmWav4rm(h); break;
    case id::Decibel: show::frmDB(h); break;
    case id::Torque: show::frmTorque(h); break;
    case id::Fuel: show::frmFuel(h); break;
    case id::Light: show::frmCandle(h); break;
    case id::SpeedAccel: show::frmSpdAndAccel(h); break;
    case id::Area: show::frmArea(h); break;
    case id::Length: show::frmlength(h); break;
    // FAIL returns from this void helper, so an unknown id opens nothing.
    default: FAIL() << "no converter " << which;
    }
}

// The option of a unit, found by its caption in the window's characters.
QRadioButton *option(frmConverter &f, int which, const QString &caption, bool to)
{
    // Every group is searched in table order, and the first unit whose From caption (or To symbol
    // when `to`) matches wins, so a caption shared by two groups names the first one.
    const ConverterSpec &spec = converter(which);
    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const auto &units = spec.groups[g].units;
        for (size_t u = 0; u < units.size(); ++u) {
            if (QString::fromUtf8(to ? units[u].to : units[u].from) == caption)
                return to ? f.toOption(int(g), int(u)) : f.fromOption(int(g), int(u));
        }
    }
    // Returns nullptr once the failure is recorded, so the missing caption is named in the output.
    ADD_FAILURE() << "no unit " << caption.toStdString();
    return nullptr;
}

// Runs one opening of a converter: the script clicks; a window the script
// leaves open is closed by its close box.
void run(FakeHost &h, int which, const std::function<void(frmConverter &)> &script)
{
    // The lambda captures h and script by reference. It runs only inside openWindow below, while
    // both are still alive.
    h.testPlatform().ui_.onModal = [&](QDialog *d) {
        auto &f = *static_cast<frmConverter *>(d);
        bool finished = false;
        // finished is emitted on accept, reject or close, so the flag tells whether the script
        // ended the dialog itself.
        QObject::connect(&f, &QDialog::finished, [&finished] { finished = true; });
        script(f);
        // A window the script left open is shown and closed through its close box, so each opening
        // ends with a settled result for onModal to return.
        if (!finished) {
            f.show();
            f.close();
        }
        return f.result();
    };
    openWindow(h, which);
}

// From unit, To unit, OK.
bool convertIn(FakeHost &h, int which, const QString &from, const QString &to, double x)
{
    // x is set before the window opens, and the window converts it on OK.
    h.state.XReg = Value(x);
    bool accepted = false;
    h.testPlatform().ui_.onModal = [&](QDialog *d) {
        auto &f = *static_cast<frmConverter *>(d);
        option(f, which, from, false)->click();
        option(f, which, to, true)->click();
        f.cmdOK->click();
        // A refused OK leaves the dialog open. Cancel then closes it, and the false return tells
        // the caller that nothing was converted.
        accepted = f.result() == QDialog::Accepted;
        if (!accepted)
            f.cmdCancel->click();
        return f.result();
    };
    openWindow(h, which);
    return accepted;
}

// One conversion checked through its window. The result must be within the row's tolerance, and
// the tape label must match. The factor stored for the key to repeat must also match: a finite
// factor exactly, NAN as result / x, and 0 meaning none is stored.
struct Row {
    int which;
    const char *from;
    const char *to; // the To symbol as the window shows it
    double x;
    double result;
    const char *label; // the tape label, Latin-1 code units (code page 437)
    int ulps = 0;      // 0: bit for bit
    double rel = 0;    // a rounded figure: within this relative error
    double factor = NAN; // NAN: result / x (bit for bit when x is 1)
};

double ulpsApart(double a, double b)
{
    // The distance is measured in units of the last place of b. For example, with b = 1 the
    // spacing is 2^-52, so a difference of 2^-51 counts as 2 ulps.
    return std::fabs(a - b) / (std::nextafter(std::fabs(b), INFINITY) - std::fabs(b));
}

void expectNear(double actual, double expected, int ulps, double rel)
{
    // rel takes precedence over ulps. With both at zero, the match must be exact.
    if (rel > 0)
        EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
    else if (ulps > 0)
        EXPECT_LE(ulpsApart(actual, expected), ulps) << actual << " vs " << expected;
    else
        EXPECT_EQ(actual, expected);
}

const double kSqrt2 = std::sqrt(2.0);

// Trailing fields are ulps, rel and factor, in that order. {…, "hp", 2} allows 2 ulps. {…, 0, 0,
// 1} is exact and must store a factor of 1. A factor of 0 (the fuel reciprocals) means no factor
// is stored.
const Row kRows[] = {
    // Power and time.
    {id::Power, "watt", "hp", 1, 1 / 745.69987158227022, "hp", 2},
    {id::Power, "horse power", "550ft-lb/s", 5, 5, "550ft-lb/s", 0, 0, 1},
    {id::Power, "kcal/min", "cal/m", 1, 1000, "cal/m", 4},
    {id::Power, "kcal/sec", "kcal/m", 1, 60, "kcal/m", 2},
    {id::Time, "day", "hr", 2, 48, "hr"},
    {id::Time, "week", "d", 1, 7, "d"},
    {id::Time, "second", "µs", 1, 1e6, "\xe6s"},
    {id::Time, "mean month", "s", 1, 2629746, "s"},
    {id::Time, "calander year", "d", 1, 365, "d"},
    {id::Time, "year (sr)", "s", 1, 31558149.7635456, "s", 2},
    // Force, temperature and density.
    {id::Force, "kip", "lbf", 1, 1000, "lbf", 4},
    {id::Force, "joule/meter", "N", 3, 3, "N", 0, 0, 1},
    {id::Temperature, "Celsius", "°F", 100, 212, "\xf8" "F"},
    {id::Temperature, "Fahrenheit", "°C", 32, 0, "\xf8" "C"},
    {id::Temperature, "Celsius", "°K", 0, 273.15, "\xf8K"},
    {id::Temperature, "Reaumur", "°C", 80, 100, "\xf8" "C"},
    {id::Temperature, "Kelvin", "°r", 0, 0, "\xf8r"},
    {id::Temperature, "Rankine", "°R", 491.67, 0, "\xf8R"},
    {id::Density, "gram/centimeter³", "kg/cu m", 1, 1000, "kg/cu m"},
    // Volume and mass.
    {id::Volume, "liter", "dm³", 2, 2, "dm^3", 0, 0, 1},
    {id::Volume, "gallon(liq)", "l", 1, 3.785411784, "l", 2},
    {id::Volume, "cubic inch", "m³", 1, 1.6387064e-05, "m^3"},
    {id::Volume, "gallon(dry)", "m³", 1, 0.00440488377086, "m^3"},
    {id::Volume, "peck", "gal.d", 1, 2, "gal.d"},
    {id::Volume, "cubic meter", "ste", 7, 7, "ste", 0, 0, 1},
    // Wine bottles count 0.75 l bottles: 2, 6, 8, 12 and 20 of them.
    {id::Volume, "magnum", "l", 1, 1.5, "l", 2},
    {id::Volume, "rehoboam", "l", 1, 4.5, "l", 2},
    {id::Volume, "meth- uselah", "l", 1, 6, "l", 2},
    {id::Volume, "salmanazar", "l", 1, 9, "l", 2},
    {id::Volume, "nebuchad- nezzar", "l", 1, 15, "l", 2},
    {id::Mass, "pound (a)", "kg", 1, 0.45359237, "kg"},
    {id::Mass, "hyl", "kg", 1, 9.80665, "kg"},
    {id::Mass, "doppelzentner", "qnt", 4, 4, "qnt", 0, 0, 1},
    {id::Mass, "tonne", "tn.m", 4, 4, "tn.m", 0, 0, 1},
    // Energy.
    {id::Energy, "kilowatt hour", "J", 1, 3600000, "J"},
    {id::Energy, "kilocalorie", "cal", 1, 1000, "cal", 2},
    // The SI fixes the electron volt at 1.602176634e-19 J; the Rydberg energy
    // is 13.605693122994 eV (CODATA 2018).
    {id::Energy, "electron volt", "J", 1, 1.602176634e-19, "J"},
    {id::Energy, "billion electron volts", "J", 1, 1.602176634e-10, "J"},
    {id::Energy, "rydberg", "ev", 1, 13.605693122994, "ev", 0, 1e-12},
    {id::Energy, "watt/cm²", "w/m²", 1, 10000, "w/m\xfd"},
    // Magnetic quantities.
    {id::Magnetic, "teslas", "g", 1, 10000, "g", 2},
    {id::Magnetic, "A·T/inch", "A·T/m", 1, 1 / 0.0254, "A\xf9T/m", 4},
    {id::Magnetic, "Oersteds", "A·T/m", 1, 79.577471545947668, "A\xf9T/m", 0, 1e-12},
    {id::Magnetic, "Weber/A·T m", "µ", 1, 795774.71545947668, "\xe6", 0, 1e-12},
    {id::Magnetic, "Gausses", "W/in²", 1, 0.0001 * 0.00064516, "W/in\xfd", 4},
    // Viscosity and pressure.
    {id::Viscosity, "poise", "cps", 1, 100, "cps", 2},
    {id::Viscosity, "stoke", "cst", 1, 100, "cst", 2},
    {id::Viscosity, "slug/foot sec", "lbm/ft s", 1, 9.80665 / 0.3048, "lbm/ft s", 4},
    {id::Viscosity, "centistoke", "m²/s", 1, 0.000001, "m\xfd/s"},
    {id::Pressure, "atmosphere", "lbf/in²", 1, 14.69595, "lbf/in\xfd", 0, 1e-6},
    {id::Pressure, "bar", "mm hg", 1, 750.06157584565633, "mm hg", 4},
    {id::Pressure, "pascal", "n/m²", 1, 1, "n/m\xfd"},
    // Waveforms and decibels.
    {id::Waveform, "peak", "rms", 1, 1 / kSqrt2, "rms"},
    {id::Waveform, "peak", "avg", 1, 0.63662, "avg", 0, 1e-5},
    {id::Waveform, "peak", "pk-pk", 1, 2, "pk-pk", 2},
    {id::Waveform, "RMS", "pk", 1, kSqrt2, "pk", 2},
    {id::Decibel, "nepers", "dB", 1, 8.6858896380650366, "dB", 2},
    {id::Decibel, "bel", "np", 1, 1.1512925464970228, "np", 4},
    {id::Decibel, "decibel", "B", 20, 2, "B"},
    {id::Decibel, "decibel", "B", -30, -3, "B"},
    // Torque and fuel.
    {id::Torque, "foot-pound", "in-lbs", 1, 12, "in-lbs", 4},
    {id::Torque, "kiloNewton-meter", "N-m", 1, 1000, "N-m"},
    {id::Torque, "kilogram-meter", "kg-mm", 1, 1000, "kg-mm", 2},
    {id::Fuel, "liters per 100km", "mpg", 10, 23.521458333333333, "mpg", 4, 0, 0},
    {id::Fuel, "mile per gallon", "l/100km", 30, 7.8404861111111111, "l/100km", 4, 0, 0},
    {id::Fuel, "kilometers per liter", "l/100km", 20, 5, "l/100km", 4, 0, 0},
    {id::Fuel, "gallons(UK) per 100km", "l/100km", 5, 22.73045, "l/100km", 4},
    {id::Fuel, "gallons per 100km", "km/g", 10, 10, "km/g", 4, 0, 0},
    {id::Fuel, "miles per Gallon (UK)", "mpg", 1, 0.83267418462898887, "mpg", 2},
    // Light.
    {id::Light, "candlepower", "lm", 1, 12.566370614359173, "lm", 0, 1e-12},
    {id::Light, "lux", "ft-c", 1, 0.09290304, "ft-c", 4},
    {id::Light, "footcandle", "lx", 1, 10.763910416709722, "lx", 4},
    {id::Light, "kilolux", "nox", 2, 2e6, "nox", 0, 1e-12},
    {id::Light, "lambert", "cd/m²", 1, 3183.0989, "cd/m\xfd", 0, 1e-7},
    {id::Light, "Footlambert", "cd/m²", 1, 3.42626, "cd/m\xfd", 0, 1e-6},
    {id::Light, "stilb", "kcd/m²", 1, 10, "kcd/m\xfd"},
    // Speed, acceleration and area.
    {id::SpeedAccel, "miles per hour", "km/hr", 60, 96.56064, "km/hr", 4},
    {id::SpeedAccel, "grav", "ft/s²", 1, 32.17404855643044, "ft/s\xfd"},
    {id::SpeedAccel, "light-seconds per hour", "m/s", 1, 299792458.0 / 3600, "m/s"},
    {id::Area, "acre", "ha", 1, 0.40468564224, "ha", 2},
    {id::Area, "sqr feet", "sab", 3, 3, "sab", 0, 0, 1},
    {id::Area, "sqr mile", "sct", 3, 3, "sct", 0, 0, 1},
    {id::Area, "cho (J)", "acre", 1, 2.4506318823189951, "acre", 4}, // 3000 tsubo of 400/121 m²
    {id::Area, "sqr meters", "Å²", 1, 1e20, " \x8f\xfd", 2},
    // Length.
    {id::Length, "mile(st)", "km", 1, 1.609344, "km"},
    {id::Length, "inch", "v", 100, 2.99466, "v", 0, 1e-12, 0.0254 * 1.179},
    {id::Length, "meter", "Å", 1, 1e10, " \x8f", 2},
    {id::Length, "meter", "µ", 1, 1e6, "\xe6", 2},
    // A printer's point is 0.013837 in; an em is twelve of them (a pica), an
    // en half an em.
    {id::Length, "point", "mm", 1, 0.013837 * 25.4, "mm", 2},
    {id::Length, "em", "mm", 1, 12 * 0.013837 * 25.4, "mm", 2},
    {id::Length, "en", "mm", 1, 6 * 0.013837 * 25.4, "mm", 2},
    {id::Length, "em", "pt", 1, 12, "pt", 2},
    {id::Length, "em", "en", 1, 2, "en", 2},
    {id::Length, "em", "pi", 5, 5, "pi", 0, 0, 1},
    {id::Length, "rod", "pl", 5, 5, "pl", 0, 0, 1},
    {id::Length, "light year", "pc", 1, 1 / 3.2615637771674336, "pc", 0, 1e-12},
    {id::Length, "sazhen(R)", "ar", 1, 3, "ar", 2},
};

TEST(Converters, EveryConverterThroughItsWindow)
{
    // seen marks each converter that kRows reaches; the loop at the end then requires every id
    // below Count to have been covered.
    bool seen[id::Count] = {};
    for (const Row &r : kRows) {
        const QString from = QString::fromUtf8(r.from);
        const QString to = QString::fromUtf8(r.to);
        SCOPED_TRACE(std::string(converter(r.which).name) + ": " + r.from + " to " + r.to);
        seen[r.which] = true;
        FakeHost h;
        // -1 is a sentinel: a conversion that stores no factor leaves it untouched, which the
        // factor 0 rows check.
        h.state.convert.ConvertFactor = -1; // what the last conversion left
        ASSERT_TRUE(convertIn(h, r.which, from, to, r.x));
        ASSERT_TRUE(h.state.XReg.isNumber());
        expectNear(h.state.XReg.number(), r.result, r.ulps, r.rel);
        EXPECT_EQ(h.state.XLabel, QString::fromLatin1(r.label));
        const ConverterSpec &spec = converter(r.which);
        const double factor = h.state.convert.ConvertFactor;
        // The tooltip slot is indexed by the converter's key, not by its id.
        const QString &tip = h.state.convert.ConvertTips[size_t(spec.key)];
        if (r.factor == 0) {
            // No factor repeats it: the key keeps what it held.
            EXPECT_EQ(factor, -1);
            EXPECT_TRUE(tip.isEmpty());
            continue;
        }
        // A temperature is named by its scale's symbol.
        QString named = from;
        // For a temperature, the From caption is swapped for the To-side text of the same unit.
        // Celsius thus becomes the symbol used in the tip, as in " °C to °F ".
        if (r.which == id::Temperature) {
            for (const Unit &u : spec.groups[0].units)
                if (from == QString::fromUtf8(u.from))
                    named = QString::fromUtf8(u.to);
        }
        EXPECT_EQ(tip, QStringLiteral(" ") + named + QStringLiteral(" to ") + to + QStringLiteral(" "));
        if (r.which == id::Temperature)
            EXPECT_EQ(factor, -1); // a temperature repeats by its unit pair
        else if (!std::isnan(r.factor))
            EXPECT_EQ(factor, r.factor);
        else if (r.x == 1)
            EXPECT_EQ(factor, h.state.XReg.number());
        else
            EXPECT_NEAR(factor * r.x, h.state.XReg.number(), std::fabs(h.state.XReg.number()) * 1e-15);
    }
    // Each converter id must appear in at least one row, so adding a converter without a row fails
    // here.
    for (int i = 0; i < id::Count; ++i)
        EXPECT_TRUE(seen[i]) << converter(i).name;
}

// A factor that follows from the definitions of its units holds to a
// double's precision: one unit converted through the window, against the
// definition worked out to 40 digits (inch 0.0254 m, foot 0.3048 m, pound
// 0.45359237 kg, standard gravity 9.80665 m/s², US gallon 231 in³, UK gallon
// 4.54609 l, thermochemical Btu 4.184 J/cal for a pound and °F, IT Btu
// 1055.05585262 J, mercury 13 595.1 and water at 4 °C 999.972 kg/m³,
// µ0 = 4π·10⁻⁷ H/m, astronomical unit 149 597 870 700 m, parsec 648 000/π au,
// the Japanese shaku 10/33 m, the Russian funt 0.40951241 kg, vedro 12.29941 l
// and chetverik 26.2387 l).
TEST(Converters, FactorsHoldToTheirDefinitions)
{
    struct Def {
        int which;
        const char *from, *to;
        double one; // 1 From in To
    } const defs[] = {
        {id::Power, "ft lb/hr", "W", 3.7661609675872233e-4}, // ft·lbf/h
        {id::Power, "lusec", "W", 1.3332236842105263e-4}, // a liter·millitorr per second
        {id::Power, "ft lb/min", "W", 0.02259696580552334},
        {id::Power, "calore/min", "W", 0.069733333333333333},
        {id::Power, "ft lb/sec", "W", 1.3558179483314004},
        {id::Power, "Btu/min", "W", 17.572504408148148}, // thermochemical Btu
        {id::Power, "kcal/min", "W", 69.733333333333333},
        {id::Power, "hp (metric)", "W", 735.49875}, // 75 kgf·m/s
        {id::Power, "horse power", "W", 745.69987158227022}, // 550 ft·lbf/s
        {id::Power, "Btu/sec", "W", 1054.3502644888889},
        {id::Power, "tons of refrig.", "W", 3516.8528420666667}, // 12 000 IT Btu/h
        {id::Time, "second (sr)", "s", 0.99726956597222222}, // mean sidereal day 86 164.0905 s
        {id::Time, "minute (sr)", "s", 59.836173958333333},
        {id::Time, "hour (sr)", "s", 3590.1704375},
        {id::Time, "day (sr)", "s", 86164.0905},
        {id::Time, "year (sr)", "s", 31558149.7635456}, // sidereal year, J2000
        {id::Force, "poundal", "N", 0.138254954376}, // lb·ft/s²
        {id::Force, "ounce-force", "N", 0.27801385095378125},
        {id::Force, "pound-force", "N", 4.4482216152605},
        {id::Force, "kip", "N", 4448.2216152605},
        {id::Density, "pound(mass)/foot³", "kg/cu m", 16.01846337396014},
        {id::Density, "slug/foot³", "kg/cu m", 515.3788183931962},
        {id::Density, "pound(mass)/inch³", "kg/cu m", 27679.904710203121},
        {id::Density, "slug/inch³", "kg/cu m", 890574.59818344304},
        {id::Volume, "gill(US)", "l", 0.11829411825},
        {id::Volume, "gill(UK)", "l", 0.1420653125},
        {id::Volume, "quart(liq)", "l", 0.946352946},
        {id::Volume, "gallon(UK)", "l", 4.54609}, // 4.54609 l
        {id::Volume, "barrel", "l", 158.987294928}, // 42 US gallons
        {id::Volume, "cord", "m³", 3.624556363776}, // 128 ft³
        {id::Volume, "koku(J)", "l", 180.39068369646882}, // 240 100/1331 l
        {id::Volume, "vedro(R)", "l", 12.29941},
        {id::Volume, "chetvert(R)", "l", 209.9096}, // 8 chetverik
        {id::Mass, "assay ton", "g", 29.166666666666667}, // as many milligrams as a short ton holds troy ounces
        {id::Mass, "tael (C)", "g", 37.799364166666667}, // 1/16 catty
        {id::Mass, "catty (C)", "kg", 0.60478982666666667}, // 4/3 lb
        {id::Mass, "picul (C)", "kg", 60.478982666666667}, // 100 catty
        {id::Mass, "slug", "kg", 14.593902937206365},
        {id::Mass, "kin (J)", "kg", 0.6},
        {id::Mass, "kwan (J)", "kg", 3.75},
        {id::Mass, "funt (R)", "kg", 0.40951241},
        {id::Mass, "pood (R)", "kg", 16.3804964},
        {id::Energy, "foot poundal", "J", 0.0421401100938048},
        {id::Energy, "foot pound force", "J", 1.3558179483314004},
        {id::Energy, "British themal unit", "J", 1054.3502644888889}, // thermochemical
        {id::Energy, "therm", "J", 105505585.262},
        {id::Energy, "Btu/foot² hour", "w/m²", 3.1524810541090561},
        {id::Energy, "Btu/foot² minute", "w/m²", 189.14886324654337},
        {id::Energy, "cal/cm² minute", "w/m²", 697.33333333333333},
        {id::Energy, "Btu/foot² second", "w/m²", 11348.931794792602},
        {id::Energy, "Btu/in² second", "w/m²", 1634246.1784501347},
        {id::Magnetic, "lines/inch²", "T", 1.5500031000062e-5}, // a maxwell per square inch
        {id::Magnetic, "Webers/inch²", "T", 1550.0031000062},
        {id::Magnetic, "Oersteds", "A·T/m", 79.577471545947668}, // 1000/(4π)
        {id::Magnetic, "Oersteds", "A·T/cm", 0.79577471545947668},
        {id::Magnetic, "Oersteds", "A·T/mm", 0.079577471545947668},
        {id::Magnetic, "Oersteds", "A·T/in", 2.0212677772670708},
        {id::Magnetic, "lines/A·T inch", "µ", 0.31329713207066011},
        {id::Magnetic, "Weber/A·T m", "µ", 795774.71545947668},
        {id::Magnetic, "weber/A·T in", "µ", 31329713.207066011},
        {id::Viscosity, "lbm/foot sec", "n s/m²", 1.4881639435695538},
        {id::Viscosity, "poundal sec/ft²", "n s/m²", 1.4881639435695538},
        {id::Viscosity, "lbf sec/foot²", "n s/m²", 47.880258980335843},
        {id::Viscosity, "slug/foot sec", "n s/m²", 47.880258980335843},
        {id::Pressure, "torr (0°c)", "pas", 133.32236842105263}, // 101 325/760 Pa
        {id::Pressure, "mm of mercury (0°c)", "pas", 133.322387415},
        {id::Pressure, "cm of mercury (0°c)", "pas", 1333.22387415},
        {id::Pressure, "inches mercury (32°F)", "pas", 3386.388640341},
        {id::Pressure, "cm of water (4°c)", "pas", 98.063754138},
        {id::Pressure, "inches of water (39.2°F)", "pas", 249.08193551052},
        {id::Pressure, "feet of water (39.2°F)", "pas", 2988.98322612624},
        {id::Pressure, "pound (force) per foot²", "pas", 47.880258980335843},
        {id::Pressure, "pound (force) per inches²", "bar", 0.068947572931683613}, // psi
        {id::Pressure, "atmosphere", "lbf/in²", 14.695948775513449},
        {id::Decibel, "nepers", "dB", 8.6858896380650366}, // 20/ln 10
        {id::Torque, "inch-ounce", "N-m", 0.0070615518142260437},
        {id::Torque, "foot-ounce", "N-m", 0.084738621770712525},
        {id::Torque, "inch-pounds", "N-m", 0.1129848290276167},
        {id::Torque, "foot-pound", "N-m", 1.3558179483314004},
        {id::Torque, "gram-mm", "N-m", 9.80665e-6},
        {id::Torque, "kilogram-cm", "N-m", 0.0980665},
        {id::Torque, "kilogram-meter", "N-m", 9.80665},
        {id::Torque, "foot-pound", "in-lbs", 12.0},
        {id::Fuel, "miles per Gallon (UK)", "mpg", 0.83267418462898887},
        {id::Fuel, "kilometers per Gal (UK)", "mpg", 0.51739975084816476},
        {id::Fuel, "kilometer per gallon", "mpg", 0.62137119223733397},
        {id::Fuel, "kilometers per liter", "mpg", 2.3521458333333333},
        {id::Fuel, "miles per liter", "mpg", 3.785411784},
        {id::Fuel, "liters per 100km", "mpg", 235.21458333333333},
        {id::Fuel, "gallons(UK) per 100km", "l/100km", 4.54609},
        {id::Light, "candlepower", "lm", 12.566370614359173}, // 4π
        {id::Light, "footcandle", "lx", 10.763910416709722},
        {id::Light, "footcandle", "phot", 0.0010763910416709722},
        {id::Light, "footcandle", "l/in²", 0.0069444444444444444},
        {id::Light, "stilb", "kcd/ft²", 0.9290304},
        {id::Light, "stilb", "cd/in²", 6.4516},
        {id::Light, "Footlambert", "cd/m²", 3.4262590996353905}, // 1/π cd/ft²
        {id::Light, "stilb", "as", 31415.926535897932},
        {id::SpeedAccel, "feet per hour", "m/s", 8.4666666666666667e-5},
        {id::SpeedAccel, "kilometers per hour", "m/s", 0.27777777777777778},
        {id::SpeedAccel, "nautical miles per hour", "m/s", 0.51444444444444444},
        {id::SpeedAccel, "miles per hour", "km/hr", 1.609344},
        {id::SpeedAccel, "kilometers per hour²", "m/s²", 7.7160493827160494e-5},
        {id::Area, "Cir Mils", "m²", 5.0670747909749775e-10},
        {id::Area, "township", "m²", 93239571.972096},
        {id::Area, "sqr IAU", "m²", 2.2379522917973918e+22},
        {id::Area, "sqr light year", "m²", 8.9505421074818927e+31},
        {id::Area, "sqr parsec", "m²", 9.5214061369184136e+32},
        {id::Area, "cho (J)", "m²", 9917.3553719008264},
        {id::Area, "dsyatina(R)", "m²", 10925.397504},
        {id::Length, "parsec", "ly", 3.2615637771674336},
        {id::Length, "parsec", "m", 30856775814913673.0},
        {id::Length, "IAU", "m", 149597870700.0},
        {id::Length, "shaku(J)", "m", 0.30303030303030303},
        {id::Length, "ri(J)", "m", 3927.2727272727273},
        {id::Length, "french", "mm", 0.33333333333333333},
        {id::Length, "agate", "in", 0.071428571428571429},
    };
    // Exactly 1 From unit is converted each time, and the result must agree with the worked
    // definition to 1e-12 relative.
    for (const Def &d : defs) {
        SCOPED_TRACE(std::string(d.from) + " to " + d.to);
        FakeHost h;
        ASSERT_TRUE(convertIn(h, d.which, QString::fromUtf8(d.from), QString::fromUtf8(d.to), 1));
        EXPECT_NEAR(h.state.XReg.number(), d.one, std::fabs(d.one) * 1e-12);
    }
}

TEST(Converters, TemperatureTooltipNamesTheScales)
{
    FakeHost h;
    // 100 Celsius to °F sets the Temperature key's tip (slot 3), with the From unit named by its
    // symbol.
    ASSERT_TRUE(convertIn(h, id::Temperature, QStringLiteral("Celsius"), QStringLiteral("°F"), 100));
    EXPECT_EQ(h.state.convert.ConvertTips[3], QStringLiteral(" °C to °F "));
    EXPECT_EQ(h.state.convert.FromUnitName, QStringLiteral("°C"));
}

// The windows as drawn: captions, frames, options in the array's numbering,
// placeholders never shown, every control named as drawn.
TEST(Converters, WindowsAreBuiltFromTheirTables)
{
    // Each window is built directly, without the modal run, so only its construction from the spec
    // is checked.
    for (int which = 0; which < id::Count; ++which) {
        const ConverterSpec &spec = converter(which);
        SCOPED_TRACE(spec.name);
        FakeHost h;
        frmConverter f(h, which);
        EXPECT_EQ(f.objectName(), QString::fromLatin1(spec.name));
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(spec.caption));
        EXPECT_EQ(f.cmdOK->text(), QString::fromLatin1(spec.ok));
        // The definitions button exists only when the spec carries definitions text.
        EXPECT_EQ(f.cmdDef != nullptr, spec.definitions != nullptr);
        // There is one "UNIT NAME" heading per group when the spec asks for headings, and none
        // otherwise.
        EXPECT_EQ(size_t(f.findChildren<QLabel *>(QStringLiteral("UNIT NAME")).size()),
                  spec.headings ? spec.groups.size() : 0u);
        // The layout is activated so the option geometries are set before the row tops are
        // compared below.
        f.layout()->activate();
        for (size_t g = 0; g < spec.groups.size(); ++g) {
            const UnitGroup &group = spec.groups[g];
            const int n = group.n;
            // A group holds 2n options: the first n are the From side and the rest the To side.
            ASSERT_EQ(f.groups[g].options.size(), size_t(2 * n));
            for (int i = 0; i < 2 * n; ++i) {
                QRadioButton *b = f.groups[g].options[size_t(i)];
                // To options are numbered backwards: option i ≥ n is unit 2n−1−i. With n = 12,
                // option 12 is unit 11 and option 23 is unit 0.
                const int u = i < n ? i : 2 * n - 1 - i;
                EXPECT_EQ(b->objectName(), QStringLiteral("%1_%2").arg(QString::fromLatin1(group.arrayName)).arg(i));
                // An option past the group's unit count is a placeholder and must stay hidden; the
                // checks after it are skipped.
                EXPECT_EQ(b->isVisibleTo(&f), u < int(group.units.size()));
                if (u >= int(group.units.size()))
                    continue;
                EXPECT_EQ(b->text(), QString::fromUtf8(i < n ? group.units[size_t(u)].from : group.units[size_t(u)].to));
                EXPECT_EQ(b->accessibleName(), b->text());
                EXPECT_EQ(b->parentWidget(), i < n ? f.groups[g].fromFrame : f.groups[g].toFrame);
                // A unit's To symbol stands in the row of its name.
                if (i < n) {
                    // Each From option and the To option of the same unit share a top edge, so
                    // they sit on one row.
                    EXPECT_EQ(b->geometry().top(), f.toOption(int(g), u)->geometry().top());
                }
            }
        }
    }
}

TEST(Converters, VolumeHidesItsPlaceholders)
{
    FakeHost h;
    frmConverter f(h, id::Volume);
    // From unit 50 of Volume's first group is a real unit, while options 51 to 56 of the array
    // must stay hidden.
    EXPECT_EQ(f.fromOption(0, 50)->text(), QStringLiteral("acre foot"));
    for (int i : {51, 52, 53, 54, 55, 56})
        EXPECT_FALSE(f.groups[0].options[size_t(i)]->isVisibleTo(&f));
}

// ---- The frame's rules ----

// OK is enabled only while it would convert: a From and a different To unit
// chosen in this opening. A click on it before then does nothing, and its
// name stays.
TEST(ConverterFrame, OkIsEnabledOnlyForAFromAndADifferentToOfThisOpening)
{
    struct Case {
        const char *name;
        bool remembered; // the From unit of an earlier OK is chosen at opening
        std::vector<std::pair<const char *, bool>> clicks; // caption, To side
        bool ready;
    } cases[] = {
        {"nothing chosen", false, {}, false},
        {"a From alone", false, {{"watt", false}}, false},
        // Two From units leave no To unit of this opening: no stale conversion.
        {"two From units", false, {{"watt", false}, {"lusec", false}}, false},
        {"the remembered From alone", true, {}, false},
        {"a To alone", false, {{"hp", true}}, false},
        {"a From and a To", false, {{"watt", false}, {"hp", true}}, true},
        {"a To and a From", false, {{"hp", true}, {"watt", false}}, true},
        {"the remembered From and a To", true, {{"hp", true}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost h;
        h.state.XReg = Value(2.0);
        ConverterWindowMemory &m = h.state.convert.Windows[id::Power];
        // A To unit left by an earlier opening must not count as this opening's To choice.
        m.ToUnit[0] = 11; // left by an earlier opening
        // When true, the window checks the remembered From unit as it opens.
        m.ReselectFrom = c.remembered;
        run(h, id::Power, [&](frmConverter &f) {
            f.show();
            f.activateWindow();
            // The window must be active so that the clicks and the focus act as they would for a
            // user.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            for (const auto &[caption, to] : c.clicks) {
                QRadioButton *b = option(f, id::Power, QString::fromUtf8(caption), to);
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); // on its circle
            }
            EXPECT_EQ(f.cmdOK->isEnabled(), c.ready);
            EXPECT_EQ(f.cmdOK->accessibleName(), f.cmdOK->text());
            // A ready window is left open; run() then closes it through the close box, which
            // cancels it.
            if (c.ready)
                return;
            // OK is clicked while disabled: the window stays open, x keeps its 2, and tooltip slot
            // 6 (Power's key) stays empty.
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(h.state.XReg.toDouble(), 2);
            EXPECT_TRUE(h.state.convert.ConvertTips[6].isEmpty());
        });
    }
}

TEST(ConverterFrame, ChoosingAUnitDisablesItsMirror)
{
    FakeHost h;
    frmConverter f(h, id::Power);
    // Choosing a From unit disables the To option of the same unit, so one unit cannot be both
    // sides.
    f.fromOption(0, 4)->click();
    EXPECT_FALSE(f.toOption(0, 4)->isEnabled());
    f.toOption(0, 4)->click(); // cannot be clicked
    EXPECT_FALSE(f.toOption(0, 4)->isChecked());
    f.toOption(0, 11)->click();
    EXPECT_FALSE(f.fromOption(0, 11)->isEnabled());
    // A new From choice re-enables the old mirror and disables the new one, and the To choice
    // already made is kept.
    f.fromOption(0, 2)->click(); // the To side is enabled again, but its mirror
    EXPECT_TRUE(f.toOption(0, 4)->isEnabled());
    EXPECT_FALSE(f.toOption(0, 2)->isEnabled());
    EXPECT_TRUE(f.toOption(0, 11)->isChecked());
}

TEST(ConverterFrame, AClickOnTheChosenOptionChangesNothing)
{
    FakeHost h;
    h.state.XReg = Value(1.0);
    run(h, id::Power, [&](frmConverter &f) {
        f.fromOption(0, 4)->click();
        f.toOption(0, 11)->click();
        // A second click on the checked From must not undo the To choice or disarm OK, so the
        // conversion still yields 1 W in hp.
        f.fromOption(0, 4)->click(); // already chosen
        f.cmdOK->click();
    });
    EXPECT_DOUBLE_EQ(h.state.XReg.toDouble(), 1 / 745.69987158227022);
}

TEST(ConverterFrame, OkRemembersTheFromUnitAndCancelForgetsIt)
{
    FakeHost h;
    // bar to atm is accepted here, so bar is remembered as the From unit for the next opening.
    ASSERT_TRUE(convertIn(h, id::Pressure, QStringLiteral("bar"), QStringLiteral("atm"), 1));
    run(h, id::Pressure, [&](frmConverter &f) {
        EXPECT_TRUE(option(f, id::Pressure, QStringLiteral("bar"), false)->isChecked());
        EXPECT_FALSE(option(f, id::Pressure, QStringLiteral("bar"), true)->isEnabled());
        // One To click now converts from the reselected unit.
        h.state.XReg = Value(2.0);
        option(f, id::Pressure, QStringLiteral("pas"), true)->click();
        f.cmdOK->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    EXPECT_EQ(h.state.XReg.toDouble(), 200000);
    // Cancel puts the "ZZZ" value in x, clears the label and forgets the From unit, so the third
    // opening has no option checked.
    run(h, id::Pressure, [](frmConverter &f) { f.cmdCancel->click(); });
    EXPECT_TRUE(h.state.XReg.is("ZZZ"));
    EXPECT_TRUE(h.state.XLabel.isEmpty());
    run(h, id::Pressure, [](frmConverter &f) {
        for (QRadioButton *b : f.groups[0].options)
            EXPECT_FALSE(b->isChecked());
    });
}

// The close box is Cancel: nothing entered, nothing stored, no From unit
// remembered.
TEST(ConverterFrame, CloseBoxIsCancel)
{
    FakeHost h;
    h.state.XReg = Value(5.0);
    // 7 is a sentinel factor that the closed window must leave untouched.
    h.state.convert.ConvertFactor = 7;
    run(h, id::Mass, [](frmConverter &f) {
        // A full From and To choice is made first, so the close box is tested on a window that
        // could have converted.
        f.fromOption(0, 18)->click();
        f.toOption(0, 3)->click();
        f.close();
    });
    EXPECT_TRUE(h.state.XReg.is("ZZZ"));
    EXPECT_TRUE(h.state.XLabel.isEmpty());
    EXPECT_EQ(h.state.convert.ConvertFactor, 7);
    EXPECT_TRUE(h.state.convert.ConvertTips[12].isEmpty());
    EXPECT_FALSE(h.state.convert.Windows[id::Mass].ReselectFrom);
}

// A second click naming another unit arms OK and gives it the focus.
TEST(ConverterFrame, FocusFollowsTheChoices)
{
    // Power and Area are both checked, each through the first group's units 5 and 7.
    for (int which : {int(id::Power), int(id::Area)}) {
        SCOPED_TRACE(converter(which).name);
        FakeHost h;
        frmConverter f(h, which);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.fromOption(0, 5)->click();
        f.toOption(0, 7)->click();
        EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
        f.cmdCancel->click();
    }
}

// Keys go where a user's keys go: to the control with the focus.
void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // ASSERT returns from this void helper, so a key is never sent when no widget has the focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
}

// With the keyboard alone: a To choice gives OK the focus and Enter presses
// it; Shift+Tab goes back into the To group on its checked option, and an
// arrow changes the choice there.
TEST(ConverterFrame, KeyboardChoosesAndEnterPressesTheFocusedButton)
{
    for (const bool arrow : {false, true}) {
        FakeHost h;
        h.state.XReg = Value(1.0);
        // Starts as the To unit clicked below; the arrow pass replaces it with the unit that Down
        // lands on.
        int to = 1;
        run(h, id::Power, [&](frmConverter &f) {
            f.show();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            f.fromOption(0, 0)->click();
            f.toOption(0, 1)->click();
            ASSERT_EQ(QApplication::focusWidget(), f.cmdOK);
            if (arrow) {
                // Shift+Tab from OK must land on the To group's checked option rather than on its
                // first one.
                key(Qt::Key_Tab, Qt::ShiftModifier);
                ASSERT_EQ(QApplication::focusWidget(), f.toOption(0, 1));
                key(Qt::Key_Down);
                auto *now = QApplication::focusWidget();
                // Down must move both the focus and the check to another unit; the loop below
                // finds which one.
                ASSERT_NE(now, f.toOption(0, 1));
                for (int u = 0; u < int(converter(id::Power).groups[0].units.size()); ++u)
                    if (f.toOption(0, u) == now)
                        to = u;
                EXPECT_TRUE(f.toOption(0, to)->isChecked());
                key(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), f.cmdOK);
            }
            key(Qt::Key_Return);
            EXPECT_EQ(f.result(), QDialog::Accepted);
        });
        // The accepted To unit is stored in the window's memory for group 0.
        EXPECT_EQ(h.state.convert.Windows[id::Power].ToUnit[0], to);
        const UnitGroup &g = converter(id::Power).groups[0];
        // The expected x is conv::convert from unit 0 to the chosen unit, applied to 1.0.
        EXPECT_DOUBLE_EQ(h.state.XReg.toDouble(), conv::convert(g, 0, to, 1.0).x);
    }
}

// The option of group g that has the focus, and its unit; -1 when the focus
// is elsewhere.
int focusedUnit(frmConverter &f, int which, int g, bool to)
{
    // Only real units are scanned, so a focused placeholder or another control gives -1.
    const int n = int(converter(which).groups[size_t(g)].units.size());
    for (int u = 0; u < n; ++u)
        if (QApplication::focusWidget() == (to ? f.toOption(g, u) : f.fromOption(g, u)))
            return u;
    return -1;
}

// With the keyboard alone: an arrow moves the choice within its group and
// keeps the focus there, so Tab goes on to the next group and to OK with
// both choices kept; Space chooses and gives OK the focus, as a click does.
TEST(ConverterFrame, ArrowsChooseWithinTheGroupThenTabMovesOn)
{
    for (int which : {int(id::Pressure), int(id::Energy)}) {
        for (const bool space : {false, true}) {
            SCOPED_TRACE(std::string(converter(which).name) + (space ? " space" : " arrows"));
            FakeHost h;
            h.state.XReg = Value(1.0);
            int from = -1, to = -1;
            run(h, which, [&](frmConverter &f) {
                f.show();
                f.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                // The unit at the top of the first column.
                const UnitGroup &group = converter(which).groups[0];
                // order lists the units in display order; an empty order means table order, so
                // unit 0 is at the top.
                from = group.order.empty() ? 0 : group.order[0];
                // Down, each press choosing the next unit of the group that keeps the focus.
                const auto walk = [&](int &unit, bool toSide, int presses) {
                    for (int i = 0; i < presses; ++i) {
                        key(Qt::Key_Down);
                        const int now = focusedUnit(f, which, 0, toSide);
                        ASSERT_NE(now, -1) << "the focus left the " << (toSide ? "To" : "From") << " group";
                        ASSERT_NE(now, unit);
                        unit = now;
                        ASSERT_TRUE((toSide ? f.toOption(0, unit) : f.fromOption(0, unit))->isChecked());
                    }
                };
                // The focus is placed as if by Tab, without a click, so the walk starts on the top
                // unit.
                f.fromOption(0, from)->setFocus(Qt::TabFocusReason);
                ASSERT_NO_FATAL_FAILURE(walk(from, false, 3));
                key(Qt::Key_Tab);
                // Tab from the From group must land somewhere in the To group, and that unit
                // becomes the starting To choice.
                to = focusedUnit(f, which, 0, true);
                ASSERT_NE(to, -1) << "Tab did not go on to the To group";
                if (space) {
                    // Space checks the focused To option and, like a click, moves the focus on to
                    // OK.
                    key(Qt::Key_Space);
                    EXPECT_TRUE(f.toOption(0, to)->isChecked());
                    ASSERT_EQ(QApplication::focusWidget(), f.cmdOK);
                } else {
                    // Four Down presses in the To group, then Tab must reach OK with both choices
                    // kept.
                    ASSERT_NO_FATAL_FAILURE(walk(to, true, 4));
                    key(Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), f.cmdOK);
                }
                EXPECT_TRUE(f.fromOption(0, from)->isChecked());
                EXPECT_TRUE(f.toOption(0, to)->isChecked());
                key(Qt::Key_Return);
                EXPECT_EQ(f.result(), QDialog::Accepted);
            });
            const UnitGroup &g = converter(which).groups[0];
            // The accepted From and To units are stored in the window's memory, and x is their
            // conversion of 1.0.
            EXPECT_EQ(h.state.convert.Windows[size_t(which)].FromUnit[0], from);
            EXPECT_EQ(h.state.convert.Windows[size_t(which)].ToUnit[0], to);
            EXPECT_DOUBLE_EQ(h.state.XReg.toDouble(), conv::convert(g, from, to, 1.0).x);
        }
    }
}

TEST(ConverterFrame, DefinitionsChangeNothing)
{
    const std::pair<int, const char *> cases[] = {
        {id::Volume, "(J) = Japanese and (R) = Russian"},
        {id::Mass, "(C) = Chinese (J) = Japanese and (R) = Russian\r(t) = troy and (a) = avoirdupois"},
        {id::Area, "(J) = Japanese and (R) = Russian"},
        {id::Length, "(J) = Japanese and (R) = Russian\r\n(s) = surveyor or gunter and (e) = engineer or "
                     "ramden\r(st) = statute, (n) = nautical and (i.n.) = international nautical\rIAU is "
                     "international astronomical units"},
    };
    for (const auto &[which, text] : cases) {
        SCOPED_TRACE(converter(which).name);
        FakeHost h;
        h.state.XReg = Value(1.0);
        run(h, which, [&](frmConverter &f) {
            f.fromOption(0, 0)->click();
            f.toOption(0, 1)->click();
            f.cmdDef->click();
            f.cmdOK->click();
            EXPECT_EQ(f.result(), QDialog::Accepted);
        });
        // The definitions button shows exactly one message with style 0, and the OK after it still
        // converts.
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].text, QString::fromLatin1(text));
        EXPECT_EQ(h.messages[0].title, QStringLiteral("Some Definitions"));
        EXPECT_EQ(h.messages[0].style, 0);
        // x has moved away from 1, so the conversion was applied despite the definitions message
        // shown before it.
        EXPECT_TRUE(h.state.XReg.toDouble() != 1);
    }
}

// ---- Converters with several groups ----

TEST(ConverterGroups, TheFirstClickPicksTheQuantityForTheOpening)
{
    // Converters with more than one group of units.
    for (int which : {int(id::Energy), int(id::Magnetic), int(id::Viscosity), int(id::Light), int(id::SpeedAccel)}) {
        SCOPED_TRACE(converter(which).name);
        FakeHost h;
        h.state.XReg = Value(1.0);
        const int count = int(converter(which).groups.size());
        run(h, which, [&](frmConverter &f) {
            // The first From click in group 0 must disable and uncheck every option of the other
            // groups for this opening.
            f.fromOption(0, 1)->click();
            for (int g = 1; g < count; ++g)
                for (QRadioButton *b : f.groups[size_t(g)].options) {
                    EXPECT_FALSE(b->isEnabled());
                    EXPECT_FALSE(b->isChecked());
                }
            f.toOption(0, 0)->click();
            f.cmdOK->click();
            EXPECT_EQ(f.result(), QDialog::Accepted);
        });
        // The next opening starts with every group enabled and nothing chosen.
        run(h, which, [&](frmConverter &f) {
            for (const auto &g : f.groups)
                for (QRadioButton *b : g.options) {
                    EXPECT_FALSE(b->isChecked());
                    // Enabled matches visible: every real option is enabled again and placeholders
                    // stay hidden.
                    EXPECT_EQ(b->isEnabled(), b->isVisibleTo(&f));
                }
            f.cmdCancel->click();
        });
    }
}

// frmForce keeps one From unit per mode: a unit chosen for a temperature is
// never reselected as a force or a density.
TEST(ConverterGroups, ForceWindowRemembersAFromUnitPerMode)
{
    FakeHost h;
    // Rankine to °C is accepted in temperature mode, so Rankine is remembered for that mode only.
    ASSERT_TRUE(convertIn(h, id::Temperature, QStringLiteral("Rankine"), QStringLiteral("°C"), 0));
    for (int which : {int(id::Density), int(id::Force)}) {
        run(h, which, [&](frmConverter &f) {
            for (QRadioButton *b : f.groups[0].options)
                EXPECT_FALSE(b->isChecked());
            f.cmdCancel->click();
        });
    }
    run(h, id::Temperature, [&](frmConverter &f) {
        // Rankine is used directly as the From unit's index in group 0.
        EXPECT_TRUE(f.fromOption(0, Rankine)->isChecked());
        EXPECT_EQ(f.fromOption(0, Rankine)->text(), QStringLiteral("Rankine"));
        f.cmdCancel->click();
    });
}

// ---- Fuel ----

// 0 has no consumption to convert to as an economy, nor an economy as a
// consumption: clicked in the window, OK says so in words and the window
// stays open with x unchanged. Between units of one kind 0 stays 0.
TEST(Fuel, ZeroWithNoValueToConvertToIsRefusedInWords)
{
    const struct {
        const char *from, *to;
        const char *refusal; // empty: converted to 0
    } cases[] = {
        {"mile per gallon", "l/100km",
         "0 mpg has no fuel consumption to convert to: it goes no distance on its fuel, so its consumption in "
         "l/100km would be endless."},
        {"kilometers per liter", "Gal/100km",
         "0 km/l has no fuel consumption to convert to: it goes no distance on its fuel, so its consumption in "
         "Gal/100km would be endless."},
        {"liters per 100km", "mpg",
         "0 l/100km has no fuel economy to convert to: it uses no fuel, so its economy in mpg would be endless."},
        {"gallons per 100km", "km/l",
         "0 g/100km has no fuel economy to convert to: it uses no fuel, so its economy in km/l would be endless."},
        {"gallons per 100km", "l/100km", ""},
        {"mile per gallon", "km/l", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        FakeHost h;
        h.state.XReg = Value(0.0);
        bool accepted = false;
        run(h, id::Fuel, [&](frmConverter &f) {
            f.show();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            // Both options are clicked with the mouse on their indicators, From first and then To.
            for (QRadioButton *b : {option(f, id::Fuel, QString::fromUtf8(c.from), false),
                                    option(f, id::Fuel, QString::fromUtf8(c.to), true)})
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); // on its circle
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            accepted = f.result() == QDialog::Accepted;
            // A conversion that OK accepts has no refusal to check here.
            if (accepted)
                return;
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(h.state.XReg.toDouble(), 0);
            QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        });
        // An empty refusal means the conversion is accepted: x stays 0 with the To symbol as its
        // label, and no message is shown.
        if (*c.refusal == 0) {
            EXPECT_TRUE(accepted);
            EXPECT_TRUE(h.messages.empty());
            EXPECT_EQ(h.state.XReg.toDouble(), 0);
            EXPECT_EQ(h.state.XLabel, QString::fromUtf8(c.to));
            continue;
        }
        EXPECT_FALSE(accepted);
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(h.messages[0].title, QStringLiteral("Convert Error!"));
        // x ends as "ZZZ" because the script cancels after the refusal.
        EXPECT_TRUE(h.state.XReg.is("ZZZ"));
    }
}

TEST(Fuel, EconomyToConsumptionIsConvertedButNotRepeatable)
{
    FakeHost h;
    // A sentinel factor of 4 and a held tip for key slot 9 must both survive the conversion.
    h.state.convert.ConvertFactor = 4;
    h.state.convert.ConvertTips[9] = QStringLiteral(" held ");
    ASSERT_TRUE(convertIn(h, id::Fuel, QStringLiteral("kilometers per liter"), QStringLiteral("l/100km"), 20));
    EXPECT_DOUBLE_EQ(h.state.XReg.toDouble(), 5);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("l/100km"));
    EXPECT_EQ(h.state.convert.ConvertFactor, 4);
    // NoConvertMark is set instead, so the key does not offer this conversion as a repeat.
    EXPECT_TRUE(h.state.convert.NoConvertMark);
    EXPECT_EQ(h.state.convert.ConvertTips[9], QStringLiteral(" held "));
}

// A result no double holds is refused, not entered as infinity.
TEST(Converters, OverflowIsReported)
{
    FakeHost h;
    // 1e300 exameters in attometers is 1e300 · 1e36 = 1e336, beyond the largest double.
    h.state.XReg = Value(1e300);
    run(h, id::Length, [&](frmConverter &f) {
        option(f, id::Length, QStringLiteral("exameter"), false)->click();
        option(f, id::Length, QStringLiteral("am"), true)->click();
        f.cmdOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.cmdCancel->click();
    });
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
}

} // namespace
} // namespace vel::test

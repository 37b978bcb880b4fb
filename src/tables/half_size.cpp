// Half-size magnet wire: diameter and area of size n½, heavy and single build.
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "tables/tablekeys.h"

#include <cmath>

namespace vel {

namespace {

// Base gauges 4 to 50 (heavy) and 14 to 50 (single), inches.
constexpr double kHalfHeavy[] = {0.1986, 0.1772, 0.1582, 0.1413, 0.1261, 0.1126, 0.1004, 0.0897, 0.0802, 0.0716, 0.0646, 0.0576, 0.05174, 0.0463, 0.0414, 0.037, 0.0333, 0.0298, 0.0266, 0.024, 0.0216, 0.0193, 0.0173, 0.0156, 0.014, 0.0126, 0.0114, 0.0103, 0.0093, 0.0084, 0.0074, 0.0067, 0.006, 0.0054, 0.0048, 0.0043, 0.00385, 0.00345, 0.00305, 0.0028, 0.0026, 0.0022, 0.002, 0.0018, 0.0016, 0.00145, 0.00135};
constexpr double kHalfSingle[] = {0.063, 0.0561, 0.0503, 0.0448, 0.0401, 0.0358, 0.0321, 0.0287, 0.0255, 0.023, 0.0206, 0.0184, 0.0165, 0.0148, 0.0133, 0.0119, 0.0106, 0.0095, 0.0086, 0.0077, 0.0068, 0.0061, 0.0055, 0.0049, 0.0044, 0.0039, 0.00355, 0.00315, 0.00285, 0.0025, 0.00225, 0.00195, 0.00175, 0.0016, 0.0014, 0.00125, 0.00115};

// The counts equal 50 − 4 + 1 and 50 − 14 + 1, the ranges inRange admits, so an entry added or
// dropped stops the build instead of shifting every size.
static_assert(std::size(kHalfHeavy) == 47 && std::size(kHalfSingle) == 37);

// One build's table, its first base gauge (also the index offset) and the texts its messages and
// labels use.
struct HalfTable {
    const double *diameters;
    int first;
    const char *diaTitle;
    const char *cmaTitle;
    const char *rangeText;
};

constexpr HalfTable kHeavy{kHalfHeavy, 4, "Half-Size Heavy Diameter", "Half-Size Heavy CMA",
                           "Please select an AWG > 3 and < 51."};
constexpr HalfTable kSingle{kHalfSingle, 14, "Half-Size Single Diameter", "Half-Size Single CMA",
                            "Please select an AWG > 13 and < 51."};

// Label text of the base gauge: 10.5 floors to 10 and prints as "10".
QString baseText(double x)
{
    return numToText(roundHalfEven(std::floor(x)));
}

// Refuses x below the build's first gauge or above 50 with the build's message, leaving no result
// and "No Data" in x; a fraction passes here and is judged by the caller.
bool inRange(Host &h, const HalfTable &t, double x, const char *title)
{
    if (x < t.first || x > 50) {
        h.msgBox(QString::fromLatin1(t.rangeText), Mb::Exclamation, QString::fromLatin1(title));
        h.vp().XReg = Value::noResult();
        h.vp().XLabel = QStringLiteral("No Data");
        return false;
    }
    return true;
}

// The diameter of size n½ into x; false when x was refused.
bool halfDiameter(Host &h, const HalfTable &t)
{
    VarPub &v = h.vp();
    double x = v.XReg.toDouble();
    // Taken before x is moved to its base, so the label names the base of what was keyed.
    const QString b = baseText(x);
    if (!inRange(h, t, x, t.diaTitle))
        return false;
    // A size n.5 moves to its base n: 11.5 lies 0.5 from its half-even rounding 12 and floors to
    // 11, and 10.5 likewise floors to 10.
    if (std::fabs(x - roundHalfEven(x)) == 0.5)
        x = std::floor(x);
    // Any other fraction, such as 10.3, is refused.
    if (x != std::floor(x)) {
        h.msgBox(QStringLiteral("awg or awg.5 only"), Mb::Critical, QString::fromLatin1(t.diaTitle));
        v.XReg = Value::noResult();
        return false;
    }
    v.XReg = Value(t.diameters[int(x) - t.first]);
    v.XLabel = b + QChar(0xAB) + QStringLiteral(" (\" ") + QChar(0xED) + QLatin1Char(')');
    return true;
}

void halfArea(Host &h, const HalfTable &t)
{
    VarPub &v = h.vp();
    const double x = v.XReg.toDouble();
    // halfDiameter overwrites XReg with the diameter, so x is read first for the label; it repeats
    // the range check, which inRange has already passed here under the area title.
    if (!inRange(h, t, x, t.cmaTitle) || !halfDiameter(h, t))
        return;
    // Inches to mils, squared into circular mils: 10½ heavy, 0.1004 in, gives 100.4 squared,
    // 10080.16.
    const double d = v.XReg.toDouble() * 1000;
    v.XReg = Value(d * d);
    v.XLabel = baseText(x) + QChar(0xAB) + QStringLiteral(" (CMA)");
}

} // namespace

// The key entries pick the heavy or single table; the diameter's success flag is not used here.
void HalfHeavyDia(Host &h) { halfDiameter(h, kHeavy); }
void HalfSingleDia(Host &h) { halfDiameter(h, kSingle); }
void HalfHeavyCMA(Host &h) { halfArea(h, kHeavy); }
void HalfSingleCMA(Host &h) { halfArea(h, kSingle); }

} // namespace vel

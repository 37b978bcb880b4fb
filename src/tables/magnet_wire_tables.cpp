// Insulated magnet-wire diameters by gauge and insulation build, and the
// searches that find the gauge of a diameter.
#include "calc/calculator.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "tables/wiretables.h"

#include <cmath>

namespace vel {

namespace {

// Gauges -3 (0000) to 60.
constexpr float kSingle[] = {0.4726f, 0.4217f, 0.3764f, 0.3361f, 0.3002f, 0.2682f, 0.2397f, 0.2093f, 0.1867f, 0.1665f, 0.1485f, 0.1324f, 0.1181f, 0.1054f, 0.0941f, 0.084f, 0.075f, 0.0666f, 0.0594f, 0.0531f, 0.0475f, 0.0424f, 0.0379f, 0.0339f, 0.0303f, 0.027f, 0.0243f, 0.0217f, 0.0194f, 0.0173f, 0.0156f, 0.014f, 0.0126f, 0.0112f, 0.01f, 0.0091f, 0.0081f, 0.0072f, 0.0064f, 0.0058f, 0.0052f, 0.0047f, 0.0041f, 0.0037f, 0.0033f, 0.003f, 0.0026f, 0.0024f, 0.00205f, 0.00185f, 0.0017f, 0.0015f, 0.0013f, 0.0012f, 0.0011f, 0.001f, 0.00085f, 0.00075f, 0.0007f, 0.00065f, 0.000557f, 0.000507f, 0.000442f, 0.000402f};
// Indexed as gauge + 3 through lookUp's first of −3: gauge 10 reads kHeavy[13], 0.1061.
constexpr float kHeavy[] = {0.4726f, 0.4217f, 0.3764f, 0.3361f, 0.3002f, 0.2682f, 0.2397f, 0.2098f, 0.1872f, 0.1671f, 0.1491f, 0.1332f, 0.1189f, 0.1061f, 0.0948f, 0.0847f, 0.0757f, 0.0682f, 0.0609f, 0.0545f, 0.0488f, 0.0437f, 0.0391f, 0.0351f, 0.0314f, 0.0281f, 0.0253f, 0.0227f, 0.0203f, 0.0182f, 0.0164f, 0.0147f, 0.0133f, 0.0119f, 0.0108f, 0.0098f, 0.0088f, 0.0078f, 0.007f, 0.0063f, 0.0057f, 0.0051f, 0.0045f, 0.004f, 0.0036f, 0.0032f, 0.0029f, 0.0027f, 0.0023f, 0.0021f, 0.0019f, 0.0017f, 0.0015f, 0.0014f, 0.00129f, 0.00115f, 0.00103f, 0.00095f, 0.00087f, 0.00081f, 0.000557f, 0.000507f, 0.000442f, 0.000402f};
// Gauges 4 to 44.
constexpr float kTriple[] = {0.2125f, 0.1897f, 0.1695f, 0.1515f, 0.1354f, 0.1211f, 0.1083f, 0.097f, 0.0868f, 0.0777f, 0.0697f, 0.0624f, 0.056f, 0.0502f, 0.045f, 0.0404f, 0.0363f, 0.0326f, 0.0293f, 0.0263f, 0.0236f, 0.0213f, 0.0191f, 0.0172f, 0.0155f, 0.0139f, 0.0126f, 0.0113f, 0.0102f, 0.0092f, 0.0083f, 0.0075f, 0.0067f, 0.0061f, 0.0055f, 0.005f, 0.0045f, 0.0041f, 0.0037f, 0.0033f, 0.003f};
// Indexed as gauge − 4: gauge 4 reads 0.2148 and gauge 44 the last entry, 0.0032.
constexpr float kQuad[] = {0.2148f, 0.192f, 0.1717f, 0.1537f, 0.1377f, 0.1233f, 0.1106f, 0.0991f, 0.0888f, 0.0796f, 0.0715f, 0.0644f, 0.0577f, 0.052f, 0.0468f, 0.0422f, 0.0379f, 0.0342f, 0.0308f, 0.0279f, 0.0252f, 0.0228f, 0.0206f, 0.0185f, 0.0166f, 0.0152f, 0.0137f, 0.0124f, 0.0113f, 0.0102f, 0.0091f, 0.0082f, 0.0074f, 0.0067f, 0.006f, 0.0053f, 0.0047f, 0.0043f, 0.0038f, 0.0035f, 0.0032f};
// Band tops of the triple and quad searches, gauges 4 to 53.
constexpr float kTripleTops[] = {0.2125f, 0.1897f, 0.1688f, 0.1508f, 0.1348f, 0.1205f, 0.1076f, 0.0963f, 0.0861f, 0.0771f, 0.07f, 0.0627f, 0.0562f, 0.0504f, 0.0452f, 0.0406f, 0.0364f, 0.0326f, 0.0293f, 0.0264f, 0.0238f, 0.0214f, 0.0193f, 0.0173f, 0.0156f, 0.0142f, 0.0128f, 0.0114f, 0.0103f, 0.0092f, 0.0082f, 0.0074f, 0.0067f, 0.006f, 0.0054f, 0.0048f, 0.0043f, 0.0039f, 0.00345f, 0.0031f, 0.0028f, 0.0025f, 0.00225f, 0.00205f, 0.00187f, 0.00165f, 0.00155f, 0.0014f, 0.00135f, 0.0011f};
// Read by search as tops[g − 4], from gauge 53 at the end up to gauge 4 at the start; each value
// is the largest diameter its gauge takes.
constexpr float kQuadTops[] = {0.2148f, 0.192f, 0.1706f, 0.1525f, 0.1365f, 0.1221f, 0.1092f, 0.0978f, 0.0876f, 0.0785f, 0.0709f, 0.0638f, 0.0572f, 0.0515f, 0.0464f, 0.0418f, 0.0376f, 0.0339f, 0.0305f, 0.0277f, 0.025f, 0.0226f, 0.0204f, 0.0184f, 0.0165f, 0.0151f, 0.0136f, 0.0121f, 0.011f, 0.0099f, 0.0088f, 0.0079f, 0.0071f, 0.0065f, 0.0058f, 0.0051f, 0.0046f, 0.0041f, 0.0036f, 0.00325f, 0.003f, 0.00275f, 0.0025f, 0.00225f, 0.00208f, 0.0018f, 0.00169f, 0.00153f, 0.00143f, 0.00127f};

// Each count equals its gauge range (64 for −3..60, 41 for 4..44, 50 for 4..53), so an entry added
// or dropped fails to compile rather than shifting every gauge.
static_assert(std::size(kSingle) == 64 && std::size(kHeavy) == 64);
static_assert(std::size(kTriple) == 41 && std::size(kQuad) == 41);
static_assert(std::size(kTripleTops) == 50 && std::size(kQuadTops) == 50);

// Negative gauges print as their aught names; every other gauge, 0 included, prints as its number.
QString gaugeText(int n)
{
    switch (n) {
    case -1: return QStringLiteral("00");
    case -2: return QStringLiteral("000");
    case -3: return QStringLiteral("0000");
    default: return QString::number(n);
    }
}

// Fixed digits for a diameter of gauge n: finer wires show more decimals.
int tableDigits(double n, float d, bool fine)
{
    // A refused lookup (d of 0) shows no decimals; otherwise the count steps up with the gauge: 36
    // gives 2, 48 gives 3 only with fine set (2 without), 53 gives 4.
    if (d == 0)
        return 0;
    int digits = 0;
    if (n > 20) digits = 1;
    if (n > 31) digits = 2;
    if (fine && n > 44) digits = 3;
    if (fine && n > 52) digits = 4;
    return digits;
}

// Shared by the lookups: the message, cleared modifiers and an "Error" label that lookUp then
// leaves in place because d stays 0.
void rangeError(Host &h, const char *text)
{
    h.msgBox(QString::fromLatin1(text), Mb::Critical, QStringLiteral("Error!"));
    h.SetModifierIndicators(0);
    h.vp().XLabel = QStringLiteral("Error");
}

// Indexes table at n − first after checking first..last and returns 0 after the range message; the
// display digits are saved either way, and the label is set only for a found value.
float lookUp(Host &h, const char *proc, const float *table, int first, int last, int n, const char *rangeText,
             const QString &label, bool fine)
{
    h.vp().CurrentProc = QString::fromLatin1(proc);
    float d = 0;
    if (n < first || n > last)
        rangeError(h, rangeText);
    else
        d = table[n - first];
    h.calc().saveDisplay(tableDigits(n, d, fine));
    if (d != 0)
        h.vp().XLabel = label;
    return d;
}

// Whole millionths of an inch, so band edges compare as integers and a diameter equal to a top
// falls inside its band.
long long millionths(double d) { return std::llround(d * 1e6); }

// Bands from the finest gauge upward; gauge g holds the diameters from just
// above the next finer band's top to its own top.
float search(Host &h, double d, const float *tops, int firstGauge, int finest, int coarsest, double finestFrom,
             const char *rangeLine)
{
    // Negative diameters and those of 1 inch or more skip the search and go straight to the
    // message.
    if (d >= 0 && d < 1) {
        // Rounded half-even to six places first, so 0.00110049 becomes 1100.
        const long long x = millionths(roundHalfEven(d, 6));
        long long bottom = millionths(finestFrom);
        // Example, DiaToAwgTriple with 0.0012: gauge 53's band is 870..1100, so bottom becomes
        // 1101; gauge 52's top 0.00135 makes 1101..1350, which holds 1200, so 52 is returned.
        for (int g = finest; g >= coarsest; --g) {
            const long long top = millionths(singleToDouble(tops[g - firstGauge]));
            if (bottom <= x && x <= top)
                return float(g);
            // The next band starts one millionth above this top, so bands neither overlap nor
            // leave gaps.
            bottom = top + 1;
        }
    }
    // Reached for a diameter below finestFrom or above the coarsest top, as well as outside 0..1.
    h.msgBox(QString::fromLatin1(rangeLine) + QLatin1Char('\r') +
                 QStringLiteral("Contact magnet wire supplier for more information"),
             Mb::Critical, QStringLiteral("Error!"));
    h.SetModifierIndicators(0);
    h.vp().XLabel = QStringLiteral("Error");
    return 999;
}

} // namespace

// Prints the float with seven significant digits and reads that text back, so 0.0011f becomes the
// double 0.0011 instead of the slightly different value a plain widening gives.
double singleToDouble(float f)
{
    return valOf(QString::number(double(f), 'g', 7));
}

Value singleValue(float f)
{
    return Value(singleToDouble(f));
}

// fine is set here and in CMA, so gauges past 44 show three decimals and past 52 four.
float CMAsgl(Host &h, int16_t n)
{
    return lookUp(h, "CMAsgl", kSingle, -3, 60, n, "Number outside of range: -3 to 60",
                  QStringLiteral("CMAsgl(") + gaugeText(n) + QLatin1Char(')'), true);
}

float CMA(Host &h, const int16_t &n)
{
    return lookUp(h, "CMA", kHeavy, -3, 60, n, "Number outside of range: - 3 to 60",
                  QStringLiteral("CMAi(") + gaugeText(n) + QLatin1Char(')'), true);
}

float CMAtriple(Host &h, int16_t n)
{
    return lookUp(h, "CMAtriple", kTriple, 4, 44, n, "Number outside of range: 4 to 44",
                  QStringLiteral("CMAtriple(") + QString::number(n) + QLatin1Char(')'), false);
}

// Takes a float gauge, so it checks wholeness itself; 10.5 or 45 gets the range message and 0.
float CMAquad(Host &h, float n)
{
    // Only the exact whole gauges are in the table.
    const bool whole = n >= 4 && n <= 44 && n == std::floor(n);
    VarPub &v = h.vp();
    v.CurrentProc = QStringLiteral("CMAquad");
    float d = 0;
    if (!whole)
        rangeError(h, "Number outside of range: 4 to 44");
    else
        d = kQuad[int(n) - 4];
    // n is the float gauge, never above 44 here, so tableDigits gives at most 2.
    h.calc().saveDisplay(tableDigits(n, d, false));
    if (d != 0)
        v.XLabel = QStringLiteral("CMAquad(") + numToText(double(n)) + QLatin1Char(')');
    return d;
}

float DiaToAwgSingle(Host &h, double d)
{
    // The single diameters serve as their own band tops, as they fall steadily with gauge; all 64
    // gauges from 60 to −3 are searched.
    return search(h, d, kSingle, -3, 60, -3, 0.000328, "Diameter outside of range: 0.000328 to 0.4726 inches");
}

float DiaToAwgHeavy(Host &h, double d)
{
    // Searches heavy bands from gauge 56 up to 4 only, so the table's entries for 57 to 60 and for
    // gauges below 4 are never returned.
    return search(h, d, kHeavy, -3, 56, 4, 0.0006, "Diameter outside of range: 0.0006 to 0.2098 inches");
}

float DiaToAwgTriple(Host &h, double d)
{
    // Triple and quad searches use their own tops tables, which reach gauge 53, beyond the 44 of
    // the diameter tables.
    return search(h, d, kTripleTops, 4, 53, 4, 0.00087, "Diameter outside of range: 0.00087 to 0.2125 inches");
}

float DiaToAwgQuad(Host &h, double d)
{
    return search(h, d, kQuadTops, 4, 53, 4, 0.00097, "Diameter outside of range: 0.00097 to 0.2148 inches");
}

} // namespace vel

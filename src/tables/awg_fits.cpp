// Gauge of a magnet wire from its insulated area in circular mils, one
// fitted curve per insulation build.
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "tables/wiretables.h"

#include <cmath>

namespace vel {

namespace {

// Shows the refusal in a box titled No Data and returns 0, which each fit passes straight back as
// its gauge; the AWG key reads a gauge of exactly 0 as No Data. With clearX the X register is also
// set to 0: the single and heavy fits ask for that, the triple and quad fits do not.
float noData(Host &h, const char *text, bool clearX)
{
    h.msgBox(QString::fromLatin1(text), Mb::NoIcon, QStringLiteral("No Data"));
    if (clearX)
        h.vp().XReg = Value(0);
    return 0;
}

const char *const kTripleLow = "Data not available for AWG numbers less than 4, use Single Build Insulation.";
const char *const kTripleHigh =
    "Data not available for AWG numbers greater than 44, use Heavy or Single Build Insulation.";

} // namespace

// Piecewise fit over 0.145 to 250000 circular mils: logarithmic segments, with fifth-degree
// polynomials between 0.36205 and 1.95 and between 4.92 and 24.44. For example 1000 takes the
// 176.4 segment: -4.4690818 × ln 1000 + 51.513073 ≈ 20.64.
float AwgSingleFit(Host &h, float x)
{
    if (x > 250000.0f || x < 0.145f)
        return noData(h, "Outside of range (AWG 0000 to 60).", true);
    const double X = x;
    const double lnx = std::log(X);
    if (x > 6300.0f)
        return float(-4.318742f * lnx + 50.22756f);
    if (x >= 176.4f)
        return float(-4.4690818f * lnx + 51.513073f);
    if (x >= 24.44f)
        return float(-4.4986834f * lnx + 51.7775f);
    if (x >= 4.92f) {
        // The terms up to the cube are rounded to single before the fourth and fifth powers are
        // added in double, and that rounding stays in the result.
        const float head = float(66.6445 - 8.9853 * X + 1.36687 * X * X - 0.106274 * X * X * X);
        return float(head + 0.0040089 * std::pow(X, 4) - 5.82e-5 * std::pow(X, 5));
    }
    if (x >= 1.95f)
        return float(-4.7426167f * lnx + 51.830795f);
    if (x >= 0.36205f) {
        const float head = float(80.9 - 119.4 * X + 206.42 * X * X - 178.53 * X * X * X);
        return float(head + 74.73 * std::pow(X, 4) - 12.15 * std::pow(X, 5));
    }
    return float(-4.55f * lnx + 51.7f);
}

// Each segment runs from the previous bound up to, but not including, its own. For example 10
// takes the segment below 14: 55.53449 × 10^-0.11822 ≈ 42.30.
float AwgHeavyFit(Host &h, float x)
{
    if (x > 49500.0f)
        return noData(h, "AWG number is less than 4, use Single Build Insulation.", true);
    if (x < 0.62f)
        return noData(h, "AWG number is greater than 56, use Single Build Insulation.", true);
    const double X = x;
    if (x < 1.8f)
        return float(1.350559 / (X * X) + 54.47693 - 2.43937 * X);
    if (x < 4.0f)
        return float((95 + 200.5382 * X) / (1 + 4.38634 * X + 0.046935 * X * X));
    if (x < 7.83f)
        return float(53.46817f * std::pow(X, double(-0.10013f)));
    if (x < 14.0f)
        return float(55.53449f * std::pow(X, double(-0.11822f)));
    if (x < 157.7f)
        return float(46.03851f - 31.750177f * std::exp(-5.021565f * std::pow(X, double(-0.39923678f))));
    return float(2207.5f - 2678.7f * std::exp(-0.21797f * std::pow(X, double(-0.010275f))));
}

float AwgTripleFit(Host &h, float x)
{
    if (x > 50600.0f)
        return noData(h, kTripleLow, false);
    if (x < 7.94f)
        return noData(h, kTripleHigh, false);
    const double p = std::pow(double(x), double(0.063506f));
    const float g = float((215.34532f - 102.86f * p) / (p + 1.07105f));
    // Only this fit rounds itself, half to even at one decimal; the single fit is rounded by the
    // AWG key, and the heavy and quad fits are not rounded.
    return float(roundHalfEven(singleToDouble(g), 1));
}

float AwgQuadFit(Host &h, float x)
{
    if (x > 52100.0f)
        return noData(h, "Data not available for AWG numbers less than 4, use Single Build Insulation.", false);
    if (x < 9.33f)
        return noData(h, kTripleHigh, false);
    const double X = x;
    if (x < 24.8f)
        return float(1 / (0.015979601 + 0.0029069199 * std::log(X)));
    if (x < 141.5f)
        return float(56.7 * std::pow(0.99965, X) * std::pow(X, -0.10865645));
    return float(70.6 - 118.4 * std::exp(-1.927 * std::pow(X, -0.1125)));
}

} // namespace vel

// The arc solver. It works in radians whatever the angle mode, with the
// calculator's 15-digit pi.
#include "engineering/arcsolver.h"

#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"

#include <cmath>
#include <numbers>

namespace vel {

namespace {

double angleIn(const VarPub &v, double a)
{
    if (!v.DegMode)
        return a;
    return MathFunctions::DegToRad(v.GradMode ? a * 36 / 40 : a);
}

double angleOut(const VarPub &v, double theta)
{
    if (!v.DegMode)
        return theta;
    const double deg = MathFunctions::RadToDeg(theta);
    return v.GradMode ? deg * 10 / 9 : deg;
}

std::nullopt_t entryError(Host &h, const QString &text)
{
    h.msgBox(text, Mb::Critical, QStringLiteral("Entry Error!"));
    return std::nullopt;
}

// The sine and cosine of half an angle given in the angle mode. Degrees and
// grads are reduced by whole and quarter turns exactly, so that a semicircle
// has a cosine of 0 and an arc near a whole turn keeps every digit.
void halfSinCos(const VarPub &v, double angle, double &s, double &c)
{
    if (!v.DegMode) {
        s = std::sin(angle / 2), c = std::cos(angle / 2);
        return;
    }
    if (v.GradMode)
        MathFunctions::SinCosGrads(angle / 2, s, c);
    else
        MathFunctions::SinCosDegrees(angle / 2, s, c);
}

// An angle in radians of a whole turn or more. Within rounding of a whole
// turn counts, since no typed number is 2 pi exactly.
bool pastWholeTurn(double theta) { return theta / (2 * std::numbers::pi) > 1 - 1e-12; }

// An angle in the angle mode that is no arc: 0 or less, or a whole turn or
// more. Judged before the angle is converted, which overflows past 5.7e307
// degrees.
bool noArcAngle(const VarPub &v, double angle)
{
    if (!(angle > 0))
        return true;
    return v.DegMode ? angle >= (v.GradMode ? 400 : 360) : pastWholeTurn(angle);
}

QString wholeTurn(const VarPub &v)
{
    return !v.DegMode ? QStringLiteral("2 pi rad") : v.GradMode ? QStringLiteral("400 grad") : QStringLiteral("360 deg");
}

// The segment of a minor arc, r^2 (theta - sin theta) / 2, with theta - sin
// theta by its series where the two nearly cancel (a flat arc).
double minorSegment(double r, double theta, double sinHalf, double cosHalf)
{
    if (theta >= 1)
        return r * (r * (theta - 2 * sinHalf * cosHalf)) / 2;
    // theta^3 (1/3! - theta^2/5! + theta^4/7! - ...)
    const double t2 = theta * theta;
    double term = 1.0 / 6, sum = 0;
    for (int n = 3; std::fabs(term) > 1e-18 * sum; n += 2) {
        sum += term;
        term *= -t2 / ((n + 1) * (n + 2));
    }
    const double s = r * theta;
    return s * s * theta * sum / 2;
}

// sin(t / 2) / (t / 2), falling from 1 to 2 / pi over 0 < t <= pi.
double chordRatio(double t) { return std::sin(t / 2) / (t / 2); }

} // namespace

double arcAngleFromRatio(Host &h, double k)
{
    double theta = 0;
    bool narrow = false;
    if (k > 0.671)
        theta = 2.96;
    else if (k > 0.654)
        theta = 3.054;
    else if (k > 0.63662)
        theta = 3.124, narrow = true;
    else
        theta = kPi15, narrow = true;

    double f = 0.99;
    bool haveX = false;
    double X = 0;
    auto shrink = [&f] {
        const double next = std::sqrt(f);
        const bool moved = next != f;
        f = next;
        return moved;
    };
    for (int step = 0; step < 100000; ++step) {
        if (haveX && X == theta)
            break;
        const double half = k * theta / 2;
        bool moved = true;
        if (half > 1) {
            if (narrow) {
                theta *= f;
                moved = shrink();
            } else {
                theta *= 0.9;
            }
        } else {
            X = 2 * MathFunctions::ArcSin(h, half);
            haveX = true;
            if (X > theta)
                theta *= f;
            if (X < theta) {
                theta /= f;
                moved = shrink();
            }
        }
        if (f >= 1 || !moved)
            break;
    }
    // Where the steps could not climb back to the angle, bisection finds it.
    if (std::fabs(chordRatio(theta) - k) > 1e-12) {
        double lo = 1e-9, hi = kPi15;
        for (int step = 0; step < 200 && lo < hi; ++step) {
            const double mid = (lo + hi) / 2;
            if (mid == lo || mid == hi)
                break;
            (chordRatio(mid) > k ? lo : hi) = mid;
        }
        theta = (lo + hi) / 2;
    }
    return theta;
}

std::optional<ArcValues> SolveArc(Host &h, uint8_t pair, double first, double second, int *badRow)
{
    const VarPub &v = h.vp();
    ArcValues values{};
    double ab = 0, r = 0, theta = 0, s = 0, angle = 0;
    switch (pair) {
    case RAngle:
        r = first, angle = second;
        values[1] = first, values[2] = second;
        break;
    case ABr:
        ab = first, r = second;
        values[0] = first, values[1] = second;
        break;
    case ABAngle:
        ab = first, angle = second;
        values[0] = first, values[2] = second;
        break;
    case Rs:
        r = first, s = second;
        values[1] = first, values[3] = second;
        break;
    case ABs:
        ab = first, s = second;
        values[0] = first, values[3] = second;
        break;
    case AngleS:
        angle = first, s = second;
        values[2] = first, values[3] = second;
        break;
    default: return std::nullopt;
    }
    // The sine and cosine of half the angle give the chord and the triangle.
    double sinHalf = 0, cosHalf = 1;
    const bool hasAngle = pair == RAngle || pair == ABAngle || pair == AngleS;
    // Inputs that give no arc: a length is more than 0, the angle less
    // than a whole turn.
    auto refuse = [&](int row, const QString &text) {
        if (badRow)
            *badRow = row;
        return entryError(h, text);
    };
    const bool hasAB = pair == ABr || pair == ABAngle || pair == ABs;
    const bool hasR = pair == RAngle || pair == ABr || pair == Rs;
    const bool hasS = pair == Rs || pair == ABs || pair == AngleS;
    if (hasAB && !(ab > 0))
        return refuse(0, QStringLiteral("'AB' must be greater than 0!"));
    if (hasR && !(r > 0))
        return refuse(1, QStringLiteral("'r' must be greater than 0!"));
    if (hasAngle && noArcAngle(v, angle))
        return refuse(2, QStringLiteral("'\u00d8' must be greater than 0 and less than a whole turn, %1!").arg(wholeTurn(v)));
    if (hasS && !(s > 0))
        return refuse(3, QStringLiteral("'s' must be greater than 0!"));
    if (hasAngle) {
        theta = angleIn(v, angle);
        halfSinCos(v, angle, sinHalf, cosHalf);
    }

    switch (pair) {
    case RAngle:
        ab = 2 * r * sinHalf;
        values[0] = ab;
        break;
    case ABr: {
        const double x = ab / (2 * r);
        if (x > 1)
            return refuse(-1, QStringLiteral("'AB' must not be longer than the diameter, 2 x 'r'!"));
        theta = 2 * MathFunctions::ArcSin(h, x);
        sinHalf = x;
        cosHalf = std::sqrt((1 - x) * (1 + x));
        values[2] = angleOut(v, theta);
        break;
    }
    case ABAngle:
        r = ab / (2 * sinHalf);
        values[1] = r;
        break;
    case Rs:
        theta = s / r;
        if (pastWholeTurn(theta))
            return refuse(-1, QStringLiteral("'s' must be shorter than the circle, 2 pi x 'r'!"));
        sinHalf = std::sin(theta / 2), cosHalf = std::cos(theta / 2);
        values[2] = angleOut(v, theta);
        ab = 2 * r * sinHalf;
        values[0] = ab;
        break;
    case ABs: {
        const double k = ab / s;
        if (k >= 1)
            return refuse(-1, QStringLiteral("'s' must be greater than 'AB'!"));
        if (k < 0.636619772367581) {
            if (badRow)
                *badRow = -1;
            h.msgBox(QString::fromUtf8("Angle greater than 180\u00b0"), Mb::Critical, QStringLiteral("Not supported!"));
            return std::nullopt;
        }
        theta = arcAngleFromRatio(h, k);
        sinHalf = std::sin(theta / 2), cosHalf = std::cos(theta / 2);
        values[2] = angleOut(v, theta);
        r = s / theta;
        values[1] = r;
        break;
    }
    case AngleS:
        r = s / theta;
        values[1] = r;
        ab = 2 * r * sinHalf;
        values[0] = ab;
        break;
    default: break;
    }
    if (pair == RAngle || pair == ABr || pair == ABAngle) {
        s = r * theta;
        values[3] = s;
    }
    const double sector = r * (r * theta) / 2;
    const double triangle = std::fabs(r * (r * sinHalf * cosHalf));
    const double segment = theta > kPi15 ? sector + triangle
                           : theta > 0    ? minorSegment(r, theta, sinHalf, cosHalf)
                                          : sector - triangle;
    values[4] = sector;
    values[5] = triangle;
    values[6] = segment;
    for (double d : {sector, triangle, segment, ab, r, theta, s})
        if (!std::isfinite(d)) {
            if (badRow)
                *badRow = -1;
            h.msgBox(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical,
                     QStringLiteral("Entry Error!"));
            return std::nullopt;
        }
    return values;
}

} // namespace vel

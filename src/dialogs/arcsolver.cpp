// The arc solver. It works in radians whatever the angle mode, with the
// calculator's 15-digit pi.
#include "dialogs/arcsolver.h"

#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"

#include <cmath>

namespace vel {

namespace {

// Converts an angle in the current mode to radians. Grads become degrees as a × 36 / 40: 100 grad
// gives 90 degrees, which gives pi/2. Radian mode passes the value through unchanged.
double angleIn(const VarPub &v, double a)
{
    if (!v.DegMode)
        return a;
    return MathFunctions::DegToRad(v.GradMode ? a * 36 / 40 : a);
}

// The inverse of angleIn: pi/2 gives 90 degrees, and in grad mode 90 × 10 / 9 = 100.
double angleOut(const VarPub &v, double theta)
{
    if (!v.DegMode)
        return theta;
    const double deg = MathFunctions::RadToDeg(theta);
    return v.GradMode ? deg * 10 / 9 : deg;
}

// Returns false so that a caller can write `return entryError(...)`.
bool entryError(Host &h, const char *text)
{
    h.msgBox(QString::fromUtf8(text), Mb::Critical, QStringLiteral("Entry Error!"));
    return false;
}

// sin(t / 2) / (t / 2), falling from 1 to 2 / pi over 0 < t <= pi.
double chordRatio(double t) { return std::sin(t / 2) / (t / 2); }

} // namespace

// Solves sin(t/2)/(t/2) = k for t, with k = AB / s. Since AB = 2r sin(t/2) and s = r t, the angle
// satisfies t = 2 asin(k t / 2); the loop iterates that. Example: a half circle has AB = 2r and s
// = pi r, so k = 2/pi ≈ 0.63662 and t = pi. The starting guess depends on which band k falls in;
// the two bands nearest pi step more narrowly.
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
    // Takes the square root of f, moving the step factor towards 1. It reports false once the
    // square root no longer changes f, which ends the loop.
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
        // When k t / 2 is above 1, asin is undefined, so the angle is reduced instead of iterated.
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

// The first switch stores the given values in the rows they came from (the angle in the units it
// was typed in) and takes the angle in radians for the maths.
bool SolveArc(Host &h, uint8_t pair, double first, double second)
{
    VarPub &v = h.vp();
    auto &values = v.dialog.DialogValues;
    double ab = 0, r = 0, theta = 0, s = 0;
    const double kTurn = 2 * kPi15;
    // True when t is within 1e-12 of a whole number of turns. Example: 360 degrees is 2 pi,
    // exactly 1 turn, so it is refused, and so is 0.
    auto wholeTurns = [&](double t) {
        const double turns = t / kTurn;
        return std::fabs(turns - std::round(turns)) < 1e-12;
    };
    switch (pair) {
    case RAngle:
        r = first, theta = angleIn(v, second);
        values[1] = Value(first), values[2] = Value(second);
        break;
    case ABr:
        ab = first, r = second;
        values[0] = Value(first), values[1] = Value(second);
        break;
    case ABAngle:
        ab = first, theta = angleIn(v, second);
        values[0] = Value(first), values[2] = Value(second);
        break;
    case Rs:
        r = first, s = second;
        values[1] = Value(first), values[3] = Value(second);
        break;
    case ABs:
        ab = first, s = second;
        values[0] = Value(first), values[3] = Value(second);
        break;
    case AngleS:
        theta = angleIn(v, first), s = second;
        values[2] = Value(first), values[3] = Value(second);
        break;
    default: return false;
    }
    // Inputs that give no arc, and would divide by zero.
    const bool hasR = pair == RAngle || pair == ABr || pair == Rs;
    const bool hasAngle = pair == RAngle || pair == ABAngle || pair == AngleS;
    const bool hasS = pair == Rs || pair == ABs || pair == AngleS;
    if (hasR && r == 0)
        return entryError(h, "'r' must not be 0!");
    if (hasS && s == 0)
        return entryError(h, "'s' must not be 0!");
    if (hasAngle && wholeTurns(theta))
        return entryError(h, "The angle must not be 0 or a whole turn!");

    switch (pair) {
    case RAngle:
        ab = 2 * r * std::sin(theta / 2);
        v.dialog.DialogResult1 = values[0] = Value(ab);
        break;
    case ABr:
        // A chord longer than the diameter has no arc. ArcSin is called only for the range message
        // it shows.
        if (std::fabs(ab / (2 * r)) > 1) {
            MathFunctions::ArcSin(h, ab / (2 * r)); // its range message
            return false;
        }
        // asin gives at most pi/2, so this case always yields an angle of at most pi.
        theta = 2 * MathFunctions::ArcSin(h, ab / (2 * r));
        v.dialog.DialogResult1 = values[2] = Value(angleOut(v, theta));
        break;
    case ABAngle:
        r = ab / (2 * std::sin(theta / 2));
        v.dialog.DialogResult1 = values[1] = Value(r);
        break;
    case Rs:
        theta = s / r;
        v.dialog.DialogResult1 = values[2] = Value(angleOut(v, theta));
        ab = 2 * s * std::sin(theta / 2) / theta;
        v.dialog.DialogResult2 = values[0] = Value(ab);
        break;
    case ABs: {
        const double k = ab / s;
        // k below 2/pi means the arc is more than half a circle, which arcAngleFromRatio does not
        // cover.
        if (k >= 1)
            return entryError(h, "'s' must be greater than 'AB'!");
        if (k < 0.636619772367581) {
            h.msgBox(QString::fromUtf8("Angle greater than 180\u00b0"), Mb::Critical, QStringLiteral("Not supported!"));
            return false;
        }
        theta = arcAngleFromRatio(h, k);
        v.dialog.DialogResult1 = values[2] = Value(angleOut(v, theta));
        r = s / theta;
        v.dialog.DialogResult2 = values[1] = Value(r);
        break;
    }
    case AngleS:
        r = s / theta;
        v.dialog.DialogResult1 = values[1] = Value(r);
        ab = 2 * r * std::sin(theta / 2);
        v.dialog.DialogResult2 = values[0] = Value(ab);
        break;
    default: break;
    }
    // These three pairs do not give s, so it is found from r and the angle.
    if (pair == RAngle || pair == ABr || pair == ABAngle) {
        s = r * theta;
        v.dialog.DialogResult2 = values[3] = Value(s);
    }
    const double sector = r * r * theta / 2;
    const double triangle = std::fabs(r * r * std::sin(theta) / 2);
    // Beyond pi, the chord's triangle lies outside the segment, so its area is added to the sector
    // instead of subtracted. Example: r = 1 and t = pi/2 give a sector of 0.785398, a triangle of
    // 0.5 and a segment of 0.285398.
    const double segment = theta <= kPi15 ? sector - triangle : sector + triangle;
    values[4] = Value(sector);
    values[5] = Value(triangle);
    values[6] = Value(segment);
    for (double d : {sector, triangle, segment, ab, r, theta, s})
        if (!std::isfinite(d)) {
            h.msgBox(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical,
                     QStringLiteral("Entry Error!"));
            return false;
        }
    // x gets the segment area, the last of the results.
    v.XReg = Value(segment);
    return true;
}

} // namespace vel

// The oblique and right triangle keys of the Trigonometry keypad. Both collect
// one part per press in the shared triangle doubles and solve as soon as the
// parts given fix the triangle.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "platform/platform.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

#include <algorithm>
#include <cmath>

namespace vel {

using namespace keys;
using namespace MathFunctions;

namespace {


enum class Angle { Rad, Deg, Grad };

Angle angleMode(const VarPub &v)
{
    // With degree mode off the angles are radians whatever GradMode holds.
    if (!v.DegMode)
        return Angle::Rad;
    return v.GradMode ? Angle::Grad : Angle::Deg;
}

// The three triangle angles from the angle mode to radians, in place.
void RadAngles(VarPub &v)
{
    for (double *a : {&v.tri.TriAngle1, &v.tri.TriAngle2, &v.tri.TriAngle3}) {
        switch (angleMode(v)) {
        case Angle::Rad: break;
        case Angle::Deg: *a = DegToRad(*a); break;
        // Grads become degrees first: 100 grad × 0.9 = 90°, which then becomes π/2.
        case Angle::Grad: *a = DegToRad(*a * 0.9); break;
        }
    }
}

double toAngleMode(const VarPub &v, double r)
{
    switch (angleMode(v)) {
    case Angle::Rad: return r;
    case Angle::Deg: return RadToDeg(r);
    // The inverse of RadAngles: π/2 gives 90°, then 90 × 40 / 36 = 100 grad.
    case Angle::Grad: return RadToDeg(r) * 40 / 36;
    }
    return r;
}

// The stack back to where it stood before the set's first operand; never
// below the empty mark.
void dropSet(Host &h, int16_t savedDepth)
{
    // Example: a saved depth of 4 cuts the stack to 3; a saved depth of 1 still cuts to 1.
    h.calc().cutTo(std::max(1, savedDepth - 1));
}

// Working parts of the oblique solver's cases.
struct Work {
    // alpha, beta and gamma lie opposite sideA, sideB and sideC, as the law of sines in
    // TriTwoAnglesSide uses them.
    double alpha = 0, beta = 0, gamma = 0;
    double sideA = 0, sideB = 0, sideC = 0;
};

// ArcSin or ArcCos has refused its argument (and said so): the parts make no
// triangle, and solving stops there.
struct NoTriangle {};

double arcSin(Host &h, Work &, double x)
{
    // AuxDouble is cleared before the call and read as the refusal flag after it.
    h.vp().AuxDouble = 0;
    const double r = ArcSin(h, x);
    if (h.vp().AuxDouble == 1)
        throw NoTriangle{};
    return r;
}

double arcCos(Host &h, Work &, double x)
{
    // A flag of 1 left in AuxDouble turns into NoTriangle.
    const double r = ArcCos(h, x);
    if (h.vp().AuxDouble == 1)
        throw NoTriangle{};
    return r;
}

void TriangleAngles(Host &h, Work &w)
{
    VarPub &v = h.vp();
    const double s1 = v.tri.TriSide1, s2 = v.tri.TriSide2, s3 = v.tri.TriSide3;
    // Half-angle formulas from the semi-perimeter: sides 3, 4 and 5 give s 6, TriAngle3
    // 2·acos(√(12/15)) ≈ 0.927 rad (53.13°), TriAngle2 2·acos(√(18/20)) ≈ 36.87° and TriAngle1
    // 90°, opposite S2, S1 and S3 in turn.
    const double s = (s2 + s1 + s3) / 2;
    v.tri.TriAngle3 = 2 * arcCos(h, w, vb::Sqr(vb::Div(s * (s - s2), s3 * s1)));
    v.tri.TriAngle2 = 2 * arcCos(h, w, vb::Sqr(vb::Div(s * (s - s1), s3 * s2)));
    // arcCos(-cos θ) equals π - θ for θ from 0 to π, so this is the angle the other two leave.
    v.tri.TriAngle1 = arcCos(h, w, -std::cos(v.tri.TriAngle2 + v.tri.TriAngle3));
}

double TriLawOfCosines(double p, double q, double angle)
{
    // Third side from two sides and the angle between them: 3, 4 and π/2 give 5.
    return vb::Sqr(vb::Pow(q, 2) + vb::Pow(p, 2) - 2 * p * q * std::cos(angle));
}

void TriThirdAngle(Host &h, Work &w)
{
    // gamma = π - (alpha + beta), e.g. 1 and 1.5 give 0.6416.
    w.gamma = arcCos(h, w, -std::cos(w.alpha + w.beta));
}

void TriTwoAnglesSide(Host &h, Work &w)
{
    w.beta = arcCos(h, w, -std::cos(w.alpha + w.gamma));
    // Law of sines for c; then a = b·cos gamma + c·cos beta by the projection formula.
    w.sideC = vb::Checked(vb::Div(std::sin(w.gamma), std::sin(w.beta)) * w.sideB);
    w.sideA = std::cos(w.beta) * w.sideC + std::cos(w.gamma) * w.sideB;
}

void TriLawOfSines(Host &h, Work &w)
{
    VarPub &v = h.vp();
    switch (angleMode(v)) {
    case Angle::Rad: break;
    // Only beta, the one angle given in these cases, is converted here, since solveTriangle skips
    // RadAngles for them.
    case Angle::Deg: w.beta = DegToRad(w.beta); break;
    case Angle::Grad: w.beta = DegToRad(w.beta * 36 / 40); break;
    }
    if (!v.tri.TriSecondSolution) {
        // Example: beta 30°, b 3 and c 4 give sin gamma = 4/3 × 0.5, gamma ≈ 41.81° and alpha ≈
        // 108.19°.
        w.gamma = arcSin(h, w, vb::Div(w.sideC, w.sideB) * std::sin(w.beta));
        w.alpha = arcCos(h, w, -std::cos(w.beta + w.gamma));
        // With c longer than b a second triangle exists, and the flag tells TriangleSolver to
        // solve again.
        if (w.sideC > w.sideB)
            v.tri.TriSecondSolution = true;
    } else {
        v.tri.TriSecondSolution = false;
        // The second pass reads gamma as the first pass left it in the same Work and takes π minus
        // it: 138.19° and alpha 11.81° in the example.
        w.gamma = arcCos(h, w, -std::cos(w.gamma));
        w.alpha = arcCos(h, w, -std::cos(w.beta + w.gamma));
    }
}

bool isTriangleSum(int sum)
{
    // Each part adds its code (S1 1, S2 2, S3 4, A1 8, A2 16, A3 32); these are the sums of three
    // parts that solveTriangle has a case for.
    static constexpr int sums[] = {7, 11, 22, 37, 26, 41, 52, 25, 28, 42, 44, 49, 50, 13, 14, 19, 21, 35, 38};
    return std::find(std::begin(sums), std::end(sums), sum) != std::end(sums);
}

// Solves the case named by the code sum; all angles end in radians.
void solveTriangle(Host &h, Work &w)
{
    VarPub &v = h.vp();
    double &s1 = v.tri.TriSide1, &s2 = v.tri.TriSide2, &s3 = v.tri.TriSide3;
    double &a1 = v.tri.TriAngle1, &a2 = v.tri.TriAngle2, &a3 = v.tri.TriAngle3;
    const int sum = v.tri.TriCodeSum;
    // These six sums are side, side, angle; TriLawOfSines converts their one angle itself.
    const bool ssa = sum == 13 || sum == 14 || sum == 19 || sum == 21 || sum == 35 || sum == 38;
    if (!ssa)
        RadAngles(v);

    // Two angles and the side between them or beside them.
    auto twoAngles = [&](double alpha, double gamma, double side, double &beta, double &c, double &a) {
        w.alpha = alpha;
        w.gamma = gamma;
        w.sideB = side;
        TriTwoAnglesSide(h, w);
        beta = w.beta;
        c = w.sideC;
        a = w.sideA;
    };
    auto thirdAngle = [&](double alpha, double beta, double side, double &third, double &c, double &a) {
        w.alpha = alpha;
        w.beta = beta;
        w.sideB = side;
        TriThirdAngle(h, w);
        third = w.gamma;
        TriTwoAnglesSide(h, w);
        c = w.sideC;
        a = w.sideA;
    };
    auto lawOfSines = [&](double angle, double b, double c) {
        w.beta = angle;
        w.sideB = b;
        w.sideC = c;
        TriLawOfSines(h, w);
    };

    switch (sum) {
    case 7: TriangleAngles(h, w); break;
    // The given angle lies between the two given sides; once the third side is known,
    // TriangleAngles recomputes all three angles, the given one included.
    case 11: s3 = TriLawOfCosines(s1, s2, a1); TriangleAngles(h, w); break;
    case 22: s1 = TriLawOfCosines(s2, s3, a2); TriangleAngles(h, w); break;
    case 37: s2 = TriLawOfCosines(s3, s1, a3); TriangleAngles(h, w); break;
    // Arguments: the two given angles and the given side, then the angle and the two sides to fill
    // in.
    case 26: twoAngles(a2, a1, s2, a3, s3, s1); break;
    case 41: twoAngles(a1, a3, s1, a2, s2, s3); break;
    case 52: twoAngles(a3, a2, s3, a1, s1, s2); break;
    // thirdAngle finds the missing angle, then TriTwoAnglesSide recomputes beta from alpha and
    // gamma before the two sides.
    case 25: thirdAngle(a1, a2, s1, a3, s2, s3); break;
    case 28: thirdAngle(a2, a1, s3, a3, s2, s1); break;
    case 42: thirdAngle(a1, a3, s2, a2, s1, s3); break;
    case 44: thirdAngle(a3, a1, s3, a2, s1, s2); break;
    case 49: thirdAngle(a3, a2, s1, a1, s3, s2); break;
    case 50: thirdAngle(a2, a3, s2, a1, s3, s1); break;
    case 13:
        lawOfSines(a1, s3, s1);
        // The solver's names map back to the triangle's parts, and the last side comes from the
        // law of cosines.
        a1 = w.beta, a2 = w.gamma, a3 = w.alpha;
        s2 = TriLawOfCosines(s1, s3, a3);
        break;
    case 14:
        lawOfSines(a1, s3, s2);
        a1 = w.beta, a3 = w.gamma, a2 = w.alpha;
        s1 = TriLawOfCosines(s2, s3, a2);
        break;
    case 19:
        lawOfSines(a2, s1, s2);
        a2 = w.beta, a3 = w.gamma, a1 = w.alpha;
        s3 = TriLawOfCosines(s1, s2, a1);
        break;
    case 21:
        lawOfSines(a2, s1, s3);
        a2 = w.beta, a1 = w.gamma, a3 = w.alpha;
        s2 = TriLawOfCosines(s1, s3, a3);
        break;
    case 35:
        lawOfSines(a3, s2, s1);
        a3 = w.beta, a2 = w.gamma, a1 = w.alpha;
        s3 = TriLawOfCosines(s1, s2, a1);
        break;
    case 38:
        lawOfSines(a3, s2, s3);
        a3 = w.beta, a1 = w.gamma, a2 = w.alpha;
        s1 = TriLawOfCosines(s2, s3, a2);
        break;
    default: break;
    }
}

// Enters the parts not given and leaves the area in x.
void enterTriangle(Host &h)
{
    VarPub &v = h.vp();
    h.calc().pushResult(v.XReg, v.XLabel);
    // A3 in radians, kept before the angles go back to the angle mode, for the area below.
    const float keptA3 = float(v.tri.TriAngle3);
    dropSet(h, v.tri.TriSavedDepth);
    v.tri.TriAngle1 = toAngleMode(v, v.tri.TriAngle1);
    v.tri.TriAngle2 = toAngleMode(v, v.tri.TriAngle2);
    v.tri.TriAngle3 = toAngleMode(v, v.tri.TriAngle3);
    // Half the product of S1 and S3 and the sine of A3 between them: 3, 5 and 53.13° give 6.
    const float area = float(v.tri.TriSide1 * 0.5 * v.tri.TriSide3 * std::sin(double(keptA3)));
    h.calc().saveDisplay(3);
    const struct {
        int code;
        const char *name;
        double value;
    } parts[] = {{1, "S1", v.tri.TriSide1}, {2, "S2", v.tri.TriSide2}, {4, "S3", v.tri.TriSide3},
                 {8, "A1", v.tri.TriAngle1}, {16, "A2", v.tri.TriAngle2}, {32, "A3", v.tri.TriAngle3}};
    for (const auto &p : parts) {
        // A part whose code bit is in the sum was given and is not entered again.
        if (v.tri.TriCodeSum & p.code)
            continue;
        // The prefix marks the second solution's parts.
        enterExtra(h, p.value, v.tri.TriLabelPrefix + QLatin1String(p.name));
    }
    setResult(v, double(area), v.tri.TriLabelPrefix + QStringLiteral("Area"));
}

} // namespace

void TriangleSolver(Host &h, int16_t &button)
{
    VarPub &v = h.vp();
    if (keys::takeReset(v, ResetBit::Triangle)) {
        v.tri.TriCodeSum = 0;
        v.tri.TriSavedDepth = 0;
    }
    // An x of 0 drops any set in progress before this press is counted.
    if (xValue(v) == 0) {
        v.tri.TriCodeSum = 0;
        v.tri.TriSavedDepth = 0;
    }
    // Recorded at the first press of a set, for dropSet once it is solved.
    if (v.tri.TriSavedDepth == 0)
        v.tri.TriSavedDepth = h.calc().depth();
    if (v.ShiftState >= 2) {
        noFunction(v);
        return;
    }

    const double x = xValue(v);
    const struct {
        int index;
        double *part;
        const char *label;
        int code;
    } operands[] = {{11, &v.tri.TriSide1, "S1", 1}, {12, &v.tri.TriAngle1, "A1", 8}, {23, &v.tri.TriSide2, "S2", 2},
                    {24, &v.tri.TriAngle2, "A2", 16}, {5, &v.tri.TriSide3, "S3", 4}, {6, &v.tri.TriAngle3, "A3", 32}};
    // A button that is no part keeps button + ShiftState as its code; a part is stored from x with
    // its bit code, e.g. button 11 with Shift gives 12, A1, code 8.
    int code = button + v.ShiftState;
    for (const auto &o : operands) {
        if (o.index == button + v.ShiftState) {
            *o.part = x;
            v.XLabel = QLatin1String(o.label);
            code = o.code;
        }
    }
    // The code goes back to the caller through button.
    button = int16_t(code);
    // The sum is held in a uint8_t, so a sum above 255 raises an overflow rather than wrapping.
    if (v.tri.TriCodeSum + code > 255)
        raise(ErrOverflow);
    v.tri.TriCodeSum = uint8_t(v.tri.TriCodeSum + code);
    // Until the parts fix a triangle, the press only stores x with its label.
    if (!isTriangleSum(v.tri.TriCodeSum))
        return;

    Work w;
    // Cleared so that only TriLawOfSines can ask for a second pass.
    v.tri.TriSecondSolution = false;
    try {
        solveTriangle(h, w);
    } catch (const VbError &) {
        // Sides that make no triangle (or a divisor of 0): the set is
        // dropped, so that the next press starts a new one.
        v.tri.TriCodeSum = 0;
        v.tri.TriSavedDepth = 0;
        throw;
    } catch (const NoTriangle &) {
        // Nothing is solved; x is entered as the part it was and the set
        // starts over.
        v.tri.TriSecondSolution = false;
        v.tri.TriCodeSum = 0;
        v.tri.TriSavedDepth = 0;
        setResult(v, x, v.XLabel);
        return;
    }
    enterTriangle(h);
    if (v.tri.TriSecondSolution) {
        // The first area is pushed before the second set of parts is entered with the asterisk
        // prefix.
        h.calc().pushResult(v.XReg, v.XLabel);
        v.tri.TriLabelPrefix = QStringLiteral("*");
        h.msgBox(QStringLiteral("There are two solutions, this is the first, the second is followed by asterisks."),
                 Mb::Critical, QStringLiteral("--- IMPORTANT MESSAGE ---"));
        try {
            // The same Work is passed again, since the second pass of TriLawOfSines reads the
            // gamma of the first.
            solveTriangle(h, w);
            v.XLabel.clear();
            enterTriangle(h);
        } catch (const VbError &) {
            v.tri.TriLabelPrefix.clear();
            v.tri.TriSecondSolution = false;
            v.tri.TriCodeSum = 0;
            v.tri.TriSavedDepth = 0;
            throw;
        } catch (const NoTriangle &) {
            // No second triangle after all: the first is entered already.
            v.tri.TriSecondSolution = false;
            nothingToEnter(v);
        }
        v.tri.TriLabelPrefix.clear();
    }
    // A solved set ends here, so the next press starts a new one.
    v.tri.TriCodeSum = 0;
    v.tri.TriSavedDepth = 0;
    AutoEngDisplay(h.vp());
    pushResult(h);
}

void RtTriangle(Host &h, int16_t &button)
{
    VarPub &v = h.vp();
    if (keys::takeReset(v, ResetBit::RtTriangle)) {
        v.tri.RtCodeSum = 0;
        v.tri.RtSavedDepth = 0;
    }
    // Unlike the oblique key, an x of 0 resets the set and ends the press with the label Reset.
    if (xValue(v) == 0) {
        v.tri.RtAngleKeyDisabled = false;
        v.tri.RtCodeSum = 0;
        v.tri.RtSavedDepth = 0;
        v.XLabel = QStringLiteral("Reset");
        return;
    }
    if (v.tri.RtSavedDepth == 0)
        v.tri.RtSavedDepth = h.calc().depth();
    if (v.ShiftState > 1) {
        noFunction(v);
        return;
    }

    const double x = xValue(v);
    int code = 0;
    // Button 13 gives the angles (26, and 27 with Shift), 14 the legs X and Y, 15 the hypotenuse
    // H; the codes are H 1, X 2, Y 4 and the angles 8 and 16.
    switch (2 * button + v.ShiftState) {
    case 26: v.tri.TriAngle1 = x, v.XLabel = QStringLiteral("\u00ED"), code = 8, v.tri.RtAngleKeyDisabled = true; break;
    case 27: v.tri.TriAngle2 = x, v.XLabel = QStringLiteral("\u00E9"), code = 16, v.tri.RtAngleKeyDisabled = true; break;
    case 28: v.tri.TriSide2 = x, v.XLabel = QStringLiteral("X"), code = 2; break;
    case 29: v.tri.TriSide3 = x, v.XLabel = QStringLiteral("Y"), code = 4; break;
    case 30: v.tri.TriSide1 = x, v.XLabel = QStringLiteral("H"), code = 1; break;
    default: noFunction(v); return;
    }
    if (v.tri.RtCodeSum + code > 255)
        raise(ErrOverflow);
    v.tri.RtCodeSum = uint8_t(v.tri.RtCodeSum + code);
    const int sum = v.tri.RtCodeSum;
    // The nine sums of two parts that fix a right triangle; both angles (24) are absent, as they
    // give no size.
    static constexpr int sums[] = {3, 5, 6, 9, 10, 12, 17, 18, 20};
    if (std::find(std::begin(sums), std::end(sums), sum) == std::end(sums))
        return;

    switch (angleMode(v)) {
    // The right angle is set in the current mode, so that RadAngles turns it into π/2 along with
    // the others.
    case Angle::Rad: v.tri.TriAngle3 = kPi15 / 2; break;
    case Angle::Deg: v.tri.TriAngle3 = 90; break;
    case Angle::Grad: v.tri.TriAngle3 = 100; break;
    }
    RadAngles(v);
    double &hyp = v.tri.TriSide1, &xs = v.tri.TriSide2, &ys = v.tri.TriSide3;
    double &first = v.tri.TriAngle1, &second = v.tri.TriAngle2;
    const double right = v.tri.TriAngle3;
    // A side not above 0 or an angle that is not acute makes no right
    // triangle: the formulas would give negative sides and angles.
    const bool badSide = ((sum & 1) && hyp <= 0) || ((sum & 2) && xs <= 0) || ((sum & 4) && ys <= 0);
    const bool badAngle = ((sum & 8) && !(first > 0 && first < right)) || ((sum & 16) && !(second > 0 && second < right));
    auto sq = [](double a) { return vb::Pow(a, 2); };
    // A set that fails (a leg not shorter than the hypotenuse, a divisor of 0)
    // is dropped, so that the next press starts a new one.
    try {
        if (badSide || badAngle)
            raise(ErrIllegalCall);
        switch (sum) {
        // first lies opposite X and second opposite Y: H 5 and X 3 give Y 4, first ≈ 36.87° and
        // second ≈ 53.13°.
        case 3: ys = vb::Sqr(sq(hyp) - sq(xs)); first = ArcSin(h, vb::Div(xs, hyp)); second = right - first; break;
        case 5: xs = vb::Sqr(sq(hyp) - sq(ys)); first = ArcSin(h, vb::Div(xs, hyp)); second = right - first; break;
        case 6: hyp = vb::Sqr(sq(ys) + sq(xs)); first = ArcSin(h, vb::Div(xs, hyp)); second = right - first; break;
        case 9: xs = hyp * std::sin(first); ys = vb::Sqr(sq(hyp) - sq(xs)); second = right - first; break;
        case 10: hyp = vb::Div(xs, std::sin(first)); ys = vb::Sqr(sq(hyp) - sq(xs)); second = right - first; break;
        case 12: hyp = vb::Div(ys, std::cos(first)); xs = vb::Sqr(sq(hyp) - sq(ys)); second = right - first; break;
        case 17: xs = hyp * std::cos(second); ys = vb::Sqr(sq(hyp) - sq(xs)); first = right - second; break;
        case 18: hyp = vb::Div(xs, std::cos(second)); ys = vb::Sqr(sq(hyp) - sq(xs)); first = right - second; break;
        case 20: hyp = vb::Div(ys, std::sin(second)); xs = vb::Sqr(sq(hyp) - sq(ys)); first = right - second; break;
        default: break;
        }
    } catch (const VbError &) {
        // A failed set is dropped and the angle key flag cleared before the error goes on.
        v.tri.RtAngleKeyDisabled = false;
        v.tri.RtCodeSum = 0;
        v.tri.RtSavedDepth = 0;
        throw;
    }
    v.tri.RtAngleKeyDisabled = false;
    // Angles go back to the angle mode only after solving, just before they are entered.
    first = toAngleMode(v, first);
    second = toAngleMode(v, second);

    h.calc().pushResult(v.XReg, v.XLabel);
    dropSet(h, v.tri.RtSavedDepth);
    h.calc().saveDisplay(3);
    // Each row lists the sums in which its part was not given, so only computed parts are entered;
    // a short list's trailing 0 never matches, as sum is one of the nine.
    const struct {
        int sums[6];
        double value;
        const char16_t *label;
    } parts[] = {{{6, 10, 12, 18, 20}, hyp, u"H"},
                 {{5, 9, 12, 17, 20}, xs, u"X"},
                 {{3, 5, 6, 9, 10, 12}, second, u"\u00E9"},
                 {{3, 9, 10, 17, 18}, ys, u"Y"},
                 {{3, 5, 6, 17, 18, 20}, first, u"\u00ED"}};
    for (const auto &p : parts) {
        if (std::find(std::begin(p.sums), std::end(p.sums), sum) == std::end(p.sums))
            continue;
        enterExtra(h, p.value, QString::fromUtf16(p.label));
    }
    // Legs X and Y make the area: 3 and 4 give 6.
    setResult(v, xs * 0.5 * ys, QStringLiteral("Area"));
    AutoEngDisplay(h.vp());
    pushResult(h);
    // Cleared only after the push, ending the set.
    v.tri.RtCodeSum = 0;
    v.tri.RtSavedDepth = 0;
}

} // namespace vel

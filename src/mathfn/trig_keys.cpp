// The Trigonometry keypad's circular, hyperbolic and angle keys and the
// polar/rectangular key.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

using namespace keys;
using namespace MathFunctions;

namespace {

enum class Angle { Rad, Deg, Grad };

// DegMode off means radians whatever GradMode holds; GradMode only chooses between grads and
// degrees once DegMode is set.
Angle angleMode(const VarPub &v)
{
    if (!v.DegMode)
        return Angle::Rad;
    return v.GradMode ? Angle::Grad : Angle::Deg;
}

struct SinCos {
    double s, c;
};

// Sine and cosine of x in the current angle mode; degrees and grads are
// reduced by whole and quarter turns exactly, so that 180 degrees has a sine
// of exactly 0 and 90 degrees a cosine of exactly 0.
SinCos sinCos(const VarPub &v)
{
    const double x = xValue(v);
    // The radian values are kept only in radian mode; in degree or grad mode r.s and r.c are
    // handed to SinCosDegrees or SinCosGrads to be replaced by the exactly reduced values.
    SinCos r{std::sin(x), std::cos(x)};
    if (angleMode(v) == Angle::Deg)
        SinCosDegrees(x, r.s, r.c);
    else if (angleMode(v) == Angle::Grad)
        SinCosGrads(x, r.s, r.c);
    return r;
}

bool inRadians(const VarPub &v) { return angleMode(v) == Angle::Rad; }

// An inverse's radians in the current angle mode.
double fromRadians(const VarPub &v, double r)
{
    // The inverse functions answer in radians: r = π/2 gives 90 in degrees and 90 * 10 / 9 = 100
    // in grads, as 400 grads make the 360 degrees of a turn.
    switch (angleMode(v)) {
    case Angle::Rad: return r;
    case Angle::Deg: return RadToDeg(r);
    case Angle::Grad: return RadToDeg(r) * 10 / 9;
    }
    // Reached only by an Angle value outside the three named ones.
    return r;
}

// One label for the plain function and one for its inverse in each angle mode.
struct Labels {
    const char16_t *plain;
    const char16_t *rad;
    const char16_t *deg;
    const char16_t *grad;
};

QString inverseLabel(const VarPub &v, const Labels &l)
{
    switch (angleMode(v)) {
    case Angle::Rad: return QString::fromUtf16(l.rad);
    case Angle::Deg: return QString::fromUtf16(l.deg);
    case Angle::Grad: return QString::fromUtf16(l.grad);
    }
    return {};
}

// Sine, cosine and tangent.
template <typename Plain, typename Inverse>
void circularKey(Host &h, Plain plain, Inverse inverse, const Labels &labels, bool rangeChecked)
{
    VarPub &v = h.vp();
    // No modifier applies the function to x, Shift applies its inverse, and every other modifier
    // state has no function on this key.
    switch (v.ShiftState) {
    case Mod::None:
        setResult(v, plain(v), QString::fromUtf16(labels.plain));
        break;
    case Mod::Shift: {
        // For example, x = 1 with sine in degrees: ArcSin gives π/2, fromRadians makes it 90,
        // labelled "ASin(ø)".
        const double r = fromRadians(v, inverse(xValue(v)));
        setResult(v, r, inverseLabel(v, labels));
        // Only sine and cosine ask for the check; an AuxDouble of 1 after the inverse is taken as
        // the module's out-of-range sign, so the value is pushed and the new X is labelled Error.
        if (rangeChecked && v.AuxDouble == 1) {
            // The module has shown its message; 0 goes on top of x.
            pushResult(h);
            v.XLabel = QStringLiteral("Error");
        }
        break;
    }
    default:
        noFunction(v);
        break;
    }
}

// Secant, cosecant and cotangent: labels built from the unit word.
template <typename Plain, typename Inverse>
void reciprocalKey(Host &h, Plain plain, Inverse inverse, const char *prefix, const char *gradWord)
{
    VarPub &v = h.vp();
    QString unit;
    // The unit word serves both labels: "Sec(" + "rad" + ")" gives "Sec(rad)" for the plain key,
    // and the inverse is labelled with the unit alone.
    switch (angleMode(v)) {
    case Angle::Rad: unit = QStringLiteral("rad"); break;
    case Angle::Deg: unit = QStringLiteral("ø"); break;
    case Angle::Grad: unit = QString::fromLatin1(gradWord); break;
    }
    switch (v.ShiftState) {
    case Mod::None:
        setResult(v, plain(v), QString::fromLatin1(prefix) + unit + QLatin1Char(')'));
        break;
    case Mod::Shift:
        // Unlike circularKey, the inverse here is not range-checked through AuxDouble.
        setResult(v, fromRadians(v, inverse(xValue(v))), unit);
        break;
    default:
        noFunction(v);
        break;
    }
}

using Fn = double (*)(double);

// A hyperbolic key: none, Shift, Ctrl, Shift+Ctrl.
void hyperbolicKey(Host &h, const Fn (&fns)[4], const char *const (&labels)[4])
{
    VarPub &v = h.vp();
    const int s = v.ShiftState;
    // ShiftState indexes the arrays directly, so a state outside 0 to 3, such as Alt, must stop
    // here before it reads past their four entries; the angle mode plays no part in the hyperbolic
    // keys.
    if (s < 0 || s > 3) {
        noFunction(v);
        return;
    }
    setResult(v, fns[s](xValue(v)), QString::fromLatin1(labels[s]));
}

} // namespace

void SinKey(Host &h)
{
    circularKey(
        h, [](const VarPub &v) { return sinCos(v).s; },
        [&h](double x) {
            // Cleared first so that a 1 left in AuxDouble by earlier work is not read as ArcSin's
            // out-of-range sign.
            h.vp().AuxDouble = 0;
            return ArcSin(h, x);
        },
        {u"sin(x)", u"ASin(R)", u"ASin(ø)", u"Asin(G)"}, true);
}

void CosKey(Host &h)
{
    circularKey(
        h, [](const VarPub &v) { return sinCos(v).c; }, [&h](double x) { return ArcCos(h, x); },
        {u"cos(x)", u"ACos(R)", u"ACos(ø)", u"Acos(G)"}, true);
}

namespace {
// At its poles (90 degrees, 100 grads) the tangent is beyond every number.
double tangent(const VarPub &v)
{
    // Radians go straight to std::tan; in degrees and grads the exactly reduced cosine is exactly
    // 0 at 90 degrees or 100 grads, which is caught here.
    if (inRadians(v))
        return std::tan(xValue(v));
    const SinCos a = sinCos(v);
    if (a.c == 0)
        raise(ErrOverflow);
    return a.s / a.c;
}
} // namespace

void TanKey(Host &h)
{
    // No range check: the arctangent has an answer for every x, converted by fromRadians like the
    // others.
    circularKey(
        h, tangent, [](double x) { return vb::Atn(x); }, {u"tan(x)", u"ATan(R)", u"ATan(ø)", u"Atan(Grad)"}, false);
}

// The reciprocal functions divide by zero at their poles, as in radians.
void SecKey(Host &h)
{
    // Outside radians the divisor is the exactly reduced cosine, so at 90 degrees vb::Div is given
    // a true zero.
    reciprocalKey(
        h, [](const VarPub &v) { return inRadians(v) ? Sec(xValue(v)) : vb::Div(1, sinCos(v).c); }, ArcSec, "Sec(",
        "Grad");
}

void CscKey(Host &h)
{
    reciprocalKey(
        h, [](const VarPub &v) { return inRadians(v) ? Csc(xValue(v)) : vb::Div(1, sinCos(v).s); }, ArcCsc, "Csc(",
        "Grad");
}

void CotKey(Host &h)
{
    reciprocalKey(
        h,
        [](const VarPub &v) {
            if (inRadians(v))
                return Cot(xValue(v));
            const SinCos a = sinCos(v);
            return vb::Div(a.c, a.s);
        },
        ArcCot, "Cot(", "Grads");
}

void SinhKey(Host &h)
{
    // No modifier gives Sinh, Shift ArcSinh, Ctrl Sech and Shift+Ctrl ArcSech; the other two keys
    // follow the same order.
    hyperbolicKey(h, {Sinh, ArcSinh, Sech, ArcSech}, {"Sinh", "arcSinh", "Sech", "arcSech"});
}

void TanhKey(Host &h)
{
    hyperbolicKey(h, {Tanh, ArcTanh, Coth, ArcCoth}, {"Tanh", "arcTanh", "Coth", "ArcCoth"});
}

void CoshKey(Host &h)
{
    hyperbolicKey(h, {Cosh, ArcCosh, Csch, ArcCsch}, {"Cosh", "ArcCosh", "Csch", "ArcCsch"});
}

void AngleConvKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: setResult(v, RadToDeg(xValue(v)), QStringLiteral("Deg")); break;
    case Mod::Shift: setResult(v, DegToRad(xValue(v)), QStringLiteral("Rad")); break;
    // 40 / 36 is the 400 / 360 ratio of grads to degrees: x = 90 gives 100 grads, and Shift+Ctrl
    // takes 100 back to 90.
    case Mod::Ctrl: setResult(v, xValue(v) * 40 / 36, QStringLiteral("Grad")); break;
    case Mod::ShiftCtrl: setResult(v, xValue(v) * 36 / 40, QStringLiteral("Deg")); break;
    // Radians to grads through degrees: π gives 180 degrees, then 200 grads; Shift+Alt takes 200
    // grads to 180 degrees, then to π.
    case Mod::Alt: setResult(v, RadToDeg(xValue(v)) * 40 / 36, QStringLiteral("Grad")); break;
    case Mod::ShiftAlt: setResult(v, DegToRad(xValue(v) * 36 / 40), QStringLiteral("Rad")); break;
    default: noFunction(v); break;
    }
}

void PolarRectKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double r = xValue(v);
        double angle = yValue(h);
        // X holds the radius and Y the angle; PolarToRect returns the x part and leaves the y part
        // in AuxDouble, which must be read before anything else uses it.
        const double xPart = vb::Checked(PolarToRect(v, r, angle));
        const double yPart = vb::Checked(v.AuxDouble);
        // The operands go before the results are entered: the y part goes in and is pushed, so it
        // ends under the x part, which is left in X.
        dropOperands(h, 2);
        // Only the y part is entered with automatic formatting switched off.
        v.NoAutoFormat = true;
        enterExtra(h, yPart, QStringLiteral("P>R(jy)"));
        v.NoAutoFormat = false;
        pushResult(h);
        setResult(v, xPart, QStringLiteral("P>R(x)"));
        break;
    }
    case Mod::Shift: {
        // As with PolarToRect, the magnitude is returned and the angle is left in AuxDouble; the
        // magnitude ends in X with the angle beneath it.
        const double magnitude = RectToPolar(v, xValue(v), yValue(h));
        const double angle = v.AuxDouble;
        QString label;
        switch (angleMode(v)) {
        case Angle::Rad: label = QStringLiteral("R>P(Rad)"); break;
        case Angle::Deg: label = QStringLiteral("R>P(é)"); break;
        case Angle::Grad: label = QStringLiteral("R>P(Grad)"); break;
        }
        dropOperands(h, 2);
        enterExtra(h, angle, label);
        pushResult(h);
        setResult(v, magnitude, QStringLiteral("R>P(r)"));
        break;
    }
    default:
        noFunction(v);
        break;
    }
}

} // namespace vel

// The Standard keypad's one- and two-operand keys: constants, percentages,
// powers, logarithms, rounding, wind chill and heat index, sales tax.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>
#include <optional>
#include <utility>

namespace vel {

using namespace keys;

namespace {

using Constant = std::optional<std::pair<double, QString>>;

// A constant key: the value for the modifier is pushed above x.
void constantKey(Host &h, const Constant &c)
{
    VarPub &v = h.vp();
    // A modifier set with no constant leaves the optional empty, and the key reports no function.
    if (!c) {
        noFunction(v);
        return;
    }
    setResult(v, c->first, c->second);
    pushResult(h);
}

void positiveOnlyMessage(Host &h)
{
    // Shared by the Ln and Log keys for a negative x.
    h.msgBox(QStringLiteral("Positive numbers only!"), Mb::Critical, QStringLiteral("Logs"));
}

// The rate as written to the settings: every digit, "." as the decimal point.
// The rate as the settings file keeps it: text with the locale's separator.
QString rateText(double rate)
{
    return numToText(rate);
}

// The settings file holds the rate in five characters.
constexpr int kRateWidth = 5;

} // namespace

void PiConstKey(Host &h)
{
    // Computed before the switch whatever the modifier; only Alt and Shift+Alt use it.
    const double cubeRoot = vb::Pow(kPi15, 1.0 / 3);
    Constant c;
    // Each of the eight modifier sets has its own constant; any other ShiftState reaches
    // noFunction through the empty c.
    switch (h.vp().ShiftState) {
    case Mod::None: c = {{kPi15, QStringLiteral("ã")}}; break;
    case Mod::Shift: c = {{1 / kPi15, QStringLiteral("1/ã")}}; break;
    case Mod::Ctrl: c = {{vb::Pow(kPi15, 2), QStringLiteral("ãý")}}; break;
    case Mod::ShiftCtrl: c = {{1 / vb::Pow(kPi15, 2), QStringLiteral("1/ãý")}}; break;
    case Mod::Alt: c = {{cubeRoot, QStringLiteral("cubeRtã")}}; break;
    case Mod::ShiftAlt: c = {{1 / cubeRoot, QStringLiteral("1/CRã")}}; break;
    case Mod::CtrlAlt: c = {{kTwoPi15, QStringLiteral("2ã")}}; break;
    case Mod::ShiftCtrlAlt: c = {{1 / kTwoPi15, QStringLiteral("1/2ã")}}; break;
    default: break;
    }
    constantKey(h, c);
}

void EConstKey(Host &h)
{
    const double e = vb::Exp(1);
    Constant c;
    switch (h.vp().ShiftState) {
    case Mod::None: c = {{e, QStringLiteral("e")}}; break;
    case Mod::Shift: c = {{1 / e, QStringLiteral("1/e")}}; break;
    case Mod::Ctrl: c = {{vb::Pow(e, 2), QStringLiteral("eý")}}; break;
    case Mod::ShiftCtrl: c = {{1 / vb::Pow(e, 2), QStringLiteral("1/eý")}}; break;
    case Mod::Alt: c = {{vb::Sqr(e), QStringLiteral("ûe")}}; break;
    case Mod::ShiftAlt: c = {{1 / vb::Sqr(e), QStringLiteral("1/ûe")}}; break;
    // Ctrl+Alt and the other sets not listed leave c empty.
    default: break;
    }
    constantKey(h, c);
}

void RootConstKey(Host &h)
{
    Constant c;
    switch (h.vp().ShiftState) {
    case Mod::None: c = {{vb::Sqr(2), QStringLiteral("û2")}}; break;
    case Mod::Shift: c = {{1 / vb::Sqr(2), QStringLiteral("1/û2")}}; break;
    case Mod::Ctrl: c = {{vb::Sqr(3), QStringLiteral("û3")}}; break;
    case Mod::ShiftCtrl: c = {{1 / vb::Sqr(3), QStringLiteral("1/û3")}}; break;
    case Mod::Alt: c = {{vb::Sqr(10), QStringLiteral("û10")}}; break;
    case Mod::ShiftAlt: c = {{1 / vb::Sqr(10), QStringLiteral("1/û10")}}; break;
    default: break;
    }
    constantKey(h, c);
}

void RootPiConstKey(Host &h)
{
    Constant c;
    switch (h.vp().ShiftState) {
    case Mod::None: c = {{vb::Sqr(kPi15), QStringLiteral("ûã")}}; break;
    case Mod::Shift: c = {{1 / vb::Sqr(kPi15), QStringLiteral("1/ûã")}}; break;
    case Mod::Ctrl: c = {{vb::Sqr(kTwoPi15), QStringLiteral("û2ã")}}; break;
    case Mod::ShiftCtrl: c = {{1 / vb::Sqr(kTwoPi15), QStringLiteral("1/û2ã")}}; break;
    case Mod::Alt: c = {{vb::Sqr(kPi15 / 2), QStringLiteral("ûã/2")}}; break;
    case Mod::ShiftAlt: c = {{1 / vb::Sqr(kPi15 / 2), QStringLiteral("1/ûã/2")}}; break;
    default: break;
    }
    constantKey(h, c);
}

void PercentKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        // x% of y: x 15 and y 200 give 30.
        const double r = vb::Checked(xValue(v) * yValue(h) / 100);
        h.calc().saveDisplay(3);
        setResult(v, r, QStringLiteral("x% of y"));
        break;
    }
    case Mod::Shift: {
        const double x = xValue(v);
        const double y = yValue(h);
        // Change from y to x in percent: y 80 and x 100 give 100 × 20 / 80 = 25; a y of 0 goes to
        // vb::Div as the divisor.
        const double r = vb::Div(vb::Checked(100 * (x - y)), y);
        h.calc().saveDisplay(3);
        setResult(v, r, QStringLiteral("d%"));
        consumeBelowX(h, 1);
        break;
    }
    case Mod::Ctrl: {
        const double x = xValue(v);
        const double y = yValue(h);
        // AuxDouble keeps the percentage amount after the key, read back at once as p.
        v.AuxDouble = vb::Checked(x * y / 100);
        const double p = v.AuxDouble;
        Calculator &c = h.calc();
        // Counted before the push, since the push adds one to the depth and y's slot is then found
        // from the new depth; a depth below 3 gives no slot to replace.
        const int ySlot = c.depth() - 2;
        setResult(v, y + p, QStringLiteral("+%"));
        const Value plus = v.XReg;
        c.pushResult(plus, v.XLabel);
        // y's own slot takes y + p without a tape line.
        if (ySlot >= 1)
            c.replace(c.depth() - ySlot, plus);
        consumeBelowX(h, 1);
        // Example: y 200 and x 10 give p 20, so 220 is pushed as +% and x shows 180 as -%.
        setResult(v, (y + p) - 2 * p, QStringLiteral("-%"));
        break;
    }
    default:
        noFunction(v);
        break;
    }
}

void PowerKey(Host &h, double entryValue)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None:
        // y 2 and x 10 give 1024.
        setResult(v, vb::Pow(yValue(h), xValue(v)), QStringLiteral("y^x"));
        replaceYByPush(h);
        break;
    case Mod::Shift: {
        const double lx = vb::Log(xValue(v));
        // The power of y that gives x: x 8 and y 2 give ln 8 / ln 2 = 3.
        setResult(v, vb::Div(lx, vb::Log(yValue(h))), QStringLiteral("n(y^)"));
        break;
    }
    case Mod::Ctrl: {
        // While an entry is active, entryValue is taken instead of the x register.
        const double x = h.calc().entryActive() ? entryValue : xValue(v);
        setResult(v, vb::Pow(2, x), QStringLiteral("2^"));
        break;
    }
    case Mod::Alt:
        // Logarithm to base 2: x 8 gives 3.
        setResult(v, vb::Log(xValue(v)) / vb::Log(2), QStringLiteral("n(2^)"));
        break;
    default:
        noFunction(v);
        break;
    }
}

void HeatIndexKey(Host &h)
{
    VarPub &v = h.vp();
    const QString label = QStringLiteral("øF");
    switch (v.ShiftState) {
    case Mod::None: {
        // Wind chill: y the wind speed (mph), x the temperature (deg F).
        const double t = xValue(v);
        // The wind speed to the power 0.16, left in AuxDouble as well.
        v.AuxDouble = vb::Pow(yValue(h), 0.16);
        const double vp = v.AuxDouble;
        // Example: 0 deg F and 16 mph give 16^0.16 ≈ 1.558 and r ≈ 35.74 - 55.7 ≈ -20.
        const double r = 35.74 + 0.6215 * t - 35.75 * vp + 0.4275 * t * vp;
        h.calc().saveDisplay(1);
        setResult(v, r, label);
        break;
    }
    case Mod::Shift: {
        // Heat index: y the relative humidity (%), x the temperature (deg F).
        const double t = xValue(v);
        const double rh = yValue(h);
        const double t2 = vb::Pow(t, 2);
        const double r2 = vb::Pow(rh, 2);
        // The nine-term heat index regression; 90 deg F and 50% humidity give about 94.6.
        const double r = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
                         0.00683783 * t2 - 0.05481717 * r2 + 0.00122874 * t2 * rh +
                         0.00085282 * t * r2 - 0.00000199 * t2 * r2;
        setResult(v, r, label);
        break;
    }
    default:
        noFunction(v);
        break;
    }
}

void RoundKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        // Any double is exact with 1100 decimals; more places change nothing.
        const int places = std::min<int32_t>(cLng(xValue(v)), 1100);
        setResult(v, roundHalfEven(yValue(h), places), QStringLiteral("Rnd"));
        consumeBelowX(h, 1);
        break;
    }
    case Mod::Shift:
        setResult(v, fixTrunc(xValue(v)), QStringLiteral("Int"));
        break;
    case Mod::Ctrl: {
        const double x = xValue(v);
        setResult(v, x - fixTrunc(x), QStringLiteral("Frac"));
        break;
    }
    case Mod::Alt:
        // Floor and Ceil round toward minus and plus infinity: -2.7 gives -3 and -2.
        setResult(v, std::floor(xValue(v)), QStringLiteral("Floor"));
        break;
    case Mod::ShiftAlt:
        setResult(v, std::ceil(xValue(v)), QStringLiteral("Ceil"));
        break;
    default:
        noFunction(v);
        break;
    }
}

void LnOnePlusKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double x = xValue(v);
        // An x of -1 or below is refused, since ln(1 + x) needs 1 + x above 0.
        if (1 + x <= 0) {
            h.msgBox(QStringLiteral("Enter a number > -1!"), Mb::Critical, QStringLiteral("Logs"));
            nothingToEnter(v);
            return;
        }
        // log1p keeps the digits of a small x that 1 + x would round away.
        setResult(v, std::log1p(x), QStringLiteral("ln+"));
        break;
    }
    case Mod::Shift:
        // The inverse of ln+: e^x - 1, accurate for a small x as well.
        setResult(v, std::expm1(xValue(v)), QStringLiteral("e-"));
        break;
    default:
        noFunction(v);
        break;
    }
}

void LnKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double x = xValue(v);
        // Only a negative x is stopped here; 0 goes on to vb::Log.
        if (x < 0) {
            positiveOnlyMessage(h);
            nothingToEnter(v);
            return;
        }
        setResult(v, vb::Log(x), QStringLiteral("ln(x)"));
        break;
    }
    case Mod::Shift:
        setResult(v, vb::Exp(xValue(v)), QStringLiteral("e^x"));
        break;
    default:
        noFunction(v);
        break;
    }
}

void LogKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double x = xValue(v);
        if (x < 0) {
            positiveOnlyMessage(h);
            // Unlike Ln, a refused x is replaced by the text 0 with a No Data! label rather than
            // left with nothing to enter.
            v.XReg = Value(QStringLiteral("0"));
            v.XLabel = QStringLiteral("No Data!");
            return;
        }
        setResult(v, MathFunctions::Log10(x), QStringLiteral("log(x)"));
        break;
    }
    case Mod::Shift:
        setResult(v, vb::Pow(10, xValue(v)), QStringLiteral("10^x"));
        break;
    default:
        noFunction(v);
        break;
    }
}

void SalesTaxKey(Host &h)
{
    VarPub &v = h.vp();
    switch (v.ShiftState) {
    case Mod::None: {
        const double subtotal = xValue(v);
        h.calc().saveDisplay(2);
        // The tax is rounded half to even to cents: subtotal 100 at 8.875% gives 8.875, which
        // rounds to 8.88, and the total is 108.88.
        const double tax = vb::Checked(roundHalfEven(vb::Checked(subtotal * v.settings.TaxRate / 100), 2));
        // Auto-formatting stays off while the tax line and the total are entered and is turned on
        // again at the end.
        v.NoAutoFormat = true;
        enterExtra(h, tax, QStringLiteral("tax"));
        consumeBelowX(h, 1);
        // Last x holds the tax, not the subtotal.
        h.calc().setLastX(Value(tax));
        setResult(v, subtotal + tax, QStringLiteral("Total"));
        v.NoAutoFormat = false;
        break;
    }
    case Mod::Shift:
        // Shows the stored rate without changing it.
        v.XReg = Value(v.settings.TaxRate);
        v.XLabel = QStringLiteral("Rate(%)");
        break;
    case Mod::Ctrl: {
        const double rate = xValue(v);
        v.XLabel = QStringLiteral("Rate(%)");
        // A rate of 100 or more is refused before its text is measured.
        if (rate >= 100) {
            h.msgBox(QStringLiteral("Tax Rate must be less than 100!"), Mb::Critical, QStringLiteral("Error!"));
            v.XLabel = QStringLiteral("Error!");
        } else if (rate < 0 || rateText(rate).size() > kRateWidth) {
            // A rate the file cannot hold whole is refused, never cut short.
            h.msgBox(QStringLiteral("Tax Rate must be 0 or more, in at most 5 characters (such as 8.875)!"),
                     Mb::Critical, QStringLiteral("Error!"));
            v.XLabel = QStringLiteral("Error!");
        } else {
            // Only a rate that passed both checks is stored, and it is saved as the same text that
            // was measured.
            v.settings.TaxRate = rate;
            h.SaveTaxRate(rateText(v.settings.TaxRate));
        }
        break;
    }
    default:
        noFunction(v);
        break;
    }
}

} // namespace vel

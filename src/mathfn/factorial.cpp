// N!, N! of the whole part, and the gamma function.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

using namespace keys;

namespace {

constexpr int kErrGammaRange = 29;

// n (n - 1) ... 1 for a whole n >= 1, raising 6 when it overflows.
double product(double n)
{
    double x = n;
    for (double k = n - 1; k >= 1; --k)
        x = vb::Checked(x * k);
    return x;
}

void gamma(Host &h)
{
    VarPub &v = h.vp();
    const double x = xValue(v);
    // Gamma(x) is a double for every x below 171; the key promises up to 170.
    if (!(x > 0 && x < 170))
        raise(kErrGammaRange);
    v.XLabel = QStringLiteral("â");
    h.calc().saveDisplay(3);
    double g = 1;
    if (x == std::floor(x))
        g = x > 1 ? product(x - 1) : 1;
    else
        g = std::tgamma(x); // full double precision over the whole range
    v.XReg = Value(vb::Checked(g));
}

} // namespace

void FactorialKey(Host &h)
{
    VarPub &v = h.vp();
    try {
        if (v.ShiftState == Mod::Ctrl) {
            gamma(h);
            return;
        }
        double x = xValue(v);
        v.XLabel = QStringLiteral("N!");
        h.calc().saveDisplay(x < 17 ? 0 : 12);
        if (x == 0)
            x = 1;
        if (x < 0) {
            v.XReg = Value(0.0);
            h.msgBox(QStringLiteral("Negitive numbers not allowed!"), Mb::Critical, QStringLiteral("Factorial!"));
            v.XLabel = QStringLiteral("No Data");
            return;
        }
        v.AuxDouble = intFloor(x);
        if (v.ShiftState == Mod::None) {
            if (x != v.AuxDouble) {
                h.calc().resetDisplay();
                h.msgBox(QStringLiteral("Number (x) must be an integer!\r\n\r\nUse Shift+Click for N!(Int(x))"),
                         Mb::Critical, QStringLiteral("Factorial Error!"));
                nothingToEnter(v);
                return;
            }
        } else if (v.ShiftState == Mod::Shift) {
            if (v.AuxDouble == 0)
                v.AuxDouble = 1;
            x = v.AuxDouble;
        } else {
            // The format imposed above must not outlive a press that enters nothing.
            h.calc().resetDisplay();
            noFunction(v);
            v.XLabel.clear();
            return;
        }
        v.XReg = Value(product(x));
    } catch (const VbError &e) {
        if (e.number() == kErrGammaRange)
            h.msgBox(QStringLiteral("Please enter a number between 0 and 170"), Mb::Critical,
                     QStringLiteral("Gamma Function"));
        else
            h.msgBox(QStringLiteral("Error %1 (%2)").arg(e.number()).arg(e.description()), Mb::Critical,
                     QStringLiteral("Factorial/Gamma Function Error!"));
        // The 0 is no answer: it shows in the user's format, as on every
        // other "No Data!" line, not in the 12 digits meant for a large N!.
        h.calc().resetDisplay();
        v.XReg = Value(QStringLiteral("0"));
        v.XLabel = QStringLiteral("No Data!");
    }
}

} // namespace vel

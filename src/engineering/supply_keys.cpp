// The power-supply filter capacitor key: the capacitor of a full-wave
// rectifier's capacitor-input filter, and the ripple current it carries.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "engineering/units.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"

#include <cmath>

namespace vel {

using namespace keys;
using collect::mods;
using collect::Width;

namespace {

enum Slot { kVac, kVdc, kAmps, kFreq };

QString frequencyLabel(const VarPub &v) { return v.units.PwrSupCapFreqLabel; }

const collect::KeyTable &filterCapTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::FilterCap,
        .resetLabel = QStringLiteral("Reset Cp"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = 13,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kVac, .width = Width::Single,
                 .label = QStringLiteral("Vac")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kVdc, .width = Width::Single,
                 .label = QStringLiteral("Vdc")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kAmps, .width = Width::Single,
                 .label = QStringLiteral("Amps")},
                {.modifiers = mods({Mod::CtrlAlt, Mod::ShiftCtrlAlt}), .code = 6, .slot = kFreq, .width = Width::Single,
                 .label = QString(), .unitLabel = frequencyLabel},
            },
    };
    return t;
}

// With Shift, the other three inputs in the order that follows the one given.
constexpr int kReentryOrder[4][3] = {
    {kVdc, kAmps, kFreq}, // after Vac
    {kFreq, kAmps, kVac}, // after Vdc
    {kVdc, kFreq, kVac},  // after the current
    {kVdc, kAmps, kVac},  // after the frequency
};

} // namespace

// FilterCapKey calls ResolveCm first so that CapacitanceFactor and FrequencyFactor hold the
// power-supply units' factors before the callback reads them. Those two factors are shared with
// ResolveSRCUnits. The callback passed to collect::press gets the operand just given, whose slot
// picks the Shift re-entry order.
void FilterCapKey(Host &h)
{
    VarPub &v = h.vp();
    collect::Cycle &c = v.eng.filterCap;
    const collect::KeyTable &t = filterCapTable();
    ResolveCm(h);
    collect::press(h, t, c, [&](const collect::Operand &op) {
        const double vac = c.values[kVac], vdc = c.values[kVdc], amps = c.values[kAmps];
        const double f = c.values[kFreq] * v.units.FrequencyFactor;
        // The filter capacitance in farads is amps * Vdc / ((2 * Vac² - Vdc²) * f). For example,
        // Vac 10, Vdc 12, 1 A and 60 Hz give 12 / (56 * 60), about 0.00357 F. Once Vdc² reaches 2
        // * Vac², the divisor is no longer positive and the key takes the error branch.
        const double farads = vb::Div(amps * vdc, vb::Checked((2 * vac * vac - vdc * vdc) * f));
        // This converts farads to the chosen capacitance unit. With µF, whose factor is 1e-6, the
        // example's 0.00357 F shows as about 3571.
        const double cap = vb::Div(farads, v.units.CapacitanceFactor);
        double ripple = 0;
        if (cap > 0) {
            // The mean-square ripple current over the charging and the
            // discharging part of each half cycle.
            const double omega = kTwoPi15 * f;
            // The peak is rounded through a single before it is compared with Vdc. ArcCos of Vdc /
            // peak gives the angle that, divided by omega, is the charging time. The discharging
            // time is the rest of the half cycle, 1 / (2f).
            const double peak = double(float(vac * std::sqrt(2.0)));
            const double theta = MathFunctions::ArcCos(h, vdc / peak);
            const double charging = vb::Div(theta, omega);
            const double discharging = vb::Div(1, 2 * f) - charging;
            for (double span : {charging, discharging}) {
                // In each span the current is the charge farads * (1.414 * Vac - Vdc) divided by
                // the span. Its square is weighted by 2 * span * f, the span's share of a half
                // cycle, so the two terms add to a mean square.
                const double i = vb::Div(farads * (1.414 * vac - vdc), span);
                ripple += vb::Checked(i * i * 2 * span * f);
            }
        }

        // The result is pushed before the cycle's entries are dropped, so it survives the drop.
        h.calc().pushResult(v.XReg, v.XLabel);
        collect::dropCycleEntries(h, c);
        // With Shift, the other three inputs go back in the order kReentryOrder gives for the slot
        // just entered. The three pops then take them off again, leaving room for the answers.
        if (collect::shiftHeld(v)) {
            for (int slot : kReentryOrder[op.slot])
                collect::reenter(h, t, c, slot);
            // The three re-entries make way for the answers.
            h.calc().pop(3);
        }
        // A capacitance of zero or less stores no figure: the modifier indicators are cleared and
        // X becomes 0 labelled "Error".
        if (cap <= 0) {
            h.msgBox(QStringLiteral("Increase Vac, or decrease Vdc!"), Mb::Critical, QStringLiteral("ERROR!"));
            h.SetModifierIndicators(0);
            setResult(v, 0, QStringLiteral("Error"));
        } else {
            // The capacitance is pushed as an extra line labelled with its unit, and X takes the
            // ripple, rounded to a single.
            enterExtra(h, cap, QStringLiteral("C(") + v.units.PwrSupCapCapLabel + QLatin1Char(')'));
            setResult(v, double(float(ripple)), QStringLiteral("W/\u00EA"));
        }
        collect::endSolve(h, c);
    });
}

} // namespace vel

// The flux keys of the Magnetics keypad: flux capacity, flux and turns,
// volt-seconds and flux density; and the air-core coil and effective
// permeability keys.
#include "core/host.h"
#include "core/unitswords.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>
#include <vector>

namespace vel {

using namespace keys;
using collect::mods;
using collect::Width;

namespace {

// Solves magnetics keys, either from operands gathered across presses or from x and y at once.
// FluxCapKey and FluxTurnsKey share sumPress: each operand adds its code to the cycle's sum, and
// the SumSolve entry for that sum names the slot to compute, which the key's formula fills. The
// answer is stored back in its slot, so a later Shift press can re-solve with one changed input.
// AirCoilKey and PermFromLKey test their sums directly. VoltSecKey and GaussKey work on x and y
// and consume the stack entry below X.
const QString kFlux = QStringLiteral("\u00EDt");
const QString kTurns = QStringLiteral("turns");

// One quantity a sum of codes solves: the inputs re-entered with Shift (slot
// and the digits set before it, -1 for none) and the answer's digits.
struct Reentry {
    int slot;
    int digits;
};
// sum selects the entry and answer is the slot it computes. shiftDigits goes to saveDisplay under
// Shift, where inputs are re-entered in order. answerDigits, when not -1, sets the digits of the
// shown answer.
struct SumSolve {
    int sum;
    int answer;
    int shiftDigits;
    std::vector<Reentry> inputs;
    int answerDigits;
};

const SumSolve *solveFor(const std::vector<SumSolve> &solves, int sum)
{
    for (const SumSolve &s : solves)
        if (s.sum == sum)
            return &s;
    return nullptr;
}

// Solves one quantity of a sum-selected formula: Shift re-solves the last
// quantity with the new operand, unless the operand is that quantity.
template <class F>
void sumPress(Host &h, const collect::KeyTable &t, collect::Cycle &c, const std::vector<SumSolve> &solves, F &&formula)
{
    VarPub &v = h.vp();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // A Shift press with c.sum equal to c.code re-solves the last quantity: after volts were
    // solved from sum 7, Shift with a new frequency restores sum 7. Entering the last answer
    // itself leaves the sum unchanged, and the solve goes by that sum as it stands.
    if (collect::shiftHeld(v) && c.sum == c.code) {
        const SumSolve *last = solveFor(solves, c.lastSolved);
        if (last && op->slot != last->answer)
            c.sum = last->sum;
    }
    const SumSolve *s = solveFor(solves, c.sum);
    if (!s) {
        collect::incomplete(h, t, c);
        return;
    }
    collect::solving(c, [&] {
        // The answer is rounded to single precision before it is stored and shown.
        const double answer = double(float(vb::Checked(formula(*s))));
        c.lastSolved = uint8_t(s->sum);
        c.sum = 0;
        if (collect::shiftHeld(v)) {
            h.calc().saveDisplay(s->shiftDigits);
            for (const Reentry &r : s->inputs) {
                if (r.digits >= 0)
                    v.DisplayDigits = uint8_t(r.digits);
                collect::reenter(h, c.values[size_t(r.slot)], t.operands[size_t(r.slot)].label);
            }
        } else {
            // Without Shift, X is pushed with its label and the display is saved with 2 digits.
            h.calc().pushResult(v.XReg, v.XLabel);
            h.calc().saveDisplay(2);
        }
        if (s->answerDigits >= 0)
            v.DisplayDigits = uint8_t(s->answerDigits);
        // Storing the answer in its slot lets a later Shift re-solve use it as an input.
        c.values[size_t(s->answer)] = answer;
        setResult(v, answer, t.operands[size_t(s->answer)].label);
        collect::finishSolve(h, c);
    });
}

enum CapSlot { kCapFlux, kCapTurns, kCapFreq, kCapVolts };

const collect::KeyTable &fluxCapTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::FluxCap,
        .resetLabel = QStringLiteral("Reset Flux Cap."),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = -1,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kCapFlux, .width = Width::Single,
                 .label = kFlux},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kCapTurns, .width = Width::Single,
                 .label = kTurns},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kCapFreq, .width = Width::Single,
                 .label = QStringLiteral("F(Hz)")},
                {.modifiers = mods({Mod::CtrlAlt, Mod::ShiftCtrlAlt}), .code = 8, .slot = kCapVolts,
                 .width = Width::Single, .label = QStringLiteral("E(v)")},
            },
    };
    return t;
}

const std::vector<SumSolve> &fluxCapSolves()
{
    // Each sum lacks exactly one of the codes 1, 2, 4 and 8, and that missing operand is the
    // answer: 7 = flux + turns + frequency solves volts, and 14 solves flux. Turns are re-entered
    // with 0 digits, and a turns answer shows 1 digit.
    static const std::vector<SumSolve> s{
        {7, kCapVolts, 2, {{kCapFlux, -1}, {kCapFreq, -1}, {kCapTurns, 0}}, -1},
        {11, kCapFreq, 2, {{kCapFlux, -1}, {kCapVolts, -1}, {kCapTurns, 0}}, -1},
        {13, kCapTurns, 2, {{kCapFlux, -1}, {kCapVolts, -1}, {kCapFreq, -1}}, 1},
        {14, kCapFlux, 3, {{kCapVolts, -1}, {kCapFreq, -1}, {kCapTurns, 0}}, -1},
    };
    return s;
}

enum TurnsSlot { kTurnsFlux, kTurnsTurns, kTurnsVs };

const collect::KeyTable &fluxTurnsTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::FluxTurns,
        .resetLabel = QStringLiteral("Reset N\u00ED"),
        .resetImposesZeroDigits = true,
        .handBack = false,
        .complete = -1,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kTurnsFlux, .width = Width::Single,
                 .label = kFlux},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kTurnsTurns, .width = Width::Single,
                 .label = kTurns},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kTurnsVs, .width = Width::Single,
                 .label = QStringLiteral("V-S")},
            },
    };
    return t;
}

const std::vector<SumSolve> &fluxTurnsSolves()
{
    // 3 (flux + turns) solves volt-seconds, 5 solves turns and 6 solves flux; here too the answer
    // is the one operand left out.
    static const std::vector<SumSolve> s{
        {3, kTurnsVs, 3, {{kTurnsFlux, -1}, {kTurnsTurns, 0}}, -1},
        {5, kTurnsTurns, 3, {{kTurnsFlux, -1}, {kTurnsVs, -1}}, 1},
        {6, kTurnsFlux, 3, {{kTurnsTurns, 0}, {kTurnsVs, 3}}, -1},
    };
    return s;
}

enum CoilSlot { kCoilL, kCoilTurns, kCoilRadius, kCoilLength };

const QString kMicrohenries = QStringLiteral("\u00E6H");

const collect::KeyTable &airCoilTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::AirCoil,
        .resetLabel = QStringLiteral("Reset Ls"),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = -1,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kCoilL, .width = Width::Single,
                 .label = kMicrohenries},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kCoilTurns, .width = Width::Single,
                 .label = kTurns},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kCoilRadius, .width = Width::Single,
                 .label = QStringLiteral("radius")},
                {.modifiers = mods({Mod::CtrlAlt, Mod::ShiftCtrlAlt}), .code = 8, .slot = kCoilLength,
                 .width = Width::Single, .label = QStringLiteral("length")},
            },
    };
    return t;
}

enum PermSlot { kPermLo, kPermLe, kPermAe, kPermMu };

// Codes 1 (le), 2 (Ae) and 4 (Lo) sum to 7 and solve the permeability slot, while 1 + 2 + 8 = 11
// solves Lo. A reset clears Lo, le and Ae but keeps the permeability slot.
const collect::KeyTable &permFromLTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::PermFromL,
        .resetLabel = QStringLiteral("Reset ue vs Lo"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = -1,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 4, .slot = kPermLo, .width = Width::Double,
                 .label = QStringLiteral("Lo")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 1, .slot = kPermLe, .width = Width::Double,
                 .label = QStringLiteral("le")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 2, .slot = kPermAe, .width = Width::Double,
                 .label = QStringLiteral("Ae")},
                {.modifiers = mods({Mod::CtrlAlt, Mod::ShiftCtrlAlt}), .code = 8, .slot = kPermMu,
                 .width = Width::Double, .label = QStringLiteral("\u00E6e")},
            },
        .slotsClearedByReset = (1u << kPermLo) | (1u << kPermLe) | (1u << kPermAe),
    };
    return t;
}

} // namespace

void FluxCapKey(Host &h)
{
    collect::Cycle &c = h.vp().mag.fluxCap;
    const auto &x = c.values;
    sumPress(h, fluxCapTable(), c, fluxCapSolves(), [&](const SumSolve &s) {
        switch (s.answer) {
        // Flux 1000, 60 Hz and 100 turns give 1000 × 2.22e-8 × 60 × 100 ≈ 0.133 V; the other three
        // cases invert this relation.
        case kCapVolts: return x[kCapFlux] * 2.22E-08 * x[kCapFreq] * x[kCapTurns];
        case kCapFreq: return vb::Div(1E8 * x[kCapVolts], x[kCapFlux] * 2.22 * x[kCapTurns]);
        case kCapTurns: return vb::Div(1E8 * x[kCapVolts], x[kCapFlux] * 2.22 * x[kCapFreq]);
        default: return vb::Div(1E8 * x[kCapVolts], x[kCapFreq] * 2.22 * x[kCapTurns]);
        }
    });
}

void FluxTurnsKey(Host &h)
{
    collect::Cycle &c = h.vp().mag.fluxTurns;
    const auto &x = c.values;
    sumPress(h, fluxTurnsTable(), c, fluxTurnsSolves(), [&](const SumSolve &s) {
        switch (s.answer) {
        // With 10 turns and flux 5000 this is 1e-8 × 10 × 5000 = 5e-4.
        case kTurnsVs: return 1E-8 * x[kTurnsTurns] * x[kTurnsFlux];
        case kTurnsTurns: return vb::Div(1E8 * x[kTurnsVs], x[kTurnsFlux]);
        default: return vb::Div(1E8 * x[kTurnsVs], x[kTurnsTurns]);
        }
    });
}

void VoltSecKey(Host &h)
{
    VarPub &v = h.vp();
    const double x = xValue(v), y = yValue(h);
    double r = 0;
    QString label;
    // Alt repeats the plain formula and Ctrl+Alt repeats the Ctrl one, with an F(Hz) label
    // instead. For example, x = 100 and y = 60 give 100 × 0.451 / 60 ≈ 0.752. Any other modifier
    // reports no function and leaves the stack as it is.
    switch (v.ShiftState) {
    case Mod::None: r = vb::Div(x * 0.451, y); label = QStringLiteral("V-S"); break;
    case Mod::Ctrl: r = vb::Div(x * 0.5, y); label = QStringLiteral("V-S"); break;
    case Mod::Shift: r = vb::Div(y * x, 0.451); label = QStringLiteral("E(V)"); break;
    case Mod::ShiftCtrl: r = y * x * 2; label = QStringLiteral("E(V)"); break;
    case Mod::Alt: r = vb::Div(x * 0.451, y); label = QStringLiteral("F(Hz)"); break;
    case Mod::CtrlAlt: r = vb::Div(x * 0.5, y); label = QStringLiteral("F(Hz)"); break;
    default: noFunction(v); return;
    }
    setResult(v, r, label);
    consumeBelowX(h, 1);
}

void GaussKey(Host &h)
{
    VarPub &v = h.vp();
    const double x = xValue(v), y = yValue(h);
    // Plain gives x/(2y) and Shift inverts it to 2xy. As in VoltSecKey, other modifiers consume
    // nothing.
    if (v.ShiftState == Mod::None)
        setResult(v, vb::Div(x, 2 * y), QStringLiteral("gauss"));
    else if (v.ShiftState == Mod::Shift)
        setResult(v, 2 * x * y, kFlux);
    else
        return noFunction(v);
    consumeBelowX(h, 1);
}

void AirCoilKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.airCoil;
    const collect::KeyTable &t = airCoilTable();
    if (collect::startPress(h, t, c))
        return;
    // The label and values are saved before takeOperand so that a refused combination can be
    // undone.
    const QString labelBefore = v.XLabel;
    const auto valuesBefore = c.values;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // Sums 3, 7 and 11 all hold codes 1 and 2. Subtracting the new code and restoring the values
    // undoes this press only.
    if (c.sum == 3 || c.sum == 7 || c.sum == 11) {
        // Inductance and turns together: neither can be solved.
        c.sum -= op->code;
        c.values = valuesBefore;
        v.XLabel = labelBefore;
        h.msgBox(QStringLiteral("Solve for n or Ls only!"), Mb::Critical, QStringLiteral("error!"));
        h.SetModifierIndicators(0);
        return;
    }
    // 13 (L, radius, length) solves turns, and 14 (turns, radius, length) solves L. A Shift
    // re-solve keeps the last quantity unless the new operand is that quantity, which swaps to the
    // other; sum 15 falls to incomplete.
    if (collect::shiftHeld(v) && c.sum == c.code) {
        if (c.lastSolved == 13)
            c.sum = op->code == 2 ? 14 : 13;
        else if (c.lastSolved == 14)
            c.sum = op->code == 1 ? 13 : 14;
    }
    if (c.sum != 13 && c.sum != 14) {
        collect::incomplete(h, t, c);
        return;
    }
    // Entry k is the factor for LsLength bit k. With no bit set, airCoilFactor keeps its earlier
    // value.
    static const float kFactors[] = {1.0f, 25.4f, 2.54f, 0.0254f};
    static_assert(sizeof kFactors / sizeof kFactors[0] == size_t(bitsOf(UnitsGroup::LsLength).count));
    // The last unit set wins.
    for (int k = 0; k < bitsOf(UnitsGroup::LsLength).count; ++k)
        if (v.units.LsUnits & unitsBit(UnitsGroup::LsLength, k))
            m.airCoilFactor = kFactors[k];
    collect::solving(c, [&] {
        auto &x = c.values;
        const double k = m.airCoilFactor;
        // Turns = √(shape·k·L)/radius and L = (turns·radius)²/(shape·k). Radius 1, length 2, k = 1
        // and L = 10 give shape 29 and √290 ≈ 17.03 turns, and those turns give back L = 10.
        const double shape = 10 * x[kCoilLength] + 9 * x[kCoilRadius];
        const bool turns = c.sum == 13;
        if (turns)
            x[kCoilTurns] = double(float(vb::Div(vb::Sqr(shape * (k * x[kCoilL])), x[kCoilRadius])));
        else
            x[kCoilL] = double(float(vb::Div(std::pow(x[kCoilTurns] * x[kCoilRadius], 2), shape * k)));
        c.lastSolved = uint8_t(c.sum);
        c.sum = 0;
        h.calc().saveDisplay(3);
        // Auto-formatting stays off while the inputs are re-entered and is turned back on before
        // the result.
        v.NoAutoFormat = true;
        if (collect::shiftHeld(v)) {
            collect::reenter(h, t, c, kCoilRadius);
            collect::reenter(h, t, c, kCoilLength);
        }
        if (turns) {
            collect::reenter(h, t, c, kCoilL);
            v.NoAutoFormat = false;
            v.DisplayDigits = 1;
            setResult(v, x[kCoilTurns], kTurns);
        } else {
            collect::reenter(h, x[kCoilTurns], kTurns, 0);
            v.NoAutoFormat = false;
            v.DisplayDigits = 3;
            setResult(v, x[kCoilL], kMicrohenries);
        }
        collect::finishSolve(h, c, false);
    });
}

void PermFromLKey(Host &h)
{
    VarPub &v = h.vp();
    collect::Cycle &c = v.mag.permFromL;
    const collect::KeyTable &t = permFromLTable();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // A Shift press with c.sum equal to c.code solves even though the sum is neither 7 nor 11.
    const bool again = collect::shiftHeld(v) && c.sum == c.code;
    if (c.sum != 7 && c.sum != 11 && !again) {
        collect::incomplete(h, t, c);
        return;
    }
    collect::solving(c, [&] {
        const auto &x = c.values;
        h.calc().saveDisplay(2);
        h.calc().pushResult(v.XReg, v.XLabel);
        collect::dropCycleEntries(h, c);
        // k = le/(4π·Ae). With le = 10 and Ae = 1, k ≈ 0.796, so Lo = 1000 gives about 796 for the
        // permeability.
        const double k = vb::Div(x[kPermLe], x[kPermAe] * 12.56637061435916);
        // For any sum other than 7 or 11, which only a Shift re-solve reaches, the permeability is
        // computed unless the new operand is the permeability itself, in which case Lo is
        // computed.
        const bool mu = c.sum == 7 || (c.sum != 11 && op->slot != kPermMu);
        if (mu)
            setResult(v, k * x[kPermLo], QStringLiteral("\u00E6e"));
        else
            setResult(v, vb::Div(x[kPermMu], k), QStringLiteral("Lo"));
        collect::endSolve(h, c);
    });
}

} // namespace vel

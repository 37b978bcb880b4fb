// The resistance keys: resistance from resistivity, two resistors in
// parallel, and the minimum-loss L-pad.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/vberror.h"

namespace vel {

using namespace keys;
using collect::mods;
using collect::Width;

namespace {

// Indexes into the cycle's values; each operand row of rhoTable names one of them as its slot.
enum RhoSlot { kRho, kLength, kArea };

// The length label follows the chosen rho length unit, so with "cm" it reads "L(cm)"; areaLabel
// ends the same unit with the 0xFD character, as the solvers' area labels do.
QString lengthLabel(const VarPub &v) { return QStringLiteral("L(") + v.units.RhoLengthUnit + QLatin1Char(')'); }
QString areaLabel(const VarPub &v) { return QStringLiteral("A(") + v.units.RhoLengthUnit + QStringLiteral("\u00FD)"); }

// Built once, on first use. The operand codes 1, 2 and 4 sum to 7, the value given as complete, so
// rho, length and area are all needed; the reset bit is 0.
const collect::KeyTable &rhoTable()
{
    static const collect::KeyTable t{
        .resetBit = 0,
        .resetLabel = QStringLiteral("Reset rho"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = 7,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kRho, .width = Width::Double,
                 .label = QStringLiteral("rho")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kLength, .width = Width::Double,
                 .label = QString(), .unitLabel = lengthLabel},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kArea, .width = Width::Double,
                 .label = QString(), .unitLabel = areaLabel},
            },
    };
    return t;
}

// The slot order matches the operand order of parallelTable, which lets a slot index its operand's
// label when the answer is shown.
enum ParallelSlot { kRT, kR1, kR2 };

const collect::KeyTable &parallelTable()
{
    // Unlike rhoTable, no single sum completes the cycle; the sums that solve are those listed in
    // kParallel.
    static const collect::KeyTable t{
        .resetBit = ResetBit::Parallel,
        .resetLabel = QStringLiteral("Reset RT"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = -1,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kRT, .width = Width::Double,
                 .label = QStringLiteral("RT")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kR1, .width = Width::Double,
                 .label = QStringLiteral("R1")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kR2, .width = Width::Double,
                 .label = QStringLiteral("R2")},
            },
    };
    return t;
}

// The sum that solves each resistor: the two others given.
struct ParallelSolve {
    // The code sum of the two given resistors, the slot solved for, and the slots of the two
    // inputs; e.g. RT (1) plus R1 (2) makes 3, which solves R2.
    int sum;
    int answer;
    int inputs[2];
};
constexpr ParallelSolve kParallel[] = {
    {3, kR2, {kRT, kR1}},
    {5, kR1, {kRT, kR2}},
    {6, kRT, {kR1, kR2}},
};

// The minimum-loss pad from the higher impedance (y) to the lower one (x).
void PadKey(Host &h)
{
    VarPub &v = h.vp();
    EngineeringKeys &e = v.eng;
    e.padZ1 = yValue(h);
    e.padZ2 = xValue(v);
    const double z1 = e.padZ1, z2 = e.padZ2;
    // y is taken as the higher impedance z1 and x as the lower z2; with z1 = 600 and z2 = 150, r1
    // = sqrt(450 * 600) = 519.6 and r2 = 90000 / 519.6 = 173.2.
    const double r1 = vb::Sqr((z1 - z2) * z1);
    const double r2 = vb::Div(z2 * z1, r1);
    const double ratio = vb::Div(z1, z2);
    // With the same numbers the ratio is 4 and the loss 20 * log10(2 + 1.732) = 11.4 dB.
    const double loss = 20 * MathFunctions::Log10(vb::Sqr(ratio) + vb::Sqr(ratio - 1));
    Calculator &c = h.calc();
    // The results replace stack entries 2 and 1, so a stack of fewer than two entries raises the
    // error before any result is written to the registers.
    if (c.depth() < 2)
        raise(ErrSubscript);

    // R1 goes to entry 2 and, after a pop, R2 to entry 1, each pushed with its label; the loss is
    // set last, so it is what X holds at the end.
    setResult(v, r1, QStringLiteral("R1"));
    c.replace(2, v.XReg);
    c.pushResult(v.XReg, v.XLabel);
    c.pop();
    setResult(v, r2, QStringLiteral("R2"));
    c.replace(1, v.XReg);
    c.pushResult(v.XReg, v.XLabel);
    h.calc().saveDisplay(2);
    setResult(v, loss, QStringLiteral("dB"));
}

} // namespace

void RhoKey(Host &h)
{
    VarPub &v = h.vp();
    EngineeringKeys &e = v.eng;
    collect::Cycle &c = e.rho;
    // The callback does the solve once the press has its operands.
    collect::press(h, rhoTable(), c, [&](const collect::Operand &) {
        static const struct {
            const char *unit;
            float factor;
        } factors[] = {{"m", 1e-8f}, {"in", 3.937e-7f}, {"cm", 1e-6f}, {"mm", 1e-5f}};
        // A unit not in the table leaves rhoFactor at its previous value.
        for (const auto &f : factors)
            if (v.units.RhoLengthUnit == QLatin1String(f.unit))
                e.rhoFactor = f.factor;
        // R = factor * rho * L / A; with unit "m", rho 1.72, L 100 and A 1e-6 this gives 1.72. The
        // factor is a float, so its single-precision rounding carries into the double product.
        const double r = vb::Div(double(e.rhoFactor) * c.values[kRho] * c.values[kLength], c.values[kArea]);
        // The X in force is pushed with its label before the answer takes its place.
        h.calc().pushResult(v.XReg, v.XLabel);
        setResult(v, r, QStringLiteral("R, \u00EA"));
        collect::finishSolve(h, c);
    });
}

void ParallelRKey(Host &h)
{
    VarPub &v = h.vp();
    // The pad solves in one press and leaves the resistor cycle alone.
    if (v.ShiftState == Mod::CtrlAlt) {
        PadKey(h);
        return;
    }
    collect::Cycle &c = v.eng.parallelR;
    const collect::KeyTable &t = parallelTable();
    // A true return means the press was dealt with there.
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // A new value of an input of the last answer solves that quantity again.
    if (collect::shiftHeld(v) && c.sum == c.code) {
        for (const ParallelSolve &s : kParallel)
            if (c.lastSolved == s.sum && op->slot != s.answer)
                c.sum = s.sum;
    }
    // A sum not in kParallel, such as 1 or 7 (all three given), finds no entry, and the cycle
    // stays incomplete.
    const ParallelSolve *solve = nullptr;
    for (const ParallelSolve &s : kParallel)
        if (c.sum == s.sum)
            solve = &s;
    if (!solve) {
        collect::incomplete(h, t, c);
        return;
    }
    collect::solving(c, [&] {
        const auto &r = c.values;
        double answer = 0;
        switch (solve->answer) {
        // 1/R2 = 1/RT - 1/R1; with RT 50 and R1 100 this is 0.01, so R2 is 100.
        case kR2: answer = vb::Div(1, vb::Div(1, r[kRT]) - vb::Div(1, r[kR1])); break;
        case kR1: answer = vb::Div(1, vb::Div(1, r[kRT]) - vb::Div(1, r[kR2])); break;
        default: answer = vb::Div(1, vb::Div(1, r[kR2]) + vb::Div(1, r[kR1])); break;
        }
        // A later shifted press reads lastSolved to solve the same quantity again; clearing the
        // sum starts the next set.
        c.lastSolved = uint8_t(solve->sum);
        c.sum = 0;
        // With Shift, the two inputs are entered again instead of X being pushed.
        if (collect::shiftHeld(v)) {
            h.calc().saveDisplay(2);
            for (int slot : solve->inputs)
                collect::reenter(h, t, c, slot);
        } else {
            h.calc().pushResult(v.XReg, v.XLabel);
        }
        h.calc().saveDisplay(2);
        // The answer slot can index operands because the slot order equals the operand order.
        setResult(v, answer, t.operands[size_t(solve->answer)].label);
        collect::finishSolve(h, c);
    });
}

} // namespace vel

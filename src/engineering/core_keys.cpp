// The core keys of the Magnetics keypad: powder-core loss and permeability,
// ferrite power loss, the Q of an inductor and the mean length of a turn.
#include "core/host.h"
#include "core/unitswords.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>
#include <limits>

namespace vel {

using namespace keys;
using collect::mods;
using collect::Width;

namespace {

// The display font shows this character as µ; see qIndLabel.
const QString kMu = QStringLiteral("\u00E6");

// A solve before any permeability was given: said so, and nothing entered.
void noPermeability(Host &h, collect::Cycle &c)
{
    // Restarting drops the partial sum, so the next press begins a fresh cycle.
    c.restart();
    h.msgBox(QStringLiteral("Enter a permeability first!"), Mb::Critical, QStringLiteral("OOPS!"));
}

// Takes the press's operand, then undoes it when `refuse` turns the value down
// (the label it sets is the refusal): the value given before it is kept.
template <class Refuse>
const collect::Operand *takeChecked(Host &h, const collect::KeyTable &t, collect::Cycle &c, Refuse &&refuse)
{
    // The values are saved before takeOperand writes into them. A refusal then takes the press's
    // code back out of the sum and restores every value. The saved depth and the label are not
    // restored.
    const auto before = c.values;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (op && refuse(*op)) {
        c.sum -= op->code;
        c.values = before;
        return nullptr;
    }
    return op;
}

// ---- Core loss of MPP cores ----

enum LossSlot { kLossB, kLossF, kLossMu };

// The codes 1, 2 and 4 reach the complete sum of 7 only once B, F and µ have each been given.
// Shift with a single operand re-solves from the stored values.
const collect::KeyTable &coreLossTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::CoreLoss,
        .resetLabel = QStringLiteral("Reset Pc"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = 7,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kLossB, .width = Width::Single,
                 .label = QStringLiteral("B(g)")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kLossF, .width = Width::Single,
                 .label = QStringLiteral("F(KHz)")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kLossMu, .width = Width::Single,
                 .label = kMu},
            },
    };
    return t;
}

// Each row covers the permeabilities up to upTo and holds a nominal µ plus the k, m and n of Pc =
// k·F^m·B^n. The rows are in ascending order of upTo.
struct LossClass {
    float upTo, mu, k, m, n;
};
// A typed µ of 100 falls past 92.5 into the 142.5 row, so the nominal µ 125 is stored.
constexpr LossClass kLossClasses[] = {
    {20, 14, 0.161f, 1.331f, 2.21f},    {43, 26, 0.0638f, 1.41f, 2.18f},  {92.5, 60, 0.0365f, 1.41f, 2.24f},
    {142.5, 125, 0.0656f, 1.40f, 2.31f}, {180, 160, 0.0415f, 1.5f, 2.25f}, {250, 200, 0.0534f, 1.64f, 2.27f},
    {400, 300, 0.0528f, 1.64f, 2.27f},  {650, 550, 0.161f, 1.59f, 2.36f},
};

// ---- Permeability against AC flux density ----

enum PermBSlot { kPermB, kPermBMu };

// B adds 1 and µ adds 2, so the sum is complete at 3. The reset shows 0 with no decimals.
const collect::KeyTable &permVsBTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::PermVsB,
        .resetLabel = QStringLiteral("Reset B\u00E6"),
        .resetImposesZeroDigits = true,
        .handBack = false,
        .complete = 3,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kPermB, .width = Width::Single,
                 .label = QStringLiteral("Gauss")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 2, .slot = kPermBMu, .width = Width::Single,
                 .label = kMu},
            },
    };
    return t;
}

// Each row holds a closed range of µ and the four cubic coefficients used by PermVsBKey. A µ that
// falls between rows, such as 400, matches none and is refused.
struct PermBClass {
    float from, to;
    float a[4];
};
// Some bounds are written as halves with 0.001 added to stay off the previous row. For example, µ
// 125 lies in 92.501..136, so it takes the third row.
const PermBClass kPermBClasses[] = {
    {12, 42, {0.9995f, 1.186E-05f, 5.096E-09f, -2.727E-12f}},
    {42.001f, 185.0f / 2, {0.999f, 1.708E-05f, 6.675E-09f, -1.792E-12f}},
    {185.0f / 2 + 0.001f, 272.0f / 2, {0.999f, 2.96E-05f, 1.561E-08f, 8.2543E-13f}},
    {272.0f / 2 + 0.001f, 373.0f / 2, {0.998f, 4.393E-05f, 2.591E-08f, 3.446E-12f}},
    {373.0f / 2 + 0.001f, 250, {0.999f, 5.145E-05f, 2.688E-08f, 3.308E-12f}},
    {250.001f, 333, {0.998f, 9.038E-05f, 5.112E-08f, 7.055E-12f}},
    {500, 600, {0.991f, 4.042E-04f, 2.24E-07f, 3.123E-11f}},
};

// ---- Permeability against DC magnetizing force ----

enum PermDcSlot { kDcH, kDcMu };

const collect::KeyTable &permVsDCTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::PermVsDC,
        .resetLabel = QStringLiteral("Reset perm vs DC"),
        .resetImposesZeroDigits = true,
        .handBack = false,
        .complete = 3,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kDcH, .width = Width::Single,
                 .label = QStringLiteral("H")},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kDcMu, .width = Width::Single,
                 .label = kMu},
            },
    };
    return t;
}

// The first row whose mu is not below the given µ sets the largest H that counts as in range. For
// example, µ 60 reaches the 93 row, so H may be up to 180.
struct DcLimit {
    float mu, maxH;
};
constexpr DcLimit kDcLimits[] = {{20, 750}, {43, 400}, {93, 180}, {136, 85}, {186.5f, 60}, {250, 50}, {350, 35}};

// ---- Ferrite power loss ----

enum PlSlot { kPlF, kPlB };

// F adds 1 and B adds 2, so the sum is complete at 3. This key keeps a 16-bit sum.
const collect::KeyTable &powerLossTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::PowerLoss,
        .resetLabel = QStringLiteral("Reset PL"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = 3,
        .sumLimit = 32767,
        .operands =
            {
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 1, .slot = kPlF, .width = Width::Single,
                 .label = QStringLiteral("F(KHz)")},
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 2, .slot = kPlB, .width = Width::Single,
                 .label = QStringLiteral("B(gausses)")},
            },
    };
    return t;
}

// A frequency band of one material: f below `upTo` (or up to it, when
// `inclusive`) in kHz.
struct FerriteBand {
    // The material numbers run from 1 to 7, and each material's last band is unbounded. So any
    // finite, comparable f finds a band once the material is known.
    int material;
    float upTo;
    bool inclusive;
    float a, b, c;
};
constexpr float kAbove = std::numeric_limits<float>::infinity();
// The first band of the material whose bound holds is used. For material 1, f = 500 fails "below
// 500" and takes the 1000 band.
constexpr FerriteBand kFerriteBands[] = {
    {1, 500, false, 0.053f, 1.6f, 3.15f},     {1, 1000, false, 0.00113f, 2.19f, 3.1f},
    {1, kAbove, false, 1.7E-09f, 4.13f, 2.98f}, {2, 100, false, 0.074f, 1.43f, 2.85f},
    {2, 500, false, 0.036f, 1.64f, 2.68f},    {2, kAbove, false, 0.014f, 1.84f, 2.28f},
    {3, 100, false, 0.158f, 1.36f, 2.86f},    {3, 500, false, 0.0434f, 1.63f, 2.62f},
    {3, kAbove, false, 7.36E-07f, 3.47f, 2.54f}, {4, 10, false, 0.79f, 1.06f, 2.85f},
    {4, 100, false, 0.0717f, 1.72f, 2.66f},   {4, 500, false, 0.0573f, 1.66f, 2.68f},
    {4, kAbove, false, 0.0126f, 1.88f, 2.29f}, {5, 20, true, 0.245f, 1.39f, 2.5f},
    {5, kAbove, false, 0.00458f, 2.42f, 2.5f}, {6, 20, true, 0.3f, 1.26f, 2.6f},
    {6, kAbove, false, 0.00382f, 2.32f, 2.62f}, {7, 20, true, 0.148f, 1.5f, 2.25f},
    {7, kAbove, false, 0.135f, 1.62f, 2.15f},
};
// Indexed by FerriteMaterial − 1.
constexpr const char *kMaterialLabels[] = {"K Matl", "R Matl", "P Matl", "F Matl", "J Matl", "W Matl", "H Matl"};

// ---- Q ----

enum QSlot { kQFreq, kQRdc, kQInd, kQFlux };

// The display font's µ in place of the dialog's.
QString qIndLabel(const VarPub &v)
{
    // Replaces U+00B5 with U+00E6. The display font shows U+00E6 as µ.
    QString l = v.units.QIndLabel;
    return l.replace(QChar(0x00B5), QChar(0x00E6));
}
QString qFreqLabel(const VarPub &v) { return v.units.QFreqLabel; }

// Frequency 1, resistance 2, inductance 4 and flux 6 add up to the complete sum of 13.
const collect::KeyTable &qTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::Q,
        .resetLabel = QStringLiteral("Reset Q"),
        .resetImposesZeroDigits = false,
        .handBack = true,
        .complete = 13,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kQFreq, .width = Width::Single,
                 .label = QString(), .unitLabel = qFreqLabel},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kQRdc, .width = Width::Single,
                 .label = QStringLiteral("\u00EA")},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kQInd, .width = Width::Single,
                 .label = QString(), .unitLabel = qIndLabel},
                {.modifiers = mods({Mod::CtrlAlt, Mod::ShiftCtrlAlt}), .code = 6, .slot = kQFlux,
                 .width = Width::Single, .label = QStringLiteral("gausses")},
            },
    };
    return t;
}

// A row is matched on an exact QPermeability. k scales the distributed-capacitance term; kb, kf
// and k0 weight flux, frequency and a constant in the core-loss term.
struct QCoefficients {
    int mu;
    float k, kf, kb, k0;
};
constexpr QCoefficients kQCoefficients[] = {
    {14, 0.09f, 6.5E-09f, 7E-06f, 1.43E-04f},  {26, 0.075f, 7E-09f, 4E-06f, 9.6E-05f},
    {60, 0.042f, 7.5E-09f, 1.5E-06f, 5E-05f},  {125, 0.012f, 1.5E-08f, 9E-07f, 3.2E-05f},
    {147, 0.012f, 1.6E-08f, 9E-07f, 2.8E-05f}, {160, 0.012f, 1.7E-08f, 9E-07f, 2.5E-05f},
    {173, 0.012f, 2E-08f, 8E-07f, 2.3E-05f},   {200, 0.012f, 2.5E-08f, 7E-07f, 2.1E-05f},
    {300, 0.012f, 3E-08f, 8E-07f, 3E-05f},     {550, 0.012f, 2.7E-08f, 1.5E-06f, 8.8E-05f},
};

// ---- Mean turn length ----

enum MtlSlot { kMtlFirst, kMtlSecond, kMtlHeight };

// The codes 1, 2 and 4 complete at 7. Round cores add the height's 4 themselves in MtlCalc.
const collect::KeyTable &mtlTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::Mtl,
        .resetLabel = QStringLiteral("Reset MTL"),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = 7,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 1, .slot = kMtlFirst, .width = Width::Single,
                 .label = QString()},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 2, .slot = kMtlSecond, .width = Width::Single,
                 .label = QString()},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 4, .slot = kMtlHeight, .width = Width::Single,
                 .label = QString()},
            },
    };
    return t;
}

// Labels by core type (toroid, rectangular, round) for each dimension.
constexpr const char *kMtlLabels[3][3] = {{"OD", "ID", "HT"}, {"Length", "Width", "HT"}, {"OD", "ODw", "HT"}};

void MtlCalc(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.mtl;
    const collect::KeyTable &t = mtlTable();
    // The bobbin flag is cleared here, before startPress, because startPress can take the pending
    // reset bit.
    if (v.PendingReset & t.resetBit)
        m.mtlBobbin = false;
    if (collect::startPress(h, t, c)) {
        m.mtlBobbin = false;
        return;
    }
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // Core types above 2 are treated as round, for both the labels and the formula.
    const int type = std::min<int>(v.units.MtlCoreType, 2);
    v.XLabel = QLatin1String(kMtlLabels[type][op->slot]);
    m.mtlLabels[size_t(op->slot)] = v.XLabel;
    // On a round core the first operand of a cycle adds 4 once. The first two dimensions then
    // complete the sum: OD 1 + 4 = 5, then ODw 2 gives 7.
    if (type == 2 && !m.mtlBobbin) {
        c.sum += 4; // the bobbin's height is not needed
        m.mtlBobbin = true;
    }
    if (!collect::shouldSolve(v, t, c)) {
        collect::incomplete(h, t, c);
        return;
    }
    try {
        collect::solving(c, [&] {
            c.sum = 0;
            h.calc().pushResult(v.XReg, v.XLabel);
            h.calc().saveDisplay(3);
            // A Shift re-solve re-enters the stored dimensions with the labels they had. The
            // height is skipped on a round core, since it was never given.
            if (collect::shiftHeld(v)) {
                for (int slot : {kMtlFirst, kMtlSecond, kMtlHeight})
                    if (slot != kMtlHeight || !m.mtlBobbin)
                        collect::reenter(h, c.values[size_t(slot)], m.mtlLabels[size_t(slot)]);
            }
            const QString &unit = v.units.MtlDimLabel;
            const bool feet = v.settings.UnitsF3_1 & unitsGroupMask(UnitsGroup::MtlLen);
            static const struct {
                const char *unit;
                double toInches, fromFeet;
            } kUnits[] = {{"mm", 0.0393701, 304.8}, {"cm", 0.393701, 30.48}, {"in", 1, 12}};
            double fromFeet = 1;
            for (const auto &u : kUnits) {
                if (unit == QLatin1String(u.unit)) {
                    for (size_t i = 0; i < 3; ++i)
                        m.mtlInches[i] = float(c.values[i] * u.toInches);
                    fromFeet = u.fromFeet;
                }
            }
            const double d1 = m.mtlInches[kMtlFirst], d2 = m.mtlInches[kMtlSecond], ht = m.mtlInches[kMtlHeight];
            double mtl = 0;
            switch (type) {
            case 0: {
                // The ratio ht/d2, compared in float against 1.2, chooses the coefficients. With
                // d1 = 1, d2 = 0.25 and ht = 0.5, turn = 1.75 and r = 2, so mtl = (0.0902 −
                // 0.00428)·1.75 ≈ 0.1504.
                const double turn = 2 * ht + d1 - d2;
                v.AuxDouble = turn;
                const double r = vb::Div(ht, d2);
                mtl = float(r) > 1.2f ? (0.0902 - 0.00214 * r) * turn : (0.1038 - 0.0151 * r) * turn;
                break;
            }
            // Inches are divided by 12 to give feet. With a length of 2, a width of 1 and a height
            // of 0, the result is 6/12 = 0.5 ft.
            case 1: mtl = (2 * d2 + 2 * d1 + 3.14159265358979 * ht) / 12; break;
            // This is π times the mean of the two diameters, in feet.
            default: mtl = (d2 + d1) * 3.14159265358979 / 24; break;
            }
            setResult(v, feet ? mtl : mtl * fromFeet, feet ? QStringLiteral("ft") : unit);
            collect::finishSolve(h, c);
            m.mtlBobbin = false;
        });
    } catch (...) {
        m.mtlBobbin = false;
        throw;
    }
}

} // namespace

void CoreLossKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.coreLoss;
    const collect::KeyTable &t = coreLossTable();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = takeChecked(h, t, c, [&](const collect::Operand &o) {
        const double x = xValue(v);
        auto refuse = [&](const char *why, bool zero) {
            v.XLabel = QLatin1String(why);
            if (zero) {
                v.XReg = Value(0.0);
                h.calc().saveDisplay(0);
            }
            return true;
        };
        switch (o.slot) {
        case kLossB:
            // B is typed in gauss and kept in kilogauss, rounded to float. Over 4 kG the value is
            // refused and x is set to 0.
            if (x / 1000 > 4)
                return refuse("B over 4 kg", true);
            c.values[kLossB] = double(float(x / 1000));
            return false;
        case kLossF:
            if (x > 500)
                return refuse("F over 500 KHz", true);
            return false;
        default:
            // Any µ up to 650 finds a row, since the last upTo is 650. So the loop always stores a
            // nominal µ.
            if (x > 650)
                return refuse("Invalid > 550", false);
            for (const LossClass &k : kLossClasses) {
                if (x <= k.upTo) {
                    c.values[kLossMu] = k.mu;
                    break;
                }
            }
            return false;
        }
    });
    if (!op)
        return;
    if (!collect::shouldSolve(v, t, c)) {
        collect::incomplete(h, t, c);
        return;
    }
    // The coefficients are kept in coreLossCoef, so a cycle without a new µ reuses the last class.
    // When no class was ever chosen, the first coefficient is still 0, and noPermeability is
    // reported instead.
    const LossClass *cls = nullptr;
    for (const LossClass &k : kLossClasses)
        if (float(c.values[kLossMu]) == k.mu)
            cls = &k;
    if (cls)
        m.coreLossCoef = {cls->k, cls->m, cls->n};
    if (m.coreLossCoef[0] == 0)
        return noPermeability(h, c);
    collect::solving(c, [&] {
        c.sum = 0;
        const auto &x = c.values;
        if (collect::shiftHeld(v)) {
            h.calc().saveDisplay(0);
            collect::reenter(h, x[kLossMu], kMu);
            v.DisplayDigits = 2;
            collect::reenter(h, x[kLossF], QStringLiteral("KHz"));
            // B is converted back from kilogauss to gauss so that it shows as it was typed.
            collect::reenter(h, x[kLossB] * 1000, QStringLiteral("g"));
            h.calc().resetDisplay();
        } else {
            h.calc().pushResult(v.XReg, v.XLabel);
        }
        h.calc().saveDisplay(2);
        const auto &k = m.coreLossCoef;
        // Pc = k·F^m·B^n, with F in kHz and B in kilogauss.
        setResult(v, k[0] * std::pow(x[kLossF], double(k[1])) * std::pow(x[kLossB], double(k[2])),
                  QStringLiteral("W/lb"));
        collect::finishSolve(h, c);
    });
}

// The flux density (None, Shift) or the permeability (Alt, Shift+Alt) of button 17.
void PermVsBKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.permVsB;
    const collect::KeyTable &t = permVsBTable();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = takeChecked(h, t, c, [&](const collect::Operand &o) {
        // Only µ is checked. A µ inside a class copies that class's coefficients and marks them
        // known, and the marking holds for later cycles.
        if (o.slot != kPermBMu)
            return false;
        const float mu = float(xValue(v));
        for (const PermBClass &k : kPermBClasses) {
            if (mu >= k.from && mu <= k.to) {
                std::copy(std::begin(k.a), std::end(k.a), m.permVsBCoef.begin());
                m.permVsBKnown = true;
                return false;
            }
        }
        v.XLabel = QStringLiteral("Invalid Perm");
        h.calc().saveDisplay(0);
        return true;
    });
    if (!op)
        return;
    // This key does not hand back, so an incomplete press simply leaves its labelled operand in x.
    if (!collect::shouldSolve(v, t, c))
        return;
    if (!m.permVsBKnown)
        return noPermeability(h, c);
    collect::solving(c, [&] {
        const double b = c.values[kPermB];
        if (collect::shiftHeld(v)) {
            h.calc().saveDisplay(1);
            collect::reenter(h, c.values[kPermBMu], kMu);
            collect::reenter(h, b, QStringLiteral("Gauss"));
        } else {
            h.calc().pushResult(v.XReg, v.XLabel);
            h.calc().saveDisplay(1);
        }
        const auto &a = m.permVsBCoef;
        // The cubic gives the fraction of the initial permeability, and the result is that
        // fraction's change in percent. At b = 0 in the first class, the result is (0.9995 −
        // 1)·100 = −0.05 %.
        v.AuxDouble = a[1] * b + a[0] - a[2] * std::pow(b, 2) + a[3] * std::pow(b, 3);
        setResult(v, (v.AuxDouble - 1) * 100, QStringLiteral("%"));
        collect::finishSolve(h, c);
    });
}

void AeLeKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    // This label stays when the Ctrl product is 0, or when Shift+Ctrl finds no stored ratio.
    v.XLabel = QStringLiteral("Ae/le = 0");
    const double x = xValue(v);
    auto inductance = [&](double ratio) {
        setResult(v, ratio * 2.92 * std::pow(x, 1.065), QStringLiteral("\u00E6H"));
    };
    switch (v.ShiftState) {
    case Mod::None:
    case Mod::Shift:
    case Mod::Alt:
    case Mod::ShiftAlt: return PermVsBKey(h);
    case Mod::Ctrl:
        // Ctrl takes the Ae/le ratio from y and keeps it for Shift+Ctrl. It replaces x, taken as
        // the permeability, with L = ratio·2.92·x^1.065 in µH.
        m.aeLeRatio = float(yValue(h));
        v.XReg = Value(vb::Checked(yValue(h) * 2.92 * std::pow(x, 1.065)));
        if (xValue(v) != 0)
            v.XLabel = QStringLiteral("\u00E6H");
        return;
    case Mod::ShiftCtrl: {
        const double r = m.aeLeRatio;
        if (r == 0) {
            v.XReg = Value(0.0);
            return;
        }
        // A stored ratio outside 0.001..1 is used only after the user answers Yes.
        if (r < 0.001 || r > 1) {
            const QString text = QStringLiteral("The ratio of Ae/le is ") + formatSci(r, 2).toUpper();
            if (h.msgBox(text, Mb::YesNo, QStringLiteral("Are you sure?")) != Mb::Yes) {
                h.SetModifierIndicators(0);
                return;
            }
        }
        return inductance(r);
    }
    default: return noFunction(v);
    }
}

void PermVsDCKey(Host &h)
{
    VarPub &v = h.vp();
    collect::Cycle &c = v.mag.permVsDC;
    const collect::KeyTable &t = permVsDCTable();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = takeChecked(h, t, c, [&](const collect::Operand &o) {
        if (o.slot != kDcMu)
            return false;
        const double mu = xValue(v);
        const char *why = nullptr;
        // For µ at most 12, the value is refused. From above 12 up to 350 it is accepted, and from
        // above 350 up to 500 it is refused. From above 500 up to 600 it is replaced by 550, and
        // above 600 it is refused.
        if (mu <= 12)
            why = "Invalid, \u00E6 < 12";
        else if (mu <= 350)
            return false;
        else if (mu <= 500)
            why = "Invalid \u00E6";
        else if (mu > 600)
            why = "Invalid, \u00E6 > 550";
        if (!why) {
            c.values[kDcMu] = 550;
            v.XLabel = QStringLiteral("550\u00E6 used");
            return false;
        }
        v.XLabel = QString::fromUtf8(why);
        // When H is the only operand given so far, the entry it left on the stack is popped along
        // with the refusal.
        if (c.sum - o.code == 1)
            h.calc().pop();
        h.calc().saveDisplay(0);
        return true;
    });
    if (!op || !collect::shouldSolve(v, t, c))
        return;
    collect::solving(c, [&] {
        if (!collect::shiftHeld(v))
            h.calc().pushResult(v.XReg, v.XLabel);
        const float hf = float(c.values[kDcH]), mu = float(c.values[kDcMu]);
        bool inRange = false;
        float p = 0;
        // µ 550 has its own rational formula and is in range only for H from 0.01 to 30 Oe. Every
        // other µ uses the ratio of quadratics, with the H limit from kDcLimits.
        if (mu == 550) {
            inRange = hf >= 0.01f && hf <= 30;
            const float e = -1.8919818f, c0 = 3.7903824f, c1 = 0.047368363f, c2 = 98.309418f;
            if (inRange)
                p = float((std::pow(hf, e) * c2 + c1 * c0) / (std::pow(hf, e) + c1));
        } else {
            for (const DcLimit &l : kDcLimits) {
                if (mu <= l.mu) {
                    inRange = hf <= l.maxH;
                    break;
                }
            }
            const float p1 = -0.0001505f, p2 = 6.1E-09f, q1 = -0.0001277f, q2 = 2.74E-08f;
            const double muD = mu, hD = hf;
            const float n = float(muD * muD + p1 * std::pow(muD, 3) * hD + p2 * std::pow(muD, 4) * hD * hD);
            const float d = float(1 + q1 * muD * hD + q2 * muD * muD * hD * hD);
            if (inRange)
                p = float(100 * vb::Sqr(vb::Div(n, d)) / mu);
        }
        // Out of range, the press's code is taken back from the sum. The other operand is kept, so
        // a new value can complete the cycle.
        if (!inRange) {
            h.SetModifierIndicators(0);
            v.XLabel = QStringLiteral("Outside range");
            h.calc().saveDisplay(0);
            c.sum -= c.code;
            h.calc().pop();
            return;
        }
        h.calc().saveDisplay(0);
        if (collect::shiftHeld(v)) {
            collect::reenter(h, mu, QStringLiteral("\u00E6 perm"));
            collect::reenter(h, hf, QStringLiteral("H(Oersteds)"));
        }
        setResult(v, p, QStringLiteral("% perm"));
        // The percentage is shown in the user's format, not the automatic engineering one.
        collect::finishSolve(h, c, false);
    });
}

void PowerLossKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.powerLoss;
    const collect::KeyTable &t = powerLossTable();
    if (collect::startPress(h, t, c))
        return;
    // Material 0 means none has been chosen. The press stops before any operand is taken.
    if (m.FerriteMaterial == 0) {
        h.msgBox(QStringLiteral("Ctrl+Right Click the [PL] and select a material!"), Mb::Critical,
                 QStringLiteral("OOPS!"));
        v.XLabel = QStringLiteral("ERR");
        return;
    }
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    // B is typed in gauss and kept in kilogauss, rounded to float.
    if (op->slot == kPlB)
        c.values[kPlB] = double(float(xValue(v) / 1000));
    if (!collect::shouldSolve(v, t, c)) {
        collect::incomplete(h, t, c);
        return;
    }
    collect::solving(c, [&] {
        h.calc().saveDisplay(2);
        h.calc().pushResult(v.XReg, v.XLabel);
        const float f = float(c.values[kPlF]);
        const FerriteBand *band = nullptr;
        for (const FerriteBand &b : kFerriteBands) {
            if (b.material == m.FerriteMaterial && (b.inclusive ? f <= b.upTo : f < b.upTo)) {
                band = &b;
                break;
            }
        }
        // This is reached only for a material outside 1..7, or an f that compares false with every
        // bound.
        if (!band)
            raise(ErrSubscript);
        // Shift picks B and Shift+Ctrl picks F. Either one re-enters the material and the value of
        // this press, each with its label.
        if (v.ShiftState == Mod::Shift || v.ShiftState == Mod::ShiftCtrl) {
            h.calc().pop(2);
            collect::reenter(h, m.FerriteMaterial, QLatin1String(kMaterialLabels[m.FerriteMaterial - 1]));
            if (v.ShiftState == Mod::Shift)
                collect::reenter(h, c.values[kPlB] * 1000, QStringLiteral("Bm(gausses)"));
            else
                collect::reenter(h, f, QStringLiteral("F(KHz)"));
        }
        collect::dropCycleEntries(h, c);
        // PL = a·f^b·B^c, with f in kHz and B in kilogauss.
        setResult(v, band->a * std::pow(double(f), double(band->b)) * std::pow(c.values[kPlB], double(band->c)),
                  QStringLiteral("mW/cm^3"));
        collect::endSolve(h, c);
    });
}

void QKey(Host &h)
{
    VarPub &v = h.vp();
    MagneticsKeys &m = v.mag;
    collect::Cycle &c = m.q;
    const collect::KeyTable &t = qTable();
    if (collect::startPress(h, t, c))
        return;
    // The chosen permeability must equal a row's mu exactly, or no operand is taken.
    const QCoefficients *coef = nullptr;
    for (const QCoefficients &q : kQCoefficients)
        if (q.mu == m.QPermeability)
            coef = &q;
    if (!coef) {
        h.msgBox(QStringLiteral("Ctrl+Right Click the 'Q' Button and select a permeability!"), Mb::Critical,
                 QStringLiteral("OOPS!"));
        return;
    }
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op)
        return;
    if (!collect::shouldSolve(v, t, c)) {
        collect::incomplete(h, t, c);
        return;
    }
    collect::solving(c, [&] {
        const auto &x = c.values;
        h.calc().saveDisplay(2);
        h.calc().pushResult(v.XReg, v.XLabel);
        collect::dropCycleEntries(h, c);
        // The units choice indexes factors of 1, 10³ and 10⁶. They multiply the frequency and
        // divide the inductance. A choice below 0 keeps the factor from before.
        static const float kFreq[] = {1, 1000, 1000000};
        if (const int k = unitsChoice(v.units.QUnits, UnitsGroup::QFreq); k >= 0)
            m.qFreqFactor = kFreq[k];
        if (const int k = unitsChoice(v.units.QUnits, UnitsGroup::QInd); k >= 0)
            m.qIndDivisor = kFreq[k];
        if (collect::shiftHeld(v)) {
            collect::reenter(h, m.QPermeability, kMu);
            // This is indexed by the slot of this press and lists the other three slots. For
            // example, flux (slot 3) re-enters Rdc, inductance and frequency.
            static const int kOthers[][3] = {{kQRdc, kQInd, kQFlux}, {kQFreq, kQInd, kQFlux},
                                             {kQRdc, kQFreq, kQFlux}, {kQRdc, kQInd, kQFreq}};
            for (int slot : kOthers[op->slot])
                collect::reenter(h, t, c, slot);
            h.calc().pop(4);
        }
        // Every intermediate is rounded to float before it is used.
        const double fHz = float(x[kQFreq] * m.qFreqFactor);
        const double lH = float(vb::Div(x[kQInd], m.qIndDivisor));
        const double omega = float(fHz * 6.28318530717958);
        // rd = ω³·k·L²·Cd and rc = (kb·B + k0 + kf·f)·µ·L·f. Q is then ωL divided by (rc + Rdc +
        // rd).
        const double rd = float(std::pow(omega, 3) * coef->k * lH * lH * m.QDistributedCap);
        const double rc = float((coef->kb * x[kQFlux] + coef->k0 + coef->kf * fHz) * (m.QPermeability * lH * fHz));
        setResult(v, float(vb::Div(omega * lH, rc + x[kQRdc] + rd)), QStringLiteral("Q"));
        collect::endSolve(h, c);
    });
}

void MtlKey(Host &h)
{
    VarPub &v = h.vp();
    // Ctrl+Alt and Shift+Ctrl+Alt have no function on this key.
    if ((v.ShiftState & ~Mod::Shift) == Mod::CtrlAlt)
        return noFunction(v);
    MtlCalc(h);
}

} // namespace vel

// The public solvers of the engineering calculator dialogs.
#include "engineering/solvers.h"

#include "core/host.h"
#include "core/varpub.h"
#include "engineering/units.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace vel {

namespace {

using vb::Div;
using vb::Sqr;

constexpr double kPi = kPi15;
constexpr double kTwoPi = kTwoPi15;
// 0.4 pi as the program holds it, in single precision.
constexpr float kFourTenthsPi = 1.2566370614359161f;

// A value stored in a single-precision field: out of its range is overflow.
float sng(double x)
{
    // Checked runs first; after it, any magnitude above FLT_MAX, such as 1e39, raises the
    // overflow, while a value too small for a float just rounds toward 0.
    x = vb::Checked(x);
    if (std::fabs(x) > double(FLT_MAX))
        raise(ErrOverflow);
    return float(x);
}

double dbl(double x) { return vb::Checked(x); }

// The unused first parameter picks the overload by field type, so takeRow stores float fields
// through sng's range check and double fields through dbl.
double store(float, double x) { return sng(x); }
double store(double, double x) { return dbl(x); }

// The start of every call: Reset's pending bit (0: none), x = 0 starting
// over, then the row's code added to the sum and x, times its scale, kept in
// the row's field. False when the call ends there. Starting over never
// solves: after a failed pass the sum still names the rows that failed.
template <class T>
bool takeRow(VarPub &v, uint32_t resetBit, uint8_t &sum, const SolverCall &call,
             std::initializer_list<std::pair<uint8_t, T *>> fields, double scale = 1)
{
    // A resetBit of 0 skips the pending-reset check altogether.
    if (resetBit && keys::takeReset(v, resetBit))
        sum = 0;
    // A zero row is never stored: it clears the sum and ends the call.
    if (call.x == 0) {
        sum = 0;
        return false;
    }
    // The code is added even when no field matches it; the sum is 8-bit and wraps past 255.
    sum = uint8_t(sum + call.code);
    // Only the field paired with the call's code is written, scaled into its base unit; e.g.
    // calcOhms with code 4 and x 12 sets OhmsE to 12 and adds 4 to the sum.
    for (const auto &[c, field] : fields)
        if (c == call.code)
            *field = T(store(T(), call.x * scale));
    return true;
}

// The code sum handed in by the dialog (0 without one).
uint8_t handedSum(const SolverCall &call) { return call.mask < 0 ? 0 : uint8_t(call.mask & 0xFF); }

// A caller that tests this keeps its accumulated sum when the mask is negative, where a test of
// allGiven alone would set the sum to 0.
bool handedSumPresent(const SolverCall &call) { return call.allGiven && call.mask >= 0; }

SolverAnswer answers(double first, double second) { return {Value(first), Value(second)}; }

SolverAnswer oneAnswer(const Value &first)
{
    SolverAnswer a;
    a.first = first;
    return a;
}

// The factor of the lowest bit set in a group, 1 without one.
template <UnitsGroup G, size_t N>
double groupFactor(int32_t part, const double (&factors)[N])
{
    // The assertion ties the length of the factor array to the group's bit count at compile time.
    static_assert(N == size_t(bitsOf(G).count), "a factor for each option of the group");
    const int k = unitsChoice(part, G);
    // unitsChoice gives a negative index when no bit of the group is set, and the factor is then
    // 1.
    return k < 0 ? 1.0 : factors[k];
}

// An angle in radians in the main window's angle mode.
double inAngleMode(const VarPub &v, double radians)
{
    if (!v.DegMode)
        return radians;
    const double degrees = MathFunctions::RadToDeg(radians);
    // Degrees times 40/36 gives grads: pi/2 is 90 degrees, or 100 grads.
    return v.GradMode ? degrees * 40 / 36 : degrees;
}

// The resonance solvers take no value of 0 (0 starts them over), so a
// division by zero there is a step that fell below the doubles' range, as
// C x L does for 1e-300 uF and 1e-300 mH: the range error.
template <class Solve>
auto inRange(Solve &&solve) -> decltype(solve())
{
    // Only the division-by-zero error becomes an overflow; every other error passes through
    // unchanged.
    try {
        return solve();
    } catch (const VbError &e) {
        if (e.number() == ErrDivByZero)
            raise(ErrOverflow);
        throw;
    }
}

// The no-Rp marker as the series solver holds it.
constexpr double kNoRp = kPi / 2.54 * 1e100;

} // namespace

SolverAnswer calcOhms(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    // The codes are P 1, I 2, E 4 and R 8, so two given rows make one of the sums 3, 5, 6, 9, 10
    // or 12.
    if (!takeRow<double>(v, ResetBit::Ohms, s.OhmsSum, call,
                         {{1, &s.OhmsP}, {2, &s.OhmsI}, {4, &s.OhmsE}, {8, &s.OhmsR}}))
        return {};
    static const double power[] = {0.001, 1, 1000, 1000000};
    static const double current[] = {0.000001, 0.001, 1};
    static const double voltage[] = {0.000001, 0.001, 1, 1000};
    static const double resistance[] = {0.001, 1, 1000, 1000000};
    const double Pf = groupFactor<UnitsGroup::OhmsPower>(v.units.OhmsUnits, power);
    const double If = groupFactor<UnitsGroup::OhmsCurrent>(v.units.OhmsUnits, current);
    const double Ef = groupFactor<UnitsGroup::OhmsVoltage>(v.units.OhmsUnits, voltage);
    const double Rf = groupFactor<UnitsGroup::OhmsResistance>(v.units.OhmsUnits, resistance);
    // A dialog that hands in all its rows replaces the summed codes with the low byte of its mask.
    if (call.allGiven)
        s.OhmsSum = handedSum(call);

    // Rows are held in the dialog's units and become base units here; each answer is divided back
    // by its own factor before it is stored. E.g. sum 6 with I 2 (If 0.001) and E 5 (Ef 1) gives
    // 0.01 W, stored as 10 when Pf is 0.001.
    const double P = s.OhmsP * Pf, I = s.OhmsI * If, E = s.OhmsE * Ef, R = s.OhmsR * Rf;
    double a1 = 0, a2 = 0;
    // The sum is not cleared after a solve, so a further row adds to it; a sum outside the six
    // cases returns an empty answer.
    switch (s.OhmsSum) {
    case 3:
        a1 = s.OhmsE = dbl(Div(Div(P, I), Ef));
        a2 = s.OhmsR = dbl(Div(Div(P, dbl(I * I)), Rf));
        break;
    case 5:
        a1 = s.OhmsI = dbl(Div(Div(P, E), If));
        a2 = s.OhmsR = dbl(Div(Div(dbl(E * E), P), Rf));
        break;
    case 6:
        a1 = s.OhmsP = dbl(Div(dbl(I * E), Pf));
        a2 = s.OhmsR = dbl(Div(Div(E, I), Rf));
        break;
    case 9:
        a1 = s.OhmsE = dbl(Div(Sqr(dbl(P * R)), Ef));
        a2 = s.OhmsI = dbl(Div(Sqr(Div(P, R)), If));
        break;
    case 10:
        a1 = s.OhmsE = dbl(Div(dbl(I * R), Ef));
        a2 = s.OhmsP = dbl(Div(dbl(dbl(I * I) * R), Pf));
        break;
    case 12:
        a1 = s.OhmsI = dbl(Div(Div(E, R), If));
        a2 = s.OhmsP = dbl(Div(Div(dbl(E * E), R), Pf));
        break;
    default: return {};
    }
    return answers(a1, a2);
}

static SolverAnswer resonance(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    // Runs before the four factors are read, so they match the units now chosen.
    ResolveSRCUnits(h);
    const double Xf = v.units.ResistanceFactor, Cf = v.units.CapacitanceFactor, Lf = v.units.InductanceFactor,
                 Ff = v.units.FrequencyFactor;
    const uint8_t code = call.code;
    // Codes other than 1, 2 and 4 take the frequency factor.
    const double scale = code == 1 ? Xf : code == 2 ? Cf : code == 4 ? Lf : Ff;
    if (!takeRow<double>(v, ResetBit::Resf, s.ResfSum, call,
                         {{1, &s.ResX}, {2, &s.ResC}, {4, &s.ResL}, {8, &s.ResF}}, scale))
        return {};
    if (call.allGiven)
        s.ResfSum = handedSum(call);

    // These are references, so each result also becomes a stored row; the rows are in base units,
    // scaled on entry, and only the answers are divided back.
    double &X = s.ResX, &C = s.ResC, &L = s.ResL, &f = s.ResF;
    const double pi2 = kPi * kPi;
    double a1 = 0, a2 = 0;
    switch (s.ResfSum) {
    // X and C given: f = 1 / (2 pi X C) and L = 1 / (4 pi^2 f^2 C). With X 1000 and C 1e-6, f is
    // 159.15 and L is 1.0.
    case 3:
        f = Div(1, dbl(X * kTwoPi * C));
        L = Div(1, dbl(4 * f * f * pi2 * C));
        a1 = Div(L, Lf);
        a2 = Div(f, Ff);
        break;
    case 5:
        f = Div(X, dbl(kTwoPi * L));
        C = Div(1, dbl(4 * f * f * pi2 * L));
        a1 = Div(C, Cf);
        a2 = Div(f, Ff);
        break;
    // C and L given: f = 1 / (2 pi sqrt(C L)), then X = 2 pi f L.
    case 6:
        f = Div(1, dbl(2 * Sqr(dbl(C * L)) * kPi));
        X = dbl(f * kTwoPi * L);
        a1 = Div(X, Xf);
        a2 = Div(f, Ff);
        break;
    case 9:
        L = Div(X, dbl(f * kTwoPi));
        C = Div(1, dbl(f * kTwoPi * X));
        a1 = Div(L, Lf);
        a2 = Div(C, Cf);
        break;
    case 10: {
        const double w = dbl(f * kTwoPi);
        L = Div(1, dbl(w * w * C));
        X = dbl(w * L);
        a1 = Div(L, Lf);
        a2 = Div(X, Xf);
        break;
    }
    case 12: {
        const double w = dbl(f * kTwoPi);
        X = dbl(w * L);
        C = Div(1, dbl(w * w * L));
        a1 = Div(C, Cf);
        a2 = Div(X, Xf);
        break;
    }
    default: return {};
    }
    return answers(dbl(a1), dbl(a2));
}

SolverAnswer calcResf(Host &h, const SolverCall &call)
{
    return inRange([&] { return resonance(h, call); });
}

SolverAnswer calcGeoMean(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    if (!takeRow<double>(v, ResetBit::GeoMean, s.GeoSum, call,
                         {{1, &s.GeoFo}, {2, &s.GeoBW}, {4, &s.GeoFL}, {8, &s.GeoFU}})) {
        // Starting over returns only the label for the dialog to show.
        SolverAnswer reset;
        reset.label = QStringLiteral("Reset Fo");
        return reset;
    }
    if (call.allGiven)
        s.GeoSum = handedSum(call);

    double &Fo = s.GeoFo, &BW = s.GeoBW, &FL = s.GeoFL, &FU = s.GeoFU;
    double a1 = 0, a2 = 0;
    switch (s.GeoSum) {
    // Fo and BW given: FL is the positive root of FL^2 + BW FL - Fo^2 = 0. With Fo 100 and BW 150,
    // sqrt(62500) = 250, so FL = 50 and FU = 200, whose product is Fo^2.
    case 3:
        FL = dbl((Sqr(dbl(4 * Fo * Fo + BW * BW)) - BW) / 2);
        FU = dbl(FL + BW);
        a1 = FL;
        a2 = FU;
        break;
    case 5:
        FU = Div(dbl(Fo * Fo), FL);
        BW = dbl(FU - FL);
        a1 = BW;
        a2 = FU;
        break;
    case 6:
        FU = dbl(FL + BW);
        Fo = Sqr(dbl(FU * FL));
        a1 = Fo;
        a2 = FU;
        break;
    case 9:
        FL = Div(dbl(Fo * Fo), FU);
        BW = dbl(FU - FL);
        a1 = FL;
        a2 = BW;
        break;
    case 10:
        FL = dbl(FU - BW);
        Fo = Sqr(dbl(FU * FL));
        a1 = FL;
        a2 = Fo;
        break;
    case 12:
        BW = dbl(FU - FL);
        Fo = Sqr(dbl(FU * FL));
        a1 = BW;
        a2 = Fo;
        break;
    default: return {};
    }
    // The sum clears after a solve, so the next row starts a new set.
    s.GeoSum = 0;
    return answers(a1, a2);
}

SolverAnswer calcBm(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    // The five codes Bm 1, E 2, F 4, Ae 8 and N 16 sum to 31; each solving sum is 31 less the code
    // of the missing quantity, e.g. 15 lacks N.
    if (!takeRow<float>(v, 0, s.BmSum, call,
                        {{1, &s.BmBm}, {2, &s.BmE}, {4, &s.BmF}, {8, &s.BmAe}, {16, &s.BmN}}))
        return {};

    const int32_t p = v.units.BmUnits;
    // Without a flux unit the factor starts from gausses.
    float U = 1;
    // Writes the 0xFD character at a position only if the label reaches it; the label fields
    // themselves change on each call.
    auto markSquared = [](QString &label, int at) {
        if (label.size() > at)
            label[at] = QChar(0xFD);
    };
    // U is built group by group; e.g. flux option 1 (10000) with area option 1 (divided by 100)
    // gives 100.
    switch (unitsChoice(p, UnitsGroup::BmFlux)) {
    case 1: U = 10000; break;
    case 2: U = 10; break;
    case 3:
        U = 0.155f;
        markSquared(v.units.BmFluxLabel, 4);
        break;
    default: break;
    }
    switch (unitsChoice(p, UnitsGroup::BmArea)) {
    case 0: markSquared(v.units.BmAreaLabel, 2); break;
    case 1:
        U = U / 100;
        markSquared(v.units.BmAreaLabel, 2);
        break;
    case 2:
        U = float(U / 0.0001);
        markSquared(v.units.BmAreaLabel, 1);
        break;
    case 3:
        U = float(U / 0.15500031000062);
        markSquared(v.units.BmAreaLabel, 2);
        break;
    default: break;
    }
    if (unitsChoice(p, UnitsGroup::BmFreq) == 1)
        U = U * 1000;
    // Without a waveform choice, the WaveformFactor of an earlier call stays.
    switch (unitsChoice(p, UnitsGroup::BmWave)) {
    case 0: v.units.WaveformFactor = 4.44f; break;
    case 1: v.units.WaveformFactor = 4.0f; break;
    default: break;
    }
    if (handedSumPresent(call))
        s.BmSum = handedSum(call);

    const double K = v.units.WaveformFactor, u = U;
    const double Bm = s.BmBm, E = s.BmE, f = s.BmF, Ae = s.BmAe, n = s.BmN;
    float answer = 0;
    switch (s.BmSum) {
    // Every case rearranges E = 1e-8 K U Bm Ae f N; e.g. K 4.44, U 1, Bm 1000, Ae 1, f 60 and N
    // 100 give E = 0.2664.
    case 15: answer = s.BmN = sng(Div(1e8 * E, dbl(K * u * Bm * Ae * f))); break;
    case 23: answer = s.BmAe = sng(Div(1e8 * E, dbl(K * u * Bm * n * f))); break;
    case 27: answer = s.BmF = sng(Div(1e8 * E, dbl(K * u * Bm * Ae * n))); break;
    case 29: answer = s.BmE = sng(1e-8 * K * u * Bm * Ae * f * n); break;
    case 30: answer = s.BmBm = sng(Div(1e8 * E, dbl(K * u * n * Ae * f))); break;
    default: return {};
    }
    s.BmSum = 0;
    return oneAnswer(Value(double(answer)));
}

SolverAnswer calcH(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    const double x = call.x;
    // Checked before the units are read, so a zero row changes no label.
    if (x == 0) {
        s.HSum = 0;
        return {};
    }
    const int32_t p = v.units.HdcUnits;
    // k starts from 0.4 pi in single precision; when bit 0 of HdcForce is clear, k is divided by
    // that same value to 1, and the force label's second character becomes 0xF9.
    float k = kFourTenthsPi;
    if (p & unitsBit(UnitsGroup::HdcCurrent, 1))
        k = k / 1000;
    if (p & unitsBit(UnitsGroup::HdcForce, 0)) {
        if (p & unitsBit(UnitsGroup::HdcLength, 1))
            k = k * 10;
        if (p & unitsBit(UnitsGroup::HdcLength, 2))
            k = k / 100;
        if (p & unitsBit(UnitsGroup::HdcLength, 3))
            k = float(k / 2.54);
    } else {
        k = k / kFourTenthsPi;
        if (v.units.HdcForceLabel.size() > 1)
            v.units.HdcForceLabel[1] = QChar(0xF9);
    }
    // The codes are H 1, N 2, I 4 and le 8. N has no field here and is stored as a double below;
    // the result of takeRow is not needed, because x is already known to be non-zero.
    takeRow<float>(v, 0, s.HSum, call, {{1, &s.HH}, {4, &s.HI}, {8, &s.HLe}});
    if (call.code == 2)
        s.HN = x;
    // restart keeps the row just stored but starts the sum over; the handed mask is used only when
    // it is positive.
    if (call.restart)
        s.HSum = 0;
    else if (call.allGiven && call.mask > 0)
        s.HSum = handedSum(call);

    const double H = s.HH, I = s.HI, le = s.HLe, n = s.HN, kk = k;
    Value answer;
    switch (s.HSum) {
    // Every case rearranges H = k N I / le; with k 1.2566, N 100, I 1 and le 10, sum 14 gives H =
    // 12.566.
    case 7: answer = Value(double(s.HLe = sng(Div(kk * n * I, H)))); break;
    case 11: answer = Value(double(s.HI = sng(Div(le * H, dbl(kk * n))))); break;
    case 13: answer = Value(s.HN = dbl(Div(le * H, dbl(kk * I)))); break;
    case 14: answer = Value(double(s.HH = sng(Div(dbl(kk * n * I), le)))); break;
    default: return {};
    }
    s.HSum = 0;
    return oneAnswer(answer);
}

SolverAnswer calcInd(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    // The codes are L 1, N 2 and AL 4; sums 3, 5 and 6 solve AL, N and L.
    if (!takeRow<float>(v, ResetBit::Ind, s.IndSum, call, {{1, &s.IndL}, {2, &s.IndN}, {4, &s.IndAL}}))
        return {};
    // A group without a choice keeps the unit index remembered from an earlier call.
    const int ind = unitsChoice(v.units.LvsLoUnits, UnitsGroup::LvsLoInd);
    if (ind >= 0)
        s.IndUnit = ind;
    const int al = unitsChoice(v.units.LvsLoUnits, UnitsGroup::LvsLoFactor);
    if (al >= 0)
        s.IndALUnit = al;
    if (call.allGiven)
        s.IndSum = handedSum(call);
    if (s.IndSum != 3 && s.IndSum != 5 && s.IndSum != 6)
        return {};
    if (s.IndUnit < 0 || s.IndALUnit < 0) {
        // No unit known yet: nothing to work in.
        s.IndSum = 0;
        return {};
    }
    // The AL unit names the working inductance unit (nH, µH, mH: 3, 2, 1)
    // and the turns scale.
    static const int working[] = {3, 2, 1};
    static const double scale[] = {1, 1e4, 1e6};
    const int w = working[s.IndALUnit];
    const double sc = scale[s.IndALUnit];
    // E.g. AL unit 0 makes the working unit 3 and the scale 1; with inductance unit 1, toWorking
    // is 1000^2 = 1e6, and L 1 with N 10 gives AL = 1e6 / 100 = 1e4.
    const double toWorking = std::pow(1000.0, w - s.IndUnit);
    // Rows of 0 are refused, so a zero divisor is a row that fell below the
    // singles' range (Lo = 1e-300): the range error.
    const float answer = inRange([&] {
        switch (s.IndSum) {
        case 3: return s.IndAL = sng(Div(s.IndL * toWorking * sc, double(s.IndN) * s.IndN));
        case 5: return s.IndN = sng(Sqr(Div(s.IndL * toWorking * sc, s.IndAL)));
        default: return s.IndL = sng(Div(double(s.IndAL) * s.IndN * s.IndN / sc, toWorking));
        }
    });
    s.IndSum = 0;
    // Without allGiven, the solved value is stored but no answer is returned.
    if (!call.allGiven)
        return {};
    return oneAnswer(Value(double(answer)));
}

SolverAnswer calcLmu(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    if (!takeRow<float>(v, ResetBit::Lmu, s.LmuSum, call,
                        {{1, &s.LmuMu}, {2, &s.LmuLe}, {4, &s.LmuL}, {8, &s.LmuAe}, {16, &s.LmuN}}))
        return {};
    float k = float(1e-8 * double(kFourTenthsPi));
    switch (unitsChoice(v.units.LvsMuUnits, UnitsGroup::LvsMuArea)) {
    case 1: k = k / 100; break;
    case 2: k = float(k / 0.0001); break;
    case 3: k = float(k * 2.54 * 2.54); break;
    default: break;
    }
    switch (unitsChoice(v.units.LvsMuUnits, UnitsGroup::LvsMuLength)) {
    case 1: k = k * 10; break;
    case 2: k = float(k * 0.01); break;
    case 3: k = float(k / 2.54); break;
    default: break;
    }
    switch (unitsChoice(v.units.LvsMuUnits, UnitsGroup::LvsMuInd)) {
    case 1: k = k * 1000; break;
    case 2: k = k * 1000000; break;
    default: break;
    }
    if (handedSumPresent(call))
        s.LmuSum = handedSum(call);

    const double mu = s.LmuMu, le = s.LmuLe, L = s.LmuL, Ae = s.LmuAe, n = s.LmuN, kk = k;
    float answer = 0;
    switch (s.LmuSum) {
    // Every case rearranges L = N^2 k Ae mu / le, with k the unit-adjusted 0.4 pi times 1e-8.
    case 15: answer = s.LmuN = sng(Sqr(Div(L * le, dbl(kk * Ae * mu)))); break;
    case 23: answer = s.LmuAe = sng(Div(L * le, dbl(n * n * kk * mu))); break;
    case 27: answer = s.LmuL = sng(Div(dbl(n * n * kk * Ae * mu), le)); break;
    case 29: answer = s.LmuLe = sng(Div(dbl(n * n * kk * Ae * mu), L)); break;
    case 30: answer = s.LmuMu = sng(Div(L * le, dbl(n * n * kk * Ae))); break;
    default: return {};
    }
    s.LmuSum = 0;
    return oneAnswer(Value(double(answer)));
}

static SolverAnswer seriesResonance(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    // Read directly, so Rp clears on the same pending reset that takeReset then applies to the
    // sum.
    if (v.PendingReset & ResetBit::Src)
        s.SrcRp = 0;
    if (keys::takeReset(v, ResetBit::Src))
        s.SrcSum = 0;
    const double x = call.x;
    // Unlike takeRow, a zero row here also clears every stored quantity.
    if (x == 0) {
        s.SrcSum = 0;
        s.SrcRp = s.SrcL = s.SrcC = s.SrcRs = 0;
        return {};
    }
    s.SrcSum = uint8_t(s.SrcSum + call.code);
    // Rp never counts towards the set; without one it stands for an open circuit.
    if (s.SrcRp == 0) {
        s.SrcRp = kNoRp;
        s.SrcSum = uint8_t(s.SrcSum + 10);
    }
    // Code 0 is handled as 8, the frequency.
    const uint8_t code = call.code == 0 ? 8 : call.code;
    ResolveSRCUnits(h);
    switch (code) {
    case 1:
        s.SrcRp = dbl(x);
        // Below 22, Rp's own code is taken back out, so entering Rp first makes the sum 10 rather
        // than 11.
        if (s.SrcSum < 22)
            s.SrcSum = uint8_t(s.SrcSum - 1);
        break;
    case 2: s.SrcC = dbl(x * v.units.CapacitanceFactor); break;
    case 4: s.SrcL = dbl(x * v.units.InductanceFactor); break;
    case 6: s.SrcRs = dbl(x * v.units.ResistanceFactor); break;
    default:
        // Codes 3, 5, 7, 8 and 9 count only once the set is complete (22); before that they store
        // nothing.
        if (s.SrcSum < 22) {
            resolvePW_1Units(h);
            return {};
        }
        switch (code) {
        case 8:
            s.SrcF = dbl(x * v.units.FrequencyFactor);
            // A frequency clears the sum, and 0 is among the solving sums.
            s.SrcSum = 0;
            break;
        case 3: s.SrcC = dbl(x * v.units.CapacitanceFactor); break;
        case 5: s.SrcL = dbl(x * v.units.InductanceFactor); break;
        case 7: s.SrcRs = dbl(x * v.units.ResistanceFactor); break;
        case 9: s.SrcRp = dbl(x); break;
        default: break;
        }
    }
    switch (s.SrcSum) {
    // 22 plus a re-entered code 1, 3, 5 or 7 gives 23, 25, 27 or 29, each of which solves again.
    case 0: case 22: case 23: case 25: case 27: case 29: case 30: break;
    default: resolvePW_1Units(h); return {};
    }
    // Held at 22, so later re-entries add to a complete set.
    s.SrcSum = 22;
    const double L = s.SrcL, C = s.SrcC, Rs = s.SrcRs, Rp = s.SrcRp;
    double Qo = 0;
    // Except after a frequency entry, f is recomputed as the resonance 1 / (2 pi sqrt(L C)) and
    // kept as SrcFr, and Qo = 2 pi f L / Rs.
    if (code != 8) {
        s.SrcF = Div(1, dbl(Sqr(dbl(C * L)) * kTwoPi));
        s.SrcFr = s.SrcF;
        Qo = Div(dbl(kTwoPi * s.SrcF * L), Rs);
    }
    double w = dbl(kTwoPi * s.SrcF);
    if (w == 1)
        w = 1.000000000001;
    // D = (1 - w^2 L C)^2 is 0 at resonance; 1e-150 is used in its place so the divisions stay
    // finite.
    double D = dbl(1 - w * w * L * C);
    D = dbl(D * D);
    if (D == 0)
        D = 1e-150;
    const double S = dbl(Rs + Rp), W = dbl(dbl(w * C) * dbl(w * C));
    const double Zin = dbl(Rp * Div(Sqr(dbl(Rs * Rs * W + D)), Sqr(dbl(dbl(S * S) * W + D))));
    double angle = vb::Atn(Div(Sqr(W) * Rs, Sqr(D))) - vb::Atn(Div(dbl(Sqr(W) * S), Sqr(D)));
    angle = inAngleMode(v, angle);
    // At or above the last resonance, the angle is reported as positive.
    if (s.SrcF >= s.SrcFr)
        angle = std::fabs(angle);
    SolverAnswer out;
    auto &dv = out.values;
    if (code != 8) {
        dv[0] = Value(Qo);
        dv[1] = Value(Zin);
        dv[2] = Value(Div(s.SrcF, v.units.FrequencyFactor));
    } else {
        dv[0] = Value(angle);
        dv[1] = Value(Zin);
        dv[2] = Value(0.0);
    }
    // Every return after the units are resolved ends with resolvePW_1Units.
    resolvePW_1Units(h);
    return out;
}

SolverAnswer CalcSRC(Host &h, const SolverCall &call)
{
    // The dialog takes back a row the solve fails on, and so do the sums,
    // so that the row corrected solves again.
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    const bool reset = v.PendingReset & ResetBit::Src;
    // A pending reset clears the sum and Rp during the solve, so 0 is what is saved for them.
    const uint8_t sum = reset ? 0 : s.SrcSum;
    const double rp = reset ? 0 : s.SrcRp;
    try {
        return inRange([&] { return seriesResonance(h, call); });
    } catch (const VbError &) {
        s.SrcSum = sum;
        s.SrcRp = rp;
        throw;
    }
}

SolverAnswer CalcPRC(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    if (keys::takeReset(v, ResetBit::Prc))
        s.PrcSum = 0;
    const double x = call.x;
    const uint8_t code = call.code;
    if (x == 0) {
        s.PrcSum = 0;
        s.PrcRL = s.PrcL = s.PrcC = 0;
        return {};
    }
    // The codes C 2, L 4 and RL 6 sum to 12, the complete set.
    s.PrcSum = uint8_t(s.PrcSum + code);
    ResolveSRCUnits(h);
    switch (code) {
    case 6: s.PrcRL = dbl(x * v.units.ResistanceFactor); break;
    case 4: s.PrcL = dbl(x * v.units.InductanceFactor); break;
    case 2: s.PrcC = dbl(x * v.units.CapacitanceFactor); break;
    // Any other code stores its row and sets the sum to 0, which is a solving sum, so a frequency
    // (code 0) or a re-entered C, L or RL (3, 5, 7) solves at once with the stored rows.
    default:
        s.PrcSum = 0;
        switch (code) {
        case 0: s.PrcF = dbl(x * v.units.FrequencyFactor); break;
        case 3: s.PrcC = dbl(x * v.units.CapacitanceFactor); break;
        case 5: s.PrcL = dbl(x * v.units.InductanceFactor); break;
        case 7: s.PrcRL = dbl(x * v.units.ResistanceFactor); break;
        default: break;
        }
    }
    switch (s.PrcSum) {
    case 0: case 12: case 15: case 17: case 19: break;
    default: resolvePW_1Units(h); return {};
    }
    s.PrcSum = 12;
    const double RL = s.PrcRL, L = s.PrcL, C = s.PrcC;
    double w = 0, Qo = 0, Fn = 0;
    if (code != 0) {
        s.PrcF = Div(1, dbl(Sqr(dbl(C * L)) * kTwoPi));
        Qo = Div(dbl(kTwoPi * s.PrcF * L), RL);
        // From Qo 1 up, the frequency Fn is F sqrt(1 - 1/Qo^2); Qo 2 gives 0.866 F.
        if (Qo < 1) {
            w = dbl(kTwoPi * s.PrcF);
        } else {
            Fn = dbl(s.PrcF * Sqr(1 - Div(1, Qo * Qo)));
            w = dbl(kTwoPi * Fn);
        }
    } else {
        w = dbl(kTwoPi * s.PrcF);
    }
    // The RL branch has conductance RL / (RL^2 + XL^2) and susceptance -XL / (RL^2 + XL^2); the
    // capacitor adds w C.
    const double XL = dbl(w * L), den = dbl(RL * RL + XL * XL);
    const double G = Div(RL, den), BL = Div(XL, den), BC = dbl(w * C);
    // RectToPolar returns the magnitude and leaves the angle in AuxDouble; the impedance angle is
    // its negative, and Zin is 1 / |Y|.
    const double Y = MathFunctions::RectToPolar(v, G, dbl(BC - BL));
    double angle = -v.AuxDouble;
    const double Zin = Div(1, Y);
    // Angles below 1e-12 in magnitude are reported as 0.
    if (std::fabs(angle) < 1e-12)
        angle = 0;
    SolverAnswer out;
    auto &dv = out.values;
    // The answer slots are laid out differently after a frequency entry and after a solve.
    if (code != 0) {
        dv[0] = Value(Qo);
        dv[1] = Value(angle);
        dv[2] = Value(Zin);
        dv[3] = Value(Div(s.PrcF, v.units.FrequencyFactor));
        dv[4] = Value(Div(Fn, v.units.FrequencyFactor));
    } else {
        dv[0] = Value(0.0);
        dv[1] = Value(Div(s.PrcF, v.units.FrequencyFactor));
        dv[3] = Value(angle);
        dv[4] = Value(Zin);
    }
    resolvePW_1Units(h);
    return out;
}

SolverAnswer CalcLNW(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    auto reset = [&s] {
        s.LnwG = s.LnwB = 0;
        s.LnwElement = false;
    };
    if (keys::takeReset(v, ResetBit::Lnw))
        reset();
    const double x = call.x;
    const uint8_t code = call.code;
    if (x == 0) {
        reset();
        return {};
    }
    // Code 6 is the frequency: it sets w = 2 pi f and empties the ladder, and only the label
    // F(...) comes back.
    if (code == 6) {
        s.LnwElement = false;
        ResolveSRCUnits(h);
        const double f = dbl(x * v.units.FrequencyFactor);
        s.LnwG = s.LnwB = 0;
        s.LnwW = dbl(f * kTwoPi);
        SolverAnswer frequency;
        frequency.label = QStringLiteral("F(") + v.units.ResFreqLabel + QLatin1Char(')');
        return frequency;
    }
    if (code > 5)
        return {};
    // Odd codes are series elements (R 1, C 3, L 5) and even ones parallel (R 0, C 2, L 4); a
    // series element needs the ladder to start with a parallel one.
    const bool series = code & 1;
    if (series && !s.LnwElement) {
        h.msgBox(QStringLiteral("First element must be parallel!"), Mb::Critical, QStringLiteral("Redo!"));
        h.SetModifierIndicators(0);
        return {};
    }
    // Worked on copies: a step that fails leaves the ladder as it was.
    double G = s.LnwG, B = s.LnwB;
    const double w = s.LnwW;
    // Parallel elements add to the admittance directly; series ones pass through the impedance.
    // E.g. at w 1000, a parallel R of 100 gives G 0.01; a series L of 0.1 then adds X 100, so Z =
    // 100 + j100 and Y becomes 0.005 - j0.005.
    switch (code) {
    case 0: G = dbl(G + Div(1, dbl(x * v.units.ResistanceFactor))); break;
    case 2: B = dbl(B + w * x * v.units.CapacitanceFactor); break;
    case 4: B = dbl(B - Div(1, dbl(w * x * v.units.InductanceFactor))); break;
    default: {
        double R = 0, X = 0;
        if (code == 1)
            R = dbl(x * v.units.ResistanceFactor);
        else if (code == 3)
            X = -Div(1, dbl(w * x * v.units.CapacitanceFactor));
        else
            X = dbl(w * x * v.units.InductanceFactor);
        // Y to Z, the element added, back to Y.
        const double y = MathFunctions::RectToPolar(v, G, B);
        double angle = -v.AuxDouble;
        double zr = MathFunctions::PolarToRect(v, Div(1, y), angle);
        double zi = v.AuxDouble;
        zr = dbl(zr + R);
        zi = dbl(zi + X);
        const double z = MathFunctions::RectToPolar(v, zr, zi);
        angle = -v.AuxDouble;
        G = MathFunctions::PolarToRect(v, Div(1, z), angle);
        B = v.AuxDouble;
        break;
    }
    }
    // The answers are the impedance angle and magnitude of the ladder so far.
    const double y = MathFunctions::RectToPolar(v, G, B);
    const double angle = -v.AuxDouble;
    const double z = Div(1, y);
    s.LnwG = G;
    s.LnwB = B;
    s.LnwElement = true;
    return answers(angle, z);
}

SolverAnswer calcC_Core(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    if (keys::takeReset(v, ResetBit::Ccore))
        s.CcSum = 0;
    const double x = call.x;
    const uint8_t code = call.code;
    if (x == 0) {
        s.CcSum = 0;
        return {};
    }
    // The codes D 1, E 2, F 4 and G 8 sum to 15.
    s.CcSum = uint8_t(s.CcSum + code);
    switch (code) {
    case 1: s.CcD = sng(x); break;
    case 2: s.CcE = sng(x); break;
    case 4: s.CcF = sng(x); break;
    case 8: s.CcG = sng(x); break;
    default: break;
    }
    // Solves when the dialog hands in all rows or the sum reaches 15, or with the low bit of
    // ShiftState set on the first row of a new set.
    if (!call.allGiven && s.CcSum != 15 && !((v.ShiftState & 1) && s.CcSum == code))
        return {};

    const int32_t p = v.units.CcoreUnits;
    // Inches to the unit of each group.
    static const float toUnit[] = {float(10 * 2.54), 2.54f, 1, float(2.54 / 100)};
    static const char *const aeLabels[] = {"Ae(mm\xfd)", "Ae(cm\xfd)", "Ae(in\xfd)", "Ae(m\xfd)"};
    const int ae = unitsChoice(p, UnitsGroup::CcorePathArea);
    SolverAnswer out;
    if (ae >= 0) {
        // Without a path-area choice, the factor of an earlier call stays and no label is
        // returned.
        s.CcAeFactor = toUnit[ae];
        out.label = QString::fromLatin1(aeLabels[ae]);
    }
    // Ae = D E and le = 2 (pi/2 E + F + G) in the entered unit, and dividing by f converts them to
    // inches. E.g. in millimetres (f 25.4), D 10 and E 20 give 200 mm^2, which is 0.31 in^2 and
    // becomes 200 again with the area factor 25.4.
    float Ae = sng(double(s.CcD) * s.CcE);
    float le = sng(2 * (kPi / 2 * s.CcE + s.CcF + s.CcG));
    const int dim = unitsChoice(p, UnitsGroup::CcoreDim);
    if (dim >= 0) {
        const double f = dim == 3 ? 0.01 * 2.54 : dim == 0 ? 10 * 2.54 : dim == 1 ? 2.54 : 1;
        Ae = sng(Ae / (f * f));
        le = sng(le / f);
        // The inch dimensions change only when a dimension unit is chosen; otherwise the values of
        // an earlier call are used below.
        s.CcDin = sng(s.CcD / f);
        s.CcEin = sng(s.CcE / f);
        s.CcFin = sng(s.CcF / f);
        s.CcGin = sng(s.CcG / f);
    }
    static const float waFactor[] = {1, 0.00050670747f, 0.0000050670747f, 0.0000007853982f, 0.00000000050670745f};
    static const float mtlFactor[] = {30.48f, 12, 1};
    const int wa = unitsChoice(p, UnitsGroup::CcoreWindingArea), mtl = unitsChoice(p, UnitsGroup::CcoreTurnLength);
    const double aeF = s.CcAeFactor;
    auto &dv = out.values;
    dv[0] = Value(dbl(Ae * aeF * aeF));
    dv[1] = Value(double(sng(le * aeF)));
    // Weight option 1 scales by 0.45359237, the kilograms in a pound.
    dv[2] = Value(dbl(double(Ae) * le * 0.276 * (unitsChoice(p, UnitsGroup::CcoreWeight) == 1 ? 0.45359237 : 1)));
    dv[3] = Value(dbl(double(s.CcFin) * 1270000 * s.CcGin * 0.6 * (wa >= 0 ? waFactor[wa] : 1)));
    dv[4] = Value(dbl((double(s.CcDin) + s.CcEin + 1.57 * s.CcFin) * 0.167 * (mtl >= 0 ? mtlFactor[mtl] : 1)));
    s.CcSum = 0;
    return out;
}

// True when 1 + alpha span is zero within the rounding of a single-precision alpha, magnified by
// span. E.g. alpha 0.004 and span -250 give 1 - 1 = 0, so the result is true; alpha 0 leaves a
// factor of 1 and gives false.
bool tcFactorVanishes(float alpha, double span)
{
    const double term = double(alpha) * span;
    if (alpha == 0 || !std::isfinite(term))
        return false; // a span past the doubles is the overflow's to report
    // Below the singles' normal range their step is fixed.
    const double step =
        std::max(double(FLT_EPSILON) * std::fabs(alpha), double(std::numeric_limits<float>::denorm_min()));
    return std::fabs(1 + term) <= std::fabs(span) * step;
}

SolverAnswer TempCoRes(Host &h, const SolverCall &call)
{
    VarPub &v = h.vp();
    SolverState &s = v.Solvers;
    const double x = call.x;
    const uint8_t code = call.code;
    // The dialog's Clear starts over with code 0, Reset with code 1.
    if ((code == 0 || code == 1) && x == 0) {
        s.TcSum = 0;
        return {};
    }
    // The codes are R1 1, R2 2, T1 4, T2 8 and alpha 16; each solving sum is 31 less the missing
    // code.
    s.TcSum = uint8_t(s.TcSum + code);
    switch (code) {
    case 1: s.TcR1 = dbl(x); break;
    case 2: s.TcR2 = dbl(x); break;
    case 4: s.TcT1 = dbl(x); break;
    case 8: s.TcT2 = dbl(x); break;
    case 16: s.TcAlpha = sng(x); break;
    default: break;
    }
    if (handedSumPresent(call))
        s.TcSum = handedSum(call);
    const double R1 = s.TcR1, R2 = s.TcR2, T1 = s.TcT1, T2 = s.TcT2, a = s.TcAlpha;
    // A divisor that vanishes is refused as 0 is.
    const auto vanishes = [&](double span) { return tcFactorVanishes(s.TcAlpha, span); };
    const auto refuseIf = [](bool zeroDivisor) {
        if (zeroDivisor)
            raise(ErrDivByZero);
    };
    Value answer;
    // The checked formulas refer alpha to a temperature of 20; the other branch refers it to T1.
    if (call.checked) {
        // R = R20 * (1 + alpha * (T - 20)) at T1 and at T2: a resistance at a
        // temperature where the factor vanishes is 0.
        switch (s.TcSum) {
        case 15: answer = Value(double(s.TcAlpha = sng(Div(R2 - R1, dbl(T2 * R1 - 20 * R1 - T1 * R2 + 20 * R2))))); break;
        case 23:
            refuseIf(vanishes(T1 - 20));
            answer = Value(s.TcT2 = dbl(Div(R2, a * R1) + Div(T1 * R2, R1) - Div(20 * R2, R1) + 20 - Div(1, a)));
            break;
        case 27:
            refuseIf(vanishes(T2 - 20));
            answer = Value(s.TcT1 = dbl(Div(R1, a * R2) + Div(T2 * R1, R2) - Div(20 * R1, R2) + 20 - Div(1, a)));
            break;
        case 29:
            refuseIf(vanishes(T1 - 20));
            // With alpha 0.004, T1 20, T2 70 and R1 100, R2 = 1.2 * 100 / 1 = 120.
            answer = Value(s.TcR2 = vanishes(T2 - 20) ? 0 : dbl(Div((a * T2 + 1 - 20 * a) * R1, a * T1 + 1 - 20 * a)));
            break;
        case 30:
            refuseIf(vanishes(T2 - 20));
            answer = Value(s.TcR1 = vanishes(T1 - 20) ? 0 : dbl(Div((a * T1 + 1 - 20 * a) * R2, a * T2 + 1 - 20 * a)));
            break;
        default: return {};
        }
    } else {
        switch (s.TcSum) {
        // From R2 = R1 (1 + alpha (T2 - T1)): R1 100, R2 110, T1 20 and T2 45 give alpha = 10 /
        // 2500 = 0.004.
        case 15: answer = Value(double(s.TcAlpha = sng(Div(R2 - R1, dbl((T2 - T1) * R1))))); break;
        case 23: answer = Value(s.TcT2 = Div(dbl(a * R1 * T1 + R2 - R1), dbl(a * R1))); break;
        case 27: answer = Value(s.TcT1 = Div(dbl(a * R1 * T2 + R1 - R2), dbl(a * R1))); break;
        case 29: answer = Value(s.TcR2 = vanishes(T2 - T1) ? 0 : dbl(((T2 - T1) * a + 1) * R1)); break;
        case 30:
            refuseIf(vanishes(T2 - T1));
            answer = Value(s.TcR1 = Div(R2, dbl((T2 - T1) * a + 1)));
            break;
        default: return {};
        }
    }
    // The sum clears after a solve, so the next row starts a new set.
    s.TcSum = 0;
    return oneAnswer(answer);
}

} // namespace vel

// The filter keys: Butterworth and Chebyshev attenuation, and the scaling of
// a normalised LC filter element.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/collect.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <array>

namespace vel {

using namespace keys;
using namespace MathFunctions;
using collect::mods;
using collect::Width;

namespace {

// Solves three filter-design keys. ButterworthKey and ChebyshevKey describe their operands in a
// static collect::KeyTable and keep the entered values in a collect::Cycle in the engineering
// state. A solve re-enters the inputs on the display and leaves the attenuation in XReg.
// SelectLCFilter keeps an LcFilterState instead: Shift, Alt and Ctrl+Alt presses store the
// impedance and the frequencies, and these must come before the plain or Ctrl press that turns a
// prototype value g into L and C, labelled through EngPrefix.
enum ButterworthSlot { kBwN, kBwRatio };

// Codes 2 (f/fc) and 1 (n) sum to the complete value 3, and the reset mask 0b11 clears both slots.
const collect::KeyTable &butterworthTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::Butterworth,
        .resetLabel = QStringLiteral("Reset \u00E0B"),
        .resetImposesZeroDigits = true,
        .handBack = false,
        .complete = 3,
        .sumLimit = 32767,
        .operands =
            {
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 2, .slot = kBwRatio, .width = Width::Single,
                 .label = QStringLiteral("f/fc"), .digits = 3},
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 1, .slot = kBwN, .width = Width::Single,
                 .label = QStringLiteral("n"), .digits = 0},
            },
        .slotsClearedByReset = 0b11,
    };
    return t;
}

enum ChebyshevSlot { kChN, kChRipple, kChRatio };

// Rounds half to even before the range test, so 1.5 becomes 2 and passes, while 10.6 becomes 11
// and is refused. An empty string means the order is accepted.
QString refuseOrder(double x)
{
    const double n = roundHalfEven(x);
    return n < 2 || n > 10 ? QStringLiteral("n must be between 2 and 10") : QString();
}

// Zero is refused and 3 is allowed. At 3 dB, 1/epsilon in ChebyshevKey is still about 1.002, which
// is inside the domain of the inverse hyperbolic cosine.
QString refuseRipple(double x)
{
    return x <= 0 || x > 3 ? QStringLiteral("Ripple must be between 0 and 3 dB") : QString();
}

// Codes 1, 2 and 4 sum to the complete value 7. The reset mask 0b011 clears n and ripple only, so
// f/fc survives a reset.
const collect::KeyTable &chebyshevTable()
{
    static const collect::KeyTable t{
        .resetBit = ResetBit::Chebyshev,
        .resetLabel = QStringLiteral("Reset Cheby."),
        .resetImposesZeroDigits = true,
        .handBack = true,
        .complete = 7,
        .sumLimit = 255,
        .operands =
            {
                {.modifiers = mods({Mod::Ctrl, Mod::ShiftCtrl}), .code = 1, .slot = kChN, .width = Width::Byte,
                 .label = QStringLiteral("n"), .digits = 0, .refuse = refuseOrder},
                {.modifiers = mods({Mod::Alt, Mod::ShiftAlt}), .code = 2, .slot = kChRipple, .width = Width::Single,
                 .label = QStringLiteral("\u00EE"), .digits = 3, .refuse = refuseRipple},
                {.modifiers = mods({Mod::None, Mod::Shift}), .code = 4, .slot = kChRatio, .width = Width::Double,
                 .label = QStringLiteral("\u00E0"), .digits = 3},
            },
        .slotsClearedByReset = 0b011,
    };
    return t;
}

// The Chebyshev polynomial of the first kind of degree n (2 to 10), in its
// power form, at x taken as a single.
double chebyshevT(int n, double xd)
{
    // Row n holds the coefficients of T_n by ascending power, and rows 0 and 1 are all zeros. x is
    // rounded to a single, then Horner's rule runs from the top power down: n = 2 and x = 0.5 give
    // 2, then 1, then -0.5.
    static const std::array<std::array<double, 11>, 11> coefficients = {{
        {}, {},
        {-1, 0, 2},
        {0, -3, 0, 4},
        {1, 0, -8, 0, 8},
        {0, 5, 0, -20, 0, 16},
        {-1, 0, 18, 0, -48, 0, 32},
        {0, -7, 0, 56, 0, -112, 0, 64},
        {1, 0, -32, 0, 160, 0, -256, 0, 128},
        {0, 9, 0, -120, 0, 432, 0, -576, 0, 256},
        {-1, 0, 50, 0, -400, 0, 1120, 0, -1280, 0, 512},
    }};
    const double x = double(float(xd));
    double t = 0;
    for (int k = n; k >= 0; --k)
        t = t * x + coefficients[size_t(n)][size_t(k)];
    return vb::Checked(t);
}

double attenuation(double epsilon, double t)
{
    return 10 * Log10(vb::Checked(1 + epsilon * epsilon * t * t));
}

const QString kHy = QStringLiteral("Hy, ");
const QString kFd = QStringLiteral("Fd, ");

} // namespace

void ButterworthKey(Host &h)
{
    VarPub &v = h.vp();
    collect::Cycle &c = v.eng.butterworth;
    const collect::KeyTable &t = butterworthTable();
    if (collect::startPress(h, t, c))
        return;
    const collect::Operand *op = collect::takeOperand(h, t, c);
    if (!op || !collect::shouldSolve(v, t, c))
        return;
    const double n = c.values[kBwN], ratio = c.values[kBwRatio];
    // Shift with one of them still unknown: nothing to solve yet.
    if (n == 0 || ratio == 0)
        return;
    collect::solving(c, [&] {
        // For n = 3 and f/fc = 2 this is 10·log10(2^6 + 1), about 18.1 dB.
        const double dB = 10 * Log10(vb::Checked(vb::Pow(ratio, 2 * n) + 1));
        h.calc().saveDisplay(1);
        // Shift re-enters both inputs; otherwise only the operand just taken is shown again.
        if (collect::shiftHeld(v)) {
            collect::reenter(h, t, c, kBwN);
            collect::reenter(h, t, c, kBwRatio);
        } else {
            collect::reenter(h, t, c, op->slot);
        }
        v.DisplayDigits = 1;
        setResult(v, dB, QStringLiteral("dB"));
        collect::finishSolve(h, c);
    });
}

void ChebyshevKey(Host &h)
{
    VarPub &v = h.vp();
    EngineeringKeys &e = v.eng;
    collect::Cycle &c = e.chebyshev;
    const collect::KeyTable &t = chebyshevTable();
    collect::press(h, t, c, [&](const collect::Operand &) {
        const int n = int(c.values[kChN]);
        const double ripple = c.values[kChRipple], ratio = c.values[kChRatio];
        if (n < 2)
            raise(ErrDivByZero); // a Shift re-solve before any order was given
        // vb::Sqr is a square root, so a 1 dB ripple gives epsilon = √(10^0.1 − 1), about 0.509.
        e.chebyEpsilon = vb::Sqr(vb::Pow(10, ripple / 10) - 1);
        // For 1 dB and n = 3, chebyC3 = cosh(acosh(1/ε)/n) is about 1.095. It scales f/fc for the
        // second attenuation.
        e.chebyC3 = Cosh(ArcCosh(vb::Div(1, e.chebyEpsilon)) / n);
        const double ripplePass = attenuation(e.chebyEpsilon, chebyshevT(n, ratio));
        const double threeDb = attenuation(e.chebyEpsilon, chebyshevT(n, ratio * e.chebyC3));

        // Auto-formatting is held off only while the inputs after n and the ripple-point
        // attenuation are re-entered.
        h.calc().saveDisplay(0);
        collect::reenter(h, n, QStringLiteral("n"), 0);
        v.NoAutoFormat = true;
        collect::reenter(h, ripple, QStringLiteral("ripple(dB)"), 3);
        collect::reenter(h, ratio, QStringLiteral("f/fc"), 3);
        collect::reenter(h, ripplePass, QStringLiteral("dB(rip)"), 1);
        v.NoAutoFormat = false;
        setResult(v, threeDb, QStringLiteral("dB(3)"));
        // The press count ends with the cycle, so that it never overflows.
        collect::finishSolve(h, c, false);
    });
}

// Below 1 the value is multiplied by 1000 up to four times, and from 1000 up it is divided by 1000
// up to three times. So 0.0047 becomes 4.7 (down = 1) and 2.2e6 becomes 2.2 (up = 2). Zero, or
// anything still below 1 after four steps, leaves down = 5.
double EngPrefix(VarPub &v, double &value)
{
    int down = 0, up = 0;
    if (std::fabs(value) < 1) {
        down = 5;
        for (int i = 1; i <= 4; ++i) {
            value *= 1000;
            if (std::fabs(value) >= 1) {
                down = i;
                break;
            }
        }
    }
    if (std::fabs(value) >= 1000) {
        up = 4;
        for (int j = 1; j <= 3; ++j) {
            value /= 1000;
            if (std::fabs(value) < 1000) {
                up = j;
                break;
            }
        }
    }
    // The last entry of each list repeats the one before it, for values left outside 1 to 1000.
    static const char16_t *const small[] = {u"", u"m", u"\u00E6", u"n", u"p", u"p"};
    static const char16_t *const large[] = {u"", u"k", u"M", u"G", u"G"};
    if (down)
        v.XLabel = QString::fromUtf16(small[down]);
    else if (up)
        v.XLabel = QString::fromUtf16(large[up]);
    return value;
}

void SelectLCFilter(Host &h, uint8_t &m)
{
    VarPub &v = h.vp();
    LcFilterState &s = v.eng.lc;
    if (keys::takeReset(v, ResetBit::LcFilter))
        s = {};
    const double x = xValue(v);
    // Shift, Alt, Shift+Alt and Ctrl+Alt only store settings and return. Any modifier other than
    // plain or Ctrl returns having done nothing.
    switch (m) {
    case Mod::Shift:
        s.Z = x;
        v.XLabel = QStringLiteral("\u00EA, Z");
        return;
    case Mod::Alt:
    case Mod::ShiftAlt:
        s.omegaC = kTwoPi15 * x;
        s.omegaO = 0;
        s.highPass = m == Mod::ShiftAlt;
        v.XLabel = s.highPass ? QStringLiteral("Hz, Fh") : QStringLiteral("Hz, Fc");
        return;
    case Mod::CtrlAlt:
        s.omegaO = kTwoPi15 * x;
        v.XLabel = QStringLiteral("Hz, Fo");
        return;
    case Mod::None:
    case Mod::Ctrl: break;
    default: return;
    }

    // The element from the prototype value g; a centre frequency adds its
    // resonating partner (band-pass from a low-pass, band-stop from a high-pass).
    const double g = x;
    const bool series = m == Mod::None; // the first element kind
    // The first element is an inductor for a plain low-pass or a Ctrl high-pass press, and a
    // capacitor for a Ctrl low-pass or a plain high-pass press. With a centre frequency set, its
    // partner resonates there, by C = 1/(ωo²L) or L = 1/(ωo²C).
    const bool inductorFirst = series != s.highPass;
    const bool paired = s.omegaO != 0;
    const QString kind = !paired ? (s.highPass ? QStringLiteral("HP") : QStringLiteral("LP"))
                                 : (s.highPass ? QStringLiteral("BS") : QStringLiteral("BP"));
    if (inductorFirst) {
        // With g = 1, Z = 50 and omegaC = 1e6, the plain low-pass inductor is 50e-6, which
        // EngPrefix shows as 50 with the micro prefix.
        s.L = series ? vb::Div(g * s.Z, s.omegaC) : vb::Div(s.Z, g * s.omegaC);
        if (paired)
            s.C = vb::Div(1, s.omegaO * s.omegaO * s.L);
    } else {
        s.C = series ? vb::Div(1, g * s.Z * s.omegaC) : vb::Div(g, s.Z * s.omegaC);
        if (paired)
            s.L = vb::Div(1, s.omegaO * s.omegaO * s.C);
    }
    s.lastKind = m;

    h.calc().pushResult(v.XReg, QStringLiteral("g"));
    h.calc().saveDisplay(2);
    // The answers take the place of g.
    keys::dropOperands(h, 2);
    // XLabel is cleared so that it holds only the prefix EngPrefix sets. EngPrefix rescales stored
    // in place, so the scaled number replaces s.L or s.C.
    auto answer = [&](double &stored, const QString &unit, bool scaled) {
        v.XLabel.clear();
        const double shown = scaled ? EngPrefix(v, stored) : stored;
        setResult(v, shown, v.XLabel + unit + kind);
    };
    double &first = inductorFirst ? s.L : s.C;
    double &second = inductorFirst ? s.C : s.L;
    const QString firstUnit = inductorFirst ? kHy : kFd, secondUnit = inductorFirst ? kFd : kHy;
    answer(first, firstUnit, true);
    if (paired) {
        h.calc().pushResult(v.XReg, v.XLabel);
        // The low-pass series element's partner stays in henries.
        answer(second, secondUnit, !(m == Mod::Ctrl && !s.highPass));
    }
    pushResult(h);
}

} // namespace vel

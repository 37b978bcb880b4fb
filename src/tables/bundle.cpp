// Diameter of a bundle of equal wires.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"
#include "tables/tablekeys.h"
#include "tables/wiretables.h"

#include <cfloat>
#include <cmath>

namespace vel {

namespace {

// Bundle factor for 1 to 49 wires.
constexpr float kFew[] = {1, 2, 2.15f, 2.41f, 2.7f, 3, 3, 3.31f, 3.61f, 3.8f, 3.92f, 4.05f, 4.23f, 4.41f, 4.55f, 4.7f, 4.86f, 5, 5, 5.13f, 5.31f, 5.49f, 5.61f, 5.72f, 5.81f, 5.92f, 6, 6.13f, 6.23f, 6.4f, 6.44f, 6.55f, 6.7f, 6.76f, 6.86f, 7, 7, 7.08f, 7.18f, 7.31f, 7.39f, 7.43f, 7.61f, 7.7f, 7.72f, 7.81f, 7.92f, 8, 8.03f};

// A wire count and the bundle factor given at it.
struct Anchor {
    int16_t n;
    float k;
};
// Anchors for 50 to 1000 wires; between them the factor is interpolated.
constexpr Anchor kAnchors[] = {{50, 8.13f}, {55, 8.21f}, {60, 8.94f}, {65, 9.25f}, {70, 9.61f}, {75, 9.93f}, {80, 10.2f}, {85, 10.46f}, {90, 10.73f}, {95, 11.15f}, {100, 11.34f}, {105, 11.6f}, {110, 11.85f}, {115, 12.01f}, {120, 12.34f}, {125, 12.57f}, {130, 12.8f}, {135, 13.06f}, {140, 13.26f}, {145, 13.49f}, {150, 13.72f}, {155, 13.85f}, {160, 14.17f}, {165, 14.39f}, {170, 14.6f}, {175, 14.81f}, {180, 15.01f}, {185, 15.2f}, {190, 15.39f}, {195, 15.57f}, {200, 15.75f}, {205, 15.93f}, {210, 16.11f}, {215, 16.29f}, {220, 16.48f}, {225, 16.63f}, {230, 16.8f}, {235, 16.97f}, {240, 17.14f}, {245, 17.3f}, {250, 17.46f}, {255, 17.63f}, {260, 17.79f}, {265, 17.95f}, {270, 18.11f}, {275, 18.27f}, {280, 18.43f}, {285, 18.59f}, {290, 18.75f}, {295, 18.9f}, {300, 19.05f}, {310, 19.35f}, {320, 19.65f}, {330, 19.94f}, {340, 20.23f}, {350, 20.52f}, {360, 20.81f}, {370, 21.09f}, {380, 21.36f}, {390, 21.63f}, {400, 21.9f}, {410, 22.17f}, {420, 22.44f}, {430, 22.7f}, {440, 22.96f}, {450, 23.21f}, {460, 23.47f}, {470, 23.72f}, {480, 23.97f}, {490, 24.21f}, {500, 24.45f}, {510, 24.68f}, {520, 24.91f}, {530, 25.13f}, {540, 25.35f}, {550, 25.57f}, {560, 25.79f}, {570, 26.01f}, {580, 26.23f}, {590, 26.44f}, {600, 26.65f}, {610, 26.86f}, {620, 27.07f}, {630, 27.26f}, {640, 27.49f}, {650, 27.7f}, {660, 27.91f}, {670, 28.12f}, {680, 28.33f}, {690, 28.54f}, {700, 28.75f}, {720, 29.14f}, {740, 29.52f}, {760, 29.9f}, {780, 30.23f}, {800, 30.65f}, {820, 31.02f}, {840, 31.39f}, {860, 31.75f}, {880, 32.11f}, {900, 32.46f}, {920, 32.8f}, {940, 33.14f}, {960, 33.48f}, {980, 33.82f}, {1000, 34.15f}};

// kFew is indexed by count − 1, so it must hold exactly the counts 1 to 49.
static_assert(std::size(kFew) == 49 && std::size(kAnchors) == 106);

// PTFE-insulated wire, even gauges 8 to 28.
constexpr float kPtfe[] = {0.206f, 0.143f, 0.114f, 0.092f, 0.077f, 0.07f, 0.06f, 0.051f, 0.045f, 0.04f, 0.035f};

} // namespace

// Counts outside 1 to 1000 give 0, and counts below 50 give the table entry. For other counts the
// anchors are walked to the first segment whose upper count reaches n, and the factor is
// interpolated along it with the slope rounded to single. For 52: 8.13 + 2 × (0.08 / 5) = 8.162.
double BundleFactor(int n)
{
    if (n < 1 || n > 1000)
        return 0;
    if (n < 50)
        return singleToDouble(kFew[n - 1]);
    for (size_t i = 0; i + 1 < std::size(kAnchors); ++i) {
        const Anchor a = kAnchors[i];
        const Anchor b = kAnchors[i + 1];
        if (n == a.n)
            return singleToDouble(a.k);
        if (n > b.n)
            continue;
        // The segment after 150 rises by 0.23 up to 155 itself.
        const double rise = a.n == 150 ? 0.23 : singleToDouble(b.k) - singleToDouble(a.k);
        // An anchor at a segment's top returns its table value, except 155: there 13.72 + 5 ×
        // 0.046 gives 13.95, while 156 interpolates from 155's 13.85.
        if (n == b.n && a.n != 150)
            return singleToDouble(b.k);
        const double slope = singleToDouble(float(rise / (b.n - a.n)));
        return singleToDouble(a.k) + (n - a.n) * slope;
    }
    return singleToDouble(kAnchors[std::size(kAnchors) - 1].k);
}

// The per-wire diameter w depends on the modifier: none takes d itself, Shift the CMA table for
// gauge d, and Ctrl the PTFE table. Any other modifier returns badModifier before consumeBelowX is
// called. The result is w times the bundle factor of n, so a count outside 1 to 1000 or a refused
// PTFE size gives 0.
Value FindDia(Host &h, float &d, int16_t &n)
{
    VarPub &v = h.vp();
    double w = 0;
    switch (v.ShiftState) {
    case Mod::None:
        w = singleToDouble(d);
        v.XLabel = QStringLiteral("dia");
        break;
    case Mod::Shift: {
        const int16_t gauge = cInt(double(d));
        w = singleToDouble(CMA(h, gauge));
        h.calc().resetDisplay();
        v.XLabel = QStringLiteral("dia(in)");
        break;
    }
    case Mod::Ctrl: {
        // Only whole even sizes from 8 to 28 index the table, two gauges a step: 12 gives index 2,
        // which is 0.114 in. Any other size shows a box and leaves w at 0.
        const bool even = d >= 8 && d <= 28 && d == std::floor(d) && int(d) % 2 == 0;
        if (even)
            w = singleToDouble(kPtfe[(int(d) - 8) / 2]);
        else
            h.msgBox(QStringLiteral("Even sizes from 8 to 28, inclusive, only!"), Mb::Exclamation,
                     QStringLiteral("Insulated dia error!"));
        v.XLabel = QStringLiteral("dia(in)");
        break;
    }
    default:
        return Value::badModifier();
    }
    const double r = BundleFactor(n) * w;
    // consumeBelowX runs before the overflow check, so it has already run when the result raises.
    keys::consumeBelowX(h, 1);
    // A result beyond single range raises ErrOverflow instead of becoming a single infinity.
    if (std::fabs(r) > double(FLT_MAX))
        raise(ErrOverflow);
    return singleValue(float(r));
}

} // namespace vel

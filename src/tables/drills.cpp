// Number and letter drills, machine-screw diameters and tap drills.
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"
#include "tables/drillsizes.h"
#include "tables/tablekeys.h"

#include <QRegularExpression>

#include <cmath>

namespace vel {

namespace {

// Number drills #1 to #78, inches.
constexpr float kNumberDrill[] = {0.228f, 0.221f, 0.213f, 0.209f, 0.2055f, 0.204f, 0.201f, 0.199f, 0.196f, 0.1935f, 0.191f, 0.189f, 0.185f, 0.182f, 0.18f, 0.177f, 0.173f, 0.1695f, 0.166f, 0.161f, 0.159f, 0.157f, 0.154f, 0.152f, 0.1495f, 0.147f, 0.144f, 0.1405f, 0.136f, 0.1285f, 0.12f, 0.116f, 0.113f, 0.111f, 0.11f, 0.1065f, 0.104f, 0.1015f, 0.0995f, 0.098f, 0.096f, 0.0935f, 0.089f, 0.086f, 0.082f, 0.081f, 0.0785f, 0.076f, 0.073f, 0.07f, 0.067f, 0.0635f, 0.0595f, 0.055f, 0.052f, 0.0465f, 0.043f, 0.042f, 0.041f, 0.04f, 0.039f, 0.038f, 0.037f, 0.036f, 0.035f, 0.033f, 0.032f, 0.031f, 0.0292f, 0.028f, 0.026f, 0.025f, 0.024f, 0.0225f, 0.021f, 0.02f, 0.018f, 0.016f};
// Ties the table to drills #1 to #78, looked up at number − 1.
static_assert(std::size(kNumberDrill) == 78);

// Letter drills A to Z, inches.
constexpr double kLetterDrill[] = {0.234, 0.238, 0.242, 0.246, 0.25, 0.257, 0.261, 0.266, 0.272, 0.277, 0.281, 0.29, 0.295,
                                   0.302, 0.316, 0.323, 0.332, 0.339, 0.348, 0.358, 0.368, 0.377, 0.386, 0.397, 0.404, 0.413};
// One entry per capital letter, looked up at letter − 'A'.
static_assert(std::size(kLetterDrill) == 26);

// Tap drills of machine screws -2 (000) to 14: threads per inch and the
// number drill for each; 0 TPI where the size takes any.
struct TapDrill {
    // Threads per inch; 0 matches any thread count.
    int tpi;
    // The number drill, 0 for an unused entry.
    int drill;
};
// Up to four thread entries, searched in order, with unused entries zero. hint is the box text
// when the typed threads match none of them.
struct ScrewTaps {
    TapDrill taps[4];
    const char *hint;
};
// Indexed by size + 2, so -2 (000) sits at 0 and 14 at 16. Sizes 7, 9, 11 and 13 have no entries
// and are refused as no screw.
constexpr ScrewTaps kScrewTaps[] = {
    {{{0, 71}}, nullptr},                                   // 000
    {{{0, 65}}, nullptr},                                   // 00
    {{{0, 55}}, nullptr},                                   // 0
    {{{56, 54}, {64, 53}, {72, 53}}, "For MS #1 use 1.64 or 1.72"},
    {{{56, 50}, {64, 50}}, "For MS #2 use 2.56 or 2.64"},
    {{{48, 47}, {56, 45}}, "For MS #3 use 3.48 or 3.56"},
    {{{36, 44}, {40, 43}, {48, 42}}, "For MS #4 use 4.36, 4.40 or 4.48"},
    {{{40, 38}, {44, 37}}, "For MS #5 use 5.40 or 5.44"},
    {{{32, 36}, {36, 34}, {40, 33}}, "For MS #6 use 6.32, 6.36 or 6.40"},
    {{}, nullptr}, // 7
    // 8-32 is the #8 coarse thread; 8.33 is still taken for it.
    {{{32, 29}, {33, 29}, {36, 29}, {40, 28}}, "For MS #8 use 8.32, 8.36 or 8.40"},
    {{}, nullptr}, // 9
    {{{24, 25}, {30, 22}, {32, 21}}, "For MS #10 use 10.24, 10.30 or 10.32"},
    {{}, nullptr}, // 11
    {{{24, 16}, {28, 14}, {32, 13}}, "For MS #12 use 12.24, 12.28 or 12.32"},
    {{}, nullptr}, // 13
    {{{20, 10}, {24, 7}}, "For MS #14 use 14.20 or 14.24"},
};
static_assert(std::size(kScrewTaps) == 17);

// Error numbers raised inside TapDrillMS and turned into box text by its catch.
constexpr int kNoScrew = 8;
constexpr int kScrewRange = 4;
constexpr int kWrongThreads = 12;

} // namespace

// Accepts a single capital letter, a # followed by a drill number, or a fraction with an optional
// whole part and a hyphen; anything else gives 0. For example "3/8" gives 0.375, "1-1/4" gives
// 1.25, and a lowercase letter gives 0.
double drillSize(const QString &name)
{
    const QString n = name.trimmed();
    if (n.size() == 1 && n[0] >= QLatin1Char('A') && n[0] <= QLatin1Char('Z'))
        return kLetterDrill[n[0].unicode() - 'A'];
    if (n.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int number = n.mid(1).toInt(&ok);
        // The number drills as the keypad gives them, in single precision.
        return ok && number >= 1 && number <= 78 ? valOf(QString::number(double(kNumberDrill[number - 1]), 'g', 7))
                                                 : 0;
    }
    static const QRegularExpression fraction(QStringLiteral("^(?:(\\d+)-)?(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch m = fraction.match(n);
    if (!m.hasMatch() || m.captured(3).toInt() == 0)
        return 0;
    return m.captured(1).toInt() + m.captured(2).toDouble() / m.captured(3).toDouble();
}

// Shift swaps in the letter drill keypad and leaves no result. Otherwise a drill outside 1 to 78
// shows a box and returns 0, and the label is set either way.
float NumberDrill(Host &h, uint8_t drill)
{
    VarPub &v = h.vp();
    if (v.ShiftState == Mod::Shift) {
        h.LetterDrillKeypad();
        v.XReg = Value::noResult();
        return 0;
    }
    float d = 0;
    if (drill >= 1 && drill <= 78)
        d = kNumberDrill[drill - 1];
    else
        h.msgBox(QStringLiteral("Select a number between 1 and 78, inclusive!"), Mb::Exclamation,
                 QStringLiteral("Number Drill Bits"));
    v.XLabel = QStringLiteral("(\" ") + QChar(0xED) + QLatin1Char(')');
    return d;
}

// x reads as size.threads. For example 10.32 is size 10 with (10.32 − 10) × 100 rounded to 32
// threads, which finds drill #21. Sizes -2, -1 and 0 ignore the fraction and take 120, 90 and 80
// threads, which their any-thread entries match.
void TapDrillMS(Host &h)
{
    VarPub &v = h.vp();
    // Screw and threads are kept apart from the registers: a refused size
    // enters nothing, and y must still be y for the next key.
    double x = 0;
    double s = 0;
    int tpi = 0;
    QString hint;
    try {
        x = v.XReg.toDouble();
        s = std::trunc(x);
        if (s == -2)
            tpi = 120;
        else if (s == -1)
            tpi = 90;
        else if (s == 0)
            tpi = 80;
        else if (std::fabs(x - s) < 1)
            tpi = int(roundHalfEven((x - s) * 100));
        // A positive size with fewer than 20 threads is no screw, so a plain 8 reads as 8-0. This
        // test comes before the range test, so 15.1 is reported as no screw rather than out of
        // range.
        if (s > 0 && tpi < 20)
            raise(kNoScrew);
        if (s < -2 || s > 14)
            raise(kScrewRange);
        const ScrewTaps &screw = kScrewTaps[int(s) + 2];
        if (!screw.taps[0].drill)
            raise(kNoScrew);
        int drill = 0;
        for (const TapDrill &t : screw.taps)
            if (t.drill && (t.tpi == 0 || t.tpi == tpi)) {
                drill = t.drill;
                break;
            }
        // hint is stored before raising so the catch can show it as the box text; the first
        // matching entry wins.
        if (!drill) {
            hint = QString::fromLatin1(screw.hint);
            raise(kWrongThreads);
        }
        v.XLabel = QStringLiteral("(\")");
        v.XReg = Value(double(s));
        const float d = NumberDrill(h, uint8_t(drill));
        // The single drill size goes through its 7-digit text, so x holds the decimal the table
        // shows: 0.159 rather than the single's nearest double.
        v.XReg = Value(valOf(QString::number(double(d), 'g', 7)));
        v.XLabel += QStringLiteral(" #") + QString::number(drill);
    } catch (const VbError &e) {
        QString text;
        if (e.number() == kScrewRange)
            text = QStringLiteral("The integer portion must be between -2 (000) and 14!");
        else if (e.number() == kNoScrew)
            text = QStringLiteral("MS #") + numToText(s) + QLatin1Char('-') + QString::number(tpi) +
                   QStringLiteral(" is not an existing screw!");
        else if (e.number() == kWrongThreads)
            text = hint;
        h.msgBox(text, Mb::Exclamation, QStringLiteral("Machine Screw Tap Size Error!"));
        v.XLabel.clear();
        v.XReg = Value::noResult();
    }
}

// Diameter in inches is 0.06 + 0.013 × size: #10 gives 0.19 and 000 (-2) gives 0.034. Non-integers
// and sizes outside -2 to 14 are refused with a box, and an unreadable x shows the box with no
// text.
void ScrewDiaKey(Host &h)
{
    VarPub &v = h.vp();
    double x = 0;
    QString text;
    bool failed = false;
    try {
        x = v.XReg.toDouble();
    } catch (const VbError &) {
        failed = true;
    }
    if (!failed && x != std::floor(x))
        text = QStringLiteral("Please enter an integer!");
    else if (!failed && (x < -2 || x > 14))
        text = QStringLiteral("Enter a size between -2 (000) and 14");
    if (failed || !text.isEmpty()) {
        h.msgBox(text, Mb::Exclamation, QStringLiteral("Machine Screw Sizes"));
        v.XReg = Value::noResult();
        return;
    }
    v.XReg = Value(0.06 + 0.013 * x);
    v.XLabel = QStringLiteral("dia(\")");
}

} // namespace vel

// Sheet-metal thickness by gauge: sheet steel, stainless steel, aluminium.
#include "core/host.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "tables/tablekeys.h"

#include <cmath>

namespace vel {

namespace {

// Gauges 3 to 38.
constexpr float kSheetSteel[] = {0.2391f, 0.2242f, 0.2092f, 0.1943f, 0.1793f, 0.1644f, 0.1495f, 0.1345f, 0.1196f, 0.1046f, 0.0897f, 0.0747f, 0.0673f, 0.0598f, 0.0538f, 0.0478f, 0.0418f, 0.0359f, 0.0329f, 0.0299f, 0.0269f, 0.0239f, 0.0209f, 0.0179f, 0.0164f, 0.0149f, 0.0135f, 0.012f, 0.0105f, 0.0097f, 0.009f, 0.0082f, 0.0075f, 0.0067f, 0.0064f, 0.006f};
// Gauges -5 (6/0) to 38.
constexpr double kStainless[] = {0.4687, 0.4375, 0.4062, 0.375, 0.3437, 0.3125, 0.2812, 0.2656, 0.25, 0.2344, 0.2187, 0.2031, 0.1875, 0.1719, 0.1562, 0.1406, 0.125, 0.1094, 0.0937, 0.0781, 0.0703, 0.0625, 0.0562, 0.05, 0.0437, 0.0375, 0.0344, 0.0312, 0.0281, 0.025, 0.0219, 0.0187, 0.0172, 0.0156, 0.0141, 0.0125, 0.0109, 0.0102, 0.0094, 0.0086, 0.0078, 0.007, 0.0066, 0.0062};
// Same layout as kStainless, read at gauge + 5 by wholeGauge: gauge −5 is index 0 and 38 the last,
// index 43.
constexpr double kAluminum[] = {0.58, 0.5165, 0.46, 0.4096, 0.3648, 0.3249, 0.2893, 0.2576, 0.2294, 0.2043, 0.1819, 0.162, 0.1443, 0.1285, 0.1144, 0.1019, 0.0907, 0.0808, 0.072, 0.0641, 0.0571, 0.0508, 0.0453, 0.0403, 0.0359, 0.032, 0.0285, 0.0253, 0.0226, 0.0201, 0.0179, 0.0159, 0.0142, 0.0126, 0.0113, 0.01, 0.0089, 0.008, 0.0071, 0.0063, 0.0056, 0.005, 0.0045, 0.004};

// 36 entries for gauges 3..38 and 44 for −5..38, the ranges the checks below admit.
static_assert(std::size(kSheetSteel) == 36 && std::size(kStainless) == 44 && std::size(kAluminum) == 44);

// Shared by stainless and aluminium: refuses a fractional gauge or one outside −5..38 with "No
// Data" and 0; otherwise stainless gauge 10 reads index 15, 0.1406, narrowed to float.
float wholeGauge(Host &h, float g, const double *table, const char *title)
{
    VarPub &v = h.vp();
    if (g != std::floor(g) || g > 38 || g < -5) {
        h.msgBox(QStringLiteral("Use an intger between -5 and 38, inclusive!"), Mb::Exclamation,
                 QString::fromLatin1(title));
        v.XLabel = QStringLiteral("No Data");
        return 0;
    }
    v.XLabel = QStringLiteral("(\")");
    return float(table[int(g) + 5]);
}

} // namespace

// The gauge is an integer, so only the range is checked; gauge 3 reads kSheetSteel[0], 0.2391, and
// anything outside 3..38 gives the message, "No Data" and 0.
float SheetSteelThk(Host &h, int16_t gauge)
{
    VarPub &v = h.vp();
    if (gauge >= 3 && gauge <= 38) {
        v.XLabel = QStringLiteral("(\") thk");
        return kSheetSteel[gauge - 3];
    }
    h.msgBox(QStringLiteral("Select Gauge size between 3 and 38, inclusive!"), Mb::Exclamation,
             QStringLiteral("Sheet Steel Thickness"));
    v.XLabel = QStringLiteral("No Data");
    return 0;
}

float StainlessGauge(Host &h, float gauge)
{
    return wholeGauge(h, gauge, kStainless, "Stainless Steel Gauge Thickness");
}

float AluminumGauge(Host &h, float gauge)
{
    return wholeGauge(h, gauge, kAluminum, "Aluminum Gauge Thickness");
}

} // namespace vel

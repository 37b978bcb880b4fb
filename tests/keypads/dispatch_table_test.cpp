// Which operation a press reaches, by keypad, button and modifier.
#include "support/engine_keys.h"
#include "keypads/dispatch.h"

#include <algorithm>
#include <string_view>

using namespace vel;
using namespace vel::test;

namespace {

// One row of the table: a press of button on keypad with the shift modifiers, and the calls the
// press must record.
struct Route {
    int keypad;
    int button;
    int shift;
    std::vector<Call> expected; // in order; ToggleTopMost marks always-on-top
};

// The argument of a call that takes none, so that op("PiConstKey") and top compare equal to the
// recorded calls.
const double none = -1;
// Rows that open a window bracket it with this call before and after; where the window has a units
// resolver, as with frmOhmsLaw and ResolveF0_3Units, the resolver comes after the window and
// before the second toggle.
const Call top{QStringLiteral("ToggleTopMost"), none};
Call op(const char *name, double arg = none) { return {QString::fromLatin1(name), arg}; }

// Lets gtest name a failing row by keypad, button and modifiers instead of dumping its bytes.
void PrintTo(const Route &r, std::ostream *os) { *os << "keypad " << r.keypad << " button " << r.button << " shift " << r.shift; }

class DispatchRoute : public ::testing::TestWithParam<Route> {};

// Each row starts on a fresh calculator holding y = 3 and a typed, uncommitted x = 2; the typed 2
// is what calls such as op("PowerKey", 2) receive.
TEST_P(DispatchRoute, ReachesItsOperation)
{
    EngineKeys f;
    const Route &r = GetParam();
    f.enter(QStringLiteral("3")); // y
    f.type(QStringLiteral("2"));  // x, typed
    // Only these two operation names are in the fixture's allowed list; every call, allowed or
    // not, is compared in order against the row.
    f.allowed = {QStringLiteral("ConvertFactorKey"), QStringLiteral("ToggleTopMost")};
    f.press(r.keypad, r.button, r.shift);
    EXPECT_EQ(f.calls, r.expected) << "keypad " << r.keypad << " button " << r.button << " shift " << r.shift;
}

// An empty expected list means the press reaches no operation: Standard 7 takes no Ctrl or Alt,
// and Standard 8 maps None, Shift, Ctrl, Alt and ShiftCtrl to Calander 3 to 7 but nothing for
// ShiftAlt, CtrlAlt or ShiftCtrlAlt. Convert keys call ConvertFactorKey with their button before
// their window, except Ctrl on 5 and 16, which open frmSpecGrav and frmPrefixes directly.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatchRoute,
    ::testing::Values(
        Route{Keypad::Standard, 3, 0, {op("PiConstKey")}},
        Route{Keypad::Standard, 5, Mod::Ctrl, {op("PowerKey", 2)}},
        Route{Keypad::Standard, 7, Mod::None, {op("TeachMath", 2)}},
        Route{Keypad::Standard, 7, Mod::Shift, {op("TeachMath", 3)}},
        Route{Keypad::Standard, 7, Mod::Ctrl, {}},
        Route{Keypad::Standard, 7, Mod::Alt, {}},
        Route{Keypad::Standard, 8, Mod::None, {op("Calander", 3)}},
        Route{Keypad::Standard, 8, Mod::Shift, {op("Calander", 4)}},
        Route{Keypad::Standard, 8, Mod::Ctrl, {op("Calander", 5)}},
        Route{Keypad::Standard, 8, Mod::Alt, {op("Calander", 6)}},
        Route{Keypad::Standard, 8, Mod::ShiftCtrl, {op("Calander", 7)}},
        Route{Keypad::Standard, 8, Mod::ShiftAlt, {}},
        Route{Keypad::Standard, 8, Mod::CtrlAlt, {}},
        Route{Keypad::Standard, 8, Mod::ShiftCtrlAlt, {}},
        Route{Keypad::Standard, 9, Mod::ShiftCtrl, {op("Calander", 3)}},
        Route{Keypad::Standard, 10, Mod::None, {op("TeachMath", 4)}},
        Route{Keypad::Standard, 10, Mod::Shift, {op("TeachMath", 5)}},
        Route{Keypad::Standard, 10, Mod::Ctrl, {}},
        Route{Keypad::Standard, 11, 0, {op("RoundKey")}},
        Route{Keypad::Standard, 12, 0, {op("PolarRectKey")}},
        Route{Keypad::Standard, 17, Mod::CtrlAlt, {op("StatKey", 6)}},
        Route{Keypad::Standard, 18, Mod::Shift, {top, op("frmCmpdInt"), top}},
        Route{Keypad::Standard, 19, 0, {op("F2DandBF")}},
        Route{Keypad::Standard, 22, 0, {op("RootPiConstKey")}},
        Route{Keypad::Standard, 23, 0, {op("FactorialKey")}},
        Route{Keypad::PercentShortcut, 4, Mod::Ctrl, {op("PercentKey")}},
        Route{Keypad::PercentShortcut, 5, 0, {}},
        Route{Keypad::Engineering, 3, 0, {op("PiConstKey")}},
        Route{Keypad::Engineering, 5, 0, {op("ParallelRKey")}},
        Route{Keypad::Engineering, 6, Mod::Alt, {top, op("frmResFreq"), op("resolvePW_1Units"), top}},
        Route{Keypad::Engineering, 7, 0, {top, op("frmOhmsLaw"), op("ResolveF0_3Units"), top}},
        Route{Keypad::Engineering, 10, 0, {top, op("frmpoly"), top}},
        Route{Keypad::Engineering, 13, Mod::Shift, {op("ImpedanceKey", 1)}},
        Route{Keypad::Engineering, 19, Mod::ShiftCtrlAlt, {op("SelectLCFilter", 7)}},
        Route{Keypad::Engineering, 21, 0, {top, op("frmRt"), op("ResolveUnits"), top}},
        Route{Keypad::Engineering, 23, 0, {op("DbwDbvKey")}},
        Route{Keypad::Trigonometry, 5, 0, {op("TriangleSolver", 5)}},
        Route{Keypad::Trigonometry, 11, Mod::Shift, {op("TriangleSolver", 11)}},
        Route{Keypad::Trigonometry, 23, 0, {op("TriangleSolver", 23)}},
        Route{Keypad::Trigonometry, 8, 0, {top, op("frmArc"), top}},
        Route{Keypad::Trigonometry, 14, 0, {op("RtTriangle", 14)}},
        Route{Keypad::Trigonometry, 16, 0, {op("AngleConvKey")}},
        Route{Keypad::Trigonometry, 19, Mod::ShiftAlt, {op("GeoVolume", 5)}},
        Route{Keypad::Trigonometry, 22, Mod::Shift, {op("SinKey")}},
        Route{Keypad::Magnetics, 4, 0, {op("CoreLossKey")}},
        Route{Keypad::Magnetics, 5, 0, {top, op("frmLvsLo"), op("ResolveF3_3Units"), top}},
        Route{Keypad::Magnetics, 6, 0, {top, op("frmLvsMu"), op("resolveF3_1Units"), top}},
        Route{Keypad::Magnetics, 12, 0, {op("MtlKey")}},
        Route{Keypad::Magnetics, 15, 0, {op("AwgBuildKey")}},
        Route{Keypad::Magnetics, 19, 0, {op("FindDia", 3)}}, // n is y
        Route{Keypad::Magnetics, 22, 0, {top, op("frmHdc"), op("ResolveUnits"), top}},
        Route{Keypad::Convert, 3, 0, {op("ConvertFactorKey", 3), top, op("frmForce"), top}},
        Route{Keypad::Convert, 4, Mod::Alt, {op("ConvertFactorKey", 4), top, op("frmViscosity"), top}},
        Route{Keypad::Convert, 5, Mod::Ctrl, {top, op("frmSpecGrav"), top}},
        Route{Keypad::Convert, 5, 0, {op("ConvertFactorKey", 5), top, op("frmForce"), top}},
        Route{Keypad::Convert, 15, 0, {op("ConvertFactorKey", 15), top, op("frmlength"), top}},
        Route{Keypad::Convert, 16, 0, {op("ConvertFactorKey", 16), top, op("frmConstants"), top}},
        Route{Keypad::Convert, 16, Mod::Ctrl, {top, op("frmPrefixes"), top}},
        Route{Keypad::Convert, 19, 0, {op("FindValue")}},
        Route{Keypad::Convert, 23, 0, {op("ConvertFactorKey", 23), top, op("frmForce"), top}},
        Route{Keypad::Binary, 3, 0, {op("BaseKey", 3)}},
        Route{Keypad::Binary, 16, 0, {op("BaseKey", 16)}},
        Route{Keypad::Tables, 3, 0, {op("AluminumDCR")}},
        Route{Keypad::Tables, 5, 0, {top, op("frmWireNails"), top}},
        Route{Keypad::Tables, 8, 0, {op("mnuProgram_Click")}},
        Route{Keypad::Tables, 16, Mod::Ctrl, {top, op("frmPrefixes"), top}},
        Route{Keypad::Tables, 20, 0, {op("SheetSteelThk", 2)}},
        Route{Keypad::Tables, 21, 0, {op("NumberDrill", 2)}},
        Route{Keypad::Tables, 23, 0, {top, op("frmWS"), top}},
        Route{Keypad::LetterDrills, 4, 0, {}}));

// With a quiz running, button 7 of the Standard keypad maps differently from the table above: no
// modifier gives TeachMath 0 instead of 2, CtrlAlt gives 6, and Shift, which gave 3, reaches
// nothing.
TEST(DispatchTable, QuizKeysFollowTheModifierWhileAQuizRuns)
{
    struct Case {
        int button, shift;
        std::vector<Call> expected;
    } cases[] = {
        {7, Mod::None, {op("TeachMath", 0)}},
        {7, Mod::CtrlAlt, {op("TeachMath", 6)}},
        {7, Mod::Shift, {}},
    };
    for (const Case &c : cases) {
        // No operand is entered here; the quiz mode alone decides the route.
        EngineKeys f;
        f.v.quiz.mode = 2; // a quiz runs
        f.press(Keypad::Standard, c.button, c.shift);
        EXPECT_EQ(f.calls, c.expected) << c.shift;
    }
}

TEST(DispatchTable, BoardFeetProgramKeepsTheDefaultProgramName)
{
    // The saved program name is mine.rec; the key must load its own program without leaving that
    // name changed.
    EngineKeys f;
    f.v.settings.ProgramFile = QStringLiteral("mine.rec");
    QString loaded;
    // Records the program name and the direct-load flag as they are at the moment the load is
    // reached, not after the key returns.
    f.h.keyOperationHook = [&](const QString &op, double) {
        if (op == QStringLiteral("mnuProgram_Click"))
            loaded = f.v.settings.ProgramFile + (f.v.LoadProgramDirect ? QStringLiteral(" direct") : QString());
        // False keeps the real program load from running; true is what the other hooks in this
        // document return for operations that must run.
        return false;
    };
    f.press(Keypad::Tables, 8);
    // During the call the name is Board feet.rec with LoadProgramDirect set, and afterwards
    // mine.rec again, so the key sets the name only for the load.
    EXPECT_EQ(loaded, QStringLiteral("Board feet.rec direct"));
    EXPECT_EQ(f.v.settings.ProgramFile, QStringLiteral("mine.rec"));
}

// A constant is pushed above x; a conversion replaces x.
TEST(DispatchTable, ConstantIsPushedConversionReplaces)
{
    // entries is the stack depth after the press, starting from the single entered 2.
    struct Case {
        int button;
        const char *dialog;
        int entries;
    } cases[] = {{16, "frmConstants", 2}, {13, "frmVolume", 1}};
    for (const Case &c : cases) {
        EngineKeys f;
        f.enter(QStringLiteral("2"));
        // Every operation but the case's window runs; the window's call sets x to 6.5 labelled u
        // and returns false, as a chosen value would.
        f.h.keyOperationHook = [&](const QString &op, double) {
            if (op != QString::fromLatin1(c.dialog))
                return true;
            f.v.XReg = Value(6.5);
            f.v.XLabel = QStringLiteral("u");
            return false;
        };
        f.press(Keypad::Convert, c.button);
        // frmConstants leaves 2 and 6.5, two entries; frmVolume leaves only 6.5, the 2 replaced.
        EXPECT_EQ(f.entries(), c.entries) << c.dialog;
        EXPECT_EQ(f.x().toDouble(), 6.5);
    }
}

} // namespace

// The first row of a keypad that names an operation is reached by a press of
// its button: no earlier row of the table hides it.
TEST(DispatchTable, KeysFoundByNameReachTheirOperation)
{
    EngineKeys f;
    const std::span<const KeyRoute> routes = keyRoutes();
    // Rows that take an argument are skipped; only keys with a bare name are checked.
    for (const KeyRoute &r : routes) {
        if (r.arg != KeyRoute::Arg::None)
            continue;
        // The dereference is valid for every row: the search always meets r itself if no earlier
        // row of the same keypad has its name.
        const KeyRoute &first = *std::find_if(routes.begin(), routes.end(), [&](const KeyRoute &o) {
            return o.keypad == r.keypad && std::string_view(o.name) == r.name;
        });
        // One calculator serves every row, so the calls of the previous press are cleared and
        // another 2 is entered above the last result.
        f.calls.clear();
        f.enter(QStringLiteral("2"));
        f.press(first.keypad, first.button);
        // Exactly one call, the row's name, must be recorded: a window, which would add
        // ToggleTopMost around it, or any other call fails the row.
        EXPECT_EQ(f.names(), std::vector<QString>{QString::fromLatin1(r.name)}) << r.name;
    }
}

// The dispatch table: for each keypad and button the operation a press runs,
// with the arguments the dispatcher passes and the few places where it
// chooses by the modifier itself.
#include "calc/calculator.h"
#include "keypads/dispatch.h"
#include "converters/converters.h"
#include "core/keyhost.h"
#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/generalkeys.h"
#include "mathfn/quiz.h"
#include "platform/numtext.h"
#include "platform/vberror.h"
#include "tables/tablekeys.h"

#include <cfloat>
#include <cmath>

namespace vel {

void KeyPress::steps(std::initializer_list<std::function<void()>> list)
{
    for (const auto &s : list) {
        try {
            s();
        } catch (const VbError &e) {
            onError(e.number());
        }
    }
}

bool KeyPress::op(const char *name, double arg)
{
    return w.keyOperation(name, arg);
}

bool quietCommit(int keypad, int index)
{
    auto in = [index](std::initializer_list<int> set) {
        for (int i : set)
            if (i == index)
                return true;
        return false;
    };
    switch (keypad) {
    case Keypad::Standard: return in({7, 10, 17, 19});
    case Keypad::Engineering: return in({5, 9, 13, 14, 15, 19, 20, 23});
    case Keypad::Trigonometry: return in({5, 11, 12, 13, 14, 15, 23});
    case Keypad::Magnetics: return in({4, 8, 9, 11, 12, 13, 17, 18, 21, 23});
    case Keypad::Convert: return true;
    default: return false;
    }
}

bool isBinaryTypingKey(int index)
{
    return index == 0 || index == 1 || index == 2 || index == 16 || index == 17 || index == 19;
}

namespace {

// x as the Single, Integer or Byte that a table function takes; a value that
// does not fit raises an overflow.
float toSingle(const Value &x)
{
    const double d = x.toDouble();
    if (std::fabs(d) > double(FLT_MAX))
        vel::raise(ErrOverflow);
    return float(d);
}

uint8_t toByte(const Value &x)
{
    const double d = roundHalfEven(x.toDouble());
    if (d < 0 || d > 255)
        vel::raise(ErrOverflow);
    return uint8_t(d);
}

// A Single result into x, as its seven significant digits, unless the
// function left a result marker there itself.
void takeSingle(KeyPress &p, float r)
{
    if (p.v.XReg.isResultMarker())
        return;
    p.v.XReg = Value(valOf(QString::number(double(r), 'g', 7)));
}

// The inline keys of buttons 0 to 2.
void inlineKey(KeyPress &p)
{
    VarPub &v = p.v;
    switch (p.index) {
    case 0: {
        const double x = v.XReg.toDouble();
        if (x == 0)
            vel::raise(ErrDivByZero);
        v.XReg = Value(finiteOrOverflow(1 / x));
        v.XLabel = QStringLiteral("1/X");
        break;
    }
    case 1: {
        const double x = v.XReg.toDouble();
        v.XReg = Value(finiteOrOverflow(x * x));
        v.XLabel = QStringLiteral("X\xfd");
        break;
    }
    case 2: {
        // The label first, so that a failing root is told by it.
        v.XLabel = QStringLiteral("\xfbx");
        const double x = v.XReg.toDouble();
        if (x < 0)
            vel::raise(ErrIllegalCall);
        v.XReg = Value(std::sqrt(x));
        break;
    }
    default: break;
    }
}

// A calculator dialog or chart: hand x and the modifier over, show it, let
// the units follow, and enter nothing after it. The hand-back always runs.
void calcDialog(KeyPress &p, void (*show)(DialogHost &), void (*resolver)(Host &), const char *resolverName)
{
    p.steps({
        [&] { p.w.DialogHandover(-1); },
        [&] {
            if (p.op())
                show(p.w);
        },
        [&] {
            if (resolver && p.op(resolverName))
                resolver(p.w);
        },
        [&] { p.w.DialogHandover(0); },
    });
}

// A converter or list table: always on top is dropped only while it shows.
void converterDialog(KeyPress &p, const char *name, void (*show)(DialogHost &))
{
    p.steps({
        [&] { p.w.ToggleTopMost(); },
        [&] {
            if (p.op(name))
                show(p.w);
        },
        [&] { p.w.ToggleTopMost(); },
    });
}

// A list table: its value text is written with "."; the stack reads it in
// the locale's writing.
void listTable(KeyPress &p, const char *name, void (*show)(DialogHost &))
{
    converterDialog(p, name, show);
    Value &x = p.v.XReg;
    if (x.isText() && !x.isResultMarker())
        x = Value(pointToLocal(x.text()));
}

// The shapes of the rows' functions. A row's operation receives what the
// runner handed the test hook in p.arg.
template <void (*F)(Host &)> void plain(KeyPress &p) { F(p.w); }
template <void (*F)(Host &, uint8_t)> void selector(KeyPress &p) { F(p.w, uint8_t(p.arg)); }
// Keys whose result asks for a display form of its own.
template <DisplayHint (*F)(Host &)> void hinted(KeyPress &p) { p.hint = F(p.w); }
template <DisplayHint (*F)(Host &, uint8_t)> void hintedSelector(KeyPress &p) { p.hint = F(p.w, uint8_t(p.arg)); }
template <void (*F)(Host &, uint8_t &)> void modifier(KeyPress &p)
{
    uint8_t s = uint8_t(p.arg);
    F(p.w, s);
}
template <void (*F)(Host &, int16_t &)> void button(KeyPress &p)
{
    int16_t b = int16_t(p.arg);
    F(p.w, b);
}

// The resolvers that follow a calculator dialog.
struct Resolver {
    void (*run)(Host &);
    const char *name;
};
enum : int { NoUnits, Word, F3_1, PW_1, F0_3, F3_3 };
const Resolver kResolvers[] = {
    {nullptr, nullptr},
    {ResolveUnits, "ResolveUnits"},
    {resolveF3_1Units, "resolveF3_1Units"},
    {resolvePW_1Units, "resolvePW_1Units"},
    {ResolveF0_3Units, "ResolveF0_3Units"},
    {ResolveF3_3Units, "ResolveF3_3Units"},
};

template <void (*Show)(DialogHost &), int R = NoUnits> void dialog(KeyPress &p)
{
    calcDialog(p, Show, kResolvers[R].run, kResolvers[R].name);
}

template <void (*Show)(DialogHost &)> void converter(KeyPress &p)
{
    converterDialog(p, p.route->name, Show);
}

// The Convert keypad's stored-factor step; true when it finished the press
// (a stored conversion applied, or nothing to do).
bool storedFactorDone(KeyPress &p)
{
    int16_t index = p.index;
    if (!p.op("ConvertFactorKey", index)) {
        p.convertKeyAction = 2;
    } else {
        p.convertKeyAction = ConvertFactorKey(p.w, index);
    }
    if (p.convertKeyAction == 2) {
        p.toEndSteps = true;
        return true;
    }
    return false;
}

// A converter of the Convert keypad: a stored conversion first.
template <void (*Show)(DialogHost &)> void storedOrConverter(KeyPress &p)
{
    if (!storedFactorDone(p))
        converterDialog(p, p.route->name, Show);
}

// A table function of a Single (or Integer, or Byte) x; x is read before
// the operation is asked for, so a value out of range is told first.
template <float (*F)(Host &, float)> void singleTable(KeyPress &p)
{
    const float x = toSingle(p.v.XReg);
    if (p.op())
        takeSingle(p, F(p.w, x));
}

void powerKey(KeyPress &p)
{
    const double e = p.entryValue.isNumber() ? p.entryValue.number() : textToNum(p.entryValue.text());
    if (p.op(e))
        PowerKey(p.w, e);
}

// Button 7 starts a quiz by the modifier; while one runs, the plain press
// answers and Ctrl+Alt ends it.
void teachMath(KeyPress &p)
{
    const int s = p.v.ShiftState;
    int sel = -1;
    if (quizRunning(p.v))
        sel = (s == Mod::None || s == Mod::CtrlAlt) ? s : -1;
    else
        sel = s == Mod::None ? 2 : s == Mod::Shift ? 3 : -1;
    if (sel >= 0 && p.op(sel))
        TeachMath(p.w.quizWindow(), uint8_t(sel));
}

void teachMathOperation(KeyPress &p)
{
    TeachMath(p.w.quizWindow(), uint8_t(p.arg));
}

void findDia(KeyPress &p)
{
    VarPub &v = p.v;
    float d = toSingle(v.XReg);
    int16_t n = cInt(p.w.calc().stack().y.toDouble());
    if (p.op(n))
        v.XReg = FindDia(p.w, d, n);
}

void aluminumDcr(KeyPress &p)
{
    const float x = toSingle(p.v.XReg);
    if (p.op())
        p.v.XReg = AluminumDCR(p.w, x);
}

void sheetSteel(KeyPress &p)
{
    const int16_t g = cInt(p.v.XReg.toDouble());
    if (p.op(g))
        takeSingle(p, SheetSteelThk(p.w, g));
}

void numberDrill(KeyPress &p)
{
    const uint8_t n = toByte(p.v.XReg);
    if (p.op(n))
        takeSingle(p, NumberDrill(p.w, n));
}

// The board-feet program, loaded without asking; the default program's
// name is kept.
void boardFeetProgram(KeyPress &p)
{
    VarPub &v = p.v;
    const QString remembered = v.settings.ProgramFile;
    p.steps({
        [&] {
            v.settings.ProgramFile = QStringLiteral("Board feet.rec");
            v.LoadProgramDirect = true;
        },
        [&] { p.w.mnuProgram_Click(); },
        [&] { v.settings.ProgramFile = remembered; },
    });
}

// The constants table of button 16 (Convert and Tables keypads); with Ctrl
// the SI prefixes, whose factor replaces x.
void constantsKey(KeyPress &p)
{
    VarPub &v = p.v;
    if (v.ShiftState == Mod::Ctrl) {
        listTable(p, "frmPrefixes", show::frmPrefixes);
        return;
    }
    // The Tables keypad shows no conversion marks: its button always opens
    // the table, and a constant chosen there is no stored conversion that a
    // later click would multiply x by unseen.
    const bool tables = v.KeypadId == Keypad::Tables;
    if (!tables && storedFactorDone(p))
        return;
    listTable(p, "frmConstants", show::frmConstants);
    if (!v.XReg.isNoResult()) {
        // The constant is pushed above x, a unitless one too; only a
        // constant with units becomes the key's stored conversion.
        p.w.calc().resultAbove();
        if (tables || v.XLabel.isEmpty())
            return;
        p.w.MarkConvertButton(16);
        v.convert.ConvertFactor = v.XReg.toDouble();
        v.convert.ConvertFactors[16] = v.convert.ConvertFactor;
    }
}

// Button 19 of the Convert keypad: the value of a text.
void findValue(KeyPress &p)
{
    VarPub &v = p.v;
    QString text = v.XReg.toString();
    Value result;
    if (p.op()) {
        FindValue(p.w, text, result);
        v.XReg = result;
    }
}

// Ctrl on button 5 of the Convert keypad: the specific gravity table,
// whose value is pushed above x and stored as no conversion.
void specificGravity(KeyPress &p)
{
    VarPub &v = p.v;
    v.convert.NoConvertMark = true;
    v.ShiftState = 0;
    p.w.SetModifierIndicators(0);
    listTable(p, p.route->name, show::frmSpecGrav);
    if (!v.XLabel.isEmpty()) {
        p.w.calc().resultAbove();
    } else {
        v.XReg = Value::noResult();
    }
}

// Buttons 3 and 5 of the Convert keypad: the force window in its
// temperature or density mode.
void temperature(KeyPress &p)
{
    VarPub &v = p.v;
    if (storedFactorDone(p))
        return;
    p.steps({
        [&] { v.convert.ForceTempMode = true; },
        [&] { converterDialog(p, p.route->name, show::frmForce); },
        [&] { v.convert.ForceTempMode = false; },
    });
    if (!v.XLabel.isEmpty()) {
        v.convert.TempConvertStored = true;
        p.w.MarkConvertButton(3);
    }
}

void density(KeyPress &p)
{
    VarPub &v = p.v;
    if (storedFactorDone(p))
        return;
    p.steps({
        [&] { v.convert.ForceDensityMode = true; },
        [&] { converterDialog(p, p.route->name, show::frmForce); },
        [&] { v.convert.ForceDensityMode = false; },
    });
}

constexpr int8_t Any = KeyRoute::AnyModifier;
using A = KeyRoute::Arg;
using namespace Keypad;

// Each press of (keypad, button, modifier) runs the first row that matches.
// Buttons 0 to 2 (1/x, x², square root) are the dispatcher's own on every
// keypad but the Binary one, whose buttons all run BaseKey.
const KeyRoute kRoutes[] = {
    {Standard, 3, Any, "PiConstKey", plain<PiConstKey>},
    {Standard, 4, Any, "PercentKey", plain<PercentKey>},
    {Standard, 5, Any, "PowerKey", powerKey, A::Own},
    {Standard, 6, Any, "HeatIndexKey", plain<HeatIndexKey>},
    {Standard, 7, Any, "TeachMath", teachMath, A::Own},
    {Standard, 8, Mod::None, "Calander", hintedSelector<Calander>, A::Fixed, 3},
    {Standard, 8, Mod::Shift, "Calander", hintedSelector<Calander>, A::Fixed, 4},
    {Standard, 8, Mod::Ctrl, "Calander", hintedSelector<Calander>, A::Fixed, 5},
    {Standard, 8, Mod::Alt, "Calander", hintedSelector<Calander>, A::Fixed, 6},
    {Standard, 8, Mod::ShiftCtrl, "Calander", hintedSelector<Calander>, A::Fixed, 7},
    {Standard, 9, Any, "Calander", hintedSelector<Calander>, A::Modifier},
    {Standard, 10, Mod::None, "TeachMath", teachMathOperation, A::Fixed, 4},
    {Standard, 10, Mod::Shift, "TeachMath", teachMathOperation, A::Fixed, 5},
    {Standard, 11, Any, "RoundKey", plain<RoundKey>},
    {Standard, 12, Any, "PolarRectKey", plain<PolarRectKey>},
    {Standard, 13, Any, "LnOnePlusKey", plain<LnOnePlusKey>},
    {Standard, 14, Any, "LnKey", plain<LnKey>},
    {Standard, 15, Any, "LogKey", plain<LogKey>},
    {Standard, 16, Any, "SalesTaxKey", plain<SalesTaxKey>},
    {Standard, 17, Any, "StatKey", selector<StatKey>, A::Modifier},
    {Standard, 18, Any, "frmCmpdInt", dialog<show::frmCmpdInt>, A::Own},
    {Standard, 19, Any, "F2DandBF", plain<F2DandBF>},
    {Standard, 20, Any, "EConstKey", plain<EConstKey>},
    {Standard, 21, Any, "RootConstKey", plain<RootConstKey>},
    {Standard, 22, Any, "RootPiConstKey", plain<RootPiConstKey>},
    {Standard, 23, Any, "FactorialKey", plain<FactorialKey>},

    {Engineering, 3, Any, "PiConstKey", plain<PiConstKey>},
    {Engineering, 4, Any, "WavelengthKey", plain<WavelengthKey>},
    {Engineering, 5, Any, "ParallelRKey", plain<ParallelRKey>},
    {Engineering, 6, Any, "frmResFreq", dialog<show::frmResFreq, PW_1>, A::Own},
    {Engineering, 7, Any, "frmOhmsLaw", dialog<show::frmOhmsLaw, F0_3>, A::Own},
    {Engineering, 8, Any, "TwoPiFKey", plain<TwoPiFKey>},
    {Engineering, 9, Any, "FilterCapKey", plain<FilterCapKey>},
    {Engineering, 10, Any, "frmpoly", dialog<show::frmpoly>, A::Own},
    {Engineering, 11, Any, "frmFo", dialog<show::frmFo, PW_1>, A::Own},
    {Engineering, 12, Any, "PolarRectKey", plain<PolarRectKey>},
    {Engineering, 13, Any, "ImpedanceKey", modifier<ImpedanceKey>, A::Modifier},
    {Engineering, 14, Any, "ButterworthKey", plain<ButterworthKey>},
    {Engineering, 15, Any, "ChebyshevKey", plain<ChebyshevKey>},
    {Engineering, 16, Any, "frmZn", dialog<show::frmZn, PW_1>, A::Own},
    {Engineering, 17, Any, "frmParaRes", dialog<show::frmParaRes, PW_1>, A::Own},
    {Engineering, 18, Any, "frmSeriesRes", dialog<show::frmSeriesRes, PW_1>, A::Own},
    {Engineering, 19, Any, "SelectLCFilter", modifier<SelectLCFilter>, A::Modifier},
    {Engineering, 20, Any, "RhoKey", plain<RhoKey>},
    {Engineering, 21, Any, "frmRt", dialog<show::frmRt, Word>, A::Own},
    {Engineering, 22, Any, "TempRiseKey", plain<TempRiseKey>},
    {Engineering, 23, Any, "DbwDbvKey", plain<DbwDbvKey>},

    {Trigonometry, 3, Any, "PiConstKey", plain<PiConstKey>},
    {Trigonometry, 4, Any, "HmsKey", hinted<HmsKey>},
    {Trigonometry, 5, Any, "TriangleSolver", button<TriangleSolver>, A::Button},
    {Trigonometry, 6, Any, "SinhKey", plain<SinhKey>},
    {Trigonometry, 7, Any, "SecKey", plain<SecKey>},
    {Trigonometry, 8, Any, "frmArc", dialog<show::frmArc>, A::Own},
    {Trigonometry, 9, Any, "CotKey", plain<CotKey>},
    {Trigonometry, 10, Any, "CscKey", plain<CscKey>},
    {Trigonometry, 11, Any, "TriangleSolver", button<TriangleSolver>, A::Button},
    {Trigonometry, 12, Any, "PolarRectKey", plain<PolarRectKey>},
    {Trigonometry, 13, Any, "RtTriangle", button<RtTriangle>, A::Button},
    {Trigonometry, 14, Any, "RtTriangle", button<RtTriangle>, A::Button},
    {Trigonometry, 15, Any, "RtTriangle", button<RtTriangle>, A::Button},
    {Trigonometry, 16, Any, "AngleConvKey", plain<AngleConvKey>},
    {Trigonometry, 17, Any, "TanhKey", plain<TanhKey>},
    {Trigonometry, 18, Any, "CoshKey", plain<CoshKey>},
    {Trigonometry, 19, Any, "GeoVolume", modifier<GeoVolume>, A::Modifier},
    {Trigonometry, 20, Any, "TanKey", plain<TanKey>},
    {Trigonometry, 21, Any, "CosKey", plain<CosKey>},
    {Trigonometry, 22, Any, "SinKey", plain<SinKey>},
    {Trigonometry, 23, Any, "TriangleSolver", button<TriangleSolver>, A::Button},

    {Convert, 3, Any, "frmForce", temperature, A::Own},
    {Convert, 4, Any, "frmViscosity", storedOrConverter<show::frmViscosity>, A::Own},
    {Convert, 5, Mod::Ctrl, "frmSpecGrav", specificGravity, A::Own},
    {Convert, 5, Any, "frmForce", density, A::Own},
    {Convert, 6, Any, "frmPower", storedOrConverter<show::frmPower>, A::Own},
    {Convert, 7, Any, "frmTime", storedOrConverter<show::frmTime>, A::Own},
    {Convert, 8, Any, "frmTorque", storedOrConverter<show::frmTorque>, A::Own},
    {Convert, 9, Any, "frmFuel", storedOrConverter<show::frmFuel>, A::Own},
    {Convert, 10, Any, "frmSpdAndAccel", storedOrConverter<show::frmSpdAndAccel>, A::Own},
    {Convert, 11, Any, "frmPressure", storedOrConverter<show::frmPressure>, A::Own},
    {Convert, 12, Any, "frmMass", storedOrConverter<show::frmMass>, A::Own},
    {Convert, 13, Any, "frmVolume", storedOrConverter<show::frmVolume>, A::Own},
    {Convert, 14, Any, "frmArea", storedOrConverter<show::frmArea>, A::Own},
    {Convert, 15, Any, "frmlength", storedOrConverter<show::frmlength>, A::Own},
    {Convert, 16, Any, "frmConstants", constantsKey, A::Own},
    {Convert, 17, Any, "frmMag", storedOrConverter<show::frmMag>, A::Own},
    {Convert, 18, Any, "frmEnergyAT", storedOrConverter<show::frmEnergyAT>, A::Own},
    {Convert, 19, Any, "FindValue", findValue, A::Own},
    {Convert, 20, Any, "frmCandle", storedOrConverter<show::frmCandle>, A::Own},
    {Convert, 21, Any, "frmDB", storedOrConverter<show::frmDB>, A::Own},
    {Convert, 22, Any, "frmWav4rm", storedOrConverter<show::frmWav4rm>, A::Own},
    {Convert, 23, Any, "frmForce", storedOrConverter<show::frmForce>, A::Own},

    {Magnetics, 3, Any, "PiConstKey", plain<PiConstKey>},
    {Magnetics, 4, Any, "CoreLossKey", plain<CoreLossKey>},
    {Magnetics, 5, Any, "frmLvsLo", dialog<show::frmLvsLo, F3_3>, A::Own},
    {Magnetics, 6, Any, "frmLvsMu", dialog<show::frmLvsMu, F3_1>, A::Own},
    {Magnetics, 7, Any, "frmBm", dialog<show::frmBm, Word>, A::Own},
    {Magnetics, 8, Any, "FluxTurnsKey", plain<FluxTurnsKey>},
    {Magnetics, 9, Any, "FluxCapKey", plain<FluxCapKey>},
    {Magnetics, 10, Any, "GaussKey", plain<GaussKey>},
    {Magnetics, 11, Any, "QKey", plain<QKey>},
    {Magnetics, 12, Any, "MtlKey", plain<MtlKey>},
    {Magnetics, 13, Any, "AirCoilKey", plain<AirCoilKey>},
    {Magnetics, 14, Any, "WireResKey", plain<WireResKey>},
    {Magnetics, 15, Any, "AwgBuildKey", plain<AwgBuildKey>},
    {Magnetics, 16, Any, "frmCcore", dialog<show::frmCcore, F3_3>, A::Own},
    {Magnetics, 17, Any, "AeLeKey", plain<AeLeKey>},
    {Magnetics, 18, Any, "PermFromLKey", plain<PermFromLKey>},
    {Magnetics, 19, Any, "FindDia", findDia, A::Own},
    {Magnetics, 20, Any, "VoltSecKey", plain<VoltSecKey>},
    {Magnetics, 21, Any, "PermVsDCKey", plain<PermVsDCKey>},
    {Magnetics, 22, Any, "frmHdc", dialog<show::frmHdc, Word>, A::Own},
    {Magnetics, 23, Any, "PowerLossKey", plain<PowerLossKey>},

    {Tables, 3, Any, "AluminumDCR", aluminumDcr, A::Own},
    {Tables, 4, Any, "HalfSizeDCR", singleTable<HalfSizeDCR>, A::Own},
    {Tables, 5, Any, "frmWireNails", dialog<show::frmWireNails>, A::Own},
    {Tables, 6, Any, "frmUNF", dialog<show::frmUNF>, A::Own},
    {Tables, 7, Any, "ScrewDiaKey", plain<ScrewDiaKey>},
    {Tables, 8, Any, "mnuProgram_Click", boardFeetProgram, A::Untold},
    {Tables, 9, Any, "StainlessGauge", singleTable<StainlessGauge>, A::Own},
    {Tables, 10, Any, "TapDrillMS", plain<TapDrillMS>},
    {Tables, 11, Any, "frmNails", dialog<show::frmNails>, A::Own},
    {Tables, 12, Any, "HalfHeavyDia", plain<HalfHeavyDia>},
    {Tables, 13, Any, "HalfHeavyCMA", plain<HalfHeavyCMA>},
    {Tables, 14, Any, "HalfSingleDia", plain<HalfSingleDia>},
    {Tables, 15, Any, "HalfSingleCMA", plain<HalfSingleCMA>},
    {Tables, 16, Any, "frmConstants", constantsKey, A::Own},
    {Tables, 17, Any, "AluminumGauge", singleTable<AluminumGauge>, A::Own},
    {Tables, 18, Any, "frmUNC", dialog<show::frmUNC>, A::Own},
    {Tables, 19, Any, "F2DandBF", plain<F2DandBF>},
    {Tables, 20, Any, "SheetSteelThk", sheetSteel, A::Own},
    {Tables, 21, Any, "NumberDrill", numberDrill, A::Own},
    {Tables, 22, Any, "frmASP", dialog<show::frmASP>, A::Own},
    {Tables, 23, Any, "frmWS", dialog<show::frmWS>, A::Own},
};

// The keypad whose rows a press reads: the percent shortcut is the Standard
// keypad's first buttons.
int routedKeypad(int keypad, int index)
{
    if (keypad == PercentShortcut)
        return index <= 4 ? Standard : -1;
    return keypad;
}

} // namespace

std::span<const KeyRoute> keyRoutes()
{
    return kRoutes;
}

const KeyRoute *findRoute(int keypad, int button, int shift)
{
    for (const KeyRoute &r : kRoutes)
        if (r.keypad == keypad && r.button == button && (r.modifier == Any || r.modifier == shift))
            return &r;
    return nullptr;
}

bool opensWindow(int keypad, int button, int shift)
{
    if (keypad == Binary || button <= 2)
        return false;
    // The rows that show a window are named after it.
    const KeyRoute *r = findRoute(routedKeypad(keypad, button), button, shift);
    return r && QLatin1String(r->name).startsWith(QLatin1String("frm"));
}

void runRoute(KeyPress &p, const KeyRoute &r)
{
    p.route = &r;
    switch (r.arg) {
    case KeyRoute::Arg::None: p.arg = -1; break;
    case KeyRoute::Arg::Modifier: p.arg = p.v.ShiftState; break;
    case KeyRoute::Arg::Button: p.arg = p.index; break;
    case KeyRoute::Arg::Fixed: p.arg = r.fixed; break;
    case KeyRoute::Arg::Own:
    case KeyRoute::Arg::Untold:
        r.run(p);
        return;
    }
    if (p.op(p.arg))
        r.run(p);
}

void runDispatchTable(KeyPress &p)
{
    const int keypad = p.v.KeypadId;
    if (keypad == Binary) {
        if (p.op("BaseKey", p.index))
            BaseKey(p.w, p.index);
        return;
    }
    if (p.index <= 2) {
        switch (keypad) {
        case Standard:
        case PercentShortcut:
        case Engineering:
        case Trigonometry:
        case Convert:
        case Magnetics:
        case Tables: inlineKey(p); break;
        default: break;
        }
        return;
    }
    if (const KeyRoute *r = findRoute(routedKeypad(keypad, p.index), p.index, p.v.ShiftState))
        runRoute(p, *r);
}

} // namespace vel

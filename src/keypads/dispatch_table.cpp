// The dispatch table: for each keypad and button the operation a press runs,
// with the arguments the dispatcher passes and the few places where it
// chooses by the modifier itself.
#include "keypads/dispatch.h"
#include "converters/converters.h"
#include "core/frm_ostrel.h"
#include "dialogs/calcdialogs.h"
#include "engineering/keyfunctions.h"
#include "mathfn/keyfunctions.h"
#include "platform/numtext.h"
#include "platform/vberror.h"
#include "tables/keyfunctions.h"

#include <QPushButton>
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

const QString kZZZ = QStringLiteral("ZZZ");

bool isMarker(const Value &x)
{
    return x.is("XXX") || x.is("ZZZ");
}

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
    if (isMarker(p.v.XReg))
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
        const double r = 1 / x;
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        v.XReg = Value(r);
        v.XLabel = QStringLiteral("1/X");
        break;
    }
    case 1: {
        const double x = v.XReg.toDouble();
        const double r = x * x;
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        v.XReg = Value(r);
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
void calcDialog(KeyPress &p, const char *name, void (*show)(DialogHost &), void (*resolver)(Host &) = nullptr,
                const char *resolverName = nullptr)
{
    p.steps({
        [&] { p.w.DialogHandover(-1); },
        [&] {
            if (p.w.keyOperation(name))
                show(p.w);
        },
        [&] {
            if (resolver && p.w.keyOperation(resolverName))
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

void standardKey(KeyPress &p)
{
    Host &h = p.w;
    VarPub &v = p.v;
    const int s = v.ShiftState;
    switch (p.index) {
    case 3: if (p.op("PiConstKey")) PiConstKey(h); break;
    case 4: if (p.op("PercentKey")) PercentKey(h); break;
    case 5: {
        const double e = p.entryValue.isNumber() ? p.entryValue.number() : textToNum(p.entryValue.text());
        if (p.op("PowerKey", e))
            PowerKey(h, e);
        break;
    }
    case 6: if (p.op("HeatIndexKey")) HeatIndexKey(h); break;
    case 7: {
        int sel = -1;
        if (v.KeyStepActive)
            sel = (s == Mod::None || s == Mod::CtrlAlt) ? s : -1;
        else
            sel = s == Mod::None ? 2 : s == Mod::Shift ? 3 : -1;
        if (sel >= 0 && p.op("TeachMath", sel))
            TeachMath(h, uint8_t(sel));
        break;
    }
    case 8: {
        int sel = -1;
        switch (s) {
        case Mod::None: sel = 3; break;
        case Mod::Shift: sel = 4; break;
        case Mod::Ctrl: sel = 5; break;
        case Mod::Alt: sel = 6; break;
        case Mod::ShiftCtrl: sel = 7; break;
        default: break;
        }
        if (sel >= 0 && p.op("Calander", sel))
            Calander(h, uint8_t(sel));
        break;
    }
    case 9: if (p.op("Calander", s)) Calander(h, uint8_t(s)); break;
    case 10: {
        const int sel = s == Mod::None ? 4 : s == Mod::Shift ? 5 : -1;
        if (sel >= 0 && p.op("TeachMath", sel))
            TeachMath(h, uint8_t(sel));
        break;
    }
    case 11: if (p.op("RoundKey")) RoundKey(h); break;
    case 12: if (p.op("PolarRectKey")) PolarRectKey(h); break;
    case 13: if (p.op("LnOnePlusKey")) LnOnePlusKey(h); break;
    case 14: if (p.op("LnKey")) LnKey(h); break;
    case 15: if (p.op("LogKey")) LogKey(h); break;
    case 16: if (p.op("SalesTaxKey")) SalesTaxKey(h); break;
    case 17: if (p.op("StatKey", s)) StatKey(h, uint8_t(s)); break;
    case 18: calcDialog(p, "frmCmpdInt", show::frmCmpdInt); break;
    case 19: if (p.op("F2DandBF")) F2DandBF(h); break;
    case 20: if (p.op("EConstKey")) EConstKey(h); break;
    case 21: if (p.op("RootConstKey")) RootConstKey(h); break;
    case 22: if (p.op("RootPiConstKey")) RootPiConstKey(h); break;
    case 23: if (p.op("FactorialKey")) FactorialKey(h); break;
    default: break;
    }
}

void engineeringKey(KeyPress &p)
{
    Host &h = p.w;
    uint8_t s = p.v.ShiftState;
    switch (p.index) {
    case 3: if (p.op("PiConstKey")) PiConstKey(h); break;
    case 4: if (p.op("WavelengthKey")) WavelengthKey(h); break;
    case 5: if (p.op("ParallelRKey")) ParallelRKey(h); break;
    case 6: calcDialog(p, "frmResFreq", show::frmResFreq, resolvePW_1Units, "resolvePW_1Units"); break;
    case 7: calcDialog(p, "frmOhmsLaw", show::frmOhmsLaw, ResolveF0_3Units, "ResolveF0_3Units"); break;
    case 8: if (p.op("TwoPiFKey")) TwoPiFKey(h); break;
    case 9: if (p.op("FilterCapKey")) FilterCapKey(h); break;
    case 10: calcDialog(p, "frmpoly", show::frmpoly); break;
    case 11: calcDialog(p, "frmFo", show::frmFo, resolvePW_1Units, "resolvePW_1Units"); break;
    case 12: if (p.op("PolarRectKey")) PolarRectKey(h); break;
    case 13: if (p.op("ImpedanceKey", s)) ImpedanceKey(h, s); break;
    case 14: if (p.op("ButterworthKey")) ButterworthKey(h); break;
    case 15: if (p.op("ChebyshevKey")) ChebyshevKey(h); break;
    case 16: calcDialog(p, "frmZn", show::frmZn, resolvePW_1Units, "resolvePW_1Units"); break;
    case 17: calcDialog(p, "frmParaRes", show::frmParaRes, resolvePW_1Units, "resolvePW_1Units"); break;
    case 18: calcDialog(p, "frmSeriesRes", show::frmSeriesRes, resolvePW_1Units, "resolvePW_1Units"); break;
    case 19: if (p.op("SelectLCFilter", s)) SelectLCFilter(h, s); break;
    case 20: if (p.op("RhoKey")) RhoKey(h); break;
    case 21: calcDialog(p, "frmRt", show::frmRt, ResolveUnits, "ResolveUnits"); break;
    case 22: if (p.op("TempRiseKey")) TempRiseKey(h); break;
    case 23: if (p.op("DbwDbvKey")) DbwDbvKey(h); break;
    default: break;
    }
}

void trigonometryKey(KeyPress &p)
{
    Host &h = p.w;
    uint8_t s = p.v.ShiftState;
    int16_t button = p.index;
    switch (p.index) {
    case 3: if (p.op("PiConstKey")) PiConstKey(h); break;
    case 4: if (p.op("HmsKey")) HmsKey(h); break;
    case 5:
    case 11:
    case 23:
        if (p.op("TriangleSolver", button))
            TriangleSolver(h, button);
        break;
    case 6: if (p.op("SinhKey")) SinhKey(h); break;
    case 7: if (p.op("SecKey")) SecKey(h); break;
    case 8: calcDialog(p, "frmArc", show::frmArc); break;
    case 9: if (p.op("CotKey")) CotKey(h); break;
    case 10: if (p.op("CscKey")) CscKey(h); break;
    case 12: if (p.op("PolarRectKey")) PolarRectKey(h); break;
    case 13:
    case 14:
    case 15:
        if (p.op("RtTriangle", button))
            RtTriangle(h, button);
        break;
    case 16: if (p.op("AngleConvKey")) AngleConvKey(h); break;
    case 17: if (p.op("TanhKey")) TanhKey(h); break;
    case 18: if (p.op("CoshKey")) CoshKey(h); break;
    case 19: if (p.op("GeoVolume", s)) GeoVolume(h, s); break;
    case 20: if (p.op("TanKey")) TanKey(h); break;
    case 21: if (p.op("CosKey")) CosKey(h); break;
    case 22: if (p.op("SinKey")) SinKey(h); break;
    default: break;
    }
}

void magneticsKey(KeyPress &p)
{
    Host &h = p.w;
    VarPub &v = p.v;
    switch (p.index) {
    case 3: if (p.op("PiConstKey")) PiConstKey(h); break;
    case 4: if (p.op("CoreLossKey")) CoreLossKey(h); break;
    case 5: calcDialog(p, "frmLvsLo", show::frmLvsLo, ResolveF3_3Units, "ResolveF3_3Units"); break;
    case 6: calcDialog(p, "frmLvsMu", show::frmLvsMu, resolveF3_1Units, "resolveF3_1Units"); break;
    case 7: calcDialog(p, "frmBm", show::frmBm, ResolveUnits, "ResolveUnits"); break;
    case 8: if (p.op("FluxTurnsKey")) FluxTurnsKey(h); break;
    case 9: if (p.op("FluxCapKey")) FluxCapKey(h); break;
    case 10: if (p.op("GaussKey")) GaussKey(h); break;
    case 11: if (p.op("QKey")) QKey(h); break;
    case 12: if (p.op("MtlKey")) MtlKey(h); break;
    case 13: if (p.op("AirCoilKey")) AirCoilKey(h); break;
    case 14: if (p.op("WireResKey")) WireResKey(h); break;
    case 15: if (p.op("AwgBuildKey")) AwgBuildKey(h); break;
    case 16: calcDialog(p, "frmCcore", show::frmCcore, ResolveF3_3Units, "ResolveF3_3Units"); break;
    case 17: if (p.op("AeLeKey")) AeLeKey(h); break;
    case 18: if (p.op("PermFromLKey")) PermFromLKey(h); break;
    case 19: {
        float d = toSingle(v.XReg);
        int16_t n = cInt(v.YReg.toDouble());
        if (p.op("FindDia", n))
            v.XReg = FindDia(h, d, n);
        break;
    }
    case 20: if (p.op("VoltSecKey")) VoltSecKey(h); break;
    case 21: if (p.op("PermVsDCKey")) PermVsDCKey(h); break;
    case 22: calcDialog(p, "frmHdc", show::frmHdc, ResolveUnits, "ResolveUnits"); break;
    case 23: if (p.op("PowerLossKey")) PowerLossKey(h); break;
    default: break;
    }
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

// The constants table of button 16 (Convert and Tables keypads); with Ctrl
// the SI prefixes, whose factor replaces x.
void constantsKey(KeyPress &p)
{
    VarPub &v = p.v;
    if (v.ShiftState == Mod::Ctrl) {
        converterDialog(p, "frmPrefixes", show::frmPrefixes);
        return;
    }
    // The Tables keypad shows no conversion marks: its button always opens
    // the table, and a constant chosen there is no stored conversion that a
    // later click would multiply x by unseen.
    const bool tables = v.KeypadId == Keypad::Tables;
    if (!tables && storedFactorDone(p))
        return;
    converterDialog(p, "frmConstants", show::frmConstants);
    if (!v.XLabel.isEmpty()) {
        // The constant is pushed above x.
        v.XIsSet = true;
        v.PushPending = true;
        if (tables)
            return;
        p.w.MarkConvertButton(16);
        v.convert.ConvertFactor = v.XReg.toDouble();
        v.convert.ConvertFactors[16] = v.convert.ConvertFactor;
    }
}

void convertKey(KeyPress &p)
{
    VarPub &v = p.v;
    const int i = p.index;
    if (i == 19) {
        QString text = v.XReg.toString();
        Value result;
        if (p.op("FindValue")) {
            FindValue(p.w, text, result);
            v.XReg = result;
        }
        return;
    }
    if (i == 16) {
        constantsKey(p);
        return;
    }
    if (i == 5 && v.ShiftState == Mod::Ctrl) {
        v.convert.NoConvertMark = true;
        v.ShiftState = 0;
        p.w.SetModifierIndicators(0);
        converterDialog(p, "frmSpecGrav", show::frmSpecGrav);
        if (!v.XLabel.isEmpty()) {
            v.XIsSet = true;
            v.PushPending = true;
        } else {
            v.XReg = Value(kZZZ);
        }
        return;
    }
    if (storedFactorDone(p))
        return;
    switch (i) {
    case 3:
        p.steps({
            [&] { v.convert.ForceTempMode = true; },
            [&] { converterDialog(p, "frmForce", show::frmForce); },
            [&] { v.convert.ForceTempMode = false; },
        });
        if (!v.XLabel.isEmpty()) {
            v.convert.TempConvertStored = true;
            p.w.MarkConvertButton(3);
        }
        break;
    case 4: converterDialog(p, "frmViscosity", show::frmViscosity); break;
    case 5:
        p.steps({
            [&] { v.convert.ForceDensityMode = true; },
            [&] { converterDialog(p, "frmForce", show::frmForce); },
            [&] { v.convert.ForceDensityMode = false; },
        });
        break;
    case 6: converterDialog(p, "frmPower", show::frmPower); break;
    case 7: converterDialog(p, "frmTime", show::frmTime); break;
    case 8: converterDialog(p, "frmTorque", show::frmTorque); break;
    case 9: converterDialog(p, "frmFuel", show::frmFuel); break;
    case 10: converterDialog(p, "frmSpdAndAccel", show::frmSpdAndAccel); break;
    case 11: converterDialog(p, "frmPressure", show::frmPressure); break;
    case 12: converterDialog(p, "frmMass", show::frmMass); break;
    case 13: converterDialog(p, "frmVolume", show::frmVolume); break;
    case 14: converterDialog(p, "frmArea", show::frmArea); break;
    case 15: converterDialog(p, "frmlength", show::frmlength); break;
    case 17: converterDialog(p, "frmMag", show::frmMag); break;
    case 18: converterDialog(p, "frmEnergyAT", show::frmEnergyAT); break;
    case 20: converterDialog(p, "frmCandle", show::frmCandle); break;
    case 21: converterDialog(p, "frmDB", show::frmDB); break;
    case 22: converterDialog(p, "frmWav4rm", show::frmWav4rm); break;
    case 23: converterDialog(p, "frmForce", show::frmForce); break;
    default: break;
    }
}

void tablesKey(KeyPress &p)
{
    Host &h = p.w;
    VarPub &v = p.v;
    switch (p.index) {
    case 3: {
        const float x = toSingle(v.XReg);
        if (p.op("AluminumDCR"))
            v.XReg = AluminumDCR(h, x);
        break;
    }
    case 4: {
        const float x = toSingle(v.XReg);
        if (p.op("HalfSizeDCR"))
            takeSingle(p, HalfSizeDCR(h, x));
        break;
    }
    case 5: calcDialog(p, "frmWireNails", show::frmWireNails); break;
    case 6: calcDialog(p, "frmUNF", show::frmUNF); break;
    case 7: if (p.op("ScrewDiaKey")) ScrewDiaKey(h); break;
    case 8: {
        // The board-feet program, loaded without asking; the default
        // program's name is kept.
        const QString remembered = v.ProgramFile;
        p.steps({
            [&] {
                v.ProgramFile = QStringLiteral("Board feet.rec");
                v.LoadProgramDirect = true;
            },
            [&] { p.w.mnuProgram_Click(); },
            [&] { v.ProgramFile = remembered; },
        });
        break;
    }
    case 9: {
        const float x = toSingle(v.XReg);
        if (p.op("StainlessGauge"))
            takeSingle(p, StainlessGauge(h, x));
        break;
    }
    case 10: if (p.op("TapDrillMS")) TapDrillMS(h); break;
    case 11: calcDialog(p, "frmNails", show::frmNails); break;
    case 12: if (p.op("HalfHeavyDia")) HalfHeavyDia(h); break;
    case 13: if (p.op("HalfHeavyCMA")) HalfHeavyCMA(h); break;
    case 14: if (p.op("HalfSingleDia")) HalfSingleDia(h); break;
    case 15: if (p.op("HalfSingleCMA")) HalfSingleCMA(h); break;
    case 16: constantsKey(p); break;
    case 17: {
        const float x = toSingle(v.XReg);
        if (p.op("AluminumGauge"))
            takeSingle(p, AluminumGauge(h, x));
        break;
    }
    case 18: calcDialog(p, "frmUNC", show::frmUNC); break;
    case 19: if (p.op("F2DandBF")) F2DandBF(h); break;
    case 20: {
        const int16_t g = cInt(v.XReg.toDouble());
        if (p.op("SheetSteelThk", g))
            takeSingle(p, SheetSteelThk(h, g));
        break;
    }
    case 21: {
        const uint8_t n = toByte(v.XReg);
        if (p.op("NumberDrill", n))
            takeSingle(p, NumberDrill(h, n));
        break;
    }
    case 22: calcDialog(p, "frmASP", show::frmASP); break;
    case 23: calcDialog(p, "frmWS", show::frmWS); break;
    default: break;
    }
}

} // namespace

void runDispatchTable(KeyPress &p)
{
    const int keypad = p.v.KeypadId;
    if (keypad == Keypad::Binary) {
        if (p.op("BaseKey", p.index))
            BaseKey(p.w, p.index);
        return;
    }
    if (p.index <= 2) {
        switch (keypad) {
        case Keypad::Standard:
        case Keypad::PercentShortcut:
        case Keypad::Engineering:
        case Keypad::Trigonometry:
        case Keypad::Convert:
        case Keypad::Magnetics:
        case Keypad::Tables: inlineKey(p); break;
        default: break;
        }
        return;
    }
    switch (keypad) {
    case Keypad::Standard: standardKey(p); break;
    case Keypad::PercentShortcut:
        if (p.index <= 4)
            standardKey(p);
        break;
    case Keypad::Engineering: engineeringKey(p); break;
    case Keypad::Trigonometry: trigonometryKey(p); break;
    case Keypad::Convert: convertKey(p); break;
    case Keypad::Magnetics: magneticsKey(p); break;
    case Keypad::Tables: tablesKey(p); break;
    default: break;
    }
}

} // namespace vel

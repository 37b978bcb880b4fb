// Reset's work on the calculator's state.
#include "keypads/reset.h"
#include "calc/calculator.h"
#include "calc/datafiles.h"
#include "converters/converters.h"
#include "core/keyhost.h"
#include "core/varpub.h"
#include "engineering/engineeringkeys.h"
#include "engineering/solvers.h"
#include "mathfn/quiz.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

namespace vel {

int resetPadding(const VarPub &v)
{
    return v.LargeLayout ? 5 : 7;
}

std::optional<Value> clearCalculator(KeyHost &h, int padding)
{
    VarPub &v = h.vp();
    Calculator &calc = h.calc();
    // The number being typed goes first: nothing Reset runs (a key that
    // forgets its operands, a program's init) may enter it.
    calc.discardEntry();
    calc.clearDigitTyped();
    try {
        if (quizRunning(v)) {
            TeachMath(h.quizWindow(), 6);
            calc.resetDisplay();
        }
    } catch (const VbError &e) {
        if (e.number() != ErrSubscript)
            throw;
    }
    // What the new padding line that holds entry 0 recalls: 0 after a tape
    // longer than its padding, else what the old one recalled.
    std::optional<Value> entryZero;
    if (v.tape.count() > padding)
        entryZero = Value(0);
    else if (v.tape.hasValue(v.TapePadding - 1))
        entryZero = v.tape.value(v.TapePadding - 1);
    else if (v.TapePadding == 0 && v.tape.valued() > 0)
        entryZero = Value();
    calc.clearStack();

    // With x at 0 the key functions that keep operands of their own forget them.
    calcBm(h, {});
    calcH(h, {});
    RhoKey(h);
    TempRiseKey(h);
    v.XReg = Value(0);
    TempCoRes(h, {.code = 1});

    v.XLabel.clear();
    calc.resetEntry();
    v.ExpEntered = false;
    v.TapeRestored = false;
    return entryZero;
}

void forgetConversions(KeyHost &h)
{
    VarPub &v = h.vp();
    h.MarkConvertButton(-1);
    v.KeyUsedSinceReset = false;
    v.convert.ConvertKeyMask = 0;
    v.convert.ConvertFactor = 0;
    int16_t none = -1;
    ConvertFactorKey(h, none);
    for (int i = 3; i < 24; ++i)
        v.convert.ConvertFactors[size_t(i)] = 0;
}

void resetCalculator(KeyHost &h)
{
    const int padding = resetPadding(h.vp());
    const std::optional<Value> entryZero = clearCalculator(h, padding);
    forgetConversions(h);
    h.SetModifierIndicators(0);
    h.calc().restartTape(padding, entryZero);
    h.calc().setEntry(QString());
    h.focusEntry();
}

std::optional<int> resetMode(Host &h, DataFiles &files)
{
    VarPub &v = h.vp();
    int mode = 0;
    if (v.ProgramModeOn) {
        mode = v.ShiftState;
    } else if (v.ShiftState != 0) {
        mode = v.ShiftState;
        v.ShiftState = 0;
        // A latched on-screen modifier is spent as well.
        if (v.ModifierLatched)
            h.ClearModifier();
        h.focusEntry();
        if (mode == Mod::Shift || mode == Mod::ShiftCtrl || mode == Mod::ShiftAlt || mode == Mod::CtrlAlt)
            return std::nullopt;
        if (mode == Mod::ShiftCtrlAlt) {
            v.TapeSaveKind = 4;
            files.retrieveTape();
            return std::nullopt;
        }
    }

    if (v.CurrentProc != QLatin1String("mnuTape")) {
        switch (mode) {
        case 0:
        case Mod::Shift: v.TapeSaveKind = 2; break;
        case Mod::Ctrl: v.TapeSaveKind = 1; break;
        case Mod::Alt: v.TapeSaveKind = 3; break;
        default: break;
        }
        if (v.TapeSaveKind != 0) {
            // Nothing is cleared that the undo could not bring back.
            if (!files.writeSnapshot(QStringLiteral("Reset could not write its undo file, so nothing was reset.")))
                return std::nullopt;
        } else {
            files.saveTape();
        }
        v.RetrieveKind = QStringLiteral("255");
    }

    if (v.RetrieveKind.size() < 3) {
        if (v.RetrieveKind == QLatin1String("1"))
            mode = Mod::Ctrl;
        else if (v.RetrieveKind == QLatin1String("2"))
            mode = 0;
        else if (v.RetrieveKind == QLatin1String("3"))
            mode = Mod::Alt;
        else if (double d = 0; !tryTextToNum(v.RetrieveKind, &d))
            return std::nullopt;
    }

    if (mode == Mod::Ctrl || mode == Mod::Alt) {
        h.calc().clearRegisters();
        h.ClearModifier();
        if (mode == Mod::Ctrl)
            return std::nullopt;
    }
    return mode;
}

} // namespace vel

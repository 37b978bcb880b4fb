// The arithmetic keys, with register arithmetic under Ctrl and Alt.
#include "core/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QPushButton>
#include <cmath>

namespace vel {

namespace {
// Symbols appended to the X label, in the switch's order: divide, multiply, subtract, add.
const char *const kSymbol[4] = {"\xf6", "X", "-", "+"};
}

void frm_Ostrel::cmdMath_Click(int index)
{
    VarPub &v = vp_;
    try {
        // When LoadX fails, the key does nothing and every register stays as it was.
        LoadX();
    } catch (const VbError &) {
        return;
    }
    v.CurrentProc = QStringLiteral("cmdMath");
    // These copies let abandon restore x, LastX and the stack depth after a refused or failed
    // operation.
    const Value lastXBefore = v.LastX;
    const int16_t depthBefore = v.StackDepth;
    const Value x = v.XReg;
    v.LastX = v.XReg;
    v.ResultBase.clear();

    // Leaves everything as it was before the key and enters nothing.
    auto abandon = [&] {
        v.StackDepth = depthBefore;
        v.XReg = x;
        v.LastX = lastXBefore;
        v.XLabel.clear();
        ShowLastXY();
        v.XIsSet = false;
        ClearModifier();
    };

    const uint8_t shift = v.ShiftState;
    // Operands include the register the modifier brings in: memory register 2 under Alt, memory
    // register 1 under Ctrl.
    const bool baseOperand = x.isBaseNumber() || v.YReg.isBaseNumber() ||
                             (shift == Mod::Alt && v.MemReg[2].isBaseNumber()) ||
                             (shift == Mod::Ctrl && v.MemReg[1].isBaseNumber());
    if (baseOperand || (shift != Mod::None && shift != Mod::Ctrl && shift != Mod::Alt)) {
        // Base-number arithmetic belongs to the Binary keypad's routines;
        // other modifier combinations are not arithmetic keys at all.
        abandon();
        return;
    }

    try {
        const double dx = x.toDouble();
        double left = 0;
        double right = dx;
        v.XLabel.clear();
        // No modifier gives y op x and drops the stack by one. Alt pairs x with memory register 2,
        // with x on the left for divide and subtract. Ctrl gives memory register 1 op x.
        if (shift == Mod::None) {
            left = v.YReg.toDouble();
            v.StackDepth = int16_t(v.StackDepth - 1);
        } else if (shift == Mod::Alt) {
            v.XLabel = QStringLiteral("m");
            const double reg2 = v.MemReg[2].toDouble();
            if (index == 0 || index == 2) {
                left = dx;
                right = reg2;
            } else {
                left = reg2;
            }
        } else {
            left = v.MemReg[1].toDouble();
        }
        v.XLabel += QString::fromLatin1(kSymbol[index]);

        double r = 0;
        switch (index) {
        case 0:
            // 0/0 reports overflow; any other zero divisor reports division by zero.
            if (right == 0)
                vel::raise(left == 0 ? ErrOverflow : ErrDivByZero);
            r = left / right;
            break;
        case 1: r = right * left; break;
        case 2: r = left - right; break;
        default: r = right + left; break;
        }
        // Catches results that leave the double range, such as 1e308 * 10.
        if (!std::isfinite(r))
            vel::raise(ErrOverflow);
        v.XReg = Value(r);
    } catch (const VbError &e) {
        const QString title = v.CurrentProc + QStringLiteral(" Error!");
        if (e.number() == ErrOverflow)
            msgBox(QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"), Mb::Critical, title);
        else if (e.number() == ErrDivByZero)
            msgBox(QStringLiteral("Division by zero - be sure all variables are defined!"), Mb::Critical, title);
        // A failed operation keeps x and y as they were.
        abandon();
        return;
    }

    // Ctrl puts the result into memory register 1 and restores x and LastX, so the stack is as
    // before.
    if (shift == Mod::Ctrl) {
        v.MemReg[1] = v.XReg;
        showRegister(1);
        v.XReg = x;
        v.LastX = lastXBefore;
        v.XLabel.clear();
        ShowLastXY();
        v.XIsSet = false;
        ClearModifier();
        return;
    }
    ClearModifier();
    // Otherwise the result is entered as if Enter were pressed.
    cmdEnter_Click();
}

void frm_Ostrel::cmdMath_KeyDown(int index, int /*keyCode*/, int shift)
{
    // The key event's shift state replaces the stored modifier, and CtrlDown is cleared before the
    // click logic runs.
    vp_.ShiftState = uint8_t(shift);
    vp_.CtrlDown = false;
    cmdMath_Click(index);
}

} // namespace vel

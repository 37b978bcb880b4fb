// The fraction-to-decimal key, which also collects a board's three
// dimensions over several presses and gives its volume in board feet.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "mathfn/mathfunctions.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

using namespace keys;

namespace {

// Turns an entry written as num.denom into the decimal value of that fraction on an unshifted
// press. With a modifier, it collects a board's thickness, width and length one press at a time
// and gives board feet once all three are in. The running sum of modifier codes in v.board tracks
// how far the collection has gone and which length unit was used; a Reset or an entry of 0 clears
// it. Errors are raised as numbers and turned into messages in F2DandBF.
const QString kFractionHint = QStringLiteral("Enter a fraction nn.ddd");

// num.denom as a decimal: 3.16 is 3/16. The sign applies to the fraction.
double fractionToDecimal(const VarPub &v)
{
    const double x = xValue(v);
    QString text = v.XReg.toString();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    const double magnitude = std::fabs(x);
    const double n = intFloor(magnitude);
    // Digits after the point, read from the entry's text: "3.16" has 4 characters and the whole
    // part "3" has 1, so t = 2; an entry with no point gives -1 and is refused.
    const int t = int(text.size() - numToText(n).size() - 1);
    if (t < 0)
        raise(ErrIllegalCall);
    // Rounding the fraction to t digits first drops its binary error, so 3.16 gives 0.16 and then
    // exactly 16, for 3/16 = 0.1875.
    const double d = roundHalfEven(roundHalfEven(magnitude - n, t) * std::pow(10.0, t));
    // A denominator of 0 ("3.0") is no fraction either.
    if (d == 0)
        raise(ErrIllegalCall);
    return x < 0 ? -(n / d) : n / d;
}

void board(Host &h)
{
    VarPub &v = h.vp();
    const double x = xValue(v);
    const int code = 2 * v.ShiftState;
    switch (v.ShiftState) {
    case Mod::Shift: v.board.BoardThickness = x, v.XLabel = QStringLiteral("thk\""); break;
    case Mod::Ctrl: v.board.BoardWidth = x, v.XLabel = QStringLiteral("Width\""); break;
    case Mod::Alt: v.board.BoardLength = x, v.XLabel = QStringLiteral("L(ft)"); break;
    case Mod::ShiftAlt: v.board.BoardLength = x, v.XLabel = QStringLiteral("L(in)"); break;
    default: break;
    }
    // Each press adds twice its modifier's value. A sum of 14 means the length was in feet (divide
    // by 12) and 16 means inches (divide by 144); any other sum of 14 or more is a broken
    // sequence.
    v.board.BoardCodeSum = int16_t(v.board.BoardCodeSum + code);
    if (v.board.BoardCodeSum < 14)
        return;
    if (v.board.BoardCodeSum != 14 && v.board.BoardCodeSum != 16)
        raise(ErrInvalidModifier);
    const double divisor = v.board.BoardCodeSum == 14 ? 12 : 144;
    // The last dimension entered stays on the tape above the volume.
    h.calc().pushResult(v.XReg, v.XLabel);
    setResult(v, v.board.BoardThickness * v.board.BoardWidth * v.board.BoardLength / divisor, QStringLiteral("bf"));
    v.board.BoardCodeSum = 0;
}

} // namespace

void F2DandBF(Host &h)
{
    VarPub &v = h.vp();
    try {
        if (keys::takeReset(v, ResetBit::Board))
            v.board.BoardCodeSum = 0;
        // An entry of 0 raises 2, which on keypads other than Tables restarts the board
        // collection.
        if (xValue(v) == 0)
            raise(2);
        if (v.KeypadId == Keypad::Tables && v.ShiftState != 0)
            return;
        if (v.ShiftState == 0) {
            const double r = fractionToDecimal(v);
            h.calc().saveDisplay(4);
            setResult(v, r, QStringLiteral("dec"));
            return;
        }
        board(h);
    } catch (const VbError &e) {
        switch (e.number()) {
        case 2:
            if (v.KeypadId == Keypad::Tables) {
                h.msgBox(kFractionHint, Mb::Information, QStringLiteral("F:D Error"));
            } else {
                v.board.BoardCodeSum = 0;
                v.XLabel = QStringLiteral("Reset Brd Ft");
            }
            break;
        case ErrIllegalCall:
            h.msgBox(kFractionHint, Mb::Information, QStringLiteral("F:D Error"));
            break;
        case ErrInvalidModifier:
            h.msgBox(QStringLiteral("Unknown error, please re-enter from the beginning."), Mb::Critical,
                     QStringLiteral("Board Feet Error"));
            v.XReg = Value(0.0);
            v.board.BoardCodeSum = 0;
            v.XLabel = QStringLiteral("Error");
            break;
        default: break;
        }
    }
}

} // namespace vel

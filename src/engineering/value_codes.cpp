// Component value codes: the digits printed on resistors, capacitors and
// inductors (significant digits, then the count of zeros) to values and back.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/engineeringkeys.h"
#include "mathfn/keysupport.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

using namespace keys;

namespace {

// The errors raised for a value too large for a code.
enum : int { kInductorLimit = 2, kResistorLimit = 8, kCapacitorLimit = 12 };

struct Family {
    const char16_t *unit;     // label of a value
    double codeUnit;          // size of the code's unit in the value's unit
    double keyUnit;           // size of x's unit (ohms, µF, µH) in the code's unit
    double limit;             // x at or above this has no code
    int limitError;
    const char16_t *letter;   // label of a code
    const char16_t *tooSmall; // a value below 10 code units
};

const Family kResistor{u"\u00EA", 1, 1, 1e11, kResistorLimit, u"R", u"Resistor value < 10 Ohms"};
const Family kCapacitor{u"Fd", 1e-12, 1e6, 100000, kCapacitorLimit, u"C", u"Capacitor value < 10 picoFarads"};
const Family kInductor{u"Hy", 1e-9, 1000, 1e8, kInductorLimit, u"L", u"Inductor value < 10 nanoHenries"};

// x as a whole number in the "########" pattern: rounded, no digits for 0.
QString wholeDigits(double x)
{
    const double r = std::round(x);
    return r == 0 ? QString() : QString::number(r, 'f', 0);
}

void codeToValue(Host &h, const Family &f, const QString &text, Value &result)
{
    VarPub &v = h.vp();
    if (text.size() < 3 || text.toDouble() < 100) {
        h.msgBox(QStringLiteral("Not Enough Digits!"), Mb::Critical, QStringLiteral("Error!"));
        v.XLabel = QStringLiteral("Error");
        result = Value(0.0);
        return;
    }
    const int zeros = text.right(1).toInt();
    // A code no part could carry (a huge x read as digits) is refused as
    // the Shift form refuses its value, before it can overflow.
    const double units = text.left(text.size() - 1).toDouble() * std::pow(10.0, zeros);
    if (!(units < f.limit * f.keyUnit))
        raise(f.limitError);
    double value = units * f.codeUnit;
    result = Value(EngPrefix(v, value));
    v.XLabel += QString::fromUtf16(f.unit);
}

void valueToCode(Host &h, const Family &f, double x, Value &result)
{
    VarPub &v = h.vp();
    if (x >= f.limit)
        raise(f.limitError);
    // The digits come from the value in the code's unit, before any rounding
    // of x itself, so that 0.0047 µF is 4700 pF.
    const double units = std::round(vb::Checked(x * f.keyUnit));
    if (units < 10) {
        h.msgBox(QString::fromUtf16(f.tooSmall), Mb::Exclamation, QStringLiteral("Error with Value"));
        result = Value::noResult();
        return;
    }
    h.calc().saveDisplay(0);
    const QString t = QString::number(units, 'f', 0);
    const int n = int(t.size());
    int z = 0;
    while (z < n && t[n - 1 - z] == QLatin1Char('0'))
        ++z;
    if (z == n - 1)
        z = n - 2; // two significant digits stay
    result = Value(units / std::pow(10.0, z - 1) + z);
    v.XLabel = QString::fromUtf16(f.letter) + QStringLiteral(" Code");
}

} // namespace

void FindValue(Host &h, QString &text, Value &result)
{
    VarPub &v = h.vp();
    try {
        const double x = v.XReg.toDouble();
        text = wholeDigits(x);
        const int m = v.ShiftState;
        const Family &f = (m & Mod::Alt) ? kInductor : (m & Mod::Ctrl) ? kCapacitor : kResistor;
        if ((m & Mod::CtrlAlt) == Mod::CtrlAlt)
            result = Value::badModifier();
        else if (m & Mod::Shift)
            valueToCode(h, f, x, result);
        else
            codeToValue(h, f, text, result);
    } catch (const VbError &e) {
        switch (e.number()) {
        case kInductorLimit:
        case kResistorLimit:
        case kCapacitorLimit: {
            const char *text = e.number() == kInductorLimit   ? "Inductor value => 100 Henries"
                               : e.number() == kResistorLimit ? "Resistor value => 100 GigaOhms"
                                                              : "Capacitor value => 100 milliFarads";
            h.msgBox(QString::fromLatin1(text), Mb::Exclamation, QStringLiteral("Error with Value"));
            break;
        }
        default:
            h.msgBox(QStringLiteral("Error %1 (%2) in procedure FindValue of Form frm_Ostrel")
                         .arg(e.number())
                         .arg(e.description().isEmpty() ? errorDescription(e.number()) : e.description()),
                     Mb::OKOnly, QString::fromLatin1(kAppTitle));
            break;
        }
        result = Value::noResult();
    }
}

} // namespace vel

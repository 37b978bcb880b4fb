// The converters' arithmetic and the Convert key's stored-factor step.
#include "converters/conversion.h"

#include "converters/converters.h"
#include "core/dialogservices.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace conv {

// Looks up both units' factors and converts by the group's arithmetic. Only a refused fuel
// conversion returns early, so it skips the overflow check at the end and leaves x and factor at
// 0.
Conversion convert(const UnitGroup &group, int from, int to, double x)
{
    const Unit &uf = group.units[size_t(from)];
    const Unit &ut = group.units[size_t(to)];
    const double f = unitFactor(uf);
    const double t = unitFactor(ut);
    Conversion c;
    switch (group.arith) {
    case Arith::Factor:
        // For example, f 1000, t 1 and x 2 give 2000, with a stored factor of 1000 for a later
        // plain press.
        c.x = (x * f) / t;
        c.factor = f / t;
        break;
    case Arith::PerBase: {
        // These units count how many make one base unit, so the result works out as x·t/f. For
        // example, f 4, t 2 and x 8 give 8/4/0.5 = 4, with factor 0.5.
        const double r = 1 / t;
        c.x = (x / f) / r;
        c.factor = t / f;
        break;
    }
    case Arith::Fuel: {
        // Through the economy in miles per US gallon. No fuel used has no
        // economy, and no distance gone has no consumption, to convert to;
        // between two consumptions none used stays none.
        const QString zero = QStringLiteral("0 ") + QString::fromUtf8(uf.to);
        const QString toSymbol = QString::fromUtf8(ut.to);
        // A zero between an economy and a consumption has no finite counterpart, so the text
        // explains why and the function returns at once.
        if (x == 0 && uf.consumption != ut.consumption) {
            c.refusal = uf.consumption
                            ? zero + QStringLiteral(" has no fuel economy to convert to: it uses no fuel, so its "
                                                    "economy in ") +
                                  toSymbol + QStringLiteral(" would be endless.")
                            : zero + QStringLiteral(" has no fuel consumption to convert to: it goes no distance on "
                                                    "its fuel, so its consumption in ") +
                                  toSymbol + QStringLiteral(" would be endless.");
            return c;
        }
        // Zero consumption converts to zero consumption. Only the factor t/f is set, so c.x stays
        // 0 and b is never formed from a division by zero.
        if (x == 0 && uf.consumption) {
            c.factor = t / f;
            break;
        }
        // b is the economy in the base unit, and a consumption is inverted to get it. For example,
        // f 10 and x 5 give b 2, and then an economy To unit with t 4 gives 0.5.
        const double b = uf.consumption ? f / x : x * f;
        // An economy too small for a double has no consumption either.
        if (ut.consumption && b == 0)
            raise(ErrOverflow);
        c.x = ut.consumption ? t / b : b / t;
        // Between economy and consumption the result goes as 1/x, so no constant factor repeats it
        // and factor stays 0.
        if (uf.consumption != ut.consumption)
            c.repeatable = false;
        else
            c.factor = uf.consumption ? t / f : f / t;
        break;
    }
    case Arith::Temperature:
        // The formulas carry offsets, so no single factor reproduces them, and factor stays 0.
        c.x = convertTemperature(from, to, x);
        c.repeatable = false;
        break;
    }
    // Every conversion that was not refused passes through here, including temperature and zero
    // results.
    c.x = finiteOrOverflow(c.x);
    return c;
}

double convertTemperature(int from, int to, double x)
{
    // Switches on the target and then on the source. The same unit on both sides, or an index
    // outside the five scales, returns x unchanged. For example, 212 Fahrenheit to Celsius gives
    // (212 − 32)·5/9 = 100.
    switch (to) {
    case Celsius:
        switch (from) {
        case Fahrenheit: return (x - 32) * (5.0 / 9.0);
        case Kelvin: return x - 273.15;
        case Rankine: return x * (5.0 / 9.0) - 273.15;
        case Reaumur: return x * 1.25;
        default: return x;
        }
    case Fahrenheit:
        switch (from) {
        case Celsius: return x * 9 / 5 + 32;
        case Kelvin: return x * (9.0 / 5.0) - 459.67;
        case Rankine: return x - 459.67;
        case Reaumur: return x * 2.25 + 32;
        default: return x;
        }
    case Kelvin:
        switch (from) {
        case Celsius: return x + 273.15;
        case Fahrenheit: return (x + 459.67) * 5 / 9;
        case Rankine: return x * 5 / 9;
        case Reaumur: return x * 1.25 + 273.15;
        default: return x;
        }
    case Rankine:
        switch (from) {
        case Celsius: return (x + 273.15) * 9 / 5;
        case Fahrenheit: return x + 459.67;
        case Kelvin: return x * 9 / 5;
        // Goes through Fahrenheit (·2.25 + 32) and then adds the Rankine offset.
        case Reaumur: return x * 2.25 + 32 + 459.67;
        default: return x;
        }
    case Reaumur:
        switch (from) {
        case Celsius: return x / 1.25;
        case Fahrenheit: return (x - 32) / 2.25;
        case Kelvin: return (x - 273.15) / 1.25;
        // 491.67 is the 459.67 and 32 used above taken together, so Rankine goes to Fahrenheit and
        // then to Reaumur in one subtraction.
        case Rankine: return (x - 491.67) / 2.25;
        default: return x;
        }
    default: return x;
    }
}

QString tapeLabel(const UnitGroup &group, int to)
{
    // Starts from the To unit's symbol and then rewrites it by the group's label style for the
    // tape's code page 437 font.
    QString s = QString::fromUtf8(group.units[size_t(to)].to);
    switch (group.label) {
    case TapeLabel::Plain: break;
    case TapeLabel::Mapped:
        MapUnitSymbol(s);
        break;
    case TapeLabel::Bullet:
        // The tape's font draws code 0xF9 as a bullet.
        if (s.startsWith(QLatin1Char('A')) && s.size() > 1)
            s[1] = QChar(0xF9);
        break;
    case TapeLabel::Micro:
        if (s == QStringLiteral("µ"))
            s = QChar(0xE6);
        break;
    case TapeLabel::Length:
        if (s == QStringLiteral("Å"))
            s = QStringLiteral(" ") + QChar(0x8F);
        else if (s == QStringLiteral("µ"))
            s = QChar(0xE6);
        break;
    }
    return s;
}

} // namespace conv

void ConvertTemp(VarPub &v)
{
    ConvertMemory &m = v.convert;
    ConverterWindowMemory &w = m.Windows[conv::id::Temperature];
    // With a pair stored, the window's memory is overwritten so the next opening shows that pair.
    // Otherwise the saved pair follows the window's current choice.
    if (v.convert.TempConvertStored) {
        w.FromUnit[0] = m.SavedTempFrom;
        w.ToUnit[0] = m.SavedTempTo;
    } else {
        m.SavedTempFrom = w.FromUnit[0];
        m.SavedTempTo = w.ToUnit[0];
    }
    const int from = w.FromUnit[0];
    const int to = w.ToUnit[0];
    const conv::UnitGroup &g = conv::converter(conv::id::Temperature).groups[0];
    const int n = int(g.units.size());
    // A unit index outside the group, negative included, leaves XReg and XLabel untouched.
    if (to < 0 || to >= n || from < 0 || from >= n)
        return;
    // When both units are the same, XReg and FromUnitName keep their values, but XLabel is still
    // set.
    if (from != to) {
        v.XReg = Value(finiteOrOverflow(conv::convertTemperature(from, to, v.XReg.toDouble())));
        m.FromUnitName = QString::fromUtf8(g.units[size_t(from)].to);
    }
    v.XLabel = conv::tapeLabel(g, to);
}

uint8_t ConvertFactorKey(Host &h, int16_t &index)
{
    VarPub &v = h.vp();
    const int s = v.ShiftState;
    uint8_t result = 0;
    // Index -1 only clears the stored temperature flag and returns 0.
    if (index == -1) {
        v.convert.TempConvertStored = false;
        return 0;
    }
    // Shift on any key but 3 clears that key's bit in ConvertKeyMask and returns 0.
    if (index != 3 && s == Mod::Shift) {
        v.convert.ConvertKeyMask &= ~(int32_t(1) << index);
        return 0;
    }
    // Alt on any key but 3 answers 1 and clears the indicators. Because s is not None, no
    // multiplication follows, so the answer stays 1 unless XReg already holds the bad-modifier
    // value.
    if (index != 3 && s == Mod::Alt) {
        result = 1;
        h.SetModifierIndicators(0);
    } else if (index == 3 && s == Mod::None && v.convert.TempConvertStored) {
        ConvertTemp(v);
        return 2;
    } else if (index == 3 && s == Mod::Shift) {
        v.convert.TempConvertStored = false;
        return 0;
    }
    if (s == Mod::None) {
        const double f = v.convert.ConvertFactors[size_t(index)];
        // A zero factor means nothing is stored, so the function answers 0 and the button's
        // converter is shown.
        if (f == 0)
            return result;
        // For example, a factor of 2.54 and an X of 10 give 25.4, tagged with the stored label.
        v.XReg = Value(finiteOrOverflow(v.XReg.toDouble() * f));
        v.XLabel = v.convert.ConvertLabels[size_t(index)];
        result = 2;
    }
    // The remaining modifier combinations, and Alt on key 3, put the bad-modifier value in XReg.
    if (s == Mod::Ctrl || s == Mod::ShiftCtrl || s == Mod::ShiftAlt || s == Mod::CtrlAlt ||
        s == Mod::ShiftCtrlAlt || (s == Mod::Alt && index == 3))
        v.XReg = Value::badModifier();
    // This also catches a bad-modifier value that XReg held before the press, so such a press is
    // treated as done.
    if (v.XReg.isBadModifier())
        result = 2;
    return result;
}

} // namespace vel

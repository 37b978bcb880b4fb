// The display formatter and the layout of an entry's running-tape lines:
// functions of their arguments, except that numDisplay names itself in
// CurrentProc and AutoEngDisplay sets the format in force.
#include "core/formatter.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace {

constexpr int kTapeWidth = 23;

QString blanks(qsizetype n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString padRight(const QString &s, qsizetype width)
{
    return s + blanks(width - s.size());
}

// A 23-character line: the label at the left, the value at the right. They
// never touch, or the line reads as another number: a label with no room for
// a blank before its value goes whole on a line of its own below it.
void appendLabelled(QStringList &lines, const QString &label, const QString &value)
{
    if (label.size() + 1 + value.size() > kTapeWidth)
        lines << value << padRight(label, kTapeWidth);
    else
        lines << label + blanks(kTapeWidth - (label.size() + value.size())) + value;
}

// h.mmss rounded to tenths of a second, with 60 seconds carried into the
// minutes and 60 minutes into the hours.
void carryHms(double &hours, double &fraction, bool negative)
{
    const int64_t digits = std::llround(roundHalfEven(fraction, 5) * 1e5);
    int64_t minutes = digits / 1000;
    int64_t tenths = digits % 1000;
    if (tenths >= 600) {
        tenths -= 600;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        hours += negative ? -1 : 1;
    }
    fraction = double(minutes * 1000 + tenths) / 1e5;
}

int groupSize(QChar letter)
{
    switch (letter.unicode()) {
    case 'b': return 8;
    case 'h': return 4;
    case 'd': return 5;
    default: return 3;
    }
}

int groupLimit(QChar letter)
{
    switch (letter.unicode()) {
    case 'b': return 64;
    case 'h': return 16;
    case 'd': return 25;
    default: return 24;
    }
}

int breakColumn(QChar letter)
{
    switch (letter.unicode()) {
    case 'b': return 12;
    case 'h': return 13;
    case 'd': return 17;
    default: return 20;
    }
}

// FIX falls back to SCI for a value it cannot show.
bool fixedFits(double x, int digits)
{
    return !(std::fabs(x) > 1e14 || (x != 0 && std::fabs(x) < std::pow(10.0, -digits)));
}

} // namespace

DisplayFormat displayFormat(const VarPub &v)
{
    return {v.DisplayMode, v.DisplayDigits, QChar(ushort(v.DecimalSep)), numLocale().thousands, DisplayHint::None};
}

bool reachesFixed(const Value &value, const DisplayFormat &f)
{
    return f.mode == 0 && fixedFits(value.toDouble(), f.digits);
}

QString format(const Value &value, const DisplayFormat &f, int labelWidth)
{
    const int d = f.digits;
    int n = d;
    const int excess = std::max(0, labelWidth - 6);
    // A value past the range is refused as a typed one is: the callers say
    // so in words, and no notation has to write it.
    const double x = finiteOrOverflow(value.toDouble());
    const QChar sep = f.decimal;
    int mode = f.mode;

    if (mode == 0 && !fixedFits(x, d))
        mode = 1;
    if (mode == 2 && labelWidth > 0 && d > 8)
        n = d - 4 - excess;
    if (mode == 1 && labelWidth > 0 && d > 10)
        n = d - 2 - excess;
    // A very long label leaves no room for decimals; show the mantissa bare.
    n = std::max(n, 0);

    if (mode == 0 && f.hint == DisplayHint::Raw)
        return value.isText() ? value.text() : numToText(x);

    if (mode == 1) {
        QString out = formatSci(x, n);
        if (sep != QLatin1Char('.'))
            out.replace(QLatin1Char('.'), sep);
        return out;
    }
    if (mode == 2)
        return EngNotation(sep, x, QString(n, QLatin1Char('0')));

    const bool hms = f.hint == DisplayHint::Hms;
    const double r = roundHalfEven(x, d);
    double i = std::trunc(r);
    double fraction = roundHalfEven(std::fabs(x - i), d);
    if (hms && d > 1)
        carryHms(i, fraction, x < 0);
    QString intText = sep == QLatin1Char(',') ? formatBlankGroups(int64_t(i)) : formatThousands(int64_t(i), f.thousands);
    if (x < 0 && i == 0)
        intText = QStringLiteral("-0");
    if (d == 0)
        return intText;
    if (d == 1)
        return intText + sep + fractionDigits(fraction, 1);
    if (hms) {
        const QString ms = fractionDigits(roundHalfEven(fraction, 5), 5);
        return intText + QLatin1Char(':') + ms.left(2) + QLatin1Char(' ') + ms.mid(2, 2) + QLatin1Char('.') +
               ms.mid(4, 1);
    }
    return intText + GroupDigits(d, sep + fractionDigits(fraction, d)).mid(1);
}

QString numDisplay(VarPub &v, const Value &value, int minDigits)
{
    v.CurrentProc = QStringLiteral("numDisplay");
    DisplayFormat f = displayFormat(v);
    f.digits = std::max(f.digits, minDigits);
    return format(value, f, int(v.XLabel.size()));
}

QString GroupDigits(int d, const QString &fraction)
{
    if (d == 0)
        return {};
    if (d == 1)
        return fraction;
    QString out = QStringLiteral("0") + fraction.left(1);
    const QString digits = fraction.mid(1);
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += digits.mid(i, 3);
    }
    return out;
}

QString EngNotation(QChar decimal, double value, const QString &zeros)
{
    // An infinity would never leave the scaling loops below.
    finiteOrOverflow(value);
    int e = 0;
    if (value != 0) {
        while (std::fabs(value) >= 1000) {
            value /= 1000;
            ++e;
        }
        while (std::fabs(value) < 0.999999999999999) {
            value *= 1000;
            --e;
        }
    }
    const QString mantissa = formatFixed(value, int(zeros.size()), decimal);
    const int E = 3 * e;
    QString exponent;
    if (E >= 10)
        exponent = QStringLiteral("e+%1").arg(E);
    else if (E <= -10)
        exponent = QStringLiteral("e-%1").arg(-E);
    else if (E >= 0)
        exponent = QStringLiteral("e+0%1").arg(E);
    else
        exponent = QStringLiteral("e-0%1").arg(-E);
    return mantissa + exponent;
}

DisplayFormat autoEngFormat(DisplayFormat f, const Value &x)
{
    if (x.isNoResult() || x.isBaseNumber())
        return f;
    const double a = std::fabs(x.toDouble());
    if (a == 0) {
        f.digits = 2;
    } else if (a >= 10000 || a < 1) {
        f.mode = 2;
        f.digits = 3;
    }
    return f;
}

void AutoEngDisplay(VarPub &v)
{
    const DisplayFormat f = autoEngFormat(displayFormat(v), v.XReg);
    v.DisplayMode = int16_t(f.mode);
    v.DisplayDigits = uint8_t(f.digits);
}

QStringList tapeEntryLines(const QString &text, const QString &label)
{
    QStringList lines;

    if (!text.startsWith(QLatin1Char('#'))) {
        if (label.isEmpty()) {
            lines.append(text);
        } else if (label.size() >= 2 && text.size() >= 20) {
            lines.append(text);
            lines.append(padRight(label, kTapeWidth));
        } else {
            appendLabelled(lines, label, text);
        }
        return lines;
    }

    // The number is the one the stack holds, cut to the word size as it entered.
    const QChar letter = text.back();
    QString digits = text.mid(1, text.size() - 2);
    if (digits.isEmpty())
        digits = QStringLiteral("0");

    const int g = groupSize(letter);
    QString shown = digits;
    if (digits.size() > g && digits.size() <= groupLimit(letter)) {
        QString grouped;
        const qsizetype first = digits.size() % g == 0 ? g : digits.size() % g;
        grouped = digits.left(first);
        for (qsizetype i = first; i < digits.size(); i += g)
            grouped += QLatin1Char(' ') + digits.mid(i, g);
        if (grouped.size() >= 6)
            shown = grouped;
    }
    QString rest = QLatin1Char('#') + shown + letter;

    qsizetype length = rest.size() + (label.isEmpty() ? 0 : label.size() + 1);
    const int w = breakColumn(letter);
    while (length > kTapeWidth) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '), w);
        const qsizetype cut = blank < 0 ? rest.size() : blank + 1;
        lines.append(rest.left(cut));
        rest = rest.mid(cut);
        length = rest.size();
    }
    if (label.isEmpty())
        lines.append(rest);
    else
        appendLabelled(lines, label, rest);
    return lines;
}

} // namespace vel

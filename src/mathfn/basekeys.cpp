// The Binary keypad: typing base numbers, conversions, logical operations,
// shifts and rotates.
#include "mathfn/basekeys.h"

#include "core/host.h"
#include "core/varpub.h"
#include "core/basenum.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"


namespace vel {

namespace {

const char kHex[] = "0123456789ABCDEF";

// x or y as hexadecimal digits, by value; `base` takes the letter of a base
// number that is neither hexadecimal nor ordinary. Null when the value is
// none a key can take (a stray digit, past 64 bits): it has had its message.
// A value past 64 bits is told by the conversion it goes through: Dec2Hex
// for an ordinary or decimal one, Bin2Dec for a binary or octal one; a
// hexadecimal one is read as it stands.
std::optional<QString> hexDigitsOf(Host &h, const Value &value, QString *base)
{
    VarPub &vp = h.vp();
    if (!value.isBaseNumber()) {
        const BigUInt n = ordinaryBaseValue(h, value);
        if (n >> 64) {
            vp.CurrentProc = QStringLiteral("Dec2Hex");
            outOfRangeMessage(h);
            return std::nullopt;
        }
        return Dec2Hex(h, n);
    }
    const QString t = value.text();
    const bool hex = t.endsWith(QLatin1Char('h'));
    if (!hex)
        vp.CurrentProc = t.endsWith(QLatin1Char('d')) ? QStringLiteral("Dec2Hex") : QStringLiteral("Bin2Dec");
    const std::optional<uint64_t> v = baseNumberValue(h, t);
    if (!v)
        return std::nullopt;
    if (!hex)
        vp.CurrentProc = QStringLiteral("Dec2Hex");
    if (base && !hex)
        *base = t.right(1);
    return baseDigits(*v, QLatin1Char('h'));
}

// Why x has no form in another base, in the words the keys use.
QString noBaseFormText(int err)
{
    switch (err) {
    case ErrOverflow: return QStringLiteral("Exceeded maximum number (1.845e19)!");
    default: return QStringLiteral("Number required in x-register!");
    }
}

void displayIn(Host &h, const char *name, QChar letter)
{
    VarPub &v = h.vp();
    v.CurrentProc = QString::fromLatin1(name);
    try {
        if (h.calc().entering()) {
            h.calc().enter();
            // Refused: the typed number waits in the box to be mended.
            if (h.calc().entering())
                return;
        }
        QString value;
        // With nothing on the stack the number becomes its first entry.
        bool onEmptyStack = false;
        try {
            // Nothing on the stack: no tape line to read.
            if (h.calc().depth() <= 1)
                raise(ErrSubscript);
            h.calc().loadX();
            value = baseOperandText(v.XReg);
        } catch (const VbError &e) {
            if (e.number() != ErrSubscript)
                throw;
            value = QStringLiteral("#0d");
            onEmptyStack = true;
        }
        // An ordinary number is its own decimal text.
        QString decimal = value;
        if (value.startsWith(QLatin1Char('#'))) {
            decimal = ConvertBin(h, value);
            if (decimal.isEmpty())
                return; // a stray digit, past 64 bits: ConvertBin has said so
        }
        v.base.EntryBase = QString(letter);
        v.XReg = Value(QLatin1Char('#') + Real2Bin(h, decimal) + letter);
        if (onEmptyStack)
            h.calc().enterX();
        else
            h.calc().replaceX();
    } catch (const VbError &e) {
        // A negative x is refused by the dispatcher, as by every base key.
        if (e.number() == ErrIllegalCall)
            throw;
        h.msgBox(noBaseFormText(e.number()), Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
    }
}

} // namespace


void HexKeyEntry(Host &h, const QString &c)
{
    h.calc().typeBaseKey(c);
}

QString LogicOp(Host &h, const QString &op)
{
    VarPub &v = h.vp();
    h.calc().loadX();
    h.calc().setLastX(v.XReg);
    v.base.ResultBase = QStringLiteral("h");
    const std::optional<QString> xDigits = hexDigitsOf(h, v.XReg, &v.base.ResultBase);
    if (!xDigits)
        return {};
    QString x = *xDigits;
    QString y;
    qsizetype n = 0;
    if (op == QLatin1String("NOT")) {
        n = qsizetype(roundHalfEven(double(v.WordSize > 0 ? v.WordSize : 64) / 4));
        // Only the word's low digits take part.
        if (x.size() > n)
            x = x.right(n);
        x = x.rightJustified(n, QLatin1Char('0'));
    } else {
        const std::optional<QString> yDigits = hexDigitsOf(h, h.calc().stack().y, nullptr);
        if (!yDigits)
            return {};
        y = *yDigits;
        n = std::max(x.size(), y.size());
        x = x.rightJustified(n, QLatin1Char('0'));
        y = y.rightJustified(n, QLatin1Char('0'));
    }
    if (n > 16)
        raise(ErrSubscript);
    QString out;
    for (qsizetype i = 0; i < n; ++i) {
        const int a = QString::fromLatin1(kHex).indexOf(x[i]);
        const int b = y.isEmpty() ? 0 : QString::fromLatin1(kHex).indexOf(y[i]);
        int r = 0;
        if (op == QLatin1String("AND"))
            r = a & b;
        else if (op == QLatin1String("OR"))
            r = a | b;
        else if (op == QLatin1String("XOR"))
            r = a ^ b;
        else
            r = 15 - a;
        out += QLatin1Char(kHex[r & 15]);
    }
    const QString decimal = bigToDecimal(Hex2Dec(h, out));
    v.base.EntryBase = v.base.ResultBase;
    return QLatin1Char('#') + Real2Bin(h, decimal) + v.base.ResultBase;
}

QString RotateShift(Host &h, const QString &op)
{
    VarPub &v = h.vp();
    h.calc().loadX();
    v.CurrentProc = QStringLiteral("Rotate-Shift");
    h.calc().setLastX(v.XReg);
    if (!v.XReg.isBaseNumber()) {
        v.AuxDouble = -1;
        return {};
    }
    const QString x = v.XReg.text();
    v.base.EntryBase = x.right(1);
    const std::optional<uint64_t> value = baseNumberValue(h, x);
    if (!value)
        return {};
    QString bits = baseDigits(*value, QLatin1Char('b'));
    const qsizetype word = qsizetype(v.WordSize > 0 ? v.WordSize : 64);
    bits = bits.rightJustified(word, QLatin1Char('0'));
    const bool byteOp = op.endsWith(QLatin1Char('B'));
    if (byteOp && word < 9)
        return {};
    if (op == QLatin1String("rL"))
        bits = bits.mid(1) + bits.left(1);
    else if (op == QLatin1String("rR"))
        bits = bits.right(1) + bits.chopped(1);
    else if (op == QLatin1String("rLB"))
        bits = bits.mid(8) + bits.left(8);
    else if (op == QLatin1String("rRB"))
        bits = bits.right(8) + bits.chopped(8);
    else if (op == QLatin1String("sL"))
        bits += QLatin1Char('0');
    else if (op == QLatin1String("sR"))
        bits.chop(1);
    else if (op == QLatin1String("sLB"))
        bits = bits.mid(8) + QStringLiteral("00000000");
    else if (op == QLatin1String("sRB"))
        bits.chop(8);
    else if (op == QLatin1String("AsR"))
        bits = bits.left(1) + bits.chopped(1);
    if (bits.size() > word)
        bits = bits.right(word);
    QString decimal = QStringLiteral("0");
    if (bits.contains(QLatin1Char('1'))) {
        decimal = Bin2Dec(h, bits.mid(bits.indexOf(QLatin1Char('1'))));
        if (decimal.isEmpty())
            return {};
    }
    return QLatin1Char('#') + Real2Bin(h, decimal) + v.base.EntryBase;
}

void DisplayBinary(Host &h) { displayIn(h, "DisplayBinary", QLatin1Char('b')); }
void DisplayOctal(Host &h) { displayIn(h, "DisplayOctal", QLatin1Char('o')); }
void DisplatHex(Host &h) { displayIn(h, "DisplatHex", QLatin1Char('h')); }
void DisplayDecimal(Host &h) { displayIn(h, "DisplayDecimal", QLatin1Char('d')); }

void BaseKey(Host &h, int16_t button)
{
    VarPub &v = h.vp();
    const uint8_t shift = v.ShiftState;

    // The typing keys: plain and Shift characters.
    struct Typing {
        int button;
        const char *plain, *shifted;
    };
    static const Typing kTyping[] = {{0, "C", "o"}, {1, "B", "h"}, {2, "A", "d"},
                                     {16, "E", "#"}, {17, "F", nullptr}, {19, "D", "b"}};
    for (const Typing &t : kTyping) {
        if (t.button != button)
            continue;
        const char *c = shift == Mod::None ? t.plain : (shift == Mod::Shift ? t.shifted : nullptr);
        // No character for this modifier: nothing happens. The character
        // never passes through XReg: Enter would take it for x, and Last x
        // would hold it.
        if (c)
            HexKeyEntry(h, QString::fromLatin1(c));
        return;
    }

    if (button == 6) {
        h.calc().loadX();
        v.base.EntryBase = QStringLiteral("Z");
        if (shift == Mod::None && v.XReg.isBaseNumber()) {
            const QString decimal = ConvertBin(h, v.XReg.text());
            v.XReg = decimal.isEmpty() ? Value::noResult() : Value(decimal);
            v.XLabel = QStringLiteral("real");
            return;
        }
        QString letter;
        switch (shift) {
        case Mod::None: letter = QStringLiteral("b"); break;
        case Mod::Shift: letter = QStringLiteral("h"); break;
        case Mod::Ctrl: letter = QStringLiteral("o"); break;
        case Mod::Alt: letter = QStringLiteral("d"); break;
        default: keys::noFunction(v); return;
        }
        const QString x = baseOperandText(v.XReg);
        v.base.EntryBase = letter;
        v.XLabel = QLatin1Char('(') + letter + QLatin1Char(')');
        v.XReg = Value(QLatin1Char('#') + Real2Bin(h, x) + letter);
        return;
    }

    if (shift != Mod::None) {
        keys::noFunction(v);
        return;
    }

    switch (button) {
    case 4:
    case 5:
    case 11:
    case 23: {
        const QString name = button == 4 ? QStringLiteral("NOT")
                           : button == 5 ? QStringLiteral("XOR")
                           : button == 11 ? QStringLiteral("AND") : QStringLiteral("OR");
        const QString result = LogicOp(h, name);
        // An operand no key can take has had its message: both stay.
        if (result.isEmpty()) {
            keys::nothingToEnter(v);
            return;
        }
        v.XReg = Value(result);
        v.XLabel = name;
        keys::replaceYByPush(h);
        return;
    }
    case 12:
    case 13:
    case 14:
    case 15:
        if (button == 12)
            DisplayBinary(h);
        else if (button == 13)
            DisplayOctal(h);
        else if (button == 14)
            DisplatHex(h);
        else
            DisplayDecimal(h);
        h.focusEntry();
        keys::nothingToEnter(v);
        return;
    default: break;
    }

    const char *op = nullptr;
    switch (button) {
    case 3: op = "rRB"; break;
    case 7: op = "sL"; break;
    case 8: op = "sRB"; break;
    case 9: op = "sLB"; break;
    case 10: op = "sR"; break;
    case 18: op = "AsR"; break;
    case 20: op = "rLB"; break;
    case 21: op = "rR"; break;
    case 22: op = "rL"; break;
    default: keys::nothingToEnter(v); return;
    }
    v.XLabel = QString::fromLatin1(op);
    const QString result = RotateShift(h, v.XLabel);
    if (v.AuxDouble == -1)
        raise(ErrNotBaseNumber);
    // A byte operation on a word of one byte has no result.
    v.XReg = result.isEmpty() ? Value::noResult() : Value(result);
}

} // namespace vel

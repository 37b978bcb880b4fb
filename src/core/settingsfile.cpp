#include "core/settingsfile.h"

#include "platform/numtext.h"
#include "platform/vberror.h"

#include <QtEndian>
#include <initializer_list>

namespace vel {

namespace {

QByteArray textBytes(const QByteArray &data, qsizetype offset)
{
    QByteArray t(kSettingsTextLen, '\0');
    for (int i = 0; i < kSettingsTextLen; ++i)
        if (offset + i < data.size())
            t[i] = data[offset + i];
    return t;
}

template <typename T>
T intAt(const QByteArray &data, qsizetype offset)
{
    unsigned char b[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T); ++i)
        if (offset + qsizetype(i) < data.size())
            b[i] = static_cast<unsigned char>(data[offset + qsizetype(i)]);
    return qFromLittleEndian<T>(b);
}

template <typename T>
void appendInt(QByteArray &out, T value)
{
    unsigned char b[sizeof(T)];
    qToLittleEndian<T>(value, b);
    out.append(reinterpret_cast<const char *>(b), qsizetype(sizeof(T)));
}

int32_t range(int first, int last)
{
    int32_t m = 0;
    for (int b = first; b <= last; ++b)
        m |= int32_t(1u << b);
    return m;
}

} // namespace

QString SettingsRecord::mid(const QByteArray &field, int first, int count)
{
    return QString::fromLatin1(field.mid(first - 1, count));
}

void SettingsRecord::setMid(QByteArray &field, int first, int count, const QString &text)
{
    const QByteArray bytes = text.toLatin1().left(count).leftJustified(count, ' ');
    for (int i = 0; i < count && first - 1 + i < field.size(); ++i)
        field[first - 1 + i] = bytes[i];
}

QByteArray SettingsRecord::toBytes() const
{
    QByteArray out;
    out.reserve(kSettingsDataLen);
    appendInt<int32_t>(out, L1);
    out.append(A.left(kSettingsTextLen).leftJustified(kSettingsTextLen, ' '));
    out.append(B.left(kSettingsTextLen).leftJustified(kSettingsTextLen, ' '));
    appendInt<int64_t>(out, C);
    appendInt<int32_t>(out, L2);
    return out;
}

SettingsRecord SettingsRecord::fromBytes(const QByteArray &data, qsizetype offset)
{
    SettingsRecord r;
    r.L1 = intAt<int32_t>(data, offset);
    r.A = textBytes(data, offset + 4);
    r.B = textBytes(data, offset + 56);
    r.C = intAt<int64_t>(data, offset + 108);
    r.L2 = intAt<int32_t>(data, offset + 116);
    return r;
}

SettingsRecord recordOf(const QByteArray &image, int n)
{
    return SettingsRecord::fromBytes(image, qsizetype(n - 1) * kSettingsRecordLen);
}

void putRecord(QByteArray &image, int n, const SettingsRecord &record)
{
    const qsizetype start = qsizetype(n - 1) * kSettingsRecordLen;
    if (image.size() < start + kSettingsRecordLen)
        image.append(QByteArray(start + kSettingsRecordLen - image.size(), '\0'));
    const QByteArray bytes = record.toBytes();
    image.replace(start, bytes.size(), bytes);
}

QByteArray firstRunSettings(QChar decimalSep)
{
    QByteArray image;
    SettingsRecord r1;
    r1.L1 = FirstRunUnits::UnitsWord;
    SettingsRecord::setMid(r1.A, 29, 2, QStringLiteral("%1").arg(kMinSettingsVersion, 2, 10, QLatin1Char('0')));
    SettingsRecord::setMid(r1.B, 1, 2, QStringLiteral("00"));
    SettingsRecord::setMid(r1.B, 3, 25, QLatin1String(FirstRunNames::Tape));
    SettingsRecord::setMid(r1.B, 28, 25, QLatin1String(FirstRunNames::Registers));
    r1.C = int64_t(FirstRunUnits::UnitsPW_1) * 10000;
    r1.L2 = FirstRunUnits::UnitsF3_1;
    putRecord(image, 1, r1);

    SettingsRecord r2;
    SettingsRecord::setMid(r2.A, 1, 1, QStringLiteral("e"));
    SettingsRecord::setMid(r2.A, 11, 1, QStringLiteral("s"));
    SettingsRecord::setMid(r2.A, 41, 12, QStringLiteral("snail mail: "));
    SettingsRecord::setMid(r2.B, 48, 5, QStringLiteral("7") + decimalSep + QStringLiteral("75"));
    r2.L2 = FirstRunUnits::Options;
    putRecord(image, 2, r2);

    SettingsRecord r3;
    r3.L1 = FirstRunUnits::UnitsF0_3;
    SettingsRecord::setMid(r3.A, 42, 2, QStringLiteral("64"));
    SettingsRecord::setMid(r3.B, 1, 12, QStringLiteral("Philosopher "));
    r3.L2 = FirstRunUnits::UnitsF3_3;
    putRecord(image, 3, r3);
    return image;
}

int32_t unitsOwnerMask(int record, int which, int32_t bits)
{
    struct Family {
        int record;
        int which;
        std::initializer_list<std::pair<int, int>> owners;
    };
    static const Family families[] = {
        {1, 2, {{0, 10}, {11, 22}, {23, 26}, {27, 30}}}, // ResolveUnits word
        {1, 1, {{0, 10}, {17, 23}, {24, 30}}},           // resolveF3_1Units word
        {1, 3, {{0, 15}}},                               // resonance word
        {3, 2, {{0, 3}, {6, 14}, {16, 30}}},             // ResolveF0_3Units word
        {3, 1, {{0, 17}, {18, 24}, {25, 30}}},           // ResolveF3_3Units word
    };
    for (const Family &f : families) {
        if (f.record != record || f.which != which)
            continue;
        int32_t mask = 0;
        for (const auto &[first, last] : f.owners) {
            const int32_t owner = range(first, last);
            if (owner & bits)
                mask |= owner;
        }
        return mask;
    }
    return bits;
}

QByteArray changedFields(int n, const QByteArray &base, const QByteArray &wanted)
{
    QByteArray taken(kSettingsDataLen, char(0xFF));
    if (base.size() != kSettingsDataLen || wanted.size() != kSettingsDataLen)
        return taken;
    taken.fill('\0');
    const auto differs = [&](qsizetype at, qsizetype count) {
        return base.mid(at, count) != wanted.mid(at, count);
    };
    const auto take = [&](qsizetype at, qsizetype count) { taken.replace(at, count, QByteArray(count, char(0xFF))); };

    // The texts character by character, the currency whole.
    constexpr qsizetype textsAt = 4, currencyAt = 108;
    for (qsizetype at = textsAt; at < currencyAt; ++at)
        if (base[at] != wanted[at])
            take(at, 1);
    if (differs(currencyAt, 8))
        take(currencyAt, 8);
    // The text fields of more than one character.
    struct TextField {
        int record;
        int text; // 0 A, 1 B
        int first;
        int count;
    };
    static constexpr TextField fields[] = {
        {1, 0, 29, 2}, {1, 1, 3, 25}, {1, 1, 28, 25}, {2, 0, 41, 12}, {2, 1, 48, 5},
        {3, 0, 1, 40}, {3, 0, 42, 2}, {3, 1, 1, 12},
    };
    for (const TextField &f : fields) {
        const qsizetype at = textsAt + f.text * kSettingsTextLen + f.first - 1;
        if (f.record == n && differs(at, f.count))
            take(at, f.count);
    }
    // The two words bit by bit, the option word's groups whole.
    static constexpr uint32_t optionGroups[] = {0x7u << 0, 0x1FFFu << 3, 0x3u << 17, 0x3Fu << 21};
    for (const qsizetype at : {qsizetype(0), qsizetype(116)}) {
        const uint32_t diff = intAt<uint32_t>(base, at) ^ intAt<uint32_t>(wanted, at);
        uint32_t mask = diff;
        if (n == 2 && at == 116)
            for (const uint32_t group : optionGroups)
                if (diff & group)
                    mask |= group;
        QByteArray bytes;
        appendInt<uint32_t>(bytes, mask);
        taken.replace(at, 4, bytes);
    }
    return taken;
}

double taxRateOf(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 0x80) {
            digit = true;
        } else if (t[i] == QLatin1Char('.') && !point) {
            point = true;
        } else {
            raise(ErrTypeMismatch);
        }
    }
    if (!digit)
        raise(ErrTypeMismatch);
    return valOf(t);
}

} // namespace vel

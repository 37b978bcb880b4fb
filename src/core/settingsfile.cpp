/*
 * Reads and writes a settings file made of fixed-length records numbered from 1. Each record holds
 * two little-endian 32-bit words, two Latin-1 text blocks and a 64-bit value. SettingsRecord
 * converts between those bytes and its fields. SettingsRecords::get reads a record and remembers
 * its bytes, and put writes back only the fields changed since that read, merged into the file's
 * current contents so that another writer's changes survive. known and putChanges do the same
 * against a baseline kept from loaded, or from the first read.
 */
#include "core/settingsfile.h"

#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QDir>
#include <QtEndian>

namespace vel {

namespace {

// The fields' byte offsets within a record's data.
constexpr qsizetype kL1At = 0, kAAt = 4, kBAt = 56, kCAt = 108, kL2At = 116;

const QString kNotSavedTitle = QStringLiteral("Settings not saved!");

// Bytes beyond the end of the data read as zero, so a short file still yields a full-length field.
QByteArray textBytes(const QByteArray &data, qsizetype offset)
{
    QByteArray t(kSettingsTextLen, '\0');
    for (int i = 0; i < kSettingsTextLen; ++i)
        if (offset + i < data.size())
            t[i] = data[offset + i];
    return t;
}

// Missing bytes read as zero; an offset at or past the end gives 0.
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

} // namespace

// Returns the position, within the group, of the lowest set bit of the group's range, or -1 if
// none is set. For example, with first 3 and count 4, the word 0b101000 gives 0.
int optionIndex(int32_t word, OptionGroup group)
{
    const auto [first, count] = bitsOf(group);
    for (int i = 0; i < count; ++i)
        if (word & int32_t(1u << (first + i)))
            return i;
    return -1;
}

QString SettingsRecord::text(SettingsText field) const
{
    const SettingsSlot slot = slotOf(field);
    // slot.first counts from 1, hence the -1.
    return QString::fromLatin1((slot.text == 'A' ? A : B).mid(slot.first - 1, slot.count));
}

void SettingsRecord::setText(SettingsText field, const QString &text)
{
    const SettingsSlot slot = slotOf(field);
    QByteArray &bytes = slot.text == 'A' ? A : B;
    // The text is cut or space-padded to the slot's width. Writing stops at the end of the block.
    const QByteArray value = text.toLatin1().left(slot.count).leftJustified(slot.count, ' ');
    for (int i = 0; i < slot.count && slot.first - 1 + i < bytes.size(); ++i)
        bytes[slot.first - 1 + i] = value[i];
}

int32_t SettingsRecord::unitsWord(int which) const
{
    switch (which) {
    case 1: return L2;
    case 2: return L1;
    // C holds the word times 10000 (see setUnitsWord), so word 5 is stored as 50000 and read back
    // through cLng as 5.
    default: return cLng(double(C) / 10000.0);
    }
}

void SettingsRecord::setUnitsWord(int which, int32_t word)
{
    switch (which) {
    case 1: L2 = word; break;
    case 2: L1 = word; break;
    default: C = int64_t(word) * 10000; break;
    }
}

// The order L1, A, B, C, L2 matches the k*At offsets. Texts are padded with spaces here, while
// fromBytes pads short data with zero bytes.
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
    r.L1 = intAt<int32_t>(data, offset + kL1At);
    r.A = textBytes(data, offset + kAAt);
    r.B = textBytes(data, offset + kBAt);
    r.C = intAt<int64_t>(data, offset + kCAt);
    r.L2 = intAt<int32_t>(data, offset + kL2At);
    return r;
}

SettingsRecord recordOf(const QByteArray &image, int n)
{
    // Record n starts at (n - 1) record lengths, so record 1 starts at offset 0.
    return SettingsRecord::fromBytes(image, qsizetype(n - 1) * kSettingsRecordLen);
}

void putRecord(QByteArray &image, int n, const SettingsRecord &record)
{
    const qsizetype start = qsizetype(n - 1) * kSettingsRecordLen;
    // The image is grown with zeros to hold the record. Only the data's bytes are replaced, so any
    // record bytes beyond them keep their value.
    if (image.size() < start + kSettingsRecordLen)
        image.append(QByteArray(start + kSettingsRecordLen - image.size(), '\0'));
    const QByteArray bytes = record.toBytes();
    image.replace(start, bytes.size(), bytes);
}

QByteArray firstRunSettings(QChar decimalSep)
{
    SettingsRecord r[3];
    // The version is written as two digits: 7 becomes "07".
    r[0].setText(SettingsText::SettingsVersion, QStringLiteral("%1").arg(kMinSettingsVersion, 2, 10, QLatin1Char('0')));
    r[0].setText(SettingsText::EngInfoCount, QStringLiteral("0"));
    r[0].setText(SettingsText::MagInfoCount, QStringLiteral("0"));
    r[0].setText(SettingsText::DefaultTapeName, QLatin1String(FirstRunNames::Tape));
    r[0].setText(SettingsText::DefaultRegisterName, QLatin1String(FirstRunNames::Registers));

    r[1].setText(SettingsText::AlwaysOnTop, QStringLiteral("e"));
    r[1].setText(SettingsText::AutoLoad, QStringLiteral("s"));
    r[1].setText(SettingsText::SavePosition, QStringLiteral("snail mail: "));
    // The rate uses the locale's separator, for example "7,75".
    r[1].setText(SettingsText::TaxRate, QStringLiteral("7") + decimalSep + QStringLiteral("75"));
    r[1].L2 = FirstRunUnits::Options;

    r[2].setText(SettingsText::WordSize, QStringLiteral("64"));
    r[2].setText(SettingsText::WindowPosition, QStringLiteral("Philosopher "));

    // Each units word goes into the record and slot that unitsWordSlot names.
    for (UnitsWordId word : kUnitsWords) {
        const UnitsWordSlot slot = unitsWordSlot(word);
        r[slot.record - 1].setUnitsWord(slot.which, firstRunUnits(word));
    }
    QByteArray image;
    for (int n = 1; n <= 3; ++n)
        putRecord(image, n, r[n - 1]);
    return image;
}

namespace {

// The bits of record n's data that a writer who read base and wants wanted
// writes: every field it changed, whole.
QByteArray changedFields(int n, const QByteArray &base, const QByteArray &wanted)
{
    // An all-0xFF mask takes every byte. It is returned when either record has the wrong size, for
    // instance an empty base after a put that no get preceded, and the wanted record then
    // overwrites the file's whole.
    QByteArray taken(kSettingsDataLen, char(0xFF));
    if (base.size() != kSettingsDataLen || wanted.size() != kSettingsDataLen)
        return taken;
    taken.fill('\0');
    const auto differs = [&](qsizetype at, qsizetype count) {
        return base.mid(at, count) != wanted.mid(at, count);
    };
    const auto take = [&](qsizetype at, qsizetype count) { taken.replace(at, count, QByteArray(count, char(0xFF))); };

    // The texts character by character, then their fields whole; the currency whole.
    for (qsizetype at = kAAt; at < kCAt; ++at)
        if (base[at] != wanted[at])
            take(at, 1);
    // The fields of record n are taken whole, so no field ends up half one writer's and half
    // another's.
    for (int f = 0; f < int(SettingsText::Count); ++f) {
        const SettingsSlot slot = slotOf(SettingsText(f));
        const qsizetype at = (slot.text == 'A' ? kAAt : kBAt) + slot.first - 1;
        if (slot.record == n && differs(at, slot.count))
            take(at, slot.count);
    }
    if (differs(kCAt, 8))
        take(kCAt, 8);
    // The two words bit by bit, the option word's groups whole.
    for (const qsizetype at : {kL1At, kL2At}) {
        // The words are merged bit by bit, so bits changed by different writers both survive. In
        // the option word, any group with a changed bit is taken whole, so the index optionIndex
        // reads comes from one writer only.
        const uint32_t diff = intAt<uint32_t>(base, at) ^ intAt<uint32_t>(wanted, at);
        uint32_t mask = diff;
        if (n == kOptionRecord && at == kL2At)
            for (int g = 0; g < int(OptionGroup::Count); ++g)
                if (const uint32_t group = uint32_t(optionMask(OptionGroup(g))); diff & group)
                    mask |= group;
        QByteArray bytes;
        appendInt<uint32_t>(bytes, mask);
        taken.replace(at, 4, bytes);
    }
    return taken;
}

} // namespace

QByteArray mergeRecord(int n, const QByteArray &file, const QByteArray &base, const QByteArray &wanted)
{
    const QByteArray changed = changedFields(n, base, wanted);
    QByteArray merged = file;
    for (qsizetype i = 0; i < merged.size() && i < wanted.size() && i < changed.size(); ++i)
        merged[i] = char((merged[i] & ~changed[i]) | (wanted[i] & changed[i]));
    return merged;
}

// Accepts an optional sign, ASCII digits and at most one point, with a comma counted as a point.
// "7,75" gives 7.75, while "", "+" or "7.7.5" raise a type mismatch.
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

bool SettingsRecords::readImage(QByteArray &image, QString *error)
{
    const QString &path = host_.vp().settings.SettingsPath;
    if (path.isEmpty()) {
        *error = QStringLiteral("The settings file is not known.");
        return false;
    }
    QString why;
    Files &files = platform_.files();
    const auto data = files.read(path, &why);
    if (!data) {
        // When the path is a symbolic link whose target does not exist, the reason names that
        // target.
        if (files.isLink(path) && files.resolvedPath(path).isEmpty())
            why = QStringLiteral("it is a symbolic link to %1, which does not exist")
                      .arg(QDir::toNativeSeparators(files.linkTarget(path)));
        *error = QStringLiteral("The file %1 could not be read: %2.").arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    image = *data;
    return true;
}

bool SettingsRecords::get(int n, SettingsRecord &record)
{
    QByteArray image;
    QString error;
    if (!readImage(image, &error)) {
        host_.msgBox(QStringLiteral("The settings could not be saved.\r") + error, Mb::Exclamation, kNotSavedTitle);
        return false;
    }
    record = recordOf(image, n);
    // This is the base for the next put, which empties it. A second put without a new get
    // therefore merges against nothing and writes the whole record.
    read_[size_t(n - 1)] = record.toBytes();
    return true;
}

bool SettingsRecords::put(int n, const SettingsRecord &record)
{
    return merge(n, std::exchange(read_[size_t(n - 1)], {}), record.toBytes());
}

// Keeps each record's bytes as the baseline for known and putChanges.
void SettingsRecords::loaded(const QByteArray &image)
{
    for (int n = 1; n <= 3; ++n)
        known_[size_t(n - 1)] = recordOf(image, n).toBytes();
}

bool SettingsRecords::known(int n, SettingsRecord &record)
{
    QByteArray &known = known_[size_t(n - 1)];
    // Without loaded, the first call reads the file and adopts that read as the baseline.
    if (known.isEmpty()) {
        if (!get(n, record))
            return false;
        known = std::exchange(read_[size_t(n - 1)], {});
    }
    record = SettingsRecord::fromBytes(known, 0);
    return true;
}

bool SettingsRecords::putChanges(int n, const SettingsRecord &record)
{
    // Unlike put, this keeps the baseline, and merge then advances it by the same change.
    return merge(n, known_[size_t(n - 1)], record.toBytes());
}

bool SettingsRecords::write(SettingsText field, const QString &text)
{
    const int n = slotOf(field).record;
    SettingsRecord r;
    if (!get(n, r))
        return false;
    r.setText(field, text);
    return put(n, r);
}

void SettingsRecords::setOption(OptionGroup group, bool on)
{
    const auto setBit = [&](SettingsRecord &r) {
        if (on)
            r.L2 |= optionBit(group);
        else
            r.L2 &= ~optionBit(group);
    };
    SettingsRecord r;
    if (!get(kOptionRecord, r))
        return;
    setBit(r);
    // The bit is this calculator's setting now, also where the file held it already.
    QByteArray &known = known_[size_t(kOptionRecord - 1)];
    if (put(kOptionRecord, r) && !known.isEmpty()) {
        SettingsRecord mine = SettingsRecord::fromBytes(known, 0);
        setBit(mine);
        known = mine.toBytes();
    }
}

bool SettingsRecords::merge(int n, const QByteArray &base, const QByteArray &wanted)
{
    QString error;
    const bool written = platform_.files().update(
        host_.vp().settings.SettingsPath,
        [&](QByteArray &image) {
            // The merge runs against the record as it stands in the image passed to the callback,
            // not as it was read earlier.
            putRecord(image, n, SettingsRecord::fromBytes(mergeRecord(n, recordOf(image, n).toBytes(), base, wanted), 0));
        },
        &error);
    if (!written) {
        host_.msgBox(QStringLiteral("The settings could not be saved.\r") + error, Mb::Exclamation, kNotSavedTitle);
        return false;
    }
    QByteArray &known = known_[size_t(n - 1)];
    // Only a full baseline is advanced. An empty one stays empty, so known reads the file the next
    // time.
    if (known.size() == wanted.size())
        known = mergeRecord(n, known, base, wanted);
    return true;
}

} // namespace vel

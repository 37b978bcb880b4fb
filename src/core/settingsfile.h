#pragma once
// The settings file: a random-access file of 1250-byte records, three of them,
// each carrying 120 bytes of data (two 32-bit integers, two 52-character texts
// and a currency value). Writers change one record in the file image and write
// the whole file back; bytes they do not own stay exactly as they were.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace vel {

class Host;
class Platform;

inline constexpr int kSettingsRecordLen = 1250;
inline constexpr int kSettingsDataLen = 120;
inline constexpr int kSettingsTextLen = 52;
inline constexpr const char *kSettingsFileName = "Settings.dat";
// The lowest settings version this program reads.
inline constexpr int kMinSettingsVersion = 8;

struct SettingsRecord {
    int32_t L1 = 0;
    QByteArray A = QByteArray(kSettingsTextLen, ' ');
    QByteArray B = QByteArray(kSettingsTextLen, ' ');
    int64_t C = 0; // currency: the value times 10000
    int32_t L2 = 0;

    // Characters first .. first + count - 1 (counted from 1) of a text field.
    static QString mid(const QByteArray &field, int first, int count);
    // Replaces those characters by text, blank-padded or cut to count.
    static void setMid(QByteArray &field, int first, int count, const QString &text);

    // The 120 data bytes, little-endian, packed.
    QByteArray toBytes() const;
    // Reads the record at offset; bytes past the end of data count as zero.
    static SettingsRecord fromBytes(const QByteArray &data, qsizetype offset);
};

// Record n (1 to 3) of a file image; a short image gives zero bytes.
SettingsRecord recordOf(const QByteArray &image, int n);
// Writes record n into the image, extending it with zero bytes to the end of
// the record's slot; the slot's unused bytes keep their content.
void putRecord(QByteArray &image, int n, const SettingsRecord &record);

// The first-run units words: one set bit in every option group.
namespace FirstRunUnits {
inline constexpr int32_t UnitsWord = (1 << 0) | (1 << 5) | (1 << 9) | (1 << 11) | (1 << 15) | (1 << 19) |
                                     (1 << 21) | (1 << 23) | (1 << 27);
inline constexpr int32_t UnitsF3_1 = (1 << 0) | (1 << 4) | (1 << 9) | (1 << 17) | (1 << 20) | (1 << 22) |
                                     (1 << 24) | (1 << 27);
inline constexpr int32_t UnitsF0_3 = (1 << 0) | (1 << 8) | (1 << 11) | (1 << 17) | (1 << 22) | (1 << 25) |
                                     (1 << 28);
inline constexpr int32_t UnitsF3_3 = (1 << 0) | (1 << 4) | (1 << 7) | (1 << 12) | (1 << 16) | (1 << 19) |
                                     (1 << 22) | (1 << 25) | (1 << 29);
inline constexpr int32_t UnitsPW_1 = (1 << 1) | (1 << 6) | (1 << 10) | (1 << 12);
// FIX, 2 digits, degrees, compact view, Standard keypad.
inline constexpr int32_t Options = (1 << 0) | (1 << 5) | (1 << 17) | (1 << 19) | (1 << 21);
} // namespace FirstRunUnits

// The default file names a fresh machine offers when it first saves the
// running tape or the registers: its prompt says OK accepts the default.
namespace FirstRunNames {
inline constexpr const char *Tape = "tape.txt";
inline constexpr const char *Registers = "registers.txt";
} // namespace FirstRunNames

// The settings file of a fresh machine; the sales-tax rate is written with
// the decimal separator given.
QByteArray firstRunSettings(QChar decimalSep);

// The bits of the dialogs' option groups that the given group bits belong to,
// for the units word kept in record / field selector (1 L2, 2 L1, 3 C).
int32_t unitsOwnerMask(int record, int which, int32_t bits);

// The bits of record n (its 120 data bytes) that a writer who read base and
// wants wanted writes: every field it changed, whole. A field is an option
// group of the option word, a text field (a name, the word size, the tax
// rate, the position), a single character elsewhere, the currency, or a bit
// of a units word (their groups are written under the file's lock by
// SaveUnitsDefault). Without a base, everything.
QByteArray changedFields(int n, const QByteArray &base, const QByteArray &wanted);

// The sales-tax rate stored as text: "." or "," as the separator, blanks
// around. Raises 13 for a text that is no plain number.
double taxRateOf(const QString &text);

// The read-modify-write halves of every settings writer, on the file the
// state names. A failure is told to the user and answers false.
class SettingsRecords {
public:
    SettingsRecords(Host &host, Platform &platform) : host_(host), platform_(platform) {}
    bool get(int n, SettingsRecord &record);
    // Another running calculator may have written the file since the record
    // was read: only the fields this writer changed replace the file's.
    bool put(int n, const SettingsRecord &record);

    // The file as this calculator read it at start-up, which its settings
    // were made from.
    void loaded(const QByteArray &image);
    // Record n as this calculator last read or wrote it: what it read at
    // start-up with every change it has written since (the file's record now
    // when nothing was read yet).
    bool known(int n, SettingsRecord &record);
    // Writes the fields where record differs from known(n): what this
    // calculator changed. What another running calculator wrote meanwhile
    // stays; of a field both changed, the last writer's value.
    bool putChanges(int n, const SettingsRecord &record);

    // Sets or clears one bit of the option word at once.
    void setOptionBit(int bit, bool on);

private:
    bool readImage(QByteArray &image, QString *error);
    // Writes the fields where wanted differs from base over the file's record n.
    bool merge(int n, const QByteArray &base, const QByteArray &wanted);
    Host &host_;
    Platform &platform_;
    // Each record as get last read it, until it is put back.
    std::array<QByteArray, 3> read_;
    // Each record as this calculator last read or wrote it; empty until known.
    std::array<QByteArray, 3> known_;
};

} // namespace vel

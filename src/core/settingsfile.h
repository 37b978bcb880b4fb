#pragma once
// The settings file: a random-access file of 1250-byte records, three of them,
// each carrying 120 bytes of data (two 32-bit integers, two 52-character texts
// and a currency value). Writers change one record in the file image and write
// the whole file back; bytes they do not own stay exactly as they were.
#include "core/unitswords.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

namespace vel {

class Host;
class Platform;

inline constexpr int kSettingsRecordLen = 1250;
inline constexpr int kSettingsDataLen = 120;
inline constexpr int kSettingsTextLen = 52;
inline constexpr const char *kSettingsFileName = "Settings.dat";
// The lowest settings version this program reads.
inline constexpr int kMinSettingsVersion = 8;

// The text fields of the records. Writers and start-up reach a field only
// by its name, and the merge of two running calculators' changes takes each
// one whole, so a field's place is written once, in slotOf.
enum class SettingsText {
    SettingsVersion,
    EngInfoCount,
    MagInfoCount,
    DefaultTapeName,
    DefaultRegisterName,
    AlwaysOnTop,  // "E" or "e"
    AutoLoad,     // "S" or "s"
    SavePosition, // "Snail mail: " or "snail mail: "; the first character counts
    TaxRate,
    ProgramFile,
    WordSize,
    WindowPosition, // top "00000", a blank, left "000000"; or "Philosopher "
    Count
};

// Where a text field lies: its record, its text (A or B) and its characters
// first .. first + count - 1, counted from 1.
struct SettingsSlot {
    int record = 0;
    char text = 'A';
    int first = 1;
    int count = 0;
};

constexpr SettingsSlot slotOf(SettingsText field)
{
    switch (field) {
    case SettingsText::SettingsVersion: return {1, 'A', 29, 2};
    case SettingsText::EngInfoCount: return {1, 'B', 1, 1};
    case SettingsText::MagInfoCount: return {1, 'B', 2, 1};
    case SettingsText::DefaultTapeName: return {1, 'B', 3, 25};
    case SettingsText::DefaultRegisterName: return {1, 'B', 28, 25};
    case SettingsText::AlwaysOnTop: return {2, 'A', 1, 1};
    case SettingsText::AutoLoad: return {2, 'A', 11, 1};
    case SettingsText::SavePosition: return {2, 'A', 41, 12};
    case SettingsText::TaxRate: return {2, 'B', 48, 5};
    case SettingsText::ProgramFile: return {3, 'A', 1, 40};
    case SettingsText::WordSize: return {3, 'A', 42, 2};
    case SettingsText::WindowPosition: return {3, 'B', 1, 12};
    case SettingsText::Count: break;
    }
    return {};
}

// The groups of the option word, record 2's L2. A group of several bits holds
// one set bit, the choice; Save Settings builds the word from the groups,
// start-up reads them, and the merge takes each group whole.
enum class OptionGroup {
    Format,      // FIX, SCI, ENG
    Digits,      // 0 to 12
    SkinsOff,
    Angle,       // degrees, grads; neither: radians
    CompactView, // the extended view off
    Keypad,      // the start-up keypad: Standard, Engineering, Trigonometry, Binary, Convert, Magnetics
    TallWindow,
    YRegBox,
    LastXBox,
    Count
};

// The group's first bit and its number of bits.
constexpr std::pair<int, int> bitsOf(OptionGroup group)
{
    switch (group) {
    case OptionGroup::Format: return {0, 3};
    case OptionGroup::Digits: return {3, 13};
    case OptionGroup::SkinsOff: return {16, 1};
    case OptionGroup::Angle: return {17, 2};
    case OptionGroup::CompactView: return {19, 1};
    case OptionGroup::Keypad: return {21, 6};
    case OptionGroup::TallWindow: return {28, 1};
    case OptionGroup::YRegBox: return {29, 1};
    case OptionGroup::LastXBox: return {30, 1};
    case OptionGroup::Count: break;
    }
    return {0, 0};
}

// The option word's bit for choice index of the group.
constexpr int32_t optionBit(OptionGroup group, int index = 0)
{
    return int32_t(1u << (bitsOf(group).first + index));
}

// Every bit of the group.
constexpr int32_t optionMask(OptionGroup group)
{
    const auto [first, count] = bitsOf(group);
    return int32_t(((uint64_t(1) << count) - 1) << first);
}

// The group's choice in word: the index of its lowest set bit, -1 for none.
int optionIndex(int32_t word, OptionGroup group);

// The record where the option word lives.
inline constexpr int kOptionRecord = 2;

struct SettingsRecord {
    int32_t L1 = 0;
    QByteArray A = QByteArray(kSettingsTextLen, ' ');
    QByteArray B = QByteArray(kSettingsTextLen, ' ');
    int64_t C = 0; // currency: the value times 10000
    int32_t L2 = 0;

    // A text field as stored, and that field replaced by text, blank-padded
    // or cut to the field's length. The record must be the field's.
    QString text(SettingsText field) const;
    void setText(SettingsText field, const QString &text);

    // A units word kept in the record, by its field selector (1 L2, 2 L1,
    // 3 the currency, which holds the word as a whole number).
    int32_t unitsWord(int which) const;
    void setUnitsWord(int which, int32_t word);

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
inline constexpr int32_t UnitsWord = firstRunUnits(UnitsWordId::UnitsWord);
inline constexpr int32_t UnitsF3_1 = firstRunUnits(UnitsWordId::UnitsF3_1);
inline constexpr int32_t UnitsF0_3 = firstRunUnits(UnitsWordId::UnitsF0_3);
inline constexpr int32_t UnitsF3_3 = firstRunUnits(UnitsWordId::UnitsF3_3);
inline constexpr int32_t UnitsPW_1 = firstRunUnits(UnitsWordId::UnitsPW_1);
// FIX, 2 digits, degrees, compact view, Standard keypad.
inline constexpr int32_t Options = optionBit(OptionGroup::Format, 0) | optionBit(OptionGroup::Digits, 2) |
                                   optionBit(OptionGroup::Angle, 0) | optionBit(OptionGroup::CompactView) |
                                   optionBit(OptionGroup::Keypad, 0);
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

// Record n (its 120 data bytes) as another running calculator may have left
// it in the file, with a writer's changes over it: every field where wanted
// differs from base replaces the file's, whole. A field is a text field, a
// character of the texts outside them, the currency, a group of the option
// word, or a bit of a units word (their groups are written under the file's
// lock by SaveUnitsDefault). Without a base, wanted whole.
QByteArray mergeRecord(int n, const QByteArray &file, const QByteArray &base, const QByteArray &wanted);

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

    // Writes one text field at once: its record read, the field changed and
    // put back.
    bool write(SettingsText field, const QString &text);
    // Sets or clears a one-bit group of the option word at once.
    void setOption(OptionGroup group, bool on);

private:
    bool readImage(QByteArray &image, QString *error);
    // Writes mergeRecord's record n over the file's.
    bool merge(int n, const QByteArray &base, const QByteArray &wanted);
    Host &host_;
    Platform &platform_;
    // Each record as get last read it, until it is put back.
    std::array<QByteArray, 3> read_;
    // Each record as this calculator last read or wrote it; empty until known.
    std::array<QByteArray, 3> known_;
};

} // namespace vel

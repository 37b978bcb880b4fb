// The settings file, start-up and the menu switches that write it.
#include "window/frm_ostrel.h"
#include "core/settingsfile.h"
#include "core/unitswords.h"
#include "platform/numtext.h"
#include "platform/vberror.h"
#include "platform/qt_platform.h"
#include "support/named_pipe.h"
#include "support/test_platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using vel::frm_Ostrel;
using vel::test::TestPlatform;

namespace {

// Each record takes a 1250-byte slot, so record n starts at (n - 1) * 1250. Only its first 120
// bytes carry data; the rest is filler the writers must leave alone.
constexpr int kRec = 1250;
// Offsets of the fields within a record.
constexpr int kA = 4, kB = 56, kC = 108, kL2 = 116;

// The calculator's data folder under the test platform's data root. pathOf names the settings file
// inside it.
QString folderOf(TestPlatform &p) { return p.dataRoot() + QStringLiteral("Draxholm/Veltrane/"); }
QString pathOf(TestPlatform &p) { return folderOf(p) + QStringLiteral("Settings.dat"); }

// Reads the whole settings file. A file that cannot be opened fails the test and yields an empty
// array.
QByteArray fileOf(TestPlatform &p)
{
    QFile f(pathOf(p));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Makes the folder first, because a fresh TestPlatform has none.
void writeFile(TestPlatform &p, const QByteArray &data)
{
    QDir().mkpath(folderOf(p));
    QFile f(pathOf(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Little-endian reads at an absolute byte offset, with no bounds check. Callers pass offsets
// inside the three records.
int32_t i32At(const QByteArray &f, int offset) { return qFromLittleEndian<int32_t>(f.constData() + offset); }
int64_t i64At(const QByteArray &f, int offset) { return qFromLittleEndian<int64_t>(f.constData() + offset); }
// Record and character positions are 1-based, field is the text's offset in the record. For
// example, textAt(f, 3, kB, 1, 12) reads 12 bytes from 2 * 1250 + 56 = 2556: record 3's window
// position.
QByteArray textAt(const QByteArray &f, int rec, int field, int first, int count)
{
    return f.mid((rec - 1) * kRec + field + first - 1, count);
}

// Little-endian encodings used to build records and to patch the option and units words.
QByteArray le32(int32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<int32_t>(v, b.data());
    return b;
}
QByteArray le64(int64_t v)
{
    QByteArray b(8, '\0');
    qToLittleEndian<int64_t>(v, b.data());
    return b;
}

// A 52-character text of distinct characters with fields laid over it.
QByteArray text52(std::initializer_list<std::pair<int, const char *>> fields)
{
    // The 52 filler characters are 26 letters, 10 digits and 16 capitals, all distinct, so a
    // shifted or misplaced byte shows in a comparison. Positions are 1-based.
    QByteArray t("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOP");
    for (const auto &[pos, s] : fields) {
        const QByteArray v(s);
        t.replace(pos - 1, v.size(), v);
    }
    // A field running past character 52 makes replace grow the text, which this check catches.
    EXPECT_EQ(t.size(), 52);
    return t;
}

// The fixture's option word in record 2. The start-up test reads it as SCI (bit 1), 4 digits (bit
// 7), grads (bit 18), the compact view (bit 19) and the y read-out. Bit 23 sits in the keypad
// group.
constexpr int32_t kFixtureOptions = (1 << 1) | (1 << 7) | (1 << 18) | (1 << 19) | (1 << 23) | (1 << 29);

// A settings file laid out by hand: distinct filler in every text, 0xAB in
// the unused bytes of each slot, so that any byte a writer does not own is seen.
QByteArray fixture()
{
    // 0xAB fills every byte outside the 120 data bytes of each slot.
    QByteArray f(3 * kRec, char(0xAB));
    // Builds one record's data as L1 (4 bytes), text A (52), text B (52), the 8-byte currency
    // field C and L2 (4), 120 bytes in all, and puts it at the start of slot n.
    auto put = [&](int n, int32_t l1, const QByteArray &a, const QByteArray &b, int64_t c, int32_t l2) {
        const QByteArray rec = le32(l1) + a + b + le64(c) + le32(l2);
        EXPECT_EQ(rec.size(), 120);
        f.replace((n - 1) * kRec, rec.size(), rec);
    };
    // Record 1 holds version "09" at A 29-30 and the counters "3" and "5" at B 1-2. The tape name
    // starts at B 3 and the register name at B 28. C holds 5186 scaled by 10000; L1 is the units
    // word and L2 is UnitsF3_1.
    put(1, 0x12345, text52({{29, "09"}}),
        text52({{1, "35"}, {3, "mytape.txt               "}, {28, "regs.txt                 "}}), 5186LL * 10000,
        0x0F0F);
    // Record 2 holds the switches as letters: "e" at A 1 (not on top), "s" at A 11 (no auto-load),
    // and "Snail mail: " at A 41 (position kept). The tax rate "8.25 " sits at B 48, and L2 is the
    // option word.
    put(2, 77, text52({{1, "e"}, {11, "s"}, {41, "Snail mail: "}}), text52({{48, "8.25 "}}), 123456789,
        kFixtureOptions);
    // Record 3 holds the program name in A 1-40, the word size "16" at A 42, and the window
    // position at B 1-12, top in 5 characters and left in 6, in twips.
    put(3, 0x101, text52({{1, "Board feet                              "}, {42, "16"}}),
        text52({{1, "01500 003000"}}), 42, 0x202);
    return f;
}

// Returns a copy with bytes overwritten at an absolute offset in the file.
QByteArray patched(QByteArray f, int offset, const QByteArray &bytes)
{
    f.replace(offset, bytes.size(), bytes);
    return f;
}

// Puts back the US English default locale and the number locale when it leaves scope, so a failed
// assertion in the comma-locale test does not leak the German locale into later tests.
struct RestoreLocale {
    ~RestoreLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        vel::setNumLocale(vel::NumLocale{});
    }
};

} // namespace

TEST(SettingsRecordTest, EncodesThePackedLittleEndianLayout)
{
    vel::SettingsRecord r;
    // -2 checks the sign bytes: it is stored as fe ff ff ff.
    r.L1 = -2;
    r.setText(vel::SettingsText::SettingsVersion, QStringLiteral("08"));
    r.setText(vel::SettingsText::TaxRate, QStringLiteral("7.125x")); // cut to 5
    r.C = 51860000;
    r.L2 = 0x40000001;
    const QByteArray b = r.toBytes();
    ASSERT_EQ(b.size(), 120);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("feffffff"));
    // The version is A's characters 29-30, at byte 4 + 28. The 28 characters before it stay blank
    // on a new record.
    EXPECT_EQ(b.mid(4 + 28, 2), "08");
    EXPECT_EQ(b.mid(4, 28), QByteArray(28, ' '));
    // The tax rate is B's characters 48-52, at byte 56 + 47. "7.125x" is cut to its first 5
    // characters.
    EXPECT_EQ(b.mid(56 + 47, 5), "7.125");
    EXPECT_EQ(i64At(b, 108), 51860000);
    // 0x40000001 is stored low byte first as 01 00 00 40.
    EXPECT_EQ(b.mid(116, 4), QByteArray::fromHex("01000040"));
    const vel::SettingsRecord back = vel::SettingsRecord::fromBytes(b, 0);
    // Decoding and encoding again gives the same 120 bytes.
    EXPECT_EQ(back.toBytes(), b);
}

namespace {

// A record's data with distinct filler in both texts, for the merge.
QByteArray mergeBase()
{
    // B's filler is lowered so the two texts differ. L1 and C have distinct bytes, and L2 is the
    // fixture's option word, so the option groups start from a known state.
    return le32(0x0F0F0F0F) + text52({}) + text52({}).toLower() + le64(0x1122334455667788LL) +
           le32(kFixtureOptions);
}

// One change to a record: the offset within its 120 data bytes and the bytes laid there.
struct Edit {
    int at; // within the record's data
    QByteArray bytes;
};

// Applies the edits in order to a copy of the record's data.
QByteArray edited(QByteArray record, const std::vector<Edit> &edits)
{
    for (const Edit &e : edits)
        record.replace(e.at, e.bytes.size(), e.bytes);
    return record;
}

// The option word with its bits changed.
QByteArray options(int32_t set, int32_t cleared = 0) { return le32((kFixtureOptions | set) & ~cleared); }

} // namespace

// Two running calculators that both read the same record: the other one has
// written its changes to the file, this one merges its own over them. A
// field this one changed replaces the file's whole; the rest stays the file's.
TEST(SettingsMergeTest, TakesEachChangedFieldWhole)
{
    // n is the record number, theirs the edits already in the file, mine this writer's edits, and
    // merged the edits that, applied to the base, give the expected result.
    struct Case {
        const char *what;
        int n;
        std::vector<Edit> theirs, mine, merged;
    };
    // Some worked cases follow. B 1 and B 2 are two counter fields, so "5" and "6" merge to "56".
    // A field changed by both ends as mine whole: the file's "S" at A 41 is lost to my blank at A
    // 52. Record 2 L1 goes bit by bit: 0x0F0F0F0E and 0x0F0F0F1F from 0x0F0F0F0F give 0x0F0F0F1E.
    // Record 3's L2 is a units word and merges bit by bit, where record 2's option groups go
    // whole.
    const Case cases[] = {
        {"both in one text field: mine whole", 1, {{kB + 2, "X"}}, {{kB + 26, "Y"}}, {{kB + 26, "Y"}}},
        {"neighbouring text fields", 1, {{kB + 27, "regs"}}, {{kB + 2, "tape"}},
         {{kB + 27, "regs"}, {kB + 2, "tape"}}},
        {"the two counters", 1, {{kB, "5"}}, {{kB + 1, "6"}}, {{kB, "56"}}},
        {"characters of no field, one by one", 2, {{kA + 4, "X"}}, {{kA + 5, "Y"}}, {{kA + 4, "XY"}}},
        {"the position switch whole", 2, {{kA + 40, "S"}}, {{kA + 51, " "}}, {{kA + 51, " "}}},
        {"record 3's program name is no field of record 2", 2, {{kA + 19, "X"}}, {{kA + 20, "Y"}},
         {{kA + 19, "XY"}}},
        {"the program name whole", 3, {{kA + 19, "X"}}, {{kA + 20, "Y"}}, {{kA + 20, "Y"}}},
        {"the word size beside the program name", 3, {{kA + 41, "16"}}, {{kA, "prog"}},
         {{kA + 41, "16"}, {kA, "prog"}}},
        {"the window position whole", 3, {{kB, "0"}}, {{kB + 11, "9"}}, {{kB + 11, "9"}}},
        {"the tax rate beside its filler", 2, {{kB + 46, "X"}}, {{kB + 47, "6.5  "}},
         {{kB + 46, "X"}, {kB + 47, "6.5  "}}},
        {"an option group whole: digits", 2, {{kL2, options(1 << 9, 1 << 7)}},
         {{kL2, options(1 << 12, 1 << 7)}}, {{kL2, options(1 << 12, 1 << 7)}}},
        {"an option group whole: keypad", 2, {{kL2, options(1 << 26, 1 << 23)}},
         {{kL2, options(1 << 21, 1 << 23)}}, {{kL2, options(1 << 21, 1 << 23)}}},
        {"an option group whole: angle", 2, {{kL2, options(1 << 17, 1 << 18)}}, {{kL2, options(0, 1 << 18)}},
         {{kL2, options(0, 1 << 18)}}},
        {"different option groups", 2, {{kL2, options(1 << 0, 1 << 1)}}, {{kL2, options(1 << 17, 1 << 18)}},
         {{kL2, options((1 << 0) | (1 << 17), (1 << 1) | (1 << 18))}}},
        {"single option bits", 2, {{kL2, options(1 << 16)}}, {{kL2, options(1 << 28, 1 << 29)}},
         {{kL2, options((1 << 16) | (1 << 28), 1 << 29)}}},
        {"a units word bit by bit where the options are not", 3, {{kL2, options(1 << 9, 1 << 7)}},
         {{kL2, options(1 << 12, 1 << 7)}}, {{kL2, options((1 << 9) | (1 << 12), 1 << 7)}}},
        {"L1 bit by bit", 2, {{0, le32(0x0F0F0F0E)}}, {{0, le32(0x0F0F0F1F)}}, {{0, le32(0x0F0F0F1E)}}},
        {"the currency whole", 1, {{kC + 7, "\x01"}}, {{kC, "\x99"}}, {{kC, "\x99"}}},
        {"nothing of mine", 2, {{kA, "E"}, {kL2, options(1 << 16)}}, {},
         {{kA, "E"}, {kL2, options(1 << 16)}}},
    };
    const QByteArray base = mergeBase();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments are the record number, the file's current data, the data this writer read,
        // and its own data.
        const QByteArray merged = vel::mergeRecord(c.n, edited(base, c.theirs), base, edited(base, c.mine));
        // Compared in hex with spaces, so a failure shows which byte differs.
        EXPECT_EQ(merged.toHex(' '), edited(base, c.merged).toHex(' '));
    }
    // Without a base, what the writer wants, whole.
    const QByteArray theirs = edited(base, {{kA, "E"}});
    // With an empty base this writer's data wins whole, and the file's "E" is dropped.
    EXPECT_EQ(vel::mergeRecord(2, theirs, {}, base), base);
}

// Every named field: inside its text, apart from the others, and merged
// whole; so is every group of the option word.
TEST(SettingsMergeTest, EveryNamedFieldIsOneField)
{
    const QByteArray base = mergeBase();
    // One 120-byte map per record number, 1 to 3 (index 0 unused). Each field's bytes are marked
    // to catch two fields sharing a byte.
    std::array<QByteArray, 4> used;
    used.fill(QByteArray(120, '\0'));
    for (int f = 0; f < int(vel::SettingsText::Count); ++f) {
        const vel::SettingsSlot slot = vel::slotOf(vel::SettingsText(f));
        SCOPED_TRACE(f);
        ASSERT_TRUE(slot.record >= 1 && slot.record <= 3);
        ASSERT_TRUE(slot.text == 'A' || slot.text == 'B');
        ASSERT_GE(slot.first, 1);
        ASSERT_GE(slot.count, 1);
        ASSERT_LE(slot.first + slot.count - 1, 52);
        // The field's offset in the record's data, from its text and 1-based first character.
        const int at = (slot.text == 'A' ? kA : kB) + slot.first - 1;
        for (int i = at; i < at + slot.count; ++i) {
            EXPECT_EQ(used[size_t(slot.record)][i], '\0') << "overlaps at " << i;
            used[size_t(slot.record)][i] = 1;
        }
        // The file changed its first character, this writer its last.
        vel::SettingsRecord mine = vel::SettingsRecord::fromBytes(base, 0);
        QString text = mine.text(vel::SettingsText(f));
        text[text.size() - 1] = QLatin1Char('#');
        mine.setText(vel::SettingsText(f), text);
        const QByteArray merged =
            vel::mergeRecord(slot.record, edited(base, {{at, "@"}}), base, mine.toBytes());
        EXPECT_EQ(merged, mine.toBytes());
    }
    // Every option group must have a mask, must not share a bit with another group, and must merge
    // whole.
    int32_t usedBits = 0;
    for (int g = 0; g < int(vel::OptionGroup::Count); ++g) {
        SCOPED_TRACE(g);
        const int32_t mask = vel::optionMask(vel::OptionGroup(g));
        ASSERT_NE(mask, 0);
        EXPECT_EQ(usedBits & mask, 0);
        usedBits |= mask;
        // The lowest set bit, by two's complement. For bits 3-5 (0x38), lowest is 0x08.
        const int32_t lowest = mask & -mask;
        // A set bit whose next higher bit is clear. For bits 3-5 (0x38), 0x38 & ~0x1C gives 0x20.
        const int32_t highest = int32_t(uint32_t(mask) & ~(uint32_t(mask) >> 1));
        // The file flips one end of the group and this writer the other; the merge must keep this
        // writer's group, so only the highest bit is flipped in the result.
        const QByteArray mine = edited(base, {{kL2, le32(kFixtureOptions ^ highest)}});
        const QByteArray merged = vel::mergeRecord(2, edited(base, {{kL2, le32(kFixtureOptions ^ lowest)}}),
                                                   base, mine);
        EXPECT_EQ(i32At(merged, kL2), kFixtureOptions ^ highest);
    }
    // Bit 31 belongs to no option group.
    EXPECT_EQ(usedBits & int32_t(1u << 31), 0);
}

TEST(SettingsFileTest, StartUpReadsEveryFieldOfTheFixture)
{
    TestPlatform p;
    // Start-up reads the hand-made fixture in place of a first-run file.
    writeFile(p, fixture());
    frm_Ostrel w(p);
    const vel::VarPub &v = w.vp();
    ASSERT_FALSE(w.programEnded());
    // The version text "09" is read as 9.
    EXPECT_EQ(v.settings.SettingsVersion, 9);
    EXPECT_EQ(v.settings.UnitsWord, 0x12345);
    EXPECT_EQ(v.settings.UnitsF3_1, 0x0F0F);
    // C's 51860000 divided by 10000 gives the resonance units word 5186.
    EXPECT_EQ(v.settings.UnitsPW_1, 5186);
    EXPECT_EQ(v.settings.EngInfoCount, 3);
    EXPECT_EQ(v.settings.MagInfoCount, 5);
    EXPECT_EQ(v.settings.DefaultTapeName, QStringLiteral("mytape.txt"));
    EXPECT_EQ(v.settings.DefaultRegisterName, QStringLiteral("regs.txt"));
    EXPECT_DOUBLE_EQ(v.settings.TaxRate, 8.25);
    // The lower-case "e", "s" letters turn the switches off, and the capital "S" of "Snail mail: "
    // turns the position switch on.
    EXPECT_FALSE(w.mnuAOT->isChecked());
    EXPECT_FALSE(w.mnuLoad->isChecked());
    EXPECT_FALSE(v.settings.AutoLoadProgram);
    EXPECT_TRUE(w.mnuPosition->isChecked());
    EXPECT_EQ(v.settings.WindowTop, 1500);
    EXPECT_EQ(v.settings.WindowLeft, 3000);
    // The stored top 1500 and left 3000 twips at 15 twips a pixel place the window at x 200, y
    // 100.
    EXPECT_EQ(w.pos(), QPoint(200, 100));
    EXPECT_EQ(v.settings.ProgramFile, QStringLiteral("Board feet"));
    EXPECT_EQ(v.WordSize, 16);
    EXPECT_EQ(v.settings.UnitsF0_3, 0x101);
    EXPECT_EQ(v.settings.UnitsF3_3, 0x202);
    // The option bits 1, 7 and 18 give SCI, 4 digits and grads, with both DegMode and GradMode
    // set.
    EXPECT_EQ(v.DisplayMode, 1);
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_EQ(v.UserDigits, 4);
    EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("Display(4)"));
    EXPECT_TRUE(v.DegMode);
    EXPECT_TRUE(v.GradMode);
    EXPECT_TRUE(v.YRegBox);
    EXPECT_FALSE(v.LastXBox);
    EXPECT_FALSE(v.SkinsOff);
    EXPECT_FALSE(v.ExtendedView); // bit 19: the compact view
    EXPECT_EQ(v.settings.InsulationBuild, 2);
    EXPECT_TRUE(p.ui_.messages.empty());
    // Reading must leave the file byte for byte as written.
    EXPECT_EQ(fileOf(p), fixture()); // reading writes nothing
}

// Each writer changes its own bytes and nothing else.
struct WriterCase {
    // One writer under test: act makes it write, offset is an absolute position in the file, and
    // bytes is what must appear there.
    const char *name;
    std::function<void(frm_Ostrel &)> act;
    int offset;
    QByteArray bytes;
};

class SettingsWriterTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(SettingsWriterTest, ChangesOnlyItsField)
{
    const WriterCase &c = GetParam();
    TestPlatform p;
    // Yes answers the question mnuSave_Click asks. The other writers ask none.
    p.ui_.answers = {vel::Mb::Yes};
    writeFile(p, fixture());
    frm_Ostrel w(p);
    c.act(w);
    // The whole file is compared, filler included, so any byte a writer touches outside its field
    // fails the test.
    EXPECT_EQ(fileOf(p).toHex(), patched(fixture(), c.offset, c.bytes).toHex());
}

// Turning skins off sets bit 16 of the option word.
const int32_t kSkinsOffWord = kFixtureOptions | (1 << 16);

INSTANTIATE_TEST_SUITE_P(
    Writers, SettingsWriterTest,
    ::testing::Values(
        WriterCase{"AlwaysOnTop", [](frm_Ostrel &w) { w.mnuAOT_Click(); }, kRec + kA, "E"},
        WriterCase{"AlwaysLoad", [](frm_Ostrel &w) { w.mnuLoad_Click(); }, kRec + kA + 10, "S"},
        WriterCase{"SavePosition", [](frm_Ostrel &w) { w.mnuPosition_Click(); }, kRec + kA + 40, "snail mail: "},
        WriterCase{"Skins", [](frm_Ostrel &w) { w.mnuSkins_Click(); }, kRec + kL2, le32(kSkinsOffWord)},
        WriterCase{"TallWindowBit",
                   [](frm_Ostrel &w) { w.settingsFile().setOption(vel::OptionGroup::TallWindow, true); },
                   kRec + kL2, le32(kFixtureOptions | (1 << 28))},
        WriterCase{"TaxRate", [](frm_Ostrel &w) { w.SaveTaxRate(QStringLiteral("6.5")); }, kRec + kB + 47, "6.5  "},
        WriterCase{"TaxRateLong", [](frm_Ostrel &w) { w.SaveTaxRate(QStringLiteral("12.3456")); }, kRec + kB + 47,
                   "12.34"},
        WriterCase{"Unload",
                   [](frm_Ostrel &w) {
                       // At x 30, y 40 the position is written as top 40 * 15 = 600 in 5 digits
                       // and left 30 * 15 = 450 in 6, giving "00600 000450".
                       w.move(30, 40);
                       int cancel = 0;
                       w.Form_Unload(cancel);
                   },
                   2 * kRec + kB, "00600 000450"},
        WriterCase{"UnloadWithoutPosition",
                   [](frm_Ostrel &w) {
                       // With the position switch off, unloading writes "Philosopher " into the
                       // position field, the text a fresh machine has there.
                       w.mnuPosition->setChecked(false);
                       int cancel = 0;
                       w.Form_Unload(cancel);
                   },
                   2 * kRec + kB, "Philosopher "},
        WriterCase{"SaveSettings",
                   [](frm_Ostrel &w) {
                       // The state read at start-up gives the stored word again.
                       w.vp().KeypadId = vel::Keypad::Trigonometry;
                       // The fixture's other state rebuilds the same option word, so only the word
                       // size field at record 3 A 42 changes, to "08".
                       w.vp().WordSize = 8;
                       w.mnuSave_Click();
                   },
                   2 * kRec + kA + 41, "08"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFileTest, SaveSettingsWritesTheOptionWordFromTheState)
{
    struct Case {
        int keypad;
        int displayMode;
        int digits;
        int userDigits;
        bool deg, grad;
        int32_t expected;
    };
    // Keypads without a bit of their own store Standard (bit 21).
    const Case cases[] = {
        {vel::Keypad::Tables, 2, 5, 5, false, false, (1 << 2) | (1 << 8) | (1 << 21)},
        {vel::Keypad::MemoryArray, 0, 2, 2, true, false, (1 << 0) | (1 << 5) | (1 << 17) | (1 << 21)},
        {vel::Keypad::Program, 1, 0, 0, true, true, (1 << 1) | (1 << 3) | (1 << 18) | (1 << 21)},
        {vel::Keypad::Binary, 0, 12, 12, false, false, (1 << 0) | (1 << 15) | (1 << 24)},
        {vel::Keypad::Convert, 0, 3, 3, false, false, (1 << 0) | (1 << 6) | (1 << 25)},
        {vel::Keypad::Magnetics, 0, 3, 3, false, false, (1 << 0) | (1 << 6) | (1 << 26)},
        // A digit count a key imposed gives way to the user's.
        {vel::Keypad::Engineering, 0, 9, 3, false, false, (1 << 0) | (1 << 6) | (1 << 22)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keypad);
        TestPlatform p;
        frm_Ostrel w(p);
        vel::VarPub &v = w.vp();
        v.settings.EngInfoCount = v.settings.MagInfoCount = 7; // the keypads' information boxes are done
        // Turning skins off first shows that Save Settings keeps bit 16 as the menu item wrote it.
        w.mnuSkins_Click(); // skins off: bit 16 stays as stored
        v.KeypadId = c.keypad;
        v.DisplayMode = int16_t(c.displayMode);
        v.DisplayDigits = uint8_t(c.digits);
        v.UserDigits = int16_t(c.userDigits);
        v.DegMode = c.deg;
        v.GradMode = c.grad;
        v.ExtendedView = true;
        p.ui_.answers = {vel::Mb::Yes};
        w.mnuSave_Click();
        // The expected word is ORed with bit 16 from the skins switch.
        EXPECT_EQ(i32At(fileOf(p), kRec + kL2), c.expected | (1 << 16));
        // After the save DisplayDigits takes the user's count. For the Engineering case, 9 becomes
        // 3.
        EXPECT_EQ(v.DisplayDigits, c.userDigits);
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("SAVE!"));
        EXPECT_EQ(p.ui_.messages[0].text, QStringLiteral("Would you like to save your settings?"));
        EXPECT_EQ(p.ui_.messages[0].buttons(), vel::Mb::YesNo);
    }
}

TEST(SettingsFileTest, SaveSettingsAnsweredNoWritesNothing)
{
    TestPlatform p;
    writeFile(p, fixture());
    frm_Ostrel w(p);
    w.vp().DisplayMode = 2;
    // No leaves the file byte for byte as it was, although DisplayMode changed.
    p.ui_.answers = {vel::Mb::No};
    w.mnuSave_Click();
    EXPECT_EQ(fileOf(p), fixture());
}

namespace {

// The one-of option groups of the five units words, as the dialogs own them.
struct Group {
    // An inclusive range of bit numbers.
    int first, last;
};
// Each range is a one-of group: a valid word has exactly one bit set in each.
const std::vector<Group> kUnitsWordGroups = {{0, 4}, {5, 8}, {9, 10}, {11, 14}, {15, 18}, {19, 20}, {21, 22}, {23, 26}, {27, 30}};
const std::vector<Group> kF3_1Groups = {{0, 3}, {4, 7}, {8, 10}, {17, 19}, {20, 21}, {22, 23}, {24, 26}, {27, 29}};
const std::vector<Group> kF0_3Groups = {{0, 3}, {6, 10}, {11, 14}, {16, 19}, {20, 22}, {23, 26}, {27, 30}};
const std::vector<Group> kF3_3Groups = {{0, 3}, {4, 6}, {7, 10}, {11, 15}, {16, 17}, {18, 21}, {22, 24}, {25, 27}, {28, 30}};
const std::vector<Group> kPW_1Groups = {{0, 3}, {4, 8}, {9, 11}, {12, 15}};
const std::vector<Group> kOptionGroups = {{0, 2}, {3, 15}, {21, 26}};

// Counts the set bits of each range and expects exactly one. For group {0, 4} the word 0b10010
// counts 2 and fails.
void expectOneBitEach(int32_t word, const std::vector<Group> &groups)
{
    for (const Group &g : groups) {
        int count = 0;
        for (int b = g.first; b <= g.last; ++b)
            count += (word >> b) & 1;
        EXPECT_EQ(count, 1) << "bits " << g.first << "-" << g.last << " of " << std::hex << word;
    }
}

} // namespace

TEST(SettingsFileTest, FreshMachineGetsFolderAndSoundFirstRunContent)
{
    TestPlatform p;
    // A new platform has no data folder, so start-up must make both the folder and the file.
    ASSERT_FALSE(QDir(folderOf(p)).exists());
    frm_Ostrel w(p);
    ASSERT_FALSE(w.programEnded());
    EXPECT_TRUE(p.ui_.messages.empty());
    EXPECT_EQ(w.vp().DataFolder, folderOf(p));
    const QByteArray f = fileOf(p);
    ASSERT_EQ(f.size(), 3 * kRec);
    // The version text at record 1 A 29-30 reads as at least 8.
    EXPECT_GE(textAt(f, 1, kA, 29, 2).toInt(), 8);
    expectOneBitEach(i32At(f, kRec + kL2), kOptionGroups);
    expectOneBitEach(i32At(f, 0), kUnitsWordGroups);
    expectOneBitEach(i32At(f, kL2), kF3_1Groups);
    // The resonance units word is kept in C scaled by 10000, so it is divided back before the
    // check.
    expectOneBitEach(int32_t(i64At(f, kC) / 10000), kPW_1Groups);
    expectOneBitEach(i32At(f, 2 * kRec), kF0_3Groups);
    expectOneBitEach(i32At(f, 2 * kRec + kL2), kF3_3Groups);
    // Without a stored position the field holds "Philosopher ".
    EXPECT_EQ(textAt(f, 3, kB, 1, 12), "Philosopher ");
    EXPECT_EQ(w.vp().DisplayMode, 0);
    EXPECT_EQ(w.vp().DisplayDigits, 2);
    EXPECT_DOUBLE_EQ(w.vp().settings.TaxRate, 7.75);
    EXPECT_EQ(w.vp().WordSize, 64);
}

TEST(SettingsFileTest, DamagedFilesAreMovedAsideAndTheCalculatorStartsAfresh)
{
    // Each damaged file starts from the first-run image. Blanking A 29-30 leaves no version, and
    // "07" gives a version below 8.
    QByteArray blankVersion = vel::firstRunSettings(QLatin1Char('.'));
    blankVersion.replace(kA + 28, 2, "  ");
    QByteArray oldVersion = vel::firstRunSettings(QLatin1Char('.'));
    oldVersion.replace(kA + 28, 2, "07");
    QByteArray random(3 * kRec, '\0');
    QRandomGenerator gen(4711);
    for (char &c : random)
        c = char(gen.bounded(256));
    // Records of 120 bytes instead of 1250, the version field off by a few.
    QByteArray shortRecords = vel::firstRunSettings(QLatin1Char('.')).left(120);
    shortRecords.prepend(QByteArray(6, ' '));
    struct Case {
        const char *name;
        QByteArray file;
    };
    const Case cases[] = {
        {"empty", QByteArray()},         {"short", QByteArray("\x01\x02")}, {"blank version", blankVersion},
        {"version 07", oldVersion},      {"random bytes", random},         {"wrong record length", shortRecords},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform p;
        writeFile(p, c.file);
        // OK answers the one message.
        p.ui_.answers = {vel::Mb::OK};
        frm_Ostrel w(p);
        const QString aside = folderOf(p) + QStringLiteral("Settings damaged.dat");
        EXPECT_FALSE(w.programEnded());
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Version Conflict!"));
        EXPECT_EQ(p.ui_.messages[0].icon(), vel::Mb::Critical);
        // Nothing needs uninstalling: the message names the file, where it went and what follows.
        EXPECT_EQ(p.ui_.messages[0].text,
                  QStringLiteral("The settings file ") + pathOf(p) +
                      QStringLiteral(" holds no settings this version can read (it is damaged or an older "
                                     "version's), so it was moved to ") +
                      aside + QStringLiteral(".\rThe calculator starts with its first-run settings."));
        QFile moved(aside);
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        // The damaged file is moved aside unchanged.
        EXPECT_EQ(moved.readAll(), c.file);
        // The new file is the first-run image for a '.' decimal separator, with version 8 and the
        // first-run display, word size and units.
        EXPECT_EQ(fileOf(p), vel::firstRunSettings(QLatin1Char('.')));
        EXPECT_EQ(w.vp().settings.SettingsVersion, 8);
        EXPECT_EQ(w.vp().DisplayDigits, 2);
        EXPECT_EQ(w.vp().WordSize, 64);
        EXPECT_EQ(w.vp().settings.UnitsWord, vel::FirstRunUnits::UnitsWord);
    }
}

TEST(SettingsFileTest, ASecondDamagedFileGetsANameOfItsOwnAndAStuckOneStillStops)
{
    TestPlatform p;
    writeFile(p, "first");
    p.ui_.answers = {vel::Mb::OK};
    { frm_Ostrel w(p); }
    writeFile(p, "second");
    p.ui_.answers = {vel::Mb::OK};
    {
        frm_Ostrel w(p);
        EXPECT_FALSE(w.programEnded());
        EXPECT_TRUE(p.ui_.messages.back().text.contains(QStringLiteral("Settings damaged 2.dat.")));
    }
    QFile second(folderOf(p) + QStringLiteral("Settings damaged 2.dat"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "second");

    // Where no first-run file can be written the damaged one stays and the program ends as before.
    writeFile(p, "third");
    // diskFull stops the first-run file from being written. The program then ends, the damaged
    // file stays in place, and no third aside name is used.
    p.files_.diskFull = true;
    p.ui_.messages.clear();
    p.ui_.answers = {vel::Mb::OK};
    frm_Ostrel w(p);
    EXPECT_TRUE(w.programEnded());
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    // The Part's text, then the file at fault and what to do.
    EXPECT_EQ(p.ui_.messages[0].text,
              QStringLiteral("You must uninstall the previous version \rcompletely, then reinstall the new version."
                             "\r\rThe settings file ") +
                  pathOf(p) +
                  QStringLiteral(" holds no settings this version can read (it is damaged or an older version's), and "
                                 "it could not be moved aside. Make sure you may write in the folder ") +
                  folderOf(p) + QStringLiteral(", or move the file away yourself, then start the calculator again."));
    EXPECT_EQ(fileOf(p), "third");
    EXPECT_FALSE(QFile::exists(folderOf(p) + QStringLiteral("Settings damaged 3.dat")));
}

TEST(SettingsFileTest, AWindowPositionOffTheScreenIsBroughtOntoIt)
{
    struct Case {
        // The position field is the top in 5 characters, a blank and the left in 6, as stored in
        // record 3 at B 1-12.
        const char *field; // top (5 characters), blank, left (6 characters)
        bool right, bottom; // the window towards the right or bottom edge; else at 0
    };
    const Case cases[] = {
        {"99999 999999", true, true},   {"-1500 -03000", false, false}, {"1e300 1e300 ", true, true},
        {"-1e99 -1e300", false, false}, {"1e300 000000", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        TestPlatform p;
        // Only the position field differs from the fixture.
        writeFile(p, patched(fixture(), 2 * kRec + kB, c.field));
        frm_Ostrel w(p);
        const QRect screen(QPoint(0, 0), p.screen_.size);
        const QPoint at = w.pos();
        // The whole window must lie on the test screen.
        EXPECT_TRUE(screen.contains(QRect(at, w.size()))) << at.x() << ", " << at.y();
        // Towards the edge the stored number lies beyond (the window may
        // have become lower since it was placed).
        EXPECT_EQ(at.x(), c.right ? screen.width() - w.width() : 0);
        // The top is checked only as above 0, since the window's height may differ from the one it
        // was placed with.
        EXPECT_EQ(at.y() > 0, c.bottom);
        // The stored values are replaced by the place the window got, in twips: 15 per pixel.
        EXPECT_EQ(w.vp().settings.WindowTop, float(at.y() * 15));
        EXPECT_EQ(w.vp().settings.WindowLeft, float(at.x() * 15));
        EXPECT_TRUE(p.ui_.messages.empty());
        // What is written back when the window closes is that place.
        w.close();
        // On close the place is written back with the top zero-padded to 5 digits and the left to
        // 6. For x 0, y 0 that is "00000 000000".
        const QString written =
            QStringLiteral("%1 %2").arg(at.y() * 15, 5, 10, QLatin1Char('0')).arg(at.x() * 15, 6, 10, QLatin1Char('0'));
        EXPECT_EQ(textAt(fileOf(p), 3, kB, 1, 12), written.toLatin1());
    }
}

TEST(SettingsFileTest, ShortAndBlankFilesStartSilentlyAndKeepTheirValues)
{
    // Only record 1, then blank numbers everywhere and no option bits.
    QByteArray shortFile = vel::firstRunSettings(QLatin1Char('.')).left(kRec);
    QByteArray blank = vel::firstRunSettings(QLatin1Char('.'));
    // These are blanked: the two counters, the tax rate, the word size and the window position.
    for (const auto &[offset, count] : {std::pair{kB, 2}, {kRec + kB + 47, 5}, {2 * kRec + kA + 41, 2}, {2 * kRec + kB, 12}})
        blank.replace(offset, count, QByteArray(count, ' '));
    // "S" at record 2 A 41 with a zero option word leaves no bit in any group.
    blank.replace(kRec + kA + 40, 1, "S");
    blank.replace(kRec + kL2, 4, le32(0));
    for (const QByteArray &file : {shortFile, blank}) {
        TestPlatform p;
        writeFile(p, file);
        frm_Ostrel w(p);
        const vel::VarPub &v = w.vp();
        ASSERT_FALSE(w.programEnded());
        EXPECT_TRUE(p.ui_.messages.empty());
        // Blank numbers read as 0, with no message.
        EXPECT_EQ(v.settings.TaxRate, 0);
        EXPECT_EQ(v.WordSize, 0);
        EXPECT_EQ(v.settings.WindowTop, 0);
        EXPECT_EQ(v.DisplayMode, 0); // no format bit: FIX, with a button to select
        // No digits bit gives 13 digits, and no keypad bit gives Standard.
        EXPECT_EQ(v.DisplayDigits, 13);
        EXPECT_EQ(v.KeypadId, vel::Keypad::Standard);
        // Deactivating and activating again must not fail on these values.
        w.Form_Deactivate();
        w.Form_Activate();
        // A writer extends a short file to whole records.
        w.mnuLoad_Click();
        const QByteArray after = fileOf(p);
        // The load switch lives in record 2, so a one-record file grows to two whole slots (2500
        // bytes) and a full file stays at 3750. Record 1 is kept as it was.
        EXPECT_EQ(after.size(), file.size() == kRec ? 2 * kRec : 3 * kRec);
        EXPECT_EQ(after.left(kRec), file.left(kRec));
    }
}

TEST(SettingsFileTest, RandomBytesWithAValidVersionNeverCrash)
{
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        QByteArray f(3 * kRec, '\0');
        QRandomGenerator gen(seed);
        for (char &c : f)
            c = char(gen.bounded(256));
        // A valid version at A 29-30 makes start-up read the random fields instead of moving the
        // file aside.
        f.replace(kA + 28, 2, "08");
        TestPlatform p;
        p.ui_.allowUnexpected = true;
        writeFile(p, f);
        frm_Ostrel w(p);
        const vel::VarPub &v = w.vp();
        EXPECT_FALSE(w.programEnded());
        // Whatever the bytes hold, the state stays in range: format 0-2, at most 13 digits, and a
        // word size of 0 or 4 to 64.
        EXPECT_LE(v.DisplayMode, 2);
        EXPECT_LE(v.DisplayDigits, 13);
        EXPECT_TRUE(v.WordSize == 0 || (v.WordSize >= 4 && v.WordSize <= 64));
        w.Form_Deactivate();
        w.Form_Activate();
        p.ui_.answers = {vel::Mb::Yes};
        // Saving over the random file must work too.
        w.mnuSave_Click();
    }
}

namespace {

class NoAppDataFiles : public vel::test::TestFiles {
public:
    // Uses an empty root folder and reports the filesystem root as the application data folder.
    NoAppDataFiles() : TestFiles(QString()) {}
    QString appDataFolder() override { return QStringLiteral("/"); }
};

class NoAppDataPlatform : public TestPlatform {
public:
    // Hands out the substituted files in place of the platform's own.
    vel::Files &files() override { return noAppData; }
    NoAppDataFiles noAppData;
};

} // namespace

TEST(SettingsFileTest, MissingApplicationDataFolderStopsWithoutWriting)
{
    NoAppDataPlatform p;
    p.ui_.answers = {vel::Mb::OK};
    frm_Ostrel w(p);
    EXPECT_TRUE(w.programEnded());
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Error loading program!"));
    // Start-up ends with the loading error and makes no Draxholm folder at the root.
    EXPECT_FALSE(QDir(QStringLiteral("/Draxholm")).exists());
}

TEST(SettingsFileTest, DataFolderThatCannotBeMadeEndsTheStartUp)
{
    TestPlatform p;
    // A file stands where the folder should go.
    QFile blocker(p.dataRoot() + QStringLiteral("Draxholm"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    p.ui_.answers = {vel::Mb::OK};
    frm_Ostrel w(p);
    EXPECT_TRUE(w.programEnded());
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Error loading program!"));
    // The message starts with the blocking path and "is a file".
    EXPECT_TRUE(p.ui_.messages[0].text.startsWith(p.dataRoot() + QStringLiteral("Draxholm is a file")));
}

// Start-ups that cannot go on name the file or folder at fault and what to
// do, and nothing else: reinstalling mends none of them.
TEST(SettingsFileTest, StartUpFailuresNameTheFileAtFaultAndWhatToDo)
{
    struct Case {
        const char *what;
        std::function<void(TestPlatform &)> arrange;
        std::function<QString(TestPlatform &)> named;
        const char *todo;
    };
    const QString folder = QStringLiteral("Draxholm/Veltrane");
    const Case cases[] = {
        {"the data folder is a file",
         [&](TestPlatform &p) {
             // The parent is made first, so the file stands exactly where the Veltrane folder
             // goes.
             QDir().mkpath(p.dataRoot() + QStringLiteral("Draxholm"));
             QFile f(p.dataRoot() + folder);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         [&](TestPlatform &p) { return p.dataRoot() + folder + QStringLiteral(" is a file"); }, "Rename or remove"},
        {"the settings file is a folder", [](TestPlatform &p) { QDir().mkpath(pathOf(p)); },
         [](TestPlatform &p) { return pathOf(p) + QStringLiteral(" is a folder"); }, "Rename or remove"},
        {"the settings file is a dangling link",
         [](TestPlatform &p) {
             QDir().mkpath(folderOf(p));
             // The link points at a file that does not exist.
             ASSERT_TRUE(QFile::link(p.dataRoot() + QStringLiteral("gone.dat"), pathOf(p)));
         },
         [](TestPlatform &p) {
             return pathOf(p) + QStringLiteral(" is a symbolic link to ") + p.dataRoot() +
                    QStringLiteral("gone.dat, which does not exist");
         },
         "Put the settings file back there, or remove the link"},
        {"no settings file can be written",
         [](TestPlatform &p) {
             QDir().mkpath(folderOf(p));
             // The folder exists but no file can be written in it.
             p.files_.diskFull = true;
         },
         [](TestPlatform &p) { return QStringLiteral("The settings file ") + pathOf(p) + QStringLiteral(" could not be made ("); },
         "Make sure you may write in the folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestPlatform p;
        c.arrange(p);
        p.ui_.answers = {vel::Mb::OK};
        frm_Ostrel w(p);
        EXPECT_TRUE(w.programEnded());
        ASSERT_EQ(p.ui_.messages.size(), 1u);
        const QString text = p.ui_.messages[0].text;
        EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Error loading program!"));
        EXPECT_TRUE(text.startsWith(c.named(p))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.todo))) << text.toStdString();
        // Every case ends with the same closing advice.
        EXPECT_TRUE(text.endsWith(QStringLiteral("then start the calculator again."))) << text.toStdString();
    }
}

// A settings file that is a named pipe ends the start-up with the file
// named and why; start-up never waits on it for a writer, which would leave
// the calculator without a window for good.
TEST(SettingsFileTest, ASettingsFileThatIsANamedPipeIsNamedAndNotWaitedOn)
{
    TestPlatform p;
    QDir().mkpath(folderOf(p));
    // A named pipe stands where the settings file goes.
    vel::test::NamedPipe pipe(pathOf(p));
    ASSERT_TRUE(pipe.made());
    p.ui_.answers = {vel::Mb::OK};
    std::unique_ptr<frm_Ostrel> w;
    // heldBy runs the constructor and is expected to return false: start-up does not wait on the
    // pipe.
    EXPECT_FALSE(pipe.heldBy([&] { w = std::make_unique<frm_Ostrel>(p); }));
    EXPECT_TRUE(w->programEnded());
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Error loading program!"));
    EXPECT_TRUE(p.ui_.messages[0].text.endsWith(
        QStringLiteral("The settings file ") + pathOf(p) +
        QStringLiteral(" cannot be read (it is a named pipe, not a file). Make sure you may read it, or remove it "
                       "(the calculator makes a new one), then start the calculator again.")))
        << p.ui_.messages[0].text.toStdString();
}

// What writes killed midway left is removed at start-up: temporary files in
// the calculator's own work folder, those beside the files (where the work
// folder took none) and those of the names earlier versions gave theirs,
// which no save of the user's can take. The user's files stay, whatever they
// look like, and so does a write another running calculator is making now.
TEST(SettingsFileTest, StartUpRemovesOnlyTheTemporaryFilesOfKilledWrites)
{
    TestPlatform p;
    writeFile(p, vel::firstRunSettings(QLatin1Char('.')));
    // The calculator's own work folder, where its writes keep their temporary files.
    const QString work = folderOf(p) + QLatin1String(vel::kWorkFolderName) + QLatin1Char('/');
    QDir().mkpath(work);
    // An hour back, old enough for a leftover file to be removed.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // Makes a four-byte file and sets its modification time.
    auto make = [&](const QString &path, const QDateTime &when) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("part");
        f.flush();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    // Removed files end in ".part-" and six letters or digits. They sit in the work folder, or
    // beside the files with a leading "." or ".:".
    const QStringList gone = {work + QStringLiteral("Settings.dat.part-aB12cD"), work + QStringLiteral("my tape.part-ZZ9zz9"),
                              folderOf(p) + QStringLiteral(".:Settings.dat.part-aB12cD"),
                              folderOf(p) + QStringLiteral(".:my tape.part-ZZ9zz9"),
                              folderOf(p) + QStringLiteral(".Settings.dat.part-aB12cD"),
                              folderOf(p) + QStringLiteral(".my tape.part-ZZ9zz9")};
    // Kept files have other suffixes, seven characters after ".part-", or no leading "." beside
    // the files, like "Settings.dat.part-aB12cD".
    const QStringList kept = {QStringLiteral("Settings.dat.backup"), QStringLiteral("undo.rec.abc123"),
                              QStringLiteral("t.vel-part-abcdef"), QStringLiteral("Settings.dat.Ab3xYz"),
                              QStringLiteral("Settings.dat.lock"), QStringLiteral("work.backup"),
                              QStringLiteral("Settings.dat.part-aB12cD"), QStringLiteral(".Settings.dat.part-1234567"),
                              QStringLiteral(".:Settings.dat.part-1234567"), QStringLiteral(".:Settings.dat.lock")};
    // In the work folder, names that do not match ".part-" and six characters stay.
    const QStringList keptInWork = {QStringLiteral("notes.txt"), QStringLiteral("Settings.dat.part-1234567"),
                                    QStringLiteral("Settings.dat.partXaB12cD")};
    for (const QString &path : gone)
        make(path, old);
    for (const QString &name : kept)
        make(folderOf(p) + name, old);
    for (const QString &name : keptInWork)
        make(work + name, old);
    // A matching file written now stays, as a write another calculator may still be making.
    const QString young = work + QStringLiteral("Settings.dat.part-Now123");
    make(young, QDateTime::currentDateTime());
    const QString youngBeside = folderOf(p) + QStringLiteral(".Settings.dat.part-Now456");
    make(youngBeside, QDateTime::currentDateTime());
    frm_Ostrel w(p);
    EXPECT_FALSE(w.programEnded());
    for (const QString &path : gone)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(folderOf(p) + name)) << name.toStdString();
    for (const QString &name : keptInWork)
        EXPECT_TRUE(QFile::exists(work + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(young));
    EXPECT_TRUE(QFile::exists(youngBeside));
    // A save leaves no temporary file of its own behind.
    w.mnuLoad_Click();
    EXPECT_TRUE(p.ui_.messages.empty());
    EXPECT_EQ(QDir(work).entryList({QStringLiteral("*.part-*")}, QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral("Settings.dat.part-1234567"), QStringLiteral("Settings.dat.part-Now123")}));
    EXPECT_EQ(QDir(folderOf(p)).entryList({QStringLiteral("*.part-*")}, QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral(".:Settings.dat.part-1234567"), QStringLiteral(".Settings.dat.part-1234567"),
                           QStringLiteral(".Settings.dat.part-Now456"), QStringLiteral("Settings.dat.part-aB12cD")}));
}

// Tapes saved under names that look like temporary files, the settings
// file's lock among them, are the user's: the settings are written beside
// them, and the next start keeps them, however old.
TEST(SettingsFileTest, TapesNamedLikeTheProgramsFilesAreKeptAndLockNothing)
{
    // Tape names that look like the program's backup, undo, temporary and lock files.
    const QStringList names = {QStringLiteral("Settings.dat.backup"), QStringLiteral("undo.rec.abc123"),
                               QStringLiteral("t.vel-part-abcdef"), QStringLiteral("Settings.dat.lock")};
    TestPlatform first;
    std::map<QString, QByteArray> saved;
    {
        frm_Ostrel w(first);
        for (const QString &name : names) {
            // The input names the tape, and Yes makes it the default tape name.
            first.ui_.inputs.push_back(name);
            first.ui_.answers.push_back(vel::Mb::Yes); // remember it as the default
            w.mnuSaveTape_Click();
            EXPECT_EQ(w.vp().settings.DefaultTapeName, name);
            QFile f(folderOf(first) + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            saved[name] = f.readAll();
            // Made an hour old, so age alone does not protect it at the next start.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        first.ui_.messages.clear();
        // A write of the settings neither waits for nor removes a tape named like a lock.
        w.mnuLoad_Click();
        EXPECT_TRUE(first.ui_.messages.empty());
        // The write goes through: the load switch is "S" at record 2 A 11.
        EXPECT_EQ(textAt(fileOf(first), 2, kA, 11, 1), "S");
        w.close();
    }
    // A second platform on the same data root stands for the next start.
    TestPlatform second(first.dataRoot());
    frm_Ostrel w(second);
    EXPECT_FALSE(w.programEnded());
    for (const QString &name : names) {
        QFile f(folderOf(second) + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(f.readAll(), saved[name]) << name.toStdString();
    }
}

// Two calculators that change the settings at the same time keep each
// other's changes: a writer puts back only what it changed, under a lock.
TEST(SettingsFileTest, TwoRunningCalculatorsKeepEachOthersChanges)
{
    TestPlatform p;
    frm_Ostrel first(p);
    frm_Ostrel second(p);
    // The first reads record 1 to remember a tape name; the second writes a
    // register name and the Engineering counter into the same record meanwhile.
    vel::SettingsRecord mine;
    // Both calculators read record 1 before either writes.
    ASSERT_TRUE(first.settingsFile().get(1, mine));
    mine.setText(vel::SettingsText::DefaultTapeName, QStringLiteral("first tape"));
    vel::SettingsRecord theirs;
    ASSERT_TRUE(second.settingsFile().get(1, theirs));
    theirs.setText(vel::SettingsText::DefaultRegisterName, QStringLiteral("second registers"));
    theirs.setText(vel::SettingsText::EngInfoCount, QStringLiteral("4"));
    // Flips bit 3 of L1, so the merge of the units word bit by bit can be seen.
    theirs.L1 ^= 1 << 3;
    // The second writes first; the first's later put must merge over it, not replace it.
    ASSERT_TRUE(second.settingsFile().put(1, theirs));
    ASSERT_TRUE(first.settingsFile().put(1, mine));
    const vel::SettingsRecord both = vel::recordOf(fileOf(p), 1);
    // B 3-27 is the tape name, B 28-52 the register name and B 1 the Engineering counter. Each
    // keeps the value of the calculator that changed it.
    EXPECT_EQ(both.B.mid(2, 25).trimmed(), "first tape");
    EXPECT_EQ(both.B.mid(27, 25).trimmed(), "second registers");
    EXPECT_EQ(both.B.mid(0, 1), "4");
    EXPECT_EQ(both.L1, theirs.L1);

    // Writers in two threads, each counting in a field of its own of the
    // same record: under the file's lock no count is lost.
    const QString path = pathOf(p);
    // Each thread has its own DiskFiles on the same root. update applies the lambda to the file's
    // image and writes it back, 20 times per thread.
    auto writer = [&](int32_t vel::SettingsRecord::*field) {
        vel::DiskFiles files(p.dataRoot());
        for (int n = 0; n < 20; ++n) {
            QString error;
            ASSERT_TRUE(files.update(
                path,
                [&](QByteArray &image) {
                    // Increments one field of record 3: L1 in one thread, L2 in the other.
                    vel::SettingsRecord r = vel::recordOf(image, 3);
                    ++(r.*field);
                    vel::putRecord(image, 3, r);
                },
                &error))
                << error.toStdString();
        }
    };
    const vel::SettingsRecord start = vel::recordOf(fileOf(p), 3);
    std::thread a(writer, &vel::SettingsRecord::L1), b(writer, &vel::SettingsRecord::L2);
    a.join();
    b.join();
    const vel::SettingsRecord end = vel::recordOf(fileOf(p), 3);
    // Both ending 20 higher shows no update overwrote the other's.
    EXPECT_EQ(end.L1, start.L1 + 20);
    EXPECT_EQ(end.L2, start.L2 + 20);
}

// Save Settings in two running calculators, each changed in a field of its
// own, saving in either order: the second save writes only what its
// calculator changed, so the first one's change stays.
TEST(SettingsFileTest, SaveSettingsInTwoCalculatorsKeepsBothChanges)
{
    // make changes one calculator's state, and saved checks the file for that change.
    struct Change {
        const char *what;
        std::function<void(frm_Ostrel &)> make;
        std::function<bool(const QByteArray &)> saved;
    };
    // The option word of record 2.
    auto bits = [](const QByteArray &f) { return i32At(f, kRec + kL2); };
    const Change changes[] = {
        {"format", [](frm_Ostrel &w) { w.vp().DisplayMode = 1; },
         [&](const QByteArray &f) { return (bits(f) & 0x7) == 0x2; }},
        {"digits", [](frm_Ostrel &w) { w.vp().DisplayDigits = w.vp().UserDigits = 7; },
         [&](const QByteArray &f) { return (bits(f) & 0xFFF8) == 1 << 10; }},
        {"angle", [](frm_Ostrel &w) { w.vp().GradMode = true; },
         [&](const QByteArray &f) { return (bits(f) & (3 << 17)) == 1 << 18; }},
        {"view", [](frm_Ostrel &w) { w.vp().ExtendedView = true; },
         [&](const QByteArray &f) { return !(bits(f) & (1 << 19)); }},
        {"keypad", [](frm_Ostrel &w) { w.vp().KeypadId = vel::Keypad::Trigonometry; },
         [&](const QByteArray &f) { return (bits(f) & (0x3F << 21)) == 1 << 23; }},
        {"tall window", [](frm_Ostrel &w) { w.cmdDigits_KeyDown(Qt::Key_Control, vel::Mod::Ctrl); },
         [&](const QByteArray &f) { return bits(f) & (1 << 28); }},
        {"last-x read-out",
         [](frm_Ostrel &w) {
             w.vp().ShiftState = vel::Mod::Ctrl;
             w.cmdView_Click();
         },
         [&](const QByteArray &f) { return bits(f) & (1 << 30); }},
        {"word size", [](frm_Ostrel &w) { w.vp().WordSize = 16; },
         [](const QByteArray &f) { return textAt(f, 3, kA, 42, 2) == "16"; }},
    };
    const size_t n = std::size(changes);
    for (bool firstSavesFirst : {true, false}) {
        for (size_t i = 0; i < n; ++i) {
            const Change &mine = changes[i];
            // Each change is paired with the next, cyclically, so every change meets another.
            const Change &theirs = changes[(i + 1) % n];
            SCOPED_TRACE(std::string(mine.what) + " and " + theirs.what + (firstSavesFirst ? "" : ", saved the other way"));
            TestPlatform p;
            frm_Ostrel first(p);
            frm_Ostrel second(p);
            mine.make(first);
            theirs.make(second);
            // The saves run in both orders.
            for (frm_Ostrel *w : firstSavesFirst ? std::array{&first, &second} : std::array{&second, &first}) {
                p.ui_.answers = {vel::Mb::Yes};
                w->mnuSave_Click();
            }
            // One question for each save and no error.
            EXPECT_EQ(p.ui_.messages.size(), 2u); // the two questions
            const QByteArray file = fileOf(p);
            EXPECT_TRUE(mine.saved(file));
            EXPECT_TRUE(theirs.saved(file));
        }
    }
}

// Two running calculators change the same settings and save in turn: of a
// field both changed the last saver's value stays whole, a field only the
// first changed keeps its value, a save with nothing changed since the
// calculator's last one writes nothing, and the next start reads what they
// chose.
TEST(SettingsFileTest, SaveSettingsInTwoCalculatorsEndsWithTheLastSaversFields)
{
    using Make = std::function<void(vel::VarPub &)>;
    // Each factory returns a change to one calculator's state.
    const auto format = [](int mode) { return [=](vel::VarPub &v) { v.DisplayMode = int16_t(mode); }; };
    const auto digits = [](int n) {
        return [=](vel::VarPub &v) {
            v.DisplayDigits = uint8_t(n);
            v.UserDigits = int16_t(n);
        };
    };
    const auto angle = [](bool deg, bool grad) {
        return [=](vel::VarPub &v) {
            v.DegMode = deg;
            v.GradMode = grad;
        };
    };
    const auto keypad = [](int id) { return [=](vel::VarPub &v) { v.KeypadId = id; }; };
    const auto wordSize = [](float n) { return [=](vel::VarPub &v) { v.WordSize = n; }; };
    // Chains two changes into one.
    const auto both = [](Make a, Make b) {
        return [=](vel::VarPub &v) {
            a(v);
            b(v);
        };
    };
    struct Expected {
        // The defaults are the first-run values, so a case lists only what it changes.
        int displayMode = 0, digits = 2;
        bool deg = true, grad = false, extended = false;
        int keypad = vel::Keypad::Standard;
        bool tall = false, yReg = false, lastX = false;
        float wordSize = 64;
    };
    struct Case {
        const char *what;
        Make first, second; // the first saves first
        Expected next;
        // The word size text patched into the file before either calculator starts.
        const char *storedWordSize = "64";
        // When set, the first saves a third time, after the second's save, with no change since
        // its own last save.
        bool firstSavesAgain = false; // unchanged, after the second's save
    };
    // First-run settings: FIX, 2 digits, degrees, compact view, Standard, word size 64.
    const Case cases[] = {
        {"SCI then ENG", format(1), format(2), {.displayMode = 2}},
        {"ENG then SCI", format(2), format(1), {.displayMode = 1}},
        {"4 digits then 7", digits(4), digits(7), {.digits = 7}},
        {"grads then radians", angle(true, true), angle(false, false), {.deg = false}},
        {"radians then grads", angle(false, false), angle(true, true), {.grad = true}},
        {"Trigonometry then Binary", keypad(vel::Keypad::Trigonometry), keypad(vel::Keypad::Binary),
         {.keypad = vel::Keypad::Binary}},
        {"Binary then Trigonometry", keypad(vel::Keypad::Binary), keypad(vel::Keypad::Trigonometry),
         {.keypad = vel::Keypad::Trigonometry}},
        {"word size 32 then 16", wordSize(32), wordSize(16), {.wordSize = 16}},
        {"word size 8 then 16", wordSize(8), wordSize(16), {.wordSize = 16}},
        {"word size 16 then 8", wordSize(16), wordSize(8), {.wordSize = 8}},
        {"extended view and tall window then y read-out",
         [](vel::VarPub &v) {
             v.ExtendedView = true;
             v.TallWindow = true;
         },
         [](vel::VarPub &v) { v.YRegBox = true; }, {.extended = true, .tall = true, .yReg = true}},
        {"last-x read-out then extended view", [](vel::VarPub &v) { v.LastXBox = true; },
         [](vel::VarPub &v) { v.ExtendedView = true; }, {.extended = true, .lastX = true}},
        {"SCI and word size 32 then 4 digits", both(format(1), wordSize(32)), digits(4),
         {.displayMode = 1, .digits = 4, .wordSize = 32}},
        {"ENG and grads then SCI and Convert", both(format(2), angle(true, true)),
         both(format(1), keypad(vel::Keypad::Convert)), {.displayMode = 1, .grad = true, .keypad = vel::Keypad::Convert}},
        // A calculator that read no word size it could use has none to write
        // over the other's.
        {"word size 16 then ENG, from an unreadable size", wordSize(16), format(2), {.displayMode = 2, .wordSize = 16},
         "1:"},
        // What the first wrote is its own setting now: saved again, it
        // changes nothing and the second's value stays.
        {"SCI then ENG, then SCI saved again", both(format(1), wordSize(32)), both(format(2), wordSize(16)),
         {.displayMode = 2, .wordSize = 16}, "64", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestPlatform p;
        // The stored word size sits at record 3 A 42-43.
        writeFile(p, patched(vel::firstRunSettings(QLatin1Char('.')), 2 * kRec + kA + 41, c.storedWordSize));
        {
            frm_Ostrel first(p);
            frm_Ostrel second(p);
            c.first(first.vp());
            c.second(second.vp());
            std::vector<frm_Ostrel *> savers = {&first, &second};
            if (c.firstSavesAgain)
                savers.push_back(&first);
            for (frm_Ostrel *w : savers) {
                p.ui_.answers = {vel::Mb::Yes};
                w->mnuSave_Click();
            }
            EXPECT_EQ(p.ui_.messages.size(), savers.size()); // the questions
        }
        const QByteArray file = fileOf(p);
        // Whatever the merge did, each one-of option group has exactly one bit.
        expectOneBitEach(i32At(file, kRec + kL2), kOptionGroups);
        // The word size is written in two digits, zero-padded: 8 gives "08".
        EXPECT_EQ(textAt(file, 3, kA, 42, 2), QByteArray::number(int(c.next.wordSize)).rightJustified(2, '0'));

        // A third calculator on the same data root reads what the saves left.
        TestPlatform again(p.dataRoot());
        frm_Ostrel third(again);
        ASSERT_FALSE(third.programEnded());
        const vel::VarPub &v = third.vp();
        const Expected &e = c.next;
        // With the Binary keypad at start the format is kept in SavedDisplayMode, so that value is
        // compared there.
        EXPECT_EQ(v.BinaryMode ? v.SavedDisplayMode : v.DisplayMode, e.displayMode);
        EXPECT_EQ(v.UserDigits, e.digits);
        EXPECT_EQ(v.DegMode, e.deg);
        EXPECT_EQ(v.GradMode, e.grad);
        EXPECT_EQ(v.ExtendedView, e.extended);
        EXPECT_EQ(v.KeypadId, e.keypad);
        EXPECT_EQ(v.TallWindow, e.tall);
        EXPECT_EQ(v.YRegBox, e.yReg);
        EXPECT_EQ(v.LastXBox, e.lastX);
        EXPECT_EQ(v.WordSize, e.wordSize);
    }
}

// Every choice of every option group, saved and read back at the next
// start: each group's width holds all of its choices.
TEST(SettingsFileTest, EveryChoiceOfEveryOptionGroupSurvivesARestart)
{
    using vel::VarPub;
    // choices counts the group's values, choose puts value k into the state, and read maps the
    // state back to k.
    struct Group {
        const char *what;
        int choices;
        std::function<void(frm_Ostrel &, int)> choose;
        std::function<int(const VarPub &)> read;
    };
    // A two-choice group for a bool member of VarPub: k 1 sets it and k 0 clears it.
    const auto flag = [](bool VarPub::*f) {
        return Group{"", 2, [=](frm_Ostrel &w, int k) { w.vp().*f = k == 1; },
                     [=](const VarPub &v) { return v.*f ? 1 : 0; }};
    };
    const auto named = [](const char *what, Group g) {
        g.what = what;
        return g;
    };
    // A keypad's choice is its index in this list, matching the six keypad bits 21-26.
    const int keypads[] = {vel::Keypad::Standard, vel::Keypad::Engineering, vel::Keypad::Trigonometry,
                           vel::Keypad::Binary,   vel::Keypad::Convert,     vel::Keypad::Magnetics};
    const Group groups[] = {
        {"format", 3, [](frm_Ostrel &w, int k) { w.vp().DisplayMode = int16_t(k); },
         [](const VarPub &v) { return int(v.DisplayMode); }},
        {"digits", 13,
         [](frm_Ostrel &w, int k) {
             w.vp().DisplayDigits = uint8_t(k);
             w.vp().UserDigits = int16_t(k);
         },
         [](const VarPub &v) { return int(v.UserDigits); }},
        // Written at once by its menu item; Save Settings keeps it.
        {"skins off", 2,
         [](frm_Ostrel &w, int k) {
             if (k == 1)
                 w.mnuSkins_Click();
         },
         [](const VarPub &v) { return v.SkinsOff ? 1 : 0; }},
        {"angle: degrees, grads, radians", 3,
         [](frm_Ostrel &w, int k) {
             // Choice 0 is degrees, 1 is grads (both flags set) and 2 is radians (neither).
             w.vp().DegMode = k != 2;
             w.vp().GradMode = k == 1;
         },
         [](const VarPub &v) { return v.DegMode ? (v.GradMode ? 1 : 0) : 2; }},
        named("extended view", flag(&VarPub::ExtendedView)),
        {"keypad", 6, [&](frm_Ostrel &w, int k) { w.vp().KeypadId = keypads[k]; },
         [&](const VarPub &v) { return int(std::find(std::begin(keypads), std::end(keypads), v.KeypadId) - keypads); }},
        named("tall window", flag(&VarPub::TallWindow)),
        named("y read-out", flag(&VarPub::YRegBox)),
        named("last-x read-out", flag(&VarPub::LastXBox)),
    };
    for (const Group &g : groups) {
        for (int k = 0; k < g.choices; ++k) {
            SCOPED_TRACE(std::string(g.what) + " choice " + std::to_string(k));
            TestPlatform p;
            // The Engineering and Magnetics keypads' notes have been read.
            writeFile(p, patched(vel::firstRunSettings(QLatin1Char('.')), kB, "77"));
            {
                frm_Ostrel w(p);
                g.choose(w, k);
                p.ui_.answers = {vel::Mb::Yes};
                w.mnuSave_Click();
            }
            TestPlatform again(p.dataRoot());
            frm_Ostrel next(again);
            ASSERT_FALSE(next.programEnded());
            // The value read at the next start must be the one chosen.
            EXPECT_EQ(g.read(next.vp()), k);
        }
    }
}

// A word size in the file that is not a number from 4 to 64 is read as a
// blank one: the calculator keeps the size it has (none at start, which the
// Binary keypad takes as 64).
TEST(SettingsFileTest, AnUnreadableWordSizeLeavesTheSizeAsItWas)
{
    // Sizes from 4 to 64 are read, a leading blank included. Anything else reads as 0, the size
    // left as it was.
    const std::pair<const char *, float> cases[] = {
        {"12", 12}, {"08", 8}, {" 8", 8}, {"64", 64}, {"04", 4}, {"1:", 0}, {"6:", 0}, {"  ", 0},
        {"3 ", 0},  {"03", 0}, {"65", 0}, {"99", 0}, {"ab", 0}, {"00", 0}, {"-8", 0},
    };
    for (const auto &[stored, size] : cases) {
        SCOPED_TRACE(stored);
        TestPlatform p;
        QByteArray file = patched(vel::firstRunSettings(QLatin1Char('.')), 2 * kRec + kA + 41, stored);
        // The keypad bits are cleared and bit 24 set, so start-up opens the Binary keypad, whose
        // digits button shows the word size.
        file.replace(kRec + kL2, 4, le32((vel::FirstRunUnits::Options & ~(0x3F << 21)) | (1 << 24)));
        writeFile(p, file);
        frm_Ostrel w(p);
        ASSERT_FALSE(w.programEnded());
        EXPECT_TRUE(p.ui_.messages.empty());
        EXPECT_EQ(w.vp().KeypadId, vel::Keypad::Binary);
        // A size of 0 shows as 64 on the button.
        EXPECT_EQ(w.cmdDigits->text(), QStringLiteral("wrdsze(%1)").arg(size == 0 ? 64 : size));
    }
}

// A settings write on a device that takes no byte names the settings file
// and gives the reason the system gives (the full-disk test on a real file
// system sees "No space left on device"), and the file stays as it was.
TEST(SettingsFileTest, ASettingsWriteOnAFullDiskGivesTheSystemsReason)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const QByteArray before = fileOf(p);
    p.files_.diskFull = true;
    w.vp().DisplayMode = 1;
    // Yes answers the save question and OK the error after it. The load switch's error takes the
    // next OK.
    p.ui_.answers = {vel::Mb::Yes, vel::Mb::OK};
    w.mnuSave_Click();
    p.ui_.answers = {vel::Mb::OK};
    w.mnuLoad_Click();
    ASSERT_EQ(p.ui_.messages.size(), 3u);
    // Messages 1 and 2 are the two errors; message 0 is the save question.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(p.ui_.messages[i].title, QStringLiteral("Settings not saved!"));
        EXPECT_EQ(p.ui_.messages[i].text,
                  QStringLiteral("The settings could not be saved.\rThe file ") + pathOf(p) +
                      QStringLiteral(" could not be saved: ") + QString::fromLocal8Bit(std::strerror(EFBIG)) +
                      QLatin1Char('.'));
    }
    // A failed write leaves the file as it was.
    EXPECT_EQ(fileOf(p), before);
}

TEST(SettingsFileTest, SwitchesAndSavedSettingsSurviveARestart)
{
    TestPlatform first;
    // The tip window shown by the tip switch is closed at once.
    first.ui_.onModal = [](QDialog *) { return 0; }; // the tip window, closed by its close box
    std::map<QString, QString> store;
    {
        frm_Ostrel w(first);
        vel::VarPub &v = w.vp();
        w.mnuAOT_Click();
        w.mnuLoad_Click();
        w.mnuPosition_Click();
        w.mnuSkins_Click();
        w.mnuTip_Click();
        v.DisplayMode = 2;
        v.DisplayDigits = 5;
        v.UserDigits = 5;
        v.DegMode = false;
        v.GradMode = false;
        v.KeypadId = vel::Keypad::Binary;
        v.WordSize = 16;
        v.LastXBox = true;
        first.ui_.answers = {vel::Mb::Yes};
        w.mnuSave_Click();
        // The window moves after the save, and close writes this place.
        w.move(20, 30);
        w.close();
        EXPECT_TRUE(w.programEnded());
        // The platform's settings store, where the tip switch is kept, is carried to the next
        // start.
        store = first.settings_.values;
    }
    TestPlatform second(first.dataRoot());
    second.settings_.values = store;
    second.ui_.onModal = [](QDialog *) { return 0; };
    frm_Ostrel w(second);
    const vel::VarPub &v = w.vp();
    EXPECT_TRUE(w.mnuAOT->isChecked());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.mnuLoad->isChecked());
    EXPECT_TRUE(v.settings.AutoLoadProgram);
    EXPECT_TRUE(w.mnuPosition->isChecked());
    EXPECT_EQ(w.pos(), QPoint(20, 30));
    EXPECT_FALSE(w.mnuSkins->isChecked());
    EXPECT_TRUE(v.SkinsOff);
    EXPECT_TRUE(w.mnuTip->isChecked());
    EXPECT_FALSE(v.DegMode);
    EXPECT_EQ(v.WordSize, 16);
    // The Binary keypad shows its integers with 0 digits and keeps the
    // user's digits for the way out.
    EXPECT_TRUE(v.BinaryMode);
    // Bits 24 and 8 would give Binary with 5 digits. The Binary keypad shows 0 digits and keeps 5
    // as the user's count.
    EXPECT_EQ(v.DisplayDigits, 0);
    EXPECT_EQ(v.UserDigits, 5);
    EXPECT_TRUE(v.LastXBox);
    EXPECT_TRUE(v.DisplaySaved); // the Binary keypad was the start-up keypad
    EXPECT_TRUE(second.ui_.messages.empty());
    EXPECT_EQ(v.SavedDisplayMode, 2);
    // Going to Standard gives back 5 digits and the ENG format kept in SavedDisplayMode.
    w.mnuStd_Click();
    EXPECT_EQ(v.DisplayDigits, 5);
    EXPECT_EQ(v.DisplayMode, 2) << "leaving the Binary start-up keypad gives back the saved format";
}

TEST(SettingsFileTest, TipSwitchFollowsTheStoredChoice)
{
    for (const char *stored : {"0", "1", "junk"}) {
        TestPlatform p;
        p.ui_.onModal = [](QDialog *) { return 0; }; // the tip window, closed by its close box
        // The tip switch is read from the Options section's "Show Tips at Startup" value.
        p.settings_.setValue(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QString::fromLatin1(stored));
        frm_Ostrel w(p);
        // Only "1" checks the switch; "0" and "junk" leave it unchecked.
        EXPECT_EQ(w.mnuTip->isChecked(), QByteArray(stored) == "1") << stored;
        // Unchecking and checking again writes the switch.
        if (w.mnuTip->isChecked()) {
            // A checked switch clicked once writes "0".
            w.mnuTip_Click();
            EXPECT_EQ(p.settings_.value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), {}),
                      QStringLiteral("0"));
        }
        // A second click always checks the switch and writes "1".
        w.mnuTip_Click();
        EXPECT_TRUE(w.mnuTip->isChecked());
        EXPECT_EQ(p.settings_.value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), {}),
                  QStringLiteral("1"));
    }
}

TEST(SettingsFileTest, CommaLocaleReadsTheStoredTaxRate)
{
    RestoreLocale restore;
    // The German default locale gives the comma as decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestPlatform first;
    {
        frm_Ostrel w(first);
        // 44 is the character code of the comma.
        EXPECT_EQ(w.vp().DecimalSep, 44);
        EXPECT_EQ(w.cmdNumPad[10]->text(), QStringLiteral(","));
        // The first-run tax rate is written with the locale's comma as "7,75 ".
        EXPECT_EQ(textAt(fileOf(first), 2, kB, 48, 5), "7,75 ");
        EXPECT_DOUBLE_EQ(w.vp().settings.TaxRate, 7.75);
        // Saved as "6,5", it is read back at the next start as 6.5.
        w.SaveTaxRate(QStringLiteral("6,5"));
    }
    {
        TestPlatform again(first.dataRoot());
        frm_Ostrel w(again);
        EXPECT_DOUBLE_EQ(w.vp().settings.TaxRate, 6.5);
    }
    // A rate written with a full stop is read as the same rate.
    QByteArray f = fileOf(first);
    // The same field written with a full stop.
    f.replace(kRec + kB + 47, 5, "8.25 ");
    writeFile(first, f);
    TestPlatform third(first.dataRoot());
    frm_Ostrel w(third);
    EXPECT_DOUBLE_EQ(w.vp().settings.TaxRate, 8.25);
}

TEST(SettingsFileTest, UnloadThatCannotWriteTellsTheUserAndEnds)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const QByteArray before = fileOf(p);
    p.files_.diskFull = true;
    p.ui_.answers = {vel::Mb::OK};
    // Closing writes the position, which fails on the full disk: one message, the program still
    // ends, and the file is left as it was.
    w.close();
    EXPECT_TRUE(w.programEnded());
    ASSERT_EQ(p.ui_.messages.size(), 1u);
    EXPECT_EQ(p.ui_.messages[0].title, QStringLiteral("Settings not saved!"));
    EXPECT_EQ(fileOf(p), before);
}

TEST(SettingsFileTest, ExitEndsWithoutSavingThePosition)
{
    TestPlatform p;
    writeFile(p, fixture());
    frm_Ostrel w(p);
    w.move(1, 2);
    // Exit ends the program, and the close that follows writes nothing, so the file stays equal to
    // the fixture.
    w.mnuFileExit->trigger();
    EXPECT_TRUE(w.programEnded());
    w.close();
    EXPECT_EQ(fileOf(p), fixture());
}

// The owners' bits of each units word as the dialogs' defaults replaced
// them before the layout was written in one place: the masks derived from
// the layout are the same, for every bit and for words of several owners.
TEST(SettingsMergeTest, UnitsOwnerMasksComeFromTheLayout)
{
    struct Family {
        // which picks the field of the record: 2 for L1, 1 for L2 and 3 for the currency field C.
        int record, which;
        std::vector<std::pair<int, int>> owners; // first and last bit
    };
    const Family families[] = {
        {1, 2, {{0, 10}, {11, 22}, {23, 26}, {27, 30}}}, // UnitsWord
        {1, 1, {{0, 10}, {17, 23}, {24, 30}}},           // UnitsF3_1
        {1, 3, {{0, 15}}},                               // UnitsPW_1
        {3, 2, {{0, 3}, {6, 14}, {16, 30}}},             // UnitsF0_3
        {3, 1, {{0, 17}, {18, 24}, {25, 30}}},           // UnitsF3_3
    };
    // Inclusive bit mask from first to last, built in 64 bits. range(11, 22) is (2 << 22) - 1 =
    // 0x7FFFFF with the low 11 bits cleared, giving 0x7FF800.
    const auto range = [](int first, int last) { return int32_t(((uint64_t(2) << last) - 1) & ~((uint64_t(1) << first) - 1)); };
    QRandomGenerator random(7);
    for (const Family &f : families) {
        SCOPED_TRACE(testing::Message() << "record " << f.record << " field " << f.which);
        // The expected mask is the union of the whole owner ranges the bits touch. Bit 12 of the
        // units word gives range(11, 22).
        const auto expected = [&](int32_t bits) {
            int32_t mask = 0;
            for (const auto &[first, last] : f.owners)
                if (range(first, last) & bits)
                    mask |= range(first, last);
            return mask;
        };
        // Each single bit is checked, then 50 words from a seeded generator.
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(vel::unitsOwnerMask(f.record, f.which, int32_t(1u << b)), expected(int32_t(1u << b))) << "bit " << b;
        for (int n = 0; n < 50; ++n) {
            const int32_t bits = int32_t(random.generate());
            EXPECT_EQ(vel::unitsOwnerMask(f.record, f.which, bits), expected(bits)) << std::hex << bits;
        }
    }
    // Where no units word is kept the bits are their own mask.
    EXPECT_EQ(vel::unitsOwnerMask(2, 1, 0x1234), 0x1234);
    EXPECT_EQ(vel::unitsOwnerMask(1, 4, 0x1234), 0x1234);
}

TEST(SettingsFileTest, SaveUnitsDefaultReplacesOnlyTheDialogsGroups)
{
    TestPlatform p;
    frm_Ostrel w(p);
    const QByteArray before = fileOf(p);
    using namespace vel::FirstRunUnits;
    // The saved copy names a bit the field does not hold: subtracting it
    // would borrow from the groups below.
    const int32_t lvsMu = (1 << 2) | (1 << 5) | (1 << 8);
    // Record 1 L2 (UnitsF3_1) gets bits 0-10 replaced by the new bits and keeps the rest of the
    // first-run word. The returned value is the stored word.
    const vel::Value f = w.SaveUnitsDefault(1 << 1, lvsMu, 1, 1);
    EXPECT_EQ(f.number(), double((UnitsF3_1 & ~0x7FF) | lvsMu));
    EXPECT_EQ(i32At(fileOf(p), kL2), (UnitsF3_1 & ~0x7FF) | lvsMu);

    // The resonance word lives in the currency field.
    const int32_t resonance = (1 << 3) | (1 << 8) | (1 << 11) | (1 << 15);
    // Record 1 field 3 stores the word in C scaled by 10000 and returns the word unscaled.
    EXPECT_EQ(w.SaveUnitsDefault(UnitsPW_1, resonance, 1, 3).number(), double(resonance));
    EXPECT_EQ(i64At(fileOf(p), kC), int64_t(resonance) * 10000);

    // Ohm's law: bits 16-30 of record 3 L1; the other dialogs' bits stay.
    const int32_t ohms = (1 << 19) | (1 << 20) | (1 << 26) | (1 << 30);
    // Record 3 L1 keeps its low 16 bits and takes the new ones in bits 16-30.
    w.SaveUnitsDefault(1 << 17, ohms, 3, 2);
    EXPECT_EQ(i32At(fileOf(p), 2 * kRec), (UnitsF0_3 & 0xFFFF) | ohms);

    const QByteArray now = fileOf(p);
    // Field 4 names no units word: an empty value and no write.
    EXPECT_TRUE(w.SaveUnitsDefault(0, 1, 1, 4).isEmpty());
    EXPECT_EQ(fileOf(p), now);
    // None of these writes touched record 2.
    EXPECT_EQ(now.mid(kRec, kRec), before.mid(kRec, kRec));

    p.files_.diskFull = true;
    try {
        // A failed write throws a VbError with number 75.
        w.SaveUnitsDefault(0, 1, 3, 1);
        ADD_FAILURE() << "no error";
    } catch (const vel::VbError &e) {
        EXPECT_EQ(e.number(), 75);
    }
}

TEST(StartUpTest, WindowHeightRule)
{
    struct Case {
        int button, menu, dpi, height;
    };
    // The cases fit 5300 twips plus the caption button and the menu bar in pixels, at 1440 / dpi
    // twips a pixel. For 18 + 19 = 37 pixels at 96 dpi that is 5300 + 555 = 5855. At 120 dpi it is
    // 5300 + 444 = 5744. A menu of 21 counts twice and one of 27 three times. A total of exactly
    // 5900 is raised to 6200.
    const Case cases[] = {
        {18, 19, 96, 5855}, // 37 pixels of 15 twips
        {18, 21, 96, 6200}, // a menu bar of 21 counts twice
        {18, 27, 96, 6785}, // more than 26 three times
        {20, 20, 96, 6200}, // exactly 5900 becomes 6200
        {18, 19, 120, 5744},
    };
    for (const Case &c : cases) {
        TestPlatform p;
        p.screen_.captionButton = c.button;
        p.screen_.menu = c.menu;
        p.screen_.dpi = c.dpi;
        frm_Ostrel w(p);
        EXPECT_EQ(w.vp().FittedHeight, c.height) << c.button << " " << c.menu << " " << c.dpi;
    }
}

TEST(StartUpTest, LayoutFollowsTheScreensDotsPerInch)
{
    for (int dpi : {96, 120}) {
        TestPlatform p;
        p.screen_.dpi = dpi;
        frm_Ostrel w(p);
        // Any dpi other than 96 selects the large layout, with a five-line tape and 12-point fonts
        // instead of seven lines and 9 points.
        const bool large = dpi != 96;
        EXPECT_EQ(w.vp().LargeLayout, large);
        EXPECT_EQ(w.vp().tape.count(), large ? 5 : 7);
        EXPECT_EQ(w.vp().TapePadding, large ? 5 : 7);
        EXPECT_EQ(w.lstDisplayReg->font().pointSize(), large ? 12 : 9);
        EXPECT_EQ(w.txtXreg->font().pointSize(), large ? 12 : 9);
        if (large) {
            EXPECT_EQ(w.lstStack->font().pointSize(), 12);
        }
    }
}

TEST(StartUpTest, ActivationRestoresTheDisplayFormatChosen)
{
    TestPlatform p;
    frm_Ostrel w(p);
    // optFix[2] picks format 2, which activation must bring back.
    w.optFix[2]->click();
    w.Form_Deactivate();
    w.vp().DisplayMode = 0; // a key changed it while another window was active
    w.Form_Activate();
    EXPECT_TRUE(w.vp().WindowActivated);
    EXPECT_EQ(w.vp().DisplayMode, 2);
    EXPECT_TRUE(w.optFix[2]->isChecked());
}

TEST(StartUpTest, RegisterNamesAndStackStartEmpty)
{
    TestPlatform p;
    frm_Ostrel w(p);
    // A fresh start names the slots by register number: slot 3 is "12  " and slot 0 is "23  ".
    EXPECT_EQ(w.vp().MemRegName[3], QStringLiteral("12  "));
    EXPECT_EQ(w.vp().MemRegName[0], QStringLiteral("23  "));
    // One entry on the stack leaves the stack buttons disabled.
    EXPECT_EQ(w.calc().depth(), 1);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_FALSE(w.cmdXchgY->isEnabled());
    EXPECT_FALSE(w.cmdLastx->isEnabled());
}

TEST(StartUpTest, FileMenuHoldsTheSwitchesInOrder)
{
    TestPlatform p;
    frm_Ostrel w(p);
    QStringList names;
    // Separators are shown as "-".
    for (QAction *a : w.mnuFile->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("mnuTip mnuAOT mnuLoad mnuPosition mnuSkins - mnuCopy mnuPaste mnuPrint - mnuWeb "
                             "mnuVersion - mnuHelp mnuAbout - mnuSave mnuSaveTape mnuSaveMem - mnuTape mnuRetMem "
                             "mnuProgram - mnuFileExit"));
    w.vp().MemoryArrayMode = true;
    // Opening the File menu disables the skins switch in the memory-array view and enables it
    // again outside it.
    w.mnuFile_Click();
    EXPECT_FALSE(w.mnuSkins->isEnabled());
    w.vp().MemoryArrayMode = false;
    w.mnuFile_Click();
    EXPECT_TRUE(w.mnuSkins->isEnabled());
    // A click on a checked item runs its procedure with the state it had.
    w.mnuLoad->trigger();
    EXPECT_TRUE(w.mnuLoad->isChecked());
    EXPECT_EQ(textAt(fileOf(p), 2, kA, 11, 1), "S");
}

TEST(StartUpTest, ToggleTopMostDropsAndRestoresInPairs)
{
    TestPlatform p;
    frm_Ostrel w(p);
    // Two toggles without always-on-top leave the flag off.
    w.ToggleTopMost();
    w.ToggleTopMost();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.mnuAOT_Click();
    w.move(50, 60);
    // With always-on-top on, the first toggle drops the flag and the second restores it, and the
    // window keeps its place.
    w.ToggleTopMost();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.ToggleTopMost();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.pos(), QPoint(50, 60));
}

TEST(SettingsFileTest, ClosingWhileMinimizedKeepsThePositionReadAtStartUp)
{
    TestPlatform p;
    writeFile(p, fixture());
    frm_Ostrel w(p);
    w.move(30, 40);
    w.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(w.isMinimized());
    w.close();
    // A minimized window writes the fixture's position, not x 30, y 40.
    EXPECT_EQ(textAt(fileOf(p), 3, kB, 1, 12), "01500 003000");
}

/*
 * Checks the base-number helpers against tables of input and expected output: the plain
 * converters, Real2Bin under each entry base, readBaseNumber's value and wide flag, and
 * cutToWordSize at several word sizes. Each table row runs under SCOPED_TRACE, so a failure names
 * its own case. Real2Bin and cutToWordSize read host state (EntryBase and WordSize), so their
 * tests build a fresh FakeHost for each row. That way no row's setting can carry into the next.
 */
#include "support/fake_host.h"
#include "core/basenum.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

using namespace vel;
using vel::test::FakeHost;

namespace {

TEST(BaseConversions, Table)
{
    FakeHost h;
    // Every conversion runs while the array is being initialized, before any check, so got already
    // holds each result and the loop only compares.
    struct Case {
        const char *name;
        QString got, want;
    } cases[] = {
        {"Bin2Hex 101", Bin2Hex(h, QStringLiteral("101")), QStringLiteral("5")},
        {"Bin2Hex 9 bits", Bin2Hex(h, QStringLiteral("100000000")), QStringLiteral("100")},
        {"Hex2Bin 0F", Hex2Bin(h, QStringLiteral("0F")), QStringLiteral("1111")},
        {"Hex2Bin 0", Hex2Bin(h, QStringLiteral("0")), QStringLiteral("0")},
        {"Hex2Bin lower case", Hex2Bin(h, QStringLiteral("f")), QStringLiteral("0")},
        {"Dec2Oct 8", Dec2Oct(h, QStringLiteral("8")), QStringLiteral("10")},
        {"Dec2Oct 0", Dec2Oct(h, QStringLiteral("0")), QStringLiteral("0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
    // ExceedsWord64 is checked at the edge. 18446744073709551615 is 2^64−1 and fits, while one
    // more does not. A text starting with # is expected to count as exceeding. Leading zeros and a
    // fraction of .49 do not push the maximum over.
    EXPECT_FALSE(ExceedsWord64(QStringLiteral("18446744073709551615")));
    EXPECT_TRUE(ExceedsWord64(QStringLiteral("18446744073709551616")));
    EXPECT_TRUE(ExceedsWord64(QStringLiteral("#1b")));
    EXPECT_FALSE(ExceedsWord64(QStringLiteral("0000000000000000000000018446744073709551615.49")));
}

TEST(BaseConversions, Real2BinByBase)
{
    struct Case {
        const char *text, *base, *want; // want nullptr: error
        int error = 0;
    } cases[] = {
        {"1E+15", "h", "38D7EA4C68000"},
        {"2E+19", "h", nullptr, ErrOverflow},
        {"18446744073709551616", "b", nullptr, ErrOverflow},
        {"123456789012.345", "d", "123456789012"},
        {"255", "o", "377"},
        // A decimal base number is a whole, non-negative number like the others.
        {"7.5", "d", "8"},
        {"-5", "d", nullptr, ErrIllegalCall},
        {"-5", "h", nullptr, ErrIllegalCall},
        {"-5", "b", nullptr, ErrIllegalCall},
        // By the exact value the text writes, whatever its length or form; a tie to even.
        {"112589990684262.49999", "d", "112589990684262"},
        {"3.1415926535897932384", "b", "11"},
        {"1234567890122.50", "d", "1234567890122"},
        {"1234567890123.50", "d", "1234567890124"},
        {"18446744073709551614.5", "d", "18446744073709551614"},
        {"18446744073709551615.4", "h", "FFFFFFFFFFFFFFFF"},
        {"1.8446744073709551615E19", "h", "FFFFFFFFFFFFFFFF"},
        {"18446744073709551615.5", "d", nullptr, ErrOverflow},
        {"1E+21", "o", nullptr, ErrOverflow},
        {"-112589990684262.49999", "d", nullptr, ErrIllegalCall},
        {"-0.5", "d", "0"},
    };
    // A row expecting text keeps error at 0, so an unexpected throw fails the number check.
    // ASSERT_TRUE(c.want) fails a row that should have thrown but returned, and prints what came
    // back.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.base);
        // A fresh host for each row, because EntryBase is set on it and picks the base of the
        // result: 255 under "o" gives 377.
        FakeHost h;
        h.state.base.EntryBase = QString::fromLatin1(c.base);
        try {
            const QString got = Real2Bin(h, QString::fromLatin1(c.text));
            ASSERT_TRUE(c.want) << got.toStdString();
            EXPECT_EQ(got, QString::fromLatin1(c.want));
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// A base number is its value: leading zeros do not count, decimal digits are
// read exactly at any length, and the low word is kept past 64 bits.
TEST(BaseConversions, ReadBaseNumber)
{
    // max is 2^64−1, the largest low word. Rows whose value passes it expect wide set and only the
    // low 64 bits kept. For example, 18446744073709551621 is 2^64+5, so low is 5.
    const unsigned long long max = ~0ull;
    struct Case {
        QString text;
        bool valid;
        unsigned long long low = 0;
        bool wide = false;
    } cases[] = {
        {QStringLiteral("#0012h"), true, 0x12},
        {QLatin1Char('#') + QString(72, QLatin1Char('0')) + QStringLiteral("11b"), true, 3},
        {QStringLiteral("#FFFFFFFFFFFFFFFFh"), true, max},
        {QStringLiteral("#18446744073709551615d"), true, max},
        {QStringLiteral("#1777777777777777777777o"), true, max},
        {QStringLiteral("#10000000000000000h"), true, 0, true},
        {QStringLiteral("#18446744073709551621d"), true, 5, true},
        {QStringLiteral("#100000000000000000000000000000000h"), true, 0, true},
        // 12345678901234567890123456789 = 0x27E41B3246BEC9B16E398115
        {QStringLiteral("#12345678901234567890123456789d"), true, 0x46BEC9B16E398115ull, true},
        {QStringLiteral("#d"), true, 0},
        {QStringLiteral("#2b"), false},
        {QStringLiteral("#9o"), false},
        {QStringLiteral("#Ad"), false},
        {QStringLiteral("#ffh"), false},
        {QStringLiteral("#1.5h"), false},
        {QStringLiteral("#12"), false},
        {QStringLiteral("12b"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        const std::optional<BaseValue> v = readBaseNumber(c.text);
        // Low and wide are checked only for valid rows. "#d" with no digits counts as valid, with
        // value 0.
        ASSERT_EQ(v.has_value(), c.valid);
        if (!v)
            continue;
        EXPECT_EQ(v->low, c.low);
        EXPECT_EQ(v->wide, c.wide);
    }
}

// Cut to the word: below 64 bits any length is cut to its low bits; at 64
// bits the value stands, without leading zeros, with no digits read as 0.
TEST(BaseConversions, CutToWordSize)
{
    struct Case {
        float wordSize;
        const char *text, *cut;
    } cases[] = {
        {8, "#12345678901234567890123456789d", "#21d"},
        {8, "#100000000000000000000000000000001h", "#1h"},
        {12, "#0012h", "#12h"},
        {8, "#d", "#0d"},
        {64, "#d", "#0d"},
        {64, "#b", "#0b"},
        {64, "#0012h", "#12h"},
        {64, "#00000000000000000000000000000001715270302211564113563o", "#1715270302211564113563o"},
        {64, "#000b", "#0b"},
        {0, "#FFFFFFFFFFFFFFFFh", "#FFFFFFFFFFFFFFFFh"},
    };
    for (const Case &c : cases) {
        // At 8 bits the low byte is kept. The 29-digit decimal row has low byte 0x15 (see the hex
        // in the earlier test), which is 21, so it cuts to "#21d".
        SCOPED_TRACE(std::to_string(int(c.wordSize)) + " bits: " + c.text);
        FakeHost h;
        h.state.WordSize = c.wordSize;
        EXPECT_EQ(cutToWordSize(h, QString::fromLatin1(c.text)), QString::fromLatin1(c.cut));
    }
}

} // namespace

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
    EXPECT_FALSE(ExceedsWord64(QStringLiteral("18446744073709551615")));
    EXPECT_TRUE(ExceedsWord64(QStringLiteral("18446744073709551616")));
    EXPECT_TRUE(ExceedsWord64(QStringLiteral("#1b")));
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.base);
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

} // namespace

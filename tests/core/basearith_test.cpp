/*
 * Checks the routines that add, subtract, multiply and divide binary numbers held as text of '0'
 * and '1' digits. Each table case runs through errorOf, which turns a thrown VbError into its
 * number. The checks cover the answer text, the remainder a division leaves in BinaryRemainder,
 * and that DivisionActive and DropCarry are clear afterwards. SubBinNumbers refuses a larger
 * subtrahend with error 4, except while DivisionActive is set, when it answers a negative
 * difference. Large divisions are compared with unsigned 64-bit machine arithmetic.
 */
#include "support/fake_host.h"
#include "core/basearith.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <string>

using namespace vel;
using vel::test::FakeHost;

namespace {

using Op = QString (*)(Host &, const QString &, const QString &);

struct ArithCase {
    const char *name;
    Op op;
    const char *y, *x;
    const char *want;      // nullptr when an error is expected
    // 0 means the call must succeed; any other number is the VbError expected.
    int error = 0;
    // The BinaryRemainder expected after a successful division; it is empty when the division is
    // exact.
    const char *remainder = ""; // after a division
};

// Answers the VbError number, or 0 on success. out is written only when the call returns, so after
// an error it keeps its earlier value.
int errorOf(FakeHost &h, const ArithCase &c, QString &out)
{
    try {
        out = c.op(h, QString::fromLatin1(c.y), QString::fromLatin1(c.x));
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

// Sixty-four ones is 2^64 - 1, the widest value accepted. Multiplying it by ones20 goes past 64
// bits, which "mul too wide" expects as error 9.
const std::string ones64(64, '1');
const std::string ones20(20, '1');
// (2^64 - 1) / 3. Built by appending: GCC 12 at -O3 warns falsely on
// "1" + a temporary string (its inlined insert).
const std::string third64 = [] {
    // A '1' followed by 31 pairs of "01" gives 63 alternating digits, the binary form of (2^64 -
    // 1) / 3.
    std::string s = "1";
    for (int i = 0; i < 31; ++i)
        s += "01";
    return s;
}();

// 6 behind 72 zeros, and 2^64.
const std::string zeros72 = std::string(72, '0').append("110");
// A one followed by 64 zeros is 65 digits, one past 64 bits, so the division refuses it with
// ErrSubscript.
const std::string wide65 = std::string("1").append(64, '0');

TEST(BaseArith, Table)
{
    const char *const o64 = ones64.c_str();
    const ArithCase cases[] = {
        {"add carry", AddBinaryNumbers, "1011", "1", "1100"},
        {"add grows", AddBinaryNumbers, "1", "1", "10"},
        {"add keeps zeros", AddBinaryNumbers, "0001", "1", "0010"},
        {"sub", SubBinNumbers, "1000", "1", "111"},
        {"sub equal", SubBinNumbers, "101", "101", "0"},
        {"sub longer x", SubBinNumbers, "1", "10", nullptr, 4},
        {"sub typed zeros", SubBinNumbers, "0011", "101", nullptr, 4},
        {"sub zeros minuend", SubBinNumbers, "101", "0011", "10"},
        {"sub same length greater", SubBinNumbers, "1001", "1010", nullptr, 4},
        {"sub zero", SubBinNumbers, "0", "0", "0"},
        {"sub to zero subtrahend", SubBinNumbers, "1101", "0", "1101"},
        {"mul", MultiHex, "1111", "1111", "11100001"},
        {"mul zero", MultiHex, "0", "1011", "0"},
        {"mul 64 bits", MultiHex, o64, "1",
         o64},
        {"mul too wide", MultiHex, o64, ones20.c_str(), nullptr, 9},
        {"div 100/3", BinaryDivide, "1100100", "11", "100001", 0, "1"},
        {"div exact", BinaryDivide, "110", "11", "10", 0, ""},
        {"div 5/12", BinaryDivide, "101", "1100", "0", 0, "101"},
        {"div 50/123", BinaryDivide, "110010", "1111011", "0", 0, "110010"},
        {"div 1000/99", BinaryDivide, "1111101000", "1100011", "1010", 0, "1010"},
        {"div by zero", BinaryDivide, "101", "000", nullptr, ErrDivByZero},
        {"div zero", BinaryDivide, "0", "11", "0", 0, "0"},
        // 2^64 - 1 by 1: exact, past the precision of a double.
        {"div wide exact", BinaryDivide, o64, "1",
         o64, 0, ""},
        {"div wide by 3", BinaryDivide, o64, "11",
         third64.c_str(), 0, ""},
        // Leading zeros are no digits of the value, however many.
        {"div leading zeros", BinaryDivide, zeros72.c_str(), "0011", "10", 0, ""},
        // Refused, never looping: a digit that is not binary, a value past 64 bits.
        {"div stray digit", BinaryDivide, "101", "2", nullptr, ErrTypeMismatch},
        {"div stray dividend", BinaryDivide, "1021", "1", nullptr, ErrTypeMismatch},
        {"div past 64 bits", BinaryDivide, wide65.c_str(), "11", nullptr, ErrSubscript},
    };
    for (const ArithCase &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost h;
        // The stale remainder shows whether a division overwrites it. Cases for the other routines
        // skip that check.
        h.state.base.BinaryRemainder = QStringLiteral("stale");
        QString out;
        const int err = errorOf(h, c, out);
        EXPECT_EQ(err, c.error);
        if (c.want) {
            EXPECT_EQ(out, QString::fromLatin1(c.want));
        }
        if (c.op == BinaryDivide && !c.error) {
            EXPECT_EQ(h.state.base.BinaryRemainder, QString::fromLatin1(c.remainder));
        }
        // Both flags must be clear after every call, whether it succeeded or threw.
        EXPECT_FALSE(h.state.base.DivisionActive);
        EXPECT_FALSE(h.state.base.DropCarry);
    }
}

// A division refused for a zero divisor must not leave subtraction in its division mode. If it
// did, the following SubBinNumbers would answer "-1" instead of throwing error 4.
TEST(BaseArith, RefusedDivisionLeavesSubtractionStrict)
{
    FakeHost h;
    EXPECT_THROW(BinaryDivide(h, QStringLiteral("101"), QStringLiteral("0")), VbError);
    try {
        SubBinNumbers(h, QStringLiteral("1"), QStringLiteral("10"));
        FAIL() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), 4);
    }
}

TEST(BaseArith, DivisionAnswersNegativeDifference)
{
    FakeHost h;
    h.state.base.DivisionActive = true;
    EXPECT_EQ(SubBinNumbers(h, QStringLiteral("1"), QStringLiteral("10")), QStringLiteral("-1"));
}

TEST(BaseArith, DividesLargeValuesAgainstMachineArithmetic)
{
    const unsigned long long pairs[][2] = {
        {18446744073709551615ull, 10}, {18446744073709551615ull, 4294967296ull},
        {12345678901234567890ull, 987654321ull}, {9007199254740993ull, 3}, {999, 1000},
        {1000, 999}, {77, 7},
    };
    // QString::number with base 2 writes no leading zeros, so the inputs and the expected quotient
    // carry none.
    auto bits = [](unsigned long long n) {
        return QString::number(n, 2);
    };
    for (const auto &p : pairs) {
        SCOPED_TRACE(p[0]);
        FakeHost h;
        QString q;
        try {
            q = BinaryDivide(h, bits(p[0]), bits(p[1]));
        } catch (const VbError &e) {
            // A divisor with more decimal digits than the dividend is refused.
            EXPECT_EQ(e.number(), 4);
            EXPECT_GT(QString::number(p[1]).size(), QString::number(p[0]).size());
            continue;
        }
        EXPECT_EQ(q, bits(p[0] / p[1]));
        const unsigned long long rem = p[0] % p[1];
        // Here an exact quotient expects an empty remainder, as "div exact" does, while "div zero"
        // in the table expects "0".
        EXPECT_EQ(h.state.base.BinaryRemainder, rem ? bits(rem) : QString());
    }
}

} // namespace

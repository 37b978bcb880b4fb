// The Digits key on the engine: the count from the entry or x, the word size
// on the Binary keypad, and the refusals.
#include "support/engine_fixture.h"

namespace vel::test {
namespace {

class Digits : public EngineTest {
protected:
    TestPlatform &platform = h.testPlatform();
    Digits() { h.platformMessages = true; }
    Message refused(const QString &typed)
    {
        platform.ui_.answers.push_back(Mb::OK);
        type(typed);
        EXPECT_FALSE(calc.digits());
        return platform.ui_.takeMessage();
    }
};

TEST_F(Digits, TheCountComesFromTheEntryOrX)
{
    type(QStringLiteral("4"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_EQ(v.UserDigits, 4);
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(entries(), 0);

    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_EQ(entries(), 1) << "x leaves the stack";
    EXPECT_EQ(v.XReg.toDouble(), 7.0);
    EXPECT_FALSE(calc.entering());

    const Message m = refused(QStringLiteral("13"));
    EXPECT_EQ(m.text, QStringLiteral("0 to 12 only for this function"));
    EXPECT_EQ(m.title, QStringLiteral("Out of Range!"));
    EXPECT_EQ(m.icon(), Mb::Critical);
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_TRUE(entry().isEmpty()) << "the typed count is consumed";
}

TEST_F(Digits, AnEmptyStackAsksForANumber)
{
    platform.ui_.answers.push_back(Mb::OK);
    EXPECT_FALSE(calc.digits());
    const Message m = platform.ui_.takeMessage();
    EXPECT_EQ(m.text, QStringLiteral("Please enter a number."));
    EXPECT_EQ(m.title, QStringLiteral("Nothing to do!"));
    EXPECT_EQ(v.DisplayDigits, 2);
}

TEST_F(Digits, OnTheBinaryKeypadTheWordSize)
{
    v.BinaryMode = true;
    type(QStringLiteral("8"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.WordSize, 8.0f);
    EXPECT_EQ(v.DisplayDigits, 2);
    for (const char *bad : {"3", "65"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(refused(QString::fromLatin1(bad)).text, QStringLiteral("4 to 64 only for this function"));
        EXPECT_EQ(v.WordSize, 8.0f);
    }
}

} // namespace
} // namespace vel::test

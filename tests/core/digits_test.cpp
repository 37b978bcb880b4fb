// The Digits key on the engine: the count from the entry or x, the word size
// on the Binary keypad, and the refusals.
#include "support/engine_fixture.h"

#include <cmath>

namespace vel::test {
namespace {

// Message boxes go to the scripted platform. refused queues one OK, types the text, expects
// digits() to fail and returns the single box raised.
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
    // A typed count is taken from the entry and consumed. It sets both DisplayDigits and
    // UserDigits and adds no entry.
    type(QStringLiteral("4"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.DisplayDigits, 4);
    EXPECT_EQ(v.UserDigits, 4);
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_EQ(entries(), 0);

    // With nothing typed the count is x: 3 leaves the stack, 7 becomes x again, and no number is
    // being entered afterwards.
    enter(QStringLiteral("7"));
    enter(QStringLiteral("3"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.DisplayDigits, 3);
    EXPECT_EQ(entries(), 1) << "x leaves the stack";
    EXPECT_EQ(v.XReg.toDouble(), 7.0);
    EXPECT_FALSE(calc.entering());

    // 13 is past the 0 to 12 limit, so the count stays 3 while the typed 13 is still cleared.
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
    // 2 is the fixture's starting count, untouched by the refusal.
    EXPECT_EQ(v.DisplayDigits, 2);
}

TEST_F(Digits, OnTheBinaryKeypadTheWordSize)
{
    v.BinaryMode = true;
    type(QStringLiteral("8"));
    EXPECT_TRUE(calc.digits());
    EXPECT_EQ(v.WordSize, 8.0f);
    // On the Binary keypad the count goes to WordSize instead, and DisplayDigits keeps its 2.
    EXPECT_EQ(v.DisplayDigits, 2);
    // 3 and 65 fall just outside 4 to 64, one on each side.
    for (const char *bad : {"3", "65"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(refused(QString::fromLatin1(bad)).text, QStringLiteral("4 to 64 only for this function"));
        EXPECT_EQ(v.WordSize, 8.0f);
    }
}

// A text that is no number (one Enter refused and kept to be mended) gets
// the key's own refusal, and stays in the box; the count and the stack stay.
TEST_F(Digits, ATextThatIsNoNumberStaysInTheBox)
{
    const struct {
        bool binary;
        const char *typed;
        const char *message;
        const char *title;
    } cases[] = {
        {false, "1e400", "0 to 12 only for this function", "Out of Range!"},
        {false, "25e-", "Please enter a number.", "Nothing to do!"},
        {false, ".", "Please enter a number.", "Nothing to do!"},
        {true, "1e400", "4 to 64 only for this function", "Out of Range!"},
        {true, "#12", "Please enter a number.", "Nothing to do!"},
    };
    // Each row types a text and presses Enter, which refuses it and keeps it in the box. Digits
    // then runs with nothing more typed.
    enter(QStringLiteral("5"));
    const float wordSize = v.WordSize;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        v.BinaryMode = c.binary;
        const QString typed = QString::fromLatin1(c.typed);
        platform.ui_.answers.push_back(Mb::OK);
        type(typed);
        calc.enter();
        // Enter's box is taken before refused queues its answer, so each takeMessage sees exactly
        // one box.
        platform.ui_.takeMessage(); // Enter's refusal
        const Message m = refused(QString());
        EXPECT_EQ(m.text, QString::fromLatin1(c.message));
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(entry(), typed);
        EXPECT_TRUE(calc.entering());
        EXPECT_EQ(v.DisplayDigits, 2);
        EXPECT_EQ(v.WordSize, wordSize);
        EXPECT_EQ(stack(), std::vector<double>{5});
        // escape drops the kept text, so the next row starts with an empty box over the single
        // entry 5.
        calc.escape();
    }
}

// Every path of both keys: a count typed or taken from x, taken or refused.
// A refused count leaves the stack as it was; a typed one is consumed.
struct DigitsCase {
    const char *name;
    bool binary;
    const char *typed; // nothing typed: the count is x
    double x;
    bool taken;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const DigitsCase &c, std::ostream *os)
{
    *os << c.name;
}

// Built on the Digits fixture, so message boxes still go to the scripted platform.
class DigitsPaths : public Digits, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(DigitsPaths, ARefusedCountLeavesTheStackAsItWas)
{
    const DigitsCase &c = GetParam();
    v.BinaryMode = c.binary;
    // WordSize 64 makes the unchanged binary count known for refused rows: 64.
    v.WordSize = 64;
    enter(QStringLiteral("5"));
    // A negative x is typed as its magnitude and its sign changed before Enter, so -1 types 1 and
    // then changes sign.
    type(QString::number(std::fabs(c.x)));
    if (c.x < 0)
        calc.changeSign();
    calc.enter();
    const QString typed = QString::fromLatin1(c.typed);
    if (!typed.isEmpty())
        type(typed);
    // before is taken after any count is typed. A typed count must leave the stack equal to it,
    // and a count from x must remove x.
    const std::vector<double> before = stack();
    const int lines = v.tape.count();
    if (!c.taken)
        platform.ui_.answers.push_back(Mb::OK);
    EXPECT_EQ(calc.digits(), c.taken);
    const int count = c.binary ? int(v.WordSize) : v.DisplayDigits;
    EXPECT_TRUE(entry().isEmpty()) << "the typed text is consumed";
    EXPECT_EQ(v.tape.count(), lines);
    if (c.taken) {
        // A count from x is int(c.x), so X4 sets 4 display digits and WordSizeX16 a 16-bit word.
        EXPECT_EQ(count, typed.isEmpty() ? int(c.x) : typed.toInt());
        std::vector<double> after = before;
        if (typed.isEmpty())
            after.pop_back();
        EXPECT_EQ(stack(), after);
        EXPECT_EQ(v.XReg.toDouble(), after.back());
        return;
    }
    EXPECT_EQ(platform.ui_.takeMessage().text, c.binary ? QStringLiteral("4 to 64 only for this function")
                                                        : QStringLiteral("0 to 12 only for this function"));
    EXPECT_EQ(count, c.binary ? 64 : 2) << "the count is unchanged";
    EXPECT_EQ(stack(), before);
    EXPECT_EQ(v.XReg.toDouble(), c.x);
    EXPECT_EQ(y(), 5.0);
    // The next Enter pushes a new entry above x, not in its place.
    enter(QStringLiteral("8"));
    EXPECT_EQ(stack(), (std::vector<double>{5, c.x, 8}));
}

// The last argument turns each case's name into its test name. The ten cases cover a typed count
// and a count from x, taken and refused, on both keys, including an x below zero and a word size
// below 4.
INSTANTIATE_TEST_SUITE_P(
    BothKeys, DigitsPaths,
    ::testing::Values(DigitsCase{"TypedCount", false, "4", 7, true}, DigitsCase{"Typed13", false, "13", 7, false},
                      DigitsCase{"X4", false, "", 4, true}, DigitsCase{"X20", false, "", 20, false},
                      DigitsCase{"XMinus1", false, "", -1, false}, DigitsCase{"WordSizeTyped", true, "16", 7, true},
                      DigitsCase{"WordSizeTyped65", true, "65", 7, false},
                      DigitsCase{"WordSizeX16", true, "", 16, true}, DigitsCase{"WordSizeX99", true, "", 99, false},
                      DigitsCase{"WordSizeX3", true, "", 3, false}),
    [](const ::testing::TestParamInfo<DigitsCase> &i) { return std::string(i.param.name); });

} // namespace
} // namespace vel::test

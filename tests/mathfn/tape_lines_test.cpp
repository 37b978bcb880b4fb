#include "core/formatter.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

using namespace vel;
using vel::test::FakeHost;

// The running-tape layout of one entry, from its display text and label.
TEST(TapeEntryLines, LabelBesideOrUnderTheNumber)
{
    struct Case {
        const char *label;
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", "12.50", {"12.50"}},
        {"ln(x)", "0.69", {"ln(x)              0.69"}},
        // A number of 20 characters or more leaves the label a line of its own.
        {"ohm", "1.2345678901234e+100", {"1.2345678901234e+100", "ohm                    "}},
        {"", "#1010b", {"#1010b"}},
        // Binary digits in groups of eight, broken after column 12.
        {"", "#111100001111000011110000b", {"#11110000 11110000 ", "11110000b"}},
        // A label never touches its value: one with no room for a blank goes whole below it.
        {"(\" \xED) #21", "1.590000000e-01", {"1.590000000e-01", "(\" \u00ED) #21              "}},
        {"A(sect)", "7.853981634e-01", {"A(sect) 7.853981634e-01"}},
        {"x", "-1,234,567.123 456 79", {"x -1,234,567.123 456 79"}},
        {"x", "-12,345,678.123 456 78", {"-12,345,678.123 456 78", "x                      "}},
        {"Paste", "#1010101010101010101010101010101010101010101010101010101010101010b",
         {"#10101010 10101010 ", "10101010 10101010 ", "10101010 10101010 ", "10101010 10101010b", "Paste                  "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tapeEntryLines(QString::fromLatin1(c.text), QString::fromLatin1(c.label)), c.lines) << c.text;
}

// A dialog's "&Add to Xreg" row reaches the stack and the tape with its label.
TEST(TapeEntryLines, DialogRowsPostedThroughTheHost)
{
    FakeHost h;
    h.state.DisplayDigits = 3;
    h.calc().push(Value(1500.0), QStringLiteral("Hz"));
    h.calc().push(Value(0.047), QStringLiteral("uF"));
    ASSERT_EQ(h.tape.count(), 2);
    // A window's value is written in the user's format, as a recalled line is.
    EXPECT_EQ(h.tape.line(0), QStringLiteral("Hz            1,500.000"));
    EXPECT_EQ(h.tape.line(1), QStringLiteral("uF                0.047"));
    EXPECT_EQ(h.engine.depth(), 3);
    EXPECT_EQ(h.state.XReg.toDouble(), 0.047);
    EXPECT_EQ(h.engine.stack().y.toDouble(), 1500.0);
    EXPECT_EQ(h.state.DisplayMode, 0);
}

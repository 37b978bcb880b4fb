// Copy and Paste of x through the clipboard, on the engine.
#include "calc/clipboard.h"
#include "data_fixture.h"

namespace vel::test {
namespace {

// Short names for the fake clipboard's content and the two commands: copy passes the engine state
// and clipboard to copyX, and paste hands the current content to calc.paste.
class ClipboardTest : public DataTest {
protected:
    QString &clip() { return platform.clipboard_.content; }
    void copy() { copyX(v, calc, platform.clipboard_); }
    void paste() { calc.paste(clip()); }
};

TEST_F(ClipboardTest, CopyPutsXAsPlainText)
{
    struct Case {
        Value x;
        const char *text;
    };
    const Case cases[] = {
        {Value(1.0 / 3.0), "0.333333333333333"}, // the double, not the shown text
        {Value(1.5e-7), "1.5E-07"},
        {Value(QStringLiteral("12.50")), "12.50"}, // a typed entry as typed
        {Value(QStringLiteral("#FFh")), "#FFh"},
        {Value(QString()), "4"}, // emptied by a key that entered its results itself: x is the top entry
    };
    // One entry of 4 is made first for two reasons. It gives the empty-x row a top entry to copy.
    // It also gives entries and tape lines a count that each copy must leave unchanged.
    enter(QStringLiteral("4"));
    const int lines = v.tape.count();
    for (const Case &c : cases) {
        v.XReg = c.x;
        // The clipboard is set to a marker before each copy, so a copy that wrote nothing shows as
        // "old" rather than as the previous row's text.
        clip() = QStringLiteral("old");
        copy();
        EXPECT_EQ(clip(), QString::fromLatin1(c.text));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v.tape.count(), lines);
    }
    // With the stack cleared and x empty there is nothing to copy, and the clipboard is expected
    // to end up empty.
    calc.clearStack();
    v.XReg = Value();
    copy();
    EXPECT_EQ(clip(), QString());
}

TEST_F(ClipboardTest, PasteEntersANumberOrBaseNumberLabelledPaste)
{
    struct Case {
        const char *clip;
        const char *entered;
    };
    // Surrounding blanks and line ends are trimmed, and base numbers lose leading zeros ("#0A9Fh"
    // enters as "#A9Fh"). Plain numbers otherwise enter as the text they were.
    const Case cases[] = {
        {"12.5", "12.5"}, {"-3e-4", "-3e-4"}, {"7", "7"}, {"#FFh", "#FFh"}, {" 2.25\n", "2.25"},
        {"#1010b", "#1010b"}, {"#777o", "#777o"}, {"#99d", "#99d"}, {"#0A9Fh\r\n", "#A9Fh"},
        // as typed and closed by Return: a capital letter closes, hex digits alone are hexadecimal
        {"#FFH", "#FFh"}, {"#17O", "#17o"}, {"#FF", "#FFh"}, {"#h", "#0h"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = entries();
        clip() = QString::fromLatin1(c.clip);
        paste();
        EXPECT_EQ(entries(), before + 1);
        // values is indexed with depth − 1, the top of the stack.
        EXPECT_EQ(calc.stack().values[size_t(calc.depth() - 1)], Value(QString::fromLatin1(c.entered)));
        EXPECT_EQ(calc.stack().lastX, Value(QString::fromLatin1(c.entered)));
        EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Paste"))) << lastLine().toStdString();
        EXPECT_TRUE(entry().isEmpty());
    }
}

// The refusal text for a base number past a 64-bit word, shared by the rows that overflow it.
const QString kRangeText = QStringLiteral("Number outside of range (#0b to #1111.... (64 TOTAL) ....1111b)");
const QString kCapitals = QStringLiteral(
    "Hex digits are typed as capitals: A to F.\r\nThe keys a, b and d keep their meanings: b and d close the "
    "number as binary or decimal, and a adds once a letter has closed the number.");

// A text the entry cannot take is refused with a message: one that is no
// number says what Paste takes; a number the entry would refuse gets the
// message typing it and Return gets. Nothing changes.
TEST_F(ClipboardTest, RejectedPasteLeavesEverythingAsItWas)
{
    // A binary number of 10000 digits, far past any word, checks that a very long text still gets
    // the range message.
    const QString ones(10000, QLatin1Char('1'));
    const QString noNumber = QStringLiteral("The clipboard holds no number.\r\nPaste takes one number, such as 12.5 "
                                            "or -3e-4, or one base number, such as #FFh.");
    const QString overflow = QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    const QString hexOnly = QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!");
    struct Case {
        QString text;
        QString message;
        // The title depends on the kind of refusal. Text that is no number gets "mnuPaste Error!"
        // and a number too large for a double gets "cmdEnter Error!". A missing base letter gets
        // "Error!", and the digit refusals keep the default "Syntax Error".
        QString title = QStringLiteral("Syntax Error");
    } cases[] = {
        {"1,000", noNumber, "mnuPaste Error!"}, {"abc", noNumber, "mnuPaste Error!"},
        {"", noNumber, "mnuPaste Error!"}, {"1e", noNumber, "mnuPaste Error!"},
        {"1 000", noNumber, "mnuPaste Error!"}, {"12.5x", noNumber, "mnuPaste Error!"},
        {"--1", noNumber, "mnuPaste Error!"},
        {"1e999", overflow, "cmdEnter Error!"}, {"1e400", overflow, "cmdEnter Error!"},
        {"#", "Binary indicator (b, d, h, o) required", "Error!"},
        {"#12", "Binary indicator (b, d, h, o) required", "Error!"},
        {"#1\nOSTREL\n2h", hexOnly}, {"#1\r\n2h", hexOnly}, {"#1\t2h", hexOnly}, {"#12 34h", hexOnly},
        {"#1F 2h", hexOnly}, {"#1G", hexOnly},
        // hex digits in capitals only
        {"#ffh", kCapitals}, {"#1ah", kCapitals}, {"#1bh", kCapitals},
        // every digit one of its base's
        {"#12Gh", QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!")},
        {"#1.5h", QStringLiteral("'h' is hexadecimal number\r\n0 to 9 and A to F Only!")},
        {"#-1b", QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!")},
        {"#2b", QStringLiteral("'b' is binary number\r\nOnes (1) and Zeros (0) Only!")},
        {"#19o", QStringLiteral("'o' is octal number\r\n0 to 7 Only!")},
        {"#Ad", QStringLiteral("'d' is decimal number\r\n(0 to 9) Only!")},
        // at 64 bits nothing past the word
        {"#1FFFFFFFFFFFFFFFFh", kRangeText, QStringLiteral("cmdEnter Error!")},
        {"#1" + QString(64, QLatin1Char('0')) + "b", kRangeText, QStringLiteral("cmdEnter Error!")},
        {"#" + ones + "b", kRangeText, QStringLiteral("cmdEnter Error!")},
        {"#10000000000000000h", kRangeText, QStringLiteral("cmdEnter Error!")},
        {"#2000000000000000000000o", kRangeText, QStringLiteral("cmdEnter Error!")},
        {"#18446744073709551616d", kRangeText, QStringLiteral("cmdEnter Error!")},
    };
    // At 64 bits a base number past 2^64−1 is refused rather than cut. The entry of 8 gives x and
    // lastX values that every refusal must leave alone.
    v.WordSize = 64;
    enter(QStringLiteral("8"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        const Value x = v.XReg, lastX = calc.stack().lastX;
        const int lines = v.tape.count();
        clip() = c.text;
        // expectMessage queues an OK for the one box the paste must raise, and takeMessage then
        // expects exactly that one box.
        expectMessage();
        paste();
        const Message m = takeMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.style, Mb::Critical);
        EXPECT_EQ(v.XReg, x);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(calc.stack().lastX, lastX);
        EXPECT_EQ(v.tape.count(), lines);
        EXPECT_TRUE(entry().isEmpty());
    }
}

// A pasted base number enters as a typed one: its value, without leading
// zeros, cut to a word below 64 bits.
TEST_F(ClipboardTest, PastedBaseNumbersEnterAsTheirValue)
{
    const QString ones64(64, QLatin1Char('1'));
    struct Case {
        float wordSize;
        QString text, entered;
    } cases[] = {
        {64, "#" + ones64 + "b", "#" + ones64 + "b"},
        {64, "#FFFFFFFFFFFFFFFFh", "#FFFFFFFFFFFFFFFFh"},
        {64, "#1777777777777777777777o", "#1777777777777777777777o"},
        {64, "#18446744073709551615d", "#18446744073709551615d"},
        {64, "#0" + ones64 + "b", "#" + ones64 + "b"},
        {64, "#000018446744073709551615d", "#18446744073709551615d"},
        {64, "#" + QString(78, QLatin1Char('0')) + "FFh", "#FFh"},
        {16, "#1FFFFFFFFFFFFFFFFh", "#FFFFh"},
        {8, "#000101b", "#101b"},
    };
    // Each row is checked three ways: the top of the stack, the tape recall at the current line,
    // and what copy puts back on the clipboard. At 16 bits, "#1FFFFFFFFFFFFFFFFh" keeps its low 16
    // bits, FFFF.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        v.WordSize = c.wordSize;
        clip() = c.text;
        paste();
        EXPECT_EQ(*calc.peek(1), Value(c.entered));
        EXPECT_EQ(v.tape.recall(v.tape.current(), v.TapePadding), Value(c.entered));
        copy();
        EXPECT_EQ(clip(), c.entered);
    }
}

TEST_F(ClipboardTest, PasteWhileTypingEntersTheTypedNumberFirst)
{
    // The 12 is left unfinished in the entry. Paste enters it first, so 12 ends in y and the
    // pasted 3 in x.
    type(QStringLiteral("12"));
    clip() = QStringLiteral("3");
    paste();
    ASSERT_EQ(entries(), 2);
    EXPECT_DOUBLE_EQ(y(), 12);
    EXPECT_DOUBLE_EQ(x(), 3);
}

TEST_F(ClipboardTest, CopyThenPasteRoundTripsInBothLocales)
{
    const double values[] = {12.5, -0.000125, 1.0 / 3.0, 6.02214076e23};
    for (bool comma : {false, true}) {
        // The optional lives inside the loop body, so a comma locale holds only for the second
        // pass.
        std::optional<CommaLocale> locale;
        if (comma)
            locale.emplace(h);
        for (double d : values) {
            SCOPED_TRACE(d);
            v.XReg = Value(d);
            copy();
            paste();
            // x is compared with d after numToText and textToNum rather than with d itself. The
            // copied text can hold fewer digits than the double, as 1/3 copying as
            // 0.333333333333333 shows.
            EXPECT_EQ(x(), textToNum(numToText(d))) << clip().toStdString();
        }
    }
}

TEST_F(ClipboardTest, CommaLocaleTakesAPointAsSeparatorToo)
{
    CommaLocale locale(h);
    struct Case {
        const char *clip;
        double value; // NaN: refused
    };
    // In the comma locale both separators are taken alone. A text holding both ("1.000,5",
    // "1,2.5") is refused.
    const Case cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"-2.5e3", -2500}, {"1.000,5", NAN}, {"1,2.5", NAN}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = entries();
        clip() = QString::fromLatin1(c.clip);
        // A NaN row is a refusal. Its message is queued before paste, and afterwards the title
        // must be "mnuPaste Error!" with no entry added.
        if (std::isnan(c.value))
            expectMessage();
        paste();
        if (std::isnan(c.value)) {
            EXPECT_EQ(takeMessage().title, QStringLiteral("mnuPaste Error!"));
            EXPECT_EQ(entries(), before);
        } else {
            ASSERT_EQ(entries(), before + 1);
            EXPECT_DOUBLE_EQ(x(), c.value);
        }
    }
}

} // namespace
} // namespace vel::test

// Copy and Paste of x through the clipboard, on the engine.
#include "calc/clipboard.h"
#include "data_fixture.h"

namespace vel::test {
namespace {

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
    enter(QStringLiteral("4"));
    const int lines = v.tape.count();
    for (const Case &c : cases) {
        v.XReg = c.x;
        clip() = QStringLiteral("old");
        copy();
        EXPECT_EQ(clip(), QString::fromLatin1(c.text));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v.tape.count(), lines);
    }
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
    const Case cases[] = {
        {"12.5", "12.5"}, {"-3e-4", "-3e-4"}, {"7", "7"}, {"#FFh", "#FFh"}, {" 2.25\n", "2.25"},
        {"#1010b", "#1010b"}, {"#777o", "#777o"}, {"#99d", "#99d"}, {"#0A9Fh\r\n", "#0A9Fh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = entries();
        clip() = QString::fromLatin1(c.clip);
        paste();
        EXPECT_EQ(entries(), before + 1);
        EXPECT_EQ(calc.stack().values[size_t(calc.depth() - 1)], Value(QString::fromLatin1(c.entered)));
        EXPECT_EQ(calc.stack().lastX, Value(QString::fromLatin1(c.entered)));
        EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Paste"))) << lastLine().toStdString();
        EXPECT_TRUE(entry().isEmpty());
    }
}

TEST_F(ClipboardTest, RejectedPasteLeavesEverythingAsItWas)
{
    const char *texts[] = {"1,000", "abc", "", "#FF", "#", "1e", "1e999", "1 000", "12.5x", "--1",
                           // only what a base number holds: it goes into the tape and its files as it stands
                           "#1\nOSTREL\n2h", "#1\r\n2h", "#1\t2h", "#12 34h", "#h", "#ffh", "#1.5h", "#-1b",
                           // every digit one of its base's
                           "#2b", "#9o", "#Ad"};
    enter(QStringLiteral("8"));
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        const Value x = v.XReg;
        const int lines = v.tape.count();
        clip() = QString::fromLatin1(t);
        paste();
        EXPECT_EQ(v.XReg, x);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v.tape.count(), lines);
        EXPECT_TRUE(entry().isEmpty());
    }
}

// Base numbers past 64 bits: typing refuses them, and a later key could
// not work with them.
TEST_F(ClipboardTest, PasteRefusesBaseNumbersBeyond64Bits)
{
    const QString ones64(64, QLatin1Char('1'));
    const QString refused[] = {
        QStringLiteral("#1") + QString(64, QLatin1Char('0')) + QStringLiteral("b"),
        QStringLiteral("#") + QString(10000, QLatin1Char('1')) + QStringLiteral("b"),
        QStringLiteral("#10000000000000000h"), QStringLiteral("#2000000000000000000000o"),
        QStringLiteral("#18446744073709551616d"),
    };
    enter(QStringLiteral("8"));
    for (const QString &t : refused) {
        SCOPED_TRACE(t.left(30).toStdString());
        const int lines = v.tape.count();
        clip() = t;
        paste();
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(v.tape.count(), lines);
        EXPECT_EQ(x(), 8.0);
    }
    // The largest 64-bit values are taken in every base, leading zeros or not.
    const QString largest[] = {QStringLiteral("#") + ones64 + QStringLiteral("b"), QStringLiteral("#FFFFFFFFFFFFFFFFh"),
                               QStringLiteral("#1777777777777777777777o"), QStringLiteral("#18446744073709551615d"),
                               QStringLiteral("#0") + ones64 + QStringLiteral("b"),
                               QStringLiteral("#000018446744073709551615d")};
    for (const QString &t : largest) {
        SCOPED_TRACE(t.toStdString());
        clip() = t;
        paste();
        EXPECT_EQ(calc.stack().lastX, Value(t));
    }
}

TEST_F(ClipboardTest, PasteWhileTypingEntersTheTypedNumberFirst)
{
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
        std::optional<CommaLocale> locale;
        if (comma)
            locale.emplace(h);
        for (double d : values) {
            SCOPED_TRACE(d);
            v.XReg = Value(d);
            copy();
            paste();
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
    const Case cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"-2.5e3", -2500}, {"1.000,5", NAN}, {"1,2.5", NAN}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = entries();
        clip() = QString::fromLatin1(c.clip);
        paste();
        if (std::isnan(c.value)) {
            EXPECT_EQ(entries(), before);
        } else {
            ASSERT_EQ(entries(), before + 1);
            EXPECT_DOUBLE_EQ(x(), c.value);
        }
    }
}

} // namespace
} // namespace vel::test

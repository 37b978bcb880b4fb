// Copy and Paste of x through the clipboard.
#include "core/fixture.h"

#include <QInputMethodEvent>
#include <QMimeData>

namespace vel::test {
namespace {

class ClipboardTest : public CalcTest {
protected:
    QString &clip() { return platform.clipboard_.content; }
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
        {Value(), ""},
    };
    enter(QStringLiteral("4"));
    const int lines = w.vp().tape.count();
    for (const Case &c : cases) {
        v.XReg = c.x;
        clip() = QStringLiteral("old");
        w.mnuCopy_Click();
        EXPECT_EQ(clip(), QString::fromLatin1(c.text));
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(w.vp().tape.count(), lines);
    }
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
        w.mnuPaste_Click();
        EXPECT_EQ(entries(), before + 1);
        EXPECT_EQ(v.Stack[size_t(v.StackDepth - 1)], Value(QString::fromLatin1(c.entered)));
        EXPECT_EQ(v.LastX, Value(QString::fromLatin1(c.entered)));
        EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Paste"))) << lastLine().toStdString();
        EXPECT_TRUE(entry().isEmpty());
    }
}

TEST_F(ClipboardTest, RejectedPasteLeavesEverythingAsItWas)
{
    const char *texts[] = {"1,000", "abc", "", "#FF", "#", "1e", "1e999", "1 000", "12.5x", "--1",
                           // only what a base number holds: it goes into the tape and its files as it stands
                           "#1\nOSTREL\n2h", "#1\r\n2h", "#1\t2h", "#12 34h", "#h", "#ffh", "#1.5h", "#-1b"};
    enter(QStringLiteral("8"));
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        const Value x = v.XReg;
        const int lines = w.vp().tape.count();
        clip() = QString::fromLatin1(t);
        w.mnuPaste_Click();
        EXPECT_EQ(v.XReg, x);
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(w.vp().tape.count(), lines);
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
        QStringLiteral("#18446744073709551616d"), QStringLiteral("#0") + ones64 + QStringLiteral("b"),
    };
    enter(QStringLiteral("8"));
    for (const QString &t : refused) {
        SCOPED_TRACE(t.left(30).toStdString());
        const int lines = w.vp().tape.count();
        clip() = t;
        w.mnuPaste_Click();
        EXPECT_EQ(entries(), 1);
        EXPECT_EQ(w.vp().tape.count(), lines);
        EXPECT_EQ(x(), 8.0);
    }
    // The largest 64-bit values are taken in every base.
    const QString largest[] = {QStringLiteral("#") + ones64 + QStringLiteral("b"), QStringLiteral("#FFFFFFFFFFFFFFFFh"),
                               QStringLiteral("#1777777777777777777777o"), QStringLiteral("#18446744073709551615d")};
    for (const QString &t : largest) {
        SCOPED_TRACE(t.toStdString());
        clip() = t;
        w.mnuPaste_Click();
        EXPECT_EQ(v.LastX, Value(t));
    }
}

TEST_F(ClipboardTest, PasteWhileTypingEntersTheTypedNumberFirst)
{
    type(QStringLiteral("12"));
    clip() = QStringLiteral("3");
    w.mnuPaste_Click();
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
            locale.emplace(w);
        for (double d : values) {
            SCOPED_TRACE(d);
            v.XReg = Value(d);
            w.mnuCopy_Click();
            w.mnuPaste_Click();
            EXPECT_EQ(x(), textToNum(numToText(d))) << clip().toStdString();
        }
    }
}

TEST_F(ClipboardTest, CommaLocaleTakesAPointAsSeparatorToo)
{
    CommaLocale locale(w);
    struct Case {
        const char *clip;
        double value; // NaN: refused
    };
    const Case cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"-2.5e3", -2500}, {"1.000,5", NAN}, {"1,2.5", NAN}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = entries();
        clip() = QString::fromLatin1(c.clip);
        w.mnuPaste_Click();
        if (std::isnan(c.value)) {
            EXPECT_EQ(entries(), before);
        } else {
            ASSERT_EQ(entries(), before + 1);
            EXPECT_DOUBLE_EQ(x(), c.value);
        }
    }
}

TEST_F(ClipboardTest, CommandsDropALatchedModifier)
{
    w.optKey[1]->click();
    ASSERT_EQ(v.ShiftState, Mod::Ctrl);
    w.mnuCopy_Click();
    EXPECT_FALSE(w.shaCtrl->isVisibleTo(&w));
}

// Text that reaches the entry box other than by keys (the middle button's X
// selection, a drop) is taken as Paste takes it, or not at all; composed
// characters are typed.
TEST_F(ClipboardTest, MiddleClickDropAndComposedTextFollowTheEntryRules)
{
    enter(QStringLiteral("11"));
    enter(QStringLiteral("22"));
    platform.clipboard_.selection = QStringLiteral("7");
    QTest::mouseClick(w.txtXreg, Qt::MiddleButton);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(y(), 22);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Paste")));
    EXPECT_TRUE(entry().isEmpty());

    platform.clipboard_.selection = QStringLiteral("1+2\nOSTREL");
    QTest::mouseClick(w.txtXreg, Qt::MiddleButton);
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(entry().isEmpty());

    auto drop = [this](const QString &text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.txtXreg, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.txtXreg, &event);
    };
    drop(QStringLiteral("abc"));
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(entry().isEmpty());
    drop(QStringLiteral("2.5"));
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(x(), 2.5);

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("42"));
    QCoreApplication::sendEvent(w.txtXreg, &composed);
    EXPECT_EQ(entry(), QStringLiteral("42"));
    w.calc().enter();
    EXPECT_EQ(entries(), 5);
    EXPECT_EQ(x(), 42);
    EXPECT_EQ(y(), 2.5);
}

} // namespace
} // namespace vel::test

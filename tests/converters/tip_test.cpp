// The tip of the day: the drawing of tips, the start-up switch, and x left alone.
#include "converters/frmtip.h"
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace vel::test {
namespace {

const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Show Tips at Startup");

// The random number that draws tip `index` of the 126-line file.
double drawOf(int index) { return (index - 58 + 0.5) / 69.0; }

class TipTest : public ::testing::Test {
protected:
    TestPlatform platform;
    TipMemory memory;

    std::unique_ptr<frmTip> open(std::initializer_list<int> tips = {})
    {
        for (int t : tips)
            platform.random_.values.push_back(drawOf(t));
        return std::make_unique<frmTip>(platform, memory);
    }
    QString setting() { return platform.settings_.value(kSection, kKey, QStringLiteral("none")); }
};

TEST_F(TipTest, EveryTipIsShownOnceBeforeANewCycle)
{
    // Tips drawn in an order that is not the file's.
    std::vector<int> order;
    for (int k = 0; k < 69; ++k)
        order.push_back(58 + (k * 31) % 69);
    for (int t : order)
        platform.random_.values.push_back(drawOf(t));
    auto tip = open();
    ASSERT_EQ(tip->TipTexts.size(), 126);
    std::set<int> seen{memory.CurrentTipIndex};
    for (int press = 0; press < 68; ++press) {
        tip->cmdNextTip->click();
        seen.insert(memory.CurrentTipIndex);
        EXPECT_EQ(memory.CurrentTipIndex, order[size_t(press + 1)]);
    }
    EXPECT_EQ(seen.size(), 69u);
    EXPECT_EQ(*seen.begin(), 58);
    EXPECT_EQ(*seen.rbegin(), 126);

    // All seen: a draw of a seen tip clears the flags and the next draw shows.
    platform.random_.values = {drawOf(70), drawOf(70)};
    tip->cmdNextTip->click();
    EXPECT_EQ(memory.CurrentTipIndex, 70);
    EXPECT_TRUE(platform.random_.values.empty());
    for (int i = 58; i <= 126; ++i)
        EXPECT_EQ(memory.TipShown[size_t(i)], i == 70 ? 1 : 0) << i;
}

TEST_F(TipTest, SeenTipsAreSkippedAcrossOpenings)
{
    open({60});
    EXPECT_EQ(memory.CurrentTipIndex, 60);
    // 60 again is drawn but not shown; the window goes on to 61.
    auto tip = open({60, 60, 61});
    EXPECT_EQ(memory.CurrentTipIndex, 61);
    EXPECT_TRUE(platform.random_.values.empty());
}

TEST_F(TipTest, TipsPastTheAnsiOnesAreDrawnInTheTapeCodePage)
{
    // The same byte (B0, F8) means a different sign in the two parts of the file.
    struct Case {
        int tip;
        const char *shows; // UTF-8
        const char *notShows;
    };
    const Case cases[] = {
        {104, "(\u00b0) for degrees", "(\u00f8)"},
        {105, "m\u00b2 for square metres", "m\u00fd"},
        {81, "\u00b0C, \u00b0F", "\u2591C"}, // ANSI again after a code-page tip
    };
    auto tip = open({58});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        platform.random_.values.push_back(drawOf(c.tip));
        tip->cmdNextTip->click();
        ASSERT_EQ(memory.CurrentTipIndex, c.tip);
        EXPECT_TRUE(tip->lblTipText->text().contains(QString::fromUtf8(c.shows))) << tip->lblTipText->text().toStdString();
        EXPECT_FALSE(tip->lblTipText->text().contains(QString::fromUtf8(c.notShows)));
        EXPECT_EQ(tip->lblTipText->font().family(), QStringLiteral("Arial"));
    }
}

// A screen reader reads each control by its caption, and the tip on show:
// the first one, the next, and one in the tape's code page as it is drawn.
TEST_F(TipTest, AScreenReaderReadsTheCaptionsAndTheTip)
{
    const auto name = [](QWidget *c) { return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name); };
    auto tip = open({58});
    EXPECT_EQ(name(tip->cmdOK), QStringLiteral("OK"));
    EXPECT_EQ(name(tip->cmdNextTip), QStringLiteral("Next Tip"));
    EXPECT_EQ(name(tip->chkLoadTipsAtStartup), QStringLiteral("Show Tips at Startup"));
    EXPECT_EQ(name(tip->Label1), QStringLiteral("Did you know..."));
    EXPECT_EQ(name(tip->Picture1), QStringLiteral("light bulb"));
    for (int next : {0, 60, 105}) {
        SCOPED_TRACE(next);
        if (next) {
            platform.random_.values.push_back(drawOf(next));
            tip->cmdNextTip->click();
            ASSERT_EQ(memory.CurrentTipIndex, next);
        }
        EXPECT_GT(tip->lblTipText->text().size(), 20);
        EXPECT_EQ(name(tip->lblTipText), tip->lblTipText->text());
    }
}

TEST_F(TipTest, ShippedTipsAreAllWritten)
{
    auto tip = open();
    for (int i = 58; i <= 126; ++i) {
        const QString &t = tip->TipTexts[i - 1];
        EXPECT_GT(t.size(), 20) << i;
        EXPECT_FALSE(t.contains(QStringLiteral("reserved"))) << i;
    }
}

TEST_F(TipTest, CheckBoxWritesTheSwitchAtOnce)
{
    for (const bool untick : {false, true}) {
        SCOPED_TRACE(untick);
        for (const bool byOk : {true, false}) {
            SCOPED_TRACE(byOk ? "OK" : "the close box");
            platform.settings_.setValue(kSection, kKey, QStringLiteral("0"));
            auto tip = open();
            EXPECT_TRUE(tip->chkLoadTipsAtStartup->isChecked());
            EXPECT_EQ(setting(), QStringLiteral("1")) << "opening ticks the box and stores it";
            if (untick) {
                tip->chkLoadTipsAtStartup->click();
                EXPECT_EQ(setting(), QStringLiteral("0"));
            }
            if (byOk)
                tip->cmdOK->click();
            else
                tip->reject();
            EXPECT_EQ(tip->result(), byOk ? QDialog::Accepted : QDialog::Rejected);
            EXPECT_EQ(setting(), untick ? QStringLiteral("0") : QStringLiteral("1"));
        }
    }
}

TEST_F(TipTest, FilesOfOtherShapes)
{
    auto tip = open({58});
    const QString folder = platform.dataRoot() + QLatin1Char('/');
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return folder + name;
    };
    // Missing or unnamed files.
    EXPECT_FALSE(tip->LoadTips(QString()));
    EXPECT_FALSE(tip->LoadTips(folder + QStringLiteral("none.txt")));

    // CR, CR LF and LF all end a line; the last line needs no ending.
    QByteArray mixed;
    for (int i = 1; i <= 59; ++i)
        mixed += "t" + QByteArray::number(i) + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\r\n" : "\n");
    mixed += "last";
    tip->TipTexts.clear();
    platform.random_.values = {0.99};
    EXPECT_TRUE(tip->LoadTips(write(QStringLiteral("mixed.txt"), mixed)));
    EXPECT_EQ(tip->TipTexts.size(), 60);
    EXPECT_EQ(tip->lblTipText->text(), QStringLiteral("last"));

    // Fewer lines than the reserved ones: nothing to draw, nothing hangs.
    tip->TipTexts.clear();
    tip->lblTipText->clear();
    EXPECT_TRUE(tip->LoadTips(write(QStringLiteral("short.txt"), "a\r\nb\r\n")));
    tip->cmdNextTip->click();
    EXPECT_TRUE(tip->lblTipText->text().isEmpty());

    // Two drawable tips and a random source stuck on one: the cycle still ends.
    QByteArray two;
    for (int i = 1; i <= 59; ++i)
        two += "t" + QByteArray::number(i) + "\r\n";
    tip->TipTexts.clear();
    memory = TipMemory{};
    platform.random_.values.clear(); // 0.5 from now on: tip 59
    EXPECT_TRUE(tip->LoadTips(write(QStringLiteral("two.txt"), two)));
    EXPECT_EQ(memory.CurrentTipIndex, 59);
    tip->cmdNextTip->click();
    EXPECT_EQ(memory.CurrentTipIndex, 58);
    tip->cmdNextTip->click();
    EXPECT_EQ(memory.CurrentTipIndex, 59) << "both seen: a new cycle";
}

// The main window's Help menu item and start-up keep the choice made in the window.
TEST(TipMenuTest, MenuFollowsTheChoiceMadeInTheWindow)
{
    for (bool untick : {false, true}) {
        SCOPED_TRACE(untick);
        TestPlatform p;
        p.settings_.setValue(kSection, kKey, QStringLiteral("0"));
        frm_Ostrel w(p);
        ASSERT_FALSE(w.mnuTip->isChecked());
        int shown = 0;
        p.ui_.onModal = [&](QDialog *d) {
            ++shown;
            auto *tip = dynamic_cast<frmTip *>(d);
            EXPECT_NE(tip, nullptr);
            if (tip && untick)
                tip->chkLoadTipsAtStartup->click();
            if (tip)
                tip->cmdOK->click();
            return d->result();
        };
        w.mnuTip_Click();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(w.mnuTip->isChecked(), !untick);
        EXPECT_EQ(p.settings_.value(kSection, kKey, {}), untick ? QStringLiteral("0") : QStringLiteral("1"));

        // The next start shows the window only when it was left ticked.
        TestPlatform again(p.dataRoot());
        again.settings_.values = p.settings_.values;
        int shownAtStart = 0;
        again.ui_.onModal = [&](QDialog *) { return ++shownAtStart, 0; };
        frm_Ostrel w2(again);
        EXPECT_EQ(shownAtStart, untick ? 0 : 1);
        EXPECT_EQ(w2.mnuTip->isChecked(), !untick);
    }
}

} // namespace
} // namespace vel::test

// The tape's padding lines, the stack list with its markers, the read-outs
// and recalls through the stack list.
#include "fixture.h"

#include "window/tapelist.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

namespace vel::test {
namespace {

TEST_F(CalcTest, FirstValueLandsBelowSixPaddingLines)
{
    enter(QStringLiteral("1234.567"));
    ASSERT_EQ(w.vp().tape.count(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w.vp().tape.line(i).isEmpty());
    EXPECT_EQ(lastLine(), QStringLiteral("1,234.57"));
    EXPECT_EQ(v.tape.value(6).toString(), QStringLiteral("1234.567"));
    EXPECT_EQ(v.TapePadding, 6);
}

// Each line of a value uses up one padding line, so the tape keeps its length.
TEST_F(CalcTest, EveryLineOfAValueUsesUpAPaddingLine)
{
    v.XReg = Value(QStringLiteral("#1111111111111111111111111111111111111111111111111111111111111111b"));
    v.XLabel = QStringLiteral("lbl");
    w.calc().resultAbove();
    w.calc().enter();
    ASSERT_EQ(v.tape.count(), 7);
    EXPECT_TRUE(v.tape.line(2).isEmpty());
    EXPECT_EQ(lastLine(3), QStringLiteral("#11111111 11111111 "));
    EXPECT_EQ(v.TapePadding, 3);
}

TEST_F(CalcTest, StackListShowsTheTopRowsWithMarkers)
{
    for (int i = 1; i <= 10; ++i)
        enter(i == 5 ? QStringLiteral("1234.5") : QString::number(i));
    ASSERT_EQ(w.lstStack->count(), 8);
    EXPECT_TRUE(w.lstStack->item(0)->text().startsWith(QStringLiteral("3 ")));
    EXPECT_EQ(w.lstStack->item(2)->text(), QStringLiteral("5   1.23e+03"));
    EXPECT_EQ(w.lstStack->item(7)->text(), QStringLiteral("10  1.00e+01"));
    EXPECT_EQ(w.lblStkReg[0]->text(), QStringLiteral("X"));
    EXPECT_TRUE(w.lblStkReg[0]->isVisibleTo(&w));
    EXPECT_EQ(w.lblStkReg[1]->text(), QStringLiteral("Y"));
    EXPECT_TRUE(w.lblStkReg[1]->isVisibleTo(&w));
    EXPECT_FALSE(w.lblStkReg[2]->isVisibleTo(&w));
}

TEST_F(CalcTest, StackListFormatsLargeEntryNumbers)
{
    StackState s;
    s.values.assign(1002, Value(1234.5));
    s.depth = 1001;
    w.calc().restoreStack(s);
    enter(QStringLiteral("1"));
    EXPECT_EQ(w.lstStack->item(6)->text(), QStringLiteral("1000 1.2e+03"));
}

TEST_F(CalcTest, ReadoutsShowLastXAndY)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    w.calc().arithmetic(1);
    EXPECT_EQ(w.txtLastx->text(), QStringLiteral("3.000e+00"));
    EXPECT_EQ(w.txty_Reg->text(), QStringLiteral("0.000e+00"));
}

TEST_F(CalcTest, DoubleClickOnAPaddingLineDoesNotFail)
{
    enter(QStringLiteral("5"));
    w.vp().tape.select(0);
    w.calc().recallTapeLine();
    EXPECT_LE(entries(), 2);
}

TEST_F(CalcTest, StackDoubleClickPushesTheSelectedEntry)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("9"));
    w.lstStack_DblClick(0);
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

// A number being typed is entered first; the entry recalled is still the
// row clicked.
TEST_F(CalcTest, StackDoubleClickWhileTypingRecallsTheClickedRow)
{
    for (const char *n : {"11", "22", "33"})
        enter(QLatin1String(n));
    type(QStringLiteral("6"));
    w.lstStack_DblClick(0); // entry 1: 11
    EXPECT_EQ(entries(), 5);
    EXPECT_EQ(x(), 11);
    EXPECT_EQ(y(), 6);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

// A recalled value that Enter refuses (a damaged tape file can hold one)
// leaves the stack whole, however often it is recalled.
TEST_F(CalcTest, RefusedRecallLeavesTheStackWhole)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("5"));
    const int row = w.vp().tape.count() - 1;
    v.tape.setValue(row, Value(QStringLiteral("not a number")));
    platform.ui_.allowUnexpected = true;
    for (int i = 0; i < 3; ++i) {
        w.vp().tape.select(row);
        w.calc().recallTapeLine();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(x(), 5);
        EXPECT_EQ(y(), 4);
        EXPECT_EQ(w.lstStack->count(), 2);
    }
    EXPECT_FALSE(platform.ui_.messages.empty());
}

// A batch of lines (a retrieve of a long tape) leaves the list one update of
// its scroll bar to make, not a queued call for each line; the newest line,
// once selected, is in view.
TEST_F(CalcTest, ABatchOfTapeLinesQueuesNoCallPerLine)
{
    struct QueuedCalls : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::MetaCall;
            return false;
        }
    } queued;
    TapeList *list = w.lstDisplayReg;
    QApplication::processEvents();
    list->installEventFilter(&queued);
    constexpr int kLines = 1000;
    for (int i = 0; i < kLines; ++i)
        v.tape.append(QString::number(i), Value(i));
    const int last = v.tape.count() - 1;
    v.tape.select(last);
    EXPECT_TRUE(list->viewport()->rect().contains(list->rowRect(last)));
    QApplication::processEvents();
    EXPECT_LT(queued.count, 10);
    const QScrollBar *bar = list->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), v.tape.count() - bar->pageStep());
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(list->rowAt(list->rowRect(last).center().y()), last);
}

} // namespace
} // namespace vel::test

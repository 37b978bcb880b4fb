// Tape lines, padding, the stack list with its markers, read-outs, recall.
#include "fixture.h"

#include "core/tapelist.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

namespace vel::test {
namespace {

// Builds the run of n spaces that separates a recalled value from its label on the tape.
QString pad(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Enters one value with a label and returns the lines it added.
QStringList writeValue(frm_Ostrel &w, const Value &value, const QString &label)
{
    // The tape's count before Enter runs marks where the lines it adds start.
    const int before = w.vp().tape.count();
    VarPub &v = w.vp();
    // Sets X, its label and both flags straight on the shared state, skipping the keypad, and then
    // runs the Enter handler as a click would.
    v.XReg = value;
    v.XLabel = label;
    v.PushPending = true;
    v.XIsSet = true;
    w.cmdEnter_Click();
    QStringList lines;
    for (int i = before; i < w.vp().tape.count(); ++i)
        lines << w.vp().tape.line(i);
    return lines;
}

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

// One layout case: the label, the value's text, the DisplayDigits to show it with, and the
// expected lines from top to bottom.
struct LineCase {
    const char *label;
    const char *value;
    int digits;
    std::vector<const char *> lines;
};

class TapeLines : public CalcTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TapeLines, LayOutLabelAndValue)
{
    const LineCase &c = GetParam();
    v.DisplayDigits = uint8_t(c.digits);
    writeValue(w, Value(QString::fromLatin1(c.value)), QString::fromLatin1(c.label));
    // Each line uses up one padding line, so the tape keeps its length.
    const int count = int(c.lines.size());
    // Whatever the number of lines, the tape stays at seven rows. For a four-line value, row 2 is
    // the padding line just above it.
    EXPECT_EQ(w.vp().tape.count(), 7);
    EXPECT_TRUE(w.vp().tape.line(6 - count).isEmpty());
    // lastLine(count - 1 - i) walks from the oldest of the value's lines down to the newest, so
    // lines[0] is the top one.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(lastLine(count - 1 - i).toStdString(), c.lines[size_t(i)]);
}

// Lines are 23 columns wide, with the value right-aligned after the label (5 + 12 spaces + 6 for
// "Lastx"). A value too wide to share its line puts the label on a padded line of its own. Binary
// digits go in groups of eight, two groups per line, and the label sits on the last line.
INSTANTIATE_TEST_SUITE_P(Cases, TapeLines, ::testing::Values(
    LineCase{"Lastx", "12.345", 3, {"Lastx            12.345"}},
    LineCase{"", "12.345", 3, {"12.345"}},
    LineCase{"ab", "1234567.5", 12, {"1,234,567.500 000 000 000", "ab                     "}},
    LineCase{"a", "1234567.5", 9, {"a 1,234,567.500 000 000"}},
    LineCase{"", "#1A2B3h", 2, {"#1 A2B3h"}},
    LineCase{"", "#1234o", 2, {"#1234o"}},
    LineCase{"Paste", "#1010101010101010b", 2, {"#10101010 10101010b", "Paste                  "}},
    LineCase{"lbl", "#1111111111111111111111111111111111111111111111111111111111111111b", 2,
             {"#11111111 11111111 ", "11111111 11111111 ", "11111111 11111111 ", "lbl  11111111 11111111b"}}));

TEST_F(CalcTest, WordSizeCutsABaseNumber)
{
    // With an 8-bit word the overflowing digit of #1FFh is dropped, both on the tape and in X.
    v.WordSize = 8;
    writeValue(w, Value(QStringLiteral("#1FFh")), QString());
    EXPECT_EQ(lastLine(), QStringLiteral("#FFh"));
    EXPECT_EQ(v.XReg.toString(), QStringLiteral("#FFh"));
}

TEST_F(CalcTest, StackListShowsTheTopRowsWithMarkers)
{
    // Ten entries show only the top eight, entries 3 to 10. Each row is the entry number padded to
    // four columns, then the value in scientific form.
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
    // A four-digit entry number leaves room for one less digit in the value, so each row keeps its
    // 12 characters.
    v.Stack.assign(1002, Value(1234.5));
    v.StackDepth = 1001;
    enter(QStringLiteral("1"));
    EXPECT_EQ(w.lstStack->item(6)->text(), QStringLiteral("1000 1.2e+03"));
}

TEST_F(CalcTest, ReadoutsShowLastXAndY)
{
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    w.cmdMath_Click(1);
    // The last x read-out shows the former X, 3, in four-digit scientific form.
    EXPECT_EQ(w.txtLastx->text(), QStringLiteral("3.000e+00"));
    EXPECT_EQ(w.txty_Reg->text(), QStringLiteral("0.000e+00"));
}

TEST_F(CalcTest, DoubleClickRecallsATapeLineWithItsLabel)
{
    v.DisplayDigits = 3;
    writeValue(w, Value(12.345), QStringLiteral("Lastx"));
    enter(QStringLiteral("7"));
    // Row count - 2 is the labelled 12.345 line, because the 7 is the newest row.
    w.vp().tape.select(w.vp().tape.count() - 2);
    w.lstDisplayReg_DblClick();
    EXPECT_EQ(x(), 12.345);
    EXPECT_EQ(entries(), 3);
    // The recalled line takes the old line's text as its label: 2 + 6 + 9 + 6 makes 23 columns.
    EXPECT_EQ(lastLine(), QStringLiteral("  12.345") + pad(9) + QStringLiteral("12.345"));

    // After that recall, count - 2 lands on the 7 line.
    w.vp().tape.select(w.vp().tape.count() - 2); // "7.000", no double blank
    w.lstDisplayReg_DblClick();
    EXPECT_EQ(x(), 7);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

TEST_F(CalcTest, DoubleClickOnAPaddingLineDoesNotFail)
{
    enter(QStringLiteral("5"));
    w.vp().tape.select(0);
    w.lstDisplayReg_DblClick();
    // Recalling blank padding pushes at most one entry on top of the 5.
    EXPECT_LE(entries(), 2);
}

TEST_F(CalcTest, DialogPostsValuesWithLabelsWhileOpen)
{
    enter(QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        w.push(Value(10.0 * (i + 1)), QStringLiteral("R%1").arg(i));
    // The flag is clear once the pushes are done. Each pushed value has its own labelled line of
    // 23 columns.
    EXPECT_FALSE(v.dialog.AddingFromDialog);
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(x(), 30);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("R2")));
    EXPECT_EQ(lastLine().size(), 23);
}

// A number being typed is entered first; the value recalled is still the
// one clicked, not the row that Enter selects.
TEST_F(CalcTest, DoubleClickWhileTypingRecallsTheClickedValue)
{
    for (const char *n : {"11", "22", "33"})
        enter(QLatin1String(n));
    type(QStringLiteral("5"));
    int row = -1;
    for (int i = 0; i < w.vp().tape.count(); ++i)
        if (w.vp().tape.line(i).trimmed() == QStringLiteral("22.00"))
            row = i;
    ASSERT_GE(row, 0);
    w.vp().tape.select(row);
    w.lstDisplayReg_DblClick();
    // The typed 5 is pushed first and then the clicked 22, giving 11, 22, 33, 5, 22.
    EXPECT_EQ(entries(), 5);
    EXPECT_EQ(x(), 22);
    EXPECT_EQ(y(), 5);

    type(QStringLiteral("6"));
    w.lstStack->setCurrentRow(0); // entry 1: 11
    w.lstStack_DblClick();
    // Likewise 6 is entered and then entry 11, which makes seven entries.
    EXPECT_EQ(entries(), 7);
    EXPECT_EQ(x(), 11);
    EXPECT_EQ(y(), 6);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

// A dialog's value keeps its label even when a number was being typed.
TEST_F(CalcTest, DialogValueAfterATypedNumberKeepsItsLabel)
{
    type(QStringLiteral("4"));
    w.push(Value(10.0), QStringLiteral("Rs"));
    // The typed 4 is entered as its own line, and the dialog's value follows with its label.
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(y(), 4);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rs")));
    EXPECT_EQ(lastLine(1).trimmed(), QStringLiteral("4.00"));
}

TEST_F(CalcTest, StackDoubleClickPushesTheSelectedEntry)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("9"));
    w.lstStack->setCurrentRow(0);
    w.lstStack_DblClick();
    // The recall works on the row selected when Enter has run: the top.
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

} // namespace
} // namespace vel::test

namespace vel::test {
namespace {

// A recalled value that Enter refuses (a damaged tape file can hold one)
// leaves the stack whole, however often it is recalled.
TEST_F(CalcTest, RefusedRecallLeavesTheStackWhole)
{
    enter(QStringLiteral("4"));
    enter(QStringLiteral("5"));
    const int row = w.vp().tape.count() - 1;
    // Swapping in a value that is not a number makes every recall of this row fail. The failure's
    // messages are allowed, and at least one is required at the end.
    v.tape.setValue(row, Value(QStringLiteral("not a number")));
    platform.ui_.allowUnexpected = true;
    for (int i = 0; i < 3; ++i) {
        w.vp().tape.select(row);
        w.lstDisplayReg_DblClick();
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
        // Counts queued slot calls (MetaCall events) that reach the list, without ever filtering
        // one out.
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::MetaCall;
            return false;
        }
    } queued;
    TapeList *list = w.lstDisplayReg;
    // Draining pending events first keeps those from earlier setup out of the count.
    QApplication::processEvents();
    list->installEventFilter(&queued);
    constexpr int kLines = 1000;
    for (int i = 0; i < kLines; ++i)
        v.tape.append(QString::number(i), Value(i));
    const int last = v.tape.count() - 1;
    v.tape.select(last);
    EXPECT_TRUE(list->viewport()->rect().contains(list->rowRect(last)));
    QApplication::processEvents();
    // A thousand appends must cost fewer than ten queued calls, not one per line.
    EXPECT_LT(queued.count, 10);
    const QScrollBar *bar = list->verticalScrollBar();
    // Each row is one scroll step, so the maximum is the row count less a page, and the bar sits
    // at the bottom.
    EXPECT_EQ(bar->maximum(), v.tape.count() - bar->pageStep());
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(list->rowAt(list->rowRect(last).center().y()), last);
}

} // namespace
} // namespace vel::test

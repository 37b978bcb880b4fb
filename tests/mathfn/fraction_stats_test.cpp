/*
 * Tests F2DandBF, which converts fractions and works out board feet, and StatKey, which builds
 * statistics, through Presses. Presses commits x as the top entry, runs the key and enters or
 * pushes its result. Board-feet presses build up a partial board in state.board, and data points
 * build up in state.stat. Each test therefore works through a sequence of presses on one Presses
 * object. The helpers point and show add a data point or read a StatKey result.
 */
#include "key_presses.h"
#include "mathfn/generalkeys.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace vel;
using vel::test::Presses;

// nn.ddd is read as the fraction nn over ddd, with ddd taken from the digits after the point. So
// 3.16 is 3/16 = 0.1875 and 15.32 is 15/32, and a typed "1.50" keeps 50 as its denominator. Format
// 4 is imposed each time.
TEST(F2DandBF, FractionToDecimal)
{
    const struct {
        Value x;
        double want;
    } cases[] = {
        {Value(3.16), 0.1875},
        {Value(1.2), 0.5},
        {Value(15.32), 0.46875},
        {Value(QStringLiteral("1.50")), 1.0 / 50}, // typed digits count, trailing zero too
        {Value(-3.16), -0.1875},                   // the sign belongs to the fraction
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x.toString().toStdString());
        Presses p;
        p.press(F2DandBF, c.x);
        EXPECT_DOUBLE_EQ(p.x(), c.want);
        EXPECT_EQ(p.state.XLabel, "dec");
        EXPECT_EQ(p.formats, std::vector<int>{4});
        EXPECT_TRUE(p.messages.empty());
    }
}

// When there are no fraction digits, or the denominator is 0, the key shows one style-64 message
// and leaves XReg as it was given. This holds on the Tables keypad too.
TEST(F2DandBF, NoFractionAsksForOneAndEntersXAgain)
{
    const struct {
        Value x;
        int keypad;
    } cases[] = {
        {Value(3), Keypad::Standard},
        {Value(QStringLiteral("3.0")), Keypad::Standard}, // a denominator of 0
        {Value(0), Keypad::Tables},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x.toString().toStdString());
        Presses p;
        p.state.KeypadId = c.keypad;
        p.press(F2DandBF, c.x);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, "Enter a fraction nn.ddd");
        EXPECT_EQ(p.messages[0].title, "F:D Error");
        EXPECT_EQ(p.messages[0].style, 64);
        EXPECT_EQ(p.state.XReg, c.x);
    }
}

// Shift enters the thickness and Ctrl the width in inches. The third press gives the length, Alt
// for feet and ShiftAlt for inches. Both cases come to 8 board feet: 2·6·8/12 and 1·12·96/144.
// Once the board is complete, BoardCodeSum returns to 0.
TEST(F2DandBF, BoardFeet)
{
    const struct {
        const char *name;
        int shift[3];
        double x[3];
        const char *lastLabel;
    } cases[] = {
        {"feet", {Mod::Shift, Mod::Ctrl, Mod::Alt}, {2, 6, 8}, "L(ft)"},
        {"inches", {Mod::Shift, Mod::Ctrl, Mod::ShiftAlt}, {1, 12, 96}, "L(in)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        p.press(F2DandBF, Value(c.x[0]), c.shift[0]);
        EXPECT_EQ(p.state.XLabel, "thk\"");
        p.press(F2DandBF, Value(c.x[1]), c.shift[1]);
        EXPECT_EQ(p.state.XLabel, "Width\"");
        p.press(F2DandBF, Value(c.x[2]), c.shift[2]);
        ASSERT_EQ(p.entered.size(), 1u);
        EXPECT_EQ(p.entered[0].label, c.lastLabel);
        EXPECT_EQ(p.x(), 8);
        EXPECT_EQ(p.state.XLabel, "bf");
        EXPECT_EQ(p.state.board.BoardCodeSum, 0);
        // The operands stay below the answer.
        EXPECT_EQ(p.engine.depth(), 1 + 4);
    }
}

// An x of 0 clears a partial board. A pair of modifiers whose codes make no board gives a style-16
// error, sets X to 0 and clears the sum. A nonzero PendingReset does not wipe the partial board:
// the Ctrl press still brings the sum to 4, and PendingReset drops by one.
TEST(F2DandBF, ZeroResetAndAnUnknownSumStartTheBoardOver)
{
    Presses p;
    p.press(F2DandBF, Value(2), Mod::Shift);
    p.press(F2DandBF, Value(0));
    EXPECT_EQ(p.state.XLabel, "Reset Brd Ft");
    EXPECT_EQ(p.state.board.BoardCodeSum, 0);

    p.press(F2DandBF, Value(8), Mod::Alt);
    p.press(F2DandBF, Value(8), Mod::ShiftAlt); // 8 + 10: no board
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Board Feet Error");
    EXPECT_EQ(p.messages[0].style, 16);
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(p.state.XLabel, "Error");
    EXPECT_EQ(p.state.board.BoardCodeSum, 0);

    p.press(F2DandBF, Value(2), Mod::Shift);
    p.state.PendingReset = 0x7FFFFFFF;
    p.press(F2DandBF, Value(6), Mod::Ctrl);
    EXPECT_EQ(p.state.board.BoardCodeSum, 4);
    EXPECT_EQ(p.state.PendingReset, 0x7FFFFFFEu);
}

// On the Tables keypad a Shift press only converts, so x stays 2 and no board code is stored.
TEST(F2DandBF, TablesKeypadOnlyConverts)
{
    Presses p;
    p.state.KeypadId = Keypad::Tables;
    p.press(F2DandBF, Value(2), Mod::Shift);
    EXPECT_EQ(p.x(), 2);
    EXPECT_EQ(p.state.board.BoardCodeSum, 0);
}

namespace {

// Raises the depth and puts y in the y slot before the press commits x above it. sel is passed
// both as StatKey's selector and as the shift, and Ctrl removes a point.
void point(Presses &p, double y, double x, int sel = 0)
{
    p.editStack([y](StackState &s) {
        ++s.depth; // y
        s.y = Value(y);
    });
    p.press([sel](Host &h) { StatKey(h, uint8_t(sel)); }, Value(x), sel);
}

// entered is cleared first, so only an extra result from this press is seen.
void show(Presses &p, int sel)
{
    p.entered.clear();
    p.press([sel](Host &h) { StatKey(h, uint8_t(sel)); }, Value(6), sel);
}

} // namespace

// The points (2,1), (4,2) and (6,3) give means 4 and 2, sample deviations 2 and 1, sums 12 and 6,
// Σx² 56 and Σy² 14, and Σxy 28. Each result for x is left in X, and its y counterpart is entered
// as an extra result, except for Σxy, which has no counterpart.
TEST(StatKey, SumsMeansAndDeviations)
{
    Presses p;
    point(p, 1, 2);
    point(p, 2, 4);
    point(p, 3, 6);
    EXPECT_EQ(p.x(), 6);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4+(3)"));
    EXPECT_EQ(p.engine.depth(), 1 + 3); // each point left its x

    const struct {
        int sel;
        const char16_t *extraLabel;
        double extra;
        const char16_t *label;
        double want;
    } cases[] = {
        {Mod::Alt, u"my", 2, u"mx", 4},
        {Mod::CtrlAlt, u"Sy", 1, u"Sx", 2},
        {Mod::Shift, u"\u00E4y", 6, u"\u00E4x", 12},
        {Mod::ShiftCtrl, u"\u00E4y\u00FD", 14, u"\u00E4x\u00FD", 56},
        {Mod::ShiftAlt, nullptr, 0, u"\u00E4xy", 28},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sel);
        show(p, c.sel);
        if (c.extraLabel) {
            ASSERT_EQ(p.entered.size(), 1u);
            EXPECT_EQ(p.entered[0].label, QString::fromUtf16(c.extraLabel));
            EXPECT_DOUBLE_EQ(p.entered[0].x.toDouble(), c.extra);
        } else {
            EXPECT_TRUE(p.entered.empty());
        }
        EXPECT_EQ(p.state.XLabel, QString::fromUtf16(c.label));
        EXPECT_DOUBLE_EQ(p.x(), c.want);
    }
}

// Ctrl with the same point takes it out again, leaving 2 points and Σxy = 2 + 8 = 10. ShiftCtrlAlt
// resets the data, and so does PendingReset bit 25 on the next point, which also clears it. The
// count in the label is grouped, as in 1,000.
TEST(StatKey, RemovingAPointAndResetting)
{
    Presses p;
    point(p, 1, 2);
    point(p, 2, 4);
    point(p, 3, 6);
    point(p, 3, 6, Mod::Ctrl);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4-(2)"));
    show(p, Mod::ShiftAlt);
    EXPECT_EQ(p.x(), 10);

    show(p, Mod::ShiftCtrlAlt);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("Reset \u00E4"));
    point(p, 1, 1);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4+(1)"));

    p.state.PendingReset = 1u << 25;
    point(p, 1, 1);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4+(1)"));
    EXPECT_EQ(p.state.PendingReset, 0u);

    p.state.stat.StatCount = 999;
    point(p, 1, 1);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4+(1,000)"));
}

// Means with no points and deviations with fewer than two throw VbError 11 before anything is
// entered.
TEST(StatKey, TooFewPointsDivideByZero)
{
    const struct {
        int points;
        int sel;
    } cases[] = {{0, Mod::Alt}, {0, Mod::CtrlAlt}, {1, Mod::CtrlAlt}};
    for (const auto &c : cases) {
        Presses p;
        for (int i = 0; i < c.points; ++i)
            point(p, 1, 1);
        p.entered.clear();
        try {
            show(p, c.sel);
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), 11);
        }
        EXPECT_TRUE(p.entered.empty());
    }
}

// With only x committed and no y added, the point is still counted, and the depth ends at 2.
TEST(StatKey, XAloneIsReplacedByTheCountedX)
{
    Presses p;
    p.press([](Host &h) { StatKey(h, 0); }, Value(5));
    EXPECT_EQ(p.engine.depth(), 2);
    EXPECT_EQ(p.state.XLabel, QStringLiteral("\u00E4+(1)"));
}

// Data far from zero: the sums about the origin would cancel to nothing.
TEST(StatKey, DeviationsOfDataFarFromZero)
{
    // Each point is (x, -x), so Sy equals Sx. The deviations must come out exact, for example 1
    // for 1e9, 1e9+1 and 1e9+2, and still 1 after 1e9+7 is added and taken out. Two equal points
    // give 0.
    const struct {
        std::vector<double> xs;
        int removeLast; // points taken out again with Ctrl
        double want;
    } cases[] = {
        {{1e9, 1e9 + 1, 1e9 + 2}, 0, 1},
        {{1e9, 1e9 + 1, 1e9 + 2, 1e9 + 7}, 1, 1},
        {{-3e12, -3e12 + 2, -3e12 + 4}, 0, 2},
        {{1e9 + 0.5, 1e9 + 0.5}, 0, 0},
        {{1, 2, 3}, 0, 1},
    };
    for (const auto &c : cases) {
        Presses p;
        for (double x : c.xs)
            point(p, -x, x);
        for (int i = 0; i < c.removeLast; ++i)
            point(p, -c.xs[c.xs.size() - 1 - size_t(i)], c.xs[c.xs.size() - 1 - size_t(i)], Mod::Ctrl);
        show(p, Mod::CtrlAlt);
        ASSERT_EQ(p.entered.size(), 1u);
        EXPECT_EQ(p.entered[0].x.toDouble(), c.want) << c.xs[0];
        EXPECT_EQ(p.x(), c.want) << c.xs[0];
    }

    // The sums shown are the plain sums, as before.
    Presses p;
    // Σx² is 3e18 + 6e9 + 5, the sum of (1e9)², (1e9+1)² and (1e9+2)².
    for (double x : {1e9, 1e9 + 1, 1e9 + 2})
        point(p, 0, x);
    show(p, Mod::Shift);
    EXPECT_EQ(p.x(), 3e9 + 3);
    show(p, Mod::ShiftCtrl);
    EXPECT_DOUBLE_EQ(p.x(), 3e18 + 6e9 + 5);

    // A reset data set starts again from its own first point.
    show(p, Mod::ShiftCtrlAlt);
    for (double x : {7.0, 9.0})
        point(p, 0, x);
    show(p, Mod::CtrlAlt);
    // After the reset, 7 and 9 give √((1 + 1)/1) = √2 exactly, with no trace of the earlier
    // points.
    EXPECT_EQ(p.x(), std::sqrt(2.0));
}

// Points taken out in any order, the first one too: the deviation, mean and
// sums are those of the points left. Reference values from exact rational
// arithmetic (Python fractions) on the same doubles.
TEST(StatKey, AnyPointTakenOutLeavesTheOthers)
{
    const struct {
        const char *ops; // +x adds the point (x, x), -x takes it out
        double sd, mean, sum, squares;
    } cases[] = {
        {"+1 +1e9 +1000000001 +1000000002 -1", 1, 1000000001, 3000000003, 3.000000006e+18},
        {"+1 +1e8 +100000001 +100000002 -1", 1, 100000001, 300000003, 30000000600000004},
        {"+0 +1e15 +1000000000000001 +1000000000000002 -0", 1, 1000000000000001, 3000000000000003,
         3.000000000000006e+30},
        {"+5 +1e12 -5 +1000000000003 +1000000000006", 3, 1000000000003, 3000000000009, 3.0000000000180002e+24},
        {"+1 +2 +3 +1e9 +1000000004 -1 -2 -3", 2.8284271247461903, 1000000002, 2000000004, 2.000000008e+18},
        {"+0.1 +0.2 +0.3 +1e7 -1e7", 0.099999999999999992, 0.20000000000000001, 0.59999999999999998,
         0.13999999999999999},
        {"+-3e12 +-2999999999998 +7e14 +-2999999999996 -7e14", 2, -2999999999998, -8999999999994,
         2.6999999999964e+25},
        // neighbouring doubles, one step apart
        {"+2.5e-9 +1e6 +2.5000000000000004e-09 -1e6 +2.500000000000001e-09", 4.1359030627651384e-25,
         2.5000000000000005e-09, 7.500000000000001e-09, 1.8750000000000006e-17},
        // squares below the smallest double: the sum of squares shows 0
        {"+1e-200 +2e-200 +3e-200", 9.9999999999999998e-201, 2e-200, 5.9999999999999999e-200, 0},
    };
    // The comparison is relative to |want|, so a want of 0 passes only on exact equality.
    auto near = [](double got, double want, double relative) {
        return std::fabs(got - want) <= relative * std::fabs(want);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ops);
        Presses p;
        for (const QString &op : QString::fromLatin1(c.ops).split(QLatin1Char(' '))) {
            // mid(1) drops the leading sign character, so "+-3e12" adds -3e12. Only a leading '-'
            // selects Ctrl.
            const double x = op.mid(1).toDouble();
            point(p, x, x, op.startsWith(QLatin1Char('-')) ? Mod::Ctrl : Mod::None);
        }
        show(p, Mod::CtrlAlt);
        ASSERT_EQ(p.entered.size(), 1u);
        EXPECT_PRED3(near, p.entered[0].x.toDouble(), c.sd, 1e-13); // Sy
        EXPECT_PRED3(near, p.x(), c.sd, 1e-13);                     // Sx
        show(p, Mod::Alt);
        EXPECT_PRED3(near, p.x(), c.mean, 2e-16);
        show(p, Mod::Shift);
        EXPECT_EQ(p.x(), c.sum);
        show(p, Mod::ShiftCtrl);
        EXPECT_EQ(p.x(), c.squares);
        show(p, Mod::ShiftAlt);
        EXPECT_EQ(p.x(), c.squares); // Σxy, with y = x
    }
}

// A point whose square no double holds is refused and the sums stay as they were.
TEST(StatKey, OverflowLeavesTheSums)
{
    // Squaring 1e200 overflows, so the point is refused with ErrOverflow. The sums stay those of
    // (2,1) and (4,3): Σx = 6 and Σx² = 4 + 16 = 20.
    Presses p;
    point(p, 1, 2);
    point(p, 3, 4);
    try {
        point(p, 1, 1e200);
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
    EXPECT_EQ(p.state.stat.StatCount, 2);
    show(p, Mod::Shift);
    EXPECT_EQ(p.x(), 6);
    show(p, Mod::ShiftCtrl);
    EXPECT_EQ(p.x(), 20);
}

#include "key_presses.h"
#include "mathfn/keyfunctions.h"
#include "mathfn/poly.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vel;
using vel::test::Presses;

namespace {

// Calander(sel) with y below x; today is 12/14/2026.
Presses dateKey(int sel, const Value &y, const Value &x, QDate date1 = {})
{
    Presses p;
    p.state.dates.Date1 = date1;
    ++p.state.StackDepth;
    p.state.YReg = y;
    p.press([sel](Host &h) { Calander(h, uint8_t(sel)); }, x);
    return p;
}

Value text(const char *s) { return Value(QString::fromLatin1(s)); }

} // namespace

TEST(Calander, Results)
{
    const struct {
        const char *name;
        int sel;
        Value y, x;
        Value want;
        QString label;
        int digits;
    } cases[] = {
        {"today", 0, Value(0), Value(1), text("12.142026"), "12/14/2026", 6},
        {"days between", 3, Value(1.012026), Value(12.312026), Value(364.0), "days", 0},
        {"add a day in a leap year", 5, Value(2.282024), Value(1), text("2.292024"), "2/29/2024 d+", 6},
        {"add weeks", 6, Value(1.012024), Value(2), text("1.152024"), "1/15/2024 w+", 6},
        {"whole weeks", 2, Value(0), Value(14), Value(2.0), "weeks", 1},
        {"weeks and days", 2, Value(0), Value(10), Value(1.3), "weeks.days", 1},
        {"a date without its year", 5, text("3.15"), Value(1), text("3.162026"), "3/16/2026 d+", 6},
        {"four characters", 5, text("12.5"), Value(1), text("12.062026"), "12/06/2026 d+", 6},
        {"a number loses its trailing zero", 5, Value(1.102020), Value(0), text("1.010202"), "1/01/0202 d+", 6},
        {"a day beyond the month rolls over", 5, text("2.302025"), Value(0), text("3.022025"), "3/02/2025 d+", 6},
        {"weekday", 1, Value(0), Value(1.012024), Value(1.012024), QLocale().dayName(1, QLocale::LongFormat), 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p = dateKey(c.sel, c.y, c.x);
        EXPECT_TRUE(p.messages.empty());
        if (c.want.isText())
            EXPECT_EQ(p.state.XReg.toString(), c.want.text());
        else
            EXPECT_NEAR(p.x(), c.want.toDouble(), 1e-12);
        EXPECT_EQ(p.state.XLabel, c.label);
        EXPECT_EQ(p.formats, std::vector<int>{c.digits});
        EXPECT_TRUE(p.state.RawDisplayOnce);
        EXPECT_EQ(p.state.StackDepth, 4); // a new entry above x
    }
}

TEST(Calander, Date1IsKeptForTheNextPress)
{
    Presses p = dateKey(3, Value(1.012026), Value(1.112026));
    EXPECT_EQ(p.x(), 10);
    p.press([](Host &h) { Calander(h, 4); }, Value(1.212026));
    EXPECT_EQ(p.x(), 20);
    EXPECT_EQ(p.state.XLabel, "days");
    EXPECT_EQ(p.formats, std::vector<int>{0}); // sel 4 keeps the format
    p.press([](Host &h) { Calander(h, 7); }, Value(1));
    EXPECT_EQ(p.state.XReg.toString(), "1.012026");
    EXPECT_EQ(p.state.XLabel, "1/01/2026");
}

TEST(Calander, DatesReadUnderACommaLocale)
{
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    Presses p = dateKey(3, Value(1.012026), Value(12.312026));
    setNumLocale({QLatin1Char('.'), QLatin1Char(',')});
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.x(), 364);
}

TEST(Calander, MessagesLeaveXToBeEnteredAgain)
{
    const QDate some(2026, 1, 1);
    const struct {
        const char *name;
        int sel;
        Value y, x;
        QDate date1;
        uint32_t pendingReset;
        const char *message;
        int style;
    } cases[] = {
        {"no Date1 to show", 7, Value(0), Value(1), QDate(), 0, "Date1 is empty", 64},
        {"Date1 forgotten by Reset", 7, Value(0), Value(1), some, 16, "Date1 is empty", 64},
        {"no Date1 to count from", 4, Value(0), Value(1.012026), QDate(), 0, "Date1 is empty", 64},
        {"days not whole", 5, Value(1.012026), Value(1.5), QDate(), 0, "Days must be an integer", 16},
        {"days to weeks not whole", 2, Value(0), Value(1.5), QDate(), 0, "Days must be an integer", 16},
        {"weeks not whole", 6, Value(1.012026), Value(1.5), QDate(), 0, "Weeks must be an intger", 16},
        {"no point", 1, Value(0), Value(123), QDate(), 0, "Date1 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date2", 3, Value(1.012026), Value(123), QDate(), 0, "Date2 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date2 against Date1", 4, Value(0), Value(12345678.9), some, 0,
         "Date2 is not formatted correctly (mm.ddyyyy)", 16},
        {"bad Date1", 3, Value(12345.6789), Value(1.012026), QDate(), 0,
         "Date1 is not formatted correctly (mm.ddyyyy)", 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        p.state.dates.Date1 = c.date1;
        p.state.PendingReset = c.pendingReset;
        ++p.state.StackDepth;
        p.state.YReg = c.y;
        p.press([&](Host &h) { Calander(h, uint8_t(c.sel)); }, c.x);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.message);
        EXPECT_EQ(p.messages[0].title, "Date Arithmetic");
        EXPECT_EQ(p.messages[0].style, c.style);
        EXPECT_EQ(p.state.XReg, c.x);
        EXPECT_FALSE(p.state.PushPending);
        EXPECT_TRUE(p.formats.empty());
    }
}

TEST(Calander, DatesBeyondTheCalendarAreAnOverflow)
{
    for (double weeks : {1e9, 1e300, -600000.0}) {
        Presses p = dateKey(6, Value(1.012026), Value(weeks));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_TRUE(p.messages[0].text.startsWith("Error 6 ("));
        EXPECT_TRUE(p.messages[0].text.endsWith(") in procedure Calander of Form frm_Ostrel"));
        EXPECT_EQ(p.x(), weeks);
    }
}

namespace {

struct PolyCase {
    const char *name;
    int degree;
    double a[4];
    double want[4]; // DialogValues 0 to 3 after solving
};

} // namespace

TEST(SolvePoly, RealRootsAndComplexPairs)
{
    const PolyCase cases[] = {
        {"x^2 - 3x + 2", 2, {2, -3, 1, 0}, {0, 2, 1, 0}},
        {"x^2 + 1", 2, {1, 0, 1, 0}, {1, 0, 0, 0}},
        {"x^2, a double root at 0", 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {"x^3 - 6x^2 + 11x - 6", 3, {-6, 11, -6, 1}, {0, 2, 1, 3}},
        {"x^3 - 3x + 4", 3, {4, -3, 0, 1}, {0.7850032632435902, 0, 1.0979116727228235, -2.195823345445647}},
        {"x^3 - 8", 3, {-8, 0, 0, 1}, {1.7320508075688772, 0, -1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        for (int i = 0; i < 4; ++i)
            p.state.dialog.DialogValues[size_t(i)] = Value(c.a[i]);
        Value degree(c.degree);
        SolvePoly(p, degree);
        for (int i = 0; i < 4; ++i) {
            if (i == 1 && c.want[0] != 0)
                continue; // real plus imaginary part, not shown
            EXPECT_NEAR(p.state.dialog.DialogValues[size_t(i)].toDouble(), c.want[i], 1e-12) << i;
        }
    }
}

TEST(SolvePoly, LinearRootGoesToX)
{
    Presses p;
    p.state.dialog.DialogValues[0] = Value(4);
    p.state.dialog.DialogValues[1] = Value(QStringLiteral("2"));
    Value degree(1);
    SolvePoly(p, degree);
    EXPECT_EQ(p.x(), -2);

    p.state.dialog.DialogValues[1] = Value(0);
    EXPECT_THROW(SolvePoly(p, degree), VbError);
}

TEST(CalcPoly, EvaluatesFromTheConstantUp)
{
    const struct {
        int degree;
        double x;
        double want;
    } cases[] = {{1, 2, 5}, {2, 2, 17}, {3, 2, 49}, {3, -1, 1 - 2 + 3 - 4}};
    for (const auto &c : cases) {
        Presses p;
        p.state.dialog.DialogValues = {Value(1), Value(2), Value(QStringLiteral("3")), Value(4), Value(), Value(), Value()};
        uint8_t degree = uint8_t(c.degree);
        double x = c.x;
        CalcPoly(p, degree, x);
        EXPECT_EQ(p.state.dialog.DialogValues[4].toDouble(), c.want) << c.degree << " " << c.x;
    }
    Presses p;
    uint8_t degree = 4;
    double x = 1;
    CalcPoly(p, degree, x);
    EXPECT_TRUE(p.state.dialog.DialogValues[4].isEmpty());
}

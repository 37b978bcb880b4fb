// The polynomial dialog: degrees, coefficients, roots, evaluation and its
// refusals.
#include "dialogs/frame_fixture.h"
#include "dialogs/polydialog.h"
#include "platform/numtext.h"

namespace vel::test {
namespace {

struct Poly {
    DialogTestHost host;
    VarPub &v = host.state;
    PolyFrame frame{host};

    // A degree of 0 picks no degree option, so the frame stays where activation left it. Display
    // digits are fixed at 4 so that shown() formats numbers the way the dialog does.
    explicit Poly(int degree = 0)
    {
        setNumLocale({});
        v.DisplayDigits = 4;
        frame.prepare();
        frame.Form_Activate();
        // Group 0's options count from zero, so degree 2 clicks option 1, which is the selection
        // checked in the last test.
        if (degree)
            frame.unitOption_Click(0, degree - 1);
        // The focus request that setup leaves is taken here, so a test's own takeFocus() call
        // returns what its later steps asked for.
        frame.takeFocus();
    }
    void enter(int row, const char *text) { enterRow(frame, row, QString::fromLatin1(text)); }
    // Expected row text is built through the host's own number display, so the comparison holds
    // whatever the digit and locale settings format.
    QString shown(double d) { return host.numDisplay(Value(d)); }
    QString text(int row) const { return frame.row(row).text; }
    // Note 1 is where the dialog writes the equation it built from the coefficients.
    QString eq() const { return frame.notes()[1].text; }
};

TEST(PolyDialog, RootsOfQuadraticsAndALine)
{
    struct Case {
        int degree;
        const char *a0, *a1, *a2;
        const char *equation;
        // For a quadratic the rows come in pairs, j then R, one pair per root. A line has a single
        // R row.
        std::vector<std::pair<double, const char *>> rows; // rows 4 up, label
    } cases[] = {
        {2, "2", "-3", "1", "(x\u00b2 -3x +2)", {{0, "j1"}, {2, "R1"}, {-0.0, "j2"}, {1, "R2"}}},
        {2, "5", "2", "1", "(x\u00b2 +2x +5)", {{2, "j1"}, {-1, "R1"}, {-2, "j2"}, {-1, "R2"}}},
        {1, "4", "2", nullptr, "(+2x +4)", {{-2, "R1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.equation);
        Poly p(c.degree);
        // Choosing a degree puts the dialog at stage 1, ready for coefficients.
        EXPECT_EQ(p.frame.stage(), 1);
        p.enter(0, c.a0);
        p.enter(1, c.a1);
        if (c.a2)
            p.enter(2, c.a2);
        EXPECT_TRUE(p.host.messages.empty());
        // Once every coefficient is accepted, the dialog moves to stage 2 and shows the roots.
        EXPECT_EQ(p.frame.stage(), 2);
        EXPECT_EQ(p.frame.sideHeading(), QStringLiteral("Roots"));
        EXPECT_EQ(p.eq(), QString::fromUtf8(c.equation));
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const int row = 4 + int(k);
            EXPECT_TRUE(p.frame.row(row).visible);
            EXPECT_EQ(p.frame.row(row).name, QString::fromLatin1(c.rows[k].second));
            // A quadratic's zero j rows are expected as a bare "0" rather than formatted. This
            // covers k == 2 as well, because -0.0 == 0. For example, x² -3x +2 has roots 2 and 1,
            // so rows 4 and 6 read "0". A line has no a2, so its row is always formatted.
            const QString want = c.rows[k].first == 0 && c.a2 && (k == 0 || k == 2) ? QStringLiteral("0") : p.shown(c.rows[k].first);
            EXPECT_EQ(p.text(row), want) << row;
        }
        // The row after the last result must stay hidden.
        EXPECT_FALSE(p.frame.row(4 + int(c.rows.size())).visible);
        EXPECT_EQ(p.frame.takeFocus().kind, FocusRequest::XregButton);
    }
}

TEST(PolyDialog, AddToXregAndEvaluate)
{
    {
        Poly p(1);
        p.enter(0, "4");
        p.enter(1, "2");
        // Xreg passes each result row to the host. For 2x + 4 that is the single root -2, labelled
        // "R".
        p.frame.cmdXreg_Click();
        ASSERT_EQ(p.host.entered.size(), 1u);
        EXPECT_EQ(p.host.entered[0].label, QStringLiteral("R"));
        EXPECT_EQ(p.host.entered[0].x.toDouble(), -2);
    }
    { // (x - 1)(x - 2)(x - 3)
        Poly p(3);
        for (auto [row, text] : {std::pair{0, "-6"}, {1, "11"}, {2, "-6"}, {3, "1"}})
            p.enter(row, text);
        EXPECT_EQ(p.eq(), QString::fromUtf8("(x\u00b3 -6x\u00b2 +11x -6)"));
        p.frame.cmdXreg_Click();
        ASSERT_EQ(p.host.entered.size(), 5u);
        const char *labels[] = {"j1", "R1", "j2", "R2", "R3"};
        std::vector<double> real;
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(p.host.entered[k].label, QString::fromLatin1(labels[k]));
            // Entries 1, 3 and 4 are the R values, while the j entries must be exactly 0.
            if (k == 1 || k >= 3)
                real.push_back(p.host.entered[k].x.toDouble());
            else
                EXPECT_EQ(p.host.entered[k].x.toDouble(), 0);
        }
        // Sorting lets the roots 1, 2 and 3 be checked whatever order the dialog produces them in.
        std::sort(real.begin(), real.end());
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(real[k], double(k + 1), 1e-9);
    }
    Poly p(2);
    for (auto [row, text] : {std::pair{0, "2"}, {1, "-3"}, {2, "1"}})
        p.enter(row, text);
    // Option 1 of group 1 switches the dialog to evaluating the polynomial.
    p.frame.unitOption_Click(1, 1); // Evaluate
    EXPECT_EQ(p.frame.sideHeading(), QStringLiteral("Evaluation"));
    EXPECT_EQ(p.frame.row(4).name, QStringLiteral("x"));
    EXPECT_TRUE(p.text(4).isEmpty());
    EXPECT_FALSE(p.frame.row(5).visible);
    p.enter(4, "3");
    // For x = 3, f(x) = 9 - 9 + 2 = 2.
    EXPECT_EQ(p.text(5), p.shown(2));
    EXPECT_EQ(p.frame.row(5).name, QStringLiteral("f(x)"));
    EXPECT_EQ(p.frame.cmdCalc().caption, QStringLiteral("&Exit"));
    // In evaluation, Xreg passes x and then f(x).
    p.frame.cmdXreg_Click();
    ASSERT_EQ(p.host.entered.size(), 2u);
    EXPECT_EQ(p.host.entered[0].label, QStringLiteral("x"));
    EXPECT_EQ(p.host.entered[0].x.toDouble(), 3);
    EXPECT_EQ(p.host.entered[1].label, QStringLiteral("f(x)"));
    EXPECT_EQ(p.host.entered[1].x.toDouble(), 2);
}

TEST(PolyDialog, MissingAndRefusedCoefficientsKeepTheFocus)
{
    struct Case {
        int degree, row;
        std::vector<std::pair<int, const char *>> before;
        const char *typed;
        const char *title, *text;
    } cases[] = {
        {1, 1, {{0, "4"}}, "", "Missing Parameter!", "a1 is required!"},
        {2, 1, {{0, "4"}}, "", "Missing Parameter!", "a1 is required!\r\nEven if zero (0)!"},
        {2, 0, {}, "", "Missing Parameter!", "a0 is required!\r\nEven if zero (0)!"},
        {2, 2, {{0, "1"}, {1, "1"}}, "0", "Invalid Entry!", "a2 cannot be 0: please enter a value other than 0."},
        {1, 0, {}, "1e", "Invalid Entry!", "a0 is not a complete number: please complete or correct it."},
        {1, 0, {}, "-", "Invalid Entry!", "a0 is not a complete number: please complete or correct it."},
        // A number, but none a double holds.
        {1, 0, {}, "1e309", "Invalid Entry!",
         "a0 is out of range: please correct it.\rNumber outside of range: \xb1 1.8e308, & \xb1 4.9e-324"},
        {1, 0, {}, "-2e400", "Invalid Entry!",
         "a0 is out of range: please correct it.\rNumber outside of range: \xb1 1.8e308, & \xb1 4.9e-324"},
    };
    // Each case must raise exactly one box, hand the focus back to the refused row, and leave the
    // dialog at stage 1. For degree 1, a1 is the leading coefficient, so its message lacks the
    // "Even if zero" line.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Poly p(c.degree);
        for (const auto &[row, text] : c.before)
            p.enter(row, text);
        p.frame.takeFocus();
        p.enter(c.row, c.typed);
        ASSERT_EQ(p.host.messages.size(), 1u);
        EXPECT_EQ(p.host.messages[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(p.host.messages[0].text, QString::fromLatin1(c.text));
        const FocusRequest f = p.frame.takeFocus();
        EXPECT_EQ(f.kind, FocusRequest::Row);
        EXPECT_EQ(f.index, c.row);
        EXPECT_EQ(p.frame.stage(), 1);
    }
    // A leading coefficient typed before a lower row: the empty row is asked for.
    Poly p(2);
    // Typing a2 while a1 is still empty asks for a1 rather than accepting a2.
    p.enter(0, "1");
    p.enter(2, "1");
    ASSERT_EQ(p.host.messages.size(), 1u);
    EXPECT_EQ(p.host.messages[0].text, QStringLiteral("a1 is required!\r\nEven if zero (0)!"));
    EXPECT_EQ(p.frame.stage(), 1);
    // x that is no number.
    Poly e(1);
    e.enter(0, "1");
    e.enter(1, "1");
    e.frame.unitOption_Click(1, 1);
    // An x of "." is refused, and no f(x) row appears.
    e.enter(4, ".");
    EXPECT_EQ(e.host.messages.back().title, QStringLiteral("Invalid Entry!"));
    EXPECT_FALSE(e.frame.row(5).visible);
}

TEST(PolyDialog, DegreeStaysUntilClearAndChsMovesOn)
{
    Poly p(2);
    // While a degree is chosen, clicking another option does not change it, and option 0 is
    // disabled.
    p.frame.unitOption_Click(0, 2); // another degree: the chosen one stays
    EXPECT_EQ(p.frame.degree(), 2);
    EXPECT_EQ(p.frame.groupSelection(0), 1);
    EXPECT_FALSE(p.frame.optionEnabled(0, 0));
    // "\" in a filled a0 negates it and acts as Enter.
    typeInto(p.frame, 0, QStringLiteral("5\\"));
    EXPECT_EQ(p.text(0), QStringLiteral("-5"));
    const FocusRequest f = p.frame.takeFocus();
    EXPECT_EQ(f.kind, FocusRequest::Row);
    EXPECT_EQ(f.index, 1);
    // A leading minus is typed as is.
    typeInto(p.frame, 1, QStringLiteral("-2"));
    EXPECT_EQ(p.text(1), QStringLiteral("-2"));

    // Clear returns the dialog to stage 0, empties the rows, turns the default button into Exit
    // and enables the degree options again.
    p.frame.cmdDefault_Click(); // Clear
    EXPECT_EQ(p.frame.stage(), 0);
    EXPECT_EQ(p.frame.cmdDefault().caption, QStringLiteral("&Exit"));
    EXPECT_TRUE(p.text(0).isEmpty());
    EXPECT_TRUE(p.frame.optionEnabled(0, 2));
    p.frame.unitOption_Click(0, 2);
    EXPECT_EQ(p.frame.degree(), 3);
    EXPECT_TRUE(p.frame.row(3).visible);
    p.frame.cmdDefault_Click();
    // The first click cleared the dialog, so this click is Exit and asks the frame to close.
    p.frame.cmdDefault_Click(); // "&Exit"
    EXPECT_TRUE(p.frame.closeRequested());
}

} // namespace
} // namespace vel::test

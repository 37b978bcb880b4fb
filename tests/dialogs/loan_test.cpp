// The loan calculator: entry, derived rows, the four solves, its messages
// and the rows it hands to the tape.
#include "dialogs/dialog_keys.h"
#include "dialogs/frame_fixture.h"
#include "dialogs/loandialog.h"
#include "platform/finance.h"
#include "platform/numtext.h"

namespace vel::test {
namespace {

// Builds a loan frame on a test host and drives it without a window, so each test reads rows,
// messages and entered values straight from the host and frame. Members are initialized in
// declaration order, so host must stay first: both v and frame bind to it.
struct Loan {
    DialogTestHost host;
    // A reference into host.state, so the constructor's writes land in the state the frame was
    // built with.
    VarPub &v = host.state;
    LoanFrame frame{host};

    // The dialog state and result are written before prepare and Form_Activate, so activation sees
    // them. PrefillLimitAndClear passes 2 and 10000 and expects row 0 to show "$10,000.00" already
    // accepted; the defaults leave every row empty.
    explicit Loan(uint8_t state = 0, Value x = Value())
    {
        // Set before anything is formatted, so the texts the cases compare against, such as
        // "$10,000.00", come out in this locale for every Loan.
        setNumLocale({});
        v.dialog.DialogState = state;
        v.dialog.DialogResult1 = x;
        frame.prepare();
        frame.Form_Activate();
        // The focus request left by activation is taken and dropped, so a later takeFocus reports
        // only what the test's own entries asked for.
        frame.takeFocus();
    }
    // Enter in a row, typed into first when text is given.
    void enter(int row, const char *text = "")
    {
        // An empty text means Enter on the row as it stands, which is how a case leaves a row for
        // the dialog to derive.
        enterRow(frame, row, QString::fromLatin1(text));
    }
    // The row's shown text, which can differ from what was typed: an accepted 10000 reads back as
    // "$10,000.00".
    QString text(int row) const { return frame.row(row).text; }
    // Empty when nothing was said, so it can be streamed into a failure note after any case.
    QString lastTitle() const { return host.messages.empty() ? QString() : host.messages.back().title; }
};

// The solver alone, on the figures the dialog shows below: 10 000 over 60
// payments at 0.5% a period.
TEST(LoanSolver, EachUnknownFromTheOtherThree)
{
    // The figures are {payments, rate a period, amount, payment}, and the unknown is given as 0.
    // Here 1.005^-60 is about 0.74137, so 10000 x 0.005 / 0.25863 is 193.33, compared exactly, so
    // the result comes back in whole cents.
    EXPECT_DOUBLE_EQ(*solveLoan(LoanUnknown::Payment, {60, 0.005, 10000, 0}), 193.33);
    // 200 x (1 - 1.005^-60) / 0.005 is 200 x 51.7256, which is 10345.11.
    EXPECT_DOUBLE_EQ(*solveLoan(LoanUnknown::Amount, {60, 0.005, 0, 200}), 10345.11);
    // -ln(1 - 10000 x 0.005 / 200) / ln 1.005 is 0.28768 / 0.0049875, about 57.68 payments, so the
    // term is not a whole number.
    EXPECT_NEAR(*solveLoan(LoanUnknown::Periods, {0, 0.005, 10000, 200}), 57.68, 0.005);
    // Solved by guessing, so it is checked to a tolerance: 0.006183 a period is the 7.42% APR over
    // 12 payments that the dialog shows.
    EXPECT_NEAR(*solveLoan(LoanUnknown::Rate, {60, 0, 10000, 200}), 0.006183, 5e-7);
    // A zero payment never reduces the loan, so no rate exists and the result tests false instead
    // of holding a number.
    EXPECT_FALSE(solveLoan(LoanUnknown::Rate, {60, 0, 10000, 0})); // no guess reaches it
}

TEST(LoanDialog, PaymentRateAmountAndTermFromTheOthers)
{
    // Each case types its keys in order, then checks only the rows listed in shown. Rows are 0
    // amount, 1 years, 2 payments per year, 3 payments remaining, 4 APR, 5 rate a period, 6
    // payment, 7 total, as the labels in AddToXregEntersNumbersWithTheirLabels name them.
    struct Case {
        const char *name;
        std::vector<std::pair<int, const char *>> keys; // "" = Enter in the empty row
        std::vector<std::pair<int, const char *>> shown;
    } cases[] = {
        {"payment",
         {{0, "10000"}, {1, "5"}, {2, "12"}, {4, "6"}},
         {{0, "$10,000.00"}, {3, "60"}, {4, "%6.000"}, {5, "%0.5000"}, {6, "$193.33"}, {7, "$11,599.80"}}},
        {"rate",
         {{0, "10000"}, {1, "5"}, {2, "12"}, {4, ""}, {5, ""}, {6, "200"}},
         {{4, "%7.420"}, {5, "%0.6183"}, {6, "$200.00"}, {7, "$12,000.00"}}},
        {"amount",
         {{0, ""}, {1, "5"}, {2, "12"}, {4, "6"}, {6, "200"}},
         {{0, "$10,345.11"}, {3, "60"}, {7, "$12,000.00"}}},
        {"term",
         {{0, "10000"}, {1, ""}, {2, "12"}, {3, ""}, {4, "6"}, {6, "200"}},
         {{3, "57.68"}, {1, "4.81"}, {5, "%0.5000"}}},
        // Long loans and tiny rates (references: Python decimal at 80 digits).
        {"weekly payment",
         {{0, "300000"}, {1, "25"}, {2, "52"}, {4, "5"}},
         {{3, "1300"}, {6, "$404.39"}}},
        {"weekly rate", // 0.000961532995856515 a week
         {{0, "300000"}, {1, "25"}, {2, "52"}, {4, ""}, {5, ""}, {6, "404.39"}},
         {{4, "%5.000"}, {5, "%0.0962"}, {7, "$525,707.00"}}},
        {"daily rate", // 0.000219304970662250 a day
         {{0, "20000"}, {1, "4"}, {2, "365"}, {4, ""}, {5, ""}, {6, "16.01"}},
         {{4, "%8.005"}, {5, "%0.0219"}}},
        {"payment over 142 000 months", // 10 000 x 0.005 = 50 to 17 digits
         {{0, "10000"}, {1, ""}, {2, "12"}, {3, "142000"}, {4, "6"}},
         {{6, "$50.00"}}},
        {"term at 1e-15 a period", // 200.00000000002009
         {{0, "10000"}, {1, ""}, {2, "1"}, {3, ""}, {4, "1e-13"}, {6, "50"}},
         {{3, "200"}, {1, "200"}}},
    };
    // Worked through the first case: 5 years x 12 gives row 3 "60", a 6% APR over 12 gives
    // "%0.5000", and 60 x 193.33 gives the total "$11,599.80". In "term", 57.68 / 12 gives 4.81
    // years.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Loan for each case, so no accepted row or message carries over.
        Loan l;
        for (const auto &[row, text] : c.keys)
            l.enter(row, text);
        EXPECT_TRUE(l.host.messages.empty()) << l.lastTitle().toStdString();
        for (const auto &[row, text] : c.shown)
            EXPECT_EQ(l.text(row), QString::fromLatin1(text)) << "row " << row;
        // After any full solve the total row is shown, the second button offers the tape, and
        // every row is locked.
        EXPECT_TRUE(l.frame.row(7).visible);
        EXPECT_EQ(l.frame.cmdXreg().caption, QStringLiteral("&Add to Xreg"));
        for (int r = 0; r < 8; ++r)
            EXPECT_FALSE(l.frame.row(r).enabled);
    }
}

// The tape receives one entry for each of the 8 rows, labelled in row order.
TEST(LoanDialog, AddToXregEntersNumbersWithTheirLabels)
{
    Loan l;
    for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, "5"}, {2, "12"}, {4, ""}, {5, ""}, {6, "200"}})
        l.enter(row, text);
    l.frame.cmdXreg_Click();
    const char *labels[] = {"amt", "yrs", "ppy", "n", "APR(%)", "int(%)", "pymt", "Total"};
    ASSERT_EQ(l.host.entered.size(), 8u);
    // The tolerance of 5e-4 covers rounding: 0.006183 x 12 is 7.4196 percent, within 4e-4 of 7.42.
    const double values[] = {10000, 5, 12, 60, 7.42, 0.6183, 200, 12000};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(l.host.entered[k].label, QString::fromLatin1(labels[k]));
        ASSERT_TRUE(l.host.entered[k].x.isNumber()) << labels[k];
        EXPECT_NEAR(l.host.entered[k].x.number(), values[k], 5e-4) << labels[k];
    }
}

// Sixty payments of 150 come to 9000, less than the 10000 lent, so the rate solves negative. That
// is only a warning: the rate is still shown and the total appears.
TEST(LoanDialog, NegativeInterestAndTheRateGivenUp)
{
    {
        Loan l;
        for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, "5"}, {2, "12"}, {4, ""}, {5, ""}, {6, "150"}})
            l.enter(row, text);
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_EQ(l.lastTitle(), QStringLiteral("Negative Interest!"));
        EXPECT_TRUE(l.host.messages.back().text.isEmpty());
        EXPECT_EQ(l.text(5), QStringLiteral("%-0.3392"));
        EXPECT_TRUE(l.frame.row(7).visible);
    }
    // A zero payment leaves no rate. The rate rows stay empty, the total stays hidden and the box
    // comes only once.
    Loan l;
    for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, "5"}, {2, "12"}, {4, ""}, {5, ""}, {6, "0"}})
        l.enter(row, text);
    ASSERT_EQ(l.host.messages.size(), 1u); // after three guesses, once
    EXPECT_EQ(l.lastTitle(), QStringLiteral("Oops!"));
    EXPECT_EQ(l.host.messages.back().text, QStringLiteral("Can't solve for interest rate, modify your parameters."));
    EXPECT_TRUE(l.text(4).isEmpty());
    EXPECT_TRUE(l.text(5).isEmpty());
    EXPECT_FALSE(l.frame.row(7).visible);
}

TEST(LoanDialog, MissingParameterMessages)
{
    // Multi-line messages break lines with a carriage return and line feed pair.
    const QString crlf = QStringLiteral("\r\n");
    struct Case {
        std::vector<std::pair<int, const char *>> before;
        int row;
        QString title, text;
    } cases[] = {
        {{{0, "10000"}}, 4, QStringLiteral("Missing Parameter"),
         QStringLiteral("The length of loan AND payments per year, OR,") + crlf + QStringLiteral(" payments remaining, or APR is required!") + crlf},
        {{{0, "10000"}}, 3, QStringLiteral("Missing Parameter"), QStringLiteral("At least payments per year is required!")},
        {{{0, "10000"}}, 6, QStringLiteral("Missing Parameter -- Solving for payments remaining"), QStringLiteral("The amount of Payment is required!")},
        {{{0, "10000"}, {3, "60"}}, 6, QStringLiteral("Missing Parameter -- Solving for APR"), QStringLiteral("The amount of Payment is required!")},
        {{{0, ""}}, 2, QStringLiteral("Missing Parameter -- Solving fo Amount of loan"),
         QStringLiteral("One, but not both is required:") + crlf + QStringLiteral("length of loan") + crlf + QStringLiteral("payments per year")},
        {{{0, ""}, {1, "5"}}, 3, QStringLiteral("Missing Parameter -- Solving for Amount of loan"),
         QStringLiteral("When payments remaining is blank, both") + crlf + QStringLiteral("Length of loan and payments per year") + crlf + QStringLiteral("are required!")},
        {{}, 4, QStringLiteral("Missing Parameter -- Solving for Amount of loan"), QStringLiteral("The APR (Annual Percentage Rate) is required!")},
        {{}, 6, QStringLiteral("Missing Parameter -- Solving for Amount of loan"), QStringLiteral("The amount of Payment is required!")},
    };
    // Each case enters its rows, drops the focus request they left, then presses Enter on the
    // empty row c.row. Exactly one box is expected, and the focus request afterwards names that
    // same row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        Loan l;
        for (const auto &[row, text] : c.before)
            l.enter(row, text);
        l.frame.takeFocus();
        l.enter(c.row);
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_EQ(l.lastTitle(), c.title);
        EXPECT_EQ(l.host.messages.back().text, c.text);
        const FocusRequest f = l.frame.takeFocus();
        EXPECT_EQ(f.kind, FocusRequest::Row);
        EXPECT_EQ(f.index, c.row); // the focus stays
    }
    // Rows 0, 1, 5 and 7 are never refused.
    Loan l;
    // Enter on these empty rows of a fresh dialog raises no box.
    for (int row : {0, 1, 5})
        l.enter(row);
    EXPECT_TRUE(l.host.messages.empty());
}

TEST(LoanDialog, MendedFaults)
{
    { // An accepted row edited and entered again shows what was taken.
        // The text is changed without Enter, then Enter shows the value accepted earlier and not
        // the new text.
        Loan l;
        l.enter(0, "10000");
        l.frame.setRowText(0, QStringLiteral("5"));
        l.enter(0);
        EXPECT_EQ(l.text(0), QStringLiteral("$10,000.00"));
    }
    { // Calc on the payment, then Enter on the untouched APR: its own form reads back.
        Loan l;
        for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, "5"}, {2, "12"}, {4, "6"}})
            l.enter(row, text);
        // Choosing the payment as the figure to calculate empties its row and moves focus to the
        // APR.
        l.frame.selectCalc(6);
        EXPECT_TRUE(l.text(6).isEmpty());
        EXPECT_EQ(l.frame.takeFocus().index, 4);
        // The APR row still holds "%6.000" as formatted, and Enter reads it back as 6, giving the
        // payment again.
        l.enter(4);
        EXPECT_TRUE(l.host.messages.empty());
        EXPECT_EQ(l.text(6), QStringLiteral("$193.33"));
        // A new APR gives a new payment.
        l.frame.selectCalc(6);
        // The APR row is emptied first so the typed 12 is the whole text. 12 / 12 is 1% a period:
        // 100 / (1 - 1.01^-60) is 100 / 0.44955, which is 222.44.
        l.frame.setRowText(4, QString());
        l.enter(4, "12");
        EXPECT_EQ(l.text(6), QStringLiteral("$222.44"));
    }
    { // Without payments per year there is no APR: it stays empty.
        Loan l;
        // With payments per year left empty, the rate a period still solves from 60 payments of
        // 200, but the APR, which is that rate times payments per year, cannot.
        for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, ""}, {2, ""}, {3, "60"}, {4, ""}, {5, ""}, {6, "200"}})
            l.enter(row, text);
        EXPECT_TRUE(l.host.messages.empty()) << l.lastTitle().toStdString();
        EXPECT_TRUE(l.text(1).isEmpty()); // no years derived from nothing
        EXPECT_TRUE(l.text(4).isEmpty());
        EXPECT_EQ(l.text(5), QStringLiteral("%0.6183"));
    }
    { // A term that cannot be computed: one box that says why, no result, the payment open again.
        Loan l;
        // The interest alone is 10000 x 0.005, which is 50 a payment, so 40 never pays off the
        // loan. The payment row is reopened unaccepted, and 200 then solves 57.68 as in the solver
        // test.
        for (const auto &[row, text] : std::vector<std::pair<int, const char *>>{{0, "10000"}, {1, ""}, {2, "12"}, {3, ""}, {4, "6"}, {6, "40"}})
            l.enter(row, text);
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_EQ(l.lastTitle(), QStringLiteral("Oops!"));
        EXPECT_TRUE(l.host.messages.back().text.contains(QStringLiteral("the interest alone is $50.00 a payment")));
        EXPECT_FALSE(l.frame.row(7).visible);
        EXPECT_TRUE(l.frame.row(6).enabled);
        EXPECT_TRUE(l.frame.row(6).accepted.isEmpty());
        l.frame.setRowText(6, QStringLiteral("200"));
        l.enter(6);
        EXPECT_EQ(l.text(3), QStringLiteral("57.68"));
    }
    { // A text that is no number is refused in its row.
        Loan l;
        // A bare exponent is not a number: one "Invalid Entry!" box, and nothing is accepted.
        l.enter(0, "1e");
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_EQ(l.lastTitle(), QStringLiteral("Invalid Entry!"));
        EXPECT_TRUE(l.frame.row(0).accepted.isEmpty());
    }
    { // A number too small for a double is out of range, not $.00.
        Loan l;
        // 1e-400 is below the smallest double, so it is refused by range and the typed text is
        // left in place.
        l.enter(0, "1e-400");
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_TRUE(l.host.messages[0].text.startsWith(QStringLiteral("Amount of loan is out of range")));
        EXPECT_EQ(l.text(0), QStringLiteral("1e-400"));
        EXPECT_TRUE(l.frame.row(0).accepted.isEmpty());
    }
}

// Typed in the window: a total of the payments past the range is named with
// the range message, no row shows a figure of it, and the APR typed last
// waits for its correction.
TEST(LoanDialog, TotalPastTheRangeIsNamed)
{
    // Runs in the real window: the script is called once the key opens it, and f.open returns when
    // the script closes it.
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        for (auto [row, text] : {std::pair{0, "1e308"}, {1, "30"}, {2, "12"}})
            typeRow(d, row, text);
        // One answer is queued for the single box the APR of 50 raises.
        f.p.ui_.answers.push_back(Mb::OK);
        // At 50% a month is about 0.04167, so the payment is near 4.2e306 and 360 of them are
        // about 1.5e309, past the double range.
        typeRow(d, 4, "50");
        const Message m = f.p.ui_.takeMessage();
        EXPECT_EQ(m.text, QStringLiteral("Total of Payments is past the range the calculation can take:\r"
                                         "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
        EXPECT_EQ(m.title, QStringLiteral("frmCmpdInt Error!"));
        EXPECT_EQ(m.icon(), int(Mb::Critical));
        EXPECT_TRUE(d.txtVal[6]->text().isEmpty());
        EXPECT_FALSE(d.txtVal[7]->isVisible());
        EXPECT_EQ(focused(), d.txtVal[4]);
        EXPECT_EQ(d.txtVal[4]->text(), QStringLiteral("50"));

        // Two backspaces clear "50", so the APR becomes 1.
        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        key(Qt::Key_1);
        key(Qt::Key_Return);
        // At 1% a month is 0.000833: 1.000833^360 is about 1.349, the payment is about 3.22e305,
        // and the total is about 1.16e308, inside the range. The tolerance 1e296 is about 1e-12 of
        // these.
        const double r = 0.01 / 12;
        double payment = 0, total = 0;
        ASSERT_TRUE(readLoanNumber(d.txtVal[6]->text(), &payment));
        ASSERT_TRUE(readLoanNumber(d.txtVal[7]->text(), &total));
        EXPECT_NEAR(payment, 1e308 * r / (1 - std::pow(1 + r, -360)), 1e296);
        EXPECT_NEAR(total, 360 * payment, 1e296);
        // This closes the window and ends the script.
        d.cmdCalc->click(); // "&Exit"
    };
    f.open(Keypad::Standard, 18, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmCmpdInt"));
}

// Typed in the window: a payment that does not cover the interest is told in
// words, the rows stay as they were, and a larger payment is then solved.
TEST(LoanDialog, PaymentBelowTheInterestIsToldInWords)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        // $10 000 at an APR of 12 % paid monthly: $100.00 of interest a month.
        for (const char *text : {"10000", "", "12", "", "12"}) {
            QTest::keyClicks(focused(), QString::fromLatin1(text));
            key(Qt::Key_Return);
        }
        EXPECT_EQ(focused(), d.txtVal[6]); // the rate per period is worked out
        // Two answers for the two boxes that follow: the missing payment and the payment too
        // small.
        f.p.ui_.answers = {Mb::OK, Mb::OK};
        key(Qt::Key_Return); // the empty payment row asks for the payment
        EXPECT_EQ(f.p.ui_.takeMessage().title, QStringLiteral("Missing Parameter -- Solving for payments remaining"));
        QTest::keyClicks(focused(), QStringLiteral("50"));
        key(Qt::Key_Return);
        const Message m = f.p.ui_.takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("Oops!"));
        EXPECT_EQ(m.text, QStringLiteral("Can't solve for payments remaining: no number of payments of $50.00 pays off "
                                         "the loan: the interest alone is $100.00 a payment.\rRaise the Payment, or lower "
                                         "the APR or the Amount of loan."));
        EXPECT_EQ(m.icon(), int(Mb::Exclamation));
        EXPECT_EQ(focused(), d.txtVal[6]);
        EXPECT_EQ(d.txtVal[6]->text(), QStringLiteral("50"));
        EXPECT_TRUE(d.txtVal[3]->text().isEmpty());
        EXPECT_FALSE(d.txtVal[7]->isVisible());

        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        // 150 / (150 - 100) is 3, so the number of payments is ln 3 / ln 1.01, about 110.41.
        QTest::keyClicks(focused(), QStringLiteral("150"));
        key(Qt::Key_Return);
        EXPECT_TRUE(f.p.ui_.messages.empty());
        EXPECT_EQ(d.txtVal[3]->text(), QStringLiteral("110.41")); // ln 3 / ln 1.01
        EXPECT_TRUE(d.txtVal[7]->isVisible());
        d.cmdCalc->click(); // "&Exit"
    };
    f.open(Keypad::Standard, 18, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmCmpdInt"));
}

// Every computation of the window that fails says in words which figure and
// why, never a bare error number; the rows stay as they were.
TEST(LoanDialog, EachFailedComputationSaysWhy)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, const char *>> keys;
        const char *title, *text;
    } cases[] = {
        {"term, a payment below the interest",
         {{0, "10000"}, {1, ""}, {2, "12"}, {3, ""}, {4, "12"}, {5, ""}, {6, "0"}},
         "Oops!",
         "Can't solve for payments remaining: no number of payments of $.00 pays off the loan: the interest alone "
         "is $100.00 a payment.\rRaise the Payment, or lower the APR or the Amount of loan."},
        {"payment, no payments remaining",
         {{0, "10000"}, {1, "0"}, {2, "12"}, {4, "6"}},
         "Oops!",
         "Can't solve for Payment: with 0 payments remaining nothing pays off the loan.\rClear, and give a length of "
         "loan or payments remaining above 0."},
        // A figure that divides by a 0 names the 0 as typed.
        {"rate per period from no payments per year",
         {{0, "10000"}, {1, "5"}, {2, "0"}, {4, "6"}},
         "Oops!",
         "Can't solve for periodic interest: it is the APR divided by the payments per year, and there are 0 "
         "payments per year.\rClear, and give payments per year above 0."},
        {"no payments per year typed last",
         {{0, "10000"}, {1, "5"}, {4, "6"}, {2, "0"}},
         "Oops!",
         "Can't solve for periodic interest: it is the APR divided by the payments per year, and there are 0 "
         "payments per year.\rGive payments per year above 0."},
        {"years from no payments per year",
         {{0, "10000"}, {1, ""}, {2, "0"}, {3, "60"}},
         "Oops!",
         "Can't solve for length of loan: it is the payments remaining divided by the payments per year, and there "
         "are 0 payments per year.\rClear, and give payments per year above 0."},
        {"payments per year from a term of 0 years",
         {{0, "10000"}, {1, "0"}, {2, ""}, {3, "60"}},
         "Oops!",
         "Can't solve for payments per year: it is the payments remaining divided by the length of loan, and the "
         "length of loan is 0.\rClear, and give a length of loan above 0."},
        {"years from no payments remaining",
         {{0, "10000"}, {1, "5"}, {2, ""}, {3, "0"}},
         "Oops!",
         "Can't solve for length of loan: it is the payments remaining divided by the payments per year, and 0 "
         "payments remaining make 0 payments per year.\rGive payments remaining above 0."},
    };
    // In each case the row typed last is the one left unaccepted, and the message's advice depends
    // on it. When payments per year is typed last, that row waits and the message says "Give"
    // without "Clear".
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Loan l;
        for (const auto &[row, text] : c.keys)
            l.enter(row, text);
        ASSERT_EQ(l.host.messages.size(), 1u);
        EXPECT_EQ(l.lastTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(l.host.messages.back().text, QString::fromUtf8(c.text));
        // The focus is left on the last row typed.
        const int last = c.keys.back().first;
        EXPECT_TRUE(l.frame.row(last).accepted.isEmpty()); // waits for its correction
        EXPECT_FALSE(l.frame.row(7).visible);
    }
}

// Typed in the window: 0 payments per year leave no periodic interest, and
// the message names them; after Clear the loan paid monthly is solved.
TEST(LoanDialog, ZeroPaymentsPerYearAreNamed)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        // Entered in row order: amount, years and payments per year, so focus then lands on the
        // APR.
        for (const char *text : {"10000", "5", "0"}) {
            QTest::keyClicks(focused(), QString::fromLatin1(text));
            key(Qt::Key_Return);
        }
        EXPECT_EQ(focused(), d.txtVal[4]);
        f.p.ui_.answers.push_back(Mb::OK);
        QTest::keyClicks(focused(), QStringLiteral("6"));
        // A 6% APR divided by 0 payments per year gives no rate a period, so row 5 stays empty.
        key(Qt::Key_Return);
        const Message m = f.p.ui_.takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("Oops!"));
        EXPECT_EQ(m.text, QStringLiteral("Can't solve for periodic interest: it is the APR divided by the payments per "
                                         "year, and there are 0 payments per year.\rClear, and give payments per "
                                         "year above 0."));
        EXPECT_EQ(m.icon(), int(Mb::Exclamation));
        EXPECT_EQ(focused(), d.txtVal[4]);
        EXPECT_TRUE(d.txtVal[5]->text().isEmpty());
        EXPECT_FALSE(d.txtVal[7]->isVisible());

        // The button in this window is captioned "Clear". It empties the rows and returns focus to
        // the amount.
        QTest::mouseClick(d.cmdDefault, Qt::LeftButton); // "Clear"
        EXPECT_EQ(focused(), d.txtVal[0]);
        // The same loan as the first case of PaymentRateAmountAndTermFromTheOthers, now typed in
        // the window, gives the same payment.
        for (const char *text : {"10000", "5", "12", "6"}) {
            QTest::keyClicks(focused(), QString::fromLatin1(text));
            key(Qt::Key_Return);
        }
        EXPECT_TRUE(f.p.ui_.messages.empty());
        EXPECT_EQ(d.txtVal[6]->text(), QStringLiteral("$193.33"));
        d.cmdCalc->click(); // "&Exit"
    };
    f.open(Keypad::Standard, 18, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmCmpdInt"));
}

TEST(LoanDialog, PrefillLimitAndClear)
{
    // State 2 stands for a modifier. The amount row is filled from the given value and counts as
    // accepted.
    Loan l(2, Value(10000.0)); // any modifier fills the amount
    EXPECT_EQ(l.text(0), QStringLiteral("$10,000.00"));
    EXPECT_FALSE(l.frame.row(0).accepted.isEmpty());
    // A 16th character is taken, a 17th shows the limit message.
    typeInto(l.frame, 1, QStringLiteral("1234567890123456"));
    EXPECT_EQ(l.text(1).size(), 16);
    EXPECT_TRUE(l.host.messages.empty());
    typeInto(l.frame, 1, QStringLiteral("7"));
    EXPECT_EQ(l.lastTitle(), QStringLiteral("Character Limit Reached!"));
    // Clearing empties all 8 rows, hides the total and the heading, and leaves the button
    // captioned "Clear".
    l.frame.cmdDefault_Click();
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(l.text(r).isEmpty());
    EXPECT_FALSE(l.frame.row(7).visible);
    EXPECT_FALSE(l.frame.headingVisible());
    EXPECT_EQ(l.frame.cmdDefault().caption, QStringLiteral("Clear"));
}

} // namespace
} // namespace vel::test

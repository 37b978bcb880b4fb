// The loan calculator: amount, term, rate and payment of a loan paid off in
// equal payments; it derives the rate per period and the number of payments
// and solves the missing one of amount, rate, payments and payment with the
// annuity functions.
#include "dialogs/loandialog.h"

#include "core/dialogservices.h"
#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "dialogs/calcspecs.h"
#include "platform/finance.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <array>

namespace vel {

namespace {

// Row indexes, in the order of loanSpec's rows. Hidden (8) is one past Total and serves as
// selectedCalc_ when no row is selected.
enum Row { Amount, Years, PerYear, Periods, Apr, Rate, Payment, Total, Hidden };
// The loan quantities known, summed.
enum Known { KnowN = 1, KnowRate = 2, KnowAmount = 4, KnowPayment = 8 };

// Breaks lines inside the message box texts.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

const CalcDialogSpec &loanSpec()
{
    // No row has a code, units or a solver: LoanFrame reads and solves every figure itself. Each
    // entry is limited to 16 characters.
    static const CalcDialogSpec spec{
        .objectName = "frmCmpdInt",
        .caption = "Compound Interest Calculator",
        .title = "Compound Interest",
        .column = ColumnKind::Calc,
        .rows = {{.name = "Amount of loan", .unit = "", .code = 0, .tip = "or, total amount due"},
                 {.name = "length of loan", .unit = "years", .code = 0, .tip = "length of loan in years (lol)"},
                 {.name = "payments per year", .unit = "", .code = 0, .tip = "number of payments per year (ppy)"},
                 {.name = "payments remaining", .unit = "", .code = 0,
                  .tip = "or, total number of compounding periods (ppy x lol)"},
                 {.name = "APR", .unit = "", .code = 0, .tip = "annual interest rate"},
                 {.name = "periodic interest", .unit = "", .code = 0, .tip = "APR \u00f7 ppy"},
                 {.name = "Payment", .unit = "", .code = 0, .tip = "periodic payment"},
                 {.name = "Total of Payments", .unit = "", .code = 0, .tip = "Payment x n"}},
        .groups = {},
        .units = {},
        .clearButton = true,
        .charLimit = 16,
        .unitsHeading = false,
        .fitsContents = true,
        .tabAccepts = false,
        .firstKey = FirstKey::Nothing,
    };
    return spec;
}

LoanFrame::LoanFrame(DialogHost &host) : CalcFrame(loanSpec(), host)
{
    // The default button becomes Clear, and Total stays hidden until showLoanResults reveals it.
    cmdDefault_ = {QStringLiteral("Clear"), QStringLiteral(" Reset Values ")};
    rows_[Total].visible = false;
}

// A figure counts as known once values_ holds a non-empty Value for it; text shown in the row
// alone does not count.
bool LoanFrame::has(int k) const { return !values_[size_t(k)].isEmpty(); }
double LoanFrame::value(int k) const { return values_[size_t(k)].toDouble(); }
// In the order periods, rate, amount, payment, as solveLoan receives them; the rate is per period,
// not the APR.
LoanTerms LoanFrame::terms() const { return {value(Periods), value(Rate), value(Amount), value(Payment)}; }

void LoanFrame::prepare()
{
    const Handover handed = takeHandover();
    // Opened without a modifier, no row is selected. With a modifier, the handed X value prefills
    // Amount and selectedCalc_ is -1.
    if (handed.modifier == 0) {
        selectedCalc_ = Hidden;
    } else {
        rows_[Amount].text = handed.x.toString();
        prefillRow_ = Amount;
        selectedCalc_ = -1;
    }
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
}

// Refuses an empty row that the coming solve needs; true when refused.
bool LoanFrame::CheckUsed(int i)
{
    auto accepted = [this](int k) { return !rows_[size_t(k)].accepted.isEmpty(); };
    const QString title = QStringLiteral("Missing Parameter");
    const QString amountTitle = QStringLiteral("Missing Parameter -- Solving for Amount of loan");
    const QString paymentText = QStringLiteral("The amount of Payment is required!");
    QString text, boxTitle;
    int style = Mb::OKCancel;
    // With Amount accepted, the refusals follow what the coming solve needs from the other rows.
    // Without it, the Amount is the figure to solve: an empty Enter at APR, for example, asks for
    // the APR. Boxes default to OK and Cancel, and Exclamation is added to whichever style is
    // chosen.
    if (accepted(Amount)) {
        if (i == Periods && !accepted(Periods) && !accepted(Years) && !accepted(PerYear)) {
            boxTitle = title, text = QStringLiteral("At least payments per year is required!"), style = Mb::OKOnly;
        } else if (i == Apr && !accepted(Periods)) {
            boxTitle = title, style = Mb::OKOnly;
            text = QStringLiteral("The length of loan AND payments per year, OR,") + kCrLf +
                   QStringLiteral(" payments remaining, or APR is required!") + kCrLf;
        } else if (i == Payment && !accepted(Periods)) {
            boxTitle = QStringLiteral("Missing Parameter -- Solving for payments remaining"), text = paymentText;
        } else if (i == Payment && !accepted(Apr)) {
            boxTitle = QStringLiteral("Missing Parameter -- Solving for APR"), text = paymentText;
        }
    } else if (i == PerYear && !accepted(Years)) {
        boxTitle = QStringLiteral("Missing Parameter -- Solving fo Amount of loan"), style = Mb::OKOnly;
        text = QStringLiteral("One, but not both is required:") + kCrLf + QStringLiteral("length of loan") + kCrLf +
               QStringLiteral("payments per year");
    } else if (i == Periods && (!accepted(Years) || !accepted(PerYear))) {
        boxTitle = amountTitle;
        text = QStringLiteral("When payments remaining is blank, both") + kCrLf +
               QStringLiteral("Length of loan and payments per year") + kCrLf + QStringLiteral("are required!");
    } else if (i == Apr) {
        boxTitle = amountTitle, text = QStringLiteral("The APR (Annual Percentage Rate) is required!");
    } else if (i == Payment) {
        boxTitle = amountTitle, text = paymentText;
    }
    if (text.isEmpty())
        return false;
    host().msgBox(text, style + Mb::Exclamation, boxTitle);
    // Each refusal leaves calcMode_ at 222; enterKey then sets it back to 0 before returning.
    calcMode_ = 222;
    return true;
}

void LoanFrame::nextField(int i)
{
    // Searches rows 0 to 6, so Total is never a stop, starting after i and wrapping: for i = 2 it
    // tries 3, 4, 5, 6, 0, 1 and then 2 itself. The first empty, enabled row takes focus. When
    // there is none, currentRow_ becomes i + 1 and focus stays where it was.
    for (int step = 1; step <= Payment + 1; ++step) {
        const int j = (i + step) % (Payment + 1);
        if (rows_[size_t(j)].text.isEmpty() && rows_[size_t(j)].enabled) {
            focusRow(j);
            currentRow_ = j;
            return;
        }
    }
    currentRow_ = i + 1;
}

void LoanFrame::show(int k, const QString &text, bool disable)
{
    rows_[size_t(k)].text = text;
    // disable can only turn a row off; rows are enabled again only in selectCalc and Clear.
    if (disable)
        rows_[size_t(k)].enabled = false;
}

// Rounds half to even at two decimals before formatting.
QString LoanFrame::twoDecimals(double d) { return numToText(roundHalfEven(d, 2)); }

// numerator / the value of row divisor; a divisor of 0 fails naming the row
// that holds the 0 as typed (zero, by default the divisor).
double LoanFrame::dividedBy(double numerator, int divisor, int zero)
{
    // A zero divisor stores in zeroRow_ the row to blame: the explicit zero row when one is given,
    // otherwise the divisor. zeroWords later reads it to name that row.
    if (value(divisor) == 0) {
        zeroRow_ = zero >= 0 ? zero : divisor;
        raise(ErrDivByZero);
    }
    return numerator / value(divisor);
}

void LoanFrame::setRate()
{
    figure_ = Rate;
    // The rate per period is APR / payments per year / 100. An APR of 6 at 12 payments a year
    // gives 0.005, shown as the 4-decimal percent 0.5 in a disabled row.
    values_[Rate] = Value(dividedBy(value(Apr), PerYear) / 100);
    show(Rate, formatPercent(value(Rate) * 100, 4), true);
}

// The rate per period and the number of payments, as far as the rows tell
// them; true when the key ends here.
bool LoanFrame::RateAndTerm(int i)
{
    // With payments per year known, years and APR together set the rate and leave rowCode_ at
    // KnowRate, so takeRow goes on to solve. Years alone give the number of payments (30 × 12 =
    // 360), accepted as if typed and added to solveMask_ as KnowN. APR alone sets the rate and
    // adds KnowRate. Those last two end the key without a solve.
    if (has(PerYear)) {
        if (has(Years) && has(Apr)) {
            setRate();
            rowCode_ = KnowRate;
        } else if (has(Years)) {
            figure_ = Periods;
            values_[Periods] = Value(value(Years) * value(PerYear));
            show(Periods, numToText(value(Periods)), true);
            rows_[Periods].accepted = rows_[Periods].text;
            nextField(i);
            solveMask_ += KnowN;
            return true;
        } else if (has(Apr)) {
            setRate();
            solveMask_ += KnowRate;
            nextField(i);
            return true;
        }
        return false;
    }
    // Without payments per year, years alone cannot become a number of payments yet, so the key
    // only moves on.
    if (has(Years)) {
        nextField(i);
        return true;
    }
    return false;
}

void LoanFrame::enterKey(int i)
{
    VarPub &v = vp();
    Row &r = rows_[size_t(i)];
    // An empty Enter is either refused by CheckUsed, which keeps focus on the row with calcMode_
    // back at 0, or skips to the next field with the exponent flags reset.
    if (r.text.isEmpty()) {
        if (CheckUsed(i)) {
            calcMode_ = 0;
            focusRow(i);
            return;
        }
        currentRow_ = -1;
        v.ExpEntered = v.ExpSignEntered = false;
        nextField(i);
        return;
    }
    if (calcMode_ == 0 && !r.accepted.isEmpty()) {
        // An accepted row is not taken again: it shows what was taken.
        r.text = shown_[size_t(i)];
        nextField(i);
        return;
    }
    double number = 0;
    // Text that readLoanNumber cannot read, or that tooSmall rejects, is refused under the row's
    // name before any state changes.
    if (!readLoanNumber(r.text, &number) || tooSmall(r.text, number)) {
        refuseRow(i, incompleteText(QString::fromUtf8(spec().rows[size_t(i)].name), r.text));
        return;
    }
    // A failed computation leaves the dialog as it was before this key.
    const std::vector<Row> rowsBefore = rows_;
    const auto valuesBefore = values_;
    const auto shownBefore = shown_;
    const auto chosenBefore = calcChosen_;
    const int16_t maskBefore = solveMask_;
    const uint8_t modeBefore = calcMode_;
    const auto undo = [&] {
        rows_ = rowsBefore;
        values_ = valuesBefore;
        shown_ = shownBefore;
        calcChosen_ = chosenBefore;
        solveMask_ = maskBefore;
        calcMode_ = modeBefore;
    };
    // Both are reset on each key, so the error handler sees only what this Enter set. figure_
    // stays -1 when the failure came while taking the row itself.
    figure_ = -1;
    zeroRow_ = -1;
    solveRow(i, [&] { takeRow(i, number); }, undo, [&](int err) {
        // A division by zero is explained only when dividedBy named a row while a figure was being
        // worked out. An overflow is explained only when a figure was being worked out. Anything
        // else goes to failureWords.
        if (err == ErrDivByZero && zeroRow_ >= 0 && figure_ >= 0) {
            host().msgBox(zeroWords(i), Mb::Exclamation, QStringLiteral("Oops!"));
            return;
        }
        if (err == ErrOverflow && figure_ >= 0) {
            // The figure past the range is named; no row shows it.
            host().msgBox(rows_[size_t(figure_)].name +
                              QStringLiteral(" is past the range the calculation can take:\r") +
                              failureText(ErrOverflow),
                          Mb::Critical, QStringLiteral("frmCmpdInt Error!"));
            return;
        }
        host().msgBox(failureWords(i, err), Mb::Exclamation, QStringLiteral("Oops!"));
    });
}

// A figure that divides by a row holding 0: which figure, the 0 as typed, and
// what to change (the row of this Enter waits for its correction; an
// accepted row only changes after Clear).
QString LoanFrame::zeroWords(int i) const
{
    // The divisor is the length of loan only when payments per year is being derived; otherwise it
    // is payments per year. Years 0 followed by 360 payments remaining gives figure_ PerYear and
    // zeroRow_ Years. Since that zero is not in this row, the text asks to Clear and give a length
    // above 0.
    const int divisor = figure_ == PerYear ? Years : PerYear;
    const QString dividend = figure_ == Rate ? QStringLiteral("the APR") : QStringLiteral("the payments remaining");
    QString zero, give;
    switch (zeroRow_) {
    case Years:
        zero = QStringLiteral("the length of loan is 0");
        give = QStringLiteral("a length of loan above 0");
        break;
    // This case happens when payments per year was derived from zero payments remaining. With 5
    // years and 0 payments, 0 / 5 = 0 per year, and the division by it blames the Periods row.
    // That is this Enter's row, so the text says Give.
    case Periods:
        zero = QStringLiteral("0 payments remaining make 0 payments per year");
        give = QStringLiteral("payments remaining above 0");
        break;
    default:
        zero = QStringLiteral("there are 0 payments per year");
        give = QStringLiteral("payments per year above 0");
        break;
    }
    return QStringLiteral("Can't solve for ") + rows_[size_t(figure_)].name + QStringLiteral(": it is ") + dividend +
           QStringLiteral(" divided by the ") + rows_[size_t(divisor)].name + QStringLiteral(", and ") + zero +
           QStringLiteral(".\r") + (zeroRow_ == i ? QStringLiteral("Give ") : QStringLiteral("Clear, and give ")) +
           give + QLatin1Char('.');
}

// What a failed step of row i's Enter tells: the figure that could not be
// worked out, why, and what to change.
QString LoanFrame::failureWords(int i, int err) const
{
    // solving_ holds the terms of the failed solve, captured in takeRow before its switch. For an
    // amount of 1000 at 0.01 a period with a payment of 8, the first text names interest alone of
    // 10 a payment.
    const LoanTerms &t = solving_;
    const QString what = figure_ >= 0 ? rows_[size_t(figure_)].name : rows_[size_t(i)].name;
    const QString cannot = QStringLiteral("Can't solve for ") + what;
    if (err == ErrIllegalCall && figure_ == Periods)
        return cannot + QStringLiteral(": no number of payments of ") + formatDollars(t.payment) +
               QStringLiteral(" pays off the loan: the interest alone is ") + formatDollars(t.amount * t.rate) +
               QStringLiteral(" a payment.\rRaise the Payment, or lower the APR or the Amount of loan.");
    if (err == ErrIllegalCall && figure_ == Payment)
        return cannot + QStringLiteral(": with ") + numToText(t.periods) +
               QStringLiteral(" payments remaining nothing pays off the loan.\r"
                              "Clear, and give a length of loan or payments remaining above 0.");
    if (figure_ >= 0)
        return cannot + QStringLiteral(", modify your parameters.");
    // With no figure_, the failure came from taking the row itself, so the row is named after
    // Can't take.
    return QStringLiteral("Can't take ") + what + QStringLiteral(", modify your parameters.");
}

void LoanFrame::takeRow(int i, double number)
{
    VarPub &v = vp();
    Row &r = rows_[size_t(i)];
    rowCode_ = 0;
    // selectCalc sets a mode of i + 6, which drops by 6 when the next row is taken: selecting APR
    // sets 10, which becomes 4 here, and Amount's 6 becomes 0.
    if (calcMode_ >= 1 && calcMode_ <= 13)
        calcMode_ = uint8_t(calcMode_ - 6);
    // accepted keeps the text as typed. shown_ keeps the formatted text that a later Enter of this
    // row restores.
    r.accepted = r.text;
    switch (i) {
    case Amount:
        rowCode_ = KnowAmount;
        values_[Amount] = Value(number);
        r.text = formatDollars(number);
        break;
    case Years:
    case PerYear:
        values_[size_t(i)] = Value(number);
        break;
    // Given n, unknown payments per year come from n / years (360 / 30 = 12), and years are then
    // worked back as n / payments per year. perYearFrom makes a zero from the derived payments per
    // year blame the Periods row.
    case Periods: {
        rowCode_ = KnowN;
        values_[Periods] = Value(number);
        int perYearFrom = -1; // the payments per year worked out from n
        if (has(Years) && !has(PerYear)) {
            figure_ = PerYear;
            values_[PerYear] = Value(dividedBy(number, Years));
            show(PerYear, numToText(value(PerYear)));
            perYearFrom = Periods;
        }
        // The years follow from the payments per year, when those are known.
        if (has(PerYear)) {
            figure_ = Years;
            values_[Years] = Value(dividedBy(number, PerYear, perYearFrom));
            show(Years, numToText(value(Years)));
        }
        break;
    }
    case Apr:
        values_[Apr] = Value(number);
        r.text = formatPercent(number, 3);
        break;
    case Payment:
        rowCode_ = KnowPayment;
        values_[Payment] = Value(number);
        r.text = formatDollars(number);
        break;
    default: break;
    }
    shown_[size_t(i)] = r.text;
    // Years, payments per year and APR first go through RateAndTerm, which may end the key before
    // any solve.
    if ((i == Years || i == PerYear || i == Apr) && RateAndTerm(i))
        return;

    // Indexed by the row chosen for calculation, each entry is the Known sum that leaves that row
    // as the unknown. Amount is 11 (n, rate, payment), Periods 14, APR 13 and Payment 7. Years is
    // 255, which solves for n. The -1 entries for payments per year and periodic interest keep the
    // mask as it is.
    static constexpr std::array<int16_t, 7> kMaskOfChoice{11, 255, -1, 14, 13, -1, 7};
    for (int j = 0; j <= Payment; ++j) {
        if (!calcChosen_[size_t(j)])
            continue;
        calcChosen_[size_t(j)] = false;
        // rowCode_ is zeroed so that the row just taken adds nothing on top of the chosen mask.
        // Periods or Years are then refreshed to two decimals.
        rowCode_ = 0;
        if (kMaskOfChoice[size_t(j)] >= 0)
            solveMask_ = kMaskOfChoice[size_t(j)];
        if ((i == Years || i == PerYear) && has(Years) && has(PerYear)) {
            figure_ = Periods;
            values_[Periods] = Value(value(Years) * value(PerYear));
            show(Periods, twoDecimals(value(Periods)));
        }
        if (i == Periods && has(PerYear)) {
            figure_ = Years;
            values_[Years] = Value(dividedBy(value(Periods), PerYear));
            show(Years, twoDecimals(value(Years)));
        }
    }
    // Adds the quantity this row supplied: with n and the rate known (3), taking Amount adds 4 to
    // reach 7, and Payment is solved.
    solveMask_ = int16_t(solveMask_ + rowCode_);

    solving_ = terms();
    switch (solveMask_) {
    case KnowN + KnowRate + KnowAmount:
        figure_ = Payment;
        values_[Payment] = Value(*solveLoan(LoanUnknown::Payment, terms()));
        show(Payment, formatDollars(value(Payment), false));
        break;
    case KnowN + KnowRate + KnowPayment:
        figure_ = Amount;
        values_[Amount] = Value(*solveLoan(LoanUnknown::Amount, terms()));
        show(Amount, formatDollars(value(Amount)));
        break;
    case KnowN + KnowAmount + KnowPayment:
        figure_ = Apr;
        // When solveRate fails, the key returns before results are shown; solveRate has already
        // cleared the rate rows and reported the failure.
        if (!solveRate(i))
            return;
        break;
    case KnowRate + KnowAmount + KnowPayment:
    case 255:
        figure_ = Periods;
        values_[Periods] = Value(*solveLoan(LoanUnknown::Periods, terms()));
        show(Periods, twoDecimals(value(Periods)));
        // Years follow only when payments per year are known: 360 periods at 12 a year give 30.
        if (has(PerYear)) {
            figure_ = Years;
            values_[Years] = Value(dividedBy(value(Periods), PerYear));
            show(Years, twoDecimals(value(Years)));
        }
        break;
    default: nextField(i); return;
    }
    // Every solve that gets here resets the exponent flags and calcMode_, then shows the results
    // and moves focus on.
    v.ExpEntered = v.ExpSignEntered = false;
    calcMode_ = 0;
    showLoanResults();
    nextField(i);
}

// The rate per period from three guesses in turn; false when given up, and
// row i, whose Enter asked for it, takes the next figure in place of its own.
bool LoanFrame::solveRate(int i)
{
    const std::optional<double> rate = solveLoan(LoanUnknown::Rate, terms());
    // On failure, both rate rows and their values are emptied. When this row added no known
    // quantity (rowCode_ 0), APR is marked as the chosen calculation with mode 10, the same mode
    // selectCalc(Apr) sets.
    if (!rate) {
        host().msgBox(QStringLiteral("Can't solve for interest rate, modify your parameters."), Mb::Exclamation,
                      QStringLiteral("Oops!"));
        rows_[Apr].text.clear();
        rows_[Rate].text.clear();
        values_[Apr] = Value();
        values_[Rate] = Value();
        if (rowCode_ == 0) {
            calcChosen_[Apr] = true;
            calcMode_ = 10;
        }
        focusRow(i);
        return false;
    }
    values_[Rate] = Value(*rate);
    show(Rate, formatPercent(value(Rate) * 100, 4), true);
    // Without the payments per year there is no APR to show.
    if (has(PerYear)) {
        // APR is rate × payments per year × 100: 0.005 × 12 × 100 = 6, shown with three decimals.
        values_[Apr] = Value(value(Rate) * value(PerYear) * 100);
        show(Apr, formatPercent(value(Apr), 3));
    } else {
        values_[Apr] = Value();
        rows_[Apr].text.clear();
    }
    // A negative rate is kept and shown, along with a titled box that has no text.
    if (value(Rate) < 0)
        host().msgBox(QString(), Mb::Exclamation, QStringLiteral("Negative Interest!"));
    return true;
}

void LoanFrame::showLoanResults()
{
    // Total is payment × number of payments (500 × 360 = 180000). Amount, APR and Payment are
    // marked for reopening and every row is disabled. The buttons become Exit and Add to Xreg,
    // with focus on the latter.
    figure_ = Total;
    rows_[Total].visible = true;
    rows_[Total].text = formatDollars(value(Payment) * value(Periods));
    for (int k : {Amount, Apr, Payment})
        rows_[size_t(k)].calcVisible = true;
    for (Row &r : rows_)
        r.enabled = false;
    headingVisible_ = true;
    selectedCalc_ = Hidden;
    cmdCalc_ = {QStringLiteral("&Exit"), exitTip()};
    cmdXreg_ = {QStringLiteral("&Add to Xreg"), QStringLiteral(" Add solution to the Running Tape Display ")};
    focusOn(FocusRequest::XregButton);
}

void LoanFrame::rowFocused(int i)
{
    // Disabled rows do nothing. With figures marked and no row selected, focusing an enabled
    // Amount, APR or Payment selects it.
    if (!rows_[size_t(i)].enabled)
        return;
    if (rows_[Amount].calcVisible && selectedCalc_ == Hidden && (i == Amount || i == Apr || i == Payment))
        selectCalc(i);
}

void LoanFrame::selectCalc(int i)
{
    // Only Amount, APR and Payment can be solved again. The three are enabled, and focus goes to
    // another of them (Payment, or APR when Payment is chosen), since the chosen row's text is
    // cleared. calcChosen_ makes the next takeRow apply kMaskOfChoice for this row.
    if (i != Amount && i != Apr && i != Payment) {
        selectedCalc_ = Hidden;
        return;
    }
    selectedCalc_ = i;
    for (int k : {Amount, Apr, Payment})
        rows_[size_t(k)].enabled = true;
    focusRow(i == Payment ? Apr : Payment);
    calcChosen_[size_t(i)] = true;
    calcMode_ = uint8_t(i + 6);
    rows_[size_t(i)].text.clear();
    currentRow_ = i;
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key ")};
    for (int k = 0; k < rowCount(); ++k)
        rows_[size_t(k)].calcVisible = k == i;
}

void LoanFrame::addToTape()
{
    // Labels follow the Row order. APR and periodic interest come from values_ as percents; the
    // other rows are read back from their shown text.
    static const char *const kLabels[] = {"amt", "yrs", "ppy", "n", "APR(%)", "int(%)", "pymt", "Total"};
    for (int k = 0; k <= Total; ++k) {
        double number = 0;
        if (k == Apr || k == Rate) {
            if (!has(k))
                continue;
            number = k == Apr ? value(Apr) : 100 * value(Rate);
        } else if (!readLoanNumber(rows_[size_t(k)].text, &number)) {
            continue; // a row left empty enters nothing
        }
        addEntry(Value(number), QString::fromLatin1(kLabels[k]), false);
    }
}

void LoanFrame::resetValues()
{
    // Drops everything the solve sequence has gathered, so the next Enter starts from an empty
    // mask and mode 0.
    values_.fill(Value());
    shown_.fill(QString());
    calcChosen_.fill(false);
    solveMask_ = 0;
    calcMode_ = 0;
}

void LoanFrame::Clear()
{
    // Every row is emptied, enabled and shown, Total is hidden again, the shared dialog results
    // are cleared, and focus returns to the Amount row.
    selectedCalc_ = Hidden;
    ClearDialogResults(vp());
    for (Row &r : rows_) {
        r.text.clear();
        r.accepted.clear();
        r.enabled = true;
        r.visible = true;
        r.calcVisible = false;
    }
    rows_[Total].visible = false;
    headingVisible_ = false;
    resetValues();
    focusRow(0);
    currentRow_ = -1;
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key ")};
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
}

namespace show {

void frmCmpdInt(DialogHost &h)
{
    // The frame lives on the stack only while runFrame runs the dialog.
    LoanFrame frame(h);
    runFrame(frame, h);
}

} // namespace show

} // namespace vel

// The polynomial dialog: choose the degree, enter the coefficients from a0
// up, and the roots appear with the leading one; "Evaluate" then gives f(x).
#include "dialogs/polydialog.h"

#include "core/dialogservices.h"
#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "dialogs/calcspecs.h"
#include "mathfn/poly.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

namespace {

// Indexes into the spec's groups list: 0 is the "Degree (n)" options, 1 is the Solve/Evaluate
// pair.
constexpr int kDegreeGroup = 0, kSolveGroup = 1;
// Row indexes of "x" and "f(x)"; solve() renames these same rows to j1/R1 and R1 to show roots,
// and Clear and the evaluation mode restore the names.
constexpr int kX = 4, kFx = 5;
// Indexes into notes_ in the order the constructor pushes them: Eq1 is lblEq1 (the generic
// equation), Eq is lblEq (the equation with the entered coefficients).
enum Note { Eq1, Eq };

} // namespace

// Built once on first call; rows 0–3 are the coefficients a0..a3 in column 0, rows 4–8 the results
// in column 1.
const CalcDialogSpec &polySpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmpoly",
        .caption = "Polynomial Calculator",
        .title = "Polynomial",
        .column = ColumnKind::Calc,
        .rows = {{.name = "a0", .unit = "", .code = 0},
                 {.name = "a1", .unit = "", .code = 0},
                 {.name = "a2", .unit = "", .code = 0},
                 {.name = "a3", .unit = "", .code = 0},
                 {.name = "x", .unit = "", .code = 0, .column = 1},
                 {.name = "f(x)", .unit = "", .code = 0, .column = 1},
                 {.name = "j2", .unit = "", .code = 0, .column = 1},
                 {.name = "R2", .unit = "", .code = 0, .column = 1},
                 {.name = "R3", .unit = "", .code = 0, .column = 1}},
        .groups = {{"Degree (n)", "OptX", 0, {"1", "2", "3"}, {}},
                   {"", "optSolve", 0, {"Solve", "Evaluate"}, {}}},
        .units = {},
        .nameLabelName = "lblUnits",
        .keys = KeyRule::Signed,
        .valuesHeading = "Coefficients",
        .clearButton = true,
        .unitsHeading = false,
        .groupsLeft = true,
        .fitsContents = true,
        .firstRow = -1,
        .firstKey = FirstKey::Nothing,
        .chsEnters = true,
    };
    return spec;
}

// Starts with nothing usable: both mode options hidden and disabled, every row hidden, and a0/a1
// disabled until a degree is chosen.
PolyFrame::PolyFrame(DialogHost &host) : CalcFrame(polySpec(), host)
{
    notes_.push_back({"lblEq1", QString(), false, -1});
    notes_.push_back({"lblEq", QString(), false, 1});
    cmdDefault_ = {QStringLiteral("&Exit"), exitTip()};
    cmdXreg_ = {QStringLiteral("&Add to Xreg"), QStringLiteral(" Add solution to Xreg ")};
    for (int k = 0; k < 2; ++k)
        setOptionVisible(kSolveGroup, k, false), setOptionEnabled(kSolveGroup, k, false);
    for (int i = 0; i < rowCount(); ++i)
        rows_[size_t(i)].visible = false;
    rows_[0].enabled = rows_[1].enabled = false;
    setStage(0);
}

void PolyFrame::setStage(int stage)
{
    stage_ = stage;
    // The Enter and Xreg buttons exist only once a degree is chosen (stage 1 or 2).
    cmdCalc_.visible = cmdXreg_.visible = stage >= 1;
    refreshRows();
}

// Rows show by the stage: coefficients up to the degree, then the results.
void PolyFrame::refreshRows()
{
    // a0 and a1 show from stage 1 on because even degree 1 needs them; a2 and a3 only up to the
    // degree, e.g. degree 2 shows rows 0–2 and hides row 3.
    for (int i = 0; i < 4; ++i)
        rows_[size_t(i)].visible = stage_ >= 1 && (i < 2 || i <= polyDegree_);
    // Can only hide lblEq, never show it; solve() shows it after this has run.
    notes_[Eq].visible = notes_[Eq].visible && stage_ == 2;
}

void PolyFrame::onUnitOption(int group, int k)
{
    if (group == kDegreeGroup)
        OptX_Click(k);
    else
        optSolve_Click(k);
}

// A chosen degree stays until Clear. One chosen in place (by an arrow key)
// is still open to the next arrow, until a coefficient row takes the focus.
void PolyFrame::OptX_Click(int k)
{
    // Once the degree options are disabled, a click on another degree re-applies the stored one.
    // For example, with degree 2 fixed (degreeChoice_ 11), a click on "3" (k 2) calls
    // OptX_Click(1), where 11 equals k+10, so the recursion stops there.
    if (degreeChoice_ != 0 && degreeChoice_ != k + 10 && !optionEnabled(kDegreeGroup, 0)) {
        OptX_Click(degreeChoice_ - 10);
        return;
    }
    // A k of 3 or more leaves the group with no selection and keeps the previous degree.
    groupSel_[kDegreeGroup] = k < 3 ? k : -1;
    rows_[0].enabled = rows_[1].enabled = true;
    static const char *const kEquations[] = {"a1x + a0 = 0", "a2x\u00b2 + a1x + a0 = 0", "a3x\u00b3+a2x\u00b2+a1x+a0=0"};
    if (k < 3) {
        polyDegree_ = uint8_t(k + 1);
        notes_[Eq1].text = QString::fromUtf8(kEquations[k]);
        // Stored as k+10 so that 0 can mean no degree chosen.
        degreeChoice_ = int16_t(k + 10);
        // When the choice is made in place, the options stay open; rowFocused fixes them once a
        // coefficient row takes the focus.
        if (!choosingInPlace())
            fixDegree();
    }
    // Stage 1 shows the coefficient rows for the new degree through refreshRows.
    setStage(1);
    notes_[Eq1].visible = true;
    cmdDefault_ = {QStringLiteral("&Clear"), QStringLiteral(" Reset Calculator ")};
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key "), true};
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip(), true};
    focusRow(0);
}

void PolyFrame::fixDegree()
{
    for (int j = 0; j < 3; ++j)
        setOptionEnabled(kDegreeGroup, j, false);
}

void PolyFrame::rowFocused(int i)
{
    // Rows 0–3 are coefficients; focusing one after a degree choice locks the degree.
    if (i < kX && degreeChoice_ != 0)
        fixDegree();
    if (i == kX) {
        // In roots mode the x row holds a root and keeps its text; otherwise it is emptied for a
        // fresh x.
        if (sideHeading_ == QLatin1String("Roots"))
            return;
        rows_[kX].text.clear();
    }
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key "), true};
}

// A coefficient must be a whole number, and the leading one not 0; an empty
// row asks for its value.
bool PolyFrame::coefficient(int i, double &number, bool leading)
{
    const QString name = QStringLiteral("a%1").arg(i);
    const QString &text = rows_[size_t(i)].text;
    if (text.isEmpty()) {
        QString problem = name + QStringLiteral(" is required!");
        // The "even if zero" hint is left out for the leading coefficient, which may not be 0.
        if (!leading)
            problem += QStringLiteral("\r\nEven if zero (0)!");
        host().msgBox(problem, Mb::Exclamation, QStringLiteral("Missing Parameter!"));
        focusRow(i);
        return false;
    }
    if (!readRow(i, text, number))
        return false;
    // A leading 0 is refused through refuseRow and falls through to return false.
    if (leading && number == 0)
        refuseRow(i, zeroText(name));
    else
        return true;
    return false;
}

// The polynomial as the rows show it, each coefficient checked as its
// Enter checks it.
bool PolyFrame::coefficients(Polynomial &p)
{
    // Checks a0 up through the leading coefficient and stops at the first failure, so p.a may be
    // only partly filled when this returns false.
    p.degree = polyDegree_;
    for (int j = 0; j <= polyDegree_; ++j)
        if (!coefficient(j, p.a[size_t(j)], j == polyDegree_))
            return false;
    return true;
}

void PolyFrame::enterKey(int i)
{
    VarPub &v = vp();
    if (i == kX) {
        // Enter on an empty x row does nothing.
        if (!rows_[kX].text.isEmpty())
            evaluate();
        return;
    }
    if (i > 3)
        return;
    double number = 0;
    if (!coefficient(i, number, i == polyDegree_))
        return;
    buildCoefText(i, rows_[size_t(i)].text, number);
    // Enter on a lower coefficient moves to the next row; only Enter on the leading row goes on to
    // solve.
    if (i < polyDegree_) {
        focusRow(i + 1);
        return;
    }
    // Rows filled out of order: every lower coefficient must be there.
    for (int j = 0; j < polyDegree_; ++j)
        if (!coefficient(j, number, false))
            return;
    // Both modes become available only after every coefficient has passed, and the roots are
    // solved at once.
    setOptionEnabled(kSolveGroup, 0, true);
    setOptionEnabled(kSolveGroup, 1, true);
    optSolve_Click(0);
    v.ExpEntered = v.ExpSignEntered = false;
}

// Builds the signed text the equation note uses. For example, a2=2, a1=-1, a0=1 give "+2", "-" and
// "+1". A leading 1 becomes empty, a middle 1 becomes "+", and a0 keeps "+1" because the last step
// restores it.
void PolyFrame::buildCoefText(int i, const QString &text, double number)
{
    QString t = text;
    if (number >= 0)
        t = QLatin1Char('+') + t;
    if (i != 0 && number == -1)
        t = QStringLiteral("-");
    if (t == QLatin1String("+1"))
        t = i == polyDegree_ ? QString() : QStringLiteral("+");
    if (i == 0 && t == QLatin1String("+"))
        t = QStringLiteral("+1");
    coefText_[size_t(i)] = t;
}

QString PolyFrame::digitsRule(double value)
{
    return host().answerText(Value(value));
}

void PolyFrame::evaluate()
{
    VarPub &v = vp();
    double x = 0;
    // Coefficients are read again from their rows, so f(x) uses the same checks as an Enter.
    const QString &text = rows_[kX].text;
    if (!readRow(kX, text, x))
        return;
    Polynomial p;
    if (!coefficients(p))
        return;
    Value fx;
    // If CalcPoly fails, x_, fx_ and the rows keep their earlier state.
    if (!solveRow(kX, [&] { fx = CalcPoly(p, x); }))
        return;
    // Kept for addToTape, which lists x and f(x) in evaluation mode.
    x_ = x;
    fx_ = fx.toDouble();
    rows_[kFx].visible = true;
    v.XReg = Value(fx_);
    rows_[kFx].text = digitsRule(fx_);
    rows_[kFx].enabled = false;
    cmdCalc_ = {QStringLiteral("&Exit"), exitTip(), true};
    focusOn(FocusRequest::XregButton);
    v.ExpEntered = v.ExpSignEntered = false;
}

void PolyFrame::optSolve_Click(int k)
{
    cmdXreg_ = {QStringLiteral("&Add to Xreg"), QStringLiteral(" Add solution to the Running Tape Display "), true};
    cmdCalc_ = {QStringLiteral("&Exit"), exitTip(), true};
    setStage(2);
    if (k == 1) {
        evaluating_ = true;
        groupSel_[kSolveGroup] = 1;
        sideHeading_ = QStringLiteral("Evaluation");
        // The x row is reset completely and renamed, since solving had named it j1 or R1 and
        // filled it with a root.
        rows_[kX] = Row{};
        rows_[kX].name = QStringLiteral("x");
        rows_[kFx].name = QStringLiteral("f(x)");
        // f(x) and the root rows are hidden until evaluate() shows f(x).
        for (int i = kFx; i < rowCount(); ++i)
            rows_[size_t(i)].visible = false;
        focusRow(kX);
    } else if (k == 0) {
        solve();
    }
}

void PolyFrame::solve()
{
    VarPub &v = vp();
    sideHeading_ = QStringLiteral("Roots");
    const int deg = polyDegree_;
    for (int i = kX; i < rowCount(); ++i)
        rows_[size_t(i)].visible = deg > 1 ? i <= 5 + deg : i == kX;
    rows_[kX].name = deg > 1 ? QStringLiteral("j1") : QStringLiteral("R1");
    rows_[kFx].name = QStringLiteral("R1");
    Polynomial p;
    if (!coefficients(p))
        return;
    try {
        // An empty result from SolvePoly leaves default PolyRoots.
        roots_ = SolvePoly(p).value_or(PolyRoots{});
    } catch (const VbError &e) {
        solverFailed(e.number());
        // The leading coefficient, whose Enter solves, takes the correction.
        focusRow(polyDegree_);
        return;
    }
    if (deg == 1) {
        // x holds the root, as it holds f(x) after an evaluation.
        v.XReg = Value(roots_.first);
        rows_[kX].text = digitsRule(roots_.first);
    } else if (roots_.imaginary != 0) {
        rows_[kX].text = digitsRule(roots_.imaginary);
        rows_[6].text = digitsRule(-roots_.imaginary);
        rows_[kFx].text = rows_[7].text = digitsRule(roots_.second);
    } else {
        rows_[kX].text = rows_[6].text = QStringLiteral("0");
        rows_[kFx].text = digitsRule(roots_.first);
        rows_[7].text = digitsRule(roots_.second);
    }
    if (deg == 3)
        rows_[8].text = digitsRule(roots_.third);
    // After solving, neither mode is selected.
    groupSel_[kSolveGroup] = -1;
    QString eq = QStringLiteral("(");
    if (deg == 3)
        eq += coefText_[3] + QString::fromUtf8("x\u00b3 ");
    if (deg >= 2)
        eq += coefText_[2] + QString::fromUtf8("x\u00b2 ");
    // For the coefficients "+2", "-" and "+1", this gives "(+2x² -x +1)".
    eq += coefText_[1] + QStringLiteral("x ") + coefText_[0] + QStringLiteral(")");
    notes_[Eq].text = eq;
    // Every row is locked, coefficients included; only Clear re-enables rows 0–3.
    for (Row &r : rows_)
        r.enabled = false;
    notes_[Eq1].visible = false;
    notes_[Eq].visible = true;
    // Only "Evaluate" is made visible; "Solve" stays hidden.
    setOptionVisible(kSolveGroup, 1, true);
    focusOn(FocusRequest::XregButton);
}

void PolyFrame::addToTape()
{
    auto add = [&](double value, const QString &label) { addEntry(Value(value), label, false); };
    // evaluating_ is cleared only by Clear, so after an evaluation the tape gets x and f(x).
    if (evaluating_) {
        add(x_, QStringLiteral("x"));
        add(fx_, QStringLiteral("f(x)"));
    } else if (polyDegree_ == 1) {
        add(roots_.first, QStringLiteral("R"));
    } else {
        const PolyRoots &r = roots_;
        // Ordered like rows 4–8 (j1, R1, j2, R2, R3), matching what solve() showed, so values[i -
        // kX] pairs each value with its row's name.
        const double values[] = {r.imaginary, r.imaginary != 0 ? r.second : r.first, -r.imaginary, r.second, r.third};
        for (int i = kX; i <= 5 + polyDegree_; ++i)
            add(values[i - kX] + 0.0, rows_[size_t(i)].name);
    }
    cmdCalc_ = {QStringLiteral("&Exit"), exitTip(), true};
}

// The third button reads "&Clear" once a degree is chosen.
void PolyFrame::Clear()
{
    // Only the coefficient rows are emptied and re-enabled; the result rows are only hidden below.
    for (int i = 0; i < 4; ++i) {
        rows_[size_t(i)].text.clear();
        rows_[size_t(i)].enabled = true;
    }
    for (int k = 0; k < 2; ++k)
        setOptionVisible(kSolveGroup, k, false), setOptionEnabled(kSolveGroup, k, false);
    degreeChoice_ = 0;
    polyDegree_ = 0;
    for (int j = 0; j < 3; ++j)
        setOptionEnabled(kDegreeGroup, j, true);
    rows_[kX].name = QStringLiteral("x");
    rows_[kFx].name = QStringLiteral("f(x)");
    // Rows 0 and 1 stay as they are here; setStage(0) hides them through refreshRows.
    for (int i = 2; i < rowCount(); ++i)
        rows_[size_t(i)].visible = false;
    groupSel_[kSolveGroup] = -1;
    groupSel_[kDegreeGroup] = -1;
    evaluating_ = false;
    sideHeading_.clear();
    ClearDialogResults(vp());
    // Stage 0 hides the Enter and Xreg buttons and, through refreshRows, the lblEq note.
    setStage(0);
    cmdDefault_ = {QStringLiteral("&Exit"), exitTip()};
    focusOn(FocusRequest::DefaultButton);
    notes_[Eq1].visible = false;
}

namespace show {

void frmpoly(DialogHost &h)
{
    // The frame lives on this stack frame for as long as runFrame uses it.
    PolyFrame frame(h);
    runFrame(frame, h);
}

} // namespace show

} // namespace vel

// The calculator dialog frame: life cycle, row keys, accepting rows, the
// answers, the Use/Calc column, "&Add to Xreg", units and their default.
#include "dialogs/calcframe.h"

#include "calc/calculator.h"
#include "core/dialogservices.h"
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/units.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

namespace {

// Spec strings are UTF-8 char pointers.
QString u8(const char *text) { return QString::fromUtf8(text); }

using namespace frametext;

// The rows that take the two answers of a four-row pass, by given mask.
bool answerRows(uint8_t mask, int &first, int &second)
{
    // Example: mask 3 (rows 0 and 1 given) puts the answers in rows 2 and 3; mask 9 (rows 0 and 3)
    // puts them in row 2, then row 1. Any mask that is not exactly two of the four bits gives
    // false.
    switch (mask) {
    case 3: first = 2, second = 3; return true;
    case 5: first = 1, second = 3; return true;
    case 6: first = 0, second = 3; return true;
    case 9: first = 2, second = 1; return true;
    case 10: first = 2, second = 0; return true;
    case 12: first = 1, second = 0; return true;
    default: return false;
    }
}

// Whether the thousands separators of a number's text stand between groups
// of three digits ("1,234"), where they read as they look; "1,5" reads as 15.
bool groupsThousands(const QString &text)
{
    // With ',' as the thousands separator, the run "12,345" splits into "12" and "345", which
    // passes. "1,5" fails because its last group is not three digits, and ",5" fails on its empty
    // first group. Text without the separator, or a locale whose two separators are the same
    // character, always passes.
    const NumLocale &loc = numLocale();
    if (loc.thousands == loc.decimal || !text.contains(loc.thousands))
        return true;
    QString whole = text.trimmed();
    if (whole.startsWith(QLatin1Char('-')) || whole.startsWith(QLatin1Char('+')))
        whole.remove(0, 1);
    qsizetype end = 0;
    while (end < whole.size() && (whole[end].isDigit() || whole[end] == loc.thousands))
        ++end;
    const QStringList groups = whole.left(end).split(loc.thousands);
    if (groups[0].isEmpty() || groups[0].size() > 3)
        return false;
    for (qsizetype k = 1; k < groups.size(); ++k)
        if (groups[k].size() != 3)
            return false;
    return true;
}

// Put in front of the overflow message when a solver step, rather than a typed value, left the
// range.
const QString kPastRangeText = QStringLiteral("The values are past the range the calculation can take:\r");

} // namespace

QString failureText(int err)
{
    // Three error numbers have their own text; any other error is named through errorWords.
    switch (err) {
    case ErrIllegalCall: return QStringLiteral("Illegal operation - check for negitive numbers!");
    case ErrOverflow: return QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    case ErrDivByZero: return QStringLiteral("Division by zero - be sure all variables are defined!");
    default: return QStringLiteral("The calculation failed: %1.").arg(errorWords(err));
    }
}

int32_t groupMask(const GroupSpec &g)
{
    // Sets one bit per option, from firstBit upwards. Example: firstBit 3 with four options gives
    // bits 3 to 6, that is 120.
    int32_t mask = 0;
    for (size_t k = 0; k < g.options.size(); ++k)
        mask |= int32_t(uint32_t(1) << (g.firstBit + int(k)));
    return mask;
}

bool saveUnitsAsDefault(DialogHost &h, const UnitsBinding &units, int32_t bits)
{
    VarPub &v = h.vp();
    // The binding's member pointers choose which settings word and which saved units field are
    // offered for saving.
    return askSaveUnitsDefault(h, v.settings.*units.word, v.units.*units.saved, bits, units.record, units.field);
}

CalcFrame::CalcFrame(const CalcDialogSpec &spec, DialogHost &host) : spec_(spec), host_(host)
{
    rows_.resize(spec.rows.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].unit = u8(spec.rows[i].unit);
        rows_[i].name = u8(spec.rows[i].name);
    }
    groupSel_.assign(spec.groups.size(), -1);
    groupBits_.assign(spec.groups.size(), 0);
    for (const GroupSpec &g : spec.groups) {
        optionEnabled_.emplace_back(g.options.size(), true);
        optionVisible_.emplace_back(g.options.size(), true);
    }
    // rowCount() is the frame's "no row chosen" value for selectedCalc_; rowFocused and
    // answersShown test for it.
    selectedCalc_ = rowCount();
    cmdCalc_ = {kEnterCaption, u8(spec.cmdCalcTip)};
    cmdXreg_ = {kAddCaption, QStringLiteral(" Add solution to Xreg ")};
    cmdDefault_ = spec.clearButton ? Button{kClearCaption, kResetTip} : Button{kDefaultCaption, kDefaultTip};
    // A dialog that keeps its answer row between openings restores it from DialogMemory here;
    // showOneAnswer writes it back.
    if (spec.keptAnswerRow)
        answerRow_ = vp().CalcDialogs.*spec.keptAnswerRow;
}

VarPub &CalcFrame::vp() { return host_.vp(); }

QString CalcFrame::columnHeading() const
{
    // The spec's own heading, when it has one, comes before the column kind's default.
    if (spec_.heading)
        return u8(spec_.heading);
    return spec_.column == ColumnKind::Use ? QStringLiteral("Use") : QStringLiteral("Calc");
}

QString CalcFrame::exitTip() const
{
    return QStringLiteral(" Quit the ") + u8(spec_.title) + QStringLiteral(" Calculator ");
}

FocusRequest CalcFrame::takeFocus()
{
    // Hands the pending focus request out once and resets it, so each request is acted on only one
    // time.
    const FocusRequest f = focus_;
    focus_ = {};
    return f;
}

void CalcFrame::prepare()
{
    VarPub &v = vp();
    // Marks the units as loading while the saved ones are selected, so that optionClicked neither
    // rewrites the settings word nor clears the dialog.
    loadingUnits_ = 255;
    const int32_t word = v.settings.*spec_.units.word;
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        const GroupSpec &gs = spec_.groups[g];
        // For each group, the first option whose bit is set in the settings word is selected.
        for (size_t k = 0; k < gs.options.size(); ++k) {
            if (word & int32_t(uint32_t(1) << (gs.firstBit + int(k)))) {
                selectOption(int(g), int(k));
                break;
            }
        }
    }
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        const GroupSpec &gs = spec_.groups[g];
        if (!gs.required || groupSel_[g] >= 0)
            continue;
        // A required group with no saved option gets its first option, its bit is set in the word,
        // and the family's units are resolved so the resolvers match.
        selectOption(int(g), 0);
        v.settings.*spec_.units.word |= int32_t(uint32_t(1) << gs.firstBit);
        host_.ResolveUnitsWord(spec_.units.family);
    }
    loadingUnits_ = 0;
    // From here on, UpdateUnits resolves the units only after optionClicked lowers this guard.
    resolveGuard_ = true;

    // The modifier of the opening click names the row x goes into; the
    // combinations that name none open the dialog empty.
    const Handover handed = takeHandover();
    int row = -1;
    if (spec_.prefill) {
        if (handed.modifier < 8)
            row = spec_.prefill[handed.modifier];
    } else switch (handed.modifier) {
    case 1: row = 0; break;
    case 2: row = 1; break;
    case 4: row = 2; break;
    case 6: row = 3; break;
    case 7: row = rowCount() > 4 ? 4 : -1; break;
    default: break;
    }
    prefillRow_ = row;
    allGiven_ = false;
    handedMask_ = -1;
    if (row < 0) {
        selectedCalc_ = rowCount();
    } else {
        rows_[size_t(row)].text = handed.x.toString();
        // A Calc column that was handed a value starts with no row chosen to solve for.
        if (spec_.column == ColumnKind::Calc)
            selectedCalc_ = -1;
    }
    cmdXreg_ = {kExitCaption, exitTip()};
    hideUnanswered();
}

void CalcFrame::hideUnanswered()
{
    for (int j = 0; j < rowCount(); ++j) {
        // A negative hiddenFrom or answersFrom turns that rule off.
        if (spec_.hiddenFrom >= 0 && j >= spec_.hiddenFrom)
            rows_[size_t(j)].visible = false;
        if (spec_.answersFrom >= 0 && j >= spec_.answersFrom)
            rows_[size_t(j)].enabled = false;
    }
}

CalcFrame::Handover CalcFrame::takeHandover()
{
    DialogExchange &d = vp().dialog;
    // The handed modifier and x are read, then reset, so each handover is used once.
    Handover handed{d.DialogState, d.DialogResult1};
    d.DialogState = 0;
    d.DialogResult1 = Value();
    return handed;
}

SolverAnswer CalcFrame::solve(uint8_t code, double x)
{
    // The solver is the spec's function; the flags and the masks set by HandleText and selectCalc
    // travel with each request.
    SolverAnswer answer =
        spec_.solver(host_, {.code = code, .x = x, .allGiven = allGiven_, .mask = handedMask_, .checked = checked_});
    // The dialog returns the unit its solver gave in XLabel.
    if (!answer.label.isEmpty())
        vp().XLabel = answer.label;
    return answer;
}

void CalcFrame::Form_Activate()
{
    // Runs once per frame. A prefilled row is then entered as if Enter (13) had been typed, so the
    // handed x is checked and accepted like a typed value.
    if (activated_)
        return;
    activated_ = true;
    if (spec_.firstRow < 0)
        focusOn(FocusRequest::DefaultButton);
    else
        focusRow(spec_.firstRow);
    if (prefillRow_ >= 0)
        typeInRow(prefillRow_, 13);
}

// Returns the key to let through, or 0 when the key was handled or refused. Tab (9) and Enter (13)
// enter the row.
int CalcFrame::typeInRow(int i, int key)
{
    if (i < 0 || i >= rowCount())
        return 0;
    VarPub &v = vp();
    Row &r = rows_[size_t(i)];
    // The first key typed changes the default button as the spec asks.
    switch (spec_.firstKey) {
    case FirstKey::ShowsClear: cmdDefault_ = {kClearCaption, kResetTip}; break;
    case FirstKey::ShowsButton: cmdDefault_.visible = true; break;
    case FirstKey::Nothing: break;
    }
    if (key == 9 || key == 13) {
        enterKey(i);
        return 0;
    }
    // The limit message says Esc still works, and so does Backspace.
    if (r.text.size() == spec_.charLimit && key != 8 && key != 27) {
        ShowCharLimitMessage(host_, r.text);
        currentRow_ = i;
        return 0;
    }
    // A value may begin with a minus sign.
    if (spec_.keys == KeyRule::Signed && key == '-' && r.text.isEmpty())
        return key;
    // The filter's answer is a key code or one of the words tested below; any word gives 0 from
    // toInt, so it is never inserted as a key.
    const QString answer = FilterDialogKey(v, key, r.text);
    currentRow_ = i;
    if (answer == QLatin1String("esc")) {
        r.text.clear();
        return 0;
    }
    // A NoExponent row drops these three answers.
    if (spec_.keys == KeyRule::NoExponent &&
        (answer == QLatin1String("1e") || answer == QLatin1String("101") || answer == QLatin1String("45")))
        return 0;
    // This answer replaces the whole text of the row.
    if (answer == QLatin1String("1e")) {
        r.text = answer;
        return 0;
    }
    if (answer == QLatin1String("chs")) {
        // Negates a row that holds a number by its sign alone, so a trailing
        // point or zero stays and the digits typed next go on with the same
        // number; any other row stays as it is.
        double number = 0;
        // Example: "2." becomes "-2." and "-2." becomes "2.". Text that does not parse is left as
        // it is.
        if (spec_.keys == KeyRule::Signed && tryTextToNum(r.text, &number))
            r.text = r.text.startsWith(QLatin1Char('-')) ? r.text.mid(1) : QLatin1Char('-') + r.text;
        if (spec_.chsEnters && !r.text.isEmpty())
            typeInRow(i, 13);
        return 0;
    }
    return answer.toInt();
}

int CalcFrame::typeOver(int i, int key, int from, int length)
{
    // Keys that do not insert, and selections of no length, go through typeInRow unchanged.
    if (i < 0 || i >= rowCount() || length <= 0 || key == 9 || key == 13 || key == 27 || key == 92)
        return typeInRow(i, key);
    VarPub &v = vp();
    Row &r = rows_[size_t(i)];
    const QString whole = r.text;
    const bool exponent = v.ExpEntered, exponentSign = v.ExpSignEntered;
    // The selected part is removed first, and the exponent flags are recomputed from what is left,
    // before the key is typed. Example: "12e5" with "e5" selected leaves "12" with both flags off,
    // so a digit typed next is taken.
    const QString rest = QString(whole).remove(from, length);
    // The filter's exponent state as the text left has it.
    const auto stateOf = [&v](const QString &text) {
        const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
        v.ExpEntered = e >= 0;
        // The sign flag is set only for a '-' after the 'e': "1e-3" sets both flags, "-1e3" sets
        // only the first.
        v.ExpSignEntered = e >= 0 && text.indexOf(QLatin1Char('-'), e) >= 0;
    };
    r.text = rest;
    stateOf(rest);
    const int take = typeInRow(i, key);
    if (take == 8) {
        stateOf(rest); // Backspace takes the selection alone
    } else if (take == 0 && r.text == rest) {
        r.text = whole;
        v.ExpEntered = exponent;
        v.ExpSignEntered = exponentSign;
    }
    return take;
}

void CalcFrame::enterKey(int i)
{
    VarPub &v = vp();
    if (!rows_[size_t(i)].text.isEmpty() && !HandleText(i))
        return; // refused: the row keeps the focus
    currentRow_ = -1;
    v.ExpEntered = false;
    v.ExpSignEntered = false;
    NextField(i);
}

void CalcFrame::setRowText(int i, const QString &text)
{
    // Accepted and answer rows are closed, so they keep their text.
    if (i >= 0 && i < rowCount() && rows_[size_t(i)].enabled)
        rows_[size_t(i)].text = text;
}

// A row must hold a whole number, and not 0, which the solvers take as their
// reset: a refused row keeps the focus and the pass goes on without it.
bool CalcFrame::checkRow(int i, double &number)
{
    // A zero is refused unless the spec lets that row hold 0.
    if (!readRow(i, rows_[size_t(i)].text, number))
        return false;
    if (number != 0 || spec_.rows[size_t(i)].zeroAllowed)
        return true;
    refuseRow(i, zeroText(u8(spec_.rows[size_t(i)].name)));
    return false;
}

bool CalcFrame::readRow(int i, const QString &text, double &number)
{
    if (!tryTextToNum(text, &number) || tooSmall(text, number)) {
        refuseRow(i, incompleteText(u8(spec_.rows[size_t(i)].name), text));
        return false;
    }
    // When the separators do not group thousands, the text is rewritten to the number as read, so
    // "1,5" is shown as 15.
    if (!groupsThousands(text))
        rows_[size_t(i)].text = numToText(number);
    return true;
}

bool CalcFrame::tooSmall(const QString &text, double number)
{
    // A text with a nonzero digit before any exponent letter that still reads as 0 has fallen
    // below the range of a double.
    if (number != 0)
        return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

QString CalcFrame::incompleteText(const QString &name, const QString &text)
{
    bool outOfRange = false;
    // textToNum can throw; an overflow error, or a value that reads as 0 from nonzero digits,
    // gives the out-of-range text instead of "not complete".
    try {
        outOfRange = tooSmall(text, textToNum(text));
    } catch (const VbError &e) {
        outOfRange = e.number() == ErrOverflow;
    }
    if (outOfRange)
        return name + QStringLiteral(" is out of range: please correct it.\r") + failureText(ErrOverflow);
    return name + QStringLiteral(" is not a complete number: please complete or correct it.");
}

QString CalcFrame::zeroText(const QString &name)
{
    return name + QStringLiteral(" cannot be 0: please enter a value other than 0.");
}

void CalcFrame::refuseRow(int i, const QString &problem)
{
    // After the message, the focus goes back to the refused row.
    host_.msgBox(problem, Mb::Exclamation, QStringLiteral("Invalid Entry!"));
    focusRow(i);
}

bool CalcFrame::HandleText(int i)
{
    Row &r = rows_[size_t(i)];
    // A row that is already accepted is not checked or solved again.
    if (!r.accepted.isEmpty())
        return true;
    double number = 0;
    if (!checkRow(i, number))
        return false;
    // Kept to undo the row when the solver fails.
    const bool oldAllGiven = allGiven_;
    const uint8_t oldMask = givenMask_;
    const int16_t oldTaken = rowsTaken_;
    const int oldHanded = handedMask_;

    // Accepting closes the row and adds its code to the given mask and the row count; the values
    // saved above undo this when the solver throws.
    const uint8_t code = spec_.rows[size_t(i)].code;
    r.accepted = r.text;
    r.enabled = false;
    r.value = Value(number);
    givenMask_ = uint8_t(givenMask_ + code);
    ++rowsTaken_;
    // A Use column of pairs hands the solver the given mask from the second row.
    if (spec_.column == ColumnKind::Use && spec_.rowsNeeded <= 2) {
        // The mask is handed over only once it holds a bit other than this row's. Example: row 0
        // (code 1), then row 2 (code 4): the second accept gives 5, which is more than 4, so 5 is
        // handed over and allGiven is set.
        if (givenMask_ > code)
            handedMask_ = givenMask_;
        if (rowsTaken_ > 1)
            allGiven_ = true;
    } else if (rowsTaken_ >= spec_.rowsNeeded) {
        allGiven_ = true;
    }
    // A Calc column with no mask from selectCalc sums the codes of the rows accepted so far.
    if (spec_.column == ColumnKind::Calc && allGiven_ && handedMask_ < 0) {
        // The solver takes the rows accepted, not a sum it may have kept
        // from a failed pass.
        int mask = 0;
        for (int j = 0; j < rowCount(); ++j)
            if (!rows_[size_t(j)].accepted.isEmpty())
                mask += spec_.rows[size_t(j)].code;
        handedMask_ = mask;
    }
    const auto undo = [&] {
        r.accepted.clear();
        r.enabled = true;
        r.value = Value();
        givenMask_ = oldMask;
        rowsTaken_ = oldTaken;
        allGiven_ = oldAllGiven;
        handedMask_ = oldHanded;
    };
    SolverAnswer answer;
    if (!solveRow(i, [&] { answer = solve(code, number); }, undo))
        return false;
    // Results are shown only once all the rows the solver needs have been given.
    if (allGiven_)
        ShowResults(answer);
    currentRow_ = -1;
    return true;
}

void CalcFrame::solverFailed(int err)
{
    // Each value was taken in range: a step of the calculation was not.
    const QString text = err == ErrOverflow ? kPastRangeText + failureText(err) : failureText(err);
    host_.msgBox(text, Mb::Critical, QString::fromLatin1(spec_.objectName) + QStringLiteral(" Error!"));
}

bool CalcFrame::solveRow(int i, const std::function<void()> &step, const std::function<void()> &undo,
                         const std::function<void(int)> &fail)
{
    // Only VbError is caught. On it the step is undone, the error is reported through `fail` or
    // solverFailed, and row i takes the focus.
    try {
        step();
        return true;
    } catch (const VbError &e) {
        if (undo)
            undo();
        if (fail)
            fail(e.number());
        else
            solverFailed(e.number());
        focusRow(i);
        return false;
    }
}

void CalcFrame::ShowResults(const SolverAnswer &answer)
{
    // A Use column with two answers fills two rows; any other spec fills one.
    if (spec_.column == ColumnKind::Use && !spec_.oneAnswer)
        showTwoAnswers(answer);
    else
        showOneAnswer(answer);
}

void CalcFrame::showTwoAnswers(const SolverAnswer &answer)
{
    int first = 0, second = 0;
    // Both answers must be numbers, and the mask must name exactly two given rows.
    if (!answerRows(givenMask_, first, second) || !answer.first.isNumber() || !answer.second.isNumber())
        return; // the solver had no pair to solve
    // rowsTaken_ now holds the first answer row, which addToTape reads together with
    // secondAnswerRow_.
    rowsTaken_ = int16_t(first);
    secondAnswerRow_ = int16_t(second);
    rows_[size_t(first)].value = answer.first;
    rows_[size_t(second)].value = answer.second;
    rows_[size_t(first)].text = host_.answerText(answer.first);
    rows_[size_t(second)].text = host_.answerText(answer.second);
    handedMask_ = -1;
    answersShown();
}

void CalcFrame::showOneAnswer(const SolverAnswer &answer)
{
    VarPub &v = vp();
    if (!answer.first.isNumber())
        return; // no answer yet
    // The answer goes into the last empty row, or, when every row holds a
    // text, into the one row the pass did not accept.
    int row = -1;
    for (int j = 0; j < rowCount(); ++j)
        if (rows_[size_t(j)].text.isEmpty())
            row = j;
    if (row < 0)
        for (int j = 0; j < rowCount(); ++j)
            if (rows_[size_t(j)].accepted.isEmpty())
                row = j;
    if (row < 0)
        return;
    answerRow_ = int16_t(row);
    // Saved to DialogMemory, so the constructor restores it on the next opening.
    if (spec_.keptAnswerRow)
        v.CalcDialogs.*spec_.keptAnswerRow = answerRow_;
    const double x = answer.first.number();
    Row &r = rows_[size_t(row)];
    const int decimals = spec_.rows[size_t(row)].decimals;
    // The turns row's value is itself rounded to one decimal. A row with fixed decimals keeps the
    // full value and rounds only its text.
    if (row == spec_.turnsRow) {
        r.value = Value(roundHalfEven(x, 1));
        r.text = r.value.toString();
    } else if (decimals >= 0) {
        r.value = Value(x);
        r.text = numToText(roundHalfEven(x, decimals));
    } else {
        r.value = Value(x);
        r.text = host_.answerText(r.value);
    }
    handedMask_ = -1;
    answersShown();
}

// All rows are closed and show their options, and selectedCalc_ returns to "none chosen", so the
// next focused row picks the row for the next pass. The focus goes to the Add button.
void CalcFrame::answersShown()
{
    VarPub &v = vp();
    v.ExpEntered = false;
    v.ExpSignEntered = false;
    headingVisible_ = true;
    for (Row &r : rows_) {
        r.calcVisible = true;
        r.enabled = false;
    }
    selectedCalc_ = rowCount();
    cmdCalc_ = {kExitCaption, exitTip()};
    cmdXreg_ = {kAddCaption, kAddTip};
    focus_ = {FocusRequest::XregButton, 0};
}

void CalcFrame::NextField(int i)
{
    // With entryRows set, only those rows are searched, from the top. Otherwise the search goes
    // round from i + 1 over the open, visible, empty rows.
    if (spec_.entryRows > 0) {
        for (int j = 0; j < spec_.entryRows; ++j) {
            if (rows_[size_t(j)].text.isEmpty() && rows_[size_t(j)].enabled) {
                focusRow(j);
                currentRow_ = j;
                return;
            }
        }
        currentRow_ = std::max(i + 1, spec_.entryRows);
        return;
    }
    const int n = rowCount();
    for (int step = 1; step <= n; ++step) {
        const int j = (i + step) % n;
        // A row chosen to be solved for is empty but closed.
        if (rows_[size_t(j)].text.isEmpty() && rows_[size_t(j)].enabled && rows_[size_t(j)].visible) {
            focusRow(j);
            currentRow_ = j;
            return;
        }
    }
    // With no empty row left, currentRow_ may pass the last row; cmdCalc_Click then does nothing.
    currentRow_ = i + 1;
}

void CalcFrame::rowFocused(int i)
{
    // Acts only while answers are shown and no row has yet been chosen.
    if (rows_.empty() || !rows_[0].calcVisible || selectedCalc_ != rowCount())
        return;
    selectCalc(i);
    if (spec_.column == ColumnKind::Use)
        NextField(i);
    else
        focus_ = {FocusRequest::CalcOption, i};
}

void CalcFrame::txtVal_LostFocus(int)
{
    // The flags describe the row being typed, so leaving the row resets them.
    vp().ExpEntered = false;
    vp().ExpSignEntered = false;
}

void CalcFrame::selectCalc(int i)
{
    const int n = rowCount();
    if (i < 0 || i >= n) {
        selectedCalc_ = n;
        return;
    }
    selectedCalc_ = i;
    // Use: row i keeps its accepted text and its code starts the given mask; the other rows reopen
    // empty.
    if (spec_.column == ColumnKind::Use) {
        // Keep row i: the other rows start again.
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            Row &r = rows_[size_t(j)];
            r.text.clear();
            r.accepted.clear();
            r.enabled = true;
        }
        givenMask_ = spec_.rows[size_t(i)].code;
        focusRow((i + 1) % n);
    } else {
        // Solve for row i from all the others.
        int mask = 0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            mask += spec_.rows[size_t(j)].code;
            rows_[size_t(j)].accepted.clear();
            rows_[size_t(j)].enabled = true;
        }
        handedMask_ = mask;
        rows_[size_t(i)].text.clear();
        rows_[size_t(i)].accepted.clear();
        rows_[size_t(i)].enabled = false;
        currentRow_ = i;
        focus_ = {FocusRequest::CalcOption, i};
    }
    // Only the chosen row's option stays in view.
    for (int j = 0; j < n; ++j)
        rows_[size_t(j)].calcVisible = j == i;
    cmdXreg_ = {kExitCaption, exitTip()};
    cmdCalc_ = {kEnterCaption, kEnterTip};
    if (spec_.nextFieldAfterKeep)
        NextField(i);
}

QString CalcFrame::unitLabel(const GroupSpec &g, int k, int n) const
{
    const QString caption = u8(g.options[size_t(k)]);
    // Explicit labels come first. Otherwise Ohms keeps a four-character caption or joins its first
    // character with its last four. Slash takes the nth '/'-part for the group's nth row, so "m/s"
    // gives "s" for n = 1. Paren takes the text inside the last parentheses, so "Length (ft)"
    // gives "ft".
    if (size_t(k) < g.labels.size())
        return u8(g.labels[size_t(k)]);
    switch (g.label) {
    case UnitLabel::Caption: return caption;
    case UnitLabel::Ohms: return caption.size() == 4 ? caption : caption.left(1) + caption.right(4);
    case UnitLabel::Slash: return caption.section(QLatin1Char('/'), n, n);
    case UnitLabel::Paren: {
        const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
        return open < 0 ? caption : caption.mid(open + 1, caption.size() - open - 2);
    }
    }
    return caption;
}

void CalcFrame::unitOption_Click(int group, int k, bool inPlace)
{
    // A click that is made in place drops the focus request the click left behind.
    inPlace_ = inPlace;
    optionClicked(group, k);
    inPlace_ = false;
    if (inPlace)
        focus_ = {};
}

void CalcFrame::optionClicked(int group, int k)
{
    // A dialog without a units word only gets the onUnitOption hook.
    if (!spec_.units.word) {
        onUnitOption(group, k);
        return;
    }
    const GroupSpec &g = spec_.groups[size_t(group)];
    if (k < 0 || k >= int(g.options.size()))
        return;
    groupSel_[size_t(group)] = k;
    groupBits_[size_t(group)] = int32_t(uint32_t(1) << (g.firstBit + k));
    onUnitOption(group, k);
    // Outside loading, a new unit writes the settings word, resolves the units once, and clears
    // the dialog, since the values in view were in the old units.
    if (!loadingUnits()) {
        resolveGuard_ = false;
        UpdateUnits();
        Clear();
    }
    // Each row in the group shows the new unit; a Use column also empties those rows.
    for (size_t n = 0; n < g.rows.size(); ++n) {
        const int r = g.rows[n];
        rows_[size_t(r)].unit = unitLabel(g, k, int(n));
        if (spec_.column == ColumnKind::Use)
            rows_[size_t(r)].text.clear();
    }
}

// The dialog's groups are replaced in the word, never added or subtracted,
// so no bit can reach another dialog's groups.
void CalcFrame::UpdateUnits()
{
    VarPub &v = vp();
    int32_t mask = 0, bits = 0;
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        mask |= groupMask(spec_.groups[g]);
        bits |= groupBits_[g];
    }
    int32_t &word = v.settings.*spec_.units.word;
    // Example: a dialog mask of 120, a word of 15 and selected bits of 16 give (15 & ~120) | 16 =
    // 7 | 16 = 23.
    word = (word & ~mask) | bits;
    // Resolves only when optionClicked has lowered the guard, and raises it again so the units are
    // resolved once per click.
    if (!resolveGuard_) {
        resolveGuard_ = true;
        host_.ResolveUnitsWord(spec_.units.family);
    }
}

void CalcFrame::cmdCalc_Click()
{
    // Under the Exit caption this button closes the dialog; otherwise it acts as Enter on the
    // current row.
    if (cmdCalc_.caption == kExitCaption) {
        close_ = true;
        return;
    }
    // With no row to act on, the button does nothing.
    if (currentRow_ >= 0 && currentRow_ < rowCount())
        typeInRow(currentRow_, 13);
}

void CalcFrame::cmdXreg_Click()
{
    if (cmdXreg_.caption == kExitCaption) {
        close_ = true;
        return;
    }
    // Pushes the answers, then moves the focus to the Calc button.
    addToTape();
    focus_ = {FocusRequest::CalcButton, 0};
}

QString CalcFrame::tapeLabel(int r) const
{
    const RowSpec &rs = spec_.rows[size_t(r)];
    // NameUnit gives "name(unit)"; otherwise the row's unit alone is the label.
    if (spec_.tapeLabel == TapeLabel::NameUnit)
        return u8(rs.name) + QLatin1Char('(') + rows_[size_t(r)].unit + QLatin1Char(')');
    return rows_[size_t(r)].unit;
}

void CalcFrame::addToTape()
{
    std::vector<int> order;
    int first = answerRow_, second = -1;
    // Two-answer Use dialogs read their answer rows from rowsTaken_ and secondAnswerRow_, set by
    // showTwoAnswers.
    if (spec_.column == ColumnKind::Use && !spec_.oneAnswer) {
        first = rowsTaken_;
        second = secondAnswerRow_;
    }
    // Non-answer rows go first, in row order, and the answer rows are pushed last.
    for (int j = 0; j < rowCount(); ++j)
        if (j != first && j != second)
            order.push_back(j);
    order.push_back(first);
    if (second >= 0 && second != first)
        order.push_back(second);

    addRows(order);
    // The answer row falls back to 0 after the add when the spec asks for this.
    if (spec_.forgetAnswerRowAfterAdd) {
        if (spec_.column == ColumnKind::Use && !spec_.oneAnswer)
            rowsTaken_ = 0;
        else
            answerRow_ = 0;
    }
}

// Each row with its tape label onto the stack and the tape.
void CalcFrame::addRows(const std::vector<int> &order)
{
    for (int r : order) {
        // Indexes out of range, such as a missing second answer of -1, are skipped.
        if (r < 0 || r >= rowCount())
            continue;
        const Row &row = rows_[size_t(r)];
        // The number the row shows, never its display text.
        Value value = row.value;
        double typed = 0;
        // A row without a stored value is pushed from its text only when that text parses; a row
        // whose text does not parse is skipped.
        if (value.isEmpty()) {
            if (!tryTextToNum(row.text, &typed))
                continue;
            value = Value(typed);
        }
        const RowSpec &rs = spec_.rows[size_t(r)];
        // A fixed tape label from the spec is used as it is; only a label made from the row's unit
        // is mapped.
        addEntry(value, rs.tapeLabel ? QString::fromLatin1(rs.tapeLabel) : tapeLabel(r), !rs.tapeLabel && spec_.mapTapeLabel);
    }
}

void CalcFrame::addEntry(const Value &value, const QString &label, bool mapLabel)
{
    QString shown = label;
    // MapUnitSymbol may rewrite the label before it goes to the stack with the value.
    if (mapLabel)
        MapUnitSymbol(shown);
    host_.calc().push(value, shown);
}

void CalcFrame::cmdDefault_Click()
{
    if (cmdDefault_.caption == kExitCaption) {
        close_ = true;
        return;
    }
    // Clear buttons clear the dialog. Otherwise the selected bits of all groups are offered as the
    // saved default units.
    if (spec_.clearButton || cmdDefault_.caption == kClearCaption) {
        Clear();
        return;
    }
    int32_t bits = 0;
    for (int32_t b : groupBits_)
        bits |= b;
    saveUnitsAsDefault(host_, spec_.units, bits);
    focusRow(0);
}

void CalcFrame::F1()
{
    // With this flag, F1 does nothing while an answer is shown; before answers, it moves the focus
    // to the Add/Exit button first.
    if (spec_.helpBeforeAnswers) {
        if (rows_[0].calcVisible)
            return; // an answer is shown
        focusOn(FocusRequest::XregButton);
    }
    if (spec_.helpId)
        host_.platform().help().showContext(spec_.helpId, spec_.helpTopic);
}

void CalcFrame::Clear()
{
    VarPub &v = vp();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row &r = rows_[i];
        r.text.clear();
        r.accepted.clear();
        r.value = Value();
        r.enabled = true;
        r.calcVisible = false;
        // Each row's spec name is restored along with its empty text and open state.
        r.name = u8(spec_.rows[i].name); // a mode of the answers may have renamed it
    }
    selectedCalc_ = rowCount();
    if (spec_.clearHidesHeading)
        headingVisible_ = false;
    rowsTaken_ = 0;
    // x = 0: the solver starts over, handed no rows to solve from.
    allGiven_ = false;
    // Handed no rows and with allGiven off, the request with x = 0 is the solver's reset.
    handedMask_ = -1;
    solve(0, 0);
    ClearDialogResults(v);
    givenMask_ = 0;
    // A Use column starts with no rows handed over; a Calc column starts at -1, so HandleText sums
    // the accepted rows itself.
    handedMask_ = spec_.column == ColumnKind::Use ? 0 : -1;
    currentRow_ = -1;
    focusRow(0);
    cmdCalc_ = {kEnterCaption, kEnterTip};
    cmdXreg_ = {kExitCaption, exitTip()};
    cmdDefault_ = spec_.clearButton ? Button{kClearCaption, kResetTip} : Button{kDefaultCaption, kDefaultTip};
    hideUnanswered();
}

} // namespace vel

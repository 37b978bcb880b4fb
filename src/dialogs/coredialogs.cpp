// The flux-density, inductance-factor, C-core and temperature-coefficient
// dialogs: descriptions of the frame, and the frames of the two that depart.
#include "converters/converters.h"
#include "core/dialogservices.h"
#include "core/varpub.h"
#include "dialogs/calcspecs.h"
#include "dialogs/departingframes.h"
#include "engineering/solvers.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

namespace {

// The row of each modifier 0 to 7 of the opening click (-1: none).
constexpr int8_t kBmPrefill[8] = {-1, 0, 2, -1, 3, -1, 4, 1};
// Each table is indexed by the modifier and holds the row that takes the handed value. Here
// modifier 1 fills L (row 1), 2 fills n (row 2) and 4 fills Lo (row 0); every other modifier fills
// nothing.
constexpr int8_t kLvsLoPrefill[8] = {-1, 1, 2, -1, 0, -1, -1, -1};
constexpr int8_t kCcorePrefill[8] = {-1, 0, 1, -1, 2, -1, 3, -1};
// Modifiers 1, 3 and 5 all fill α (row 0), 2 fills R1, 4 fills R2, 6 fills T1 and 7 fills T2; only
// modifier 0 fills nothing.
constexpr int8_t kRtPrefill[8] = {-1, 0, 1, 0, 2, 0, 3, 4};

// Rows 0 to 3 are the dimensions D, E, F and G that the user types. Rows 4 to 8 (Ae, le, Wt, WA,
// mtl) are the five figures, filled in that order from the solver's answer values 0 to 4.
constexpr int kDimensions = 4, kCcoreRows = 9;

// Four dimensions give five figures; the Use column reopens one dimension,
// and the next Enter there solves again with the other three kept.
class CcoreFrame : public CalcFrame {
public:
    using CalcFrame::CalcFrame;

    // Only a dimension row takes this path; Enter on a figure row falls to the frame's own
    // handling.
    void enterKey(int i) override
    {
        if (i >= kDimensions) {
            CalcFrame::enterKey(i);
            return;
        }
        // An empty dimension is never accepted: a box names the row, focus moves on, and the row
        // stays empty.
        if (rows_[size_t(i)].text.isEmpty()) {
            host().msgBox(QStringLiteral("Dimension \"") + rows_[size_t(i)].name + QStringLiteral("\" is required"),
                          Mb::Exclamation, QStringLiteral("Missing Parameter!"));
            NextField(i);
            return;
        }
        // When HandleText refuses the text, the key stops here, so the current row and the
        // exponent flags stay as they were.
        if (!HandleText(i))
            return;
        // Once the row is taken, no row is current and the shared exponent flags start clear for
        // the next entry; focus moves on only while allGiven_ is false.
        currentRow_ = -1;
        vp().ExpEntered = vp().ExpSignEntered = false;
        if (!allGiven_)
            NextField(i);
    }

    // Answer value j − 4 goes to row j, and a non-number becomes 0. Each figure shows three
    // decimals through roundHalfEven, so 2.71828 is shown as numToText(2.718).
    void ShowResults(const SolverAnswer &answer) override
    {
        for (int j = kDimensions; j < kCcoreRows; ++j) {
            Row &r = rows_[size_t(j)];
            r.value = answer.values[size_t(j - kDimensions)];
            if (!r.value.isNumber())
                r.value = Value(0.0);
            // Three decimals, unless they would hide a value that is not 0.
            const double x = r.value.number();
            const double rounded = roundHalfEven(x, 3);
            // Row 7 (WA) always takes host().answerText, as does any value that rounds to 0
            // without being 0, such as 0.0004.
            r.text = j == 7 || (rounded == 0 && x != 0) ? host().answerText(r.value) : numToText(rounded);
        }
        handedMask_ = -1;
        showFigures(true);
        answersShown();
        // This runs after answersShown(), so the figure rows end without calcVisible whatever that
        // call set; selectCalc reopens only rows 0 to 3.
        for (int j = kDimensions; j < kCcoreRows; ++j)
            rows_[size_t(j)].calcVisible = false;
    }

    void selectCalc(int i) override
    {
        // A row outside the dimensions selects nothing: rowCount() is one past the last row.
        if (i < 0 || i >= kDimensions) {
            selectedCalc_ = rowCount();
            return;
        }
        selectedCalc_ = i;
        Row &r = rows_[size_t(i)];
        // The reopened dimension loses its text, its accepted text and its value, so the next
        // Enter there reads it afresh. It alone is marked calcVisible, the figures are hidden, and
        // the two buttons become Exit and Enter.
        r.text.clear();
        r.accepted.clear();
        r.value = Value();
        r.enabled = true;
        for (int j = 0; j < kDimensions; ++j)
            rows_[size_t(j)].calcVisible = j == i;
        showFigures(false);
        currentRow_ = i;
        focusRow(i);
        cmdXreg_ = {frametext::kExitCaption, exitTip()};
        cmdCalc_ = {frametext::kEnterCaption, frametext::kEnterTip};
    }

    void addToTape() override
    {
        // Before the figures are shown (row 4 hidden), the frame's own tape entry is used; after
        // that, all nine rows go in order 0 to 8.
        if (!rows_[kDimensions].visible) {
            CalcFrame::addToTape();
            return;
        }
        // The dimensions, then the five figures at full precision.
        std::vector<int> order;
        for (int j = 0; j < kCcoreRows; ++j)
            order.push_back(j);
        addRows(order);
    }

private:
    // Figure rows are set disabled whether shown or hidden, so none of rows 4 to 8 can be typed
    // into.
    void showFigures(bool on)
    {
        for (int j = kDimensions; j < kCcoreRows; ++j) {
            rows_[size_t(j)].visible = on;
            rows_[size_t(j)].enabled = false;
        }
    }
};

// The copper box refers alpha to 20 degrees C; "&Typical Values" takes alpha
// from the table of temperature coefficients while the alpha row is open.
class RtFrame : public TypicalValuesFrame {
public:
    RtFrame(const CalcDialogSpec &spec, DialogHost &host) : TypicalValuesFrame(spec, host)
    {
        // The table defaults to show::frmRhoValues. Because showTable is a std::function, it can
        // be assigned another callable before the button is pressed.
        showTable = show::frmRhoValues;
    }

    void pressExtra() override
    {
        // The button works only while offerTable has enabled it.
        if (!extraEnabled_)
            return;
        VarPub &v = vp();
        const std::optional<TableChoice> c = showTable(host(), 0);
        // XReg is zeroed before the choice is looked at. A cancelled table, or a choice with an
        // empty value, therefore still leaves XReg at 0 and returns with row 0 untouched.
        v.XReg = Value(0);
        // The label stays in XLabel as the table's window left it: the
        // answers are written with room for it.
        v.XLabel = c ? c->label : QString();
        // The table writes its values with a decimal point, whatever the locale.
        const QString chosen = c ? c->value.toString() : QString();
        if (chosen.isEmpty())
            return;
        // The chosen value is parsed with valOf and written back through numToText. typicalTaken_
        // then stops rowFocused from clearing rows that hold text.
        rows_[0].text = numToText(valOf(chosen));
        typicalTaken_ = true;
        typeInRow(0, 13);
    }

    void enterKey(int i) override
    {
        // Whether the row held text is read before the base Enter runs. An empty Enter leaves the
        // offer of the table as it was.
        const bool typed = !rows_[size_t(i)].text.isEmpty();
        CalcFrame::enterKey(i);
        if (typed) // a row was taken or refused
            offerTable();
    }

    // A row reached with text starts afresh, once no typical value was taken.
    void rowFocused(int i) override
    {
        // With α marked calcVisible and no row selected (selectedCalc_ equals rowCount()), the
        // frame's own handling applies.
        if (rows_[0].calcVisible && selectedCalc_ == rowCount()) {
            CalcFrame::rowFocused(i);
            return;
        }
        Row &r = rows_[size_t(i)];
        if (!typicalTaken_ && r.enabled && !r.text.isEmpty())
            r.text.clear();
    }

    void selectCalc(int i) override
    {
        // The offer is re-evaluated after the base selection, from whatever row 0 then holds.
        CalcFrame::selectCalc(i);
        offerTable();
    }

    void Clear() override
    {
        CalcFrame::Clear();
        // checked_ (the copper box) is reset along with the rest, and the offer is re-evaluated
        // from row 0 after the base Clear.
        checked_ = false;
        offerTable();
    }

    // A division by zero here is a set of values the law cannot take: said
    // in its own words where they say which.
    void solverFailed(int err) override
    {
        // Only a division by zero that impossibleWords can explain gets its own box. Every other
        // failure, and any division by zero it cannot explain, takes the frame's usual message.
        const QString words = err == ErrDivByZero ? impossibleWords() : QString();
        if (words.isEmpty())
            CalcFrame::solverFailed(err);
        else
            host().msgBox(words, Mb::Critical, QStringLiteral("frmRt Error!"));
    }

private:
    // Typical Values is offered only while α (row 0) has neither typed nor accepted text. Once α
    // is accepted, the button does nothing until row 0 is emptied again.
    void offerTable() { extraEnabled_ = rows_[0].accepted.isEmpty() && rows_[0].text.isEmpty(); }

    // Why the values given leave the row solved for without an answer; empty
    // when they do not say (a step below the doubles' range).
    QString impossibleWords() const
    {
        // TcSum matches the sum of the row codes given (α 16, R1 1, R2 2, T1 4, T2 8), which tells
        // which row is missing. 15 lacks α, 23 lacks T2, 27 lacks T1, 29 lacks R2 and 30 lacks R1,
        // as each case's message names.
        const SolverState &s = host_.vp().Solvers;
        const double a = s.TcAlpha, T1 = s.TcT1, T2 = s.TcT2;
        const QString alpha = QStringLiteral("\u03b1"), degrees = QStringLiteral("20\u00b0C");
        const QString again = QStringLiteral("\rCorrect a value, or choose another row to calculate.");
        switch (s.TcSum) {
        case 15:
            if (T1 == T2)
                return alpha + QStringLiteral(" cannot be found: T1 and T2 are the same temperature, so there is no "
                                              "change of temperature to relate the resistances.\rEnter two different "
                                              "temperatures.");
            // With the copper box checked, α is referred to 20 °C. The line through (T1, R1) and
            // (T2, R2) meets 0 there when R1·(T2 − 20) equals R2·(T1 − 20). For R1 = 10 at 30 °C
            // and R2 = 20 at 40 °C, both sides are 200.
            if (checked_ && s.TcR1 * (T2 - 20) == s.TcR2 * (T1 - 20))
                return alpha + QStringLiteral(" cannot be found: these values give a resistance of 0 at ") + degrees +
                       QStringLiteral(", so ") + alpha + QStringLiteral(" referred to ") + degrees +
                       QStringLiteral(" would be endless.") + again;
            return {};
        case 23:
        case 27: {
            const bool t2 = s.TcSum == 23;
            // With α = 0, every temperature has the same resistance, so there is no temperature to
            // find.
            if (a == 0)
                return QStringLiteral("%1 cannot be found: %2 is 0, so the resistance does not change with temperature "
                                      "and no temperature gives %3.")
                           .arg(t2 ? QStringLiteral("T2") : QStringLiteral("T1"), alpha,
                                t2 ? QStringLiteral("R2") : QStringLiteral("R1")) +
                       again;
            // Referred to 20 degrees C, the resistance given at the other
            // temperature is one the line cannot have there.
            if (checked_ && tcFactorVanishes(s.TcAlpha, (t2 ? T1 : T2) - 20))
                return QStringLiteral("%1 cannot be found: with this %2, every resistance is 0 at %3, but %4 is not 0.")
                           .arg(t2 ? QStringLiteral("T2") : QStringLiteral("T1"), alpha,
                                t2 ? QStringLiteral("T1") : QStringLiteral("T2"),
                                t2 ? QStringLiteral("R1") : QStringLiteral("R2")) +
                       again;
            return {};
        }
        case 29:
        case 30: {
            // The divisor 1 + alpha * (the rise of temperature it spans) is 0.
            const bool r2 = s.TcSum == 29;
            // When checked, the span runs from 20 °C to the other given temperature (T1 when R2 is
            // sought, T2 when R1 is); when unchecked, it is T2 − T1. Unchecked, α = 0.5 with T1 =
            // 10 and T2 = 8 spans −2, and 1 + 0.5·(−2) = 0.
            const double at = checked_ ? (r2 ? T1 : T2) - 20 : T2 - T1;
            if (!tcFactorVanishes(s.TcAlpha, at))
                return {};
            return QStringLiteral("%1 cannot be found: with this %2, every resistance is 0 at %3.")
                       .arg(r2 ? QStringLiteral("R2") : QStringLiteral("R1"), alpha,
                            r2 ? QStringLiteral("T1") : QStringLiteral("T2")) +
                   again;
        }
        default: return {};
        }
    }

    // Set only by pressExtra and never reset in this class, so not even Clear clears it.
    bool typicalTaken_ = false; // for the rest of this opening
};

} // namespace

const CalcDialogSpec &bmSpec()
{
    // Built on the first call and kept, so the returned reference stays valid for every later
    // call. Four of the five rows must be given, and the row a modifier prefills comes from
    // kBmPrefill.
    static const CalcDialogSpec spec{
        .objectName = "frmBm",
        .caption = "Flux Density Calculator",
        .title = "Flux Density",
        .column = ColumnKind::Calc,
        .rows = {{.name = "Bm", .unit = "Gausses", .code = 1},
                 {.name = "E", .unit = "Volts", .code = 2},
                 {.name = "n", .unit = "turns", .code = 16, .decimals = 1},
                 {.name = "Ae", .unit = "cm²", .code = 8},
                 {.name = "f", .unit = "Hz", .code = 4}},
        .groups = {{"Bm", "OptH", bitsOf(UnitsGroup::BmFlux).first, {"Gausses", "Teslas", "mT", "lines/in"}, {0}, UnitLabel::Caption},
                   {"Ae", "OptLe", bitsOf(UnitsGroup::BmArea).first, {"cm²", "mm²", "m²", "in²"}, {3}, UnitLabel::Caption},
                   {"Frequency", "OptIdc", bitsOf(UnitsGroup::BmFreq).first, {"Hz", "kHz"}, {4}, UnitLabel::Caption},
                   {"Wave Shape", "OptWS", bitsOf(UnitsGroup::BmWave).first, {"Sine", "Square"}, {}, UnitLabel::Caption}},
        .units = unitsBinding(UnitsOwner::Bm),
        .solver = calcBm,
        .rowsNeeded = 4,
        .prefill = kBmPrefill,
    };
    return spec;
}

const CalcDialogSpec &lvsLoSpec()
{
    // Three rows in the Use column, with calcInd as the solver. turnsRow names n (row 2), and the
    // Lo group's short labels nH/T, µH/100 and mH/1000 pair with its three choices in order; the
    // last is the row's starting unit.
    static const CalcDialogSpec spec{
        .objectName = "frmLvsLo",
        .caption = "Inductance vs n² Calculator",
        .title = "Inductance vs n²",
        .column = ColumnKind::Use,
        .rows = {{.name = "Lo", .unit = "mH/1000", .code = 4},
                 {.name = "L", .unit = "mH", .code = 1},
                 {.name = "n", .unit = "turns", .code = 2}},
        .groups = {{" Inductance (L)", "OptInd", bitsOf(UnitsGroup::LvsLoInd).first, {"Hy", "mH", "µH", "nH"}, {1}, UnitLabel::Caption},
                   {"Inductance Factor (Lo)", "OptLo", bitsOf(UnitsGroup::LvsLoFactor).first, {"nH per turn", "µH per 100 turns", "mH per 1000 turns"}, {0},
                    UnitLabel::Caption, {"nH/T", "µH/100", "mH/1000"}}},
        .units = unitsBinding(UnitsOwner::LvsLo),
        .solver = calcInd,
        .helpId = 1670,
        .helpTopic = "alcalc",
        .turnsRow = 2,
        .forgetAnswerRowAfterAdd = true,
        .cmdCalcTip = " Same as the Enter key ",
        .prefill = kLvsLoPrefill,
        .oneAnswer = true,
        .helpBeforeAnswers = true,
    };
    return spec;
}

const CalcDialogSpec &ccoreSpec()
{
    // The four dimension rows carry codes 1, 2, 4 and 8, and the five figure rows carry 0.
    // entryRows, hiddenFrom and answersFrom all take kDimensions, the same split CcoreFrame uses.
    // The path-and-area group labels rows 5 and 4 with one slashed unit such as cm/cm².
    static const CalcDialogSpec spec{
        .objectName = "frmCcore",
        .caption = "'C' Core Calculator",
        .title = "'C' Core",
        .column = ColumnKind::Use,
        .rows = {{.name = "D", .unit = "inches", .code = 1},
                 {.name = "E", .unit = "inches", .code = 2},
                 {.name = "F", .unit = "inches", .code = 4},
                 {.name = "G", .unit = "inches", .code = 8},
                 {.name = "Ae", .unit = "cm²", .code = 0},
                 {.name = "le", .unit = "cm", .code = 0},
                 {.name = "Wt", .unit = "lbs", .code = 0},
                 {.name = "WA", .unit = "CM", .code = 0},
                 {.name = "mtl", .unit = "feet", .code = 0}},
        .groups = {{"Dimensions", "OptDim", bitsOf(UnitsGroup::CcoreDim).first, {"mm", "cm", "inches", "meters"}, {0, 1, 2, 3}, UnitLabel::Caption},
                   {"mean turn length", "OptMTL", bitsOf(UnitsGroup::CcoreTurnLength).first, {"cm", "inches", "feet"}, {8}, UnitLabel::Caption},
                   {"path and area", "OptPathArea", bitsOf(UnitsGroup::CcorePathArea).first, {"mm/mm²", "cm/cm²", "in/in²", "m/m²"}, {5, 4}, UnitLabel::Slash},
                   {"Winding area", "OptWA", bitsOf(UnitsGroup::CcoreWindingArea).first, {"Cir Mils", "mm²", "cm²", "in²", "m²"}, {7}, UnitLabel::Caption},
                   {"Weight", "OptWt", bitsOf(UnitsGroup::CcoreWeight).first, {"pounds", "kilograms"}, {6}, UnitLabel::Caption, {"lbs", "kg"}}},
        .units = unitsBinding(UnitsOwner::Ccore),
        .solver = calcC_Core,
        .helpId = 1800,
        .rowsNeeded = 4,
        .nameLabelName = "lblCap",
        .frame = makeFrame<CcoreFrame>,
        .prefill = kCcorePrefill,
        .keys = KeyRule::NoExponent,
        .entryRows = kDimensions,
        .hiddenFrom = kDimensions,
        .answersFrom = kDimensions,
    };
    return spec;
}

const CalcDialogSpec &rtSpec()
{
    // R1 is the only row without zeroAllowed. The codes 16, 1, 2, 4 and 8 are the ones whose sums
    // RtFrame::impossibleWords reads from TcSum. There are no unit groups, and RtFrame handles the
    // cmdValues button.
    static const CalcDialogSpec spec{
        .objectName = "frmRt",
        .caption = "Temperature Coefficient of Resistivity Calculator",
        .title = "Temperature Coefficient of Resistivity",
        .column = ColumnKind::Calc,
        .rows = {{.name = "α", .unit = "Ω/Ω/°C", .code = 16, .tapeLabel = "\xe0", .zeroAllowed = true},
                 {.name = "R1", .unit = "Ω", .code = 1, .tapeLabel = "\xea"},
                 {.name = "R2", .unit = "Ω", .code = 2, .tapeLabel = "\xea", .zeroAllowed = true},
                 {.name = "T1", .unit = "°C", .code = 4, .zeroAllowed = true, .decimals = 2},
                 {.name = "T2", .unit = "°C", .code = 8, .zeroAllowed = true, .decimals = 2}},
        .groups = {},
        .units = {UnitsWordId::UnitsWord, &SettingsState::UnitsWord, nullptr, nullptr, 0, 0},
        .solver = TempCoRes,
        .rowsNeeded = 4,
        .clearHidesHeading = true,
        .frame = makeFrame<RtFrame>,
        .prefill = kRtPrefill,
        .keys = KeyRule::Signed,
        .intro = "Resistance vs Temperature (rT), click Typical Values to see/select the Temperature Coeffients of "
                 "various materials.",
        .checkName = "chkCu",
        .checkCaption = "Copper or Aluminum",
        .checkNote = "Check this box when T1 does not equal 20°c and the calculation involves Al or Cu.",
        .extraName = "cmdValues",
        .extraCaption = "&Typical Values",
        .extraTip = " Temperature Coeffients ",
        .clearButton = true,
    };
    return spec;
}

namespace show {

// Each entry hands its own description, with the host, to runCalcDialog.
void frmBm(DialogHost &h) { runCalcDialog(bmSpec(), h); }
void frmLvsLo(DialogHost &h) { runCalcDialog(lvsLoSpec(), h); }
void frmCcore(DialogHost &h) { runCalcDialog(ccoreSpec(), h); }
void frmRt(DialogHost &h) { runCalcDialog(rtSpec(), h); }

} // namespace show

} // namespace vel

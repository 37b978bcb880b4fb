// The series and parallel resonant circuit dialogs and the ladder network:
// they share the resonance units word and follow the frame only in part.
#include "core/dialogservices.h"
#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "dialogs/calcspecs.h"
#include "dialogs/departingframes.h"
#include "engineering/solvers.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

namespace {

using namespace frametext;
// The impedance comes in ohms whatever resistance unit is chosen.
const QString kOhms = QStringLiteral("Ohms");
const QString kZinLabel = QStringLiteral("Zin(\xea)");
// "No Rp", in every locale.
const QString kNoRp = QStringLiteral("1.24E+100");

// The caption form (-1) gives the row units after an answer; the plain form (0) gives the tape
// labels for the angle.
QString angleLabel(const VarPub &v, bool caption) { return AngleModeLabel(v, caption ? -1 : 0).toString(); }

// What the series and parallel dialogs share: the column that reopens one
// row (a component solves again, the frequency row gives the answers
// there), the components that must be given, and the two modes of answers.
class CircuitFrame : public CalcFrame {
public:
    // Rows below frequencyRow are the components that Enter requires; the frequency row and the
    // answer rows after it are never reported missing.
    CircuitFrame(const CalcDialogSpec &spec, DialogHost &host, int frequencyRow)
        : CalcFrame(spec, host), frequencyRow_(frequencyRow)
    {
    }

    // Enter or Tab.
    void enterKey(int i) override
    {
        // A chosen component takes the Enter wherever it is pressed.
        const bool redirected = useRow_ >= 0 && useRow_ < frequencyRow_;
        // For example, with the series C row reopened (useRow_ 1), an Enter pressed in the Rp row
        // is taken as a new C value.
        const int target = redirected ? useRow_ : i;
        // accept adds reEntry to the code only for rows 0 to 2, so a redirected C (code 2) sends
        // 3; on the frequency row and later rows it changes nothing.
        const int reEntry = redirected || target >= frequencyRow_ ? 1 : 0;
        // A blank or "0" entry in the frequency or later rows is dropped without a message; only
        // the components are reported.
        if (rows_[size_t(i)].text.isEmpty() || rows_[size_t(target)].text == QLatin1String("0")) {
            if (target < frequencyRow_) {
                host().msgBox(rows_[size_t(target)].name + QStringLiteral(" is required!"), Mb::Exclamation,
                              QStringLiteral("Missing Parameter!"));
                missing(target);
            }
        } else {
            accept(target, reEntry);
        }
        // These are reset after every Enter, taken or refused, so the next number is typed without
        // the previous exponent state.
        vp().ExpEntered = vp().ExpSignEntered = false;
    }

    void Clear() override
    {
        CalcFrame::Clear();
        // With the reopened row forgotten and the code sum at zero, the next entries count toward
        // all-given from scratch.
        useRow_ = -1;
        given_ = 0;
    }

protected:
    // The solver code a row sends; accept adds it into given_ to decide when every component is
    // in.
    virtual uint8_t codeOf(int row) const = 0;
    // Already accepted: false when the row is not to be taken again.
    virtual bool takesAgain(int) const { return false; }
    // Where focus goes after a required component was left blank.
    virtual void missing(int row) = 0;
    // Where focus goes after an entry that did not yet complete the set.
    virtual void moveOn(int row) = 0;
    virtual bool isNoRp(int) const { return false; }

    // The shared Enter path: it skips a row already taken, checks the number, records the row and
    // its code, asks the solver, undoes the record if solving stops, then shows results or moves
    // on.
    void accept(int row, int reEntry)
    {
        Row &r = rows_[size_t(row)];
        // A second Enter on an accepted row is ignored unless the subclass takes it again.
        if (!r.accepted.isEmpty() && !takesAgain(row))
            return;
        double number = 0;
        // The no-Rp marker text is not parsed; the number written the same way as kNoRp is sent in
        // its place.
        if (isNoRp(row))
            number = 1.24e100;
        else if (!checkRow(row, number))
            return;
        // The old flags and text are kept so that undo can put the row back exactly.
        const bool oldAllGiven = allGiven_;
        const QString oldAccepted = r.accepted;
        r.accepted = r.text;
        r.enabled = false;
        r.value = Value(number);
        // For example, the series Rs row sends 6, or 7 when entered again through a reopened row.
        const uint8_t code = uint8_t(codeOf(row) + (row < 3 ? reEntry : 0));
        given_ += code;
        // For example, series Rs 6 + C 2 + L 4 gives 12, which sets allGiven_; this line never
        // clears it.
        if (given_ > 11)
            allGiven_ = true;
        // It reverts the row, the code sum and the all-given flag to their state before this
        // entry; solveRow receives it as the undo step.
        const auto undo = [&] {
            r.accepted = oldAccepted;
            r.enabled = true;
            given_ -= code;
            allGiven_ = oldAllGiven;
        };
        SolverAnswer answer;
        // When solveRow reports failure the entry stops here, with no results and no focus move.
        if (!solveRow(row, [&] { answer = solve(code, number); }, undo))
            return;
        // Results appear only when the set is complete and the first answer is a number; otherwise
        // the subclass picks the next field.
        if (allGiven_ && answer.values[0].isNumber())
            ShowResults(answer);
        else
            moveOn(row);
    }

    // Formats an answer into row j with at least 4 digits.
    void answer(int j, const Value &value)
    {
        Row &r = rows_[size_t(j)];
        // An answer that is not a number is shown as 0, so the row never keeps a stale value.
        r.value = value.isNumber() ? value : Value(0.0);
        r.text = host().answerText(r.value);
        r.visible = true;
        r.enabled = false;
    }

    // The chosen row opens; the answers empty.
    void reopen(int i, int firstAnswer)
    {
        // Reopening a row makes it the chosen calculation and the row that redirected Enters go
        // to.
        selectedCalc_ = i;
        useRow_ = i;
        Row &r = rows_[size_t(i)];
        r.text.clear();
        r.accepted.clear();
        r.enabled = true;
        // For example, the series dialog passes kFirst (5), so Qo and Zin empty while the given
        // components stay.
        for (int j = firstAnswer; j < rowCount(); ++j)
            rows_[size_t(j)].text.clear();
        for (int j = 0; j < rowCount(); ++j)
            rows_[size_t(j)].calcVisible = j == i;
        currentRow_ = i;
        focusRow(i);
        // The buttons return to Exit and Enter captions for a new entry.
        cmdXreg_ = {kExitCaption, exitTip()};
        cmdCalc_ = {kEnterCaption, kEnterTip};
    }

    // A row's value with its label onto the stack and the tape.
    void add(int j, const QString &label, bool map)
    {
        // Rows without a number are left off the tape.
        if (rows_[size_t(j)].value.isNumber())
            addEntry(rows_[size_t(j)].value, label, map);
    }

    const int frequencyRow_;
    int useRow_ = -1;
    int given_ = 0; // the codes sent since the last clear
    // It picks the labels for the frequency and answer rows, and it starts in resonance mode.
    bool resonance_ = true;
};

// Rs, C, L and Rp; Fr (or a frequency given), then Qo and Zin (or the
// angle and Zf at that frequency).
class SeriesResFrame : public CircuitFrame {
public:
    // Row indexes in the order of seriesResSpec's rows.
    static constexpr int kRp = 3, kFreq = 4, kFirst = 5, kSecond = 6;

    SeriesResFrame(const CalcDialogSpec &spec, DialogHost &host) : CircuitFrame(spec, host, kFreq) {}

    void prepare() override
    {
        CalcFrame::prepare();
        // An empty Rp starts as the no-Rp marker, already accepted, and focus starts on Rp.
        if (rows_[kRp].text.isEmpty())
            rows_[kRp].text = rows_[kRp].accepted = kNoRp;
        currentRow_ = kRp;
    }

    int typeInRow(int i, int key) override
    {
        // A key typed over the no-Rp marker replaces it.
        if (i == kRp && key != 9 && key != 13 && rows_[kRp].text == kNoRp)
            rows_[kRp].text.clear();
        return CalcFrame::typeInRow(i, key);
    }

    void selectCalc(int i) override
    {
        // A row past the frequency records rowCount() as the selection and leaves the rows alone.
        if (i < 0 || i > kFreq) {
            selectedCalc_ = rowCount();
            return;
        }
        reopen(i, kFirst);
        // Reopening a component also empties the frequency, which the solver fills again in
        // resonance mode.
        if (i != kFreq)
            rows_[kFreq].text.clear();
    }

    void addToTape() override
    {
        for (int j = 0; j < kRp; ++j)
            add(j, rows_[size_t(j)].unit, true);
        // Rp is written to the tape only when a real value replaced the marker.
        if (rows_[kRp].accepted != kNoRp && !rows_[kRp].accepted.isEmpty())
            add(kRp, kOhms, true);
        // For example, a resonance answer in Hz is labelled "Fr(Hz)", and a frequency given by the
        // user is labelled "Fz(Hz)".
        add(kFreq, QStringLiteral("F") + (resonance_ ? QLatin1Char('r') : QLatin1Char('z')) + QLatin1Char('(') +
                       rows_[kFreq].unit + QLatin1Char(')'),
            true);
        add(kFirst, resonance_ ? QStringLiteral("(Qo)") : angleLabel(vp(), false), false);
        add(kSecond, resonance_ ? kZinLabel : QStringLiteral("Zf(\xea)"), false);
    }

    void Clear() override
    {
        CircuitFrame::Clear();
        rows_[kRp].text = rows_[kRp].accepted = kNoRp;
        focusRow(kRp);
        currentRow_ = kRp;
    }

protected:
    uint8_t codeOf(int row) const override
    {
        // The table is indexed by row; rows past Fr send 0.
        static const uint8_t codes[] = {6, 2, 4, 1, 8};
        return row < 5 ? codes[row] : 0;
    }
    // Rp is accepted again whenever it is entered.
    bool takesAgain(int row) const override { return row == kRp; }
    // The marker is recognised by its text, so any edit to it makes Rp an ordinary number.
    bool isNoRp(int row) const override { return row == kRp && rows_[kRp].text == kNoRp; }
    void missing(int row) override { focusRow(row); }
    void moveOn(int row) override { NextField(row); }

    // dv[0] and dv[1] fill the two answer rows, and a nonzero dv[2] means resonance mode and is
    // the resonant frequency.
    void ShowResults(const SolverAnswer &a) override
    {
        VarPub &v = vp();
        const auto &dv = a.values;
        answer(kFirst, dv[0]);
        answer(kSecond, dv[1]);
        resonance_ = dv[2].toDouble() != 0;
        rows_[kFirst].name = resonance_ ? QStringLiteral("Qo") : QStringLiteral("Angle");
        rows_[kSecond].name = resonance_ ? QStringLiteral("Zin") : QStringLiteral("Zf");
        rows_[kFirst].unit = resonance_ ? QString() : angleLabel(v, true);
        rows_[kSecond].unit = kOhms;
        if (resonance_) {
            answer(kFreq, dv[2]);
            // The frequency answer is marked accepted, so a plain Enter on that row is then
            // ignored by accept.
            rows_[kFreq].accepted = rows_[kFreq].value.toString();
        }
        useRow_ = -1;
        answersShown();
        for (int j = 0; j < rowCount(); ++j)
            rows_[size_t(j)].calcVisible = j <= kFreq && (resonance_ || j == kFreq);
    }
};

// RL, L and C; Fn and Fr, then Qo, the angle and Zin (or, at a frequency
// given in the Fz row, the angle and Zf there).
class ParaResFrame : public CircuitFrame {
public:
    // Row indexes in the order of paraResSpec's rows.
    static constexpr int kFreq = 3, kFr = 4, kQo = 5, kAngle = 6, kZin = 7;

    ParaResFrame(const CalcDialogSpec &spec, DialogHost &host) : CircuitFrame(spec, host, kFreq) {}

    void selectCalc(int i) override
    {
        if (i < 0 || i > kFreq) {
            selectedCalc_ = rowCount();
            return;
        }
        // Choosing the frequency row switches to the "z" names and hides Fr and Qo; choosing a
        // component empties both frequency rows for the solver to refill.
        const bool frequency = i == kFreq;
        rows_[kFreq].name = frequency ? QStringLiteral("Fz") : QStringLiteral("Fn");
        rows_[kZin].name = frequency ? QStringLiteral("Zf") : QStringLiteral("Zin");
        if (frequency) {
            rows_[kFr].visible = false;
            rows_[kQo].visible = false;
        } else {
            for (int j : {kFreq, kFr}) {
                rows_[size_t(j)].text.clear();
                rows_[size_t(j)].accepted.clear();
            }
        }
        reopen(i, kQo);
    }

    void addToTape() override
    {
        for (int j = 0; j < kFreq; ++j)
            add(j, rows_[size_t(j)].unit, true);
        add(kFreq, QStringLiteral("F") + (resonance_ ? QLatin1Char('n') : QLatin1Char('z')) + QLatin1Char('(') +
                       rows_[kFreq].unit + QLatin1Char(')'),
            true);
        if (resonance_)
            add(kFr, QStringLiteral("Fr(") + rows_[kFr].unit + QLatin1Char(')'), false);
        // qo_ comes from the last resonance answer, so Qo still reaches the tape after a change to
        // mode "z".
        if (qo_.isNumber())
            addEntry(qo_, QStringLiteral("(Qo)"), false);
        add(kAngle, angleLabel(vp(), false), false);
        add(kZin, kZinLabel, false);
    }

    void Clear() override
    {
        CircuitFrame::Clear();
        // Focus returns to the first empty component, which after a clear is RL.
        moveOn(0);
    }

protected:
    uint8_t codeOf(int row) const override
    {
        // Only RL, L and C send codes: 6 + 4 + 2 = 12, which passes 11 once all three are in.
        static const uint8_t codes[] = {6, 4, 2};
        return row < 3 ? codes[row] : 0;
    }
    // A blank component sends focus to the first empty one instead of staying.
    void missing(int row) override { moveOn(row); }

    // RL, then L, then C (the frequency row when it was the one entered).
    void moveOn(int row) override
    {
        // For example, with RL and L filled, an Enter in the frequency row keeps focus there; any
        // other row goes to C.
        int j = 2;
        if (rows_[0].text.isEmpty())
            j = 0;
        else if (rows_[1].text.isEmpty())
            j = 1;
        else if (row == kFreq)
            j = kFreq;
        focusRow(j);
        currentRow_ = j;
    }

    void ShowResults(const SolverAnswer &a) override
    {
        VarPub &v = vp();
        const auto &dv = a.values;
        // A nonzero dv[0] is Qo and marks resonance; otherwise dv[3] and dv[4] hold the angle and
        // Zf at the given frequency.
        resonance_ = dv[0].toDouble() != 0;
        if (resonance_) {
            answer(kQo, dv[0]);
            qo_ = rows_[kQo].value;
            answer(kAngle, dv[1]);
            answer(kZin, dv[2]);
            answer(kFreq, dv[3]);
            answer(kFr, dv[4]);
            // Both frequencies count as accepted, so their rows ignore a repeated Enter.
            rows_[kFreq].accepted = rows_[kFreq].text;
            rows_[kFr].accepted = rows_[kFr].text;
        } else {
            // The Qo row is blanked in "z" mode, while qo_ keeps the earlier number for the tape.
            rows_[kQo].text.clear();
            answer(kAngle, dv[3]);
            answer(kZin, dv[4]);
        }
        rows_[kAngle].unit = angleLabel(v, true);
        rows_[kZin].unit = kOhms;
        useRow_ = -1;
        answersShown();
        for (int j = 0; j < rowCount(); ++j)
            rows_[size_t(j)].calcVisible = j <= kFreq;
    }

private:
    Value qo_; // the last resonance answer, also entered in mode "z"
};

// The frequency, then elements from the far end of the ladder; after each
// element the input impedance and its angle, and a list line.
class LadderFrame : public CalcFrame {
public:
    // Rows 0 to 6 are entries (the frequency, then six elements), and Zin is both the first answer
    // row and the entry count.
    static constexpr int kFreq = 0, kZin = 7, kAngle = 8, kElements = 7;

    using CalcFrame::CalcFrame;

    void prepare() override
    {
        CalcFrame::prepare();
        rows_[kAngle].unit = angleLabel(vp(), true);
    }

    int typeInRow(int i, int key) override
    {
        // Keys in the answer rows are ignored.
        if (i < 0 || i >= kElements)
            return 0;
        cmdCalc_ = {kEnterCaption, kEnterTip};
        if (key == 9) {
            // Tab moves on: the ladder takes only Enter.
            for (int step = 1; step <= kElements; ++step) {
                // The search wraps modulo 7; for example, Tab from Cs (6) tries Freq (0) first,
                // and once Freq is locked it lands on Rp.
                const int j = (i + step) % kElements;
                if (rows_[size_t(j)].visible && rows_[size_t(j)].enabled) {
                    focusRow(j);
                    break;
                }
            }
            return 0;
        }
        if (key != 13)
            return CalcFrame::typeInRow(i, key);
        // After an Enter the default button reads Clear.
        cmdDefault_ = {kClearCaption, kResetTip};
        // An empty Enter takes nothing, but the row still loses its current status and the
        // exponent flags reset.
        if (!rows_[size_t(i)].text.isEmpty())
            takeRow(i);
        currentRow_ = -1;
        vp().ExpEntered = vp().ExpSignEntered = false;
        return 0;
    }

    // Every element is typed afresh.
    void rowFocused(int i) override
    {
        // The frequency keeps its text when focused; each element row empties so that every
        // element is a new entry.
        if (i != kFreq && i < kElements)
            rows_[size_t(i)].text.clear();
    }

    // The ladder's own Enter: a list line per element, no mask.
    bool takeRow(int i)
    {
        double number = 0;
        if (!checkRow(i, number))
            return false;
        SolverAnswer answer;
        // A divide-by-zero on an element gets the cancelling message; other errors, and every
        // error on the frequency row, go to the general solver message.
        const auto failed = [&](int err) {
            if (err == ErrDivByZero && i != kFreq)
                host().msgBox(cancelled(i), Mb::Critical, QStringLiteral("frmZn Error!"));
            else
                solverFailed(err);
        };
        // No undo step is given, because nothing is recorded until the solver returns.
        if (!solveRow(i, [&] { answer = solve(spec().rows[size_t(i)].code, number); }, {}, failed))
            return false;
        const bool element = i != kFreq;
        // An element that leaves a non-number impedance is not listed, and focus stays on it for
        // another value.
        if (element && !answer.second.isNumber()) {
            focusRow(i); // refused, and the solver said why
            return false;
        }
        static const char *const tags[] = {"Fr", "Rp", "rs", "Lp", "Ls", "Cp", "Cs"};
        // The tags follow the entry rows, 0 to 6.
        const QString tag = QLatin1String(tags[i]);
        entries_.push_back({tag, Value(number), answer.second, answer.first});
        // Non-negative numbers get a leading space so that their digits line up with signed ones
        // in the list.
        list_.push_back(tag + (number >= 0 ? QStringLiteral(" ") : QString()) + formatSci(number, 2));
        // An element refreshes Zin and the angle, then moves focus to the second button so the
        // result can be added.
        if (element) {
            for (int j : {kZin, kAngle}) {
                rows_[size_t(j)].value = j == kZin ? answer.second : answer.first;
                rows_[size_t(j)].text = host().answerText(rows_[size_t(j)].value);
            }
            focus_ = {FocusRequest::XregButton, 0};
        } else {
            // The first Enter on the frequency reveals the elements, locks the frequency and moves
            // focus to Rp.
            showElements();
            rows_[kFreq].accepted = rows_[kFreq].text;
            rows_[kFreq].enabled = false;
            focusRow(1);
        }
        // The buttons become Exit and Add after any entry that was taken.
        cmdCalc_ = {kExitCaption, exitTip()};
        cmdXreg_ = {kAddCaption, kAddTip};
        return true;
    }

    void addToTape() override
    {
        // Each entry as typed; after an element its angle and impedance.
        for (size_t k = 0; k < entries_.size(); ++k) {
            const Entry &e = entries_[k];
            addEntry(e.typed, e.tag, false);
            // The first entry is always the frequency, because the element rows stay hidden until
            // it is taken, so it has no answers to write.
            if (k > 0) {
                addEntry(e.angle, angleLabel(vp(), false), false);
                addEntry(e.zin, kZinLabel, false);
            }
        }
    }

    void Clear() override
    {
        CalcFrame::Clear();
        list_.clear();
        entries_.clear();
    }

private:
    // An element whose admittance (parallel) or impedance (series) is the
    // ladder's own with the sign changed leaves 1/0 for the input impedance.
    QString cancelled(int i) const
    {
        const QString name = rows_[size_t(i)].name;
        // An even code marks a parallel element: Rp (0), Lp (4) and Cp (2); Rs (1), Ls (5) and Cs
        // (3) are series.
        const bool parallel = spec().rows[size_t(i)].code % 2 == 0;
        return QStringLiteral("Zin would be %1: this %2 cancels the %3 of the ladder at this frequency.\r"
                              "The ladder is kept as it was - enter another value for %2, or another element first.")
            .arg(parallel ? QStringLiteral("infinite") : QStringLiteral("0"), name,
                 parallel ? QStringLiteral("admittance") : QStringLiteral("impedance"));
    }

    struct Entry {
        QString tag;
        Value typed, zin, angle;
    };

    // The elements and the answers appear once the frequency is in.
    void showElements()
    {
        // Every row after the frequency, answers included, becomes visible and empty.
        for (int j = 1; j < rowCount(); ++j) {
            rows_[size_t(j)].text.clear();
            rows_[size_t(j)].visible = true;
        }
        // The answer rows show results only and cannot be typed in.
        rows_[kZin].enabled = rows_[kAngle].enabled = false;
    }

    std::vector<Entry> entries_;
};

constexpr int8_t kSeriesPrefill[8] = {-1, 3, 1, -1, 2, -1, 0, -1};
constexpr int8_t kParallelPrefill[8] = {-1, 0, 2, -1, 1, -1, -1, -1};
constexpr int8_t kLadderPrefill[8] = {-1, 0, -1, -1, -1, -1, -1, -1};

} // namespace

// Each spec is built on first use and returned by reference from then on.
const CalcDialogSpec &seriesResSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmSeriesRes",
        .caption = "Series Resonant Circuit Calculator",
        .title = "Series Resonant Circuit",
        .column = ColumnKind::Use,
        .rows = {{.name = "Rs", .unit = "Ohms", .code = 6},
                 {.name = "C", .unit = "F", .code = 2},
                 {.name = "L", .unit = "H", .code = 4},
                 {.name = "Rp", .unit = "Ohms", .code = 1},
                 {.name = "Fr", .unit = "Hz", .code = 8},
                 {.name = "Qo", .unit = "", .code = 0},
                 {.name = "Zin", .unit = "Ohms", .code = 0}},
        .groups = resonanceGroups({0}, {1}, {2}, {4}),
        .units = resonanceUnits(),
        .solver = CalcSRC,
        .helpId = 1350,
        .frame = makeFrame<SeriesResFrame>,
        .prefill = kSeriesPrefill,
        .heading = "Clear/ Use",
        .firstRow = SeriesResFrame::kRp,
        .entryRows = SeriesResFrame::kRp + 1,
        .hiddenFrom = SeriesResFrame::kFreq,
    };
    return spec;
}

const CalcDialogSpec &paraResSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmParaRes",
        .caption = "Parallel Resonant Circuit Calculator",
        .title = "Parallel Resonant Circuit",
        .column = ColumnKind::Use,
        .rows = {{.name = "RL", .unit = "Ohms", .code = 6},
                 {.name = "L", .unit = "H", .code = 4},
                 {.name = "C", .unit = "F", .code = 2},
                 {.name = "Fn", .unit = "Hz", .code = 0},
                 {.name = "Fr", .unit = "Hz", .code = 0},
                 {.name = "Qo", .unit = "", .code = 0},
                 {.name = "Angle", .unit = "Deg", .code = 0},
                 {.name = "Zin", .unit = "Ohms", .code = 0}},
        .groups = resonanceGroups({0}, {2}, {1}, {3, 4}),
        .units = resonanceUnits(),
        .solver = CalcPRC,
        .helpId = 1360,
        .frame = makeFrame<ParaResFrame>,
        .prefill = kParallelPrefill,
        .heading = "Clear/ Use",
        .hiddenFrom = ParaResFrame::kFreq,
    };
    return spec;
}

const CalcDialogSpec &ladderSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmZn",
        .caption = "Calculate the Impedance of a Ladder Network",
        .title = "Impedance of a Ladder Network",
        .column = ColumnKind::Use,
        .rows = {{.name = "Freq", .unit = "Hz", .code = 6},
                 {.name = "Rp", .unit = "Ohms", .code = 0},
                 {.name = "Rs", .unit = "Ohms", .code = 1},
                 {.name = "Lp", .unit = "H", .code = 4},
                 {.name = "Ls", .unit = "H", .code = 5},
                 {.name = "Cp", .unit = "F", .code = 2},
                 {.name = "Cs", .unit = "F", .code = 3},
                 {.name = "Zin", .unit = "Ohms", .code = 0},
                 {.name = "Angle", .unit = "Deg", .code = 0}},
        .groups = resonanceGroups({1, 2}, {5, 6}, {3, 4}, {0}),
        .units = resonanceUnits(),
        .solver = CalcLNW,
        .nameLabelName = "lblNom",
        .frame = makeFrame<LadderFrame>,
        .prefill = kLadderPrefill,
        .keys = KeyRule::Signed,
        .listName = "lstComponets",
        .pairedRows = true,
        .hiddenFrom = 1,
        .answersFrom = LadderFrame::kZin,
    };
    return spec;
}

namespace show {

// Each entry point runs the shared calculator dialog with its own spec.
void frmSeriesRes(DialogHost &h) { runCalcDialog(seriesResSpec(), h); }
void frmParaRes(DialogHost &h) { runCalcDialog(paraResSpec(), h); }
void frmZn(DialogHost &h) { runCalcDialog(ladderSpec(), h); }

} // namespace show

} // namespace vel

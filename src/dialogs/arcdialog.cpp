// The arc dialog: rows AB, r, angle and s, any two of which give the others
// and the sector, triangle and segment areas; a row kept in the Use column
// starts the next pair.
#include "dialogs/arcdialog.h"

#include "core/dialogservices.h"
#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "dialogs/calcspecs.h"
#include "engineering/arcsolver.h"
#include "platform/numtext.h"
#include "platform/platform.h"

namespace vel {

namespace {

// The first four rows (AB, r, angle, s) take input; the rows from index kInputs on are the three
// areas, which are only ever answers.
constexpr int kInputs = 4;
// showArc sets selectedCalc_ to this value, and rowFocused checks for it: while it holds, focusing
// an input row picks that row to keep for the next pair.
constexpr int kKeepNone = 7; // the hidden option: result shown, no row kept
const char *const kHint = "Input any two values";

} // namespace

// The spec is a function-local static, so every frame refers to one object. The row codes 1, 2, 4
// and 8 are bits whose sum is rowMask_. The area rows have code 0, so they never count towards a
// pair.
const CalcDialogSpec &arcSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmArc",
        .caption = "Arc - Length, Chord, and Angle",
        .title = "Arc",
        .column = ColumnKind::Use,
        .rows = {{.name = "AB", .unit = "", .code = 1},
                 {.name = "r", .unit = "", .code = 2},
                 {.name = "\u00d8", .unit = "", .code = 4},
                 {.name = "s", .unit = "", .code = 8},
                 {.name = "Sector Area", .unit = "", .code = 0},
                 {.name = "triangle Area", .unit = "", .code = 0},
                 {.name = "Segment Area", .unit = "", .code = 0}},
        .groups = {},
        .units = {},
        .solver = nullptr,
        .helpId = 1940,
        .clearButton = true,
        .unitsHeading = false,
        .fitsContents = true,
        .firstKey = FirstKey::ShowsButton,
        .helpBeforeAnswers = true,
    };
    return spec;
}

ArcFrame::ArcFrame(DialogHost &host) : CalcFrame(arcSpec(), host)
{
    // This note is notes_[0], which setHint rewrites later, so it must exist before any hint is
    // set.
    notes_.push_back({"Label2", QStringLiteral("  Input any two values."), true, 0});
}

// Hides the area rows until a pair is solved. It labels the angle row from the angle mode: "rad"
// when DegMode is off, otherwise "grad" when GradMode is on, otherwise "deg".
void ArcFrame::prepare()
{
    const VarPub &v = vp();
    for (int i = kInputs; i < rowCount(); ++i)
        rows_[size_t(i)].visible = false;
    rows_[2].unit = !v.DegMode ? QStringLiteral("rad") : v.GradMode ? QStringLiteral("grad") : QStringLiteral("deg");
    cmdDefault_ = {QStringLiteral("Clear"), QStringLiteral(" Reset Calculator "), false};
    selectedCalc_ = -1;
    // Reading the handover resets it, so a modifier or x handed to this dialog cannot reach a
    // later one.
    takeHandover(); // a modifier pre-fills nothing here
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
}

// Searches the four input rows in circular order after i and focuses the first empty one. Example:
// i = 1 with rows 2 and 0 filled and row 3 empty gives j = 2 (filled), then j = 3, which is
// focused. When all four rows hold text, only currentRow_ moves on.
void ArcFrame::nextField(int i)
{
    for (int step = 1; step <= kInputs; ++step) {
        const int j = (i + step) % kInputs;
        if (rows_[size_t(j)].text.isEmpty()) {
            focusRow(j);
            currentRow_ = j;
            return;
        }
    }
    currentRow_ = i + 1;
}

bool ArcFrame::rowNumber(int i, double &number)
{
    // Works on a copy, so the row keeps its displayed text unless readRow rewrites it. readRow
    // also shows the refusal message itself.
    QString text = rows_[size_t(i)].text;
    text.remove(QLatin1Char(' ')); // a kept answer in its displayed form
    return readRow(i, text, number);
}

void ArcFrame::enterKey(int i)
{
    VarPub &v = vp();
    // An empty row is not taken; Enter on it only moves the focus on.
    if (!rows_[size_t(i)].text.isEmpty()) {
        double number = 0;
        if (!rowNumber(i, number))
            return;
        take(i);
        // take leaves rowMask_ at 0 only after a successful solve. Setting i to the last input row
        // makes nextField start its search at row 0.
        if (rowMask_ == 0)
            i = kInputs - 1;
    }
    // Returns early when a focus has already been asked for (by showArc's answer or a refused
    // row), so nextField does not override it.
    if (focusRequested())
        return;
    currentRow_ = -1;
    v.ExpEntered = v.ExpSignEntered = false;
    nextField(i);
}

// Adds the row's bit once: retyping a row that is already counted leaves the mask as it is.
void ArcFrame::take(int i)
{
    const uint8_t code = spec().rows[size_t(i)].code;
    const uint8_t before = rowMask_;
    if (!(rowMask_ & code))
        rowMask_ = uint8_t(rowMask_ + code);
    uint8_t pair = 0;
    // The sum of two row bits names the pair: 3 = AB+r, 5 = AB+angle, 9 = AB+s, 6 = r+angle, 10 =
    // r+s, 12 = angle+s. One bit alone matches no case.
    switch (rowMask_) {
    case 3: pair = ABr; break;
    case 5: pair = ABAngle; break;
    case 9: pair = ABs; break;
    case 6: pair = RAngle; break;
    case 10: pair = Rs; break;
    case 12: pair = AngleS; break;
    default: return; // one row so far
    }
    // Collects the two given rows in row order, so the lower row is always `first`. Example: mask
    // 6 gives rows {1, 2}, so r is passed first and the angle second, the order the RAngle case of
    // the solver reads.
    int given[2], n = 0;
    for (int j = 0; j < kInputs; ++j)
        if (rowMask_ & spec().rows[size_t(j)].code)
            given[n++] = j;
    double first = 0, second = 0;
    // An unreadable row undoes this take, so the mask counts only what it held before.
    if (!rowNumber(given[0], first) || !rowNumber(given[1], second)) {
        rowMask_ = before;
        return;
    }
    int bad = -1;
    if (const std::optional<ArcValues> arc = SolveArc(host(), pair, first, second, &bad)) {
        // A solved arc clears the mask so the next pair starts anew. DialogValues 0 to 6 follow
        // the row order (AB, r, angle, s, sector, triangle, segment), and x gets index 6, the
        // segment area.
        rowMask_ = 0;
        VarPub &v = vp();
        for (size_t k = 0; k < arc->size(); ++k)
            v.dialog.DialogValues[k] = Value((*arc)[k]);
        v.XReg = Value((*arc)[6]);
        showArc(pair);
        return;
    }
    // Every row keeps its text: the row the message names, or else the row
    // just taken, is to be corrected, and the other counts towards the pair.
    if (bad < 0 || !rows_[size_t(bad)].enabled)
        bad = i;
    // Only the bad row's bit is removed, so the other row still counts and one corrected entry can
    // complete the pair again.
    rowMask_ = uint8_t(rowMask_ - spec().rows[size_t(bad)].code);
    focusRow(bad);
}

// solvedRows_ holds the two rows the pair did not give. Example: RAngle gives r and the angle, so
// AB (row 0) and s (row 3) are solved. The default case is AngleS, which solves r and AB.
void ArcFrame::showArc(uint8_t pair)
{
    VarPub &v = vp();
    switch (pair) {
    case RAngle: solvedRows_[0] = 0, solvedRows_[1] = 3; break;
    case ABr: solvedRows_[0] = 2, solvedRows_[1] = 3; break;
    case ABAngle: solvedRows_[0] = 1, solvedRows_[1] = 3; break;
    case Rs: solvedRows_[0] = 2, solvedRows_[1] = 0; break;
    case ABs: solvedRows_[0] = 2, solvedRows_[1] = 1; break;
    default: solvedRows_[0] = 1, solvedRows_[1] = 0; break;
    }
    // Only the solved rows and the areas are rewritten; the given rows keep the text as typed.
    for (int k : {solvedRows_[0], solvedRows_[1]})
        rows_[size_t(k)].text = host().numDisplay(v.dialog.DialogValues[size_t(k)]);
    for (int k = kInputs; k < rowCount(); ++k)
        rows_[size_t(k)].text = host().numDisplay(v.dialog.DialogValues[size_t(k)]);
    v.ExpEntered = v.ExpSignEntered = false;
    headingVisible_ = true;
    // Every row is now closed and shown, with the Use option on the input rows only.
    for (int k = 0; k < rowCount(); ++k) {
        rows_[size_t(k)].calcVisible = k < kInputs;
        rows_[size_t(k)].enabled = false;
        rows_[size_t(k)].visible = true;
    }
    setHint(notes_[0].text + QStringLiteral("\r  Sector Area is the sector of the circle.") +
            QStringLiteral("\r  Segment Area is above line AB."));
    selectedCalc_ = kKeepNone;
    cmdCalc_ = {QStringLiteral("&Exit"), exitTip(), true};
    cmdXreg_ = {QStringLiteral("&Add to Xreg"), QStringLiteral(" Add solution to the Running Tape Display "), true};
    focusOn(FocusRequest::XregButton);
}

// Acts only while an answer is shown and no row has yet been kept; focusing an input row then
// keeps it.
void ArcFrame::rowFocused(int i)
{
    if (i < kInputs && rows_[0].calcVisible && selectedCalc_ == kKeepNone)
        selectCalc(i);
}

void ArcFrame::selectCalc(int i)
{
    // An index outside the input rows returns to the state where the answer is shown and nothing
    // is kept.
    if (i < 0 || i >= kInputs) {
        selectedCalc_ = kKeepNone;
        return;
    }
    selectedCalc_ = i;
    // The kept row's bit alone starts the mask, so the next row taken completes a new pair with
    // it. The other input rows are cleared and reopened.
    rowMask_ = spec().rows[size_t(i)].code;
    for (int j = 0; j < kInputs; ++j) {
        rows_[size_t(j)].calcVisible = j == i;
        if (j == i)
            continue;
        rows_[size_t(j)].text.clear();
        rows_[size_t(j)].enabled = true;
    }
    setHint(QString::fromLatin1(kHint));
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key ")};
    nextField(i);
}

// Pushes the three areas first, then the two given rows, then the two solved rows, so the solved
// values are pushed last.
void ArcFrame::addToTape()
{
    VarPub &v = vp();
    std::vector<std::pair<int, QString>> order{
        {4, QStringLiteral("A(sect)")}, {5, QStringLiteral("A(tri)")}, {6, QStringLiteral("A(seg)")}};
    auto label = [this](int row) {
        // The angle row gets its own one-character tape label instead of its spec name.
        return row == 2 ? QString(QChar(0xED)) : QString::fromUtf8(spec().rows[size_t(row)].name);
    };
    for (int j = 0; j < kInputs; ++j)
        if (j != solvedRows_[0] && j != solvedRows_[1])
            order.push_back({j, label(j)});
    order.push_back({solvedRows_[0], label(solvedRows_[0])});
    order.push_back({solvedRows_[1], label(solvedRows_[1])});
    for (const auto &[row, text] : order)
        addEntry(v.dialog.DialogValues[size_t(row)], text, true);
}

void ArcFrame::Clear()
{
    VarPub &v = vp();
    // Shows the four input rows again, empty and open, and hides the area rows.
    for (int k = 0; k < rowCount(); ++k) {
        Row &r = rows_[size_t(k)];
        r.text.clear();
        r.enabled = true;
        r.calcVisible = false;
        r.visible = k < kInputs;
    }
    headingVisible_ = false;
    selectedCalc_ = -1;
    cmdDefault_.visible = false;
    setHint(QString::fromLatin1(kHint));
    // x returns to 0, and the dialog results are cleared with the mask, so no half-taken pair
    // survives.
    v.XReg = Value(0);
    ClearDialogResults(v);
    solvedRows_[0] = 0;
    rowMask_ = 0;
    focusRow(0);
    currentRow_ = -1;
    cmdCalc_ = {QStringLiteral("Enter <---"), QStringLiteral(" Same as The Enter key ")};
    cmdXreg_ = {QStringLiteral("&Exit"), exitTip()};
}

namespace show {

// The frame is a local, so it exists only for the runFrame call.
void frmArc(DialogHost &h)
{
    ArcFrame frame(h);
    runFrame(frame, h);
}

} // namespace show

} // namespace vel

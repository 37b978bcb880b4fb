#pragma once
// The calculator dialog frame as a model: rows, their accepted texts, the
// given mask, the current row, the Use/Calc column, the unit groups bound to
// a units word, the three state buttons and the focus. It holds no widget; a
// thin view (calcview.h) draws it and feeds it the user's keys and clicks.
// Each dialog is a description (CalcDialogSpec); one that departs more
// derives from CalcFrame and overrides its hooks.
#include "core/dialoghost.h"
#include "core/state/dialogmemory.h"
#include "core/state/settings.h"
#include "core/state/unitsstate.h"
#include "engineering/solvers.h"
#include "platform/value.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vel {

// What the function keys tell for a failed calculation (error `err`).
QString failureText(int err);

struct VarPub;
class CalcFrame;

// The captions and tooltips of the frame's three buttons.
namespace frametext {
inline const QString kEnterCaption = QStringLiteral("Enter <---");
inline const QString kExitCaption = QStringLiteral("&Exit");
inline const QString kAddCaption = QStringLiteral("&Add to Xreg");
inline const QString kClearCaption = QStringLiteral("&Clear");
inline const QString kDefaultCaption = QStringLiteral("&Default");
inline const QString kEnterTip = QStringLiteral(" Same as The Enter key ");
inline const QString kAddTip = QStringLiteral(" Add solution to the Running Tape Display ");
inline const QString kDefaultTip = QStringLiteral(" Set Selected Units as Default ");
inline const QString kResetTip = QStringLiteral(" Reset Calculator ");
} // namespace frametext

// The units word, its dialog's resolved and saved parts, and where a
// default is stored.
struct UnitsBinding {
    UnitsWordId family;
    int32_t SettingsState::*word;
    int32_t UnitsState::*part;
    int32_t UnitsState::*saved;
    int record;
    int field; // SaveUnitsDefault's selector
};

// Piece of the frame that differs between the two families of dialogs.
enum class ColumnKind {
    Use,  // four rows, two answers placed by the given mask; keep a row and solve again
    Calc, // one answer in the empty row; choose the row to solve for
};

enum class UnitLabel {
    Paren,   // the text inside the caption's last parentheses
    Caption, // the whole caption
    Ohms,    // "Ohms" as is, else first letter and last four ("kOhms")
    Slash,   // "cm/cm²": the group's first row takes "cm", its second "cm²"
};

struct RowSpec {
    const char *name;     // the quantity's symbol
    const char *unit;     // design unit caption
    uint8_t code;         // the row's bit code
    const char *tapeLabel = nullptr; // fixed tape label (code page 437), for a row without unit
    bool zeroAllowed = false; // 0 is a value here, not the solver's reset
    int8_t decimals = -1;     // an answer here is shown rounded, and kept whole
    const char *tip = nullptr; // the symbol's tooltip
    int column = 0;            // 1: the result column to the right
};

struct GroupSpec {
    const char *frameCaption;
    const char *optionName; // the option array's name ("OptX")
    int firstBit;
    std::vector<const char *> options;
    std::vector<int> rows; // the rows whose unit label the group writes
    UnitLabel label = UnitLabel::Paren;
    std::vector<const char *> labels = {}; // the unit label of each option, when not its caption
    bool required = false; // a word without any of its bits opens on the first, and keeps it
};

enum class TapeLabel { Unit, NameUnit };

// What a row's keys may type besides digits and one separator.
enum class KeyRule {
    Model,      // an exponent with its sign
    NoExponent, // nothing more
    Signed,     // an exponent, a leading minus, and "\" negating the row's number
};

// What the first key typed in a row does to the third button.
enum class FirstKey {
    ShowsClear, // it becomes "&Clear"
    ShowsButton, // the hidden button shows as it is
    Nothing,
};

// Every bit of a group.
int32_t groupMask(const GroupSpec &g);
// The "SAVE!" question; on Yes the bits replace the dialog's groups in the
// word's field of the settings file, and the word takes the field. True when saved.
bool saveUnitsAsDefault(DialogHost &host, const UnitsBinding &units, int32_t bits);

struct CalcDialogSpec {
    const char *objectName; // "frmOhmsLaw"
    const char *caption;    // window caption
    const char *title;      // the name in " Quit the ... Calculator "
    ColumnKind column = ColumnKind::Use;
    std::vector<RowSpec> rows;
    std::vector<GroupSpec> groups; // in the order the load selects them
    UnitsBinding units;
    Solver solver = nullptr;
    int helpId = 0;          // 0: no help key
    const char *helpTopic = nullptr; // the section of a shared help page
    int rowsNeeded = 2;      // accepted rows that make the solver solve
    int turnsRow = -1;       // its answer is rounded to one decimal
    bool clearHidesHeading = false;
    TapeLabel tapeLabel = TapeLabel::Unit;
    bool mapTapeLabel = true;        // unit symbols turned into the tape's code page
    bool nextFieldAfterKeep = false; // a kept row moves the focus on
    bool forgetAnswerRowAfterAdd = false; // the next "&Add to Xreg" takes row 0 as the answer
    const char *nameLabelName = "Label1";
    const char *cmdCalcTip = " Same as Enter key ";
    int16_t DialogMemory::*keptAnswerRow = nullptr;
    // Departures of the dialogs that follow the frame only in part.
    // The dialog's own frame (makeFrame<Class>); null: the frame itself.
    std::unique_ptr<CalcFrame> (*frame)(const CalcDialogSpec &, DialogHost &) = nullptr;
    const int8_t *prefill = nullptr; // the row by the opening click's modifier 0 to 7 (-1 none); null: the model's
    bool oneAnswer = false;          // a Use column that solves for the one empty row
    KeyRule keys = KeyRule::Model;
    const char *heading = nullptr;   // the column's heading when not "Use" or "Calc"
    const char *valuesHeading = "Values"; // the heading over the rows of column 0
    const char *intro = nullptr;     // a line of explanation above the rows
    const char *checkName = nullptr, *checkCaption = nullptr, *checkNote = nullptr;
    const char *extraName = nullptr, *extraCaption = nullptr, *extraTip = nullptr;
    bool clearButton = false;        // the third button only clears (a dialog without units)
    const char *listName = nullptr;  // a list of the entries beside the rows
    int charLimit = 15;              // a further key shows the limit message
    bool unitsHeading = true;        // the "Units" heading over the unit captions
    bool groupsLeft = false;         // the option groups stand left of the rows
    bool fitsContents = false;       // the window follows what is shown
    bool tabAccepts = true;          // false: Tab follows the tab order
    int firstRow = 0;                // the row with the focus at opening; -1: the third button
    // The rows the user fills, from the top; an accepted row moves on to the
    // first of them still empty. 0: every row, the next one round.
    int entryRows = 0;
    FirstKey firstKey = FirstKey::ShowsClear;
    bool chsEnters = false;          // a "\" that negated the row's number enters it
    bool helpBeforeAnswers = false;  // F1 does nothing while answers show, and moves the focus on
    // Row 0 alone, then rows 1-2, 3-4, ... side by side sharing one unit
    // label, the last pair (the answers) between two lines; no Use column.
    bool pairedRows = false;
    // Rows from this one on are hidden at opening and after Clear, until the
    // dialog shows them (its answers); -1: none.
    int hiddenFrom = -1;
    // Rows from this one on only show answers: never typed into; -1: none.
    int answersFrom = -1;
};

// Where the keyboard focus is to go after an event.
struct FocusRequest {
    enum Kind { None, Row, CalcOption, CalcButton, XregButton, DefaultButton } kind = None;
    int index = 0;
};

class CalcFrame {
public:
    CalcFrame(const CalcDialogSpec &spec, DialogHost &host);
    virtual ~CalcFrame() = default;

    const CalcDialogSpec &spec() const { return spec_; }
    int rowCount() const { return int(spec_.rows.size()); }

    // Before the dialog shows: the unit options chosen as the settings say
    // (a dialog may fill its rows too).
    virtual void prepare();
    // Events, named as the dialog's procedures.
    // Activation comes again after every message box: the first one places
    // the focus and enters the pre-filled row.
    void Form_Activate();
    // The dialog closes: its Clear, which also empties the dialogs' exchange.
    void Form_Unload() { Clear(); }
    // A key typed in row i: answers the key code the box is to take (8 for
    // Backspace), 0 when the key is dropped.
    virtual int typeInRow(int i, int key);
    // The same for a key typed over `length` selected characters from
    // `from`: it is judged against the text it leaves, as that text is what
    // it goes into. A key dropped leaves the row as it was; Enter, Tab, Esc
    // and the change of sign act on the whole row.
    int typeOver(int i, int key, int from, int length);
    // The box's text after it took a key or a paste.
    void setRowText(int i, const QString &text);
    // Row i took the focus: while no row is chosen in the Use/Calc column,
    // it becomes the chosen one.
    virtual void rowFocused(int i);
    void txtVal_LostFocus(int i);
    // Chooses row i in the Use/Calc column (Use: kept, Calc: solved for); an
    // index outside the rows chooses none.
    virtual void selectCalc(int i);
    // A unit option: its bits, its rows' unit labels and a new start. In a
    // dialog without a units word only onUnitOption runs. An option chosen
    // in place (by an arrow key) keeps the focus: the click asks for none.
    void unitOption_Click(int group, int k, bool inPlace = false);
    void cmdCalc_Click();
    // "&Exit", or the rows onto the stack and the tape (addToTape).
    void cmdXreg_Click();
    void cmdDefault_Click();
    void F1();
    virtual void Clear();
    // The check box and the extra button of the dialogs that have them.
    void check_Click(bool on) { checked_ = on; }
    virtual void pressExtra() {}

    struct Row {
        QString text;
        bool enabled = true;
        QString accepted; // empty while the row is open
        bool calcVisible = false;
        QString unit;
        Value value; // the number the row holds once accepted or answered
        QString name;
        bool visible = true;
    };
    struct Button {
        QString caption;
        QString tip;
        bool visible = true;
    };
    // A caption that a dialog shows apart from its rows (an equation, a hint).
    struct Note {
        const char *objectName;
        QString text;
        bool visible = false;
        int column = 0; // under the rows of that column; -1 under the option groups
    };

    // What the view draws.
    const Row &row(int i) const { return rows_[size_t(i)]; }
    bool headingVisible() const { return headingVisible_; }
    // The chosen row of the Use/Calc column; rowCount() for none (the hidden
    // option), -1 while no option is selected at all.
    int selectedCalc() const { return selectedCalc_; }
    int groupSelection(int g) const { return groupSel_[size_t(g)]; }
    bool optionEnabled(int g, int k) const { return optionEnabled_[size_t(g)][size_t(k)]; }
    const Button &cmdCalc() const { return cmdCalc_; }
    const Button &cmdXreg() const { return cmdXreg_; }
    const Button &cmdDefault() const { return cmdDefault_; }
    QString columnHeading() const;
    // The headings over the rows of column 0 and column 1.
    QString valuesHeading() const { return QString::fromUtf8(spec_.valuesHeading); }
    const QString &sideHeading() const { return sideHeading_; }
    bool optionVisible(int g, int k) const { return optionVisible_[size_t(g)][size_t(k)]; }
    const std::vector<Note> &notes() const { return notes_; }
    // The focus the last event asks for; taking it clears it.
    FocusRequest takeFocus();
    bool closeRequested() const { return close_; }
    int currentRow() const { return currentRow_; }
    uint8_t givenMask() const { return givenMask_; }
    bool checked() const { return checked_; }
    bool extraEnabled() const { return extraEnabled_; }
    const std::vector<QString> &list() const { return list_; }

protected:
    // Hooks of the dialogs that depart from the frame.
    // Runs first in a unit option's click (after its bits are recorded); the
    // whole click where the groups are no units.
    virtual void onUnitOption(int /*group*/, int /*k*/) {}

    VarPub &vp();
    // The Enter or Tab of a row, and the key filter's change of sign.
    virtual void enterKey(int i);
    void setOptionVisible(int g, int k, bool on) { optionVisible_[size_t(g)][size_t(k)] = on; }
    void setOptionEnabled(int g, int k, bool on) { optionEnabled_[size_t(g)][size_t(k)] = on; }
    // Selects option k of group g from code: its click procedure runs.
    void selectOption(int g, int k) { unitOption_Click(g, k); }
    // True while the option being clicked was chosen in place.
    bool choosingInPlace() const { return inPlace_; }
    bool loadingUnits() const { return loadingUnits_ == 255; }
    DialogHost &host() { return host_; }

    // An "Invalid Entry!" box; the row keeps the focus.
    void refuseRow(int i, const QString &problem);
    // Why a row's text is no number: incomplete, or beyond the range of one.
    static QString incompleteText(const QString &name, const QString &text);
    static QString zeroText(const QString &name);

    // The x and the modifier the opening click handed over, taken once.
    struct Handover {
        uint8_t modifier;
        Value x;
    };
    Handover takeHandover();
    // The dialog's solver on one row, with what the frame knows of the others.
    SolverAnswer solve(uint8_t code, double x);

    bool HandleText(int i);
    bool checkRow(int i, double &number);
    // Row i's text (or the form of it the dialog reads) as a number; false,
    // the row refused, when it is none or beyond a double's range either
    // way. Where the text reads as another number than it shows ("1,5" as
    // 15), the row shows the number taken.
    bool readRow(int i, const QString &text, double &number);
    // A text that reads as 0 from digits that are not all 0 (1e-400).
    static bool tooSmall(const QString &text, double number);
    virtual void ShowResults(const SolverAnswer &answer);
    void showTwoAnswers(const SolverAnswer &answer);
    void showOneAnswer(const SolverAnswer &answer);
    void answersShown();
    // The rows hidden until answered, hidden again (at opening and after Clear).
    void hideUnanswered();
    void NextField(int i);
    void UpdateUnits();
    void optionClicked(int group, int k);
    // The shown rows as tape entries: the givens, then the answers.
    virtual void addToTape();
    // Rows, in this order, with their tape labels onto the stack and the tape.
    void addRows(const std::vector<int> &order);
    // One value with its label (turned into the tape's code page when asked).
    void addEntry(const Value &value, const QString &label, bool mapLabel);
    QString tapeLabel(int r) const;
    // The unit label option k of group g writes into the group's n-th row.
    QString unitLabel(const GroupSpec &g, int k, int n) const;
    QString exitTip() const;
    // Tells why the solver failed (error `err`).
    virtual void solverFailed(int err);
    // Runs step (a solver on the row just taken). When it raises, undo puts
    // back what taking the row changed, fail (solverFailed when empty) says
    // why and row i has the focus again; false then.
    bool solveRow(int i, const std::function<void()> &step, const std::function<void()> &undo = {},
                  const std::function<void(int)> &fail = {});
    void focusRow(int i) { focus_ = {FocusRequest::Row, i}; }
    void focusOn(FocusRequest::Kind kind, int index = 0) { focus_ = {kind, index}; }
    bool focusRequested() const { return focus_.kind != FocusRequest::None; }

    const CalcDialogSpec &spec_;
    DialogHost &host_;
    std::vector<Row> rows_;
    bool headingVisible_ = false;
    QString sideHeading_;
    int selectedCalc_ = 0;
    std::vector<int> groupSel_;
    std::vector<int32_t> groupBits_;
    std::vector<std::vector<bool>> optionEnabled_;
    std::vector<std::vector<bool>> optionVisible_;
    std::vector<Note> notes_;
    Button cmdCalc_, cmdXreg_, cmdDefault_;
    uint8_t givenMask_ = 0;
    int16_t rowsTaken_ = 0;   // accepted rows; in the Use column the first answer row once shown
    int16_t answerRow_ = 0;
    int16_t secondAnswerRow_ = 0;
    int prefillRow_ = -1;  // the row the opening click filled, entered on activation
    bool allGiven_ = false; // every row the solver asks for is in
    int handedMask_ = -1;   // the given rows' codes handed to the solver (-1 none)
    int currentRow_ = -1;
    uint8_t loadingUnits_ = 0;
    bool resolveGuard_ = true;
    bool activated_ = false;
    bool inPlace_ = false;
    bool close_ = false;
    bool checked_ = false;
    bool extraEnabled_ = true;
    std::vector<QString> list_;
    FocusRequest focus_;
};

// The factory of a dialog that derives its frame from CalcFrame.
template <class Frame> std::unique_ptr<CalcFrame> makeFrame(const CalcDialogSpec &spec, DialogHost &host)
{
    return std::make_unique<Frame>(spec, host);
}

} // namespace vel

// The calculator dialog frame's own rules, once over every dialog description.
#include "support/unit_bits.h"
#include "dialogs/calcspecs.h"
#include "dialogs/frame_fixture.h"
#include "platform/numtext.h"
#include "support/comma_locale.h"

#include <cmath>

namespace vel::test {
namespace {

struct Example {
    const CalcDialogSpec *spec;
    int32_t units;                              // the word, in the dialog's groups
    std::vector<std::pair<int, const char *>> given;
    std::vector<std::pair<int, double>> answers; // row, value
    // Where a dialog departs from the model by its own rules.
    size_t added = 0;           // values "&Add to Xreg" enters (0: one per row)
    double lastAdded = 0;       // the last of them (0: the last answer)
    bool heading = true;        // the column's heading shows with the answers
    const char *zeroTitle = "Invalid Entry!"; // the title that refuses "0"
    bool wraps = true;          // Enter in an empty row moves on, wrapping
    int markerRow = -1;         // a row that holds a marker text when empty
    bool mask = true;           // accepted rows sum into the given mask
};

const std::vector<Example> &examples()
{
    static const std::vector<Example> e = {
        {&ohmsLawSpec(), bits({17, 22, 25, 28}), {{0, "10"}, {1, "2"}}, {{2, 5}, {3, 2.5}}},
        {&resFreqSpec(), bits({1, 6, 10, 12}), {{1, "1"}, {2, "1"}}, {{0, 31.6228}, {3, 5032.92}}},
        {&geoMeanSpec(), bits({27}), {{0, "1000"}, {1, "100"}}, {{2, 951.249}, {3, 1051.249}}},
        {&lvsMuSpec(), bits({0, 4, 9}), {{0, "1"}, {1, "10"}, {2, "1"}, {3, "10"}}, {{4, 7957.747}}},
        {&hdcSpec(), bits({0, 5, 9}), {{1, "100"}, {2, "1"}, {3, "10"}}, {{0, 12.566}}},
        {&bmSpec(), bits({11, 15, 19, 21}), {{1, "100"}, {2, "50"}, {3, "2"}, {4, "60"}}, {{0, 375375}}},
        {&lvsLoSpec(), bits({19, 22}), {{0, "100"}, {2, "10"}}, {{1, 0.01}}},
        {&ccoreSpec(), bits({2, 6, 9, 11, 16}), {{0, "1"}, {1, "1"}, {2, "2"}, {3, "3"}},
         {{4, 1}, {5, 13.1416}, {6, 3.627}, {7, 4572000}, {8, 0.8584}}, 0, 0, true, "Invalid Entry!", true, -1, false},
        {&rtSpec(), 0, {{0, "0.00393"}, {1, "100"}, {3, "20"}, {4, "70"}}, {{2, 119.65}}},
        {&seriesResSpec(), bits({1, 6, 10, 12}), {{0, "10"}, {1, "1"}, {2, "1"}}, {{4, 5032.92}, {5, 3.1623}, {6, 10}},
         6, 10, true, "Missing Parameter!", false, 3, false},
        {&paraResSpec(), bits({1, 6, 10, 12}), {{0, "10"}, {1, "1"}, {2, "1"}},
         {{3, 5032.92}, {4, 4774.65}, {5, 3.1623}, {7, 100}}, 0, 0, true, "Missing Parameter!", false, -1, false},
        {&ladderSpec(), bits({1, 6, 10, 12}), {{0, "1000"}, {1, "100"}, {6, "1"}}, {{7, 187.96}, {8, -57.858}}, 7,
         187.96, false, "Invalid Entry!", false, -1, false},
    };
    return e;
}

struct Frame {
    DialogTestHost host;
    VarPub &v = host.state;
    std::unique_ptr<CalcFrame> frame;

    explicit Frame(const Example &e, uint8_t state = 0, Value x = Value())
    {
        v.settings.*e.spec->units.word = e.units;
        host.resolve(e.spec->units.family);
        v.dialog.DialogState = state;
        v.dialog.DialogResult1 = x;
        frame = makeCalcFrame(*e.spec, host);
        frame->prepare();
        frame->Form_Activate();
    }
    CalcFrame &operator*() { return *frame; }
    CalcFrame *operator->() { return frame.get(); }
    const std::vector<Message> &messages() { return host.messages; }
};

TEST(DialogFrame, EveryDialogSolvesItsExample)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        Frame d(e);
        d.v.DisplayDigits = 2;
        EXPECT_EQ(d->cmdXreg().caption, QStringLiteral("&Exit"));
        EXPECT_FALSE(d->headingVisible());
        for (const auto &[row, text] : e.given)
            enterRow(*d, row, QString::fromLatin1(text));
        for (const auto &[row, value] : e.answers) {
            ASSERT_TRUE(d->row(row).value.isNumber()) << row;
            EXPECT_NEAR(d->row(row).value.number(), value, 1e-3 * std::fabs(value)) << row;
            EXPECT_FALSE(d->row(row).text.isEmpty());
        }
        EXPECT_TRUE(d.messages().empty());
        EXPECT_EQ(d.v.DisplayDigits, 2); // raised to 4 only for the answers
        EXPECT_EQ(d->headingVisible(), e.heading);
        EXPECT_EQ(d->cmdCalc().caption, QStringLiteral("&Exit"));
        EXPECT_EQ(d->cmdXreg().caption, QStringLiteral("&Add to Xreg"));
        EXPECT_EQ(d->takeFocus().kind, FocusRequest::XregButton);

        // Every row goes on the stack as a number, the answers last.
        d->cmdXreg_Click();
        ASSERT_EQ(d.host.entered.size(), e.added ? e.added : size_t(d->rowCount()));
        for (const Entered &added : d.host.entered)
            EXPECT_TRUE(added.x.isNumber());
        const double last = e.lastAdded ? e.lastAdded : e.answers.back().second;
        EXPECT_NEAR(d.host.entered.back().x.number(), last, 1e-3 * std::fabs(last));
    }
}

// A unit label a solver gives (the ladder's frequency, the C core's area)
// is returned to the calculator as the next tape line's label.
TEST(DialogFrame, SolversUnitLabelIsReturned)
{
    const struct {
        size_t example;
        std::vector<std::pair<int, const char *>> given;
        const char *label;
    } cases[] = {
        {11, {{0, "1000"}}, "F(Hz)"},
        {7, {{0, "1"}, {1, "1"}, {2, "2"}, {3, "3"}}, "Ae(in\xfd)"},
    };
    for (const auto &c : cases) {
        const Example &e = examples()[c.example];
        SCOPED_TRACE(e.spec->objectName);
        Frame d(e);
        d.v.XLabel.clear();
        for (const auto &[row, text] : c.given)
            enterRow(*d, row, QString::fromLatin1(text));
        EXPECT_EQ(d.v.XLabel, QString::fromLatin1(c.label));
    }
}

TEST(DialogFrame, RowKeysAndTheCharacterLimit)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        Frame d(e);
        typeInto(*d, 0, QStringLiteral("123456789012345"));
        EXPECT_EQ(d->cmdDefault().caption, QStringLiteral("&Clear"));
        typeInto(*d, 0, QStringLiteral("6"));
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].title, QStringLiteral("Character Limit Reached!"));
        EXPECT_EQ(d->row(0).text.size(), 15);
        // Backspace and Esc still work at the limit.
        typeInto(*d, 0, QString(QChar(8)));
        EXPECT_EQ(d->row(0).text, QStringLiteral("12345678901234"));
        typeInto(*d, 0, QString(QChar(27)));
        EXPECT_TRUE(d->row(0).text.isEmpty());
        if (e.spec->keys != KeyRule::Model)
            continue; // their keys are tested with each dialog
        // Only digits, one separator, one exponent with one sign.
        typeInto(*d, 0, QStringLiteral("e"));
        EXPECT_EQ(d->row(0).text, QStringLiteral("1e"));
        typeInto(*d, 0, QStringLiteral("x-\\-5"));
        EXPECT_EQ(d->row(0).text, QStringLiteral("1e-5"));
        typeInto(*d, 0, QString(QChar(27)) + QStringLiteral("-2..5E"));
        EXPECT_EQ(d->row(0).text, QStringLiteral("2.5e"));
        // "+" after the mark keeps the exponent positive, taking back a "-".
        typeInto(*d, 0, QStringLiteral("+-+"));
        EXPECT_EQ(d->row(0).text, QStringLiteral("2.5e"));
        typeInto(*d, 0, QStringLiteral("-3+"));
        EXPECT_EQ(d->row(0).text, QStringLiteral("2.5e-3"));
        EXPECT_EQ(d.messages().size(), 1u);
    }
}

// "\" in a row that takes a sign changes the sign alone: the text typed so
// far stays, so the digits typed next go on with the same number.
TEST(DialogFrame, ChangeOfSignKeepsTheTextTyped)
{
    const struct {
        const char *typed, *then;
        const char *text; // after the change of sign
        double value;     // of the row once accepted
    } cases[] = {
        {"1.", "\\5", "-1.", -1.5},
        {"0.", "\\5", "-0.", -0.5},
        {"1.50", "\\1", "-1.50", -1.501},
        {"0.000", "\\1", "-0.000", -0.0001},
        {"1.", "\\\\5", "1.", 1.5},
        {"-2.0", "\\5", "2.0", 2.05},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Frame d(examples()[8]); // the temperature coefficient: a signed row 0
        typeInto(*d, 0, QString::fromLatin1(c.typed));
        const QString then = QString::fromLatin1(c.then);
        typeInto(*d, 0, then.left(then.size() - 1));
        EXPECT_EQ(d->row(0).text, QString::fromLatin1(c.text));
        typeInto(*d, 0, then.right(1));
        d->typeInRow(0, 13);
        ASSERT_TRUE(d->row(0).value.isNumber());
        EXPECT_DOUBLE_EQ(d->row(0).value.number(), c.value);
    }
}

TEST(DialogFrame, IncompleteOrZeroRowsAreRefusedByName)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        for (const char *text : {"1e", ".", "1e-", "0", "0.0"}) {
            if (e.spec->keys == KeyRule::NoExponent && text[0] == '1')
                continue;
            Frame d(e);
            d->takeFocus();
            enterRow(*d, 1, QString::fromLatin1(text));
            ASSERT_EQ(d.messages().size(), 1u) << text;
            EXPECT_EQ(d.messages()[0].title,
                      QLatin1String(QByteArray(text) == "0" ? e.zeroTitle : "Invalid Entry!"));
            EXPECT_TRUE(d.messages()[0].text.startsWith(QString::fromUtf8(e.spec->rows[1].name) + QLatin1Char(' ')));
            EXPECT_TRUE(d->row(1).accepted.isEmpty());
            EXPECT_TRUE(d->row(1).enabled);
            // The parallel circuit asks for its rows in its own order.
            const FocusRequest focus = d->takeFocus();
            EXPECT_EQ(focus.kind, FocusRequest::Row);
            if (e.spec != &paraResSpec()) {
                EXPECT_EQ(focus.index, 1);
            }
        }
    }
}

// Too large or too small alike: 1e-400 is not taken as 0.
TEST(DialogFrame, ANumberBeyondTheRangeOfADoubleIsCalledOutOfRange)
{
    for (const Example &e : examples()) {
        for (const char *text : {"1e309", "1e-400", "-1e-400"}) {
            SCOPED_TRACE(std::string(e.spec->objectName) + " " + text);
            if (e.spec->keys == KeyRule::NoExponent)
                continue;
            Frame d(e);
            d->takeFocus();
            d->setRowText(1, QString::fromLatin1(text));
            d->typeInRow(1, 13);
            ASSERT_EQ(d.messages().size(), 1u);
            EXPECT_EQ(d.messages()[0].title, QStringLiteral("Invalid Entry!"));
            EXPECT_EQ(d.messages()[0].text, QString::fromUtf8(e.spec->rows[1].name) +
                                                QStringLiteral(" is out of range: please correct it.\rNumber outside of "
                                                               "range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
            EXPECT_TRUE(d->row(1).accepted.isEmpty());
            EXPECT_EQ(d->row(1).text, QLatin1String(text));
        }
    }
}

// A row whose thousands separators are out of place ("1,5" pasted, read as
// 15) shows the number taken; where they group thousands it reads as shown.
TEST(DialogFrame, ARowShowsTheNumberItWasTakenAs)
{
    struct Case {
        const char *text, *shown;
        double value;
    } cases[] = {{"1,5", "15", 15}, {"12,34.5", "1234.5", 1234.5}, {"1,234", "1,234", 1234}, {"1,234,567", "1,234,567", 1234567}};
    for (const Example &e : examples()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(e.spec->objectName) + " " + c.text);
            Frame d(e);
            d->setRowText(1, QString::fromLatin1(c.text));
            d->typeInRow(1, 13);
            EXPECT_TRUE(d.messages().empty());
            EXPECT_EQ(d->row(1).text, QLatin1String(c.shown));
            if (e.spec == &ladderSpec())
                continue; // its rows go to its list, not to a value
            ASSERT_TRUE(d->row(1).value.isNumber());
            EXPECT_EQ(d->row(1).value.number(), c.value);
        }
    }
    Frame d(examples()[0]);
    CommaLocale comma(d.host); // there the full stop groups thousands
    d->setRowText(1, QStringLiteral("1.5"));
    d->typeInRow(1, 13);
    EXPECT_EQ(d->row(1).text, QStringLiteral("15"));
}

TEST(DialogFrame, EnterMovesToTheNextEmptyRowAndWraps)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        if (e.wraps) {
            Frame d(e);
            const int last = d->rowCount() - 1;
            d->takeFocus();
            d->typeInRow(last, 13); // empty: skipped without a message
            FocusRequest focus = d->takeFocus();
            EXPECT_EQ(focus.kind, FocusRequest::Row);
            EXPECT_EQ(focus.index, 0);
            EXPECT_EQ(d->currentRow(), 0);
            enterRow(*d, 0, QStringLiteral("3"));
            focus = d->takeFocus();
            EXPECT_EQ(focus.index, 1);
            EXPECT_TRUE(d.messages().empty());
        }
        // "Enter <---" with no row to act on does nothing.
        Frame fresh(e);
        fresh->cmdCalc_Click();
        EXPECT_TRUE(fresh->row(0).accepted.isEmpty());
        EXPECT_FALSE(fresh->closeRequested());
    }
}

TEST(DialogFrame, ModifierPrefillsItsRowOnce)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        const int n = int(e.spec->rows.size());
        std::vector<std::pair<uint8_t, int>> cases = {{1, 0}, {2, 1}, {4, 2}, {6, 3}, {7, n > 4 ? 4 : -1}, {3, -1}, {5, -1}};
        if (e.spec->prefill)
            for (auto &[state, row] : cases)
                row = e.spec->prefill[state];
        for (const auto &[state, row] : cases) {
            Frame d(e, state, Value(3.0));
            d->Form_Activate(); // activation after a message box: entered once only
            for (int i = 0; i < n; ++i) {
                if (i == e.markerRow && i != row)
                    continue;
                EXPECT_EQ(d->row(i).text, i == row ? QStringLiteral("3") : QString()) << int(state) << " row " << i;
                EXPECT_EQ(d->row(i).accepted.isEmpty(), i != row) << int(state) << " row " << i;
            }
            if (e.mask) {
                EXPECT_EQ(d->givenMask(), row < 0 ? 0 : e.spec->rows[size_t(row)].code);
            }
        }
    }
}

TEST(DialogFrame, UnitChangeReplacesTheGroupAndClears)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        if (e.spec->groups.empty())
            continue;
        Frame d(e);
        // A bit of another owner of the same word stays untouched.
        const int32_t foreign = e.spec->units.family == UnitsWordId::UnitsPW_1 ? 0 : bits({31});
        d.v.settings.*e.spec->units.word |= foreign;
        enterRow(*d, 0, QStringLiteral("3"));
        int g = int(e.spec->groups.size()) - 1;
        while (e.spec->groups[size_t(g)].rows.empty())
            --g;
        const GroupSpec &gs = e.spec->groups[size_t(g)];
        const int k = int(gs.options.size()) - 1;
        d->unitOption_Click(g, k);
        for (int i = 0; i < d->rowCount(); ++i) {
            if (i == e.markerRow)
                continue;
            EXPECT_TRUE(d->row(i).text.isEmpty());
            EXPECT_TRUE(d->row(i).accepted.isEmpty());
        }
        const int32_t word = d.v.settings.*e.spec->units.word;
        EXPECT_EQ(word & groupMask(gs), bits({gs.firstBit + k}));
        EXPECT_EQ(word & foreign, foreign);
        ASSERT_EQ(d.host.resolved.size(), 1u);
        EXPECT_EQ(d.host.resolved[0], e.spec->units.family);
        EXPECT_EQ(d->row(gs.rows[0]).unit.isEmpty(), false);
        EXPECT_EQ(d->cmdDefault().caption, QStringLiteral("&Default"));
    }
}

TEST(DialogFrame, HelpKeyOpensHelpAndChangesNothing)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.spec->objectName);
        Frame d(e);
        typeInto(*d, 0, QStringLiteral("12"));
        const int32_t word = d.v.settings.*e.spec->units.word;
        d->F1();
        EXPECT_EQ(d.host.helpShown(), e.spec->helpId ? std::vector<int>{e.spec->helpId} : std::vector<int>{});
        if (e.spec->helpId) {
            EXPECT_EQ(d.host.testPlatform().help_.topics.back(), e.spec->helpTopic ? e.spec->helpTopic : "");
        }
        EXPECT_EQ(d->row(0).text, QStringLiteral("12"));
        EXPECT_EQ(d.v.settings.*e.spec->units.word, word);
        for (size_t g = 0; g < e.spec->groups.size(); ++g)
            EXPECT_GE(d->groupSelection(int(g)), 0);
    }
}

TEST(DialogFrame, RowsFollowTheLocalesDecimalComma)
{
    struct Comma {
        Comma() { setNumLocale({QLatin1Char(','), QLatin1Char('.')}); }
        ~Comma() { setNumLocale({QLatin1Char('.'), QLatin1Char(',')}); }
    } comma;
    Frame d(examples()[0], Mod::Shift, Value(2.5));
    d.v.DecimalSep = 44;
    EXPECT_EQ(d->row(0).text, QStringLiteral("2,5"));
    EXPECT_FALSE(d->row(0).accepted.isEmpty());
    typeInto(*d, 1, QStringLiteral("0.5,.")); // "." types the comma, once
    EXPECT_EQ(d->row(1).text, QStringLiteral("0,5"));
    d->typeInRow(1, 13);
    EXPECT_DOUBLE_EQ(d->row(2).value.number(), 5);
    EXPECT_DOUBLE_EQ(d->row(3).value.number(), 10);
}

TEST(DialogFrame, SolverFailureShowsTheErrorAndNoAnswer)
{
    Frame d(examples()[0]);
    enterRow(*d, 0, QStringLiteral("1e300"));
    enterRow(*d, 1, QStringLiteral("1e-300"));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].text, QStringLiteral("The values are past the range the calculation can take:\r"
                                                   "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
    EXPECT_EQ(d.messages()[0].title, QStringLiteral("frmOhmsLaw Error!"));
    EXPECT_TRUE(d->row(2).text.isEmpty());
    EXPECT_TRUE(d->row(1).enabled);
    EXPECT_FALSE(d->headingVisible());
    // Corrected, the row solves with the first row kept.
    d->setRowText(1, QStringLiteral("2"));
    d->typeInRow(1, 13);
    EXPECT_NEAR(d->row(2).value.toDouble(), 5e299, 1e285);
}

TEST(DialogFrame, KeptRowSolvesAgainAtFullPrecision)
{
    Frame d(examples()[1]); // resonance: C and L give X and F
    enterRow(*d, 1, QStringLiteral("1"));
    enterRow(*d, 2, QStringLiteral("1"));
    const double f = d->row(3).value.number();
    d->selectCalc(3); // keep F
    EXPECT_TRUE(d->row(0).text.isEmpty());
    EXPECT_EQ(d->cmdXreg().caption, QStringLiteral("&Exit"));
    enterRow(*d, 1, QStringLiteral("1")); // C again: L and X from the kept F
    EXPECT_NEAR(d->row(2).value.number(), 1, 1e-9);
    EXPECT_NEAR(d->row(0).value.number(), 2 * 3.14159265358979 * f * 0.001, 1e-9);
}

TEST(DialogFrame, CalcColumnSolvesForTheChosenRow)
{
    Frame d(examples()[3]); // L from permeability
    for (const auto &[row, text] : examples()[3].given)
        enterRow(*d, row, QString::fromLatin1(text));
    d->selectCalc(1); // solve for n
    EXPECT_TRUE(d->row(1).text.isEmpty());
    d->setRowText(4, QStringLiteral("7957.747"));
    d->typeInRow(4, 13);
    EXPECT_EQ(d->row(1).text, QStringLiteral("10"));
    // An answer for the turns row is rounded to one decimal.
    d->selectCalc(1);
    d->setRowText(4, QStringLiteral("2000"));
    d->typeInRow(4, 13);
    EXPECT_EQ(d->row(1).text, QStringLiteral("19.9"));
}

TEST(DialogFrame, AnswerWithNoEmptyRowGoesIntoTheRowNotAccepted)
{
    Frame d(examples()[3]);
    typeInto(*d, 4, QStringLiteral("5")); // typed, never accepted
    for (const auto &[row, text] : examples()[3].given)
        enterRow(*d, row, QString::fromLatin1(text));
    EXPECT_NEAR(d->row(4).value.toDouble(), 7957.747, 1e-3);
    EXPECT_EQ(d->row(0).text, QStringLiteral("1"));
}

TEST(DialogFrame, MagnetizingForceCouplesLengthToAmpereTurns)
{
    Frame d(examples()[4]);
    d->unitOption_Click(1, 4); // A·T/inch
    EXPECT_EQ(d->groupSelection(0), 3);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(d->optionEnabled(0, k));
    EXPECT_EQ(d->row(3).unit, QStringLiteral("inches"));
    d->unitOption_Click(1, 0);
    EXPECT_TRUE(d->optionEnabled(0, 2));
    EXPECT_EQ(d->groupSelection(0), 3);

    // A word without an H unit opens in oersteds and says so.
    Example none = examples()[4];
    none.units = bits({5, 9});
    Frame fresh(none);
    EXPECT_EQ(fresh->groupSelection(1), 0);
    EXPECT_EQ(fresh.v.settings.UnitsWord & 1, 1);
    EXPECT_EQ(fresh.v.units.HdcUnits & 1, 1);
}

TEST(DialogFrame, GeometricMeanSecondAddTakesRowZeroAsAnswer)
{
    Frame d(examples()[2]);
    enterRow(*d, 0, QStringLiteral("1000"));
    enterRow(*d, 1, QStringLiteral("100"));
    d->cmdXreg_Click();
    d->cmdXreg_Click();
    std::vector<QString> labels;
    for (const Entered &added : d.host.entered)
        labels.push_back(added.label);
    const std::vector<QString> expected = {"Fo(Hz)", "BW(Hz)", "FL(Hz)", "FU(Hz)", "BW(Hz)", "FL(Hz)", "Fo(Hz)", "FU(Hz)"};
    EXPECT_EQ(labels, expected);
}

} // namespace
} // namespace vel::test

// The dispatcher's error table and result markers, and the inline keys.
#include "support/engine_keys.h"
#include "platform/vberror.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

using namespace vel;
using namespace vel::test;

namespace {

const QString kRange = QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
const QString kNoData = QStringLiteral("No Data!");

struct ErrorCase {
    int keypad;
    int button;
    int err;
    QString label; // XLabel when the error is raised
    QString message;
    // What the failing operation leaves in x; the report reads it without
    // converting it, whatever it holds.
    std::optional<double> x = {};
};

void PrintTo(const ErrorCase &c, std::ostream *os) { *os << "keypad " << c.keypad << " button " << c.button << " error " << c.err; }

class FunctionKeyError : public ::testing::TestWithParam<ErrorCase> {};

// An operation fails with the error: its message, titled with the
// dispatcher's name, then 0 labelled "No Data!" replaces x.
TEST_P(FunctionKeyError, ReportsAndEntersNoData)
{
    const ErrorCase &c = GetParam();
    EngineKeys f;
    f.enter(QStringLiteral("7"));
    f.enter(QStringLiteral("9"));
    f.h.keyOperationHook = [&](const QString &op, double) {
        if (op == QStringLiteral("ToggleTopMost"))
            return true;
        f.v.XLabel = c.label;
        if (c.x)
            f.v.XReg = Value(*c.x);
        // Error 0: the operation returns with what it left in x.
        if (c.err != 0)
            throw VbError(c.err);
        return false;
    };
    f.p.ui_.answers.push_back(Mb::OK);
    f.press(c.keypad, c.button);
    ASSERT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.p.ui_.messages[0].text, c.message);
    EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("cmdFunctions Error!"));
    EXPECT_EQ(f.p.ui_.messages[0].icon(), int(Mb::Critical));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.x().toDouble(), 0.0);
    EXPECT_TRUE(f.lastTapeLine().startsWith(kNoData)) << f.lastTapeLine().toStdString();
    EXPECT_EQ(f.calc().stack().values[1].toDouble(), 7.0);
    EXPECT_EQ(f.calc().stack().lastX.toDouble(), 9.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FunctionKeyError,
    ::testing::Values(
        ErrorCase{Keypad::Standard, 14, 5, QStringLiteral("\xfbx"),
                  QStringLiteral("Illegal operation (square root of negitive number)!")},
        ErrorCase{Keypad::Standard, 5, 5, {}, QStringLiteral("Illegal operation - check for negitive numbers!")},
        // ln refuses a negative x itself: its error is a logarithm of 0.
        ErrorCase{Keypad::Standard, 14, 5, {}, QStringLiteral("Illegal operation (logarithm of zero)!")},
        ErrorCase{Keypad::Standard, 11, 5, {}, QStringLiteral("Illegal operation - this function is not defined for that number!")},
        ErrorCase{Keypad::Standard, 14, 6, {}, kRange},
        ErrorCase{Keypad::Binary, 6, 6, {}, kRange}, // not in Binary mode
        ErrorCase{Keypad::Standard, 15, 11, {}, QStringLiteral("Division by zero - be sure all variables are defined!")},
        ErrorCase{Keypad::Standard, 15, 13, {}, QStringLiteral("Number required in x-register!")},
        ErrorCase{Keypad::Binary, 4, 93, {}, QStringLiteral("Binary number required in x-register!")},
        ErrorCase{Keypad::Engineering, 23, 9, {}, QStringLiteral("Not enough numbers on the stack for this function!")},
        ErrorCase{Keypad::Magnetics, 23, 9, {}, QStringLiteral("Frequency outside the material's data!")},
        // An error no key is known to meet still says what failed.
        ErrorCase{Keypad::Engineering, 4, 9, {}, QStringLiteral("The key could not give a result: Subscript out of range (error 9).")},
        ErrorCase{Keypad::Engineering, 4, 53, {}, QStringLiteral("The key could not give a result: File not found (error 53).")},
        // A value past the range left in x.
        ErrorCase{Keypad::Standard, 11, 6, QStringLiteral("G\xea"), kRange, std::numeric_limits<double>::infinity()},
        ErrorCase{Keypad::Standard, 11, 13, QStringLiteral("G\xea"), QStringLiteral("Number required in x-register!"),
                  -std::numeric_limits<double>::infinity()},
        ErrorCase{Keypad::Standard, 11, 5, QStringLiteral("G\xea"),
                  QStringLiteral("Illegal operation - this function is not defined for that number!"),
                  std::numeric_limits<double>::quiet_NaN()},
        ErrorCase{Keypad::Standard, 11, 11, QStringLiteral("G\xea"),
                  QStringLiteral("Division by zero - be sure all variables are defined!"),
                  std::numeric_limits<double>::infinity()},
        // An operation that returns an infinity or a NaN without raising
        // meets the key's own range check.
        ErrorCase{Keypad::Standard, 11, 0, QStringLiteral("G\xea"), kRange, std::numeric_limits<double>::infinity()},
        ErrorCase{Keypad::Magnetics, 4, 0, QStringLiteral("G\xea"), kRange, -std::numeric_limits<double>::infinity()},
        ErrorCase{Keypad::Standard, 11, 0, QStringLiteral("G\xea"), kRange, std::numeric_limits<double>::quiet_NaN()}));

TEST(FunctionKeyErrors, BinaryWordKeyOverflowTellsTheOperand)
{
    struct Case {
        QString x;
        QString message;
    } cases[] = {
        {QStringLiteral("#101b"), QStringLiteral("Real number required!")},
        {QStringLiteral("1e30"), QStringLiteral("Exceeded maximum number (1.845e19)!")},
    };
    for (const Case &c : cases) {
        EngineKeys f;
        f.v.BinaryMode = true;
        f.h.keyOperationHook = [&](const QString &, double) -> bool {
            f.v.XReg = Value(c.x);
            throw VbError(6);
        };
        f.p.ui_.answers.push_back(Mb::OK);
        f.press(Keypad::Binary, 6);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, c.message);
    }
}

TEST(FunctionKeyErrors, InvalidModifierEntersNothingAndLeavesNoLabel)
{
    EngineKeys f;
    f.enter(QStringLiteral("4"));
    f.type(QStringLiteral("6"));
    f.h.keyOperationHook = [&](const QString &, double) {
        f.v.XReg = Value(QStringLiteral("XXX"));
        return false;
    };
    f.p.ui_.answers.push_back(Mb::OK);
    const size_t linesBefore = f.tapeText().size();
    f.press(Keypad::Standard, 14, Mod::ShiftCtrlAlt);
    ASSERT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.p.ui_.messages[0].text,
              QStringLiteral("That Extended key (or keys) not valid for that function,\r\nsee Help file or tooltip for "
                             "applicable Extended keys"));
    EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("cmdEnter Error!")); // the typed 6 was committed
    // The typed entry was committed; nothing else.
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.x().toDouble(), 6.0);
    EXPECT_EQ(f.tapeText().size(), linesBefore + 1);
    EXPECT_TRUE(f.h.entry().isEmpty());
    // Last x is as the commit left it, as Return on the 6 leaves it: the
    // refused key took nothing.
    EXPECT_EQ(f.calc().stack().lastX.toDouble(), 4.0);
    // The next value is entered without the rejected key's label.
    EXPECT_TRUE(f.v.XLabel.isEmpty());
    f.enter(QStringLiteral("8"));
    EXPECT_FALSE(f.lastTapeLine().contains(QStringLiteral("No Data")));
    EXPECT_EQ(f.v.ShiftState, 0);
}

TEST(FunctionKeyErrors, NothingToEnterIsSilent)
{
    EngineKeys f;
    f.enter(QStringLiteral("4"));
    f.h.keyOperationHook = [&](const QString &, double) {
        f.v.XReg = Value(QStringLiteral("ZZZ"));
        return false;
    };
    const size_t lines = f.tapeText().size();
    f.press(Keypad::Standard, 14);
    EXPECT_TRUE(f.p.ui_.messages.empty());
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.tapeText().size(), lines);
    // x is the x the stack lists, for the stack keys and an Enter that duplicates it.
    EXPECT_EQ(f.v.XReg.toString(), QStringLiteral("4"));
}

TEST(FunctionKeyErrors, BaseNumberInXGivesNoMessage)
{
    EngineKeys f;
    f.h.calc().enterNumber(QStringLiteral("#101b"));
    double aux = -1;
    f.h.keyOperationHook = [&](const QString &, double) {
        aux = f.v.AuxDouble;
        return false;
    };
    f.press(Keypad::Standard, 14);
    EXPECT_TRUE(f.p.ui_.messages.empty());
    EXPECT_EQ(aux, 0.0);
    EXPECT_EQ(f.x(), Value(QStringLiteral("#101b")));
}

// A key of two operands given a base number in y and a number in x: the
// message names y, the register that holds no number (its title is the one
// every message of the key has); the failed key's 0 replaces x and y stays.
TEST(FunctionKeyErrors, ABaseNumberInYIsNamed)
{
    const struct {
        const char *name;
        int keypad, button, shift;
    } keys[] = {
        {"y^x", Keypad::Standard, 5, Mod::None},
        {"n(y^)", Keypad::Standard, 5, Mod::Shift},
        {"x% of y", Keypad::Standard, 4, Mod::None},
        {"d%", Keypad::Standard, 4, Mod::Shift},
        {"+%", Keypad::Standard, 4, Mod::Ctrl},
        {"wind chill", Keypad::Standard, 6, Mod::None},
        {"heat index", Keypad::Standard, 6, Mod::Shift},
        {"Rnd", Keypad::Standard, 11, Mod::None},
        {"P>R", Keypad::Standard, 12, Mod::None},
        {"R>P", Keypad::Standard, 12, Mod::Shift},
        {"sum", Keypad::Standard, 17, Mod::None},
        {"h:mm ss.d+", Keypad::Trigonometry, 4, Mod::Ctrl},
        {"cone volume", Keypad::Trigonometry, 19, Mod::Ctrl},
        {"dBw", Keypad::Engineering, 23, Mod::None},
        {"dBv", Keypad::Engineering, 23, Mod::Shift},
        {"pad", Keypad::Engineering, 5, Mod::CtrlAlt},
        {"gauss", Keypad::Magnetics, 10, Mod::None},
        {"volt-seconds", Keypad::Magnetics, 20, Mod::None},
        {"bundle diameter", Keypad::Magnetics, 19, Mod::None},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        EngineKeys f;
        f.h.keyOperationHook = nullptr; // every operation runs
        f.enter(QStringLiteral("7"));
        f.enter(QStringLiteral("7"));
        f.h.calc().enterNumber(QStringLiteral("#5d"));
        f.type(QStringLiteral("2"));
        f.p.ui_.answers.push_back(Mb::OK);
        f.press(k.keypad, k.button, k.shift);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, QStringLiteral("Number required in y-register!"));
        EXPECT_EQ(f.x().toDouble(), 0.0);
        EXPECT_TRUE(f.lastTapeLine().startsWith(kNoData)) << f.lastTapeLine().toStdString();
        EXPECT_EQ(*f.calc().peek(2), Value(QStringLiteral("#5d")));
    }
}

TEST(FunctionKeyErrors, TableValueOutOfRangeOverflows)
{
    EngineKeys f;
    f.enter(QStringLiteral("300"));
    f.p.ui_.answers.push_back(Mb::OK);
    f.press(Keypad::Tables, 21);
    ASSERT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.p.ui_.messages[0].text, kRange);
    EXPECT_EQ(f.x().toDouble(), 0.0);
}

// A failed conversion is not stored as the button's conversion, nor copied
// to register 2.
TEST(FunctionKeyErrors, FailedConversionStoresNothing)
{
    EngineKeys f;
    f.enter(QStringLiteral("5"));
    f.v.MemReg[2] = Value(42.0);
    f.v.convert.ConvertFactor = 2.54;
    f.h.keyOperationHook = [&](const QString &op, double) {
        if (op == QStringLiteral("ConvertFactorKey") || op == QStringLiteral("ToggleTopMost"))
            return true;
        throw VbError(6);
    };
    f.p.ui_.answers.push_back(Mb::OK);
    f.press(Keypad::Convert, 15, Mod::Alt);
    EXPECT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_TRUE(f.v.convert.ConvertLabels[15].isEmpty());
    EXPECT_EQ(f.v.convert.ConvertFactors[15], 0.0);
    EXPECT_EQ(f.v.MemReg[2], Value(42.0));
}

TEST(FunctionKeyErrors, ConfirmedConversionIsRemembered)
{
    EngineKeys f;
    f.enter(QStringLiteral("5"));
    f.h.keyOperationHook = [&](const QString &op, double) {
        if (op == QStringLiteral("frmlength")) {
            f.v.XReg = Value(12.7);
            f.v.XLabel = QStringLiteral("cm");
            f.v.convert.ConvertFactor = 2.54;
            f.v.convert.ConvertTips[15] = QStringLiteral(" inch to cm ");
            return false;
        }
        return true;
    };
    f.press(Keypad::Convert, 15);
    EXPECT_EQ(f.v.convert.ConvertLabels[15], QStringLiteral("cm"));
    EXPECT_EQ(f.v.convert.ConvertFactors[15], 2.54);
    EXPECT_EQ(f.h.convertStored, std::vector<int>{15}); // the button shows the conversion's tip
    EXPECT_EQ(f.h.convertMarks, std::vector<int>{15});
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 12.7);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("cm")));
}

// The inline keys of buttons 0 to 2: stack and tape.
struct InlineCase {
    int keypad;
    int button;
    QString typed;
    double result;
    QString label;
    QString shown; // the value as the tape shows it
};

void PrintTo(const InlineCase &c, std::ostream *os) { *os << "keypad " << c.keypad << " button " << c.button; }

class InlineKey : public ::testing::TestWithParam<InlineCase> {};

TEST_P(InlineKey, ReplacesXWithItsLabel)
{
    const InlineCase &c = GetParam();
    EngineKeys f;
    f.enter(QStringLiteral("3"));
    f.type(c.typed);
    f.press(c.keypad, c.button);
    EXPECT_TRUE(f.p.ui_.messages.empty());
    EXPECT_EQ(f.entries(), 2);
    EXPECT_DOUBLE_EQ(f.x().toDouble(), c.result);
    EXPECT_EQ(f.calc().stack().values[1].toDouble(), 3.0);
    EXPECT_EQ(f.calc().stack().lastX.toDouble(), c.typed.toDouble());
    EXPECT_EQ(f.lastTapeLine(), EngineKeys::line(c.label, c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, InlineKey,
    ::testing::Values(InlineCase{Keypad::Standard, 0, QStringLiteral("4"), 0.25, QStringLiteral("1/X"), QStringLiteral("0.25")},
                      InlineCase{Keypad::Standard, 1, QStringLiteral("4"), 16, QStringLiteral("X\xfd"), QStringLiteral("16.00")},
                      InlineCase{Keypad::Standard, 2, QStringLiteral("16"), 4, QStringLiteral("\xfbx"), QStringLiteral("4.00")},
                      InlineCase{Keypad::Engineering, 1, QStringLiteral("-3"), 9, QStringLiteral("X\xfd"), QStringLiteral("9.00")},
                      InlineCase{Keypad::Tables, 0, QStringLiteral("8"), 0.125, QStringLiteral("1/X"), QStringLiteral("0.12")}));

TEST(InlineKeys, TypedOperandHasItsOwnTapeLine)
{
    EngineKeys f;
    f.type(QStringLiteral("4"));
    f.press(Keypad::Standard, 1);
    const std::vector<QString> lines = f.tapeText();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("4.00"));
}

TEST(InlineKeys, FailuresReportTheirErrors)
{
    struct Case {
        int button;
        QString typed;
        QString message;
    } cases[] = {
        {0, QStringLiteral("0"), QStringLiteral("Division by zero - be sure all variables are defined!")},
        {2, QStringLiteral("-4"), QStringLiteral("Illegal operation (square root of negitive number)!")},
    };
    for (const Case &c : cases) {
        EngineKeys f;
        f.enter(c.typed);
        f.p.ui_.answers.push_back(Mb::OK);
        f.press(Keypad::Standard, c.button);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, c.message);
        EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("cmdFunctions Error!"));
        EXPECT_EQ(f.entries(), 1);
        EXPECT_EQ(f.x().toDouble(), 0.0);
        EXPECT_TRUE(f.lastTapeLine().startsWith(kNoData));
    }
}

TEST(InlineKeys, SquareOverflows)
{
    EngineKeys f;
    f.h.calc().enterNumber(QStringLiteral("1e200"));
    f.p.ui_.answers.push_back(Mb::OK);
    f.press(Keypad::Standard, 1);
    ASSERT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.p.ui_.messages[0].text, kRange);
}

TEST(InlineKeys, EmptyStackResultBecomesTheOnlyEntry)
{
    EngineKeys f;
    f.press(Keypad::Standard, 1);
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 0.0);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("X\xfd")));
}

TEST(InlineKeys, ConvertKeypadMemoryUntouched)
{
    EngineKeys f;
    f.enter(QStringLiteral("2"));
    f.press(Keypad::Convert, 1);
    EXPECT_EQ(f.x().toDouble(), 4.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.v.convert.ConvertLabels[size_t(i)].isEmpty());
        EXPECT_TRUE(f.v.convert.ConvertPlainTips[size_t(i)].isEmpty());
    }
}

} // namespace

// Every button of a keypad with every modifier, pressed on a few operands
// that keys refuse (0, a negative number, a fraction, a huge number, with a
// negative y or none): whatever a key says, it says in words, never a bare
// "Error number". The presses follow each other on one calculator, so that
// the keys that collect operands reach their calculations.
class NoBareErrorNumber : public ::testing::TestWithParam<int> {
protected:
    static bool isFinite(const Value &value) { return !value.isNumber() || std::isfinite(value.number()); }
};

TEST_P(NoBareErrorNumber, OnAnyButtonOrModifier)
{
    const int keypad = GetParam();
    static const QRegularExpression bare(QStringLiteral("^Error number \\d+!?$"));
    for (const char *y : {"", "-8"})
        for (const char *x : {"0", "-1", "0.5", "1e300", "1e308"})
            for (int button = 0; button < 24; ++button) {
                EngineKeys f;
                f.v.BinaryMode = keypad == Keypad::Binary;
                f.p.ui_.allowUnexpected = true;
                // Keys run; the dialogs they open are only seen.
                f.h.keyOperationHook = [](const QString &op, double) {
                    return !op.startsWith(QLatin1String("frm")) && op != QLatin1String("ToggleTopMost");
                };
                if (*y)
                    f.h.calc().enterNumber(QLatin1String(y));
                for (int m = 0; m < 8; ++m) {
                    f.h.calc().enterNumber(QLatin1String(x));
                    f.press(keypad, button, m);
                    // No key leaves a value past the range behind.
                    const StackState &st = f.h.calc().stack();
                    bool finite = isFinite(f.h.vp().XReg) && isFinite(st.lastX) && isFinite(st.y);
                    for (int i = 0; i < st.depth; ++i)
                        finite = finite && isFinite(st.values[size_t(i)]);
                    EXPECT_TRUE(finite) << "keypad " << keypad << " button " << button << " modifiers " << m
                                        << " x " << x << " y " << y;
                }
                for (const Message &m : f.p.ui_.messages)
                    EXPECT_FALSE(bare.match(m.text).hasMatch())
                        << "keypad " << keypad << " button " << button << " x " << x << " y " << y << ": "
                        << m.title.toStdString() << " " << m.text.toStdString();
            }
}

INSTANTIATE_TEST_SUITE_P(Keypads, NoBareErrorNumber,
                         ::testing::Values(Keypad::Standard, Keypad::Engineering, Keypad::Trigonometry, Keypad::Convert,
                                           Keypad::Magnetics, Keypad::Binary, Keypad::Tables));

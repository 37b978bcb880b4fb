// A calculator window that has just refused a row or failed to solve is
// cleared, left or used again in every way a user has: the calculator goes
// on, and the stack it had stays as it was. Real keys and clicks.
#include "dialogs/dialog_keys.h"

#include <QCheckBox>

namespace vel::test {
namespace {

using Rows = std::vector<std::pair<int, const char *>>;

// Real events that end with the window's message about a failure.
struct Failure {
    const char *what;
    Rows rows;          // typed in turn, each with Return
    int calcRow = -1;   // then this row chosen in the Calc column,
    Rows again = {};    // and these typed
    const char *title = nullptr; // the failure's box; null: any box
    std::pair<int, int> first = {-1, -1}; // an option (group, option) clicked before the rows
    const char *words = nullptr; // how the failure's message begins
    bool ticked = false; // the window's check box ticked before the rows
};

struct Window {
    const char *name;
    int keypad, button;
    std::vector<Failure> failures;
};

// A text that is no number: every window refuses it with a message.
const Failure kRefused{"a row that is no number", {{0, "."}}};

const Window kWindows[] = {
    {"frmRt", Keypad::Engineering, 21,
     {{"T2 equal to T1", {{1, "100"}, {2, "120"}, {3, "20"}, {4, "20"}}, -1, {}, "frmRt Error!", {-1, -1},
       "\u03b1 cannot be found: T1 and T2 are the same temperature"},
      {"an overflow", {{1, "1e-300"}, {2, "1e300"}, {3, "1"}, {4, "2"}}, -1, {}, "frmRt Error!"},
      {"Calc alpha, then T2 made equal to T1", {{1, "100"}, {2, "120"}, {3, "20"}, {4, "70"}}, 0, {{4, "20"}},
       "frmRt Error!", {-1, -1}, "\u03b1 cannot be found: T1 and T2 are the same temperature"},
      {"alpha 0, solving T2", {{0, "0"}, {1, "100"}, {2, "120"}, {3, "20"}}, -1, {}, "frmRt Error!", {-1, -1},
       "T2 cannot be found: \u03b1 is 0"},
      // 1 + alpha (T2 - T1) is 0 but for alpha's rounding to a single.
      {"the line at 0 ohms at T2, solving R1", {{0, "0.004"}, {2, "50"}, {3, "20"}, {4, "-230"}}, -1, {},
       "frmRt Error!", {-1, -1}, "R1 cannot be found: with this \u03b1, every resistance is 0 at T2."},
      {"a negative alpha, the line at 0 ohms at T2, solving R1", {{0, "-0.01"}, {2, "50"}, {3, "20"}, {4, "120"}}, -1,
       {}, "frmRt Error!", {-1, -1}, "R1 cannot be found: with this \u03b1, every resistance is 0 at T2."},
      {"alpha at 20, the line at 0 ohms at T1, solving R2", {{0, "0.004"}, {1, "100"}, {3, "-230"}, {4, "70"}}, -1,
       {}, "frmRt Error!", {-1, -1}, "R2 cannot be found: with this \u03b1, every resistance is 0 at T1.", true},
      {"alpha at 20, the line at 0 ohms at T2, solving R1", {{0, "0.004"}, {2, "50"}, {3, "70"}, {4, "-230"}}, -1,
       {}, "frmRt Error!", {-1, -1}, "R1 cannot be found: with this \u03b1, every resistance is 0 at T2.", true},
      {"alpha at 20, the line at 0 ohms at T1, solving T2", {{0, "0.004"}, {1, "100"}, {2, "50"}, {3, "-230"}}, -1,
       {}, "frmRt Error!", {-1, -1},
       "T2 cannot be found: with this \u03b1, every resistance is 0 at T1, but R1 is not 0.", true},
      {"alpha at 20, the line at 0 ohms at T2, solving T1", {{0, "0.004"}, {1, "100"}, {2, "50"}, {4, "-230"}}, -1,
       {}, "frmRt Error!", {-1, -1},
       "T1 cannot be found: with this \u03b1, every resistance is 0 at T2, but R2 is not 0.", true},
      kRefused}},
    {"frmLvsLo", Keypad::Magnetics, 5,
     {{"Lo below the singles' range", {{0, "1e-300"}, {1, "1"}}, -1, {}, "frmLvsLo Error!", {-1, -1},
       "The values are past the range the calculation can take"},
      kRefused}},
    {"frmOhmsLaw", Keypad::Engineering, 7, {{"an overflow", {{0, "1e300"}, {1, "1e-300"}}}, kRefused}},
    {"frmResFreq", Keypad::Engineering, 6,
     {{"an overflow", {{1, "1e-300"}, {2, "1e-300"}}, -1, {}, "frmResFreq Error!"}, kRefused}},
    {"frmFo", Keypad::Engineering, 11, {kRefused}},
    {"frmSeriesRes", Keypad::Engineering, 18,
     {{"an overflow", {{0, "10"}, {1, "1e-300"}, {2, "1e-300"}}, -1, {}, "frmSeriesRes Error!"}, kRefused}},
    {"frmParaRes", Keypad::Engineering, 17, {kRefused}},
    {"frmZn", Keypad::Engineering, 16, {kRefused}},
    {"frmLvsMu", Keypad::Magnetics, 6, {{"an overflow", {{0, "1e30"}, {1, "1e-30"}, {2, "1e-30"}, {3, "1e30"}}, -1, {}, "frmLvsMu Error!"}, kRefused}},
    {"frmHdc", Keypad::Magnetics, 22, {kRefused}},
    {"frmBm", Keypad::Magnetics, 7, {kRefused}},
    {"frmCcore", Keypad::Magnetics, 16, {kRefused}},
    {"frmCmpdInt", Keypad::Standard, 18, {kRefused}},
    {"frmpoly", Keypad::Engineering, 10, {{"a row that is no number", {{1, "1e-"}}, -1, {}, nullptr, {0, 1}}}},
    {"frmArc", Keypad::Trigonometry, 8, {kRefused}},
};

// The ways to clear or leave a window, or to go on in it.
enum class Way { Clear, Exit, Esc, CloseBox, EnterAgain, CalcChoice, UnitOptions };
const std::pair<Way, const char *> kWays[] = {
    {Way::Clear, "Clear"}, {Way::Exit, "Exit"}, {Way::Esc, "Esc"}, {Way::CloseBox, "the close box"},
    {Way::EnterAgain, "Enter in the row again"}, {Way::CalcChoice, "a Calc choice"},
    {Way::UnitOptions, "every unit option"},
};

// A click on an option's circle, where a user clicks it.
void clickOption(QRadioButton *o)
{
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

QPushButton *buttonCaptioned(CalcDialogView &d, const QString &caption)
{
    for (QPushButton *b : {d.cmdCalc, d.cmdXreg, d.cmdDefault})
        if (b && b->isVisible() && b->isEnabled() && b->text() == caption)
            return b;
    return nullptr;
}

void takeWay(CalcDialogView &d, Way way)
{
    switch (way) {
    case Way::Clear:
        if (QPushButton *b = buttonCaptioned(d, QStringLiteral("&Clear")))
            QTest::mouseClick(b, Qt::LeftButton);
        break;
    case Way::Exit: break; // below
    case Way::Esc:
        for (int n = 0; n < 4 && d.isVisible() && focused(); ++n)
            key(Qt::Key_Escape);
        break;
    case Way::CloseBox: d.close(); break;
    case Way::EnterAgain:
        if (focused())
            key(Qt::Key_Return);
        break;
    case Way::CalcChoice:
        for (QRadioButton *o : d.optCalc)
            if (o->isVisible() && !o->isChecked()) {
                clickOption(o);
                break;
            }
        break;
    case Way::UnitOptions:
        for (const auto &group : d.options)
            for (QRadioButton *o : group)
                if (d.isVisible() && o->isVisible() && o->isEnabled())
                    clickOption(o);
        break;
    }
    // Then out by the Exit button, as far as the window is still open.
    for (int n = 0; n < 3 && d.isVisible(); ++n) {
        QPushButton *exit = buttonCaptioned(d, QStringLiteral("&Exit"));
        if (!exit)
            break;
        QTest::mouseClick(exit, Qt::LeftButton);
    }
}

TEST(LeaveAfterFailure, EveryWayOutOfAWindowThatFailedKeepsTheCalculatorAndItsStack)
{
    for (const Window &w : kWindows) {
        for (const Failure &failure : w.failures) {
            for (const auto &wayAndName : kWays) {
                const Way way = wayAndName.first;
                SCOPED_TRACE(std::string(w.name) + ", " + failure.what + ", " + wayAndName.second);
                DialogKeys f;
                f.enter(QStringLiteral("123"));
                f.enter(QStringLiteral("456"));
                const int depth = f.calc().depth();
                bool failed = false;
                f.script = [&](CalcDialogView &d) {
                    activate(d);
                    // Every box is answered; the guard's own must never come.
                    f.p.ui_.allowUnexpected = true;
                    if (failure.ticked) {
                        QTest::mouseClick(d.check, Qt::LeftButton, {}, QPoint(8, d.check->height() / 2));
                        ASSERT_TRUE(d.check->isChecked());
                    }
                    if (failure.first.first >= 0)
                        clickOption(d.options[size_t(failure.first.first)][size_t(failure.first.second)]);
                    for (const auto &[row, text] : failure.rows) {
                        QTest::mouseClick(d.txtVal[size_t(row)], Qt::LeftButton);
                        QTest::keyClicks(focused(), QString::fromLatin1(text));
                        key(Qt::Key_Return);
                    }
                    if (failure.calcRow >= 0) {
                        clickOption(d.optCalc[size_t(failure.calcRow)]);
                        for (const auto &[row, text] : failure.again) {
                            QTest::mouseClick(d.txtVal[size_t(row)], Qt::LeftButton);
                            key(Qt::Key_A, Qt::ControlModifier);
                            QTest::keyClicks(focused(), QString::fromLatin1(text));
                            key(Qt::Key_Return);
                        }
                    }
                    ASSERT_FALSE(f.p.ui_.messages.empty()) << "no failure";
                    const Message &said = f.p.ui_.messages.back();
                    if (failure.title) {
                        EXPECT_EQ(said.title, QString::fromLatin1(failure.title)) << said.text.toStdString();
                    }
                    if (failure.words) {
                        EXPECT_TRUE(said.text.startsWith(QString::fromUtf8(failure.words))) << said.text.toStdString();
                    }
                    failed = true;
                    takeWay(d, way);
                    if (d.isVisible())
                        d.reject();
                };
                f.open(w.keypad, w.button, Mod::None, 0);
                EXPECT_EQ(f.shown, QLatin1String(w.name));
                EXPECT_TRUE(failed);
                for (const Message &m : f.p.ui_.messages)
                    EXPECT_NE(m.title, QStringLiteral("Unexpected Error!")) << m.text.toStdString();
                // The stack holds what it held, and the 0 the key opened on.
                EXPECT_EQ(f.calc().depth(), depth + 1);
                EXPECT_EQ(f.calc().peek(2)->toDouble(), 456);
                EXPECT_EQ(f.calc().peek(3)->toDouble(), 123);
            }
        }
    }
}

} // namespace
} // namespace vel::test

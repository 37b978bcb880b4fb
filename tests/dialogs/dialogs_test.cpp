// The calculator dialogs opened through their keys on the engine, driven by
// keys and clicks in their windows while the test platform shows them.
#include "dialogs/dialog_keys.h"
#include "dialogs/arcdialog.h"
#include "dialogs/calcspecs.h"
#include "dialogs/loandialog.h"
#include "dialogs/polydialog.h"

#include <QClipboard>
#include <QLayout>
#include <QRegularExpression>
#include <numbers>

namespace vel::test {
namespace {

// The script runs inside the modal hook that DialogKeys installs, so every check in it happens
// while the dialog is shown. The checks after open run once the dialog has closed and its pushed
// values are on the engine's stack.
TEST(CalculatorDialogs, OhmsLawFromItsKeyWithCtrlPrefill)
{
    DialogKeys f;
    // DisplayDigits is set low before opening, and the check at the end shows the dialog leaves it
    // unchanged. The rows' own text ("5.000 0") is not cut to two digits by it.
    f.v.DisplayDigits = 2;
    f.script = [&](CalcDialogView &d) {
        EXPECT_EQ(d.txtVal[1]->text(), QStringLiteral("2")); // Ctrl: the current I
        // The Ctrl-prefilled row is held read-only, so typing P alone is enough for the dialog to
        // solve the other rows.
        EXPECT_TRUE(d.txtVal[1]->isReadOnly());
        // Rows are read with their unit in words; the Use column has its width from the start.
        EXPECT_EQ(d.txtVal[0]->accessibleName(), QStringLiteral("P, watts"));
        EXPECT_EQ(d.txtVal[3]->accessibleName(), QStringLiteral("R, Ohms"));
        // The size hint is taken before anything is typed. After the first solve it must match, so
        // the answer column's room was reserved from the start.
        const int width = d.sizeHint().width();
        typeRow(d, 0, "10");
        EXPECT_EQ(d.sizeHint().width(), width);
        DialogKeys::saveShot(d);
        // Traced: P = 10 typed and I = 2 prefilled give V = P / I = 5 and R = P / I² = 10 / 4 =
        // 2.5.
        EXPECT_EQ(d.txtVal[2]->text(), QStringLiteral("5.000 0"));
        EXPECT_EQ(d.txtVal[3]->text(), QStringLiteral("2.500 0"));
        EXPECT_TRUE(d.Label4->isVisible());
        EXPECT_EQ(d.cmdXreg->text(), QStringLiteral("&Add to Xreg"));
        // Add to Xreg pushes the four rows but leaves the window open. Closing is a separate step
        // done by cmdCalc.
        d.cmdXreg->click();
        EXPECT_TRUE(d.isVisible()); // stays open
        d.cmdCalc->click();         // "&Exit"
        EXPECT_FALSE(d.isVisible());
    };
    // open types 2 as x and then presses Engineering key 7 with Ctrl. Ctrl carries x into row 1 as
    // the current.
    f.open(Keypad::Engineering, 7, Mod::Ctrl, 2);
    EXPECT_EQ(f.shown, QStringLiteral("frmOhmsLaw"));
    // The last four stack entries, from depth - 4 upward, hold the rows in order: P, I, V, R = 10,
    // 2, 5, 2.5.
    ASSERT_GE(f.entries(), 4);
    const double expected[] = {10, 2, 5, 2.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(f.calc().stack().values[size_t(f.calc().depth() - 4 + i)].toDouble(), expected[i]);
    const auto tape = f.tapeText();
    // The tape labels the same four entries with their unit symbols, in the same order as the
    // stack.
    const char *labels[] = {"W", "A", "V", "Ohms"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(tape[tape.size() - 4 + size_t(i)].startsWith(QLatin1String(labels[i])))
            << tape[tape.size() - 4 + size_t(i)].toStdString();
    EXPECT_EQ(f.v.DisplayDigits, 2);
    // After closing, DialogState is back at 0, so no dialog state is left for the next key.
    EXPECT_EQ(f.v.dialog.DialogState, 0);
}

// "1e-5" typed in a row is one number: the "-" is the exponent's sign.
TEST(CalculatorDialogs, ExponentSignTypedInARow)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        // Typed key by key through the row's filter, the "-" right after "e" stays in the text
        // instead of being refused or starting a new entry. Traced: P = 1e-5 and I = 2e-3 give V =
        // 0.005 and R = 1e-5 / 4e-6 = 2.5.
        typeRow(d, 0, "1e-5");
        typeRow(d, 1, "2e-3");
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("1e-5"));
        EXPECT_EQ(d.txtVal[1]->text(), QStringLiteral("2e-3"));
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    ASSERT_GE(f.entries(), 4);
    const double expected[] = {1e-5, 0.002, 0.005, 2.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(f.calc().stack().values[size_t(f.calc().depth() - 4 + i)].toDouble(), expected[i]);
}

// Pasted over the keys' filter, "1,5" is taken as 15 and shown so.
TEST(CalculatorDialogs, PastedRowShowsTheNumberTaken)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        QApplication::clipboard()->setText(QStringLiteral("1,5"));
        // The first row has the focus once the window is active, so Ctrl+V pastes there. Pasting
        // skips the per-key filter, which is why the comma stays visible until Return.
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("1,5"));
        key(Qt::Key_Return);
        // Return parses the pasted text and writes back the number actually taken, so the row
        // never shows something other than its value.
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("15"));
        typeRow(d, 1, "3");
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    ASSERT_GE(f.entries(), 4);
    EXPECT_EQ(f.calc().stack().values[size_t(f.calc().depth() - 4)].toDouble(), 15);
    // P = 15 and I = 3 give R = 15 / 9. The test does the same division, so exact equality holds.
    EXPECT_EQ(f.x().toDouble(), 15.0 / 9); // R = P / I²
}

// A screen reader reads each row's unit in words, whichever unit is chosen.
TEST(CalculatorDialogs, EveryRowIsNamedWithItsUnitInWords)
{
    DialogKeys f;
    std::vector<std::unique_ptr<CalcFrame>> frames;
    // Twelve frames come from calculator specs and three more are built directly (loan, arc,
    // polynomial). All of them share the fixture's host and its resolved units.
    for (const CalcDialogSpec *spec :
         {&ohmsLawSpec(), &resFreqSpec(), &geoMeanSpec(), &lvsMuSpec(), &hdcSpec(), &bmSpec(), &lvsLoSpec(),
          &ccoreSpec(), &rtSpec(), &seriesResSpec(), &paraResSpec(), &ladderSpec()})
        frames.push_back(makeCalcFrame(*spec, f.host()));
    frames.push_back(std::make_unique<LoanFrame>(f.host()));
    frames.push_back(std::make_unique<ArcFrame>(f.host()));
    frames.push_back(std::make_unique<PolyFrame>(f.host()));
    // Keys are "objectName rowName". A later option click overwrites the entry, so the checks at
    // the end see the name under the last enabled option of each group.
    std::map<QString, QString> names; // "dialog row" -> its name, as last seen
    // The unit part of a name may hold only ASCII letters, digits, spaces and hyphens, so
    // abbreviations such as "µF" or "cm²" would fail the match.
    static const QRegularExpression words(QStringLiteral("^[A-Za-z0-9 -]+$"));
    for (const std::unique_ptr<CalcFrame> &frame : frames) {
        const CalcDialogSpec *spec = &frame->spec();
        SCOPED_TRACE(spec->objectName);
        // prepare runs on the frame before a view is built over it.
        frame->prepare();
        CalcDialogView d(*frame, f.host());
        auto check = [&] {
            for (size_t i = 0; i < d.txtVal.size(); ++i) {
                const QString name = d.txtVal[i]->accessibleName();
                const QString row = QString::fromUtf8(spec->rows[i].name);
                // A name must begin with the frame's row name. The map key instead uses the spec's
                // row name, so a frame that renames a row is still filed under its spec row.
                ASSERT_TRUE(name.startsWith(frame->row(int(i)).name)) << name.toStdString();
                const QString unit = name.mid(frame->row(int(i)).name.size());
                if (!unit.isEmpty()) {
                    // mid(2) skips the ", " separator that follows the row name, as in "P, watts".
                    // A row with nothing after its name has no unit and is not checked against the
                    // pattern.
                    EXPECT_TRUE(words.match(unit.mid(2)).hasMatch()) << name.toStdString();
                }
                names[QLatin1String(spec->objectName) + QLatin1Char(' ') + row] = name;
            }
        };
        check();
        // Every enabled option of every group is clicked in turn, and each click is followed by a
        // full recheck. This reads every row under every unit choice.
        for (size_t g = 0; g < d.options.size(); ++g)
            for (QRadioButton *option : d.options[g])
                if (option->isEnabled()) {
                    option->click();
                    check();
                }
        d.unload();
    }
    // L is in nanohenries because that is the last enabled option of its group, clicked last.
    EXPECT_EQ(names["frmLvsLo L"], QStringLiteral("L, nanohenries")); // the last option chosen
    EXPECT_EQ(names["frmLvsLo Lo"], QStringLiteral("Lo, millihenries per 1000 turns"));
    EXPECT_EQ(names["frmLvsMu Ae"], QStringLiteral("Ae, square inches"));
    EXPECT_EQ(names["frmHdc H"], QStringLiteral("H, ampere-turns per inch"));
    EXPECT_EQ(names["frmRt R1"], QStringLiteral("R1, ohms"));
    // The α row's key is built from a UTF-8 escape because its spec name is not ASCII.
    EXPECT_EQ(names[QStringLiteral("frmRt \u03b1")], QStringLiteral("\u03b1, ohms per ohm per degree Celsius"));
    EXPECT_EQ(names["frmRt T1"], QStringLiteral("T1, degrees Celsius"));
    EXPECT_EQ(names["frmCcore WA"], QStringLiteral("WA, square meters"));
    EXPECT_EQ(names["frmOhmsLaw R"], QStringLiteral("R, megohms"));
    EXPECT_EQ(names["frmParaRes Angle"], QStringLiteral("Angle, degrees"));
}

// Rows hidden until answered keep their room from the start: the first
// solve does not widen the window.
TEST(CalculatorDialogs, TheFirstSolveKeepsTheWidth)
{
    DialogKeys f;
    auto width = [](CalcDialogView &d) {
        // Posted events are flushed and the layout activated first. Otherwise a widening caused by
        // typing could still be pending and the width would read as unchanged.
        QCoreApplication::sendPostedEvents();
        d.layout()->activate();
        return d.width();
    };
    struct Key {
        int keypad, button, shift;
        double x;
        std::vector<std::pair<int, const char *>> rows;
        const char *name;
    };
    // Each entry gives enough rows for a first solve. frmZn is opened with Shift and x = 1000,
    // which fills its frequency row at once.
    const Key keys[] = {
        {Keypad::Engineering, 17, Mod::None, 0, {{0, "10"}, {1, "1"}, {2, "1"}}, "frmParaRes"},
        {Keypad::Engineering, 18, Mod::None, 0, {{0, "10"}, {1, "1"}, {2, "1"}}, "frmSeriesRes"},
        {Keypad::Magnetics, 16, Mod::None, 0, {{0, "1"}, {1, "1"}, {2, "2"}, {3, "3"}}, "frmCcore"},
        {Keypad::Engineering, 16, Mod::Shift, 1000, {{1, "100"}, {6, "1"}}, "frmZn"},
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(k.name);
        f.script = [&](CalcDialogView &d) {
            const int before = width(d);
            DialogKeys::saveStage(d, "before");
            for (const auto &[row, text] : k.rows)
                typeRow(d, row, text);
            // The button turning into Add to Xreg, or the ladder's list existing, shows the typed
            // rows really produced a solve before the width is compared.
            EXPECT_TRUE(d.cmdXreg->text() == QStringLiteral("&Add to Xreg") || d.list);
            EXPECT_EQ(width(d), before);
            DialogKeys::saveStage(d, "after");
            // reject closes without pushing anything, so one fixture can go on to the next key.
            d.reject();
        };
        // The same fixture is reused and its script is replaced for each key. The lambda's
        // reference to k stays valid because open returns within the same iteration.
        f.open(k.keypad, k.button, k.shift, k.x);
        EXPECT_EQ(f.shown, QLatin1String(k.name));
    }
}

TEST(CalculatorDialogs, ResonanceEntersCodePageLabelsAndUnitChangeReresolves)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        // 1 µF and 1 mH give 1 / (2π √(1e-9)) ≈ 5032.9 Hz, shown with a thousands separator.
        typeRow(d, 1, "1");
        typeRow(d, 2, "1");
        EXPECT_TRUE(d.txtVal[3]->text().startsWith(QStringLiteral("5,032.9")));
        DialogKeys::saveShot(d);
        // The values are pushed before the unit change, so the tape checks after open see labels
        // in the units that were in force then.
        d.cmdXreg->click();
        // A unit change clears every row and resolves the word at once.
        d.options[3][1]->click(); // kilohertz
        for (QLineEdit *row : d.txtVal)
            EXPECT_TRUE(row->text().isEmpty());
        EXPECT_EQ(d.lblUnits[3]->text(), QStringLiteral("kHz"));
        // The label shared through v.units is spelled differently from the dialog's own label.
        // Both are checked.
        EXPECT_EQ(f.v.units.ResFreqLabel, QStringLiteral("KHz"));
        // The frequency choice sits in bits 12 to 15 of UnitsPW_1. After the click, only bit 13 of
        // that span is set.
        EXPECT_EQ(f.v.settings.UnitsPW_1 & range(12, 15), bits({13}));
        d.cmdXreg->click(); // "&Exit"
    };
    f.open(Keypad::Engineering, 6, Mod::None, 0);
    const auto tape = f.tapeText();
    ASSERT_GE(tape.size(), 4u);
    // tape.size() - 4 and - 3 are the C and L lines of the four pushed by Add to Xreg.
    EXPECT_TRUE(tape[tape.size() - 4].startsWith(QStringLiteral("C(") + QChar(0xE6) + QStringLiteral("F)")));
    EXPECT_TRUE(tape[tape.size() - 3].startsWith(QStringLiteral("L(mH)")));
}

// 1e-300 uF and 1e-300 mH are each defined, but C x L falls below the
// doubles' range: said so, and L corrected gives 1 / (2 pi sqrt(L C)).
TEST(CalculatorDialogs, ResonanceWithTinyValuesIsPastTheRange)
{
    struct Key {
        int button;
        const char *name;
        std::vector<std::pair<int, const char *>> rows; // L last
        int frequencyRow;
    } keys[] = {
        {6, "frmResFreq", {{1, "1e-300"}, {2, "1e-300"}}, 3},
        {18, "frmSeriesRes", {{0, "10"}, {1, "1e-300"}, {2, "1e-300"}}, 4},
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(k.name);
        DialogKeys f;
        f.script = [&](CalcDialogView &d) {
            activate(d);
            // The OK answer is queued before typing, so the error box raised during the solve is
            // answered and recorded instead of waiting for a user.
            f.p.ui_.answers.push_back(Mb::OK);
            for (const auto &[row, text] : k.rows)
                typeRow(d, row, text);
            const Message m = f.p.ui_.takeMessage();
            EXPECT_EQ(m.text, QStringLiteral("The values are past the range the calculation can take:\r"
                                             "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324"));
            EXPECT_EQ(m.title, QLatin1String(k.name) + QStringLiteral(" Error!"));
            // After the error, the focus is on row 2, the L row typed last in both dialogs, so the
            // correction goes straight there.
            EXPECT_EQ(focused(), d.txtVal[2]);
            // Up to eight Backspaces clear the row; the loop stops as soon as the row is empty.
            for (int n = 0; n < 8 && !d.txtVal[2]->text().isEmpty(); ++n)
                key(Qt::Key_Backspace);
            // 1000 mH is 1 H. With C = 1e-300 µF = 1e-306 F, L × C = 1e-306, within range. This
            // gives f = 1 / (2π × 1e-153) ≈ 1.59e152 Hz.
            QTest::keyClicks(focused(), QStringLiteral("1000")); // mH
            key(Qt::Key_Return);
            QString shown = d.txtVal[size_t(k.frequencyRow)]->text();
            // The thousands separators are removed before tryTextToNum parses the shown frequency.
            shown.remove(QLatin1Char(','));
            double hz = 0;
            ASSERT_TRUE(tryTextToNum(shown, &hz)) << shown.toStdString();
            // The tolerance is relative (0.1 % of the value), since an absolute one is meaningless
            // near 1e152.
            EXPECT_NEAR(hz, 1 / (2 * std::numbers::pi * std::sqrt(1e-306)), 1e-3 * hz);
            d.cmdCalc->click();
        };
        f.open(Keypad::Engineering, k.button, Mod::None, 0);
        EXPECT_EQ(f.shown, QLatin1String(k.name));
    }
}

TEST(CalculatorDialogs, PermeabilityAnswerInSinglePrecision)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        typeRow(d, 0, "1");
        typeRow(d, 1, "10");
        typeRow(d, 2, "1");
        typeRow(d, 3, "10");
        EXPECT_EQ(d.Label4->text(), QStringLiteral("Calc"));
        DialogKeys::saveShot(d);
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Magnetics, 6, Mod::None, 0);
    const double mu = f.x().toDouble();
    // The answer is checked to about four decimals against 7957.747.
    EXPECT_NEAR(mu, 7957.747, 5e-4);
    // A value that survives a round trip through float unchanged was produced or stored in single
    // precision.
    EXPECT_EQ(mu, double(float(mu)));
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("(") + QChar(0xE6) + QStringLiteral(")")));
}

TEST(CalculatorDialogs, KeysInARowAndHelpFromAnyControl)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        QTest::keyClicks(d.txtVal[0], QStringLiteral("12"));
        // Escape on a row with text only empties that row; the window stays open.
        QTest::keyClick(d.txtVal[0], Qt::Key_Escape);
        EXPECT_TRUE(d.txtVal[0]->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(d.txtVal[0], QStringLiteral("7"));
        QTest::keyClick(d.txtVal[0], Qt::Key_Tab); // Tab accepts as Enter does
        // Once accepted by Tab, the row is held read-only like a given value.
        EXPECT_TRUE(d.txtVal[0]->isReadOnly());
        // Enter on a unit option presses no button; F1 there opens help only.
        QTest::keyClick(d.options[3][0], Qt::Key_Return);
        QTest::keyClick(d.options[3][0], Qt::Key_F1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("7"));
        // The unit option that was checked stays checked, so neither key changed the unit.
        EXPECT_TRUE(d.options[3][1]->isChecked());
        d.cmdXreg->click();
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    // The single F1 produced exactly one help request, carrying the dialog's own id.
    EXPECT_EQ(f.p.help_.shown, std::vector<int>{1310});
    EXPECT_EQ(f.p.help_.topics, std::vector<std::string>{"ohmcalc"}); // not the ladder network's section
}

// Before the first solve the keyboard reaches every part: Shift+Tab goes
// back a row, F6 and Ctrl+Tab go between the rows, each units group (on its
// checked option) and the buttons, the arrows change a unit, Esc on an empty
// row closes. Held rows are read-only but reachable.
TEST(CalculatorDialogs, KeyboardReachesEveryPartBeforeTheFirstSolve)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        // At open the focus starts on the first row.
        ASSERT_EQ(focused(), d.txtVal[0]);
        QTest::keyClicks(focused(), QStringLiteral("7"));
        key(Qt::Key_Tab); // accepts and moves on
        ASSERT_EQ(focused(), d.txtVal[1]);
        // Shift+Tab goes back to row 0, which is now held. It is enabled, so it takes the focus,
        // but being read-only it ignores the "5" typed next.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), d.txtVal[0]);
        EXPECT_TRUE(d.txtVal[0]->isEnabled());
        EXPECT_TRUE(d.txtVal[0]->isReadOnly());
        QTest::keyClicks(focused(), QStringLiteral("5"));
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("7"));
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), d.txtVal[1]);
        // Alt with a letter that is no mnemonic types nothing.
        key(Qt::Key_X, Qt::AltModifier);
        EXPECT_TRUE(d.txtVal[1]->text().isEmpty());

        // Each F6 moves to the next units group and lands on its checked option, never on an
        // unchecked one.
        for (size_t g = 0; g < d.options.size(); ++g) {
            key(Qt::Key_F6);
            auto *option = qobject_cast<QRadioButton *>(focused());
            ASSERT_NE(option, nullptr) << "group " << g;
            EXPECT_TRUE(option->isChecked() && d.frames[g]->isAncestorOf(option)) << "group " << g;
        }
        // After the last group, F6 reaches the buttons, starting at cmdCalc.
        key(Qt::Key_F6);
        EXPECT_EQ(focused(), d.cmdCalc);
        // Ctrl+Tab from the buttons returns to the rows on row 1, the row last focused, not on
        // held row 0.
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(focused(), d.txtVal[1]);
        // Shift+F6 walks the same ring backwards: from the rows to the buttons, then to the last
        // units group, frames[3].
        key(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_EQ(focused(), d.cmdCalc);
        key(Qt::Key_F6, Qt::ShiftModifier);
        ASSERT_TRUE(d.frames[3]->isAncestorOf(focused()));

        // An arrow changes the unit, not only the ring.
        ASSERT_TRUE(d.options[3][1]->isChecked());
        // Down moves the focus to the next option and also checks it, unchecking the previous one.
        key(Qt::Key_Down);
        EXPECT_EQ(focused(), d.options[3][2]);
        EXPECT_TRUE(d.options[3][2]->isChecked());
        EXPECT_FALSE(d.options[3][1]->isChecked());

        // From the last group, the first F6 reaches the buttons and the second reaches the rows.
        key(Qt::Key_F6);
        key(Qt::Key_F6); // back to the rows, on one that is open
        auto *row = qobject_cast<QLineEdit *>(focused());
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(row->isReadOnly());
        QTest::keyClicks(focused(), QStringLiteral("3"));
        key(Qt::Key_Escape); // empties the row
        EXPECT_TRUE(d.isVisible());
        key(Qt::Key_Escape); // closes, as Exit does
        EXPECT_FALSE(d.isVisible());
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmOhmsLaw"));
}

// Every option group of every calculator window from the keyboard alone:
// F6 reaches it, and the arrows choose each of its options in turn, the
// focus staying in the group. The polynomial's degree is walked before its
// coefficients and fixed when they begin; its "Evaluate" comes with the roots.
TEST(CalculatorDialogs, ArrowsChooseEveryOptionOfEveryGroupReachedByF6)
{
    struct Case {
        int keypad, button;
        const char *name;
        const CalcDialogSpec *spec; // where a choice is stored in a units word
    };
    const Case cases[] = {
        {Keypad::Engineering, 7, "frmOhmsLaw", &ohmsLawSpec()},
        {Keypad::Engineering, 6, "frmResFreq", &resFreqSpec()},
        {Keypad::Engineering, 11, "frmFo", &geoMeanSpec()},
        {Keypad::Engineering, 18, "frmSeriesRes", &seriesResSpec()},
        {Keypad::Engineering, 17, "frmParaRes", &paraResSpec()},
        {Keypad::Engineering, 16, "frmZn", &ladderSpec()},
        {Keypad::Magnetics, 6, "frmLvsMu", &lvsMuSpec()},
        {Keypad::Magnetics, 22, "frmHdc", &hdcSpec()},
        {Keypad::Magnetics, 7, "frmBm", &bmSpec()},
        {Keypad::Magnetics, 5, "frmLvsLo", &lvsLoSpec()},
        {Keypad::Magnetics, 16, "frmCcore", &ccoreSpec()},
        {Keypad::Engineering, 10, "frmpoly", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DialogKeys f;
        f.script = [&](CalcDialogView &d) {
            activate(d);
            for (size_t g = 0; g < d.options.size(); ++g) {
                SCOPED_TRACE(g);
                // The polynomial has no spec. Its group 1, the evaluation choice, only appears
                // after roots are found, so the coefficients are entered just before that group is
                // walked.
                if (!c.spec && g == 1) {
                    DialogKeys::saveStage(d, "keys_degree");
                    // The degree is fixed as the coefficients begin: (x - 1)(x - 2)(x - 3).
                    key(Qt::Key_Tab);
                    ASSERT_EQ(focused(), d.txtVal[0]);
                    // Once the focus enters the coefficients, the degree option [0][2] is
                    // disabled, fixing the degree at the one already chosen.
                    EXPECT_FALSE(d.options[0][2]->isEnabled());
                    for (const char *a : {"-6", "11", "-6", "1"}) {
                        QTest::keyClicks(focused(), QLatin1String(a));
                        key(Qt::Key_Return);
                    }
                    // After the last coefficient (x³ - 6x² + 11x - 6), the side heading switches
                    // to Roots.
                    ASSERT_EQ(d.sideHeading->text(), QStringLiteral("Roots"));
                }
                // F6 is pressed at most groups + 2 times, covering every group plus the buttons
                // and the rows. A group F6 cannot reach fails the assertion below instead of
                // looping forever.
                for (size_t part = 0; part < d.options.size() + 2 && !d.frames[g]->isAncestorOf(focused()); ++part)
                    key(Qt::Key_F6);
                ASSERT_TRUE(d.frames[g]->isAncestorOf(focused()));
                std::vector<QRadioButton *> choices;
                for (QRadioButton *o : d.options[g])
                    if (o->isVisible() && o->isEnabled())
                        choices.push_back(o);
                // One Up per visible, enabled choice must leave the focus on the first of them,
                // whichever option was checked on arrival.
                for (size_t up = 0; up < choices.size(); ++up)
                    key(Qt::Key_Up); // to the first, choosing each on the way
                for (size_t k = 0; k < choices.size(); ++k) {
                    if (k > 0)
                        key(Qt::Key_Down);
                    ASSERT_EQ(focused(), choices[k]) << k;
                    EXPECT_TRUE(choices[k]->isChecked()) << k;
                    if (c.spec) {
                        const GroupSpec &gs = c.spec->groups[g];
                        // The bit is the group's firstBit plus the option's index among all of the
                        // group's options, hidden or disabled ones included. For example, firstBit
                        // 12 and the third option give bit 14.
                        const int bit = gs.firstBit + int(std::find(d.options[g].begin(), d.options[g].end(), choices[k]) -
                                                              d.options[g].begin());
                        // A member pointer picks the spec's own units word out of settings, so one
                        // check serves every dialog.
                        EXPECT_TRUE(f.v.settings.*c.spec->units.word & int32_t(uint32_t(1) << bit)) << k;
                    } else if (g == 0) {
                        // In the degree group each step down reveals one more coefficient row: row
                        // 2 from the second option on, row 3 only at the third.
                        EXPECT_EQ(d.txtVal[2]->isVisible(), k >= 1) << k;
                        EXPECT_EQ(d.txtVal[3]->isVisible(), k == 2) << k;
                    } else {
                        // The evaluation group's options keep the heading at Evaluation whichever
                        // one is chosen.
                        EXPECT_EQ(d.sideHeading->text(), QStringLiteral("Evaluation"));
                    }
                }
            }
            d.reject();
        };
        f.open(c.keypad, c.button, Mod::None, 0);
        EXPECT_EQ(f.shown, QLatin1String(c.name));
    }
}

TEST(CalculatorDialogs, CommaLocaleRowsTakeTheFullStop)
{
    DialogKeys f;
    struct Comma {
        // The comma locale is set for this test only. The destructor restores the full stop even
        // when an assertion ends the test early.
        Comma() { setNumLocale({QLatin1Char(','), QLatin1Char('.')}); }
        ~Comma() { setNumLocale({QLatin1Char('.'), QLatin1Char(',')}); }
    } comma;
    f.v.DecimalSep = 44;
    f.script = [&](CalcDialogView &d) {
        activate(d);
        // A typed full stop is taken as the locale's decimal comma, and the second one is refused
        // because the row already has a separator.
        QTest::keyClicks(focused(), QStringLiteral("2.5."));
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("2,5"));
        key(Qt::Key_Return);
        typeRow(d, 1, "2");
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    // The row value reaches the stack as P = 2.5.
    EXPECT_DOUBLE_EQ(f.calc().stack().values[size_t(f.calc().depth() - 4)].toDouble(), 2.5);
}

TEST(CalculatorDialogs, GeometricMeanAndMagnetizingForceFromTheirKeys)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        // Ctrl carried x = 100 into row 1.
        EXPECT_EQ(d.txtVal[1]->text(), QStringLiteral("100")); // Ctrl: BW
        typeRow(d, 0, "1000");
        // With 1000 Hz in row 0 and 100 in row 1, rows 2 and 3 come out about 100 apart, and
        // √(951.24 × 1051.24) ≈ 1000.
        EXPECT_TRUE(d.txtVal[2]->text().startsWith(QStringLiteral("951.24")));
        EXPECT_TRUE(d.txtVal[3]->text().startsWith(QStringLiteral("1,051.24")));
        EXPECT_EQ(d.lblUnits[2]->text(), QStringLiteral("Hz"));
        DialogKeys::saveShot(d);
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 11, Mod::Ctrl, 100);
    EXPECT_EQ(f.shown, QStringLiteral("frmFo"));

    // The same fixture opens a second dialog; the new script replaces the first one.
    f.script = [&](CalcDialogView &d) {
        // With Shift+Ctrl, x = 5 is not placed in any row.
        EXPECT_TRUE(d.txtVal[0]->text().isEmpty()); // Shift+Ctrl names no row
        typeRow(d, 1, "100");
        typeRow(d, 2, "1");
        typeRow(d, 3, "10");
        EXPECT_TRUE(d.txtVal[0]->text().startsWith(QStringLiteral("12.566")));
        EXPECT_EQ(d.lblUnits[0]->text(), QStringLiteral("Oersteds"));
        DialogKeys::saveShot(d);
        d.cmdCalc->click();
    };
    f.open(Keypad::Magnetics, 22, Mod::ShiftCtrl, 5);
    EXPECT_EQ(f.shown, QStringLiteral("frmHdc"));
}

TEST(CalculatorDialogs, ResonantCircuitsAndTheLadderFromTheirKeys)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        // Ctrl carried x = 1 into the C row.
        EXPECT_EQ(d.txtVal[1]->text(), QStringLiteral("1")); // Ctrl: C
        EXPECT_EQ(d.txtVal[3]->text(), QStringLiteral("1.24E+100"));
        typeRow(d, 0, "10");
        typeRow(d, 2, "1");
        EXPECT_TRUE(d.txtVal[4]->isVisible());
        // With C = 1 µF and L = 1 mH, row 4 appears with the same 5032.9 Hz as the resonance
        // dialog.
        EXPECT_TRUE(d.txtVal[4]->text().startsWith(QStringLiteral("5,032.9")));
        EXPECT_EQ(d.Label1[5]->text(), QStringLiteral("Qo"));
        DialogKeys::saveShot(d);
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 18, Mod::Ctrl, 1);
    EXPECT_EQ(f.shown, QStringLiteral("frmSeriesRes"));
    // The last tape line is the input impedance, pushed last by Add to Xreg.
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("Zin(") + QChar(0xEA) + QLatin1Char(')')));

    f.script = [&](CalcDialogView &d) {
        // Row 3 of the parallel circuit stays hidden until it is answered.
        EXPECT_FALSE(d.txtVal[3]->isVisible());
        typeRow(d, 0, "10");
        typeRow(d, 1, "1");
        typeRow(d, 2, "1");
        EXPECT_TRUE(d.txtVal[4]->text().startsWith(QStringLiteral("4,774.6")));
        DialogKeys::saveShot(d);
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 17, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmParaRes"));

    f.script = [&](CalcDialogView &d) {
        // Shift placed x = 1000 in the frequency row and held it read-only.
        EXPECT_TRUE(d.txtVal[0]->isReadOnly()); // Shift: the frequency, taken at once
        typeRow(d, 1, "100");
        typeRow(d, 6, "1");
        EXPECT_TRUE(d.txtVal[7]->text().startsWith(QStringLiteral("187.9")));
        ASSERT_NE(d.list, nullptr);
        // The list holds one entry per element accepted so far.
        EXPECT_EQ(d.list->count(), 3);
        DialogKeys::saveShot(d);
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 16, Mod::Shift, 1000);
    EXPECT_EQ(f.shown, QStringLiteral("frmZn"));
    // After closing, x is the ladder's input impedance, about 187.96.
    EXPECT_NEAR(f.x().toDouble(), 187.96, 0.01);
}

// Typed in the window: a parallel L that cancels the C before it at this
// frequency leaves no admittance; the element is refused in words that say so
// and what to change, and the ladder goes on as it was.
TEST(CalculatorDialogs, LadderElementThatCancelsTheLadderIsRefusedInWords)
{
    DialogKeys f; // ohms, µF, mH, Hz
    f.script = [&](CalcDialogView &d) {
        activate(d);
        // Each row is clicked first so that it takes the focus as a user's click would, then typed
        // and accepted with Return.
        auto typeIn = [&](int row, const char *text) {
            QTest::mouseClick(d.txtVal[size_t(row)], Qt::LeftButton);
            ASSERT_EQ(focused(), d.txtVal[size_t(row)]);
            QTest::keyClicks(focused(), QString::fromLatin1(text));
            key(Qt::Key_Return);
        };
        typeIn(0, "50");
        typeIn(5, "22"); // Cp
        const QString zin = d.txtVal[7]->text();
        // The OK answer is queued so the refusal's message box is answered and recorded.
        f.p.ui_.answers.push_back(Mb::OK);
        typeIn(3, "460.5508347379"); // Lp, resonant with 22 µF at 50 Hz to the last bit
        const Message m = f.p.ui_.takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("frmZn Error!"));
        EXPECT_EQ(m.icon(), int(Mb::Critical));
        EXPECT_EQ(m.text, QStringLiteral("Zin would be infinite: this Lp cancels the admittance of the ladder at this "
                                         "frequency.\rThe ladder is kept as it was - enter another value for Lp, or "
                                         "another element first."));
        ASSERT_NE(d.list, nullptr);
        // Only two elements are listed, so the refused Lp was not added.
        EXPECT_EQ(d.list->count(), 2); // Fr and Cp
        // Zin still shows its value from before the refused entry.
        EXPECT_EQ(d.txtVal[7]->text(), zin);
        QTest::mouseClick(d.txtVal[5], Qt::LeftButton); // away and back: the row is typed afresh
        typeIn(3, "400");
        // An Lp of 400 mH raises no message.
        EXPECT_TRUE(f.p.ui_.messages.empty());
        // Worked: ωC = 6.9115e-3 and 1/(ωL) = 7.9577e-3, so |Z| = 1 / 1.0462e-3 ≈ 955.8 ohms.
        EXPECT_EQ(d.list->count(), 3);
        // |Z| = 1 / |wC - 1/(wL)| at w = 100π: 1 / (6.9115e-3 - 7.9577e-3)
        EXPECT_NEAR(QLocale::c().toDouble(d.txtVal[7]->text().remove(QLatin1Char(',')).remove(QLatin1Char(' '))),
                    1 / std::fabs(100 * std::numbers::pi * 22e-6 - 1 / (100 * std::numbers::pi * 0.4)), 0.01);
        d.cmdCalc->click(); // "&Exit"
    };
    f.open(Keypad::Engineering, 16, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmZn"));
}

TEST(CalculatorDialogs, MagneticsAndTemperatureDialogsFromTheirKeys)
{
    DialogKeys f;
    // Both units words are set and resolved before any dialog opens, so each dialog starts in
    // those units.
    f.v.settings.UnitsF3_3 = bits({2, 6, 9, 11, 16, 19, 22});
    f.host().ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    f.v.settings.UnitsWord |= bits({11, 15, 19, 21}); // gausses, cm², Hz, sine
    f.host().ResolveUnitsWord(UnitsWordId::UnitsWord);
    struct Key {
        int keypad, button;
        const char *name;
        std::vector<std::pair<int, const char *>> rows;
        int answerRow;
        const char *answer;
    };
    // Each answer is checked as a text prefix. For frmRt, 100 ohms with a coefficient of 0.00393
    // over 70 - 20 = 50 degrees gives 100 × (1 + 0.00393 × 50) = 119.65.
    const Key keys[] = {
        {Keypad::Magnetics, 7, "frmBm", {{1, "100"}, {2, "50"}, {3, "2"}, {4, "60"}}, 0, "375,37"},
        {Keypad::Magnetics, 5, "frmLvsLo", {{0, "100"}, {2, "10"}}, 1, "0.010 0"},
        {Keypad::Magnetics, 16, "frmCcore", {{0, "1"}, {1, "1"}, {2, "2"}, {3, "3"}}, 5, "13.142"},
        {Keypad::Engineering, 21, "frmRt", {{0, "0.00393"}, {1, "100"}, {3, "20"}, {4, "70"}}, 2, "119.65"},
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(k.name);
        // The script is replaced for each key. The same fixture and units serve all four dialogs.
        f.script = [&](CalcDialogView &d) {
            for (const auto &[row, text] : k.rows)
                typeRow(d, row, text);
            EXPECT_TRUE(d.txtVal[size_t(k.answerRow)]->text().startsWith(QLatin1String(k.answer)))
                << d.txtVal[size_t(k.answerRow)]->text().toStdString();
            DialogKeys::saveShot(d);
            d.cmdXreg->click();
            d.cmdCalc->click();
        };
        f.open(k.keypad, k.button, Mod::None, 0);
        EXPECT_EQ(f.shown, QLatin1String(k.name));
    }
}

TEST(CalculatorDialogs, LoanByItsKeys)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        DialogKeys::saveStage(d, "1_open");
        // Before any answer, the default button is cmdClear.
        EXPECT_EQ(d.cmdDefault->objectName(), QStringLiteral("cmdClear"));
        EXPECT_EQ(d.focusWidget(), d.txtVal[0]);
        QTest::keyClicks(d.txtVal[0], QStringLiteral("10000"));
        // Unlike the calculator rows, Tab here moves on without accepting, so the text stays
        // unformatted.
        QTest::keyClick(d.txtVal[0], Qt::Key_Tab); // moves on, takes nothing
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("10000"));
        EXPECT_EQ(d.focusWidget(), d.txtVal[1]);
        // Return sent to row 0 accepts it and reformats it as currency.
        QTest::keyClick(d.txtVal[0], Qt::Key_Return);
        EXPECT_EQ(d.txtVal[0]->text(), QStringLiteral("$10,000.00"));
        for (auto [row, text] : {std::pair{1, "5"}, {2, "12"}})
            typeRow(d, row, text);
        // Rows 1 and 2 (5 and 12) give 5 × 12 = 60 in row 3.
        EXPECT_EQ(d.txtVal[3]->text(), QStringLiteral("60"));
        DialogKeys::saveStage(d, "2_entering");
        typeRow(d, 4, "6");
        // Worked: r = 0.06 / 12 = 0.005 and n = 60 give 10000 × 0.005 / (1 - 1.005⁻⁶⁰) ≈ 193.33.
        EXPECT_EQ(d.txtVal[6]->text(), QStringLiteral("$193.33"));
        EXPECT_TRUE(d.txtVal[7]->isVisible());
        // After the solve, the focus moves to Add to Xreg.
        EXPECT_EQ(d.focusWidget(), d.cmdXreg);
        DialogKeys::saveStage(d, "3_result");
        // Choosing what to calculate moves the focus to row 4. Return there solves again and gives
        // the same payment.
        d.optCalc[6]->click();
        EXPECT_EQ(d.focusWidget(), d.txtVal[4]);
        DialogKeys::saveStage(d, "4_calc_chosen");
        QTest::keyClick(d.txtVal[4], Qt::Key_Return);
        EXPECT_EQ(d.txtVal[6]->text(), QStringLiteral("$193.33"));
        d.cmdXreg->click();
        d.cmdCalc->click(); // "&Exit"
    };
    f.open(Keypad::Standard, 18, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmCmpdInt"));
    // The last value pushed is the total paid, 60 × 193.33 = 11599.8, matching the Total tape
    // line.
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 11599.8);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("Total")));
}

TEST(CalculatorDialogs, ArcByItsKeys)
{
    DialogKeys f;
    // With both DegMode and GradMode set, the angle row's unit reads grad.
    f.v.DegMode = true;
    f.v.GradMode = true;
    f.script = [&](CalcDialogView &d) {
        EXPECT_EQ(d.lblUnits[2]->text(), QStringLiteral("grad"));
        // cmdDefault stays hidden until something is typed.
        EXPECT_FALSE(d.cmdDefault->isVisible());
        DialogKeys::saveStage(d, "1_open");
        QTest::keyClicks(d.txtVal[1], QStringLiteral("1"));
        EXPECT_TRUE(d.cmdDefault->isVisible());
        QTest::keyClick(d.txtVal[1], Qt::Key_Tab);
        DialogKeys::saveStage(d, "2_entering");
        const int before = d.height();
        typeRow(d, 2, "100");
        // Answer rows appearing make the window taller.
        EXPECT_GT(d.height(), before);
        EXPECT_TRUE(d.txtVal[6]->isVisible());
        EXPECT_EQ(d.focusWidget(), d.cmdXreg);
        DialogKeys::saveStage(d, "3_result");
        d.optCalc[1]->click(); // keep r
        DialogKeys::saveStage(d, "4_row_kept");
        typeRow(d, 3, "1");
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Trigonometry, 8, Mod::Alt, 5);
    EXPECT_EQ(f.shown, QStringLiteral("frmArc"));
    // The chord is pushed last, so after closing it is x.
    EXPECT_NEAR(f.x().toDouble(), 2 * std::sin(0.5), 1e-9); // the chord, computed last
}

TEST(CalculatorDialogs, PolynomialByItsKeysInThreeWidths)
{
    DialogKeys f;
    f.script = [&](CalcDialogView &d) {
        // At open only Exit has the focus, and the coefficient rows stay hidden until a degree is
        // chosen.
        EXPECT_EQ(d.focusWidget(), d.cmdDefault);
        EXPECT_EQ(d.cmdDefault->text(), QStringLiteral("&Exit"));
        EXPECT_FALSE(d.txtVal[0]->isVisible());
        DialogKeys::saveStage(d, "1_degree");
        const int narrow = d.width();
        // Choosing a degree widens the window and moves the focus to the first coefficient.
        d.options[0][1]->click();
        EXPECT_GT(d.width(), narrow);
        EXPECT_EQ(d.focusWidget(), d.txtVal[0]);
        DialogKeys::saveStage(d, "2_coefficients");
        const int middle = d.width();
        // The coefficients 5, 2, 1 make x² + 2x + 5, shown in notes[1]. Solving for roots widens
        // the window again.
        for (auto [row, text] : {std::pair{0, "5"}, {1, "2"}, {2, "1"}})
            typeRow(d, row, text);
        EXPECT_GT(d.width(), middle);
        EXPECT_EQ(d.sideHeading->text(), QStringLiteral("Roots"));
        EXPECT_EQ(d.notes[1]->text(), QString::fromUtf8("(x\u00b2 +2x +5)"));
        DialogKeys::saveStage(d, "3_roots");
        // Evaluating at x = 1 gives 1 + 2 + 5 = 8, the value pushed last and checked after
        // closing.
        d.options[1][1]->click(); // Evaluate
        typeRow(d, 4, "1");
        DialogKeys::saveStage(d, "4_evaluation");
        d.cmdXreg->click();
        d.cmdCalc->click();
    };
    f.open(Keypad::Engineering, 10, Mod::None, 0);
    EXPECT_EQ(f.shown, QStringLiteral("frmpoly"));
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 8);
}

} // namespace
} // namespace vel::test

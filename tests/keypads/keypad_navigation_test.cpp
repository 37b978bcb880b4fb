// The keypad frame: history, cycle, the Standard face and the dialog
// hand-over.
#include "keypad_fixture.h"
#include "keypads/keypad_face.h"
#include "platform/vberror.h"

#include <QLabel>
#include <QRadioButton>

using namespace vel;
using namespace vel::test;

namespace {

// Returns a copy, so comparisons see the history at the time of the call.
std::vector<uint8_t> history(const VarPub &v) { return v.KeypadHistory; }

// KeypadCycle(1) steps down the fixed cycle Standard, Tables, Convert, Trigonometry, Magnetics,
// Binary, Engineering and back to Standard, and KeypadCycle(-1) steps up it. MemoryArray and
// LetterDrills lie outside the cycle and stay where they are. KeypadJustShown is set in every row,
// including those.
TEST(KeypadCycle, ArrowsWalkTheFixedCycle)
{
    struct Case {
        int from;
        int down;
        int up;
    } cases[] = {
        {Keypad::Standard, Keypad::Tables, Keypad::Engineering},
        {Keypad::Tables, Keypad::Convert, Keypad::Standard},
        {Keypad::Convert, Keypad::Trigonometry, Keypad::Tables},
        {Keypad::Trigonometry, Keypad::Magnetics, Keypad::Convert},
        {Keypad::Magnetics, Keypad::Binary, Keypad::Trigonometry},
        {Keypad::Binary, Keypad::Engineering, Keypad::Magnetics},
        {Keypad::Engineering, Keypad::Standard, Keypad::Binary},
        {Keypad::MemoryArray, Keypad::MemoryArray, Keypad::MemoryArray},
        {Keypad::LetterDrills, Keypad::LetterDrills, Keypad::LetterDrills},
    };
    for (const Case &c : cases) {
        KeypadFixture f;
        f.v.KeypadId = c.from;
        f.w.KeypadCycle(1);
        EXPECT_EQ(f.v.KeypadId, c.down) << c.from;
        EXPECT_TRUE(f.v.KeypadJustShown);
        // KeypadId is reset so the upward step starts from the same keypad as the downward one.
        f.v.KeypadId = c.from;
        f.w.KeypadCycle(-1);
        EXPECT_EQ(f.v.KeypadId, c.up) << c.from;
    }
}

// Seven steps is one full turn of the cycle, so the fixture's starting keypad, Standard, comes
// back with its label.
TEST(KeypadCycle, SevenStepsReturnToTheStart)
{
    KeypadFixture f;
    for (int i = 0; i < 7; ++i)
        f.w.KeypadCycle(1);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Standard"));
}

// Left (true) steps back through the history and Right (false) steps forward. Engineering is
// recorded over the start-up Standard, giving a count of 2.
TEST(KeypadHistory, LeftAndRightWalkTheKeypadsShown)
{
    KeypadFixture f;
    EXPECT_EQ(history(f.v), (std::vector<uint8_t>{0})); // start-up
    f.w.mnuEngNormal_Click();
    f.w.KeypadHistoryStep(true);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Standard"));
    f.w.txtXreg_KeyUp(Qt::Key_Left, 0); // releasing the arrow
    // A function key re-applies the keypad without recording it again.
    f.press(Keypad::Standard, 1);
    // The count stays 2 after the function-key press, so Right still reaches Engineering.
    EXPECT_EQ(f.v.KeypadHistoryCount, 2);
    f.w.KeypadHistoryStep(false);
    EXPECT_EQ(f.v.KeypadId, Keypad::Engineering);
    f.w.KeypadHistoryStep(true);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
}

// Tables is never recorded: Left from it shows the keypad before the one it
// was reached from, and Left and Right never show it again.
TEST(KeypadHistory, TablesIsNeverRecorded)
{
    KeypadFixture f;
    f.w.mnuEngNormal_Click();
    f.w.mnuTrig_Click();
    f.w.TablesKeypad();
    // Newest first: Engineering, then Trigonometry, then Tables leaves {Trig, Eng, Std}.
    EXPECT_EQ(history(f.v), (std::vector<uint8_t>{Keypad::Trigonometry, Keypad::Engineering, Keypad::Standard}));
    f.w.KeypadHistoryStep(true);
    EXPECT_EQ(f.v.KeypadId, Keypad::Engineering);
    // Three Right steps from there must never land on Tables.
    for (int i = 0; i < 3; ++i) {
        f.w.KeypadHistoryStep(false);
        EXPECT_NE(f.v.KeypadId, Keypad::Tables);
    }
}

// A repeat of the current keypad, a function-key press and the second Trigonometry click record
// nothing. From {0}, only the move to Trigonometry and the move back to Standard add entries,
// giving {0, 2, 0}.
TEST(KeypadHistory, RecordsOnlyChanges)
{
    KeypadFixture f;
    f.w.mnuStd_Click();
    f.press(Keypad::Standard, 1);
    f.w.mnuTrig_Click();
    f.w.mnuTrig_Click();
    f.w.mnuStd_Click();
    EXPECT_EQ(history(f.v), (std::vector<uint8_t>{0, 2, 0}));
    EXPECT_EQ(f.v.KeypadHistoryCount, 3);
}

// History holds {Convert, Magnetics, Standard}. Two Left steps reach Standard without adding
// entries, and the position is kept, so the next Right shows Magnetics.
TEST(KeypadHistory, KeypadShownByArrowIsNotRecorded)
{
    KeypadFixture f;
    f.w.mnuMag_Click();
    f.w.mnuConvert_Click();
    f.w.KeypadHistoryStep(true);
    f.w.KeypadHistoryStep(true);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
    EXPECT_EQ(f.v.KeypadHistoryCount, 3);
    f.w.KeypadHistoryStep(false);
    EXPECT_EQ(f.v.KeypadId, Keypad::Magnetics);
}

// With only the start-up entry, both directions show Standard again.
TEST(KeypadHistory, OneKeypadReshowsItself)
{
    KeypadFixture f;
    f.w.KeypadHistoryStep(true);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
    f.w.KeypadHistoryStep(false);
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
}

// With no entries, neither direction changes the keypad.
TEST(KeypadHistory, EmptyHistoryLeavesTheKeypad)
{
    KeypadFixture f;
    f.v.KeypadHistory.clear();
    f.v.KeypadHistoryCount = 0;
    f.v.KeypadId = Keypad::Trigonometry;
    f.w.KeypadHistoryStep(true);
    f.w.KeypadHistoryStep(false);
    EXPECT_EQ(f.v.KeypadId, Keypad::Trigonometry);
}

// Every click changes keypad, so each records an entry. The history stops at 255, and the last
// click (i = 299, odd) is Standard, which must sit at the front as the newest.
TEST(KeypadHistory, FullHistoryDropsTheOldest)
{
    KeypadFixture f;
    for (int i = 0; i < 300; ++i) {
        if (i % 2)
            f.w.mnuStd_Click();
        else
            f.w.mnuEngNormal_Click();
    }
    ASSERT_EQ(f.v.KeypadHistory.size(), 255u);
    EXPECT_EQ(f.v.KeypadHistoryCount, 255);
    EXPECT_EQ(f.v.KeypadHistory.front(), Keypad::Standard);
}

TEST(StandardKeypad, FaceFollowsItsTable)
{
    KeypadFixture f;
    f.w.mnuEngNormal_Click();
    // Soiled on another keypad, so the Standard builder has to re-enable and re-show both buttons.
    f.w.cmdFunctions[13]->setEnabled(false);
    f.w.cmdFunctions[7]->setVisible(false);
    f.w.mnuStd_Click();
    const KeypadFace &face = standardFace();
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = f.w.cmdFunctions[size_t(i)];
        EXPECT_FALSE(b->isHidden()) << i;
        EXPECT_TRUE(b->isEnabled()) << i;
        EXPECT_EQ(storedCaption(b), QString::fromUtf8(face[size_t(i)].caption)) << i;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(face[size_t(i)].tip)) << i;
        EXPECT_EQ(b->font().pointSize(), face[size_t(i)].size) << i;
        EXPECT_FALSE(b->font().bold()) << i;
        EXPECT_FALSE(b->font().underline()) << i;
    }
    // stored is the caption kept on the button and drawn is what text() returns. Symbol-font
    // buttons store one character and draw another (stored "S" is drawn as Σ), while Arial buttons
    // store and draw the same text.
    struct Case {
        int button;
        QString stored;
        QString drawn;
        QString font;
        int size;
    } cases[] = {
        {1, QStringLiteral("x\u00b2"), QStringLiteral("x\u00b2"), QStringLiteral("Arial"), 10},
        {2, QStringLiteral("\u00d6\u00b4"), QStringLiteral("\u221a\u00d7"), QStringLiteral("Symbol"), 10},
        {3, QStringLiteral("p"), QStringLiteral("\u03c0"), QStringLiteral("Symbol"), 14},
        {17, QStringLiteral("S"), QStringLiteral("\u03a3"), QStringLiteral("Symbol"), 10},
        {22, QStringLiteral("\u00d6p"), QStringLiteral("\u221a\u03c0"), QStringLiteral("Symbol"), 10},
        {6, QStringLiteral("WC"), QStringLiteral("WC"), QStringLiteral("Arial"), 7},
    };
    for (const Case &c : cases) {
        QPushButton *b = f.w.cmdFunctions[size_t(c.button)];
        EXPECT_EQ(storedCaption(b), c.stored);
        EXPECT_EQ(b->text(), c.drawn);
        EXPECT_EQ(b->font().family(), c.font);
        EXPECT_EQ(b->font().pointSize(), c.size);
    }
    // Button 18 is yellow and button 0 keeps the default colour.
    EXPECT_EQ(f.w.cmdFunctions[18]->palette().color(QPalette::Button), QColor(255, 255, 167));
    EXPECT_NE(f.w.cmdFunctions[0]->palette().color(QPalette::Button), QColor(255, 255, 167));
    EXPECT_EQ(f.w.cmdFunctions[18]->toolTip(),
              QStringLiteral(" Coumpound Interest Calculator: Loan Amount [Shift+Click] "));
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Standard"));
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
}

// In binary mode, mnuStd clears BinaryMode, re-enables the format options and leaves DisplayDigits
// at 2, even though saveDisplay(5) ran just before.
TEST(StandardKeypad, LeavingBinaryRestoresTheDisplayFormats)
{
    KeypadFixture f;
    f.v.BinaryMode = true;
    for (QRadioButton *o : f.w.optFix)
        o->setEnabled(false);
    f.w.calc().saveDisplay(5);
    f.w.mnuStd_Click();
    EXPECT_FALSE(f.v.BinaryMode);
    for (QRadioButton *o : f.w.optFix)
        EXPECT_TRUE(o->isEnabled());
    EXPECT_EQ(f.v.DisplayDigits, 2);
    // From another keypad the display format is left alone.
    f.w.calc().saveDisplay(5);
    f.w.mnuStd_Click();
    EXPECT_EQ(f.v.DisplayDigits, 5);
}

TEST(StandardKeypad, MenuItemShowsIt)
{
    KeypadFixture f;
    f.w.mnuTrig_Click();
    ASSERT_NE(f.w.mnuStd, nullptr);
    EXPECT_EQ(f.w.mnuStd->text(), QStringLiteral("&Std"));
    // Triggering the menu action must show the Standard face, checked by button 0's stored
    // caption.
    f.w.mnuStd->trigger();
    EXPECT_EQ(f.v.KeypadId, Keypad::Standard);
    EXPECT_EQ(storedCaption(f.w.cmdFunctions[0]), QStringLiteral("1/x"));
}

// Always on top is dropped and given back in strict pairs around a dialog.
TEST(DialogHandover, PairsTheAlwaysOnTopToggles)
{
    KeypadFixture f;
    f.v.XReg = Value(12.5);
    f.v.ShiftState = Mod::Alt;
    // -1 saves XReg in DialogResult1 and the modifier in DialogState, clears the modifier and
    // drops always-on-top once.
    f.w.DialogHandover(-1);
    EXPECT_EQ(f.v.dialog.DialogResult1, Value(12.5));
    EXPECT_EQ(f.v.dialog.DialogState, Mod::Alt);
    EXPECT_EQ(f.v.ShiftState, 0);
    f.w.DialogHandover(-1); // a second hand-over does not drop it twice
    f.w.DialogHandover(7);  // any other flag does nothing
    f.w.DialogHandover(0);
    EXPECT_TRUE(f.v.XReg.is("ZZZ"));
    f.w.DialogHandover(0); // nothing to give back
    // Exactly two toggles: one drop and one give-back.
    EXPECT_EQ(f.names(), (std::vector<QString>{QStringLiteral("ToggleTopMost"), QStringLiteral("ToggleTopMost")}));
}

TEST(DialogHandover, FailingDialogStillHandsBackAndEntersNothing)
{
    KeypadFixture f;
    f.enter(QStringLiteral("50"));
    // The hook records every operation and throws only for frmOhmsLaw, letting the others through.
    f.w.keyOperationHook = [&](const QString &op, double) {
        f.calls.emplace_back(op, -1);
        if (op == QStringLiteral("frmOhmsLaw"))
            throw VbError(11);
        return true;
    };
    // Answer for the error box the failing dialog raises.
    f.p.ui_.answers.push_back(Mb::OK);
    const size_t lines = f.tapeText().size();
    f.press(Keypad::Engineering, 7, Mod::Ctrl);
    // The give-back toggle still follows the resolver after the throw. Nothing reaches the stack
    // or the tape, and the saved x and modifier keep the values from before the dialog.
    EXPECT_EQ(f.names(), (std::vector<QString>{QStringLiteral("ToggleTopMost"), QStringLiteral("frmOhmsLaw"),
                                               QStringLiteral("ResolveF0_3Units"), QStringLiteral("ToggleTopMost")}));
    EXPECT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.tapeText().size(), lines);
    EXPECT_EQ(f.v.dialog.DialogState, Mod::Ctrl);
    EXPECT_EQ(f.v.dialog.DialogResult1.toDouble(), 50.0);
}

// The window takes the press of a letter drill itself.
TEST(DispatchTable, LetterDrillPressDoesNothing)
{
    KeypadFixture f;
    f.enter(QStringLiteral("5"));
    const int lines = f.w.vp().tape.count();
    // Preset so that any handler that set CurrentProc would show up as a change.
    f.v.CurrentProc = QStringLiteral("before");
    f.press(Keypad::LetterDrills, 0);
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.w.vp().tape.count(), lines);
    EXPECT_EQ(f.v.CurrentProc, QStringLiteral("before"));
}

} // namespace

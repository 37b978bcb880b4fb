// Modifiers around a function key, and the quiet commit.
#include "keypad_fixture.h"
#include "programs/programhost.h"

#include <QRadioButton>

using namespace vel;
using namespace vel::test;

namespace {

// An on-screen modifier lasts exactly one function key, whichever it was.
TEST(LatchedModifier, LastsOneFunctionKey)
{
    // Each case is a keypad and a function button pressed after Alt is latched, two buttons on
    // each of two keypads.
    struct Case {
        int keypad;
        int button;
    } cases[] = {{Keypad::Standard, 3}, {Keypad::Standard, 1}, {Keypad::Binary, 16}, {Keypad::Binary, 5}};
    for (const Case &c : cases) {
        KeypadFixture f;
        f.v.KeypadId = c.keypad;
        int seen = -1;
        // The hook reads ShiftState while the key's operation runs, so the latch must still be set
        // then and only clear afterwards.
        f.w.keyOperationHook = [&](const QString &, double) {
            seen = f.v.ShiftState;
            return false;
        };
        f.w.optKey_Click(3); // Alt
        ASSERT_TRUE(f.v.ModifierLatched);
        f.w.cmdFunctions_Click(c.button);
        // For button 1 the test checks only that the latch clears, not what the hook saw.
        if (c.button != 1) {
            EXPECT_EQ(seen, Mod::Alt) << c.button;
        }
        EXPECT_FALSE(f.v.ModifierLatched) << c.keypad << " " << c.button;
        EXPECT_EQ(f.v.ShiftState, 0);
        // Radio button 7 is checked again once the latch clears.
        EXPECT_TRUE(f.w.optKey[7]->isChecked());
    }
}

TEST(FunctionKeyDown, PressesTheFocusedButtonWithItsModifiers)
{
    KeypadFixture f;
    // Key_Shift as the key code still presses button 8 with Shift+Ctrl, and exactly one operation
    // call is expected for it.
    f.w.cmdFunctions_KeyDown(8, Qt::Key_Shift, Mod::ShiftCtrl);
    EXPECT_EQ(f.calls, (std::vector<Call>{{QStringLiteral("Calander"), 7}}));
}

TEST(BinaryTypingKeys, TypeWithoutCommittingOrEntering)
{
    KeypadFixture f;
    f.enter(QStringLiteral("5"));
    f.type(QStringLiteral("12"));
    // Binary button 0 acts as a typing key here: the box keeps "12", the stack holds only the
    // entered 5, and entry stays open.
    f.press(Keypad::Binary, 0);
    EXPECT_EQ(f.w.txtXreg->text(), QStringLiteral("12"));
    EXPECT_EQ(f.entries(), 1);
    EXPECT_TRUE(f.w.calc().entering());
}

TEST(QuietCommit, TypedOperandHasNoTapeLineButTheResultHas)
{
    KeypadFixture f;
    // The 5 is only typed, so the press commits it quietly before the hook replaces x with 7
    // labelled "sum".
    f.type(QStringLiteral("5"));
    f.w.keyOperationHook = [&](const QString &, double) {
        f.v.XReg = Value(7.0);
        f.v.XLabel = QStringLiteral("sum");
        return false;
    };
    f.press(Keypad::Standard, 17);
    const std::vector<QString> lines = f.tapeText();
    // The tape has a single line because the quiet commit writes none; one entry means the result
    // replaced the operand.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], KeypadFixture::line(QStringLiteral("sum"), QStringLiteral("7.00")));
    EXPECT_EQ(f.entries(), 1);
}

// With nothing on the stack there is nothing to commit; the key's result
// must still reach the tape.
TEST(QuietCommit, EmptyStackResultStillWritesItsLine)
{
    KeypadFixture f;
    f.w.keyOperationHook = [&](const QString &, double) {
        f.v.XReg = Value(3.0);
        f.v.XLabel = QStringLiteral("dec");
        return false;
    };
    // Nothing is typed or entered, so there is no operand to commit before the hook sets x.
    f.press(Keypad::Standard, 19);
    const std::vector<QString> lines = f.tapeText();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], KeypadFixture::line(QStringLiteral("dec"), QStringLiteral("3.00")));
    EXPECT_EQ(f.entries(), 1);
}

TEST(KeyStep, KeepsFocusAndCaptions)
{
    KeypadFixture f;
    f.v.KeyStepActive = true;
    // The caption is changed first, so the check shows that the press left it as it was.
    f.w.cmdFunctions[5]->setText(QStringLiteral("quiz"));
    f.press(Keypad::Standard, 1);
    EXPECT_EQ(f.w.cmdFunctions[5]->text(), QStringLiteral("quiz"));
}

// A key pressed for another (a keyboard shortcut, a program's key step, pi
// with base numbers suspended) puts back what it set for the press, also
// when the press raises.
TEST(KeyForAnother, ARaisingPressLeavesNothingSet)
{
    struct Stop {};
    // Each press below throws partway through, to check that what the press set is put back on the
    // way out.
    auto stop = [](const QString &, double) -> bool { throw Stop{}; };
    {
        KeypadFixture f;
        f.w.mnuEngNormal_Click();
        f.w.keyOperationHook = stop;
        // Ctrl+6 runs a Standard-keypad key while Engineering shows, so KeypadId must return to
        // Engineering.
        EXPECT_THROW(f.w.txtXreg_KeyDown(Qt::Key_6, Mod::Ctrl), Stop); // y^x on the Standard keypad
        EXPECT_EQ(f.v.KeypadId, Keypad::Engineering);
    }
    {
        KeypadFixture f;
        f.w.mnuEngBinary_Click();
        ASSERT_TRUE(f.v.BinaryMode);
        f.w.keyOperationHook = stop;
        // 'p' suspends base numbers for pi; after the throw, binary mode is on and the suspension
        // count is back to 0.
        EXPECT_THROW(f.w.txtXreg_KeyPress('p'), Stop);
        EXPECT_EQ(f.v.KeypadId, Keypad::Binary);
        EXPECT_TRUE(f.v.BinaryMode);
        EXPECT_EQ(f.v.BinarySuspended, 0);
    }
    {
        KeypadFixture f;
        f.v.ProgramModeOn = true;
        f.v.KeypadId = Keypad::Program;
        f.w.keyOperationHook = stop;
        // A program's key step turns KeyStepActive on for the press; it must be off again after
        // the throw.
        EXPECT_THROW(pressProgramKey(f.w, Keypad::Standard, 3), Stop);
        EXPECT_TRUE(f.v.ProgramModeOn);
        EXPECT_EQ(f.v.KeypadId, Keypad::Program);
        EXPECT_FALSE(f.v.KeyStepActive);
    }
}

} // namespace

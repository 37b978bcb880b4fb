// Reset's work on the engine's state: the stack, the tape, the entry, the
// registers, the conversions, a running quiz and every key's kept operands.
#include "calc/registers.h"
#include "core/state/resetbits.h"
#include "engineering/solvers.h"
#include "keypads/reset.h"
#include "support/engine_fixture.h"
#include "support/engine_keys.h"

#include <algorithm>

namespace vel::test {
namespace {

// Shared set-up for the engine-level reset tests. fill gives each test a stack, a stored register
// and a renamed register slot, so a test can tell what a reset keeps from what it clears.
class Reset : public EngineTest {
protected:
    // After fill the stack holds three entries with 4 in x and 2.5 in y. Register 1 holds 7, name
    // slot 15 reads "seve" and RegistersUsed is set.
    void fill()
    {
        for (const char *n : {"1", "2.5", "4"})
            enter(QString::fromLatin1(n));
        v.MemReg[1] = Value(7.0);
        v.MemRegName[15] = QStringLiteral("seve");
        v.RegistersUsed = true;
    }
};

TEST_F(Reset, InitializeEmptiesTheStackTheTapeAndTheEntryAndKeepsTheRegisters)
{
    fill();
    // Each of these fields is set away from its reset value, so the checks below can see
    // resetCalculator put it back.
    v.base.BinaryRemainder = QStringLiteral("#1b");
    v.tri.TriSide1 = 3;
    v.tri.TriAngle2 = 30;
    v.tri.RtAngleKeyDisabled = true;
    v.PendingReset = 0;
    v.ShiftState = Mod::Ctrl;
    // Typing 5 leaves an entry in progress, which the reset must drop: entry() comes back empty
    // and entering() false.
    type(QStringLiteral("5"));
    resetCalculator(h);
    EXPECT_EQ(entries(), 0);
    // The tape is refilled with seven blank lines, the same count TapePadding holds.
    EXPECT_EQ(v.tape.count(), 7);
    for (int i = 0; i < v.tape.count(); ++i)
        EXPECT_EQ(v.tape.line(i), QString());
    EXPECT_EQ(v.TapePadding, 7);
    EXPECT_EQ(v.XReg.toDouble(), 0.0);
    EXPECT_EQ(calc.stack().y.toDouble(), 0.0);
    EXPECT_EQ(calc.stack().lastX.toDouble(), 0.0);
    EXPECT_TRUE(v.XLabel.isEmpty());
    EXPECT_EQ(entry(), QString());
    EXPECT_FALSE(calc.entering());
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_TRUE(v.base.BinaryRemainder.isEmpty());
    EXPECT_EQ(v.tri.TriSide1, 0);
    EXPECT_EQ(v.tri.TriAngle2, 0);
    EXPECT_FALSE(v.tri.RtAngleKeyDisabled);
    // PendingReset starts at 0 and comes back with every reset bit set.
    EXPECT_EQ(v.PendingReset, ResetBit::All);
    // Registers and their names survive initialize, and the register-clearing hook is never
    // called.
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("seve"));
    EXPECT_EQ(h.registersClearedTimes, 0);

    // Enter with nothing typed pushes the 0 in x.
    calc.enter();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 0.0);
}

TEST_F(Reset, TheLastPaddingLineRecallsZeroAfterALongTape)
{
    // Nine entries give a tape longer than the seven padding lines.
    for (int i = 1; i <= 9; ++i)
        enter(QString::number(i));
    resetCalculator(h);
    // Index 6 is the last of the seven padding lines, and it recalls 0.
    ASSERT_TRUE(v.tape.hasValue(6));
    EXPECT_EQ(v.tape.value(6), Value(0));
    // Twice in a row: the line keeps what it recalled.
    resetCalculator(h);
    ASSERT_TRUE(v.tape.hasValue(6));
    EXPECT_EQ(v.tape.value(6), Value(0));
}

TEST_F(Reset, ClearingTheRegistersPutsBackTheirNumbersAsNames)
{
    fill();
    calc.clearRegisters();
    // All registers from 1 to 24 return to 0.
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(v.MemReg[size_t(r)], Value(0));
    // Names go back to register numbers padded to four characters. Slot 15 shows "1   " and slot 0
    // shows "23  ", so the slots are not in register order.
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("1   "));
    EXPECT_EQ(v.MemRegName[0], QStringLiteral("23  "));
    EXPECT_FALSE(v.RegistersUsed);
    EXPECT_EQ(h.registersClearedTimes, 1);
    // The stack is untouched: fill's three entries remain.
    EXPECT_EQ(entries(), 3);
}

TEST_F(Reset, TheConversionsAreForgotten)
{
    // Factor 4184 at key 6, with its bit in ConvertKeyMask, stands for a conversion in use. Factor
    // 2 at key 23 lies outside the mask, so the checks show every slot is cleared, not only the
    // masked one.
    v.convert.ConvertFactors[6] = 4184;
    v.convert.ConvertFactors[23] = 2;
    v.convert.ConvertKeyMask = 1 << 6;
    v.convert.ConvertFactor = 4184;
    v.convert.TempConvertStored = true;
    v.KeyUsedSinceReset = true;
    resetCalculator(h);
    EXPECT_EQ(v.convert.ConvertFactors[6], 0);
    EXPECT_EQ(v.convert.ConvertFactors[23], 0);
    EXPECT_EQ(v.convert.ConvertKeyMask, 0);
    EXPECT_EQ(v.convert.ConvertFactor, 0);
    EXPECT_FALSE(v.convert.TempConvertStored);
    EXPECT_FALSE(v.KeyUsedSinceReset);
    // The conversion hook records a single mark of -1 for the reset.
    EXPECT_EQ(h.convertMarks, std::vector<int>{-1});
}

TEST_F(Reset, EverySolverStartsOver)
{
    v.Solvers.BmSum = 6;
    v.Solvers.HSum = 6;
    v.Solvers.OhmsSum = 1;
    resetCalculator(h);
    // BmSum and HSum are cleared by the reset itself.
    EXPECT_EQ(v.Solvers.BmSum, 0);
    EXPECT_EQ(v.Solvers.HSum, 0);
    // The others forget at their next call.
    calcOhms(h, {.code = 2, .x = 2});
    EXPECT_EQ(v.Solvers.OhmsSum, 2);
}

TEST(ResetQuiz, ResetEndsTheRunningQuiz)
{
    EngineKeys f;
    f.h.keyOperationHook = nullptr;
    // A program step sets KeyStepActive too: the quiz key still starts a quiz.
    f.v.KeyStepActive = true;
    // Key 7 on the Standard keypad starts the quiz, in mode 12.
    f.press(Keypad::Standard, 7);
    ASSERT_EQ(f.v.quiz.mode, 12);
    resetCalculator(f.h);
    // Reset ends the quiz. The mode goes to 0, KeyStepActive is cleared, two display digits are
    // set, the quiz hook has seen a "restore" call, and the stack is emptied.
    EXPECT_EQ(f.v.quiz.mode, 0);
    EXPECT_FALSE(f.v.KeyStepActive);
    EXPECT_EQ(f.v.DisplayDigits, 2);
    const auto &calls = f.h.quiz().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), QStringLiteral("restore")), calls.end());
    EXPECT_EQ(f.entries(), 0);
}

} // namespace
} // namespace vel::test

// Reset with its modes, the snapshot "undo.rec" and the undo.
#include "fixture.h"

#include <QFile>

namespace vel::test {
namespace {

// Reset driven through the window's Reset button. The modifier state decides which reset runs, and
// the snapshot undo.rec is written in DataFolder before anything is cleared.
class ResetTest : public CalcTest {
protected:
    // The modifiers select the mode. None initializes the stack and tape, Ctrl clears the
    // registers, Alt does both, and Shift+Ctrl+Alt undoes the last one from undo.rec.
    void reset(int shift)
    {
        v.ShiftState = uint8_t(shift);
        w.cmdReset_Click();
    }
    // Returns an empty array when undo.rec cannot be opened, which the tests read as no snapshot
    // written.
    QByteArray snapshot() const
    {
        QFile f(v.DataFolder + QStringLiteral("undo.rec"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<QString> tape() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < v.tape.count(); ++i)
            lines.push_back(v.tape.line(i));
        return lines;
    }
    // Besides the engine state, the first register box gets text, so a register clear can be seen
    // in the window too.
    void fill()
    {
        for (const char *n : {"1", "2.5", "4"})
            enter(QString::fromLatin1(n));
        v.MemReg[1] = Value(7.0);
        v.MemRegName[15] = QStringLiteral("seve");
        w.txtReg_m[0]->setText(QStringLiteral("7.0e+00"));
    }
};

TEST_F(ResetTest, InitializeEmptiesStackAndTapeAndTheUndoBringsThemBack)
{
    fill();
    const auto tapeBefore = tape();
    // LastX is kept so the test can check that the undo restores it.
    const auto lastX = v.LastX;
    reset(Mod::None);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(w.vp().tape.count(), 7);
    EXPECT_EQ(v.XReg.toDouble(), 0.0);
    EXPECT_EQ(v.YReg.toDouble(), 0.0);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    // The snapshot's first line names what was reset: 2 for the stack and tape here, 1 for the
    // registers and 3 for both.
    EXPECT_TRUE(snapshot().startsWith("2\r\n"));

    reset(Mod::ShiftCtrlAlt);
    // The undo brings back all three entries, y, LastX, the tape lines and the stack-down button.
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 4.0);
    EXPECT_EQ(y(), 2.5);
    EXPECT_EQ(v.YReg.toDouble(), 2.5);
    EXPECT_EQ(v.LastX.toDouble(), lastX.toDouble());
    EXPECT_EQ(tape(), tapeBefore);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_TRUE(w.cmdDown->isEnabled());
    // Enter with nothing typed copies the restored x.
    w.calc().enter();
    EXPECT_EQ(x(), 4.0);
    // Enter with nothing typed adds a copy of x, so a fourth entry appears.
    EXPECT_EQ(entries(), 4);
}

TEST_F(ResetTest, CtrlClearsOnlyTheRegistersAndTheUndoPutsThemAndTheirNamesBack)
{
    fill();
    reset(Mod::Ctrl);
    EXPECT_EQ(v.MemReg[1], Value(0));
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("1   "));
    // The register box is emptied along with the register.
    EXPECT_EQ(w.txtReg_m[0]->text(), QString());
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(snapshot().startsWith("1\r\n"));

    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("seve"));
    // Undoing a register clear leaves the stack's three entries as they were.
    EXPECT_EQ(entries(), 3);
}

TEST_F(ResetTest, AltClearsBothAfterAFullSnapshot)
{
    fill();
    reset(Mod::Alt);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(v.MemReg[1], Value(0));
    EXPECT_TRUE(snapshot().startsWith("3\r\n"));
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
}

TEST_F(ResetTest, OtherCombinationsOnlyDropTheModifier)
{
    fill();
    // Each of these combinations only resets ShiftState. The stack, register 1 and undo.rec stay
    // untouched, so the loop can reuse one filled state.
    for (int shift : {int(Mod::Shift), int(Mod::ShiftCtrl), int(Mod::ShiftAlt), int(Mod::CtrlAlt)}) {
        SCOPED_TRACE(shift);
        reset(shift);
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_EQ(entries(), 3);
        EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
        EXPECT_TRUE(snapshot().isEmpty());
    }
}

TEST_F(ResetTest, UndoWithoutASnapshotRestoresNothingQuietly)
{
    fill();
    // With no undo.rec the undo shows no message and leaves TapeSaveKind at 0 and CurrentProc
    // empty.
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_EQ(v.TapeSaveKind, 0);
    EXPECT_TRUE(v.CurrentProc.isEmpty());
}

TEST_F(ResetTest, ASnapshotThatCannotBeWrittenLeavesEverythingAsItWas)
{
    fill();
    const auto tapeBefore = tape();
    for (int shift : {int(Mod::None), int(Mod::Ctrl), int(Mod::Alt)}) {
        SCOPED_TRACE(shift);
        // diskFull makes the snapshot write fail. For each mode, one message is expected, and the
        // stack, tape, registers and names must stay as fill left them.
        platform.files_.diskFull = true;
        expectMessage();
        reset(shift);
        const Message m = takeMessage();
        // The message carries error 75 and ends with the sentence saying nothing was reset.
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error 75 ("))) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\rReset could not write its undo file, so nothing was reset.")));
        EXPECT_EQ(entries(), 3);
        EXPECT_EQ(x(), 4.0);
        EXPECT_EQ(tape(), tapeBefore);
        EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
        EXPECT_EQ(v.MemRegName[15], QStringLiteral("seve"));
        EXPECT_EQ(v.TapeSaveKind, 0);
        EXPECT_TRUE(snapshot().isEmpty());
    }
    // With room on the disk again Reset works, and can be undone.
    platform.files_.diskFull = false;
    reset(Mod::None);
    EXPECT_EQ(entries(), 0);
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(tape(), tapeBefore);
}

TEST_F(ResetTest, TheMemoryArrayStaysOnShow)
{
    fill();
    // In the memory-array view the function buttons show register names. Initialize keeps "seve"
    // on button 15, and a register clear puts back "1   ".
    w.ToggleMemoryArray();
    reset(Mod::None);
    EXPECT_EQ(w.cmdFunctions[15]->text(), QStringLiteral("seve"));
    reset(Mod::Ctrl);
    EXPECT_EQ(w.cmdFunctions[15]->text(), QStringLiteral("1   "));
}

} // namespace
} // namespace vel::test

// The named memory registers: REG by number and by name, the memory array's
// recall, save and naming, and the array's face.
#include "fixture.h"

#include <QAction>

namespace vel::test {
namespace {

class Registers : public CalcTest {
protected:
    // REG with the given entry text and modifier.
    void reg(const QString &number, int shift)
    {
        w.txtXreg->setText(number);
        v.ShiftState = uint8_t(shift);
        w.cmdSTO_Click();
    }
    void arrayKey(int button, int shift)
    {
        v.ShiftState = uint8_t(shift);
        w.cmdFunctions_Click(button);
    }
    QString readout(int reg) const { return w.txtReg_m[size_t(reg - 1)]->text(); }
};

TEST_F(Registers, SaveByNumberShowsTheValueAndSoundsOutsideProgramModeOnly)
{
    enter(QStringLiteral("12.5"));
    reg(QStringLiteral("5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[5].toDouble(), 12.5);
    EXPECT_EQ(readout(5), formatSci(12.5, 1));
    EXPECT_EQ(platform.sound_.played, 1);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(v.ShiftState, 0);

    v.ProgramModeOn = true;
    reg(QStringLiteral("6"), Mod::Shift);
    v.ProgramModeOn = false;
    EXPECT_EQ(v.MemReg[6].toDouble(), 12.5);
    EXPECT_EQ(platform.sound_.played, 1);
}

TEST_F(Registers, RecallByNumberEntersTheRegisterLabelledRcl)
{
    v.MemReg[7] = Value(3.25);
    reg(QStringLiteral("7"), Mod::None);
    EXPECT_EQ(x(), 3.25);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("rcl")));
    EXPECT_TRUE(v.RegistersUsed);
}

TEST_F(Registers, AnEmptyRegisterRecallsZeroNotLastX)
{
    enter(QStringLiteral("9"));
    v.LastX = Value(9.0);
    reg(QStringLiteral("8"), Mod::None);
    EXPECT_EQ(x(), 0.0);
    EXPECT_EQ(entries(), 2);

    w.ToggleMemoryArray();
    arrayKey(w.ButtonOfRegister(10), Mod::None);
    EXPECT_EQ(x(), 0.0);
    EXPECT_EQ(entries(), 3);
}

TEST_F(Registers, RegMessagesForNothingAndOutOfRange)
{
    struct Case { const char *typed; const char *text; const char *title; };
    const Case cases[] = {
        {"", "Please enter a number between 1 and 24, or 0 for names!", "Nothing to do!"},
        {"25", "Tne registers are 1 to 24 only!", "Out of Range!"},
        {"-1", "Tne registers are 1 to 24 only!", "Out of Range!"},
        {"99999", "Tne registers are 1 to 24 only!", "Out of Range!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        expectMessage();
        reg(QString::fromLatin1(c.typed), Mod::Shift);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, QString::fromLatin1(c.text));
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(m.icon(), Mb::Critical);
        EXPECT_EQ(entry(), QString());
    }
    for (int r = 1; r <= 24; ++r)
        EXPECT_TRUE(v.MemReg[size_t(r)].isEmpty());
    EXPECT_EQ(platform.sound_.played, 0);
}

TEST_F(Registers, HalvesRoundToEven)
{
    enter(QStringLiteral("4"));
    reg(QStringLiteral("2.5"), Mod::Shift);
    reg(QStringLiteral("3.5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[2].toDouble(), 4.0);
    EXPECT_EQ(v.MemReg[4].toDouble(), 4.0);
    EXPECT_TRUE(v.MemReg[3].isEmpty());
}

TEST_F(Registers, NamesAreFoundWhateverTheirCase)
{
    w.ToggleMemoryArray();
    const int b = w.ButtonOfRegister(9);
    platform.ui_.inputs.push_back(QStringLiteral("VoLtage"));
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("volt"));
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("volt"));

    enter(QStringLiteral("42"));
    for (const char *typed : {"VOLT", "volt", "VoLt"}) {
        SCOPED_TRACE(typed);
        v.MemReg[9] = Value();
        platform.ui_.inputs.push_back(QString::fromLatin1(typed));
        reg(QStringLiteral("0"), Mod::Shift);
        EXPECT_EQ(v.MemReg[9].toDouble(), 42.0);
    }
    platform.ui_.inputs.push_back(QStringLiteral("Volt"));
    reg(QStringLiteral("0"), Mod::None);
    EXPECT_EQ(x(), 42.0);
    // A name read from a file edited by hand may hold capitals.
    v.MemRegName[size_t(b)] = QStringLiteral("VOLT");
    platform.ui_.inputs.push_back(QStringLiteral("volt"));
    reg(QStringLiteral("0"), Mod::None);
    EXPECT_EQ(x(), 42.0);
    EXPECT_EQ(entries(), 3);
}

TEST_F(Registers, DefaultNamesAndTheHigherButtonOfTwoAlikeWins)
{
    v.MemReg[5] = Value(5.0);
    platform.ui_.inputs.push_back(QStringLiteral("5"));
    reg(QStringLiteral("0"), Mod::None);
    EXPECT_EQ(x(), 5.0);

    // Buttons 3 (register 12) and 20 (register 11) both named "same".
    v.MemRegName[3] = QStringLiteral("same");
    v.MemRegName[20] = QStringLiteral("same");
    v.MemReg[12] = Value(12.0);
    v.MemReg[11] = Value(11.0);
    platform.ui_.inputs.push_back(QStringLiteral("same"));
    reg(QStringLiteral("0"), Mod::None);
    EXPECT_EQ(x(), 11.0);
}

TEST_F(Registers, CancelOrNoSuchNameChangesNothing)
{
    enter(QStringLiteral("3"));
    platform.ui_.inputs.push_back(std::nullopt);
    reg(QStringLiteral("0"), Mod::Shift);
    platform.ui_.inputs.push_back(QStringLiteral("nope"));
    reg(QStringLiteral("0"), Mod::Shift);
    for (const Value &r : v.MemReg)
        EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(platform.sound_.played, 0);
}

TEST_F(Registers, CancelAtTheNamingPromptKeepsTheName)
{
    w.ToggleMemoryArray();
    const int b = w.ButtonOfRegister(4);
    platform.ui_.inputs.push_back(QStringLiteral("amps"));
    arrayKey(b, Mod::Ctrl);
    platform.ui_.inputs.push_back(std::nullopt);
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("amps"));
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("amps"));
    // An empty answer is a name of four blanks.
    platform.ui_.inputs.push_back(QString());
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("    "));
}

TEST_F(Registers, RegWithCtrlNamesTheRegisterAndTheKeypadKeepsItsCaption)
{
    const QString caption = w.cmdFunctions[0]->text();
    platform.ui_.inputs.push_back(QStringLiteral("Zed"));
    reg(QStringLiteral("0"), Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[0], QStringLiteral("zed "));
    EXPECT_EQ(w.cmdFunctions[0]->text(), caption);
    EXPECT_EQ(platform.ui_.prompts.size(), 1u);
}

TEST_F(Registers, RegWithAltOnlyEmptiesTheEntry)
{
    enter(QStringLiteral("3"));
    reg(QStringLiteral("4"), Mod::Alt);
    EXPECT_TRUE(v.MemReg[4].isEmpty());
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_EQ(entries(), 1);
}

TEST_F(Registers, ArraySaveOfTypedTextLeavesTheStack)
{
    enter(QStringLiteral("1"));
    w.ToggleMemoryArray();
    type(QStringLiteral("12.5"));
    arrayKey(w.ButtonOfRegister(3), Mod::Shift);
    EXPECT_EQ(v.MemReg[3], Value(QStringLiteral("12.5")));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(platform.sound_.played, 0);
}

// The array's save and the Digits key both use x and take it off the stack.
TEST_F(Registers, UsingXTakesItOffAndKeepsXYAndTheListInStep)
{
    const std::function<void()> takers[] = {
        [&] {
            w.ToggleMemoryArray();
            arrayKey(w.ButtonOfRegister(1), Mod::Shift);
            w.ToggleMemoryArray();
            EXPECT_EQ(v.MemReg[1].toDouble(), 3.0);
        },
        [&] {
            w.cmdDigits_Click();
            EXPECT_EQ(v.DisplayDigits, 3);
        },
    };
    for (const auto &take : takers) {
        w.cmdReset_Click();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("2"));
        enter(QStringLiteral("3"));
        take();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(v.XReg.toDouble(), 2.0);
        EXPECT_EQ(v.YReg.toDouble(), 1.0);
        EXPECT_EQ(w.lstStack->count(), 2);
        // Enter with nothing typed now copies the 2, not the used 3.
        w.calc().enter();
        EXPECT_EQ(x(), 2.0);
        EXPECT_EQ(y(), 2.0);
    }
}

TEST_F(Registers, ArrayFaceAndLeavingIt)
{
    v.MemRegName[5] = QStringLiteral("abcd");
    w.ToggleMemoryArray();
    EXPECT_TRUE(v.MemoryArrayMode);
    EXPECT_EQ(v.KeypadId, Keypad::MemoryArray);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("Memory Array"));
    EXPECT_FALSE(w.cmdF11->isEnabled());
    EXPECT_FALSE(w.mnuStd->isEnabled());
    EXPECT_EQ(w.cmdFunctions[0]->text(), QStringLiteral("23  "));
    EXPECT_EQ(w.cmdFunctions[5]->text(), QStringLiteral("abcd"));
    EXPECT_EQ(w.cmdFunctions[5]->toolTip(), QStringLiteral(" Click: recall | Shift+: save | Ctrl+: name "));
    EXPECT_EQ(w.cmdF12->toolTip(), QStringLiteral("Leave Memory Array"));

    w.cmdF12_Click();
    EXPECT_FALSE(v.MemoryArrayMode);
    EXPECT_EQ(v.KeypadId, Keypad::Standard);
    EXPECT_TRUE(w.cmdF11->isEnabled());
    EXPECT_TRUE(w.mnuStd->isEnabled());
    EXPECT_EQ(w.cmdFunctions[0]->text(), QStringLiteral("1/x"));
}

TEST_F(Registers, ButtonsAndRegistersMapBothWays)
{
    for (int b = 0; b < 24; ++b)
        EXPECT_EQ(w.ButtonOfRegister(RegisterOfButton(b)), b);
    EXPECT_EQ(RegisterOfButton(0), 23);
    EXPECT_EQ(RegisterOfButton(15), 1);
    EXPECT_EQ(RegisterOfButton(24), 0);
}

} // namespace
} // namespace vel::test

// The named memory registers on the engine: REG by number and by name, and
// the memory array's recall, save and naming.
#include "calc/registers.h"
#include "platform/numtext.h"
#include "support/engine_fixture.h"

namespace vel::test {
namespace {

// Fixture over EngineTest that drives REG and the memory array straight on the engine handle h;
// messages and name prompts go to platform.ui_, where queued answers and inputs reply in order,
// expectMessage queuing an OK and takeMessage taking the message shown.
class Registers : public EngineTest {
protected:
    TestPlatform &platform = h.testPlatform();

    Registers()
    {
        h.platformMessages = true;
        // Names are indexed by button, and each of the 24 gets its default one first, so a name
        // lookup sees what a fresh calculator has; defaultRegisterName(15) is "1   ", the register
        // number padded to four.
        for (int i = 0; i < 24; ++i)
            v.MemRegName[size_t(i)] = defaultRegisterName(i);
    }
    // REG with the given entry text and modifier.
    void reg(const QString &number, int shift)
    {
        // REG reads the entry text as the register number, and ShiftState picks the action: Shift
        // stores, no modifier recalls, Ctrl names, Alt only clears the entry.
        calc.setEntry(number);
        v.ShiftState = uint8_t(shift);
        registerKey(h);
    }
    void arrayKey(int button, int shift)
    {
        v.ShiftState = uint8_t(shift);
        // memoryArrayKey takes a button index, not a register number, so the tests convert with
        // ButtonOfRegister.
        memoryArrayKey(h, button);
    }
    Message takeMessage() { return platform.ui_.takeMessage(); }
    void expectMessage() { platform.ui_.answers.push_back(Mb::OK); }
};

TEST_F(Registers, SaveByNumberSoundsOutsideProgramModeOnly)
{
    enter(QStringLiteral("12.5"));
    reg(QStringLiteral("5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[5].toDouble(), 12.5);
    EXPECT_EQ(platform.sound_.played, 1);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(v.ShiftState, 0);

    // In program mode the store still happens but plays no sound, so played stays at 1.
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
    // Recalling the empty register 8 pushes 0.0 rather than the LastX of 9, giving two entries;
    // the array recall of register 10 does the same.
    calc.setLastX(Value(9.0));
    reg(QStringLiteral("8"), Mod::None);
    EXPECT_EQ(x(), 0.0);
    EXPECT_EQ(entries(), 2);

    v.MemoryArrayMode = true;
    arrayKey(ButtonOfRegister(10), Mod::None);
    EXPECT_EQ(x(), 0.0);
    EXPECT_EQ(entries(), 3);
}

TEST_F(Registers, RegMessagesForNothingAndOutOfRange)
{
    struct Case { const char *typed; const char *text; const char *title; };
    // Empty entry text has its own message; 25, -1 and 99999 all share the out-of-range one, each
    // with the critical icon and the entry cleared.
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
    // After every refusal all registers are still empty and no sound has played.
    for (int r = 1; r <= 24; ++r)
        EXPECT_TRUE(v.MemReg[size_t(r)].isEmpty());
    EXPECT_EQ(platform.sound_.played, 0);
}

TEST_F(Registers, HalvesRoundToEven)
{
    enter(QStringLiteral("4"));
    // The register number rounds half to even: 2.5 stores into 2 and 3.5 into 4, so register 3
    // stays empty.
    reg(QStringLiteral("2.5"), Mod::Shift);
    reg(QStringLiteral("3.5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[2].toDouble(), 4.0);
    EXPECT_EQ(v.MemReg[4].toDouble(), 4.0);
    EXPECT_TRUE(v.MemReg[3].isEmpty());
}

TEST_F(Registers, NamesAreFoundWhateverTheirCase)
{
    v.MemoryArrayMode = true;
    const int b = ButtonOfRegister(9);
    platform.ui_.inputs.push_back(QStringLiteral("VoLtage"));
    // Naming keeps the first four letters, lowercased ("VoLtage" to "volt"), and h.namedButtons
    // records the button.
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("volt"));
    EXPECT_EQ(h.namedButtons, std::vector<int>{b});
    v.MemoryArrayMode = false;

    enter(QStringLiteral("42"));
    for (const char *typed : {"VOLT", "volt", "VoLt"}) {
        SCOPED_TRACE(typed);
        // Register 9 is emptied on each pass, so each spelling has to find the name and store 42
        // afresh.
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
    // Three entries: the 42 and the two recalls by name.
    EXPECT_EQ(entries(), 3);
}

TEST_F(Registers, DefaultNamesAndTheHigherButtonOfTwoAlikeWins)
{
    v.MemReg[5] = Value(5.0);
    // The answer "5" finds register 5 through its default name, even though that name is "5   ".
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
    // 11 comes back, so the lookup takes button 20 over button 3.
    EXPECT_EQ(x(), 11.0);
}

TEST_F(Registers, CancelOrNoSuchNameChangesNothing)
{
    enter(QStringLiteral("3"));
    // std::nullopt stands for Cancel at the prompt, and "nope" matches no name; neither stores
    // anything or plays a sound.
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
    v.MemoryArrayMode = true;
    const int b = ButtonOfRegister(4);
    platform.ui_.inputs.push_back(QStringLiteral("amps"));
    arrayKey(b, Mod::Ctrl);
    platform.ui_.inputs.push_back(std::nullopt);
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("amps"));
    // The name survives the cancelled prompt, and the button is recorded only once after two
    // namings.
    EXPECT_EQ(h.namedButtons, std::vector<int>{b});
    // An empty answer is a name of four blanks.
    platform.ui_.inputs.push_back(QString());
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("    "));
}

TEST_F(Registers, RegWithCtrlNamesTheRegister)
{
    platform.ui_.inputs.push_back(QStringLiteral("Zed"));
    reg(QStringLiteral("0"), Mod::Ctrl);
    // Ctrl with REG 0 lowercases the answer and pads it to four, "Zed" becoming "zed ", after
    // exactly one prompt.
    EXPECT_EQ(v.MemRegName[0], QStringLiteral("zed "));
    EXPECT_EQ(platform.ui_.prompts.size(), 1u);
    EXPECT_EQ(v.ShiftState, 0);
}

TEST_F(Registers, RegWithAltOnlyEmptiesTheEntry)
{
    enter(QStringLiteral("3"));
    // Alt stores nothing, clears the entry and leaves the one stack entry in place.
    reg(QStringLiteral("4"), Mod::Alt);
    EXPECT_TRUE(v.MemReg[4].isEmpty());
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(v.ShiftState, 0);
    EXPECT_EQ(entries(), 1);
}

TEST_F(Registers, ArraySaveOfTypedTextLeavesTheStack)
{
    enter(QStringLiteral("1"));
    v.MemoryArrayMode = true;
    type(QStringLiteral("12.5"));
    // Typed text on the array is stored as a text Value, not as a number, the stack keeps its one
    // entry, and the array's save plays no sound.
    arrayKey(ButtonOfRegister(3), Mod::Shift);
    EXPECT_EQ(v.MemReg[3], Value(QStringLiteral("12.5")));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(platform.sound_.played, 0);
}

// The array's save uses x and takes it off the stack.
TEST_F(Registers, ArraySaveOfXTakesItOffAndKeepsXAndYInStep)
{
    enter(QStringLiteral("1"));
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    v.MemoryArrayMode = true;
    // With nothing typed, the array's save pops x: three entries become two, with 2 now in x and 1
    // in y.
    arrayKey(ButtonOfRegister(1), Mod::Shift);
    EXPECT_EQ(v.MemReg[1].toDouble(), 3.0);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(v.XReg.toDouble(), 2.0);
    EXPECT_EQ(calc.stack().y.toDouble(), 1.0);
    // Enter with nothing typed now copies the 2, not the used 3.
    calc.enter();
    EXPECT_EQ(x(), 2.0);
    EXPECT_EQ(y(), 2.0);
}

TEST_F(Registers, ButtonsAndRegistersMapBothWays)
{
    for (int b = 0; b < 24; ++b)
        EXPECT_EQ(ButtonOfRegister(RegisterOfButton(b)), b);
    EXPECT_EQ(RegisterOfButton(0), 23);
    EXPECT_EQ(RegisterOfButton(15), 1);
    EXPECT_EQ(RegisterOfButton(24), 0);
    EXPECT_EQ(defaultRegisterName(15), QStringLiteral("1   "));
}

} // namespace
} // namespace vel::test

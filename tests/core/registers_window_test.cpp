// The named memory registers on the main window: the register read-outs,
// the memory array's face and captions, and the stack list kept in step.
#include "fixture.h"

#include <QAction>

namespace vel::test {
namespace {

class RegistersWindow : public CalcTest {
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

TEST_F(RegistersWindow, SaveByNumberShowsTheValue)
{
    enter(QStringLiteral("12.5"));
    reg(QStringLiteral("5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[5].toDouble(), 12.5);
    EXPECT_EQ(readout(5), formatSci(12.5, 1));
    EXPECT_EQ(platform.sound_.played, 1);
}

TEST_F(RegistersWindow, NamingOnTheArrayDrawsTheName)
{
    w.ToggleMemoryArray();
    const int b = ButtonOfRegister(9);
    platform.ui_.inputs.push_back(QStringLiteral("VoLtage"));
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("volt"));
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("volt"));
    // Cancel keeps the name drawn.
    platform.ui_.inputs.push_back(std::nullopt);
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("volt"));
}

TEST_F(RegistersWindow, RegWithCtrlNamesTheRegisterAndTheKeypadKeepsItsCaption)
{
    const QString caption = w.cmdFunctions[0]->text();
    platform.ui_.inputs.push_back(QStringLiteral("Zed"));
    reg(QStringLiteral("0"), Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[0], QStringLiteral("zed "));
    EXPECT_EQ(w.cmdFunctions[0]->text(), caption);
    EXPECT_EQ(platform.ui_.prompts.size(), 1u);
}

// The array's save and the Digits key both use x and take it off the stack.
TEST_F(RegistersWindow, UsingXTakesItOffAndKeepsXYAndTheListInStep)
{
    const std::function<void()> takers[] = {
        [&] {
            w.ToggleMemoryArray();
            arrayKey(ButtonOfRegister(1), Mod::Shift);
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

TEST_F(RegistersWindow, ArrayFaceAndLeavingIt)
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

} // namespace
} // namespace vel::test

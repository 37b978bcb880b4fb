// The View button, the read-outs it shows, the window's height and the
// angle-mode buttons.
#include "core/fixture.h"
#include "core/settingsfile.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace vel::test {
namespace {

// Each helper works on the window without showing it: it reads the stored options, checks
// visibility relative to the window, and presses View with a chosen modifier.
class ViewTest : public CalcTest {
protected:
    int32_t optionWord()
    {
        // The option bits live in L2 of record 2 of the settings file; -1 is returned when no
        // settings file can be read.
        const auto image = platform.files_.read(v.settings.SettingsPath);
        return image ? recordOf(*image, 2).L2 : -1;
    }
    // isVisibleTo asks whether the widget would show once the window does, so the checks hold
    // although this fixture never shows the window.
    bool shown(QWidget *widget) { return widget->isVisibleTo(&w); }
    bool registersShown()
    {
        // Extended view counts only if the frame and all 12 register boxes and their labels are
        // visible; one hidden widget makes the result false.
        bool all = shown(w.fraRegisters);
        for (size_t k = 0; k < 12; ++k)
            all = all && shown(w.txtReg_m[k]) && shown(w.lblErg_m[k]);
        return all;
    }
    void click(int shift)
    {
        // Setting ShiftState directly stands in for a latched modifier, and cmdView_Click is
        // expected to clear it again.
        v.ShiftState = uint8_t(shift);
        w.cmdView_Click();
    }
    void ctrlDigits()
    {
        // Ctrl on the Display button switches the tall window, which adds the same strip to either
        // view.
        w.cmdDigits_KeyDown(Qt::Key_Control, Mod::Ctrl);
    }
};

TEST_F(ViewTest, PlainClickSwitchesBetweenCompactAndExtended)
{
    ASSERT_FALSE(v.ExtendedView); // the first start is compact
    EXPECT_FALSE(shown(w.fraRegisters));
    EXPECT_FALSE(shown(w.txty_Reg));
    EXPECT_FALSE(shown(w.txtLastx));
    const int compact = w.height();

    // With no modifier, View switches between the two views, and each switch changes the window's
    // height.
    click(Mod::None);
    EXPECT_TRUE(v.ExtendedView);
    EXPECT_TRUE(registersShown());
    for (QWidget *box : {static_cast<QWidget *>(w.txty_Reg), static_cast<QWidget *>(w.Label7),
                         static_cast<QWidget *>(w.txtLastx), static_cast<QWidget *>(w.Label9)})
        EXPECT_TRUE(shown(box)) << box->objectName().toStdString();
    EXPECT_GT(w.height(), compact);
    // The view is stored by Save Settings only.
    EXPECT_TRUE(optionWord() & (1 << 19));

    click(Mod::None);
    EXPECT_FALSE(v.ExtendedView);
    EXPECT_FALSE(shown(w.fraRegisters));
    EXPECT_FALSE(shown(w.txty_Reg));
    EXPECT_FALSE(shown(w.txtLastx));
    EXPECT_EQ(w.height(), compact);
}

TEST_F(ViewTest, TallStripIsOneHeightWhicheverControlSetsIt)
{
    const int compact = w.height();
    // Both heights are measured before Ctrl switches the tall window on, so the strip can be
    // checked as an addition to each view.
    click(Mod::None);
    const int extended = w.height();
    click(Mod::None);

    ctrlDigits();
    ASSERT_TRUE(v.TallWindow);
    EXPECT_TRUE(optionWord() & (1 << 28));
    const int strip = w.height() - compact;
    EXPECT_EQ(strip, 20); // 300 twips at 96 dots per inch
    click(Mod::None);
    EXPECT_EQ(w.height(), extended + strip);
    click(Mod::None);
    EXPECT_EQ(w.height(), compact + strip);
    ctrlDigits();
    EXPECT_FALSE(v.TallWindow);
    EXPECT_EQ(w.height(), compact);

    // A tall window at start-up has the same strip.
    {
        // The option is written to the settings file first, so a new window on the same data root
        // reads it at construction.
        w.settingsFile().setOption(vel::OptionGroup::TallWindow, true);
        TestPlatform again(platform.dataRoot());
        frm_Ostrel restarted(again);
        EXPECT_TRUE(restarted.vp().TallWindow);
        EXPECT_EQ(restarted.height(), compact + strip);
    }
}

TEST_F(ViewTest, AltAndCtrlSwitchTheReadoutsOfTheCompactView)
{
    struct Case {
        int shift;
        int bit;
        // Pointers to members let one loop check both read-outs: Alt with bit 29 for the y box,
        // and Ctrl with bit 30 for the Last x box.
        bool VarPub::*flag;
        QLineEdit *frm_Ostrel::*box;
    };
    const Case cases[] = {
        {Mod::Alt, 29, &VarPub::YRegBox, &frm_Ostrel::txty_Reg},
        {Mod::Ctrl, 30, &VarPub::LastXBox, &frm_Ostrel::txtLastx},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bit);
        // Each click switches the read-out, so the first pass turns it on and the second turns it
        // off again.
        for (bool on : {true, false}) {
            click(c.shift);
            EXPECT_EQ(v.*c.flag, on);
            EXPECT_EQ(bool(optionWord() & (1 << c.bit)), on);
            EXPECT_EQ(shown(w.*c.box), on);
            EXPECT_FALSE(shown(w.fraRegisters));
            EXPECT_EQ(v.ShiftState, 0);
        }
    }
}

TEST_F(ViewTest, OtherModifiersOnlyClearTheModifier)
{
    // The loop includes Ctrl and Alt alone, because in extended view they change nothing either.
    click(Mod::None); // extended: Ctrl and Alt change nothing either
    const int32_t word = optionWord();
    for (int shift : {Mod::Shift, Mod::ShiftCtrl, Mod::ShiftAlt, Mod::CtrlAlt, Mod::ShiftCtrlAlt, Mod::Ctrl, Mod::Alt}) {
        SCOPED_TRACE(shift);
        // optKey is indexed from 0 while the modifier codes start at 1, so code 1 (Shift) is
        // optKey[0].
        w.optKey[size_t(shift - 1)]->click(); // latched on screen
        ASSERT_EQ(v.ShiftState, shift);
        w.cmdView_Click();
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_FALSE(v.ModifierLatched);
        EXPECT_TRUE(v.ExtendedView);
        EXPECT_FALSE(v.LastXBox);
        EXPECT_FALSE(v.YRegBox);
        EXPECT_TRUE(registersShown());
        EXPECT_EQ(optionWord(), word);
    }
}

TEST_F(ViewTest, ReadoutsChosenForTheCompactViewStayAfterExtended)
{
    // Alt turns on the y read-out in compact view, and the two plain clicks go to extended view
    // and back.
    click(Mod::Alt);
    click(Mod::None);
    click(Mod::None);
    EXPECT_TRUE(shown(w.txty_Reg));
    EXPECT_FALSE(shown(w.txtLastx));
}

TEST_F(ViewTest, KeyOnTheFocusedViewButtonGivesTheClickItsModifier)
{
    // A key press sent to the View button only records the modifier; the click that follows uses
    // it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(w.cmdView, &press);
    EXPECT_EQ(v.ShiftState, Mod::Ctrl);
    w.cmdView_Click();
    EXPECT_TRUE(v.LastXBox);
}

TEST_F(ViewTest, AngleButtonsSetTheModeAndActivationSelectsTheButton)
{
    struct Case {
        QRadioButton *frm_Ostrel::*button;
        bool deg, grad;
    };
    // In this order, Grad then Rad then Deg, each click changes at least one of the two flags from
    // the previous case.
    const Case cases[] = {
        {&frm_Ostrel::optGrad, true, true},
        {&frm_Ostrel::optRad, false, false},
        {&frm_Ostrel::optDeg, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((w.*c.button)->objectName().toStdString());
        (w.*c.button)->click();
        EXPECT_EQ(v.DegMode, c.deg);
        EXPECT_EQ(v.GradMode, c.grad);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE((w.*c.button)->objectName().toStdString());
        // The flags are set directly, and then Form_Activate must check the matching button.
        v.DegMode = c.deg;
        v.GradMode = c.grad;
        w.Form_Activate();
        EXPECT_TRUE((w.*c.button)->isChecked());
    }
}

} // namespace
} // namespace vel::test

// The dialogs that need the main window's own procedures: the settings
// file written by "&Default", and the units dialogs opened by a right-click.
#include "dialogs/dialog_keys.h"
#include "keypads/keypad_fixture.h"

namespace vel::test {
namespace {

using WindowDialogKeys = DialogKeysOn<KeypadFixture>;

TEST(CalculatorDialogs, DefaultRewritesOnlyItsField)
{
    WindowDialogKeys f;
    f.settingsFile();
    const QByteArray before = f.settingsBytes();
    f.p.ui_.answers = {Mb::Yes, Mb::Yes};
    f.script = [&](CalcDialogView &d) {
        d.options[3][2]->click(); // kiloOhms
        d.cmdDefault->click();
        d.cmdDefault->click(); // asked again: still one bit per group
        d.cmdXreg->click();
    };
    f.open(Keypad::Engineering, 7, Mod::None, 0);
    const QByteArray after = f.settingsBytes();
    ASSERT_EQ(after.size(), before.size());
    const int field = 2 * 1250; // record 3, its first 32-bit integer
    for (int i = 0; i < after.size(); ++i) {
        if (i < field || i >= field + 4) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
    const int32_t stored = qFromLittleEndian<int32_t>(after.constData() + field);
    EXPECT_EQ(stored & range(16, 30), bits({17, 22, 25, 29}));
    EXPECT_EQ(f.v.settings.UnitsF0_3, stored);
}

// Ctrl+C copies the x that "Add to Xreg" left, with the focus in the dialog
// and, once it has closed, in the main window.
TEST(CalculatorDialogs, CopyAfterAddToXregCopiesX)
{
    WindowDialogKeys f;
    f.w.show();
    activate(f.w);
    QString inDialog = QStringLiteral("old");
    f.script = [&](CalcDialogView &d) {
        activate(d);
        typeRow(d, 0, "10"); // 10 W at 2 A: R = 2.5
        QTest::mouseClick(d.cmdXreg, Qt::LeftButton);
        ASSERT_TRUE(d.isVisible());
        d.cmdXreg->setFocus(Qt::MouseFocusReason);
        f.p.clipboard_.content = QStringLiteral("old");
        key(Qt::Key_C, Qt::ControlModifier);
        inDialog = f.p.clipboard_.content;
        QTest::mouseClick(d.cmdCalc, Qt::LeftButton); // "&Exit"
    };
    f.open(Keypad::Engineering, 7, Mod::Ctrl, 2);
    EXPECT_EQ(inDialog, QStringLiteral("2.5"));
    EXPECT_EQ(f.x().toDouble(), 2.5);
    activate(f.w);
    f.p.clipboard_.content = QStringLiteral("old");
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.p.clipboard_.content, QStringLiteral("2.5"));
}

TEST(UnitsDialogs, CoilLengthUnitsOkAndCancel)
{
    WindowDialogKeys f;
    f.v.KeypadId = Keypad::Magnetics;
    f.optionsScript = [](OptionDialog &d) {
        d.option(0, 2)->click(); // cm
        DialogKeys::saveShot(d);
        d.cmdOK->click();
    };
    f.v.ShiftState = Mod::Ctrl;
    f.w.cmdFunctions_MouseDown(13, 2, Mod::Ctrl);
    EXPECT_EQ(f.shown, QStringLiteral("frmLs"));
    EXPECT_EQ(f.v.settings.UnitsWord & range(23, 26), bits({25}));
    EXPECT_EQ(f.v.units.LsLengthLabel, QStringLiteral("cm"));

    const int32_t word = f.v.settings.UnitsWord;
    f.optionsScript = [](OptionDialog &d) {
        d.option(0, 3)->click();
        d.cmdCancel->click();
    };
    f.v.ShiftState = Mod::Ctrl;
    f.w.cmdFunctions_MouseDown(13, 2, Mod::Ctrl);
    EXPECT_EQ(f.v.settings.UnitsWord, word);
}

TEST(UnitsDialogs, FilterCapacitorUnitsReplaceOnlyTheirGroups)
{
    WindowDialogKeys f;
    f.settingsFile();
    f.v.KeypadId = Keypad::Engineering;
    f.optionsScript = [](OptionDialog &d) {
        EXPECT_EQ(d.cmdDefault->text(), QStringLiteral("default"));
        d.option(0, 2)->click(); // microfarads
        d.option(1, 1)->click(); // kilohertz
        DialogKeys::saveShot(d);
        d.cmdOK->click();
    };
    f.v.ShiftState = Mod::Ctrl;
    f.w.cmdFunctions_MouseDown(9, 2, Mod::Ctrl);
    EXPECT_EQ(f.v.settings.UnitsF0_3 & range(6, 14), bits({8, 12}));
    EXPECT_EQ(f.v.settings.UnitsF0_3 & range(16, 30), bits({17, 22, 25, 28}));
    EXPECT_EQ(f.v.units.PwrSupCapFreqLabel, QStringLiteral("kHz"));

    // Saved twice: the stored field holds one bit per group.
    for (int pass = 0; pass < 2; ++pass) {
        f.p.ui_.answers = {Mb::Yes};
        f.optionsScript = [](OptionDialog &d) {
            d.option(0, 3)->click();
            d.cmdDefault->click();
        };
        f.v.ShiftState = Mod::Ctrl;
        f.w.cmdFunctions_MouseDown(9, 2, Mod::Ctrl);
    }
    const QByteArray file = f.settingsBytes();
    const int32_t stored = qFromLittleEndian<int32_t>(file.constData() + 2 * 1250);
    EXPECT_EQ(stored & range(6, 14), bits({9, 12}));
}

// The loan calculator: Tab follows the tab order, Enter accepts, and the
// answer comes out at the keys of the window.

} // namespace
} // namespace vel::test

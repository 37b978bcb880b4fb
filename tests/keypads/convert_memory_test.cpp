// The Convert keypad's conversion memory: marks, the repeated conversion by
// F10 or Shift with a click on F12, and the constants key of the Tables
// keypad.
#include "keypad_fixture.h"
#include "keypads/helpbook_examples.h"
#include "support/converter_picks.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QRadioButton>
#include <deque>

using namespace vel;
using namespace vel::test;

namespace {

struct ConvertFixture : KeypadFixture, ConverterPicks {
    ConvertFixture()
    {
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return convertKeyRuns(op, allowed);
        };
        p.ui_.onModal = [this](QDialog *d) { return answer(d); };
    }
    QPushButton *button(int i) { return w.cmdFunctions[size_t(i)]; }
    std::vector<int> underlined()
    {
        std::vector<int> u;
        for (int i = 0; i < 24; ++i)
            if (button(i)->font().underline())
                u.push_back(i);
        return u;
    }
    std::vector<int> bold()
    {
        std::vector<int> b;
        for (int i = 0; i < 24; ++i)
            if (button(i)->font().bold())
                b.push_back(i);
        return b;
    }
    // Power: kcal/sec to W (4184); mass: kilogram to g (1000).
    void convert(int i, int shift = 0, const QString &x = QStringLiteral("2"))
    {
        pickFor(i);
        w.mnuConvert_Click();
        enter(x);
        press(Keypad::Convert, i, shift);
    }
};

TEST(ConvertMemory, ConversionMarksTheButtonAndAPlainClickRepeatsIt)
{
    ConvertFixture f;
    f.convert(6);
    EXPECT_EQ(f.x().toDouble(), 8368);
    EXPECT_EQ(f.underlined(), std::vector<int>{6});
    EXPECT_EQ(f.bold(), std::vector<int>{6});
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 1 << 6);
    EXPECT_EQ(f.button(6)->toolTip(), QStringLiteral(" kcal/sec to W "));
    EXPECT_EQ(f.v.convert.ConvertLabels[6], QStringLiteral("W"));
    EXPECT_EQ(f.v.convert.ConvertFactors[6], 4184);

    f.press(Keypad::Convert, 6);
    EXPECT_EQ(f.x().toDouble(), 8368.0 * 4184);
    EXPECT_EQ(f.opened.size(), 1u); // no window the second time
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line(QStringLiteral("W"), f.w.numDisplay(Value(8368.0 * 4184))));

    // Another keypad clears the marks; the Convert keypad lays them again.
    f.w.mnuStd_Click();
    EXPECT_TRUE(f.underlined().empty());
    EXPECT_TRUE(f.bold().empty());
    f.w.mnuConvert_Click();
    EXPECT_EQ(f.underlined(), std::vector<int>{6});
    EXPECT_EQ(f.bold(), std::vector<int>{6});
    EXPECT_EQ(f.button(6)->toolTip(), QStringLiteral(" kcal/sec to W "));
}

TEST(ConvertMemory, LaterConversionTakesTheBoldMark)
{
    ConvertFixture f;
    f.convert(6);
    f.convert(12);
    EXPECT_EQ(f.underlined(), (std::vector<int>{6, 12}));
    EXPECT_EQ(f.bold(), std::vector<int>{12});
    EXPECT_EQ(f.v.convert.ConvertKeyMask, (1 << 6) | (1 << 12));
}

TEST(ConvertMemory, StoredMaskIsShownAsUnderlines)
{
    ConvertFixture f;
    f.v.convert.ConvertKeyMask = (1 << 4) | (1 << 9);
    f.w.mnuMag_Click();
    f.w.mnuConvert_Click();
    EXPECT_EQ(f.underlined(), (std::vector<int>{4, 9}));
    EXPECT_TRUE(f.w.lblCnvrt->isVisibleTo(&f.w));
    EXPECT_EQ(f.w.lblCnvrt->text(), QStringLiteral("Use Alt Click to save Cnv. Fctr."));
}

TEST(ConvertMemory, SpecificGravityAndCancelledConvertersMarkNothing)
{
    ConvertFixture f;
    f.convert(5, Mod::Ctrl); // the specific-gravity table, not built yet
    f.picks.push_back({nullptr, nullptr});
    f.w.mnuConvert_Click();
    f.enter(QStringLiteral("2"));
    f.press(Keypad::Convert, 6);
    EXPECT_TRUE(f.underlined().empty());
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
    EXPECT_FALSE(f.v.convert.NoConvertMark);
    f.convert(6);
    EXPECT_EQ(f.underlined(), std::vector<int>{6});
}

TEST(RepeatConvert, F10RepeatsTheBoldButtonAndReturns)
{
    struct Case {
        void (frm_Ostrel::*build)();
        int code;
        const char *name;
    } cases[] = {
        {&frm_Ostrel::mnuEngNormal_Click, Keypad::Engineering, "Engineering"},
        {&frm_Ostrel::mnuStd_Click, Keypad::Standard, "Standard"},
        {&frm_Ostrel::mnuMag_Click, Keypad::Magnetics, "Magnetics"},
        {&frm_Ostrel::TablesKeypad, Keypad::Tables, "Tables"},
        {&frm_Ostrel::mnuConvert_Click, Keypad::Convert, "Convert"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ConvertFixture f;
        f.convert(6);
        f.convert(12);
        (f.w.*c.build)();
        f.enter(QStringLiteral("8"));
        f.w.txtXreg_KeyDown(Qt::Key_F10, 0);
        EXPECT_EQ(f.x().toDouble(), 8000);
        EXPECT_EQ(f.v.KeypadId, c.code);
        EXPECT_EQ(f.w.lblName->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(f.v.TablesActive, c.code == Keypad::Tables);
        EXPECT_EQ(f.bold().empty(), c.code != Keypad::Convert);
    }
}

// A plain click that repeats a key's conversion leaves the bold mark where
// it was, so F10 repeats the bold key's conversion, not the last one made;
// the help page on repeating says both.
TEST(RepeatConvert, APlainRepeatLeavesTheBoldMarkAsThePageSays)
{
    ConvertFixture f;
    f.convert(6);
    f.convert(12);
    f.enter(QStringLiteral("1"));
    f.press(Keypad::Convert, 6); // power again, without the window
    EXPECT_EQ(f.x().toDouble(), 4184);
    EXPECT_EQ(f.bold(), std::vector<int>{12});
    f.w.mnuEngNormal_Click();
    f.enter(QStringLiteral("3"));
    QTest::keyClick(f.w.txtXreg, Qt::Key_F10);
    EXPECT_EQ(f.x().toDouble(), 3000);

    const QString page = normalised(plainText(rawHelpPage(840)));
    const QString repeat = page.mid(page.lastIndexOf(QStringLiteral("Repeating a conversion")));
    EXPECT_TRUE(repeat.contains(QStringLiteral("the conversion of the key shown bold"))) << repeat.toStdString();
    EXPECT_TRUE(repeat.contains(QStringLiteral("the one whose window made the last conversion")));
    EXPECT_TRUE(repeat.contains(QStringLiteral("A plain click that repeats another key's remembered conversion, "
                                               "without its window, does not move the bold mark")));
}

TEST(RepeatConvert, NothingMarkedPressesNothing)
{
    ConvertFixture f;
    f.w.mnuTrig_Click();
    f.w.txtXreg_KeyDown(Qt::Key_F10, 0);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.v.KeypadId, Keypad::Trigonometry);
    EXPECT_FALSE(f.w.lblCnvrt->isVisibleTo(&f.w));
}

TEST(RepeatConvert, ProgramKeypadAndMemoryArrayOnlyTakeTheFocus)
{
    for (int code : {int(Keypad::Program), int(Keypad::MemoryArray)}) {
        ConvertFixture f;
        f.convert(6);
        f.w.lblName->setText(QStringLiteral("other"));
        f.v.KeypadId = code;
        f.calls.clear();
        f.w.RepeatConvert();
        EXPECT_EQ(f.v.KeypadId, code);
        EXPECT_EQ(f.w.lblName->text(), QStringLiteral("other"));
        EXPECT_TRUE(f.calls.empty());
    }
}

// The letter drills have no builder to return to: F10 there ends on the
// Tables keypad they came from, with F11 and F12 working.
TEST(RepeatConvert, FromTheLetterDrillsReturnsToTables)
{
    ConvertFixture f;
    f.convert(6);
    f.w.TablesKeypad();
    f.v.KeypadId = Keypad::LetterDrills;
    f.v.TablesActive = false;
    f.w.cmdF11->setEnabled(false);
    f.w.cmdF12->setEnabled(false);
    f.enter(QStringLiteral("3"));
    f.w.txtXreg_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(f.x().toDouble(), 12552);
    EXPECT_EQ(f.v.KeypadId, Keypad::Tables);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Tables"));
    EXPECT_TRUE(f.v.TablesActive);
    EXPECT_TRUE(f.w.cmdF11->isEnabled());
    EXPECT_TRUE(f.w.cmdF12->isEnabled());
    // Its buttons work again.
    f.calls.clear();
    f.w.cmdFunctions_Click(7);
    EXPECT_EQ(f.names(), std::vector<QString>{QStringLiteral("ScrewDiaKey")});
}

TEST(RepeatConvert, ShiftClickOnF12RepeatsWithoutTheMemoryArrayClick)
{
    ConvertFixture f;
    f.convert(6);
    f.w.mnuTrig_Click();
    f.enter(QStringLiteral("5"));
    QSignalSpy clicked(f.w.cmdF12, &QPushButton::clicked);
    QTest::mouseClick(f.w.cmdF12, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(f.x().toDouble(), 20920);
    EXPECT_EQ(f.v.KeypadId, Keypad::Trigonometry);
    EXPECT_EQ(clicked.count(), 0);
    // A plain click is the F12 button's own.
    f.calls.clear();
    QTest::mouseClick(f.w.cmdF12, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.x().toDouble(), 20920);
}

// The Tables keypad shows no marks; its constants key always opens the table
// and pushes the constant, never multiplying x by a stored one.
TEST(TablesConstants, ChosenConstantIsNoStoredConversion)
{
    ConvertFixture f;
    f.w.TablesKeypad();
    f.enter(QStringLiteral("7"));
    f.press(Keypad::Tables, 16);
    f.press(Keypad::Tables, 16);
    EXPECT_EQ(f.opened, (std::vector<QString>{QStringLiteral("frmConstants"), QStringLiteral("frmConstants")}));
    EXPECT_EQ(f.entries(), 3);
    EXPECT_EQ(f.x().toDouble(), 5.513);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 0);
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
    EXPECT_TRUE(f.bold().empty());
    // On the Convert keypad the same key keeps the constant as its memory.
    f.w.mnuConvert_Click();
    f.press(Keypad::Convert, 16);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 5.513);
    EXPECT_EQ(f.bold(), std::vector<int>{16});
}

// ---- The keys through their real converter windows ----

TEST(ConvertKeys, AltAlsoStoresTheFactorInRegisterTwo)
{
    ConvertFixture f;
    f.convert(12, Mod::Alt);
    EXPECT_EQ(f.x().toDouble(), 2000);
    EXPECT_EQ(f.v.MemReg[2].toDouble(), 1000);
    EXPECT_EQ(f.w.txtReg_m[1]->text(), QStringLiteral("1.0e+03"));
    EXPECT_TRUE(f.w.cmdSTO->isEnabled());
    // Alt opens the window even though the key holds a conversion; a
    // cancelled one leaves register 2 alone.
    f.picks.push_back({nullptr, nullptr});
    f.enter(QStringLiteral("5"));
    f.press(Keypad::Convert, 12, Mod::Alt);
    EXPECT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.v.MemReg[2].toDouble(), 1000);
    EXPECT_EQ(f.x().toDouble(), 5);
}

TEST(ConvertKeys, ResetForgetsTheConversions)
{
    ConvertFixture f;
    f.convert(6);
    f.v.convert.TempConvertStored = true;
    f.w.cmdReset_Click();
    EXPECT_FALSE(f.v.convert.TempConvertStored);
    EXPECT_EQ(f.v.convert.ConvertFactors[6], 0);
    EXPECT_TRUE(f.underlined().empty());
    f.convert(6);
    EXPECT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.x().toDouble(), 8368);
}

// "To Memory" in a reference table: register 2 and its read-out.
struct TablesFixture : KeypadFixture, TableRowPick {
    TablesFixture()
    {
        w.keyOperationHook = [](const QString &op, double) {
            return op == QStringLiteral("ConvertFactorKey") || op.startsWith(QStringLiteral("frm"));
        };
        p.ui_.onModal = [this](QDialog *d) { return answer(d); };
    }
    void choose(int keypad, int button, int shift, const QString &name)
    {
        row = name;
        press(keypad, button, shift);
    }
};

TEST(ReferenceTables, ToMemoryFillsRegisterTwoAndEntersTheValue)
{
    TablesFixture f;
    f.w.TablesKeypad();
    f.w.cmdSTO->setEnabled(false);
    f.toMemory = true;
    f.choose(Keypad::Tables, 16, 0, QStringLiteral("Avogadro constant, N_A"));
    EXPECT_EQ(f.v.MemReg[2].toDouble(), 6.02214076e26);
    EXPECT_EQ(f.w.txtReg_m[1]->text(), QStringLiteral("6.0e+26"));
    EXPECT_TRUE(f.w.cmdSTO->isEnabled());
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 6.02214076e26);
}

} // namespace

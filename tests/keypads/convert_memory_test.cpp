// The Convert keypad's conversion memory: marks, the repeated conversion by
// F10 or Shift with a click on F12, and the constants key of the Tables
// keypad.
#include "keypad_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>

using namespace vel;
using namespace vel::test;

namespace {

// Converters answer as the user would: x times the factor, with the To
// unit's symbol. A stored factor is used on a plain click, as the
// converters' own memory key does.
struct Converter {
    int button;
    double factor;
    const char *label;
    const char *tip;
};

const std::map<QString, Converter> kConverters = {
    {QStringLiteral("frmPower"), {6, 1000, "W", " kilowatt to W "}},
    {QStringLiteral("frmMass"), {12, 0.5, "kg", " pound to kg "}},
    {QStringLiteral("frmViscosity"), {4, 2, "cP", " poise to cP "}},
    {QStringLiteral("frmConstants"), {16, 3, "c", " light "}},
};

struct ConvertFixture : KeypadFixture {
    std::vector<QString> opened; // converter windows shown
    bool cancel = false;

    ConvertFixture()
    {
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            if (op == QStringLiteral("ConvertFactorKey")) {
                const int k = int(arg);
                if (v.ShiftState == 0 && v.convert.ConvertFactors[size_t(k)] != 0) {
                    v.XReg = Value(v.XReg.toDouble() * v.convert.ConvertFactors[size_t(k)]);
                    v.XLabel = v.convert.ConvertLabels[size_t(k)];
                    return false; // done, no converter
                }
                return true;
            }
            auto it = kConverters.find(op);
            if (it == kConverters.end())
                return allowed.count(op) > 0;
            opened.push_back(op);
            if (cancel) {
                v.XReg = Value(QStringLiteral("ZZZ"));
                v.XLabel.clear();
                return false;
            }
            const Converter &c = it->second;
            if (op == QStringLiteral("frmConstants")) {
                v.XReg = Value(c.factor);
            } else {
                v.XReg = Value(v.XReg.toDouble() * c.factor);
                v.convert.ConvertFactor = c.factor;
            }
            v.XLabel = QString::fromLatin1(c.label);
            v.convert.ConvertTips[size_t(c.button)] = QString::fromLatin1(c.tip);
            return false;
        };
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
    void convert(int i, int shift = 0)
    {
        w.mnuConvert_Click();
        enter(QStringLiteral("2"));
        press(Keypad::Convert, i, shift);
    }
};

TEST(ConvertMemory, ConversionMarksTheButtonAndAPlainClickRepeatsIt)
{
    ConvertFixture f;
    f.convert(6);
    EXPECT_EQ(f.x().toDouble(), 2000);
    EXPECT_EQ(f.underlined(), std::vector<int>{6});
    EXPECT_EQ(f.bold(), std::vector<int>{6});
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 1 << 6);
    EXPECT_EQ(f.button(6)->toolTip(), QStringLiteral(" kilowatt to W "));
    EXPECT_EQ(f.v.convert.ConvertLabels[6], QStringLiteral("W"));
    EXPECT_EQ(f.v.convert.ConvertFactors[6], 1000);

    f.press(Keypad::Convert, 6);
    EXPECT_EQ(f.x().toDouble(), 2000000);
    EXPECT_EQ(f.opened.size(), 1u); // no dialog the second time
    EXPECT_EQ(f.lastTapeLine(), KeypadFixture::line(QStringLiteral("W"), f.w.numDisplay(Value(2000000.0))));

    // Another keypad clears the marks; the Convert keypad lays them again.
    f.w.mnuStd_Click();
    EXPECT_TRUE(f.underlined().empty());
    EXPECT_TRUE(f.bold().empty());
    f.w.mnuConvert_Click();
    EXPECT_EQ(f.underlined(), std::vector<int>{6});
    EXPECT_EQ(f.bold(), std::vector<int>{6});
    EXPECT_EQ(f.button(6)->toolTip(), QStringLiteral(" kilowatt to W "));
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
    f.convert(5, Mod::Ctrl); // the specific-gravity table, cancelled by the fake
    f.cancel = true;
    f.convert(6);
    EXPECT_TRUE(f.underlined().empty());
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
    EXPECT_FALSE(f.v.convert.NoConvertMark);
    f.cancel = false;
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
        EXPECT_EQ(f.x().toDouble(), 4);
        EXPECT_EQ(f.v.KeypadId, c.code);
        EXPECT_EQ(f.w.lblName->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(f.v.TablesActive, c.code == Keypad::Tables);
        EXPECT_EQ(f.bold().empty(), c.code != Keypad::Convert);
    }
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
    EXPECT_EQ(f.x().toDouble(), 3000);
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
    EXPECT_EQ(f.x().toDouble(), 5000);
    EXPECT_EQ(f.v.KeypadId, Keypad::Trigonometry);
    EXPECT_EQ(clicked.count(), 0);
    // A plain click is the F12 button's own.
    f.calls.clear();
    QTest::mouseClick(f.w.cmdF12, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.x().toDouble(), 5000);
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
    EXPECT_EQ(f.x().toDouble(), 3);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 0);
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
    EXPECT_TRUE(f.bold().empty());
    // On the Convert keypad the same key keeps the constant as its memory.
    f.w.mnuConvert_Click();
    f.press(Keypad::Convert, 16);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 3);
    EXPECT_EQ(f.bold(), std::vector<int>{16});
}

} // namespace

// The reference tables as their keys open them on the main window: what is
// pushed or replaced, the constants key's stored factor and tooltip, "To
// Memory" and register 2, and the tables' values in another locale.
#include "keypad_fixture.h"
#include "converters/listtables.h"
#include "platform/numtext.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace vel;
using namespace vel::test;

namespace {

struct TablesFixture : KeypadFixture {
    QString row;            // the row to choose; empty to cancel
    bool toMemory = false;

    TablesFixture()
    {
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return op == QStringLiteral("ConvertFactorKey") || op.startsWith(QStringLiteral("frm"));
        };
        p.ui_.onModal = [this](QDialog *d) {
            auto *t = static_cast<frmListTable *>(d);
            if (row.isEmpty()) {
                t->cmdCancel->click();
                return d->result();
            }
            for (int i = 0; i < t->list->count(); ++i)
                if (t->list->item(i)->data(Qt::UserRole).toString() == row)
                    t->list->setCurrentRow(i);
            (toMemory ? t->cmdSave : t->cmdOK)->click();
            return d->result();
        };
    }
    void choose(int keypad, int button, int shift, const QString &name)
    {
        row = name;
        press(keypad, button, shift);
    }
    Value y() const { return v.Stack[size_t(v.StackDepth - 2)]; }
};

TEST(ReferenceTables, ConstantIsPushedAndBecomesTheKeysFactor)
{
    TablesFixture f;
    f.w.mnuConvert_Click();
    f.enter(QStringLiteral("7"));
    f.choose(Keypad::Convert, 16, 0, QStringLiteral("Boltzmann constant, k"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.y().toDouble(), 7);
    EXPECT_EQ(f.x().toDouble(), 1.380649e-23);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("J/øK")));
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 1.380649e-23);
    EXPECT_EQ(f.w.cmdFunctions[16]->toolTip(), QStringLiteral("Boltzmann constant, k"));

    // Cancel enters nothing and keeps the stored factor.
    f.choose(Keypad::Convert, 16, Mod::Shift, QString());
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 1.380649e-23);
}

TEST(ReferenceTables, UnitlessConstantIsPushedButNotStored)
{
    TablesFixture f;
    f.w.mnuConvert_Click();
    f.enter(QStringLiteral("7"));
    f.choose(Keypad::Convert, 16, 0, QStringLiteral("Fine structure constant, à"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.y().toDouble(), 7);
    EXPECT_EQ(f.x().toDouble(), 7.297353e-3);
    EXPECT_EQ(f.v.convert.ConvertFactors[16], 0);
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
}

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

TEST(ReferenceTables, PrefixReachesTheTapeInTheTapeCharacters)
{
    TablesFixture f;
    f.w.TablesKeypad();
    f.enter(QStringLiteral("5"));
    f.choose(Keypad::Tables, 16, Mod::Ctrl, QStringLiteral("micro"));
    // The factor replaces x.
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 1e-6);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("æ "))) << f.lastTapeLine().toStdString();
    // Cancel enters nothing.
    const int before = f.entries();
    f.choose(Keypad::Tables, 16, Mod::Ctrl, QString());
    EXPECT_EQ(f.entries(), before);
}

TEST(ReferenceTables, SpecificGravityIsPushedWithItsTag)
{
    TablesFixture f;
    f.w.mnuConvert_Click();
    f.enter(QStringLiteral("3"));
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QStringLiteral("Potassium (K)"));
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.x().toDouble(), 0.87);
    EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("SG "))) << f.lastTapeLine().toStdString();
    // No conversion is remembered for the key.
    EXPECT_EQ(f.v.convert.ConvertKeyMask, 0);
}

TEST(ReferenceTables, SpecificGravityIsReadInTheCommaLocale)
{
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    TablesFixture f;
    f.w.mnuConvert_Click();
    f.enter(QStringLiteral("3"));
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QStringLiteral("Aluminum (Al)"));
    const double x = f.x().toDouble();
    const int entries = f.entries();
    f.choose(Keypad::Convert, 5, Mod::Ctrl, QString());
    const int afterCancel = f.entries();
    setNumLocale({});
    EXPECT_EQ(x, 2.7);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(afterCancel, 2);
}

} // namespace

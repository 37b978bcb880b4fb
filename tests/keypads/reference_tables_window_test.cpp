// "To Memory" in a reference table fills register 2 and its read-out on the
// main window.
#include "keypad_fixture.h"
#include "support/converter_picks.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vel;
using namespace vel::test;

namespace {

// This fixture is the same as the engine one, but it runs on the window and its hook does not
// record calls.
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
    // STO is disabled beforehand, so the test can see that filling memory enables it again.
    f.w.cmdSTO->setEnabled(false);
    f.toMemory = true;
    f.choose(Keypad::Tables, 16, 0, QStringLiteral("Avogadro constant, N_A"));
    EXPECT_EQ(f.v.MemReg[2].toDouble(), 6.02214076e26);
    // Register 2's read-out is txtReg_m[1].
    EXPECT_EQ(f.w.txtReg_m[1]->text(), QStringLiteral("6.0e+26"));
    EXPECT_TRUE(f.w.cmdSTO->isEnabled());
    // The stack was empty, so the value entered is its only entry.
    EXPECT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 6.02214076e26);
}

} // namespace

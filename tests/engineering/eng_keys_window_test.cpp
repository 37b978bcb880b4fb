// The Engineering keys on the main window, for what only the window shows
// around them: the notation buttons and the digits key after an answer.
#include "eng_window_fixture.h"

#include "core/varpub.h"

#include <QPushButton>
#include <QRadioButton>

namespace vel::test {
namespace {

enum Button { kFilterCap = 9, kRho = 20 };

// An answer shown in engineering notation leaves the user's format in
// force, and the notation buttons and the digits key go on saying so.
TEST(EngineeringKeysOnTheWindow, FormatControlsAfterRhoAndFilterCapacitor)
{
    const struct {
        const char *name;
        std::vector<Give> presses;
        const char *answer;
    } cases[] = {
        {"rho", {{kRho, "1.72", 0}, {kRho, "100", Mod::Ctrl}, {kRho, "0.1", Mod::Alt}}, "17.200e-06"},
        {"Cm", {{kFilterCap, "12", 0}, {kFilterCap, "15", Mod::Ctrl}, {kFilterCap, "0.001", Mod::Alt},
                {kFilterCap, "60", Mod::CtrlAlt}}, "6.708e-06"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngWindowKeys f;
        f.v.settings.UnitsF0_3 = 1 | (1 << 8) | (1 << 11); // metres; microfarads, hertz
        f.w.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
        f.w.optFix_Click(0);
        f.type("4");
        f.w.cmdDigits_Click();
        for (const Give &g : c.presses)
            f.give(g.button, QString::fromLatin1(g.x), g.shift);
        EXPECT_TRUE(f.lastTapeLine().endsWith(QLatin1String(c.answer))) << f.lastTapeLine().toStdString();
        EXPECT_EQ(f.v.DisplayMode, 0);
        EXPECT_EQ(f.v.DisplayDigits, 4);
        EXPECT_TRUE(f.w.optFix[0]->isChecked());
        EXPECT_EQ(f.w.cmdDigits->text(), QStringLiteral("Display(4)"));
        f.enter("1234.5"); // was 1.235e+03 under FIX
        EXPECT_EQ(f.lastTapeLine(), QStringLiteral("1,234.500 0"));
    }
}

} // namespace
} // namespace vel::test

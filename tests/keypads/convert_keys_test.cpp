// The Convert keys pressed on the engine through the real converter windows:
// what they enter, what each key remembers, and the refused modifiers.
#include "support/converter_picks.h"
#include "support/engine_keys.h"

using namespace vel;
using namespace vel::test;

namespace {

struct ConvertKeys : EngineKeys, ConverterPicks {
    ConvertKeys()
    {
        v.KeypadId = Keypad::Convert;
        h.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return convertKeyRuns(op, allowed);
        };
        p.ui_.onModal = [this](QDialog *d) { return answer(d); };
    }
    void convert(int i, int shift = 0, const QString &x = QStringLiteral("2"))
    {
        pickFor(i);
        enter(x);
        press(Keypad::Convert, i, shift);
    }
};

TEST(ConvertKeys, ShiftPicksANewConversionAndCancelKeepsTheOld)
{
    ConvertKeys f;
    f.convert(6);
    f.picks.push_back({nullptr, nullptr});
    f.enter(QStringLiteral("1"));
    f.press(Keypad::Convert, 6, Mod::Shift);
    EXPECT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.x().toDouble(), 1);
    f.press(Keypad::Convert, 6); // still repeats the old one
    EXPECT_EQ(f.x().toDouble(), 4184);
    EXPECT_EQ(f.opened.size(), 2u);
    f.picks.push_back({"watt", "kcal/s"});
    f.press(Keypad::Convert, 6, Mod::Shift);
    EXPECT_EQ(f.x().toDouble(), 1);
    EXPECT_EQ(f.h.convertStored.back(), 6); // the button shows the conversion's tip
    EXPECT_EQ(f.v.convert.ConvertTips[6], QStringLiteral(" watt to kcal/s "));
    EXPECT_EQ(f.v.convert.ConvertLabels[6], QStringLiteral("kcal/s"));
}

TEST(ConvertKeys, TemperatureKeyRepeatsItsScales)
{
    ConvertKeys f;
    f.picks.push_back({"Celsius", "°F"});
    f.enter(QStringLiteral("100"));
    f.press(Keypad::Convert, 3);
    EXPECT_EQ(f.x().toDouble(), 212);
    EXPECT_EQ(f.lastTapeLine(), EngineKeys::line(QStringLiteral("\xf8" "F"), f.h.numDisplay(Value(212.0))));
    EXPECT_EQ(f.h.convertStored, std::vector<int>{3});
    EXPECT_EQ(f.v.convert.ConvertTips[3], QStringLiteral(" °C to °F "));
    EXPECT_EQ(f.h.convertMarks, std::vector<int>{3});
    f.enter(QStringLiteral("0"));
    f.press(Keypad::Convert, 3);
    EXPECT_EQ(f.x().toDouble(), 32);
    EXPECT_EQ(f.opened.size(), 1u);
    // Shift forgets the pair at once: after Cancel the key opens its window again.
    f.picks.push_back({nullptr, nullptr});
    f.press(Keypad::Convert, 3, Mod::Shift);
    f.picks.push_back({nullptr, nullptr});
    f.press(Keypad::Convert, 3);
    EXPECT_EQ(f.opened.size(), 3u);
}

TEST(ConvertKeys, CtrlOnAConverterKeyIsRefused)
{
    for (int shift : {int(Mod::Ctrl), int(Mod::ShiftAlt)}) {
        ConvertKeys f;
        f.p.ui_.answers.push_back(Mb::OK);
        f.enter(QStringLiteral("2"));
        const int before = f.entries();
        f.press(Keypad::Convert, 8, shift);
        EXPECT_TRUE(f.opened.empty());
        EXPECT_EQ(f.entries(), before);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_TRUE(f.p.ui_.messages[0].text.startsWith(
            QStringLiteral("That Extended key (or keys) not valid for that function,")));
    }
}

// Between an economy and a consumption unit no factor repeats the
// conversion: it is entered, and the key keeps what it held.
TEST(ConvertKeys, FuelEconomyToConsumptionKeepsTheKeysMemory)
{
    ConvertKeys f;
    f.picks.push_back({"kilometers per liter", "mpg"});
    f.enter(QStringLiteral("1"));
    f.press(Keypad::Convert, 9);
    const double perLiter = 1000 / 1609.344 * 3.785411784; // miles per US gallon in a kilometer per liter
    EXPECT_DOUBLE_EQ(f.x().toDouble(), perLiter);
    f.picks.push_back({"kilometers per liter", "l/100km"});
    f.enter(QStringLiteral("20"));
    f.press(Keypad::Convert, 9, Mod::Alt);
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 5);
    EXPECT_TRUE(f.v.MemReg[2].isEmpty());
    EXPECT_DOUBLE_EQ(f.v.convert.ConvertFactors[9], perLiter);
    EXPECT_EQ(f.v.convert.ConvertTips[9], QStringLiteral(" kilometers per liter to mpg "));
    EXPECT_FALSE(f.v.convert.NoConvertMark);
    f.enter(QStringLiteral("2"));
    f.press(Keypad::Convert, 9);
    EXPECT_DOUBLE_EQ(f.x().toDouble(), 2 * perLiter);
}

} // namespace

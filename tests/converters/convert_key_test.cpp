// The Convert key's stored-factor step, by key and modifier.
#include "converters/conversion.h"
#include "converters/converters.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace vel::test {
namespace {

struct KeyRow {
    const char *name;
    int16_t key;
    int shift;
    bool stored;     // the key holds a factor (key 3: a temperature pair)
    uint8_t result;  // 0 show the converter, 1 show it and copy to register 2, 2 done
    const char *x;   // x afterwards: "XXX", or the number as text
    const char *label;
    int32_t mask;    // ConvertKeyMask afterwards (bits 6 and 9 set before)
    bool tempStored; // TempConvertStored afterwards
};

const KeyRow kKeyRows[] = {
    {"empty key opens its converter", 6, 0, false, 0, "10", "", (1 << 6) | (1 << 9), false},
    {"stored factor repeats", 6, 0, true, 2, "25", "W", (1 << 6) | (1 << 9), false},
    {"Shift clears only its own bit", 6, 1, true, 0, "10", "", 1 << 9, false},
    {"Shift on a key without a bit", 7, 1, false, 0, "10", "", (1 << 6) | (1 << 9), false},
    {"Alt opens even with a factor", 6, 4, true, 1, "10", "", (1 << 6) | (1 << 9), false},
    {"Ctrl", 6, 2, true, 2, "XXX", "", (1 << 6) | (1 << 9), false},
    {"Ctrl+Shift", 6, 3, false, 2, "XXX", "", (1 << 6) | (1 << 9), false},
    {"Shift+Alt", 6, 5, false, 2, "XXX", "", (1 << 6) | (1 << 9), false},
    {"Ctrl+Alt", 6, 6, false, 2, "XXX", "", (1 << 6) | (1 << 9), false},
    {"Ctrl+Shift+Alt", 6, 7, false, 2, "XXX", "", (1 << 6) | (1 << 9), false},
    {"temperature repeats its pair", 3, 0, true, 2, "50", "\xf8" "F", (1 << 6) | (1 << 9), true},
    {"temperature not stored opens", 3, 0, false, 0, "10", "", (1 << 6) | (1 << 9), false},
    {"Shift forgets the temperature", 3, 1, true, 0, "10", "", (1 << 6) | (1 << 9), false},
    {"Alt on the temperature key", 3, 4, true, 2, "XXX", "", (1 << 6) | (1 << 9), true},
    {"Ctrl on the temperature key", 3, 2, true, 2, "XXX", "", (1 << 6) | (1 << 9), true},
    {"Reset forgets the temperature", -1, 0, true, 0, "10", "", (1 << 6) | (1 << 9), false},
};

TEST(ConvertFactorKey, ByKeyAndModifier)
{
    for (const KeyRow &r : kKeyRows) {
        SCOPED_TRACE(r.name);
        FakeHost h;
        ConvertMemory &m = h.state.convert;
        h.load(10, 0, r.shift);
        m.ConvertKeyMask = (1 << 6) | (1 << 9);
        if (r.stored && r.key > 3) {
            m.ConvertFactors[size_t(r.key)] = 2.5;
            m.ConvertLabels[size_t(r.key)] = QStringLiteral("W");
        }
        if (r.stored && r.key <= 3) {
            // Celsius to Fahrenheit, confirmed earlier.
            m.TempConvertStored = true;
            m.SavedTempFrom = conv::Celsius;
            m.SavedTempTo = conv::Fahrenheit;
        }
        int16_t key = r.key;
        EXPECT_EQ(ConvertFactorKey(h, key), r.result);
        EXPECT_EQ(h.state.XReg.toString(), QString::fromLatin1(r.x));
        EXPECT_EQ(h.state.XLabel, QString::fromLatin1(r.label));
        EXPECT_EQ(m.ConvertKeyMask, r.mask);
        EXPECT_EQ(m.TempConvertStored, r.tempStored);
    }
}

// A repeat that no double holds is an overflow, not an infinity on the tape.
TEST(ConvertFactorKey, RepeatThatOverflowsRaises)
{
    FakeHost h;
    h.load(1e300);
    h.state.convert.ConvertFactors[15] = 1e18;
    int16_t key = 15;
    try {
        ConvertFactorKey(h, key);
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
}

// The temperature key repeats by formula, not by a factor.
TEST(ConvertTemp, RepeatsThePairSavedByTheFirstConversion)
{
    FakeHost h;
    ConvertMemory &m = h.state.convert;
    ConverterWindowMemory &w = m.Windows[conv::id::Temperature];
    w.FromUnit[0] = conv::Kelvin;
    w.ToUnit[0] = conv::Celsius;
    h.load(300);
    ConvertTemp(h.state); // the window's OK: nothing stored yet, so the pair is saved
    EXPECT_NEAR(h.x(), 26.85, 1e-12);
    EXPECT_EQ(m.SavedTempFrom, conv::Kelvin);
    m.TempConvertStored = true;
    w.FromUnit[0] = conv::Fahrenheit; // another choice, not confirmed
    h.load(0);
    ConvertTemp(h.state);
    EXPECT_EQ(h.x(), -273.15);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("\xf8" "C"));
    EXPECT_EQ(m.FromUnitName, QStringLiteral("°K"));
}

} // namespace
} // namespace vel::test

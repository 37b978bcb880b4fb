/*
 * Drives the standard keypad's key handlers against a FakeHost loaded with x, y and a shift code.
 * The host records messages, saved display formats, entered values, stored tax rates and tape
 * lines. Each test calls one key on a fresh host and compares what it recorded. runCases does this
 * for tables whose rows must all succeed; other tests collect the VbError number, the message box,
 * or the "XXX" answer to an unserved shift. Expectations are exact doubles unless a row gives a
 * tolerance.
 */
#include "support/fake_host.h"
#include "mathfn/generalkeys.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

using namespace vel;
using vel::test::FakeHost;

namespace {

using Key = std::function<void(Host &)>;

// One successful key press: a name for the failure text, the key and its shift code, the x and y
// loaded, and the expected x, label, push and saved format.
struct KeyCase {
    const char *name;
    Key key;
    int shift;
    double x, y;
    double want;
    const char16_t *label;
    bool pushed = false; // a new entry above x
    int format = -1;     // digits imposed with SaveDisplay, -1 none
    double tol = 0;      // only where the value comes from another library
};

// PowerKey with 0 as its second argument, the form every table here uses;
// PowerOfTwoTakesAPendingEntry is the one call that passes another value.
void PowerNoEntry(Host &h) { PowerKey(h, 0); }

void runCases(const std::vector<KeyCase> &cases)
{
    for (const KeyCase &c : cases) {
        FakeHost h;
        // Each row gets a fresh host, so no shift, label or saved format carries over to the next
        // row.
        h.load(c.x, c.y, c.shift);
        try {
            c.key(h);
        } catch (const VbError &e) {
            // A thrown error fails the row and skips its checks, since x then holds no result of
            // the key.
            ADD_FAILURE() << c.name << " raised " << e.number();
            continue;
        }
        const std::string what = std::string(c.name) + " shift " + std::to_string(c.shift);
        // x must hold a number before it is compared, so a key that left a text answer such as
        // "XXX" fails here with the row's name.
        ASSERT_TRUE(h.state.XReg.isNumber()) << what;
        if (c.tol == 0)
            EXPECT_EQ(h.x(), c.want) << what;
        else
            EXPECT_NEAR(h.x(), c.want, c.tol) << what;
        EXPECT_EQ(h.state.XLabel, QString::fromUtf16(c.label)) << what;
        // entering() tells whether the key pushed a new entry above x (the row's pushed) rather
        // than replacing x.
        EXPECT_EQ(h.calc().entering(), c.pushed) << what;
        // With no format given, the key must not have called SaveDisplay at all; otherwise it must
        // have called it exactly once, with those digits.
        if (c.format < 0)
            EXPECT_TRUE(h.formats.empty()) << what;
        else
            EXPECT_EQ(h.formats, std::vector<int>{c.format}) << what;
        EXPECT_TRUE(h.messages.empty()) << what;
    }
}

} // namespace

TEST(StandardKeys, Constants)
{
    // The keys' pi is this shorter value, not M_PI: shift 0 must give it exactly and shift 6
    // exactly twice it, 6.28318530717958.
    const double p = 3.14159265358979;
    // Every constant is pushed above the loaded 5 rather than replacing it, and each shift code
    // selects a variant with its own label.
    runCases({
        {"pi", PiConstKey, 0, 5, 0, p, u"ã", true},
        {"pi", PiConstKey, 1, 5, 0, 0.318309886183791, u"1/ã", true},
        {"pi", PiConstKey, 2, 5, 0, 9.869604401089338, u"ãý", true},
        {"pi", PiConstKey, 3, 5, 0, 0.10132118364233798, u"1/ãý", true},
        {"pi", PiConstKey, 4, 5, 0, 1.4645918875615227, u"cubeRtã", true},
        {"pi", PiConstKey, 5, 5, 0, 0.682784063255296, u"1/CRã", true},
        {"pi", PiConstKey, 6, 5, 0, 6.28318530717958, u"2ã", true},
        {"pi", PiConstKey, 7, 5, 0, 0.1591549430918955, u"1/2ã", true},
        {"e", EConstKey, 0, 5, 0, 2.718281828459045, u"e", true},
        {"e", EConstKey, 1, 5, 0, 0.36787944117144233, u"1/e", true},
        {"e", EConstKey, 2, 5, 0, 7.3890560989306495, u"eý", true},
        {"e", EConstKey, 3, 5, 0, 0.1353352832366127, u"1/eý", true},
        {"e", EConstKey, 4, 5, 0, 1.6487212707001282, u"ûe", true},
        {"e", EConstKey, 5, 5, 0, 0.6065306597126334, u"1/ûe", true},
        {"root", RootConstKey, 0, 5, 0, 1.4142135623730951, u"û2", true},
        {"root", RootConstKey, 1, 5, 0, 0.7071067811865475, u"1/û2", true},
        {"root", RootConstKey, 2, 5, 0, 1.7320508075688772, u"û3", true},
        {"root", RootConstKey, 3, 5, 0, 0.5773502691896258, u"1/û3", true},
        {"root", RootConstKey, 4, 5, 0, 3.1622776601683795, u"û10", true},
        {"root", RootConstKey, 5, 5, 0, 0.31622776601683794, u"1/û10", true},
        {"rootpi", RootPiConstKey, 0, 5, 0, 1.7724538509055152, u"ûã", true},
        {"rootpi", RootPiConstKey, 1, 5, 0, 0.5641895835477565, u"1/ûã", true},
        {"rootpi", RootPiConstKey, 2, 5, 0, 2.5066282746309994, u"û2ã", true},
        {"rootpi", RootPiConstKey, 3, 5, 0, 0.39894228040143287, u"1/û2ã", true},
        {"rootpi", RootPiConstKey, 4, 5, 0, 1.2533141373154997, u"ûã/2", true},
        {"rootpi", RootPiConstKey, 5, 5, 0, 0.7978845608028657, u"1/ûã/2", true},
    });
}

TEST(StandardKeys, OneAndTwoOperandKeys)
{
    // Here x is the second operand and y the first: 10 percent of 200 is 20, 220 is 10 percent
    // above 200, 2 to the 10th is 1024, and 2 to the 3rd gives 8. For Rnd, x is the places and y
    // the value. At 0 places halves go to the even neighbour (2.5 to 2, 3.5 to 4), and at one
    // place -1.25, exact in binary, goes to -1.2. Int cuts toward zero, Frac keeps the sign, and
    // Floor and Ceil take -2.5 to -3 and -2.
    runCases({
        {"percent", PercentKey, 0, 10, 200, 20, u"x% of y", false, 3},
        {"percent", PercentKey, 1, 220, 200, 10, u"d%", false, 3},
        {"power", PowerNoEntry, 0, 10, 2, 1024, u"y^x", true},
        {"power", PowerNoEntry, 1, 8, 2, std::log(8.0) / std::log(2.0), u"n(y^)"},
        {"power", PowerNoEntry, 2, 10, 0, 1024, u"2^"},
        {"power", PowerNoEntry, 4, 8, 0, std::log(8.0) / std::log(2.0), u"n(2^)"},
        {"wind chill", HeatIndexKey, 0, 5, 20, -15.435721635148337, u"øF", false, 1},
        {"heat index", HeatIndexKey, 1, 90, 50, 94.59694120000006, u"øF"},
        {"Rnd", RoundKey, 0, 0, 2.5, 2, u"Rnd"},
        {"Rnd", RoundKey, 0, 0, 3.5, 4, u"Rnd"},
        {"Rnd", RoundKey, 0, 1, -1.25, -1.2, u"Rnd"},
        {"Rnd", RoundKey, 0, 2, 2.675, 2.67, u"Rnd"}, // 2.675 is stored just below
        {"Int", RoundKey, 1, -2.7, 0, -2, u"Int"},
        {"Frac", RoundKey, 2, -2.75, 0, -0.75, u"Frac"},
        {"Floor", RoundKey, 4, 3, 0, 3, u"Floor"},
        {"Floor", RoundKey, 4, 4, 0, 4, u"Floor"},
        {"Floor", RoundKey, 4, -2, 0, -2, u"Floor"},
        {"Floor", RoundKey, 4, 2.7, 0, 2, u"Floor"},
        {"Floor", RoundKey, 4, -2.5, 0, -3, u"Floor"},
        {"Ceil", RoundKey, 5, 3, 0, 3, u"Ceil"},
        {"Ceil", RoundKey, 5, 2, 0, 2, u"Ceil"},
        {"Ceil", RoundKey, 5, 2.1, 0, 3, u"Ceil"},
        {"Ceil", RoundKey, 5, -2.5, 0, -2, u"Ceil"},
        {"ln+", LnOnePlusKey, 0, 1e-10, 0, 9.999999999500001e-11, u"ln+"},
        {"e-", LnOnePlusKey, 1, 1e-10, 0, 1.00000000005e-10, u"e-"},
        {"ln", LnKey, 0, 1, 0, 0, u"ln(x)"},
        {"e^x", LnKey, 1, 1, 0, 2.718281828459045, u"e^x"},
        {"log", LogKey, 0, 100, 0, 2, u"log(x)"},
        {"10^x", LogKey, 1, 3, 0, 1000, u"10^x"},
    });
}

// Common logarithms and powers of ten take the nearest double, as a user
// checks them: log 1000 is 3 (Log(x) / Log(10) gives 2.9999999999999996) and
// 10^23 is the double 1e23 (the library's pow lands a unit above it).
double keyResult(const Key &key, int shift, double x, double y = 0)
{
    FakeHost h;
    h.load(x, y, shift);
    key(h);
    return h.x();
}

TEST(StandardKeys, PowersOfTenAndTheirLogarithmsAreExact)
{
    for (int n = -300; n <= 300; ++n) {
        // strtod gives the double nearest 10^n, the value a user typing 1e<n> would have. Its log
        // must be n exactly, and both 10^x and 10 y^x of n must give it back.
        const double power = std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
        EXPECT_EQ(keyResult(LogKey, 0, power), n) << "log 1e" << n;
        EXPECT_EQ(keyResult(LogKey, 1, n), power) << "10^" << n;
        EXPECT_EQ(keyResult(PowerNoEntry, 0, n, 10), power) << "10 y^x " << n;
    }
    // Against a reference worked to 300 bits (mpmath), rounded to the nearest double.
    const struct {
        double x, log;
    } logs[] = {
        {2, 0.3010299956639812},
        {3, 0.47712125471966244},
        {0.5, -0.3010299956639812},
        {7, 0.8450980400142568},
        {1234.5678, 3.0915149455092013},
        {6.02214076e23, 23.779750902385114},
        {1.602176634e-19, -18.795289606265015},
        {299792458, 8.476820702927927},
        {9.80665, 0.9915206755772688},
        {2.718281828459045, 0.4342944819032518},
        {123456789, 8.09151497716927},
        {0.0625, -1.2041199826559248},
        {1.0000001, 4.3429446044209946e-08},
    };
    for (const auto &c : logs)
        EXPECT_EQ(keyResult(LogKey, 0, c.x), c.log) << "log " << c.x;
    const struct {
        double x, power;
    } powers[] = {
        {0.5, 3.1622776601683795},
        {2.5, 316.22776601683796},
        {-1.5, 0.03162277660168379},
        {0.3010299956639812, 2.0},
        {0.1, 1.2589254117941673},
        {-0.25, 0.5623413251903491},
        {12.3456, 2216154325959.716},
        {3.7, 5011.872336272725},
        {-7.3, 5.011872336272725e-08},
        {1e-10, 1.0000000002302585},
        {299.5, 3.162277660168379e+299},
        {-299.5, 3.162277660168379e-300},
    };
    // 10^x must land on the nearest double across the range, including 10 to 0.3010299956639812
    // giving exactly 2 and 10 to ±299.5 near the ends.
    for (const auto &c : powers)
        EXPECT_EQ(keyResult(LogKey, 1, c.x), c.power) << "10^" << c.x;
}

TEST(StandardKeys, ArithmeticFaultsRaiseTheProgramsErrors)
{
    // Each row expects the VbError number the key throws. x and y are loaded as in the other
    // tables, so (-8)^0.5 is y = -8 with x = 0.5, and Rnd with x = -1 asks for negative places.
    struct Case {
        const char *name;
        Key key;
        int shift;
        double x, y;
        int err;
    } cases[] = {
        {"(-8)^0.5", PowerNoEntry, 0, 0.5, -8, 5}, {"0^-1", PowerNoEntry, 0, -1, 0, 5},
        {"10^400", PowerNoEntry, 0, 400, 10, 6},    {"n(1^)", PowerNoEntry, 1, 5, 1, 11},
        {"n(y^) of 0", PowerNoEntry, 1, 0, 2, 5},   {"n(2^) of -1", PowerNoEntry, 4, -1, 0, 5},
        {"2^2000", PowerNoEntry, 2, 2000, 0, 6},    {"d% of 0", PercentKey, 1, 5, 0, 11},
        {"ln 0", LnKey, 0, 0, 0, 5},                {"e^710", LnKey, 1, 710, 0, 6},
        {"log 0", LogKey, 0, 0, 0, 5},              {"10^309", LogKey, 1, 309, 0, 6},
        {"e-(710)", LnOnePlusKey, 1, 710, 0, 6},    {"Rnd to -1 places", RoundKey, 0, -1, 2.5, 5},
        {"wind chill, negative wind", HeatIndexKey, 0, 5, -20, 5},
        {"x% of y overflow", PercentKey, 0, 1e300, 1e300, 6},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x, c.y, c.shift);
        // Stays 0 when nothing is thrown, so a key that returns normally fails its row.
        int err = 0;
        try {
            c.key(h);
        } catch (const VbError &e) {
            err = e.number();
        }
        EXPECT_EQ(err, c.err) << c.name;
    }
}

TEST(StandardKeys, LogarithmsOfNegativeNumbersAreAnsweredWithAMessage)
{
    struct Case {
        Key key;
        double x;
        const char *text;
        const char *xAfter;
        const char *label;
    } cases[] = {
        {LnKey, -1, "Positive numbers only!", "ZZZ", ""},
        {LogKey, -1, "Positive numbers only!", "0", "No Data!"},
        {LnOnePlusKey, -1, "Enter a number > -1!", "ZZZ", ""},
    };
    // Negative logarithms are answered with a Logs message instead of a throw. ln and ln+ leave
    // "ZZZ" in x with an empty label, while log leaves 0 labelled "No Data!".
    for (const Case &c : cases) {
        FakeHost h;
        h.load(c.x);
        c.key(h);
        ASSERT_EQ(h.messages.size(), 1u) << c.text;
        EXPECT_EQ(h.messages[0].text, QLatin1String(c.text));
        EXPECT_EQ(h.messages[0].title, QStringLiteral("Logs"));
        EXPECT_EQ(h.messages[0].icon(), Mb::Critical);
        EXPECT_TRUE(h.state.XReg.is(c.xAfter)) << c.text;
        EXPECT_EQ(h.state.XLabel, QLatin1String(c.label)) << c.text;
    }
}

// Modifier combinations a key does not serve give "XXX" and change nothing else.
TEST(StandardKeys, UnservedModifiersGiveXXX)
{
    struct Served {
        const char *name;
        Key key;
        std::vector<int> shifts;
    } keys[] = {
        {"pi", PiConstKey, {0, 1, 2, 3, 4, 5, 6, 7}}, {"e", EConstKey, {0, 1, 2, 3, 4, 5}},
        {"root", RootConstKey, {0, 1, 2, 3, 4, 5}},   {"rootpi", RootPiConstKey, {0, 1, 2, 3, 4, 5}},
        {"percent", PercentKey, {0, 1, 2}},           {"power", PowerNoEntry, {0, 1, 2, 4}},
        {"heat", HeatIndexKey, {0, 1}},               {"round", RoundKey, {0, 1, 2, 4, 5}},
        {"ln+", LnOnePlusKey, {0, 1}},                {"ln", LnKey, {0, 1}},
        {"log", LogKey, {0, 1}},                      {"tax", SalesTaxKey, {0, 1, 2}},
    };
    for (const Served &k : keys)
        for (int s = 0; s < 8; ++s) {
            if (std::find(k.shifts.begin(), k.shifts.end(), s) != k.shifts.end())
                continue;
            FakeHost h;
            h.load(2, 3, s);
            h.state.XLabel = QStringLiteral("kept");
            k.key(h);
            EXPECT_TRUE(h.state.XReg.is("XXX")) << k.name << " shift " << s;
            EXPECT_EQ(h.state.XLabel, QStringLiteral("kept")) << k.name << " shift " << s;
            // The stack keeps the depth load gave it, so nothing was pushed or dropped, and no
            // display format was saved.
            EXPECT_EQ(h.engine.depth(), 3) << k.name << " shift " << s;
            EXPECT_FALSE(h.state.DisplaySaved) << k.name << " shift " << s;
            EXPECT_TRUE(h.messages.empty() && h.entered.empty() && h.taxRates.empty()) << k.name;
        }
}

TEST(StandardKeys, PowerOfTwoTakesAPendingEntry)
{
    FakeHost h;
    h.load(3, 0, 2);
    // With shift 2, a 5 typed before the key is the exponent instead of the loaded 3, so the
    // result is 2^5 = 32.
    h.typeKeys(QStringLiteral("5")); // typed before the key: its operand
    PowerKey(h, 5);
    EXPECT_EQ(h.x(), 32);
}

TEST(SalesTax, TaxIsEnteredThenTheTotalReplacesTheSubtotal)
{
    FakeHost h;
    h.state.settings.TaxRate = 7.25;
    h.load(100);
    // With shift 0 the tax is first entered as its own value, labelled "tax" and kept from
    // automatic formatting, then added to the subtotal: 100 at 7.25% gives 7.25 tax and a 107.25
    // total that replaces x.
    SalesTaxKey(h);
    ASSERT_EQ(h.entered.size(), 1u);
    EXPECT_EQ(h.entered[0].x, Value(7.25));
    EXPECT_EQ(h.entered[0].label, QStringLiteral("tax"));
    EXPECT_TRUE(h.entered[0].noAutoFormat);
    // NoAutoFormat is set only on the entered tax and is false again afterwards.
    EXPECT_FALSE(h.state.NoAutoFormat);
    EXPECT_EQ(h.formats, std::vector<int>{2});
    EXPECT_EQ(h.x(), 107.25);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("Total"));
    EXPECT_EQ(h.engine.stack().lastX, Value(7.25));
    EXPECT_EQ(h.engine.depth(), 3); // pushed, then lowered: the total replaces x
    EXPECT_TRUE(h.taxRates.empty());

    // Shift 1 only shows the stored rate in x, whatever x held.
    h.load(1.5, 0, 1);
    SalesTaxKey(h);
    EXPECT_EQ(h.x(), 7.25);
    EXPECT_EQ(h.state.XLabel, QStringLiteral("Rate(%)"));
}

TEST(SalesTax, NewRateIsKeptAndStoredWhole)
{
    struct Case {
        double rate;
        const char *stored;
    } cases[] = {{7.25, "7.25"}, {12.75, "12.75"}, {8.875, "8.875"}, {0, "0"}};
    for (const Case &c : cases) {
        FakeHost h;
        // Shift 2 takes x as the new rate, keeps it in settings, hands its decimal text to the
        // host to store, and enters it again as x.
        h.load(c.rate, 0, 2);
        SalesTaxKey(h);
        EXPECT_EQ(h.state.settings.TaxRate, c.rate);
        EXPECT_EQ(h.taxRates, std::vector<QString>{QLatin1String(c.stored)});
        EXPECT_EQ(h.x(), c.rate); // x is entered again
        EXPECT_EQ(h.state.XLabel, QStringLiteral("Rate(%)"));
        EXPECT_TRUE(h.messages.empty());
    }
}

TEST(SalesTax, RateOfAHundredOrMoreIsRefused)
{
    FakeHost h;
    h.state.settings.TaxRate = 7.75;
    h.load(100, 0, 2);
    SalesTaxKey(h);
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("Tax Rate must be less than 100!"));
    EXPECT_EQ(h.messages[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(h.state.settings.TaxRate, 7.75);
    EXPECT_TRUE(h.taxRates.empty());
    EXPECT_EQ(h.state.XLabel, QStringLiteral("Error!"));
}

TEST(SalesTax, RateTheFileCannotHoldWholeIsRefusedNotCut)
{
    // Negative rates, 12.345 and 8.8751 are refused with a critical message, keeping the old rate
    // and storing nothing. The accepted 8.875 in the previous test shows that three decimals alone
    // do not cause a refusal.
    for (double rate : {-12.25, -1.0, 12.345, 8.8751}) {
        FakeHost h;
        h.state.settings.TaxRate = 7.75;
        h.load(rate, 0, 2);
        SalesTaxKey(h);
        ASSERT_EQ(h.messages.size(), 1u) << rate;
        EXPECT_EQ(h.messages[0].icon(), Mb::Critical);
        EXPECT_EQ(h.state.settings.TaxRate, 7.75) << rate;
        EXPECT_TRUE(h.taxRates.empty()) << rate;
    }
}

// A key's extra result is written on the tape as the main window writes it,
// without the window: label on the left, the number right-aligned in FIX.
TEST(StandardKeys, PercentPlusMinusWritesItsTapeLine)
{
    FakeHost h;
    // Ctrl with x = 10 and y = 200 adds 10% to 200. The tape line has the label on the left and
    // 220.00 right-aligned, 23 characters in all.
    h.load(10, 200, Mod::Ctrl);
    PercentKey(h);
    ASSERT_EQ(h.tape.count(), 1);
    EXPECT_EQ(h.tape.line(0), QStringLiteral("+%               220.00"));
    EXPECT_EQ(h.tape.line(0).size(), 23);
}

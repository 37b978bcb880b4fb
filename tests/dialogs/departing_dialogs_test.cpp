// The dialogs that follow the frame only in part: the resonant circuits, the
// ladder network, the C core, flux density, the inductance factor and the
// temperature coefficient, driven through their frames.
#include "support/unit_bits.h"
#include "dialogs/calcspecs.h"
#include "dialogs/departingframes.h"
#include "dialogs/frame_fixture.h"
#include "converters/listtables.h"
#include "platform/numtext.h"

#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace vel::test {
namespace {

// The unit word, modifier state and pre-filled x are set before makeCalcFrame, so the frame reads
// them at prepare and Form_Activate.
struct Dialog {
    DialogTestHost host;
    VarPub &v = host.state;
    std::unique_ptr<CalcFrame> frame;

    explicit Dialog(const CalcDialogSpec &spec, int32_t units = 0, uint8_t state = 0, Value x = Value())
    {
        // Through the pointer-to-member, the unit bits go to whichever settings word the spec
        // names.
        v.settings.*spec.units.word = units;
        host.resolve(spec.units.family);
        v.dialog.DialogState = state;
        v.dialog.DialogResult1 = x;
        // With two digits, the ladder list shows values such as "1.00e+03".
        v.DisplayDigits = 2;
        frame = makeCalcFrame(spec, host);
        frame->prepare();
        frame->Form_Activate();
    }
    CalcFrame &operator*() { return *frame; }
    CalcFrame *operator->() { return frame.get(); }
    // The labels come back in hand-back order. They pile up across clicks until host.entered is
    // cleared.
    std::vector<QString> labels() const
    {
        std::vector<QString> l;
        for (const Entered &e : host.entered)
            l.push_back(e.label);
        return l;
    }
    // These are the handed-back values as doubles, in the same order as labels().
    std::vector<double> values() const
    {
        std::vector<double> l;
        for (const Entered &e : host.entered)
            l.push_back(e.x.toDouble());
        return l;
    }
};

const int32_t kResonance = bits({1, 6, 10, 12}); // Ohms, µF, mH, Hz
const QString kMu = QString(QChar(0xE6));
const QString kOmega = QString(QChar(0xEA));
const QString kDeg = QStringLiteral("(\xf8)"); // the tape's degree sign

TEST(SeriesResonance, AnswersLabelsAndTheFrequencyMode)
{
    Dialog d(seriesResSpec(), kResonance);
    // The row starts with the marker text that stands for "no Rp".
    EXPECT_EQ(d->row(3).text, QStringLiteral("1.24E+100"));
    EXPECT_EQ(d->takeFocus().index, 3); // Enter there keeps "no Rp"
    enterRow(*d, 0, QStringLiteral("10"));
    enterRow(*d, 1, QStringLiteral("1"));
    enterRow(*d, 2, QStringLiteral("1"));
    // The expected Fr is 1/(2 pi sqrt(LC)) with L 1 mH and C 1 µF: 1/(2 pi × 3.1623e-5) = 5032.92
    // Hz. Qo is sqrt(L/C)/R = 31.623/10, and Zin equals R, 10 ohms.
    EXPECT_NEAR(d->row(4).value.number(), 5032.92, 0.01);
    EXPECT_EQ(d->row(5).name, QStringLiteral("Qo"));
    EXPECT_NEAR(d->row(5).value.number(), 3.1623, 1e-4);
    EXPECT_NEAR(d->row(6).value.number(), 10, 1e-6);
    EXPECT_EQ(d->columnHeading(), QStringLiteral("Clear/ Use"));
    d->cmdXreg_Click();
    // There are six labels because the marker left no Rp to hand back.
    const std::vector<QString> resonance = {"Ohms", kMu + "F", "mH", "Fr(Hz)", "(Qo)", "Zin(" + kOmega + ")"};
    EXPECT_EQ(d.labels(), resonance);

    // The frequency row, given 4000 Hz: below Fr, a negative angle.
    d->selectCalc(4);
    // While the frequency row is chosen, row 0's calc control is hidden.
    EXPECT_FALSE(d->row(0).calcVisible);
    enterRow(*d, 4, QStringLiteral("4000"));
    EXPECT_EQ(d->row(5).name, QStringLiteral("Angle"));
    EXPECT_EQ(d->row(6).name, QStringLiteral("Zf"));
    EXPECT_EQ(d->row(5).unit, QStringLiteral("Deg"));
    // Below resonance a series circuit is capacitive, so its impedance angle is negative.
    EXPECT_LT(d->row(5).value.number(), 0);
    // Clearing the record lets the next hand-back's labels be compared alone.
    d.host.entered.clear();
    d->cmdXreg_Click();
    // In frequency mode, Fr becomes Fz and Qo gives way to the angle.
    const std::vector<QString> atFrequency = {"Ohms", kMu + "F", "mH", "Fz(Hz)", kDeg, "Zf(" + kOmega + ")"};
    EXPECT_EQ(d.labels(), atFrequency);
}

TEST(SeriesResonance, RpComponentsMissingAndTheImpedanceInOhms)
{
    Dialog d(seriesResSpec(), bits({2, 6, 10, 12})); // kiloOhms
    // Enter (key 13) on an empty Rs row posts the missing-parameter message.
    d->typeInRow(0, 13);
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, QStringLiteral("Rs is required!"));
    EXPECT_EQ(d.host.messages[0].title, QStringLiteral("Missing Parameter!"));
    enterRow(*d, 0, QStringLiteral("0.01")); // 10 ohms
    typeInto(*d, 3, QStringLiteral("1")); // typed over the marker
    EXPECT_EQ(d->row(3).text, QStringLiteral("1"));
    // Appending "000" makes the row read 1000 before Enter takes it.
    typeInto(*d, 3, QStringLiteral("000"));
    d->typeInRow(3, 13);
    enterRow(*d, 1, QStringLiteral("1"));
    enterRow(*d, 2, QStringLiteral("1"));
    // Zin is in ohms whatever the resistance unit, and says so.
    EXPECT_EQ(d->row(6).unit, QStringLiteral("Ohms"));
    // The expectation 1000 × 10 / 1010 is 10 and 1000 combined in parallel.
    EXPECT_NEAR(d->row(6).value.number(), 1000.0 * 10 / 1010, 1e-3);
    d->cmdXreg_Click();
    ASSERT_EQ(d.host.entered.size(), 7u);
    EXPECT_EQ(d.values()[3], 1000);
    EXPECT_EQ(d.labels()[3], QStringLiteral("Ohms"));
    EXPECT_EQ(d.labels()[6], "Zin(" + kOmega + ")");

    // Rp chosen again solves at once with Rs, C and L kept.
    const double fr = d->row(4).value.number();
    d->selectCalc(3);
    enterRow(*d, 3, QStringLiteral("500"));
    // Rs, C and L are kept, so Fr does not change when Rp is solved again.
    EXPECT_NEAR(d->row(4).value.number(), fr, 1e-6);
    EXPECT_TRUE(d->row(6).value.number() < 500);
}

TEST(SeriesResonance, TheNoRpMarkerInACommaLocale)
{
    // The constructor switches to a comma decimal locale. The destructor restores the dot, even
    // when an ASSERT leaves the test early.
    struct Comma {
        Comma() { setNumLocale({QLatin1Char(','), QLatin1Char('.')}); }
        ~Comma() { setNumLocale({QLatin1Char('.'), QLatin1Char(',')}); }
    } comma;
    Dialog d(seriesResSpec(), kResonance);
    // 44 is the character code of the comma.
    d.v.DecimalSep = 44;
    d->typeInRow(3, 13); // the marker, accepted as "no Rp"
    enterRow(*d, 0, QStringLiteral("10"));
    enterRow(*d, 1, QStringLiteral("1"));
    enterRow(*d, 2, QStringLiteral("1"));
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_NEAR(d->row(6).value.number(), 10, 1e-6);
    d->cmdXreg_Click();
    // Six entries: the marker was read as no Rp, so there is none to hand back.
    EXPECT_EQ(d.host.entered.size(), 6u);
}

TEST(ParallelResonance, AnswersLabelsAndTheFrequencyMode)
{
    Dialog d(paraResSpec(), kResonance);
    enterRow(*d, 0, QStringLiteral("10"));
    enterRow(*d, 1, QStringLiteral("1"));
    // Enter on the empty C row reports it, and focus stays there.
    d->typeInRow(2, 13);
    EXPECT_EQ(d.host.messages.back().text, QStringLiteral("C is required!"));
    EXPECT_EQ(d->takeFocus().index, 2);
    enterRow(*d, 2, QStringLiteral("1"));
    EXPECT_NEAR(d->row(3).value.number(), 5032.92, 0.01);
    // 4774.65 is 5032.92 × sqrt(1 − R²C/L), that is 5032.92 × sqrt(1 − 100 × 1e-6 / 1e-3) =
    // 5032.92 × sqrt(0.9).
    EXPECT_NEAR(d->row(4).value.number(), 4774.65, 0.01);
    EXPECT_NEAR(d->row(5).value.number(), 3.1623, 1e-4);
    d->cmdXreg_Click();
    d->cmdXreg_Click(); // twice: the same values again
    const std::vector<QString> once = {"Ohms", "mH", kMu + "F", "Fn(Hz)", "Fr(Hz)", "(Qo)", kDeg, "Zin(" + kOmega + ")"};
    std::vector<QString> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // Two clicks hand back the same eight labels twice.
    EXPECT_EQ(d.labels(), twice);

    d.host.entered.clear();
    d->selectCalc(3);
    EXPECT_EQ(d->row(3).name, QStringLiteral("Fz"));
    // In frequency mode, row 3 is renamed Fz and row 4 is hidden.
    EXPECT_FALSE(d->row(4).visible);
    enterRow(*d, 3, QStringLiteral("4000"));
    EXPECT_EQ(d->row(7).name, QStringLiteral("Zf"));
    d->cmdXreg_Click();
    const std::vector<QString> atFrequency = {"Ohms", "mH", kMu + "F", "Fz(Hz)", "(Qo)", kDeg, "Zin(" + kOmega + ")"};
    EXPECT_EQ(d.labels(), atFrequency);
    // Index 4 holds Qo, kept from the last resonance solve.
    EXPECT_NEAR(d.values()[4], 3.1623, 1e-4); // the last resonance Qo
}

TEST(ResonanceUnits, OneChoiceShowsInEveryDialogOfTheFamily)
{
    // Bits 20 and 31 lie outside the low 16 bits, so a unit click must leave them untouched.
    Dialog series(seriesResSpec(), kResonance | bits({20, 31}));
    series->unitOption_Click(3, 1); // kilohertz
    const int32_t word = series.v.settings.UnitsPW_1;
    // Option 1 of group 3 moves the frequency bit from 12 to 13, and the other low bits stay.
    EXPECT_EQ(word & range(0, 15), bits({1, 6, 10, 13}));
    EXPECT_EQ(word & ~range(0, 15), bits({20, 31}));
    EXPECT_EQ(series.v.units.ResFreqLabel, QStringLiteral("KHz"));
    EXPECT_EQ(series->row(4).unit, QStringLiteral("kHz"));
    // Each dialog of the family, built from the same word, shows the same option selected in group
    // 3.
    for (const CalcDialogSpec *spec : {&paraResSpec(), &ladderSpec(), &resFreqSpec()}) {
        Dialog other(*spec, word);
        EXPECT_EQ(other->groupSelection(3), 1) << spec->objectName;
    }
}

TEST(Ladder, ElementByElementWithItsList)
{
    // Shift with x 1000 pre-fills the frequency row and opens the element rows.
    Dialog d(ladderSpec(), kResonance, Mod::Shift, Value(1000.0)); // Shift: the frequency
    EXPECT_EQ(d->row(0).accepted, QStringLiteral("1000"));
    EXPECT_TRUE(d->row(1).visible);
    EXPECT_EQ(d->takeFocus().index, 1);
    enterRow(*d, 1, QStringLiteral("100"));
    enterRow(*d, 6, QStringLiteral("1"));
    // Rp 100 then Cs 1 µF in series at 1000 Hz give Xc = 159.155 ohms. So |Z| = sqrt(100² +
    // 159.155²) = 187.96 and the angle is −atan(159.155/100) = −57.858 degrees.
    EXPECT_NEAR(d->row(7).value.number(), 187.96, 0.01);
    EXPECT_NEAR(d->row(8).value.number(), -57.858, 1e-3);
    EXPECT_EQ(d->row(7).unit, QStringLiteral("Ohms"));
    const std::vector<QString> lines = {"Fr 1.00e+03", "Rp 1.00e+02", "Cs 1.00e+00"};
    EXPECT_EQ(d->list(), lines);
    // A negative inductance is taken and listed with its sign next to the name.
    enterRow(*d, 4, QStringLiteral("-0.5"));
    EXPECT_EQ(d->list().back(), QStringLiteral("Ls-5.00e-01"));
    d->cmdXreg_Click();
    // After Fr and the first element, each element hands back its value, angle and Zin.
    const std::vector<QString> labels = {"Fr", "Rp", kDeg, "Zin(" + kOmega + ")", "Cs", kDeg,
                                         "Zin(" + kOmega + ")", "Ls", kDeg, "Zin(" + kOmega + ")"};
    EXPECT_EQ(d.labels(), labels);
    EXPECT_EQ(d.values()[4], 1);
}

TEST(Ladder, RefusedElementsChangeNothing)
{
    Dialog d(ladderSpec(), kResonance);
    enterRow(*d, 0, QStringLiteral("1000"));
    // A series element first: the solver's message, nothing listed.
    enterRow(*d, 2, QStringLiteral("5"));
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, QStringLiteral("First element must be parallel!"));
    EXPECT_EQ(d->list().size(), 1u);
    EXPECT_TRUE(d->row(7).text.isEmpty());
    // Zero is no element.
    enterRow(*d, 1, QStringLiteral("0"));
    EXPECT_EQ(d.host.messages.back().title, QStringLiteral("Invalid Entry!"));
    EXPECT_EQ(d->list().size(), 1u);
    // An element typed with more digits than the list shows.
    enterRow(*d, 1, QStringLiteral("123.456"));
    // Parallel L and C at resonance cancel: refused, nothing added.
    enterRow(*d, 3, QStringLiteral("1"));
    const QString zin = d->row(7).text;
    // This is omega = 2 pi f for 1000 Hz, with pi to 15 digits.
    const double w = 6.28318530717958 * 1000;
    // C = 1/(omega² L), with L = 1 mH, in farads times 1e6 to get µF, about 25.33 µF.
    const double c = 1 / (w * w * 0.001) * 1e6; // µF, at resonance with 1 mH
    d.host.messages.clear();
    // Seventeen significant digits make the text round-trip to the same double.
    d->setRowText(5, QString::number(c, 'g', 17));
    d->typeInRow(5, 13);
    EXPECT_TRUE(d.host.messages.empty()); // G of the resistor keeps |Y| above 0
    d->cmdXreg_Click();
    // The hand-back keeps every typed digit, even though the list shows only two decimals.
    EXPECT_EQ(d.values()[1], 123.456);
    EXPECT_FALSE(zin.isEmpty());

    // Without a resistor, the same C leaves nothing to keep |Y| from zero.
    Dialog cancel(ladderSpec(), kResonance);
    enterRow(*cancel, 0, QStringLiteral("1000"));
    enterRow(*cancel, 3, QStringLiteral("1"));
    cancel->setRowText(5, QString::number(c, 'g', 17));
    cancel->typeInRow(5, 13);
    ASSERT_EQ(cancel.host.messages.size(), 1u);
    EXPECT_TRUE(cancel.host.messages[0].text.startsWith(QStringLiteral("Zin would be infinite: this Cp cancels")));
    // The list still holds only Fr and the inductor.
    EXPECT_EQ(cancel->list().size(), 2u);
    // A unit change empties the ladder and returns to the frequency.
    cancel->unitOption_Click(0, 2);
    EXPECT_TRUE(cancel->list().empty());
    EXPECT_FALSE(cancel->row(1).visible);
    EXPECT_TRUE(cancel->row(0).enabled);
}

TEST(FluxDensity, SineSquareAndTheTurnsRow)
{
    // The expected Bm is 1e8 × 100 / (k × 50 × 2 × 60), with k 4.44 for bit 21 (375375) and 4 for
    // bit 22 (416667).
    for (const auto &[wave, bm] : {std::pair{21, 375375.0}, std::pair{22, 416667.0}}) {
        Dialog d(bmSpec(), bits({11, 15, 19, wave}));
        enterRow(*d, 1, QStringLiteral("100"));
        enterRow(*d, 2, QStringLiteral("50"));
        enterRow(*d, 3, QStringLiteral("2"));
        enterRow(*d, 4, QStringLiteral("60"));
        EXPECT_NEAR(d->row(0).value.number(), bm, 1);
    }
    Dialog d(bmSpec(), bits({11, 15, 19, 21}));
    for (const auto &[row, text] : {std::pair{0, "1000"}, std::pair{1, "10"}, std::pair{3, "3"}, std::pair{4, "50"}})
        enterRow(*d, row, QLatin1String(text));
    // Bm 1000, E 10, row 3 at 3 and 50 Hz give turns = 1e9/666000 = 1501.5015….
    const double n = 1e8 * 10 / (4.44 * 1000 * 3 * 50);
    // The shown text is 1501.5, while the hand-back keeps the unrounded 1501.5015.
    EXPECT_EQ(d->row(2).text, QStringLiteral("1501.5"));
    d->cmdXreg_Click();
    EXPECT_NEAR(d.values().back(), n, 1e-3); // entered unrounded
    EXPECT_EQ(d.labels().back(), QStringLiteral("turns"));

    // Calc for E: the chosen row stays closed; Enter moves to open rows only.
    d->selectCalc(1);
    EXPECT_FALSE(d->row(1).enabled);
    // Draining the pending focus request leaves only the one caused by the next Enter.
    d->takeFocus();
    d->typeInRow(0, 13);
    const FocusRequest f = d->takeFocus();
    // Any request other than a row request counts as not row 1.
    EXPECT_NE(f.kind == FocusRequest::Row ? f.index : -1, 1);
    for (int row : {0, 2, 3, 4})
        d->typeInRow(row, 13);
    // E is solved back to the 10 it had.
    EXPECT_NEAR(d->row(1).value.number(), 10, 1e-3);
}

TEST(InductanceFactor, OneAnswerInTheEmptyRow)
{
    Dialog d(lvsLoSpec(), bits({20, 23})); // µH, µH per 100 turns
    EXPECT_EQ(d->row(0).unit, QStringLiteral("µH/100"));
    enterRow(*d, 1, QStringLiteral("250"));
    enterRow(*d, 0, QStringLiteral("10"));
    // n = 100 × sqrt(L/Lo) = 100 × sqrt(250/10) = 500.
    EXPECT_EQ(d->row(2).text, QStringLiteral("500"));
    d->cmdXreg_Click();
    const std::vector<QString> labels = {kMu + "H/100", kMu + "H", "turns"};
    EXPECT_EQ(d.labels(), labels);
    // F1 does nothing while an answer is shown.
    d->F1();
    EXPECT_TRUE(d.host.helpShown().empty());
    // Kept n, a new L solves Lo again.
    d->selectCalc(2);
    enterRow(*d, 1, QStringLiteral("1000"));
    // The kept n is 500, so Lo = 1000 / (500/100)² = 40.
    EXPECT_NEAR(d->row(0).value.number(), 40, 1e-4);
}

TEST(Ccore, FiguresAtFullPrecisionAndSmallOnesShown)
{
    // Ctrl with x 2.5 pre-fills row 1, and focus starts on row 0.
    Dialog d(ccoreSpec(), bits({0, 4, 10, 11, 16}), Mod::Ctrl, Value(2.5)); // mm, m², ...
    d.v.DisplayDigits = 5;
    EXPECT_EQ(d->row(1).accepted, QStringLiteral("2.5"));
    EXPECT_EQ(d->takeFocus().index, 0);
    // Of "1e-", only "1" stays in the row. Escape (27) follows, then Enter on row 2 with row 0
    // empty names the missing dimension.
    typeInto(*d, 0, QStringLiteral("1e-"));
    EXPECT_EQ(d->row(0).text, QStringLiteral("1"));
    d->typeInRow(0, 27);
    d->typeInRow(2, 13);
    EXPECT_EQ(d.host.messages.back().text, QStringLiteral("Dimension \"F\" is required"));
    enterRow(*d, 0, QStringLiteral("40"));
    enterRow(*d, 2, QStringLiteral("50"));
    enterRow(*d, 3, QStringLiteral("30"));
    // Entering rows leaves the display-digit setting at 5.
    EXPECT_EQ(d.v.DisplayDigits, 5);
    // Ae = 40 mm x 2.5 mm = 1e-4 m²: shown, not "0.000".
    EXPECT_NEAR(d->row(4).value.number(), 1e-4, 1e-9);
    EXPECT_NE(d->row(4).text, QStringLiteral("0"));
    EXPECT_EQ(d->row(4).unit, QStringLiteral("m²"));
    EXPECT_EQ(d->row(5).unit, QStringLiteral("m"));
    d->cmdXreg_Click();
    ASSERT_EQ(d.host.entered.size(), 9u);
    EXPECT_NEAR(d.values()[4], 1e-4, 1e-9);
    EXPECT_EQ(d.labels()[4], QStringLiteral("m\xfd"));
    // Use for G: a new G gives five new figures at once.
    const double le = d->row(5).value.number();
    d->selectCalc(3);
    EXPECT_FALSE(d->row(4).visible);
    enterRow(*d, 3, QStringLiteral("40"));
    // A G 10 mm longer adds 0.02 m, twice the 10 mm, to row 5.
    EXPECT_NEAR(d->row(5).value.number(), le + 0.02, 1e-6);
}

// The answer rows stay hidden (the C core's and the ladder's answers also
// closed to typing) until answered, at opening and again after Clear.
TEST(HiddenUntilAnswered, AtOpeningAndAfterClear)
{
    // hiddenFrom is the first hidden row. closedFrom is the first row closed to typing, or −1 for
    // none.
    struct Case {
        const CalcDialogSpec *spec;
        int hiddenFrom, closedFrom;
    };
    for (const Case &c : {Case{&ccoreSpec(), 4, 4}, Case{&seriesResSpec(), 4, -1}, Case{&paraResSpec(), 3, -1},
                          Case{&ladderSpec(), 1, 7}}) {
        Dialog d(*c.spec, kResonance);
        // The same check runs at opening and again after Clear.
        for (int pass = 0; pass < 2; ++pass) {
            for (int j = 0; j < d->rowCount(); ++j) {
                EXPECT_EQ(d->row(j).visible, j < c.hiddenFrom) << c.spec->objectName << " row " << j << " pass " << pass;
                EXPECT_EQ(d->row(j).enabled, c.closedFrom < 0 || j < c.closedFrom)
                    << c.spec->objectName << " row " << j << " pass " << pass;
            }
            d->Clear();
        }
    }
}

TEST(TemperatureCoefficient, SolvesSignsAndTypicalValues)
{
    Dialog d(rtSpec());
    EXPECT_EQ(d->cmdDefault().caption, QStringLiteral("&Clear"));
    for (const auto &[row, text] : {std::pair{0, "0.00393"}, std::pair{1, "100"}, std::pair{3, "20"}, std::pair{4, "70"}})
        enterRow(*d, row, QLatin1String(text));
    // R2 = R1 (1 + alpha (T2 − T1)) = 100 × (1 + 0.00393 × 50) = 119.65.
    EXPECT_NEAR(d->row(2).value.number(), 119.65, 1e-3);
    EXPECT_TRUE(d->row(2).text.startsWith(QStringLiteral("119.65")));

    // T2 shown to two decimals, entered whole, labelled in the tape's font.
    d->selectCalc(4);
    d->setRowText(2, QStringLiteral("120"));
    d->typeInRow(2, 13); // the first row entered again solves
    // The expected T2 uses alpha in single precision: 20 + 20 / (0.00393f × 100), about 70.89.
    const double t2 = 20 + 20 / (0.00393f * 100.0);
    // The shown T2 is rounded half-even to two decimals.
    EXPECT_EQ(d->row(4).text, numToText(roundHalfEven(t2, 2)));
    d->cmdXreg_Click();
    EXPECT_NEAR(d.values().back(), t2, 1e-4);
    const std::vector<QString> labels = {QStringLiteral("\xe0"), kOmega, kOmega, QStringLiteral("\xf8" "C"), QStringLiteral("\xf8" "C")};
    EXPECT_EQ(d.labels(), labels);

    // A row reached with text starts afresh.
    d->cmdDefault_Click();
    typeInto(*d, 1, QStringLiteral("5"));
    d->rowFocused(1);
    // Focusing a row that already holds text empties it.
    EXPECT_TRUE(d->row(1).text.isEmpty());

    // A leading minus, and "\" negating a number; a row without one stays.
    d->cmdDefault_Click();
    typeInto(*d, 3, QStringLiteral("-12.5\\"));
    EXPECT_EQ(d->row(3).text, QStringLiteral("12.5"));
    typeInto(*d, 4, QStringLiteral("\\"));
    EXPECT_TRUE(d->row(4).text.isEmpty());

    // The copper box refers alpha to 20 degrees C; Clear unticks it.
    const auto alpha = [&] {
        for (const auto &[row, text] : {std::pair{1, "100"}, std::pair{3, "0"}, std::pair{2, "110"}, std::pair{4, "25"}})
            enterRow(*d, row, QLatin1String(text));
        return d->row(0).value.toDouble();
    };
    d->cmdDefault_Click();
    d->check_Click(true);
    EXPECT_TRUE(d->checked());
    EXPECT_NEAR(alpha(), 0.0037037, 1e-7);
    d->cmdDefault_Click();
    EXPECT_FALSE(d->checked());
    EXPECT_NEAR(alpha(), 0.004, 1e-8);
}

TEST(TemperatureCoefficient, TypicalValueFromTheTable)
{
    Dialog d(rtSpec());
    auto *rt = dynamic_cast<TypicalValuesFrame *>(d.frame.get());
    ASSERT_NE(rt, nullptr);
    std::vector<int16_t> modes;
    QString pick; // empty: cancelled
    // The stub records each table mode. It returns nothing, which counts as a cancel, while pick
    // is empty.
    rt->showTable = [&](DialogHost &, int16_t mode) -> std::optional<TableChoice> {
        modes.push_back(mode);
        if (pick.isEmpty())
            return std::nullopt;
        return TableChoice{Value(pick), QStringLiteral("\u00e0")};
    };
    rt->pressExtra();
    EXPECT_TRUE(d->row(0).text.isEmpty()); // cancelled: nothing changes
    EXPECT_TRUE(d->extraEnabled());
    pick = QStringLiteral("0.00393");
    rt->pressExtra();
    // Both presses open the table in mode 0.
    EXPECT_EQ(modes, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(d->row(0).accepted, QStringLiteral("0.00393")); // entered at once
    EXPECT_EQ(d->takeFocus().index, 1);
    // The extra button stays disabled while alpha holds a value, until Clear empties the row.
    EXPECT_FALSE(d->extraEnabled());
    EXPECT_EQ(d->row(0).value, Value(0.00393)); // the number the solver took
    d->selectCalc(2);
    EXPECT_FALSE(d->extraEnabled()); // alpha still holds its value
    d->cmdDefault_Click();
    EXPECT_TRUE(d->extraEnabled());
}

// "&Typical Values" through the real table: the value chosen is taken into
// the alpha row in the locale's writing; Cancel changes nothing.
TEST(TemperatureCoefficient, TypicalValueThroughTheTableWindow)
{
    // Each pass pairs the decimal separator with the other character as its group separator.
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        setNumLocale({sep, sep == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.')});
        Dialog d(rtSpec());
        auto *rt = dynamic_cast<TypicalValuesFrame *>(d.frame.get());
        ASSERT_NE(rt, nullptr);
        QString pick;
        QString caption;
        // The modal hook cancels when pick is empty. Otherwise it selects the item whose text
        // matches and presses OK, and it returns the dialog's result either way.
        d.host.testPlatform().ui_.onModal = [&](QDialog *w) {
            auto *table = static_cast<frmListTable *>(w);
            caption = table->windowTitle();
            if (pick.isEmpty()) {
                table->cmdCancel->click();
                return w->result();
            }
            for (int i = 0; i < table->list->count(); ++i)
                if (table->list->item(i)->text() == pick)
                    table->list->setCurrentRow(i);
            table->cmdOK->click();
            return w->result();
        };
        rt->pressExtra();
        EXPECT_EQ(caption, QStringLiteral("Alpha Values"));
        EXPECT_TRUE(d->row(0).text.isEmpty());
        pick = QStringLiteral("Copper (Cu)");
        rt->pressExtra();
        const QString accepted = d->row(0).accepted;
        // The default separators are restored before the check, so a failed EXPECT cannot leave
        // the next pass or test in a comma locale.
        setNumLocale({});
        // The accepted text is written with the pass's decimal separator.
        EXPECT_EQ(accepted, QStringLiteral("0") + sep + QStringLiteral("00393"));
    }
}

} // namespace
} // namespace vel::test

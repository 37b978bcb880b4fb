// The calculator dialogs: each is a description of the frame.
#include "dialogs/calcspecs.h"

#include "core/varpub.h"
#include "dialogs/calcdialogs.h"
#include "dialogs/calcview.h"
#include "engineering/solvers.h"
#include "platform/platform.h"

namespace vel {

namespace {

// Option order is the index order: the frame keeps the selected index k, so the resonance
// frequency group and the geometric-mean group both read index 0 as hertz and index 3 as
// gigahertz.
const std::vector<const char *> kHertz{"hertz (Hz)", "kilohertz (kHz)", "megahertz (MHz)", "gigahertz (GHz)"};
// Shared by the Ohms Law resistance group and the resonance resistance group, so a given index
// names the same multiple of ohms in both (0 milli, 1 base, 2 kilo, 3 mega).
const std::vector<const char *> kOhms{"milliOhms", "Ohms", "kiloOhms", "MegaOhms"};

// H in ampere-turns ties the path length to the length in its name.
class HdcFrame : public CalcFrame {
public:
    using CalcFrame::CalcFrame;

protected:
    // Indices into hdcSpec's groups: they must match its order there, le first and H second.
    static constexpr int kLength = 0, kForce = 1;

    // Choosing H option k ≥ 1 selects length option k-1 and disables every length option; for
    // example k = 2 ("A·T/mm") selects length 1 ("mm"). Choosing Oersteds (k = 0) enables the
    // lengths again. This depends on H options 1 to 4 lining up with the four length options in
    // the same order.
    void onUnitOption(int group, int k) override
    {
        if (group != kForce)
            return;
        // Counted from the spec, so a longer length list is still fully locked or unlocked.
        const int lengths = int(spec().groups[kLength].options.size());
        if (k >= 1) {
            selectOption(kLength, k - 1);
            for (int j = 0; j < lengths; ++j)
                setOptionEnabled(kLength, j, false);
        } else {
            for (int j = 0; j < lengths; ++j)
                setOptionEnabled(kLength, j, true);
        }
    }
};

} // namespace

// Always builds four groups in a fixed order: resistance, capacitance, inductance, frequency. Each
// vector gives the row indices that the group labels; only the resistance group carries
// UnitLabel::Ohms.
std::vector<GroupSpec> resonanceGroups(std::vector<int> resistance, std::vector<int> capacitance,
                                       std::vector<int> inductance, std::vector<int> frequency,
                                       const char *resistanceCaption)
{
    return {{resistanceCaption, "OptX", bitsOf(UnitsGroup::ResResistance).first, kOhms, std::move(resistance), UnitLabel::Ohms},
            {"Capacitance (C)", "OptCap", bitsOf(UnitsGroup::ResCap).first,
             {"farads (F)", "millifarads (mF)", "microfarads (µF)", "nanofarads (nF)", "picofarads (pF)"},
             std::move(capacitance)},
            {"Inductance (L)", "OptL", bitsOf(UnitsGroup::ResInd).first, {"henries (H)", "millihenries (mH)", "microhenries (µH)"}, std::move(inductance)},
            {"frequency (F)", "OptFreq", bitsOf(UnitsGroup::ResFreq).first, kHertz, std::move(frequency)}};
}

// Gathers the owner's word, that word's field and slot, and the owner's part with its saved copy
// into one binding, in the order UnitsBinding lists them.
UnitsBinding unitsBinding(UnitsOwner owner)
{
    const UnitsWordId word = wordOf(owner);
    const UnitsWordSlot slot = unitsWordSlot(word);
    const UnitsPart part = unitsPartOf(owner);
    return {word, unitsWordField(word), part.part, part.saved, slot.record, slot.which};
}

// Every dialog of the resonance family binds to UnitsOwner::Resonance, so they share one set of
// unit choices.
UnitsBinding resonanceUnits()
{
    return unitsBinding(UnitsOwner::Resonance);
}

const CalcDialogSpec &ohmsLawSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmOhmsLaw",
        .caption = "Ohms Law Calculator",
        .title = "Ohms Law",
        .column = ColumnKind::Use,
        .rows = {{.name = "P", .unit = "W", .code = 1},
                 {.name = "I", .unit = "A", .code = 2},
                 {.name = "E", .unit = "V", .code = 4},
                 {.name = "R", .unit = "Ohms", .code = 8}},
        .groups = {{"Power (P)", "OptFreq", bitsOf(UnitsGroup::OhmsPower).first, {"milliwatts (mW)", "watts (W)", "kilowatts (kW)", "megawatts (MW)"}, {0}},
                   {"Current (I)", "OptCap", bitsOf(UnitsGroup::OhmsCurrent).first, {"microamps (µA)", "milliamps (mA)", "amperes (A)"}, {1}},
                   {"Voltage (E)", "OptL", bitsOf(UnitsGroup::OhmsVoltage).first, {"microvolts (µV)", "millivolts (mV)", "volts (V)", "kilovolts (kV)"}, {2}},
                   {"Resistance (R)", "OptX", bitsOf(UnitsGroup::OhmsResistance).first, kOhms, {3}, UnitLabel::Ohms}},
        .units = unitsBinding(UnitsOwner::Ohms),
        .solver = calcOhms,
        .helpId = 1310,
        .helpTopic = "ohmcalc",
        .nameLabelName = "lblNom",
    };
    return spec;
}

// Uses rows 0 to 3 in the order X, C, L, F, which is the same order resonanceGroups assigns; only
// the resistance caption is replaced, here by "Reactance (X)".
const CalcDialogSpec &resFreqSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmResFreq",
        .caption = "Resonant Frequency Calculator",
        .title = "Resonant Frequency",
        .column = ColumnKind::Use,
        .rows = {{.name = "X", .unit = "Ohms", .code = 1},
                 {.name = "C", .unit = "F", .code = 2},
                 {.name = "L", .unit = "H", .code = 4},
                 {.name = "F", .unit = "Hz", .code = 8}},
        .groups = resonanceGroups({0}, {1}, {2}, {3}, "Reactance (X)"),
        .units = resonanceUnits(),
        .solver = calcResf,
        .helpId = 1340,
        .helpTopic = "frcalc",
        .clearHidesHeading = true,
        .tapeLabel = TapeLabel::NameUnit,
    };
    return spec;
}

// A single frequency group labels all four rows, so one unit choice applies to Fo, BW, FL and FU
// together.
const CalcDialogSpec &geoMeanSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmFo",
        .caption = "Calculate Geometic Mean",
        .title = "Geometric Mean",
        .column = ColumnKind::Use,
        .rows = {{.name = "Fo", .unit = "Hz", .code = 1},
                 {.name = "BW", .unit = "Hz", .code = 2},
                 {.name = "FL", .unit = "Hz", .code = 4},
                 {.name = "FU", .unit = "Hz", .code = 8}},
        .groups = {{"frequency (F)", "OptFreq", bitsOf(UnitsGroup::FoFreq).first, kHertz, {0, 1, 2, 3}}},
        .units = unitsBinding(UnitsOwner::Fo),
        .solver = calcGeoMean,
        .tapeLabel = TapeLabel::NameUnit,
        .mapTapeLabel = false,
        .nextFieldAfterKeep = true,
        .forgetAnswerRowAfterAdd = true,
    };
    return spec;
}

// The rows are not in code order (4, 16, 8, 2, 1), and group rows index positions, not codes. Area
// labels row 2 (Ae), Path length labels row 3 (le) and Inductance labels row 0 (L). turnsRow 1 is
// the n row.
const CalcDialogSpec &lvsMuSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmLvsMu",
        .caption = "Inductance using Permeability (µ) Calculator",
        .title = "Inductance using µ",
        .column = ColumnKind::Calc,
        .rows = {{.name = "L", .unit = "H", .code = 4},
                 {.name = "n", .unit = "turns", .code = 16},
                 {.name = "Ae", .unit = "cm²", .code = 8},
                 {.name = "le", .unit = "cm", .code = 2},
                 {.name = "µ", .unit = "", .code = 1, .tapeLabel = "(\xe6)"}},
        .groups = {{"Area", "OptH", bitsOf(UnitsGroup::LvsMuArea).first, {"cm²", "mm²", "m²", "in²"}, {2}, UnitLabel::Caption},
                   {"Path length", "OptLe", bitsOf(UnitsGroup::LvsMuLength).first, {"cm", "mm", "m", "inches"}, {3}, UnitLabel::Caption},
                   {"Inductance", "OptIdc", bitsOf(UnitsGroup::LvsMuInd).first, {"Hy", "mH", "µH"}, {0}, UnitLabel::Caption}},
        .units = unitsBinding(UnitsOwner::LvsMu),
        .solver = calcLmu,
        .rowsNeeded = 4,
        .turnsRow = 1,
        .clearHidesHeading = true,
        .forgetAnswerRowAfterAdd = true,
        .keptAnswerRow = &DialogMemory::LvsMuAnswerRow,
    };
    return spec;
}

const CalcDialogSpec &hdcSpec()
{
    static const CalcDialogSpec spec{
        .objectName = "frmHdc",
        .caption = "Magnetizing Force (H) Calculator",
        .title = "Magnetizing Force",
        .column = ColumnKind::Calc,
        .rows = {{.name = "H", .unit = "Oersteds", .code = 1},
                 {.name = "n", .unit = "turns", .code = 2},
                 {.name = "I", .unit = "Amps", .code = 4},
                 {.name = "le", .unit = "cm", .code = 8}},
        .groups = {{"le", "OptLe", bitsOf(UnitsGroup::HdcLength).first, {"cm", "mm", "meters", "inches"}, {3}, UnitLabel::Caption},
                   // A word without any H unit opens in oersteds, which it
                   // then holds, so that the label and the solver agree.
                   {"H", "OptH", bitsOf(UnitsGroup::HdcForce).first, {"Oersteds", "A·T/cm", "A·T/mm", "A·T/meter", "A·T/inch"}, {0}, UnitLabel::Caption, {}, true},
                   {"I", "OptIdc", bitsOf(UnitsGroup::HdcCurrent).first, {"Amps", "mA"}, {2}, UnitLabel::Caption}},
        .units = unitsBinding(UnitsOwner::Hdc),
        .solver = calcH,
        .rowsNeeded = 3,
        .turnsRow = 1,
        .cmdCalcTip = " Same as the Enter key ",
        .keptAnswerRow = &DialogMemory::HdcAnswerRow,
        .frame = makeFrame<HdcFrame>,
    };
    return spec;
}

// Uses the spec's own factory when it names one; otherwise it makes a plain CalcFrame.
std::unique_ptr<CalcFrame> makeCalcFrame(const CalcDialogSpec &spec, DialogHost &host)
{
    if (spec.frame)
        return spec.frame(spec, host);
    return std::make_unique<CalcFrame>(spec, host);
}

// This function owns the frame for the whole modal run. The frame is destroyed on return, after
// runFrame has unloaded the view.
void runCalcDialog(const CalcDialogSpec &spec, DialogHost &host)
{
    const std::unique_ptr<CalcFrame> frame = makeCalcFrame(spec, host);
    runFrame(*frame, host);
}

// prepare must run before the view is built, because the view's constructor reads the frame's rows
// and headings and calls refresh. unload after showModal is harmless when done() has already
// unloaded, because the view runs Form_Unload only once.
void runFrame(CalcFrame &frame, DialogHost &host)
{
    frame.prepare();
    CalcDialogView view(frame, host);
    host.platform().ui().showModal(&view);
    view.unload();
}

namespace show {

// Each show entry pairs a dialog's spec with the generic runner; none of them adds behaviour of
// its own.
void frmOhmsLaw(DialogHost &h) { runCalcDialog(ohmsLawSpec(), h); }
void frmResFreq(DialogHost &h) { runCalcDialog(resFreqSpec(), h); }
void frmFo(DialogHost &h) { runCalcDialog(geoMeanSpec(), h); }
void frmLvsMu(DialogHost &h) { runCalcDialog(lvsMuSpec(), h); }
void frmHdc(DialogHost &h) { runCalcDialog(hdcSpec(), h); }

} // namespace show

} // namespace vel

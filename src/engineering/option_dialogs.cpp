// The option dialogs of the temperature-rise, resistivity and magnet-wire
// keys, as descriptions for the option-dialog frame.
#include "converters/converters.h"
#include "core/dialoghost.h"
#include "core/varpub.h"
#include "engineering/optiondialog.h"
#include "engineering/optiondialogs.h"

#include <QPushButton>
#include <QRadioButton>
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

namespace {

// These accessors give the option-dialog frame a reference into the engineering options. The frame
// reads them at construction and, for units groups, writes the new group bits on each click.
int32_t &tempRiseDimBit(VarPub &v) { return v.eng.options.TempRiseDimBit; }
int32_t &tempRiseShapeBit(VarPub &v) { return v.eng.options.TempRiseShapeBit; }
int32_t &tempRiseTempBit(VarPub &v) { return v.eng.options.TempRiseTempBit; }
int32_t &rhoUnitBit(VarPub &v) { return v.eng.options.RhoUnitBit; }

// All three groups are units groups, so the bits applied on OK are the sum of three group choices.
const OptionDialogSpec &tempRiseSpec()
{
    // The spec is static and is built on the first call only. The dialog frame keeps a reference
    // to it.
    static const OptionDialogSpec spec{
        .name = "frmTempRise",
        .caption = QStringLiteral("Select Units for Surface Area & Delta T"),
        .groups =
            {
                {.frame = "Frame1",
                 .caption = QStringLiteral("Dimensions/Surface Area"),
                 .array = "OptPwrDen",
                 .options = {QStringLiteral(" inches/in\u00B2"), QStringLiteral("millimeters/mm\u00B2"),
                             QStringLiteral("centimeters/cm\u00B2")},
                 .units = UnitsGroup::TempRiseDim,
                 .chosen = tempRiseDimBit},
                {.frame = "Frame3",
                 .caption = QStringLiteral("Shape"),
                 .array = "optShape",
                 .options = {QStringLiteral("Cylinder"), QStringLiteral("Cuboid")},
                 .units = UnitsGroup::TempRiseShape,
                 .chosen = tempRiseShapeBit},
                {.frame = "Frame2",
                 .caption = QStringLiteral("Temperature"),
                 .array = "OptTemp",
                 .options = {QStringLiteral("Celcius"), QStringLiteral("Fahrenheit")},
                 .units = UnitsGroup::TempRiseTemp,
                 .chosen = tempRiseTempBit},
            },
        .buttons = DialogButtons::OkCancelDefaultHelp,
        .helpId = 1280,
        .helpTopic = "options",
        .placement = Placement::BesideMainWindow,
    };
    return spec;
}

// The index follows the option order meter, inch, cm, mm and must lie in 0..3. For example, index
// 2 stores "cm". Form_Load's initial selection runs this too, so the unit is set as soon as the
// dialog opens.
void rhoUnitClicked(OptionDialog &d, int index)
{
    static const char *const units[] = {"m", "in", "cm", "mm"};
    d.host().vp().units.RhoLengthUnit = QLatin1String(units[index]);
}

// The value chosen goes back to the key in x, with its label, for the key
// to enter; x stays as the key left it when nothing is chosen.
void typicalValues(OptionDialog &d)
{
    VarPub &v = d.host().vp();
    if (const std::optional<TableChoice> c = show::frmRhoValues(d.host(), -1)) {
        v.XReg = c->value;
        v.XLabel = c->label;
    } else {
        v.XLabel.clear();
    }
    // Because this dialog uses ExitAppliesHelp, cmdExit_Click applies the chosen units before it
    // closes the dialog.
    d.cmdExit_Click();
}

// Exit here applies the units without a separate OK, and the extra button opens the typical-values
// table.
const OptionDialogSpec &resistivitySpec()
{
    static const OptionDialogSpec spec{
        .name = "frmResistivity",
        .caption = QStringLiteral("Resistivity (rho)"),
        .groups =
            {
                {.frame = "Frame1",
                 .caption = QStringLiteral("Units for rho"),
                 .array = "optUnits",
                 .options = {QStringLiteral("meter/m\u00B2"), QStringLiteral("inch/in\u00B2"),
                             QStringLiteral("cm/cm\u00B2"), QStringLiteral("mm/mm\u00B2")},
                 .units = UnitsGroup::RhoUnits,
                 .chosen = rhoUnitBit,
                 .clicked = rhoUnitClicked},
            },
        .buttons = DialogButtons::ExitAppliesHelp,
        .helpId = 1294,
        .helpTopic = "options",
        .placement = Placement::RightOrCentred,
        .extraName = "cmdValues",
        .extraCaption = QStringLiteral("&Typical Values"),
        .extra = typicalValues,
    };
    return spec;
}

// InsulationBuild is kept as 1..4. For example, 3 gives index 2 (Triple). Any other value gives
// -1, and then Form_Load checks no button.
int currentBuild(const VarPub &v) { return v.settings.InsulationBuild >= 1 && v.settings.InsulationBuild <= 4 ? v.settings.InsulationBuild - 1 : -1; }

void buildClicked(OptionDialog &d, int index)
{
    // Adding 1 maps the option index 0..3 back to the stored 1..4.
    d.host().vp().settings.InsulationBuild = uint8_t(index + 1);
    // After a user's choice Enter closes the dialog.
    if (d.loaded())
        d.cmdExit->setFocus();
}

// The group has no frame and no units group, so it sits in a plain column and its choice is stored
// only by buildClicked. With ExitHelp, Esc closes the dialog through cmdExit_Click.
const OptionDialogSpec &awgSpec()
{
    static const OptionDialogSpec spec{
        .name = "frmAWG",
        .caption = QStringLiteral("AWG"),
        .prompt = QStringLiteral("Select Insulation Build: "),
        .groups =
            {
                {.frame = nullptr,
                 .array = "optBuild",
                 .options = {QStringLiteral("Single"), QStringLiteral("Heavy"), QStringLiteral("Triple"),
                             QStringLiteral("Quad")},
                 .names = {QStringLiteral("optSingle"), QStringLiteral("optHeavy"), QStringLiteral("optTriple"),
                           QStringLiteral("optQuad")},
                 .current = currentBuild,
                 .clicked = buildClicked},
            },
        .buttons = DialogButtons::ExitHelp,
        .helpId = 1610,
        .helpTopic = "build",
        .placement = Placement::BesideMainWindow,
    };
    return spec;
}


int32_t &qFreqBit(VarPub &v) { return v.eng.options.QFreqBit; }
int32_t &qIndBit(VarPub &v) { return v.eng.options.QIndBit; }
int32_t &mtlCoreBit(VarPub &v) { return v.eng.options.MtlCoreBit; }
int32_t &mtlDimBit(VarPub &v) { return v.eng.options.MtlDimBit; }
int32_t &mtlLenBit(VarPub &v) { return v.eng.options.MtlLenBit; }

// The order matches the permeability options in qSpec, so an option index is also an index here,
// and the loop below counts all ten.
constexpr int kPermeabilities[] = {14, 26, 60, 125, 147, 160, 173, 200, 300, 550};

int currentPermeability(const VarPub &v)
{
    // A permeability not in the list gives -1, and the dialog then opens with no permeability
    // checked.
    for (int i = 0; i < 10; ++i)
        if (kPermeabilities[i] == v.mag.QPermeability)
            return i;
    return -1;
}

void permeabilityClicked(OptionDialog &d, int index) { d.host().vp().mag.QPermeability = kPermeabilities[index]; }

// The box shows the capacitance the Q key uses, in picofarads.
QString capacitanceShown(const VarPub &v)
{
    // Farads times 1e12 gives picofarads, so 1.5e-11 F shows as 15. The value is cut to float
    // precision here and on edit, which the 7 significant digits match.
    return QString::number(double(float(v.mag.QDistributedCap * 1e12)), 'g', 7);
}

void capacitanceEdited(OptionDialog &d, const QString &text)
{
    try {
        // This runs on every keystroke, so the capacitance changes at once, even if the dialog is
        // later cancelled. Text 15 stores 1.5e-11 F.
        d.host().vp().mag.QDistributedCap = double(float(valOf(text) * 1e-12));
    } catch (const VbError &) {
        // An exponent past any capacitance: the one in use stays.
    }
}

// The permeability group has no units group, so its clicks write mag.QPermeability directly. The
// frequency and inductance groups go into the units word on OK.
const OptionDialogSpec &qSpec()
{
    static const OptionDialogSpec spec{
        .name = "frmQ",
        .caption = QStringLiteral("Select Permeability and Units (F)"),
        .groups =
            {
                {.frame = "Frame1",
                 .caption = QStringLiteral("Permeability"),
                 .array = "OptPerm",
                 .options = {"14", "26", "60", "125", "147", "160", "173", "200", "300", "550"},
                 .current = currentPermeability,
                 .clicked = permeabilityClicked},
                {.frame = "Frame4",
                 .caption = QStringLiteral("frequency (F)"),
                 .array = "OptFreq",
                 .options = {QStringLiteral("hertz (Hz)"), QStringLiteral("kilohertz (kHz)"),
                             QStringLiteral("megahertz (MHz)")},
                 .units = UnitsGroup::QFreq,
                 .chosen = qFreqBit},
                {.frame = "Frame3",
                 .caption = QStringLiteral("Inductance"),
                 .array = "OptInd",
                 .options = {"Hy", "mH", QStringLiteral("\u00B5H")},
                 .units = UnitsGroup::QInd,
                 .chosen = qIndBit},
            },
        .buttons = DialogButtons::OkCancelDefaultHelp,
        .helpId = 1650,
        .helpTopic = "options",
        .placement = Placement::BesideMainWindow,
        .text = {.name = "txtCd",
                 .label = QStringLiteral("Input distributed capacitance (pF)"),
                 .shown = capacitanceShown,
                 .changed = capacitanceEdited},
    };
    return spec;
}

// FerriteMaterial 1..7 maps to options 0..6. Zero gives -1, so no material is checked.
int currentMaterial(const VarPub &v) { return v.mag.FerriteMaterial - 1; }
void materialClicked(OptionDialog &d, int index) { d.host().vp().mag.FerriteMaterial = index + 1; }

// When no material is set, the result is false either way. No keeps the dialog open; Yes closes it
// through accept() without applyToWord running.
bool materialChosen(OptionDialog &d)
{
    if (d.host().vp().mag.FerriteMaterial != 0)
        return true;
    if (d.host().msgBox(QStringLiteral("Are you sure? There's nothing to do!"), Mb::YesNo,
                        QStringLiteral("Nothing to convert!")) != Mb::Yes)
        return false;
    d.accept();
    return false;
}

const OptionDialogSpec &plSpec()
{
    static const OptionDialogSpec spec{
        .name = "frmPL",
        .caption = QStringLiteral("Choose a Material"),
        .prompt = QStringLiteral("See MAGNETICS\u00AE FERRITE CORE catalog for a detailed description of the "
                                 "individual materials."),
        .groups =
            {
                {.frame = "Frame1",
                 .caption = QStringLiteral("Ferrite"),
                 .array = "OptMatl",
                 .options = {"K", "R", "P", "F", "J", "W", "H"},
                 .current = currentMaterial,
                 .clicked = materialClicked},
            },
        .buttons = DialogButtons::OkCancelHelp,
        .helpId = 1660,
        .helpTopic = "material",
        .placement = Placement::RightOrCentred,
        .okAllowed = materialChosen,
    };
    return spec;
}

// The length is offered in feet or in the dimension unit.
void mtlUnitsClicked(OptionDialog &d, int index)
{
    static const char *const units[] = {"mm", "cm", "inches"};
    d.option(2, 1)->setText(QLatin1String(units[index]));
    d.option(2, 1)->setAccessibleName(QLatin1String(units[index]));
}

// The "Bobbin" label sits between Toroidal Core and Rect. (Sqr), before option 1. With
// defaultClosesOnNo, the dialog closes after Default even when the user declines to save.
const OptionDialogSpec &mtlSpec()
{
    static const OptionDialogSpec spec{
        .name = "frmMTL",
        .caption = QStringLiteral("Select"),
        .groups =
            {
                {.frame = "FraMTL",
                 .caption = QStringLiteral("Core or Bobbin"),
                 .array = "OptMTL",
                 .options = {QStringLiteral("Toroidal Core"), QStringLiteral("Rect. (Sqr)"), QStringLiteral("Round")},
                 .units = UnitsGroup::MtlCore,
                 .chosen = mtlCoreBit,
                 .label = QStringLiteral("Bobbin"),
                 .labelBefore = 1,
                 .labelName = "Label1"},
                {.frame = "Frame2",
                 .caption = QStringLiteral("Dimensions"),
                 .array = "optUnits",
                 .options = {"mm", "cm", "inches"},
                 .units = UnitsGroup::MtlDim,
                 .chosen = mtlDimBit,
                 .clicked = mtlUnitsClicked},
                {.frame = "Frame1",
                 .caption = QStringLiteral("MTL Length"),
                 .array = "OptLen",
                 .options = {"feet", "inches"},
                 .units = UnitsGroup::MtlLen,
                 .chosen = mtlLenBit},
            },
        .defaultClosesOnNo = true,
        .buttons = DialogButtons::OkCancelDefaultHelp,
        .helpId = 1640,
        .helpTopic = "options",
        .placement = Placement::BesideMainWindow,
    };
    return spec;
}

} // namespace

namespace show {

// Each opens its dialog modally over the shared static spec.
void frmTempRise(DialogHost &h) { showOptionDialog(h, tempRiseSpec()); }
void frmResistivity(DialogHost &h) { showOptionDialog(h, resistivitySpec()); }
void frmAWG(DialogHost &h) { showOptionDialog(h, awgSpec()); }
void frmQ(DialogHost &h) { showOptionDialog(h, qSpec()); }
void frmPL(DialogHost &h) { showOptionDialog(h, plSpec()); }
void frmMTL(DialogHost &h) { showOptionDialog(h, mtlSpec()); }

} // namespace show

} // namespace vel

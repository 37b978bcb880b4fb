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

int32_t &tempRiseDimBit(VarPub &v) { return v.eng.options.TempRiseDimBit; }
int32_t &tempRiseShapeBit(VarPub &v) { return v.eng.options.TempRiseShapeBit; }
int32_t &tempRiseTempBit(VarPub &v) { return v.eng.options.TempRiseTempBit; }
int32_t &rhoUnitBit(VarPub &v) { return v.eng.options.RhoUnitBit; }

const OptionDialogSpec &tempRiseSpec()
{
    // The key knows inches, millimetres and centimetres only: the dimension
    // group has three bits, and the bits after it belong to the shape.
    static const OptionDialogSpec spec{
        "frmTempRise",
        QStringLiteral("Select Units for Surface Area & Delta T"),
        QString(),
        {
            {"Frame1", QStringLiteral("Dimensions/Surface Area"), "OptPwrDen",
             {QStringLiteral(" inches/in\u00B2"), QStringLiteral("millimeters/mm\u00B2"),
              QStringLiteral("centimeters/cm\u00B2")},
             {}, 17, tempRiseDimBit, nullptr, nullptr},
            {"Frame3", QStringLiteral("Shape"), "optShape", {QStringLiteral("Cylinder"), QStringLiteral("Cuboid")}, {},
             20, tempRiseShapeBit, nullptr, nullptr},
            {"Frame2", QStringLiteral("Temperature"), "OptTemp",
             {QStringLiteral("Celcius"), QStringLiteral("Fahrenheit")}, {}, 22, tempRiseTempBit, nullptr, nullptr},
        },
        false,
        &SettingsState::UnitsF3_1, &UnitsState::TempRiseUnits, &UnitsState::TempRiseUnitsSaved, 1, 1, false,
        DialogButtons::OkCancelDefaultHelp, 1280, "options", Placement::BesideMainWindow, nullptr, QString(), nullptr,
    };
    return spec;
}

void rhoUnitClicked(OptionDialog &d, int index)
{
    static const char *const units[] = {"m", "in", "cm", "mm"};
    d.host().vp().units.RhoLengthUnit = QLatin1String(units[index]);
}

void typicalValues(OptionDialog &d)
{
    show::frmRhoValues(d.host(), -1);
    d.cmdExit_Click();
}

const OptionDialogSpec &resistivitySpec()
{
    static const OptionDialogSpec spec{
        "frmResistivity",
        QStringLiteral("Resistivity (rho)"),
        QString(),
        {
            {"Frame1", QStringLiteral("Units for rho"), "optUnits",
             {QStringLiteral("meter/m\u00B2"), QStringLiteral("inch/in\u00B2"), QStringLiteral("cm/cm\u00B2"),
              QStringLiteral("mm/mm\u00B2")},
             {}, 0, rhoUnitBit, nullptr, rhoUnitClicked},
        },
        false,
        &SettingsState::UnitsF0_3, &UnitsState::RhoUnits, nullptr, 0, 0, false,
        DialogButtons::ExitAppliesHelp, 1294, "options", Placement::RightOrCentred,
        "cmdValues", QStringLiteral("&Typical Values"), typicalValues,
    };
    return spec;
}

int currentBuild(const VarPub &v) { return v.settings.InsulationBuild >= 1 && v.settings.InsulationBuild <= 4 ? v.settings.InsulationBuild - 1 : -1; }

void buildClicked(OptionDialog &d, int index)
{
    d.host().vp().settings.InsulationBuild = uint8_t(index + 1);
    // After a user's choice Enter closes the dialog.
    if (d.loaded())
        d.cmdExit->setFocus();
}

const OptionDialogSpec &awgSpec()
{
    static const OptionDialogSpec spec{
        "frmAWG",
        QStringLiteral("AWG"),
        QStringLiteral("Select Insulation Build: "),
        {
            {nullptr, QString(), "optBuild",
             {QStringLiteral("Single"), QStringLiteral("Heavy"), QStringLiteral("Triple"), QStringLiteral("Quad")},
             {QStringLiteral("optSingle"), QStringLiteral("optHeavy"), QStringLiteral("optTriple"),
              QStringLiteral("optQuad")},
             -1, nullptr, currentBuild, buildClicked},
        },
        false,
        nullptr, nullptr, nullptr, 0, 0, false,
        DialogButtons::ExitHelp, 1610, "build", Placement::BesideMainWindow, nullptr, QString(), nullptr,
    };
    return spec;
}


int32_t &qFreqBit(VarPub &v) { return v.eng.options.QFreqBit; }
int32_t &qIndBit(VarPub &v) { return v.eng.options.QIndBit; }
int32_t &mtlCoreBit(VarPub &v) { return v.eng.options.MtlCoreBit; }
int32_t &mtlDimBit(VarPub &v) { return v.eng.options.MtlDimBit; }
int32_t &mtlLenBit(VarPub &v) { return v.eng.options.MtlLenBit; }

constexpr int kPermeabilities[] = {14, 26, 60, 125, 147, 160, 173, 200, 300, 550};

int currentPermeability(const VarPub &v)
{
    for (int i = 0; i < 10; ++i)
        if (kPermeabilities[i] == v.mag.QPermeability)
            return i;
    return -1;
}

void permeabilityClicked(OptionDialog &d, int index) { d.host().vp().mag.QPermeability = kPermeabilities[index]; }

// The box shows the capacitance the Q key uses, in picofarads.
QString capacitanceShown(const VarPub &v)
{
    return QString::number(double(float(v.mag.QDistributedCap * 1e12)), 'g', 7);
}

void capacitanceEdited(OptionDialog &d, const QString &text)
{
    try {
        d.host().vp().mag.QDistributedCap = double(float(valOf(text) * 1e-12));
    } catch (const VbError &) {
        // An exponent past any capacitance: the one in use stays.
    }
}

const OptionDialogSpec &qSpec()
{
    static const OptionDialogSpec spec{
        "frmQ",
        QStringLiteral("Select Permeability and Units (F)"),
        QString(),
        {
            {"Frame1", QStringLiteral("Permeability"), "OptPerm",
             {"14", "26", "60", "125", "147", "160", "173", "200", "300", "550"}, {}, -1, nullptr, currentPermeability,
             permeabilityClicked},
            {"Frame4", QStringLiteral("frequency (F)"), "OptFreq",
             {QStringLiteral("hertz (Hz)"), QStringLiteral("kilohertz (kHz)"), QStringLiteral("megahertz (MHz)")}, {}, 25,
             qFreqBit, nullptr, nullptr},
            {"Frame3", QStringLiteral("Inductance"), "OptInd", {"Hy", "mH", QStringLiteral("\u00B5H")}, {}, 28, qIndBit,
             nullptr, nullptr},
        },
        false,
        &SettingsState::UnitsF3_3, &UnitsState::QUnits, &UnitsState::QUnitsSaved, 3, 5, false,
        DialogButtons::OkCancelDefaultHelp, 1650, "options", Placement::BesideMainWindow, nullptr, QString(), nullptr,
        QStringLiteral("Default"),
        {"txtCd", QStringLiteral("Input distributed capacitance (pF)"), capacitanceShown, capacitanceEdited},
    };
    return spec;
}

int currentMaterial(const VarPub &v) { return v.mag.FerriteMaterial - 1; }
void materialClicked(OptionDialog &d, int index) { d.host().vp().mag.FerriteMaterial = index + 1; }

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
        "frmPL",
        QStringLiteral("Choose a Material"),
        QStringLiteral("See MAGNETICS\u00AE FERRITE CORE catalog for a detailed description of the individual "
                       "materials."),
        {
            {"Frame1", QStringLiteral("Ferrite"), "OptMatl", {"K", "R", "P", "F", "J", "W", "H"}, {}, -1, nullptr,
             currentMaterial, materialClicked},
        },
        false,
        nullptr, nullptr, nullptr, 0, 0, false,
        DialogButtons::OkCancelHelp, 1660, "material", Placement::RightOrCentred, nullptr, QString(), nullptr,
        QStringLiteral("Default"), {}, materialChosen,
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

const OptionDialogSpec &mtlSpec()
{
    static const OptionDialogSpec spec{
        "frmMTL",
        QStringLiteral("Select"),
        QString(),
        {
            {"FraMTL", QStringLiteral("Core or Bobbin"), "OptMTL",
             {QStringLiteral("Toroidal Core"), QStringLiteral("Rect. (Sqr)"), QStringLiteral("Round")}, {}, 24,
             mtlCoreBit, nullptr, nullptr, false, QStringLiteral("Bobbin"), 1, "Label1"},
            {"Frame2", QStringLiteral("Dimensions"), "optUnits", {"mm", "cm", "inches"}, {}, 27, mtlDimBit, nullptr,
             mtlUnitsClicked},
            {"Frame1", QStringLiteral("MTL Length"), "OptLen", {"feet", "inches"}, {}, 30, mtlLenBit, nullptr, nullptr,
             true},
        },
        false,
        &SettingsState::UnitsF3_1, &UnitsState::MtlUnits, &UnitsState::MtlUnitsSaved, 1, 5, true,
        DialogButtons::OkCancelDefaultHelp, 1640, "options", Placement::BesideMainWindow, nullptr, QString(), nullptr,
    };
    return spec;
}

} // namespace

namespace show {

void frmTempRise(DialogHost &h) { showOptionDialog(h, tempRiseSpec()); }
void frmResistivity(DialogHost &h) { showOptionDialog(h, resistivitySpec()); }
void frmAWG(DialogHost &h) { showOptionDialog(h, awgSpec()); }
void frmQ(DialogHost &h) { showOptionDialog(h, qSpec()); }
void frmPL(DialogHost &h) { showOptionDialog(h, plSpec()); }
void frmMTL(DialogHost &h) { showOptionDialog(h, mtlSpec()); }

} // namespace show

} // namespace vel

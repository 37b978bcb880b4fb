// The option dialogs of the temperature-rise, resistivity and magnet-wire
// keys, as descriptions for the option-dialog frame.
#include "converters/converters.h"
#include "core/dialoghost.h"
#include "core/varpub.h"
#include "dialogs/optiondialogs.h"
#include "engineering/optiondialog.h"

#include <QPushButton>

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
        DialogButtons::OkCancelDefaultHelp, 1280, Placement::BesideMainWindow, nullptr, QString(), nullptr,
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
        DialogButtons::ExitAppliesHelp, 1294, Placement::RightOrCentred,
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
        DialogButtons::ExitHelp, 1610, Placement::BesideMainWindow, nullptr, QString(), nullptr,
    };
    return spec;
}

} // namespace

namespace show {

void frmTempRise(DialogHost &h) { showOptionDialog(h, tempRiseSpec()); }
void frmResistivity(DialogHost &h) { showOptionDialog(h, resistivitySpec()); }
void frmAWG(DialogHost &h) { showOptionDialog(h, awgSpec()); }

} // namespace show

} // namespace vel

// The units option dialogs of the air-core coil and filter-capacitor keys.
#include "dialogs/unitsoptions.h"

#include "core/dialoghost.h"
#include "core/varpub.h"
#include "engineering/optiondialogs.h"

namespace vel {

namespace {

OptionGroupSpec unitGroup(const char *frame, const QString &caption, const char *array, int firstBit,
                          const QStringList &options)
{
    return {frame, caption, array, options, {}, firstBit, nullptr, nullptr, nullptr};
}

} // namespace

const OptionDialogSpec &coilUnitsSpec()
{
    static const OptionDialogSpec spec{
        "frmLs", QStringLiteral("Select Units for len and r"), QString(),
        {unitGroup("FraLe", QStringLiteral("Units"), "OptLe", 23,
                   {QStringLiteral("inches"), QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("meters")})},
        false, &SettingsState::UnitsWord, &UnitsState::LsUnits, &UnitsState::LsUnitsSaved, 1, 2, false,
        DialogButtons::OkCancelDefaultHelp, 1630, "units", Placement::BesideMainWindow, nullptr, QString(), nullptr,
    };
    return spec;
}

const OptionDialogSpec &filterCapUnitsSpec()
{
    static const OptionDialogSpec spec{
        "frmPwrSupCap", QStringLiteral("Select Units for Power Supply Capacitor"), QString(),
        {unitGroup("FraCap", QStringLiteral("Capacitance (C)"), "OptCap", 6,
                   {QStringLiteral("farads (F)"), QStringLiteral("millifarads (mF)"),
                    QStringLiteral("microfarads (\u00B5F)"), QStringLiteral("nanofarads (nF)"),
                    QStringLiteral("picofarads (pF)")}),
         unitGroup("FraFreq", QStringLiteral("frequency (F)"), "OptFreq", 11,
                   {QStringLiteral("hertz (Hz)"), QStringLiteral("kilohertz (kHz)"), QStringLiteral("megahertz (MHz)"),
                    QStringLiteral("gigahertz (GHz)")})},
        false, &SettingsState::UnitsF0_3, &UnitsState::PwrSupCapUnits, &UnitsState::PwrSupCapUnitsSaved, 3, 2, false,
        DialogButtons::OkCancelDefaultHelp, 1325, "units", Placement::BesideMainWindow, nullptr, QString(), nullptr,
        QStringLiteral("default"),
    };
    return spec;
}

namespace show {

void frmLs(DialogHost &h) { showOptionDialog(h, coilUnitsSpec()); }
void frmPwrSupCap(DialogHost &h) { showOptionDialog(h, filterCapUnitsSpec()); }

} // namespace show

} // namespace vel

// The units option dialogs of the air-core coil and filter-capacitor keys.
#include "dialogs/unitsoptions.h"

#include "core/dialoghost.h"
#include "core/varpub.h"
#include "engineering/optiondialogs.h"

namespace vel {

namespace {

// Packs one option group of a units dialog: the names of its frame and its option array, its
// caption, the UnitsGroup whose choice it sets, and the option captions in the order given.
OptionGroupSpec unitGroup(const char *frame, const QString &caption, const char *array, UnitsGroup group,
                          const QStringList &options)
{
    return {.frame = frame, .caption = caption, .array = array, .options = options, .units = group};
}

} // namespace

const OptionDialogSpec &coilUnitsSpec()
{
    // The spec is built on the first call and the same object is returned afterwards. Callers may
    // therefore keep the reference for as long as the program runs.
    static const OptionDialogSpec spec{
        .name = "frmLs",
        .caption = QStringLiteral("Select Units for len and r"),
        .groups = {unitGroup("FraLe", QStringLiteral("Units"), "OptLe", UnitsGroup::LsLength,
                             {QStringLiteral("inches"), QStringLiteral("mm"), QStringLiteral("cm"),
                              QStringLiteral("meters")})},
        .buttons = DialogButtons::OkCancelDefaultHelp,
        .helpId = 1630,
        .helpTopic = "units",
        .placement = Placement::BesideMainWindow,
    };
    return spec;
}

// This dialog carries two groups, capacitance and frequency, each tied to its own UnitsGroup, so
// one dialog sets both choices. It is also the only spec here that gives a caption for the default
// button.
const OptionDialogSpec &filterCapUnitsSpec()
{
    static const OptionDialogSpec spec{
        .name = "frmPwrSupCap",
        .caption = QStringLiteral("Select Units for Power Supply Capacitor"),
        .groups = {unitGroup("FraCap", QStringLiteral("Capacitance (C)"), "OptCap", UnitsGroup::PwrSupCapCap,
                             {QStringLiteral("farads (F)"), QStringLiteral("millifarads (mF)"),
                              QStringLiteral("microfarads (\u00B5F)"), QStringLiteral("nanofarads (nF)"),
                              QStringLiteral("picofarads (pF)")}),
                   unitGroup("FraFreq", QStringLiteral("frequency (F)"), "OptFreq", UnitsGroup::PwrSupCapFreq,
                             {QStringLiteral("hertz (Hz)"), QStringLiteral("kilohertz (kHz)"),
                              QStringLiteral("megahertz (MHz)"), QStringLiteral("gigahertz (GHz)")})},
        .buttons = DialogButtons::OkCancelDefaultHelp,
        .helpId = 1325,
        .helpTopic = "units",
        .placement = Placement::BesideMainWindow,
        .defaultCaption = QStringLiteral("default"),
    };
    return spec;
}

namespace show {

// Each show entry opens its dialog from the shared spec through showOptionDialog. It adds no state
// of its own.
void frmLs(DialogHost &h) { showOptionDialog(h, coilUnitsSpec()); }
void frmPwrSupCap(DialogHost &h) { showOptionDialog(h, filterCapUnitsSpec()); }

} // namespace show

} // namespace vel

// The Convert keys' converter windows, as the dispatcher shows them.
#include "converters/converters.h"
#include "converters/frmconverter.h"
#include "core/dialoghost.h"
#include "core/varpub.h"
#include "platform/platform.h"

namespace vel::show {

namespace {
// The window lives on the stack only for the modal run. Whatever goes into XReg and XLabel is left
// there by frmConverter itself.
void converterWindow(DialogHost &h, int which)
{
    vel::frmConverter window(h, which, h.dialogParent());
    h.platform().ui().showModal(&window);
}
} // namespace

void frmForce(DialogHost &h)
{
    const ConvertMemory &m = h.vp().convert;
    // One key serves three converters. ForceTempMode wins over ForceDensityMode, and with neither
    // flag set the Force converter opens.
    converterWindow(h, m.ForceTempMode      ? conv::id::Temperature
                       : m.ForceDensityMode ? conv::id::Density
                                            : conv::id::Force);
}
// Each of the remaining openers always opens one fixed converter.
void frmViscosity(DialogHost &h) { converterWindow(h, conv::id::Viscosity); }
void frmPower(DialogHost &h) { converterWindow(h, conv::id::Power); }
void frmTime(DialogHost &h) { converterWindow(h, conv::id::Time); }
void frmTorque(DialogHost &h) { converterWindow(h, conv::id::Torque); }
void frmFuel(DialogHost &h) { converterWindow(h, conv::id::Fuel); }
void frmSpdAndAccel(DialogHost &h) { converterWindow(h, conv::id::SpeedAccel); }
void frmPressure(DialogHost &h) { converterWindow(h, conv::id::Pressure); }
void frmMass(DialogHost &h) { converterWindow(h, conv::id::Mass); }
void frmVolume(DialogHost &h) { converterWindow(h, conv::id::Volume); }
void frmArea(DialogHost &h) { converterWindow(h, conv::id::Area); }
void frmlength(DialogHost &h) { converterWindow(h, conv::id::Length); }
void frmMag(DialogHost &h) { converterWindow(h, conv::id::Magnetic); }
void frmEnergyAT(DialogHost &h) { converterWindow(h, conv::id::Energy); }
void frmCandle(DialogHost &h) { converterWindow(h, conv::id::Light); }
void frmDB(DialogHost &h) { converterWindow(h, conv::id::Decibel); }
void frmWav4rm(DialogHost &h) { converterWindow(h, conv::id::Waveform); }

} // namespace vel::show

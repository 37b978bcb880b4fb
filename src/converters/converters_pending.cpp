// The converter windows as the keys open them; the tables and charts not
// built yet show nothing, and what the key enters is nothing (as if cancelled).
#include "converters/converters.h"
#include "converters/frmconverter.h"
#include "core/frm_ostrel.h"
#include "platform/platform.h"

namespace vel {

namespace show {
namespace {
void cancelled(frm_Ostrel &w)
{
    w.vp().XLabel.clear();
    w.vp().XReg = Value(QStringLiteral("ZZZ"));
}

// The converter window of a converter, shown modally beside the main window.
void converterWindow(frm_Ostrel &w, int which)
{
    frmConverter f(w.vp(), w.platform(), which, &w);
    const QSize size = f.sizeHint();
    w.PositionDialog(float(size.width()) * 15, float(size.height()) * 15);
    f.move(int(w.vp().DialogLeft / 15), int(w.vp().DialogTop / 15));
    w.platform().ui().showModal(&f);
}
} // namespace

void frmForce(frm_Ostrel &w)
{
    const VarPub &v = w.vp();
    converterWindow(w, v.ForceTempMode ? conv::id::Temperature
                       : v.ForceDensityMode ? conv::id::Density
                                            : conv::id::Force);
}
void frmViscosity(frm_Ostrel &w) { converterWindow(w, conv::id::Viscosity); }
void frmPower(frm_Ostrel &w) { converterWindow(w, conv::id::Power); }
void frmTime(frm_Ostrel &w) { converterWindow(w, conv::id::Time); }
void frmTorque(frm_Ostrel &w) { converterWindow(w, conv::id::Torque); }
void frmFuel(frm_Ostrel &w) { converterWindow(w, conv::id::Fuel); }
void frmSpdAndAccel(frm_Ostrel &w) { converterWindow(w, conv::id::SpeedAccel); }
void frmPressure(frm_Ostrel &w) { converterWindow(w, conv::id::Pressure); }
void frmMass(frm_Ostrel &w) { converterWindow(w, conv::id::Mass); }
void frmVolume(frm_Ostrel &w) { converterWindow(w, conv::id::Volume); }
void frmArea(frm_Ostrel &w) { converterWindow(w, conv::id::Area); }
void frmlength(frm_Ostrel &w) { converterWindow(w, conv::id::Length); }
void frmMag(frm_Ostrel &w) { converterWindow(w, conv::id::Magnetic); }
void frmEnergyAT(frm_Ostrel &w) { converterWindow(w, conv::id::Energy); }
void frmCandle(frm_Ostrel &w) { converterWindow(w, conv::id::Light); }
void frmDB(frm_Ostrel &w) { converterWindow(w, conv::id::Decibel); }
void frmWav4rm(frm_Ostrel &w) { converterWindow(w, conv::id::Waveform); }
void frmConstants(frm_Ostrel &w) { cancelled(w); }
void frmPrefixes(frm_Ostrel &w) { cancelled(w); }
void frmSpecGrav(frm_Ostrel &w) { cancelled(w); }
void frmWireNails(frm_Ostrel &) {}
void frmUNF(frm_Ostrel &) {}
void frmNails(frm_Ostrel &) {}
void frmUNC(frm_Ostrel &) {}
void frmASP(frm_Ostrel &) {}
void frmWS(frm_Ostrel &) {}
} // namespace show

} // namespace vel

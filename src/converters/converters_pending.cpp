// Converters, tables and charts not built yet: they show nothing, and what
// the key enters is nothing (as if cancelled).
#include "converters/converters.h"
#include "core/frm_ostrel.h"

namespace vel {

uint8_t ConvertFactorKey(Host &, int16_t &) { return 0; }

namespace show {
namespace {
void cancelled(frm_Ostrel &w)
{
    w.vp().XLabel.clear();
    w.vp().XReg = Value(QStringLiteral("ZZZ"));
}
} // namespace

void frmForce(frm_Ostrel &w) { cancelled(w); }
void frmViscosity(frm_Ostrel &w) { cancelled(w); }
void frmPower(frm_Ostrel &w) { cancelled(w); }
void frmTime(frm_Ostrel &w) { cancelled(w); }
void frmTorque(frm_Ostrel &w) { cancelled(w); }
void frmFuel(frm_Ostrel &w) { cancelled(w); }
void frmSpdAndAccel(frm_Ostrel &w) { cancelled(w); }
void frmPressure(frm_Ostrel &w) { cancelled(w); }
void frmMass(frm_Ostrel &w) { cancelled(w); }
void frmVolume(frm_Ostrel &w) { cancelled(w); }
void frmArea(frm_Ostrel &w) { cancelled(w); }
void frmlength(frm_Ostrel &w) { cancelled(w); }
void frmMag(frm_Ostrel &w) { cancelled(w); }
void frmEnergyAT(frm_Ostrel &w) { cancelled(w); }
void frmCandle(frm_Ostrel &w) { cancelled(w); }
void frmDB(frm_Ostrel &w) { cancelled(w); }
void frmWav4rm(frm_Ostrel &w) { cancelled(w); }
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

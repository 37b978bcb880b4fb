// Converters, tables and charts not built yet: they show nothing, and what
// the key enters is nothing (as if cancelled).
#include "converters/converters.h"
#include "core/dialoghost.h"
#include "core/varpub.h"

namespace vel {

uint8_t ConvertFactorKey(Host &, int16_t &) { return 0; }

namespace show {
namespace {
void cancelled(DialogHost &h)
{
    h.vp().XLabel.clear();
    h.vp().XReg = Value::noResult();
}
} // namespace

void frmForce(DialogHost &h) { cancelled(h); }
void frmViscosity(DialogHost &h) { cancelled(h); }
void frmPower(DialogHost &h) { cancelled(h); }
void frmTime(DialogHost &h) { cancelled(h); }
void frmTorque(DialogHost &h) { cancelled(h); }
void frmFuel(DialogHost &h) { cancelled(h); }
void frmSpdAndAccel(DialogHost &h) { cancelled(h); }
void frmPressure(DialogHost &h) { cancelled(h); }
void frmMass(DialogHost &h) { cancelled(h); }
void frmVolume(DialogHost &h) { cancelled(h); }
void frmArea(DialogHost &h) { cancelled(h); }
void frmlength(DialogHost &h) { cancelled(h); }
void frmMag(DialogHost &h) { cancelled(h); }
void frmEnergyAT(DialogHost &h) { cancelled(h); }
void frmCandle(DialogHost &h) { cancelled(h); }
void frmDB(DialogHost &h) { cancelled(h); }
void frmWav4rm(DialogHost &h) { cancelled(h); }
void frmConstants(DialogHost &h) { cancelled(h); }
void frmPrefixes(DialogHost &h) { cancelled(h); }
void frmSpecGrav(DialogHost &h) { cancelled(h); }
void frmWireNails(DialogHost &) {}
void frmUNF(DialogHost &) {}
void frmNails(DialogHost &) {}
void frmUNC(DialogHost &) {}
void frmASP(DialogHost &) {}
void frmWS(DialogHost &) {}
} // namespace show

} // namespace vel

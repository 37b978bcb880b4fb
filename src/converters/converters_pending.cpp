// Tables and charts not built yet: they show nothing, and what
// the key enters is nothing (as if cancelled).
#include "converters/converters.h"
#include "core/dialoghost.h"
#include "core/varpub.h"

namespace vel {

namespace show {
namespace {
void cancelled(DialogHost &h)
{
    h.vp().XLabel.clear();
    h.vp().XReg = Value::noResult();
}
} // namespace

void frmConstants(DialogHost &h) { cancelled(h); }
void frmPrefixes(DialogHost &h) { cancelled(h); }
void frmSpecGrav(DialogHost &h) { cancelled(h); }
void frmWireNails(DialogHost &) {}
void frmUNF(DialogHost &) {}
void frmNails(DialogHost &) {}
void frmUNC(DialogHost &) {}
void frmASP(DialogHost &) {}
void frmWS(DialogHost &) {}
void frmRhoValues(DialogHost &, int16_t) {}
} // namespace show

} // namespace vel

// Engineering key functions whose features are not built yet:
// they enter nothing and show nothing.
#include "core/host.h"
#include "core/varpub.h"
#include "engineering/keyfunctions.h"

namespace vel {

namespace {
void nothingToEnter(Host &h)
{
    h.vp().XReg = Value::noResult();
}
} // namespace

void CoreLossKey(Host &h) { nothingToEnter(h); }
void FluxTurnsKey(Host &h) { nothingToEnter(h); }
void FluxCapKey(Host &h) { nothingToEnter(h); }
void GaussKey(Host &h) { nothingToEnter(h); }
void QKey(Host &h) { nothingToEnter(h); }
void MtlKey(Host &h) { nothingToEnter(h); }
void AirCoilKey(Host &h) { nothingToEnter(h); }
void AeLeKey(Host &h) { nothingToEnter(h); }
void PermFromLKey(Host &h) { nothingToEnter(h); }
void VoltSecKey(Host &h) { nothingToEnter(h); }
void PermVsDCKey(Host &h) { nothingToEnter(h); }
void PowerLossKey(Host &h) { nothingToEnter(h); }

} // namespace vel

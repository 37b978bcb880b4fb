// Key functions whose features are not built yet: they enter nothing.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keyfunctions.h"

namespace vel {

namespace {
void nothingToEnter(Host &h)
{
    h.vp().XReg = Value::noResult();
}
} // namespace

void TeachMath(Host &h, uint8_t) { nothingToEnter(h); }

} // namespace vel

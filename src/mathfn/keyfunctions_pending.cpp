// Key functions whose features are not built yet: they enter nothing.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keyfunctions.h"

namespace vel {

namespace {
void nothingToEnter(Host &h)
{
    h.vp().XReg = Value(QStringLiteral("ZZZ"));
}
} // namespace

void Calander(Host &h, uint8_t) { nothingToEnter(h); }
void F2DandBF(Host &h) { nothingToEnter(h); }
void RtTriangle(Host &h, int16_t &) { nothingToEnter(h); }
void StatKey(Host &h, uint8_t) { nothingToEnter(h); }
void TeachMath(Host &h, uint8_t) { nothingToEnter(h); }
void TriangleSolver(Host &h, int16_t &) { nothingToEnter(h); }

} // namespace vel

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

void AngleConvKey(Host &h) { nothingToEnter(h); }
void Calander(Host &h, uint8_t) { nothingToEnter(h); }
void EConstKey(Host &h) { nothingToEnter(h); }
void F2DandBF(Host &h) { nothingToEnter(h); }
void FactorialKey(Host &h) { nothingToEnter(h); }
void GeoVolume(Host &h, uint8_t &) { nothingToEnter(h); }
void HeatIndexKey(Host &h) { nothingToEnter(h); }
void HmsKey(Host &h) { nothingToEnter(h); }
void LnKey(Host &h) { nothingToEnter(h); }
void LnOnePlusKey(Host &h) { nothingToEnter(h); }
void LogKey(Host &h) { nothingToEnter(h); }
void PercentKey(Host &h) { nothingToEnter(h); }
void PiConstKey(Host &h) { nothingToEnter(h); }
void PolarRectKey(Host &h) { nothingToEnter(h); }
void PowerKey(Host &h, double) { nothingToEnter(h); }
void RootConstKey(Host &h) { nothingToEnter(h); }
void RootPiConstKey(Host &h) { nothingToEnter(h); }
void RoundKey(Host &h) { nothingToEnter(h); }
void RtTriangle(Host &h, int16_t &) { nothingToEnter(h); }
void SalesTaxKey(Host &h) { nothingToEnter(h); }
void SinhKey(Host &h) { nothingToEnter(h); }
void CoshKey(Host &h) { nothingToEnter(h); }
void TanhKey(Host &h) { nothingToEnter(h); }
void SinKey(Host &h) { nothingToEnter(h); }
void CosKey(Host &h) { nothingToEnter(h); }
void TanKey(Host &h) { nothingToEnter(h); }
void SecKey(Host &h) { nothingToEnter(h); }
void CscKey(Host &h) { nothingToEnter(h); }
void CotKey(Host &h) { nothingToEnter(h); }
void StatKey(Host &h, uint8_t) { nothingToEnter(h); }
void TeachMath(Host &h, uint8_t) { nothingToEnter(h); }
void TriangleSolver(Host &h, int16_t &) { nothingToEnter(h); }
void BaseKey(Host &h, int16_t) { nothingToEnter(h); }

} // namespace vel

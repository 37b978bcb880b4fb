#pragma once
// The general key functions of the Standard, Trigonometry and Tables keypads.
// Each reads XReg, YReg, AuxDouble, ShiftState and StackDepth from the host's
// state and leaves its result in XReg with its label in XLabel, or the
// result marker "XXX" (no function for this modifier) or "ZZZ" (nothing to
// enter).
#include <QString>
#include <cstdint>

namespace vel {

class Host;

void AngleConvKey(Host &h);
void Calander(Host &h, uint8_t selector);
// The tape label of a date: m/d/y.
QString DateS(const QString &m, const QString &d, const QString &y);
void EConstKey(Host &h);
void F2DandBF(Host &h);
void FactorialKey(Host &h);
void GeoVolume(Host &h, uint8_t &modifier);
void HeatIndexKey(Host &h);
void HmsKey(Host &h);
void LnKey(Host &h);
void LnOnePlusKey(Host &h);
void LogKey(Host &h);
void PercentKey(Host &h);
void PiConstKey(Host &h);
void PolarRectKey(Host &h);
void PowerKey(Host &h, double entryValue);
void RootConstKey(Host &h);
void RootPiConstKey(Host &h);
void RoundKey(Host &h);
void RtTriangle(Host &h, int16_t &button);
void SalesTaxKey(Host &h);
void SinhKey(Host &h);
void CoshKey(Host &h);
void TanhKey(Host &h);
void SinKey(Host &h);
void CosKey(Host &h);
void TanKey(Host &h);
void SecKey(Host &h);
void CscKey(Host &h);
void CotKey(Host &h);
void StatKey(Host &h, uint8_t modifier);
void TriangleSolver(Host &h, int16_t &button);
void BaseKey(Host &h, int16_t button);

} // namespace vel

#pragma once
// The general key functions of the Standard, Trigonometry and Tables keypads.
// Each reads XReg, AuxDouble and ShiftState from the host's state and y and
// the stack's depth from its engine, and leaves its result in XReg with its
// label in XLabel, or the result marker "XXX" (no function for this
// modifier) or "ZZZ" (nothing to enter).
#include <QString>
#include <cstdint>

namespace vel {

class Host;
enum class DisplayHint : uint8_t;

void AngleConvKey(Host &h);
// The dates keep all their digits: the first value that reaches fixed
// notation is shown as its plain text (the hint returned).
DisplayHint Calander(Host &h, uint8_t selector);
// The tape label of a date: m/d/y.
QString DateS(const QString &m, const QString &d, const QString &y);
void EConstKey(Host &h);
void F2DandBF(Host &h);
void FactorialKey(Host &h);
void GeoVolume(Host &h, uint8_t &modifier);
void HeatIndexKey(Host &h);
// The hint returned: h:mm ss.d for a result in hours, minutes and seconds.
DisplayHint HmsKey(Host &h);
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

#pragma once
// The wire and hardware table functions of the Magnetics and Tables keypads.
// The key functions leave their outcome in XReg and XLabel; the table
// functions return their value, which the dispatcher puts into XReg unless
// the function left a result marker there itself.
#include "platform/value.h"

#include <cstdint>

namespace vel {

class Host;

void WireResKey(Host &h);
void AwgBuildKey(Host &h);
// Bundle diameter of n wires of diameter (or gauge) d.
Value FindDia(Host &h, float &d, int16_t &n);

Value AluminumDCR(Host &h, float awg);
float HalfSizeDCR(Host &h, float awg);
void ScrewDiaKey(Host &h);
float StainlessGauge(Host &h, float gauge);
float AluminumGauge(Host &h, float gauge);
void TapDrillMS(Host &h);
void HalfHeavyDia(Host &h);
void HalfHeavyCMA(Host &h);
void HalfSingleDia(Host &h);
void HalfSingleCMA(Host &h);
float SheetSteelThk(Host &h, int16_t gauge);
float NumberDrill(Host &h, uint8_t drill);

} // namespace vel

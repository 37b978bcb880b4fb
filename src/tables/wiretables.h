#pragma once
// The magnet-wire tables, fits and searches that the wire keys share.
#include "platform/value.h"

#include <cstdint>

namespace vel {

class Host;

// A single-precision table value as the decimal number it was written as.
double singleToDouble(float f);
Value singleValue(float f);

// Insulated diameters by gauge (-3 = 0000), inches; 0 after a range message.
float CMAsgl(Host &h, int16_t n);
float CMA(Host &h, const int16_t &n);
float CMAtriple(Host &h, int16_t n);
float CMAquad(Host &h, float n);

// The highest gauge whose insulated diameter band holds d; 999 after a range message.
float DiaToAwgSingle(Host &h, double d);
float DiaToAwgHeavy(Host &h, double d);
float DiaToAwgTriple(Host &h, double d);
float DiaToAwgQuad(Host &h, double d);

// Gauge from the insulated area in circular mils; 0 after a range message.
float AwgSingleFit(Host &h, float x);
float AwgHeavyFit(Host &h, float x);
float AwgTripleFit(Host &h, float x);
float AwgQuadFit(Host &h, float x);

// Bare copper: area of a gauge (its diameter in `diameter`), weight of 1000 ft.
float CMAbare(Host &h, float awg, double &diameter);
float WireWt(Host &h, const int16_t &n);

// Bundle diameter over wire diameter for n wires (0 outside 1 to 1000).
double BundleFactor(int n);

} // namespace vel

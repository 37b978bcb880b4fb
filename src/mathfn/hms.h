#pragma once
// Hours, minutes and seconds: h.mmss (two digits of minutes, then seconds
// and tenths after the point) against decimal hours.
namespace vel {

class Host;
struct VarPub;

// toHours: h.mmss to decimal hours; otherwise decimal hours to h.mmss (and
// fixed-point display selected). The sign is kept.
double HmsConvert(VarPub &v, double h, bool toHours);
// The h.mmss sum of y and x, both read as h.mmss.
double AddHMS(Host &h);
// v minus its whole part toward zero; 0 when that is below 1E-13.
double FracPart(double v);

} // namespace vel

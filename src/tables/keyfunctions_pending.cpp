// Table functions whose features are not built yet: they enter nothing and
// show nothing.
#include "core/host.h"
#include "core/varpub.h"
#include "tables/keyfunctions.h"

namespace vel {

namespace {
// Puts the text marker "ZZZ" into x in place of a number; every key and function below that takes
// a Host calls it and enters no value of its own.
void nothingToEnter(Host &h)
{
    h.vp().XReg = Value(QStringLiteral("ZZZ"));
}
} // namespace

void WireResKey(Host &h) { nothingToEnter(h); }
void AwgBuildKey(Host &h) { nothingToEnter(h); }
// FindDia and AluminumDCR return the same marker as their Value, leaving x and the reference
// arguments untouched.
Value FindDia(Host &, float &, int16_t &) { return Value(QStringLiteral("ZZZ")); }

Value AluminumDCR(Host &, float) { return Value(QStringLiteral("ZZZ")); }
// The float functions return 0 after leaving the marker in x.
float HalfSizeDCR(Host &h, float) { nothingToEnter(h); return 0; }
void ScrewDiaKey(Host &h) { nothingToEnter(h); }
float StainlessGauge(Host &h, float) { nothingToEnter(h); return 0; }
float AluminumGauge(Host &h, float) { nothingToEnter(h); return 0; }
void TapDrillMS(Host &h) { nothingToEnter(h); }
void HalfHeavyDia(Host &h) { nothingToEnter(h); }
void HalfHeavyCMA(Host &h) { nothingToEnter(h); }
void HalfSingleDia(Host &h) { nothingToEnter(h); }
void HalfSingleCMA(Host &h) { nothingToEnter(h); }
float SheetSteelThk(Host &h, int16_t) { nothingToEnter(h); return 0; }
float NumberDrill(Host &h, uint8_t) { nothingToEnter(h); return 0; }

} // namespace vel

#pragma once
// The electronics and magnetics key functions of the Engineering, Magnetics
// and Convert keypads, and the units resolvers that follow their dialogs.
// Each key function reads XReg, AuxDouble and ShiftState from the host's
// state and y and the stack's depth from its engine, and leaves its result in
// XReg with its label in XLabel, or "XXX" (no function for this modifier) or
// "ZZZ" (nothing to enter).
#include "platform/value.h"

#include <QString>
#include <cstdint>

namespace vel {

class Host;
struct VarPub;

// Engineering keypad.
void WavelengthKey(Host &h);
void ParallelRKey(Host &h);
void TwoPiFKey(Host &h);
void FilterCapKey(Host &h);
void ImpedanceKey(Host &h, uint8_t &modifier);
void ButterworthKey(Host &h);
void ChebyshevKey(Host &h);
void SelectLCFilter(Host &h, uint8_t &modifier);
void RhoKey(Host &h);
void TempRiseKey(Host &h);
void DbwDbvKey(Host &h);

// Magnetics keypad.
void CoreLossKey(Host &h);
void FluxTurnsKey(Host &h);
void FluxCapKey(Host &h);
void GaussKey(Host &h);
void QKey(Host &h);
void MtlKey(Host &h);
void AirCoilKey(Host &h);
void AeLeKey(Host &h);
void PermFromLKey(Host &h);
void VoltSecKey(Host &h);
void PermVsDCKey(Host &h);
void PowerLossKey(Host &h);

// Convert keypad: component value codes. text is x as text (rewritten);
// result receives the value, "XXX" or "ZZZ".
void FindValue(Host &h, QString &text, Value &result);
// Scales value in place by powers of 1000 into 1 to 1000 and returns it;
// XLabel takes the prefix letter ("m", "\u00E6" for micro, "n", "p", "k", "M",
// "G"), and keeps its text when no scaling was needed.
double EngPrefix(VarPub &v, double &value);

// Units resolvers: unit factors, labels and the keys' tooltips.
void ResolveUnits(Host &h);
void resolveF3_1Units(Host &h);
void ResolveF0_3Units(Host &h);
void ResolveF3_3Units(Host &h);
void resolvePW_1Units(Host &h);

} // namespace vel

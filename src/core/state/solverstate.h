#pragma once
// What the public solvers of the engineering dialogs keep between calls: the
// sum of the row codes received and each row's value. Zero at start; a call
// with x = 0 (or Reset's pending bit) makes a solver start over.
#include <cstdint>

namespace vel {

struct SolverState {
    // Ohm's law, in the dialog's units.
    uint8_t OhmsSum = 0;
    double OhmsP = 0, OhmsI = 0, OhmsE = 0, OhmsR = 0;
    // Resonance, in ohms, farads, henries and hertz.
    uint8_t ResfSum = 0;
    double ResX = 0, ResC = 0, ResL = 0, ResF = 0;
    // Geometric mean, in the dialog's one frequency unit.
    uint8_t GeoSum = 0;
    double GeoFo = 0, GeoBW = 0, GeoFL = 0, GeoFU = 0;
    // Flux density (single precision, the dialog's units).
    uint8_t BmSum = 0;
    float BmBm = 0, BmE = 0, BmF = 0, BmAe = 0, BmN = 0;
    // Magnetizing force.
    uint8_t HSum = 0;
    float HH = 0, HI = 0, HLe = 0;
    double HN = 0;
    // Inductance from turns and the inductance factor; the unit tags are
    // -1 until a call finds a bit in their group.
    uint8_t IndSum = 0;
    float IndL = 0, IndN = 0, IndAL = 0;
    int IndUnit = -1, IndALUnit = -1;
    // Inductance from permeability.
    uint8_t LmuSum = 0;
    float LmuMu = 0, LmuLe = 0, LmuL = 0, LmuAe = 0, LmuN = 0;
    // Series resonant circuit, in base units; Rp and Zin in ohms.
    uint8_t SrcSum = 0;
    double SrcRp = 0, SrcL = 0, SrcC = 0, SrcRs = 0, SrcF = 0, SrcFr = 0;
    // Parallel resonant circuit, in base units.
    uint8_t PrcSum = 0;
    double PrcRL = 0, PrcL = 0, PrcC = 0, PrcF = 0;
    // Ladder network: its admittance so far, and 2 pi f.
    double LnwG = 0, LnwB = 0, LnwW = 0;
    bool LnwElement = false; // an element since the frequency
    // C core: the dimensions as given and in inches (single precision).
    uint8_t CcSum = 0;
    float CcD = 0, CcE = 0, CcF = 0, CcG = 0;
    float CcDin = 0, CcEin = 0, CcFin = 0, CcGin = 0;
    float CcAeFactor = 1;
    // Temperature coefficient of resistance.
    uint8_t TcSum = 0;
    double TcR1 = 0, TcR2 = 0, TcT1 = 0, TcT2 = 0;
    float TcAlpha = 0;
};

} // namespace vel

// The Engineering keypad: electronics functions; its units-dependent
// tooltips come from the units resolvers.
#include "core/frm_ostrel.h"
#include "keypads/keypad_face.h"
#include "platform/platform.h"

#include <QPushButton>

namespace vel {

namespace {
using namespace face;

const KeypadFace kEngineering = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl+: pi² (Ctrl+P key) | Alt+: pi^(1/3) | Ctrl+Alt+: 2pi (Sh+Ctrl+P key) | Shift+key+ = reciprocal ", true, On}, // 3
    {"l", "Symbol", 12, false, F,
     " Wavelength (m) > freq. (Hz) [Click] | Hz > m [Shift+] | Wavelength (m) > period (s) [Ctrl+] | Hz > s [Alt+] | s > m [Shift+Ctrl+] | s > Hz [Alt+Ctrl+] ", true, On}, // 4
    {"Ri", "Arial", 10, false, F,
     " Parallel Resistors: Total [Click] | R1 [Ctrl+] | R2[Alt+] | Recalc. [Shift+key+] // Min. loss pad: (Z1 > Z2) Z1 [^], Z2 [Alt+Ctrl+Click] ", true, On}, // 5
    {"Fr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: resonance, with the chosen units */, true, On}, // 6
    {"W", "Symbol", 12, false, Y,
     nullptr /* ResolveF0_3Units: Ohm's law, with the chosen units */, true, On}, // 7
    {"w", "Symbol", 12, false, F,
     " Freg.[^]: 2(pi)f [Click] | (2(pi)f)²[Ctrl+Click] | Reciprocal = Shift+key+ ", true, On}, // 8
    {"Cm", "Arial", 8, false, B,
     nullptr /* ResolveF0_3Units: power-supply capacitor, with the chosen units */, true, On}, // 9
    {"f(x)", "Arial", 7, false, Y,
     " Invoke the Polynomial Calculator: [Click] ", true, On}, // 10
    {"Fo", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: geometric mean, with the chosen units */, true, On}, // 11
    {"P:R", "Arial", 8, false, F,
     " Polar to Rect.: Ø [^], r [Click] | Rect. to Polar: jy [^], x [Shift+] ", true, On}, // 12
    {"Zp", "Arial", 10, false, F,
     " Parallel Complex Z: xb [Click] | jyb[Ctrl+] | xa[Alt+] | jya[Ctrl+Alt+] | Recalc.[Shift+key+Click] ", true, On}, // 13
    {"aB", "Symbol", 10, false, F,
     " Butterworth Response: n [Ctrl+Click] | f/fc [Click] | Recalc.[Shift+key+Click] ", true, On}, // 14
    {"a", "Symbol", 12, false, F,
     " Chebyshev Response: n [Ctrl+Click] | ripple(dB) [Alt+] | f/fc [Click] | Recalc.[Shift+key+Click] ", true, On}, // 15
    {"Zn", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: ladder network, with the chosen units */, true, On}, // 16
    {"Pr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: parallel resonant circuit, with the chosen units */, true, On}, // 17
    {"Sr", "Arial", 10, false, Y,
     nullptr /* resolvePW_1Units: series resonant circuit, with the chosen units */, true, On}, // 18
    {"scl", "Arial", 10, false, F,
     " Freq and Z Scaling: R [Shift+Click] | Fc [Alt+] or [Sh+Alt+(HP)] | Fo [Ctrl+Alt+] | Enter L [Click] and/or C [Ctrl+] ", true, On}, // 19
    {"rho", "Arial", 10, false, B,
     nullptr /* ResolveF0_3Units: resistivity, with the chosen units */, true, On}, // 20
    {"rT", "Arial", 10, false, Y,
     " Change in resistance vs temperature: Click: Calculator | Shift+Click: TC | Ctrl+: R1 | Alt+: R2 | Ctrl+Alt+: T1 | Shift+Ctrl+Alt: T2 ", true, On}, // 21
    {"DT", "Symbol", 12, false, B,
     nullptr /* resolveF3_1Units: temperature rise, with the chosen units */, true, On}, // 22
    {"dB", "Arial", 10, false, F,
     " P1 [^], P2 [Click] | E1(I2)[^], Z1[^], E2(I1)[^], Z2[Shift+Click] ", true, On}, // 23
}};
} // namespace

const KeypadFace &engineeringFace()
{
    return kEngineering;
}

void frm_Ostrel::mnuEngNormal_Click()
{
    beginKeypad(Keypad::Engineering, "Engineering");
    runKeypadResolvers(Keypad::Engineering);
    applyKeypadFace(kEngineering.data());
    showKeypadInfo(EngInfoShown, vp_.EngInfoCount, 1, QStringLiteral("Engineering Keypad"),
                   QStringLiteral(" Right click any of the light colored Buttons to"));
}

void frm_Ostrel::runKeypadResolvers(int keypad)
{
    // A resolver not built yet writes nothing; no button keeps the tooltip
    // of the keypad shown before.
    const KeypadFace &face = keypad == Keypad::Engineering ? kEngineering : magneticsFace();
    for (int i = 0; i < 24; ++i) {
        if (!face[size_t(i)].tip)
            cmdFunctions[size_t(i)]->setToolTip(QString());
        if (!face[size_t(i)].caption)
            setStoredCaption(cmdFunctions[size_t(i)], QString(), StoredFont::Plain);
    }
    // The order decides which resolver's tooltip a shared button keeps.
    if (keypad == Keypad::Engineering) {
        resolveF3_1Units();
        ResolveF0_3Units();
        resolvePW_1Units();
    } else {
        resolveF3_1Units();
        ResolveUnits();
        ResolveF3_3Units();
    }
}

void frm_Ostrel::showKeypadInfo(bool &shown, uint8_t &count, int charPos, const QString &title,
                                const QString &firstLine)
{
    if (shown || count >= 7)
        return;
    msgBox(firstLine + QStringLiteral("\r\nchange the units used for that function, and the\r\n"
                                      "yellow buttons perform multiple calculations!"),
           Mb::OKOnly, title);
    count = uint8_t(count + 1);
    // Shown once per run even when the count cannot be stored.
    shown = true;
    SettingsRecord r;
    if (GetSettingsRecord(1, r)) {
        SettingsRecord::setMid(r.B, charPos, 1, QString::number(count));
        PutSettingsRecord(1, r);
    }
}

void frm_Ostrel::layKeypadTips()
{
    const KeypadFace *face = nullptr;
    switch (vp_.KeypadId) {
    case Keypad::Standard: face = &standardFace(); break;
    case Keypad::Engineering: face = &kEngineering; break;
    case Keypad::Trigonometry: face = &trigonometryFace(); break;
    case Keypad::Convert: face = &convertFace(); break;
    case Keypad::Magnetics: face = &magneticsFace(); break;
    case Keypad::Binary: face = &binaryFace(); break;
    case Keypad::Tables: face = &tablesFace(); break;
    default: return;
    }
    if (vp_.KeypadId == Keypad::Engineering || vp_.KeypadId == Keypad::Magnetics)
        runKeypadResolvers(vp_.KeypadId);
    for (int i = 0; i < 24; ++i)
        if (const char *tip = (*face)[size_t(i)].tip)
            cmdFunctions[size_t(i)]->setToolTip(QString::fromUtf8(tip));
    if (vp_.KeypadId == Keypad::Convert)
        for (int i = 0; i < 24; ++i)
            if (!vp_.convert.ConvertPlainTips[size_t(i)].isEmpty())
                cmdFunctions[size_t(i)]->setToolTip(vp_.convert.ConvertTips[size_t(i)]);
}

void frm_Ostrel::UnitsFollowUp(void (frm_Ostrel::*resolver)())
{
    (this->*resolver)();
    layKeypadTips();
}

} // namespace vel

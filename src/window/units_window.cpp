// The main window's units resolvers: run the resolver, then lay what it
// wrote on the keys, but only while their keypad is on show, so that no
// other keypad's key takes an engineering tooltip.
#include "core/captions.h"
#include "window/frm_ostrel.h"
#include "core/varpub.h"
#include "engineering/units.h"
#include "keypads/keypad_face.h"

#include <QPushButton>

namespace vel {

namespace {

void layUnitsFaces(frm_Ostrel &w)
{
    const VarPub &v = w.vp();
    const bool eng = v.KeypadId == Keypad::Engineering;
    if (!eng && v.KeypadId != Keypad::Magnetics)
        return;
    const KeypadFace &face = eng ? engineeringFace() : magneticsFace();
    const std::array<QString, 24> &tips = eng ? v.units.EngUnitsTips : v.units.MagUnitsTips;
    for (size_t i = 0; i < 24; ++i) {
        QPushButton *b = w.cmdFunctions[i];
        if (!face[i].tip && !tips[i].isEmpty()) {
            b->setToolTip(tips[i]);
            changeAccessibleDescription(b, tips[i].simplified());
        }
        // Only the Magnetics keypad leaves a caption (button 5, Arial) to a resolver.
        if (!eng && !face[i].caption) {
            // The caption is only the unit; the name says what the key is.
            const QString &unit = v.units.MagUnitsCaptions[i];
            setStoredCaption(b, unit, StoredFont::Plain,
                             unit.isEmpty() ? QString() : QStringLiteral("inductance vs turns squared, ") + unit);
        }
    }
}

void resolveAndLay(frm_Ostrel &w, void (*resolver)(Host &))
{
    resolver(w);
    layUnitsFaces(w);
}

} // namespace

void frm_Ostrel::ResolveUnitsWord(UnitsWordId word)
{
    switch (word) {
    case UnitsWordId::UnitsWord: resolveAndLay(*this, vel::ResolveUnits); break;
    case UnitsWordId::UnitsF3_1: resolveAndLay(*this, vel::resolveF3_1Units); break;
    case UnitsWordId::UnitsPW_1: resolveAndLay(*this, vel::resolvePW_1Units); break;
    case UnitsWordId::UnitsF0_3: resolveAndLay(*this, vel::ResolveF0_3Units); break;
    case UnitsWordId::UnitsF3_3: resolveAndLay(*this, vel::ResolveF3_3Units); break;
    }
}

} // namespace vel

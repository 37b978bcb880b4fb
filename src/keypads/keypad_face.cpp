// The colours of the function buttons.
#include "keypads/keypad_face.h"

namespace vel {

QColor keyColour(KeyColour c)
{
    switch (c) {
    case KeyColour::Yellow: return QColor(255, 255, 167);
    case KeyColour::LightBlue: return QColor(213, 234, 255);
    case KeyColour::Face: break;
    }
    return {};
}

} // namespace vel

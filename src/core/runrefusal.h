#pragma once
// A message box of a key or of the engine while a keystroke program runs:
// the run ends on it and reports it once, in its own box.
#include "core/varpub.h"
#include "platform/platform.h"

namespace vel {

// Keeps the message for the run instead of showing it; false when it is to
// be shown (no run, the run's own box, or a box that asks a question).
inline bool keptForRun(VarPub &v, const QString &text, int style)
{
    if (v.RunDepth == 0 || v.RunOwnBox || (style & 0x7) != Mb::OKOnly)
        return false;
    if (!v.RunRefused) {
        v.RunRefused = true;
        v.RunRefusal = text;
    }
    return true;
}

} // namespace vel

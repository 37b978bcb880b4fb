// Copy and Paste of x through the clipboard.
#include "window/frm_ostrel.h"

#include "calc/clipboard.h"
#include "platform/platform.h"
#include "platform/vberror.h"

namespace vel {

void frm_Ostrel::mnuCopy_Click()
{
    SetModifierIndicators(0);
    RestoreKeypad();
    copyX(vp_, calc_, platform_.clipboard());
}

void frm_Ostrel::mnuPaste_Click() { pasteText(platform_.clipboard().text()); }

void frm_Ostrel::pasteSelection() { pasteText(platform_.clipboard().selectionText()); }

void frm_Ostrel::pasteText(const QString &clip)
{
    try {
        SetModifierIndicators(0);
        RestoreKeypad();
    } catch (const VbError &) {
        return; // Paste ends silently on any error.
    }
    calc_.paste(clip);
}

} // namespace vel

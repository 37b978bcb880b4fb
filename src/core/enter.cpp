// The engine drawn: the entry box, the stack keys and the display format's
// controls follow what the calculator tells; Esc.
#include "core/frm_ostrel.h"
#include "platform/platform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vel {

int frm_Ostrel::message(const QString &text, int style, const QString &title)
{
    return msgBox(text, style, title);
}

void frm_Ostrel::entryChanged(const QString &text)
{
    txtXreg->setText(text);
    txtXreg->setCursorPosition(int(text.size()));
}

void frm_Ostrel::focusEnterKey()
{
    cmdEnter->setFocus();
}

void frm_Ostrel::stackKeysEnabled(bool on)
{
    cmdDown->setEnabled(on);
    cmdXchgY->setEnabled(on);
    if (!on) {
        lblStkReg[7]->hide();
        return;
    }
    cmdLastx->setEnabled(true);
    if (cmdSTO)
        cmdSTO->setEnabled(true);
}

void frm_Ostrel::storeKeyEnabled()
{
    if (cmdSTO)
        cmdSTO->setEnabled(true);
}

void frm_Ostrel::cmdEsc_Click()
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        RestoreKeypad();
    v.ModifierLatched = false;
    ClearModifier();
    calc_.escape();
}

} // namespace vel

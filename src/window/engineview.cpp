// The engine drawn on the main window: the entry box, the stack list, the
// read-outs, the stack keys and the display format's controls follow what the
// calculator tells. Esc.
#include "window/frm_ostrel.h"
#include "platform/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vel {

class WindowCalcView : public CalcView {
public:
    explicit WindowCalcView(frm_Ostrel &w) : w_(w) {}

    int message(const QString &text, int style, const QString &title) override { return w_.msgBox(text, style, title); }
    void entryChanged(const QString &text) override { w_.txtXreg->showEntry(text); }
    void focusEntry() override { w_.focusEntry(); }
    void focusEnterKey() override { w_.cmdEnter->setFocus(); }
    void stackChanged() override { w_.redrawStackList(); }
    void readoutsChanged() override { w_.ShowLastXY(); }
    void stackKeysChanged() override
    {
        if (!w_.cmdDown)
            return;
        const StackKeys &keys = w_.calc_.stackKeys();
        w_.cmdDown->setEnabled(keys.dropSwap);
        w_.cmdXchgY->setEnabled(keys.dropSwap);
        w_.cmdLastx->setEnabled(keys.lastX);
        w_.cmdSTO->setEnabled(keys.store);
    }
    void stackEmptied() override { w_.lblStkReg[7]->hide(); }
    void modifierIndicators(int state) override { w_.SetModifierIndicators(state); }
    void registerChanged(int reg) override { w_.showRegister(reg); }
    void registersCleared() override
    {
        for (QLineEdit *box : w_.txtReg_m)
            box->clear();
        if (w_.vp().MemoryArrayMode)
            w_.redrawMemoryArray();
    }
    // The array on show draws the new name; another keypad keeps its caption.
    void registerNamed(int button) override
    {
        if (w_.vp().MemoryArrayMode)
            setStoredCaption(w_.cmdFunctions[size_t(button)], w_.vp().MemRegName[size_t(button)], StoredFont::Plain);
    }
    void remainderKeyEnabled(bool on) override { w_.cmdChs->setEnabled(on); }
    void displayFormatChanged(bool restored) override { showDisplayFormat(w_, restored); }

private:
    frm_Ostrel &w_;
};

std::unique_ptr<CalcView> makeWindowCalcView(frm_Ostrel &w)
{
    return std::make_unique<WindowCalcView>(w);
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

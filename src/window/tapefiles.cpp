// The tape and register files' menu items, drawn on the window: the files
// themselves are DataFiles' (calc/datafiles.h).
#include "window/frm_ostrel.h"

#include <QLineEdit>
#include <QPushButton>

namespace vel {

// Carries out DataFiles' requests on the window: it clears the modifier indicators and keypad
// before a command, and fills the register boxes and the stack read-outs as a file is read.
class WindowDataFilesView : public DataFilesView {
public:
    explicit WindowDataFilesView(frm_Ostrel &w) : w_(w) {}

    void commandBegins() override
    {
        w_.SetModifierIndicators(0);
        w_.RestoreKeypad();
    }
    void reset() override { w_.cmdReset_Click(); }
    void registerRead(int reg, const QString &shown) override
    {
        // The boxes are indexed from zero for register 1, while MemRegTip is indexed by the
        // register number itself.
        QLineEdit *box = w_.txtReg_m[size_t(reg - 1)];
        box->setText(shown);
        box->setToolTip(w_.vp_.MemRegTip[size_t(reg)]);
    }
    void registersRead() override
    {
        // The memory array is redrawn only while it is on show.
        if (w_.vp_.MemoryArrayMode)
            w_.redrawMemoryArray();
    }
    void stackRead(const QString &lastX, const QString &y) override
    {
        w_.txtLastx->setText(lastX);
        w_.txty_Reg->setText(y);
        // While the display is held, this only marks the list stale and it is drawn at release.
        w_.redrawStackList();
    }

private:
    frm_Ostrel &w_;
};

std::unique_ptr<DataFilesView> makeWindowDataFilesView(frm_Ostrel &w)
{
    return std::make_unique<WindowDataFilesView>(w);
}

void frm_Ostrel::mnuSaveTape_Click() { dataFiles_.saveTape(); }

void frm_Ostrel::mnuSaveMem_Click() { dataFiles_.saveRegisters(); }

void frm_Ostrel::mnuRetMem_Click() { dataFiles_.retrieveRegisters(); }

void frm_Ostrel::mnuTape_Click() { dataFiles_.retrieveTape(); }

} // namespace vel

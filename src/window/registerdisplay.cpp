// The 24 named memory registers: the REG key, the memory array and the
// register read-outs.
#include "window/frm_ostrel.h"
#include "keypads/keypad_face.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace vel {

namespace {

// One tooltip shared by all 24 memory array buttons.
const QString kArrayTip = QStringLiteral(" Click: recall | Shift+: save | Ctrl+: name ");

} // namespace

void frm_Ostrel::setUpRegisters()
{
    // Both F-key clicks pass through unlessRunning before they reach their procedures.
    connect(cmdF12, &QPushButton::clicked, this, unlessRunning([this] { cmdF12_Click(); }));
    connect(cmdF11, &QPushButton::clicked, this, unlessRunning([this] { cmdF11_Click(); }));
}

void frm_Ostrel::StoreInRegister(int reg, const Value &value)
{
    DialogHost::StoreInRegister(reg, value);
    showRegister(reg);
    // The stack keys are read, have store set, and are written back whole.
    StackKeys keys = calc_.stackKeys();
    keys.store = true;
    calc_.setStackKeys(keys);
}

void frm_Ostrel::showRegister(int reg)
{
    // Registers run 1 to 24 and MemReg is indexed by that number; the read-outs in txtReg_m start
    // at 0, hence reg - 1. Any other number is ignored.
    if (reg < 1 || reg > 24)
        return;
    const Value &value = vp_.MemReg[size_t(reg)];
    QString shown;
    double d = 0;
    if (value.isNumber()) {
        d = value.number();
        shown = formatSci(d, 1);
    } else if (value.isText() && !value.text().isEmpty()) {
        // Text that reads as a number is shown in the same format as a number; other text is shown
        // as typed; empty text or another kind of value leaves the read-out blank.
        shown = tryTextToNum(value.text(), &d) ? formatSci(d, 1) : value.text();
    }
    // The dot is replaced by the user's separator unless the separator code is 46 or the value is
    // a base number.
    if (vp_.DecimalSep != 46 && !value.isBaseNumber())
        shown.replace(QLatin1Char('.'), QChar(ushort(vp_.DecimalSep)));
    txtReg_m[size_t(reg - 1)]->setText(shown);
}

void frm_Ostrel::cmdSTO_Click()
{
    RestoreKeypad();
    registerKey(*this);
}

void frm_Ostrel::redrawMemoryArray()
{
    // ButtonFace keeps raw pointers into these captions and into tip, so they must stay alive
    // until applyKeypadFace returns.
    std::array<QByteArray, 24> captions;
    KeypadFace face{};
    const QByteArray tip = kArrayTip.toUtf8();
    for (int i = 0; i < 24; ++i) {
        captions[size_t(i)] = vp_.MemRegName[size_t(i)].toUtf8();
        face[size_t(i)] = ButtonFace{captions[size_t(i)].constData(), "Small Fonts", 7, false, KeyColour::Face,
                                     tip.constData(), true, KeyEnabled::Enable};
    }
    applyKeypadFace(face.data());
}

void frm_Ostrel::ToggleMemoryArray()
{
    VarPub &v = vp_;
    if (v.ProgramModeOn)
        v.ProgramModeOn = false;
    const bool wasOn = v.MemoryArrayMode;
    // The keypad menus are enabled when leaving the array and disabled when entering it.
    for (QAction *a : {mnuStd, mnuEngNormal, mnuEngBinary, mnuMag, mnuTrig, mnuConvert})
        if (a)
            a->setEnabled(wasOn);
    if (!wasOn) {
        // Remembered so that leaving the array can return to this keypad.
        keypadBeforeArray_ = v.KeypadId;
        v.KeypadId = Keypad::MemoryArray;
        cmdF11->setEnabled(false);
        lblName->setText(QStringLiteral("Memory Array"));
        v.MemoryArrayMode = true;
        KeypadFrame::ResetCnvrtLabel(*this);
        cmdF11->setToolTip(QStringLiteral("Enter Program Mode"));
        cmdF12->setToolTip(QStringLiteral("Leave Memory Array"));
        redrawMemoryArray();
        return;
    }
    v.MemoryArrayMode = false;
    if (v.KeypadId == Keypad::MemoryArray)
        v.KeypadId = keypadBeforeArray_;
    cmdF11->setEnabled(true);
    if (!BuildMenuKeypad(v.KeypadId)) {
        if (v.KeypadId == Keypad::Program)
            ProgramMode();
        else if (v.KeypadId == Keypad::Tables)
            TablesKeypad();
    }
    cmdF12->setToolTip(QStringLiteral(" Enter Memory Array | Shift+ perform Convert Fn (F10) "));
}

void frm_Ostrel::cmdF12_Click()
{
    // A click with a modifier only refocuses the entry.
    if (vp_.ShiftState == Mod::None)
        ToggleMemoryArray();
    focusEntry();
}

} // namespace vel

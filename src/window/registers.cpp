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

// The tooltip every memory array button shows.
const QString kArrayTip = QStringLiteral(" Click: recall | Shift+: save | Ctrl+: name ");

// A name as the registers keep it: lower case, four characters.
QString registerName(const QString &typed)
{
    // "Volts" becomes "volt" and "AB" becomes "ab" padded with two spaces, so stored names and
    // typed names compare exactly.
    return typed.toLower().left(4).leftJustified(4, QLatin1Char(' '));
}

} // namespace

void frm_Ostrel::setUpRegisters()
{
    // F12 and F11 clicks connect straight to their procedures; setUpResetKey then wires the reset
    // key.
    connect(cmdF12, &QPushButton::clicked, this, [this] { cmdF12_Click(); });
    connect(cmdF11, &QPushButton::clicked, this, [this] { cmdF11_Click(); });
    setUpResetKey();
}

void frm_Ostrel::StoreInRegister(int reg, const Value &value)
{
    DialogHost::StoreInRegister(reg, value);
    showRegister(reg);
    // The base class has already stored the value; the REG key is enabled only if it exists.
    if (cmdSTO)
        cmdSTO->setEnabled(true);
}

void frm_Ostrel::showRegister(int reg)
{
    if (reg < 1 || reg > 24)
        return;
    const Value &value = vp_.MemReg[size_t(reg)];
    QString shown;
    double d = 0;
    if (value.isNumber()) {
        d = value.number();
        shown = formatSci(d, 1);
    } else if (value.isText() && !value.text().isEmpty()) {
        shown = tryTextToNum(value.text(), &d) ? formatSci(d, 1) : value.text();
    }
    if (vp_.DecimalSep != 46 && !value.isBaseNumber())
        shown.replace(QLatin1Char('.'), QChar(ushort(vp_.DecimalSep)));
    txtReg_m[size_t(reg - 1)]->setText(shown);
}

void frm_Ostrel::cmdSTO_Click()
{
    VarPub &v = vp_;
    RestoreKeypad();
    const QString text = calc_.entry();
    // With an empty entry the message is shown, and the shared clean-up at the end still runs.
    if (text.isEmpty()) {
        msgBox(QStringLiteral("Please enter a number between 1 and 24, or 0 for names!"), Mb::Critical,
               QStringLiteral("Nothing to do!"));
    } else {
        int n = -1;
        double d = 0;
        // Text that is no number, or none that fits 16 bits, names no register.
        if (tryTextToNum(text, &d) && std::isfinite(d) && std::fabs(d) < 32767.5)
            n = cInt(d);
        // This path returns early and skips the clean-up at the end, so it clears the entry
        // itself.
        if (n < 0 || n > 24) {
            msgBox(QStringLiteral("Tne registers are 1 to 24 only!"), Mb::Critical, QStringLiteral("Out of Range!"));
            calc_.setEntry(QString());
            calc_.abandonEmptyEntry();
            focusEntry();
            return;
        }
        // x is copied before the name box can open, so a save stores the value x held when REG was
        // pressed.
        const Value x = v.XReg;
        bool go = true;
        // 0 with no modifier or with Shift asks for a name; 0 with Ctrl instead names the register
        // of button 0, chosen below.
        if (n == 0 && (v.ShiftState == Mod::None || v.ShiftState == Mod::Shift)) {
            const bool saving = v.ShiftState == Mod::Shift;
            // Shift becomes SaveNamed, which the switch below treats as a save.
            if (saving)
                v.ShiftState = Mod::SaveNamed;
            const auto answer = platform().ui().inputBox(
                QStringLiteral("Enter the name, only the first 4 characters will be used!"),
                saving ? QStringLiteral("Save to Named Register") : QStringLiteral("Recall Named Register"), QString());
            if (!answer || answer->isEmpty()) {
                go = false;
            } else {
                const QString name = registerName(*answer);
                // Every button is compared, so if two registers share a name, the register of the
                // last such button wins.
                for (int i = 0; i < 24; ++i)
                    if (v.MemRegName[size_t(i)].toLower() == name)
                        n = RegisterOfButton(i);
                // A name no register bears saves nowhere and recalls nothing.
                if (n == 0)
                    go = false;
            }
        }
        if (go) {
            switch (v.ShiftState) {
            case Mod::None:
                v.RegistersUsed = true;
                // Recall copies the register into x, then offers x and enters it.
                v.XReg = v.MemReg[size_t(n)];
                // An empty register holds 0, not the last x.
                if (v.XReg.isEmptyText())
                    v.XReg = Value(0.0);
                v.XLabel = QStringLiteral("rcl");
                calc_.offerX();
                calc_.enter();
                break;
            case Mod::Shift:
            case Mod::SaveNamed:
                v.MemReg[size_t(n)] = x;
                showRegister(n);
                if (!v.ProgramModeOn)
                    platform().sound().playRegisterSave();
                break;
            case Mod::Ctrl: {
                // With n = 0 the register of button 0 is used; ButtonOfRegister then gives the
                // button whose name changes.
                const int b = ButtonOfRegister(n == 0 ? RegisterOfButton(0) : n);
                QPushButton *button = cmdFunctions[size_t(b)];
                // The caption, its stored form and the accessible name are kept because MemRegKey
                // rewrites them on the button.
                const QVariant stored = button->property("storedCaption");
                const QString caption = button->text();
                const QString accessible = button->accessibleName();
                // ShiftState is still Ctrl here, so MemRegKey takes its naming branch.
                MemRegKey(b);
                // The keypad on show keeps its caption; the array shows the new name.
                if (!v.MemoryArrayMode) {
                    button->setProperty("storedCaption", stored);
                    button->setText(caption);
                    button->setAccessibleName(accessible);
                }
                break;
            }
            default: break;
            }
        }
    }
    // Reached by every path except the out-of-range one: the entry is cleared, focused and left,
    // and the modifier is reset.
    calc_.setEntry(QString());
    focusEntry();
    calc_.setEntering(false);
    ClearModifier();
}

void frm_Ostrel::MemRegKey(int index)
{
    VarPub &v = vp_;
    const int r = RegisterOfButton(index);
    // A button with no register does nothing, and the modifier stays set.
    if (r == 0)
        return;
    switch (v.ShiftState) {
    case Mod::None: {
        v.RegistersUsed = true;
        // A pending entry is entered first, so it is not lost when x is replaced.
        if (!calc_.entry().isEmpty())
            calc_.enter();
        v.XReg = v.MemReg[size_t(r)];
        if (v.XReg.isEmptyText())
            v.XReg = Value(0.0);
        ClearModifier();
        calc_.offerX();
        calc_.enter();
        break;
    }
    case Mod::Shift: {
        Value value;
        const QString typed = calc_.entry();
        // Typed text is stored as a text value without parsing; with nothing typed, x itself is
        // stored and taken off the display.
        if (!typed.isEmpty()) {
            value = Value(typed);
        } else {
            value = v.XReg;
            calc_.takeXOff();
        }
        calc_.setEntry(QString());
        calc_.abandonEmptyEntry();
        v.MemReg[size_t(r)] = value;
        showRegister(r);
        ClearModifier();
        break;
    }
    case Mod::Ctrl: {
        const auto answer = platform().ui().inputBox(
            QStringLiteral("Enter a name, only the first 4 characters will be used!"),
            QStringLiteral("Name Register ") + QString::number(r), QString());
        // Cancel keeps the name the register has.
        if (answer) {
            const QString name = registerName(*answer);
            // Names are kept by button index, while the prompt shows the register number.
            v.MemRegName[size_t(index)] = name;
            setStoredCaption(cmdFunctions[size_t(index)], name, StoredFont::Plain);
        }
        focusEntry();
        v.ShiftState = 0;
        ClearModifier();
        break;
    }
    // Any other modifier only clears the modifier and enters the pending value.
    default:
        ClearModifier();
        calc_.enter();
        break;
    }
}

void frm_Ostrel::redrawMemoryArray()
{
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
    for (QAction *a : {mnuStd, mnuEngNormal, mnuEngBinary, mnuMag, mnuTrig, mnuConvert})
        if (a)
            a->setEnabled(wasOn);
    if (!wasOn) {
        // The keypad shown before the array, returned to when the array is left.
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
    // KeypadId is restored only while it still names the array.
    if (v.KeypadId == Keypad::MemoryArray)
        v.KeypadId = keypadBeforeArray_;
    cmdF11->setEnabled(true);
    // Program and Tables have no menu procedure, so they are rebuilt here; any other code leaves
    // the keypad as it is.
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
    // Only an unmodified click toggles the array; with a modifier the entry is just refocused.
    if (vp_.ShiftState == Mod::None)
        ToggleMemoryArray();
    focusEntry();
}

} // namespace vel

// The memory registers: the engine's verbs on them and the keys that use them.
#include "calc/registers.h"
#include "calc/calculator.h"
#include "core/dialoghost.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <cmath>
#include <optional>

namespace vel {

namespace {

// A name as the registers keep it: lower case, four characters, on one line.
// A line break or another control character (a pasted one) is dropped: a name
// holding one would split its register's line in the files. The register
// files keep a name as four bytes of Latin-1, as every earlier version wrote
// and reads them, so any other character would come back as "?": refused
// names the characters as typed (before lower case), each once and in
// quotes. A character is a whole one, also outside the 16-bit range.
struct RegisterName {
    QString name;
    QStringList refused;
};

RegisterName registerName(const QString &typed)
{
    RegisterName r;
    int count = 0;
    for (const char32_t c : typed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            continue;
        const QString asTyped = QString::fromUcs4(&c, 1);
        // Lower case may take more than one character for one typed.
        for (const char32_t lower : asTyped.toLower().toUcs4()) {
            if (count == 4)
                break;
            r.name += QString::fromUcs4(&lower, 1);
            ++count;
            const QString quoted = QLatin1Char('"') + asTyped + QLatin1Char('"');
            if (lower > 0xFF && !r.refused.contains(quoted))
                r.refused << quoted;
        }
        if (count == 4)
            break;
    }
    r.name += QString(4 - count, QLatin1Char(' '));
    return r;
}

// Ctrl on a memory-array button: a new name, or the old one kept on Cancel.
// A name the files cannot keep is refused, saying which characters, and asked
// again with the text typed.
void askRegisterName(DialogHost &h, int button)
{
    QString typed;
    std::optional<QString> answer;
    for (;;) {
        answer = h.platform().ui().inputBox(QStringLiteral("Enter a name, only the first 4 characters will be used!"),
                                            QStringLiteral("Name Register ") + QString::number(RegisterOfButton(button)),
                                            typed);
        if (!answer)
            break;
        const QStringList refused = registerName(*answer).refused;
        if (refused.isEmpty())
            break;
        h.msgBox(QStringLiteral("A register's name can hold only Western European letters, digits and signs (the "
                                "Latin-1 characters), which the register files keep: %1 cannot be part of it. Please "
                                "enter another name.")
                     .arg(refused.join(QStringLiteral(", "))),
                 Mb::Exclamation, QStringLiteral("Register Name!"));
        typed = *answer;
    }
    if (answer)
        h.calc().nameRegister(button, registerName(*answer).name);
    h.focusEntry();
    h.vp().ShiftState = 0;
    h.ClearModifier();
}

} // namespace

int ButtonOfRegister(int reg)
{
    for (int b = 0; b < 24; ++b)
        if (RegisterOfButton(b) == reg)
            return b;
    return 0;
}

QString defaultRegisterName(int button)
{
    return QString::number(RegisterOfButton(button)).leftJustified(4, QLatin1Char(' '));
}

// ---- the engine's verbs ----

void Calculator::clearRegisters()
{
    VarPub &v = this->v();
    for (int i = 0; i < 24; ++i) {
        v.MemReg[size_t(i + 1)] = Value(0);
        v.MemRegName[size_t(i)] = defaultRegisterName(i);
    }
    v.RegistersUsed = false;
    view_.registersCleared();
}

void Calculator::storeRegister(int reg, const Value &value)
{
    v().MemReg[size_t(reg)] = value;
    view_.registerChanged(reg);
}

void Calculator::loadRegister(int reg)
{
    VarPub &v = this->v();
    v.RegistersUsed = true;
    v.XReg = v.MemReg[size_t(reg)];
    if (v.XReg.isEmptyText())
        v.XReg = Value(0.0);
}

void Calculator::nameRegister(int button, const QString &name)
{
    v().MemRegName[size_t(button)] = name;
    view_.registerNamed(button);
}

// ---- the keys ----

void registerKey(DialogHost &h)
{
    VarPub &v = h.vp();
    Calculator &calc = h.calc();
    const QString text = calc.entry();
    if (text.isEmpty()) {
        h.msgBox(QStringLiteral("Please enter a number between 1 and 24, or 0 for names!"), Mb::Critical,
                 QStringLiteral("Nothing to do!"));
    } else {
        // The number is read as Enter reads it: a text Enter refuses is
        // refused in Enter's words and stays in the box to be mended.
        const std::optional<Value> typed = calc.typedValue(text);
        if (!typed) {
            h.focusEntry();
            h.ClearModifier();
            return;
        }
        int n = -1;
        double d = 0;
        // A base number, or a number that does not fit 16 bits, names no register.
        if (!typed->isBaseNumber() && tryTextToNum(typed->toString(), &d) && std::isfinite(d) &&
            std::fabs(d) < 32767.5)
            n = cInt(d);
        if (n < 0 || n > 24) {
            h.msgBox(QStringLiteral("Tne registers are 1 to 24 only!"), Mb::Critical, QStringLiteral("Out of Range!"));
            calc.discardEntry();
            h.focusEntry();
            return;
        }
        const Value x = v.XReg;
        bool go = true;
        if (n == 0 && (v.ShiftState == Mod::None || v.ShiftState == Mod::Shift)) {
            const bool saving = v.ShiftState == Mod::Shift;
            if (saving)
                v.ShiftState = Mod::SaveNamed;
            const auto answer = h.platform().ui().inputBox(
                QStringLiteral("Enter the name, only the first 4 characters will be used!"),
                saving ? QStringLiteral("Save to Named Register") : QStringLiteral("Recall Named Register"), QString());
            if (!answer || answer->isEmpty()) {
                go = false;
            } else {
                const QString name = registerName(*answer).name;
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
                calc.loadRegister(n);
                v.XLabel = QStringLiteral("rcl");
                calc.offerX();
                calc.enter();
                break;
            case Mod::Shift:
            case Mod::SaveNamed:
                calc.storeRegister(n, x);
                if (!v.ProgramModeOn)
                    h.platform().sound().playRegisterSave();
                break;
            case Mod::Ctrl:
                askRegisterName(h, ButtonOfRegister(n == 0 ? RegisterOfButton(0) : n));
                break;
            default: break;
            }
        }
    }
    calc.discardEntry();
    h.focusEntry();
    h.ClearModifier();
}

void memoryArrayKey(DialogHost &h, int button)
{
    VarPub &v = h.vp();
    Calculator &calc = h.calc();
    const int r = RegisterOfButton(button);
    if (r == 0)
        return;
    switch (v.ShiftState) {
    case Mod::None:
        if (!calc.entry().isEmpty()) {
            calc.enter();
            // Refused, the typed number waits in the box: nothing is recalled.
            if (calc.entering()) {
                h.ClearModifier();
                return;
            }
        }
        calc.loadRegister(r);
        h.ClearModifier();
        calc.offerX();
        calc.enter();
        break;
    case Mod::Shift: {
        Value value;
        const QString typed = calc.entry();
        if (!typed.isEmpty()) {
            // Refused as Enter refuses it, the text stays in the box to be mended.
            const std::optional<Value> checked = calc.typedValue(typed);
            if (!checked) {
                h.ClearModifier();
                return;
            }
            value = *checked;
        } else {
            value = v.XReg;
            calc.takeXOff();
        }
        calc.discardEntry();
        calc.storeRegister(r, value);
        h.ClearModifier();
        break;
    }
    case Mod::Ctrl: askRegisterName(h, button); break;
    default:
        h.ClearModifier();
        calc.enter();
        break;
    }
}

} // namespace vel

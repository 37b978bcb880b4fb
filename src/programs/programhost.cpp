// What every program host does on the engine: the keys a program presses,
// the numbers it enters, the modifier it releases, and program mode's state.
#include "programs/programhost.h"

#include "calc/calculator.h"
#include "core/keyhost.h"
#include "core/varpub.h"
#include "keypads/dispatch.h"
#include "programs/keywords.h"
#include "programs/programstate.h"

#include <utility>
#include <QScopeGuard>

namespace vel {

VarPub &ProgramHost::vp()
{
    return keys().vp();
}

Calculator &ProgramHost::calc()
{
    return keys().calc();
}

Platform &ProgramHost::platform()
{
    return keys().platform();
}

int ProgramHost::msgBox(const QString &text, int style, const QString &title)
{
    // The program's own box: shown, not taken as a key's refusal.
    VarPub &v = vp();
    const bool own = std::exchange(v.RunOwnBox, true);
    const int answer = keys().msgBox(text, style, title);
    v.RunOwnBox = own;
    return answer;
}

void ProgramHost::focusEntry()
{
    keys().focusEntry();
}

void ProgramHost::modifiersOff()
{
    keys().SetModifierIndicators(0);
    vp().ShiftState = 0;
}

void ProgramHost::press(const Keyword &k, int reg)
{
    VarPub &v = vp();
    Calculator &c = calc();
    if (k.modifier >= 0)
        v.ShiftState = uint8_t(k.modifier);
    switch (k.step) {
    case KeyStep::Kill: pressF11(); break;
    case KeyStep::Reset: pressReset(); break;
    case KeyStep::Drop: c.drop(); break;
    case KeyStep::XchgY: c.swap(); break;
    case KeyStep::Chs: c.changeSign(); break;
    case KeyStep::LastX: c.lastX(); break;
    case KeyStep::Enter: c.enter(); break;
    case KeyStep::Sto:
    case KeyStep::Rcl:
        c.setEntry(QString::number(reg));
        pressSto();
        break;
    case KeyStep::Deg:
    case KeyStep::Rad:
    case KeyStep::Grad: selectAngleMode(k.step); break;
    case KeyStep::Format: selectFormat(k.arg); break;
    case KeyStep::Math: c.arithmetic(k.arg); break;
    case KeyStep::Key: pressProgramKey(keys(), k.keypad, k.arg); break;
    }
}

void ProgramHost::pushNumber(double value)
{
    QString text = QString::number(value, 'g', 17);
    // The entry reads the user's decimal separator.
    text.replace(QLatin1Char('.'), QChar(ushort(vp().DecimalSep)));
    calc().enterNumber(text);
    // A refused Enter leaves the number in the entry: it is the program's, not the user's.
    if (vp().RunRefused)
        calc().discardEntry();
}

int ProgramHost::formatIndex()
{
    return vp().DisplayMode;
}

void ProgramHost::setDigits(const QString &digits)
{
    calc().setEntry(digits);
    pressDigits();
}

QString ProgramHost::numDisplay(const Value &value)
{
    return keys().numDisplay(value);
}

void pressProgramKey(KeyHost &h, int keypad, int index)
{
    VarPub &v = h.vp();
    // The key runs as a key, not as a program button; program mode is left as
    // it was found, and the program keypad stays on screen, also when the
    // press raises.
    const auto restore = qScopeGuard([&v, wasOn = v.ProgramModeOn, before = v.KeypadId] {
        v.KeypadId = before;
        v.ProgramModeOn = wasOn;
        v.KeyStepActive = false;
    });
    v.ProgramModeOn = false;
    v.KeyStepActive = true;
    pressFunctionKey(h, keypad, index);
}

void switchProgramMode(VarPub &v, ProgramState &s, bool on)
{
    v.MemoryArrayMode = false;
    v.ProgramModeOn = on;
    if (on) {
        if (v.KeypadId != Keypad::Program)
            s.KeypadBefore = v.KeypadId;
        v.KeypadId = Keypad::Program;
    } else if (v.KeypadId == Keypad::Program) {
        v.KeypadId = s.KeypadBefore;
    }
}

QString programButtonCaption(const ProgramState &s, int i)
{
    static const char *const fixed[3] = {"trac", "Tex", "Pex"};
    if (i < 3)
        return QString::fromLatin1(fixed[i]);
    if (i == 19)
        return QStringLiteral("init");
    const QString &name = s.ButtonNames[size_t(i)];
    return name.isEmpty() ? QString(QChar(ushort(64 + RegisterOfButton(i)))) : name;
}

} // namespace vel

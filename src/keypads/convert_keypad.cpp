// The Convert keypad and its conversion memory: buttons that hold a
// conversion are underlined, the one used last is bold, and F10 (or Shift
// with a click on F12) repeats that one from any keypad.
#include "core/frm_ostrel.h"
#include "keypads/keypad_face.h"
#include "core/entrybox.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace vel {

namespace {
using namespace face;

const KeypadFace kConvert = {{
    {"1/x", "Arial", 10, false, F,
     " X key ", true, On}, // 0
    {"x²", "Arial", 10, false, F,
     " Shift+Ctrl+X ", true, On}, // 1
    {"Ö´", "Symbol", 10, false, F,
     " Ctrl+X ", true, On}, // 2
    {"T°", "Arial", 10, false, F,
     " Convert between 4 different Temperatures ", true, On}, // 3
    {"V", "Times New Roman", 12, false, F,
     " Convert between several types of Viscosity ", true, On}, // 4
    {"r", "Symbol", 13, false, F,
     " Convert between 6 different Densities // Ctrl Click for list of specific gravities ", true, On}, // 5
    {"W", "Arial", 10, false, F,
     " Convert between 18 different powers ", true, On}, // 6
    {"tm", "Arial", 10, false, F,
     " Convert between 10 different times ", true, On}, // 7
    {"G", "Symbol", 13, false, F,
     " Convert between 17 different Torques ", true, On}, // 8
    {"f.c.", "Arial", 10, false, F,
     " Convert between 9 different fuel consumptions ", true, On}, // 9
    {"s|g", "Arial", 10, false, F,
     " Convert between 12 different speeds, or 6 different accelerations ", true, On}, // 10
    {"P", "Times New Roman", 12, false, F,
     " Convert between 18 different Pressures ", true, On}, // 11
    {"wt", "Arial", 10, false, F,
     " Convert between 33 different masses (weights) ", true, On}, // 12
    {"V³", "Arial", 10, false, F,
     " Convert between 54 different Volumes ", true, On}, // 13
    {"A²", "Arial", 10, false, F,
     " Convert between 21 different Areas ", true, On}, // 14
    {"L¹", "Arial", 10, false, F,
     " Convert between 54 different Lengths ", true, On}, // 15
    {"K", "Times New Roman", 12, false, F,
     " Select between many useful constants |  Display SI Prefixes [Ctrl+Click] ", true, On}, // 16
    {"Mg", "Arial", 10, false, F,
     " Convert between several different magnetic properties ", true, On}, // 17
    {"E", "Times New Roman", 12, false, F,
     " Convert between 16 defferent Energies  or, 8 different Energy÷(area * time) ", true, On}, // 18
    {"val", "Arial", 10, false, B,
     " (Last digit is # of zeros): Find val of R [Click]  | Find val of C (pFd) [Ctrl+Click] | Find val of L (nH) [Alt+Click], Shift+key to find code // Right Click for color codes ", true, On}, // 19
    {"Lt", "Arial", 10, false, F,
     " Convert between 11 Illuminances, 15 Luminances,  or Candlepower and Lumens ", true, On}, // 20
    {"dB", "Arial", 10, false, F,
     " Convert between Decibels and Nepers ", true, On}, // 21
    {"WF", "Arial", 9, false, F,
     " Convert between 4 different Waveforms ", true, On}, // 22
    {"F", "Times New Roman", 12, false, F,
     " Convert between 9 different Forces ", true, On}, // 23
}};
} // namespace

const KeypadFace &convertFace()
{
    return kConvert;
}

void frm_Ostrel::mnuConvert_Click()
{
    VarPub &v = vp_;
    beginKeypad(Keypad::Convert, "Convert");
    MarkConvertButton(v.KeyUsedSinceReset ? 0 : -1);
    lblCnvrt->show();
    // The marks are this keypad's own: the face is laid under them.
    std::array<std::pair<bool, bool>, 24> marks;
    for (int i = 0; i < 24; ++i) {
        const QFont f = cmdFunctions[size_t(i)]->font();
        marks[size_t(i)] = {f.bold(), f.underline() || (v.convert.ConvertKeyMask & (1 << i))};
    }
    applyKeypadFace(kConvert.data());
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        QFont f = b->font();
        f.setBold(marks[size_t(i)].first);
        f.setUnderline(marks[size_t(i)].second);
        b->setFont(f);
        if (!v.convert.ConvertPlainTips[size_t(i)].isEmpty())
            b->setToolTip(v.convert.ConvertTips[size_t(i)]);
    }
}

void frm_Ostrel::MarkConvertButton(int k)
{
    VarPub &v = vp_;
    auto setMark = [this](int i, bool bold, bool on) {
        QPushButton *b = cmdFunctions[size_t(i)];
        QFont f = b->font();
        if (bold)
            f.setBold(on);
        else
            f.setUnderline(on);
        b->setFont(f);
    };
    if (k > 2) {
        if (v.convert.NoConvertMark)
            return;
        RememberedConvertKey = k;
        setMark(k, false, true);
        v.convert.ConvertKeyMask |= int32_t(1) << k;
    } else if (k == 0) {
        k = RememberedConvertKey;
    }
    for (int i = 3; i < 24; ++i)
        setMark(i, true, false);
    if (k <= 0)
        return;
    setMark(k, true, true);
}

void frm_Ostrel::RepeatConvert()
{
    VarPub &v = vp_;
    if (v.ProgramModeOn)
        return;
    const int back = v.KeypadId;
    if (back == Keypad::Program || back == Keypad::MemoryArray) {
        focusEntry();
        return;
    }
    mnuConvert_Click();
    for (int i = 3; i < 24; ++i) {
        if (cmdFunctions[size_t(i)]->font().bold()) {
            cmdFunctions_Click(i);
            break;
        }
    }
    v.KeypadId = back;
    // The letter drills were reached from the Tables keypad; returning to a
    // code without its face would leave buttons that do nothing.
    if (!BuildMenuKeypad(back) && (back == Keypad::Tables || back == Keypad::LetterDrills)) {
        v.TablesActive = false;
        TablesKeypad();
        v.TablesActive = true;
    }
}

namespace {
// Shift with a click on F12 repeats the marked conversion. The press is
// taken here, so the click that would also switch the memory array never
// happens.
class F12ShiftClick : public QObject {
public:
    explicit F12ShiftClick(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || EntryBox::modifierBits(me->modifiers()) != Mod::Shift)
            return false;
        w_.vp().ShiftState = 0;
        w_.RepeatConvert();
        return true;
    }

private:
    frm_Ostrel &w_;
};
} // namespace

void frm_Ostrel::setUpConvertKeys()
{
    cmdF12->installEventFilter(new F12ShiftClick(*this));
}

} // namespace vel

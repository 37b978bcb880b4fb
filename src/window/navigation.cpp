// The keypad frame: the steps every builder shares, the keypad history walked
// with Left and Right, the fixed cycle walked with Up and Down, and the
// re-application of the plain keypad.
#include "window/frm_ostrel.h"

#include <QFont>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {
// Largest number of entries the keypad history keeps; inserting one more drops the oldest entry,
// at the back.
constexpr size_t kHistoryMax = 255;
} // namespace

// KeypadId must be set before PushKeypadHistory, which records whatever KeypadId holds; the name
// label is set last.
void KeypadFrame::beginKeypad(frm_Ostrel &w, int code, const char *name)
{
    VarPub &v = w.vp_;
    v.TablesActive = false;
    EnableF11F12(w);
    // The binary keypad keeps binary mode; every other keypad leaves it.
    if (code != Keypad::Binary)
        leaveBinaryMode(w);
    v.KeypadId = code;
    w.EndSkinSuspension();
    PushKeypadHistory(w);
    ResetCnvrtLabel(w);
    w.lblName->setText(QString::fromLatin1(name));
}

void KeypadFrame::leaveBinaryMode(frm_Ostrel &w)
{
    // Nothing to undo unless binary mode is on, so the display is not reset on every keypad
    // change.
    if (!w.vp_.BinaryMode)
        return;
    for (QRadioButton *o : w.optFix)
        o->setEnabled(true);
    w.calc_.resetDisplay();
    w.vp_.BinaryMode = false;
}

void KeypadFrame::EnableF11F12(frm_Ostrel &w)
{
    w.cmdF11->setEnabled(true);
    w.cmdF12->setEnabled(true);
}

void KeypadFrame::ResetCnvrtLabel(frm_Ostrel &w)
{
    w.lblCnvrt->hide();
    QFont f = w.lblCnvrt->font();
    f.setPointSize(8);
    f.setBold(false);
    w.lblCnvrt->setFont(f);
    w.lblCnvrt->setText(QStringLiteral("Use Alt Click to save Cnv. Fctr."));
    w.lblCnvrt->setToolTip(QStringLiteral(" Conversion Factor saved to Reg 2 "));
}

void KeypadFrame::PushKeypadHistory(frm_Ostrel &w)
{
    VarPub &v = w.vp_;
    // While Left or Right walks the history, the keypads shown are not recorded, so the rotation
    // order stays as it is.
    if (v.KeypadNavigating)
        return;
    // Recording the keypad again after every key would fill the history with
    // copies and make Left and Right useless.
    const auto code = uint8_t(v.KeypadId);
    // With history [3, 1] and KeypadId 3 nothing changes; with KeypadId 5 the history becomes [5,
    // 3, 1], newest at the front.
    if (!v.KeypadHistory.empty() && v.KeypadHistory.front() == code)
        return;
    v.KeypadHistory.insert(v.KeypadHistory.begin(), code);
    if (v.KeypadHistory.size() > kHistoryMax)
        v.KeypadHistory.pop_back();
    v.KeypadHistoryCount = int16_t(v.KeypadHistory.size());
}

void frm_Ostrel::KeypadHistoryStep(bool back)
{
    VarPub &v = vp_;
    if (v.KeypadHistory.empty())
        return;
    // Back rotates left, [A, B, C] to [B, C, A], making the previous keypad current; forward
    // rotates right, [A, B, C] to [C, A, B].
    if (back)
        std::rotate(v.KeypadHistory.begin(), v.KeypadHistory.begin() + 1, v.KeypadHistory.end());
    else
        std::rotate(v.KeypadHistory.rbegin(), v.KeypadHistory.rbegin() + 1, v.KeypadHistory.rend());
    v.KeypadId = v.KeypadHistory.front();
    // Set before ShowKeypad so that the builder it calls does not push the shown keypad onto the
    // history again.
    v.KeypadNavigating = true;
    ShowKeypad();
}

namespace {
// The fixed cycle of the Down arrow; Up walks it backwards.
constexpr int kCycle[7] = {Keypad::Standard, Keypad::Tables,      Keypad::Convert,    Keypad::Trigonometry,
                           Keypad::Magnetics, Keypad::Binary, Keypad::Engineering};

// Adding 7 keeps the index non-negative on a backward step: Standard at 0 with step -1 gives (0 -
// 1 + 7) % 7 = 6, Engineering. A code not in the cycle comes back unchanged.
int cycleStep(int code, int step)
{
    for (int i = 0; i < 7; ++i)
        if (kCycle[i] == code)
            return kCycle[(i + step + 7) % 7];
    return code;
}
} // namespace

void frm_Ostrel::KeypadCycle(int step)
{
    vp_.KeypadId = cycleStep(vp_.KeypadId, step);
    ShowKeypad();
}

void frm_Ostrel::ShowKeypad()
{
    vp_.KeypadJustShown = true;
    // Tables has no menu procedure, so it is built here; any other code BuildMenuKeypad rejects
    // shows nothing new.
    if (!BuildMenuKeypad(vp_.KeypadId) && vp_.KeypadId == Keypad::Tables)
        TablesKeypad();
}

// Returns true when one of the six menu procedures built the keypad, false for every other code.
bool frm_Ostrel::BuildMenuKeypad(int keypad)
{
    switch (keypad) {
    case Keypad::Standard: mnuStd_Click(); break;
    case Keypad::Engineering: mnuEngNormal_Click(); break;
    case Keypad::Trigonometry: mnuTrig_Click(); break;
    case Keypad::Convert: mnuConvert_Click(); break;
    case Keypad::Magnetics: mnuMag_Click(); break;
    case Keypad::Binary: mnuEngBinary_Click(); break;
    default: return false;
    }
    return true;
}

void frm_Ostrel::RestoreKeypad()
{
    // Unlike ShowKeypad, Tables is rebuilt only when Shift is held; otherwise the entry just gets
    // the focus. The modifier indicators are cleared in both cases.
    if (!BuildMenuKeypad(vp_.KeypadId) && vp_.KeypadId == Keypad::Tables)
        ShiftF11Tables();
    SetModifierIndicators(0);
}

void frm_Ostrel::ShiftF11Tables()
{
    if (vp_.ShiftState == Mod::Shift)
        TablesKeypad();
    else
        focusEntry();
}

} // namespace vel

// The main window's writers of the settings file. The File-menu switches and
// the sales-tax rate write their field at once: the record read, the field
// changed and merged over the file's record under its lock. Save Settings
// writes the option groups and the word size that differ from the settings
// as this calculator last read or wrote them. SaveUnitsDefault replaces a
// dialog's groups of a units word in the file, under its lock.
#include "converters/frmtip.h"
#include "window/frm_ostrel.h"

#include "core/unitswords.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vel {

namespace {

// The keypad's choice in the option word's keypad group; keypads without one
// of their own (Tables, program mode, memory array) start as Standard.
int keypadChoice(int keypadId)
{
    switch (keypadId) {
    case Keypad::Engineering: return 1;
    case Keypad::Trigonometry: return 2;
    case Keypad::Binary: return 3;
    case Keypad::Convert: return 4;
    case Keypad::Magnetics: return 5;
    default: return 0;
    }
}

} // namespace

void frm_Ostrel::setTopMost(bool on)
{
    const QPoint p = pos();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();
    move(p);
}

void frm_Ostrel::mnuAOT_Click()
{
    const QPoint p = pos();
    SettingsRecord r;
    const bool read = settingsFile_.get(slotOf(SettingsText::AlwaysOnTop).record, r);
    const bool on = !mnuAOT->isChecked();
    setTopMost(on);
    mnuAOT->setChecked(on);
    if (read) {
        r.setText(SettingsText::AlwaysOnTop, on ? QStringLiteral("E") : QStringLiteral("e"));
        settingsFile_.put(slotOf(SettingsText::AlwaysOnTop).record, r);
    }
    move(p);
}

void frm_Ostrel::mnuLoad_Click()
{
    const bool on = !mnuLoad->isChecked();
    mnuLoad->setChecked(on);
    settingsFile_.write(SettingsText::AutoLoad, on ? QStringLiteral("S") : QStringLiteral("s"));
}

void frm_Ostrel::mnuPosition_Click()
{
    const bool on = !mnuPosition->isChecked();
    mnuPosition->setChecked(on);
    settingsFile_.write(SettingsText::SavePosition, on ? QStringLiteral("Snail mail: ") : QStringLiteral("snail mail: "));
}

void frm_Ostrel::mnuSkins_Click()
{
    VarPub &v = vp_;
    const bool skinsOff = !v.SkinsOff;
    v.SkinsOff = skinsOff;
    mnuSkins->setChecked(!skinsOff);
    settingsFile_.setOption(OptionGroup::SkinsOff, skinsOff);
}

void frm_Ostrel::mnuTip_Click()
{
    SettingsStore &store = platform_.settings();
    const QString section = QStringLiteral("Options");
    const QString key = QStringLiteral("Show Tips at Startup");
    if (!mnuTip->isChecked()) {
        mnuTip->setChecked(true);
        // Stored before the window opens, so that the choice made in its
        // check box is the one that stays.
        store.setValue(section, key, QStringLiteral("1"));
        show::frmTip(*this);
        mnuTip->setChecked(store.value(section, key, QStringLiteral("0")).trimmed().toInt() != 0);
    } else {
        mnuTip->setChecked(false);
        store.setValue(section, key, QStringLiteral("0"));
    }
}

void frm_Ostrel::mnuSave_Click()
{
    VarPub &v = vp_;
    SetModifierIndicators(0);
    RestoreKeypad();
    if (msgBox(QStringLiteral("Would you like to save your settings?"), Mb::YesNo, QStringLiteral("SAVE!")) == Mb::Yes) {
        if (v.DisplayDigits != v.UserDigits && v.UserDigits >= 0 && v.UserDigits <= 12)
            v.DisplayDigits = uint8_t(v.UserDigits);
        // Each group contributes its one bit, and only from a valid value.
        int32_t word = 0;
        if (v.DisplayDigits <= 12)
            word |= optionBit(OptionGroup::Digits, v.DisplayDigits);
        // A format imposed for the moment (the Binary keypad's) is not the user's.
        const int16_t mode = v.DisplaySaved ? v.SavedDisplayMode : v.DisplayMode;
        word |= optionBit(OptionGroup::Format, mode >= 0 && mode <= 2 ? mode : 0);
        if (v.DegMode && !v.GradMode)
            word |= optionBit(OptionGroup::Angle, 0);
        else if (v.DegMode && v.GradMode)
            word |= optionBit(OptionGroup::Angle, 1);
        if (!v.ExtendedView)
            word |= optionBit(OptionGroup::CompactView);
        word |= optionBit(OptionGroup::Keypad, keypadChoice(v.KeypadId));
        if (v.TallWindow)
            word |= optionBit(OptionGroup::TallWindow);
        if (v.YRegBox)
            word |= optionBit(OptionGroup::YRegBox);
        if (v.LastXBox)
            word |= optionBit(OptionGroup::LastXBox);

        // Another running calculator may have saved its settings since this
        // one read them: only what differs from the settings as this
        // calculator last read or wrote them is its change to write.
        SettingsRecord r2;
        if (settingsFile_.known(kOptionRecord, r2)) {
            r2.L2 = word | (r2.L2 & optionMask(OptionGroup::SkinsOff));
            if (settingsFile_.putChanges(kOptionRecord, r2)) {
                SettingsRecord r3;
                const double ws = v.WordSize;
                // Only a size the Binary keypad works in: a calculator that
                // never had one does not write over another's.
                const int n = slotOf(SettingsText::WordSize).record;
                if (ws == std::floor(ws) && ws >= 4 && ws <= 64 && settingsFile_.known(n, r3)) {
                    r3.setText(SettingsText::WordSize, QStringLiteral("%1").arg(int(ws), 2, 10, QLatin1Char('0')));
                    settingsFile_.putChanges(n, r3);
                }
            }
        }
    }
    focusEntry();
}

void frm_Ostrel::ToggleTopMost()
{
    if (!keyOperation("ToggleTopMost"))
        return;
    const QPoint p = pos();
    if (!TopMostDropped) {
        if (mnuAOT->isChecked()) {
            TopMostDropped = true;
            setTopMost(false);
        }
    } else {
        setTopMost(true);
        TopMostDropped = false;
    }
    move(p);
}

void frm_Ostrel::SaveTaxRate(const QString &rateText)
{
    settingsFile_.write(SettingsText::TaxRate, rateText);
}

Value frm_Ostrel::SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which)
{
    if (which < 1 || which > 3 || record < 1 || record > 3)
        return Value();
    if (vp_.settings.SettingsPath.isEmpty())
        throw VbError(53, QStringLiteral("The settings file has not been found."));
    Value result;
    bool read = false;
    QString error;
    // Under the file's lock: another running calculator's change stays.
    const bool written = platform_.files().update(
        vp_.settings.SettingsPath,
        [&](QByteArray &image) {
            read = true;
            SettingsRecord r = recordOf(image, record);
            // The dialog's groups are cleared and set anew: no borrow can reach a
            // neighbouring group, whatever the field held.
            const int32_t mask = unitsOwnerMask(record, which, oldBits | newBits);
            const int32_t word = (r.unitsWord(which) & ~mask) | (newBits & mask);
            r.setUnitsWord(which, word);
            result = Value(double(word));
            putRecord(image, record, r);
        },
        &error);
    // The reason names the file and why, for the message of the caller.
    if (!written)
        throw VbError(read ? 75 : 53, error);
    return result;
}

} // namespace vel

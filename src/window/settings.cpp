// The settings file's writers and the File-menu switches: every writer reads
// its record, changes its own field and writes the record back at once.
#include "converters/frmtip.h"
#include "window/frm_ostrel.h"

#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace vel {

namespace {

const QString kNotSavedTitle = QStringLiteral("Settings not saved!");

// The keypad bit of the option word for a keypad code; keypads without a bit
// of their own (Tables, program mode, memory array) start as Standard.
int keypadBit(int keypadId)
{
    switch (keypadId) {
    case Keypad::Engineering: return 22;
    case Keypad::Trigonometry: return 23;
    case Keypad::Binary: return 24;
    case Keypad::Convert: return 25;
    case Keypad::Magnetics: return 26;
    default: return 21;
    }
}

} // namespace

bool SettingsRecords::readImage(QByteArray &image, QString *error)
{
    const QString &path = host_.vp().settings.SettingsPath;
    if (path.isEmpty()) {
        *error = QStringLiteral("The settings file is not known.");
        return false;
    }
    QString why;
    const auto data = platform_.files().read(path, &why);
    if (!data) {
        *error = QStringLiteral("The file %1 could not be read: %2.").arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    image = *data;
    return true;
}

bool SettingsRecords::get(int n, SettingsRecord &record)
{
    QByteArray image;
    QString error;
    if (!readImage(image, &error)) {
        host_.msgBox(QStringLiteral("The settings could not be saved.\r") + error, Mb::Exclamation, kNotSavedTitle);
        return false;
    }
    record = recordOf(image, n);
    read_[size_t(n - 1)] = record.toBytes();
    return true;
}

bool SettingsRecords::put(int n, const SettingsRecord &record)
{
    return merge(n, std::exchange(read_[size_t(n - 1)], {}), record.toBytes());
}

void SettingsRecords::loaded(const QByteArray &image)
{
    for (int n = 1; n <= 3; ++n)
        known_[size_t(n - 1)] = recordOf(image, n).toBytes();
}

bool SettingsRecords::known(int n, SettingsRecord &record)
{
    QByteArray &known = known_[size_t(n - 1)];
    if (known.isEmpty()) {
        if (!get(n, record))
            return false;
        known = std::exchange(read_[size_t(n - 1)], {});
    }
    record = SettingsRecord::fromBytes(known, 0);
    return true;
}

bool SettingsRecords::putChanges(int n, const SettingsRecord &record)
{
    return merge(n, known_[size_t(n - 1)], record.toBytes());
}

bool SettingsRecords::merge(int n, const QByteArray &base, const QByteArray &wanted)
{
    // The fields this writer changed; all of them without a base.
    const QByteArray changed = changedFields(n, base, wanted);
    const auto over = [&](QByteArray &bytes) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((bytes[i] & ~changed[i]) | (wanted[i] & changed[i]));
    };
    QString error;
    const bool written = platform_.files().update(
        host_.vp().settings.SettingsPath,
        [&](QByteArray &image) {
            QByteArray merged = recordOf(image, n).toBytes();
            over(merged);
            putRecord(image, n, SettingsRecord::fromBytes(merged, 0));
        },
        &error);
    if (!written) {
        host_.msgBox(QStringLiteral("The settings could not be saved.\r") + error, Mb::Exclamation, kNotSavedTitle);
        return false;
    }
    QByteArray &known = known_[size_t(n - 1)];
    if (known.size() == wanted.size())
        over(known);
    return true;
}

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
    const bool read = settingsFile_.get(2, r);
    const bool on = !mnuAOT->isChecked();
    setTopMost(on);
    mnuAOT->setChecked(on);
    if (read) {
        SettingsRecord::setMid(r.A, 1, 1, on ? QStringLiteral("E") : QStringLiteral("e"));
        settingsFile_.put(2, r);
    }
    move(p);
}

void frm_Ostrel::mnuLoad_Click()
{
    const bool on = !mnuLoad->isChecked();
    mnuLoad->setChecked(on);
    SettingsRecord r;
    if (settingsFile_.get(2, r)) {
        SettingsRecord::setMid(r.A, 11, 1, on ? QStringLiteral("S") : QStringLiteral("s"));
        settingsFile_.put(2, r);
    }
}

void frm_Ostrel::mnuPosition_Click()
{
    const bool on = !mnuPosition->isChecked();
    mnuPosition->setChecked(on);
    SettingsRecord r;
    if (settingsFile_.get(2, r)) {
        SettingsRecord::setMid(r.A, 41, 12, on ? QStringLiteral("Snail mail: ") : QStringLiteral("snail mail: "));
        settingsFile_.put(2, r);
    }
}

void frm_Ostrel::mnuSkins_Click()
{
    VarPub &v = vp_;
    const bool skinsOff = !v.SkinsOff;
    v.SkinsOff = skinsOff;
    mnuSkins->setChecked(!skinsOff);
    settingsFile_.setOptionBit(16, skinsOff);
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
            word |= int32_t(1) << (v.DisplayDigits + 3);
        // A format imposed for the moment (the Binary keypad's) is not the user's.
        const int16_t mode = v.DisplaySaved ? v.SavedDisplayMode : v.DisplayMode;
        word |= int32_t(1) << (mode >= 0 && mode <= 2 ? mode : 0);
        if (v.DegMode && !v.GradMode)
            word |= 1 << 17;
        else if (v.DegMode && v.GradMode)
            word |= 1 << 18;
        if (!v.ExtendedView)
            word |= 1 << 19;
        word |= int32_t(1) << keypadBit(v.KeypadId);
        if (v.TallWindow)
            word |= 1 << 28;
        if (v.YRegBox)
            word |= 1 << 29;
        if (v.LastXBox)
            word |= 1 << 30;

        // Another running calculator may have saved its settings since this
        // one read them: only what differs from the settings as this
        // calculator last read or wrote them is its change to write.
        SettingsRecord r2;
        if (settingsFile_.known(2, r2)) {
            r2.L2 = word | (r2.L2 & (1 << 16));
            if (settingsFile_.putChanges(2, r2)) {
                SettingsRecord r3;
                const double ws = v.WordSize;
                // Only a size the Binary keypad works in: a calculator that
                // never had one does not write over another's.
                if (ws == std::floor(ws) && ws >= 4 && ws <= 64 && settingsFile_.known(3, r3)) {
                    SettingsRecord::setMid(r3.A, 42, 2, QStringLiteral("%1").arg(int(ws), 2, 10, QLatin1Char('0')));
                    settingsFile_.putChanges(3, r3);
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

void SettingsRecords::setOptionBit(int bit, bool on)
{
    const auto setBit = [&](SettingsRecord &r) {
        if (on)
            r.L2 |= int32_t(1u << bit);
        else
            r.L2 &= ~int32_t(1u << bit);
    };
    SettingsRecord r;
    if (!get(2, r))
        return;
    setBit(r);
    // The bit is this calculator's setting now, also where the file held it already.
    if (put(2, r) && !known_[1].isEmpty()) {
        SettingsRecord known = SettingsRecord::fromBytes(known_[1], 0);
        setBit(known);
        known_[1] = known.toBytes();
    }
}

void frm_Ostrel::SaveTaxRate(const QString &rateText)
{
    SettingsRecord r;
    if (!settingsFile_.get(2, r))
        return;
    SettingsRecord::setMid(r.B, 48, 5, rateText);
    settingsFile_.put(2, r);
}

Value frm_Ostrel::SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which)
{
    if (which < 1 || which > 3 || record < 1 || record > 3)
        return Value();
    if (vp_.settings.SettingsPath.isEmpty())
        vel::raise(53);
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
            auto replaced = [&](int32_t field) { return (field & ~mask) | (newBits & mask); };
            switch (which) {
            case 1:
                r.L2 = replaced(r.L2);
                result = Value(double(r.L2));
                break;
            case 2:
                r.L1 = replaced(r.L1);
                result = Value(double(r.L1));
                break;
            default: {
                const int32_t word = replaced(cLng(double(r.C) / 10000.0));
                r.C = int64_t(word) * 10000;
                result = Value(double(word));
                break;
            }
            }
            putRecord(image, record, r);
        },
        &error);
    if (!written)
        vel::raise(read ? 75 : 53);
    return result;
}

} // namespace vel

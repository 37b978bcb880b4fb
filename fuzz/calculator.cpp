#include "calculator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>

namespace vel::fuzz {

Calculator::Calculator()
{
    ensureApplication();
    window_ = std::make_unique<frm_Ostrel>(platform_);
    if (window_->programEnded())
        std::abort();
    startState_ = window_->vp();
    const auto settings = platform_.files().read(startState_.SettingsPath);
    if (!settings)
        std::abort();
    startSettings_ = *settings;
    startStore_ = platform_.settings_.values;
}

Calculator &Calculator::instance()
{
    static Calculator *c = new Calculator; // lives until the process ends
    return *c;
}

frm_Ostrel &Calculator::fresh()
{
    Calculator &c = instance();
    c.reset();
    return *c.window_;
}

FuzzPlatform &Calculator::platform() { return instance().platform_; }

void Calculator::writeDataFile(const QString &name, const QByteArray &data)
{
    QFile f(instance().startState_.DataFolder + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        std::abort();
}

QByteArray Calculator::readDataFile(const QString &name)
{
    const auto data = instance().platform_.files().read(instance().startState_.DataFolder + name);
    return data ? *data : QByteArray();
}

void Calculator::reset()
{
    frm_Ostrel &w = *window_;
    VarPub &v = w.vp();
    platform_.permissive_.inputs.clear();
    platform_.settings_.values = startStore_;
    // The program's own ways back: out of the memory array, modifiers
    // released, the Standard keypad, then Reset of stack, tape and registers.
    if (v.MemoryArrayMode)
        w.ToggleMemoryArray();
    w.EndModifier();
    if (v.KeypadId != startState_.KeypadId)
        w.mnuStd_Click();
    v.ShiftState = Mod::Alt;
    v.ModifierLatched = false;
    w.cmdReset_Click();
    // What Reset leaves alone: the settings, the display format and the
    // variables that only start-up sets.
    v = startState_;
    w.setEntryText(QString());
    for (QLineEdit *box : w.txtReg_m) {
        box->setText(QString());
        box->setToolTip(QString());
    }
    w.txty_Reg->setText(QStringLiteral("0"));
    {
        const QSignalBlocker block(w.optFix[startState_.FormatOption]);
        w.optFix[startState_.FormatOption]->setChecked(true);
    }
    for (const QString &file : QDir(v.DataFolder).entryList(QDir::Files))
        QFile::remove(v.DataFolder + file);
    writeDataFile(QString::fromLatin1(kSettingsFileName), startSettings_);
    // Nothing runs the event loop: deferred deletes are done here, and the
    // rest of the posted events now and then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (++inputs_ % 512 == 0)
        QCoreApplication::sendPostedEvents();
}

} // namespace vel::fuzz

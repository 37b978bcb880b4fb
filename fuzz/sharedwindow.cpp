#include "sharedwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>

namespace vel::fuzz {

namespace {

// A folder in memory where the system has one: the program syncs every file
// it saves, which on a disk costs more than the rest of an input.
QString folderTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm + QStringLiteral("/veltrane-fuzz-XXXXXX")
                                                                 : QString();
}

} // namespace

SharedWindow::SharedWindow()
    : folder_(folderTemplate().isEmpty() ? QTemporaryDir() : QTemporaryDir(folderTemplate())),
      platform_(folder_.path() + QLatin1Char('/'))
{
    ensureApplication();
    window_ = std::make_unique<frm_Ostrel>(platform_);
    if (window_->programEnded())
        std::abort();
    startState_ = window_->vp();
    startStack_ = window_->calc().stack();
    const auto settings = platform_.files().read(startState_.settings.SettingsPath);
    if (!settings)
        std::abort();
    startSettings_ = *settings;
    startStore_ = platform_.settings_.values;
}

SharedWindow &SharedWindow::instance()
{
    static SharedWindow *c = new SharedWindow; // lives until the process ends
    return *c;
}

frm_Ostrel &SharedWindow::fresh()
{
    SharedWindow &c = instance();
    c.reset();
    return *c.window_;
}

FuzzPlatform &SharedWindow::platform() { return instance().platform_; }

void SharedWindow::writeDataFile(const QString &name, const QByteArray &data)
{
    QFile f(instance().startState_.DataFolder + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        std::abort();
}

QByteArray SharedWindow::readDataFile(const QString &name)
{
    const auto data = instance().platform_.files().read(instance().startState_.DataFolder + name);
    return data ? *data : QByteArray();
}

void SharedWindow::reset()
{
    frm_Ostrel &w = *window_;
    VarPub &v = w.vp();
    platform_.permissive_.inputs.clear();
    platform_.settings_.values = startStore_;
    // Out of the memory array, modifiers released, the Standard keypad: the
    // program's own ways back.
    if (v.MemoryArrayMode)
        w.ToggleMemoryArray();
    if (v.ShiftState != 0 || v.ModifierLatched)
        w.EndModifier();
    if (v.KeypadId != startState_.KeypadId)
        w.mnuStd_Click();
    // Then what Reset clears, and the variables only start-up sets (the
    // stack as start-up leaves it): set directly, since Reset's own way costs
    // a keypad rebuild and a file.
    v = startState_;
    w.calc().restoreStack(startStack_);
    v.tape.clear();
    for (int i = 0; i < v.TapePadding; ++i)
        v.tape.append(QString());
    w.lstStack->clear();
    for (QLabel *l : w.lblStkReg)
        l->hide();
    StackKeys keys = w.calc().stackKeys();
    keys.dropSwap = keys.lastX = false;
    w.calc().setStackKeys(keys);
    w.cmdFunctions[13]->setEnabled(true);
    w.txtLastx->setText(QStringLiteral("0"));
    w.calc().setEntry(QString());
    for (QLineEdit *box : w.txtReg_m) {
        box->setText(QString());
        box->setToolTip(QString());
    }
    w.txty_Reg->setText(QStringLiteral("0"));
    {
        const QSignalBlocker block(w.optFix[startState_.settings.FormatOption]);
        w.optFix[startState_.settings.FormatOption]->setChecked(true);
    }
    const QString settingsName = QString::fromLatin1(kSettingsFileName);
    for (const QString &file : QDir(v.DataFolder).entryList(QDir::Files))
        if (file != settingsName)
            QFile::remove(v.DataFolder + file);
    if (readDataFile(settingsName) != startSettings_)
        writeDataFile(settingsName, startSettings_);
    // Nothing runs the event loop: what the last input posted is done here.
    QCoreApplication::sendPostedEvents();
}

} // namespace vel::fuzz

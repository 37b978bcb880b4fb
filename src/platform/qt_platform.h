#pragma once
// The platform services on Qt: the real message boxes, files, settings
// store, clipboard and screen of this machine.
#include "platform/platform.h"

#include <memory>

namespace vel {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    Ui &ui() override;
    Files &files() override;
    SettingsStore &settings() override;
    Clock &clock() override;
    Random &random() override;
    Clipboard &clipboard() override;
    Help &help() override;
    Sound &sound() override;
    Screen &screen() override;
    Shell &shell() override;
    Printer &printer() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Shared by the real and the test platform: the files of a folder tree.
class DiskFiles : public Files {
public:
    explicit DiskFiles(QString appData = {}) : appData_(std::move(appData)) {}
    QString appDataFolder() override;
    QString programFolder() override;
    bool exists(const QString &path) override;
    bool makeFolder(const QString &path) override;
    std::optional<QByteArray> read(const QString &path, QString *error = nullptr) override;
    QByteArray stamp(const QString &path) override;
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error) override;
    std::optional<QString> prepareWrite(const QString &path, const QByteArray &data, QString *error) override;
    bool finishWrite(const QString &prepared, const QString &path, QString *error) override;
    void dropWrite(const QString &prepared) override;
    bool append(const QString &path, const QByteArray &data, QString *error) override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    QStringList list(const QString &folder, const QString &pattern) override;
    bool isLink(const QString &path) override;
    bool isFolder(const QString &path) override;
    QString resolvedPath(const QString &path) override;
    QString linkTarget(const QString &path) override;
    bool update(const QString &path, const std::function<void(QByteArray &)> &change, QString *error) override;
    void removeLeftovers(const QString &folder) override;
    // How long an update waits while another running calculator updates the
    // same file.
    void setLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }

private:
    // Where a write's temporary file (role: what its name ends with) of the
    // file at path goes: the data folder's work folder for a file in the data
    // folder when asked for, else beside the file. Its name holds no
    // character a file system refuses, and leaves room for the extra
    // characters a temporary file's name gets.
    QString workFile(const QString &path, const QString &role, bool inWorkFolder, int extra = 0);
    // Makes a write's temporary file for path (exclusive, never through a
    // link): its descriptor and name, or -1 and the system's code.
    int makePart(const QString &path, bool inWorkFolder, QByteArray &part, int &code);
    // Writes data whole to a new temporary file for path, on the disk: 0, or
    // the system's code with the file removed (made: whether it was made).
    int writePart(const QString &path, const QByteArray &data, bool inWorkFolder, QByteArray &part, bool &made);
    QString appData_;
    int lockWaitMs_ = 10000;
};

// The real message and input boxes alone (tests drive them with real events).
std::unique_ptr<Ui> makeQtUi();

// The register-save sound as a RIFF wave file.
QByteArray registerSaveWave();

} // namespace vel

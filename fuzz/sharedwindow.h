#pragma once
// The main window the window targets share: one per process, put
// back to its start-up state before each input, since building the window
// costs far more than any input.
#include "window/frm_ostrel.h"
#include "fuzz_platform.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

namespace vel::fuzz {

class SharedWindow {
public:
    // The process's window, reset to the state right after start-up.
    static frm_Ostrel &fresh();
    static FuzzPlatform &platform();
    // Writes a file of the data folder.
    static void writeDataFile(const QString &name, const QByteArray &data);
    // A file of the data folder; empty when it is missing.
    static QByteArray readDataFile(const QString &name);

private:
    SharedWindow();
    static SharedWindow &instance();
    void reset();

    QTemporaryDir folder_; // declared first: the platform's files live in it
    FuzzPlatform platform_;
    std::unique_ptr<frm_Ostrel> window_;
    VarPub startState_;
    StackState startStack_;
    QByteArray startSettings_;
    std::map<QString, QString> startStore_;
};

} // namespace vel::fuzz

#pragma once
// The engine as the main window starts it, for the tape and register files,
// printing and the clipboard: the tape's blank padding lines, the registers'
// names, the data folder with its settings file, and message and input boxes
// answered by the scripted platform. The files are drawn by a view that
// records the register read-outs and does a retrieve's Reset on the state.
#include "calc/datafiles.h"
#include "core/settingsfile.h"
#include "keypads/reset.h"
#include "support/engine_fixture.h"

#include <QDir>
#include <QFile>
#include <map>
#include <optional>

namespace vel::test {

class FilesView : public DataFilesView {
public:
    explicit FilesView(FakeHost &host) : h_(host) {}

    std::map<int, QString> shown; // the register read-outs, by register

    DataFiles *files = nullptr;

    // Reset as a retrieve asks for it (the kind read in RetrieveKind).
    void reset() override
    {
        if (resetMode(h_, *files))
            initialize();
    }
    // The stack, the entry and the tape as Reset leaves them.
    void initialize() { resetCalculator(h_); }
    void registerRead(int reg, const QString &text) override { shown[reg] = text; }

private:
    FakeHost &h_;
};

class DataTest : public EngineTest {
protected:
    TestPlatform &platform = h.testPlatform();
    FilesView view{h};
    DataFiles files{h, platform, view};

    DataTest()
    {
        view.files = &files;
        h.platformMessages = true;
        v.TapeLinesMaxSet = false;
        v.TapePadding = 7;
        for (int i = 0; i < 7; ++i)
            v.tape.append(QString());
        for (int i = 0; i < 24; ++i)
            v.MemRegName[size_t(i)] = QString::number(RegisterOfButton(i)).leftJustified(4, QLatin1Char(' '));
        v.DataFolder = platform.files().appDataFolder() + QStringLiteral("Draxholm/Veltrane/");
        QDir().mkpath(v.DataFolder);
        v.settings.SettingsPath = v.DataFolder + QString::fromLatin1(kSettingsFileName);
        QFile settings(v.settings.SettingsPath);
        if (settings.open(QIODevice::WriteOnly))
            settings.write(firstRunSettings(QLatin1Char('.')));
    }

    // Expects exactly one message box since the last call; returns it.
    Message takeMessage() { return platform.ui_.takeMessage(); }
    void expectMessage() { platform.ui_.answers.push_back(Mb::OK); }
};

} // namespace vel::test

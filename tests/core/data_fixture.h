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
    std::optional<bool> entries;  // Drop and x<>y usable after the last retrieve

    // Reset as a retrieve asks for it: the registers cleared for a file of
    // kind 1 or 3, the stack and the tape back to their start for all but 1.
    void reset() override
    {
        VarPub &v = h_.state;
        int mode = v.ShiftState;
        v.ShiftState = 0;
        double d = 0;
        if (v.RetrieveKind == QLatin1String("1"))
            mode = Mod::Ctrl;
        else if (v.RetrieveKind == QLatin1String("2"))
            mode = 0;
        else if (v.RetrieveKind == QLatin1String("3"))
            mode = Mod::Alt;
        else if (v.RetrieveKind.size() < 3 && !tryTextToNum(v.RetrieveKind, &d))
            return;
        if (mode == Mod::Ctrl || mode == Mod::Alt) {
            h_.engine.clearRegisters();
            if (mode == Mod::Ctrl)
                return;
        }
        initialize();
    }
    // The stack, the entry and the tape as Reset leaves them.
    void initialize() { resetCalculator(h_); }
    void registerRead(int reg, const QString &text) override { shown[reg] = text; }
    void retrieved(bool withEntries) override { entries = withEntries; }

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

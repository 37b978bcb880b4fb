#pragma once
// The engine as the main window starts it, for the tape and register files,
// printing and the clipboard: the tape's blank padding lines, the registers'
// names, the data folder with its settings file, and message and input boxes
// answered by the scripted platform. The files are drawn by a view that
// records the register read-outs and does a retrieve's Reset on the state.
#include "calc/datafiles.h"
#include "core/settingsfile.h"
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
            for (int i = 0; i < 24; ++i) {
                v.MemReg[size_t(i + 1)] = Value(0);
                v.MemRegName[size_t(i)] = QString::number(RegisterOfButton(i)).leftJustified(4, QLatin1Char(' '));
            }
            v.RegistersUsed = false;
            if (mode == Mod::Ctrl)
                return;
        }
        initialize();
    }
    // The stack, the entry and the tape as Reset leaves them: the padding
    // line that holds entry 0 recalls 0 after a tape longer than its
    // padding, else what the old one recalled.
    void initialize()
    {
        VarPub &v = h_.state;
        const int padding = v.LargeLayout ? 5 : 7;
        std::optional<Value> entryZero;
        if (v.tape.count() > padding)
            entryZero = Value(0);
        else if (v.tape.hasValue(v.TapePadding - 1))
            entryZero = v.tape.value(v.TapePadding - 1);
        else if (v.TapePadding == 0 && v.tape.valued() > 0)
            entryZero = Value();
        v.Stack.assign(size_t(std::max<int16_t>(v.StackDepth, 0)) + 1, Value(0));
        v.StackDepth = 1;
        v.XReg = Value(0);
        v.XLabel.clear();
        v.YReg = Value(0);
        v.LastX = Value(0);
        h_.engine.resetEntry();
        v.TapeRestored = false;
        v.TapePadding = uint8_t(padding);
        v.tape.clear();
        for (int k = 0; k < padding; ++k)
            v.tape.append(QString());
        if (entryZero)
            v.tape.setValue(padding - 1, *entryZero);
        h_.engine.setEntry(QString());
    }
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

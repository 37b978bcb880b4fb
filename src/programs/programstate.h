#pragma once
// What a loaded keystroke program keeps between runs: its variables, flags,
// button names and marks, and the trace settings.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vel {

struct ProgramState {
    QStringList VarNames;           // [0] is "xreg" once a program is initialised
    std::vector<double> VarValues;
    std::array<QString, 24> ButtonNames{};
    std::array<bool, 24> ButtonFlag{};
    std::array<bool, 20> Flags{};
    QString LoadedName;             // the file's name
    QString Folder;                 // the folder it lies in, with a separator
    bool Loaded = false;
    bool LoadAbort = false;
    bool ResetFromProgram = false;
    int KeypadBefore = 0;
    bool TraceOn = false;
    bool TraceStarted = false;
    QString TraceFileName = QStringLiteral("Traced.txt");

    bool initialised() const { return !VarNames.isEmpty() && VarNames[0] == QLatin1String("xreg"); }
    int varIndex(const QString &name) const { return initialised() ? int(VarNames.indexOf(name)) : -1; }
    void clearValues() { VarValues.assign(size_t(VarNames.size()), 0.0); }
};

} // namespace vel

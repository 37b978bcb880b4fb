#pragma once
// What the program fixtures share on the window and on the engine: the
// programs folder, a program written and loaded, a button pressed by the
// caption the program laid, the messages read back, and the programs that
// tests on both run.
#include "core/varpub.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace vel::test {

const QByteArray kArea = "Circle area\n"
                         "# r area\n"
                         "lbl init\n"
                         "name a go\n"
                         "end\n"
                         "lbl go\n"
                         "r = 2\n"
                         "area = r r * pi *\n"
                         "end\n";

// A program that traces: its button a computes area from r.
const QByteArray kTraced = "# r area\n"
                           "lbl init\n"
                           "name a go\n"
                           "end\n"
                           "lbl go\n"
                           "trac\n"
                           "r = 3\n"
                           "area = r r *\n"
                           "trac\n"
                           "end\n";

// Three ways to run until stopped: a counting loop, a bare loop and a pause.
const QByteArray kLoops = "# n\n"
                          "lbl init\n"
                          "name a go\n"
                          "name b spin\n"
                          "name c wait\n"
                          "end\n"
                          "lbl go\n"
                          "sci\n"
                          "gsb count\n"
                          "glb go\n"
                          "end\n"
                          "lbl count\n"
                          "n = n 1 +\n"
                          "drop\n"
                          "end\n"
                          "lbl spin\n"
                          "sf-1\n"
                          "glb spin\n"
                          "end\n"
                          "lbl wait\n"
                          "pause 1e300\n"
                          "end\n";
// Each of them stopped: its button and how the message starts.
struct StoppedRun {
    const char *button;
    QString message;
};
inline const std::vector<StoppedRun> kStoppedRuns = {
    {"go", QStringLiteral("Program stopped by the user in routine \"")},
    {"spin", QStringLiteral("Program stopped by the user in routine \"spin\" near line ")},
    {"wait", QStringLiteral("Program stopped by the user in routine \"wait\" near line 21")},
};

class ProgramDriver {
public:
    virtual ~ProgramDriver() = default;

    QString programsFolder() { return state().DataFolder + QStringLiteral("programs/"); }
    void writeProgram(const QString &name, const QByteArray &text)
    {
        QDir().mkpath(programsFolder());
        QFile f(programsFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Loads as the start-up load does: no input box.
    void load(const QByteArray &text, const QString &name = QStringLiteral("t.rec"))
    {
        writeProgram(name, text);
        state().settings.ProgramFile = name;
        state().settings.AutoLoadProgram = true;
        retrieve();
    }
    int buttonOf(const QString &caption)
    {
        for (int i = 0; i < 24; ++i)
            if (captionOf(i) == caption)
                return i;
        return -1;
    }
    void press(const QString &caption)
    {
        const int i = buttonOf(caption);
        ASSERT_GE(i, 0) << caption.toStdString();
        pressButton(i);
    }
    std::vector<QString> messageTexts()
    {
        std::vector<QString> out;
        for (const Message &m : ui().messages)
            out.push_back(m.text);
        ui().messages.clear();
        return out;
    }

    // File > Retrieve Program.
    virtual void retrieve() = 0;
    // Program button index pressed.
    virtual void pressButton(int index) = 0;

protected:
    virtual VarPub &state() = 0;
    virtual TestUi &ui() = 0;
    virtual QString captionOf(int button) = 0;
};

} // namespace vel::test

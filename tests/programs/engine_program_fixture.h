#pragma once
// Keystroke programs on the engine alone: a program written to the programs
// folder and loaded through FakeProgramHost, its buttons pressed by the
// captions the program laid, and the stack, tape and messages read back.
#include "programs/interpreter.h"
#include "programs/program_driver.h"
#include "support/comma_locale.h"
#include "support/engine_keys.h"
#include "support/fake_program_host.h"

namespace vel::test {

class ProgramEngineTest : public ::testing::Test, public ProgramDriver {
protected:
    EngineKeys keys;
    FakeHost &h = keys.h;
    TestPlatform &platform = keys.p;
    VarPub &v = keys.v;
    FakeProgramHost host{h};
    ProgramState &programs = host.programs;

    ProgramEngineTest()
    {
        // Every key a program presses runs.
        h.keyOperationHook = nullptr;
        platform.ui_.allowUnexpected = true;
        v.DataFolder = platform.dataRoot() + QStringLiteral("Draxholm/Veltrane/");
        QDir().mkpath(v.DataFolder);
    }
    // A capped run's cap ends with its test.
    ~ProgramEngineTest() override { setProgramStepLimit(0); }

    void retrieve() override { loadProgram(host, programs); }
    void pressButton(int index) override { runProgramButton(host, programs, index); }
    VarPub &state() override { return v; }
    TestUi &ui() override { return platform.ui_; }
    QString captionOf(int button) override { return host.captions[size_t(button)]; }

    void enter(const QString &number) { keys.enter(number); }
    double x() { return host.calc().peek(1)->toDouble(); }
    double y() { return host.calc().peek(2)->toDouble(); }
    int entries() { return host.calc().depth() - 1; }
};

} // namespace vel::test

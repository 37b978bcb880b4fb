// A keystroke program of 100 000 steps.
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Ten lines a turn, 10 000 turns: a counting assignment and an if test that
// press keys, and subroutine calls, flags and jumps that do not.
const QByteArray kLoop = "Counts to 10000 in ten lines a turn\n"
                         "# n\n"
                         "lbl init\n"
                         "name a go\n"
                         "end\n"
                         "lbl go\n"
                         "n = 0\n"
                         "glb loop\n"
                         "end\n"
                         "lbl loop\n"
                         "n = n 1 +\n"
                         "gsb flags\n"
                         "if n < 10000 then\n"
                         "glb loop\n"
                         "endif\n"
                         "end\n"
                         "lbl flags\n"
                         "sf-1\n"
                         "tf-1\n"
                         "cf-1\n"
                         "' a comment\n"
                         "end\n";

// A started calculator with the loop loaded.
struct LoopCalculator {
    vel::test::TestPlatform platform;
    vel::frm_Ostrel w{platform};
    vel::VarPub &v = w.vp();
    LoopCalculator()
    {
        QDir().mkpath(v.DataFolder + QStringLiteral("programs"));
        QFile f(v.DataFolder + QStringLiteral("programs/loop.rec"));
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(kLoop);
        f.close();
        v.settings.ProgramFile = QStringLiteral("loop.rec");
        v.settings.AutoLoadProgram = true;
        w.mnuProgram_Click();
    }
    void run(benchmark::State &state)
    {
        w.cmdFunctions_Click(15);
        if (w.programState().VarValues[1] != 10000)
            state.SkipWithError("the loop did not count to the end");
        // A fresh stack and tape for each run.
        state.PauseTiming();
        v.ShiftState = vel::Mod::Shift; // a reset that keeps program mode
        w.cmdReset_Click();
        QFile::remove(v.DataFolder + QStringLiteral("Traces/Traced.txt"));
        state.ResumeTiming();
    }
};

void BM_ProgramLoop100kSteps(benchmark::State &state)
{
    LoopCalculator calc;
    for (auto _ : state)
        calc.run(state);
}
BENCHMARK(BM_ProgramLoop100kSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 10 000 turns traced: each of its 110 000 items appends its line.
void BM_ProgramLoop10kTurnsTraced(benchmark::State &state)
{
    LoopCalculator calc;
    calc.w.programState().TraceOn = true;
    for (auto _ : state)
        calc.run(state);
}
BENCHMARK(BM_ProgramLoop10kTurnsTraced)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

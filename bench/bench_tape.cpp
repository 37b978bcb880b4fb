// Saving and retrieving a running tape of 100 000 lines.
#include "core/frm_ostrel.h"
#include "support/test_platform.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100000;

void fill(vel::frm_Ostrel &w)
{
    for (const int d : {1, 2, 3, 4, 5})
        w.cmdNumPad_Click(d);
    w.cmdEnter_Click();
    // Duplicating and dropping adds tape lines without deepening the stack.
    while (w.tapeLineCount() < kLines) {
        w.cmdEnter_Click();
        w.cmdDown_Click();
    }
}

void save(vel::test::TestPlatform &platform, vel::frm_Ostrel &w)
{
    platform.ui_.inputs.push_back(QStringLiteral("bench"));
    platform.ui_.answers.push_back(vel::Mb::Yes); // overwrite / default name
    w.mnuSaveTape_Click();
}

void BM_SaveTape(benchmark::State &state)
{
    vel::test::TestPlatform platform;
    platform.ui_.allowUnexpected = true;
    vel::frm_Ostrel w(platform);
    fill(w);
    for (auto _ : state)
        save(platform, w);
}

void BM_RetrieveTape(benchmark::State &state)
{
    vel::test::TestPlatform platform;
    platform.ui_.allowUnexpected = true;
    vel::frm_Ostrel w(platform);
    fill(w);
    save(platform, w);
    for (auto _ : state) {
        platform.ui_.inputs.push_back(QStringLiteral("bench"));
        platform.ui_.answers.push_back(vel::Mb::Yes);
        w.mnuTape_Click();
        state.PauseTiming();
        if (w.tapeLineCount() < kLines)
            state.SkipWithError("the tape was not read back");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SaveTape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrieveTape)->Unit(benchmark::kMillisecond);

} // namespace

// Saving and retrieving a running tape of 100 000 lines; the memory a
// retrieved tape of 1 000 000 lines keeps.
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kLines = 100000;

void fill(vel::frm_Ostrel &w)
{
    for (const int d : {1, 2, 3, 4, 5})
        w.calc().typeDigit(d);
    w.calc().enter();
    // Duplicating and dropping adds tape lines without deepening the stack.
    while (w.vp().tape.count() < kLines) {
        w.calc().enter();
        w.calc().drop();
    }
}

void save(vel::test::TestPlatform &platform, vel::frm_Ostrel &w)
{
    platform.ui_.inputs.push_back(QStringLiteral("bench"));
    platform.ui_.answers.push_back(vel::Mb::Yes); // overwrite / default name
    w.mnuSaveTape_Click();
}

void retrieve(vel::test::TestPlatform &platform, vel::frm_Ostrel &w, const QString &name)
{
    platform.ui_.inputs.push_back(name);
    platform.ui_.answers.push_back(vel::Mb::Yes); // overwrite what is there
    w.mnuTape_Click();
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
        retrieve(platform, w, QStringLiteral("bench"));
        state.PauseTiming();
        if (w.vp().tape.count() < kLines)
            state.SkipWithError("the tape was not read back");
        state.ResumeTiming();
    }
}

// Resident bytes of the process; trimmed: once the allocator has handed
// back what it holds free, which the program itself never asks it to do.
double residentBytes(bool trimmed)
{
    if (trimmed)
        malloc_trim(0);
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// A running-tape file as the program writes it: no registers in use, an
// empty stack, and `lines` lines of the usual kinds, each with its value.
QByteArray tapeFile(int lines)
{
    QByteArray f = "255\r\n";
    for (int r = 0; r < 24; ++r)
        f += "    ,\r\n";
    f += " 0 \r\n 0 \r\n 1 \r\n 0 \r\n\r\n";
    QByteArray values = "\r\n";
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(10000 + i % 90000);
        switch (i % 3) {
        case 0: // a typed number, kept as typed
            f += n.left(2) + ',' + n.mid(2) + ".00\r\n";
            values += n + "\r\n";
            break;
        case 1: // a labelled result
            f += "Lastx" + QByteArray(13, ' ') + n.left(2) + '.' + n.mid(2) + "\r\n";
            values += ' ' + n.left(2) + '.' + n.mid(2) + " \r\n";
            break;
        default: // a result in engineering notation
            f += n.left(2) + '.' + n.mid(2, 3) + "e-03\r\n";
            values += ' ' + n.left(2) + '.' + n.mid(2, 3) + "E-03 \r\n";
            break;
        }
    }
    return f + "OSTREL\r\n 0 \r\n" + values;
}

// What a retrieved tape keeps in memory, per line (the counters), and what
// the process keeps untrimmed, as the program runs; the time is the
// retrieve's. VEL_BENCH_BRIEF (the test suite's run) makes it short.
void BM_RetrieveMillionLines(benchmark::State &state)
{
    const int lines = qEnvironmentVariableIsSet("VEL_BENCH_BRIEF") ? 20000 : 1000000;
    vel::test::TestPlatform platform;
    platform.ui_.allowUnexpected = true;
    vel::frm_Ostrel w(platform);
    {
        QFile f(w.vp().DataFolder + QStringLiteral("million"));
        if (!f.open(QIODevice::WriteOnly) || f.write(tapeFile(lines)) < 0) {
            state.SkipWithError("the tape file could not be written");
            return;
        }
    }
    double grown = 0;
    double untrimmed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdReset_Click();
        const double before = residentBytes(true);
        state.ResumeTiming();
        retrieve(platform, w, QStringLiteral("million"));
        state.PauseTiming();
        if (w.vp().tape.count() < lines)
            state.SkipWithError("the tape was not read back");
        untrimmed = residentBytes(false) - before;
        grown = residentBytes(true) - before;
        state.ResumeTiming();
    }
    state.counters["bytes_per_line"] = grown / lines;
    state.counters["resident_MB"] = grown / 1e6;
    state.counters["untrimmed_bytes_per_line"] = untrimmed / lines;
    state.counters["model_bytes_per_line"] = double(w.vp().tape.bytesHeld()) / w.vp().tape.count();
}

BENCHMARK(BM_SaveTape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrieveTape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrieveMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

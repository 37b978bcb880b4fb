// Enter on an empty calculator against one with a long tape and a deep
// stack: an ordinary key must not cost time proportional to either. The
// engine alone, and the engine drawn by the main window.
#include "calc/calculator.h"
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

// The engine on a bare state: nothing drawn, no message shown.
class BareHost : public vel::Host, private vel::CalcView {
public:
    vel::VarPub state;
    vel::Calculator engine{*this, *this};
    BareHost() { state.TapeLinesMaxSet = true; }
    vel::VarPub &vp() override { return state; }
    vel::Calculator &calc() override { return engine; }
    int msgBox(const QString &, int, const QString &) override { return 1; }
    void SetModifierIndicators(int) override {}
    void focusEntry() override {}
    void ClearModifier() override {}
    void SaveTaxRate(const QString &) override {}
    QDate today() override { return {}; }
    void LetterDrillKeypad() override {}
};

template <class Calc>
void typeAndEnter(Calc &w, const char *digits)
{
    for (const char *p = digits; *p; ++p)
        w.calc().typeDigit(*p - '0');
    w.calc().enter();
}

template <class Calc>
void fill(Calc &w, int tapeLines, int stackEntries)
{
    for (int i = 0; i < stackEntries; ++i)
        typeAndEnter(w, "12345");
    // Duplicating and dropping adds tape lines without deepening the stack.
    while (w.vp().tape.count() < tapeLines) {
        w.calc().enter();
        w.calc().drop();
    }
}

void run(benchmark::State &state, int tapeLines, int stackEntries)
{
    vel::test::TestPlatform platform;
    vel::frm_Ostrel w(platform);
    fill(w, tapeLines, stackEntries);
    for (auto _ : state) {
        typeAndEnter(w, "42");
        w.calc().drop();
    }
}

void runEngine(benchmark::State &state, int tapeLines, int stackEntries)
{
    BareHost h;
    fill(h, tapeLines, stackEntries);
    for (auto _ : state) {
        typeAndEnter(h, "42");
        h.calc().drop();
    }
}

void BM_EngineEnterEmpty(benchmark::State &state) { runEngine(state, 0, 0); }
void BM_EngineEnterLongTapeDeepStack(benchmark::State &state) { runEngine(state, 100000, 30000); }
void BM_EngineEnterShortStack(benchmark::State &state) { runEngine(state, 0, 10); }

void BM_EnterEmpty(benchmark::State &state) { run(state, 0, 0); }
void BM_EnterLongTapeDeepStack(benchmark::State &state) { run(state, 100000, 30000); }
// The stack list shows at most eight rows: a stack of ten is the fair
// baseline for a deep one.
void BM_EnterShortStack(benchmark::State &state) { run(state, 0, 10); }

void BM_NumDisplay(benchmark::State &state)
{
    vel::test::TestPlatform platform;
    vel::frm_Ostrel w(platform);
    const int mode = int(state.range(0));
    w.vp().DisplayMode = int16_t(mode);
    w.vp().DisplayDigits = 6;
    double x = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.numDisplay(vel::Value(x)));
        x = x > 1e12 ? 1.5e-3 : x * 1.37;
    }
}

BENCHMARK(BM_EngineEnterEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineEnterLongTapeDeepStack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineEnterShortStack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumDisplay)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EnterLongTapeDeepStack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterShortStack)->Unit(benchmark::kMicrosecond);

} // namespace

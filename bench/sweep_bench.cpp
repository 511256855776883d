// Throughput of a study on one worker and on every core: 200 cases of 200 tank and 2000 time
// divisions (the benchmarks' pipe run with the flow rate stepped from 1 to 200 m³/h).
#include <benchmark/benchmark.h>

#include "bench/pipe_run.h"
#include "command/input_phase.h"
#include "study/sweep_run.h"
#include "wording/diagnosis_wording.h"

namespace {

void BM_Sweep200Cases(benchmark::State& state)
{
    const TCaseGrid grid(ShownFieldTexts(BenchPipeRun(200, 2000)), {ParseVariation("FlowRate=1:200:1")});
    const int workers = static_cast<int>(state.range(0));
    std::int64_t rows = 0;
    for (auto _ : state) rows += RunSweep(grid, {}, workers, {}, FindingInEnglish, [](const TSweepRow& row) { benchmark::DoNotOptimize(row.Eta2); });
    state.SetItemsProcessed(rows);
    state.counters["workers"] = workers;
}
BENCHMARK(BM_Sweep200Cases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// What the window's progress and cancel cost the model: the long stable run bare, and with the
// hook the window's worker runs after every step (tally, progress counter, stop request).
#include <atomic>
#include <stop_token>

#include <benchmark/benchmark.h>

#include "bench/pipe_run.h"
#include "model/run_tally.h"
#include "model/tank_run.h"

namespace {

// The long stable run: 1000 tank and 100000 time divisions.
TTankParameters LongStableRun() { return BenchPipeRun(1000, 100000); }

void NoLines(const std::string&) {}

void BM_LongRunBare(benchmark::State& state)
{
    TTankParameters params = LongStableRun();
    for (auto _ : state) {
        TTankResults results;
        RunTankModel(params, results, NoLines, {});
        benchmark::DoNotOptimize(results.Eta2);
    }
}
BENCHMARK(BM_LongRunBare)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongRunWithProgressAndCancel(benchmark::State& state)
{
    TTankParameters params = LongStableRun();
    std::stop_source stopSource;
    const std::stop_token stop = stopSource.get_token();
    std::atomic<std::int32_t> stepsDone = 0;
    for (auto _ : state) {
        TTankResults results;
        TRunTally tally;
        TRunNotifications stepping;
        stepping.OnStepFinished = [&](std::int32_t step) {
            stepsDone.store(step, std::memory_order_relaxed);
            if (stop.stop_requested()) throw std::runtime_error("stopped");
        };
        RunTankModel(params, results, NoLines, CountingInto(tally, stepping));
        benchmark::DoNotOptimize(results.Eta2);
    }
}
BENCHMARK(BM_LongRunWithProgressAndCancel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

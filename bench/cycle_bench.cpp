// Speed of operating cycles: one day of the example tank (examples/ts.dat, 1000 nodes, 6000 steps
// per full charge: a 6 s step), charged 10 h, standing 6 h, discharged 8 h, with heat losses; a
// year of such days on 100 nodes; and, for the cost per node-step, the form's own run of the same
// tank. items_per_second counts node-steps (nodes × steps, the layer's included).
// The machine may be shared: run with --benchmark_repetitions and compare medians.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/pipe_run.h"
#include "cycle/cycle_run.h"
#include "model/records/tank_results.h"
#include "model/tank_run.h"

namespace {

TSchedule ExampleDay()
{
    return {{10, TDirection::Charge, 2, 45, 1}, {6, TDirection::Idle, 0, 0, 2}, {8, TDirection::Discharge, 2, 15, 3}};
}

TCycleSettings WithLosses(int days)
{
    TCycleSettings settings;
    settings.UValueWPerM2K = 0.5;
    settings.AmbientDegC = 20;
    settings.Days = days;
    return settings;
}

void RunDays(benchmark::State& state, int tankDivisions, int timeDivisions, int days)
{
    const TCycleSettings settings = WithLosses(days);
    const TCycleCase cycleCase = MakeCycleCase(BenchExampleTank(tankDivisions, timeDivisions), settings);
    const TSchedule schedule = ExampleDay();
    std::int64_t steps = 0;
    for (auto _ : state) {
        const TCycleResult result = RunCycle(cycleCase, schedule, settings);
        steps = 0;
        for (const TPhaseTally& phase : result.Phases) steps += phase.Steps * phase.Substeps;
        benchmark::DoNotOptimize(result.Days.back().Heat.StoredEnd);
    }
    state.SetItemsProcessed(state.iterations() * steps * (tankDivisions + 1));
    state.counters["days"] = days;
}

void BM_ExampleDay_1000Nodes(benchmark::State& state) { RunDays(state, 1000, 6000, 1); }
BENCHMARK(BM_ExampleDay_1000Nodes)->Unit(benchmark::kMillisecond);

// A 1 min step (600 per full charge): 1440 steps a day, 525 600 in the year.
void BM_Year_100Nodes(benchmark::State& state) { RunDays(state, 100, 600, 365); }
BENCHMARK(BM_Year_100Nodes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same day without losses: the flow and standing alone, no convective adjustment.
void BM_ExampleDayWithoutLosses_1000Nodes(benchmark::State& state)
{
    TCycleSettings settings;
    const TCycleCase cycleCase = MakeCycleCase(BenchExampleTank(1000, 6000), settings);
    const TSchedule schedule = ExampleDay();
    for (auto _ : state) benchmark::DoNotOptimize(RunCycle(cycleCase, schedule, settings).Days.back().Heat.StoredEnd);
    state.SetItemsProcessed(state.iterations() * 14400 * 1001);
}
BENCHMARK(BM_ExampleDayWithoutLosses_1000Nodes)->Unit(benchmark::kMillisecond);

// The form's run of the same tank: 6000 steps of 1000 nodes.
void BM_FormRun_1000Nodes(benchmark::State& state)
{
    auto results = std::make_unique<TTankResults>();
    for (auto _ : state) {
        TTankParameters params = BenchExampleTank(1000, 6000);
        RunTankModel(params, *results, [](const std::string&) {}, {});
        benchmark::DoNotOptimize(results->Eta2);
    }
    state.SetItemsProcessed(state.iterations() * 6000 * 1001);
}
BENCHMARK(BM_FormRun_1000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace

// Cost of the analysis before a run, which a window may call at every keystroke: a fine case, a
// coarse grid whose remedy searches the tank divisions, and an unstable case whose remedy
// searches the time divisions.
#include <benchmark/benchmark.h>

#include "bench/pipe_run.h"
#include "model/diagnostics/scheme_analysis.h"

namespace {

void Analyse(benchmark::State& state, TTankParameters params)
{
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseScheme(params));
}

void BM_AnalyseFine(benchmark::State& state) { Analyse(state, BenchExampleTank(1000, 6000)); }
BENCHMARK(BM_AnalyseFine)->Unit(benchmark::kMicrosecond);

void BM_AnalyseCoarseGrid(benchmark::State& state) { Analyse(state, BenchExampleTank(200, 1200)); }
BENCHMARK(BM_AnalyseCoarseGrid)->Unit(benchmark::kMicrosecond);

void BM_AnalyseWillOverflow(benchmark::State& state) { Analyse(state, BenchExampleTank(1000, 1000)); }
BENCHMARK(BM_AnalyseWillOverflow)->Unit(benchmark::kMicrosecond);

}  // namespace

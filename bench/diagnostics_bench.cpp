// Cost of the analysis before a run, which a window may call at every keystroke: a fine case, a
// coarse grid whose remedy searches the tank divisions, and an unstable case whose remedy
// searches the time divisions.
#include <benchmark/benchmark.h>

#include "model/scheme_analysis.h"

namespace {

// A 20 m³ tank, 2.5 m deep, charged 15 -> 45 °C with 2 m³/h through a 0.1 m pipe.
TTankParameters ExampleTank(int tankDivisions, int timeDivisions)
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = tankDivisions;
    p.TimeDivisions = timeDivisions;
    p.InitialTemp = 15;
    p.InletTemp = 45;
    p.LimitTemp = 25;
    p.FlowRate = 2;
    p.TankVolume = 20;
    p.WaterDepth = 2.5f;
    p.InletSize = 0.1f;
    p.Diffusivity = 0.0005f;
    return p;
}

void Analyse(benchmark::State& state, TTankParameters params)
{
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseScheme(params));
}

void BM_AnalyseFine(benchmark::State& state) { Analyse(state, ExampleTank(1000, 6000)); }
BENCHMARK(BM_AnalyseFine)->Unit(benchmark::kMicrosecond);

void BM_AnalyseCoarseGrid(benchmark::State& state) { Analyse(state, ExampleTank(200, 1200)); }
BENCHMARK(BM_AnalyseCoarseGrid)->Unit(benchmark::kMicrosecond);

void BM_AnalyseWillOverflow(benchmark::State& state) { Analyse(state, ExampleTank(1000, 1000)); }
BENCHMARK(BM_AnalyseWillOverflow)->Unit(benchmark::kMicrosecond);

}  // namespace

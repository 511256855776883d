// One run of a case file as batch mode runs it (the window's display rounding, the run command,
// no file written), on fresh records: the C++ side of bench/python/binding_overhead.py, which
// times the same runs called from Python. The case file is THERMOCLINE_BENCH_CASE (default: the
// example), with the tank and time divisions of the benchmark's arguments.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "command/input_phase.h"
#include "command/run_command.h"
#include "files/parameter_file.h"

namespace {

void BM_RunAsBatchMode(benchmark::State& state)
{
    const char* file = std::getenv("THERMOCLINE_BENCH_CASE");
    TTankParameters loaded;
    if (!LoadParameterFile(loaded, nullptr, file != nullptr ? file : "examples/ts.dat")) {
        state.SkipWithError("no case file: run from the top of the tree or set THERMOCLINE_BENCH_CASE");
        return;
    }
    loaded.TankDivisions = static_cast<std::int32_t>(state.range(0));
    loaded.TimeDivisions = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state) {
        TTankParameters params = loaded;
        auto results = std::make_unique<TTankResults>();
        TFormInputs typed = FormInputsShowing(InputsShowing(loaded));
        TRunSurroundings around;
        around.WritesFiles = false;
        const TRunReport report = RunCommand(params, *results, typed, around);
        benchmark::DoNotOptimize(report.Tally.StepsDone);
    }
}
BENCHMARK(BM_RunAsBatchMode)->Args({100, 600})->Args({1000, 6000})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

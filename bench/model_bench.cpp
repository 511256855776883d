// Speed of the time loop, the product's hot path: a run costs TimeDivisions × TankDivisions node
// updates. Reports updated nodes per second (items_per_second).
//
// One run of this program answers two questions:
//  - the whole 1000 × 100000 run against the same run stepped by the plain reference loop
//    (BM_LongStableRun vs BM_LongStableRunReferenceLoop);
//  - what a node costs on the real profiles of that run against the same profiles with the far
//    tail ahead of the front set to zero (BM_NodeUpdate_RealProfiles vs ..._TailZeroed), for the
//    model's update and for the reference loop; BM_NodeUpdate_RealOverTailZeroed times the two in
//    turn and reports their ratio. On many CPUs the tail's subnormal singles cost a microcode
//    assist per load and store when they reach the floating-point unit;
//  - what each hand-written x87 kernel buys over its plain C++ form on those real profiles: the
//    head kernel (UpdateHeadRun) on every step's head, the checked kernel (UpdateRegularRun) on
//    every step's tail, each against UpdateRegularRunPortable on the same nodes
//    (BM_HeadKernel_PlainOverX87, BM_TailKernel_PlainOverX87: the ratio of their total times,
//    taken in turn; the figures stand above the kernels in model/kernels/stencil_runs.cpp).
// The machine may be shared: run with --benchmark_repetitions and compare medians.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/pipe_run.h"
#include "model/inlet_figures.h"
#include "model/mixing_layer.h"
#include "model/profile_advance.h"
#include "model/kernels/stencil.h"
#include "model/kernels/stencil_head.h"
#include "model/kernels/stencil_reference.h"
#include "model/kernels/stencil_runs.h"
#include "model/supply_figures.h"
#include "model/tank_run.h"

namespace {

void NoLines(const std::string&) {}

// A stable long run: 1000 tank and 100000 time divisions.
TTankParameters LongStableRun() { return BenchPipeRun(1000, 100000); }

// Nodes beyond the mixing layer summed over the run's steps: the updates the stencil makes.
std::int64_t UpdatedNodes(const TTankParameters& params)
{
    TTankResults results;
    const TStepSizes steps = ComputeInletFigures(params, results, NoLines);
    TProfileAdvance advance(params, results, steps);
    advance.ResetProfiles();
    std::int64_t updated = 0;
    advance.RunTimeSteps([&](std::int32_t) {
        const std::int32_t edge = advance.LastMixingLayer().MixingNodes;
        if (edge < params.TankDivisions - 1) updated += params.TankDivisions - edge;
    });
    return updated;
}

// The whole run as a straightforward implementation steps it: the reference node update, each
// store checked, and the new profile copied over the old one after every step.
void RunWithReferenceLoop(TTankParameters params, TTankResults& results)
{
    SetSnapshotInterval(params);
    const TStepSizes steps = ComputeInletFigures(params, results, NoLines);
    const TStencil stencil = MakeStencil(results.K, results.DepthRatio, steps.GridStep, steps.TimeStep);
    const TMixingInputs mixing = MixingInputsOf(params, results, steps);

    std::vector<double> thetaStorage(1004), nextStorage(1004);
    std::vector<float> diffusionPrev(1001), advectionPrev(1001);
    double* theta = thetaStorage.data() + 1;
    double* next = nextStorage.data() + 1;
    const TStencilArrays arrays{theta, next, diffusionPrev.data(), advectionPrev.data()};
    const TRunNotifications none;
    TSupplyWatch watch(params, results, none, steps.TimeStep);
    const int nx = params.TankDivisions;
    for (std::int32_t step = 1; step <= params.TimeDivisions; ++step) {
        const TMixingLayer layer = UpdateMixingLayer(mixing, step, theta);
        const int n = layer.MixingNodes;
        if (n < nx - 1) {
            theta[nx + 1] = theta[nx - 1];
            theta[nx + 2] = theta[nx - 2];
            theta[n] = layer.ThetaMix;
            theta[n - 1] = StoreDouble(2.0L * layer.ThetaMix - Extended(theta[n + 1]));
            UpdateNodeRangeReference(stencil, arrays, n + 1, nx);
        }
        for (int i = 1; i <= n; ++i) next[i] = layer.ThetaMix;
        for (int i = 1; i <= nx; ++i) theta[i] = next[i];
        watch.AfterStep(step, theta);
    }
    watch.FinishFigures(theta, NoLines);
}

bool SameResults(const TTankResults& a, const TTankResults& b)
{
    return std::memcmp(&a.Snapshots, &b.Snapshots, sizeof a.Snapshots) == 0 &&
           std::memcmp(&a.LimitProfile, &b.LimitProfile, sizeof a.LimitProfile) == 0 &&
           std::memcmp(&a.Qs, &b.Qs, sizeof a.Qs) == 0 && std::memcmp(&a.Eta1, &b.Eta1, sizeof a.Eta1) == 0 &&
           std::memcmp(&a.Eta2, &b.Eta2, sizeof a.Eta2) == 0;
}

void BM_LongStableRun(benchmark::State& state)
{
    const TTankParameters params = LongStableRun();
    const std::int64_t updated = UpdatedNodes(params);
    for (auto _ : state) {
        TTankParameters p = params;
        TTankResults results;
        RunTankModel(p, results, NoLines, {});
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * updated);
}
BENCHMARK(BM_LongStableRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongStableRunReferenceLoop(benchmark::State& state)
{
    const TTankParameters params = LongStableRun();
    const std::int64_t updated = UpdatedNodes(params);
    TTankParameters p = params;
    TTankResults model;
    RunTankModel(p, model, NoLines, {});
    for (auto _ : state) {
        TTankResults results;
        RunWithReferenceLoop(params, results);
        benchmark::DoNotOptimize(results);
        if (!SameResults(results, model)) state.SkipWithError("the reference loop stored other values");
    }
    state.SetItemsProcessed(state.iterations() * updated);
}
BENCHMARK(BM_LongStableRunReferenceLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference run: 100 tank and 1000 time divisions, diffusivity 0.00036.
void BM_ReferenceRun(benchmark::State& state)
{
    const TTankParameters params = PipeInletExample(20);
    const std::int64_t updated = UpdatedNodes(params);
    for (auto _ : state) {
        TTankParameters p = params;
        TTankResults results;
        RunTankModel(p, results, NoLines, {});
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * updated);
}
BENCHMARK(BM_ReferenceRun)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The input of one step's update: the profile with the step's boundary entries, the previous
// terms, and the updated range.
struct StepInput {
    std::array<double, 1004> theta;
    std::array<float, 1001> diffusionPrev;
    std::array<float, 1001> advectionPrev;
    int first;
    int last;
};

struct CapturedSteps {
    TStencil stencil;
    std::vector<StepInput> steps;
    std::int64_t nodes = 0;
};

// Every 500th step of the long run, as the update of that step sees it.
CapturedSteps CaptureLongRun()
{
    const TTankParameters params = LongStableRun();
    TTankResults results;
    const TStepSizes sizes = ComputeInletFigures(params, results, NoLines);
    CapturedSteps captured;
    captured.stencil = MakeStencil(results.K, results.DepthRatio, sizes.GridStep, sizes.TimeStep);
    TProfileAdvance advance(params, results, sizes);
    advance.ResetProfiles();
    const int nx = params.TankDivisions;
    for (int step = 1; step <= params.TimeDivisions; ++step) {
        StepInput input;
        const bool keep = step % 500 == 0;
        if (keep) {
            std::memcpy(input.theta.data(), advance.State().Theta() - 1, sizeof input.theta);
            input.diffusionPrev = advance.State().DiffusionPrev;
            input.advectionPrev = advance.State().AdvectionPrev;
        }
        advance.AdvanceProfile(step);
        const int n = advance.LastMixingLayer().MixingNodes;
        if (!keep || n >= nx - 1) continue;
        double* theta = input.theta.data() + 1;
        const double m = advance.LastMixingLayer().ThetaMix;
        theta[nx + 1] = theta[nx - 1];
        theta[nx + 2] = theta[nx - 2];
        theta[n] = m;
        theta[n - 1] = StoreDouble(2.0L * m - Extended(theta[n + 1]));
        input.first = n + 1;
        input.last = nx;
        captured.steps.push_back(input);
        captured.nodes += nx - n;
    }
    return captured;
}

// The same steps with the far tail ahead of the front set to zero: from the first node beyond
// which |θ| stays below 1e-30, θ and the previous terms are 0.
CapturedSteps WithTailZeroed(CapturedSteps captured)
{
    for (StepInput& input : captured.steps) {
        double* theta = input.theta.data() + 1;
        int tail = input.last + 3;
        while (tail > input.first && std::fabs(theta[tail - 1]) < 1e-30) --tail;
        for (int j = tail; j <= input.last + 2; ++j) theta[j] = 0;
        for (int j = tail; j <= input.last; ++j) input.diffusionPrev[j] = input.advectionPrev[j] = 0;
    }
    return captured;
}

const CapturedSteps& RealProfiles()
{
    static const CapturedSteps captured = CaptureLongRun();
    return captured;
}

const CapturedSteps& TailZeroedProfiles()
{
    static const CapturedSteps captured = WithTailZeroed(RealProfiles());
    return captured;
}

// Scratch arrays for the updates of captured steps.
struct UpdateScratch {
    std::array<double, 1004> next;
    std::array<float, 1001> diffusion, advection;
};

// Every captured step updated once, from its own inputs.
template <bool kReference>
void UpdateEveryStep(const CapturedSteps& captured, UpdateScratch& scratch)
{
    for (const StepInput& input : captured.steps) {
        scratch.diffusion = input.diffusionPrev;
        scratch.advection = input.advectionPrev;
        const TStencilArrays arrays{input.theta.data() + 1, scratch.next.data() + 1,
                                    scratch.diffusion.data(), scratch.advection.data()};
        if constexpr (kReference) {
            UpdateNodeRangeReference(captured.stencil, arrays, input.first, input.last);
        } else {
            const bool finite = UpdateNodeRange(captured.stencil, arrays, input.first, input.last);
            benchmark::DoNotOptimize(finite);
        }
        benchmark::DoNotOptimize(scratch.next);
    }
}

template <bool kReference>
void UpdateCapturedSteps(benchmark::State& state, const CapturedSteps& captured)
{
    UpdateScratch scratch;
    for (auto _ : state) UpdateEveryStep<kReference>(captured, scratch);
    state.SetItemsProcessed(state.iterations() * captured.nodes);
}

// The two kinds of profiles in turn within each iteration, so that a shared machine's changing
// load falls on both alike: the counter real_over_tail_zeroed is the ratio of their total times.
void BM_NodeUpdate_RealOverTailZeroed(benchmark::State& state)
{
    const CapturedSteps& real = RealProfiles();
    const CapturedSteps& zeroed = TailZeroedProfiles();
    UpdateScratch scratch;
    std::chrono::duration<double> realTime{}, zeroedTime{};
    auto timed = [&](const CapturedSteps& captured, std::chrono::duration<double>& total) {
        const auto start = std::chrono::steady_clock::now();
        UpdateEveryStep<false>(captured, scratch);
        total += std::chrono::steady_clock::now() - start;
    };
    bool realFirst = true;
    for (auto _ : state) {
        if (realFirst) timed(real, realTime);
        timed(zeroed, zeroedTime);
        if (!realFirst) timed(real, realTime);
        realFirst = !realFirst;
    }
    state.counters["real_over_tail_zeroed"] = realTime / zeroedTime;
}

// A captured step split as UpdateNodeRange splits it: 8θ and 16θ, the head first .. headEnd,
// the tail up to tailEnd, beyond which window and previous terms are all zero.
struct KernelStep {
    const StepInput* input;
    std::array<double, 1002> eightTheta, sixteenTheta;
    int headEnd;
    int tailEnd;
};

std::vector<KernelStep> SplitForTheKernels(const CapturedSteps& captured)
{
    std::vector<KernelStep> split;
    const THeadBounds bounds = HeadBounds(captured.stencil);
    for (const StepInput& input : captured.steps) {
        KernelStep k;
        k.input = &input;
        const double* theta = input.theta.data() + 1;
        for (int j = input.first - 1; j <= input.last + 1; ++j) {
            k.eightTheta[j] = 8.0 * theta[j];
            k.sixteenTheta[j] = 16.0 * theta[j];
        }
        std::array<float, 1001> diffusionPrev = input.diffusionPrev, advectionPrev = input.advectionPrev;
        const TStencilArrays arrays{theta, nullptr, diffusionPrev.data(), advectionPrev.data()};
        k.headEnd = LastOfHead(arrays, bounds, input.first, input.last);
        k.tailEnd = input.last;
        auto zero = [&](int i) {
            return theta[i - 2] == 0 && theta[i - 1] == 0 && theta[i] == 0 && theta[i + 1] == 0 &&
                   theta[i + 2] == 0 && input.diffusionPrev[i] == 0 && input.advectionPrev[i] == 0;
        };
        while (k.tailEnd > k.headEnd && zero(k.tailEnd)) --k.tailEnd;
        split.push_back(k);
    }
    return split;
}

enum class Kernel { Head, Tail };

// Every step's head or tail updated once by the x87 kernel or by the plain C++ form; the nodes.
template <Kernel kKernel, bool kPlain>
std::int64_t UpdateWithKernel(const TStencil& stencil, const std::vector<KernelStep>& steps, UpdateScratch& scratch)
{
    std::int64_t nodes = 0;
    for (const KernelStep& k : steps) {
        const StepInput& input = *k.input;
        scratch.diffusion = input.diffusionPrev;
        scratch.advection = input.advectionPrev;
        const TStencilArrays arrays{input.theta.data() + 1, scratch.next.data() + 1, scratch.diffusion.data(),
                                    scratch.advection.data()};
        const TRegularRun run{k.eightTheta.data(), k.sixteenTheta.data(), stencil.TimeStep * 0.5f};
        const int first = kKernel == Kernel::Head ? input.first : k.headEnd + 1;
        const int last = kKernel == Kernel::Head ? k.headEnd : k.tailEnd;
        if constexpr (kKernel == Kernel::Head) {
            if constexpr (kPlain) UpdateRegularRunPortable(stencil, run, arrays, first, last);
            else UpdateHeadRun(stencil, run, arrays, first, last);
        } else {
            for (int i = first; i <= last; ++i) {
                i = kPlain ? UpdateRegularRunPortable(stencil, run, arrays, i, last)
                           : UpdateRegularRun(stencil, run, arrays, i, last);
                if (i <= last) UpdateAnyNode(stencil, arrays, i);
            }
        }
        benchmark::DoNotOptimize(scratch.next);
        nodes += last - first + 1;
    }
    return nodes;
}

// The x87 kernel and its plain C++ form in turn within each iteration, so that a shared machine's
// changing load falls on both alike; plain_over_x87 is the ratio of their total processor times.
// Both must store the same bits.
template <Kernel kKernel>
void KernelAgainstPlain(benchmark::State& state)
{
    const CapturedSteps& real = RealProfiles();
    static const std::vector<KernelStep> steps = SplitForTheKernels(real);
    UpdateScratch x87{}, plain{};
    UpdateWithKernel<kKernel, false>(real.stencil, steps, x87);
    const std::int64_t nodes = UpdateWithKernel<kKernel, true>(real.stencil, steps, plain);
    if (std::memcmp(&x87, &plain, sizeof x87) != 0) state.SkipWithError("the kernel and its plain form differ");
    // This thread's processor time: on a shared machine the wall clock also counts the others' turns.
    auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
    };
    double x87Time = 0, plainTime = 0;
    auto timed = [&](auto update, double& total) {
        const double start = cpuSeconds();
        update();
        total += cpuSeconds() - start;
    };
    bool x87First = true;
    for (auto _ : state) {
        auto byX87 = [&] { UpdateWithKernel<kKernel, false>(real.stencil, steps, x87); };
        auto byPlain = [&] { UpdateWithKernel<kKernel, true>(real.stencil, steps, plain); };
        if (x87First) timed(byX87, x87Time);
        timed(byPlain, plainTime);
        if (!x87First) timed(byX87, x87Time);
        x87First = !x87First;
    }
    state.counters["plain_over_x87"] = plainTime / x87Time;
    state.counters["nodes_per_pass"] = static_cast<double>(nodes);
    state.counters["x87_ns_per_node"] = 1e9 * x87Time / (static_cast<double>(nodes) * state.iterations());
}

void BM_HeadKernel_PlainOverX87(benchmark::State& state) { KernelAgainstPlain<Kernel::Head>(state); }
void BM_TailKernel_PlainOverX87(benchmark::State& state) { KernelAgainstPlain<Kernel::Tail>(state); }
BENCHMARK(BM_HeadKernel_PlainOverX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TailKernel_PlainOverX87)->Unit(benchmark::kMicrosecond);

void BM_NodeUpdate_RealProfiles(benchmark::State& state) { UpdateCapturedSteps<false>(state, RealProfiles()); }
void BM_NodeUpdate_TailZeroed(benchmark::State& state) { UpdateCapturedSteps<false>(state, TailZeroedProfiles()); }
void BM_ReferenceNodeUpdate_RealProfiles(benchmark::State& state) { UpdateCapturedSteps<true>(state, RealProfiles()); }
void BM_ReferenceNodeUpdate_TailZeroed(benchmark::State& state) { UpdateCapturedSteps<true>(state, TailZeroedProfiles()); }
BENCHMARK(BM_NodeUpdate_RealProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodeUpdate_TailZeroed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodeUpdate_RealOverTailZeroed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceNodeUpdate_RealProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceNodeUpdate_TailZeroed)->Unit(benchmark::kMicrosecond);

}  // namespace

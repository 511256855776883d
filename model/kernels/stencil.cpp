#include "model/kernels/stencil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/kernels/single_rounding.h"
#include "model/kernels/stencil_head.h"
#include "model/kernels/stencil_runs.h"
#include "model/records/tank_results.h"

// The unchecked stores rely on IEEE conversion: a value beyond the range becomes infinity.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Nodes whose window and previous terms are all +0 give +0 everywhere and store nothing new when
// both coefficients are finite and non-negative: −(+0) + 16·(+0) … = +0, c·(+0) = +0, and
// whatever the time step, (±0) + (+0) = +0. Returns the first node of the range's tail made of
// such nodes (last + 1 when there is none).
std::int32_t FirstOfZeroTail(const TStencil& stencil, const TStencilArrays& a, std::int32_t first,
                             std::int32_t last)
{
    for (const Extended c : {stencil.DiffusionCoefficient, stencil.AdvectionCoefficient})
        if (std::signbit(c) || !std::isfinite(c)) return last + 1;
    // Four entries at a time first: the zero tail is a third of the nodes in a long run.
    std::int32_t zeroFrom = last + 3;  // θ[zeroFrom .. last + 2] are +0
    while (zeroFrom - 4 >= first - 2 &&
           (DoubleBits(a.Theta[zeroFrom - 1]) | DoubleBits(a.Theta[zeroFrom - 2]) |
            DoubleBits(a.Theta[zeroFrom - 3]) | DoubleBits(a.Theta[zeroFrom - 4])) == 0)
        zeroFrom -= 4;
    while (zeroFrom > first - 2 && DoubleBits(a.Theta[zeroFrom - 1]) == 0) --zeroFrom;
    auto termBits = [&](std::int32_t i) {
        return SingleBits(a.DiffusionPrev[i]) | SingleBits(a.AdvectionPrev[i]);
    };
    std::int32_t termsZeroFrom = last + 1;  // previous terms of [termsZeroFrom .. last] are +0
    while (termsZeroFrom - 4 >= first &&
           (termBits(termsZeroFrom - 1) | termBits(termsZeroFrom - 2) | termBits(termsZeroFrom - 3) |
            termBits(termsZeroFrom - 4)) == 0)
        termsZeroFrom -= 4;
    while (termsZeroFrom > first && termBits(termsZeroFrom - 1) == 0) --termsZeroFrom;
    return std::min(std::max({zeroFrom + 2, termsZeroFrom, first}), last + 1);
}

// eight[j] = 8θ[j] and sixteen[j] = 16θ[j] for j = from .. to, two at a time where SSE2 is there
// (always on x86-64).
void FormEightAndSixteenTheta(const double* theta, double* eight, double* sixteen, std::int32_t from,
                              std::int32_t to)
{
    std::int32_t j = from;
#if defined(__SSE2__)
    const __m128d times8 = _mm_set1_pd(8.0);
    const __m128d times16 = _mm_set1_pd(16.0);
    for (; j + 1 <= to; j += 2) {
        const __m128d pair = _mm_loadu_pd(theta + j);
        _mm_storeu_pd(eight + j, _mm_mul_pd(pair, times8));
        _mm_storeu_pd(sixteen + j, _mm_mul_pd(pair, times16));
    }
#endif
    for (; j <= to; ++j) {
        eight[j] = 8.0 * theta[j];
        sixteen[j] = 16.0 * theta[j];
    }
}

// Whether the regular kernel may run at all: dt/2 must be an exact normal single, and the
// diffusion coefficient large enough that a regular node's |30θ[i]| stays far below the double
// range, so that θ' = θ[i] + (…) cannot overflow (|pD| < 2^127 bounds the sum, 16θ[i±1] are
// finite, hence |θ[i]| < 2^1022 and the change is below 2^262).
bool KernelApplies(const TStencil& stencil, float halfTimeStep)
{
    const bool halfExact = halfTimeStep * 2.0f == stencil.TimeStep &&
                           (halfTimeStep == 0 || std::fabs(halfTimeStep) >= 0x1p-126f) &&
                           std::isfinite(stencil.TimeStep);
    return halfExact && std::fabs(stencil.DiffusionCoefficient) >= 0x1p-890L &&
           std::isfinite(stencil.DiffusionCoefficient) && std::isfinite(stencil.AdvectionCoefficient);
}

}  // namespace

TStencil MakeStencil(float k, float depthRatio, float gridStep, float timeStep)
{
    const Extended dz = gridStep;
    TStencil stencil;
    stencil.DiffusionCoefficient = Divide(k, (12.0L * dz) * dz);
    stencil.AdvectionCoefficient = Divide(depthRatio, 12.0L * dz);
    stencil.TimeStep = timeStep;
    return stencil;
}

// Most nodes lie in the head, from the edge of the mixing layer to where the front's far tail
// begins: their bounds are checked for the whole head in one vectorised pass, and the kernel
// (UpdateHeadRun) then tests nothing per node. The far tail goes through UpdateRegularRun: there θ
// falls to 1e-40 and below and the terms become subnormal singles, which the floating-point unit
// of many CPUs loads and stores only through microcode assists of hundreds of cycles, so that
// kernel rounds and reads them another way, on a branch that predicts well since the tail is
// contiguous. It leaves only nodes near overflow to UpdateAnyNode. Beyond the tail, where the
// profile and the previous terms are still exactly zero, the update provably stores zeros, and is
// not computed.
bool UpdateNodeRange(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t first,
                     std::int32_t last)
{
    if (first > last) return true;
    const std::int32_t zeroTail = FirstOfZeroTail(stencil, arrays, first, last);
    std::fill(arrays.ThetaNext + zeroTail, arrays.ThetaNext + last + 1, 0.0);
    last = zeroTail - 1;

    bool finite = true;
    const float halfTimeStep = stencil.TimeStep * 0.5f;
    if (!KernelApplies(stencil, halfTimeStep)) {
        for (std::int32_t i = first; i <= last; ++i) finite &= UpdateAnyNode(stencil, arrays, i);
        return finite;
    }

    // Indexed by node, like Theta: 8θ and 16θ of nodes first − 1 .. last + 1. A value that
    // overflows here makes its nodes' products infinite, and the kernel leaves those nodes alone.
    std::array<double, kMaxTankDivisions + 2> eightTheta, sixteenTheta;
    FormEightAndSixteenTheta(arrays.Theta, eightTheta.data(), sixteenTheta.data(), first - 1, last + 1);
    const TRegularRun run{eightTheta.data(), sixteenTheta.data(), halfTimeStep};
    const std::int32_t headEnd = LastOfHead(arrays, HeadBounds(stencil), first, last);
    UpdateHeadRun(stencil, run, arrays, first, headEnd);
    for (std::int32_t i = headEnd + 1; i <= last; ++i) {
        i = UpdateRegularRun(stencil, run, arrays, i, last);
        if (i <= last) finite &= UpdateAnyNode(stencil, arrays, i);
    }
    return finite;
}

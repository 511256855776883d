#include "model/stencil_runs.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/single_rounding.h"

namespace {

// A product is regular when its double's bits, shifted left past the sign, are zero or lie in
// (bits of 2^-126, bits of 2^127): one subtraction and one unsigned comparison.
constexpr std::uint64_t kRegularLow = (std::uint64_t(1023 - 126) << 53) + 1;
constexpr std::uint64_t kRegularSpan = (std::uint64_t(1023 + 127) << 53) - kRegularLow;

bool IsRegularProduct(Extended product)
{
    const double rounded = static_cast<double>(product);
    std::uint64_t bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    bits <<= 1;
    return bits == 0 || bits - kRegularLow < kRegularSpan;
}

}  // namespace

std::int32_t UpdateRegularRunPortable(const TStencil& stencil, const TRegularRun& run,
                                      const TStencilArrays& arrays, std::int32_t first,
                                      std::int32_t last)
{
    const Extended cD = stencil.DiffusionCoefficient;
    const Extended cA = stencil.AdvectionCoefficient;
    const Extended halfDt = run.HalfTimeStep;
    const double* theta = arrays.Theta;
    for (std::int32_t i = first; i <= last; ++i) {
        if (IsSubnormalSingle(SingleBits(arrays.DiffusionPrev[i])) ||
            IsSubnormalSingle(SingleBits(arrays.AdvectionPrev[i])))
            return i;
        const Extended previous = Extended(arrays.DiffusionPrev[i]) - arrays.AdvectionPrev[i];
        const Extended t2m = theta[i - 2], t0 = theta[i], t2p = theta[i + 2];
        const Extended diffusionSum =
            (((Extended(run.SixteenTheta[i - 1]) - t2m) - 30.0L * t0) + run.SixteenTheta[i + 1]) - t2p;
        const Extended advectionSum = ((t2m - run.EightTheta[i - 1]) + run.EightTheta[i + 1]) - t2p;
        const Extended diffusionProduct = cD * diffusionSum;
        const Extended advectionProduct = cA * advectionSum;
        if (!IsRegularProduct(diffusionProduct) || !IsRegularProduct(advectionProduct)) return i;
        const float diffusion = static_cast<float>(diffusionProduct);
        const float advection = static_cast<float>(advectionProduct);
        arrays.DiffusionPrev[i] = diffusion;
        arrays.AdvectionPrev[i] = advection;
        arrays.ThetaNext[i] =
            static_cast<double>(((Extended(diffusion) - advection) * 3.0L - previous) * halfDt + t0);
    }
    return last + 1;
}

#if defined(__GNUC__) && defined(__x86_64__)

namespace {

// The kernel's constants, and two slots through which the products' doubles reach the integer
// registers.
struct TKernelBlock {
    long double DiffusionCoefficient;
    long double AdvectionCoefficient;
    float Thirty;
    float Three;
    float HalfTimeStep;
    std::uint64_t RegularLow;
    std::uint64_t RegularSpan;
    double DiffusionProduct;
    double AdvectionProduct;
};

}  // namespace

// UpdateRegularRunPortable, with the coefficients held in st(3)/st(2) under the node's values for
// the whole run (a compiler spills them and reloads 80 bits per node). Per node, x87 stack top
// first, b = the block:
//   Dp − Ap                                                   o · cA · cD
//   16θ[i−1] − θ[i−2], − 30θ[i], + 16θ[i+1], − θ[i+2], · cD   pD · o · cA · cD
//   θ[i−2] − 8θ[i−1], + 8θ[i+1], − θ[i+2], · cA                pA · pD · o · cA · cD
//   the products' doubles tested with integer operations; then A and D stored as singles
//   (D − A)·3 − o, ·(dt/2), + θ[i]                            → θ' stored as double
// D and A are read back from their singles: the rounding to single is part of the scheme. The
// previous terms' bits are tested before anything is loaded. AT&T operand order:
// "fsubrp %st, %st(1)" is st(1) ← st(1) − st(0), "fsubp %st, %st(1)" is st(1) ← st(0) − st(1).
std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    if (first > last) return first;
    TKernelBlock block{stencil.DiffusionCoefficient, stencil.AdvectionCoefficient, 30.0f, 3.0f,
                       run.HalfTimeStep, kRegularLow, kRegularSpan, 0.0, 0.0};
    long node = first;
    const long lastNode = last;
    asm volatile(
        "fldt   %c[cD](%[b])\n\t"
        "fldt   %c[cA](%[b])\n"
        "1:\n\t"
        "movl   (%[p],%[i],4), %%eax\n\t"   // Dp, Ap subnormal: (bits & 0x7fffffff) − 1 < 2^23 − 1
        "movl   (%[q],%[i],4), %%edx\n\t"
        "andl   $0x7fffffff, %%eax\n\t"
        "andl   $0x7fffffff, %%edx\n\t"
        "subl   $1, %%eax\n\t"
        "subl   $1, %%edx\n\t"
        "cmpl   $0x7fffff, %%eax\n\t"
        "jb     8f\n\t"
        "cmpl   $0x7fffff, %%edx\n\t"
        "jb     8f\n\t"
        "flds   (%[p],%[i],4)\n\t"          // Dp
        "fsubs  (%[q],%[i],4)\n\t"          // o = Dp − Ap
        "fldl   -8(%[s],%[i],8)\n\t"        // 16θ[i−1]
        "fsubl  -16(%[t],%[i],8)\n\t"       // − θ[i−2]
        "fldl   (%[t],%[i],8)\n\t"          // θ[i]
        "fmuls  %c[k30](%[b])\n\t"          // 30θ[i]
        "fsubrp %%st, %%st(1)\n\t"          // (16θ[i−1] − θ[i−2]) − 30θ[i]
        "faddl  8(%[s],%[i],8)\n\t"         // + 16θ[i+1]
        "fsubl  16(%[t],%[i],8)\n\t"        // − θ[i+2]
        "fmul   %%st(3), %%st\n\t"          // pD = · cD
        "fstl   %c[pD](%[b])\n\t"
        "fldl   -16(%[t],%[i],8)\n\t"       // θ[i−2]
        "fsubl  -8(%[e],%[i],8)\n\t"        // − 8θ[i−1]
        "faddl  8(%[e],%[i],8)\n\t"         // + 8θ[i+1]
        "fsubl  16(%[t],%[i],8)\n\t"        // − θ[i+2]
        "fmul   %%st(3), %%st\n\t"          // pA = · cA
        "fstl   %c[pA](%[b])\n\t"
        "movq   %c[pD](%[b]), %%rax\n\t"    // pD regular: zero, or in range after the shift
        "addq   %%rax, %%rax\n\t"
        "jz     2f\n\t"
        "subq   %c[low](%[b]), %%rax\n\t"
        "cmpq   %c[span](%[b]), %%rax\n\t"
        "jae    7f\n"
        "2:\n\t"
        "movq   %c[pA](%[b]), %%rax\n\t"    // pA likewise
        "addq   %%rax, %%rax\n\t"
        "jz     3f\n\t"
        "subq   %c[low](%[b]), %%rax\n\t"
        "cmpq   %c[span](%[b]), %%rax\n\t"
        "jae    7f\n"
        "3:\n\t"
        "fstps  (%[q],%[i],4)\n\t"          // A
        "fstps  (%[p],%[i],4)\n\t"          // D
        "flds   (%[p],%[i],4)\n\t"          // D
        "fsubs  (%[q],%[i],4)\n\t"          // D − A
        "fmuls  %c[k3](%[b])\n\t"           // ·3
        "fsubp  %%st, %%st(1)\n\t"          // − o
        "fmuls  %c[hdt](%[b])\n\t"          // ·(dt/2)
        "faddl  (%[t],%[i],8)\n\t"          // + θ[i]
        "fstpl  (%[n],%[i],8)\n\t"          // θ'
        "addq   $1, %[i]\n\t"
        "cmpq   %[last], %[i]\n\t"
        "jle    1b\n\t"
        "jmp    8f\n"
        "7:\n\t"                            // irregular node: drop pA, pD and o unstored
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)\n"
        "8:\n\t"
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)"
        : [i] "+r"(node)
        : [t] "r"(arrays.Theta), [e] "r"(run.EightTheta), [s] "r"(run.SixteenTheta),
          [n] "r"(arrays.ThetaNext), [p] "r"(arrays.DiffusionPrev), [q] "r"(arrays.AdvectionPrev),
          [b] "r"(&block), [last] "r"(lastNode),
          [cD] "i"(offsetof(TKernelBlock, DiffusionCoefficient)),
          [cA] "i"(offsetof(TKernelBlock, AdvectionCoefficient)),
          [k30] "i"(offsetof(TKernelBlock, Thirty)), [k3] "i"(offsetof(TKernelBlock, Three)),
          [hdt] "i"(offsetof(TKernelBlock, HalfTimeStep)),
          [low] "i"(offsetof(TKernelBlock, RegularLow)),
          [span] "i"(offsetof(TKernelBlock, RegularSpan)),
          [pD] "i"(offsetof(TKernelBlock, DiffusionProduct)),
          [pA] "i"(offsetof(TKernelBlock, AdvectionProduct))
        : "memory", "cc", "rax", "rdx", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)",
          "st(7)");
    return static_cast<std::int32_t>(node);
}

#else

std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    return UpdateRegularRunPortable(stencil, run, arrays, first, last);
}

#endif

namespace {

// One node of any values, with the coefficients and time step handed in (kept in registers over
// a run of such nodes).
[[gnu::always_inline]] inline TNodeOutcome UpdateNodeOfAnyValues(Extended cD, Extended cA, Extended dt,
                                                             const TStencilArrays& arrays,
                                                             std::int32_t i)
{
    const double* theta = arrays.Theta;
    Extended diffusionSum = -Extended(theta[i - 2]) + 16.0L * theta[i - 1];
    diffusionSum = diffusionSum - 30.0L * theta[i];
    diffusionSum = diffusionSum + 16.0L * theta[i + 1];
    diffusionSum = diffusionSum - theta[i + 2];
    const TRoundedSingle diffusion = RoundToSingle(cD * diffusionSum);

    Extended advectionSum = Extended(theta[i - 2]) - 8.0L * theta[i - 1];
    advectionSum = advectionSum + 8.0L * theta[i + 1];
    advectionSum = advectionSum - theta[i + 2];
    const TRoundedSingle advection = RoundToSingle(cA * advectionSum);

    const std::uint32_t diffusionPrev = SingleBits(arrays.DiffusionPrev[i]);
    const std::uint32_t advectionPrev = SingleBits(arrays.AdvectionPrev[i]);
    const Extended current = (diffusion.Value - advection.Value) * 1.5L;
    const Extended previous =
        (ExtendedOfSingleBits(diffusionPrev) - ExtendedOfSingleBits(advectionPrev)) * 0.5L;
    const double next = static_cast<double>((current - previous) * dt + theta[i]);
    arrays.ThetaNext[i] = next;
    StoreSingleBits(arrays.DiffusionPrev[i], diffusion.Bits);
    StoreSingleBits(arrays.AdvectionPrev[i], advection.Bits);
    const bool finite = std::isfinite(next) && (diffusion.Bits & 0x7f800000u) != 0x7f800000u &&
                        (advection.Bits & 0x7f800000u) != 0x7f800000u;
    const bool regular = !IsSubnormalSingle(diffusion.Bits) && !IsSubnormalSingle(advection.Bits) &&
                         !IsSubnormalSingle(diffusionPrev) && !IsSubnormalSingle(advectionPrev);
    return {finite, regular};
}

}  // namespace

TNodeOutcome UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i)
{
    return UpdateNodeOfAnyValues(stencil.DiffusionCoefficient, stencil.AdvectionCoefficient,
                                 stencil.TimeStep, arrays, i);
}

std::int32_t UpdateIrregularRun(const TStencil& stencil, const TStencilArrays& arrays,
                                std::int32_t first, std::int32_t last, bool& finite)
{
    const Extended cD = stencil.DiffusionCoefficient;
    const Extended cA = stencil.AdvectionCoefficient;
    const Extended dt = stencil.TimeStep;
    bool allFinite = true;
    std::int32_t i = first;
    for (bool regular = false; i <= last && !regular; ++i) {
        const TNodeOutcome outcome = UpdateNodeOfAnyValues(cD, cA, dt, arrays, i);
        allFinite &= outcome.Finite;
        regular = outcome.Regular;
    }
    finite &= allFinite;
    return i;
}

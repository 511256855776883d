#include "model/stencil_runs.h"

#include <cstddef>

#include "model/single_rounding.h"

void UpdateRegularRunPortable(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    const Extended cD = stencil.DiffusionCoefficient;
    const Extended cA = stencil.AdvectionCoefficient;
    const Extended halfDt = run.HalfTimeStep;
    const double* theta = arrays.Theta;
    for (std::int32_t i = first; i <= last; ++i) {
        const Extended previous = Extended(arrays.DiffusionPrev[i]) - arrays.AdvectionPrev[i];
        const Extended t2m = theta[i - 2], t0 = theta[i], t2p = theta[i + 2];
        const Extended diffusionSum =
            (((Extended(run.SixteenTheta[i - 1]) - t2m) - 30.0L * t0) + run.SixteenTheta[i + 1]) - t2p;
        const Extended advectionSum = ((t2m - run.EightTheta[i - 1]) + run.EightTheta[i + 1]) - t2p;
        const float diffusion = static_cast<float>(cD * diffusionSum);
        const float advection = static_cast<float>(cA * advectionSum);
        arrays.DiffusionPrev[i] = diffusion;
        arrays.AdvectionPrev[i] = advection;
        arrays.ThetaNext[i] =
            static_cast<double>(((Extended(diffusion) - advection) * 3.0L - previous) * halfDt + t0);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)

namespace {

// Read by the kernel from memory: the two extended coefficients once per run, the three singles
// as operands of the node's multiplications.
struct TKernelConstants {
    long double DiffusionCoefficient;
    long double AdvectionCoefficient;
    float Thirty;
    float Three;
    float HalfTimeStep;
};

}  // namespace

// The portable loop above, with the coefficients held in st(2)/st(3) below the node's values for
// the whole run (a compiler spills them and reloads 80 bits per node). x87 stack per node, top
// first; c = the constants' block, i the node:
//   Dp − Ap                        o · cA · cD
//   16θ[i−1] − θ[i−2], − 30θ[i], + 16θ[i+1], − θ[i+2], · cD  → D stored as single
//   θ[i−2] − 8θ[i−1], + 8θ[i+1], − θ[i+2], · cA               → A stored as single
//   (D − A)·3 − o, ·(dt/2), + θ[i]                            → θ' stored as double
// D and A are read back from their singles: the rounding to single is part of the scheme.
// AT&T operand order: "fsubrp %st, %st(1)" is st(1) ← st(1) − st(0), "fsubp %st, %st(1)" is
// st(1) ← st(0) − st(1), both popping.
void UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                      const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    if (first > last) return;
    const TKernelConstants constants{stencil.DiffusionCoefficient, stencil.AdvectionCoefficient,
                                     30.0f, 3.0f, run.HalfTimeStep};
    long node = first;
    const long lastNode = last;
    asm volatile(
        "fldt   %c[cD](%[c])\n\t"
        "fldt   %c[cA](%[c])\n"
        "1:\n\t"
        "flds   (%[p],%[i],4)\n\t"          // Dp
        "fsubs  (%[q],%[i],4)\n\t"          // o = Dp − Ap
        "fldl   -8(%[s],%[i],8)\n\t"        // 16θ[i−1]
        "fsubl  -16(%[t],%[i],8)\n\t"       // − θ[i−2]
        "fldl   (%[t],%[i],8)\n\t"          // θ[i]
        "fmuls  %c[k30](%[c])\n\t"          // 30θ[i]
        "fsubrp %%st, %%st(1)\n\t"          // (16θ[i−1] − θ[i−2]) − 30θ[i]
        "faddl  8(%[s],%[i],8)\n\t"         // + 16θ[i+1]
        "fsubl  16(%[t],%[i],8)\n\t"        // − θ[i+2]
        "fmul   %%st(3), %%st\n\t"          // · cD
        "fstps  (%[p],%[i],4)\n\t"          // D
        "fldl   -16(%[t],%[i],8)\n\t"       // θ[i−2]
        "fsubl  -8(%[e],%[i],8)\n\t"        // − 8θ[i−1]
        "faddl  8(%[e],%[i],8)\n\t"         // + 8θ[i+1]
        "fsubl  16(%[t],%[i],8)\n\t"        // − θ[i+2]
        "fmul   %%st(2), %%st\n\t"          // · cA
        "fstps  (%[q],%[i],4)\n\t"          // A
        "flds   (%[p],%[i],4)\n\t"          // D
        "fsubs  (%[q],%[i],4)\n\t"          // D − A
        "fmuls  %c[k3](%[c])\n\t"           // ·3
        "fsubp  %%st, %%st(1)\n\t"          // − o
        "fmuls  %c[hdt](%[c])\n\t"          // ·(dt/2)
        "faddl  (%[t],%[i],8)\n\t"          // + θ[i]
        "fstpl  (%[n],%[i],8)\n\t"          // θ'
        "addq   $1, %[i]\n\t"
        "cmpq   %[last], %[i]\n\t"
        "jle    1b\n\t"
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)"
        : [i] "+r"(node)
        : [t] "r"(arrays.Theta), [e] "r"(run.EightTheta), [s] "r"(run.SixteenTheta),
          [n] "r"(arrays.ThetaNext), [p] "r"(arrays.DiffusionPrev), [q] "r"(arrays.AdvectionPrev),
          [c] "r"(&constants), [last] "r"(lastNode),
          [cD] "i"(offsetof(TKernelConstants, DiffusionCoefficient)),
          [cA] "i"(offsetof(TKernelConstants, AdvectionCoefficient)),
          [k30] "i"(offsetof(TKernelConstants, Thirty)), [k3] "i"(offsetof(TKernelConstants, Three)),
          [hdt] "i"(offsetof(TKernelConstants, HalfTimeStep))
        : "memory", "cc", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

#else

void UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                      const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    UpdateRegularRunPortable(stencil, run, arrays, first, last);
}

#endif

void UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i)
{
    const double* theta = arrays.Theta;
    Extended diffusionSum = -Extended(theta[i - 2]) + 16.0L * theta[i - 1];
    diffusionSum = diffusionSum - 30.0L * theta[i];
    diffusionSum = diffusionSum + 16.0L * theta[i + 1];
    diffusionSum = diffusionSum - theta[i + 2];
    const std::uint32_t diffusion = SingleBitsOf(stencil.DiffusionCoefficient * diffusionSum);

    Extended advectionSum = Extended(theta[i - 2]) - 8.0L * theta[i - 1];
    advectionSum = advectionSum + 8.0L * theta[i + 1];
    advectionSum = advectionSum - theta[i + 2];
    const std::uint32_t advection = SingleBitsOf(stencil.AdvectionCoefficient * advectionSum);

    const Extended current =
        (ExtendedOfSingleBits(diffusion) - ExtendedOfSingleBits(advection)) * 1.5L;
    const Extended previous = (ExtendedOfSingleBits(SingleBits(arrays.DiffusionPrev[i])) -
                               ExtendedOfSingleBits(SingleBits(arrays.AdvectionPrev[i]))) *
                              0.5L;
    arrays.ThetaNext[i] = static_cast<double>((current - previous) * stencil.TimeStep + theta[i]);
    StoreSingleBits(arrays.DiffusionPrev[i], diffusion);
    StoreSingleBits(arrays.AdvectionPrev[i], advection);
}

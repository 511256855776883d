#include "model/kernels/stencil_runs.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/kernels/single_rounding.h"

namespace {

// A product's double's bits shifted left past the sign: at or above kLargeBound the product is
// at least 2^127 or not finite; from 1 to kTinyBound it is at most 2^-126 (in magnitude).
constexpr std::uint64_t kLargeBound = std::uint64_t(1023 + 127) << 53;
constexpr std::uint64_t kTinyBound = std::uint64_t(1023 - 126) << 53;

bool IsLargeProduct(Extended product)
{
    const double rounded = static_cast<double>(product);
    std::uint64_t bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    return (bits << 1) >= kLargeBound;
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
        const Extended previous = ExtendedOfSingleBits(SingleBits(arrays.DiffusionPrev[i])) -
                                  ExtendedOfSingleBits(SingleBits(arrays.AdvectionPrev[i]));
        const Extended t2m = theta[i - 2], t0 = theta[i], t2p = theta[i + 2];
        const Extended diffusionSum =
            (((Extended(run.SixteenTheta[i - 1]) - t2m) - 30.0L * t0) + run.SixteenTheta[i + 1]) - t2p;
        const Extended advectionSum = ((t2m - run.EightTheta[i - 1]) + run.EightTheta[i + 1]) - t2p;
        const Extended diffusionProduct = cD * diffusionSum;
        const Extended advectionProduct = cA * advectionSum;
        if (IsLargeProduct(diffusionProduct) || IsLargeProduct(advectionProduct)) return i;
        const TRoundedSingle diffusion = RoundToSingle(diffusionProduct);
        const TRoundedSingle advection = RoundToSingle(advectionProduct);
        StoreSingleBits(arrays.DiffusionPrev[i], diffusion.Bits);
        StoreSingleBits(arrays.AdvectionPrev[i], advection.Bits);
        arrays.ThetaNext[i] = static_cast<double>(
            ((diffusion.Value - advection.Value) * 3.0L - previous) * halfDt + t0);
    }
    return last + 1;
}

#if defined(__GNUC__) && defined(__x86_64__)

namespace {

// The kernel's constants, and scratch slots through which values pass between the x87, SSE and
// integer registers.
struct TKernelBlock {
    long double DiffusionCoefficient;
    long double AdvectionCoefficient;
    float Thirty;
    float Three;
    float HalfTimeStep;
    float GridShift;      // 1.5·2^-86: see RoundToSingle
    float TwoToMinus100;  // 2^-100 · 2^-49 = 2^-149, the subnormal single's last place
    float TwoToMinus49;
    std::uint64_t TinyBound;  // products at or below 2^-126 ...
    std::uint64_t LargeBound;  // ... and at or above 2^127, as their doubles' bits shifted left
    double TwoTo149;
    double DiffusionProduct;
    double AdvectionProduct;
    double OnGrid;
    std::int32_t Significand;
};

TKernelBlock KernelBlockOf(const TStencil& stencil, const TRegularRun& run)
{
    return {stencil.DiffusionCoefficient, stencil.AdvectionCoefficient, 30.0f, 3.0f, run.HalfTimeStep,
            0x1.8p-86f, 0x1p-100f, 0x1p-49f, kTinyBound, kLargeBound, 0x1p149, 0.0, 0.0, 0.0, 0};
}

}  // namespace

// What both kernels below do alike, written once. The asm operands name the arrays (t θ, e 8θ,
// s 16θ, n θ', p D, q A), the block b and the node i; comments in C style, as these are macros.
#define KERNEL_NODE_OPERANDS                                                                       \
    [t] "r"(arrays.Theta), [e] "r"(run.EightTheta), [s] "r"(run.SixteenTheta),                    \
        [n] "r"(arrays.ThetaNext), [p] "r"(arrays.DiffusionPrev), [q] "r"(arrays.AdvectionPrev),  \
        [b] "r"(&block), [last] "r"(lastNode),                                                     \
        [cD] "i"(offsetof(TKernelBlock, DiffusionCoefficient)),                                    \
        [cA] "i"(offsetof(TKernelBlock, AdvectionCoefficient)),                                    \
        [k30] "i"(offsetof(TKernelBlock, Thirty)), [k3] "i"(offsetof(TKernelBlock, Three)),        \
        [hdt] "i"(offsetof(TKernelBlock, HalfTimeStep))

// The diffusion sum onto the stack: ((16θ[i−1] − θ[i−2]) − 30θ[i] + 16θ[i+1]) − θ[i+2].
#define KERNEL_DIFFUSION_SUM                                                                       \
    "fldl   -8(%[s],%[i],8)\n\t"                                                                   \
    "fsubl  -16(%[t],%[i],8)\n\t"                                                                  \
    "fldl   (%[t],%[i],8)\n\t"                                                                     \
    "fmuls  %c[k30](%[b])\n\t"                                                                     \
    "fsubrp %%st, %%st(1)\n\t"                                                                     \
    "faddl  8(%[s],%[i],8)\n\t"                                                                    \
    "fsubl  16(%[t],%[i],8)\n\t"

// The advection sum onto the stack: ((θ[i−2] − 8θ[i−1]) + 8θ[i+1]) − θ[i+2].
#define KERNEL_ADVECTION_SUM                                                                       \
    "fldl   -16(%[t],%[i],8)\n\t"                                                                  \
    "fsubl  -8(%[e],%[i],8)\n\t"                                                                   \
    "faddl  8(%[e],%[i],8)\n\t"                                                                    \
    "fsubl  16(%[t],%[i],8)\n\t"

// From D − A on top of o: ((D − A)·3 − o)·(dt/2) + θ[i] stored as θ', then on to the next node
// (label 1) while there is one.
#define KERNEL_NEW_THETA_AND_NEXT_NODE                                                             \
    "fmuls  %c[k3](%[b])\n\t"                                                                      \
    "fsubp  %%st, %%st(1)\n\t"                                                                     \
    "fmuls  %c[hdt](%[b])\n\t"                                                                     \
    "faddl  (%[t],%[i],8)\n\t"                                                                     \
    "fstpl  (%[n],%[i],8)\n\t"                                                                     \
    "addq   $1, %[i]\n\t"                                                                          \
    "cmpq   %[last], %[i]\n\t"                                                                     \
    "jle    1b\n\t"

// Measured by build/bench/model_bench (BM_TailKernel_PlainOverX87) on the far tails of the long
// run's real profiles: UpdateRegularRunPortable takes 1.18 times this kernel's processor time
// (Intel(R) Xeon(R) Processor, g++ 12 -O2; median of 5, spread 0.6 %).
//
// UpdateRegularRunPortable, with the coefficients held in st(3)/st(2) under the node's values for
// the whole run (a compiler spills them and reloads 80 bits per node). Per node, x87 stack top
// first, b = the block:
//   Dp − Ap                                                   o · cA · cD
//   16θ[i−1] − θ[i−2], − 30θ[i], + 16θ[i+1], − θ[i+2], · cD   pD · o · cA · cD
//   θ[i−2] − 8θ[i−1], + 8θ[i+1], − θ[i+2], · cA                pA · pD · o · cA · cD
//   the products classified on their doubles' bits with integer operations, then
//   A and D stored as singles and read back                   D · A · o · cA · cD
//   (D − A)·3 − o, ·(dt/2), + θ[i]                            → θ' stored as double
// Off the common path: a subnormal Dp or Ap is rebuilt from its integer significand (label 4); a
// product at or below 2^-126 is rounded to the subnormal grid in extended precision, its bits
// formed with SSE and integer operations and its value kept on the stack instead of being read
// back (label 5). AT&T operand order: "fsubrp %st, %st(1)" is st(1) ← st(1) − st(0),
// "fsubp %st, %st(1)" is st(1) ← st(0) − st(1), both popping.
std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    if (first > last) return first;
    TKernelBlock block = KernelBlockOf(stencil, run);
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
        "jb     4f\n\t"
        "cmpl   $0x7fffff, %%edx\n\t"
        "jb     4f\n\t"
        "flds   (%[p],%[i],4)\n\t"          // Dp
        "fsubs  (%[q],%[i],4)\n"            // o = Dp − Ap
        "6:\n\t"
        KERNEL_DIFFUSION_SUM
        "fmul   %%st(3), %%st\n\t"          // pD = · cD
        "fstl   %c[pD](%[b])\n\t"
        KERNEL_ADVECTION_SUM
        "fmul   %%st(3), %%st\n\t"          // pA = · cA
        "fstl   %c[pA](%[b])\n\t"
        "movq   %c[pD](%[b]), %%rax\n\t"    // |pD| ≥ 2^127 or not finite: leave the node
        "addq   %%rax, %%rax\n\t"
        "cmpq   %c[large](%[b]), %%rax\n\t"
        "jae    7f\n\t"
        "subq   $1, %%rax\n\t"              // edx = −1 when 0 < |pD| ≤ 2^-126
        "cmpq   %c[tiny](%[b]), %%rax\n\t"
        "sbbl   %%edx, %%edx\n\t"
        "movq   %c[pA](%[b]), %%rax\n\t"    // pA likewise, eax = −1 when tiny
        "addq   %%rax, %%rax\n\t"
        "cmpq   %c[large](%[b]), %%rax\n\t"
        "jae    7f\n\t"
        "subq   $1, %%rax\n\t"
        "cmpq   %c[tiny](%[b]), %%rax\n\t"
        "sbbl   %%eax, %%eax\n\t"
        "movl   %%eax, %%ecx\n\t"
        "orl    %%edx, %%ecx\n\t"
        "jnz    5f\n\t"
        "fstps  (%[q],%[i],4)\n\t"          // A
        "fstps  (%[p],%[i],4)\n\t"          // D
        "flds   (%[p],%[i],4)\n\t"          // D
        "fsubs  (%[q],%[i],4)\n"            // D − A
        "2:\n\t"
        KERNEL_NEW_THETA_AND_NEXT_NODE
        "jmp    8f\n"

        "4:\n\t"                            // o from a subnormal Dp or Ap
        "movl   (%[p],%[i],4), %%eax\n\t"
        "movl   %%eax, %%ecx\n\t"
        "andl   $0x7f800000, %%ecx\n\t"
        "jnz    41f\n\t"
        "movl   %%eax, %%ecx\n\t"
        "andl   $0x7fffff, %%ecx\n\t"
        "jz     41f\n\t"                    // ±0 loads as it is
        "testl  %%eax, %%eax\n\t"
        "jns    42f\n\t"
        "negl   %%ecx\n"
        "42:\n\t"
        "movl   %%ecx, %c[sig](%[b])\n\t"   // Dp = ±significand · 2^-149, exactly
        "fildl  %c[sig](%[b])\n\t"
        "fmuls  %c[m100](%[b])\n\t"
        "fmuls  %c[m49](%[b])\n\t"
        "jmp    43f\n"
        "41:\n\t"
        "flds   (%[p],%[i],4)\n"
        "43:\n\t"
        "movl   (%[q],%[i],4), %%eax\n\t"   // Ap the same way
        "movl   %%eax, %%ecx\n\t"
        "andl   $0x7f800000, %%ecx\n\t"
        "jnz    44f\n\t"
        "movl   %%eax, %%ecx\n\t"
        "andl   $0x7fffff, %%ecx\n\t"
        "jz     44f\n\t"
        "testl  %%eax, %%eax\n\t"
        "jns    45f\n\t"
        "negl   %%ecx\n"
        "45:\n\t"
        "movl   %%ecx, %c[sig](%[b])\n\t"
        "fildl  %c[sig](%[b])\n\t"
        "fmuls  %c[m100](%[b])\n\t"
        "fmuls  %c[m49](%[b])\n\t"
        "jmp    46f\n"
        "44:\n\t"
        "flds   (%[q],%[i],4)\n"
        "46:\n\t"
        "fsubrp %%st, %%st(1)\n\t"          // o = Dp − Ap
        "jmp    6b\n"

        "5:\n\t"                            // a product at or below 2^-126; A first (top)
        "testl  %%eax, %%eax\n\t"
        "jz     51f\n\t"
        "fld    %%st(0)\n\t"
        "fabs\n\t"
        "fadds  %c[shift](%[b])\n\t"        // |pA| rounded to a multiple of 2^-149
        "fsubs  %c[shift](%[b])\n\t"
        "fstl   %c[grid](%[b])\n\t"
        "movsd  %c[grid](%[b]), %%xmm0\n\t"
        "mulsd  %c[p149](%[b]), %%xmm0\n\t"
        "cvttsd2si %%xmm0, %%ecx\n\t"       // the significand, at most 2^23
        "movl   %c[pA]+4(%[b]), %%eax\n\t"
        "andl   $0x80000000, %%eax\n\t"     // pA's sign
        "orl    %%ecx, %%eax\n\t"
        "movl   %%eax, (%[q],%[i],4)\n\t"   // A's bits
        "testl  %%eax, %%eax\n\t"
        "jns    52f\n\t"
        "fchs\n"
        "52:\n\t"
        "fstp   %%st(1)\n\t"                // A in place of pA
        "jmp    53f\n"
        "51:\n\t"
        "fstps  (%[q],%[i],4)\n\t"          // A rounded by the unit
        "flds   (%[q],%[i],4)\n"
        "53:\n\t"
        "fxch   %%st(1)\n\t"                // pD · A · o · cA · cD
        "testl  %%edx, %%edx\n\t"
        "jz     54f\n\t"
        "fld    %%st(0)\n\t"
        "fabs\n\t"
        "fadds  %c[shift](%[b])\n\t"
        "fsubs  %c[shift](%[b])\n\t"
        "fstl   %c[grid](%[b])\n\t"
        "movsd  %c[grid](%[b]), %%xmm0\n\t"
        "mulsd  %c[p149](%[b]), %%xmm0\n\t"
        "cvttsd2si %%xmm0, %%ecx\n\t"
        "movl   %c[pD]+4(%[b]), %%eax\n\t"
        "andl   $0x80000000, %%eax\n\t"
        "orl    %%ecx, %%eax\n\t"
        "movl   %%eax, (%[p],%[i],4)\n\t"   // D's bits
        "testl  %%eax, %%eax\n\t"
        "jns    55f\n\t"
        "fchs\n"
        "55:\n\t"
        "fstp   %%st(1)\n\t"
        "jmp    56f\n"
        "54:\n\t"
        "fstps  (%[p],%[i],4)\n\t"
        "flds   (%[p],%[i],4)\n"
        "56:\n\t"
        "fsubp  %%st, %%st(1)\n\t"          // D − A
        "jmp    2b\n"

        "7:\n\t"                            // a node for UpdateAnyNode: drop pA, pD and o unstored
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)\n"
        "8:\n\t"
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)"
        : [i] "+r"(node)
        : KERNEL_NODE_OPERANDS,
          [shift] "i"(offsetof(TKernelBlock, GridShift)),
          [m100] "i"(offsetof(TKernelBlock, TwoToMinus100)),
          [m49] "i"(offsetof(TKernelBlock, TwoToMinus49)),
          [tiny] "i"(offsetof(TKernelBlock, TinyBound)),
          [large] "i"(offsetof(TKernelBlock, LargeBound)),
          [p149] "i"(offsetof(TKernelBlock, TwoTo149)),
          [pD] "i"(offsetof(TKernelBlock, DiffusionProduct)),
          [pA] "i"(offsetof(TKernelBlock, AdvectionProduct)),
          [grid] "i"(offsetof(TKernelBlock, OnGrid)),
          [sig] "i"(offsetof(TKernelBlock, Significand))
        : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "st", "st(1)", "st(2)", "st(3)", "st(4)",
          "st(5)", "st(6)", "st(7)");
    return static_cast<std::int32_t>(node);
}

// Measured by build/bench/model_bench (BM_HeadKernel_PlainOverX87) on the heads of the long run's
// real profiles: UpdateRegularRunPortable takes 1.39 times this kernel's processor time
// (Intel(R) Xeon(R) Processor, g++ 12 -O2; median of 5, spread 1.1 %).
//
// UpdateRegularRun's common path alone, for nodes whose products are known to be regular and
// never below 2^-126 and whose previous terms are known not to be subnormal: nothing is classified
// and nothing is stored but D, A and θ'. Per node, x87 stack top first:
//   Dp − Ap                                                   o · cA · cD
//   16θ[i−1] − θ[i−2], − 30θ[i], + 16θ[i+1], − θ[i+2], · cD   → D stored as single
//   θ[i−2] − 8θ[i−1], + 8θ[i+1], − θ[i+2], · cA                → A stored as single
//   D − A read back, ·3 − o, ·(dt/2), + θ[i]                  → θ' stored as double
void UpdateHeadRun(const TStencil& stencil, const TRegularRun& run, const TStencilArrays& arrays,
                   std::int32_t first, std::int32_t last)
{
    if (first > last) return;
    TKernelBlock block = KernelBlockOf(stencil, run);
    long node = first;
    const long lastNode = last;
    asm volatile(
        "fldt   %c[cD](%[b])\n\t"
        "fldt   %c[cA](%[b])\n"
        "1:\n\t"
        "flds   (%[p],%[i],4)\n\t"          // Dp
        "fsubs  (%[q],%[i],4)\n\t"          // o = Dp − Ap
        KERNEL_DIFFUSION_SUM
        "fmul   %%st(3), %%st\n\t"          // · cD
        "fstps  (%[p],%[i],4)\n\t"          // D
        KERNEL_ADVECTION_SUM
        "fmul   %%st(2), %%st\n\t"          // · cA
        "fstps  (%[q],%[i],4)\n\t"          // A
        "flds   (%[p],%[i],4)\n\t"          // D
        "fsubs  (%[q],%[i],4)\n\t"          // D − A
        KERNEL_NEW_THETA_AND_NEXT_NODE
        "fstp   %%st(0)\n\t"
        "fstp   %%st(0)"
        : [i] "+r"(node)
        : KERNEL_NODE_OPERANDS
        : "memory", "cc", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

#undef KERNEL_NODE_OPERANDS
#undef KERNEL_DIFFUSION_SUM
#undef KERNEL_ADVECTION_SUM
#undef KERNEL_NEW_THETA_AND_NEXT_NODE

#else

void UpdateHeadRun(const TStencil& stencil, const TRegularRun& run, const TStencilArrays& arrays,
                   std::int32_t first, std::int32_t last)
{
    for (std::int32_t i = first; i <= last; ++i) {
        i = UpdateRegularRun(stencil, run, arrays, i, last);
        if (i <= last) UpdateAnyNode(stencil, arrays, i);
    }
}

std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    return UpdateRegularRunPortable(stencil, run, arrays, first, last);
}

#endif

bool UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i)
{
    const double* theta = arrays.Theta;
    Extended diffusionSum = -Extended(theta[i - 2]) + 16.0L * theta[i - 1];
    diffusionSum = diffusionSum - 30.0L * theta[i];
    diffusionSum = diffusionSum + 16.0L * theta[i + 1];
    diffusionSum = diffusionSum - theta[i + 2];
    const TRoundedSingle diffusion = RoundToSingle(stencil.DiffusionCoefficient * diffusionSum);

    Extended advectionSum = Extended(theta[i - 2]) - 8.0L * theta[i - 1];
    advectionSum = advectionSum + 8.0L * theta[i + 1];
    advectionSum = advectionSum - theta[i + 2];
    const TRoundedSingle advection = RoundToSingle(stencil.AdvectionCoefficient * advectionSum);

    const Extended current = (diffusion.Value - advection.Value) * 1.5L;
    const Extended previous = (ExtendedOfSingleBits(SingleBits(arrays.DiffusionPrev[i])) -
                               ExtendedOfSingleBits(SingleBits(arrays.AdvectionPrev[i]))) *
                              0.5L;
    const double next = static_cast<double>((current - previous) * stencil.TimeStep + theta[i]);
    arrays.ThetaNext[i] = next;
    StoreSingleBits(arrays.DiffusionPrev[i], diffusion.Bits);
    StoreSingleBits(arrays.AdvectionPrev[i], advection.Bits);
    return std::isfinite(next) && (diffusion.Bits & 0x7f800000u) != 0x7f800000u &&
           (advection.Bits & 0x7f800000u) != 0x7f800000u;
}

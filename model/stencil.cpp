#include "model/stencil.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/single_rounding.h"
#include "model/stencil_runs.h"
#include "model/tank_results.h"

// The unchecked stores rely on IEEE conversion: a value beyond the range becomes infinity.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

constexpr std::uint64_t kDoubleExponent = 0x7ff0000000000000u;
constexpr int kDoubleBias = 1023;

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The smallest biased exponent a non-zero θ may have for a node of it to be regular. Every sum the
// node forms is a multiple of the finest quantum of its θ values, 2^(e − 52) for the smallest
// exponent e, so a non-zero sum is at least that; a product with a coefficient of at least 2^c
// stays at or above the normal single range, 2^-126, once e − 52 + c ≥ −126.
int SmallestRegularExponent(const TStencil& stencil)
{
    int coefficientExponent = std::numeric_limits<int>::max();
    for (const Extended c : {stencil.DiffusionCoefficient, stencil.AdvectionCoefficient})
        if (c != 0) coefficientExponent = std::min(coefficientExponent, std::ilogb(c));
    if (coefficientExponent == std::numeric_limits<int>::max()) return 1;  // all products are zero
    const long smallest = long(kDoubleBias) - 74 - coefficientExponent;
    return int(std::clamp(smallest, 1L, 2047L));
}

// 16θ is exact in double below 2^1019; larger values (and infinities) take the literal path.
constexpr int kLargestRegularExponent = kDoubleBias + 1018;

// Nodes up to `last` whose window and previous terms are all +0 give +0 everywhere and store
// nothing new when both coefficients are non-negative: −0 + 16·0 … = +0, c·(+0) = +0, and
// whatever the time step, (±0) + (+0) = +0. Returns the first such node of the range's tail.
std::int32_t FirstOfZeroTail(const TStencil& stencil, const TStencilArrays& a, std::int32_t first,
                             std::int32_t last)
{
    if (std::signbit(stencil.DiffusionCoefficient) || std::signbit(stencil.AdvectionCoefficient) ||
        !std::isfinite(stencil.DiffusionCoefficient) || !std::isfinite(stencil.AdvectionCoefficient))
        return last + 1;
    std::int32_t zeroFrom = last + 3;  // θ[zeroFrom .. last + 2] are +0
    while (zeroFrom > first - 2 && DoubleBits(a.Theta[zeroFrom - 1]) == 0) --zeroFrom;
    std::int32_t termsZeroFrom = last + 1;  // previous terms of [termsZeroFrom .. last] are +0
    while (termsZeroFrom > first && (SingleBits(a.DiffusionPrev[termsZeroFrom - 1]) |
                                     SingleBits(a.AdvectionPrev[termsZeroFrom - 1])) == 0)
        --termsZeroFrom;
    return std::max({zeroFrom + 2, termsZeroFrom, first});
}

}  // namespace

// Most nodes are regular (see UpdateRegularRun) and go through the kernel in runs. The rest: the
// far tail ahead of the front, where θ falls to 1e-40 and below and the terms become subnormal
// singles, which the floating-point unit of many CPUs loads and stores only through microcode
// assists of hundreds of cycles; they take UpdateAnyNode, which rounds those singles with integer
// operations. The tail is contiguous, so the test for it predicts well. Beyond it, where the
// profile and the previous terms are still exactly zero, the update provably stores zeros.
void UpdateNodeRange(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t first,
                     std::int32_t last)
{
    if (first > last) return;
    const std::int32_t zeroTail = FirstOfZeroTail(stencil, arrays, first, last);
    for (std::int32_t i = zeroTail; i <= last; ++i) arrays.ThetaNext[i] = 0.0;
    last = zeroTail - 1;
    if (first > last) return;

    const float halfTimeStep = stencil.TimeStep * 0.5f;
    const bool halfExact = halfTimeStep * 2.0f == stencil.TimeStep &&
                           (halfTimeStep == 0 || std::fabs(halfTimeStep) >= 0x1p-126f);
    if (!halfExact) {
        for (std::int32_t i = first; i <= last; ++i) UpdateAnyNode(stencil, arrays, i);
        return;
    }

    // Indexed by node, like Theta: 8θ and 16θ for first − 1 .. last + 1, and whether θ of
    // first − 2 .. last + 2 keeps its nodes regular.
    constexpr std::size_t kEntries = kMaxTankDivisions + 3;
    std::array<double, kEntries> eightTheta, sixteenTheta;
    std::array<std::uint8_t, kEntries + 2> irregularTheta;
    const std::uint64_t smallest = std::uint64_t(SmallestRegularExponent(stencil)) << 52;
    constexpr std::uint64_t largest = std::uint64_t(kLargestRegularExponent) << 52;
    const double* theta = arrays.Theta;
    for (std::int32_t j = first - 2; j <= last + 2; ++j) {
        const std::uint64_t bits = DoubleBits(theta[j]);
        const std::uint64_t exponent = bits & kDoubleExponent;
        irregularTheta[j + 1] = (bits << 1) != 0 && (exponent < smallest || exponent > largest);
    }
    for (std::int32_t j = first - 1; j <= last + 1; ++j) {
        eightTheta[j] = 8.0 * theta[j];
        sixteenTheta[j] = 16.0 * theta[j];
    }
    const std::uint8_t* irregular = irregularTheta.data() + 1;
    auto isRegular = [&](std::int32_t i) {
        return (irregular[i - 2] | irregular[i - 1] | irregular[i] | irregular[i + 1] |
                irregular[i + 2]) == 0 &&
               !IsSubnormalSingle(SingleBits(arrays.DiffusionPrev[i])) &&
               !IsSubnormalSingle(SingleBits(arrays.AdvectionPrev[i]));
    };

    const TRegularRun run{eightTheta.data(), sixteenTheta.data(), halfTimeStep};
    for (std::int32_t i = first; i <= last;) {
        std::int32_t end = i;
        while (end <= last && isRegular(end)) ++end;
        UpdateRegularRun(stencil, run, arrays, i, end - 1);
        if (end > last) break;
        UpdateAnyNode(stencil, arrays, end);
        i = end + 1;
    }
}

// Exponent fields of all ones (infinity or NaN) carry into the top bit when one more is added to
// them; OR-ing those bits over the range is branch-free and vectorises.
bool IsRangeFinite(const TStencilArrays& arrays, std::int32_t first, std::int32_t last)
{
    std::uint32_t singles = 0;
    std::uint64_t doubles = 0;
    for (std::int32_t i = first; i <= last; ++i) {
        singles |= (SingleBits(arrays.DiffusionPrev[i]) & 0x7f800000u) + 0x00800000u;
        singles |= (SingleBits(arrays.AdvectionPrev[i]) & 0x7f800000u) + 0x00800000u;
        doubles |= (DoubleBits(arrays.ThetaNext[i]) & kDoubleExponent) + 0x0010000000000000u;
    }
    return ((singles & 0x80000000u) | (doubles >> 63)) == 0;
}

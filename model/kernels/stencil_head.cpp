#include "model/kernels/stencil_head.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/kernels/single_rounding.h"

namespace {

// The high word of |value|'s bits: for the powers of two Small and Large, |θ| ≥ Small exactly when
// its high word is at least Small's, and |θ| < Large exactly when it is below Large's.
std::int32_t MagnitudeHighWord(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return static_cast<std::int32_t>((bits >> 32) & 0x7fffffff);
}

bool InBounds(double theta, const THeadBounds& bounds)
{
    const std::int32_t high = MagnitudeHighWord(theta);
    return high >= bounds.SmallHigh && high < bounds.LargeHigh;
}

bool NormalTerm(float term)
{
    const std::uint32_t magnitude = SingleBits(term) & 0x7fffffffu;
    return magnitude >= 0x00800000u && magnitude < 0x7f800000u;
}

}  // namespace

THeadBounds HeadBounds(const TStencil& stencil)
{
    const Extended d = std::fabs(stencil.DiffusionCoefficient);
    const Extended a = std::fabs(stencil.AdvectionCoefficient);
    // c < 2^(ilogb(c) + 1) for both, so 64·Large·c < 2^120 with Large = 2^(113 − ilogb of the
    // larger).
    const double large = std::ldexp(1.0, 113 - std::ilogb(std::max(d, a)));
    // c ≥ 2^ilogb(c) for each nonzero coefficient (a zero one only ever makes zeros), so
    // c·Small·2^-52 ≥ 2^-125 with Small = 2^(−73 − ilogb of the smaller).
    const Extended smaller = a == 0 ? d : std::min(d, a);
    const double small = std::ldexp(1.0, -73 - std::ilogb(smaller));
    if (!(small >= 0x1p-1022 && large > small && large <= 0x1p1023)) return {};
    return {MagnitudeHighWord(small), MagnitudeHighWord(large)};
}

std::int32_t LastOfHead(const TStencilArrays& arrays, const THeadBounds& bounds, std::int32_t first,
                        std::int32_t last)
{
    const double* theta = arrays.Theta;
    for (std::int32_t j = first - 2; j < first + 2; ++j)
        if (!InBounds(theta[j], bounds)) return first - 1;
    // Node i joins when θ[i + 2] and its previous terms pass; four nodes at a time.
    std::int32_t i = first;
#if defined(__SSE2__)
    const __m128i magnitudeMask = _mm_set1_epi32(0x7fffffff);
    const __m128i belowSmall = _mm_set1_epi32(bounds.SmallHigh - 1);
    const __m128i large = _mm_set1_epi32(bounds.LargeHigh);
    const __m128i belowNormal = _mm_set1_epi32(0x00800000 - 1);
    const __m128i infinite = _mm_set1_epi32(0x7f800000);
    // below < value < above, lane by lane (all operands are non-negative as signed words).
    auto between = [](__m128i value, __m128i below, __m128i above) {
        return _mm_and_si128(_mm_cmpgt_epi32(value, below), _mm_cmpgt_epi32(above, value));
    };
    auto loadTerms = [&](const float* terms) {
        return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(terms)), magnitudeMask);
    };
    for (; i + 3 <= last; i += 4) {
        const __m128 lowPair = _mm_castpd_ps(_mm_loadu_pd(theta + i + 2));
        const __m128 highPair = _mm_castpd_ps(_mm_loadu_pd(theta + i + 4));
        const __m128i highWords = _mm_and_si128(
            _mm_castps_si128(_mm_shuffle_ps(lowPair, highPair, _MM_SHUFFLE(3, 1, 3, 1))), magnitudeMask);
        const __m128i pass = _mm_and_si128(
            between(highWords, belowSmall, large),
            _mm_and_si128(between(loadTerms(arrays.DiffusionPrev + i), belowNormal, infinite),
                          between(loadTerms(arrays.AdvectionPrev + i), belowNormal, infinite)));
        const unsigned lanes = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(pass)));
        if (lanes != 0xf) return i + std::countr_one(lanes) - 1;
    }
#endif
    for (; i <= last; ++i)
        if (!InBounds(theta[i + 2], bounds) || !NormalTerm(arrays.DiffusionPrev[i]) ||
            !NormalTerm(arrays.AdvectionPrev[i]))
            return i - 1;
    return last;
}

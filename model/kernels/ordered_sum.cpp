#include "model/kernels/ordered_sum.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/checked_math.h"

namespace {

std::uint64_t BitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

constexpr std::uint64_t kExponentField = 0x7ff0000000000000u;
constexpr std::uint64_t kSignificandField = 0x000fffffffffffffu;
constexpr std::uint64_t kSignBit = 0x8000000000000000u;
constexpr std::uint64_t kImplicitBit = std::uint64_t(1) << 52;
// The multiples of the last place u that a binade [2^e, 2^(e+1)) holds below its top: 2^53 − 1.
constexpr std::int64_t kLastMultiple = (std::int64_t(1) << 53) - 1;

// x / 2^shift rounded to an integer, to nearest with ties to even.
std::uint64_t ShiftRoundedToEven(std::uint64_t x, int shift)
{
    if (shift == 0) return x;
    if (shift >= 64) return 0;  // x < 2^53: below one half
    const std::uint64_t quotient = x >> shift;
    const std::uint64_t remainder = x & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    return quotient + (remainder > half || (remainder == half && (quotient & 1) != 0));
}

// How many further additions of `value` each add exactly next − sum, where next is the rounded
// sum + value just done; at most `times`. Zero where the closed form does not apply.
//
// Worked in integers from the bits: with u the last place of sum's binade, sum = A·u for its
// integer significand A, and value = Mb·2^(−shift)·u for its own significand Mb, shift being the
// distance between the two exponent fields.
std::int64_t AdditionsWithSameStep(double sum, double value, double next, std::int64_t times)
{
    const std::uint64_t sumBits = BitsOf(sum), valueBits = BitsOf(value), nextBits = BitsOf(next);
    const std::uint64_t field = sumBits & kExponentField, valueField = valueBits & kExponentField;
    // Both nonzero and finite with one sign (so magnitudes add), sum normal, next in sum's binade.
    const bool sameSign = ((sumBits ^ valueBits) & kSignBit) == 0 && ((sumBits ^ nextBits) & kSignBit) == 0;
    if (!sameSign || field == 0 || field == kExponentField || (nextBits & kExponentField) != field ||
        (valueBits & ~kSignBit) == 0 || valueField == kExponentField || valueField > field)
        return 0;

    const auto A = static_cast<std::int64_t>((sumBits & kSignificandField) | kImplicitBit);
    const auto D = static_cast<std::int64_t>((nextBits & kSignificandField) | kImplicitBit) - A;
    // A subnormal value has no implicit bit and the exponent of the lowest binade.
    const std::uint64_t valueSignificand = (valueBits & kSignificandField) | (valueField != 0 ? kImplicitBit : 0);
    const int shift = int((field >> 52) - (valueField != 0 ? valueField >> 52 : 1));

    // Extended precision rounds sum + value to a multiple of u/2048: value becomes W·u/2048. The
    // rounding to double is halfway when W leaves exactly 1024 over a multiple of 2048, and then
    // goes to the even one of A + q and A + q + 1. From an even A that is an even step, which keeps
    // the sum even, so the step repeats; from an odd A the step differs: that one goes alone.
    const std::uint64_t W = shift <= 11 ? valueSignificand << (11 - shift)
                                        : ShiftRoundedToEven(valueSignificand, shift - 11);
    if ((W & 2047) == 1024 && (A & 1) != 0) return 0;

    // C: value in units of u, rounded up. Addition i (i = 0 is the one done) keeps sum + value
    // below the binade's top while A + i·D + C ≤ 2^53 − 1; with D ≤ C the sum after the last one
    // stays in the binade as well.
    const auto C = static_cast<std::int64_t>(
        shift >= 64 ? 1 : (valueSignificand + ((std::uint64_t(1) << shift) - 1)) >> shift);
    const std::int64_t room = kLastMultiple - A - C;
    if (room < 0) return 0;
    if (D == 0) return times;
    return std::min(times, room / D);
}

// Values equal to values[0] bit for bit at the start of values[0 .. count).
std::int32_t RunLength(const double* values, std::int32_t count)
{
    const std::uint64_t first = BitsOf(values[0]);
    std::int32_t i = 1;
#if defined(__SSE2__)
    // Two doubles per comparison: both 32-bit halves equal.
    const __m128i wanted = _mm_set1_epi64x(static_cast<long long>(first));
    for (; i + 7 < count; i += 8) {
        auto equal = [&](std::int32_t at) {
            return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + at)), wanted);
        };
        const __m128i all = _mm_and_si128(_mm_and_si128(equal(i), equal(i + 2)),
                                          _mm_and_si128(equal(i + 4), equal(i + 6)));
        if (_mm_movemask_epi8(all) != 0xffff) break;
    }
#endif
    while (i < count && BitsOf(values[i]) == first) ++i;
    return i;
}

}  // namespace

double AddRepeatedly(double sum, double value, std::int64_t times)
{
    while (times > 0) {
        double next = AddViaExtended(value, sum);
        if (--times == 0) return next;
        const std::int64_t more = AdditionsWithSameStep(sum, value, next, times);
        // more·(next − sum) is a multiple of u below 2^53·u and the result lies in the binade:
        // both exact.
        if (more > 0) next += double(more) * (next - sum);
        times -= more;
        sum = next;
    }
    return sum;
}

double SumInOrder(const double* values, std::int32_t count)
{
    double sum = 0;
    for (std::int32_t i = 0; i < count;) {
        const std::int32_t run = RunLength(values + i, count - i);
        sum = AddRepeatedly(sum, values[i], run);
        i += run;
    }
    return sum;
}

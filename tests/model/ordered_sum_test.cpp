/*
 * Checks AddRepeatedly and SumInOrder against plain loops of AddViaExtended, bit for bit.
 * OutcomeOf turns a sum into its bit pattern, or into a flag when EOverflow is thrown, so both
 * ways must also agree on whether they overflow. Hand-picked cases cover ties in double and in
 * extended rounding, binade edges, subnormals, signed zeros, infinity and NaN. Random cases with
 * fixed seeds put significand tails next to halfway points, and SumInOrder gets runs of repeated
 * values of the kind the mixing layer leaves.
 */
#include "model/kernels/ordered_sum.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/checked_math.h"

namespace {

// The outcome of a sum: its bits, or that it overflowed.
struct Outcome {
    bool overflow = false;
    std::uint64_t bits = 0;
    // Compares bits, so +0 and -0, and different NaN bit patterns, count as different; an overflow
    // always has bits 0, so only the flag decides.
    bool operator==(const Outcome&) const = default;
};

template <typename Sum>
Outcome OutcomeOf(Sum sum)
{
    try {
        return {false, std::bit_cast<std::uint64_t>(sum())};
    } catch (const EOverflow&) {
        return {true, 0};
    }
}

double AddOneByOne(double sum, double value, std::int64_t times)
{
    // Each addition goes through AddViaExtended with the value first, the same call SumInOrder's
    // reference loop uses.
    for (std::int64_t i = 0; i < times; ++i) sum = AddViaExtended(value, sum);
    return sum;
}

void ExpectSameAsOneByOne(double start, double value, std::int64_t times)
{
    const Outcome fast = OutcomeOf([&] { return AddRepeatedly(start, value, times); });
    const Outcome plain = OutcomeOf([&] { return AddOneByOne(start, value, times); });
    // Prints in hexfloat so that a one-place difference in the last bit can be seen.
    EXPECT_EQ(fast, plain) << std::hexfloat << start << " + " << value << " × " << times << ": "
                           << std::bit_cast<double>(fast.bits) << " instead of "
                           << std::bit_cast<double>(plain.bits);
}

struct RepeatCase {
    const char* what;
    double start, value;
    std::int64_t times;
};

// Doubles in [1, 2) are 2^-52 apart, so u1 / 2 is exactly the tie for sums in that binade.
constexpr double u1 = 0x1p-52;  // the last place of the binade [1, 2)

}  // namespace

TEST(AddRepeatedly, AddsTheSameBitsAsOneAdditionAtATime)
{
    const RepeatCase cases[] = {
        {"a typical layer", 0, 0.1, 1000},
        {"a temperature near one", 0, 0.9999999999999999, 999},
        {"half a last place onto an even sum stays", 1, u1 / 2, 1000},
        {"half a last place onto an odd sum rounds up, then stays", 1 + u1, u1 / 2, 1000},
        {"half a last place in the binade below", 0.5, u1 / 2, 5000},
        {"just above and just below half", 1, u1 / 2 * (1 + 0x1p-11), 1000},
        {"  (below)", 1, u1 / 2 * (1 - 0x1p-11), 1000},
        {"one and a half last places", 1, 1.5 * u1, 1000},
        {"short significands: halfway through whole binades", 0, 0x1.99999999aa98p-4, 3000},
        {"  (from an odd sum)", 1 + u1, 0x1.8p-50, 3000},
        {"an extended tie on an even sum", 1, 0x1p-64, 1000},
        {"just above the extended tie", 1, 0x1.0000000000001p-64, 1000},
        {"far below the last place", 1, 0x1p-80, 100000},
        {"right below the top of a binade", 2 - 4 * u1, u1, 10},
        {"a value that rounds into the next binade", 2 - u1, u1 * 0.75, 3},
        {"negative", -0.25, -0.1, 3000},
        {"opposite signs cross zero", 1, -0.3, 10},
        {"opposite signs, many", 100, -0.01, 30000},
        {"subnormal steps", 0, 0x1p-1074, 5000},
        {"subnormal into normal", 0x1p-1023, 0x3p-1060, 100000},
        {"the lowest normal binade", 0x1p-1022, 0x1.8p-1074, 5000},
        {"signed zeros", -0.0, -0.0, 5},
        {"  (mixed)", -0.0, 0.0, 5},
        {"a zero value keeps a negative sum", -1, 0.0, 5},
        {"near overflow", DBL_MAX / 2, DBL_MAX / 1000, 2000},
        {"overflow on the first addition", DBL_MAX, DBL_MAX, 1},
        {"into the top binade without overflow", 0x1p1023, 0x1p970, 100000},
        {"infinity", 1, INFINITY, 3},
        {"not a number", 1, NAN, 3},
        {"no additions", 0.5, 1, 0},
    };
    // SCOPED_TRACE tags each failure with the case it comes from.
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameAsOneByOne(c.start, c.value, c.times);
    }
}

// Random sums and values in every relation of size, with significands that end next to the
// halfway points of double and extended rounding.
TEST(AddRepeatedly, MatchesOneByOneOnRandomSumsNextToMidpoints)
{
    // A fixed seed makes every run draw the same cases, so a failure can be reproduced.
    std::mt19937_64 random(20261212);
    // The value's exponent lies from 70 binades below the start to 2 above it, clamped at -1074.
    std::uniform_int_distribution<int> exponent(-1074, 1000), offset(-70, 2), times(1, 3000), tail(0, 5);
    auto randomValue = [&](int e) {
        // A 53-bit significand whose last bits are 1000…, 0111…, 1100… and the like, or random.
        std::uint64_t significand = (std::uint64_t(1) << 52) | (random() >> 12);
        switch (tail(random)) {
        // Tails: case 0 sets the low 12 bits to 1000…, case 1 the low 11 bits to 100…, case 2 the
        // low 12 bits to 0111…, case 3 clears the low 28 bits, and the default leaves them random.
        case 0: significand = (significand & ~std::uint64_t(0xfff)) | 0x800; break;  // extended half
        case 1: significand = (significand & ~std::uint64_t(0x7ff)) | 0x400; break;
        case 2: significand = (significand & ~std::uint64_t(0xfff)) | 0x7ff; break;
        case 3: significand &= ~std::uint64_t(0xfffffff); break;
        default: break;
        }
        // Scaling by 2^(e-52) puts the value in [2^e, 2^(e+1)); one value in eight is negative.
        return std::ldexp(double(significand), e - 52) * (random() % 8 == 0 ? -1 : 1);
    };
    for (int n = 0; n < 4000; ++n) {
        const int e = exponent(random);
        // Every fifth case starts from zero.
        const double start = n % 5 == 0 ? 0.0 : randomValue(e);
        const double value = randomValue(std::max(e + offset(random), -1074));
        // When the start is negative, two cases in three force the value negative too, so both
        // signs and equal signs are covered.
        ExpectSameAsOneByOne(start, std::signbit(start) && n % 3 ? -std::fabs(value) : value, times(random));
        // Stops at the first failing case so that one fault does not flood the output.
        if (HasFailure()) break;
    }
}

TEST(SumInOrder, MatchesTheLoopOverRunsAndSingleValues)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> runLength(1, 400);
    std::uniform_real_distribution<double> temperature(0.0, 1.0);
    for (int n = 0; n < 200; ++n) {
        // Runs of one value as the mixing layer leaves them, single values and short repeats.
        std::vector<double> values;
        while (values.size() < 1000) {
            // One case in four scales its values by up to 2^-1099, down into the subnormals.
            const double value = n % 4 == 0 ? std::ldexp(temperature(random), -int(random() % 1100))
                                            : temperature(random);
            // One insert in three adds a single value; the others add a run of 1 to 400 copies.
            values.insert(values.end(), random() % 3 == 0 ? 1 : runLength(random), value);
        }
        // Cut to between 1 and 1000 values, so run boundaries fall anywhere.
        values.resize(1 + random() % 1000);
        const auto count = static_cast<std::int32_t>(values.size());
        double plain = 0;
        for (const double value : values) plain = AddViaExtended(value, plain);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(SumInOrder(values.data(), count)),
                  std::bit_cast<std::uint64_t>(plain))
            << "case " << n;
    }
    // An empty sum is 0.0 even with a null pointer.
    EXPECT_EQ(SumInOrder(nullptr, 0), 0.0);
}

// Rounding to single precision and reading singles back without handing a subnormal single to the
// floating-point unit, where many CPUs take a microcode assist of hundreds of cycles per value.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/checked_math.h"

inline std::uint32_t SingleBits(const float& value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline void StoreSingleBits(float& target, std::uint32_t bits)
{
    std::memcpy(&target, &bits, sizeof bits);
}

// +1 and −1 by sign bit.
inline constexpr float kUnitOfSign[2] = {1.0f, -1.0f};

// A value rounded to single: its bits, and its value exactly, for the arithmetic that follows.
struct TRoundedSingle {
    std::uint32_t Bits;
    Extended Value;
};

// static_cast<float>(x), bits and value; zero and the normal range are rounded by the unit itself.
// Below the normal range the unit's rounding is done in extended precision instead: adding 1.5·2^-86 puts the sum in a binade whose last place is
// 2^-149, the spacing of subnormal singles, so the sum rounds |x|'s 64-bit significand to that
// grid, to nearest with ties to even (1.5·2^-86 is an even multiple of 2^-149), and subtracting it
// again is exact. The result k·2^-149 (k ≤ 2^23) is a normal double; k is read from it with
// double arithmetic.
inline TRoundedSingle RoundToSingle(Extended x)
{
    const Extended magnitude = std::fabs(x);
    if (!(magnitude < 0x1p-126L) || x == 0) {
        const float single = static_cast<float>(x);
        return {SingleBits(single), single};
    }
    constexpr Extended kGridShift = 0x1.8p-86L;
    const Extended onGrid = (magnitude + kGridShift) - kGridShift;
    const double onGridDouble = static_cast<double>(onGrid);
    const auto multiple = static_cast<std::uint32_t>(onGridDouble * 0x1p149);
    // The sign without a branch: signs alternate from node to node in the tail.
    const std::uint32_t negative = x < 0;
    return {(negative << 31) | multiple, onGrid * kUnitOfSign[negative]};
}

// The value of a single given by its bits. A subnormal is rebuilt from its integer significand
// with double arithmetic (exact, and a normal double), so the unit never loads it as a single.
inline Extended ExtendedOfSingleBits(std::uint32_t bits)
{
    if ((bits & 0x7f800000u) != 0) {
        float single;
        std::memcpy(&single, &bits, sizeof single);
        return single;
    }
    const double magnitude = double(std::int32_t(bits & 0x007fffffu)) * 0x1p-149;
    return Extended(magnitude) * kUnitOfSign[bits >> 31];
}

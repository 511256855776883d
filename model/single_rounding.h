// Rounding to single precision and reading singles back without handing a subnormal single to the
// floating-point unit, where many CPUs take a microcode assist of hundreds of cycles per value.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/checked_math.h"

// The bits of static_cast<float>(x). Below the normal single range the 64-bit significand is
// rounded to the subnormal grid (multiples of 2^-149), to nearest with ties to even, with integer
// operations: the same rounding the unit applies to the extended value.
inline std::uint32_t SingleBitsOf(Extended x)
{
    if (!(std::fabs(x) < 0x1p-126L)) return std::bit_cast<std::uint32_t>(static_cast<float>(x));

    std::uint64_t significand;
    std::uint16_t signAndExponent;
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof(Extended));
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const std::uint32_t sign = (signAndExponent & 0x8000u) ? 0x80000000u : 0u;
    // |x| = significand · 2^(exponent − 16383 − 63); an extended subnormal has exponent 1.
    const int exponent = std::max(int(signAndExponent & 0x7fffu), 1);
    // Bits of the significand below the 2^-149 grid; at least 41, since |x| < 2^-126.
    const int dropped = 16383 + 63 - 149 - exponent;
    if (dropped > 64) return sign;  // below a quarter of 2^-149: rounds to zero
    std::uint64_t kept, rest, half;
    if (dropped == 64) {
        kept = 0;
        rest = significand;
        half = std::uint64_t{1} << 63;
    } else {
        kept = significand >> dropped;
        rest = significand & ((std::uint64_t{1} << dropped) - 1);
        half = std::uint64_t{1} << (dropped - 1);
    }
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    // kept ≤ 2^23; 2^23 carries into the exponent field and is the smallest normal single.
    return sign | static_cast<std::uint32_t>(kept);
}

// The value of a single given by its bits. A subnormal is rebuilt from its integer significand
// (exact: at most 23 bits times a power of two), so the unit never loads it as a single.
inline Extended ExtendedOfSingleBits(std::uint32_t bits)
{
    if ((bits & 0x7f800000u) != 0) return std::bit_cast<float>(bits);
    const Extended magnitude = Extended(std::int32_t(bits & 0x007fffffu)) * 0x1p-149L;
    return (bits & 0x80000000u) ? -magnitude : magnitude;
}

// Whether the bits are those of a subnormal single (not zero).
inline bool IsSubnormalSingle(std::uint32_t bits)
{
    return (bits & 0x7f800000u) == 0 && (bits & 0x007fffffu) != 0;
}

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

// FloatToStrF with ffFixed: for any Extended value, precision and digit count, the text is either
// fixed notation with exactly that many decimals and at most `precision` integer digits, or, when
// the integer part needs more, the general format with an exponent; and StrToFloat reads it back
// to within half a unit of the last place the rounding kept.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

// Ten bytes as an x87 extended value. The explicit integer bit is set from the exponent, as every
// value arithmetic can produce has it: the unnormal encodings are no values the program meets.
// Unless `fullRange`, the exponent is folded into 2^-128 .. 2^127, the floats' range, where the
// program's figures live and both notations occur; values near the ends of the whole range cost
// a hundred times more to write out exactly, so they get one input in 256.
Extended ExtendedFromBytes(const std::uint8_t* bytes, bool fullRange)
{
    std::uint8_t raw[sizeof(Extended)] = {};
    std::memcpy(raw, bytes, 10);
    if (!fullRange) {
        const unsigned sign = raw[9] & 0x80;
        const unsigned exponent = 0x3FFF - 128 + raw[8];
        raw[8] = exponent & 0xFF;
        raw[9] = static_cast<std::uint8_t>(sign | exponent >> 8);
    }
    const bool zeroExponent = (raw[8] | (raw[9] & 0x7F)) == 0;
    raw[7] = zeroExponent ? raw[7] & 0x7F : raw[7] | 0x80;
    Extended value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

bool IsDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

// The decimal exponent of |value|'s leading digit. log10 may land on the wrong side of a power
// of ten; erring upwards only widens the bound below.
int LeadingExponent(Extended magnitude)
{
    const Extended logarithm = std::log10(magnitude);
    int exponent = static_cast<int>(std::floor(logarithm));
    if (logarithm - exponent > 1 - 1e-9L) ++exponent;
    return exponent;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 13) return 0;
    std::uint8_t mixed = 0;
    for (std::size_t i = 0; i < 13; ++i) mixed ^= data[i];
    const Extended value = ExtendedFromBytes(data, mixed == 0x5A);
    const int precision = data[10] % 25;  // 0 and 1 both mean one digit
    const int digits = data[11] % 25;
    const std::string text = FloatToStrF(value, ffFixed, precision, digits);

    if (std::isnan(value)) {
        if (text != "NAN") std::abort();
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF")) std::abort();
        return 0;
    }

    const bool general = text.find('E') != std::string::npos;
    const std::string unsignedText = text[0] == '-' ? text.substr(1) : text;
    if (!general) {
        const std::size_t point = unsignedText.find('.');
        const std::string integerPart = unsignedText.substr(0, point);
        const std::string decimals = point == std::string::npos ? "" : unsignedText.substr(point + 1);
        if (integerPart.empty() || !IsDigits(integerPart) || !IsDigits(decimals)) std::abort();
        if (integerPart.size() > 1 && integerPart[0] == '0') std::abort();
        if (static_cast<int>(integerPart.size()) > std::max(precision, 1)) std::abort();
        if (static_cast<int>(decimals.size()) != digits || (digits == 0) != (point == std::string::npos))
            std::abort();
    }
    // A minus sign only on a negative value, and never on a text that reads as zero.
    if (text[0] == '-' && !std::signbit(value)) std::abort();

    Extended readBack = 0;
    try {
        readBack = StrToFloat(text);
    } catch (const EConvertError&) {
        // Rounded up to p digits, a value near the top of the range may leave it.
        if (!general || LeadingExponent(std::fabs(value)) < LDBL_MAX_10_EXP) std::abort();
        return 0;
    }
    if (value == 0) {
        if (readBack != 0) std::abort();
        return 0;
    }
    const int kept = std::max(precision, 1);
    const int exponent = LeadingExponent(std::fabs(value));
    // Half a unit of the coarser of the last kept significant digit and the last decimal.
    const Extended halfUnit = 0.5L * std::pow(10.0L, std::max<Extended>(exponent - kept + 1, general ? -100000 : -digits));
    const Extended error = std::fabs(readBack - value);
    // The text itself is read to the nearest Extended: one more rounding of 2^-64 relative.
    if (error > halfUnit * (1 + 1e-15L) + std::fabs(value) * 0x1p-62L + LDBL_TRUE_MIN) std::abort();
    return 0;
}

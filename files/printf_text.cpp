/*
 * Writes numbers as text with std::to_chars, which ignores the locale: PrintfFixed mimics printf
 * "%f", RoundTripText gives the shortest text that reads back exactly.
 */
#include "files/printf_text.h"

#include <charconv>

std::string PrintfFixed(float value)
{
    // FLT_MAX has 39 integer digits; room to spare for the sign, point and decimals.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

namespace {

template <typename Number>
std::string ShortestGeneral(Number value)
{
    char buffer[64];
    // With no precision given, general format picks the fewest digits that still round-trip.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string RoundTripText(float value) { return ShortestGeneral(value); }
std::string RoundTripText(double value) { return ShortestGeneral(value); }

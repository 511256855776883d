/*
 * Formats a number with a given count of significant digits for the diagnostics, and spells out
 * infinities as words.
 */
#include "model/diagnostics/figure_text.h"

#include <charconv>
#include <cmath>

std::string FigureText(double value, int significantDigits)
{
    if (std::isinf(value)) return value > 0 ? "infinite" : "-infinite";
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                       significantDigits);
    return std::string(text, written.ptr);
}

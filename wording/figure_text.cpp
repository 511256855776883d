/*
 * Formats numbers without regard to locale by using std::to_chars, which never consults the C
 * locale, so '.' is always the decimal point. FigureText writes the general format with a given
 * number of significant digits. GrowthFactorText writes a factor of ten to the given decades, to
 * three digits, or as a power of ten from six decades up. TimeText writes t* in fixed notation and
 * trims trailing zeros.
 */
#include "wording/figure_text.h"

#include <charconv>
#include <algorithm>
#include <cmath>

std::string FigureText(double value, int significantDigits)
{
    // to_chars would write "inf", so the two infinities are spelled out as words.
    if (std::isinf(value)) return value > 0 ? "infinite" : "-infinite";
    char text[64];
    // The general format gives, for example, "0.0123" for 0.012345 and "1e-06" for 0.000001.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                       significantDigits);
    return std::string(text, written.ptr);
}

std::string GrowthFactorText(double decades)
{
    // The negated test sends NaN here as well as 6 or more decades, so 57.3 decades gives
    // "×10^57".
    if (!(decades < 6)) return "×10^" + FigureText(std::floor(decades), 6);
    // Three significant digits, written out in full: ×1.00, ×3.16, ×31.6, ×316, ×3160.
    const double factor = std::pow(10.0, std::max(decades, 0.0));
    int magnitude = int(std::floor(std::log10(factor)));
    // Keeps three significant digits. For 1.5 decades, the factor 31.62 has magnitude 1, rounds to
    // 31.6, and is written with 2−1=1 decimal as "×31.6".
    double rounded = std::round(factor / std::pow(10.0, magnitude - 2)) * std::pow(10.0, magnitude - 2);
    if (rounded >= std::pow(10.0, magnitude + 1)) ++magnitude;  // 9.996 rounds to 10.0, not 10.00
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed,
                                       std::max(0, 2 - magnitude));
    return "×" + std::string(text, written.ptr);
}

std::string TimeText(double time)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, time, std::chars_format::fixed, 3);
    std::string result(text, written.ptr);
    while (result.size() > 1 && result.back() == '0' && result[result.size() - 2] != '.') result.pop_back();
    return result;
}

// StrToFloat: a text is taken exactly when, blanks around it aside, it is a plain decimal real
// (sign, digits with an optional point, an optional exponent with digits) within the range of
// Extended; the value is the nearest Extended, as std::from_chars finds it, with the text's sign.
// Any other text raises EConvertError quoting it.
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// [+-]? (digits [.] digits? | . digits) ([eE] [+-]? digits)?, as a walk over named states.
bool IsDecimalReal(std::string_view text)
{
    enum { Start, Sign, Integer, PointAfterDigits, LonePoint, Fraction, Marker, ExponentSign, Exponent } state = Start;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
        case Start:
            if (c == '+' || c == '-') { state = Sign; continue; }
            [[fallthrough]];
        case Sign:
            if (digit) state = Integer;
            else if (c == '.') state = LonePoint;
            else return false;
            continue;
        case Integer:
            if (digit) continue;
            if (c == '.') state = PointAfterDigits;
            else if (c == 'e' || c == 'E') state = Marker;
            else return false;
            continue;
        case PointAfterDigits:
        case Fraction:
            if (digit) state = Fraction;
            else if (c == 'e' || c == 'E') state = Marker;
            else return false;
            continue;
        case LonePoint:
            if (!digit) return false;
            state = Fraction;
            continue;
        case Marker:
            if (c == '+' || c == '-') { state = ExponentSign; continue; }
            [[fallthrough]];
        case ExponentSign:
        case Exponent:
            if (!digit) return false;
            state = Exponent;
            continue;
        }
    }
    return state == Integer || state == PointAfterDigits || state == Fraction || state == Exponent;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string_view number = Trimmed(text);
    const bool negative = !number.empty() && number.front() == '-';
    bool accepted = IsDecimalReal(number);
    bool tiny = false;  // below the normal range: the value is a denormal or zero
    long double expected = 0;
    if (accepted) {
        if (number.front() == '+') number.remove_prefix(1);
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), expected);
        if (end != number.data() + number.size()) std::abort();
        if (error == std::errc::result_out_of_range) {
            // from_chars does not say which way: an overflow is refused, an underflow is not.
            static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
            const long double direction = strtold_l(std::string(number).c_str(), nullptr, c);
            accepted = !std::isinf(direction);
            tiny = accepted;
        } else if (error != std::errc{}) {
            std::abort();
        }
    }
    try {
        const Extended value = StrToFloat(text);
        if (!accepted || !std::isfinite(value) || std::signbit(value) != negative) std::abort();
        if (tiny ? !(std::fabs(value) < LDBL_MIN) : value != expected) std::abort();
    } catch (const EConvertError& error) {
        if (accepted || error.Message() != "'" + text + "' は浮動小数点ではありません") std::abort();
    }
    return 0;
}

// StrToInt: a text is taken exactly when, blanks around it aside, it is a sign and decimal digits
// whose value fits 32 bits; the value is the one std::from_chars finds; IntToStr writes it back
// to a text StrToInt reads as the same value. Any other text raises EConvertError quoting it.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

// The value the text stands for, or nothing when it is not an integer within 32 bits.
bool ExpectedInteger(std::string_view text, std::int32_t& value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a '-' but no '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t expected = 0;
    const bool isInteger = ExpectedInteger(text, expected);
    try {
        const std::int32_t value = StrToInt(text);
        if (!isInteger || value != expected) std::abort();
        const std::string written = IntToStr(value);
        if (StrToInt(written) != value || (written.size() > 1 && (written[0] == '0' || written.substr(0, 2) == "-0")))
            std::abort();
    } catch (const EConvertError& error) {
        if (isInteger || error.Message() != "'" + text + "' は整数ではありません") std::abort();
    }
    return 0;
}

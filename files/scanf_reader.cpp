#include "files/scanf_reader.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/c_locale.h"

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool IsCSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal number of any length held in bounded memory: its first significant digits, whether
// any later digit was non-zero, and where the point stands. Every number halfway between two
// floats has fewer than 150 significant digits, so keeping 800 and marking the rest by one
// trailing non-zero digit rounds exactly as the whole text would.
class TLongDecimal {
public:
    void AddIntegerDigit(char digit)
    {
        if (digits_.empty() && digit == '0') return;
        Keep(digit);
        ++pointShift_;
    }

    void AddFractionDigit(char digit)
    {
        if (digits_.empty() && digit == '0') {
            --pointShift_;
            return;
        }
        Keep(digit);
    }

    // The exponent's digits may run on for ever. Past 10^17 no file could hold enough leading
    // zeros to bring the value back between 0 and infinity, so the count stops there.
    void AddExponentDigit(char digit)
    {
        if (exponent_ < kExponentLimit) exponent_ = exponent_ * 10 + (digit - '0');
    }

    void SetNegative(bool negative) { negative_ = negative; }
    void SetNegativeExponent(bool negative) { negativeExponent_ = negative; }

    float ToFloat() const
    {
        std::string text = negative_ ? "-0." : "0.";
        if (digits_.empty()) return strtof_l(text.c_str(), nullptr, CLocale());
        text += digits_;
        if (dropped_) text += '1';
        long long scale = pointShift_ + (negativeExponent_ ? -exponent_ : exponent_);
        // 0.<digits> times 10^100000 is infinite as a float, times 10^-100000 zero.
        scale = std::clamp(scale, -kScaleBound, kScaleBound);
        text += "e" + std::to_string(scale);
        return strtof_l(text.c_str(), nullptr, CLocale());
    }

private:
    static constexpr std::size_t kKeptDigits = 800;
    static constexpr long long kExponentLimit = 100000000000000000;
    static constexpr long long kScaleBound = 100000;

    void Keep(char digit)
    {
        if (digits_.size() < kKeptDigits) digits_ += digit;
        else if (digit != '0') dropped_ = true;
    }

    bool negative_ = false;
    std::string digits_;      // from the first non-zero digit on
    bool dropped_ = false;    // a non-zero digit beyond those kept
    long long pointShift_ = 0;  // the value is 0.<digits_> times 10 to this, times the exponent
    bool negativeExponent_ = false;
    long long exponent_ = 0;
};

}  // namespace

TScanfReader::TScanfReader(std::string text) : buffer_(text.begin(), text.end()), end_(buffer_.size()) {}

TScanfReader::TScanfReader(TSource source) : source_(std::move(source)), buffer_(kChunkSize) {}

bool TScanfReader::Refill()
{
    if (!source_) return false;
    pos_ = 0;
    end_ = source_(buffer_.data(), buffer_.size());
    if (end_ == 0) source_ = nullptr;
    return end_ > 0;
}

void TScanfReader::SkipWhitespace()
{
    while (IsCSpace(Peek())) {
        // A whole run of blanks in the buffer at once: a file may hold hundreds of megabytes.
        const std::size_t from = pos_;
        while (pos_ < end_ && IsCSpace(buffer_[pos_])) ++pos_;
        line_ += static_cast<int>(std::count(buffer_.begin() + static_cast<std::ptrdiff_t>(from),
                                             buffer_.begin() + static_cast<std::ptrdiff_t>(pos_), '\n'));
    }
    StartToken();
}

bool TScanfReader::AtDigit()
{
    int c = Peek();
    return c >= '0' && c <= '9';
}

bool TScanfReader::Accept(char c)
{
    if (Peek() == static_cast<unsigned char>(c)) {
        Advance();
        return true;
    }
    return false;
}

std::string TScanfReader::TextHere(std::size_t limit)
{
    std::string text = token_.substr(0, limit);
    // Peek refills only a buffer that is used up, as the next read would: the reader stays put.
    if (Peek() < 0) return text;
    for (std::size_t at = pos_; at < end_ && text.size() < limit; ++at) {
        if (buffer_[at] == '\r' || buffer_[at] == '\n') break;
        text += buffer_[at];
    }
    return text;
}

bool TScanfReader::ReadInt(std::int32_t& field)
{
    SkipWhitespace();
    bool negative = Accept('-');
    if (!negative) Accept('+');
    if (!AtDigit()) return false;

    // Saturating keeps the outcome defined where the C library's is not.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; AtDigit(); Advance()) {
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (Peek() - '0');
    }
    std::int64_t value = negative ? -std::min(magnitude, kLimit) : std::min(magnitude, kLimit - 1);
    field = static_cast<std::int32_t>(value);
    return true;
}

bool TScanfReader::ReadFloat(float& field)
{
    SkipWhitespace();
    TLongDecimal number;
    if (Accept('-')) number.SetNegative(true);
    else Accept('+');
    bool hasDigits = false;
    for (; AtDigit(); Advance()) {
        number.AddIntegerDigit(static_cast<char>(Peek()));
        hasDigits = true;
    }
    if (Accept('.')) {
        for (; AtDigit(); Advance()) {
            number.AddFractionDigit(static_cast<char>(Peek()));
            hasDigits = true;
        }
    }
    if (!hasDigits) return false;
    if (Accept('e') || Accept('E')) {
        if (Accept('-')) number.SetNegativeExponent(true);
        else Accept('+');
        // "1e" is the start of a number but not a number: the read fails, as C's scanf requires.
        if (!AtDigit()) return false;
        for (; AtDigit(); Advance()) number.AddExponentDigit(static_cast<char>(Peek()));
    }
    field = number.ToFloat();
    return true;
}

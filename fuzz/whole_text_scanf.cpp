/*
 * Reads ts.dat's numbers straight from a text held whole in memory. One position walks through the
 * text, and each read skips whitespace, takes a signed integer or a decimal real, and stops just
 * after it. Three integers are read, then reals in groups of four, four and one. A failed read
 * ends only its own group, and the next group goes on from where that read stopped. Fields never
 * reached keep what the caller put in them.
 */
#include "whole_text_scanf.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace {

class TWholeTextReader {
public:
    explicit TWholeTextReader(const std::string& text) : text_(text) {}

    bool ReadInt(std::int32_t& field)
    {
        SkipWhitespace();
        bool negative = Accept('-');
        if (!negative) Accept('+');
        if (!AtDigit()) return false;
        // kLimit is 2^31. Digits past it are still consumed but no longer added, so the int64
        // cannot overflow, and the result is clamped: "99999999999" gives 2147483647 and
        // "-99999999999" gives -2147483648.
        constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        std::int64_t magnitude = 0;
        for (; AtDigit(); ++pos_)
            if (magnitude <= kLimit) magnitude = magnitude * 10 + (text_[pos_] - '0');
        field = static_cast<std::int32_t>(negative ? -std::min(magnitude, kLimit) : std::min(magnitude, kLimit - 1));
        return true;
    }

    bool ReadFloat(float& field)
    {
        SkipWhitespace();
        std::size_t start = pos_;
        if (!Accept('-')) Accept('+');
        bool hasDigits = AtDigit();
        SkipDigits();
        if (Accept('.')) {
            hasDigits = hasDigits || AtDigit();
            SkipDigits();
        }
        // With no digit before or after the point, as in ".", "-" or "inf", the read fails and
        // leaves the field as it was; so does an 'e' with no digit after it.
        if (!hasDigits) return false;
        if (Accept('e') || Accept('E')) {
            if (!Accept('-')) Accept('+');
            if (!AtDigit()) return false;
            SkipDigits();
        }
        // Only the number's own text goes to strtof_l, in the C locale, so '.' is the point
        // whatever the global locale, and strtof cannot read on past the token: "0x8" gives 0 and
        // stops at 'x'.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        field = strtof_l(text_.substr(start, pos_ - start).c_str(), nullptr, c);
        return true;
    }

private:
    void SkipWhitespace()
    {
        while (pos_ < text_.size() && std::string_view(" \t\n\v\f\r").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
    }
    bool AtDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    void SkipDigits()
    {
        while (AtDigit()) ++pos_;
    }
    bool Accept(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
        return false;
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

void Ints(TWholeTextReader& reader, std::initializer_list<std::int32_t*> fields)
{
    for (std::int32_t* field : fields)
        if (!reader.ReadInt(*field)) return;
}

void Floats(TWholeTextReader& reader, std::initializer_list<float*> fields)
{
    for (float* field : fields)
        if (!reader.ReadFloat(*field)) return;
}

}  // namespace

void ReadParametersFromWholeText(const std::string& text, TTankParameters& p)
{
    TWholeTextReader reader(text);
    Ints(reader, {&p.InletType, &p.TankDivisions, &p.TimeDivisions});
    Floats(reader, {&p.InitialTemp, &p.InletTemp, &p.LimitTemp, &p.FlowRate});
    Floats(reader, {&p.TankVolume, &p.WaterDepth, &p.InletSize, &p.WeirWidth});
    Floats(reader, {&p.Diffusivity});
}

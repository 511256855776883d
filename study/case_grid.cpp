/*
 * Turns --vary and --shard flag texts into variations and shards, and numbers the cases of the
 * grid they span. A range is worked out in scaled integers, never in floating point, so each value
 * prints exactly, with as many places as the most precise of START, STOP and STEP; a list keeps
 * its values as typed. Each value is checked or normalised here, so a row cannot end in an error
 * only because its text is unreadable. TCaseGrid keeps the base texts and the variations, and
 * turns a case number into one value per variation, the last variation varying fastest.
 */
#include "study/case_grid.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

// Caps the places after the point; ScaledTo still refuses any scaling that would overflow.
constexpr int kMaxDecimals = 12;
// Caps how many values one range may expand to, checked before any text is built.
constexpr std::int64_t kMaxValuesPerRange = 1'000'000;

[[noreturn]] void Refuse(const std::string& what) { throw EStudyUsage("--vary " + what); }

// A plain decimal as an integer count of 10^-decimals.
struct TDecimal {
    std::int64_t Scaled = 0;
    int Decimals = 0;
};

// Reads an optional sign, then digits with at most one point. The digits are gathered without the
// point and converted as one integer, so 2.50 gives Scaled 250 and Decimals 2. A second point, any
// other character, no digits at all, or more than twelve places is refused. `whole` is only the
// flag text quoted in refusals.
TDecimal ParseDecimal(std::string_view text, std::string_view whole)
{
    TDecimal decimal;
    std::string digits;
    bool negative = false;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (point) ++decimal.Decimals;
        } else {
            break;
        }
    }
    if (digits.empty() || at != text.size() || decimal.Decimals > kMaxDecimals)
        Refuse(std::string(whole) + ": '" + std::string(text) + "' is not a plain decimal number");
    // from_chars reports an overflow instead of wrapping, so more digits than int64 holds are
    // refused here.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), decimal.Scaled);
    if (error != std::errc() || end != digits.data() + digits.size())
        Refuse(std::string(whole) + ": '" + std::string(text) + "' has too many digits");
    if (negative) decimal.Scaled = -decimal.Scaled;
    return decimal;
}

// Brings a decimal to more places by multiplying by ten for each missing place: 2.5 (25 at one
// place) brought to three places gives 2500. Each multiplication is checked against the int64
// bounds first.
std::int64_t ScaledTo(const TDecimal& value, int decimals, std::string_view whole)
{
    std::int64_t scaled = value.Scaled;
    for (int i = value.Decimals; i < decimals; ++i) {
        if (scaled > std::numeric_limits<std::int64_t>::max() / 10 || scaled < std::numeric_limits<std::int64_t>::min() / 10)
            Refuse(std::string(whole) + ": too many digits");
        scaled *= 10;
    }
    return scaled;
}

// Prints a scaled integer with `decimals` places, padding with zeros so that a digit always
// precedes the point: 5 at two places gives 0.05, and -250 at two places gives -2.50. The
// magnitude is taken as unsigned, so the int64 minimum negates without overflow.
std::string DecimalText(std::int64_t scaled, int decimals)
{
    const bool negative = scaled < 0;
    std::string digits = std::to_string(negative ? -static_cast<unsigned long long>(scaled) : scaled);
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
        digits = digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
    }
    return negative ? "-" + digits : digits;
}

std::vector<std::string> RangeValues(std::string_view range, std::string_view whole)
{
    const std::size_t firstColon = range.find(':');
    const std::size_t secondColon = range.find(':', firstColon + 1);
    // Exactly two colons are needed; a lone colon or a third one is refused.
    if (secondColon == std::string_view::npos || range.find(':', secondColon + 1) != std::string_view::npos)
        Refuse(std::string(whole) + ": a range is START:STOP:STEP");
    const TDecimal start = ParseDecimal(range.substr(0, firstColon), whole);
    const TDecimal stop = ParseDecimal(range.substr(firstColon + 1, secondColon - firstColon - 1), whole);
    const TDecimal step = ParseDecimal(range.substr(secondColon + 1), whole);
    // All three values share the widest precision, so 0:1:0.25 becomes 0, 100 and 25 at two
    // places.
    const int decimals = std::max({start.Decimals, stop.Decimals, step.Decimals});
    const std::int64_t from = ScaledTo(start, decimals, whole), to = ScaledTo(stop, decimals, whole),
                       by = ScaledTo(step, decimals, whole);
    if (by == 0) Refuse(std::string(whole) + ": STEP is 0");
    // The quotient is negative when STEP points away from STOP. The second test catches steps that
    // truncate the quotient to zero, such as 0:1:-5.
    if ((to - from) / by < 0 || (to != from && (to > from) != (by > 0)))
        Refuse(std::string(whole) + ": STEP goes away from STOP");
    // Integer division drops a last partial step, so STOP appears only when the steps land on it.
    // 0:1:0.3 at one place is 0, 10, 3, so the count is 10/3+1 = 4, giving 0.0, 0.3, 0.6 and 0.9.
    const std::int64_t count = (to - from) / by + 1;
    if (count > kMaxValuesPerRange) Refuse(std::string(whole) + ": more than a million values");
    std::vector<std::string> values;
    for (std::int64_t k = 0; k < count; ++k) values.push_back(DecimalText(from + k * by, decimals));
    return values;
}

// Splits at every comma. An empty item is refused, whether it comes from a leading comma, a
// trailing comma or an empty list. Duplicates are kept as given.
std::vector<std::string> ListValues(std::string_view list, std::string_view whole)
{
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view value = list.substr(start, comma - start);
        if (value.empty()) Refuse(std::string(whole) + ": an empty value");
        values.emplace_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

// Maps pipe and slot to the 0 and 1 that TInputTexts holds for InletType; the names must match
// exactly, letter case included.
std::string InletTypeText(const std::string& value, std::string_view whole)
{
    if (value == "0" || value == "pipe") return "0";
    if (value == "1" || value == "slot") return "1";
    Refuse(std::string(whole) + ": InletType is pipe, slot, 0 or 1, not '" + value + "'");
}

// A value the input's own conversion rejects whatever the other inputs are: refused with the flags
// rather than run as a row that can only end in an error. Values it reads but the run refuses or
// faults on (TankDivisions 1001, InletSize 0) stay: their rows are what the study shows.
void RequireReadable(TInputField field, const std::string& value, std::string_view whole)
{
    // Only the two division counts must read as whole numbers; every other field is read as a
    // floating value.
    const bool count = field == TInputField::TankDivisions || field == TInputField::TimeDivisions;
    try {
        if (count) StrToInt(value);
        else StrToFloat(value);
    } catch (const EConvertError&) {
        Refuse(std::string(whole) + ": '" + value + "' is not " + (count ? "a whole number" : "a number"));
    }
}

}  // namespace

// Splits at the first '=' and matches the name in any letter case. VALUES is read as a range when
// it holds any colon, and as a list otherwise. InletType values are rewritten to 0 or 1; other
// values are only checked and keep their typed text, so 2.50 stays 2.50.
TVariation ParseVariation(std::string_view flagValue)
{
    const std::size_t equals = flagValue.find('=');
    if (equals == std::string_view::npos) Refuse(std::string(flagValue) + ": expected NAME=VALUES");
    const std::string_view name = flagValue.substr(0, equals), values = flagValue.substr(equals + 1);
    const std::optional<TInputField> field = InputFieldNamed(name);
    if (!field) Refuse(std::string(flagValue) + ": no input is named '" + std::string(name) + "'");

    TVariation variation{*field, {}};
    const bool range = values.find(':') != std::string_view::npos;
    if (range && *field == TInputField::InletType) Refuse(std::string(flagValue) + ": InletType takes a list");
    variation.Values = range ? RangeValues(values, flagValue) : ListValues(values, flagValue);
    if (*field == TInputField::InletType)
        for (std::string& value : variation.Values) value = InletTypeText(value, flagValue);
    else
        for (const std::string& value : variation.Values) RequireReadable(*field, value, flagValue);
    return variation;
}

// Both numbers must be whole int64 texts with nothing after them. from_chars takes no '+' sign, so
// +1/2 is refused, and a negative number fails the bounds test.
TShard ParseShard(std::string_view flagValue)
{
    const std::size_t slash = flagValue.find('/');
    TShard shard;
    const auto number = [](std::string_view text, std::int64_t& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    };
    if (slash == std::string_view::npos || !number(flagValue.substr(0, slash), shard.Index) ||
        !number(flagValue.substr(slash + 1), shard.Count) || shard.Count < 1 || shard.Index < 1 ||
        shard.Index > shard.Count)
        throw EStudyUsage("--shard " + std::string(flagValue) + ": expected K/N with 1 <= K <= N");
    return shard;
}

TCaseGrid::TCaseGrid(TInputTexts base, std::vector<TVariation> variations)
    : base_(std::move(base)), variations_(std::move(variations))
{
}

// The product of the variations' sizes: 3 and 4 values give 12 cases. With no variation the count
// is 1, the base case alone.
std::int64_t TCaseGrid::CaseCount() const
{
    std::int64_t count = 1;
    for (const TVariation& variation : variations_) count *= static_cast<std::int64_t>(variation.Values.size());
    return count;
}

// Reads caseNumber - 1 as a mixed-radix number whose lowest digit is the last variation;
// caseNumber must lie in 1 to CaseCount(). With sizes 3 and 4, case 6 gives rest 5. The last index
// is 5 % 4 = 1, leaving rest 1, and the first index is 1 % 3 = 1.
std::vector<std::string> TCaseGrid::VariedValues(std::int64_t caseNumber) const
{
    std::vector<std::string> values(variations_.size());
    std::int64_t rest = caseNumber - 1;
    for (std::size_t v = variations_.size(); v-- > 0;) {
        const auto size = static_cast<std::int64_t>(variations_[v].Values.size());
        values[v] = variations_[v].Values[rest % size];
        rest /= size;
    }
    return values;
}

// Copies the base texts and overwrites each varied field with that case's value; every other field
// keeps the base text.
TInputTexts TCaseGrid::CaseInputs(std::int64_t caseNumber) const
{
    TInputTexts inputs = base_;
    const std::vector<std::string> values = VariedValues(caseNumber);
    for (std::size_t v = 0; v < variations_.size(); ++v) TextOf(inputs, variations_[v].Field) = values[v];
    return inputs;
}

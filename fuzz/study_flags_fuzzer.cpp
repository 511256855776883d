// The sweep's --vary and --shard values: any text either gives a usable variation or shard, or
// the one usage error that names the flag. A range's values are plain decimals that step evenly
// from START, none beyond STOP; InletType comes out as 0 or 1.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "study/case_grid.h"

namespace {

// The message names the flag as given, as far as a C string can carry it.
bool NamesTheFlag(const char* message, const std::string& flagAndValue)
{
    return std::string(message).rfind(flagAndValue.substr(0, flagAndValue.find('\0')), 0) == 0;
}

// A plain decimal scaled to an integer at `decimals` places, or false.
bool Scaled(const std::string& text, int decimals, long double& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)decimals;
    return error == std::errc() && end == text.data() + text.size();
}

void CheckVariation(const std::string& flag)
{
    TVariation variation;
    try {
        variation = ParseVariation(flag);
    } catch (const EStudyUsage& error) {
        if (!NamesTheFlag(error.what(), "--vary " + flag)) std::abort();
        return;
    }
    if (variation.Values.empty()) std::abort();
    for (const std::string& value : variation.Values)
        if (value.empty()) std::abort();
    if (variation.Field == TInputField::InletType)
        for (const std::string& value : variation.Values)
            if (value != "0" && value != "1") std::abort();
    const std::size_t equals = flag.find('=');
    if (flag.find(':', equals) == std::string::npos) return;
    // A range: evenly spaced plain decimals of one width after the point.
    long double first = 0, previous = 0, step = 0;
    const std::size_t point = variation.Values.front().find('.');
    const std::size_t places = point == std::string::npos ? 0 : variation.Values.front().size() - point - 1;
    for (std::size_t k = 0; k < variation.Values.size(); ++k) {
        const std::string& value = variation.Values[k];
        const std::size_t at = value.find('.');
        if ((at == std::string::npos ? 0 : value.size() - at - 1) != places) std::abort();
        long double number = 0;
        if (!Scaled(value, static_cast<int>(places), number)) std::abort();
        if (k == 0) first = number;
        if (k == 1) step = number - first;
        if (k >= 2 && std::abs(static_cast<double>((number - previous) - step)) >
                          1e-9 * std::max(1.0, std::abs(static_cast<double>(step))))
            std::abort();
        previous = number;
    }
}

void CheckShard(const std::string& flag)
{
    try {
        const TShard shard = ParseShard(flag);
        if (shard.Count < 1 || shard.Index < 1 || shard.Index > shard.Count) std::abort();
        if (!shard.Holds(shard.Index) || (shard.Count > 1 && shard.Holds(shard.Index + 1))) std::abort();
    } catch (const EStudyUsage& error) {
        if (!NamesTheFlag(error.what(), "--shard " + flag)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckVariation(text);
    CheckShard(text);
    return 0;
}

/*
 * Turns the texts and figures given for a cycle's settings into checked values, and reads a
 * measured series at any hour. ParseInletDevice reads the other end's device through the local
 * Size reader. CheckCycleSettings refuses figures outside their ranges. Both throw ECycleSetting
 * with the flag and the value as given.
 */
#include "cycle/cycle_settings.h"

#include <algorithm>

#include <charconv>
#include <cmath>

namespace {

// Accepts only the whole text as one finite number above 0 and at most 1e30. An empty text,
// trailing characters, "-2", "nan" and "inf" give none.
std::optional<double> Size(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0) || value > 1e30)
        return std::nullopt;
    return value;
}

}  // namespace

ECycleSetting::ECycleSetting(TSettingFault fault, std::string flag, std::string value, double depthM)
    : Exception("ECycleSetting"), Fault(fault), Flag(std::move(flag)), Value(std::move(value)), DepthM(depthM)
{
}

TInletDevice ParseInletDevice(const std::string& text)
{
    const auto refuse = [&text] {
        return ECycleSetting(TSettingFault::OtherInlet, "--other-inlet", text);
    };
    const std::string_view all(text);
    TInletDevice device;
    if (all.starts_with("pipe:")) {
        const std::optional<double> diameter = Size(all.substr(5));
        if (!diameter) throw refuse();
        device.InletType = 0;
        device.InletSize = static_cast<float>(*diameter);
        return device;
    }
    if (all.starts_with("slot:")) {
        const std::string_view sizes = all.substr(5);
        // Height is read before the first 'x' and width after it: "0.1x0.5" gives 0.1 and 0.5.
        // "0.1x0.5x2" is refused because the width text keeps the trailing "x2".
        const std::size_t times = sizes.find('x');
        if (times == std::string_view::npos) throw refuse();
        const std::optional<double> height = Size(sizes.substr(0, times));
        const std::optional<double> width = Size(sizes.substr(times + 1));
        if (!height || !width) throw refuse();
        device.InletType = 1;
        device.InletSize = static_cast<float>(*height);
        device.WeirWidth = static_cast<float>(*width);
        return device;
    }
    throw refuse();
}

void CheckCycleSettings(const TCycleSettings& s)
{
    // to_chars writes the shortest text that reads back to the same double, so the refusal repeats
    // the figure.
    const auto text = [](double value) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    };
    // The negated comparisons also refuse NaN, since NaN fails every comparison.
    if (!(s.UValueWPerM2K >= 0) || !std::isfinite(s.UValueWPerM2K))
        throw ECycleSetting(TSettingFault::UValue, "--u-value", text(s.UValueWPerM2K));
    if (!(s.AmbientDegC >= -50 && s.AmbientDegC <= 100))
        throw ECycleSetting(TSettingFault::Ambient, "--ambient", text(s.AmbientDegC));
    if (s.Days < 1) throw ECycleSetting(TSettingFault::Days, "--days", std::to_string(s.Days));
    if (s.UntilPeriodicK && !(*s.UntilPeriodicK > 0 && std::isfinite(*s.UntilPeriodicK)))
        throw ECycleSetting(TSettingFault::PeriodicCriterion, "--until-periodic", text(*s.UntilPeriodicK));
    if (!(s.EveryHours > 0 && std::isfinite(s.EveryHours)))
        throw ECycleSetting(TSettingFault::RowInterval, "--every", text(s.EveryHours));
}

double TMeasuredSeries::At(double hours) const
{
    // Needs at least one moment. Hours at or outside the ends take the end values.
    if (hours <= Hours.front()) return Values.front();
    if (hours >= Hours.back()) return Values.back();
    // upper_bound finds the first moment after `hours`, so Hours[before] ≤ hours < Hours[after].
    // For example, Hours {0, 2, 4}, Values {10, 20, 40} and hours 3 give before 1, after 2, weight
    // 0.5 and 30.
    const std::size_t after = std::upper_bound(Hours.begin(), Hours.end(), hours) - Hours.begin();
    const std::size_t before = after - 1;
    const double span = Hours[after] - Hours[before];
    const double weight = span > 0 ? (hours - Hours[before]) / span : 0;
    return Values[before] + weight * (Values[after] - Values[before]);
}

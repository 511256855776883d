#include "cycle/start_profile.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string MessageOf(int line, int cell, const std::string& text, const std::string& accepted, const char* what)
{
    std::string message = "line " + std::to_string(line);
    if (cell > 0) message += ", column " + std::to_string(cell);
    message += ": ";
    if (!text.empty()) message += "\"" + text + "\": ";
    return message + what + "; accepted: " + accepted;
}

const char* Describe(TStartFault fault)
{
    switch (fault) {
    case TStartFault::HeightOutsideWater: return "a height outside the water";
    case TStartFault::DoesNotSpanTheTank: return "the readings do not span the tank";
    case TStartFault::TemperatureOutOfRange: return "a temperature outside 0 … 100 °C";
    }
    return "";
}

std::string Metres(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

EStartProfile::EStartProfile(TStartFault fault, int line, int cell, std::string text, std::string accepted)
    : Exception(MessageOf(line, cell, text, accepted, Describe(fault))),
      Fault(fault),
      Line(line),
      Cell(cell),
      Text(std::move(text)),
      Accepted(std::move(accepted))
{
}

TStartProfile StartProfileOf(const TMeasurements& m, double depth)
{
    for (const TSensor& sensor : m.Sensors)
        if (!(sensor.Height >= 0 && sensor.Height <= depth))
            throw EStartProfile(TStartFault::HeightOutsideWater, 1, sensor.Column, sensor.Label,
                                "a height from 0 to the water depth, " + Metres(depth) + " m");
    double latest = m.Readings.front().TimeHours;
    for (const TReading& reading : m.Readings) latest = std::max(latest, reading.TimeHours);
    // Of several rows at the latest time, the last one in the file.
    int line = 0;
    for (const TReading& reading : m.Readings)
        if (reading.TimeHours == latest) line = reading.Line;

    std::vector<std::pair<double, double>> points;
    for (const TReading& reading : m.Readings) {
        if (reading.Line != line) continue;
        const TSensor& sensor = m.Sensors[reading.Sensor];
        if (!(reading.Temperature >= 0 && reading.Temperature <= 100)) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", reading.Temperature);
            throw EStartProfile(TStartFault::TemperatureOutOfRange, line, sensor.Column, text, "a temperature from 0 to 100 °C");
        }
        points.emplace_back(sensor.Height, reading.Temperature);
    }
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double gap = kStartSpanGap * depth;
    if (points.empty() || points.front().first > gap || points.back().first < depth - gap)
        throw EStartProfile(TStartFault::DoesNotSpanTheTank, line, 0, {},
                            "readings at or below " + Metres(gap) + " m and at or above " + Metres(depth - gap) + " m");
    TStartProfile profile;
    for (const auto& [height, temperature] : points) {
        profile.HeightsM.push_back(height);
        profile.TemperaturesDegC.push_back(temperature);
    }
    return profile;
}

std::vector<double> TemperaturesAt(const TStartProfile& profile, const std::vector<double>& heights)
{
    const std::vector<double>& h = profile.HeightsM;
    const std::vector<double>& t = profile.TemperaturesDegC;
    std::vector<double> temperatures;
    temperatures.reserve(heights.size());
    for (const double height : heights) {
        if (height <= h.front()) {
            temperatures.push_back(t.front());
            continue;
        }
        if (height >= h.back()) {
            temperatures.push_back(t.back());
            continue;
        }
        const std::size_t above = std::upper_bound(h.begin(), h.end(), height) - h.begin();
        const std::size_t below = above - 1;
        const double span = h[above] - h[below];
        const double weight = span > 0 ? (height - h[below]) / span : 0;
        temperatures.push_back(t[below] + weight * (t[above] - t[below]));
    }
    return temperatures;
}

/*
 * Picks one row of a measurement file as the starting profile and samples it at the model's
 * heights. StartProfileOf and FirstRowProfileOf first check every sensor height against the water
 * depth, then pick a row by time. ProfileOfRow gathers that row's readings, sorts them by height
 * and checks that they reach near both the floor and the surface. TemperaturesAt then interpolates
 * the result at any heights.
 */
#include "cycle/start_profile.h"

#include <algorithm>
#include <cstdio>

EStartProfile::EStartProfile(TStartFault fault, int line, int cell, std::string text, double waterDepthM)
    : Exception("EStartProfile"), Fault(fault), Line(line), Cell(cell), Text(std::move(text)), WaterDepthM(waterDepthM)
{
}

namespace {

// The profile of the file's row on `line`.
TStartProfile ProfileOfRow(const TMeasurements& m, double depth, int line)
{
    std::vector<std::pair<double, double>> points;
    for (const TReading& reading : m.Readings) {
        // Readings of every row share one list; only those on this line are kept.
        if (reading.Line != line) continue;
        const TSensor& sensor = m.Sensors[reading.Sensor];
        // The test is negated so NaN is rejected too.
        if (!(reading.Temperature >= 0 && reading.Temperature <= 100)) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", reading.Temperature);
            throw EStartProfile(TStartFault::TemperatureOutOfRange, line, sensor.Column, text, depth);
        }
        points.emplace_back(sensor.Height, reading.Temperature);
    }
    // The sort is stable, so two sensors at one height keep the order of their readings.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double gap = kStartSpanGap * depth;
    // With 3 m of water the gap is 0.3 m, so a lowest reading at 0.4 m or a highest at 2.6 m
    // rejects the row. A row with no readings is rejected too.
    if (points.empty() || points.front().first > gap || points.back().first < depth - gap)
        throw EStartProfile(TStartFault::DoesNotSpanTheTank, line, 0, {}, depth);
    TStartProfile profile;
    for (const auto& [height, temperature] : points) {
        profile.HeightsM.push_back(height);
        profile.TemperaturesDegC.push_back(temperature);
    }
    return profile;
}

void CheckHeights(const TMeasurements& m, double depth)
{
    for (const TSensor& sensor : m.Sensors)
        if (!(sensor.Height >= 0 && sensor.Height <= depth))
            throw EStartProfile(TStartFault::HeightOutsideWater, 1, sensor.Column, sensor.Label, depth);
}

}  // namespace

TStartProfile StartProfileOf(const TMeasurements& m, double depth)
{
    CheckHeights(m, depth);
    // Readings must not be empty, since the first one is read before any loop.
    double latest = m.Readings.front().TimeHours;
    for (const TReading& reading : m.Readings) latest = std::max(latest, reading.TimeHours);
    // Of several rows at the latest time, the last one in the file.
    int line = 0;
    // There is no break, so the last reading at the latest time wins, in the order of Readings.
    for (const TReading& reading : m.Readings)
        if (reading.TimeHours == latest) line = reading.Line;
    return ProfileOfRow(m, depth, line);
}

TStartProfile FirstRowProfileOf(const TMeasurements& m, double depth)
{
    CheckHeights(m, depth);
    double earliest = m.Readings.front().TimeHours;
    for (const TReading& reading : m.Readings) earliest = std::min(earliest, reading.TimeHours);
    // Of several rows at the earliest time, the first one in the file.
    int line = 0;
    for (const TReading& reading : m.Readings)
        if (reading.TimeHours == earliest) {
            line = reading.Line;
            break;
        }
    return ProfileOfRow(m, depth, line);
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
        // Heights here lie strictly inside the readings, so upper_bound finds one reading above
        // and one at or below. For readings at 0, 1 and 2 m of 20, 30 and 50 °C, a height of 1.5 m
        // gives above = 2 and weight 0.5, which yields 40 °C.
        const std::size_t above = std::upper_bound(h.begin(), h.end(), height) - h.begin();
        const std::size_t below = above - 1;
        const double span = h[above] - h[below];
        const double weight = span > 0 ? (height - h[below]) / span : 0;
        temperatures.push_back(t[below] + weight * (t[above] - t[below]));
    }
    return temperatures;
}

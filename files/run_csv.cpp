#include "files/run_csv.h"

#include <charconv>
#include <cstdint>

#include "files/atomic_text_file.h"

namespace {

// Round-trip digits; plain decimals down to 0.0001, an exponent below that.
template <typename Number>
std::string Shortest(Number value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return std::string(buffer, result.ptr);
}

// A single-precision input as the decimal its user typed (3.6, not 3.5999999), for the
// arithmetic of heights and temperatures.
double AsTyped(float value)
{
    const std::string text = Shortest(value);
    double typed = 0;
    std::from_chars(text.data(), text.data() + text.size(), typed);
    return typed;
}

std::string Row(std::initializer_list<std::string> cells)
{
    std::string row;
    for (const std::string& cell : cells) {
        if (!row.empty()) row += ',';
        row += cell;
    }
    return row + "\r\n";
}

bool InletAtTop(const TTankParameters& params) { return params.InletTemp > params.InitialTemp; }

// Entry i lies i spacings below the inlet end, as the chart draws it.
double EntryHeight(const TTankParameters& params, int entry)
{
    const double depth = AsTyped(params.WaterDepth);
    const int spacingsFromInlet = entry;
    const int spacingsFromBottom = InletAtTop(params) ? params.TankDivisions - spacingsFromInlet : spacingsFromInlet;
    return depth * spacingsFromBottom / params.TankDivisions;
}

std::string Temperature(const TTankParameters& params, float theta)
{
    const double initial = AsTyped(params.InitialTemp);
    return Shortest(initial + double(theta) * (AsTyped(params.InletTemp) - initial));
}

bool LimitPassed(const TFinishedRun& run) { return run.Tally.LimitStep > 0; }

}  // namespace

std::string ProfilesCsv(const TFinishedRun& run)
{
    const TTankParameters& params = run.Parameters;
    std::string csv = Row({"node", "height_m", "T_t0.2_degC", "T_t0.4_degC", "T_t0.6_degC", "T_t0.8_degC",
                           "T_t1.0_degC", "T_limit_degC"});
    if (params.TankDivisions < 1 || params.TankDivisions > kMaxTankDivisions) return csv;
    for (int i = 0; i <= params.TankDivisions; ++i) {
        std::string row = std::to_string(i) + ',' + Shortest(EntryHeight(params, i));
        for (int r = 0; r < kSnapshotRows; ++r) {
            row += ',';
            if (r < run.Tally.SnapshotsStored) row += Temperature(params, run.Results.Snapshots[r][i]);
        }
        row += ',';
        if (LimitPassed(run)) row += Temperature(params, run.Results.LimitProfile[i]);
        csv += row + "\r\n";
    }
    return csv;
}

std::string FiguresCsv(const TFinishedRun& run)
{
    const TTankParameters& p = run.Parameters;
    const TTankResults& r = run.Results;
    const bool pipe = p.InletType == 0;
    const bool passed = LimitPassed(run);
    const std::string limitHours = passed ? Shortest(LimitHours(p, run.Tally.LimitStep)) : "";
    const auto ifPassed = [passed](float figure) { return passed ? Shortest(figure) : std::string(); };

    return Row({"inlet_type", "tank_divisions", "time_divisions", "initial_temp_degC", "inlet_temp_degC",
                "limit_temp_degC", "flow_rate_m3_per_h", "tank_volume_m3", "water_depth_m", "inlet_size_m",
                "weir_width_m", "diffusivity_m2_per_h", "Ar_in", "K", "DepthRatio", "LimitTheta", "Qs",
                "Eta1", "Eta2", "limit_step", "limit_time_h"}) +
           Row({pipe ? "pipe" : "slot", std::to_string(p.TankDivisions), std::to_string(p.TimeDivisions),
                Shortest(p.InitialTemp), Shortest(p.InletTemp), Shortest(p.LimitTemp), Shortest(p.FlowRate),
                Shortest(p.TankVolume), Shortest(p.WaterDepth), Shortest(p.InletSize),
                pipe ? "" : Shortest(p.WeirWidth), Shortest(p.Diffusivity), Shortest(r.Ar_in), Shortest(r.K),
                Shortest(r.DepthRatio), Shortest(r.LimitTheta), ifPassed(r.Qs), ifPassed(r.Eta1),
                Shortest(r.Eta2), passed ? std::to_string(run.Tally.LimitStep) : "", limitHours});
}

double LimitHours(const TTankParameters& params, std::int32_t limitStep)
{
    return double(limitStep) / params.TimeDivisions * AsTyped(params.TankVolume) / AsTyped(params.FlowRate);
}

std::filesystem::path FiguresCsvPath(const std::filesystem::path& profilesFile)
{
    std::filesystem::path figures = profilesFile;
    figures.replace_filename(profilesFile.stem().string() + "_figures" + profilesFile.extension().string());
    return figures;
}

bool WriteRunCsv(const std::filesystem::path& profilesFile, const TFinishedRun& run)
{
    return ReplaceTextFile(profilesFile, ProfilesCsv(run), nullptr) &&
           ReplaceTextFile(FiguresCsvPath(profilesFile), FiguresCsv(run), nullptr);
}

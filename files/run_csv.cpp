/*
 * Builds a finished run's two CSV tables and writes them. Heights, temperatures and hours are
 * computed in double from inputs read back as typed, and every number goes through RoundTripText.
 * WriteRunCsv writes the profiles file before the figures file.
 */
#include "files/run_csv.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "files/atomic_text_file.h"
#include "files/printf_text.h"
#include "model/engineering_figures.h"
#include "model/records/input_fields.h"

namespace {

// A single-precision input as the decimal its user typed (3.6, not 3.5999999), for the
// arithmetic of heights and temperatures.
double AsTyped(float value)
{
    // Example: 3.6f holds 3.5999999046; its shortest round-trip text is "3.6", which parses to the
    // double nearest 3.6.
    const std::string text = RoundTripText(value);
    double typed = 0;
    std::from_chars(text.data(), text.data() + text.size(), typed);
    return typed;
}

// Cells go in unquoted, joined by commas; an empty list gives a bare line end.
std::string Row(const std::vector<std::string>& cells)
{
    std::string row;
    for (const std::string& cell : cells) {
        if (!row.empty()) row += ',';
        row += cell;
    }
    return row + "\r\n";
}

bool InletAtTop(const TTankParameters& params) { return params.InletTemp > params.InitialTemp; }

}  // namespace

double EntryHeight(const TTankParameters& params, int entry)
{
    const double depth = AsTyped(params.WaterDepth);
    const int spacingsFromInlet = entry;
    // With the inlet at the top, entries count down from the top: 10 divisions, entry 3 and depth
    // 2 give 7 spacings and a height of 1.4; with the inlet at the bottom they give 0.6.
    const int spacingsFromBottom = InletAtTop(params) ? params.TankDivisions - spacingsFromInlet : spacingsFromInlet;
    return depth * spacingsFromBottom / params.TankDivisions;
}

double EntryTemperature(const TTankParameters& params, float theta)
{
    const double initial = AsTyped(params.InitialTemp);
    // θ 0 gives the initial temperature and θ 1 the inlet's: with 20 and 60, θ 0.5 gives 40.
    return initial + double(theta) * (AsTyped(params.InletTemp) - initial);
}

namespace {

std::string Temperature(const TTankParameters& params, float theta)
{
    return RoundTripText(EntryTemperature(params, theta));
}

bool LimitPassed(const TFinishedRun& run) { return run.Tally.LimitStep > 0; }

}  // namespace

std::string ProfilesCsv(const TFinishedRun& run)
{
    const TTankParameters& params = run.Parameters;
    std::string csv = Row({"node", "height_m", "T_t0.2_degC", "T_t0.4_degC", "T_t0.6_degC", "T_t0.8_degC",
                           "T_t1.0_degC", "T_limit_degC"});
    // Outside 1 to kMaxTankDivisions the table keeps only its header row.
    if (params.TankDivisions < 1 || params.TankDivisions > kMaxTankDivisions) return csv;
    for (int i = 0; i <= params.TankDivisions; ++i) {
        std::string row = std::to_string(i) + ',' + RoundTripText(EntryHeight(params, i));
        for (int r = 0; r < kSnapshotRows; ++r) {
            row += ',';
            // Snapshots this run did not store leave empty cells, so every row keeps eight
            // columns.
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
    const bool passed = LimitPassed(run);
    const auto ifPassed = [passed](float figure) { return passed ? RoundTripText(figure) : std::string(); };

    std::vector<std::string> names;
    std::vector<std::string> cells;
    // Input columns come first, in kInputFields order.
    for (TInputField field : kInputFields) {
        names.emplace_back(InputFieldName(field));
        cells.push_back(InputTableText(p, field));
    }
    names.insert(names.end(), {"Ar_in", "K", "DepthRatio", "LimitTheta", "Qs", "Eta1", "Eta2", "limit_step", "limit_time_h"});
    // Qs, Eta1, the limit step and its hours stay empty when the limit was never passed; the other
    // figures are written either way.
    cells.insert(cells.end(), {RoundTripText(r.Ar_in), RoundTripText(r.K), RoundTripText(r.DepthRatio),
                               RoundTripText(r.LimitTheta), ifPassed(r.Qs), ifPassed(r.Eta1), RoundTripText(r.Eta2),
                               passed ? std::to_string(run.Tally.LimitStep) : "",
                               passed ? RoundTripText(LimitHours(p, run.Tally.LimitStep)) : ""});
    // The same figures as heat, and the ρ and c the heat rests on (model/engineering_figures.h).
    const TEngineeringFigures e = EngineeringFigures(run);
    names.insert(names.end(), {"Qs_kWh", "Eta1_kWh", "Eta2_kWh", "full_charge_kWh", "density_kg_per_m3",
                               "specific_heat_J_per_kgK"});
    cells.insert(cells.end(), {passed ? RoundTripText(e.HeatInToLimitKWh) : "", passed ? RoundTripText(e.StoredAtLimitKWh) : "",
                               RoundTripText(e.StoredAtEndKWh), RoundTripText(e.FullChargeKWh), RoundTripText(e.DensityKgPerM3),
                               RoundTripText(e.SpecificHeatJPerKgK)});
    return Row(names) + Row(cells);
}

double LimitHours(const TTankParameters& params, std::int32_t limitStep)
{
    // Example: step 50 of 100 time divisions, volume 0.3 and flow rate 0.15 give 0.5 × 2 = 1 hour.
    return double(limitStep) / params.TimeDivisions * AsTyped(params.TankVolume) / AsTyped(params.FlowRate);
}

std::filesystem::path FiguresCsvPath(const std::filesystem::path& profilesFile)
{
    std::filesystem::path figures = profilesFile;
    // Only the last extension moves: archive.tar.gz gives archive.tar_figures.gz, and a name
    // without an extension just gains _figures.
    figures.replace_filename(profilesFile.stem().string() + "_figures" + profilesFile.extension().string());
    return figures;
}

bool WriteRunCsv(const std::filesystem::path& profilesFile, const TFinishedRun& run)
{
    // The figures file is tried only after the profiles file was written; no memo receives a
    // failure.
    return ReplaceTextFile(profilesFile, ProfilesCsv(run), nullptr) &&
           ReplaceTextFile(FiguresCsvPath(profilesFile), FiguresCsv(run), nullptr);
}

/*
 * Turns a cycle's tallies and samples into text. Numbers go through snprintf in fixed or
 * significant form, or through to_chars in shortest form. `key: value` lines are grouped into
 * header, phase and day blocks, each ending in a blank line. The two tables grow by one CR LF row
 * per accepted sample. Heats arrive as fractions of a full charge and become kWh only here, when
 * they are multiplied by the full charge.
 */
#include "cycle/cycle_outputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    // -0.0004 with 3 decimals prints "-0.000": no digit 1 to 9 and a leading minus, so the sign is
    // dropped and "0.000" is returned.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // No "-0.000": a value that rounds to zero is zero.
    if (std::string_view(text).find_first_of("123456789") == std::string_view::npos && text[0] == '-')
        return std::string(text + 1);
    return text;
}

std::string Significant(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

std::string Shortest(double value)
{
    char text[32];
    // Without a format, to_chars writes the shortest text that reads back to the same double.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string Line(const char* key, const std::string& value) { return std::string(key) + ": " + value + "\n"; }

// A fraction of 0.25 with a full charge of 40 kWh prints "10.000".
std::string Kwh(double fraction, double fullChargeKWh) { return Fixed(fraction * fullChargeKWh, 3); }

std::string HeatLines(const THeatTally& heat, double full)
{
    return Line("heat_in_kWh", Kwh(heat.In, full)) + Line("heat_out_kWh", Kwh(heat.Out, full)) +
           Line("usable_heat_kWh", Kwh(heat.Usable, full)) + Line("losses_kWh", Kwh(heat.Losses, full)) +
           Line("stored_end_kWh", Kwh(heat.StoredEnd, full)) +
           Line("heat_balance_residual_kWh", Kwh(heat.Residual(), full)) +
           Line("heat_balance_residual_of_full_charge", Significant(heat.Residual(), 3));
}

}  // namespace

std::string PhaseVerdict(const TPhaseTally& phase)
{
    std::vector<std::string> notes;
    // Notes keep this fixed order. With a Peclet warning and two substeps the verdict reads
    // "caution (oscillations likely near steep fronts; shorter step: 1/2 of the cycle's)", the
    // word before the bracket coming from SeverityName.
    if (phase.StillGrows) notes.push_back("waves grow even at 1/" + std::to_string(phase.Substeps) + " of the step");
    if (phase.PecletAboveLimit) notes.push_back("oscillations likely near steep fronts");
    if (phase.OutsideMixingLaw) notes.push_back("outside the mixing law");
    if (phase.Adjustments > 0) notes.push_back(std::to_string(phase.Adjustments) + " convective adjustments");
    if (phase.Substeps > 1) notes.push_back("shorter step: 1/" + std::to_string(phase.Substeps) + " of the cycle's");
    std::string verdict = SeverityName(phase.Severity);
    if (notes.empty()) return verdict;
    verdict += " (";
    for (std::size_t i = 0; i < notes.size(); ++i) verdict += (i ? "; " : "") + notes[i];
    return verdict + ")";
}

std::string CycleHeaderLines(const TCycleCase& c, const TCycleSettings& settings, double full)
{
    std::string text;
    text += Line("tank_divisions", std::to_string(c.Tank.TankDivisions));
    text += Line("time_divisions", std::to_string(c.Tank.TimeDivisions));
    text += Line("step_s", Significant(c.StepHours * 3600, 6));
    text += Line("top", c.InletEndOnTop ? "inlet end" : "other end");
    // InletType 0 prints as a pipe with its size; any other type prints as a slot, size x weir
    // width.
    text += Line("other_inlet", c.OtherInlet.InletType == 0 ? "pipe:" + Significant(c.OtherInlet.InletSize, 6)
                                                            : "slot:" + Significant(c.OtherInlet.InletSize, 6) + "x" +
                                                                  Significant(c.OtherInlet.WeirWidth, 6));
    text += Line("u_value_W_per_m2K", Significant(settings.UValueWPerM2K, 6));
    text += Line("ambient_degC", Significant(settings.AmbientDegC, 6));
    text += Line("full_charge_kWh", Fixed(full, 3));
    return text + "\n";
}

std::string PhaseLines(const TPhaseTally& p, double full)
{
    std::string text;
    text += Line("phase", std::to_string(p.Phase));
    text += Line("day", std::to_string(p.Day));
    text += Line("direction", DirectionName(p.Direction));
    text += Line("start_h", Fixed(p.StartHours, 4));
    text += Line("end_h", Fixed(p.EndHours, 4));
    // The count of stepper calls is cycle steps times substeps, so 50 steps at 1/4 print 200.
    text += Line("steps", std::to_string(p.Steps * p.Substeps));
    text += HeatLines(p.Heat, full);
    if (p.HasOutlet) {
        text += Line("outlet_first_degC", Fixed(p.OutletFirstDegC, 3));
        text += Line("outlet_last_degC", Fixed(p.OutletLastDegC, 3));
    }
    if (p.MixingLaw) {
        text += Line("Ar", Significant(p.Ar, 6));
        text += Line("mixing_depth_m", Fixed(p.MixingDepthFirstM, 4));
        text += Line("mixing_depth_end_m", Fixed(p.MixingDepthLastM, 4));
    }
    text += Line("courant", Significant(p.Courant, 3));
    text += Line("diffusion_number", Significant(p.DiffusionNumber, 3));
    // An idle phase moves no water, so it shows no cell Peclet line.
    if (p.Direction != TDirection::Idle) text += Line("cell_peclet", Significant(p.CellPeclet, 3));
    text += Line("verdict", PhaseVerdict(p));
    return text + "\n";
}

std::string DayLines(const TDayTally& day, double full)
{
    std::string text;
    text += Line("day_total", std::to_string(day.Day));
    text += Line("end_h", Fixed(day.EndHours, 4));
    text += HeatLines(day.Heat, full);
    // The runner sets EndChangeK only from day 2 on; a negative value leaves the line out.
    if (day.EndChangeK >= 0) text += Line("end_change_K", Significant(day.EndChangeK, 3));
    return text + "\n";
}

std::string PeriodicLine(const TCycleResult& result, double criterionK)
{
    // The runner stops right after pushing the day that met the criterion, so the count of days is
    // that day's number.
    if (result.Periodic)
        return Line("periodic_after_days", std::to_string(result.Days.size()));
    return Line("periodic_after_days", "not within " + std::to_string(result.Days.size()) + " (criterion " +
                                           Significant(criterionK, 3) + " K)");
}

TProfileTable::TProfileTable(const std::vector<double>& heights)
{
    columnNodes_.resize(heights.size());
    std::iota(columnNodes_.begin(), columnNodes_.end(), 0);
    // Columns ascend by height, so the floor comes first: with the inlet end on top and four
    // divisions, nodes 4, 3, 2, 1, 0 head the columns. The stable sort keeps node order among
    // equal heights.
    std::stable_sort(columnNodes_.begin(), columnNodes_.end(), [&](int a, int b) { return heights[a] < heights[b]; });
    text_ = "time_h";
    for (const int node : columnNodes_) text_ += "," + Shortest(heights[node]);
    text_ += "\r\n";
}

void TProfileTable::Add(const TCycleSample& sample)
{
    // lastHours_ starts at −1, so the first sample always makes a row. Of two samples at one
    // moment only the first is written, which is the ending phase's profile.
    if (sample.TimeHours == lastHours_) return;
    lastHours_ = sample.TimeHours;
    text_ += Fixed(sample.TimeHours, 4);
    for (const int node : columnNodes_) text_ += "," + Fixed((*sample.TemperaturesDegC)[node], 4);
    text_ += "\r\n";
}

TOutletTable::TOutletTable() : text_("time_h,outlet_degC,flow_m3_per_h,direction\r\n") {}

void TOutletTable::Add(const TCycleSample& sample)
{
    // Idle samples carry no outlet, which leaves an empty field between the commas so every row
    // keeps four columns.
    text_ += Fixed(sample.TimeHours, 4) + "," + (sample.HasOutlet ? Fixed(sample.OutletDegC, 4) : "") + "," +
             Shortest(sample.FlowM3PerH) + "," + DirectionName(sample.Direction) + "\r\n";
}

/*
 * Turns a comparison of a model run with measurements into "key: value" lines, each appended
 * through the local `line` lambda. The case's inlet, grid and diffusivity come first, then each
 * left-out item, then a block per sensor with readings, and finally the overall RMSE and the
 * outlet's breakthrough. A blank line closes the header and each sensor block. Figures go through
 * FigureText with 4, and a missing arrival prints "none".
 */
#include "wording/comparison_report_wording.h"

#include "model/records/input_fields.h"
#include "wording/figure_text.h"
#include "wording/fit_fault_wording.h"

namespace {

std::string ComparisonFigures(double value) { return FigureText(value, 4); }

std::string HoursText(const std::optional<double>& hours) { return hours ? ComparisonFigures(*hours) : "none"; }

// Modelled − measured arrival in minutes, or "none" when either never arrives.
std::string ArrivalErrorText(const std::optional<double>& measured, const std::optional<double>& modelled)
{
    if (!measured || !modelled) return "none";
    // Positive means the model arrives later. For example, measured 2.0 h and modelled 2.25 h
    // gives 0.25 × 60 = 15 minutes.
    return ComparisonFigures((*modelled - *measured) * 60);
}

}  // namespace

std::string ComparisonReportLines(const TTankParameters& tank, const TSamplingPlan& plan,
                                  const TMeasuredComparison& comparison)
{
    std::string out;
    const auto line = [&out](const std::string& key, const std::string& value) { out += key + ": " + value + "\n"; };
    line("inlet", InputValueText(tank, TInputField::InletType));
    // The grid keys come from InputFieldName, so they read the same as the input names used
    // elsewhere.
    for (TInputField field : {TInputField::TankDivisions, TInputField::TimeDivisions})
        line(std::string(InputFieldName(field)), InputValueText(tank, field));
    line("diffusivity_m2_per_h", ComparisonFigures(comparison.Diffusivity));
    line("midpoint_degC", ComparisonFigures(comparison.MidpointDegC));
    line("readings", std::to_string(comparison.Readings));
    // The left_out key repeats once per left-out item, and only its value is in the user's
    // language.
    for (const TLeftOut& leftOut : plan.LeftOut) line("left_out", LeftOutWords(leftOut, plan).toStdString());
    out += "\n";
    for (const TSensorComparison& sensor : comparison.Sensors) {
        // A sensor with no readings gets no block at all, not even its label.
        if (sensor.Readings == 0) continue;
        line("sensor_m", sensor.Sensor.Label);
        line("column", std::to_string(sensor.Sensor.Column));
        line("readings", std::to_string(sensor.Readings));
        line("rmse_degC", ComparisonFigures(sensor.Rmse));
        line("bias_degC", ComparisonFigures(sensor.Bias));
        line("arrival_measured_h", HoursText(sensor.MeasuredArrivalHours));
        line("arrival_modelled_h", HoursText(sensor.ModelledArrivalHours));
        line("arrival_error_min", ArrivalErrorText(sensor.MeasuredArrivalHours, sensor.ModelledArrivalHours));
        out += "\n";
    }
    // The same rmse_degC key returns here for the whole comparison, after every sensor block.
    line("rmse_degC", ComparisonFigures(comparison.Rmse));
    // The outlet lines appear only when the comparison holds an outlet.
    if (comparison.Outlet) {
        const TOutletComparison& outlet = *comparison.Outlet;
        line("outlet_readings", std::to_string(outlet.Readings));
        line("outlet_rmse_degC", ComparisonFigures(outlet.Rmse));
        line("outlet_bias_degC", ComparisonFigures(outlet.Bias));
        line("breakthrough_measured_h", HoursText(outlet.MeasuredArrivalHours));
        line("breakthrough_modelled_h", HoursText(outlet.ModelledArrivalHours));
        line("breakthrough_error_min", ArrivalErrorText(outlet.MeasuredArrivalHours, outlet.ModelledArrivalHours));
    }
    return out;
}

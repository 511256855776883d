/*
 * Turns a diffusivity fit into the "key: value" report, one line at a time, appended to a single
 * string by a local lambda in a fixed order. Real figures go through FigureText with 4 digits.
 * Keys and edge and grid names are fixed English text. Left-out readings, remedies, findings and
 * the reason a finer grid was not fitted come from the wording helpers or from the "Fit"
 * translation context. Some lines appear only in some cases: further_grid and further_remedy only
 * at a stability limit, and the finer lines only when a finer grid was checked or left unfit.
 */
#include "wording/fit_report_wording.h"

#include <QCoreApplication>

#include "fit/fit_report.h"
#include "model/records/input_fields.h"
#include "wording/diagnosis_wording.h"
#include "wording/figure_text.h"
#include "wording/fit_fault_wording.h"

namespace {

// Every real-valued figure of the report except diffusivity_as_edit passes here, so they all share
// one digit count.
std::string FourFigures(double value) { return FigureText(value, 4); }

// Converts translated text to the report's std::string, which holds UTF-8.
std::string Words(const QString& text) { return text.toStdString(); }

const char* EndName(bool high) { return high ? "high" : "low"; }

// For the two edge cases the text also names the end that was hit. For example, SearchBound with
// AtHighEnd true gives "search bound (high)". The empty string is reached only for an Edge value
// outside the three cases.
std::string EdgeText(const TGridFit& fit)
{
    switch (fit.Edge) {
    case TFitEdge::Inside: return "inside";
    case TFitEdge::SearchBound: return std::string("search bound (") + EndName(fit.AtHighEnd) + ")";
    case TFitEdge::StabilityLimit: return std::string("stability limit (") + EndName(fit.AtHighEnd) + ")";
    }
    return "";
}

// "TankDivisions 200, TimeDivisions 2000": the grid as ts.dat's record names it.
std::string GridText(std::int32_t tankDivisions, std::int32_t timeDivisions)
{
    const auto named = [](TInputField field, std::int32_t divisions) {
        return std::string(InputFieldInfo(field).RecordName) + " " + std::to_string(divisions);
    };
    return named(TInputField::TankDivisions, tankDivisions) + ", " + named(TInputField::TimeDivisions, timeDivisions);
}

std::string SensorName(const TSensor& sensor)
{
    // A sensor with Label "1.5" and Column 3 reads "1.5 m (column 3)"; the label is used as it
    // stands.
    return sensor.Label + " m (column " + std::to_string(sensor.Column) + ")";
}

// An open end is printed as its figure followed by the translated note, so a script reading the
// key still finds the figure first.
std::string IntervalEnd(double diffusivity, bool open)
{
    if (!open) return FourFigures(diffusivity);
    return FourFigures(diffusivity) + " " + Words(QCoreApplication::translate("Fit", "(open: the searched range ends here)"));
}

}  // namespace

std::string FitReportLines(const TTankParameters& tank, const TSamplingPlan& plan, const TDiffusivityFit& fit)
{
    std::string out;
    // Every line ends in '\n', the last one too, so concatenated reports stay line-aligned.
    const auto line = [&out](const std::string& key, const std::string& value) { out += key + ": " + value + "\n"; };
    line("inlet", InputValueText(tank, TInputField::InletType));
    for (TInputField field : {TInputField::TankDivisions, TInputField::TimeDivisions})
        line(std::string(InputFieldName(field)), InputValueText(tank, field));
    line("readings", std::to_string(fit.Readings));
    // One left_out line is written per entry of the plan, so the key may repeat or be missing
    // altogether.
    for (const TLeftOut& leftOut : plan.LeftOut) line("left_out", Words(LeftOutWords(leftOut, plan)));
    line("diffusivity_m2_per_h", FourFigures(fit.Fit.Diffusivity));
    line("interval_95_low_m2_per_h", IntervalEnd(fit.IntervalLow, fit.IntervalLowOpen));
    line("interval_95_high_m2_per_h", IntervalEnd(fit.IntervalHigh, fit.IntervalHighOpen));
    line("rmse_degC", FourFigures(fit.Fit.Rmse));
    // This line expects fit.Sensors to be non-empty and WorstSensor to index into it.
    const TSensorMisfit& worst = fit.Sensors[fit.WorstSensor];
    line("worst_sensor", SensorName(worst.Sensor));
    line("worst_sensor_rmse_degC", FourFigures(worst.Rmse));
    line("worst_sensor_bias_degC", FourFigures(worst.Bias));
    line("stable_range_m2_per_h", FourFigures(fit.Fit.StableLow) + " to " + FourFigures(fit.Fit.StableHigh));
    line("edge", EdgeText(fit.Fit));
    if (fit.Fit.Edge == TFitEdge::StabilityLimit) {
        // A zero further count falls back to the grid the case ran with. For example,
        // FurtherTankDivisions 0 with tank 200 and FurtherTimeDivisions 4000 gives "TankDivisions
        // 200, TimeDivisions 4000".
        line("further_grid", GridText(fit.FurtherTankDivisions != 0 ? fit.FurtherTankDivisions : tank.TankDivisions,
                                      fit.FurtherTimeDivisions != 0 ? fit.FurtherTimeDivisions : tank.TimeDivisions));
        if (fit.FurtherVerdict.Remedy != TRemedy::None) line("further_remedy", Words(RemedyWords(fit.FurtherVerdict)));
    }
    line("verdict", SeverityName(SeverityOf(fit.Verdict.Verdict)));
    line("finding", Words(FindingWords(fit.Verdict.Verdict)));
    line("diffusivity_as_edit", DiffusivityAsEdit(fit.Fit.Diffusivity));
    // A checked finer grid takes precedence over FinerUnfit. When neither applies, no finer_ line
    // is written at all.
    if (fit.FinerChecked) {
        line("finer_grid", GridText(fit.Finer.TankDivisions, fit.Finer.TimeDivisions));
        line("finer_diffusivity_m2_per_h", FourFigures(fit.Finer.Diffusivity));
        line("finer_rmse_degC", FourFigures(fit.Finer.Rmse));
        line("finer_edge", EdgeText(fit.Finer));
    } else if (fit.FinerUnfit) {
        line("finer_grid", Words(QCoreApplication::translate("Fit", "not fitted: %1").arg(UnfitWords(*fit.FinerUnfit))));
    }
    line("model_runs", std::to_string(fit.Evaluations));
    return out;
}

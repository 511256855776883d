// thermocline.fit: the diffusivity of a case fitted to a measured charging test, as `thermocline
// fit` fits it, from the case held in memory and the measurements as a file or as their text.
#include <optional>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "fit/fit_report.h"
#include "fit/measurement_csv.h"
#include "fit/tank_sampling.h"
#include "python/bindings.h"
#include "python/case_record.h"
#include "python/interruptible_call.h"
#include "python/python_errors.h"
#include "wording/fit_fault_wording.h"
#include "wording/fit_report_wording.h"

namespace py = pybind11;

namespace {

// The empty string is returned only for an Edge outside the three named cases.
const char* EdgeName(const TGridFit& fit)
{
    switch (fit.Edge) {
    case TFitEdge::Inside: return "inside";
    case TFitEdge::SearchBound: return fit.AtHighEnd ? "search bound (high)" : "search bound (low)";
    case TFitEdge::StabilityLimit: return fit.AtHighEnd ? "stability limit (high)" : "stability limit (low)";
    }
    return "";
}

py::dict GridFitOf(const TGridFit& fit)
{
    py::dict grid;
    grid["tank_divisions"] = fit.TankDivisions;
    grid["time_divisions"] = fit.TimeDivisions;
    grid["diffusivity_m2_per_h"] = fit.Diffusivity;
    grid["rmse_degC"] = fit.Rmse;
    grid["stable_low_m2_per_h"] = fit.StableLow;
    grid["stable_high_m2_per_h"] = fit.StableHigh;
    grid["edge"] = EdgeName(fit);
    return grid;
}

// The measurements from a file, or from their text (a DataFrame written as CSV); a file that
// cannot be read is a FileError, one that cannot be used an InputError, both in the user's words.
TMeasurements MeasurementsOf(const std::optional<std::filesystem::path>& file, const std::optional<std::string>& text)
{
    const std::string where = file ? file->string() + ": " : std::string();
    try {
        return file ? ReadMeasurementFile(*file) : ParseMeasurementCsv(text.value_or(std::string()));
    } catch (const EMeasurementFile& error) {
        const TPythonErrorKind kind =
            error.Fault == TMeasurementFault::Unreadable ? TPythonErrorKind::File : TPythonErrorKind::Input;
        throw TPythonError(kind, where + MeasurementFileWords(error).toStdString());
    }
}

// The record and the measurements are read before the try, so their errors are already
// TPythonErrors. An EMeasurementFile raised inside the try is always an InputError, even one
// marked Unreadable.
py::dict FitCase(const py::dict& inputs, const std::string& caseName, const std::optional<std::filesystem::path>& file,
                 const std::optional<std::string>& text, int workers, bool finerGrid, double lowest, double highest)
{
    const TTankParameters loaded = RecordOf(inputs);
    const TMeasurements measurements = MeasurementsOf(file, text);
    TFitCase fitCase;
    TSamplingPlan plan;
    TDiffusivityFit fit;
    try {
        fitCase = FitCaseOf(loaded, caseName);
        // The sampling plan decides which readings are used, and the modelled values and tables
        // below follow its order.
        plan = PlanSampling(fitCase.Read, measurements);
        TFitOptions options;
        options.Workers = workers;
        options.CheckFinerGrid = finerGrid;
        options.LowestDiffusivity = lowest;
        options.HighestDiffusivity = highest;
        // The fit runs on a worker thread without the GIL and stops on Ctrl-C.
        fit = CallInterruptibly<TDiffusivityFit>(
            [&](std::stop_token stop) { return FitDiffusivity(fitCase.Read, plan, options, std::move(stop)); });
    } catch (const EFitCase& error) {
        throw TPythonError(TPythonErrorKind::Input, UnfitWords(error.Unfit).toStdString());
    } catch (const EMeasurementFile& error) {
        throw TPythonError(TPythonErrorKind::Input,
                           (file ? file->string() + ": " : std::string()) + MeasurementFileWords(error).toStdString());
    }

    py::dict result;
    result["fit"] = GridFitOf(fit.Fit);
    // The interval and its openness are both returned as (low, high) pairs.
    result["interval_m2_per_h"] = py::make_tuple(fit.IntervalLow, fit.IntervalHigh);
    result["interval_open"] = py::make_tuple(fit.IntervalLowOpen, fit.IntervalHighOpen);
    result["readings"] = fit.Readings;
    result["evaluations"] = fit.Evaluations;
    result["verdict"] = SeverityName(SeverityOf(fit.Verdict.Verdict));
    // Without a finer-grid check, finer is None.
    result["finer"] = fit.FinerChecked ? py::object(GridFitOf(fit.Finer)) : py::object(py::none());
    result["finer_unfit"] =
        fit.FinerUnfit ? py::object(py::str(UnfitWords(*fit.FinerUnfit).toStdString())) : py::object(py::none());
    result["diffusivity_as_edit"] = DiffusivityAsEdit(fit.Fit.Diffusivity);

    // There is one row per planned reading. Where fit.Modelled has fewer entries than the plan,
    // the remaining modelled values are 0.0.
    const std::size_t count = plan.Readings.size();
    py::array_t<double> time(count), height(count), measured(count), modelled(count);
    py::array_t<std::int64_t> line(count);
    py::list sensorOfReading;
    for (std::size_t k = 0; k < count; ++k) {
        const TReading& reading = plan.Readings[k].Reading;
        time.mutable_at(k) = reading.TimeHours;
        // A reading holds its sensor as an index into plan.Sensors, from which the height and
        // label are taken.
        height.mutable_at(k) = plan.Sensors[reading.Sensor].Height;
        measured.mutable_at(k) = reading.Temperature;
        modelled.mutable_at(k) = k < fit.Modelled.size() ? fit.Modelled[k] : 0.0;
        line.mutable_at(k) = reading.Line;
        sensorOfReading.append(plan.Sensors[reading.Sensor].Label);
    }
    py::dict readings;
    readings["line"] = line;
    readings["time_h"] = time;
    readings["sensor"] = sensorOfReading;
    readings["height_m"] = height;
    readings["measured_degC"] = measured;
    readings["modelled_degC"] = modelled;
    result["readings_table"] = readings;

    py::list sensors;
    for (const TSensorMisfit& sensor : fit.Sensors) {
        py::dict row;
        row["sensor"] = sensor.Sensor.Label;
        row["height_m"] = sensor.Sensor.Height;
        row["readings"] = sensor.Readings;
        row["rmse_degC"] = sensor.Rmse;
        row["bias_degC"] = sensor.Bias;
        sensors.append(row);
    }
    result["sensors"] = sensors;
    py::list leftOut;
    // Each reading left out of the plan is given as a sentence, worded with the plan.
    for (const TLeftOut& left : plan.LeftOut) leftOut.append(LeftOutWords(left, plan).toStdString());
    result["left_out"] = leftOut;
    result["report"] = FitReportLines(fitCase.Read, plan, fit);
    result["residuals_csv"] = ResidualsCsv(plan, fit);
    return result;
}

}  // namespace

void BindFit(py::module_& module)
{
    // Neither measured_file nor measured_text has a default. When both are given, the file is
    // used. By default the search range is 1e-6 to 1.0 m²/h.
    module.def("fit", &FitCase, py::arg("inputs"), py::arg("case_name"), py::arg("measured_file"),
               py::arg("measured_text"), py::arg("workers") = 0, py::arg("finer_grid") = true,
               py::arg("lowest_m2_per_h") = 1e-6, py::arg("highest_m2_per_h") = 1.0,
               "The diffusivity fitted to a measured charging test.");
}

// thermocline.run and thermocline.check: one run of a case as batch mode runs it (the window shown
// the case at start-up, the run button clicked once), without its files; and the diagnostics of
// --check on the case as such a run would read it.
#include <cmath>
#include <limits>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "command/input_phase.h"
#include "command/run_cancelled.h"
#include "command/run_command.h"
#include "files/run_csv.h"
#include "model/diagnostics/run_judgement.h"
#include "model/diagnostics/scheme_analysis.h"
#include "python/bindings.h"
#include "python/case_record.h"
#include "python/interruptible_call.h"
#include "python/python_errors.h"
#include "wording/check_lines.h"
#include "wording/diagnosis_wording.h"

namespace py = pybind11;

namespace {

// NaN marks snapshot rows the run did not store, and TemperaturesOf carries it through unchanged.
constexpr double kNotStored = std::numeric_limits<double>::quiet_NaN();

// One run on fresh records, stopped between steps by Ctrl-C. Throws TPythonError for a run that
// did not go through.
TRunReport RunOnFreshRecords(const TTankParameters& loaded, TTankParameters& params, TTankResults& results)
{
    // The run writes into params, a copy of loaded, so loaded stays as the form would show it.
    params = loaded;
    TRunReport report;
    {
        TSteppedSignalWatch watch;
        // The form's texts are those the window would show for loaded, so the run reads the
        // displayed values, as batch mode does.
        TFormInputs typed = FormInputsShowing(InputsShowing(loaded));
        TRunSurroundings around;
        around.WritesFiles = false;
        // Throwing TRunCancelled from the step callback is how the run is stopped between steps
        // once a signal handler raised.
        around.OnStepFinished = [&watch](std::int32_t) {
            if (watch.Stopped()) throw TRunCancelled{};
        };
        report = RunCommand(params, results, typed, around);
        // A pending KeyboardInterrupt is raised here, before the end of the run is looked at.
        watch.RaiseIfInterrupted();
    }
    switch (report.End) {
    case TRunEnd::Completed:
    case TRunEnd::FilesNotWritten: break;
    case TRunEnd::Refused: throw TPythonError(TPythonErrorKind::Input, report.Inputs.Refusal);
    case TRunEnd::Cancelled:  // only on Ctrl-C, raised above
    case TRunEnd::Error:
        // The input phase converts texts; once every input is stored, what ends a run is arithmetic.
        if (!report.Inputs.WasStored(TInputField::Diffusivity))
            throw TPythonError(TPythonErrorKind::Input, report.ErrorText);
        throw TPythonError(TPythonErrorKind::Arithmetic, report.ErrorText, report.FaultStep);
    }
    return report;
}

py::object FigureOrNone(bool set, double value) { return set ? py::object(py::float_(value)) : py::object(py::none()); }

py::array_t<double> Rows(std::size_t rows, std::size_t entries)
{
    return py::array_t<double>({rows, entries});
}

py::dict RunCase(const py::dict& inputs)
{
    const TTankParameters loaded = RecordOf(inputs);
    TTankParameters params;
    TTankResults results;
    const TRunReport report = RunOnFreshRecords(loaded, params, results);
    const TRunTally& tally = report.Tally;
    // A positive limit step means the run reached its limit. Qs, Eta1 and the limit step and time
    // are given only then, and are None otherwise.
    const bool passed = tally.LimitStep > 0;
    // There is one entry per division boundary, e.g. 20 divisions give 21 heights.
    const int entries = params.TankDivisions + 1;

    py::dict figures;
    figures["Ar_in"] = double(results.Ar_in);
    figures["K"] = double(results.K);
    figures["depth_ratio"] = double(results.DepthRatio);
    figures["limit_theta"] = double(results.LimitTheta);
    figures["Qs"] = FigureOrNone(passed, results.Qs);
    figures["Eta1"] = FigureOrNone(passed, results.Eta1);
    figures["Eta2"] = double(results.Eta2);
    figures["limit_step"] = passed ? py::object(py::int_(tally.LimitStep)) : py::object(py::none());
    // The inner test keeps LimitHours from being called when no limit was reached.
    figures["limit_time_h"] = FigureOrNone(passed, passed ? LimitHours(params, tally.LimitStep) : 0.0);

    // The temperatures are worked out when asked for (temperatures_degC): most callers want θ.
    py::array_t<double> theta = Rows(kSnapshotRows, entries);
    auto thetaCells = theta.mutable_unchecked<2>();
    // Rows at or past SnapshotsStored are NaN. With 3 snapshots stored, rows 0 to 2 hold θ and
    // every later row is NaN.
    for (int r = 0; r < kSnapshotRows; ++r)
        for (int i = 0; i < entries; ++i)
            thetaCells(r, i) = r < tally.SnapshotsStored ? double(results.Snapshots[r][i]) : kNotStored;
    py::object limitTheta = py::none();
    if (passed) {
        py::array_t<double> thetaAtLimit(entries);
        for (int i = 0; i < entries; ++i) thetaAtLimit.mutable_at(i) = double(results.LimitProfile[i]);
        limitTheta = thetaAtLimit;
    }
    py::array_t<double> heights(entries);
    for (int i = 0; i < entries; ++i) heights.mutable_at(i) = EntryHeight(params, i);

    const TRunJudgement judgement = JudgeRun(params, results, tally);
    py::dict run;
    // The inputs returned are those the run stored, not those passed in, so TemperaturesOf scales
    // θ by what the run used.
    run["inputs_read"] = InputsOf(params);
    run["figures"] = figures;
    run["theta"] = theta;
    run["limit_theta"] = limitTheta;
    run["z_m"] = heights;
    run["snapshots_stored"] = tally.SnapshotsStored;
    run["judgement"] = SeverityName(judgement.Severity);
    run["judgement_words"] = RunDiagnosisWords(judgement).Summary.toStdString();
    return run;
}

// °C of θ values on the scale of a run's inputs (0 the initial, 1 the inlet temperature), each θ
// taken in single precision as the profiles store it.
py::array_t<double> TemperaturesOf(const py::dict& inputsRead, const py::array_t<double, py::array::forcecast>& theta)
{
    const TTankParameters params = RecordOf(inputsRead);
    // The result has the same shape as the given θ, whatever its number of dimensions.
    py::array_t<double> degrees(std::vector<py::ssize_t>(theta.shape(), theta.shape() + theta.ndim()));
    const double* from = theta.data();
    double* to = degrees.mutable_data();
    for (py::ssize_t k = 0; k < theta.size(); ++k)
        to[k] = std::isnan(from[k]) ? kNotStored : EntryTemperature(params, static_cast<float>(from[k]));
    return degrees;
}

py::dict CheckCase(const py::dict& inputs)
{
    // Like a run, the check reads the case as the window would after displaying it.
    const TTankParameters read = RecordAsRead(RecordOf(inputs));
    const TSchemeAnalysis a = AnalyseScheme(read);
    // The step figures are given only when the figures are known and the input was not judged bad.
    const bool numbers = a.FiguresKnown && a.Verdict != TSchemeVerdict::BadInput;
    py::dict check;
    check["verdict"] = SeverityName(SeverityOf(a.Verdict));
    check["finding"] = FindingWords(a.Verdict).toStdString();
    check["reason"] = ReasonWords(a).toStdString();
    check["remedy"] = a.Remedy == TRemedy::None ? py::object(py::none()) : py::object(py::str(RemedyWords(a).toStdString()));
    py::dict values;
    if (a.FiguresKnown) {
        values["Ar_in"] = double(a.Figures.Ar_in);
        values["K"] = double(a.Figures.K);
        values["depth_ratio"] = double(a.Figures.DepthRatio);
    }
    if (numbers) {
        values["dt"] = double(a.TimeStep);
        values["dz"] = double(a.GridStep);
        values["courant"] = a.Courant;
        values["diffusion_number"] = a.DiffusionNumber;
        values["cell_peclet"] = a.CellPeclet;
        // Growth is given in decades, so 2 decades give a largest amplification of 100.
        values["max_amplification"] = std::pow(10.0, a.StepGrowthDecades);
        values["updating_steps"] = a.UpdatingSteps;
        values["growth_decades"] = a.GrowthDecades;
    }
    // A zero fault step or remedy count is taken to mean none, and the key is left out.
    if (a.FaultStep != 0) values["fault_step"] = a.FaultStep;
    if (a.RemedyTankDivisions != 0) values["remedy_tank_divisions"] = a.RemedyTankDivisions;
    if (a.RemedyTimeDivisions != 0) values["remedy_time_divisions"] = a.RemedyTimeDivisions;
    check["numbers"] = values;
    check["text"] = CheckLines(read, a);
    return check;
}

}  // namespace

void BindRun(py::module_& module)
{
    module.def("run", &RunCase, py::arg("inputs"), "One run of the case as batch mode runs it, without its files.");
    // Works on any θ array, whether the snapshot rows or the limit profile.
    module.def("temperatures_degC", &TemperaturesOf, py::arg("inputs_read"), py::arg("theta"),
               "°C of θ values on the scale of a run's inputs.");
    module.def("check", &CheckCase, py::arg("inputs"), "The diagnostics --check gives for the case.");
}

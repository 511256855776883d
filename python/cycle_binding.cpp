// thermocline.cycle: an operating cycle of a case as `thermocline cycle` runs it, its outlet and
// its profile over time as arrays, its tables and its report as the command writes them.
#include <optional>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "cycle/cycle_outputs.h"
#include "cycle/cycle_record.h"
#include "cycle/cycle_run.h"
#include "cycle/schedule_csv.h"
#include "cycle/start_profile.h"
#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "fit/measurement_csv.h"
#include "python/bindings.h"
#include "python/case_record.h"
#include "python/interruptible_call.h"
#include "python/python_errors.h"
#include "wording/cycle_fault_wording.h"
#include "wording/fit_fault_wording.h"

namespace py = pybind11;

namespace {

using TFileOrText = std::pair<std::optional<std::filesystem::path>, std::optional<std::string>>;

// The prefix names the file in front of the message; text given directly gets no prefix.
std::string Where(const TFileOrText& source)
{
    return source.first ? source.first->string() + ": " : std::string();
}

// A file takes precedence over text when both are given; with neither, the empty text is parsed.
// Only an unreadable file becomes a FileError; every other schedule fault is an InputError.
TSchedule ScheduleOf(const TFileOrText& source)
{
    try {
        return source.first ? ReadScheduleFile(source.first->string()) : ParseScheduleCsv(source.second.value_or(""));
    } catch (const EScheduleFile& error) {
        const TPythonErrorKind kind =
            error.Fault == TScheduleFault::Unreadable ? TPythonErrorKind::File : TPythonErrorKind::Input;
        throw TPythonError(kind, Where(source) + ScheduleFileWords(error).toStdString());
    }
}

// The readings are first parsed as measurements, then shaped into a start profile over the tank's
// depth; a fault at either stage becomes an error carrying the same file prefix.
TStartProfile StartOf(const TFileOrText& source, double depthM)
{
    try {
        const TMeasurements readings =
            source.first ? ReadMeasurementFile(*source.first) : ParseMeasurementCsv(source.second.value_or(""));
        return StartProfileOf(readings, depthM);
    } catch (const EMeasurementFile& error) {
        const TPythonErrorKind kind =
            error.Fault == TMeasurementFault::Unreadable ? TPythonErrorKind::File : TPythonErrorKind::Input;
        throw TPythonError(kind, Where(source) + MeasurementFileWords(error).toStdString());
    } catch (const EStartProfile& error) {
        throw TPythonError(TPythonErrorKind::Input, Where(source) + StartProfileWords(error).toStdString());
    }
}

// Every field is set before CheckCycleSettings, so the check sees the whole set. An empty
// otherInlet leaves OtherInlet at its default.
TCycleSettings SettingsOf(const std::string& otherInlet, double uValue, double ambient, int days,
                          std::optional<double> untilPeriodic, double everyHours)
{
    TCycleSettings settings;
    try {
        if (!otherInlet.empty()) settings.OtherInlet = ParseInletDevice(otherInlet);
        settings.UValueWPerM2K = uValue;
        settings.AmbientDegC = ambient;
        settings.EveryHours = everyHours;
        settings.Days = days;
        settings.UntilPeriodicK = untilPeriodic;
        CheckCycleSettings(settings);
    } catch (const ECycleSetting& error) {
        throw TPythonError(TPythonErrorKind::Input, CycleSettingWords(error).toStdString());
    }
    return settings;
}

// The residual is computed from the tally when the dict is built and is not stored in it.
py::dict HeatOf(const THeatTally& heat)
{
    py::dict tally;
    tally["in"] = heat.In;
    tally["out"] = heat.Out;
    tally["usable"] = heat.Usable;
    tally["losses"] = heat.Losses;
    tally["stored_start"] = heat.StoredStart;
    tally["stored_end"] = heat.StoredEnd;
    tally["residual"] = heat.Residual();
    return tally;
}

py::array_t<double> ArrayOf(const std::vector<double>& values)
{
    py::array_t<double> array(values.size());
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// Settings and schedule are checked before the case is built, so their faults are reported first.
// The start profile waits for the case because it needs the tank depth, which is why settings is
// not const.
py::dict CycleCase(const py::dict& inputs, const std::string& caseName, const TFileOrText& schedule,
                   const TFileOrText& start, const std::string& otherInlet, double uValue, double ambient, int days,
                   std::optional<double> untilPeriodic, double everyHours)
{
    const TTankParameters loaded = RecordOf(inputs);
    TCycleSettings settings = SettingsOf(otherInlet, uValue, ambient, days, untilPeriodic, everyHours);
    const TSchedule phases = ScheduleOf(schedule);
    TCycleCase cycleCase;
    try {
        cycleCase = MakeCycleCase(FitCaseOf(loaded, caseName).Read, settings);
    } catch (const EFitCase& error) {
        throw TPythonError(TPythonErrorKind::Input, UnfitWords(error.Unfit).toStdString());
    } catch (const ECycleCase& error) {
        throw TPythonError(TPythonErrorKind::Input, CycleCaseWords(error).toStdString());
    } catch (const EMathError& error) {
        throw TPythonError(TPythonErrorKind::Arithmetic, error.Message(), error.Step());
    }
    // A start profile is read only when a file or text was given; otherwise settings.Start keeps
    // its default.
    if (start.first || start.second) settings.Start = StartOf(start, cycleCase.Shape.DepthM);

    const double fullChargeKWh = FullChargeKWh(cycleCase);
    std::string report = CycleHeaderLines(cycleCase, settings, fullChargeKWh);
    TProfileTable profile(NodeHeightsM(cycleCase));
    TOutletTable outlet;
    TCycleRecord record;
    py::list phaseRows, dayRows;
    std::vector<TPhaseTally> phaseTallies;
    std::vector<TDayTally> dayTallies;
    // The phase a fault comes from is the one after the last that ended.
    int faultDay = 1, faultPhase = 1;
    TCycleSink sink;
    // The callbacks touch only C++ objects, because the run happens on a worker thread without the
    // GIL; the Python rows are built after the run.
    sink.OnSample = [&](const TCycleSample& sample) {
        profile.Add(sample);
        outlet.Add(sample);
    };
    // Example with a three-phase schedule: when phase 2 of day 2 ends, a later fault is placed in
    // day 2, phase 3; when phase 3 of day 2 ends, it is placed in day 3, phase 1.
    sink.OnPhaseEnd = [&](const TPhaseTally& phase) {
        report += PhaseLines(phase, fullChargeKWh);
        phaseTallies.push_back(phase);
        const bool dayEnds = phase.Phase == int(phases.size());
        faultDay = phase.Day + (dayEnds ? 1 : 0);
        faultPhase = dayEnds ? 1 : phase.Phase + 1;
    };
    sink.OnDayEnd = [&](const TDayTally& day) {
        report += DayLines(day, fullChargeKWh);
        dayTallies.push_back(day);
    };
    // The sink built above is moved into RecordingInto, so its callbacks reach the run only
    // through the sink it returns. They capture locals by reference, which live until the run
    // ends.
    sink = RecordingInto(record, cycleCase, std::move(sink));

    TCycleResult result;
    try {
        // The run can be stopped by Ctrl-C through the stop token. The interrupt then reaches
        // Python as its own exception and is not translated here.
        result = CallInterruptibly<TCycleResult>(
            [&](std::stop_token stop) { return RunCycle(cycleCase, phases, settings, sink, std::move(stop)); });
    } catch (const ELayerSpansOneSpacing& error) {
        throw TPythonError(TPythonErrorKind::Arithmetic, LayerFaultWords(error).toStdString(), error.Step);
    } catch (const EMathError& error) {
        throw TPythonError(TPythonErrorKind::Arithmetic, CycleRunFaultWords(error, faultDay, faultPhase).toStdString(),
                           error.Step());
    }
    // The periodicity line is added only when a threshold was asked for.
    if (settings.UntilPeriodicK) report += PeriodicLine(result, *settings.UntilPeriodicK);

    for (const TPhaseTally& phase : phaseTallies) {
        py::dict row;
        row["day"] = phase.Day;
        row["phase"] = phase.Phase;
        row["direction"] = DirectionName(phase.Direction);
        row["start_h"] = phase.StartHours;
        row["end_h"] = phase.EndHours;
        row["steps"] = phase.Steps;
        row["heat"] = HeatOf(phase.Heat);
        // A phase with no outlet gives None for both outlet temperatures.
        row["outlet_first_degC"] = phase.HasOutlet ? py::object(py::float_(phase.OutletFirstDegC)) : py::object(py::none());
        row["outlet_last_degC"] = phase.HasOutlet ? py::object(py::float_(phase.OutletLastDegC)) : py::object(py::none());
        row["verdict"] = PhaseVerdict(phase);
        phaseRows.append(row);
    }
    for (const TDayTally& day : dayTallies) {
        py::dict row;
        row["day"] = day.Day;
        row["end_h"] = day.EndHours;
        row["heat"] = HeatOf(day.Heat);
        // A negative EndChangeK is read as no change known and becomes None.
        row["end_change_K"] = day.EndChangeK < 0 ? py::object(py::none()) : py::object(py::float_(day.EndChangeK));
        dayRows.append(row);
    }

    // The four outlet sequences are parallel, with one entry per recorded point; NaN stands where
    // a point has no outlet temperature.
    const std::size_t points = record.Outlet.size();
    py::array_t<double> outletTime(points), outletDegC(points), outletFlow(points);
    py::list outletDirection;
    for (std::size_t k = 0; k < points; ++k) {
        const TOutletPoint& point = record.Outlet[k];
        outletTime.mutable_at(k) = point.TimeHours;
        outletDegC.mutable_at(k) = point.HasOutlet ? point.OutletDegC : std::numeric_limits<double>::quiet_NaN();
        outletFlow.mutable_at(k) = point.FlowM3PerH;
        outletDirection.append(DirectionName(point.Direction));
    }
    const std::size_t moments = record.FieldHours.size();
    const std::size_t nodes = record.HeightsM.size();
    // The profile is a moments × nodes array. Each FieldDegC row is read as holding at least as
    // many values as there are heights.
    py::array_t<double> field({moments, nodes});
    auto cells = field.mutable_unchecked<2>();
    for (std::size_t m = 0; m < moments; ++m)
        for (std::size_t n = 0; n < nodes; ++n) cells(m, n) = record.FieldDegC[m][n];

    py::dict cycle;
    cycle["full_charge_kWh"] = fullChargeKWh;
    cycle["periodic"] = result.Periodic;
    cycle["limit_degC"] = record.LimitDegC;
    cycle["outlet_time_h"] = outletTime;
    cycle["outlet_degC"] = outletDegC;
    cycle["outlet_flow_m3_per_h"] = outletFlow;
    cycle["outlet_direction"] = outletDirection;
    cycle["profile_time_h"] = ArrayOf(record.FieldHours);
    cycle["z_m"] = ArrayOf(record.HeightsM);
    cycle["profile_degC"] = field;
    cycle["phases"] = phaseRows;
    cycle["days"] = dayRows;
    cycle["report"] = report;
    cycle["profile_csv"] = profile.Text();
    cycle["outlet_csv"] = outlet.Text();
    return cycle;
}

}  // namespace

// Every argument is required; the Python package supplies any defaults.
void BindCycle(py::module_& module)
{
    module.def("cycle", &CycleCase, py::arg("inputs"), py::arg("case_name"), py::arg("schedule"), py::arg("start"),
               py::arg("other_inlet"), py::arg("u_value_W_per_m2K"), py::arg("ambient_degC"), py::arg("days"),
               py::arg("until_periodic_K"), py::arg("every_h"), "An operating cycle of the case.");
}

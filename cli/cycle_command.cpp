/*
 * Implements `thermocline cycle`. It turns the flags into cycle settings, reads the schedule,
 * loads the case and builds the cycle case, checks the port heights and optionally reads a start
 * profile, with each failure given its own exit status through one Complain line. The run streams
 * samples, phase ends and day ends to a sink whose callbacks fill the optional profile and outlet
 * tables, keep an optional record for the plot, and print tallies as they arrive. After a run that
 * was not stopped, each requested file is written; a failed write sets the status but the later
 * files are still tried.
 */
#include "cli/cycle_command.h"

#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "cli/command_flags.h"
#include "cli/complaint.h"
#include "cli/exit_status.h"
#include "cli/headless_process.h"
#include "cli/stop_request.h"
#include "cycle/cycle_outputs.h"
#include "cycle/cycle_record.h"
#include "cycle/cycle_run.h"
#include "cycle/port_heights.h"
#include "cycle/schedule_csv.h"
#include "cycle/start_profile.h"
#include "files/atomic_text_file.h"
#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "plots/cycle_plots.h"
#include "wording/cycle_fault_wording.h"
#include "wording/fit_fault_wording.h"

namespace {

// The defaults match the help texts: no heat loss, 20 °C ambient, one day, rows every 0.25 h.
// DaysGiven and Periodic are not flags themselves; RunCycleCommand sets them from the option
// counts after parsing.
struct TCycleFlags {
    std::string Schedule;
    std::string Base;
    std::string OtherInlet;
    double UValue = 0;
    double Ambient = 20;
    std::string Start;
    int Days = 1;
    bool DaysGiven = false;
    double UntilPeriodic = 0;
    bool Periodic = false;
    std::string Profile;
    double Every = 0.25;
    std::string Outlet;
    std::string Plot;
    std::optional<double> InletHeight;
    std::optional<double> OutletHeight;
};

// The settings the flags give; throws ECycleSetting for one that cannot be used.
TCycleSettings SettingsOf(const TCycleFlags& flags)
{
    TCycleSettings settings;
    // An empty OtherInlet leaves the settings' own default device.
    if (!flags.OtherInlet.empty()) settings.OtherInlet = ParseInletDevice(flags.OtherInlet);
    settings.UValueWPerM2K = flags.UValue;
    settings.AmbientDegC = flags.Ambient;
    settings.EveryHours = flags.Every;
    settings.InletHeightM = flags.InletHeight;
    settings.OutletHeightM = flags.OutletHeight;
    // With --until-periodic, Days becomes the most days allowed: the given --days, or
    // kPeriodicDaysLimit when --days was not given, so `--until-periodic 0.1` alone may run up to
    // that limit.
    if (flags.Periodic) {
        settings.UntilPeriodicK = flags.UntilPeriodic;
        settings.Days = flags.DaysGiven ? flags.Days : kPeriodicDaysLimit;
    } else {
        settings.Days = flags.Days;
    }
    // Throws ECycleSetting for a value that cannot be used; Cycle turns that into a usage error.
    CheckCycleSettings(settings);
    return settings;
}

int Cycle(const TCycleFlags& flags)
{
    const std::filesystem::path folder = flags.Base.empty() ? "." : flags.Base;
    if (!flags.Base.empty() && !std::filesystem::is_directory(folder))
        return Complain("cycle", exit_status::kUsage, "--base " + flags.Base + ": no such folder");

    // Kept until Cycle returns, so the wording calls and the plot step below run with an
    // application present.
    const std::unique_ptr<QApplication> translating = TranslatingApplication();

    TCycleSettings settings;
    try {
        settings = SettingsOf(flags);
    } catch (const ECycleSetting& error) {
        // Settings faults are usage errors, whereas the same exception type from CheckPortHeights
        // below is a data error, because the heights are judged against the tank.
        return Complain("cycle", exit_status::kUsage, CycleSettingWords(error).toStdString());
    }
    TSchedule schedule;
    try {
        schedule = ReadScheduleFile(flags.Schedule);
    } catch (const EScheduleFile& error) {
        return Complain("cycle", exit_status::kDataError, flags.Schedule + ": " + ScheduleFileWords(error).toStdString());
    }
    TCycleCase cycleCase;
    // Loading and building the case can throw three types: an unfit case or cycle case gives
    // kCaseUnfit, a math error gives kRunError with its own message.
    try {
        const TFitCase loaded = LoadFitCase(folder);
        cycleCase = MakeCycleCase(loaded.Read, settings);
    } catch (const EFitCase& error) {
        return Complain("cycle", exit_status::kCaseUnfit, UnfitWords(error.Unfit).toStdString());
    } catch (const ECycleCase& error) {
        return Complain("cycle", exit_status::kCaseUnfit, CycleCaseWords(error).toStdString());
    } catch (const EMathError& error) {
        return Complain("cycle", exit_status::kRunError, error.Message());
    }
    try {
        // Needs the cycle case, so it can only run after MakeCycleCase.
        CheckPortHeights(cycleCase, settings);
    } catch (const ECycleSetting& error) {
        return Complain("cycle", exit_status::kDataError, CycleSettingWords(error).toStdString());
    }
    if (!flags.Start.empty()) {
        try {
            // The latest measured profile is mapped onto the tank's depth, which exists only once
            // the cycle case is made.
            settings.Start = StartProfileOf(ReadMeasurementFile(flags.Start), cycleCase.Shape.DepthM);
        } catch (const EMeasurementFile& error) {
            return Complain("cycle", exit_status::kDataError, flags.Start + ": " + MeasurementFileWords(error).toStdString());
        } catch (const EStartProfile& error) {
            return Complain("cycle", exit_status::kDataError, flags.Start + ": " + StartProfileWords(error).toStdString());
        }
    }

    TStopRequest stop;
    std::optional<TProfileTable> profile;
    // The profile table is built from the node heights, which become its column heads; it exists
    // only when -o was given.
    if (!flags.Profile.empty()) profile.emplace(NodeHeightsM(cycleCase));
    std::optional<TOutletTable> outlet;
    if (!flags.Outlet.empty()) outlet.emplace();
    // Captured by reference and assigned below before RunCycle, so the phase and day callbacks see
    // the real full charge.
    double fullChargeKWh = 0;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        if (profile) profile->Add(sample);
        if (outlet) outlet->Add(sample);
    };
    // The phase a fault comes from is the one after the last that ended.
    int faultDay = 1, faultPhase = 1;
    sink.OnPhaseEnd = [&](const TPhaseTally& phase) {
        std::cout << PhaseLines(phase, fullChargeKWh) << std::flush;
        // Phases count from 1, so the day's last phase equals the schedule's size. With 3 phases,
        // ending phase 3 of day 2 points a fault to day 3, phase 1, and ending phase 2 of day 2
        // points it to day 2, phase 3.
        const bool dayEnds = phase.Phase == int(schedule.size());
        faultDay = phase.Day + (dayEnds ? 1 : 0);
        faultPhase = dayEnds ? 1 : phase.Phase + 1;
    };
    sink.OnDayEnd = [&](const TDayTally& day) { std::cout << DayLines(day, fullChargeKWh) << std::flush; };
    // The plot draws from the whole cycle's record, kept only when asked for.
    TCycleRecord record;
    // The wrapping comes after all three callbacks are set, because the old sink is moved into the
    // recording one.
    if (!flags.Plot.empty()) sink = RecordingInto(record, cycleCase, std::move(sink));

    fullChargeKWh = FullChargeKWh(cycleCase);
    std::cout << "schedule: " << flags.Schedule << "\n" << CycleHeaderLines(cycleCase, settings, fullChargeKWh) << std::flush;
    TCycleResult result;
    try {
        // A layer fault and a math error are both run errors; only the math error's wording names
        // the day and phase it came from.
        result = RunCycle(cycleCase, schedule, settings, sink, stop.Token());
    } catch (const ELayerSpansOneSpacing& error) {
        return Complain("cycle", exit_status::kRunError, LayerFaultWords(error).toStdString());
    } catch (const EMathError& error) {
        return Complain("cycle", exit_status::kRunError, CycleRunFaultWords(error, faultDay, faultPhase).toStdString());
    }
    stop.EndWatch();
    // A stopped run writes no file, and its status comes from the signal: 130 for SIGINT, 143 for
    // SIGTERM.
    if (result.Stopped) return Complain("cycle", exit_status::StoppedBy(stop.Signal()), "cancelled; nothing written");
    // The periodic line is printed only when --until-periodic set a threshold.
    if (settings.UntilPeriodicK) std::cout << PeriodicLine(result, *settings.UntilPeriodicK);
    std::cout << std::flush;

    // Each failed write replaces the status with kFileNotWritten and leaves the remaining writes
    // to go ahead, so one bad path does not stop the others.
    int status = exit_status::kDone;
    if (profile && !ReplaceTextFile(flags.Profile, profile->Text(), nullptr))
        status = Complain("cycle", exit_status::kFileNotWritten, flags.Profile + " could not be written.");
    if (outlet && !ReplaceTextFile(flags.Outlet, outlet->Text(), nullptr))
        status = Complain("cycle", exit_status::kFileNotWritten, flags.Outlet + " could not be written.");
    if (!flags.Plot.empty()) {
        // A new offscreen application is made only when none is running yet; otherwise plotting
        // stays null.
        const std::unique_ptr<QApplication> plotting = QCoreApplication::instance() ? nullptr : OffscreenApplication();
        if (!SaveCyclePlot(record, flags.Plot))
            status = Complain("cycle", exit_status::kFileNotWritten, flags.Plot + " could not be written.");
    }
    return status;
}

}  // namespace

int RunCycleCommand(int argc, char** argv)
{
    TCycleFlags flags;
    CLI::App app("Runs the tank of the case in this folder (ts.dat, read as the window would read it) through an\n"
                 "operating cycle: SCHEDULE.csv has one row per phase, duration_h,direction,flow_m3_per_h,\n"
                 "inlet_temp_degC, with direction charge (in through the case's inlet), discharge (in at the\n"
                 "other end) or idle (no flow, the last two cells empty). The schedule is one day; it repeats\n"
                 "for --days or until the day's end profile settles. Prints per phase and per day the heat in,\n"
                 "out, usable and lost, the heat stored and the heat balance's residual as key: value lines.",
                 "thermocline cycle");
    app.add_option("SCHEDULE.csv", flags.Schedule, "the phases of one day")->required();
    app.add_option("--base", flags.Base, "the case folder whose ts.dat describes the tank (default: the current folder)");
    app.add_option("--other-inlet", flags.OtherInlet,
                   "the device at the other end: pipe:DIAMETER or slot:HEIGHTxWIDTH in m (default: the case's own)");
    app.add_option("--u-value", flags.UValue, "heat loss of wall, lid and floor in W/(m²K) (default: 0, no loss)");
    app.add_option("--ambient", flags.Ambient, "the ambient temperature in °C (default: 20)");
    app.add_option("--inlet-height", flags.InletHeight,
                   "the inlet port's height in m above the floor (default: the case's inlet end); water beyond a\n"
                   "port stands outside the through-flow, entering water goes where its buoyancy takes it");
    app.add_option("--outlet-height", flags.OutletHeight, "the outlet port's height in m above the floor (default: the other end)");
    app.add_option("--start", flags.Start,
                   "start from the profile of FILE.csv, in the format fit reads (its latest row); default: uniform at the\n"
                   "case's initial temperature");
    // The option pointers are kept so their counts can show whether the flag was given, which its
    // default value cannot: an explicit `--days 1` and the default 1 differ only there.
    CLI::Option* days = app.add_option("--days", flags.Days, "passes of the schedule (default 1; with --until-periodic the most, default 365)");
    CLI::Option* periodic = app.add_option("--until-periodic", flags.UntilPeriodic,
                                           "repeat until a day's end profile changes by less than K kelvin");
    app.add_option("-o,--output", flags.Profile,
                   "write the profile as CSV: time_h and one column per node headed by its height in m, °C (the\n"
                   "format fit reads)");
    app.add_option("--every", flags.Every, "hours between the profile and outlet rows (default 0.25), besides each phase's start and end");
    app.add_option("--outlet", flags.Outlet, "write the outlet's temperature, the flow and the direction as CSV");
    app.add_option("--plot", flags.Plot,
                   "draw the cycle as one picture of three panels (FILE.png or FILE.svg): the outlet temperature\n"
                   "with the supply limit and the phases shaded, the profile at the end of each phase, and the\n"
                   "temperature over height and time as a colour map with a colour bar in °C");
    app.footer("Exit status: 0 done, 1 the case cannot carry a cycle or the run faulted, 3 a file could not be\n"
               "written, 64 bad flags, 65 a schedule, start profile or ports that cannot be used (line, cell and what\n"
               "would be accepted), 130 or 143 cancelled by SIGINT or SIGTERM (nothing written).");
    if (const std::optional<int> ended = ParseCommandFlags(app, argc, argv, "cycle")) return *ended;
    // Counts are read only after a successful parse, since a refused or help parse has already
    // returned.
    flags.Periodic = periodic->count() > 0;
    flags.DaysGiven = days->count() > 0;
    return Cycle(flags);
}

/*
 * Runs the fit command: it parses the flags, fits the case's diffusivity to a measured charging
 * test, prints the report and writes the files asked for. RunFitCommand fills TFitFlags through
 * CLI11. Fit checks the folder and the flag combination, then either calls the fitting pieces one
 * by one on the cycle's engine or hands the whole job to RunFit, and calls WriteFiles last. A
 * TStopRequest lives through the fitting, so SIGINT or SIGTERM reach the workers as a stop token;
 * its watch ends before any file is written. Every failure becomes one stderr line and an exit
 * status.
 */
#include "cli/fit_command.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "plots/fit_plot.h"
#include "cli/command_flags.h"
#include "cli/complaint.h"
#include "cli/exit_status.h"
#include "cli/headless_process.h"
#include "cli/measured_run_complaint.h"
#include "cli/measured_run_flags.h"
#include "cli/stop_request.h"
#include "files/atomic_text_file.h"
#include "files/parameter_file.h"
#include "cycle/measured_run.h"
#include "fit/fit_report.h"
#include "fit/fit_run.h"
#include "wording/fit_report_wording.h"

namespace {


// The command line as CLI11 fills it; Workers stays 0 when -j is not given and is passed on to
// TFitOptions as it is.
struct TFitFlags {
    std::string Measured;
    std::string Base;
    std::string Output;
    std::string Plot;
    bool Write = false;
    bool NoFinerGrid = false;
    bool AutoGrid = false;
    TMeasuredRunFlags Run;
    int Workers = 0;
};

// The files the flags ask for; false for each that could not be written, named on stderr.
int WriteFiles(const TFitFlags& flags, const TFitRun& run, const std::filesystem::path& folder)
{
    // Each file is tried even when an earlier one failed, and any failure leaves kFileNotWritten
    // (3), so the status says only that some file was not written.
    int status = exit_status::kDone;
    if (!flags.Output.empty() && !ReplaceTextFile(flags.Output, ResidualsCsv(run.Plan, run.Fit), nullptr))
        status = Complain("fit", exit_status::kFileNotWritten, flags.Output + " could not be written.");
    if (!flags.Plot.empty()) {
        // In Japanese, Fit already holds a translating application, so none is made here; in
        // English an offscreen one is built just for the plot and destroyed at the end of this
        // block.
        const std::unique_ptr<QApplication> plotting = QCoreApplication::instance() ? nullptr : OffscreenApplication();
        if (!SaveFitPlot(run.Plan, run.Fit, flags.Plot)) status = Complain("fit", exit_status::kFileNotWritten, flags.Plot + " could not be written.");
    }
    if (flags.Write) {
        // ts.dat gets the case as it was read, with only its diffusivity replaced by the fitted
        // one, written in the case folder.
        if (SaveParameters(WithFittedDiffusivity(run.Case, run.Fit.Fit.Diffusivity), nullptr, folder))
            std::cout << "written: " << ParameterFileIn(folder).string() << "\n";
        else
            status = Complain("fit", exit_status::kFileNotWritten, ParameterFileIn(folder).string() + " could not be written.");
    }
    return status;
}

int Fit(const TFitFlags& flags)
{
    // Without --base the current folder is used; a --base that is not a folder is refused before
    // anything is read.
    const std::filesystem::path folder = flags.Base.empty() ? "." : flags.Base;
    if (!flags.Base.empty() && !std::filesystem::is_directory(folder))
        return Complain("fit", exit_status::kUsage, "--base " + flags.Base + ": no such folder");

    // The measured run takes the grid it is given: the recommendation is made for the form's charge.
    if (flags.AutoGrid && flags.Run.OnCycleEngine())
        return Complain("fit", exit_status::kUsage, "--auto-grid fits the form's charge; it does not combine with --start, --inlet-height or --outlet-height");

    // English needs no application until a plot is drawn.
    std::unique_ptr<QApplication> translating = TranslatingApplication();
    // Signals are caught from here on, so a cancel during reading or fitting ends through
    // EFitCancelled with 128 plus the signal.
    TStopRequest stop;
    TFitOptions options;
    options.Workers = flags.Workers;
    options.CheckFinerGrid = !flags.NoFinerGrid;
    options.AutoGrid = flags.AutoGrid;

    // The clock starts before the measurement file is read, so the reported seconds include
    // reading and setup.
    const auto started = std::chrono::steady_clock::now();
    TFitRun run;
    try {
        // With --start or a port height the steps are called one by one, because the run length
        // follows the readings and the model run built from the flags replaces the case's own
        // charge.
        if (flags.Run.OnCycleEngine()) {
            const TMeasurements measurements = ReadMeasurementFile(flags.Measured);
            run.Case = LoadFitCase(folder);
            options.Model = ModelRunOf(flags.Run, measurements, run.Case.Read);
            run.Plan = PlanSampling(run.Case.Read, measurements, flags.Run.Length());
            run.Fit = FitDiffusivity(run.Case.Read, run.Plan, options, stop.Token());
        } else {
            run = RunFit(flags.Measured, folder, options, stop.Token());
        }
    } catch (...) {
        // Any exception lands here; ComplainOfMeasuredRun rethrows it to choose the line and the
        // status.
        return ComplainOfMeasuredRun("fit", flags.Measured, stop);
    }
    stop.EndWatch();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << "measurements: " << flags.Measured << "\n" << FitReportLines(run.Case.Read, run.Plan, run.Fit);
    // Which grid the tank and time divisions above are: the recommended one, or ts.dat's where the
    // diagnostics know none.
    if (run.AutoGrid) std::cout << "grid: " << (run.GridRecommended ? "recommended" : "typed") << "\n";
    // Two decimals: a run of 12.346 seconds prints as "seconds: 12.35".
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds);
    // The report is flushed before any file is written, so it appears ahead of any complaint the
    // writing raises.
    std::cout << "seconds: " << time << "\n" << std::flush;
    const int status = WriteFiles(flags, run, folder);
    std::cout << std::flush;
    return status;
}

}  // namespace

int RunFitCommand(int argc, char** argv)
{
    TFitFlags flags;
    CLI::App app("Fits the diffusivity (m²/h) of the case in this folder to a measured charging test:\n"
                 "the tank, grid, flow, temperatures and inlet come from ts.dat as the window would read\n"
                 "them, the diffusivity is searched from 1e-06 to 1 m²/h within the range where the\n"
                 "scheme is stable on that grid. MEASURED.csv: a header row time_h,<height m>,..., then\n"
                 "hours since charging began and one temperature (°C) per sensor; empty cells are missing readings.",
                 "thermocline fit");
    app.add_option("MEASURED.csv", flags.Measured, "the measured charging test")->required();
    app.add_option("--base", flags.Base, "the case folder whose ts.dat describes the tank (default: the current folder)");
    app.add_option("-o,--output", flags.Output, "write every reading with its modelled value and residual as CSV");
    app.add_option("--plot", flags.Plot, "draw measured points and modelled curves per sensor (FILE.png or FILE.svg)");
    app.add_flag("--write", flags.Write, "store the fitted diffusivity in the case's ts.dat");
    AddMeasuredRunFlags(app, flags.Run);
    app.add_flag("--no-finer-grid", flags.NoFinerGrid, "skip the fit on the next finer grid");
    app.add_flag("--auto-grid", flags.AutoGrid,
                 "fit on the grid --check recommends for the case instead of ts.dat's (ts.dat's grid stays)");
    // CLI::PositiveNumber refuses 0 and negative numbers at parse time, so Workers is 0 only when
    // -j is absent.
    app.add_option("-j,--jobs", flags.Workers, "model runs at once (default: every core)")->check(CLI::PositiveNumber);
    app.footer("Exit status: 0 fitted, 1 the case cannot be fitted, 3 a file could not be written, 64 bad flags,\n"
               "65 a measurement file or ports that cannot be used, 130 or 143 cancelled by SIGINT or SIGTERM (nothing\n"
               "written).");
    // When parsing yields a status, the command ends with it before any folder is looked at.
    if (const std::optional<int> ended = ParseCommandFlags(app, argc, argv, "fit")) return *ended;
    return Fit(flags);
}

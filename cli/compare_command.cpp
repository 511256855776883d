/*
 * Implements `thermocline compare`. It checks the base folder and the diffusivity, then reads the
 * measurement file, loads the case, optionally overrides the diffusivity, plans the sampling and
 * compares model and measurements under a stop request. The report lines go to stdout. A plot,
 * when asked for, is saved after the report. Any exception from the reading or the run ends in
 * ComplainOfMeasuredRun, which is also given the stop request.
 */
#include "cli/compare_command.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "cli/command_flags.h"
#include "cli/complaint.h"
#include "cli/exit_status.h"
#include "cli/headless_process.h"
#include "cli/measured_run_complaint.h"
#include "cli/measured_run_flags.h"
#include "cli/stop_request.h"
#include "cycle/measured_run.h"
#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "fit/measured_comparison.h"
#include "plots/measured_comparison_plot.h"
#include "wording/comparison_report_wording.h"
#include "wording/figure_text.h"

namespace {

// An empty Base means the current folder, an empty Plot means no plot, and an absent Diffusivity
// keeps the case's own value.
struct TCompareFlags {
    std::string Measured;
    std::string Base;
    std::string Plot;
    std::optional<double> Diffusivity;
    TMeasuredRunFlags Run;
};

int Compare(const TCompareFlags& flags)
{
    const std::filesystem::path folder = flags.Base.empty() ? "." : flags.Base;
    if (!flags.Base.empty() && !std::filesystem::is_directory(folder))
        return Complain("compare", exit_status::kUsage, "--base " + flags.Base + ": no such folder");
    // The negated test also refuses NaN, which fails every comparison: NaN, infinite and negative
    // values are usage errors, while 0 is accepted.
    if (flags.Diffusivity && !(std::isfinite(*flags.Diffusivity) && *flags.Diffusivity >= 0))
        return Complain("compare", exit_status::kUsage,
                        "--diffusivity " + FigureText(*flags.Diffusivity, 6) + ": a diffusivity of 0 m²/h or more");

    // Held until Compare returns, so it covers the report wording and lets the plot step find an
    // application already running.
    std::unique_ptr<QApplication> translating = TranslatingApplication();
    TStopRequest stop;
    TFitCase fitCase;
    TMeasurements measurements;
    TSamplingPlan plan;
    TMeasuredComparison comparison;
    try {
        measurements = ReadMeasurementFile(flags.Measured);
        fitCase = LoadFitCase(folder);
        // Narrowed to float when stored into the case's read parameters, after loading and before
        // anything uses them.
        if (flags.Diffusivity) fitCase.Read.Diffusivity = static_cast<float>(*flags.Diffusivity);
        TMeasuredRunOptions options;
        // ModelRunOf fills options, which OutletFromInlet reads in the comparison call below, so
        // this call has to come first.
        const TModelRun model = ModelRunOf(flags.Run, measurements, fitCase.Read, &options);
        plan = PlanSampling(fitCase.Read, measurements, flags.Run.Length());
        comparison = CompareWithMeasurements(fitCase.Read, plan, measurements, stop.Token(), model,
                                             OutletFromInlet(fitCase.Read, options));
    } catch (...) {
        return ComplainOfMeasuredRun("compare", flags.Measured, stop);
    }
    stop.EndWatch();
    std::cout << "measurements: " << flags.Measured << "\n" << ComparisonReportLines(fitCase.Read, plan, comparison) << std::flush;
    if (!flags.Plot.empty()) {
        // A new offscreen application is made only when none exists; otherwise plotting stays null
        // and the running one is used.
        const std::unique_ptr<QApplication> plotting = QCoreApplication::instance() ? nullptr : OffscreenApplication();
        if (!SaveComparisonPlot(plan, comparison, flags.Plot))
            return Complain("compare", exit_status::kFileNotWritten, flags.Plot + " could not be written.");
    }
    return exit_status::kDone;
}

}  // namespace

// The positional MEASURED.csv is required, so leaving it out is a parse error that
// ParseCommandFlags reports with exit kUsage.
int RunCompareCommand(int argc, char** argv)
{
    TCompareFlags flags;
    CLI::App app("Runs the case in this folder once and sets it beside a measured charging test: per\n"
                 "sensor the RMSE, the bias (modelled − measured) and when the midpoint temperature (halfway\n"
                 "from the case's initial to its inlet temperature) arrives, measured and modelled; the\n"
                 "whole RMSE; and the outlet's breakthrough when the file has a column headed outlet.\n"
                 "MEASURED.csv: the file fit reads.",
                 "thermocline compare");
    app.add_option("MEASURED.csv", flags.Measured, "the measured charging test")->required();
    app.add_option("--base", flags.Base, "the case folder whose ts.dat describes the tank (default: the current folder)");
    app.add_option("--diffusivity", flags.Diffusivity, "run at this diffusivity in m²/h instead of the case's");
    AddMeasuredRunFlags(app, flags.Run);
    app.add_option("--plot", flags.Plot,
                   "draw measured points and modelled lines per sensor and the error over time (FILE.png or FILE.svg)");
    app.footer("Exit status: 0 compared, 1 the case cannot be run, 3 a file could not be written, 64 bad flags,\n"
               "65 a measurement file or ports that cannot be used, 130 or 143 cancelled by SIGINT or SIGTERM.");
    // A status from ParseCommandFlags means help was printed or the flags were refused; only
    // without one does the comparison run.
    if (const std::optional<int> ended = ParseCommandFlags(app, argc, argv, "compare")) return *ended;
    return Compare(flags);
}

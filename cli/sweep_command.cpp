/*
 * Runs the sweep command: it runs every combination of up to three varied inputs of a base case
 * and gives CSV rows and an optional plot, or it merges the CSV tables of shards. RunSweepCommand
 * parses the flags, checks their combination and picks Merge or Sweep. Sweep checks every flag and
 * the base case before anything runs, then hands the case grid to RunSweep. RunSweep's row
 * callback streams or collects the CSV, counts outcomes and feeds the plot and the progress bar. A
 * cancelled sweep run with -o keeps its rows in FILE.partial.
 */
#include "cli/sweep_command.h"

#include <filesystem>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "cli/command_flags.h"
#include "cli/complaint.h"
#include "cli/exit_status.h"
#include "cli/headless_process.h"
#include "cli/stop_request.h"
#include "plots/sweep_plot.h"
#include "cli/unknown_flag.h"
#include "files/atomic_text_file.h"
#include "files/case_folder.h"
#include "files/parameter_file.h"
#include "command/input_phase.h"
#include "study/sweep_csv.h"
#include "study/study_request.h"
#include "study/sweep_run.h"
#include "wording/diagnosis_wording.h"

namespace {


// Varied holds one NAME=... text per --vary, Workers 0 means every core, and Merge is non-empty
// only in merge mode.
struct TSweepFlags {
    std::string Base;
    std::vector<std::string> Varied;
    std::string Output;
    std::string Plot;
    int Workers = 0;
    std::string Shard;
    bool Yes = false;
    bool AutoGrid = false;
    std::vector<std::string> Merge;
};

// A flag that cannot be used as it is: nothing was run or written.
int UsageError(const std::string& what) { return Complain("sweep", exit_status::kUsage, what); }

// Binary mode keeps the bytes as they are; a file that cannot be opened gives nullopt, and an
// empty one gives an empty string.
std::optional<std::string> ReadWhole(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Merge(const TSweepFlags& flags)
{
    std::vector<std::string> tables;
    // Every shard file is read before merging; the first unreadable one is a usage error, and
    // nothing is written.
    for (const std::string& file : flags.Merge) {
        std::optional<std::string> table = ReadWhole(file);
        if (!table) return UsageError("--merge " + file + ": cannot be read");
        tables.push_back(std::move(*table));
    }
    std::string merged;
    try {
        // Tables that do not fit together throw ESweepMerge, which is reported as a data error
        // (65).
        merged = MergeSweepCsv(tables);
    } catch (const ESweepMerge& error) {
        return Complain("sweep", exit_status::kDataError, "--merge: " + error.Message());
    }
    // Without -o the merged table goes to stdout; with -o, ReplaceTextFile writes it, and a
    // failure gives status 3.
    if (flags.Output.empty()) {
        std::cout << merged << std::flush;
        return exit_status::kDone;
    }
    if (ReplaceTextFile(flags.Output, merged, nullptr)) return exit_status::kDone;
    return Complain("sweep", exit_status::kFileNotWritten, flags.Output + " could not be written.");
}

// Progress on a terminal: a bar with the cases done, the rate and the time left, redrawn at most
// a few times a second.
class TProgress {
public:
    // The bar is drawn only when stderr is a terminal; the counts are kept either way for the
    // summary.
    explicit TProgress(std::int64_t total) : total_(total), toTerminal_(::isatty(STDERR_FILENO) == 1) {}

    void CaseDone()
    {
        ++done_;
        if (!toTerminal_) return;
        const auto now = std::chrono::steady_clock::now();
        // The bar is redrawn at most every 200 ms, except that the last case always draws it, so
        // the bar ends full.
        if (done_ < total_ && now - lastDrawn_ < std::chrono::milliseconds(200)) return;
        lastDrawn_ = now;
        const double seconds = Seconds();
        const double rate = seconds > 0 ? done_ / seconds : 0;
        // Example: 250 of 1000 cases after 5 s gives 7 of 30 marks, 50 cases/s and 15 s left. With
        // no cases at all the bar is shown full.
        const int filled = total_ > 0 ? static_cast<int>(30 * done_ / total_) : 30;
        // The carriage return goes back to the start of the line, so each draw overwrites the one
        // before.
        std::fprintf(stderr, "\r[%s%s] %lld/%lld cases  %.1f cases/s  left %.0f s ", std::string(filled, '#').c_str(),
                     std::string(30 - filled, '.').c_str(), static_cast<long long>(done_),
                     static_cast<long long>(total_), rate, rate > 0 ? (total_ - done_) / rate : 0.0);
    }

    void Summary(std::int64_t ok, std::int64_t refused, std::int64_t errors, int workers, bool cancelled)
    {
        if (toTerminal_) std::fputs("\n", stderr);
        const double seconds = Seconds();
        std::fprintf(stderr, "%s%lld of %lld cases: %lld ok, %lld refused, %lld error in %.1f s (%.1f cases/s, %d workers)\n",
                     cancelled ? "cancelled after " : "", static_cast<long long>(done_),
                     static_cast<long long>(total_), static_cast<long long>(ok), static_cast<long long>(refused),
                     static_cast<long long>(errors), seconds, seconds > 0 ? done_ / seconds : 0.0, workers);
    }

private:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

    std::int64_t total_;
    std::int64_t done_ = 0;
    bool toTerminal_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastDrawn_{};
};

int Sweep(const TSweepFlags& flags)
{
    // Everything the flags say is checked before anything runs or is written.
    std::vector<TVariation> variations;
    TShard shard;
    try {
        for (const std::string& varied : flags.Varied) variations.push_back(ParseVariation(varied));
        if (!flags.Shard.empty()) shard = ParseShard(flags.Shard);
    } catch (const EStudyUsage& error) {
        return UsageError(error.Message());
    }
    // Each variation is checked against those after it, which finds any field given twice: with
    // three, the first is checked against the second and third, and the second against the third.
    for (std::size_t a = 0; a < variations.size(); ++a)
        if (IsVaried(std::span(variations).subspan(a + 1), variations[a].Field))
            return UsageError("--vary " + std::string(InputFieldName(variations[a].Field)) + ": varied twice");
    // The plot is drawn against the first varied input, so it needs at least one.
    if (!flags.Plot.empty() && variations.empty()) return UsageError("--plot: needs at least one --vary");

    TTankParameters base;
    // --base names a parameter file or a case folder, whose ts.dat it means.
    if (!LoadParameterFile(base, nullptr, CaseAt(flags.Base.empty() ? "." : flags.Base).FileRead()))
        return UsageError(flags.Base.empty() ? "no ts.dat in the current folder; name one with --base FILE"
                                             : "--base " + flags.Base + ": cannot be read");
    // The grid starts from the base's values as the window shows them, with the variations laid
    // over them; its case count decides whether --yes is needed.
    const TCaseGrid grid(ShownFieldTexts(base), variations);
    if (NeedsConsent(grid.CaseCount()) && !flags.Yes)
        return UsageError("--vary: " + std::to_string(grid.CaseCount()) + " cases; more than " +
                          std::to_string(kCasesWithoutConsent) + " need --yes");

    // Standard error carries the progress and the summary, not Qt's notices.
    const std::unique_ptr<QApplication> plotting = flags.Plot.empty() ? nullptr : OffscreenApplication();
    TStopRequest stop;

    // hardware_concurrency may return 0, so at least one worker runs.
    const int workers = flags.Workers > 0 ? flags.Workers : std::max(1u, std::thread::hardware_concurrency());
    // With --shard, only the shard's share of the cases counts toward the total, which the
    // progress bar and the cancel test compare against.
    const std::int64_t total = ShardCaseCount(grid, shard);
    TProgress progress(total);
    // Without -o the header is printed at once and each row follows as it arrives; with -o they
    // collect in table for one write at the end.
    std::string table = SweepCsvHeader(flags.AutoGrid);
    if (flags.Output.empty()) std::cout << table << std::flush;
    std::int64_t ok = 0, refused = 0, errors = 0;
    TSweepPlot plot = SweepPlotFor(grid);

    // The count RunSweep returns is compared with total afterwards to tell whether the sweep was
    // cancelled.
    const std::int64_t handed = RunSweep(grid, shard, workers, stop.Token(), FindingInEnglish, [&](const TSweepRow& row) {
        if (flags.Output.empty()) std::cout << row.Csv << std::flush;
        else table += row.Csv;
        // Each comparison adds 1 or 0, so each counter counts the rows of its own status.
        ok += row.Status == TCaseStatus::Ok;
        refused += row.Status == TCaseStatus::Refused;
        errors += row.Status == TCaseStatus::Error;
        if (!flags.Plot.empty()) AddSweepRow(plot, grid, row);
        progress.CaseDone();
    }, flags.AutoGrid);
    // The watch ends before the outputs are written, so a signal from now on no longer cancels.
    stop.EndWatch();
    // If fewer cases were handed out than the shard holds, the stop token ended the run early.
    const bool cancelled = handed < total;
    progress.Summary(ok, refused, errors, workers, cancelled);

    if (cancelled) {
        if (!flags.Output.empty()) {
            // The rows done go to FILE.partial, never to FILE, so an existing full table is not
            // replaced by part of one; the exit status is still 128 plus the signal.
            const std::string partial = flags.Output + ".partial";
            if (ReplaceTextFile(partial, table, nullptr))
                std::cerr << "thermocline sweep: the rows done so far are in " << partial << std::endl;
        }
        return exit_status::StoppedBy(stop.Signal());
    }
    int status = exit_status::kDone;
    if (!flags.Output.empty() && !ReplaceTextFile(flags.Output, table, nullptr))
        status = Complain("sweep", exit_status::kFileNotWritten, flags.Output + " could not be written.");
    if (!flags.Plot.empty() && !SaveSweepPlot(plot, flags.Plot))
        status = Complain("sweep", exit_status::kFileNotWritten, flags.Plot + " could not be written.");
    return status;
}

}  // namespace

int RunSweepCommand(int argc, char** argv)
{
    TSweepFlags flags;
    CLI::App app("Runs the model for every combination of the varied inputs, as the window would run\n"
                 "each when those values are typed into its edits and 実行 is pressed.",
                 "thermocline sweep");
    app.add_option("--base", flags.Base, "base inputs from FILE, or the ts.dat of a case FOLDER, instead of ts.dat here (display-rounded as the window shows them)");
    app.add_option("--vary", flags.Varied,
                   "NAME=START:STOP:STEP or NAME=v1,v2,...; NAME is an input of ts.dat (InletType takes pipe/slot); "
                   "up to three, the last one varying fastest")
        ->expected(1)
        ->take_all();
    app.add_option("-o,--output", flags.Output, "write the table to FILE (whole or not at all) instead of stdout");
    app.add_option("--plot", flags.Plot, "draw Eta1, Eta2 and Qs against the first varied input (FILE.png or FILE.svg)");
    app.add_option("-j,--jobs", flags.Workers, "cases run at once (default: every core)")->check(CLI::PositiveNumber);
    app.add_option("--shard", flags.Shard, "run only the cases whose number is K modulo N (K from 1 to N)");
    app.add_flag("--yes", flags.Yes, "allow more than 100000 cases");
    app.add_flag("--auto-grid", flags.AutoGrid,
                 "run each case on the grid --check recommends for it (its row's last column says whether it did)");
    app.add_option("--merge", flags.Merge, "merge the tables of shards into the whole study's table")->expected(1, -1);
    app.footer("Exit status: 0 done, 3 a file could not be written, 64 bad flags, 65 shards that do not merge,\n"
               "130 or 143 cancelled by SIGINT or SIGTERM (the rows done so far go to FILE.partial with -o).");
    // Unknown arguments are kept instead of being refused by the parser, so the check below can
    // word the complaint with the list of known flags.
    app.allow_extras();
    if (const std::optional<int> ended = ParseCommandFlags(app, argc, argv, "sweep")) return *ended;
    if (!app.remaining().empty())
        return UsageError(UnknownArgumentText(app.remaining().front(),
                                              {"--base", "--vary", "--output", "--plot", "--jobs", "--shard", "--yes", "--auto-grid",
                                               "--merge", "--help", "-o", "-j", "-h"}));
    if (flags.Varied.size() > 3) return UsageError("--vary: at most three inputs");
    if (!flags.Merge.empty()) {
        // --vary, --base, --plot, --shard or --auto-grid beside --merge is a usage error, and
        // nothing is merged.
        if (!flags.Varied.empty() || !flags.Base.empty() || !flags.Plot.empty() || !flags.Shard.empty() || flags.AutoGrid)
            return UsageError("--merge: goes only with -o");
        return Merge(flags);
    }
    return Sweep(flags);
}

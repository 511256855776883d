/*
 * Turns the program's arguments into a TCommandLine and holds the texts for --help and --version.
 * Sweep and fit are recognised only as the first argument and returned at once, before CLI11 sees
 * the rest. Everything else goes through one CLI11 parse, whose errors ProblemOf rewords; checks
 * on the leftover arguments and on which switches go together then decide the mode or a refusal.
 * The help text is partly generated: the ts.dat section walks the input field table, padding
 * columns by character count.
 */
#include "app/command_line.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/input_help.h"
#include "app/unknown_flag.h"
#include "model/records/input_fields.h"

namespace {

// A command line with only the mode set, every other field left at its default.
TCommandLine Only(TProgramMode mode)
{
    TCommandLine command;
    command.Mode = mode;
    return command;
}

TCommandLine Refused(std::string problem)
{
    TCommandLine command = Only(TProgramMode::BadUsage);
    command.Problem = std::move(problem);
    return command;
}

// The flags ProblemOf looks for in CLI11's messages, and the names offered when an argument is
// unknown.
const std::vector<std::string> kFlags = {"--help", "--version", "--batch", "--check", "--desktop", "--chart", "--csv", "--report"};

// The flag a parse error is about, named as given on the command line. CLI11 names it
// "--chart: 1 required FILE missing", or bare: "batch was given a disallowed flag override".
std::string ProblemOf(const CLI::ParseError& error)
{
    const std::string what = error.what();
    for (const std::string& flag : kFlags) {
        // A flag matches when the message names it with dashes anywhere, or starts with its bare
        // name and a blank, as in the second example above; the first flag in the list that
        // matches decides the wording.
        if (what.find(flag) == std::string::npos && what.rfind(flag.substr(2) + " ", 0) != 0) continue;
        if (what.find("override") != std::string::npos) return flag + " takes no value";
        if (what.find("missing") != std::string::npos) return flag + " needs a FILE";
        // Matches both capitalisations of CLI11's "at most 1" wording for a repeated option.
        if (what.find("t Most 1") != std::string::npos || what.find("t most 1") != std::string::npos)
            return flag + " given more than once";
        // Any other error about a known flag keeps CLI11's own text behind the flag's name.
        return flag + ": " + what;
    }
    // An error naming none of the flags is passed on as CLI11 worded it.
    return what;
}

// Each switch at most once, as the usage line shows them.
CLI::Option* Once(CLI::Option* option) { return option->multi_option_policy(CLI::MultiOptionPolicy::Throw); }

// A switch without a value: "--batch=0" is no way to say "no batch", just a bad word.
CLI::Option* Switch(CLI::Option* option) { return Once(option)->disable_flag_override(); }

}  // namespace

// --help and --version win over everything else that parses; the modes' own rules follow the
// parse: --chart and --csv go with --batch, --check goes alone.
TCommandLine ParseCommandLine(int argc, const char* const* argv)
{
    // Sweep and fit take their own flags, so they must come first and skip this parser entirely.
    if (argc > 1 && std::string_view(argv[1]) == "sweep") return Only(TProgramMode::Sweep);
    if (argc > 1 && std::string_view(argv[1]) == "fit") return Only(TProgramMode::Fit);

    TCommandLine command;
    bool batch = false, check = false, version = false;
    CLI::App app;
    // CLI11's built-in help flag is removed and -h/--help is declared as an ordinary switch, so
    // help is checked after a successful parse rather than thrown as an exception.
    app.set_help_flag();
    bool help = false;
    Switch(app.add_flag("-h,--help", help));
    Switch(app.add_flag("--version", version));
    Switch(app.add_flag("--batch", batch));
    Switch(app.add_flag("--check", check));
    Switch(app.add_flag("--desktop", command.DesktopFolder));
    CLI::Option* chart = Once(app.add_option("--chart", command.ChartFile));
    CLI::Option* csv = Once(app.add_option("--csv", command.CsvFile));
    CLI::Option* report = Once(app.add_option("--report", command.ReportFile));
    // Arguments CLI11 does not know are kept for the checks below instead of failing the parse.
    app.allow_extras();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Refused(ProblemOf(error));
    }
    if (help) return Only(TProgramMode::Help);
    if (version) return Only(TProgramMode::Version);
    std::vector<std::string> extras = app.remaining();
    // "--" ends the switches; nothing may follow it, not even a known switch.
    if (!extras.empty() && extras.front() == "--") {
        if (extras.size() > 1) return Refused("unexpected argument " + extras[1]);
        // A lone trailing "--" is allowed and dropped.
        extras.clear();
    }
    if (!extras.empty()) {
        // "sweep" anywhere but first gets its own hint instead of the unknown-argument text.
        if (extras.front() == "sweep") return Refused("sweep comes first: thermocline sweep ...");
        // One case: a folder for every mode, a parameter file too for the window.
        std::error_code error;
        const std::string& named = extras.front();
        // The error_code overloads make a missing or unreadable path count as neither folder nor
        // file instead of throwing. Example: "--batch case.dat" is refused, since batch takes only
        // a folder, while "case.dat" alone opens the window on that file.
        const bool caseNamed = extras.size() == 1 && !named.starts_with("-") &&
                               (std::filesystem::is_directory(named, error) ||
                                (!batch && !check && std::filesystem::is_regular_file(named, error)));
        // More than one extra word, a word starting with a dash, or a path that is neither counts
        // as unknown.
        if (!caseNamed) return Refused(UnknownArgumentText(named, kFlags));
        command.CasePath = named;
    }
    // When several output files are given, the message names the first of --chart, --csv and
    // --report that was.
    if ((chart->count() > 0 || csv->count() > 0 || report->count() > 0) && !batch)
        return Refused(std::string(chart->count() > 0 ? "--chart" : csv->count() > 0 ? "--csv" : "--report") +
                       " goes with --batch");
    if (check && batch) return Refused("--check goes alone, not with --batch");
    if (check && command.DesktopFolder) return Refused("--check goes alone, not with --desktop");
    if (check) {
        // Check keeps only the case path: --desktop was refused above, and output files cannot
        // reach here without --batch.
        TCommandLine checking = Only(TProgramMode::Check);
        checking.CasePath = command.CasePath;
        return checking;
    }
    // Without --batch or --check the mode stays Window, with any desktop flag and case path and no
    // output files.
    if (batch) command.Mode = TProgramMode::Batch;
    return command;
}

std::string UsageLine()
{
    return "usage: thermocline [--desktop] [FOLDER | FILE] | --batch [--chart FILE.png] [--csv FILE.csv] [--report FILE.pdf] "
           "[FOLDER] | --check [FOLDER] | sweep ... | fit ... | --help | --version";
}

namespace {

std::string Padded(std::string text, std::size_t width)
{
    // Widths count characters, not bytes: the units hold ° and ³.
    std::size_t shown = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "m³" is three bytes but
    // two characters, so padding it to 6 adds four blanks.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    // Text already as wide as width or wider is returned unpadded, so a long name pushes the
    // columns after it to the right.
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

// ts.dat's twelve numbers in their order, with the form's label, the unit and the meaning, from
// the input table.
std::string TsDatHelp()
{
    std::string text = "\nts.dat holds twelve numbers separated by blanks, in this order (four lines: 3, 4, 4, 1):\n";
    int number = 0;
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        // Each field takes two lines: number, record name, unit and meaning; then, indented 20
        // blanks, the form label, the slot label when it differs, and the valid range.
        text += Padded("  " + std::to_string(++number), 5) + Padded(std::string(info.RecordName), 15) +
                Padded(std::string(info.Unit), 6) + InputMeaning(field).toStdString() + "\n" + std::string(20, ' ') +
                "form: " + std::string(info.Pipe.Label) +
                (info.Slot.Label != info.Pipe.Label ? " / " + std::string(info.Slot.Label) : std::string()) + "; " +
                InputRange(field).toStdString() + "\n";
    }
    return text;
}

std::string GlossaryHelp()
{
    return "\nFigures and curves:\n"
           "  θ      dimensionless temperature: 0 the initial, 1 the inlet temperature.\n"
           "  t*     dimensionless time: inflow volume over tank volume; 1 is one full charge.\n"
           "  Ar_in  the inlet's Archimedes number: buoyancy against the inflow's momentum.\n"
           "  K      dimensionless diffusivity: diffusivity against the flow through the tank.\n"
           "  Qs     heat brought in until the outlet first passes the supply limit (fraction of a full\n"
           "         charge); the limit curve is labelled with it.\n"
           "  Eta1   heat stored (mean θ) when the outlet first passes the supply limit.\n"
           "  Eta2   heat stored (mean θ) at the end of the run, t* = 1.\n"
           "  Curves θ against height at t* = 0.2, 0.4, 0.6, 0.8, 1.0, and the limit curve: the profile\n"
           "         when the outlet first passes the supply limit temperature.\n"
           "Verdicts (--check, the window's status bar): fine; caution (ripples or oscillations, with\n"
           "the divisions that avoid them); will fail (an error or a swamped profile: change what the\n"
           "remedy names).\n";
}

}  // namespace

std::string HelpText()
{
    return UsageLine() + "\n"
           "\n"
           "Temperature distribution in, and efficiency of, a thermally stratified heat-storage tank.\n"
           "\n"
           "Without arguments the window opens, filled from ts.dat in the current folder; each click\n"
           "on 実行 runs the model and writes ts.out, ondo.out and ts.dat there. FOLDER opens the\n"
           "case in that folder instead; FILE a parameter file of any name, whose folder the runs\n"
           "write to (a file not named ts.dat is only read: runs store ts.dat beside it).\n"
           "\n"
           "  --batch         no window and no display needed: do what starting the program here,\n"
           "                  clicking 実行 once and closing would do. Every memo line goes to\n"
           "                  standard output as it appears, an error report to standard error.\n"
           "  --chart FILE    with --batch: save the window's drawing area, chart included, as PNG.\n"
           "  --csv FILE      with --batch: save the completed run's profiles in m and °C as CSV in\n"
           "                  FILE, its inputs and figures in FILE_figures.csv beside it.\n"
           "  --report FILE   with --batch: save the completed run's one-page report as PDF (A4).\n"
           "  FOLDER          with --batch or --check: the case folder to work in instead of here.\n"
           "  --desktop       work in the folder Thermocline in the user's documents instead of the\n"
           "                  current folder; the first start creates it with an example ts.dat.\n"
           "                  The applications menu starts the program so.\n"
           "  --check         no window and no run: read ts.dat as the window would show and read\n"
           "                  it, judge whether the scheme will hold (Courant, diffusion and cell\n"
           "                  Péclet numbers, growth of the fastest wave) and print the numbers, the\n"
           "                  verdict and a remedy as key: value lines.\n"
           "  sweep ...       a design study: the model for every combination of up to three varied\n"
           "                  inputs, on every core, as a CSV table and a plot; `thermocline sweep\n"
           "                  --help` tells its flags.\n"
           "  fit MEASURED.csv\n"
           "                  the diffusivity that makes the model match a measured charging test of\n"
           "                  the tank of ts.dat, with its 95 % interval; `thermocline fit --help`\n"
           "                  tells its flags.\n"
           "  --help          this text.\n"
           "  --version       the program's version.\n"
           "\n"
           "Exit status in batch mode: 0 run completed, 1 error reported, 2 run refused (tank\n"
           "divisions above 1000 or below 0), 3 a file could not be written. SIGINT or SIGTERM\n"
           "while the model steps cancel the run after its current step: no file is written, exit\n"
           "status 130 or 143.\n"
           "Exit status of --check: 0 fine, 4 caution, 5 will fail, 1 ts.dat cannot be read (missing,\n"
           "or its reading stopped before the twelfth number: the line and text are named).\n"
           "Exit status of fit: 0 fitted, 1 the case cannot be fitted, 3 a file could not be\n"
           "written, 64 bad flags, 65 a measurement file that cannot be used, 130 cancelled.\n"
           "Window mode: 0; 69 when there is no display. Unknown arguments: 64, with a line naming them.\n" +
           TsDatHelp() + GlossaryHelp();
}

// THERMOCLINE_VERSION is joined by string-literal concatenation, so it must be defined as a string
// literal at build time.
std::string VersionLine() { return "thermocline " THERMOCLINE_VERSION; }

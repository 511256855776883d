#include "cli/command_line.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/unknown_flag.h"

namespace {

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

const std::vector<std::string> kFlags = {"--help", "--version", "--batch", "--check", "--desktop", "--chart", "--csv", "--report"};

// The flag a parse error is about, named as given on the command line. CLI11 names it
// "--chart: 1 required FILE missing", or bare: "batch was given a disallowed flag override".
std::string ProblemOf(const CLI::ParseError& error)
{
    const std::string what = error.what();
    for (const std::string& flag : kFlags) {
        if (what.find(flag) == std::string::npos && what.rfind(flag.substr(2) + " ", 0) != 0) continue;
        if (what.find("override") != std::string::npos) return flag + " takes no value";
        if (what.find("missing") != std::string::npos) return flag + " needs a FILE";
        if (what.find("t Most 1") != std::string::npos || what.find("t most 1") != std::string::npos)
            return flag + " given more than once";
        return flag + ": " + what;
    }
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
    if (argc > 1 && std::string_view(argv[1]) == "sweep") return Only(TProgramMode::Sweep);
    if (argc > 1 && std::string_view(argv[1]) == "fit") return Only(TProgramMode::Fit);
    if (argc > 1 && std::string_view(argv[1]) == "cycle") return Only(TProgramMode::Cycle);
    if (argc > 1 && std::string_view(argv[1]) == "compare") return Only(TProgramMode::Compare);

    TCommandLine command;
    bool batch = false, check = false, version = false;
    CLI::App app;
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
        extras.clear();
    }
    if (!extras.empty()) {
        if (extras.front() == "sweep") return Refused("sweep comes first: thermocline sweep ...");
        // One case: a folder for every mode, a parameter file too for the window.
        std::error_code error;
        const std::string& named = extras.front();
        const bool caseNamed = extras.size() == 1 && !named.starts_with("-") &&
                               (std::filesystem::is_directory(named, error) ||
                                (!batch && !check && std::filesystem::is_regular_file(named, error)));
        if (!caseNamed) return Refused(UnknownArgumentText(named, kFlags));
        command.CasePath = named;
    }
    if ((chart->count() > 0 || csv->count() > 0 || report->count() > 0) && !batch)
        return Refused(std::string(chart->count() > 0 ? "--chart" : csv->count() > 0 ? "--csv" : "--report") +
                       " goes with --batch");
    if (check && batch) return Refused("--check goes alone, not with --batch");
    if (check && command.DesktopFolder) return Refused("--check goes alone, not with --desktop");
    if (check) {
        TCommandLine checking = Only(TProgramMode::Check);
        checking.CasePath = command.CasePath;
        return checking;
    }
    if (batch) command.Mode = TProgramMode::Batch;
    return command;
}

std::string UsageLine()
{
    return "usage: thermocline [--desktop] [FOLDER | FILE] | --batch [--chart FILE.png] [--csv FILE.csv] [--report FILE.pdf] "
           "[FOLDER] | --check [FOLDER] | sweep ... | fit ... | cycle ... | compare ... | --help | --version";
}

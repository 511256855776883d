#include "app/command_line.h"

#include <string_view>

namespace {

TCommandLine Only(TProgramMode mode)
{
    TCommandLine command;
    command.Mode = mode;
    return command;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv)
{
    TCommandLine command;
    bool batch = false;
    bool chart = false;
    bool csv = false;
    if (argc > 1 && std::string_view(argv[1]) == "sweep") return Only(TProgramMode::Sweep);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return Only(TProgramMode::Help);
        if (argument == "--version") return Only(TProgramMode::Version);
        if (argument == "--batch" && !batch) {
            batch = true;
        } else if (argument == "--chart" && !chart && i + 1 < argc) {
            chart = true;
            command.ChartFile = argv[++i];
        } else if (argument == "--csv" && !csv && i + 1 < argc) {
            csv = true;
            command.CsvFile = argv[++i];
        } else if (argument == "--desktop" && !command.DesktopFolder) {
            command.DesktopFolder = true;
        } else {
            return Only(TProgramMode::BadUsage);
        }
    }
    if ((chart || csv) && !batch) return Only(TProgramMode::BadUsage);
    if (batch) command.Mode = TProgramMode::Batch;
    return command;
}

std::string UsageLine()
{
    return "usage: thermocline [--desktop] [--batch [--chart FILE.png] [--csv FILE.csv]] | sweep ... | --help | "
           "--version";
}

std::string HelpText()
{
    return UsageLine() + "\n"
           "\n"
           "Temperature distribution in, and efficiency of, a thermally stratified heat-storage tank.\n"
           "\n"
           "Without arguments the window opens, filled from ts.dat in the current folder; each click\n"
           "on 実行 runs the model and writes ts.out, ondo.out and ts.dat there.\n"
           "\n"
           "  --batch         no window and no display needed: do what starting the program here,\n"
           "                  clicking 実行 once and closing would do. Every memo line goes to\n"
           "                  standard output as it appears, an error report to standard error.\n"
           "  --chart FILE    with --batch: save the window's drawing area, chart included, as PNG.\n"
           "  --csv FILE      with --batch: save the completed run's profiles in m and °C as CSV in\n"
           "                  FILE, its inputs and figures in FILE_figures.csv beside it.\n"
           "  --desktop       work in the folder Thermocline in the user's documents instead of the\n"
           "                  current folder; the first start creates it with an example ts.dat.\n"
           "                  The applications menu starts the program so.\n"
           "  sweep ...       a design study: the model for every combination of up to three varied\n"
           "                  inputs, on every core, as a CSV table and a plot; `thermocline sweep\n"
           "                  --help` tells its flags.\n"
           "  --help          this text.\n"
           "  --version       the program's version.\n"
           "\n"
           "Exit status in batch mode: 0 run completed, 1 error reported, 2 run refused (tank\n"
           "divisions above 1000 or below 0), 3 a file could not be written. SIGINT or SIGTERM\n"
           "while the model steps cancel the run after its current step: no file is written, exit\n"
           "status 130 or 143.\n"
           "Window mode: 0; 69 when there is no display. Unknown arguments: 64.\n";
}

std::string VersionLine() { return "thermocline " THERMOCLINE_VERSION; }

// ParseCommandLine over any argument list (the input split at NUL bytes): a mode only when its
// switch is there (help, version, check, batch; sweep only as the first word), the window only
// for no arguments, --desktop, the "--" that ends the switches and one case (an existing folder
// or file); only batch mode carries output files; and the line rebuilt from a batch result parses
// to the same result.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

TCommandLine Parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"thermocline"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

bool Same(const TCommandLine& a, const TCommandLine& b)
{
    return a.Mode == b.Mode && a.ChartFile == b.ChartFile && a.CsvFile == b.CsvFile && a.ReportFile == b.ReportFile &&
           a.CasePath == b.CasePath && a.DesktopFolder == b.DesktopFolder;
}

// Some argument is the switch, or the switch with a value after '='.
bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name)
{
    for (const std::string& argument : arguments)
        if (argument == name || argument.rfind(name + "=", 0) == 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size > 0) {
        arguments.emplace_back();
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0) arguments.emplace_back();
            else arguments.back() += static_cast<char>(data[i]);
        }
    }
    const TCommandLine command = Parse(arguments);
    if (!Same(command, Parse(arguments))) std::abort();
    if (command.Mode != TProgramMode::Batch &&
        (!command.ChartFile.empty() || !command.CsvFile.empty() || !command.ReportFile.empty()))
        std::abort();

    switch (command.Mode) {
    case TProgramMode::Window:
        // "--" only ends the switches; besides them only the one case the window opens.
        for (const std::string& argument : arguments)
            if (argument.rfind("--desktop", 0) != 0 && argument != "--" && argument != command.CasePath) std::abort();
        break;
    case TProgramMode::Help:
        // -h may stand first in a cluster of short switches.
        if (!HasSwitch(arguments, "--help") &&
            std::none_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a.rfind("-h", 0) == 0; }))
            std::abort();
        break;
    case TProgramMode::Version:
        if (!HasSwitch(arguments, "--version")) std::abort();
        break;
    case TProgramMode::Check:
        if (!HasSwitch(arguments, "--check")) std::abort();
        break;
    case TProgramMode::Sweep:
        if (arguments.empty() || arguments.front() != "sweep") std::abort();
        break;
    case TProgramMode::BadUsage:
        break;
    case TProgramMode::Batch: {
        if (!HasSwitch(arguments, "--batch")) std::abort();
        std::vector<std::string> rebuilt{"--batch"};
        if (!command.ChartFile.empty()) rebuilt.push_back("--chart=" + command.ChartFile);
        if (!command.CsvFile.empty()) rebuilt.push_back("--csv=" + command.CsvFile);
        if (!command.ReportFile.empty()) rebuilt.push_back("--report=" + command.ReportFile);
        if (command.DesktopFolder) rebuilt.push_back("--desktop");
        // A case never starts with '-', and nothing may follow "--": the case goes last, bare.
        if (!command.CasePath.empty()) rebuilt.push_back(command.CasePath);
        if (!Same(Parse(rebuilt), command)) std::abort();
        break;
    }
    }
    return 0;
}

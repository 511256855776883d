// ParseCommandLine over any argument list (the input split at NUL bytes): help only when asked
// for; batch mode holds exactly the files named after --chart and --csv, every other argument
// being a flag; a refused or help line carries no file; and the line rebuilt from a batch result
// parses to the same result.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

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
    return a.Mode == b.Mode && a.ChartFile == b.ChartFile && a.CsvFile == b.CsvFile;
}

int Count(const std::vector<std::string>& arguments, const std::string& wanted)
{
    int count = 0;
    for (const std::string& argument : arguments) count += argument == wanted;
    return count;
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

    switch (command.Mode) {
    case TProgramMode::Window:
        if (!arguments.empty()) std::abort();
        break;
    case TProgramMode::Help:
        if (Count(arguments, "--help") + Count(arguments, "-h") == 0) std::abort();
        [[fallthrough]];
    case TProgramMode::BadUsage:
        if (!command.ChartFile.empty() || !command.CsvFile.empty()) std::abort();
        break;
    case TProgramMode::Batch: {
        if (Count(arguments, "--batch") < 1) std::abort();
        // Every argument is a flag or the file after one, and the files are the ones named.
        std::vector<std::string> rebuilt{"--batch"};
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (argument == "--chart" || argument == "--csv") {
                if (i + 1 >= arguments.size()) std::abort();
                const std::string& file = arguments[++i];
                if (file != (argument == "--chart" ? command.ChartFile : command.CsvFile)) std::abort();
                rebuilt.insert(rebuilt.end(), {argument, file});
            } else if (argument != "--batch") {
                std::abort();
            }
        }
        if (!Same(Parse(rebuilt), command)) std::abort();
        break;
    }
    }
    return 0;
}

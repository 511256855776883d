/*
 * Parses a command's own flags with CLI11, mapping help to printed help, a parse error to one
 * complaint line, and success to no status.
 */
#include "cli/command_flags.h"

#include <iostream>

#include "cli/complaint.h"
#include "cli/exit_status.h"

std::optional<int> ParseCommandFlags(CLI::App& app, int argc, char** argv, std::string_view command)
{
    try {
        // CLI11 takes the first element as the program name, so argv[1] is skipped and parsing
        // starts at argv[2]; CallForHelp derives from ParseError, so it is caught first.
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return exit_status::kDone;
    } catch (const CLI::ParseError& error) {
        return Complain(command, exit_status::kUsage, error.what());
    }
    return std::nullopt;
}

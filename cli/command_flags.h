// The flags of a command (`thermocline sweep ...`, fit, cycle, compare) read the same way for every
// command: --help prints the command's help, flags that cannot be used end it with one line.
#pragma once

#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

// Parses argv[2...] (argv[1] is the command's name). Returns the exit status where the command ends
// here: done after --help, usage with one line on stderr for flags that cannot be used; nothing
// where it goes on.
std::optional<int> ParseCommandFlags(CLI::App& app, int argc, char** argv, std::string_view command);

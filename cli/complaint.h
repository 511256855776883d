// Every failure of a command is one line on stderr, after the command's name.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

// Writes "thermocline COMMAND: WHAT" to stderr and returns the exit status that goes with it.
inline int Complain(std::string_view command, int status, const std::string& what)
{
    std::cerr << "thermocline " << command << ": " << what << std::endl;
    return status;
}

// The line a command line gets for an argument it does not know: the argument named, and the
// known flag it most likely meant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// "unknown option --chrt (did you mean --chart?)"; "unexpected argument ts.dat" for a word that is
// no flag. A flag is proposed when it is at most two edits away (one for short names).
std::string UnknownArgumentText(std::string_view argument, const std::vector<std::string>& knownFlags);

// thermocline --check: the diagnostics of ts.dat in the current folder, for the inputs as the
// window would show them and its run read them back. Needs no display and runs nothing.
#pragma once

#include <filesystem>
#include <ostream>

// Exit status (cli/exit_status.h): 0 fine, 4 caution, 5 will fail, 1 ts.dat cannot be read
// (missing, its reading stopped before the twelfth number, or a value the window could not read back).

// Prints "key: value" lines to `out`: the inputs as read, the figures, the numbers of the
// analysis, the verdict, its reason and the remedy. Why ts.dat cannot be read goes to `err`.
// The finding, the reason and the remedy are the wording module's, in the language of the
// translations the application carries (English without one); the keys and every other value
// stay as they are, for scripts.
int RunCheck(std::ostream& out, std::ostream& err, const std::filesystem::path& folder = ".");

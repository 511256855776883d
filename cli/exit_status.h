// The exit status of every mode without a window, in one place: scripts branch on these, and
// --help lists them. Where sysexits has a name for the case, its number is used.
#pragma once

namespace exit_status {

inline constexpr int kDone = 0;

// Batch mode: the run command's endings.
inline constexpr int kRunError = 1;       // an error was reported
inline constexpr int kRunRefused = 2;     // the inputs were refused
inline constexpr int kFileNotWritten = 3;  // a file asked for (batch, sweep, fit) could not be written

// --check: how the inputs are judged.
inline constexpr int kCheckUnreadable = 1;  // ts.dat missing, stopped early, or not readable back
inline constexpr int kCheckCaution = 4;
inline constexpr int kCheckWillFail = 5;

// fit: the case cannot be fitted (its run refuses or faults at every diffusivity tried).
inline constexpr int kCaseUnfit = 1;

inline constexpr int kUsage = 64;        // EX_USAGE: a flag or value is wrong, nothing was done
inline constexpr int kDataError = 65;    // EX_DATAERR: measurements unusable, shards that do not merge
inline constexpr int kNoDisplay = 69;    // EX_UNAVAILABLE: the window has no display to open on

// A command stopped by a signal ends as a shell reports a process that signal ended.
constexpr int StoppedBy(int signal) { return 128 + signal; }

}  // namespace exit_status

// Replacing a text file as a whole: readers see either the old content or the complete new one,
// never a file cut short by a failure halfway through.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/line_sink.h"

// Writes `content` to a temporary file ".<name>.<pid>.<serial>" beside `target`, syncs it, renames
// it over `target` and syncs the folder. A file that exists keeps its permission bits; a new one
// gets 0666 less the umask. Temporaries of `target` that a killed writer left (its process is gone,
// or the file is older than ten minutes) are removed first. When `target` exists but may not be
// written or is no regular file (a folder, a device, a FIFO), or the temporary cannot be created,
// written, synced, closed or renamed, the temporary is removed, `target` is left as it was,
// "File not found" goes to the figures memo and the result is false. When only the folder sync
// fails, `target` already holds the new content, and the failure is reported the same way.
bool ReplaceTextFile(const std::filesystem::path& target, std::string_view content,
                     const LineSink& figuresMemo);

// A case's run history, kept in its folder between sessions: every run that went through to its
// end there, with the version of the program that made it, the figures memo it showed and the
// whole record it stored, so that the case's last results come back exactly as they were shown.
// Plain text, one record per run, numbers in the shortest form that reads back to the same value.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "history/run_history.h"

// "thermocline-history.txt": beside ts.dat, ts.out and ondo.out.
std::filesystem::path CaseHistoryFile(const std::filesystem::path& caseFolder);

struct TCaseHistory {
    std::vector<THistoryEntry> Entries;  // in the order of the runs; those read before a problem
    bool Found = false;                  // the file was there
    std::string Problem;                 // empty: read whole; else why and where the reading stopped
};

// The file's text for these runs.
std::string CaseHistoryText(const std::vector<THistoryEntry>& entries);
// The runs a text holds; each entry's case is `caseFolder`, where the file was found.
TCaseHistory ParseCaseHistory(std::string_view text, const std::string& caseFolder);

// The case folder's history; no file: none, and no problem.
TCaseHistory ReadCaseHistory(const std::filesystem::path& caseFolder);
// Replaces the case folder's history whole; false when it could not be written (the old file stays).
bool WriteCaseHistory(const std::filesystem::path& caseFolder, const std::vector<THistoryEntry>& entries);

// True when ts.out and ondo.out of the folder hold exactly what this run wrote: its results are
// the folder's last results, not overwritten since by another run.
bool FolderHoldsRun(const std::filesystem::path& caseFolder, const TFinishedRun& run);

// What the one-page report of a run says, as lines of text: the inputs as the window's edits show
// them with their units, and the figures as the memo shows them with the limit time. The page's
// own headings, and the verdict and the judgement the entry holds as facts, are the wording
// module's to word.
#pragma once

#include <string>
#include <vector>

#include "history/run_history.h"

struct TReportInput {
    std::string Label;  // the form's label beside its edit, or the radio item for the inlet
    std::string Text;   // as the edit shows it
    std::string Unit;   // empty for counts and the inlet
};

struct TReportLines {
    std::vector<TReportInput> Inputs;
    std::vector<std::string> Figures;  // "Ar_in: 0.014", …, "limit_time_h: 2.58"
};

TReportLines ReportLines(const THistoryEntry& entry);

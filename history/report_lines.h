// What the report of a run says, as facts: the inputs the run read, each as the window's edit shows
// it, and the figures as the memo and the history show them. Their names, units and headings are
// the wording module's to put into the user's language (wording/report_wording.h).
#pragma once

#include <string>
#include <vector>

#include "history/run_history.h"
#include "model/records/input_fields.h"

struct TReportInput {
    TInputField Field;
    std::string Text;  // as the edit shows it; for the inlet type "pipe" or "slot"
};

struct TReportFigure {
    THistoryFigure Figure;
    std::string Text;  // "0.014"; the limit time in hours "2.58"
};

struct TReportLines {
    std::int32_t InletType = 0;
    std::vector<TReportInput> Inputs;    // in the form's order, only those the inlet type reads
    // Ar_in, K, Qs, Eta1, Eta2, the limit time, then the heat of Qs, Eta1 and Eta2 in kWh; those of
    // the limit only where the outlet passed it.
    std::vector<TReportFigure> Figures;
};

TReportLines ReportLines(const THistoryEntry& entry);

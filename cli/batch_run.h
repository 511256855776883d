// One run without a window: start, click the run button once, close. Memo lines go to standard
// output as they appear, the error report to standard error.
#pragma once

#include <string>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

// Exit status (cli/exit_status.h): 0 run completed, 1 error reported, 2 run refused, 3 a file not
// written; a run cancelled by SIGINT or SIGTERM: 128 + the signal's number (130, 143).

struct TBatchOutputs {
    std::string ChartFile;  // empty: no chart image
    std::string CsvFile;    // empty: no CSV tables
    std::string ReportFile;  // empty: no PDF report
    std::string Folder = ".";  // the case folder: its ts.dat is read, the run's files go there
};

// Needs a QApplication.
int RunBatch(TTankParameters& parameters, TTankResults& results, const TBatchOutputs& outputs);

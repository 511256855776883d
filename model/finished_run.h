// What a run that went through to its end left: its inputs, the results record as it ended, and
// which of the record's rows and figures this run set itself. The CSV export, the run history and
// the report read a run from here.
#pragma once

#include "model/outlet_series.h"
#include "model/run_tally.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

struct TFinishedRun {
    TTankParameters Parameters;
    TTankResults Results;
    TRunTally Tally;
    TOutletSeries Outlet;  // the outlet over the run as it stepped; empty where nothing recorded it
};

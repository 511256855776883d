// A study run: the cases of one shard on several threads, each as the window would run it, their
// rows handed over in case order.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "model/diagnostics/scheme_analysis.h"
#include "study/case_grid.h"
#include "study/sweep_csv.h"
#include "study/window_case.h"

// What a study keeps of a case once it has run: its table row and the figures a plot needs.
struct TSweepRow {
    std::int64_t CaseNumber = 0;
    std::string Csv;
    TCaseStatus Status = TCaseStatus::Ok;
    bool LimitPassed = false;
    float Qs = 0;
    float Eta1 = 0;
    float Eta2 = 0;
    TSeverity Verdict = TSeverity::Fine;  // on the inputs, as the table's verdict column says
};

TSweepRow SweepRow(std::int64_t caseNumber, const TCaseResult& result, TFindingText finding);

// The case numbers of `shard`, in order: K, K + N, K + 2N, … up to the grid's last case.
std::int64_t ShardCaseCount(const TCaseGrid& grid, TShard shard);
std::int64_t ShardCaseNumber(TShard shard, std::int64_t position);

// Runs the shard's cases on `workers` threads and calls `onRow` for each, in case order, on the
// calling thread. A stop request lets the running cases end and hands over the rows before the
// first case that did not run. Returns the number of rows handed over. `finding` words the rows'
// findings (see SweepCsvRow).
// With `autoGrid` each case runs on the grid recommended for it (RunWindowCase).
std::int64_t RunSweep(const TCaseGrid& grid, TShard shard, int workers, std::stop_token stop, TFindingText finding,
                      const std::function<void(const TSweepRow&)>& onRow, bool autoGrid = false);

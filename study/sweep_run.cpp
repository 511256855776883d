/*
 * Runs one shard of a study on worker threads and turns each case's result into a row: its table
 * text plus the status, limit flag, figures and verdict severity that a plot needs. RunSweep maps
 * positions 0, 1, 2, … to the shard's case numbers, runs each through RunWindowCase with no step
 * callback, and hands the rows to onRow through TOrderedWorkers in position order. At most four
 * rows per worker may wait behind a slower, earlier case.
 */
#include "study/sweep_run.h"

#include "study/ordered_workers.h"

namespace {

// Rows that may wait for an earlier, slower case, per worker: enough to keep every worker busy.
constexpr std::int64_t kRowsAheadPerWorker = 4;

}  // namespace

TSweepRow SweepRow(std::int64_t caseNumber, const TCaseResult& result, TFindingText finding)
{
    TSweepRow row;
    row.CaseNumber = caseNumber;
    row.Csv = SweepCsvRow(caseNumber, result, finding);
    row.Status = result.Status;
    // A refused or failed case never counts as passing the limit, whatever step its tally reached.
    row.LimitPassed = result.Status == TCaseStatus::Ok && result.Tally.LimitStep > 0;
    row.Qs = result.Results.Qs;
    row.Eta1 = result.Results.Eta1;
    row.Eta2 = result.Results.Eta2;
    // The verdict comes from analysing the parameters the input phase left, whatever the status.
    row.Verdict = SeverityOf(AnalyseScheme(result.Parameters).Verdict);
    return row;
}

std::int64_t ShardCaseCount(const TCaseGrid& grid, TShard shard)
{
    const std::int64_t cases = grid.CaseCount();
    // With 10 cases, Index 3 and Count 4: (10 − 3) / 4 + 1 = 2 cases, numbered 3 and 7; an index
    // past the last case gives 0.
    return shard.Index > cases ? 0 : (cases - shard.Index) / shard.Count + 1;
}

std::int64_t ShardCaseNumber(TShard shard, std::int64_t position) { return shard.Index + position * shard.Count; }

std::int64_t RunSweep(const TCaseGrid& grid, TShard shard, int workers, std::stop_token stop, TFindingText finding,
                      const std::function<void(const TSweepRow&)>& onRow, bool autoGrid)
{
    const auto runCase = [&grid, shard, finding, autoGrid](std::int64_t position) {
        const std::int64_t caseNumber = ShardCaseNumber(shard, position);
        return SweepRow(caseNumber, RunWindowCase(grid.CaseInputs(caseNumber), {}, autoGrid), finding);
    };
    return TOrderedWorkers<TSweepRow>::Run(ShardCaseCount(grid, shard), workers, kRowsAheadPerWorker * workers,
                                           stop, runCase, [&onRow](std::int64_t, TSweepRow&& row) { onRow(row); });
}

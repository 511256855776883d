// A study's table: one row per case (its number, every input as the run stored it, the figures,
// the status and the error text), comma-separated with CR LF and one header row, UTF-8, '.' as
// decimal point, numbers in round-trip precision. Shards of one study merge into the table a
// single run would have written, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/diagnostics/scheme_analysis.h"
#include "study/window_case.h"
#include "platform/errors.h"

// The finding of a verdict as the table's `finding` column words it: the front end hands in the
// wording module's, in English whatever the locale, like every other cell of the table.
using TFindingText = std::string (*)(TSchemeVerdict verdict);

// With `autoGrid`, a last column `grid` says which grid each case ran on: "recommended", or
// "typed" where the diagnostics know none for it (the tank and time divisions columns hold the
// grid the case ran on either way). A row has that column when its result asked for it.
std::string SweepCsvHeader(bool autoGrid = false);
std::string SweepCsvRow(std::int64_t caseNumber, const TCaseResult& result, TFindingText finding);

// A file that is not a table of this kind, or shards that do not make up one study.
class ESweepMerge : public Exception {
public:
    using Exception::Exception;
};

// The rows of all shards in case order under the one header. Every shard must carry that header
// (all with the grid column or all without);
// the cases must be 1 to the largest one, each exactly once.
std::string MergeSweepCsv(const std::vector<std::string>& shardTables);

// The records of a table as their raw texts without line ends; throws ESweepMerge where a quote
// is left open or a record lacks its CR LF.
std::vector<std::string> CsvRecords(const std::string& table);

// The fields of one record, quotes removed.
std::vector<std::string> CsvFields(const std::string& record);

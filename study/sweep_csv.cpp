/*
 * Writes the sweep's CSV table, one record per case, each ended by CR LF, and merges tables
 * written by separate shards. A row holds the case number, the inputs the run stored, the run's
 * figures and heat figures, its status and message, then the scheme verdict and the profile
 * judgement. Cells that a case's status leaves unknown are written empty rather than dropped, so
 * later columns keep their place. The merge splits each table at unquoted CR LF, checks the
 * header, and orders the rows by case number, refusing duplicates and gaps.
 */
#include "study/sweep_csv.h"

#include <charconv>
#include <map>

#include "files/csv_field.h"
#include "files/printf_text.h"
#include "files/run_csv.h"
#include "model/diagnostics/run_judgement.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/engineering_figures.h"

namespace {

// The figures of a completed case as heat, with the ρ and c they rest on; empty for a case that
// stopped (and for the limit's heat where the outlet never passed it).
std::string HeatCells(const TCaseResult& result)
{
    // Six empty cells, one per heat column, for a case that did not complete.
    if (result.Status != TCaseStatus::Ok) return ",,,,,,";
    const TEngineeringFigures e = EngineeringFigures(TFinishedRun{result.Parameters, result.Results, result.Tally, {}});
    std::string cells;
    cells += "," + (e.LimitPassed ? RoundTripText(e.HeatInToLimitKWh) : std::string());
    cells += "," + (e.LimitPassed ? RoundTripText(e.StoredAtLimitKWh) : std::string());
    for (double value : {e.StoredAtEndKWh, e.FullChargeKWh, e.DensityKgPerM3, e.SpecificHeatJPerKgK})
        cells += "," + RoundTripText(value);
    return cells;
}

// Empty for an input the case's run never stored: a refusal reads no more than the tank divisions,
// an error ends the reading at its field, and a pipe run never reads the weir width.
std::string InputCell(const TCaseResult& result, TInputField field)
{
    return result.Stored[static_cast<int>(field)] ? InputValueText(result.Parameters, field) : std::string();
}

std::string StatusName(TCaseStatus status)
{
    switch (status) {
    case TCaseStatus::Ok: return "ok";
    case TCaseStatus::Refused: return "refused";
    case TCaseStatus::Error: return "error";
    }
    return "";
}

// The text before the first comma must be a whole number of at least 1, so a quoted or empty first
// cell is refused. Only the first 60 characters of the record go into the message.
std::int64_t CaseNumberOf(const std::string& record)
{
    const std::string first = record.substr(0, record.find(','));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), number);
    if (error != std::errc() || end != first.data() + first.size() || number < 1)
        throw ESweepMerge("a row without a case number: " + record.substr(0, 60));
    return number;
}

// The verdict on the inputs, where they were all read (a refusal has its own verdict), and the
// judgement of the profiles of a completed run.
std::string DiagnosticCells(const TCaseResult& result, TFindingText finding)
{
    std::string cells;
    const bool allRead = result.Stored[static_cast<int>(TInputField::Diffusivity)];
    // An error whose reading stopped before Diffusivity gets six empty verdict cells; refusals,
    // completed cases and errors after full reading are analysed.
    if (result.Status == TCaseStatus::Error && !allRead) {
        cells = ",,,,,,";
    } else {
        const TSchemeAnalysis analysis = AnalyseScheme(result.Parameters);
        // The four numbers are printed only when the analysis knows them and the verdict is
        // neither bad input nor refused; the severity and the finding are written either way.
        const bool numbers = analysis.FiguresKnown && analysis.Verdict != TSchemeVerdict::BadInput &&
                             analysis.Verdict != TSchemeVerdict::Refused;
        cells += "," + std::string(SeverityName(SeverityOf(analysis.Verdict)));
        cells += "," + CsvField(finding(analysis.Verdict));
        for (double number : {analysis.Courant, analysis.DiffusionNumber, analysis.CellPeclet, analysis.GrowthDecades})
            cells += "," + (numbers ? RoundTripText(number) : std::string());
    }
    // Three empty judgement cells for any case that did not complete.
    if (result.Status != TCaseStatus::Ok) return cells + ",,,";
    const TRunJudgement judgement = JudgeRun(result.Parameters, result.Results, result.Tally);
    cells += "," + std::string(SeverityName(judgement.Severity));
    // With no profile judged, the theta range is left empty.
    if (judgement.ProfilesJudged == 0) return cells + ",,";
    return cells + "," + RoundTripText(judgement.Lowest.Theta) + "," + RoundTripText(judgement.Highest.Theta);
}

}  // namespace

// The columns are case, then the twelve input names in kInputFields order, then the fixed names;
// the grid column is added only when autoGrid is set.
std::string SweepCsvHeader(bool autoGrid)
{
    std::string header = "case";
    for (TInputField field : kInputFields) header += "," + std::string(InputFieldName(field));
    return header + ",Ar_in,K,DepthRatio,LimitTheta,Qs,Eta1,Eta2,limit_step,limit_time_h"
                    ",Qs_kWh,Eta1_kWh,Eta2_kWh,full_charge_kWh,density_kg_per_m3,specific_heat_J_per_kgK,status,message"
                    ",verdict,finding,courant,diffusion_number,cell_peclet,growth_decades"
                    ",judgement,theta_min,theta_max" +
           std::string(autoGrid ? ",grid" : "") + "\r\n";
}

// Limit figures (Qs, Eta1, the limit step and its time) need a completed case with a positive
// limit step. Eta2 needs only completion. The four tank figures depend on FiguresSet, whatever the
// status.
std::string SweepCsvRow(std::int64_t caseNumber, const TCaseResult& result, TFindingText finding)
{
    std::string row = std::to_string(caseNumber);
    for (TInputField field : kInputFields) row += "," + InputCell(result, field);

    const TTankResults& r = result.Results;
    const bool completed = result.Status == TCaseStatus::Ok;
    const bool passed = completed && result.Tally.LimitStep > 0;
    for (float figure : {r.Ar_in, r.K, r.DepthRatio, r.LimitTheta})
        row += "," + (result.FiguresSet ? RoundTripText(figure) : std::string());
    row += "," + (passed ? RoundTripText(r.Qs) : std::string());
    row += "," + (passed ? RoundTripText(r.Eta1) : std::string());
    row += "," + (completed ? RoundTripText(r.Eta2) : std::string());
    row += "," + (passed ? std::to_string(result.Tally.LimitStep) : std::string());
    row += "," + (passed ? RoundTripText(LimitHours(result.Parameters, result.Tally.LimitStep)) : std::string());
    row += HeatCells(result);
    row += "," + StatusName(result.Status) + "," + CsvField(result.Message);
    row += DiagnosticCells(result, finding);
    // The grid cell follows the result's own AutoGrid flag, while the header follows its own
    // argument.
    if (result.AutoGrid) row += result.Grid == TGridUsed::Recommended ? ",recommended" : ",typed";
    return row + "\r\n";
}

// Splits a table at each CR LF outside quotes. Flipping the state at every quote also handles a
// doubled quote inside a field, because the two flips cancel. A lone CR outside quotes, an
// unclosed quote, or text after the last CR LF is refused. An empty table gives no records.
std::vector<std::string> CsvRecords(const std::string& table)
{
    std::vector<std::string> records;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < table.size(); ++at) {
        if (table[at] == '"') quoted = !quoted;
        if (quoted || table[at] != '\r') continue;
        if (at + 1 >= table.size() || table[at + 1] != '\n') throw ESweepMerge("a CR without its LF");
        records.push_back(table.substr(start, at - start));
        // Steps over the LF, so the next record starts just after it.
        start = ++at + 1;
    }
    if (quoted) throw ESweepMerge("a quote left open");
    if (start != table.size()) throw ESweepMerge("the last row lacks its CR LF");
    return records;
}

// Splits one record into fields. Commas split only outside quotes, quote marks themselves are
// dropped, and a doubled quote inside quotes becomes one quote character. An empty record gives
// one empty field.
std::vector<std::string> CsvFields(const std::string& record)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t at = 0; at < record.size(); ++at) {
        const char c = record[at];
        if (quoted && c == '"' && at + 1 < record.size() && record[at + 1] == '"') {
            fields.back() += '"';
            ++at;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Every table must start with exactly the header chosen from the first table. Rows are keyed by
// case number, so their order within and between shards does not matter. Shard 1/2 holding cases 1
// and 3 and shard 2/2 holding case 2 merge to 1, 2, 3. With no tables the result is the plain
// header alone.
std::string MergeSweepCsv(const std::vector<std::string>& shardTables)
{
    // The first shard says whether the study ran on recommended grids; the others must agree.
    const bool autoGrid = !shardTables.empty() && shardTables.front().rfind(SweepCsvHeader(true), 0) == 0;
    const std::string header = SweepCsvHeader(autoGrid);
    // The header without its CR LF, matching how CsvRecords returns records.
    const std::string headerRecord = header.substr(0, header.size() - 2);
    std::map<std::int64_t, std::string> rows;
    for (const std::string& table : shardTables) {
        const std::vector<std::string> records = CsvRecords(table);
        if (records.empty() || records.front() != headerRecord) throw ESweepMerge("not a sweep table (header differs)");
        for (std::size_t r = 1; r < records.size(); ++r) {
            const std::int64_t number = CaseNumberOf(records[r]);
            if (!rows.emplace(number, records[r]).second)
                throw ESweepMerge("case " + std::to_string(number) + " appears twice");
        }
    }
    std::string merged = header;
    std::int64_t expected = 1;
    // std::map yields case numbers in ascending order, so a gap shows as the first number that
    // differs from the running count.
    for (const auto& [number, record] : rows) {
        if (number != expected) throw ESweepMerge("case " + std::to_string(expected) + " is missing");
        merged += record + "\r\n";
        ++expected;
    }
    return merged;
}

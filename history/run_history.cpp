/*
 * Turns each finished run into a history entry and presents it. MakeHistoryEntry stamps the run
 * with its number, time, case and program version, and stores the input verdict and the profile
 * judgement with it. The figure functions read that entry as fixed-decimal text for the window or
 * as round-trip text for the CSV. Figures tied to the limit stay empty when the outlet never
 * passed it. The comparison functions find the inputs that differ between runs by their table
 * text, label each run with them and pick one profile per run.
 */
#include "history/run_history.h"

#include "files/csv_field.h"
#include "files/printf_text.h"
#include "files/run_csv.h"
#include "model/engineering_figures.h"
#include "platform/conversions.h"
#include "platform/program_version.h"

namespace {

// The last stored snapshot row is t* = 1.0.
constexpr int kFullChargeRow = kSnapshotRows - 1;

// A LimitStep of 0 marks a run whose outlet never passed the limit, and each limit-bound figure
// checks this first.
bool LimitPassed(const TFinishedRun& run) { return run.Tally.LimitStep > 0; }

// Heat to a tenth of a kWh.
std::string KWhText(double kWh) { return FloatToStrF(Extended(kWh), ffFixed, 15, 1); }

// Writes round-trip numbers for the CSV instead of the window's fixed decimals. The verdict and
// judgement are severity names either way, so they reuse the window's text.
std::string FigureCsvText(const THistoryEntry& entry, THistoryFigure figure)
{
    const TTankResults& r = entry.Run.Results;
    const bool passed = LimitPassed(entry.Run);
    switch (figure) {
    case THistoryFigure::Ar_in: return RoundTripText(r.Ar_in);
    case THistoryFigure::K: return RoundTripText(r.K);
    // Without the limit, Qs, Eta1, the limit time and the heat up to the limit become empty
    // fields, while Ar_in, K, Eta2 and the end heat are always written.
    case THistoryFigure::Qs: return passed ? RoundTripText(r.Qs) : "";
    case THistoryFigure::Eta1: return passed ? RoundTripText(r.Eta1) : "";
    case THistoryFigure::Eta2: return RoundTripText(r.Eta2);
    case THistoryFigure::LimitHours:
        return passed ? RoundTripText(LimitHours(entry.Run.Parameters, entry.Run.Tally.LimitStep)) : "";
    case THistoryFigure::QsKWh: return passed ? RoundTripText(EngineeringFigures(entry.Run).HeatInToLimitKWh) : "";
    case THistoryFigure::Eta1KWh: return passed ? RoundTripText(EngineeringFigures(entry.Run).StoredAtLimitKWh) : "";
    case THistoryFigure::Eta2KWh: return RoundTripText(EngineeringFigures(entry.Run).StoredAtEndKWh);
    case THistoryFigure::Verdict:
    case THistoryFigure::Judgement: return HistoryFigureText(entry, figure);
    }
    return "";
}

}  // namespace

// FiguresMemo is left empty here. The verdict and judgement are worked out once, so later displays
// only read them.
THistoryEntry MakeHistoryEntry(int number, std::string time, std::string caseFolder, const TFinishedRun& run)
{
    THistoryEntry entry;
    entry.Number = number;
    entry.Time = std::move(time);
    entry.CaseFolder = std::move(caseFolder);
    entry.MadeBy = ProgramVersion();
    entry.Run = run;
    entry.InputVerdict = AnalyseScheme(run.Parameters);
    entry.Judgement = JudgeRun(run.Parameters, run.Results, run.Tally);
    return entry;
}

// An enumerator without a case falls through to an empty heading, so a new figure needs a case
// here.
std::string HistoryFigureName(THistoryFigure figure)
{
    switch (figure) {
    case THistoryFigure::Ar_in: return "Ar_in";
    case THistoryFigure::K: return "K";
    case THistoryFigure::Qs: return "Qs";
    case THistoryFigure::Eta1: return "Eta1";
    case THistoryFigure::Eta2: return "Eta2";
    case THistoryFigure::LimitHours: return "limit_time_h";
    case THistoryFigure::QsKWh: return "Qs_kWh";
    case THistoryFigure::Eta1KWh: return "Eta1_kWh";
    case THistoryFigure::Eta2KWh: return "Eta2_kWh";
    case THistoryFigure::Verdict: return "verdict";
    case THistoryFigure::Judgement: return "judgement";
    }
    return "";
}

// Gives three decimals for the dimensionless figures, two for hours and one for kWh, so a Qs of
// 0.0143 shows as 0.014. The verdict is reduced to its severity before it is named.
std::string HistoryFigureText(const THistoryEntry& entry, THistoryFigure figure)
{
    const TTankResults& r = entry.Run.Results;
    const bool passed = LimitPassed(entry.Run);
    switch (figure) {
    case THistoryFigure::Ar_in: return FloatToStrF(r.Ar_in, ffFixed, 7, 3);
    case THistoryFigure::K: return FloatToStrF(r.K, ffFixed, 7, 3);
    case THistoryFigure::Qs: return passed ? FloatToStrF(r.Qs, ffFixed, 5, 3) : "";
    case THistoryFigure::Eta1: return passed ? FloatToStrF(r.Eta1, ffFixed, 5, 3) : "";
    case THistoryFigure::Eta2: return FloatToStrF(r.Eta2, ffFixed, 5, 3);
    case THistoryFigure::LimitHours:
        return passed ? FloatToStrF(LimitHours(entry.Run.Parameters, entry.Run.Tally.LimitStep), ffFixed, 7, 2) : "";
    case THistoryFigure::QsKWh: return passed ? KWhText(EngineeringFigures(entry.Run).HeatInToLimitKWh) : "";
    case THistoryFigure::Eta1KWh: return passed ? KWhText(EngineeringFigures(entry.Run).StoredAtLimitKWh) : "";
    case THistoryFigure::Eta2KWh: return KWhText(EngineeringFigures(entry.Run).StoredAtEndKWh);
    case THistoryFigure::Verdict: return std::string(SeverityName(SeverityOf(entry.InputVerdict.Verdict)));
    case THistoryFigure::Judgement: return std::string(SeverityName(entry.Judgement.Severity));
    }
    return "";
}

std::vector<TInputField> DifferingInputs(const TTankParameters& a, const TTankParameters& b)
{
    std::vector<TInputField> differing;
    for (TInputField field : kInputFields)
        if (InputTableText(a, field) != InputTableText(b, field)) differing.push_back(field);
    return differing;
}

// A field is pushed once, at the first run whose text differs from the first run's. With no runs,
// front() is never reached and the result is empty.
std::vector<TInputField> InputsVaryingAmong(const std::vector<const TTankParameters*>& runs)
{
    std::vector<TInputField> varying;
    for (TInputField field : kInputFields)
        for (const TTankParameters* run : runs)
            if (InputTableText(*run, field) != InputTableText(*runs.front(), field)) {
                varying.push_back(field);
                break;
            }
    return varying;
}

TComparedProfile ComparedProfile(const TFinishedRun& run) { return ComparedProfile(run, kCompareAtLimit); }

// A negative row takes the limit profile, or the t* = 1.0 snapshot where the limit was never
// passed. An empty Moment means no profile.
TComparedProfile ComparedProfile(const TFinishedRun& run, int snapshotRow)
{
    TComparedProfile compared;
    const TTankParameters& params = run.Parameters;
    if (params.TankDivisions < 1 || params.TankDivisions > kMaxTankDivisions) return compared;
    const TStoredProfile* profile = nullptr;
    if (snapshotRow >= 0) {
        // A row beyond those the run stored gives no profile.
        if (snapshotRow >= kSnapshotRows || snapshotRow >= run.Tally.SnapshotsStored) return compared;
        // Row r sits at t* = 0.2·(r + 1), so row 2 is labelled "t*=0.6".
        profile = &run.Results.Snapshots[std::size_t(snapshotRow)];
        // Rows are stored at t* = 0.2, 0.4, …: the row's moment as the chart labels it.
        compared.Moment = "t*=" + FloatToStrF(0.2L * (snapshotRow + 1), ffFixed, 7, 1);
    } else if (LimitPassed(run)) {
        profile = &run.Results.LimitProfile;
        compared.Moment = "limit";
    } else if (run.Tally.SnapshotsStored > kFullChargeRow) {
        profile = &run.Results.Snapshots[kFullChargeRow];
        compared.Moment = "t*=1.0";
    } else {
        return compared;
    }
    for (int i = 0; i <= params.TankDivisions; ++i) {
        compared.HeightsM.push_back(EntryHeight(params, i));
        compared.TemperaturesC.push_back(EntryTemperature(params, (*profile)[i]));
    }
    return compared;
}

// Each varying input adds its record name, its table text and its unit, and the unit only where it
// is not empty.
std::string ComparisonLabel(const THistoryEntry& entry, const std::vector<TInputField>& varying)
{
    std::string label = "#" + std::to_string(entry.Number);
    for (TInputField field : varying) {
        const std::string_view unit = InputFieldInfo(field).Unit;
        label += " " + std::string(InputFieldInfo(field).RecordName) + " " + InputTableText(entry.Run.Parameters, field);
        if (!unit.empty()) label += " " + std::string(unit);
    }
    return label;
}

// The header and the rows loop over the same kInputFields and kHistoryFigures, so the columns line
// up. Only the time and the case folder are passed through CsvField.
std::string HistoryCsv(const std::vector<THistoryEntry>& entries)
{
    std::string csv = "run,time,case";
    for (TInputField field : kInputFields) csv += "," + std::string(InputFieldName(field));
    for (THistoryFigure figure : kHistoryFigures) csv += "," + HistoryFigureName(figure);
    csv += "\r\n";
    for (const THistoryEntry& entry : entries) {
        csv += std::to_string(entry.Number) + "," + CsvField(entry.Time) + "," + CsvField(entry.CaseFolder);
        for (TInputField field : kInputFields) csv += "," + InputTableText(entry.Run.Parameters, field);
        for (THistoryFigure figure : kHistoryFigures) csv += "," + FigureCsvText(entry, figure);
        csv += "\r\n";
    }
    return csv;
}

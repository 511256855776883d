// The runs of this session that went through to their end, for the window's history and its
// comparison: each with its case, its inputs and figures, the verdict on its inputs and the
// judgement of its profiles, as facts for the wording module to put into words. Plain text, '.'
// decimal points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/diagnostics/run_judgement.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/finished_run.h"
#include "model/records/input_fields.h"

struct THistoryEntry {
    int Number = 0;           // 1, 2, … in the order of the runs
    std::string Time;         // when it ended, "2026-12-13 14:03:27"
    std::string CaseFolder;   // the folder its files went to
    std::string MadeBy;       // the program's version that ran it, "0.1"
    std::vector<std::string> FiguresMemo;  // the lines the figures memo showed at its end
    TFinishedRun Run;
    TSchemeAnalysis InputVerdict;  // on the inputs it read
    TRunJudgement Judgement;       // of the profiles it stored
};

// An entry made by this program's version.
THistoryEntry MakeHistoryEntry(int number, std::string time, std::string caseFolder, const TFinishedRun& run);

// The history's columns after the run's number, time and case: the twelve inputs, then these.
enum class THistoryFigure { Ar_in, K, Qs, Eta1, Eta2, LimitHours, QsKWh, Eta1KWh, Eta2KWh, Verdict, Judgement };
inline constexpr THistoryFigure kHistoryFigures[] = {
    THistoryFigure::Ar_in,      THistoryFigure::K,     THistoryFigure::Qs,      THistoryFigure::Eta1,
    THistoryFigure::Eta2,       THistoryFigure::LimitHours, THistoryFigure::QsKWh, THistoryFigure::Eta1KWh,
    THistoryFigure::Eta2KWh,    THistoryFigure::Verdict, THistoryFigure::Judgement};
// "Ar_in", …, "limit_time_h", "verdict", "judgement": the sweep's names for the same columns;
// "Qs_kWh", "Eta1_kWh", "Eta2_kWh": the heat of those figures (model/engineering_figures.h).
std::string HistoryFigureName(THistoryFigure figure);

// A figure as the memo shows it (three decimals), the limit time in hours to two, heat in kWh to
// one; empty where the run never passed the limit.
std::string HistoryFigureText(const THistoryEntry& entry, THistoryFigure figure);

// The inputs whose shown text differs between two runs, in the form's order.
std::vector<TInputField> DifferingInputs(const TTankParameters& a, const TTankParameters& b);
// The inputs that are not the same in all of the runs.
std::vector<TInputField> InputsVaryingAmong(const std::vector<const TTankParameters*>& runs);

// The profile the comparison draws for a run: the one at the limit, or at t* = 1.0 where the
// outlet never passed it (none where that row was not stored); heights in m, temperatures in °C.
struct TComparedProfile {
    std::string Moment;  // "limit" or "t*=1.0"; empty: no profile
    std::vector<double> HeightsM;
    std::vector<double> TemperaturesC;
};
TComparedProfile ComparedProfile(const TFinishedRun& run);
// The profile at snapshot row 0 to 4 (t* = 0.2 to 1.0, Moment "t*=0.2" …) where the run stored
// that row; none where it did not. kCompareAtLimit: as above.
inline constexpr int kCompareAtLimit = -1;
TComparedProfile ComparedProfile(const TFinishedRun& run, int snapshotRow);

// A legend line for a run: its number and the values of the inputs that vary among the runs
// compared, with their units, as a person reads them ("#2 FlowRate 3.6 m³/h").
std::string ComparisonLabel(const THistoryEntry& entry, const std::vector<TInputField>& varying);

// The history as CSV: one header row, one row per run; CR LF, UTF-8, numbers in round-trip precision.
std::string HistoryCsv(const std::vector<THistoryEntry>& entries);

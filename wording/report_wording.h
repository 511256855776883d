// The words of the client report in the user's language: what each input and figure is called,
// units written once beside a value, the verdict as one sentence and the solver's numbers for the
// appendix. The report's layout (plots/run_report.h) takes only these.
#pragma once

#include <QString>
#include <QStringList>

#include "history/report_fields.h"
#include "history/report_lines.h"
#include "model/diagnostics/run_judgement.h"
#include "model/diagnostics/scheme_analysis.h"

// "Flow rate", "流量"; the inlet size named by the inlet type ("Pipe diameter", "Weir height").
QString ReportInputName(TInputField field, std::int32_t inletType);
// A unit as the user's language writes it: "°C" becomes "℃" in Japanese; others stay.
QString ReportUnit(std::string_view unit);
// The value with its unit once: "15.0 °C", "1000", "円管".
QString ReportInputValue(const TReportInput& input);
// "Inlet Archimedes number Ar_in", "Time to the supply limit".
QString ReportFigureName(THistoryFigure figure);
// The figure's text, with its unit where it has one ("2.58 h").
QString ReportFigureValue(const TReportFigure& figure);

// The heading fields: "Project", "Client", "Author", "Checker".
struct TReportFieldWords {
    QString Name;
    std::string TReportFields::*Member;
};
QList<TReportFieldWords> ReportFieldWords();

// The verdict on the run, one sentence with its full stop: whether its result can be relied on,
// and if not, the finding that says why.
QString ReportVerdictSentence(const TSchemeAnalysis& inputs, const TRunJudgement& judgement);

// The solver's numbers for the appendix: the grid, dt and dz, the scheme's figures and the range
// of θ the profiles reached, one line each.
QStringList ReportAppendixLines(const TSchemeAnalysis& inputs, const TRunJudgement& judgement);

// A run among others, by its number and the inputs that vary among them:
// "#2 Flow rate 3.600 m³/h, Pipe diameter 0.050 m".
QString ReportRunLabel(const THistoryEntry& entry, const std::vector<TInputField>& varying);

// The diagnostics in the user's language: the facts of the analysis before a run and of the
// judgement after it (model/diagnostics/) put into words for the status bar, the tooltips, the
// history, the report, --check and the fit. English is the source text, so that without a
// translation (or without an application object) the words are English.
#pragma once

#include <string>

#include <QString>

#include "model/diagnostics/run_judgement.h"
#include "model/diagnostics/scheme_analysis.h"
#include "wording/input_fault_wording.h"
#include "wording/judgement_wording.h"
#include "wording/remedy_wording.h"

QString SeverityWords(TSeverity severity);     // "Fine", "Caution", "Will fail"
QString FindingWords(TSchemeVerdict verdict);  // "unreliable: the profile oscillates"
// The same in English whatever the locale: for the sweep's table, which reads the same everywhere.
std::string FindingInEnglish(TSchemeVerdict verdict);
// What the verdict rests on, with its numbers; for a fault, the input behind it.
QString ReasonWords(const TSchemeAnalysis& analysis);

// The status bar's line: the severity first, then the finding; and the tooltip's lines.
struct TDiagnosisWords {
    TSeverity Severity = TSeverity::Fine;
    QString Essential;  // what must show: the severity and, unless fine, the finding
    QString Summary;    // the whole line, with the remedy or the reason
    QString Detail;     // the numbers, the reason and the remedy
};
TDiagnosisWords InputDiagnosisWords(const TSchemeAnalysis& analysis);
TDiagnosisWords RunDiagnosisWords(const TRunJudgement& judgement);

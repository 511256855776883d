// The diagnostics in the user's language. The model words its verdicts in English with the
// record's names; in English these are shown as they are, in Japanese they are worded here from
// the analysis's pieces (verdict, figures, proposed divisions) with the labels the form shows.
// A reason the model words only in prose (an input that faults) stays as the model says it.
#pragma once

#include <QString>

#include "model/diagnostics/diagnosis.h"
#include "model/diagnostics/scheme_analysis.h"

QString SeverityWords(TSeverity severity);        // "Fine", "Caution", "Will fail"
QString FindingWords(TSchemeVerdict verdict);     // FindingName's text
QString ReasonWords(const TSchemeAnalysis& analysis);
QString RemedyWords(const TSchemeAnalysis& analysis);  // empty when nothing needs changing

// The status bar's line: the severity first, then the finding; and the tooltip's lines.
struct TDiagnosisWords {
    TSeverity Severity = TSeverity::Fine;
    QString Essential;  // what must show: the severity and, unless fine, the finding
    QString Summary;    // the whole line, with the remedy or the reason
    QString Detail;     // the numbers, the reason and the remedy
};
TDiagnosisWords InputDiagnosisWords(const TSchemeAnalysis& analysis);
TDiagnosisWords RunDiagnosisWords(const TDiagnosis& judgement);

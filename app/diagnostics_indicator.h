// The status bar's word on whether a run can be trusted: before a run, the verdict on the inputs
// as they are typed (worked out a moment after the typing stops, never in its way); after a run,
// the judgement of the profiles it stored. Coloured fine / caution / will fail, with the numbers
// and the remedy in its tooltip. It only tells: nothing stops a run.
#pragma once

#include <QLabel>
#include <QTimer>

#include "model/finished_run.h"
#include "model/diagnostics/scheme_analysis.h"

class TForm1;
struct TDiagnosisWords;

class TDiagnosticsIndicator : public QLabel {
    Q_OBJECT

public:
    // Shows nothing until the first verdict: call ShowInputVerdict once it has its width.
    TDiagnosticsIndicator(TForm1& form, QWidget* parent);

    // The verdict on what the edits hold now.
    void ShowInputVerdict();
    // The judgement of a run that went through to its end.
    void ShowRunJudgement(const TFinishedRun& run);

    TSeverity Severity() const { return severity_; }

    // The diagnostics' remedy for what the edits hold now, in the user's words; empty when they
    // propose none or an edit is no number.
    QString RemedyForTypedInputs() const;

private:
    void show(const TDiagnosisWords& words);
    TDiagnosisWords wordTypedInputs() const;
    bool readTypedInputs(TTankParameters& read, std::string* error = nullptr) const;

    TForm1& form_;
    QTimer typingPause_;
    TSeverity severity_ = TSeverity::Fine;
};

#include "app/diagnostics_indicator.h"

#include <QRadioButton>

#include "app/form1.h"
#include "platform/errors.h"
#include "command/input_phase.h"

namespace {

// How long the typing must rest before the inputs are judged again.
constexpr int kTypingPauseMs = 300;

struct TSeverityLook {
    const char* Word;
    const char* Style;
};

TSeverityLook LookOf(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Fine: return {"fine", "background:#2e7d32; color:white; padding:0 4px;"};
    case TSeverity::Caution: return {"caution", "background:#f9a825; color:black; padding:0 4px;"};
    case TSeverity::Fail: return {"will fail", "background:#c62828; color:white; padding:0 4px;"};
    }
    return {"", ""};
}

}  // namespace

TDiagnosticsIndicator::TDiagnosticsIndicator(TForm1& form, QWidget* parent) : QLabel(parent), form_(form)
{
    setObjectName(QStringLiteral("DiagnosticsIndicator"));
    setTextFormat(Qt::PlainText);
    typingPause_.setSingleShot(true);
    typingPause_.setInterval(kTypingPauseMs);
    connect(&typingPause_, &QTimer::timeout, this, &TDiagnosticsIndicator::ShowInputVerdict);

    const auto restart = [this] { typingPause_.start(); };
    for (int edit = 1; edit <= kInputEditCount; ++edit)
        connect(form.EditNumbered(edit), &QLineEdit::textChanged, this, restart);
    for (QRadioButton* item : form.RadioGroup1->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, restart);
}

void TDiagnosticsIndicator::ShowInputVerdict() { show(diagnoseTypedInputs()); }

void TDiagnosticsIndicator::ShowRunJudgement(const TFinishedRun& run)
{
    show(DiagnoseRun(run.Parameters, run.Results, run.Tally));
}

// The edits read as the run would read them, on a record of their own.
TDiagnosis TDiagnosticsIndicator::diagnoseTypedInputs() const
{
    TFormInputs typed = form_.TypedInputs();
    TTankParameters read;
    TInputPhase phase;
    try {
        ReadInputs(typed, read, phase);
    } catch (const EConvertError& error) {
        return {TSeverity::Fail, "Will fail: an input is not a number",
                "The run will stop at once: " + ErrorReportText(error)};
    }
    return DiagnoseInputs(read);
}

void TDiagnosticsIndicator::show(const TDiagnosis& diagnosis)
{
    severity_ = diagnosis.Severity;
    const TSeverityLook look = LookOf(diagnosis.Severity);
    setStyleSheet(QString::fromLatin1(look.Style));
    const QString summary = QString::fromStdString(diagnosis.Summary);
    setText(fontMetrics().elidedText(summary, Qt::ElideRight, maximumWidth() - 10));
    setToolTip(QStringLiteral("%1\n\n%2").arg(summary, QString::fromStdString(diagnosis.Detail)));
    setAccessibleDescription(QString::fromLatin1(look.Word));
}

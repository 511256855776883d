#include "app/diagnostics_indicator.h"

#include <QRadioButton>

#include "app/form1.h"
#include "study/window_case.h"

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
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7, form.Edit8,
                        form.Edit9, form.Edit10, form.Edit11, form.Edit12})
        connect(edit, &QLineEdit::textChanged, this, restart);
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
    const bool pipe = form_.RadioGroup1->ItemIndex() == 0;
    TInputTexts typed;
    TextOf(typed, TInputField::InletType) = std::string(1, pipe ? '0' : '1');
    TextOf(typed, TInputField::TankDivisions) = form_.Edit1->Text();
    TextOf(typed, TInputField::TimeDivisions) = form_.Edit2->Text();
    TextOf(typed, TInputField::InitialTemp) = form_.Edit3->Text();
    TextOf(typed, TInputField::InletTemp) = form_.Edit4->Text();
    TextOf(typed, TInputField::LimitTemp) = form_.Edit5->Text();
    TextOf(typed, TInputField::FlowRate) = form_.Edit6->Text();
    TextOf(typed, TInputField::TankVolume) = form_.Edit7->Text();
    TextOf(typed, TInputField::WaterDepth) = form_.Edit8->Text();
    TextOf(typed, TInputField::InletSize) = pipe ? form_.Edit9->Text() : form_.Edit10->Text();
    TextOf(typed, TInputField::WeirWidth) = form_.Edit11->Text();
    TextOf(typed, TInputField::Diffusivity) = form_.Edit12->Text();

    const TCaseResult read = ReadWindowInputs(typed);
    if (read.Status == TCaseStatus::Error)
        return {TSeverity::Fail, "Will fail: an input is not a number", "The run will stop at once: " + read.Message};
    return DiagnoseInputs(read.Parameters);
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

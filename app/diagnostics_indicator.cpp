/*
 * Judges the typed inputs after a pause: every edit change and radio toggle restarts a single-shot
 * timer, whose timeout reads the edits into a fresh TTankParameters, analyses the scheme and shows
 * the words. A run's judgement goes through the same show, which sets the colour and the longest
 * text that fits. A conversion error while reading becomes a will-fail verdict of its own.
 */
#include "app/diagnostics_indicator.h"

#include <QRadioButton>

#include "wording/diagnosis_wording.h"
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

// Maps a severity to its accessible word and style; the empty pair after the switch is reached
// only by a value outside the three listed.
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

    // Each change restarts the timer, so a burst of typing gives one verdict 300 ms after its last
    // change.
    const auto restart = [this] { typingPause_.start(); };
    for (int edit = 1; edit <= kInputEditCount; ++edit)
        connect(form.EditNumbered(edit), &QLineEdit::textChanged, this, restart);
    // Changing the choice toggles two buttons, and the restarting timer folds both into one
    // verdict.
    for (QRadioButton* item : form.RadioGroup1->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, restart);
}

void TDiagnosticsIndicator::ShowInputVerdict() { show(wordTypedInputs()); }

void TDiagnosticsIndicator::ShowRunJudgement(const TFinishedRun& run)
{
    show(RunDiagnosisWords(JudgeRun(run.Parameters, run.Results, run.Tally)));
}

QString TDiagnosticsIndicator::RemedyForTypedInputs() const
{
    TTankParameters read;
    // An edit that is no number gives an empty remedy rather than a verdict.
    if (!readTypedInputs(read)) return {};
    return RemedyWords(AnalyseScheme(read));
}

// The edits read as the run would read them, on a record of their own. False when the reading
// ends in a conversion error, which `error` then tells.
bool TDiagnosticsIndicator::readTypedInputs(TTankParameters& read, std::string* error) const
{
    TFormInputs typed = form_.TypedInputs();
    TInputPhase phase;
    try {
        // Only EConvertError is caught here; other exceptions reach the caller.
        ReadInputs(typed, read, phase);
    } catch (const EConvertError& fault) {
        if (error != nullptr) *error = ErrorReportText(fault);
        return false;
    }
    return true;
}

TDiagnosisWords TDiagnosticsIndicator::wordTypedInputs() const
{
    TTankParameters read;
    std::string error;
    if (readTypedInputs(read, &error)) return InputDiagnosisWords(AnalyseScheme(read));
    // The verdict for an edit that is not a number carries the conversion error in its detail.
    TDiagnosisWords words;
    words.Severity = TSeverity::Fail;
    words.Essential = SeverityWords(TSeverity::Fail);
    words.Summary = tr("Will fail: an input is not a number");
    words.Detail = tr("The run will stop at once: %1").arg(QString::fromStdString(error));
    return words;
}

// The essential part always shows; the rest where it fits, and the whole in the tooltip.
void TDiagnosticsIndicator::show(const TDiagnosisWords& words)
{
    severity_ = words.Severity;
    const TSeverityLook look = LookOf(words.Severity);
    setStyleSheet(QString::fromLatin1(look.Style));
    // Ten pixels are kept back from the maximum width; the summary is tried first, then the
    // essential part, then the bare severity word, which is set even if it does not fit.
    const int room = maximumWidth() - 10;
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(words.Summary) <= room) setText(words.Summary);
    else if (metrics.horizontalAdvance(words.Essential) <= room) setText(words.Essential);
    else setText(SeverityWords(words.Severity));
    setToolTip(QStringLiteral("%1\n\n%2").arg(words.Summary, words.Detail));
    setAccessibleDescription(QString::fromLatin1(look.Word));
}

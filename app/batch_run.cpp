#include "app/batch_run.h"

#include <csignal>
#include <iostream>
#include <memory>

#include <QString>
#include <QtGlobal>

#include "app/form1.h"
#include "app/run_cancellation.h"
#include "files/run_csv.h"
#include "model/run_tally.h"

namespace {

// The signal that asked the run to stop, 0 while none did. A signal handler can only leave a
// mark; the model looks at it after every step.
volatile std::sig_atomic_t stopSignal = 0;

void NoteStopSignal(int signal) { stopSignal = signal; }

void StopOnSignals()
{
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void ThrowIfStopSignalled()
{
    if (stopSignal != 0) throw TRunCancelled{};
}

void PrintLine(const std::string& line) { std::cout << line << std::endl; }

int StatusOf(TRunOutcome outcome)
{
    switch (outcome) {
    case TRunOutcome::Completed: return kBatchCompleted;
    case TRunOutcome::Refused: return kBatchRefused;
    case TRunOutcome::FileNotWritten: return kBatchFileNotWritten;
    case TRunOutcome::None:
    case TRunOutcome::Interrupted: break;
    }
    return kBatchError;
}

void QtCriticalOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << std::endl;
}

// The model on this thread, stopping after the step in which a signal came; a signal after the
// last step still stops the run before its files are written.
TModelRunner StoppableOnSignal(TRunTally& tally, bool& modelFinished)
{
    return [&tally, &modelFinished](TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                                    const TRunNotifications& drawing) {
        TRunNotifications stepping = drawing;
        stepping.OnStepFinished = [](std::int32_t) { ThrowIfStopSignalled(); };
        RunTankModel(params, results, figuresMemo, CountingInto(tally, stepping));
        ThrowIfStopSignalled();
        modelFinished = true;
    };
}

}  // namespace

void KeepStandardErrorForReports() { qInstallMessageHandler(QtCriticalOnly); }

int RunBatch(TTankParameters& parameters, TTankResults& results, const TBatchOutputs& outputs)
{
    StopOnSignals();
    bool errorReported = false;
    const ErrorReporter toStandardError = [&errorReported](const std::string& text) {
        std::cerr << text << std::endl;
        errorReported = true;
    };
    TRunTally tally;
    bool modelFinished = false;

    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(
            parameters, results,
            TFormSetup{".", PrintLine, toStandardError, StoppableOnSignal(tally, modelFinished)});
    } catch (const std::exception& error) {
        toStandardError(ErrorReportText(error));
        return kBatchError;
    }
    bool cancelled = false;
    form->Button1->OnClick = [&form, &cancelled] { cancelled = RunUnlessCancelled(*form); };
    form->show();
    form->Button1->click();
    if (cancelled) return 128 + stopSignal;

    int status = errorReported ? kBatchError : StatusOf(form->LastRunOutcome());
    const auto noteUnwritten = [&status] {
        if (status == kBatchCompleted) status = kBatchFileNotWritten;
    };
    if (!outputs.ChartFile.empty() &&
        !form->CanvasImage().save(QString::fromStdString(outputs.ChartFile), "PNG")) {
        std::cerr << "The chart could not be saved as " << outputs.ChartFile << "." << std::endl;
        noteUnwritten();
    }
    if (!outputs.CsvFile.empty() && modelFinished &&
        !WriteRunCsv(outputs.CsvFile, TFinishedRun{parameters, results, tally})) {
        std::cerr << "The results could not be saved as " << outputs.CsvFile << "." << std::endl;
        noteUnwritten();
    }
    form->close();
    return status;
}

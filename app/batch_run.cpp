/*
 * Runs one model calculation without a window. It loads the working folder's inputs as the form
 * would show them, runs the shared run command with memos printed to standard output and errors to
 * standard error, then saves any chart, CSV or PDF report asked for. SIGINT and SIGTERM only set a
 * flag; the step callback and the wrapper around the model turn it into TRunCancelled, so a
 * cancelled run writes nothing. The return value is the process exit status.
 */
#include "app/batch_run.h"

#include <csignal>
#include <iostream>

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include "app/form1.h"
#include "files/parameter_file.h"
#include "app/run_report.h"
#include "files/run_csv.h"
#include "platform/widgets/form.h"
#include "command/run_cancelled.h"
#include "command/run_command.h"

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

// Error and Cancelled fall through to kBatchError, as does any end value outside the listed cases.
int StatusOf(TRunEnd end)
{
    switch (end) {
    case TRunEnd::Completed: return kBatchCompleted;
    case TRunEnd::Refused: return kBatchRefused;
    case TRunEnd::FilesNotWritten: return kBatchFileNotWritten;
    case TRunEnd::Error:
    case TRunEnd::Cancelled: break;
    }
    return kBatchError;
}

// What the window shows at start-up: ts.dat of the working folder, or empty edits without it.
TFormInputs InputsAtStartUp(TTankParameters& parameters, const std::filesystem::path& folder)
{
    // A missing or unreadable ts.dat gives default-constructed, empty inputs; a refusal of the
    // loaded values is printed, but the values are still shown.
    if (!LoadParameters(parameters, PrintLine, folder)) return {};
    const TShownInputs shown = InputsShowing(parameters);
    if (!shown.Refusal.empty()) PrintLine(shown.Refusal);
    return FormInputsShowing(shown);
}

}  // namespace

int RunBatch(TTankParameters& parameters, TTankResults& results, const TBatchOutputs& outputs)
{
    StopOnSignals();
    const ErrorReporter toStandardError = [](const std::string& text) { std::cerr << text << std::endl; };

    TFormInputs typed;
    try {
        // Reading at start-up may throw; that ends the batch before any run, with the report on
        // standard error and exit status kBatchError.
        typed = InputsAtStartUp(parameters, outputs.Folder);
    } catch (const std::exception& error) {
        toStandardError(ErrorReportText(error));
        return kBatchError;
    }
    // The drawing surface has the window's client size and font, so a saved chart matches what the
    // window draws.
    TImageCanvas surface = FormSurface(kFormClientWidth, kFormClientHeight, kFormFontFace, kFormFontPixelHeight);

    TRunSurroundings around;
    around.Folder = outputs.Folder;
    around.FiguresMemo = PrintLine;
    around.StatusMemo = PrintLine;
    around.Surface = &surface;
    around.ReportError = toStandardError;
    // Checked after every step, so a signal cancels the run within one step of arriving.
    around.OnStepFinished = [](std::int32_t) { ThrowIfStopSignalled(); };
    // A signal after the last step still stops the run before its files are written.
    around.RunModel = [](TTankParameters& params, TTankResults& res, const LineSink& figuresMemo,
                         const TRunNotifications& notifications) {
        RunTankModel(params, res, figuresMemo, notifications);
        ThrowIfStopSignalled();
    };
    const TRunReport report = RunCommand(parameters, results, typed, around);
    // The exit status is 128 plus the signal number: 130 after SIGINT (2), 143 after SIGTERM (15);
    // no file is saved.
    if (report.End == TRunEnd::Cancelled) return 128 + stopSignal;

    int status = StatusOf(report.End);
    // A write failure only lowers a completed status to kBatchFileNotWritten; a refused or failed
    // run keeps its own status.
    const auto noteUnwritten = [&status] {
        if (status == kBatchCompleted) status = kBatchFileNotWritten;
    };
    if (!outputs.ChartFile.empty() && !surface.Image().save(QString::fromStdString(outputs.ChartFile), "PNG")) {
        std::cerr << "The chart could not be saved as " << outputs.ChartFile << "." << std::endl;
        noteUnwritten();
    }
    // The CSV and the report need the finished run's results, so they are skipped without error
    // when report.Finished is empty.
    if (!outputs.CsvFile.empty() && report.Finished && !WriteRunCsv(outputs.CsvFile, *report.Finished)) {
        std::cerr << "The results could not be saved as " << outputs.CsvFile << "." << std::endl;
        noteUnwritten();
    }
    if (!outputs.ReportFile.empty() && report.Finished) {
        const QString folder = QDir(QString::fromStdString(outputs.Folder)).absolutePath();
        const THistoryEntry entry =
            MakeHistoryEntry(1, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(), folder.toStdString(),
                             *report.Finished);
        if (!TReportPage(entry, {folder, QDateTime::currentDateTime()}).WritePdf(QString::fromStdString(outputs.ReportFile))) {
            std::cerr << "The report could not be saved as " << outputs.ReportFile << "." << std::endl;
            noteUnwritten();
        }
    }
    return status;
}

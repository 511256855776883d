/*
 * Runs one case without the window, as the window would. It loads the working folder's inputs into
 * the form's edits and runs the run command, drawing on an off-screen image. Memos go to standard
 * output and errors to standard error. A stop signal is checked after every step and again once
 * the model returns, and a cancelled run returns at once with a status taken from the signal.
 * Otherwise the chart, CSV and report files asked for are written afterwards.
 */
#include "cli/batch_run.h"

#include <iostream>

#include <QDir>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include "cli/exit_status.h"
#include "cli/stop_request.h"
#include "files/parameter_file.h"
#include "plots/run_outputs.h"
#include "files/run_csv.h"
#include "platform/widgets/form.h"
#include "command/run_cancelled.h"
#include "command/form_face.h"
#include "command/run_command.h"

namespace {

void PrintLine(const std::string& line) { std::cout << line << std::endl; }

// RunBatch deals with a cancelled end before calling this, so only an error really reaches the
// shared run-error status.
int StatusOf(TRunEnd end)
{
    switch (end) {
    case TRunEnd::Completed: return exit_status::kDone;
    case TRunEnd::Refused: return exit_status::kRunRefused;
    case TRunEnd::FilesNotWritten: return exit_status::kFileNotWritten;
    case TRunEnd::Error:
    case TRunEnd::Cancelled: break;
    }
    return exit_status::kRunError;
}

// What the window shows at start-up: ts.dat of the working folder, or empty edits without it.
TFormInputs InputsAtStartUp(TTankParameters& parameters, const std::filesystem::path& folder)
{
    // A failed load leaves the edits empty; a refusal from InputsShowing is printed, but the shown
    // inputs are still returned.
    if (!LoadParameters(parameters, PrintLine, folder)) return {};
    const TShownInputs shown = InputsShowing(parameters);
    if (!shown.Refusal.empty()) PrintLine(shown.Refusal);
    return FormInputsShowing(shown);
}

}  // namespace

int RunBatch(TTankParameters& parameters, TTankResults& results, const TBatchOutputs& outputs)
{
    const TStopRequest stop;
    // Any nonzero signal counts as a stop, whichever signal it was.
    const auto throwIfStopped = [&stop] {
        if (stop.Signal() != 0) throw TRunCancelled{};
    };
    const ErrorReporter toStandardError = [](const std::string& text) { std::cerr << text << std::endl; };

    TFormInputs typed;
    // A load that throws ends the batch with the run-error status before any surroundings or
    // canvas exist.
    try {
        typed = InputsAtStartUp(parameters, outputs.Folder);
    } catch (const std::exception& error) {
        toStandardError(ErrorReportText(error));
        return exit_status::kRunError;
    }
    // The image has the form's client size, font and face, so the saved chart matches the window's
    // drawing.
    TImageCanvas surface = FormSurface(kFormClientWidth, kFormClientHeight, kFormFontFace, kFormFontPixelHeight);

    TRunSurroundings around;
    around.Folder = outputs.Folder;
    around.FiguresMemo = PrintLine;
    around.StatusMemo = PrintLine;
    around.Surface = &surface;
    around.ReportError = toStandardError;
    around.OnStepFinished = [&](std::int32_t) { throwIfStopped(); };
    // A signal after the last step still stops the run before its files are written.
    around.RunModel = [&](TTankParameters& params, TTankResults& res, const LineSink& figuresMemo,
                          const TRunNotifications& notifications) {
        RunTankModel(params, res, figuresMemo, notifications);
        throwIfStopped();
    };
    const TRunReport report = RunCommand(parameters, results, typed, around);
    if (report.End == TRunEnd::Cancelled) return exit_status::StoppedBy(stop.Signal());

    int status = StatusOf(report.End);
    // Only a completed status becomes kFileNotWritten; a refused or failed run keeps its own
    // status when a file also fails.
    const auto noteUnwritten = [&status] {
        if (status == exit_status::kDone) status = exit_status::kFileNotWritten;
    };
    if (!outputs.ChartFile.empty() && !WriteChartPng(surface.Image(), outputs.ChartFile)) {
        std::cerr << "The chart could not be saved as " << outputs.ChartFile << "." << std::endl;
        noteUnwritten();
    }
    // The CSV and the report need the finished run's record, so they are skipped without changing
    // the status when there is none.
    if (!outputs.CsvFile.empty() && report.Finished && !WriteRunCsv(outputs.CsvFile, *report.Finished)) {
        std::cerr << "The results could not be saved as " << outputs.CsvFile << "." << std::endl;
        noteUnwritten();
    }
    if (!outputs.ReportFile.empty() && report.Finished) {
        const QString folder = QDir(QString::fromStdString(outputs.Folder)).absolutePath();
        // The report's history entry is numbered 1 and stamped with the current wall-clock time
        // and the absolute folder.
        const THistoryEntry entry =
            MakeHistoryEntry(1, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(), folder.toStdString(),
                             *report.Finished);
        if (!WriteReportPdf(entry, outputs.ReportFile)) {
            std::cerr << "The report could not be saved as " << outputs.ReportFile << "." << std::endl;
            noteUnwritten();
        }
    }
    return status;
}

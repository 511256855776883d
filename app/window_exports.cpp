// The window's exports: the chart as PNG, the last finished run as CSV and as a one-page report
// (PDF or printed), the history as CSV. Each names the run it holds and every file it wrote.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include "app/main_window.h"
#include "app/run_history_dock.h"
#include "app/report_fields_dialog.h"
#include "app/save_file_question.h"
#include "plots/comparison_report.h"
#include "files/atomic_text_file.h"
#include "files/run_csv.h"
#include "plots/run_outputs.h"

namespace {

// Every path shown to the user, in notices and in failure messages, passes through here so that it
// uses the platform's separators.
QString Native(const QString& file) { return QDir::toNativeSeparators(file); }

}  // namespace

bool TMainWindow::SaveChartPng(const QString& file)
{
    if (!WriteChartPng(form_->CanvasImage(), file.toStdString())) {
        reportSaveFailure(file);
        return false;
    }
    // The notice names a run only when the chart shows the held run and a finished run exists.
    // Otherwise it calls the chart "as shown" and adds no case.
    if (chartShowsHeldRun_ && lastFinished_)
        note(tr("Chart of run %1 saved: %2").arg(lastFinished_->Number).arg(Native(file)) + heldRunCase());
    else note(tr("Chart as shown saved: %1").arg(Native(file)));
    return true;
}

bool TMainWindow::SaveResultsCsv(const QString& file)
{
    // Without a finished run the short-circuit skips the write, and the missing run is reported as
    // a failure to save the chosen file.
    const bool written = lastFinished_ && WriteRunCsv(file.toStdString(), lastFinished_->Run);
    if (!written) {
        reportSaveFailure(file);
        return false;
    }
    // The notice names both files written: the chosen one and the figures file whose path
    // FiguresCsvPath derives from it.
    note(tr("Run %1 saved: %2, %3")
             .arg(lastFinished_->Number)
             .arg(Native(file), Native(QString::fromStdString(FiguresCsvPath(file.toStdString()).string()))) +
         heldRunCase());
    return true;
}

bool TMainWindow::SaveReportPdf(const QString& file)
{
    // The cycle goes into the report as a pointer when one exists; otherwise null is passed.
    if (!lastFinished_ || !WriteReportPdf(*lastFinished_, file.toStdString(), lastCycle_ ? &*lastCycle_ : nullptr)) {
        reportSaveFailure(file);
        return false;
    }
    note(tr("Report of run %1 saved: %2").arg(lastFinished_->Number).arg(Native(file)) + heldRunCase());
    return true;
}

bool TMainWindow::SaveComparisonReportPdf(const QString& file)
{
    const std::vector<const THistoryEntry*> runs = history_->SelectedEntries();
    // The comparison uses the moment picked in the history's combo box and a heading read now for
    // the first selected run. An empty selection is reported as a failure to save.
    if (runs.empty() || !TComparisonReport(runs, history_->MomentChoice()->currentData().toInt(), ReportHeadingNow(*runs.front())).WritePdf(file)) {
        reportSaveFailure(file);
        return false;
    }
    note(tr("Report of %n run(s) saved: %1", nullptr, int(runs.size())).arg(Native(file)));
    return true;
}

bool TMainWindow::SaveHistoryCsv(const QString& file)
{
    // Every entry of the history model is written, not only the selected ones.
    const std::string csv = HistoryCsv(history_->Model().Entries());
    if (!ReplaceTextFile(file.toStdString(), csv, nullptr)) {
        reportSaveFailure(file);
        return false;
    }
    note(tr("History of %1 runs saved: %2").arg(history_->Model().rowCount()).arg(Native(file)));
    return true;
}

void TMainWindow::reportSaveFailure(const QString& file)
{
    // Each failed export ends here, so every failure reads the same way.
    reportProblem(tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(file)).toStdString());
}

void TMainWindow::askChartFile()
{
    // The dialog starts in the held run's folder when the chart shows that run, otherwise in the
    // form's folder.
    const QString folder = chartShowsHeldRun_ ? heldRunFolder() : QString::fromStdString(form_->Folder().string());
    const QString file = askSaveFile(tr("Save chart as PNG"), folder, QStringLiteral("chart.png"), tr("PNG image (*.png)"));
    if (!file.isEmpty()) SaveChartPng(file);
}

void TMainWindow::askCsvFile()
{
    if (!lastFinished_) return;
    const QString file = askSaveFile(tr("Save results as CSV"), heldRunFolder(), QStringLiteral("profiles.csv"), tr("CSV (*.csv)"));
    if (!file.isEmpty()) SaveResultsCsv(file);
}

// The heading is the case's: asked with what the run's case keeps, kept there when changed.
bool TMainWindow::askReportHeading(const std::filesystem::path& folder)
{
    // The fields kept in the case folder prefill the question. A set AskReportFields answers in
    // place of the dialog.
    const TReportFields kept = ReadReportFields(folder);
    std::optional<TReportFields> typed;
    if (AskReportFields) {
        typed = AskReportFields(kept);
    } else {
        TReportFieldsDialog dialog(kept, QString::fromStdString(folder.filename().string()), this);
        if (dialog.exec() == QDialog::Accepted) typed = dialog.Fields();
    }
    // On cancel this returns false, and every caller then stops before asking for a file name.
    if (!typed) return false;
    // The fields are written back only when they changed. A failed write stops the export, so the
    // report never carries a heading the case does not keep.
    if (*typed != kept && !WriteReportFields(folder, *typed)) {
        reportSaveFailure(QString::fromStdString(ReportFieldsFile(folder).string()));
        return false;
    }
    return true;
}

void TMainWindow::askComparisonReport()
{
    const std::vector<const THistoryEntry*> runs = history_->SelectedEntries();
    if (runs.empty()) return;
    // Both the heading and the file dialog use the case folder of the first selected run.
    const QString folder = QString::fromStdString(runs.front()->CaseFolder);
    if (!askReportHeading(runs.front()->CaseFolder)) return;
    const QString file = askSaveFile(tr("Save Comparison Report as PDF"), folder, QStringLiteral("comparison.pdf"), tr("PDF (*.pdf)"));
    if (!file.isEmpty()) SaveComparisonReportPdf(file);
}

void TMainWindow::askReportFile()
{
    // The heading is asked before the file name, so cancelling it skips the save dialog entirely.
    if (!lastFinished_ || !askReportHeading(heldRunFolder().toStdString())) return;
    const QString file = askSaveFile(tr("Save Report as PDF"), heldRunFolder(), QStringLiteral("report.pdf"), tr("PDF (*.pdf)"));
    if (!file.isEmpty()) SaveReportPdf(file);
}

void TMainWindow::askHistoryFile()
{
    const QString file = askSaveFile(tr("Save History as CSV"), QString::fromStdString(form_->Folder().string()),
                                     QStringLiteral("history.csv"), QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty()) SaveHistoryCsv(file);
}

void TMainWindow::printReport()
{
    if (!lastFinished_ || !askReportHeading(heldRunFolder().toStdString())) return;
    // A4 portrait with zero margins is set before the dialog opens, and the user may still change
    // it there.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReport(*lastFinished_, printer, lastCycle_ ? &*lastCycle_ : nullptr);
    note(tr("Report of run %1 sent to the printer").arg(lastFinished_->Number) + heldRunCase());
}

// The dialog opens in the folder of the run the file will hold. A name typed without the filter's
// extension gets it; a file of that name asks before it is replaced, as the dialog asked for the
// name typed.
QString TMainWindow::askSaveFile(const QString& title, const QString& folder, const QString& defaultName, const QString& filter)
{
    // The suggestion joins the folder and the default name; for example, C:/case with report.pdf
    // gives C:/case/report.pdf.
    const QString suggested = QDir(folder).filePath(defaultName);
    const QString answer = AskFileName ? AskFileName(title, suggested, filter)
                                       : QFileDialog::getSaveFileName(this, title, suggested, filter);
    if (answer.isEmpty()) return answer;
    const QString file = WithFilterSuffix(answer, filter);
    // For example, "run" typed under the CSV filter becomes "run.csv". If that file exists and the
    // user declines, the empty result makes callers skip the save.
    if (file != answer && QFileInfo::exists(file) && !ask(tr("%1 already exists. Replace it?").arg(Native(file)))) return {};
    return file;
}

// After a notice of an export: the case folder of the run it holds, where the window shows another.
QString TMainWindow::heldRunCase() const
{
    // With no finished run this is empty, so the notice gets no suffix.
    if (!lastFinished_) return {};
    // Only the folder's last component is shown, after two spaces; for example, a case in
    // .../cases/tank2 gives "  (case tank2)".
    return QStringLiteral("  ") + tr("(case %1)").arg(QDir(QString::fromStdString(lastFinished_->CaseFolder)).dirName());
}

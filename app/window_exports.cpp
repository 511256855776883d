// The window's exports: the chart as PNG, the last finished run as CSV and as a one-page report
// (PDF or printed), the history as CSV. Each names the run it holds and every file it wrote.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include "app/main_window.h"
#include "app/run_history_dock.h"
#include "files/atomic_text_file.h"
#include "files/run_csv.h"
#include "plots/run_outputs.h"

namespace {

QString Native(const QString& file) { return QDir::toNativeSeparators(file); }

}  // namespace

bool TMainWindow::SaveChartPng(const QString& file)
{
    if (!WriteChartPng(form_->CanvasImage(), file.toStdString())) {
        reportSaveFailure(file);
        return false;
    }
    const std::optional<TRunReport>& run = form_->LastRun();
    if (run && run->Finished && lastFinished_) note(tr("Chart of run %1 saved: %2").arg(lastFinished_->Number).arg(Native(file)));
    else note(tr("Chart as shown saved: %1").arg(Native(file)));
    return true;
}

bool TMainWindow::SaveResultsCsv(const QString& file)
{
    const bool written = lastFinished_ && WriteRunCsv(file.toStdString(), lastFinished_->Run);
    if (!written) {
        reportSaveFailure(file);
        return false;
    }
    note(tr("Run %1 saved: %2, %3")
             .arg(lastFinished_->Number)
             .arg(Native(file), Native(QString::fromStdString(FiguresCsvPath(file.toStdString()).string()))));
    return true;
}

bool TMainWindow::SaveReportPdf(const QString& file)
{
    if (!lastFinished_ || !WriteReportPdf(*lastFinished_, file.toStdString(), lastCycle_ ? &*lastCycle_ : nullptr)) {
        reportSaveFailure(file);
        return false;
    }
    note(tr("Report of run %1 saved: %2").arg(lastFinished_->Number).arg(Native(file)));
    return true;
}

bool TMainWindow::SaveHistoryCsv(const QString& file)
{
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
    reportProblem(tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(file)).toStdString());
}

void TMainWindow::askChartFile()
{
    const QString file = askSaveFile(tr("Save chart as PNG"), QStringLiteral("chart.png"), tr("PNG image (*.png)"),
                                     QStringLiteral("png"));
    if (!file.isEmpty()) SaveChartPng(file);
}

void TMainWindow::askCsvFile()
{
    const QString file = askSaveFile(tr("Save results as CSV"), QStringLiteral("profiles.csv"), tr("CSV (*.csv)"),
                                     QStringLiteral("csv"));
    if (!file.isEmpty()) SaveResultsCsv(file);
}

void TMainWindow::askReportFile()
{
    if (!lastFinished_) return;
    const QString file = askSaveFile(tr("Save Report as PDF"), QStringLiteral("report.pdf"), tr("PDF (*.pdf)"),
                                     QStringLiteral("pdf"));
    if (!file.isEmpty()) SaveReportPdf(file);
}

void TMainWindow::askHistoryFile()
{
    const QString file = askSaveFile(tr("Save History as CSV"), QStringLiteral("history.csv"), QStringLiteral("CSV (*.csv)"),
                                     QStringLiteral("csv"));
    if (!file.isEmpty()) SaveHistoryCsv(file);
}

void TMainWindow::printReport()
{
    if (!lastFinished_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReport(*lastFinished_, printer, lastCycle_ ? &*lastCycle_ : nullptr);
    note(tr("Report of run %1 sent to the printer").arg(lastFinished_->Number));
}

// The dialog opens in the folder of the last file saved, at first the case folder. A name typed
// without the extension gets it; a file of that name asks before it is replaced, as the dialog
// asked for the name typed.
QString TMainWindow::askSaveFile(const QString& title, const QString& defaultName, const QString& filter,
                                 const QString& suffix)
{
    const QString folder = saveFolder_.isEmpty() ? QString::fromStdString(form_->Folder().string()) : saveFolder_;
    QString file = QFileDialog::getSaveFileName(this, title, QDir(folder).filePath(defaultName), filter);
    if (file.isEmpty()) return file;
    if (QFileInfo(file).suffix().compare(suffix, Qt::CaseInsensitive) != 0) {
        file += "." + suffix;
        if (QFileInfo::exists(file) && !ask(tr("%1 already exists. Replace it?").arg(Native(file)))) return {};
    }
    saveFolder_ = QFileInfo(file).absolutePath();
    return file;
}

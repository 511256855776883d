/*
 * Turns a finished run into files and printed pages. The chart image is encoded as PNG in memory
 * and then handed whole to ReplaceTextFile. The PDF and the printout both build a TReportPage from
 * the history entry, with a heading made at the moment of the call.
 */
#include "plots/run_outputs.h"

#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>

#include "history/report_fields.h"
#include "files/atomic_text_file.h"
#include "platform/program_version.h"

bool WriteChartPng(const QImage& chart, const std::string& file)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // If encoding fails, the && stops the file from being written.
    return chart.save(&buffer, "PNG") &&
           ReplaceTextFile(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), nullptr);
}

TReportHeading ReportHeadingNow(const THistoryEntry& entry)
{
    // The time is the moment of the call, not the end of the run, and the case folder's fields are
    // read again on every call.
    return {QString::fromStdString(VersionLine()), QString::fromStdString(entry.CaseFolder), QDateTime::currentDateTime(),
            ReadReportFields(entry.CaseFolder)};
}

bool WriteReportPdf(const THistoryEntry& entry, const std::string& file, const TCycleReport* cycle)
{
    return TReportPage(entry, ReportHeadingNow(entry), cycle).WritePdf(QString::fromStdString(file));
}

void PrintReport(const THistoryEntry& entry, QPagedPaintDevice& printer, const TCycleReport* cycle)
{
    TReportPage(entry, ReportHeadingNow(entry), cycle).Paint(printer);
}

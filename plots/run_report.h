// The one-page report of a finished run: title, case folder, date and time and the program's
// version; the inputs with their units as the edits show them; the figures as the memo shows them
// and the limit time; the verdict and the judgement with their numbers and remedy; and the chart,
// drawn through the canvas as vectors. After an operating cycle a second page shows the cycle
// (plots/cycle_report_page.h). On an A4 PDF, or on a printer.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "history/run_history.h"
#include "plots/cycle_report_page.h"

class QPagedPaintDevice;

// What heads the page: the title (the form's caption), the program that made it, the case and when.
struct TReportHeading {
    QString Title;
    QString Program;
    QString CaseFolder;
    QDateTime When;
};

class TReportPage {
    Q_DECLARE_TR_FUNCTIONS(TReportPage)

public:
    // `cycle`, when given, is the second page's and must outlive the report.
    TReportPage(const THistoryEntry& entry, TReportHeading heading, const TCycleReport* cycle = nullptr);

    // Paints the page on a device set up for A4 portrait (a QPdfWriter or a QPrinter).
    void Paint(QPagedPaintDevice& device) const;
    // The whole report as a PDF document, fonts embedded.
    QByteArray Pdf() const;
    // The PDF written whole or not at all; false when it could not be.
    bool WritePdf(const QString& file) const;

private:
    const THistoryEntry& entry_;
    TReportHeading heading_;
    const TCycleReport* cycle_;
};


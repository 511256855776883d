// The report of a finished run to hand a client, on A4 in the user's language: the case's project,
// client, author and checker; the verdict in one sentence; the inputs with their units and the
// figures with the heat in kWh (and which ρ and c it rests on); the profiles over the charge and the
// outlet temperature over time in the report's own vector plots with legends and grid lines. An appendix page holds the solver's numbers (grid, dt, dz, the scheme's figures, the
// range of θ). After an operating cycle another page shows the cycle (plots/cycle_report_page.h).
// On an A4 PDF, or on a printer.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "history/run_history.h"
#include "plots/cycle_report_page.h"
#include "plots/report_page_frame.h"
#include "plots/report_plot.h"

class QPagedPaintDevice;

// The profiles a run stored, at t* = 0.2 … 1.0 and at the supply limit, as the report plots them:
// temperature in °C across, height in m up.
TReportPlot RunProfilesPlot(const TFinishedRun& run);
// The outlet temperature over the run in °C against hours since charging began, with the supply
// limit; no series where the run recorded none.
TReportPlot RunOutletPlot(const TFinishedRun& run);

class TReportPage {
    Q_DECLARE_TR_FUNCTIONS(TReportPage)

public:
    // `cycle`, when given, is the last page's and must outlive the report.
    TReportPage(const THistoryEntry& entry, TReportHeading heading, const TCycleReport* cycle = nullptr);

    // The report's title in the user's language.
    static QString Title();

    // Paints the pages on a device set up for A4 portrait (a QPdfWriter or a QPrinter).
    void Paint(QPagedPaintDevice& device) const;
    // The whole report as a PDF document, fonts embedded.
    QByteArray Pdf() const;
    // The PDF written whole or not at all; false when it could not be.
    bool WritePdf(const QString& file) const;

private:
    QStringList headingLines() const;

    const THistoryEntry& entry_;
    TReportHeading heading_;
    const TCycleReport* cycle_;
};

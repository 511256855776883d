// The outputs a run leaves beside ts.out and ondo.out, written the one way batch mode and the
// window's exports share: each file whole or not at all, false when it could not be written.
#pragma once

#include <string>

#include <QImage>

#include "history/run_history.h"
#include "plots/run_report.h"

class QPagedPaintDevice;

// The chart as a PNG image.
bool WriteChartPng(const QImage& chart, const std::string& file);

// The report's heading for a run of this program, made now: the program's version, the run's case
// folder and the fields that folder keeps.
TReportHeading ReportHeadingNow(const THistoryEntry& entry);

// The one-page report of a finished run as a PDF document, headed now; with a second page for
// `cycle` when one is given.
bool WriteReportPdf(const THistoryEntry& entry, const std::string& file, const TCycleReport* cycle = nullptr);

// The same pages on a printer's device.
void PrintReport(const THistoryEntry& entry, QPagedPaintDevice& printer, const TCycleReport* cycle = nullptr);

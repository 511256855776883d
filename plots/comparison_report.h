// The report of several runs of the history side by side, on A4 in the user's language: the
// heading of the first run's case, a table with one row per run (the inputs that differ among
// them, the figures and the verdict) and their profiles at one moment in one plot, each run named
// in the legend by its number and the inputs that differ.
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "history/run_history.h"
#include "plots/report_page_frame.h"
#include "plots/report_plot.h"

class QPagedPaintDevice;

class TComparisonReport {
    Q_DECLARE_TR_FUNCTIONS(TComparisonReport)

public:
    // `runs` in the order they are listed; they must outlive the report. `snapshotRow` as the
    // history's comparison takes it (kCompareAtLimit, or 0 to 4 for t* = 0.2 to 1.0).
    TComparisonReport(std::vector<const THistoryEntry*> runs, int snapshotRow, TReportHeading heading);

    static QString Title();
    // The table's header and its rows, one per run.
    QStringList Header() const;
    QList<QStringList> Rows() const;
    TReportPlot ProfilesPlot() const;

    void Paint(QPagedPaintDevice& device) const;
    QByteArray Pdf() const;
    bool WritePdf(const QString& file) const;

private:
    std::vector<const THistoryEntry*> runs_;
    std::vector<TInputField> varying_;
    int snapshotRow_;
    TReportHeading heading_;
};

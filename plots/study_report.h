// The report of a design study, on A4 in the user's language: the heading of the case it varied,
// which inputs it varied, the study's plot (Eta1, Eta2 and Qs against the first varied input) and
// a table with a row per case: the varied inputs, the figures and the verdict. The table goes on
// over as many pages as the cases need.
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "plots/report_page_frame.h"
#include "plots/sweep_plot.h"
#include "study/case_grid.h"
#include "study/sweep_run.h"

class QPagedPaintDevice;

class TStudyReport {
    Q_DECLARE_TR_FUNCTIONS(TStudyReport)

public:
    // The grid, rows and plot must outlive the report.
    TStudyReport(const TCaseGrid& grid, const std::vector<TSweepRow>& rows, const TSweepPlot& plot, TReportHeading heading);

    static QString Title();
    QStringList Header() const;
    QList<QStringList> Rows() const;

    void Paint(QPagedPaintDevice& device) const;
    QByteArray Pdf() const;
    bool WritePdf(const QString& file) const;

private:
    const TCaseGrid& grid_;
    const std::vector<TSweepRow>& rows_;
    const TSweepPlot& plot_;
    TReportHeading heading_;
};

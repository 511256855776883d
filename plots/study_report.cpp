/*
 * Lays out a design study's report on a paged device: the heading, the three sweep charts two to a
 * row, then the case table, split over pages with its header repeated on each. Header and Rows
 * turn the grid and sweep rows into table text, with one column per varied input between the case
 * number and the four figure and verdict columns. Pdf hands Paint to ReportPdf, and WritePdf
 * passes those bytes to WriteReportBytes. The grid, rows and plot are held by reference.
 */
#include "plots/study_report.h"

#include <algorithm>

#include <QChart>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>

#include "wording/diagnosis_wording.h"
#include "wording/report_wording.h"

TStudyReport::TStudyReport(const TCaseGrid& grid, const std::vector<TSweepRow>& rows, const TSweepPlot& plot, TReportHeading heading)
    : grid_(grid), rows_(rows), plot_(plot), heading_(std::move(heading))
{
}

QString TStudyReport::Title() { return tr("Design study of a stratified heat storage tank"); }

QStringList TStudyReport::Header() const
{
    QStringList header{tr("Case")};
    for (const TVariation& variation : grid_.Variations()) {
        const std::string_view unit = InputFieldInfo(variation.Field).Unit;
        const QString name = ReportInputName(variation.Field, 0);
        // An input without a unit is headed by its name alone, others as "name [unit]".
        header << (unit.empty() ? name : tr("%1 [%2]").arg(name, ReportUnit(unit)));
    }
    header << QStringLiteral("Qs") << QStringLiteral("Eta1") << QStringLiteral("Eta2") << tr("Verdict");
    return header;
}

QList<QStringList> TStudyReport::Rows() const
{
    QList<QStringList> rows;
    for (const TSweepRow& row : rows_) {
        QStringList cells{QString::number(row.CaseNumber)};
        for (const std::string& value : grid_.VariedValues(row.CaseNumber)) cells << QString::fromStdString(value);
        // A refused or failed case gets three empty figure cells and its status in the verdict
        // column.
        if (row.Status != TCaseStatus::Ok) {
            cells << QString() << QString() << QString()
                  << (row.Status == TCaseStatus::Refused ? tr("refused") : tr("stopped with an error"));
        } else {
            const auto figure = [](float value) { return QString::number(double(value), 'f', 3); };
            // Qs and Eta1 stay blank for a case whose outlet never passed the limit; Eta2 always
            // shows, with three decimals, e.g. 0.84 as "0.840".
            cells << (row.LimitPassed ? figure(row.Qs) : QString()) << (row.LimitPassed ? figure(row.Eta1) : QString())
                  << figure(row.Eta2) << SeverityWords(row.Verdict);
        }
        rows << cells;
    }
    return rows;
}

void TStudyReport::Paint(QPagedPaintDevice& device) const
{
    QPainter painter(&device);
    const QRectF page = BeginReportPage(painter, device);
    QStringList varied;
    for (const TVariation& variation : grid_.Variations()) varied << ReportInputName(variation.Field, 0);
    // PaintHeading's returned height, added to the page top, places the charts below the heading.
    double y = page.top() + TReportPageFrame::PaintHeading(
                                painter, page, Title(), heading_,
                                {tr("%n case(s); varied: %1", nullptr, int(rows_.size())).arg(varied.join(tr(", ")))});

    // The three charts two to a row, large enough to read; the table after them.
    const QSizeF chart(SweepPlotSize().width() / double(kSweepFigureCount), SweepPlotSize().height());
    // Two columns with a 40-unit gap; each chart's height keeps the proportion of its 600 × 440
    // source.
    const double chartWidth = (page.width() - 40) / 2;
    const double chartHeight = chartWidth * chart.height() / chart.width();
    for (int figure = 0; figure < kSweepFigureCount; ++figure) {
        // Each chart gets its own scene; the scene owns the chart once added and removes it when
        // it goes out of scope at the end of the iteration.
        QGraphicsScene scene;
        QChart* shown = SweepFigureChart(plot_, figure);
        scene.addItem(shown);
        shown->setGeometry(QRectF(QPointF(0, 0), chart));
        // figure % 2 picks the column and figure / 2 the row, so figures 0 and 1 share the first
        // row and figure 2 starts the second.
        const QRectF target(page.left() + (figure % 2) * (chartWidth + 40), y + (figure / 2) * chartHeight, chartWidth, chartHeight);
        scene.render(&painter, target, QRectF(QPointF(0, 0), chart), Qt::KeepAspectRatio);
    }
    // Three figures fill two rows, hence twice the chart height.
    y += 2 * chartHeight + kReportLine;
    // With less than 15% of the page left below the charts, the table starts on a fresh page.
    if (page.bottom() - y < page.height() * 0.15) {
        device.newPage();
        y = page.top();
    }

    // The table, continued on further pages with its header again.
    const QStringList header = Header();
    // Column widths are shares: 0.8 for the case number, 1.8 for the last (verdict) column, 1.2
    // for each other.
    std::vector<double> shares{0.8};
    for (int c = 1; c < header.size(); ++c) shares.push_back(c == header.size() - 1 ? 1.8 : 1.2);
    const QList<QStringList> rows = Rows();
    const double textSize = kReportTextSize * 0.85;
    const double rowHeight = textSize * 1.4;
    int next = 0;
    while (next < rows.size()) {
        // Rows that fit in the space left, less two; at least one per page, so the loop always
        // advances even with y near the bottom.
        const int fit = std::max(1, int((page.bottom() - y) / rowHeight) - 2);
        const QList<QStringList> part = rows.mid(next, fit);
        TReportPageFrame::PaintTable(painter, QRectF(page.left(), y, page.width(), 0), header, part, shares, textSize);
        next += int(part.size());
        // A new page is only begun while rows remain, so no blank page trails the table.
        if (next < rows.size()) {
            device.newPage();
            y = page.top();
        }
    }
}

QByteArray TStudyReport::Pdf() const
{
    return ReportPdf(Title(), heading_.Program, [this](QPagedPaintDevice& device) { Paint(device); });
}

bool TStudyReport::WritePdf(const QString& file) const { return WriteReportBytes(file, Pdf()); }

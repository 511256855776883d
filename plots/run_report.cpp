/*
 * Composes the run report. The first page holds the heading, the verdict, the inputs and figures
 * tables side by side, and two plots. The second page holds the solver's appendix, and a third
 * page is added for a cycle report when one is given. RunProfilesPlot and RunOutletPlot turn a
 * TFinishedRun into TReportPlot values that PaintReportPlot draws. Paint works on any paged
 * device; Pdf wraps it in ReportPdf, and WritePdf writes the result with WriteReportBytes.
 */
#include "plots/run_report.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "history/report_lines.h"
#include "plots/plot_palette.h"
#include "model/engineering_figures.h"
#include "wording/engineering_wording.h"
#include "wording/report_wording.h"

namespace {

QList<QStringList> InputRows(const TReportLines& lines)
{
    QList<QStringList> rows;
    for (const TReportInput& input : lines.Inputs) rows << QStringList{ReportInputName(input.Field, lines.InletType), ReportInputValue(input)};
    return rows;
}

QList<QStringList> FigureRows(const TReportLines& lines)
{
    QList<QStringList> rows;
    for (const TReportFigure& figure : lines.Figures) rows << QStringList{ReportFigureName(figure.Figure), ReportFigureValue(figure)};
    return rows;
}

}  // namespace

TReportPlot RunProfilesPlot(const TFinishedRun& run)
{
    TReportPlot plot;
    plot.Title = TReportPage::tr("Temperature profiles during the charge");
    plot.XTitle = TReportPage::tr("Temperature [%1]").arg(ReportUnit("°C"));
    plot.YTitle = TReportPage::tr("Height above the floor [m]");
    // Each snapshot row that has a moment becomes one series. Its colour comes from the row index,
    // so a row keeps the same colour even when an earlier row is empty.
    for (int row = 0; row < kSnapshotRows; ++row) {
        const TComparedProfile profile = ComparedProfile(run, row);
        if (profile.Moment.empty()) continue;
        TReportSeries series;
        series.Label = TReportPage::tr("t* = %1").arg(QString::fromStdString(profile.Moment.substr(3)));
        series.Colour = SeriesColour(std::size_t(row));
        // Temperature goes across and height goes up, so each profile stands upright.
        for (std::size_t i = 0; i < profile.HeightsM.size(); ++i) series.Points.emplace_back(profile.TemperaturesC[i], profile.HeightsM[i]);
        plot.Series.push_back(std::move(series));
    }
    const TComparedProfile limit = ComparedProfile(run, kCompareAtLimit);
    // The dashed profile is added only when the compared moment is "limit".
    if (limit.Moment == "limit") {
        TReportSeries series;
        series.Label = TReportPage::tr("When the outlet first passed the supply limit");
        series.Colour = Qt::black;
        series.Style = Qt::DashLine;
        for (std::size_t i = 0; i < limit.HeightsM.size(); ++i) series.Points.emplace_back(limit.TemperaturesC[i], limit.HeightsM[i]);
        plot.Series.push_back(std::move(series));
    }
    return plot;
}

TReportPlot RunOutletPlot(const TFinishedRun& run)
{
    TReportPlot plot;
    plot.Title = OutletPlotTitle();
    plot.XTitle = TReportPage::tr("Time since charging began [h]");
    plot.YTitle = TReportPage::tr("Outlet temperature [%1]").arg(ReportUnit("°C"));
    TReportSeries series;
    series.Label = OutletSeriesName();
    series.Colour = SeriesColour(0);
    for (const TOutletSample& sample : run.Outlet.Samples)
        series.Points.emplace_back(SampleHours(run.Parameters, run.Outlet, sample), OutletTemperatureC(run.Parameters, sample.Theta));
    // With no samples there is no series; the x range falls back to 0…1, and the y range comes
    // from the mark line alone, so a limit of 60 gives 54…66.
    if (!series.Points.empty()) plot.Series.push_back(std::move(series));
    plot.HasMarkLine = true;
    // The supply limit is drawn whether or not the outlet reached it.
    plot.MarkLineY = double(run.Parameters.LimitTemp);
    plot.MarkLineLabel = SupplyLimitName();
    return plot;
}

TReportPage::TReportPage(const THistoryEntry& entry, TReportHeading heading, const TCycleReport* cycle)
    : entry_(entry), heading_(std::move(heading)), cycle_(cycle)
{
}

QString TReportPage::Title() { return tr("Temperature profiles and efficiency of a stratified heat storage tank"); }

QStringList TReportPage::headingLines() const
{
    return {tr("Run %1, ended %2").arg(entry_.Number).arg(QString::fromStdString(entry_.Time))};
}

void TReportPage::Paint(QPagedPaintDevice& device) const
{
    QPainter painter(&device);
    const QRectF page = BeginReportPage(painter, device);
    const TReportLines lines = ReportLines(entry_);
    // Each helper returns the height it used, and y moves down by that amount.
    double y = page.top() + TReportPageFrame::PaintHeading(painter, page, Title(), heading_, headingLines());

    // The verdict, one sentence, before anything else the client reads.
    y += TReportPageFrame::PaintSectionHeading(painter, page.left(), y, tr("Verdict"));
    QRectF used;
    painter.drawText(QRectF(page.left(), y, page.width(), 400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     ReportVerdictSentence(entry_.InputVerdict, entry_.Judgement), &used);
    y += used.height() + kReportLine * 0.6;

    // Inputs on the left, figures on the right.
    const double gap = 60;
    const double column = (page.width() - gap) / 2;
    const double right = page.left() + column + gap;
    const double top = y;
    double left = top + TReportPageFrame::PaintSectionHeading(painter, page.left(), top, tr("Inputs"));
    // The table's area height is passed as 0 because PaintTable never reads it. Shares of 1.6 : 1
    // give the item column 61.5% of the width.
    left += TReportPageFrame::PaintTable(painter, QRectF(page.left(), left, column, 0), {tr("Item"), tr("Value")}, InputRows(lines), {1.6, 1});
    double rightY = top + TReportPageFrame::PaintSectionHeading(painter, right, top, tr("Figures"));
    rightY += TReportPageFrame::PaintTable(painter, QRectF(right, rightY, column, 0), {tr("Item"), tr("Value")}, FigureRows(lines), {2.2, 1});
    // Which ρ and c the kWh rest on.
    painter.setFont(ReportFont(kReportTextSize * 0.8));
    painter.drawText(QRectF(right, rightY + kReportLine * 0.2, column, 400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     EngineeringDetail(EngineeringFigures(entry_.Run)), &used);
    rightY += used.height() + kReportLine * 0.2;
    // Whatever comes next starts below the taller of the two columns.
    y = std::max(left, rightY) + kReportLine * 0.8;

    // The profiles and, beside them, the outlet over time, in the rest of the page.
    const double plotHeight = std::min(page.bottom() - y, column * 1.45);
    PaintReportPlot(painter, QRectF(page.left(), y, column, plotHeight), RunProfilesPlot(entry_.Run), kReportTextSize * 0.85);
    PaintReportPlot(painter, QRectF(right, y, column, plotHeight), RunOutletPlot(entry_.Run), kReportTextSize * 0.85);

    // The appendix: the solver's numbers, for whoever checks the calculation.
    device.newPage();
    y = page.top() + TReportPageFrame::PaintSectionHeading(painter, page.left(), page.top(), tr("Appendix: the solver's numbers"));
    painter.setFont(ReportFont(kReportTextSize * 0.9));
    for (const QString& line : ReportAppendixLines(entry_.InputVerdict, entry_.Judgement)) {
        painter.drawText(QRectF(page.left(), y, page.width(), 400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line, &used);
        y += used.height() + kReportLine * 0.2;
    }

    // Without a cycle the report ends after the appendix, with two pages.
    if (cycle_ == nullptr) return;
    device.newPage();
    TCycleReportPage(*cycle_).Paint(painter, page);
}

QByteArray TReportPage::Pdf() const
{
    // The PDF's title is the report title, and its creator is the program named in the heading.
    return ReportPdf(Title(), heading_.Program, [this](QPagedPaintDevice& device) { Paint(device); });
}

// False when the PDF came out empty or could not be written.
bool TReportPage::WritePdf(const QString& file) const { return WriteReportBytes(file, Pdf()); }

/*
 * Builds the comparison report from the runs given at construction. Header and Rows give the
 * table, ProfilesPlot the plot, and Paint lays both on the pages of a paged device; Pdf hands
 * Paint to ReportPdf and WritePdf writes its bytes. The varying inputs are found once in the
 * constructor and shared by the header, the rows and the plot's labels, so columns and labels
 * agree. The report keeps only pointers to the runs.
 */
#include "plots/comparison_report.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "history/report_lines.h"
#include "plots/plot_palette.h"
#include "wording/diagnosis_wording.h"
#include "wording/report_wording.h"

namespace {

// Passes each run's parameters, in run order, to InputsVaryingAmong.
std::vector<TInputField> VaryingAmong(const std::vector<const THistoryEntry*>& runs)
{
    std::vector<const TTankParameters*> params;
    for (const THistoryEntry* run : runs) params.push_back(&run->Run.Parameters);
    return InputsVaryingAmong(params);
}

// Header and Rows both walk this array, so each figure's column and its values line up.
constexpr THistoryFigure kComparedFigures[] = {THistoryFigure::Qs, THistoryFigure::Eta1, THistoryFigure::Eta2, THistoryFigure::LimitHours,
                                               THistoryFigure::QsKWh};

}  // namespace

// varying_ is computed from runs_ after the move; this works because runs_ is declared, and so
// initialised, before varying_.
TComparisonReport::TComparisonReport(std::vector<const THistoryEntry*> runs, int snapshotRow, TReportHeading heading)
    : runs_(std::move(runs)), varying_(VaryingAmong(runs_)), snapshotRow_(snapshotRow), heading_(std::move(heading))
{
}

QString TComparisonReport::Title() { return tr("Comparison of runs of a stratified heat storage tank"); }

QStringList TComparisonReport::Header() const
{
    QStringList header{tr("Run")};
    // Input names depend on the inlet type: the first run's stands for all, 0 when there are no
    // runs.
    const std::int32_t inletType = runs_.empty() ? 0 : runs_.front()->Run.Parameters.InletType;
    for (TInputField field : varying_) {
        const std::string_view unit = InputFieldInfo(field).Unit;
        // An input with a unit is headed "name [unit]"; one without stays bare.
        header << (unit.empty() ? ReportInputName(field, inletType)
                                : tr("%1 [%2]").arg(ReportInputName(field, inletType), ReportUnit(unit)));
    }
    // Only LimitHours and QsKWh carry a unit in the header.
    for (THistoryFigure figure : kComparedFigures)
        header << (figure == THistoryFigure::LimitHours ? tr("%1 [h]").arg(ReportFigureName(figure))
                   : figure == THistoryFigure::QsKWh    ? tr("%1 [kWh]").arg(ReportFigureName(figure))
                                                        : ReportFigureName(figure));
    header << tr("Verdict");
    return header;
}

QList<QStringList> TComparisonReport::Rows() const
{
    QList<QStringList> rows;
    for (const THistoryEntry* run : runs_) {
        QStringList row{QStringLiteral("#%1").arg(run->Number)};
        for (TInputField field : varying_) {
            const QString value = ReportInputValue({field, InputShownText(run->Run.Parameters, field)});
            const std::string_view unit = InputFieldInfo(field).Unit;
            // The unit is the column's.
            row << (unit.empty() ? value : value.left(value.size() - ReportUnit(unit).size() - 1));
        }
        for (THistoryFigure figure : kComparedFigures) row << QString::fromStdString(HistoryFigureText(*run, figure));
        // The verdict shows the more severe of the input check and the run's own judgement.
        row << SeverityWords(std::max(SeverityOf(run->InputVerdict.Verdict), run->Judgement.Severity));
        rows << row;
    }
    return rows;
}

TReportPlot TComparisonReport::ProfilesPlot() const
{
    TReportPlot plot;
    // Snapshot row r stands for t* = 0.2·(r+1): row 0 gives 0.2, row 4 gives 1.0.
    plot.Title = snapshotRow_ == kCompareAtLimit ? tr("Profiles when the outlet first passed the supply limit (t* = 1.0 where it never did)")
                                                 : tr("Profiles at t* = %1").arg(0.2 * (snapshotRow_ + 1), 0, 'f', 1);
    plot.XTitle = tr("Temperature [%1]").arg(ReportUnit("°C"));
    plot.YTitle = tr("Height above the floor [m]");
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const TComparedProfile profile = ComparedProfile(runs_[i]->Run, snapshotRow_);
        // A run without a profile at that moment gets no series, but colours follow the run's
        // index i, so its colour is simply left unused.
        if (profile.Moment.empty()) continue;
        TReportSeries series;
        series.Label = ReportRunLabel(*runs_[i], varying_);
        series.Colour = SeriesColour(i);
        for (std::size_t n = 0; n < profile.HeightsM.size(); ++n) series.Points.emplace_back(profile.TemperaturesC[n], profile.HeightsM[n]);
        plot.Series.push_back(std::move(series));
    }
    return plot;
}

void TComparisonReport::Paint(QPagedPaintDevice& device) const
{
    QPainter painter(&device);
    const QRectF page = BeginReportPage(painter, device);
    double y = page.top() + TReportPageFrame::PaintHeading(painter, page, Title(), heading_);
    const QStringList header = Header();
    std::vector<double> shares{0.7};
    // The run column gets 0.7, the verdict 1.0 and every other column 1.2: with two varying
    // inputs, 9 columns get 0.7, seven times 1.2, then 1.0.
    for (int c = 1; c < header.size(); ++c) shares.push_back(c == header.size() - 1 ? 1.0 : 1.2);
    y += TReportPageFrame::PaintTable(painter, QRectF(page.left(), y, page.width(), 0), header, Rows(), shares, kReportTextSize * 0.9) +
         kReportLine;
    // A long table leaves the plot a page of its own.
    if (page.bottom() - y < page.height() * 0.4) {
        // On the new page y restarts at the top and the heading is not painted again.
        device.newPage();
        y = page.top();
    }
    // The plot takes the rest of the page, but is never taller than 0.9 times the page width.
    const double plotHeight = std::min(page.bottom() - y, page.width() * 0.9);
    PaintReportPlot(painter, QRectF(page.left(), y, page.width(), plotHeight), ProfilesPlot(), kReportTextSize * 0.9);
}

QByteArray TComparisonReport::Pdf() const
{
    // The title and heading_.Program go to ReportPdf with a callback that paints onto the device
    // it supplies.
    return ReportPdf(Title(), heading_.Program, [this](QPagedPaintDevice& device) { Paint(device); });
}

// Returns what WriteReportBytes reports for writing the PDF bytes to the file.
bool TComparisonReport::WritePdf(const QString& file) const { return WriteReportBytes(file, Pdf()); }

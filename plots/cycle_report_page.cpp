/*
 * Paints the cycle report page from top to bottom with one running y, in the page's tenths of a
 * millimetre: a title and settings line, the one-day schedule table, the table of tallied phases,
 * then the cycle plot in whatever height is left. Each section moves y down by fixed multiples of
 * kCycleRow, so a section's height depends only on its row count. DrawRow places cells between
 * edges from ReportColumnEdges. The page holds only a reference to its TCycleReport, so the report
 * must outlive the page.
 */
#include "plots/cycle_report_page.h"

#include <algorithm>

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "plots/cycle_plots.h"
#include "plots/report_page_frame.h"
#include "wording/diagnosis_wording.h"
#include "wording/phase_words.h"

namespace {

// The page's own sizes, tenths of a millimetre, as the first page's.
constexpr int kCycleTextSize = 28;
constexpr int kCycleHeadingSize = 32;
constexpr int kCycleTitleSize = 60;
constexpr double kCycleRow = 40;
// A year of days would not fit a page: the phases of the first day and of the last.
constexpr std::size_t kPhasesOnPage = 24;

QFont CyclePageFont(int size, bool bold = false)
{
    // The pixel size is in the painter's units, tenths of a millimetre here, so a size of 28 draws
    // text 2.8 mm tall.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Tally heat figures are fractions of a full charge, so multiplying by the full charge gives kWh
// with one decimal; for example, 0.25 of 40 kWh prints "10.0".
QString Kwh(double fraction, double fullChargeKWh) { return QString::number(fraction * fullChargeKWh, 'f', 1); }

// A row of cells at the columns' left edges, the first column left-aligned and the rest right.
void DrawRow(QPainter& painter, const QStringList& cells, const std::vector<double>& edges, double y)
{
    // A cell needs both a left and a right edge, so n edges hold at most n-1 cells and any extra
    // cells are dropped. Each cell is inset 8 on both sides: a column from 100 to 300 gives a cell
    // starting at 108 and 184 wide.
    for (int c = 0; c < cells.size() && c + 1 < static_cast<int>(edges.size()); ++c) {
        const QRectF cell(edges[c] + 8, y, edges[c + 1] - edges[c] - 16, kCycleRow);
        painter.drawText(cell, Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight), cells[c]);
    }
}

}  // namespace

void TCycleReportPage::Paint(QPainter& painter, const QRectF& page) const
{
    const TCycleResult& result = cycle_.Result;
    const double full = result.FullChargeKWh;
    double y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(CyclePageFont(kCycleTitleSize, true));
    painter.drawText(QPointF(page.left(), y + kCycleTitleSize), tr("Operating cycle"));
    y += kCycleTitleSize * 1.6;
    painter.setFont(CyclePageFont(kCycleTextSize));
    const TCycleSettings& s = cycle_.Settings;
    // Both wordings take the day count from the result's days, so they show how many days ran, not
    // a setting.
    const QString repetition = s.UntilPeriodicK ? tr("until periodic within %1 K, %2 day(s) run").arg(*s.UntilPeriodicK).arg(result.Days.size())
                                                : tr("%1 day(s)").arg(result.Days.size());
    // Two rows are reserved with word wrap so a long case folder wraps instead of running off the
    // page; the advance of 2.4 rows leaves a gap beneath.
    painter.drawText(QRectF(page.left(), y, page.width(), kCycleRow * 2), Qt::TextWordWrap,
                     tr("Case: %1. Losses: U = %2 W/(m²K) at %3 °C; %4; a full charge is %5 kWh.")
                         .arg(cycle_.CaseFolder)
                         .arg(s.UValueWPerM2K)
                         .arg(s.AmbientDegC)
                         .arg(repetition)
                         .arg(full, 0, 'f', 1));
    y += kCycleRow * 2.4;

    // The schedule.
    painter.setFont(CyclePageFont(kCycleHeadingSize, true));
    painter.drawText(QPointF(page.left(), y + kCycleHeadingSize), tr("Schedule of one day"));
    y += kCycleRow * 1.3;
    painter.setFont(CyclePageFont(kCycleTextSize));
    // The schedule takes the left 60% of the width; the weights 1:2:2:2:2 give the phase number
    // half the width of each other column.
    const std::vector<double> scheduleEdges = ReportColumnEdges(page.left(), page.width() * 0.6, {1, 2, 2, 2, 2});
    DrawRow(painter, {tr("phase"), tr("direction"), tr("hours"), tr("flow m³/h"), tr("inlet °C")}, scheduleEdges, y);
    y += kCycleRow;
    for (std::size_t p = 0; p < cycle_.Schedule.size(); ++p) {
        const TPhase& phase = cycle_.Schedule[p];
        // Idle phases leave the flow and inlet cells blank.
        const bool idle = phase.Direction == TDirection::Idle;
        DrawRow(painter,
                {QString::number(p + 1), DirectionWord(phase.Direction), QString::number(phase.DurationHours),
                 idle ? QString() : QString::number(phase.FlowM3PerH), idle ? QString() : QString::number(phase.InletTempDegC)},
                scheduleEdges, y);
        y += kCycleRow;
    }
    y += kCycleRow * 0.5;

    // The phases as they ran, in kWh.
    painter.setFont(CyclePageFont(kCycleHeadingSize, true));
    painter.drawText(QPointF(page.left(), y + kCycleHeadingSize), tr("Phases (kWh)"));
    y += kCycleRow * 1.3;
    painter.setFont(CyclePageFont(kCycleTextSize));
    const std::vector<double> phaseEdges = ReportColumnEdges(page.left(), page.width(), {3.2, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 2.2, 3.2});
    DrawRow(painter,
            {tr("day, phase"), tr("in"), tr("out"), tr("usable"), tr("losses"), tr("stored"), tr("residual"), tr("outlet °C"),
             tr("verdict")},
            phaseEdges, y);
    y += kCycleRow;
    // lastDay is the day of the last tally, or 1 when there are none. With a single day, first and
    // last coincide and every phase passes the filter below.
    const int lastDay = result.Phases.empty() ? 1 : result.Phases.back().Day;
    std::size_t shown = 0;
    bool leftOut = false;
    for (const TPhaseTally& phase : result.Phases) {
        if (phase.Day != 1 && phase.Day != lastDay) {
            leftOut = true;
            continue;
        }
        // The count covers only rows of the first and last day. For example, with 13 phases a day,
        // the 25th row breaks the loop, so the last day's final two phases are not shown. leftOut
        // reports only skipped middle days.
        if (++shown > kPhasesOnPage) break;
        // Shows the phase's first and last outlet temperature, blank when the phase recorded no
        // outlet.
        const QString outlet = phase.HasOutlet ? QStringLiteral("%1 → %2").arg(phase.OutletFirstDegC, 0, 'f', 1).arg(phase.OutletLastDegC, 0, 'f', 1)
                                               : QString();
        // The residual gets three decimals against the others' one, so a residual under 0.05 kWh
        // still shows as non-zero.
        DrawRow(painter,
                {PhaseLabel(phase.Day, phase.Phase, phase.Direction), Kwh(phase.Heat.In, full), Kwh(phase.Heat.Out, full),
                 Kwh(phase.Heat.Usable, full), Kwh(phase.Heat.Losses, full), Kwh(phase.Heat.StoredEnd, full),
                 QString::number(phase.Heat.Residual() * full, 'f', 3), outlet, SeverityWords(phase.Severity)},
                phaseEdges, y);
        y += kCycleRow;
    }
    if (leftOut) {
        painter.drawText(QPointF(page.left() + 8, y + kCycleTextSize), tr("(the days between the first and the last are left out)"));
        y += kCycleRow;
    }
    y += kCycleRow * 0.5;

    // The plots under the tables, as wide as the page where the rest of it is tall enough.
    const QSizeF picture(CyclePlotSize());
    // The height follows the picture's aspect at full page width, clamped between 10 and the room
    // left (itself at least 10). For example, an 1800-wide page with a 3:2 picture wants 1200 but
    // gets 900 if only 900 remain. RenderCyclePlot keeps proportions, so a short rect narrows the
    // picture instead of stretching it.
    const QRectF plots(page.left(), y, page.width(),
                       std::clamp(page.width() * picture.height() / picture.width(), 10.0, std::max(page.bottom() - y, 10.0)));
    RenderCyclePlot(cycle_.Record, painter, plots);
}

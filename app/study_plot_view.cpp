/*
 * Draws the held plot scaled to the widget and answers tooltip events with a colour-keyed list of
 * the plot's series. Painting and the tooltip both read plot_ as it stands: the tooltip is rebuilt
 * on each hover, while the picture changes only after update().
 */
#include "app/study_plot_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

TStudyPlotView::TStudyPlotView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(SweepPlotSize() / 3);
}

QString TStudyPlotView::SeriesToolTip() const
{
    const std::vector<TSweepSeriesKey> keys = SweepSeriesKeys(plot_);
    // With fewer than two series there is nothing to tell apart, so the empty result makes event()
    // hide any tooltip.
    if (keys.size() < 2) return {};
    QString html = QStringLiteral("<table>");
    for (const TSweepSeriesKey& key : keys)
        html += QStringLiteral("<tr><td style='color:%1'>&#9632;</td><td>%2</td></tr>").arg(key.Colour.name(), key.Name.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

bool TStudyPlotView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = SeriesToolTip();
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        // The tooltip event counts as handled even when nothing is shown.
        return true;
    }
    return QWidget::event(event);
}

void TStudyPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    RenderSweepPlot(plot_, painter, QRectF(rect()));
}

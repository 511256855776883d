/*
 * Paints the held record with RenderCyclePlot over a window-coloured background filling the
 * widget, which is never smaller than a third of CyclePlotSize.
 */
#include "app/cycle_plot_view.h"

#include <QPainter>

#include "plots/cycle_plots.h"

TCyclePlotView::TCyclePlotView(QWidget* parent) : QWidget(parent) { setMinimumSize(CyclePlotSize() / 3); }

void TCyclePlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    RenderCyclePlot(record_, painter, QRectF(rect()));
}

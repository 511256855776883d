#include "app/study_plot_view.h"

#include <QPainter>

TStudyPlotView::TStudyPlotView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(SweepPlotSize() / 3);
}

void TStudyPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    RenderSweepPlot(plot_, painter, QRectF(rect()));
}

/*
 * Dock that shows one finished run's outlet chart, a wrapped label of its engineering figures, and
 * a CSV export button. Show passes the run to the chart and rebuilds the label, and the
 * constructor ends with Show(nullptr) so the dock starts empty. Saving goes out through the
 * OnSaveCsv callback.
 */
#include "app/outlet_dock.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/engineering_figures.h"
#include "plots/outlet_chart.h"
#include "wording/engineering_wording.h"

TOutletDock::TOutletDock(QWidget* parent) : QDockWidget(OutletPlotTitle(), parent)
{
    setObjectName(QStringLiteral("OutletDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    figures_ = new QLabel(body);
    figures_->setObjectName(QStringLiteral("OutletFigures"));
    figures_->setWordWrap(true);
    layout->addWidget(figures_);
    chart_ = new TOutletChart(body);
    layout->addWidget(chart_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    saveCsv_ = new QPushButton(QCoreApplication::translate("Engineering", "Save as CSV…"), body);
    // The callback may be unset; clicking then does nothing.
    connect(saveCsv_, &QPushButton::clicked, this, [this] {
        if (OnSaveCsv) OnSaveCsv();
    });
    buttons->addWidget(saveCsv_);
    layout->addLayout(buttons);
    setWidget(body);
    Show(nullptr);
}

void TOutletDock::Show(const TFinishedRun* run)
{
    chart_->Show(run);
    if (run == nullptr) {
        figures_->clear();
    } else {
        const TEngineeringFigures figures = EngineeringFigures(*run);
        // The label is the one-line summary, a full stop, a line break, and then the detail.
        figures_->setText(EngineeringLine(figures) + QStringLiteral(".\n") + EngineeringDetail(figures));
    }
    // Disabled both with no run and with a run that has no outlet samples.
    saveCsv_->setEnabled(run != nullptr && !run->Outlet.Samples.empty());
}

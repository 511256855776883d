// The run held in engineering terms: its heat in kWh and its limit time in the status bar, its
// outlet temperature over time beside the form and as CSV.
#include <QDir>
#include <QLabel>
#include <QTimer>

#include "app/main_window.h"
#include "app/outlet_dock.h"
#include "files/outlet_csv.h"
#include "model/engineering_figures.h"
#include "wording/engineering_wording.h"

// Beside the form, outside its client area, like the history.
void TMainWindow::createOutlet()
{
    // The dock starts hidden; the outlet action shows or hides it.
    outlet_ = new TOutletDock(this);
    addDockWidget(Qt::RightDockWidgetArea, outlet_);
    outlet_->hide();
    connect(outletAction_, &QAction::toggled, outlet_, &QWidget::setVisible);
    // Minimizing the window hides the dock, and that must not uncheck the action.
    connect(outlet_, &QDockWidget::visibilityChanged, outletAction_, [this](bool visible) {
        if (!isMinimized()) outletAction_->setChecked(visible);
        fitAroundForm();
        // Deferred until the event loop runs again, after the dock's change has been laid out.
        QTimer::singleShot(0, this, &TMainWindow::keepOnScreen);
    });
    outlet_->OnSaveCsv = [this] { askOutletFile(); };
}

void TMainWindow::showEngineering()
{
    // Only a run actually drawn on the chart is described; otherwise the dock and the label are
    // cleared.
    const TFinishedRun* run = chartShowsHeldRun_ && lastFinished_ ? &lastFinished_->Run : nullptr;
    outlet_->Show(run);
    if (run == nullptr) {
        engineeringLabel_->clear();
        engineeringLabel_->setToolTip({});
        return;
    }
    const TEngineeringFigures figures = EngineeringFigures(*run);
    engineeringLabel_->setText(EngineeringBrief(figures));
    engineeringLabel_->setToolTip(EngineeringLine(figures) + QStringLiteral("\n") + EngineeringDetail(figures));
}

bool TMainWindow::SaveOutletCsv(const QString& file)
{
    // No run held, no samples and a failed write all end in the same failure report.
    if (!lastFinished_ || lastFinished_->Run.Outlet.Samples.empty() || !WriteOutletCsv(file.toStdString(), lastFinished_->Run)) {
        reportSaveFailure(file);
        return false;
    }
    // The note names the run's number and its case, which may not be the case open now.
    note(QCoreApplication::translate("Engineering", "Outlet temperature of run %1 saved: %2")
             .arg(lastFinished_->Number)
             .arg(QDir::toNativeSeparators(file)) +
         heldRunCase());
    return true;
}

void TMainWindow::askOutletFile()
{
    if (!lastFinished_) return;
    // The dialog opens in the held run's own folder.
    const QString file = askSaveFile(QCoreApplication::translate("Engineering", "Save outlet temperature as CSV"), heldRunFolder(),
                                     QStringLiteral("outlet.csv"), tr("CSV (*.csv)"));
    if (!file.isEmpty()) SaveOutletCsv(file);
}

// The outlet panel beside the form: the outlet temperature over the run the window holds, with the
// supply limit, and its CSV export.
#pragma once

#include <functional>

#include <QDockWidget>

#include "model/finished_run.h"

class QLabel;
class QPushButton;
class TOutletChart;

class TOutletDock : public QDockWidget {
    Q_OBJECT

public:
    explicit TOutletDock(QWidget* parent = nullptr);

    // None: empty axes, nothing to save.
    void Show(const TFinishedRun* run);
    TOutletChart* Chart() { return chart_; }
    // The run's heat and hours in words, above the chart.
    QLabel* Figures() { return figures_; }
    QPushButton* SaveCsvButton() { return saveCsv_; }
    // Asked for a CSV file name when Save as CSV… is pressed.
    std::function<void()> OnSaveCsv;

private:
    QLabel* figures_ = nullptr;
    TOutletChart* chart_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
};

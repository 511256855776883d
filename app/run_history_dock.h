// The history panel beside the form: the table of this session's runs, the comparison chart of the
// rows selected, and the history's CSV export. Double-clicking a row hands its inputs back.
#pragma once

#include <functional>

#include <QDockWidget>

#include "app/run_history_model.h"

class QTableView;
class QPushButton;
class TComparisonChart;

class TRunHistoryDock : public QDockWidget {
    Q_OBJECT

public:
    explicit TRunHistoryDock(QWidget* parent = nullptr);

    TRunHistoryModel& Model() { return model_; }
    QTableView* Table() { return table_; }
    TComparisonChart* Comparison() { return comparison_; }

    // The rows shown together in the comparison; the newest run alone after each run.
    void SelectRows(const QList<int>& rows);
    // Told the inputs of a row double-clicked.
    std::function<void(const THistoryEntry&)> OnInputsChosen;
    // Asked for a CSV file name when Save as CSV… is pressed.
    std::function<void()> OnSaveCsv;

private:
    void compareSelected();

    TRunHistoryModel model_;
    QTableView* table_ = nullptr;
    TComparisonChart* comparison_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
};

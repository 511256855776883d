// The history panel beside the form: the table of this session's runs, the comparison chart of the
// rows selected, and the history's CSV export. Double-clicking a row hands its inputs back.
#pragma once

#include <functional>

#include <QDockWidget>

#include "app/run_history_model.h"

class QComboBox;
class QListWidget;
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
    // When the profiles are compared: at the limit (item 0), or at t* = 0.2 to 1.0 (items 1 to 5).
    QComboBox* MomentChoice() { return moment_; }
    // The comparison's legend: one line per series drawn, its colour and its whole name.
    QListWidget* Legend() { return legend_; }

    // The rows shown together in the comparison; the newest run alone after each run.
    void SelectRows(const QList<int>& rows);
    // Told the inputs of a row double-clicked.
    std::function<void(const THistoryEntry&)> OnInputsChosen;
    // Asked for a CSV file name when Save as CSV… is pressed.
    std::function<void()> OnSaveCsv;
    // Asked for a report of the runs selected when its button is pressed.
    std::function<void()> OnReportSelected;
    // The runs selected, oldest first.
    std::vector<const THistoryEntry*> SelectedEntries() const;
    QPushButton* ReportButton() { return reportSelected_; }

private:
    void compareSelected();
    void listLegend();

    TRunHistoryModel model_;
    QTableView* table_ = nullptr;
    TComparisonChart* comparison_ = nullptr;
    QComboBox* moment_ = nullptr;
    QListWidget* legend_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* reportSelected_ = nullptr;
};

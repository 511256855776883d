// The profiles of the runs chosen in the history, together: temperature in °C across, height in m
// up, one colour per run, each named by the inputs that differ among the runs. The names are the
// series' own (a tooltip over a line shows its whole name); the chart draws no legend of its own,
// which would cut long names short: whoever shows the chart lists them beside it.
#pragma once

#include <vector>

#include <QChartView>

#include "history/run_history.h"

class QLineSeries;

// A run's name among those compared: its number, the inputs that vary among them with their
// values and units, and the moment its profile is of.
QString ComparisonSeriesName(const THistoryEntry& run, const std::vector<TInputField>& varying, const std::string& moment);

class TComparisonChart : public QChartView {
    Q_OBJECT

public:
    explicit TComparisonChart(QWidget* parent = nullptr);

    // At the limit (kCompareAtLimit), or at snapshot row 0 to 4 (t* = 0.2 to 1.0).
    void Show(const std::vector<const THistoryEntry*>& runs, int snapshotRow = kCompareAtLimit);
    // One per run shown that stored a profile to compare, in the order given.
    QList<QLineSeries*> Series() const;
};

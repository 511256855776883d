// The profiles of the runs chosen in the history, together: temperature in °C across, height in m
// up, one colour per run, the legend naming each run by the inputs that differ among them.
#pragma once

#include <vector>

#include <QChartView>

#include "history/run_history.h"

class QLineSeries;

class TComparisonChart : public QChartView {
    Q_OBJECT

public:
    explicit TComparisonChart(QWidget* parent = nullptr);

    void Show(const std::vector<const THistoryEntry*>& runs);
    // One per run shown that stored a profile to compare, in the order given.
    QList<QLineSeries*> Series() const;
};

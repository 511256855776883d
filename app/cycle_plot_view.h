// Shows an operating cycle's picture, the same three panels the files hold, scaled to the widget.
#pragma once

#include <QWidget>

#include "cycle/cycle_record.h"

class TCyclePlotView : public QWidget {
public:
    explicit TCyclePlotView(QWidget* parent = nullptr);

    // The record shown; call update() after changing it.
    TCycleRecord& Record() { return record_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCycleRecord record_;
};

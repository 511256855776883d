// A study run off the GUI thread, the way Qt's Mandelbrot example does it: the worker gets its own
// copy of the case grid, runs it through the ordered sweep runner on every core, and reports each
// row and the end by queued signals. Stop lets the running cases end and keeps every row before
// the first case that did not run.
#pragma once

#include <cstdint>
#include <thread>

#include <QMetaType>
#include <QObject>
#include <QString>

#include "study/case_grid.h"
#include "study/sweep_run.h"

Q_DECLARE_METATYPE(TSweepRow)

class TStudyRunner : public QObject {
    Q_OBJECT

public:
    explicit TStudyRunner(QObject* parent = nullptr);
    ~TStudyRunner() override;  // stops a running study and waits for its running cases

    // Runs every case of `grid` on `workers` threads. Does nothing while a study runs.
    // `autoGrid`: each case on the grid recommended for it.
    void Start(const TCaseGrid& grid, int workers, bool autoGrid = false);
    void Stop();
    bool IsRunning() const { return running_; }

signals:
    void rowArrived(const TSweepRow& row);  // in case order
    // After the last row: how many rows came, whether a stop ended the study early, and the text
    // of a fault that ended it (empty when none did).
    void ended(qint64 rows, bool stopped, const QString& fault);

private:
    std::jthread worker_;
    bool running_ = false;
};

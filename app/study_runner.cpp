#include "app/study_runner.h"

#include <exception>

#include "wording/diagnosis_wording.h"

TStudyRunner::TStudyRunner(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<TSweepRow>();
    // Connected before anyone else's slot, so that IsRunning is false for them.
    connect(this, &TStudyRunner::ended, this, [this] { running_ = false; });
}

TStudyRunner::~TStudyRunner()
{
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void TStudyRunner::Start(const TCaseGrid& grid, int workers, bool autoGrid)
{
    if (running_) return;
    if (worker_.joinable()) worker_.join();  // the last study's thread, already past its end
    running_ = true;
    worker_ = std::jthread([this, grid, workers, autoGrid](std::stop_token stop) {
        // Signals emitted here reach the GUI thread queued, in the order they were emitted.
        std::int64_t rows = 0;
        QString fault;
        try {
            rows = RunSweep(
                grid, TShard{}, workers, stop, FindingInEnglish, [this](const TSweepRow& row) { emit rowArrived(row); }, autoGrid);
        } catch (const std::exception& error) {
            fault = QString::fromStdString(error.what());
        }
        emit ended(rows, rows < grid.CaseCount() && fault.isEmpty(), fault);
    });
}

void TStudyRunner::Stop() { worker_.request_stop(); }

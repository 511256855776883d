#include "app/run_controller.h"

#include <exception>

#include <QEventLoop>
#include <QMetaObject>

#include "command/run_cancelled.h"

TRunController::TRunController(QObject* parent) : QObject(parent) {}

TModelRunner TRunController::Runner()
{
    return [this](TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                  const TRunNotifications& drawing) { runModel(params, results, figuresMemo, drawing); };
}

void TRunController::Cancel()
{
    if (running_) worker_.request_stop();
}

TRunProgress TRunController::Progress() const
{
    const auto until = running_ ? std::chrono::steady_clock::now() : ended_;
    return {stepsDone_.load(std::memory_order_relaxed), steps_, until - started_};
}

void TRunController::runModel(TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                              const TRunNotifications& drawing)
{
    const LineSink memoOnGuiThread = [this, &figuresMemo](const std::string& line) {
        doOnGuiThread([&] { figuresMemo(line); });
    };
    const TRunNotifications shown = waitingForDrawing(drawing);
    std::exception_ptr failure;
    QEventLoop untilModelEnds;

    stepsDone_ = 0;
    steps_ = params.TimeDivisions;
    started_ = std::chrono::steady_clock::now();
    running_ = true;
    emit modelStarted();

    worker_ = std::jthread([&](std::stop_token stop) {
        TRunNotifications stepping = shown;
        stepping.OnStepFinished = [this, &stop, inner = shown.OnStepFinished](std::int32_t step) {
            if (inner) inner(step);
            stepsDone_.store(step, std::memory_order_relaxed);
            if (stop.stop_requested()) throw TRunCancelled{};
        };
        try {
            RunTankModel(params, results, memoOnGuiThread, stepping);
            // Asked while the closing figures were shown: the run is stopped before its files.
            if (stop.stop_requested()) throw TRunCancelled{};
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&untilModelEnds, &QEventLoop::quit, Qt::QueuedConnection);
    });
    untilModelEnds.exec();
    worker_.join();

    ended_ = std::chrono::steady_clock::now();
    running_ = false;
    emit modelEnded();
    if (failure) std::rethrow_exception(failure);
}

// The drawings are done on the GUI thread; the rest (the run's tally) right on the worker.
TRunNotifications TRunController::waitingForDrawing(const TRunNotifications& drawing)
{
    TRunNotifications shown = drawing;
    if (drawing.OnSnapshotTaken)
        shown.OnSnapshotTaken = [this, &drawing](int row) { doOnGuiThread([&] { drawing.OnSnapshotTaken(row); }); };
    if (drawing.OnLimitProfileStored)
        shown.OnLimitProfileStored = [this, &drawing] { doOnGuiThread(drawing.OnLimitProfileStored); };
    if (drawing.OnLimitFiguresStored)
        shown.OnLimitFiguresStored = [this, &drawing] { doOnGuiThread(drawing.OnLimitFiguresStored); };
    return shown;
}

// The one place where the model waits: until the GUI thread has done `work` (a memo line, a
// curve). An error there, say a curve point beyond the mapping's range, ends the model at the
// same operation as it would on one thread.
void TRunController::doOnGuiThread(const std::function<void()>& work)
{
    std::exception_ptr thrown;
    QMetaObject::invokeMethod(
        this,
        [&] {
            try {
                work();
            } catch (...) {
                thrown = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (thrown) std::rethrow_exception(thrown);
}

// The model's part of a window run on a worker thread, so that the window keeps repainting,
// moving and answering while the model steps. The run command itself stays one sequence on the
// GUI thread: it waits for the model in a local event loop, and whatever the model shows (memo
// lines, curves, labels) is done on the GUI thread while the model waits for it. The picture,
// the records and the files therefore come out exactly as if the model ran on the GUI thread.
//
// While the model runs, the worker owns the two records; the GUI thread touches them only
// inside those waited-for notifications.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include <QObject>

#include "command/run_command.h"

struct TRunProgress {
    std::int32_t StepsDone = 0;
    std::int32_t Steps = 0;
    std::chrono::steady_clock::duration Elapsed{};
};

class TRunController : public QObject {
    Q_OBJECT

public:
    explicit TRunController(QObject* parent = nullptr);

    // A model runner for the window's run command (TRunSurroundings::RunModel).
    TModelRunner Runner();

    // Asks a running model to stop after its current step; the run command then ends with
    // TRunCancelled. Does nothing when no model runs.
    void Cancel();
    bool IsRunning() const { return running_; }
    TRunProgress Progress() const;

signals:
    void modelStarted();
    void modelEnded();  // finished, failed or cancelled

private:
    void runModel(TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                  const TRunNotifications& drawing);
    TRunNotifications waitingForDrawing(const TRunNotifications& drawing);
    void doOnGuiThread(const std::function<void()>& work);

    std::jthread worker_;
    bool running_ = false;
    std::atomic<std::int32_t> stepsDone_ = 0;
    std::int32_t steps_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point ended_;
};

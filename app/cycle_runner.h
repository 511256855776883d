// An operating cycle run off the GUI thread, the way the study runs: the worker gets its own copy
// of the case, the schedule and the settings, runs them through the cycle engine, and reports each
// moment, each phase's and each day's tallies and the end by queued signals, in the order they
// happened. Stop ends the cycle after its current step; what was reported stays reported.
#pragma once

#include <thread>
#include <vector>

#include <QMetaType>
#include <QObject>
#include <QString>

#include "cycle/cycle_run.h"

// A moment of the cycle with its own copy of the profile (the engine's sample only points at its
// working profile); Sample's pointers are null until the receiver points them at DegC.
struct TCycleMoment {
    TCycleSample Sample;
    std::vector<double> DegC;
};

Q_DECLARE_METATYPE(TCycleMoment)
Q_DECLARE_METATYPE(TPhaseTally)
Q_DECLARE_METATYPE(TDayTally)
Q_DECLARE_METATYPE(TCycleResult)

class TCycleRunner : public QObject {
    Q_OBJECT

public:
    explicit TCycleRunner(QObject* parent = nullptr);
    ~TCycleRunner() override;  // stops a running cycle and waits for its current step

    // Does nothing while a cycle runs.
    void Start(const TCycleCase& cycleCase, const TSchedule& schedule, const TCycleSettings& settings);
    void Stop();
    bool IsRunning() const { return running_; }

signals:
    void momentArrived(const TCycleMoment& moment);
    void phaseEnded(const TPhaseTally& phase);
    void dayEnded(const TDayTally& day);
    // After the last report: the cycle's tallies (Stopped set when a stop ended it) and the words
    // of a fault that ended it (empty when none did).
    void ended(const TCycleResult& result, const QString& fault);

private:
    std::jthread worker_;
    bool running_ = false;
};

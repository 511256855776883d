/*
 * Each Start runs a cycle on a std::jthread holding its own copies of the case, schedule and
 * settings; the sink's callbacks emit the runner's signals, and any fault RunCycle throws becomes
 * words sent with ended.
 */
#include "app/cycle_runner.h"

#include "wording/cycle_fault_wording.h"

TCycleRunner::TCycleRunner(QObject* parent) : QObject(parent)
{
    // Queued signals between threads need these types registered with the meta-type system.
    qRegisterMetaType<TCycleMoment>();
    qRegisterMetaType<TPhaseTally>();
    qRegisterMetaType<TDayTally>();
    qRegisterMetaType<TCycleResult>();
    // Connected before anyone else's slot, so that IsRunning is false for them.
    connect(this, &TCycleRunner::ended, this, [this] { running_ = false; });
}

TCycleRunner::~TCycleRunner()
{
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void TCycleRunner::Start(const TCycleCase& cycleCase, const TSchedule& schedule, const TCycleSettings& settings)
{
    if (running_) return;
    if (worker_.joinable()) worker_.join();  // the last cycle's thread, already past its end
    running_ = true;
    worker_ = std::jthread([this, cycleCase, schedule, settings](std::stop_token stop) {
        // Signals emitted here reach the GUI thread queued, in the order they were emitted.
        const int phasesPerDay = static_cast<int>(schedule.size());
        int faultDay = 1, faultPhase = 1;  // the phase after the last that ended
        TCycleSink sink;
        sink.OnSample = [this](const TCycleSample& sample) {
            // The sample points into the engine's working profile, so the profile is copied and
            // both pointers nulled before the moment leaves the worker thread.
            TCycleMoment moment{sample, *sample.TemperaturesDegC};
            moment.Sample.TemperaturesDegC = nullptr;
            moment.Sample.Theta = nullptr;
            emit momentArrived(moment);
        };
        sink.OnPhaseEnd = [&](const TPhaseTally& phase) {
            // A fault is placed at the phase after the last that ended: phase 3 of 3 on day 2
            // moves on to day 3, phase 1.
            const bool dayEnds = phase.Phase == phasesPerDay;
            faultDay = phase.Day + (dayEnds ? 1 : 0);
            faultPhase = dayEnds ? 1 : phase.Phase + 1;
            emit phaseEnded(phase);
        };
        sink.OnDayEnd = [this](const TDayTally& day) { emit dayEnded(day); };
        TCycleResult result;
        QString fault;
        try {
            result = RunCycle(cycleCase, schedule, settings, sink, stop);
        } catch (const ELayerSpansOneSpacing& error) {
            fault = LayerFaultWords(error);
        } catch (const EMathError& error) {
            fault = CycleRunFaultWords(error, faultDay, faultPhase);
        } catch (const std::exception& error) {
            fault = QString::fromStdString(error.what());
        }
        // Emitted on every path, with a default-constructed result when RunCycle threw.
        emit ended(result, fault);
    });
}

void TCycleRunner::Stop() { worker_.request_stop(); }

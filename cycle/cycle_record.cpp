/*
 * Wraps a cycle sink so every sample is also copied into a TCycleRecord before it is handed to the
 * inner sink's own callback.
 */
#include "cycle/cycle_record.h"

#include <utility>

TCycleSink RecordingInto(TCycleRecord& record, const TCycleCase& cycleCase, TCycleSink inner)
{
    record.HeightsM = NodeHeightsM(cycleCase);
    record.LimitDegC = cycleCase.Tank.LimitTemp;
    TCycleSink recording;
    // The lambda holds `record` by reference, so the record must outlive the returned sink.
    recording.OnSample = [&record, onSample = std::move(inner.OnSample)](const TCycleSample& sample) {
        record.Outlet.push_back({sample.TimeHours, sample.HasOutlet, sample.OutletDegC, sample.FlowM3PerH, sample.Direction});
        if (sample.Kind == TCycleSample::TKind::PhaseStart)
            record.Phases.push_back({sample.Day, sample.Phase, sample.Direction, sample.TimeHours, sample.TimeHours});
        if (sample.Kind == TCycleSample::TKind::PhaseEnd) {
            // Relies on a PhaseStart sample arriving before each PhaseEnd, which is the order the
            // runner emits them in.
            record.Phases.back().EndHours = sample.TimeHours;
            record.PhaseEnds.push_back({sample.Day, sample.Phase, sample.TimeHours, *sample.TemperaturesDegC});
        }
        // The end of one phase and the start of the next are one moment of the field.
        if (record.FieldHours.empty() || record.FieldHours.back() != sample.TimeHours) {
            record.FieldHours.push_back(sample.TimeHours);
            record.FieldDegC.push_back(*sample.TemperaturesDegC);
        }
        if (onSample) onSample(sample);
    };
    // The phase and day callbacks pass through untouched; only samples are recorded.
    recording.OnPhaseEnd = std::move(inner.OnPhaseEnd);
    recording.OnDayEnd = std::move(inner.OnDayEnd);
    return recording;
}

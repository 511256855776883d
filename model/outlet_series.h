// The outlet's temperature over the run, as the run itself leaves it: θ of the outlet node after
// the steps the recorder keeps, rounded to single precision the way the stored profiles round it,
// so that at a snapshot step or the limit step a sample equals that profile's outlet entry. The
// recorder only reads the profile it is shown; it changes nothing of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/tank_run.h"

struct TOutletSample {
    std::int32_t Step = 0;  // 0: the start, before the first step
    float Theta = 0;        // the outlet node after that step
};

struct TOutletSeries {
    std::int32_t TimeDivisions = 0;      // t* of step j is j / TimeDivisions
    std::vector<TOutletSample> Samples;  // in step order; empty: no run recorded
};

// t* at the end of a sample's step.
double SampleTimeStar(const TOutletSeries& series, const TOutletSample& sample);

// Samples kept at most, besides the snapshot and limit steps: enough for a smooth curve, little
// enough that a long run's series stays small.
inline constexpr std::size_t kOutletSampleBudget = 4000;

class TOutletRecorder {
public:
    // Keeps the start, every stride-th step (the stride chosen so that about `budget` samples
    // cover the run), every snapshot step, the limit step and the last step.
    TOutletRecorder(std::int32_t timeDivisions, std::int32_t tankDivisions,
                    std::size_t budget = kOutletSampleBudget);

    // `notifications` with the outlet recorded as each step's profile is shown; each of them is
    // passed on unchanged.
    TRunNotifications Feeding(TRunNotifications notifications);

    const TOutletSeries& Series() const { return series_; }

private:
    void record(std::int32_t step, const double* theta);

    TOutletSeries series_;
    std::int32_t tankDivisions_;
    std::int32_t stride_;
    bool keepThisStep_ = false;  // a snapshot or the limit was stored in the current step
};

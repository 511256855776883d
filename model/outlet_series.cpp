#include "model/outlet_series.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Rounded to single precision as a stored profile rounds it; beyond the single range (a run on
// its way to an overflow) the sample is an infinity here instead of a fault: the recorder must
// never end a run.
float OutletSingle(double theta)
{
    const double size = std::fabs(theta);
    if (std::isnan(theta) || size <= double(FLT_MAX)) return float(theta);
    const float beyond = size < 0x1.ffffffp127 ? FLT_MAX : std::numeric_limits<float>::infinity();
    return theta > 0 ? beyond : -beyond;
}

}  // namespace

double SampleTimeStar(const TOutletSeries& series, const TOutletSample& sample)
{
    return series.TimeDivisions > 0 ? double(sample.Step) / series.TimeDivisions : 0.0;
}

TOutletRecorder::TOutletRecorder(std::int32_t timeDivisions, std::int32_t tankDivisions, std::size_t budget)
    : tankDivisions_(tankDivisions)
{
    series_.TimeDivisions = timeDivisions;
    const std::int64_t steps = std::max<std::int64_t>(timeDivisions, 1);
    const std::int64_t perSample = std::max<std::int64_t>(std::int64_t(budget), 1);
    stride_ = std::int32_t(std::max<std::int64_t>(1, (steps + perSample - 1) / perSample));
    // The profile starts at θ = 0 everywhere.
    series_.Samples.push_back({0, 0.0f});
    series_.Samples.reserve(std::size_t(std::min<std::int64_t>(steps / stride_ + 8, 1 << 20)));
}

TRunNotifications TOutletRecorder::Feeding(TRunNotifications notifications)
{
    TRunNotifications feeding = std::move(notifications);
    feeding.OnSnapshotTaken = [this, inner = std::move(feeding.OnSnapshotTaken)](int row) {
        keepThisStep_ = true;
        if (inner) inner(row);
    };
    feeding.OnLimitProfileStored = [this, inner = std::move(feeding.OnLimitProfileStored)] {
        keepThisStep_ = true;
        if (inner) inner();
    };
    feeding.OnProfileStepped = [this, inner = std::move(feeding.OnProfileStepped)](std::int32_t step,
                                                                                   const double* theta) {
        record(step, theta);
        if (inner) inner(step, theta);
    };
    return feeding;
}

void TOutletRecorder::record(std::int32_t step, const double* theta)
{
    const bool keep = keepThisStep_ || step % stride_ == 0 || step == series_.TimeDivisions;
    keepThisStep_ = false;
    // Node Nx is the outlet; a stored profile rounds it to single precision the same way.
    if (keep) series_.Samples.push_back({step, OutletSingle(theta[tankDivisions_])});
}

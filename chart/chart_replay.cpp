#include "chart/chart_replay.h"

#include "chart/temperature_chart.h"

void ReplayChart(TCanvas& canvas, const TFinishedRun& run)
{
    TTankResults results = run.Results;  // the node heights are written again
    TTemperatureChart chart(canvas, run.Parameters, results);
    chart.DrawChartFrame();
    chart.FillNodeHeights();

    // Snapshot row r was taken at step (r + 1) · interval; the limit in its own step, after that
    // step's snapshot.
    const std::int32_t interval = run.Parameters.SnapshotInterval > 0 ? run.Parameters.SnapshotInterval : 1;
    bool limitDrawn = run.Tally.LimitStep == 0;
    for (int row = 0; row < run.Tally.SnapshotsStored && row < kSnapshotRows; ++row) {
        if (!limitDrawn && std::int64_t(row + 1) * interval > run.Tally.LimitStep) {
            chart.DrawLimitCurve();
            chart.DrawLimitLabel();
            limitDrawn = true;
        }
        chart.DrawSnapshotCurve(row);
        chart.DrawTimeLabels();
    }
    if (!limitDrawn) {
        chart.DrawLimitCurve();
        chart.DrawLimitLabel();
    }
}

// What a plot of a cycle draws from agrees with what the cycle tallied: the phases' spans, the
// profile at each phase's end, the outlet at each moment, the field's moments.
#include <algorithm>

#include <gtest/gtest.h>

#include "cycle/cycle_record.h"
#include "cycle_fixture.h"

namespace {

TEST(CycleRecord, HoldsThePhasesOutletAndFieldAsTheCycleRan)
{
    const TTankParameters tank = ExampleTankOn(100);
    TCycleSettings settings;
    settings.UValueWPerM2K = 0.5;
    settings.EveryHours = 1;
    settings.Days = 2;
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    TCycleRecord record;
    std::vector<double> endTheta;
    const TCycleResult result = RunCycleFrom(cycleCase, ExampleDay(), settings, StartTheta(cycleCase, settings),
                                             RecordingInto(record, cycleCase), {}, &endTheta);

    ASSERT_EQ(record.Phases.size(), result.Phases.size());
    for (std::size_t p = 0; p < result.Phases.size(); ++p) {
        EXPECT_EQ(record.Phases[p].StartHours, result.Phases[p].StartHours) << p;
        EXPECT_EQ(record.Phases[p].EndHours, result.Phases[p].EndHours) << p;
        EXPECT_EQ(record.Phases[p].Direction, result.Phases[p].Direction) << p;
    }
    ASSERT_EQ(record.PhaseEnds.size(), 6u);
    for (std::size_t i = 0; i < endTheta.size(); ++i)
        EXPECT_DOUBLE_EQ(record.PhaseEnds.back().TemperaturesDegC[i], 15 + 30 * endTheta[i]) << "node " << i;
    // Every hour of the 48 and no moment twice: the phase ends at 10, 16, 24 … fall on whole hours.
    ASSERT_EQ(record.FieldHours.size(), 49u);
    for (std::size_t r = 1; r < record.FieldHours.size(); ++r) EXPECT_GT(record.FieldHours[r], record.FieldHours[r - 1]);
    EXPECT_EQ(record.FieldDegC.front().size(), 101u);
    EXPECT_EQ(record.HeightsM.front(), 2.5) << "the inlet end is the top";
    EXPECT_EQ(record.LimitDegC, 25);
    // The outlet: the charge's first and last as tallied, nothing while idle.
    const TPhaseTally& charge = result.Phases[0];
    EXPECT_DOUBLE_EQ(record.Outlet.front().OutletDegC, 15);
    for (const TOutletPoint& point : record.Outlet) {
        if (point.Direction == TDirection::Idle) {
            EXPECT_FALSE(point.HasOutlet);
        }
    }
    const auto chargeEnd = std::find_if(record.Outlet.begin(), record.Outlet.end(),
                                        [](const TOutletPoint& point) { return point.TimeHours == 10; });
    ASSERT_NE(chargeEnd, record.Outlet.end());
    EXPECT_DOUBLE_EQ(chargeEnd->OutletDegC, charge.OutletLastDegC);
}

}  // namespace

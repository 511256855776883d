// Field-by-field comparison of two parameter records, so that a failure names the field.
#pragma once

#include <gtest/gtest.h>

#include "model/records/tank_parameters.h"

// Uses EXPECT_EQ rather than ASSERT_EQ, so every differing field is reported in one run, not only
// the first.
inline void ExpectSameRecord(const TTankParameters& actual, const TTankParameters& expected)
{
    EXPECT_EQ(actual.InletType, expected.InletType);
    EXPECT_EQ(actual.TankDivisions, expected.TankDivisions);
    EXPECT_EQ(actual.TimeDivisions, expected.TimeDivisions);
    EXPECT_EQ(actual.InitialTemp, expected.InitialTemp);
    EXPECT_EQ(actual.InletTemp, expected.InletTemp);
    EXPECT_EQ(actual.LimitTemp, expected.LimitTemp);
    // FlowRate and the fields after it are compared with ==, not within a tolerance, so a record
    // read back must give exactly the stored values.
    EXPECT_EQ(actual.FlowRate, expected.FlowRate);
    EXPECT_EQ(actual.TankVolume, expected.TankVolume);
    EXPECT_EQ(actual.WaterDepth, expected.WaterDepth);
    EXPECT_EQ(actual.InletSize, expected.InletSize);
    EXPECT_EQ(actual.WeirWidth, expected.WeirWidth);
    EXPECT_EQ(actual.Diffusivity, expected.Diffusivity);
    EXPECT_EQ(actual.SnapshotInterval, expected.SnapshotInterval);
}

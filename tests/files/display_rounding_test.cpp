// The record as the window shows it and reads it back: each real rounded to the digits its edit
// shows, the inlet type to the radio item, refused division counts ending the reading.
#include "files/display_rounding.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/files/same_record.h"

#include "platform/errors.h"

namespace {

// The former examples/ts.dat, with the values that show the roundings.
TTankParameters Loaded()
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = 100;
    p.TimeDivisions = 1000;
    p.InitialTemp = 5.04f;
    p.InletTemp = 12.25f;  // exactly halfway: rounded away from zero
    p.LimitTemp = 123456.7f;  // six integer digits for five significant ones: general format
    p.FlowRate = 36.0004f;
    p.TankVolume = 500;
    p.WaterDepth = 2.0006f;
    p.InletSize = 0.2f;
    p.WeirWidth = 0.5554f;
    p.Diffusivity = 0.00054f;
    p.SnapshotInterval = 7;
    return p;
}

}  // namespace

TEST(AsShownAndReadBack, PipeInletRoundsEveryShownReal)
{
    TTankParameters expected = Loaded();
    expected.InitialTemp = 5.0f;
    expected.InletTemp = 12.3f;
    expected.LimitTemp = 123460.0f;
    expected.FlowRate = 36.0f;
    expected.WaterDepth = 2.001f;
    expected.Diffusivity = 0.0005f;  // WeirWidth is not shown for a pipe and stays as loaded
    ExpectSameRecord(AsShownAndReadBack(Loaded()), expected);
}

TEST(AsShownAndReadBack, SlotInletAlsoRoundsTheWeirWidth)
{
    TTankParameters loaded = Loaded();
    loaded.InletType = 2;  // any non-zero type selects the slot/weir item, read back as 1
    const TTankParameters read = AsShownAndReadBack(loaded);
    EXPECT_EQ(read.InletType, 1);
    EXPECT_EQ(read.WeirWidth, 0.555f);
    EXPECT_EQ(read.InletSize, 0.2f);
}

// A refused count ends the reading right after it: the other fields stay as loaded.
TEST(AsShownAndReadBack, RefusedDivisionsReadNothingElse)
{
    for (int divisions : {1001, -3}) {
        TTankParameters loaded = Loaded();
        loaded.TankDivisions = divisions;
        loaded.InletType = 5;
        TTankParameters expected = loaded;
        expected.InletType = 1;
        ExpectSameRecord(AsShownAndReadBack(loaded), expected);
    }
}

// ts.dat can hold a value beyond the single range, read as infinity; its text is no number.
TEST(AsShownAndReadBack, InfinityIsNotReadBack)
{
    TTankParameters loaded = Loaded();
    loaded.TankVolume = std::numeric_limits<float>::infinity();
    EXPECT_THROW(AsShownAndReadBack(loaded), EConvertError);
}

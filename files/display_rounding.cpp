/*
 * Replays each field's trip through the window's text so a run sees the values the window would
 * give it. ThroughEdit formats a real, parses it back and rounds it to single precision.
 * AsShownAndReadBack applies this field by field in the order the input phase reads them.
 */
#include "files/display_rounding.h"

#include "model/tank_results.h"
#include "platform/checked_math.h"
#include "platform/conversions.h"

namespace {

// One real through its edit: FloatToStrF(ffFixed, precision, digits), then StrToFloat rounded to
// single when stored.
float ThroughEdit(float value, int precision, int digits)
{
    return StoreSingle(StrToFloat(FloatToStrF(value, ffFixed, precision, digits)));
}

}  // namespace

TTankParameters AsShownAndReadBack(const TTankParameters& loaded)
{
    TTankParameters read = loaded;
    // Any non-zero type, such as 2, becomes 1.
    read.InletType = loaded.InletType != 0 ? 1 : 0;
    read.TankDivisions = StrToInt(IntToStr(loaded.TankDivisions));
    // Out of range, the function returns at once: the later fields keep their loaded values, as
    // the input phase stops there.
    if (read.TankDivisions > kMaxTankDivisions || read.TankDivisions < 0) return read;

    read.TimeDivisions = StrToInt(IntToStr(loaded.TimeDivisions));
    // One decimal: 10.26 shows as "10.3" and comes back as 10.3f.
    read.InitialTemp = ThroughEdit(loaded.InitialTemp, 5, 1);
    read.InletTemp = ThroughEdit(loaded.InletTemp, 5, 1);
    read.LimitTemp = ThroughEdit(loaded.LimitTemp, 5, 1);
    read.FlowRate = ThroughEdit(loaded.FlowRate, 8, 3);
    read.TankVolume = ThroughEdit(loaded.TankVolume, 8, 3);
    read.WaterDepth = ThroughEdit(loaded.WaterDepth, 8, 3);
    read.InletSize = ThroughEdit(loaded.InletSize, 8, 3);
    // A pipe inlet keeps its loaded width.
    if (read.InletType != 0) read.WeirWidth = ThroughEdit(loaded.WeirWidth, 8, 3);
    // Four decimals: 0.00054 shows as "0.0005".
    read.Diffusivity = ThroughEdit(loaded.Diffusivity, 8, 4);
    return read;
}

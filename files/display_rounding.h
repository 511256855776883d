// The parameter record as the window shows it and its next run reads it back. The window writes
// each real with FloatToStrF (temperatures with one decimal, flow, volume, depth and inlet sizes
// with three, diffusivity with four) and the input phase turns that text back with StrToFloat and
// rounds it to single precision; so a run started without editing uses the rounded values
// (0.00054 m²/h from ts.dat runs as 0.0005).
#pragma once

#include "model/tank_parameters.h"

// The record the input phase stores after the window showed `loaded` (as LoadParameters left it):
//   - InletType becomes 0 or 1 (any non-zero type selects the slot/weir item);
//   - a TankDivisions above 1000 or below 0 is refused right after it is read: nothing else is
//     read, the other fields stay as loaded;
//   - otherwise every real that is read goes through its text; a pipe inlet does not read
//     WeirWidth, which stays as loaded. SnapshotInterval is not touched.
// Throws EConvertError where the input phase would, for a value whose text is not a number
// again (an infinity read from ts.dat).
TTankParameters AsShownAndReadBack(const TTankParameters& loaded);

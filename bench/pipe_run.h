// The benchmarks' input record: pipe inlet charging 10 -> 40 °C, limit 20 °C, 3.6 m³/h into 10 m³,
// 2 m deep, 0.05 m pipe, diffusivity 0.0004, on the grid asked for.
#pragma once

#include "model/records/tank_parameters.h"

inline TTankParameters BenchPipeRun(int tankDivisions, int timeDivisions)
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = tankDivisions;
    p.TimeDivisions = timeDivisions;
    p.InitialTemp = 10;
    p.InletTemp = 40;
    p.LimitTemp = 20;
    p.FlowRate = 3.6f;
    p.TankVolume = 10;
    p.WaterDepth = 2;
    p.InletSize = 0.05f;
    p.Diffusivity = 0.0004f;
    return p;
}

// The example tank of examples/ts.dat: 20 m³, 2.5 m deep, charged 15 -> 45 °C with 2 m³/h through
// a 0.1 m pipe, limit 25 °C, diffusivity 0.0005, on the grid asked for.
inline TTankParameters BenchExampleTank(int tankDivisions, int timeDivisions)
{
    TTankParameters p = BenchPipeRun(tankDivisions, timeDivisions);
    p.InitialTemp = 15;
    p.InletTemp = 45;
    p.LimitTemp = 25;
    p.FlowRate = 2;
    p.TankVolume = 20;
    p.WaterDepth = 2.5f;
    p.InletSize = 0.1f;
    p.Diffusivity = 0.0005f;
    return p;
}

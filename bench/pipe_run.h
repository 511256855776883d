// The benchmarks' input records: the example tanks on the grid asked for.
#pragma once

#include "examples/example_tanks.h"
#include "model/records/tank_parameters.h"

// The pipe example, limit 20 °C, with diffusivity 0.0004.
inline TTankParameters BenchPipeRun(int tankDivisions, int timeDivisions)
{
    TTankParameters p = OnGrid(PipeInletExample(20), tankDivisions, timeDivisions);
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

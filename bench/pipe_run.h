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

// The example tank of examples/ts.dat on the grid asked for.
inline TTankParameters BenchExampleTank(int tankDivisions, int timeDivisions)
{
    return ExampleTsDatTank(tankDivisions, timeDivisions);
}

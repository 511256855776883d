// The example tanks the tests and the benchmarks run. They live here, beside the example ts.dat,
// because neither tests/ nor bench/ may include the other's headers, and the product's libraries
// have no use for them.
#pragma once

#include <cstdint>

#include "model/records/tank_parameters.h"

// Pipe inlet charging 10 -> 40 °C: 3.6 m³/h into 10 m³, 2 m deep, 0.05 m pipe, diffusivity
// 0.00036 m²/h, 100 tank and 1000 time divisions. Its figures, profiles and performance figures
// are the model's reference run.
inline TTankParameters PipeInletExample(float limitTemp)
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = 100;
    p.TimeDivisions = 1000;
    p.InitialTemp = 10;
    p.InletTemp = 40;
    p.LimitTemp = limitTemp;
    p.FlowRate = 3.6f;
    p.TankVolume = 10;
    p.WaterDepth = 2;
    p.InletSize = 0.05f;
    p.Diffusivity = 0.00036f;
    return p;
}

// Slot/weir inlet charging with colder water, 15 -> 5 °C, limit 8 °C: 18 m³/h into 50 m³, 4 m
// deep, weir 0.1 m high and 0.5 m wide, diffusivity 0.0005 m²/h, 200 tank and 500 time divisions.
inline TTankParameters SlotInletExample()
{
    TTankParameters p;
    p.InletType = 1;
    p.TankDivisions = 200;
    p.TimeDivisions = 500;
    p.InitialTemp = 15;
    p.InletTemp = 5;
    p.LimitTemp = 8;
    p.FlowRate = 18;
    p.TankVolume = 50;
    p.WaterDepth = 4;
    p.InletSize = 0.1f;
    p.WeirWidth = 0.5f;
    p.Diffusivity = 0.0005f;
    return p;
}

// The tank of examples/ts.dat: 20 m³, 2.5 m deep, charged 15 -> 45 °C with 2 m³/h through a 0.1 m
// pipe, limit 25 °C, diffusivity 0.0005 m²/h (its weir, 1 m wide, is not read by a pipe run), on
// 1000 tank and 6000 time divisions unless another grid is asked for.
inline TTankParameters ExampleTsDatTank(std::int32_t tankDivisions = 1000, std::int32_t timeDivisions = 6000)
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = tankDivisions;
    p.TimeDivisions = timeDivisions;
    p.InitialTemp = 15;
    p.InletTemp = 45;
    p.LimitTemp = 25;
    p.FlowRate = 2;
    p.TankVolume = 20;
    p.WaterDepth = 2.5f;
    p.InletSize = 0.1f;
    p.WeirWidth = 1;
    p.Diffusivity = 0.0005f;
    return p;
}

// The same tank on another grid.
inline TTankParameters OnGrid(TTankParameters tank, std::int32_t tankDivisions, std::int32_t timeDivisions)
{
    tank.TankDivisions = tankDivisions;
    tank.TimeDivisions = timeDivisions;
    return tank;
}

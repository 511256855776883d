// Measurements made from the model itself: a charge run at a known diffusivity, read at nodes and
// steps of its own grid, so that the sampling's interpolation has nothing to add, with seeded
// Gaussian noise on every reading.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "examples/example_tanks.h"
#include "fit/measurement_csv.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "model/tank_run.h"

// The example tank of examples/ts.dat (20 m³, 2.5 m deep, 15 → 45 °C at 2 m³/h, a 0.1 m
// pipe), or the same tank with a slot/weir inlet 0.05 m high and 0.3 m wide (a wider or higher
// weir makes the mixing layer span exactly one spacing early in the run on these grids, and the
// run fault), on a grid of its own.
inline TTankParameters ExampleTank(std::int32_t inletType, std::int32_t tankDivisions, std::int32_t timeDivisions,
                                   float diffusivity)
{
    TTankParameters tank = ExampleTsDatTank(tankDivisions, timeDivisions);
    tank.InletType = inletType;
    tank.InletSize = inletType != 0 ? 0.05f : 0.1f;
    tank.WeirWidth = inletType != 0 ? 0.3f : 0.0f;
    tank.Diffusivity = diffusivity;
    return tank;
}

struct TSyntheticCharge {
    int Sensors = 10;      // evenly over the depth, none at the ends
    int Moments = 20;      // evenly over the run, the last at t* = 1
    double NoiseDegC = 0;  // standard deviation
    unsigned Seed = 1;
};

// Sensor k at node (k + 1)·Nx/(Sensors + 1), rounded; moment m at step (m + 1)·Nt/Moments.
inline TMeasurements MeasureCharge(const TTankParameters& tank, const TSyntheticCharge& charge)
{
    const std::int32_t nx = tank.TankDivisions, nt = tank.TimeDivisions;
    const bool inletAtTop = tank.InletTemp > tank.InitialTemp;
    std::vector<std::int32_t> nodes, steps;
    TMeasurements measured;
    for (int k = 0; k < charge.Sensors; ++k) {
        const std::int32_t node = (k + 1) * nx / (charge.Sensors + 1);
        nodes.push_back(node);
        const double height = double(tank.WaterDepth) * (inletAtTop ? nx - node : node) / nx;
        measured.Sensors.push_back({std::to_string(height), height, k + 2});
    }
    for (int m = 0; m < charge.Moments; ++m) steps.push_back((m + 1) * nt / charge.Moments);

    std::mt19937 generator(charge.Seed);
    std::normal_distribution<double> noise(0, charge.NoiseDegC);
    TTankParameters params = tank;
    TTankResults results;
    TRunNotifications reading;
    std::size_t moment = 0;
    reading.OnProfileStepped = [&](std::int32_t step, const double* theta) {
        if (moment >= steps.size() || steps[moment] != step) return;
        const double hours = double(step) / nt * double(tank.TankVolume) / double(tank.FlowRate);
        for (int k = 0; k < charge.Sensors; ++k) {
            const double temperature = tank.InitialTemp + theta[nodes[k]] * (double(tank.InletTemp) - tank.InitialTemp);
            measured.Readings.push_back({hours, k, temperature + (charge.NoiseDegC > 0 ? noise(generator) : 0.0),
                                         static_cast<int>(moment) + 2});
        }
        ++moment;
    };
    RunTankModel(params, results, [](const std::string&) {}, reading);
    return measured;
}

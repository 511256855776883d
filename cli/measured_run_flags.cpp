/*
 * Registers the flags that steer a measured run and turns them into a TModelRun, checking the
 * ports before any run starts.
 */
#include "cli/measured_run_flags.h"

#include "cycle/cycle_case.h"
#include "cycle/port_heights.h"
#include "cycle/start_profile.h"

void AddMeasuredRunFlags(CLI::App& app, TMeasuredRunFlags& flags)
{
    CLI::Option* start = app.add_flag("--start", flags.Start,
                                      "start from the file's first row (heights placed in the tank, linear between them);\n"
                                      "this and the ports' heights run the charge on the cycle's engine for as long as\n"
                                      "the readings go, past one tank volume too");
    app.add_option("--inlet-height", flags.InletHeightM,
                   "the inlet port's height in m above the floor (default: the end the charge enters)");
    app.add_option("--outlet-height", flags.OutletHeightM,
                   "the outlet port's height in m above the floor (default: the other end)");
    app.add_flag("--measured-supply", flags.MeasuredSupply,
                 "drive the charge through ports inside the tank by the file's columns headed inlet (°C) and\n"
                 "flow_m3_per_h, step by step, in place of the case's inlet temperature and flow");
    // For setting the mixed layer's worth beside measurements; not in --help.
    app.add_flag("--without-mixing-layer", flags.WithoutMixingLayer)->group("")->needs(start);
}

TModelRun ModelRunOf(const TMeasuredRunFlags& flags, const TMeasurements& measurements, const TTankParameters& tank,
                     TMeasuredRunOptions* used)
{
    // Without --start or a port height the result is an empty TModelRun, so the case's own charge
    // is run.
    if (!flags.OnCycleEngine()) return {};
    TMeasuredRunOptions options;
    // The measurement's first row becomes the start profile, placed over the tank's water depth.
    if (flags.Start) options.Start = FirstRowProfileOf(measurements, tank.WaterDepth);
    options.InletHeightM = flags.InletHeightM;
    options.OutletHeightM = flags.OutletHeightM;
    options.WithoutMixingLayer = flags.WithoutMixingLayer;
    // The statuses thrown here, 64 and 65, are the same numbers as kUsage and kDataError.
    if (flags.MeasuredSupply) {
        if (!flags.InletHeightM && !flags.OutletHeightM)
            throw EMeasuredSupply{64, "--measured-supply drives ports inside the tank: give --inlet-height or --outlet-height"};
        if (measurements.InletReadings.empty() && measurements.FlowReadings.empty())
            throw EMeasuredSupply{65, "--measured-supply: the file has no reading in a column headed inlet or flow_m3_per_h"};
        options.SupplyFlowM3PerH = SeriesOf(measurements.FlowReadings);
        options.SupplyInletDegC = SeriesOf(measurements.InletReadings);
    }
    // Ports that cannot be used are named before any run.
    TCycleSettings settings;
    settings.InletHeightM = options.InletHeightM;
    settings.OutletHeightM = options.OutletHeightM;
    CheckPortHeights(MakeCycleCase(tank, settings), settings);
    // The options are copied out before being moved into the run, so the caller sees what was
    // used.
    if (used) *used = options;
    return MeasuredRun(std::move(options));
}

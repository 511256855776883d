// The flags fit and compare share for a run driven by the measurement: --start, the ports'
// heights, and the validation's switch that leaves out the mixed layer.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "cycle/measured_run.h"
#include "fit/measurement_csv.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

struct TMeasuredRunFlags {
    bool Start = false;
    bool WithoutMixingLayer = false;
    bool MeasuredSupply = false;
    std::optional<double> InletHeightM;
    std::optional<double> OutletHeightM;

    // Any of them runs the cycle's engine, for as long as the readings go.
    bool OnCycleEngine() const { return Start || InletHeightM || OutletHeightM; }
    TRunLength Length() const { return OnCycleEngine() ? TRunLength::AsLongAsTheReadings : TRunLength::OneTankVolume; }
};

void AddMeasuredRunFlags(CLI::App& app, TMeasuredRunFlags& flags);

// --measured-supply without ports inside the tank (Status 64) or with a file that has neither an
// inlet nor a flow_m3_per_h column (Status 65); What: the line for stderr.
struct EMeasuredSupply {
    int Status;
    std::string What;
};

// The run the flags ask for on `tank`; empty for the case's own charge. Throws EStartProfile for a
// first row that cannot start it, ECycleCase for a case that cannot carry it, ECycleSetting for
// ports that cannot be used, EMeasuredSupply.
TModelRun ModelRunOf(const TMeasuredRunFlags& flags, const TMeasurements& measurements, const TTankParameters& tank,
                     TMeasuredRunOptions* used = nullptr);

// What a cycle's phases and days come to. Heat is counted from the case's initial temperature, in
// the case's own direction (heat for a hot charge, cold for a chilled one), as a fraction of a full
// charge (the tank at the inlet temperature throughout): the units of Qs and Eta. Multiply by
// FullChargeKWh for kWh.
#pragma once

#include <cstdint>
#include <vector>

#include "cycle/schedule.h"
#include "model/diagnostics/scheme_analysis.h"

struct THeatTally {
    double In = 0;        // brought in by the entering water
    double Out = 0;       // carried out through the outlet
    double Usable = 0;    // of Out, while the outlet was beyond the supply limit
    double Losses = 0;    // through wall, lid and floor
    double StoredStart = 0;
    double StoredEnd = 0;
    // In − Out − Losses − (StoredEnd − StoredStart): what the scheme does not conserve.
    double Residual() const { return In - Out - Losses - (StoredEnd - StoredStart); }
};

struct TPhaseTally {
    int Day = 1;          // from 1
    int Phase = 1;        // the schedule's row, from 1
    TDirection Direction = TDirection::Idle;
    double StartHours = 0;
    double EndHours = 0;
    std::int64_t Steps = 0;
    std::int32_t Substeps = 1;
    THeatTally Heat;
    bool HasOutlet = false;       // flow phases
    double OutletFirstDegC = 0;   // after the phase's first step
    double OutletLastDegC = 0;
    // Flow phases by the mixing law.
    bool MixingLaw = false;
    float Ar = 0;
    double MixingDepthFirstM = 0;  // the layer in the phase's first step, fitted to the grid
    double MixingDepthLastM = 0;   // and in its last
    bool OutsideMixingLaw = false; // the entering water heavier than the top it enters, or lighter than the bottom
    std::int64_t Adjustments = 0;  // steps whose convective adjustment mixed water
    // The diagnostics' figures of the phase, before it ran.
    double Courant = 0;
    double DiffusionNumber = 0;
    double CellPeclet = 0;
    double GrowthDecades = 0;
    TSeverity Severity = TSeverity::Fine;
    bool PecletAboveLimit = false;
    bool StillGrows = false;
};

struct TDayTally {
    int Day = 1;
    double EndHours = 0;
    THeatTally Heat;
    double EndChangeK = -1;  // largest change of a node's temperature since the day before; -1 on day 1
};

struct TCycleResult {
    double FullChargeKWh = 0;  // ρ·c·V·|inlet − initial| of the case
    std::vector<TPhaseTally> Phases;
    std::vector<TDayTally> Days;
    bool Periodic = false;      // --until-periodic: the criterion held after the last day
    bool Stopped = false;       // asked to stop: the tallies hold what was done
};

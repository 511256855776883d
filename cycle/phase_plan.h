// Every phase judged before the cycle runs, by the same figures the diagnostics judge a run by:
// its steps, the step sizes of its own dimensionless time, the Courant, diffusion and cell Péclet
// numbers, and the growth of the fastest wave over the phase. A phase whose waves would grow takes
// a shorter step: the cycle's step divided by the smallest whole number that keeps the growth quiet.
#pragma once

#include <cstdint>
#include <vector>

#include "cycle/cycle_case.h"
#include "cycle/schedule.h"
#include "model/inlet_figures.h"

struct TPhasePlan {
    TPhase Phase;
    TInletDevice EnteringDevice;  // flow phases: the device at the end the water enters
    bool EntersAtInletEnd = true; // charge and idle: node 0 of the case; discharge: node Nx
    std::int64_t Steps = 0;       // of the cycle's step: round(duration / step), at least 1
    std::int32_t Substeps = 1;    // per cycle step; more than 1 where the phase needs a shorter step
    float K = 0;                  // the phase's diffusion figure (flow phases: its flow and device)
    float DepthRatio = 0;         // water depth in the entering device's sizes
    TStepSizes StepSizes;         // dt in the phase's dimensionless time per substep, dz
    double Courant = 0;
    double DiffusionNumber = 0;
    double CellPeclet = 0;
    double GrowthDecades = 0;     // of the fastest wave over the phase, with its substeps
    bool PecletAboveLimit = false;
    bool StillGrows = false;      // no substep count up to kMostSubsteps keeps the growth quiet
};

inline constexpr std::int32_t kMostSubsteps = 4096;

// The phase's dimensionless time step for `substeps` per cycle step: (Q_phase / Q_case) / (TimeDivisions
// · substeps), which for the case's own flow and one substep is the run's own 1 / TimeDivisions.
float PhaseTimeStep(const TTankParameters& tank, double flowM3PerH, std::int32_t substeps);

// Throws the model's arithmetic errors where the figures of a phase fault.
std::vector<TPhasePlan> PlanPhases(const TCycleCase& cycleCase, const TSchedule& schedule);

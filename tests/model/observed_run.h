// A whole run of the model as the diagnostics see it: how it ended, the tally of what it stored,
// and the judgement of its stored profiles.
#pragma once

#include <memory>
#include <string>

#include "model/diagnostics/run_judgement.h"
#include "model/run_tally.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_results.h"

struct TObservedRun {
    TTankParameters Params;
    std::unique_ptr<TTankResults> Results = std::make_unique<TTankResults>();
    TRunTally Tally;
    bool Completed = false;
    bool Overflowed = false;       // ended with EOverflow
    bool Faulted = false;          // ended with any arithmetic error
    std::int32_t FaultStep = 0;    // the step an arithmetic fault ended it in; 0 outside the time loop
    TRunJudgement Judgement;
};

// From the inputs, as RunTankModel runs them (1 <= TankDivisions <= 1000).
TObservedRun RunInputs(const TTankParameters& params);

// From the figures given directly; LimitTheta 0.5.
TObservedRun RunFigures(const TSchemeFigures& figures);

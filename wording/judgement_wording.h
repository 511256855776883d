// What a run's stored profiles show, in the user's language.
#pragma once

#include <QString>

#include "model/diagnostics/run_judgement.h"

// One clause without a full stop: "θ fell to -0.2 at node 6 at t* = 0.4: the profile left the
// physical range".
QString JudgementFindingWords(const TRunJudgement& judgement);

// Where the lowest and the highest θ sit, over how many profiles; for a run that stored some.
QString JudgementRangeWords(const TRunJudgement& judgement);

// A finished run's chart drawn again, on any surface: the frame and the node heights, then each
// stored snapshot curve with the time labels and the limit curve with its label, in the order the
// run drew them.
#pragma once

#include "model/finished_run.h"
#include "platform/canvas.h"

void ReplayChart(TCanvas& canvas, const TFinishedRun& run);

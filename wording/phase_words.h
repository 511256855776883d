// The words for a cycle's phases in the user's language, for the plots' legends and the window's
// tables: the directions as an engineer names them, and a phase by its day and row.
#pragma once

#include <QString>

#include "cycle/schedule.h"

// "charge", "standing", "discharge" (蓄熱, 静置, 放熱).
QString DirectionWord(TDirection direction);

// "day 2, phase 3: discharge".
QString PhaseLabel(int day, int phase, TDirection direction);

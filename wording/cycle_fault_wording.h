// Why a cycle could not use what it was given, in the user's language, each in one line with where
// it is and what would be accepted: the schedule, the start profile, a setting, the case.
#pragma once

#include <QString>

#include "cycle/cycle_case.h"
#include "cycle/cycle_run.h"
#include "cycle/cycle_settings.h"
#include "cycle/schedule_csv.h"
#include "cycle/start_profile.h"

// "line 2, cell 1: "0": a duration of 0 or less; accepted: a number of hours above 0".
QString ScheduleFileWords(const EScheduleFile& fault);

// The same for a cell of the window's table of phases, which shows it beside the cell: "a duration
// of 0 or less; accepted: a number of hours above 0".
QString ScheduleCellWords(const EScheduleFile& fault);

// "line 2: the readings do not span the tank; accepted: readings at or below 0.250 m and at or
// above 2.250 m".
QString StartProfileWords(const EStartProfile& fault);

// "--u-value -1: accepted: a U-value of 0 W/m²K or more".
QString CycleSettingWords(const ECycleSetting& fault);

// "a cycle needs 4 tank divisions or more".
QString CycleCaseWords(const ECycleCase& fault);

// An arithmetic fault of the run with where it happened: "浮動小数点ｴﾗｰ: ｵｰﾊﾞｰﾌﾛｰ (day 1, phase 3,
// step 41; nothing written)". The fault's own text is the form's, the same in every language.
QString CycleRunFaultWords(const EMathError& fault, int day, int phase);

// "day 1, phase 1: the mixing layer would span one node spacing in step 6, where it has no mean;
// more tank divisions or a faster flow start it deeper (nothing written)".
QString LayerFaultWords(const ELayerSpansOneSpacing& fault);

// What a cycle shows: the per-phase and per-day `key: value` blocks, and the two tables, the
// profile (the format `fit` reads, so a cycle's output doubles as a synthetic measurement) and the
// outlet. Texts for scripts: keys and numbers the same in every language.
#pragma once

#include <string>
#include <vector>

#include "cycle/cycle_case.h"
#include "cycle/cycle_run.h"
#include "cycle/cycle_tally.h"

// The lines before the first phase: the case's grid and step, the top, the losses.
std::string CycleHeaderLines(const TCycleCase& cycleCase, const TCycleSettings& settings, double fullChargeKWh);

// A phase's block, ending in a blank line: heat in, heat out, usable heat, losses, heat stored at
// the end and the balance's residual in kWh, the outlet's first and last temperatures, Ar and the
// mixing layer's depth, the diagnostics' figures and the verdict.
std::string PhaseLines(const TPhaseTally& phase, double fullChargeKWh);

// A day's block: its totals and residual, and how far its end profile moved since the day before.
std::string DayLines(const TDayTally& day, double fullChargeKWh);

// The closing line of --until-periodic: after which day the criterion held, or that it did not.
std::string PeriodicLine(const TCycleResult& result, double criterionK);

// "fine", "caution (…)" or "will fail (…)", with what the phase did outside the ordinary.
std::string PhaseVerdict(const TPhaseTally& phase);

// The profile table, written as the samples arrive: `time_h` and one column per node headed by its
// height above the floor in m, the floor first, temperatures in °C; CR LF. A sample at the moment
// of the row before (a phase's start after the previous one's end) adds no row.
class TProfileTable {
public:
    explicit TProfileTable(const std::vector<double>& nodeHeightsM);
    void Add(const TCycleSample& sample);
    const std::string& Text() const { return text_; }

private:
    std::vector<int> columnNodes_;  // node of each column, floor first
    std::string text_;
    double lastHours_ = -1;
};

// The outlet table: `time_h,outlet_degC,flow_m3_per_h,direction`, one row per sample (at a phase
// boundary the ending phase's row, then the starting one's); the outlet empty while idle.
class TOutletTable {
public:
    TOutletTable();
    void Add(const TCycleSample& sample);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

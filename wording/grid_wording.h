// The recommended grid and the inputs behind a fault, in the user's language, for the status bar.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "model/diagnostics/recommended_grid.h"

// What typing the recommended grid changed: "Recommended grid typed: TankDivisions 1000 → 625,
// TimeDivisions 6000 → 1666"; or that the edits held it already.
QString GridTypedWords(const QString& tankBefore, const QString& timeBefore, const TGridRecommendation& grid);
// Why there is no grid to recommend.
QString NoGridWords(const TGridRecommendation& grid, std::int32_t inletType);
// "Check FlowRate (-2.000)." for the inputs named with the values typed; empty for none.
QString CheckInputsWords(const std::vector<TInputField>& inputs, const std::vector<QString>& typed, std::int32_t inletType);

// A run's engineering figures and its outlet plot in the user's language: the status bar's line
// and its tooltip (which ρ and c the kWh rest on), the outlet plot's title and axes.
#pragma once

#include <QString>

#include "model/engineering_figures.h"

// The status bar's few words, the rest in its tooltip: "323.5 kWh in, 2.66 h" (until the limit).
QString EngineeringBrief(const TEngineeringFigures& figures);
// "Until the limit: 323.5 kWh in, 2.66 h; stored 318.0 kWh then, 323.1 kWh at t*=1.0"
QString EngineeringLine(const TEngineeringFigures& figures);
// The full charge, the fill time, and where ρ and c come from.
QString EngineeringDetail(const TEngineeringFigures& figures);

QString OutletPlotTitle();
QString OutletTimeAxisTitle();
QString OutletTemperatureAxisTitle();
QString OutletSeriesName();
QString SupplyLimitName();

/*
 * Puts a run's TEngineeringFigures into words for the status bar, a longer line and a tooltip
 * paragraph, and supplies the fixed titles of the outlet plot. All of it uses the "Engineering"
 * translation context. The brief and the line depend on LimitPassed: when the limit was not passed
 * they give only the energy stored at t*=1.0.
 */
#include "wording/engineering_wording.h"

#include <QCoreApplication>

namespace {

// QString::number writes '.' as the decimal point whatever the locale, so Fixed(2.664, 2) gives
// "2.66".
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

QString EngineeringBrief(const TEngineeringFigures& e)
{
    // Without a passed limit there is no heat-in or hour figure to show, only the final stored
    // energy.
    if (!e.LimitPassed)
        return QCoreApplication::translate("Engineering", "%1 kWh stored, limit not reached").arg(Fixed(e.StoredAtEndKWh, 1));
    return QCoreApplication::translate("Engineering", "%1 kWh in, %2 h")
        .arg(Fixed(e.HeatInToLimitKWh, 1), Fixed(e.LimitHours, 2));
}

QString EngineeringLine(const TEngineeringFigures& e)
{
    if (!e.LimitPassed)
        return QCoreApplication::translate("Engineering", "Limit not reached; stored %1 kWh at t*=1.0").arg(Fixed(e.StoredAtEndKWh, 1));
    return QCoreApplication::translate("Engineering", "Until the limit: %1 kWh in, %2 h; stored %3 kWh then, %4 kWh at t*=1.0")
        .arg(Fixed(e.HeatInToLimitKWh, 1), Fixed(e.LimitHours, 2), Fixed(e.StoredAtLimitKWh, 1), Fixed(e.StoredAtEndKWh, 1));
}

QString EngineeringDetail(const TEngineeringFigures& e)
{
    // The adjacent literals join into one source text for the translator; %4 is the temperature at
    // which the density was taken.
    return QCoreApplication::translate("Engineering", "A full charge is %1 kWh; the inflow fills the tank in %2 h (t*=1.0). "
                 "Heat in kWh with ρ = %3 kg/m³, water at %4 °C (the mean of the initial and inlet temperatures, "
                 "by the density formula of the inlet figures), and c = %5 J/(kg·K).")
        .arg(Fixed(e.FullChargeKWh, 1), Fixed(e.FillHours, 2), Fixed(e.DensityKgPerM3, 1), Fixed(e.DensityTempC, 1),
             Fixed(e.SpecificHeatJPerKgK, 0));
}

// These five return fixed translated labels for the outlet plot and its series.
QString OutletPlotTitle() { return QCoreApplication::translate("Engineering", "Outlet temperature"); }
QString OutletTimeAxisTitle() { return QCoreApplication::translate("Engineering", "time since charging began [h]"); }
QString OutletTemperatureAxisTitle() { return QCoreApplication::translate("Engineering", "outlet temperature [°C]"); }
QString OutletSeriesName() { return QCoreApplication::translate("Engineering", "outlet"); }
QString SupplyLimitName() { return QCoreApplication::translate("Engineering", "supply limit"); }

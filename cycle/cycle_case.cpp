/*
 * Checks a tank's parameters and derives the cycle case from them: the θ scale, the supply limit
 * and step length on it, the two end devices and which end is on top.
 */
#include "cycle/cycle_case.h"

#include <charconv>

#include "files/printf_text.h"
#include "model/water_density.h"

namespace {

// A single-precision input as the decimal its user typed (2.4, not 2.4000001), for metres and
// cubic metres that outputs show.
double AsTyped(float value)
{
    const std::string text = RoundTripText(value);
    double typed = 0;
    std::from_chars(text.data(), text.data() + text.size(), typed);
    return typed;
}

}  // namespace

ECycleCase::ECycleCase(TCaseFault fault) : Exception("ECycleCase"), Fault(fault) {}

// Inlet at 60 °C into water at 20 °C: the inlet water is lighter, so the inlet end is the top;
// equal densities give false.
bool InletEndIsTop(const TTankParameters& tank) { return WaterDensity(tank.InletTemp) < WaterDensity(tank.InitialTemp); }

TCycleCase MakeCycleCase(const TTankParameters& tank, const TCycleSettings& settings)
{
    if (tank.TankDivisions < 4) throw ECycleCase(TCaseFault::TankDivisionsTooFew);
    if (tank.TimeDivisions < 1) throw ECycleCase(TCaseFault::NoTimeStep);
    if (tank.InitialTemp == tank.InletTemp) throw ECycleCase(TCaseFault::SameTemperatures);
    // The negated conjunction also fails when any of the three is NaN.
    if (!(tank.FlowRate > 0 && tank.TankVolume > 0 && tank.WaterDepth > 0)) throw ECycleCase(TCaseFault::NoFlow);
    TCycleCase c;
    c.Tank = tank;
    c.OwnInlet = {tank.InletType == 0 ? 0 : 1, tank.InletSize, tank.WeirWidth};
    c.OtherInlet = settings.OtherInlet.value_or(c.OwnInlet);
    // Initial 20 °C and inlet 60 °C give offset 20 and span 40; a cooling charge gives a negative
    // span.
    c.Scale = {double(tank.InitialTemp), double(tank.InletTemp) - double(tank.InitialTemp)};
    // A 45 °C limit on that scale is (45 − 20) / 40 = 0.625.
    c.LimitTheta = (double(tank.LimitTemp) - double(tank.InitialTemp)) / c.Scale.SpanK;
    c.StepHours = double(tank.TankVolume) / double(tank.FlowRate) / tank.TimeDivisions;
    c.InletEndOnTop = InletEndIsTop(tank);
    c.Shape = {AsTyped(tank.TankVolume), AsTyped(tank.WaterDepth), tank.TankDivisions, c.InletEndOnTop};
    return c;
}

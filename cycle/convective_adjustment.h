// Mixing away heavier water that lies above lighter, as the common 1-D tank models do: from the
// top down, a layer heavier than the one below it is mixed with it (their shares' mean), and the
// mixed layer is compared again with the one above, until the column is stable.
#pragma once

#include <cstdint>
#include <vector>

// How a profile of θ values maps to temperature: T = OffsetDegC + θ·SpanK.
struct TThetaScale {
    double OffsetDegC = 0;
    double SpanK = 1;
    double TemperatureOf(double theta) const { return OffsetDegC + theta * SpanK; }
};

// Mixes theta[0..nx] (shares as NodeShares gives them; node 0 on top when `nodeZeroOnTop`) until no
// node's water is heavier than the water below it, densities by WaterDensity of the temperatures.
// Returns whether anything was mixed. Keeps Σ share·θ to rounding.
bool AdjustConvectively(double* theta, const std::vector<double>& shares, std::int32_t nx, bool nodeZeroOnTop,
                        const TThetaScale& scale);

// Whether any node's water is heavier than the water right below it.
bool HasHeavierAboveLighter(const double* theta, std::int32_t nx, bool nodeZeroOnTop, const TThetaScale& scale);

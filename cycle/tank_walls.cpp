/*
 * Models the tank as a cylinder and works out what its walls, lid and floor take from each node.
 * NodeShares gives the trapezoid weights. SurfaceOf derives the areas from volume and depth.
 * LossRates combines the two into per-node decay rates in 1/h. ApplyWallLosses takes factors made
 * from those rates and uses the same shares to lower a profile by one step, returning the
 * share-weighted heat it removed.
 */
#include "cycle/tank_walls.h"

#include <cmath>
#include <numbers>

#include "platform/checked_math.h"

std::vector<double> NodeShares(std::int32_t nx)
{
    // Interior nodes get 1/nx and the ends half that, so the shares sum to 1; nx 4 gives 0.125,
    // 0.25, 0.25, 0.25, 0.125.
    std::vector<double> shares(nx + 1, 1.0 / nx);
    shares.front() = shares.back() = 0.5 / nx;
    return shares;
}

TTankSurface SurfaceOf(const TTankShape& shape)
{
    TTankSurface surface;
    // The lid is volume over depth and the radius comes from πr²; 10 m³ at 2 m deep gives a 5 m²
    // lid, r ≈ 1.262 m and a wall of ≈ 15.85 m².
    surface.LidM2 = shape.VolumeM3 / shape.DepthM;
    const double radius = std::sqrt(surface.LidM2 / std::numbers::pi);
    surface.WallM2 = 2 * std::numbers::pi * radius * shape.DepthM;
    return surface;
}

std::vector<double> LossRates(const TTankShape& shape, double uValue, bool withLidAndFloor)
{
    const TTankSurface surface = SurfaceOf(shape);
    const std::vector<double> shares = NodeShares(shape.TankDivisions);
    const std::int32_t nx = shape.TankDivisions;
    std::vector<double> rates(nx + 1);
    for (std::int32_t i = 0; i <= nx; ++i) {
        // A slice's wall and water both scale with its share, so the wall alone gives every node
        // the same rate and a uniform tank stays uniform.
        double area = surface.WallM2 * shares[i];
        // The lid over one end node and the floor under the other: the same area.
        if (withLidAndFloor && (i == 0 || i == nx)) area += surface.LidM2;
        const double volume = shape.VolumeM3 * shares[i];
        // W/K times 3600 gives J/h per K, and dividing by the slice's J/K leaves 1/h. For that
        // tank with nx 100 and U 1, an interior node has 0.1585·3600/(4.186e6·0.1) ≈ 0.00136 /h.
        rates[i] = uValue * area * 3600.0 / (kVolumetricHeatJPerM3K * volume);
    }
    return rates;
}

double ApplyWallLosses(double* x, const std::vector<double>& factors, const std::vector<double>& shares,
                       std::int32_t layerNodes, double ambient)
{
    const std::int32_t nx = std::int32_t(shares.size()) - 1;
    Extended removed = 0;
    // The drop node i would take on its own, in long double.
    const auto lossOf = [&](std::int32_t i) { return (Extended(x[i]) - ambient) * (1.0L - factors[i]); };
    // The drop is counted from the value actually stored, so `removed` matches what x now holds.
    const auto lower = [&](std::int32_t i, Extended by) {
        const double lowered = StoreDouble(x[i] - by);
        removed += shares[i] * (Extended(x[i]) - lowered);
        x[i] = lowered;
    };
    std::int32_t first = 0;
    if (layerNodes >= 2) {
        Extended layerLoss = 0, layerShare = 0;
        for (std::int32_t i = 0; i <= layerNodes; ++i) {
            layerLoss += shares[i] * lossOf(i);
            layerShare += shares[i];
        }
        // This is the share-weighted mean loss. With shares 0.005, 0.01, 0.01 and losses 0.2, 0.1,
        // 0.1, each node drops 0.003/0.025 = 0.12.
        const Extended drop = layerLoss / layerShare;
        for (std::int32_t i = 0; i <= layerNodes; ++i) lower(i, drop);
        first = layerNodes + 1;
    } else if (layerNodes == 0) {
        // Node 0 keeps its value. Its heat loss goes to node 1 scaled by the share ratio, so the
        // total removed is unchanged; for nx ≥ 2 that ratio is 0.5. Any layerNodes below 2 other
        // than 0 skips both branches.
        lower(1, shares[0] * lossOf(0) / shares[1] + lossOf(1));
        first = 2;
    }
    for (std::int32_t i = first; i <= nx; ++i) {
        // With factor 0.99 and ambient 20, a node at 30 becomes 29.9.
        const double decayed = StoreDouble(ambient + (Extended(x[i]) - ambient) * factors[i]);
        removed += shares[i] * (Extended(x[i]) - decayed);
        x[i] = decayed;
    }
    return static_cast<double>(removed);
}

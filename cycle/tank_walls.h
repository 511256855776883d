// The tank as a cylinder of the case's volume and depth, and what its walls, lid and floor lose:
// every node the heat through its own slice of the wall, U × (slice wall area) × (T − T_ambient),
// the top node also through the lid and the bottom node through the floor.
#pragma once

#include <cstdint>
#include <vector>

// Water's volumetric heat capacity, ρ·c = 1000 kg/m³ × 4186 J/(kg·K). The model itself is
// Boussinesq (one volume, one ρ·c); only the losses and the kWh of the outputs need a value.
inline constexpr double kVolumetricHeatJPerM3K = 1000.0 * 4186.0;

struct TTankShape {
    double VolumeM3 = 0;
    double DepthM = 0;
    std::int32_t TankDivisions = 0;  // Nx: nodes 0 to Nx, node 0 at the case's inlet end
    bool InletEndOnTop = true;
};

// Each node's share of the water: the slice from half a spacing above it to half a spacing below,
// cut at the lid and the floor, so the two end nodes hold half a slice (the trapezoid rule).
// Stored heat is Σ share·θ, and diffusion with mirrored ends keeps exactly that sum.
std::vector<double> NodeShares(std::int32_t tankDivisions);

// Per node i (case frame), the rate in 1/h at which its excess over the ambient decays:
// U·A_i / (ρ·c·V_i), A_i its slice's wall (plus the lid or the floor at the ends), V_i its slice.
// `withLidAndFloor` false leaves the wall alone, for checking against the closed form.
std::vector<double> LossRates(const TTankShape& shape, double uValueWPerM2K, bool withLidAndFloor = true);

// Wall, lid and floor areas of the cylinder, m².
struct TTankSurface {
    double WallM2 = 0;
    double LidM2 = 0;  // = the floor
};
TTankSurface SurfaceOf(const TTankShape& shape);

// The walls' losses over one step on nodes 0 to Nx of a profile (any frame and θ scale; `ambient`
// on that scale): each node's excess over the ambient decays by its factor, exp(−rate·Δt). A
// mixing layer of nodes 0 to `layerNodes` (2 or more) is one mixed body: its nodes lose together,
// evenly, what their slices lose, so the layer's mean, which the next step reads from nodes 2 to N,
// carries the loss. A layer without nodes (`layerNodes` 0) passes its edge node's loss to node 1,
// which the next step reads; -1: no layer. Returns the heat removed, Σ share·(θ before − θ after).
double ApplyWallLosses(double* theta, const std::vector<double>& factors, const std::vector<double>& shares,
                       std::int32_t layerNodes, double ambient);

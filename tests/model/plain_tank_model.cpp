/*
 * Recomputes the tank model one formula at a time, evaluating in long double and casting wherever
 * a value is stored. The constructor derives the inlet figures and sizes the profile vectors. Step
 * advances one time step: it writes the new profile into next_, copies it back into theta_, and
 * keeps this step's diffusion and advection terms for the next one. RunToTheEnd repeats Step until
 * TimeDivisions steps are done and then sets Eta2. Node i lives at theta_[i + 1], so nodes −1 to
 * TankDivisions + 2 fit.
 */
#include "tests/model/plain_tank_model.h"

#include <cmath>

namespace {

using L = long double;  // the x87 extended format: every formula is evaluated in it

// A quartic in temperature, summed term by term in a fixed order. Only the difference and ratio of
// two such densities are used.
float WaterDensityPlain(float temp)
{
    const L t = temp;
    L rho = 6.72307e-5 * t;
    rho = rho + 0.999868;
    rho = rho - (8.87995e-6 * t) * t;
    rho = rho + ((8.0389e-8 * t) * t) * t;
    rho = rho - (((4.78507e-10 * t) * t) * t) * t;
    return float(rho);
}

}  // namespace

TPlainTankModel::TPlainTankModel(const TTankParameters& params) : params_(params)
{
    const TTankParameters& p = params_;
    const L perSecond = 1.0L / 3600.0L;
    const L d = p.InletSize;
    const float flow = float(p.FlowRate * perSecond);
    // For a pipe (InletType 0) the speed is 4Q/(πd²). Otherwise the flow passes through a slot d
    // high and WeirWidth wide.
    const float velocity = p.InletType == 0 ? float(4.0L * flow * (1.0L / L(3.141592)) / d / d)
                                            : float(flow / d / p.WeirWidth);
    const float initialDensity = WaterDensityPlain(p.InitialTemp);
    float densityDifference = float(L(WaterDensityPlain(p.InitialTemp)) - WaterDensityPlain(p.InletTemp));
    // The absolute value makes warmer and colder inlet water give the same Ar_in.
    if (densityDifference < 0) densityDifference = -densityDifference;

    Ar_in = float(d * 9.8 * densityDifference / initialDensity / velocity / velocity);
    K = float(perSecond * p.Diffusivity * p.TankVolume / d / d / flow);
    DepthRatio = float(L(p.WaterDepth) / p.InletSize);
    LimitTheta = float((L(p.LimitTemp) - p.InitialTemp) / (L(p.InletTemp) - p.InitialTemp));
    TimeStep = float(1.0L / p.TimeDivisions);
    GridStep = float(L(DepthRatio) / p.TankDivisions);

    // The four extra entries are the two ghost nodes on each side that the five-point stencils
    // read.
    theta_.assign(p.TankDivisions + 4, 0.0);
    next_.assign(p.TankDivisions + 4, 0.0);
    diffusionPrev_.assign(p.TankDivisions + 1, 0.0f);
    advectionPrev_.assign(p.TankDivisions + 1, 0.0f);
}

void TPlainTankModel::Step()
{
    const std::int32_t nx = params_.TankDivisions;
    const std::int32_t j = ++StepsDone;
    const bool pipe = params_.InletType == 0;

    // The mixing layer: its depth from Ar_in and t*, its node count, its mean over nodes 2 to N
    // and its relaxation toward the inlet water over one step.
    const double power = std::pow(double(Ar_in), pipe ? -0.5 : -0.6);
    const L base = pipe ? L(power) * L(0.7) / DepthRatio : L(power) * L(2.0f) / DepthRatio;
    const L growth = (L(0.4) * TimeStep) * j;
    const float depth = float(base + growth);
    const L spanned = L(nx) * depth;
    // The layer is clamped to 0…nx − 1 nodes; in the reference run, step 1 gives 14.
    const std::int32_t n = spanned >= nx - 1 ? nx - 1 : spanned <= 0 ? 0 : std::int32_t(spanned);
    const float fittedDepth = float(L(n == 0 ? 1 : n) / nx);
    double sum = 0;
    for (std::int32_t i = 2; i <= n; ++i) sum = double(L(At(i)) + sum);
    const double mean = double(L(sum) / (n - 1));
    const double exponent = double(-L(TimeStep) / fittedDepth);
    const double decay = std::exp(exponent);
    // The layer relaxes toward the inlet water (θ = 1): m = 1 − e^(−Δt/depth)·(1 − mean).
    const double m = double(1.0L - L(decay) * (1.0L - L(mean)));
    MixingNodes = n;
    ThetaMix = m;

    // Beyond the edge node: fourth-order central differences, two-step Adams–Bashforth.
    if (n < nx - 1) {
        // Mirroring about node nx gives the outlet a zero gradient. Node n − 1 is reflected about
        // m at the layer's edge.
        At(nx + 1) = At(nx - 1);
        At(nx + 2) = At(nx - 2);
        At(n) = m;
        At(n - 1) = double(2.0L * m - L(At(n + 1)));
        const L diffusionFactor = L(K) / ((12.0L * GridStep) * GridStep);
        const L advectionFactor = L(DepthRatio) / (12.0L * GridStep);
        for (std::int32_t i = n + 1; i <= nx; ++i) {
            const L t2 = At(i - 2), t1 = At(i - 1), t0 = At(i), u1 = At(i + 1), u2 = At(i + 2);
            const float diffusion = float(diffusionFactor * ((((-t2 + 16.0L * t1) - 30.0L * t0) + 16.0L * u1) - u2));
            const float advection = float(advectionFactor * (((t2 - 8.0L * t1) + 8.0L * u1) - u2));
            // The two-step weights are 1.5 and −0.5; on the first step the previous terms are
            // still zero. The result goes into next_, so every stencil reads the unchanged
            // profile.
            next_[i + 1] = double(((L(diffusion) - advection) * 1.5L - (L(diffusionPrev_[i]) - advectionPrev_[i]) * 0.5L) *
                                      TimeStep + t0);
            diffusionPrev_[i] = diffusion;
            advectionPrev_[i] = advection;
        }
    }
    for (std::int32_t i = 1; i <= n; ++i) next_[i + 1] = m;
    for (std::int32_t i = 1; i <= nx; ++i) At(i) = next_[i + 1];

    // The watch: a snapshot every TimeDivisions div 5 steps, the outflow, the first passing.
    const std::int32_t interval = params_.TimeDivisions / 5;
    if (snapshots_ < kSnapshotRows && j % interval == 0) Store(Snapshots[snapshots_++]);
    // A rectangle-rule sum of the outlet θ over time.
    OutflowIntegral = double(L(At(nx)) * TimeStep + OutflowIntegral);
    // Because LimitStep is nonzero afterwards, only the first passing is stored; in the reference
    // run that is step 958.
    if (LimitStep == 0 && At(nx) > double(LimitTheta)) {
        Store(LimitProfile);
        LimitStep = j;
        const float stored = Mean();
        Eta1 = float(L(stored) / 1);
        Qs = float(L(stored) / 1 + OutflowIntegral);
    }
}

void TPlainTankModel::RunToTheEnd()
{
    while (StepsDone < params_.TimeDivisions) Step();
    Eta2 = float(L(Mean()) / 1);
}

float TPlainTankModel::Mean() const
{
    float sum = 0;
    // Averages nodes 1 to TankDivisions, summing in float.
    for (std::int32_t i = 1; i <= params_.TankDivisions; ++i) sum = float((L(theta_[i + 1]) - 0) + sum);
    return float(L(sum) / params_.TankDivisions);
}

void TPlainTankModel::Store(TStoredProfile& profile) const
{
    // Entry k holds node k + 1, so the last entry is the outlet's mirror ghost node.
    for (std::int32_t k = 0; k <= params_.TankDivisions; ++k) profile[k] = float(theta_[k + 2]);
}

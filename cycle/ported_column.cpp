/*
 * Steps a temperature column whose flow enters and leaves at interior nodes. The constructor fixes
 * a substep count from the phase's step, the node shares between the ports and the largest
 * measured flow. Each Step then advances every node explicitly per substep. When a measured supply
 * is given, it reads the flow and inlet temperature at the step's middle. The starting profile is
 * copied, but `shares` is held by reference and the supply holds series pointers, so both must
 * outlive the stepper.
 */
#include "cycle/ported_column.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/errors.h"

namespace {

class TPortedColumn final : public TColumnStepper {
public:
    TPortedColumn(std::int32_t nx, std::int32_t entering, std::int32_t leaving, double inletTheta, double k, double dz,
                  double dt, const std::vector<double>& shares, const double* theta, const TPortedSupply& supply)
        : nx_(nx), entering_(entering), leaving_(leaving), inletTheta_(inletTheta), shares_(shares),
          theta_(theta, theta + nx + 1), next_(nx + 1), supply_(supply)
    {
        // The largest measured flow sets the substeps for the whole phase.
        double flowShare = 1;
        // Flows count relative to the phase flow and never below 1, so a measured flow above the
        // planned one shortens the substeps.
        if (supply.FlowM3PerH)
            for (const double flow : supply.FlowM3PerH->Values) flowShare = std::max(flowShare, flow / supply.PhaseFlowM3PerH);
        // Advection empties at most a node's share per substep, diffusion moves at most a quarter of
        // the difference to a neighbour.
        double smallest = 1;
        for (std::int32_t i = std::min(entering, leaving); i <= std::max(entering, leaving); ++i)
            smallest = std::min(smallest, shares[i]);
        const double diffusion = dz > 0 ? k * dt / (dz * dz) : 0;
        // For example, dt 0.01, a narrowest share of 0.05 and a flow share of 1 give 0.2, and a
        // diffusion number of 0.5 gives 2. That makes 2 substeps, each with a diffusion number of
        // 0.25.
        substeps_ = std::max(1, static_cast<int>(std::ceil(std::max(flowShare * dt / smallest, 4 * diffusion))));
        dt_ = dt / substeps_;
        diffusion_ = diffusion / substeps_;
    }

    void Step(std::int32_t step) override
    {
        const int direction = leaving_ >= entering_ ? 1 : -1;
        double flowShare = 1, inletTheta = inletTheta_;
        // This is the middle of step j: with a start at 6 h and 0.5 h steps, step 1 reads at 6.25
        // h.
        const double hours = supply_.StartHours + (step - 0.5) * supply_.StepHours;
        // A negative measured flow counts as no flow.
        if (supply_.FlowM3PerH) flowShare = std::max(0.0, supply_.FlowM3PerH->At(hours)) / supply_.PhaseFlowM3PerH;
        if (supply_.InletDegC) inletTheta = (supply_.InletDegC->At(hours) - supply_.OffsetDegC) / supply_.SpanK;
        const double advection = dt_ * flowShare;
        for (int sub = 0; sub < substeps_; ++sub) {
            for (std::int32_t i = 0; i <= nx_; ++i) {
                // At nodes 0 and nx, the missing neighbour is mirrored from the inner one, which
                // gives zero gradient at both ends.
                const double above = theta_[i > 0 ? i - 1 : 1], below = theta_[i < nx_ ? i + 1 : nx_ - 1];
                // The mirrors at the ends are half cells: their share is half a spacing, so the
                // mirrored difference over a full spacing is the flux through the one face.
                double change = diffusion_ * (above - 2 * theta_[i] + below);
                // Only the nodes from the entering port to the leaving one, inclusive, are
                // advected; the rest only diffuse. When entering equals leaving, only that node
                // takes the inlet water.
                const bool between = direction > 0 ? (i >= entering_ && i <= leaving_) : (i <= entering_ && i >= leaving_);
                if (between) {
                    // Advection is first-order upwind: the entering node takes the inlet water,
                    // and each other node takes the node before it in the flow's direction.
                    const double upstream = i == entering_ ? inletTheta : theta_[i - direction];
                    change += advection / shares_[i] * (upstream - theta_[i]);
                }
                // Every node reads the old profile and writes to next_, which is swapped in after
                // the sweep, so the loop order does not change the result.
                next_[i] = theta_[i] + change;
                // A non-finite temperature stops the run with EOverflow.
                if (!std::isfinite(next_[i])) throw EOverflow();
            }
            theta_.swap(next_);
        }
    }

    double* Profile() override { return theta_.data(); }
    // The leaving port is the outlet for every step.
    std::int32_t OutletNode(std::int32_t) const override { return leaving_; }

private:
    std::int32_t nx_, entering_, leaving_;
    double inletTheta_;
    const std::vector<double>& shares_;
    std::vector<double> theta_, next_;
    int substeps_ = 1;
    double dt_ = 0, diffusion_ = 0;
    TPortedSupply supply_;
};

}  // namespace

std::unique_ptr<TColumnStepper> PortedColumn(std::int32_t nx, std::int32_t entering, std::int32_t leaving,
                                             double inletTheta, double k, double dz, double dt,
                                             const std::vector<double>& shares, const double* theta)
{
    return std::make_unique<TPortedColumn>(nx, entering, leaving, inletTheta, k, dz, dt, shares, theta, TPortedSupply{});
}

std::unique_ptr<TColumnStepper> PortedColumn(std::int32_t nx, std::int32_t entering, std::int32_t leaving,
                                             double inletTheta, double k, double dz, double dt,
                                             const std::vector<double>& shares, const double* theta,
                                             const TPortedSupply& supply)
{
    return std::make_unique<TPortedColumn>(nx, entering, leaving, inletTheta, k, dz, dt, shares, theta, supply);
}

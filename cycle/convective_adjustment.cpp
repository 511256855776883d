#include "cycle/convective_adjustment.h"

#include <algorithm>

#include "model/water_density.h"

namespace {

float DensityOf(double theta, const TThetaScale& scale)
{
    return WaterDensity(static_cast<float>(scale.TemperatureOf(theta)));
}

// Node k counted from the top.
std::int32_t FromTop(std::int32_t k, std::int32_t nx, bool nodeZeroOnTop) { return nodeZeroOnTop ? k : nx - k; }

// Above 4 °C water gets lighter as it warms, below it heavier: where the whole column lies on one
// side, "heavier above" is "colder above" (or "warmer above"), and a pass over θ finds it without
// a density.
struct TQuickOrder {
    bool Known = false;
    bool HeavierIsSmallerTheta = false;
};

TQuickOrder QuickOrderOf(const double* theta, std::int32_t nx, const TThetaScale& scale)
{
    double low = theta[0], high = theta[0];
    for (std::int32_t i = 1; i <= nx; ++i) {
        low = theta[i] < low ? theta[i] : low;
        high = theta[i] > high ? theta[i] : high;
    }
    const double coldest = std::min(scale.TemperatureOf(low), scale.TemperatureOf(high));
    const double warmest = std::max(scale.TemperatureOf(low), scale.TemperatureOf(high));
    // The density's maximum lies near 3.98 °C; a margin keeps clear of it.
    TQuickOrder order;
    if (coldest >= 4.5) order.Known = true, order.HeavierIsSmallerTheta = scale.SpanK > 0;
    if (warmest <= 3.5) order.Known = true, order.HeavierIsSmallerTheta = scale.SpanK < 0;
    return order;
}

}  // namespace

bool HasHeavierAboveLighter(const double* theta, std::int32_t nx, bool nodeZeroOnTop, const TThetaScale& scale)
{
    for (std::int32_t k = 0; k < nx; ++k) {
        const double above = theta[FromTop(k, nx, nodeZeroOnTop)], below = theta[FromTop(k + 1, nx, nodeZeroOnTop)];
        if (DensityOf(above, scale) > DensityOf(below, scale)) return true;
    }
    return false;
}

bool AdjustConvectively(double* theta, const std::vector<double>& shares, std::int32_t nx, bool nodeZeroOnTop,
                        const TThetaScale& scale)
{
    const TQuickOrder quick = QuickOrderOf(theta, nx, scale);
    // Whether water of θ `above` is heavier than water of θ `below`.
    const auto heavier = [&](double above, double below) {
        if (quick.Known) return quick.HeavierIsSmallerTheta ? above < below : above > below;
        return DensityOf(above, scale) > DensityOf(below, scale);
    };
    // Most steps have nothing to mix: one pass finds the first and the last inverted pair. Above
    // the first the column is stable, so its nodes go on the stack of layers without being
    // compared (a mixed layer below may still turn out lighter than them and take them in); below
    // the last, mixing goes on only while the mixed layer is heavier than the node under it.
    std::int32_t firstInverted = -1, lastInverted = -1;
    for (std::int32_t k = 0; k < nx; ++k) {
        if (!heavier(theta[FromTop(k, nx, nodeZeroOnTop)], theta[FromTop(k + 1, nx, nodeZeroOnTop)])) continue;
        if (firstInverted < 0) firstInverted = k;
        lastInverted = k;
    }
    if (firstInverted < 0) return false;

    struct TBlock {
        std::int32_t First, Last;  // counted from the top
        long double Share, Heat;
        double Mean;
    };
    thread_local std::vector<TBlock> blocks;
    blocks.clear();
    for (std::int32_t k = 0; k <= nx; ++k) {
        const std::int32_t i = FromTop(k, nx, nodeZeroOnTop);
        blocks.push_back({k, k, shares[i], static_cast<long double>(shares[i]) * theta[i], theta[i]});
        bool merged = false;
        while (k > firstInverted && blocks.size() >= 2) {
            const TBlock& lower = blocks.back();
            const TBlock& upper = blocks[blocks.size() - 2];
            if (!heavier(upper.Mean, lower.Mean)) break;
            const long double share = upper.Share + lower.Share, heat = upper.Heat + lower.Heat;
            const TBlock both{upper.First, lower.Last, share, heat, static_cast<double>(heat / share)};
            blocks.pop_back();
            blocks.back() = both;
            merged = true;
        }
        if (k > lastInverted + 1 && !merged) break;
    }
    for (const TBlock& block : blocks) {
        if (block.First == block.Last) continue;
        for (std::int32_t k = block.First; k <= block.Last; ++k) theta[FromTop(k, nx, nodeZeroOnTop)] = block.Mean;
    }
    return true;
}

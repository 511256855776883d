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
    const auto node = [&](std::int32_t k) { return FromTop(k, nx, nodeZeroOnTop); };

    // Layers counted from the top: a run of nodes mixed to one mean.
    struct TLayer {
        std::int32_t First, Last;
        long double Share, Heat;
        double Mean;
    };
    thread_local std::vector<TLayer> layers;
    // Nodes of the same θ from k down (or up): the mixing layer and every layer mixed before are
    // such runs, and one comparison serves the whole run.
    const auto run = [&](std::int32_t k, int direction) {
        const double value = theta[node(k)];
        long double share = shares[node(k)];
        std::int32_t end = k;
        while (end + direction >= 0 && end + direction <= nx && theta[node(end + direction)] == value)
            end += direction, share += shares[node(end)];
        return TLayer{std::min(k, end), std::max(k, end), share, share * value, value};
    };
    const auto join = [](const TLayer& upper, const TLayer& lower) {
        const long double share = upper.Share + lower.Share, heat = upper.Heat + lower.Heat;
        return TLayer{upper.First, lower.Last, share, heat, static_cast<double>(heat / share)};
    };

    // Most of the column is stable in most steps: only the stretches from an inverted pair on are
    // mixed, each until its mixed layer is no heavier than the node below it. A mixed layer may
    // turn out lighter than the nodes above where its stretch began and take them in, one by one.
    bool mixed = false;
    std::int32_t k = 0;
    while (k < nx) {
        if (!heavier(theta[node(k)], theta[node(k + 1)])) {
            ++k;
            continue;
        }
        mixed = true;
        layers.assign(1, run(k, -1));
        std::int32_t j = k;
        while (true) {
            layers.push_back(run(j + 1, +1));
            j = layers.back().Last;
            while (true) {
                if (layers.size() >= 2 && heavier(layers[layers.size() - 2].Mean, layers.back().Mean)) {
                    const TLayer both = join(layers[layers.size() - 2], layers.back());
                    layers.pop_back();
                    layers.back() = both;
                    continue;
                }
                const std::int32_t above = layers.front().First - 1;
                if (layers.size() == 1 && above >= 0 && heavier(theta[node(above)], layers.front().Mean)) {
                    layers.front() = join(run(above, -1), layers.front());
                    continue;
                }
                break;
            }
            if (j == nx || !heavier(layers.back().Mean, theta[node(j + 1)])) break;
        }
        for (const TLayer& layer : layers)
            for (std::int32_t m = layer.First; m <= layer.Last; ++m) theta[node(m)] = layer.Mean;
        k = j + 1;
    }
    return mixed;
}

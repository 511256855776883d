#include "model/diagnostics/scheme_amplification.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// z(κ): the interior update's right-hand side per unit θ of the mode, times dt.
Complex ModeFactor(double courant, double diffusion, double kappa)
{
    const double diffusive = -diffusion * (30 - 32 * std::cos(kappa) + 2 * std::cos(2 * kappa)) / 12;
    const double advective = -courant * (16 * std::sin(kappa) - 2 * std::sin(2 * kappa)) / 12;
    return {diffusive, advective};
}

constexpr int kScanPoints = 64;
constexpr int kRefinements = 32;

}  // namespace

double Log10Amplification(double courant, double diffusion, double wavenumber)
{
    const Complex z = ModeFactor(courant, diffusion, wavenumber);
    // The roots are g = (b ± s)/2 with b = 1 + 1.5z and s² = b² − 2z = 1 + z + 2.25z². The
    // physical root is 1 + ε with ε = (1.5z + (s − 1))/2 and s − 1 = (z + 2.25z²)/(s + 1): this
    // form keeps |g| − 1 exact to the last bits when z is tiny, as it is on fine grids.
    Complex s = std::sqrt(1.0 + z + 2.25 * z * z);
    if (std::real(s) < 0) s = -s;  // the branch with s near 1, the root near 1 + z
    const Complex epsilon = (1.5 * z + (z + 2.25 * z * z) / (s + 1.0)) / 2.0;
    const double physical = 0.5 * std::log1p(2 * std::real(epsilon) + std::norm(epsilon));
    // The other root, the one Adams–Bashforth adds, is 0.5z / (1 + ε) (the product of the roots).
    const double spurious = std::log(std::abs(0.5 * z)) - physical;
    const double larger = std::fmax(physical, spurious);
    return larger / std::numbers::ln10;
}

TAmplificationPeak PeakAmplification(double courant, double diffusion)
{
    const double step = std::numbers::pi / kScanPoints;
    TAmplificationPeak peak{Log10Amplification(courant, diffusion, step), step};
    int best = 1;
    for (int k = 2; k <= kScanPoints; ++k) {
        const double value = Log10Amplification(courant, diffusion, k * step);
        if (value > peak.Log10Amplification) peak = {value, k * step}, best = k;
    }
    // Golden-section search on the scan interval around the best point; the scan's own best
    // stays the answer where the refinement finds nothing higher.
    double low = (best - 1) * step, high = std::fmin(best + 1, kScanPoints) * step;
    constexpr double kGolden = 0.6180339887498949;
    double a = high - kGolden * (high - low), b = low + kGolden * (high - low);
    double fa = Log10Amplification(courant, diffusion, a), fb = Log10Amplification(courant, diffusion, b);
    for (int i = 0; i < kRefinements; ++i) {
        if (fa < fb) {
            low = a, a = b, fa = fb;
            b = low + kGolden * (high - low), fb = Log10Amplification(courant, diffusion, b);
        } else {
            high = b, b = a, fb = fa;
            a = high - kGolden * (high - low), fa = Log10Amplification(courant, diffusion, a);
        }
    }
    if (fa > peak.Log10Amplification) peak = {fa, a};
    if (fb > peak.Log10Amplification) peak = {fb, b};
    return peak;
}

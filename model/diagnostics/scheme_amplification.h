// Von Neumann amplification of the interior update: fourth-order central differences in z,
// two-step Adams–Bashforth in t, applied to a Fourier mode θ_i = e^{iκ·i}.
#pragma once

struct TAmplificationPeak {
    double Log10Amplification = 0;  // log10 of the largest |g| over κ in (0, π]
    double Wavenumber = 0;          // κ where it is reached, radians per node spacing
};

// log10 |g| of the larger root g of g² − (1 + 1.5z)g + 0.5z = 0, with
//   z(κ) = −d·(30 − 32 cos κ + 2 cos 2κ)/12 − i·Co·(16 sin κ − 2 sin 2κ)/12
// (Co = DepthRatio·dt/dz, d = K·dt/dz²). Accurate also when |g| differs from 1 by 1e-12.
double Log10Amplification(double courant, double diffusion, double wavenumber);

// The largest |g| over κ in (0, π]: a scan of the wavenumbers refined around its best point.
TAmplificationPeak PeakAmplification(double courant, double diffusion);

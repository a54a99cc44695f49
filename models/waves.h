// The waves as the models take them: the speed of light as it is, c =
// 299.792458 mm GHz (the calculation keeps its 300 mm GHz, and its figures
// with it), and the TE10 wave of a guide a mm wide (Pozar, "Microwave
// Engineering", 4th ed., sec. 3.3): beta = sqrt(k² - (pi / a)²).
// Frequencies in GHz, lengths in mm.
#pragma once

#include <cmath>
#include <numbers>

namespace quindra {

inline constexpr double lightSpeed = 299.792458; // mm GHz

// The free-space wavelength, mm, and wavenumber, rad / mm, at `f` GHz.
inline double wavelengthAt(double f) { return lightSpeed / f; }
inline double wavenumberAt(double f) { return 2 * std::numbers::pi * f / lightSpeed; }

// The cut-off of the mode TEmn of a guide a x b mm, GHz.
inline double modeCutOff(int m, int n, double a, double b) {
    return lightSpeed / 2 * std::hypot(m / a, b > 0 ? n / b : 0.0);
}

// The TE10 wave's wavenumber along the guide, rad / mm, and its guide
// wavelength, mm, above the cut-off.
inline double guideWavenumberAt(double f, double a) {
    const double k = wavenumberAt(f), kc = std::numbers::pi / a;
    return std::sqrt(k * k - kc * kc);
}
inline double guideWavelengthAt(double f, double a) { return 2 * std::numbers::pi / guideWavenumberAt(f, a); }

} // namespace quindra

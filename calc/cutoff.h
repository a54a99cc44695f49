// The cut-off frequencies of a rectangular guide, with the calculation's own
// speed of light (300 mm·GHz, not 299.792 458): a mode TEmn propagates above
// c / 2 × sqrt((m / a)² + (n / b)²), which for the three modes that matter
// here is c / (2 a) for TE10, c / a for TE20 and c / (2 b) for TE01.
//
// Units: lengths in mm, frequencies in GHz.
#pragma once

namespace quindra {

// mm·GHz: the free-space wavelength is speedOfLight / f.
inline constexpr double speedOfLight = 300;

// 150 / a: below it the guide carries nothing.
constexpr double te10CutOff(double a) { return (speedOfLight / 2) / a; }
// 300 / a: above it a second mode travels beside TE10.
constexpr double te20CutOff(double a) { return speedOfLight / a; }
// 150 / b.
constexpr double te01CutOff(double b) { return (speedOfLight / 2) / b; }

} // namespace quindra

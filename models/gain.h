// The gain a builder can count on, in theory: the directivity of the model's
// pattern integrated over the sphere, what the guide's walls take of the
// power, and the gain that is left.
//
// - Directivity (Balanis, "Antenna Theory", 3rd ed., eq. 2-16:
//   D = 4 pi U_max / P_rad) of the model's pattern (models/radiation): with
//   u = cos of the angle to the guide axis and phi the angle round it, the
//   slots right (p = 0) and left (p = 1) of the centre line radiate
//       E(u, phi) = F(u) sum_p A_p(u) g_p(phi),
//   F the slot's own pattern along the guide, A_p the group's excitations
//   with their phases along it, g_p its field across the guide through the
//   cross-section. So
//       P_rad = sum_pq int F² A_p conj(A_q) du · int g_p conj(g_q) dphi,
//   the first by Gauss-Legendre panels fitted to the array's lobes, the
//   second every degree round the guide; U_max at the beam's peak.
//   axialDirectivity is the same for a field along the guide alone over an
//   infinite wall (uniform round the axis in a half-space: 4 |E|²_max over
//   int |E|² du for one face, 2 for both), the textbook's checks.
// - The walls (Pozar, "Microwave Engineering", 4th ed., eq. 3.96): the TE10
//   attenuation of a guide of inner a × b with walls of conductivity sigma,
//       alpha_c = R_s (2 b pi² + a³ k²) / (a³ b beta k eta)   Np/m,
//   R_s = sqrt(omega mu0 / (2 sigma)), the surface resistance.
// - The line's two waves over the array (models/match, arrayDrive): between
//   the short and the input the guide carries a forward and a backward
//   wave, a and b, as the slots' admittances leave them; together they
//   carry P+ + P- = (|a|² + |b|²) / 2, and the walls take 2 alpha (P+ + P-)
//   a metre, to first order in alpha. Of a wave of 1 at the input the
//   slots take 1 - |Gamma|², so
//       P_walls / P_slots = 2 alpha int (|a|² + |b|²) dz / (1 - |Gamma|²),
//   from the short to the last slot, and the wall efficiency is
//   1 / (1 + P_walls / P_slots). For a matched resonant array of even
//   slots, each at the voltage V = 1 of the standing wave and G(z) the
//   conductance between z and the short, |a|² + |b|² = (1 + G(z)²) / 2: the
//   ratio is alpha int (1 + G(z)²) dz, 4 alpha L / 3. Checked against the
//   same array on a lossy line (tests/models/gain_test).
//
// Units: frequency in GHz, lengths in mm (the attenuation per metre),
// conductivity in S/m, gains in dBi.
#pragma once

#include "models/slotarray.h"

#include <array>
#include <functional>
#include <string_view>

namespace quindra {

// The metals a guide is made of, with their conductivity at microwave
// frequencies (Pozar, "Microwave Engineering", 4th ed., Appendix F).
enum class WallMetal { copper, brass, aluminium };
double conductivity(WallMetal metal); // S/m
// The name scripts give it: "copper", "brass", "aluminium".
std::string_view wallMetalKey(WallMetal metal);

// The directivity of a pattern that depends on the angle to the axis alone:
// `field(u)` the field strength at u = sin theta, -1 .. 1, `peak` its
// largest |field|, over one half-space (one face) or both (both faces).
// `lobes` is how many times the field may swing over u: the panels of the
// integral are fitted to it. Linear, not dB.
double axialDirectivity(const std::function<double(double u)> &field, double peak, SlotFaces faces, double lobes);

// The directivity of the model's pattern of `array`, linear.
double arrayDirectivity(const SlotArray &array);

// The TE10 attenuation of a guide `a` × `b` mm at `f` GHz, walls of
// `sigma` S/m; Np/m. Above the cut-off only.
double te10WallAttenuation(double f, double a, double b, double sigma);

// The share of the power the slots radiate of what the guide takes in: the
// standing wave's wall loss over the array, for walls of `metal`.
double wallEfficiency(const SlotArray &array, WallMetal metal);

// The walls' metals, in the order the figures give them.
inline constexpr std::array<WallMetal, 3> wallMetals = {WallMetal::copper, WallMetal::brass, WallMetal::aluminium};

// What the models give of the array's gain at its design frequency.
struct ArrayGain {
    double directivityDbi = 0;               // the model's pattern over the sphere
    double mismatchFactor = 0;               // 1 - |Gamma|² at the slots' input, the model's match
    std::array<double, 3> wallEfficiency{};  // 0 .. 1, by wallMetals
    std::array<double, 3> realisedGainDbi{}; // directivity × wall efficiency × mismatch, by wallMetals
};
ArrayGain arrayGain(const SlotArray &array);

// 10 log10 of a ratio of powers.
double decibels(double ratio);

} // namespace quindra

// The gain a builder can count on, in theory: the directivity of the model's
// pattern integrated over the sphere, what the guide's walls take of the
// power, and the gain that is left.
//
// - Directivity (Balanis, "Antenna Theory", 3rd ed., eq. 2-16:
//   D = 4 pi U_max / P_rad). The model's slot is a magnetic current along
//   the guide in an infinite conducting plane (models/radiation): its field
//   depends only on the angle to the guide axis, the same all round the
//   axis in its half-space. With u = sin theta (theta the axis plane's angle
//   from the face's normal) the radiated power is pi times the integral of
//   |E|² over u from -1 to 1 for one face, twice that for both (each face
//   into its own half-space), so
//       D = 4 |E|²_max / int |E(u)|² du     (one face)
//       D = 2 |E|²_max / int |E(u)|² du     (both faces).
//   The integral is taken by Gauss-Legendre panels fine enough for the
//   array's lobes. Its assumption is the infinite wall: the real guide's
//   narrow cross-section sends part of the power behind the face and
//   narrows the transverse beam, which the model does not see.
// - The walls (Pozar, "Microwave Engineering", 4th ed., eq. 3.96): the TE10
//   attenuation of a guide of inner a × b with walls of conductivity sigma,
//       alpha_c = R_s (2 b pi² + a³ k²) / (a³ b beta k eta)   Np/m,
//   R_s = sqrt(omega mu0 / (2 sigma)), the surface resistance.
// - The standing wave of a resonant array: between the short and the input
//   the guide carries a forward and a backward wave of nearly one amplitude,
//   the slots at its maxima. Their wall losses add, 2 alpha (P+ + P-) per
//   metre, each wave a quarter of the power a slot of conductance g takes at
//   the maximum, so the walls take alpha L / sum g of what the slots
//   radiate over the length L from the short to the last slot. The wall
//   efficiency is 1 / (1 + alpha L / sum g).
//
// Units: frequency in GHz, lengths in mm (the attenuation per metre),
// conductivity in S/m, gains in dBi.
#pragma once

#include "models/slotarray.h"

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

// What the models give of the array's gain at its design frequency.
struct GainFigures {
    double directivityDbi = 0;   // the model's pattern over the sphere
    double wallEfficiency = 0;   // 0 .. 1
    double mismatchFactor = 0;   // 1 - |Gamma|² at the slots' input, the model's match
    double realisedGainDbi = 0;  // directivity × wall efficiency × mismatch
};
GainFigures gainFigures(const SlotArray &array, WallMetal metal);

// 10 log10 of a ratio of powers.
double decibels(double ratio);

} // namespace quindra

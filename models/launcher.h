// The coaxial launcher: the match of the whole antenna seen at its 50 ohm
// connector, the slots' own match (models/match) carried down to the probe
// and through it.
//
// The launcher is the coax's inner conductor standing `l` mm into the guide
// from the front broad face on the centre line (x = a / 2), a piece of guide
// closed at its bottom end `s` mm below the probe's axis; above it the tuning
// screws, then the slots and the closed top end.
//
// The probe's input impedance, referred to the current I0 at its base:
//   Zin = 2 R10 / (y_up + y_down) + j X
// - The current along the probe (y' from the face) is that of a thin
//   monopole: I(y') = I0 sin(k (l - y')) / sin(k l), k = 2 pi / lambda0;
//   k l < pi (the probe is shorter than half a wavelength).
// - R10 is the TE10 resistance of the probe in a guide matched both ways,
//   the mode's induced EMF (Pozar, Microwave Engineering, 4th ed., sec. 4.7,
//   the excitation of waveguides by currents; Collin, Foundations for
//   Microwave Engineering, 2nd ed., the probe-coupled guide):
//     R10 = Z_TE F0² / (a b),  F0 = integral of I / I0 = tan(k l / 2) / k,
//     Z_TE = eta0 k / beta.
//   The probe drives the TE10 line as a shunt current source (it launches
//   the same E both ways), so that with the short below and a load above,
//   each as its normalised admittance at the probe's plane, y_down =
//   -j cot(beta s) and y_up = (1 - G) / (1 + G) (G the load's reflection
//   there), the TE10 part is 2 R10 / (y_up + y_down): R10 matched both ways,
//   2 R10 with a matched load above and the short a quarter guide wavelength
//   below, 0 with the short half a guide wavelength below.
// - X is the reactance of the modes the guide does not carry: the mode sum
//   of the y-directed current's vector potential (Collin, Field Theory of
//   Guided Waves, 2nd ed., the probe in a rectangular guide by the modes of
//   its Green's function), its reaction with the current (Harrington,
//   Time-Harmonic Electromagnetic Fields, sec. 3-8) read on the probe's
//   surface a radius r along the guide from its axis:
//     X = sum over m odd, n >= 0, (m, n) != (1, 0) of
//         (eta0 / k) (k² - (n pi / b)²) eps_n Fn² exp(-gamma r) / (a b gamma)
//       - R10 sin(beta r)
//   with Fn = integral of (I / I0) cos(n pi y' / b), eps_0 = 1, eps_n = 2,
//   gamma = sqrt((m pi / a)² + (n pi / b)² - k²); the last term is the TE10
//   wave's own, R10 exp(-j beta r), read at the same place (of which the
//   line keeps R10). The radius alone keeps the sum finite (a thin probe,
//   r << a, b): it is taken until exp(-gamma r) falls below exp(-18)
//   (the rest, about exp(-18) / 18 of the log, is below a micro-ohm). The
//   modes n >= 1 store electric energy (the probe's tip, capacitive), the
//   modes n = 0 magnetic (inductive); the sum holds the thin wire's log,
//   (eta0 / 2 pi) cot(k l) ln r. These modes die out before the short and
//   the screws (the least evanescent, TE11 or TE30, by more than e^-6 on the
//   way to the short at 3 lambdaG / 4 in the designs): they see the
//   infinite guide.
//
// Assumptions: one mode (TE10) in the far parts of the guide, between the
// TE10 cut-off and the next mode's; the probe's current shape as above, a
// thin probe (its radius small against a and b), l < b; the coax a 50 ohm
// line joined at the face with no step of its own (the hole in the face and
// the coax's dielectric are not modelled); no loss; the slots' reflection is
// the slot model's (arrayReflection), the launcher knows nothing else of
// them. A flush screw (depth 0) puts no metal into the guide and is absent.
// A screw standing in is a post from the broad wall on the centre line,
// taken as the same thin monopole shorted at its base: its shunt admittance
// on the TE10 line, normalised to the guide, is y = 2 R10(d) / (j X(d)) with
// the probe's R10 and X for its depth d and radius (the transformer of
// ratio 2 R10 / Z0 seen from the line with the probe's port shorted); a
// short post is a capacitance, as Marcuvitz's capacitive post (Waveguide
// Handbook, ch. 5), and a thick one (the screws' 3 mm against a WR42's
// 4.3 mm) is beyond the thin wire.
//
// Units: frequencies in GHz, lengths in mm, impedances in ohm.
#pragma once

#include "models/fieldmodel.h"
#include "models/match.h"
#include "models/slotarray.h"

#include <complex>
#include <optional>
#include <vector>

namespace quindra {

inline constexpr double connectorImpedance = 50; // ohm, the coax's

struct LauncherScrew {
    double fromShort; // mm, its axis below the closed top end
    double diameter;  // mm
    double depth;     // mm into the guide, 0 flush
};

struct LauncherGeometry {
    double width = 0;          // a, mm
    double height = 0;         // b, mm
    double probeFromShort = 0; // mm, the probe's axis below the closed top end
    double probeLength = 0;    // mm into the guide
    double probeDiameter = 0;  // mm
    double guideLength = 0;    // mm, the bottom end closed there
    std::vector<LauncherScrew> screws;
};

// The launcher of a field model with the probe feed; none for the port feed.
std::optional<LauncherGeometry> launcherGeometry(const FieldModel &model);

// The launcher of a completed design as its template places it (the shortest
// guide, flush screws): the field model's probe feed; none when the design
// makes no such model.
std::optional<LauncherGeometry> launcherGeometry(const Design &design);

// F0 / I0: the integral of the probe's current along it over its base
// current, tan(k l / 2) / k, mm; `length` mm at `f` GHz.
double probeCurrentIntegral(double length, double f);

// R10, ohm: the probe's TE10 resistance with the guide matched both ways.
double probeModeResistance(double width, double height, double length, double f);

// X, ohm: the probe's reactance, the modes the guide does not carry and the
// TE10 wave's own read on the probe's surface (its radius `diameter` / 2).
// A second mode carried (above the next cut-off) is left out.
double probeReactance(double width, double height, double length, double diameter, double f);

// The normalised shunt admittance of a screw standing `depth` into the
// guide; 0 for a flush one.
std::complex<double> screwAdmittance(double width, double height, const LauncherScrew &screw, double f);

// Zin, ohm, with the load above the probe showing `loadReflection` at the
// probe's plane (TE10, normalised to the guide) and the short below.
std::complex<double> probeImpedanceOnLoad(const LauncherGeometry &geometry, std::complex<double> loadReflection,
                                          double f);

// The slots' reflection (arrayReflection, at the last slot's plane) carried
// down the guide to the probe's plane, through the screws.
std::complex<double> reflectionAtProbe(const SlotArray &array, const LauncherGeometry &geometry, double f);

// Zin, ohm, of the probe with the slot array above.
std::complex<double> probeImpedance(const SlotArray &array, const LauncherGeometry &geometry, double f);

// S11 at the connector: (Zin - 50) / (Zin + 50).
std::complex<double> connectorReflection(const SlotArray &array, const LauncherGeometry &geometry, double f);

// The match at the connector at `f`: |S11|, -S11 dB as the return loss, the
// VSWR.
MatchPoint connectorMatchAt(const SlotArray &array, const LauncherGeometry &geometry, double f);

// The connector's match from `from` to `to` every `step` GHz (a product of
// the count and the step), with the bands around the design frequency where
// the connector's VSWR stays at or below 2 and 1.5, searched as matchBand
// searches the slots' own.
MatchCurve connectorMatchCurve(const SlotArray &array, const LauncherGeometry &geometry, double from, double to,
                               double step);

// The connector's match at the design frequency and at its best within
// `from` .. `to` GHz (sampled every thousandth of the range, the least
// |S11| then narrowed to 1e-6 GHz).
struct ConnectorMatch {
    MatchPoint atDesign;
    MatchPoint best;
};
ConnectorMatch connectorMatch(const SlotArray &array, const LauncherGeometry &geometry, double from, double to);

} // namespace quindra

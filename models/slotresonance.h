// A longitudinal slot in the broad wall of a rectangular guide, as it
// resonates: its shunt admittance on the TE10 line from a one-term
// moment-method (Galerkin) solution of the slot's field.
//
// The slot is a thin rectangle of length 2L and width w (w << 2L), in a
// wall of no thickness, its axis x0 = a / 2 + d from the guide's side wall
// (d the offset from the centre line). Its field is taken as one mode,
// across the slot E = V(z) / w with V(z) = V0 cos(p z), p = pi / (2L): the
// equivalent magnetic current M = V(z) / w on either side of the closed
// wall. Continuity of the tangential magnetic field over the slot, tested
// with the same mode (Harrington, "Field Computation by Moment Methods",
// 1968, ch. 8; for this slot Stern and Elliott, IEEE Trans. AP-33 (1985)
// 1264, and Elliott, "Antenna Theory and Design", 1981, ch. 8), gives
//   V0 (Yi + Ye) = integral of m Hinc,
// with the two reactions of the mode (j / (omega mu) taken out of both):
// - Outside, the wall is a ground plane: 2M in free space. With the reduced
//   kernel of a strip (an equivalent radius w / 4) and R = sqrt(u² + rho²),
//     Ye = (j / pi) integral 0..2L of F(u) exp(-j k R) / R du,
//     F(u) = (k² - p²) (2L - u) cos(p u) / 2 + (k² + p²) sin(p u) / (2 p),
//   the correlation of the mode and of its derivative along the slot: by
//   duality the self-impedance of the complementary dipole with the current
//   cos(p z) (Booker), 73.1 + j 42.5 ohm at 2L = lambda / 2.
// - Inside, the guide's Neumann functions cos(m pi x / a) cos(n pi y / b)
//   (the TE modes: TM modes have no Hz along the slot):
//     Yi = j sum over m, n of (em en / (a b)) Cm² T(gamma_mn),
//     Cm = cos(m pi x0 / a) sin(m pi w / 2a) / (m pi w / 2a),
//     T(gamma) = integral -2L..2L of F(u) exp(-gamma |u|) du / (2 gamma),
//   in closed form; gamma_mn = sqrt((m pi / a)² + (n pi / b)² - k²), the
//   propagating ones j beta. The modes far from cut-off (gamma 2L > 80)
//   are summed from T's expansion in 1 / gamma, the sum over n in closed
//   form (b coth(kappa b) / kappa), the rest of m's tail as an integral.
// The TE10 wave scattered by the slot goes both ways with one amplitude (a
// shunt element): Gamma = -Kc / (Yi + Ye), Kc = pi² C1² Cz² / (beta a³ b),
// Cz = 2 p cos(beta L) / (p² - beta²). Re Yi = Kc, so the normalised shunt
// admittance y = -2 Gamma / (1 + Gamma) is
//     y = 2 Kc / (Ge + j (Be + Bi)),
// a circle on the admittance chart: at resonance (Be + Bi = 0) the
// conductance 2 Kc / Ge, Stevenson's (IEEE J. Appl. Phys. 19 (1948) 24)
// for a half-wave slot within a few per cent; off resonance the conductance
// falls and the susceptance is positive below, negative above:
//     y ~ g_r / (1 + j Q (f / fr - fr / f)),  Q = fr (dB / df) / (2 Ge).
//
// Assumptions: one mode of the slot's field (its length resonant within a
// few per cent), a thin wall, a thin slot, no other slot near it (no mutual
// coupling), the TE10 mode alone propagating.
//
// Units: lengths in mm, frequencies in GHz (c = 299.792458 mm GHz).
#pragma once

#include <complex>
#include <optional>

namespace quindra {

// A slot as the model takes it: a thin rectangle.
struct SlotShape {
    double length; // mm, 2L
    double width;  // mm, w
    double offset; // mm, d, from the centre line
};

// The parts of the solution at one frequency, without the common 1 / (j
// omega mu): `coupling` Kc, the reactions outside (`exterior`) and inside
// (`interior`), 1 / mm.
struct SlotReactions {
    double coupling;
    double fullCoupling; // Kc over sin²(pi d / a): the coupling of the same slot at d = a / 2
    std::complex<double> exterior;
    std::complex<double> interior;
};

// The slot's reactions in a guide a x b mm at frequency f GHz (above the
// TE10 cut-off), and its normalised shunt admittance.
SlotReactions slotReactions(double a, double b, double f, const SlotShape &slot);
std::complex<double> slotAdmittance(double a, double b, double f, const SlotShape &slot);

// Two slots of one `shape` and of one mode, as the moment method couples
// them (without the common 1 / (j omega mu), 1 / mm):
// - outside, on one face, `along` mm apart along the guide and `across` mm
//   apart across it: the reaction of the two in the half-space above the
//   face (by duality the mutual impedance of two dipoles, with across at
//   least the strip's equivalent radius w / 4);
// - inside, on the same broad wall `along` mm apart (at least a slot's
//   length: they do not overlap), or on opposite broad walls at one place
//   (`along` 0, `opposite`), at x1 and x2 mm from the side wall, through
//   the modes of the guide without its short: all but TE10 between slots
//   apart (the array carries TE10 between them itself), all of them
//   between the two at one place.
std::complex<double> exteriorMutual(double f, const SlotShape &shape, double along, double across);
std::complex<double> interiorMutual(double a, double b, double f, const SlotShape &shape, double along, double x1,
                                    double x2, bool opposite);

// The slot as it resonates: the frequency where its susceptance vanishes,
// GHz, its conductance there (normalised to the guide) and its Q.
struct SlotResonance {
    double frequency;
    double conductance;
    double quality;
    double fullConductance; // the conductance over sin²(pi d / a)
};

// The resonance of `slot` in a guide a x b mm, looked for from `near` GHz
// within the TE10 band (above 1.02 times the cut-off, below twice it);
// none when the susceptance does not change its sign there.
std::optional<SlotResonance> slotResonance(double a, double b, double near, const SlotShape &slot);

// The length that resonates at `f` GHz for a slot `width` wide at `offset`,
// mm; none when no length from 0.3 to 0.7 free-space wavelengths does.
std::optional<double> resonantLength(double a, double b, double f, double width, double offset);

// The rectangle the model takes for a slot of `length` and `width` with
// round ends (drilled or milled), mm: the one of the same area, l - (1 -
// pi / 4) w, the ends carrying almost no field in a resonant slot.
double roundEndedSlotLength(double length, double width);

} // namespace quindra

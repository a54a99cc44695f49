// The physics of the rectangular guide in its TE10 mode, each formula once:
// the free-space and guide wavelengths, the wavenumbers, and Stevenson's
// conductance of a longitudinal slot in the broad wall.
//
// The formulas that hold pi take it as an argument. The calculation writes
// pi as a decimal of fifteen digits (calculationPi) and its results depend
// on that value to the last digit, so it calls the ...ForTheCalculation
// wrappers; the theoretical models pass std::numbers::pi.
//
// Every operation is one double operation in the order written (the build
// forbids contraction into fused multiply-adds): the same arguments give the
// same digits wherever a formula is called.
//
// Units: frequencies in GHz, lengths in mm, wavenumbers in rad/mm.
#pragma once

namespace quindra {

// The calculation's pi: this decimal value, not the full-precision pi.
inline constexpr double calculationPi = 3.14159265358979;

// Stevenson's coefficient of a slot's conductance, 2.09 (below).
inline constexpr double stevensonCoefficient = 2.09;

// mm, at `f` GHz: c / f, with the calculation's speed of light
// (calc/cutoff: 300 mm·GHz).
double freeSpaceWavelength(double f);

// mm, the TE10 guide wavelength in a guide `a` mm wide, for a free-space
// wavelength `lambda0` mm: lambda0 / sqrt(1 - (lambda0 / (2 a))²); above the
// cut-off (lambda0 < 2 a) only, NaN beyond it.
// Pozar, Microwave Engineering, 4th ed., sec. 3.3: the TE10 propagation
// constant beta = sqrt(k² - (pi / a)²), and lambdaG = 2 pi / beta.
double guideWavelengthFor(double lambda0, double a);

// mm, the same at `f` GHz: guideWavelengthFor(freeSpaceWavelength(f), a).
double guideWavelength(double f, double a);

// rad/mm: k0 = 2 pi / lambda0, with the full-precision pi.
double freeSpaceWavenumber(double f);

// rad/mm: beta = 2 pi / lambdaG, with the full-precision pi.
double guideWavenumber(double f, double a);

// The coupling of a longitudinal broad-wall slot `x` mm off the centre line
// of a guide `a` mm wide, with its sign: sin((x pi) / a), unitless; the TE10
// mode's longitudinal magnetic field at the slot (Pozar, sec. 3.3).
double slotOffsetCoupling(double x, double a, double pi);

// Stevenson's normalised conductance of a longitudinal slot in the broad wall,
// `x` mm off the centre line, unitless (normalised to the guide's admittance):
//   g = k (a lambdaG) / (b lambda0) cos²(pi lambda0 / (2 lambdaG)) sin²(pi x / a),
// k = 2.09 for a resonant half-wave slot; lambda0 and lambdaG in mm, `a` and
// `b` the inner width and height in mm.
// A. F. Stevenson, "Theory of slots in rectangular wave-guides", J. Appl.
// Phys. 19 (1948) 24-38; as quoted by R. S. Elliott, Antenna Theory and
// Design, sec. 8.5.
//
// Its cosine factor, cos²((lambda0 pi) / (lambdaG 2)), unitless.
double stevensonWavelengthFactor(double lambda0, double lambdaG, double pi);

// g as the calculation groups it, u × (sin²((x pi) / a) × K) with
// u = stevensonWavelengthFactor and K = ((lambdaG a) / (lambda0 b)) k; u and
// K once for a whole search.
struct StevensonFactors {
    double wavelengths = 0; // u, unitless
    double guide = 0;       // K, unitless
};
StevensonFactors stevensonFactors(double lambda0, double lambdaG, double a, double b, double k, double pi);
double stevensonConductance(const StevensonFactors &factors, double x, double a, double pi);

// The same with the calculation's pi: the digits of the design's searches.
StevensonFactors stevensonFactorsForTheCalculation(double lambda0, double lambdaG, double a, double b, double k);
double stevensonConductanceForTheCalculation(const StevensonFactors &factors, double x, double a);

// g of a slot at full coupling (sin² = 1, x = a / 2) as the theoretical
// models group it, ((k (a lambdaG)) / (b lambda0)) × u: the part of g that
// depends on the frequency alone, which the models multiply by sin² slot by
// slot. The same product as stevensonFactors' u × K rounded in another
// order: the models' figures are written to fifteen digits and keep theirs.
double stevensonConductanceAtFullCoupling(double lambda0, double lambdaG, double a, double b, double k, double pi);

} // namespace quindra

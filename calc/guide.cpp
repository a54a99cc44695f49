#include "calc/guide.h"

#include "calc/cutoff.h"

#include <cmath>
#include <numbers>

namespace quindra {

namespace {

double squared(double v) { return v * v; }

} // namespace

double freeSpaceWavelength(double f) { return speedOfLight / f; }

double guideWavelengthFor(double lambda0, double a) {
    const double q = lambda0 / (a * 2);
    const double s = std::sqrt(1 - squared(q));
    return lambda0 / s;
}

double guideWavelength(double f, double a) { return guideWavelengthFor(freeSpaceWavelength(f), a); }

double freeSpaceWavenumber(double f) { return 2 * std::numbers::pi / freeSpaceWavelength(f); }

double guideWavenumber(double f, double a) { return 2 * std::numbers::pi / guideWavelength(f, a); }

double slotOffsetCoupling(double x, double a, double pi) { return std::sin((x * pi) / a); }

double stevensonWavelengthFactor(double lambda0, double lambdaG, double pi) {
    return squared(std::cos((lambda0 * pi) / (lambdaG * 2)));
}

StevensonFactors stevensonFactors(double lambda0, double lambdaG, double a, double b, double k, double pi) {
    return {stevensonWavelengthFactor(lambda0, lambdaG, pi), ((lambdaG * a) / (lambda0 * b)) * k};
}

double stevensonConductance(const StevensonFactors &factors, double x, double a, double pi) {
    return factors.wavelengths * (squared(slotOffsetCoupling(x, a, pi)) * factors.guide);
}

StevensonFactors stevensonFactorsForTheCalculation(double lambda0, double lambdaG, double a, double b, double k) {
    return stevensonFactors(lambda0, lambdaG, a, b, k, calculationPi);
}

double stevensonConductanceForTheCalculation(const StevensonFactors &factors, double x, double a) {
    return stevensonConductance(factors, x, a, calculationPi);
}

double stevensonConductanceAtFullCoupling(double lambda0, double lambdaG, double a, double b, double k, double pi) {
    return k * (a * lambdaG) / (b * lambda0) * stevensonWavelengthFactor(lambda0, lambdaG, pi);
}

} // namespace quindra

// Small sums of turns, cheaper than the library's general forms: exp(j x)
// for a small x by its Taylor series, and the product of two complex
// numbers for the finite values of these models.
#pragma once

#include <complex>

namespace quindra {

// exp(j x) by its Taylor series, as far as it matters: to x^7 where
// |x| <= 1/100 (`tiny`; the next term below 3e-21), else to x^13 for
// |x| <= 1/4 (below 1e-19). A handful of multiplications where sincos takes
// a call.
inline constexpr double tinyTurnLimit = 0.01;  // rad
inline constexpr double smallTurnLimit = 0.25; // rad
inline std::complex<double> smallTurn(double x, bool tiny) {
    const double x2 = x * x;
    if (tiny)
        return {1 + x2 * (-1.0 / 2 + x2 * (1.0 / 24 + x2 * (-1.0 / 720))),
                x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040))))};
    const double c =
        1 + x2 * (-1.0 / 2 +
                  x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320 + x2 * (-1.0 / 3628800 + x2 / 479001600)))));
    const double s =
        x * (1 + x2 * (-1.0 / 6 +
                       x2 * (1.0 / 120 +
                             x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 + x2 * (-1.0 / 39916800 + x2 / 6227020800.0))))));
    return {c, s};
}

// a b, for the finite numbers of these sums (the library's product also
// guards infinities, at a branch a product).
inline std::complex<double> times(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

} // namespace quindra

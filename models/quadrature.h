// Gauss-Legendre quadrature, 8 points on -1 .. 1 (Abramowitz and Stegun,
// "Handbook of Mathematical Functions", table 25.4): exact for polynomials
// up to degree 15. The nodes come in pairs +-x with one weight.
#pragma once

#include <array>
#include <cstddef>

namespace quindra {

inline constexpr std::array<double, 4> gaussNodes = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                                     0.9602898564975363};
inline constexpr std::array<double, 4> gaussWeights = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                       0.1012285362903763};

// Calls visit(x, w) for the 8 points of [from, to] with their weights, so
// that the sum of w f(x) is the integral of f over it.
template <typename Visit> void gaussPoints(double from, double to, Visit &&visit) {
    const double middle = (from + to) / 2, half = (to - from) / 2;
    for (std::size_t i = 0; i < gaussNodes.size(); ++i)
        for (const double side : {-1.0, 1.0})
            visit(middle + side * gaussNodes[i] * half, gaussWeights[i] * half);
}

// The same over `panels` equal panels of [from, to].
template <typename Visit> void gaussPanels(double from, double to, int panels, Visit &&visit) {
    const double width = (to - from) / panels;
    for (int p = 0; p < panels; ++p)
        gaussPoints(from + p * width, from + (p + 1) * width, visit);
}

} // namespace quindra

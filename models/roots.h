// Where a smooth function crosses zero, and where it peaks, between two
// points: Brent's methods (R. P. Brent, "Algorithms for Minimization
// without Derivatives", Prentice-Hall 1973, ch. 4 and 5; the forms of
// Forsythe, Malcolm and Moler, "Computer Methods for Mathematical
// Computations", 1977, `zeroin` and `fmin`). Each step takes the secant,
// the inverse parabola or the parabola through the last points where that
// stays safely inside the bracket, else a bisection or a golden section:
// never slower than those by more than a few steps, and on the smooth
// curves of these models a handful of evaluations where halving takes
// fifty.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace quindra {

// The point nearest the crossing of `g` between `inside` (g <= 0) and
// `outside` (g > 0), on the inside, within `tolerance` of the crossing
// (and of the point's own rounding). Where both ends lie on one side, the
// end a halving would close in on: `outside` when both are inside, else
// `inside`.
template <class G> double crossingBetween(G g, double inside, double outside, double tolerance) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    double a = inside, b = outside, fa = g(a), fb = g(b);
    if (fb <= 0)
        return outside;
    if (fa > 0)
        return inside;
    double c = a, fc = fa, d = b - a, e = d;
    for (int step = 0; step < 200; ++step) {
        // Keep the crossing between b (the latest) and c.
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2 * eps * std::abs(b) + tolerance / 2;
        const double half = (c - b) / 2;
        if (std::abs(half) <= tol || fb == 0)
            break;
        if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
            // The secant (two points) or the inverse parabola (three).
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::abs(p);
            if (2 * p < std::min(3 * half * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tol ? d : std::copysign(tol, half);
        fb = g(b);
    }
    // b and c bracket the crossing: the one inside.
    return fb <= 0 ? b : c;
}

// Where `f` is largest between `lo` and `hi`, starting from `guess`
// (within them), to `tolerance`: Brent's parabolic interpolation with
// golden sections. The peak of a smooth curve is found in a few steps; a
// curve that rises to an end returns a point within tolerance of it.
template <class F> double peakBetween(F f, double lo, double hi, double guess, double tolerance) {
    constexpr double golden = 0.3819660112501051; // (3 - sqrt 5) / 2
    double a = std::min(lo, hi), b = std::max(lo, hi);
    double x = std::clamp(guess, a, b), w = x, v = x;
    // Brent's method minimises: the peak of f is the least of -f.
    double fx = -f(x), fw = fx, fv = fx;
    double d = 0, e = 0;
    for (int step = 0; step < 200; ++step) {
        const double middle = (a + b) / 2;
        const double tol = std::sqrt(std::numeric_limits<double>::epsilon()) * std::abs(x) + tolerance / 3;
        const double tol2 = 2 * tol;
        if (std::abs(x - middle) <= tol2 - (b - a) / 2)
            break;
        bool parabola = false;
        if (std::abs(e) > tol) {
            // The parabola through x, w and v.
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::abs(q);
            const double before = e;
            e = d;
            if (std::abs(p) < std::abs(q * before / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = x < middle ? tol : -tol;
                parabola = true;
            }
        }
        if (!parabola) {
            e = x < middle ? b - x : a - x;
            d = golden * e;
        }
        const double u = std::abs(d) >= tol ? x + d : x + (d > 0 ? tol : -tol);
        const double fu = -f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return x;
}

} // namespace quindra

#include "models/slotresonance.h"

#include "models/quadrature.h"
#include "models/waves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quindra {

namespace {

using Complex = std::complex<double>;

constexpr double pi = std::numbers::pi;
constexpr Complex j{0, 1};

// Where the expansion of T in 1 / gamma takes over: gamma 2L beyond this,
// exp(-gamma 2L) is below 1e-34 and the expansion's first neglected term
// below 1e-6 of its sum.
constexpr double farFromCutOff = 80;

double squared(double v) { return v * v; }

// n / d as the textbook writes it: these numbers are finite and moderate,
// and the library's division, guarding infinities and overflow, costs many
// times more.
Complex divided(Complex n, Complex d) {
    const double norm = std::norm(d);
    return {(n.real() * d.real() + n.imag() * d.imag()) / norm, (n.imag() * d.real() - n.real() * d.imag()) / norm};
}

double sinc(double t) { return std::abs(t) < 1e-8 ? 1 - t * t / 6 : std::sin(t) / t; }

// integral 0..T of exp(-s u) du and of u exp(-s u) du, complex s, sharing
// one exponential; by their series where s T is small (the closed forms
// lose their digits there).
struct ExpMoments {
    Complex zeroth, first;
};

// `e` is exp(-s T), given: for s = gamma -+ j p over the slot's length T =
// 2L it is -exp(-gamma T), p T being pi, one exponential for both.
ExpMoments expMoments(Complex s, double T, Complex e) {
    const Complex x = s * T;
    if (std::norm(x) < 1e-4)
        return {T * (1.0 - x / 2.0 + x * x / 6.0 - x * x * x / 24.0 + x * x * x * x / 120.0),
                T * T * (0.5 - x / 3.0 + x * x / 8.0 - x * x * x / 30.0 + x * x * x * x / 144.0)};
    return {divided(1.0 - e, s), divided(1.0 - e * (1.0 + x), s * s)};
}

// exp(-(gamma -+ j p) 2L) = -exp(-gamma 2L): nothing once it is below the
// last digit.
Complex endFactor(Complex gamma, double T) {
    if (gamma.real() * T > 745)
        return 0;
    return -(gamma.imag() == 0 ? Complex(std::exp(-gamma.real() * T), 0) : std::exp(-gamma * T));
}

struct Slot {
    double a, b, k, L, p, w, x0;
};

Slot slotOf(double a, double b, double f, const SlotShape &shape) {
    const double L = shape.length / 2;
    return {a, b, 2 * pi * f / lightSpeed, L, pi / (2 * L), shape.width, a / 2 + shape.offset};
}

// The correlation of the mode along the slot, integral -2L..2L of F(u)
// exp(-gamma |u|) du / (2 gamma), closed form from the moments of
// (2L - u) cos(p u) and sin(p u) with exp(-gamma u) over 0..2L.
Complex correlation(const Slot &s, Complex gamma) {
    const double T = 2 * s.L;
    const Complex e = endFactor(gamma, T);
    const ExpMoments up = expMoments(gamma - j * s.p, T, e);
    Complex cosine, sine;
    if (gamma.imag() == 0) {
        // gamma + j p is the conjugate of gamma - j p: half the work.
        cosine = (T * up.zeroth - up.first).real();
        sine = up.zeroth.imag();
    } else {
        const ExpMoments down = expMoments(gamma + j * s.p, T, e);
        cosine = 0.5 * (T * up.zeroth - up.first + T * down.zeroth - down.first);
        sine = (up.zeroth - down.zeroth) / (2.0 * j);
    }
    const double k2 = s.k * s.k, p2 = s.p * s.p;
    return divided((k2 - p2) * cosine + (k2 + p2) * sine / s.p, 2.0 * gamma);
}

// T's expansion for large real gamma: (k² - p²) L / g² + p² / g³ - L p²
// (k² - p²) / g⁴ + p² (k² - 2 p²) / g⁵, as its four coefficients.
struct Expansion {
    double c2, c3, c4, c5;
};

Expansion expansionOf(const Slot &s) {
    const double k2 = s.k * s.k, p2 = s.p * s.p;
    return {(k2 - p2) * s.L, p2, -s.L * p2 * (k2 - p2), p2 * (k2 - 2 * p2)};
}

double coupling(const Slot &s, int m) {
    const double t = m * pi / s.a;
    return std::cos(t * s.x0) * sinc(t * s.w / 2);
}

// The reaction inside the guide, without the factor j.
Complex interiorSum(const Slot &s) {
    const double alpha = pi / s.b;
    const double k2 = s.k * s.k;
    const double enough = farFromCutOff / (2 * s.L);
    const Expansion e = expansionOf(s);
    // The modes with (m pi / a)² - k² above enough²: every n far from
    // cut-off. Below it, n up to where gamma passes enough, then the tail.
    const int firstFar = static_cast<int>(std::ceil(std::sqrt(squared(enough) + k2) * s.a / pi));
    Complex sum = 0;
    for (int m = 0; m < firstFar; ++m) {
        const double cm = coupling(s, m);
        const double weight = (m ? 2.0 : 1.0) * cm * cm / (s.a * s.b);
        const double kappa2 = squared(m * pi / s.a) - k2; // may be negative
        const int lastNear = static_cast<int>(std::ceil(std::sqrt(std::max(0.0, squared(enough) - kappa2)) / alpha));
        for (int n = 0; n <= lastNear; ++n) {
            const double g2 = kappa2 + squared(n * alpha);
            const Complex gamma = g2 >= 0 ? Complex(std::sqrt(g2), 0) : Complex(0, std::sqrt(-g2));
            sum += weight * (n ? 2.0 : 1.0) * correlation(s, gamma);
        }
        // n beyond lastNear: the midpoint rule's integral of the expansion
        // from lastNear + 1/2, gamma² = alpha² n² + kappa2.
        const double X = lastNear + 0.5;
        const double q = squared(alpha * X) + kappa2, root = std::sqrt(q);
        const double i2 = kappa2 > 0 ? (pi / 2 - std::atan(alpha * X / std::sqrt(kappa2))) / (alpha * std::sqrt(kappa2))
                          : kappa2 < 0 ? std::log((alpha * X + std::sqrt(-kappa2)) / (alpha * X - std::sqrt(-kappa2))) /
                                             (2 * alpha * std::sqrt(-kappa2))
                                       : 1 / (alpha * alpha * X);
        const double i3 = 1 / (alpha * root * (root + alpha * X));
        const double aX = alpha * X;
        const double i4 = 1 / (3 * alpha * aX * aX * aX);
        const double i5 = 1 / (4 * alpha * aX * aX * aX * aX);
        sum += weight * 2.0 * (e.c2 * i2 + e.c3 * i3 + e.c4 * i4 + e.c5 * i5);
    }
    // m from firstFar: the sum over n of the expansion in closed form,
    // sum en / (b (alpha² n² + kappa²)^(r/2)) = coth(kappa b) / kappa,
    // 2 / (pi kappa²), 1 / (2 kappa³), 4 / (3 pi kappa⁴) for r = 2 .. 5
    // (Poisson's sum: the rest is of the order exp(-2 kappa b)).
    // Summed to forty times a / w, where the slot's width has cut the
    // couplings down (sinc² ~ (2a / (m pi w))²), then the rest as an
    // integral of the mean: cos² and sin² a half each, kappa ~ m pi / a.
    // cos(m theta) and sin(m phi) by the angle-sum recurrences.
    const int last = firstFar + static_cast<int>(std::ceil(40 * s.a / s.w));
    const double theta = pi * s.x0 / s.a, phi = pi * s.w / (2 * s.a);
    const double cosTheta = std::cos(theta), sinTheta = std::sin(theta), cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    double cosM = std::cos(firstFar * theta), sinMTheta = std::sin(firstFar * theta);
    double sinM = std::sin(firstFar * phi), cosMPhi = std::cos(firstFar * phi);
    double far = 0;
    for (int m = firstFar; m <= last; ++m) {
        const double kappa2 = squared(m * pi / s.a) - k2, kappa = std::sqrt(kappa2);
        const double cm = cosM * sinM / (m * phi);
        const double level = kappa * s.b > 20 ? 1 : 1 / std::tanh(kappa * s.b);
        far += 2 * cm * cm / s.a *
               (e.c2 * level / kappa + (e.c3 * 2 / pi + (e.c4 / 2 + e.c5 * 4 / (3 * pi) / kappa) / kappa) / kappa2);
        const double nextCos = cosM * cosTheta - sinMTheta * sinTheta;
        sinMTheta = sinMTheta * cosTheta + cosM * sinTheta;
        cosM = nextCos;
        const double nextSin = sinM * cosPhi + cosMPhi * sinPhi;
        cosMPhi = cosMPhi * cosPhi - sinM * sinPhi;
        sinM = nextSin;
    }
    far += e.c2 * s.a * s.a / (std::pow(pi, 3) * s.w * s.w * squared(last + 0.5));
    return sum + far;
}

// The reaction outside, without the factor j: (1 / pi) integral 0..2L of
// F(u) exp(-j k R) / R du, with u = rho sinh t (du / R = dt: no peak).
Complex exteriorIntegral(const Slot &s) {
    const double rho = s.w / 4;
    const double k2 = s.k * s.k, p2 = s.p * s.p;
    const double top = std::asinh(2 * s.L / rho);
    Complex sum = 0;
    gaussPanels(0, top, 12, [&](double t, double weight) {
        const double u = rho * std::sinh(t), R = rho * std::cosh(t);
        const double F =
            0.5 * (k2 - p2) * (2 * s.L - u) * std::cos(s.p * u) + 0.5 * (k2 + p2) * std::sin(s.p * u) / s.p;
        sum += weight * F * std::polar(1.0, -s.k * R);
    });
    return sum / pi;
}

// integral 0..2L of F(u) exp(-gamma u) du, and of F(2L - u) exp(-gamma u)
// du: F(2L - u) = -(k² - p²) u cos(p u) / 2 + (k² + p²) sin(p u) / (2 p).
struct FMoments {
    Complex near, far;
};

FMoments fMoments(const Slot &s, Complex gamma) {
    const double T = 2 * s.L;
    const Complex e = endFactor(gamma, T);
    const ExpMoments up = expMoments(gamma - j * s.p, T, e), down = expMoments(gamma + j * s.p, T, e);
    const Complex cosine = 0.5 * (up.zeroth + down.zeroth), uCosine = 0.5 * (up.first + down.first);
    const Complex sine = (up.zeroth - down.zeroth) / (2.0 * j);
    const double k2 = s.k * s.k, p2 = s.p * s.p;
    const Complex sinePart = 0.5 * (k2 + p2) * sine / s.p;
    return {0.5 * (k2 - p2) * (T * cosine - uCosine) + sinePart, -0.5 * (k2 - p2) * uCosine + sinePart};
}

double guideBeta(const Slot &s) { return std::sqrt(s.k * s.k - squared(pi / s.a)); }

} // namespace

SlotReactions slotReactions(double a, double b, double f, const SlotShape &shape) {
    const Slot s = slotOf(a, b, f, shape);
    const double beta = guideBeta(s);
    const double cz = 2 * s.p * std::cos(beta * s.L) / (s.p * s.p - beta * beta);
    const double c1 = coupling(s, 1), full = sinc(pi * s.w / (2 * a));
    const double scale = squared(pi * cz) / (beta * a * a * a * b);
    return {scale * c1 * c1, scale * full * full, j * exteriorIntegral(s), j * interiorSum(s)};
}

std::complex<double> exteriorMutual(double f, const SlotShape &shape, double along, double across) {
    const Slot s = slotOf(1, 1, f, shape);
    const double rho = std::max(std::abs(across), shape.width / 4);
    const double k2 = s.k * s.k, p2 = s.p * s.p;
    // Far apart the integrand is a few turns of exp(-j k R) over 4L: four
    // panels; near, where R passes its least, sixteen.
    const int panels = std::abs(along) > 3 * s.L ? 4 : 16;
    Complex sum = 0;
    gaussPanels(-2 * s.L, 2 * s.L, panels, [&](double u, double weight) {
        const double au = std::abs(u);
        const double F =
            0.5 * (k2 - p2) * (2 * s.L - au) * std::cos(s.p * u) + 0.5 * (k2 + p2) * std::sin(s.p * au) / s.p;
        const double R = std::sqrt(squared(u + along) + rho * rho);
        sum += weight * F * std::polar(1.0, -s.k * R) / R;
    });
    return j * sum / (2 * pi);
}

std::complex<double> interiorMutual(double a, double b, double f, const SlotShape &shape, double along, double x1,
                                    double x2, bool opposite) {
    const Slot s = slotOf(a, b, f, shape);
    const double distance = std::abs(along), gap = distance - 2 * s.L;
    const bool overlapping = gap < 0;
    const double k2 = s.k * s.k, alpha = pi / b;
    // Side by side the modes die out as exp(-gamma gap): to 1e-15. At one
    // place on opposite walls as the slot's own sum does, alternating in n.
    const double enough = overlapping ? farFromCutOff / (2 * s.L) : 36 / std::max(gap, 0.05 * s.L);
    const int lastM = static_cast<int>(std::ceil(std::sqrt(squared(enough) + k2) * a / pi));
    const auto cm = [&](int m, double x) { return std::cos(m * pi * x / a) * sinc(m * pi * s.w / (2 * a)); };
    Complex sum = 0;
    for (int m = 0; m <= lastM; ++m) {
        const double weight = (m ? 2.0 : 1.0) * cm(m, x1) * cm(m, x2) / (a * b);
        if (weight == 0)
            continue;
        const double kappa2 = squared(m * pi / a) - k2;
        const int lastN = static_cast<int>(std::ceil(std::sqrt(std::max(0.0, squared(enough) - kappa2)) / alpha));
        Complex last = 0;
        for (int n = 0; n <= lastN; ++n) {
            if (!overlapping && m == 1 && n == 0)
                continue; // TE10 between slots apart: the array's own
            if (!overlapping && m == 0 && n == 0)
                continue; // no field outside its source
            const double g2 = kappa2 + squared(n * alpha);
            const Complex gamma = g2 >= 0 ? Complex(std::sqrt(g2), 0) : Complex(0, std::sqrt(-g2));
            Complex term;
            if (overlapping) {
                term = correlation(s, gamma);
            } else {
                const FMoments moments = fMoments(s, gamma);
                term =
                    (std::exp(-gamma * distance) * moments.near + std::exp(-gamma * gap) * moments.far) / (2.0 * gamma);
            }
            last = weight * (n ? 2.0 : 1.0) * (opposite && n % 2 ? -1.0 : 1.0) * term;
            sum += last;
        }
        // On opposite walls the terms alternate in n: half the last one is
        // the mean of the partial sums either side of the end.
        if (overlapping && opposite)
            sum -= 0.5 * last;
    }
    return j * sum;
}

std::complex<double> slotAdmittance(double a, double b, double f, const SlotShape &slot) {
    const SlotReactions r = slotReactions(a, b, f, slot);
    return 2 * r.coupling / (r.exterior + r.interior - r.coupling);
}

namespace {

double susceptance(double a, double b, double f, const SlotShape &slot) {
    const SlotReactions r = slotReactions(a, b, f, slot);
    return (r.exterior + r.interior).imag();
}

// The root of `g` between `low` and `high`, where it changes its sign:
// regula falsi with Illinois' halving, to a millionth of the interval.
template <typename G> double rootOf(G &&g, double low, double high) {
    double gLow = g(low), gHigh = g(high);
    for (int i = 0; i < 60 && high - low > 1e-9 * std::abs(high); ++i) {
        const double x = (low * gHigh - high * gLow) / (gHigh - gLow);
        const double gx = g(x);
        if ((gx < 0) == (gLow < 0)) {
            low = x;
            gLow = gx;
            gHigh /= 2;
        } else {
            high = x;
            gHigh = gx;
            gLow /= 2;
        }
    }
    return (low + high) / 2;
}

} // namespace

std::optional<SlotResonance> slotResonance(double a, double b, double near, const SlotShape &slot) {
    const double cutOff = lightSpeed / (2 * a);
    const double lowest = 1.02 * cutOff, highest = 2 * cutOff;
    const auto g = [&](double f) { return susceptance(a, b, f, slot); };
    const auto found = [&](double fr) {
        const SlotReactions r = slotReactions(a, b, fr, slot);
        const double step = fr * 1e-4;
        const double slope = (g(fr + step) - g(fr - step)) / (2 * step);
        const double ge = r.exterior.real();
        return SlotResonance{fr, 2 * r.coupling / ge, fr * slope / (2 * ge), 2 * r.fullCoupling / ge};
    };
    const double start = std::clamp(near, lowest, highest);
    // The susceptance is almost straight in f: secants from `near` and 2 %
    // below it find the root in a few steps.
    {
        double f0 = start, f1 = std::max(lowest, start * 0.98);
        double g0 = g(f0), g1 = g(f1);
        for (int i = 0; i < 12 && g1 != g0; ++i) {
            const double f2 = f1 - g1 * (f1 - f0) / (g1 - g0);
            if (!(f2 > lowest && f2 < highest))
                break;
            f0 = f1, g0 = g1;
            f1 = f2, g1 = g(f2);
            if (std::abs(f1 - f0) < 1e-9 * f1)
                return found(f1);
        }
    }
    // Else out from `near` both ways in steps of 2 % to the first change of
    // sign, and the root between.
    const bool negative = g(start) < 0;
    double low = start, high = start;
    for (int i = 0; i < 40; ++i) {
        const double down = std::max(lowest, low * 0.98), up = std::min(highest, high * 1.02);
        if (down == low && up == high)
            break;
        if (down < low) {
            if ((g(down) < 0) != negative)
                return found(rootOf(g, down, low));
            low = down;
        }
        if (up > high) {
            if ((g(up) < 0) != negative)
                return found(rootOf(g, high, up));
            high = up;
        }
    }
    return std::nullopt;
}

std::optional<double> resonantLength(double a, double b, double f, double width, double offset) {
    const double lambda = lightSpeed / f;
    const auto g = [&](double length) { return susceptance(a, b, f, {length, width, offset}); };
    const double low = 0.3 * lambda, high = 0.7 * lambda;
    if ((g(low) < 0) == (g(high) < 0))
        return std::nullopt;
    return rootOf(g, low, high);
}

double roundEndedSlotLength(double length, double width) { return length - (1 - pi / 4) * width; }

} // namespace quindra

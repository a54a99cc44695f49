#include "models/crosssection.h"

#include "models/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace quindra {

namespace {

using Complex = std::complex<double>;
constexpr double pi = std::numbers::pi;
constexpr Complex j{0, 1};

Complex hankel2(int n, double z) {
    const double order = std::abs(n);
    const Complex h{std::cyl_bessel_j(order, z), -std::cyl_neumann(order, z)};
    return n < 0 && n % 2 != 0 ? -h : h;
}

double distance(const PlanePoint &a, const PlanePoint &b) { return std::hypot(a.x - b.x, a.y - b.y); }

// exp(j k d(angle) . p): the plane wave that comes from `angle`.
Complex incident(double k, double angle, const PlanePoint &p) {
    const double radians = angle * pi / 180;
    return std::polar(1.0, k * (p.x * std::sin(radians) + p.y * std::cos(radians)));
}

// Solves the factorised system in place.
void solve(const std::vector<Complex> &lu, const std::vector<std::size_t> &pivots, std::vector<Complex> &b) {
    const std::size_t n = pivots.size();
    for (std::size_t i = 0; i < n; ++i)
        std::swap(b[i], b[pivots[i]]);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < i; ++c)
            b[i] -= lu[i * n + c] * b[c];
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t c = i + 1; c < n; ++c)
            b[i] -= lu[i * n + c] * b[c];
        b[i] /= lu[i * n + i];
    }
}

// LU with partial pivoting of the n × n matrix `a`, in place.
std::vector<std::size_t> factorise(std::vector<Complex> &a, std::size_t n) {
    std::vector<std::size_t> pivots(n);
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t best = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r * n + c]) > std::abs(a[best * n + c]))
                best = r;
        pivots[c] = best;
        if (best != c)
            for (std::size_t k = 0; k < n; ++k)
                std::swap(a[c * n + k], a[best * n + k]);
        if (std::abs(a[c * n + c]) == 0)
            throw std::runtime_error("singular cross-section system");
        for (std::size_t r = c + 1; r < n; ++r) {
            const Complex factor = a[r * n + c] / a[c * n + c];
            a[r * n + c] = factor;
            for (std::size_t k = c + 1; k < n; ++k)
                a[r * n + k] -= factor * a[c * n + k];
        }
    }
    return pivots;
}

} // namespace

Complex BoundaryField::kernel(const PlanePoint &x, const Piece &piece) const {
    // The double layer of one straight piece: zero on its own line.
    const double along = (x.x - piece.from.x) * piece.normal.x + (x.y - piece.from.y) * piece.normal.y;
    if (std::abs(along) < 1e-12 * piece.length)
        return 0;
    Complex sum = 0;
    // Pieces near x are cut smaller, down to where the 8 points integrate
    // the kernel's peak, about as wide as x's distance to the piece.
    struct Part {
        PlanePoint from, to;
        double length;
    };
    std::vector<Part> parts{{piece.from, piece.to, piece.length}};
    while (!parts.empty()) {
        const Part p = parts.back();
        parts.pop_back();
        const PlanePoint middle{(p.from.x + p.to.x) / 2, (p.from.y + p.to.y) / 2};
        if (distance(x, middle) < 2 * p.length && p.length > piece.length / 4096) {
            parts.push_back({p.from, middle, p.length / 2});
            parts.push_back({middle, p.to, p.length / 2});
            continue;
        }
        gaussPoints(-0.5, 0.5, [&](double t, double w) {
            const PlanePoint y{middle.x + t * (p.to.x - p.from.x), middle.y + t * (p.to.y - p.from.y)};
            const double r = distance(x, y);
            const double towards = (y.x - x.x) * piece.normal.x + (y.y - x.y) * piece.normal.y;
            sum += w * p.length * (j * k_ / 4.0) * hankel2(1, k_ * r) * towards / r;
        });
    }
    return sum;
}

BoundaryField::BoundaryField(const std::vector<PlanePoint> &corners, double k, const std::vector<PlanePoint> &sources,
                             const std::vector<PlanePoint> &inside)
    : sources_(sources), inside_(inside), k_(k) {
    const double wavelength = 2 * pi / k;
    const std::size_t count = corners.size();
    // Whether the outline turns sharply at corner c (more than 30 degrees):
    // there the field changes fastest.
    const auto sharp = [&](std::size_t c) {
        const PlanePoint p = corners[(c + count - 1) % count], q = corners[c], r = corners[(c + 1) % count];
        const double turn = std::atan2((q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x),
                                       (q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y));
        return std::abs(turn) > pi / 6;
    };
    for (std::size_t c = 0; c < count; ++c) {
        const PlanePoint a = corners[c], b = corners[(c + 1) % count];
        const double length = distance(a, b);
        const PlanePoint normal{(b.y - a.y) / length, -(b.x - a.x) / length};
        // Pieces a fortieth of a wavelength long, halved four times towards
        // a sharp corner.
        const int even = std::max(1, static_cast<int>(std::ceil(length / (wavelength / 40))));
        std::vector<double> cuts;
        for (int i = 0; i <= even; ++i)
            cuts.push_back(length * i / even);
        const double first = cuts[1];
        for (int h = 1; h <= 4; ++h) {
            if (sharp(c))
                cuts.push_back(first / std::pow(2.0, h));
            if (sharp((c + 1) % count))
                cuts.push_back(length - first / std::pow(2.0, h));
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double s0 = cuts[i] / length, s1 = cuts[i + 1] / length;
            const PlanePoint from{a.x + s0 * (b.x - a.x), a.y + s0 * (b.y - a.y)};
            const PlanePoint to{a.x + s1 * (b.x - a.x), a.y + s1 * (b.y - a.y)};
            pieces_.push_back({from, to, normal, cuts[i + 1] - cuts[i]});
            middles_.push_back({(from.x + to.x) / 2, (from.y + to.y) / 2});
        }
    }
    const std::size_t n = pieces_.size(), m = inside_.size();
    rows_.assign((n + m) * n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t c = 0; c < n; ++c)
            rows_[i * n + c] = -kernel(middles_[i], pieces_[c]);
        rows_[i * n + i] += 0.5;
    }
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t c = 0; c < n; ++c)
            rows_[(n + i) * n + c] = kernel(inside_[i], pieces_[c]);
    factor_.assign(n * n, 0);
    for (std::size_t r = 0; r < n + m; ++r)
        for (std::size_t a = 0; a < n; ++a) {
            const Complex left = std::conj(rows_[r * n + a]);
            for (std::size_t b = 0; b < n; ++b)
                factor_[a * n + b] += left * rows_[r * n + b];
        }
    const std::vector<std::size_t> pivots = factorise(factor_, n);
    // The field at a source is a fixed sum over the right-hand side:
    // 2 (u_inc(s) + K_s . u), u = F^-1 A^H b with F = A^H A, so
    // K_s . u = w_s . b with w_s = conj(A) y and F^T y = K_s, that is
    // y = conj(x) for F x = conj(K_s) (F is Hermitian).
    weights_.assign(sources_.size() * (n + m), 0);
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        std::vector<Complex> x(n);
        for (std::size_t c = 0; c < n; ++c)
            x[c] = std::conj(kernel(sources_[s], pieces_[c]));
        solve(factor_, pivots, x);
        for (std::size_t r = 0; r < n + m; ++r) {
            Complex w = 0;
            for (std::size_t a = 0; a < n; ++a)
                w += std::conj(x[a]) * std::conj(rows_[r * n + a]);
            weights_[s * (n + m) + r] = w;
        }
    }
    rows_.clear();
    factor_.clear();
}

std::vector<Complex> BoundaryField::at(double angle) const {
    const std::size_t n = middles_.size(), m = inside_.size();
    std::vector<Complex> b(n + m);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = incident(k_, angle, middles_[i]);
    for (std::size_t i = 0; i < m; ++i)
        b[n + i] = -incident(k_, angle, inside_[i]);
    std::vector<Complex> fields;
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        Complex scattered = 0;
        for (std::size_t r = 0; r < n + m; ++r)
            scattered += weights_[s * (n + m) + r] * b[r];
        fields.push_back(2.0 * (incident(k_, angle, sources_[s]) + scattered));
    }
    return fields;
}

Complex BoundaryField::operator()(std::size_t i, double angle) const { return at(angle)[i]; }

std::vector<PlanePoint> guideOutline(double width, double height) {
    const double w = width / 2, h = height / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

std::vector<PlanePoint> guideInterior(double width, double height) {
    // Away from the rectangle's lines of symmetry, where the inside's
    // resonances have no nodes in common, and placed as symmetrically as the
    // guide, so that the solution keeps its symmetry.
    std::vector<PlanePoint> points;
    for (const auto &[x, y] : {std::pair{0.11, 0.07}, std::pair{0.23, 0.19}})
        for (const double sx : {-1.0, 1.0})
            for (const double sy : {-1.0, 1.0})
                points.push_back({sx * x * width, sy * y * height});
    return points;
}

std::complex<double> cylinderSurfaceField(double radius, double k, double at, double angle) {
    const double ka = k * radius;
    const int terms = static_cast<int>(ka) + 40;
    Complex sum = 0;
    Complex power = 1; // j^n
    for (int n = 0; n <= terms; ++n) {
        const Complex derivative = n == 0 ? -hankel2(1, ka) : (hankel2(n - 1, ka) - hankel2(n + 1, ka)) / 2.0;
        sum += (n == 0 ? 1.0 : 2.0) * power * std::cos(n * (at - angle) * pi / 180) / derivative;
        power *= j;
    }
    return sum * (-2.0 * j / (pi * ka));
}

} // namespace quindra

#include "models/radiation.h"
#include "models/turns.h"
#include "models/waves.h"

#include "models/match.h"
#include "models/roots.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <mutex>
#include <utility>
#include <numbers>

namespace quindra {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180;

} // namespace

double direction(double angle) {
    const double rounded = std::round(angle * 1e4) / 1e4;
    return rounded == 0 ? 0 : rounded;
}

namespace {

// A width or a level as the figures give it: to a millionth, the digits the
// searches settle; beyond them only the order of the search's steps speaks.
double settled(double v) { return std::round(v * 1e6) / 1e6; }

PatternFigures settled(PatternFigures f) {
    f.halfPowerWidth = settled(f.halfPowerWidth);
    if (f.sideLobeLevel)
        f.sideLobeLevel = settled(*f.sideLobeLevel);
    if (f.sideLobeAngle)
        f.sideLobeAngle = direction(*f.sideLobeAngle);
    return f;
}

} // namespace

namespace {

// The searches' tolerances, degrees: far below the millionth of a degree
// or a dB the figures keep.
constexpr double crossingTolerance = 1e-10;
constexpr double peakTolerance = 1e-8;

// Where `f` is largest between `lo` and `hi` (f unimodal there).
template <class F> double peakOf(const F &f, double lo, double hi) {
    return peakBetween(f, lo, hi, (lo + hi) / 2, peakTolerance);
}

// Where `f` crosses `level` between `inside` (at or above it) and `outside`
// (below).
template <class F> double crossing(const F &f, double level, double inside, double outside) {
    return crossingBetween([&](double angle) { return level - f(angle); }, inside, outside, crossingTolerance);
}

struct SideLobe {
    double angle;
    double amplitude;
};

// Beyond the first sample below half power (`from`, walking by `direction`):
// down to the first null, then up to the first side lobe; none when the
// pattern only falls, or rises to the end of the range.
struct Samples {
    double from;
    double step;
    std::vector<double> v;
    double angle(std::size_t i) const { return from + static_cast<double>(i) * step; }
};

std::optional<SideLobe> firstSideLobe(const std::function<double(double)> &f, const Samples &samples, std::size_t from,
                                      int direction) {
    const std::vector<double> &v = samples.v;
    const auto angle = [&](std::size_t i) { return samples.angle(i); };
    const auto last = v.size() - 1;
    const auto next = [&](std::size_t i) { return direction > 0 ? i + 1 : i - 1; };
    const auto atEnd = [&](std::size_t i) { return direction > 0 ? i == last : i == 0; };
    std::size_t i = from;
    while (!atEnd(i) && v[next(i)] <= v[i])
        i = next(i);
    if (atEnd(i))
        return std::nullopt;
    while (!atEnd(i) && v[next(i)] >= v[i])
        i = next(i);
    if (atEnd(i))
        return std::nullopt;
    const double lo = angle(i == 0 ? 0 : i - 1), hi = angle(std::min(i + 1, last));
    const double at = peakOf(f, lo, hi);
    return SideLobe{at, f(at)};
}

} // namespace

double arrayFactor(const std::vector<double> &positions, const std::vector<double> &weights, double lambda,
                   double sinTheta) {
    std::complex<double> sum = 0;
    const double k = 2 * pi / lambda;
    for (std::size_t i = 0; i < positions.size(); ++i)
        sum += weights[i] * std::polar(1.0, k * positions[i] * sinTheta);
    return std::abs(sum);
}

PatternField::PatternField(const SlotArray &array) : PatternField(array, arrayDrive(array).slotVoltages) {}

PatternField::PatternField(const SlotArray &array, const std::vector<std::complex<double>> &excitations)
    : k0_(wavenumberAt(array.frequency)), halfLength_(k0_ * array.slotLength / 2),
      cosHalfLength_(std::cos(halfLength_)), array_(array), excitations_(excitations) {
    excitations_.resize(array.slots.size());
    radiators_.reserve(array.slots.size());
    displacements_.reserve(array.slots.size());
    places_.reserve(array.slots.size());
    turned_.reserve(array.slots.size());
    for (std::size_t i = 0; i < array.slots.size(); ++i)
        radiators_.push_back({array.slots[i].fromShort, array.slots[i].offset, excitations_[i]});
    if (radiators_.size() >= 2) {
        const double first = radiators_.front().fromShort;
        spacing_ = (radiators_.back().fromShort - first) / static_cast<double>(radiators_.size() - 1);
        for (std::size_t i = 0; i < radiators_.size(); ++i) {
            displacements_.push_back(radiators_[i].fromShort - (first + static_cast<double>(i) * spacing_));
            largestDisplacement_ = std::max(largestDisplacement_, std::abs(displacements_.back()));
            places_.push_back(radiators_[i].fromShort - first);
        }
        evenlySpaced_ = largestDisplacement_ <= 1e-12 * std::abs(spacing_);
    }
    for (const Radiator &r : radiators_)
        turned_.push_back(r.excitation);
}

const std::complex<double> *PatternField::turnedAt(double s, bool tiny) const {
    if (!evenlySpaced_)
        for (std::size_t i = 0; i < radiators_.size(); ++i)
            turned_[i] = times(radiators_[i].excitation, smallTurn(-k0_ * displacements_[i] * s, tiny));
    return turned_.data();
}

PatternField::QuickSums PatternField::quickSums(double s) const {
    const double reach = k0_ * largestDisplacement_ * std::abs(s);
    return {radiators_.size() >= 2 && reach <= smallTurnLimit, reach <= tinyTurnLimit};
}

double PatternField::axisAmplitude(double angle) const {
    const double s = std::sin(angle * degree), c = std::cos(angle * degree);
    const QuickSums quick = quickSums(s);
    if (!quick.apply)
        return (*this)(PatternPlane::axis, angle);
    if (std::abs(c) < 1e-12)
        return 0;
    // sum_n a_n exp(-j k0 (z_0 + n d + e_n) s) = exp(-j k0 z_0 s) sum_n b_n t^n
    // with t = exp(-j k0 d s) and b_n = a_n exp(-j k0 e_n s): the first factor
    // turns the phase alone, the small turns of the places e_n off the even
    // spacing by smallTurn (turnedAt), and the polynomial by Horner's rule in
    // t² for the even and the odd powers side by side (two chains of
    // products that do not wait on each other), A = E(t²) + t O(t²).
    const double turn = -k0_ * spacing_ * s, tr = std::cos(turn), ti = std::sin(turn);
    const std::complex<double> t(tr, ti), t2 = times(t, t);
    const std::complex<double> *b = turnedAt(s, quick.tiny);
    std::complex<double> even = 0, odd = 0;
    std::size_t i = radiators_.size();
    if (i % 2 == 1) {
        --i;
        even = b[i];
    }
    while (i >= 2) {
        i -= 2;
        odd = times(odd, t2) + b[i + 1];
        even = times(even, t2) + b[i];
    }
    const std::complex<double> a = even + times(t, odd);
    return std::sqrt(std::norm(a)) * std::abs((std::cos(halfLength_ * s) - cosHalfLength_) / c);
}

PatternField::Bend PatternField::axisBend(double angle) const {
    const double theta = angle * degree, s = std::sin(theta), c = std::cos(theta);
    // A(u) = sum_n b_n t^n (u = sin theta; the phase exp(-j k0 z_0 u) left
    // out, it turns A alone), B = sum_n b_n p_n t^n and C = sum_n b_n p_n² t^n
    // with p_n = z_n - z_0: dA/du = -j k0 B, d²A/du² = -k0² C.
    std::complex<double> a = 0, b = 0, cc = 0;
    const double first = radiators_.empty() ? 0 : radiators_.front().fromShort;
    if (const QuickSums quick = quickSums(s); quick.apply) {
        const double turn = -k0_ * spacing_ * s, tr = std::cos(turn), ti = std::sin(turn);
        const auto step = [&](std::complex<double> &sum, std::complex<double> add) {
            sum = {sum.real() * tr - sum.imag() * ti + add.real(), sum.real() * ti + sum.imag() * tr + add.imag()};
        };
        const std::complex<double> *turned = turnedAt(s, quick.tiny);
        for (std::size_t i = radiators_.size(); i-- > 0;) {
            const std::complex<double> e = turned[i];
            const double place = places_[i];
            step(a, e);
            step(b, e * place);
            step(cc, e * (place * place));
        }
    } else
        for (const Radiator &r : radiators_) {
            const double place = r.fromShort - first;
            const std::complex<double> e = times(r.excitation, std::polar(1.0, -k0_ * place * s));
            a += e;
            b += e * place;
            cc += e * (place * place);
        }
    // ln |A|: with P = |A|², P' = 2 k0 Im(conj(A) B), P'' = 2 k0² (|B|² - Re(conj(A) C)).
    const double p = std::norm(a);
    const double p1 = 2 * k0_ * times(std::conj(a), b).imag() / p;
    const double p2 = 2 * k0_ * k0_ * (std::norm(b) - times(std::conj(a), cc).real()) / p;
    const double arraySlope = p1 / 2 * c;
    const double arrayCurvature = ((p2 - p1 * p1) * c * c - p1 * s) / 2;
    // ln |E|, E = N / cos theta, N = cos(h sin theta) - cos h.
    const double h = halfLength_, n = std::cos(h * s) - cosHalfLength_;
    const double n1 = -h * c * std::sin(h * s) / n;
    const double n2 = (h * s * std::sin(h * s) - h * h * c * c * std::cos(h * s)) / n;
    const double slotSlope = n1 + s / c;
    const double slotCurvature = n2 - n1 * n1 + 1 / (c * c);
    return {(arraySlope + slotSlope) * degree, (arrayCurvature + slotCurvature) * degree * degree};
}

std::optional<double> axisPeakNear(const PatternField &field, double start, double within, double tolerance) {
    double at = start;
    for (int i = 0; i < 8; ++i) {
        const PatternField::Bend bend = field.axisBend(at);
        if (!(bend.curvature < 0) || !std::isfinite(bend.slope))
            return std::nullopt;
        const double step = -bend.slope / bend.curvature;
        at += step;
        if (!(std::abs(at - start) <= within))
            return std::nullopt;
        // Newton's steps square their error: the one after this would be
        // about step² / within (a peak's shape changes over its width), so
        // this step's end is within the tolerance once that is.
        if (std::abs(step) <= tolerance || step * step <= tolerance * within / 4)
            return at;
    }
    return std::nullopt;
}

double PatternField::operator()(PatternPlane plane, double angle) const {
    if (plane == PatternPlane::transverse) {
        if (!transverse_)
            transverse_ = std::make_shared<const TransverseField>(array_, excitations_);
        return (*transverse_)(angle);
    }
    const double s = std::sin(angle * degree), c = std::cos(angle * degree);
    std::complex<double> sum = 0;
    // Along the guide: +angle looks towards the top end, where z = 0.
    for (const Radiator &r : radiators_)
        sum += r.excitation * std::polar(1.0, -k0_ * r.fromShort * s);
    if (std::abs(c) < 1e-12)
        return 0;
    return std::abs(sum) * std::abs((std::cos(halfLength_ * s) - std::cos(halfLength_)) / c);
}

namespace {

// The cross-sections solved so far, by guide, wavenumber and the slots'
// places: a design's pattern, its gain and a solver's report of it share
// one solution. The last few are kept.
std::shared_ptr<const BoundaryField> crossSection(double width, double height, double k, double offset,
                                                  bool bothFaces) {
    struct Key {
        double width, height, k, offset;
        bool bothFaces;
        bool operator==(const Key &) const = default;
    };
    static std::mutex lock;
    static std::vector<std::pair<Key, std::shared_ptr<const BoundaryField>>> kept;
    const Key key{width, height, k, offset, bothFaces};
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (const auto &[k2, field] : kept)
            if (k2 == key)
                return field;
    }
    const double h = height / 2;
    std::vector<PlanePoint> places{{offset, h}, {-offset, h}};
    if (bothFaces)
        places.insert(places.end(), {{offset, -h}, {-offset, -h}});
    auto field =
        std::make_shared<const BoundaryField>(guideOutline(width, height), k, places, guideInterior(width, height));
    const std::lock_guard<std::mutex> hold(lock);
    if (kept.size() >= 8)
        kept.erase(kept.begin());
    kept.emplace_back(key, field);
    return field;
}

} // namespace

TransverseField::TransverseField(const SlotArray &array) : TransverseField(array, arrayDrive(array).slotVoltages) {}

TransverseField::TransverseField(const SlotArray &array, const std::vector<std::complex<double>> &excitations)
    : bothFaces_(array.faces == SlotFaces::both) {
    double offset = 0;
    for (std::size_t i = 0; i < array.slots.size() && i < excitations.size(); ++i) {
        const ArraySlot &slot = array.slots[i];
        offset = std::max(offset, std::abs(slot.offset));
        excitation_[slot.offset >= 0 ? 0 : 1] += excitations[i];
    }
    field_ = crossSection(array.width + 2 * array.wall, array.height + 2 * array.wall, wavenumberAt(array.frequency),
                          offset, bothFaces_);
}

std::array<std::complex<double>, 2> TransverseField::groups(double angle) const {
    const std::vector<std::complex<double>> f = field_->at(angle);
    if (bothFaces_)
        return {f[0] + f[2], f[1] + f[3]};
    return {f[0], f[1]};
}

double TransverseField::operator()(double angle) const {
    const auto g = groups(angle);
    return std::abs(excitation_[0] * g[0] + excitation_[1] * g[1]);
}

bool PatternField::inPhase() const {
    const auto first = std::find_if(radiators_.begin(), radiators_.end(),
                                    [](const Radiator &r) { return std::abs(r.excitation) > 0; });
    if (first == radiators_.end())
        return true;
    const std::complex<double> unit = std::conj(first->excitation) / std::abs(first->excitation);
    return std::all_of(radiators_.begin(), radiators_.end(), [&](const Radiator &r) {
        const std::complex<double> turned = r.excitation * unit;
        return turned.real() > 0 && std::abs(turned.imag()) <= 1e-9 * turned.real();
    });
}

double patternAmplitude(const SlotArray &array, PatternPlane plane, double angle) {
    return PatternField(array)(plane, angle);
}

PatternFigures patternFigures(const std::function<double(double)> &f, double from, double to, double step) {
    Samples samples{from, step, {}};
    const auto count = static_cast<std::size_t>(std::floor((to - from) / step + 1e-9)) + 1;
    samples.v.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        samples.v[i] = f(samples.angle(i));
    const std::vector<double> &v = samples.v;
    const std::size_t p = static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    const auto angle = [&](std::size_t i) { return samples.angle(i); };

    PatternFigures figures;
    figures.peakAngle = direction(peakOf(f, angle(p == 0 ? 0 : p - 1), angle(std::min(p + 1, count - 1))));
    const double peak = std::max(f(figures.peakAngle), v[p]);
    if (!(peak > 0))
        return settled(figures);
    const double half = peak / std::sqrt(2.0);
    std::size_t right = p, left = p;
    while (right + 1 < count && v[right] >= half)
        ++right;
    while (left > 0 && v[left] >= half)
        --left;
    const double rightEdge = v[right] >= half ? angle(right) : crossing(f, half, angle(right - 1), angle(right));
    const double leftEdge = v[left] >= half ? angle(left) : crossing(f, half, angle(left + 1), angle(left));
    figures.halfPowerWidth = rightEdge - leftEdge;

    std::optional<SideLobe> lobe;
    for (const auto &candidate : {v[right] < half ? firstSideLobe(f, samples, right, +1) : std::nullopt,
                                  v[left] < half ? firstSideLobe(f, samples, left, -1) : std::nullopt})
        if (candidate && (!lobe || candidate->amplitude > lobe->amplitude))
            lobe = candidate;
    if (lobe && lobe->amplitude > 0) {
        figures.sideLobeLevel = 20 * std::log10(lobe->amplitude / peak);
        figures.sideLobeAngle = lobe->angle;
    }
    return settled(figures);
}

PatternFigures axisFigures(const SlotArray &array) {
    // The beam is about 51 lambda0 / L wide (L the array's length), at
    // broadside; the -3 dB points lie within one width of the peak, before
    // the first null, and the first side lobe within four. Looking there
    // only keeps a batch row's figures cheap.
    const PatternField field(array);
    const auto f = [&](double angle) { return field.axisAmplitude(angle); };
    const double f0 = array.frequency;
    const double length = static_cast<double>(array.slots.size()) * guideWavelengthAt(f0, array.width) / 2;
    const double width = std::min(90.0, 51 * wavelengthAt(f0) / length);
    // A wide beam (two or three slots) reaches the ends of the plane: its
    // figures from samples across all of it, 20 to a width (the beam, its
    // nulls and lobes are all as wide), each then found between two.
    if (4 * width >= 90)
        return patternFigures(f, -90, 90, 180 / std::ceil(180 / (width / 20)));
    PatternFigures figures;
    // The beam leans off broadside by a small part of its width at most
    // (the slots' excitations are nearly in phase): its peak is looked for
    // within a tenth of a width first, and across half of one each way where
    // it is not found inside that.
    double peakAngle = peakOf(f, -width / 10, width / 10);
    if (!(std::abs(peakAngle) < width / 10 * (1 - 1e-6)))
        peakAngle = peakOf(f, -width / 2, width / 2);
    figures.peakAngle = direction(peakAngle);
    const double peak = f(figures.peakAngle);
    if (!(peak > 0))
        return settled(figures);
    const double half = peak / std::sqrt(2.0);
    const double right = crossing(f, half, figures.peakAngle, figures.peakAngle + width);
    const double left = crossing(f, half, figures.peakAngle, figures.peakAngle - width);
    figures.halfPowerWidth = right - left;
    // The side lobes: from the -3 dB points outwards, 4 looks to a width
    // (a lobe is a width wide), down to the first null and up to the first
    // lobe, four widths at most; its top then found between the last looks.
    std::optional<SideLobe> lobe;
    for (const double side : {+1.0, -1.0}) {
        const double step = side * width / 4;
        double at = side > 0 ? right : left, value = f(at);
        bool rising = false;
        for (int i = 0; i < 16; ++i) {
            const double next = f(at + step);
            if (!rising && next > value)
                rising = true;
            else if (rising && next < value) {
                const double top = peakBetween(f, at - step, at + step, at, peakTolerance);
                if (const double amplitude = f(top); !lobe || amplitude > lobe->amplitude)
                    lobe = SideLobe{top, amplitude};
                break;
            }
            at += step;
            value = next;
        }
    }
    if (lobe && lobe->amplitude > 0) {
        figures.sideLobeLevel = 20 * std::log10(lobe->amplitude / peak);
        figures.sideLobeAngle = lobe->angle;
    }
    return settled(figures);
}

RadiationPattern radiationPattern(const SlotArray &array, PatternPlane plane, double step) {
    RadiationPattern pattern;
    pattern.plane = plane;
    const PatternField field(array);
    pattern.figures = plane == PatternPlane::axis ? axisFigures(array)
                                                  : patternFigures([&](double angle) { return field(plane, angle); });
    const double first = plane == PatternPlane::axis ? -90 : -180;
    const double span = -2 * first;
    const auto count = static_cast<std::size_t>(std::floor(span / step + 1e-9)) + 1;
    std::vector<double> amplitudes(count);
    double peak = field(plane, pattern.figures.peakAngle);
    for (std::size_t i = 0; i < count; ++i) {
        amplitudes[i] = field(plane, first + static_cast<double>(i) * step);
        peak = std::max(peak, amplitudes[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        double level = peak > 0 && amplitudes[i] > 0 ? 20 * std::log10(amplitudes[i] / peak) : patternFloor;
        // Across the guide the field is the cross-section's numerical
        // solution: its levels to the millionth of a dB the figures keep,
        // never -0.
        if (plane == PatternPlane::transverse)
            level = std::round(level * 1e6) / 1e6 + 0.0;
        pattern.points.push_back({first + static_cast<double>(i) * step, std::max(level, patternFloor)});
    }
    return pattern;
}

PatternFigures sampledPatternFigures(const std::vector<double> &angles, const std::vector<double> &levels) {
    std::vector<std::pair<double, double>> samples;
    for (std::size_t i = 0; i < angles.size() && i < levels.size(); ++i)
        if (angles[i] >= -90 && angles[i] <= 90 && std::isfinite(levels[i]))
            samples.emplace_back(angles[i], std::pow(10.0, levels[i] / 20));
    std::sort(samples.begin(), samples.end());
    if (samples.size() < 2)
        return {};
    const auto field = [&](double angle) {
        const auto above = std::lower_bound(samples.begin(), samples.end(), std::make_pair(angle, -1.0));
        if (above == samples.begin())
            return above->second;
        if (above == samples.end())
            return samples.back().second;
        const auto below = above - 1;
        const double t = (angle - below->first) / (above->first - below->first);
        return below->second + t * (above->second - below->second);
    };
    return patternFigures(field, samples.front().first, samples.back().first, 0.05);
}

} // namespace quindra

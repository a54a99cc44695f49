#include "models/match.h"
#include "models/turns.h"
#include "models/waves.h"

#include "calc/cutoff.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <utility>

namespace quindra {

namespace {

using Complex = std::complex<double>;

constexpr double dipoleRadiationResistance = 73.1; // ohm, the half-wave dipole's
constexpr double freeSpaceLineImpedance = 120;     // ohm, in Zc = 120 (ln(l / rho) - 1)

// n / d for the finite, moderate numbers of these models, as the textbook
// writes it (the library's division also guards infinities and overflow,
// at many times the cost).
Complex divided(Complex n, Complex d) {
    const double norm = std::norm(d);
    return {(n.real() * d.real() + n.imag() * d.imag()) / norm, (n.imag() * d.real() - n.real() * d.imag()) / norm};
}

} // namespace

Complex withShunt(Complex gamma, Complex y) {
    const Complex denominator = 2.0 + y * (1.0 + gamma);
    if (std::norm(denominator) < 1e-300)
        return -1;
    return divided(2.0 * gamma - y * (1.0 + gamma), denominator);
}

MatchPoint matchPoint(double f, double reflection) {
    const double r = std::isfinite(reflection) ? std::clamp(reflection, 0.0, 1.0) : 1.0;
    const double returnLoss = r > 0 ? std::min(-20 * std::log10(r), maxReturnLoss) : maxReturnLoss;
    const double vswr = r < 1 ? std::min((1 + r) / (1 - r), maxVswr) : maxVswr;
    return {f, r, returnLoss, vswr};
}

namespace {

double dipoleQuality(const SlotArray &array) {
    const double rho = array.slotWidth / 4;
    const double zc = freeSpaceLineImpedance * (std::log(array.slotLength / rho) - 1);
    return std::numbers::pi * zc / (4 * dipoleRadiationResistance);
}

ArraySlotResonance solvedResonance(const SlotArray &array) {
    const SlotShape slot = modelledSlot(array);
    if (const auto r = slotResonance(array.width, array.height, array.frequency, slot))
        return {r->frequency, r->fullConductance, r->quality, true};
    const double full = stevensonConductanceAtFullCoupling(wavelengthAt(array.frequency),
                                                           guideWavelengthAt(array.frequency, array.width), array.width,
                                                           array.height, stevensonCoefficient, std::numbers::pi);
    return {array.frequency, full, dipoleQuality(array), false};
}

} // namespace

namespace {

// What is worked out once for an array's slots (they share their guide,
// frequency and cut), kept for the last few asked for: by each thread, so
// that the rows of a batch on many threads take no lock, and for all of
// them, so that a tolerance run's threads solve the slots once.
template <class Value, class Make> Value keptForTheSlots(const SlotArray &array, Make make) {
    struct Key {
        double width, height, frequency;
        SlotShape slot;
        bool operator==(const Key &o) const {
            return width == o.width && height == o.height && frequency == o.frequency && slot.length == o.slot.length &&
                   slot.width == o.slot.width && slot.offset == o.slot.offset;
        }
    };
    thread_local std::vector<std::pair<Key, Value>> mine;
    static std::mutex lock;
    static std::vector<std::pair<Key, Value>> everyones;
    const Key key{array.width, array.height, array.frequency, modelledSlot(array)};
    const auto keep = [&](std::vector<std::pair<Key, Value>> &kept, const Value &value) {
        if (kept.size() >= 16)
            kept.erase(kept.begin());
        kept.emplace_back(key, value);
    };
    for (const auto &[k, value] : mine)
        if (k == key)
            return value;
    std::optional<Value> found;
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (const auto &[k, value] : everyones)
            if (k == key)
                found = value;
    }
    if (!found) {
        found = make();
        const std::lock_guard<std::mutex> hold(lock);
        keep(everyones, *found);
    }
    keep(mine, *found);
    return *found;
}

} // namespace

ArraySlotResonance arraySlotResonance(const SlotArray &array) {
    return keptForTheSlots<ArraySlotResonance>(array, [&] { return solvedResonance(array); });
}

SlotSensitivity arraySlotSensitivity(const SlotArray &array) {
    return keptForTheSlots<SlotSensitivity>(array, [&] {
        const SlotShape slot = modelledSlot(array);
        // The slope of fr between slots cut 0.5 % shorter and longer, narrower
        // and wider, nearer the centre line and farther (where the model
        // finds no resonance for one of them, no slope).
        const auto slope = [&](auto change, double by) {
            SlotShape less = slot, more = slot;
            change(less, -by);
            change(more, by);
            const auto low = slotResonance(array.width, array.height, array.frequency, less);
            const auto high = slotResonance(array.width, array.height, array.frequency, more);
            return low && high ? (high->frequency - low->frequency) / (2 * by) : 0.0;
        };
        return SlotSensitivity{
            slope([](SlotShape &s, double d) { s.length += d; }, 0.005 * slot.length),
            slope([](SlotShape &s, double d) { s.width += d; }, 0.005 * slot.width),
            slot.offset > 0 ? slope([](SlotShape &s, double d) { s.offset += d; }, 0.005 * slot.offset) : 0.0};
    });
}

double slotQuality(const SlotArray &array) { return arraySlotResonance(array).quality; }

namespace {

constexpr int farthestNeighbour = 16; // places along the guide
constexpr double gridStep = 0.01;     // of the design frequency

// The coupling a slot sees from its neighbours, by how many places away
// they are: on its own face (outside and inside: `sameFace[d]`, d = 1 ..),
// and with both faces on the other one (inside: `otherFace[d]`, d = 0 ..;
// at its own place less the TE10 part that the line carries already).
struct NeighbourCoupling {
    std::array<Complex, farthestNeighbour + 1> sameFace{};
    std::array<Complex, farthestNeighbour + 1> otherFace{};
    std::size_t count = 0; // the neighbours counted: d = 0 .. count - 1
    bool otherFaces = false;
};

double squared(double v) { return v * v; }

// TE10's coupling of a slot at full offset, Kc / sin²(pi x / a), 1 / mm.
// Its factor of the slot's width, sin(t) / t with t = pi w / (2 a): the
// same at every frequency.
double widthFactor(const SlotArray &array, const SlotShape &slot) {
    const double t = std::numbers::pi * slot.width / (2 * array.width);
    return std::sin(t) / t;
}
double fullCoupling(const SlotArray &array, const SlotShape &slot, double f, double sinc) {
    const double pi = std::numbers::pi, a = array.width;
    const double beta = guideWavenumberAt(f, a), L = slot.length / 2, p = pi / (2 * L);
    const double cz = 2 * p * std::cos(beta * L) / (p * p - beta * beta);
    return squared(pi * sinc * cz) / (beta * a * a * a * array.height);
}
double fullCoupling(const SlotArray &array, const SlotShape &slot, double f) {
    return fullCoupling(array, slot, f, widthFactor(array, slot));
}

// The slots' coupling at the places of `array` as designed (evenly spaced,
// offsets alternating), worked out at the grid's frequencies as they are
// asked for, the outside terms with exp(j k r) taken out.
class CouplingTable {
public:
    explicit CouplingTable(const SlotArray &array) : array_(array), slot_(modelledSlot(array)) {
        const int count = static_cast<int>(array.slots.size());
        neighbours_ = std::min(count - 1, farthestNeighbour);
        for (int d = 0; d <= neighbours_; ++d) {
            const ArraySlot &first = array.slots[0], &other = array.slots[static_cast<std::size_t>(d)];
            along_.push_back(other.fromShort - first.fromShort);
            across_.push_back(std::abs(other.offset - first.offset));
            distance_.push_back(std::hypot(along_.back(), across_.back()));
        }
        // The distances as d even steps and what is left over (the slots
        // across the centre line, and rounding): exp(-j k r_d) is then the
        // d-th power of one turn times a small one.
        spacing_ = neighbours_ >= 1 ? along_[1] : 0;
        for (int d = 0; d <= neighbours_; ++d)
            leftOver_.push_back(distance_[static_cast<std::size_t>(d)] - d * spacing_);
    }

    // The coupling at `f`, between the grid's nodes on either side; the
    // last frequency's at hand (a tolerance run's trials all ask for f0).
    void at(double f, NeighbourCoupling &c) const {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!(lastFrequency_ == f)) {
            interpolated(f, last_);
            lastFrequency_ = f;
        }
        c.count = last_.count;
        c.otherFaces = last_.otherFaces;
        std::copy_n(last_.sameFace.begin(), c.count, c.sameFace.begin());
        if (c.otherFaces)
            std::copy_n(last_.otherFace.begin(), c.count, c.otherFace.begin());
    }

private:
    // With the lock held.
    void interpolated(double f, NeighbourCoupling &c) const {
        const double x = (f / array_.frequency - 1) / gridStep;
        const int below = static_cast<int>(std::floor(x));
        const double share = x - below;
        const auto [low, high] = nodes(below);
        c.count = low->count;
        c.otherFaces = low->otherFaces;
        const double k = wavenumberAt(f);
        const Complex step = std::polar(1.0, -k * spacing_);
        Complex steps = 1; // step^d
        for (std::size_t d = 0; d < c.count; ++d) {
            const double rest = -k * leftOver_[d];
            const Complex turn = std::abs(rest) <= smallTurnLimit
                                     ? times(steps, smallTurn(rest, std::abs(rest) <= tinyTurnLimit))
                                     : std::polar(1.0, -k * distance_[d]);
            c.sameFace[d] = times((1 - share) * low->sameFace[d] + share * high->sameFace[d], turn);
            steps = times(steps, step);
        }
        if (c.otherFaces)
            for (std::size_t d = 0; d < c.count; ++d)
                c.otherFace[d] = (1 - share) * low->otherFace[d] + share * high->otherFace[d];
    }

public:
    bool holds(const SlotArray &array) const {
        return array.width == array_.width && array.height == array_.height && array.frequency == array_.frequency &&
               array.slotLength == array_.slotLength && array.slotWidth == array_.slotWidth &&
               array.faces == array_.faces && array.ends == array_.ends && array.slots.size() == array_.slots.size() &&
               std::equal(array.slots.begin(), array.slots.end(), array_.slots.begin(),
                          [](const ArraySlot &p, const ArraySlot &q) {
                              return p.fromShort == q.fromShort && p.offset == q.offset;
                          });
    }

private:
    using Node = std::shared_ptr<const NeighbourCoupling>;

    // The nodes `below` and the one above it, solved when first asked for;
    // the pair asked for last is at hand (a band's search stays between two).
    // With the lock held.
    std::pair<const NeighbourCoupling *, const NeighbourCoupling *> nodes(int below) const {
        if (below != lastBelow_ || !lastLow_) {
            lastLow_ = node(below);
            lastHigh_ = node(below + 1);
            lastBelow_ = below;
        }
        return {lastLow_.get(), lastHigh_.get()};
    }

    Node node(int index) const {
        if (const auto found = nodes_.find(index); found != nodes_.end())
            return found->second;
        return nodes_
            .emplace(index, std::make_shared<const NeighbourCoupling>(solve(array_.frequency * (1 + gridStep * index))))
            .first->second;
    }

    // Whether the guide's modes but TE10 still couple two slots `along` mm
    // apart: the slowest of them dies out as exp(-gamma gap) between their
    // ends; beyond exp(-18) (1.5e-8 of what touching slots share) they are
    // left out. Above a second mode's cut-off they all reach.
    bool reaches(double along, double f) const {
        const double k = wavenumberAt(f), a = array_.width, b = array_.height;
        double slowest = std::numeric_limits<double>::infinity();
        for (const auto &[m, n] : {std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{3, 0}}) {
            const double kc = std::hypot(m * std::numbers::pi / a, n * std::numbers::pi / b);
            if (kc <= k)
                return true;
            slowest = std::min(slowest, std::sqrt(kc * kc - k * k));
        }
        return slowest * (std::abs(along) - slot_.length) < 18;
    }

    NeighbourCoupling solve(double f) const {
        NeighbourCoupling c;
        const double a = array_.width, b = array_.height;
        // Below the cut-off there is no wave to couple: the grid's node
        // under the lowest frequency asked for may lie there.
        if (!(f > modeCutOff(1, 0, a, b) * 1.0001))
            f = modeCutOff(1, 0, a, b) * 1.0001;
        const double k = wavenumberAt(f);
        const double x1 = a / 2 + array_.slots[0].offset;
        c.count = static_cast<std::size_t>(neighbours_) + 1;
        c.otherFaces = array_.faces == SlotFaces::both;
        for (int d = 1; d <= neighbours_; ++d) {
            const double along = along_[static_cast<std::size_t>(d)];
            const double x2 = a / 2 + array_.slots[static_cast<std::size_t>(d)].offset;
            const Complex unturn = std::polar(1.0, k * distance_[static_cast<std::size_t>(d)]);
            Complex y = exteriorMutual(f, slot_, along, across_[static_cast<std::size_t>(d)]) * unturn;
            if (std::abs(along) >= slot_.length && reaches(along, f))
                y += interiorMutual(a, b, f, slot_, along, x1, x2, false) * unturn;
            c.sameFace[static_cast<std::size_t>(d)] = y;
        }
        if (array_.faces == SlotFaces::both)
            for (int d = 0; d <= neighbours_; ++d) {
                const double along = along_[static_cast<std::size_t>(d)];
                const double x2 = a / 2 + array_.slots[static_cast<std::size_t>(d)].offset;
                Complex y = 0;
                if (d == 0)
                    y = interiorMutual(a, b, f, slot_, 0, x1, x2, true) -
                        fullCoupling(array_, slot_, f) *
                            squared(std::sin(std::numbers::pi * array_.slots[0].offset / a));
                else if (std::abs(along) >= slot_.length && reaches(along, f))
                    y = interiorMutual(a, b, f, slot_, along, x1, x2, true);
                c.otherFace[static_cast<std::size_t>(d)] = y;
            }
        return c;
    }

    SlotArray array_;
    SlotShape slot_;
    int neighbours_ = 0;
    std::vector<double> along_, across_, distance_;
    double spacing_ = 0;           // mm between neighbours along the guide
    std::vector<double> leftOver_; // distance_[d] - d spacing_, mm
    mutable std::mutex lock_;
    mutable std::map<int, Node> nodes_;
    mutable int lastBelow_ = 0;
    mutable Node lastLow_, lastHigh_;
    mutable double lastFrequency_ = std::numeric_limits<double>::quiet_NaN();
    mutable NeighbourCoupling last_; // at lastFrequency_
};

// The tables of the last few arrays, by each thread.
std::shared_ptr<const CouplingTable> couplingTable(const SlotArray &array) {
    thread_local std::vector<std::shared_ptr<const CouplingTable>> kept;
    for (const auto &table : kept)
        if (table->holds(array))
            return table;
    auto table = std::make_shared<const CouplingTable>(array);
    if (kept.size() >= 8)
        kept.erase(kept.begin());
    kept.push_back(table);
    return table;
}

} // namespace

MatchPoint matchAt(const SlotArray &array, double f) { return matchAt(array, array.slots, f); }

MatchPoint matchAt(const SlotArray &array, const std::vector<ArraySlot> &slots, double f) {
    return matchPoint(f, std::abs(arrayReflection(array, slots, f)));
}

namespace {

// The walk down the guide from the short, slot by slot, for the reflection
// alone or, with `drive`, the line's voltages and currents too: what does
// not change with the frequency worked out once, for the many frequencies
// of a band's search or a curve.
class LineWalk {
public:
    LineWalk(const SlotArray &array, const std::vector<ArraySlot> &slots)
        : array_(array), slots_(slots), resonance_(arraySlotResonance(array)), slot_(modelledSlot(array)) {
        // Each slot alone: 1 / y = (1 + j Q (f / fr - fr / f)) / (g s²); its
        // neighbours add g sum Y_nm / (2 Kc) to the bracket. A slot cut
        // otherwise than the array's resonates elsewhere.
        asCut_ =
            slots.size() == array.slots.size() &&
            std::equal(slots.begin(), slots.end(), array.slots.begin(), [](const ArraySlot &p, const ArraySlot &q) {
                return p.offset == q.offset && p.lengthError == 0 && p.widthError == 0;
            });
        const SlotSensitivity moves = asCut_ ? SlotSensitivity{} : arraySlotSensitivity(array);
        const double nominalOffset = array.slots.empty() ? 0 : std::abs(array.slots.front().offset);
        coupled_ =
            array.coupling == SlotCoupling::mutual && array.slots.size() > 1 && array.slots.size() == slots.size();
        if (coupled_) {
            table_ = couplingTable(array);
            widthFactor_ = widthFactor(array, slot_);
        }
        const double perPlace = slotsPerPlace(array);
        // Every slot of the array has an offset of one size: its coupling is
        // worked out once, its sign taken from the side.
        double lastSize = -1, sizeCoupling = 0;
        // A trial's offsets lie near the design's: sin(pi x / a) of the
        // design's once, each trial's turned from it by its error's short
        // series.
        const double pi = std::numbers::pi;
        const double nominalAngle = pi * nominalOffset / array.width;
        const Complex nominalTurn = asCut_ ? Complex(0, 1) : std::polar(1.0, nominalAngle);
        shunts_.reserve(slots.size());
        for (const ArraySlot &slot : slots) {
            if (const double size = std::abs(slot.offset); size != lastSize) {
                lastSize = size;
                const double error = pi * size / array.width - nominalAngle;
                sizeCoupling = !asCut_ && size != nominalOffset && std::abs(error) <= tinyTurnLimit
                                   ? times(nominalTurn, smallTurn(error, true)).imag()
                                   : slotOffsetCoupling(size, array.width, pi);
            }
            const double coupling = slot.offset < 0 ? -sizeCoupling : sizeCoupling;
            shunts_.push_back({resonance_.frequency + moves.perLength * slot.lengthError +
                                   moves.perWidth * slot.widthError +
                                   moves.perOffset * (std::abs(slot.offset) - nominalOffset),
                               coupling, perPlace * resonance_.fullConductance * coupling * coupling});
        }
    }

    Complex at(double f, ArrayDrive *drive) const;

private:
    const SlotArray &array_;
    const std::vector<ArraySlot> &slots_;
    ArraySlotResonance resonance_;
    SlotShape slot_;
    bool asCut_ = false, coupled_ = false;
    std::shared_ptr<const CouplingTable> table_;
    double widthFactor_ = 0;
    // The walk's room for the neighbours' coupling and its tails, made once
    // (a walk is taken by one thread).
    mutable NeighbourCoupling neighbours_;
    mutable std::array<Complex, farthestNeighbour + 2> tails_{};
    struct Shunt {
        double resonance;   // the slot's fr, GHz
        double coupling;    // its sin(pi x / a), with the side's sign
        double conductance; // its g s² (times the slots a place)
    };
    std::vector<Shunt> shunts_;
};

Complex LineWalk::at(double f, ArrayDrive *drive) const {
    const double beta = guideWavenumberAt(f, array_.width);
    const int count = static_cast<int>(slots_.size());
    // As cut, every slot resonates at the array's fr: one bracket for all.
    const Complex asCutAlone(1, resonance_.quality * (f / resonance_.frequency - resonance_.frequency / f));
    NeighbourCoupling &neighbours = neighbours_;
    double scale = 0;
    if (coupled_) {
        table_->at(f, neighbours);
        scale = resonance_.fullConductance / (2 * fullCoupling(array_, slot_, f, widthFactor_));
    }
    // The neighbours' sum of slot n is that of a slot with all of them,
    // less those beyond either end: with c_d = same[d] + other[d] and the
    // tails T_d = c_d + c_(d+1) + .., it is other[0] + 2 T_1 - T_(n+1) -
    // T_(count-n) (no tail past the farthest neighbour).
    std::array<Complex, farthestNeighbour + 2> &tails = tails_;
    std::size_t tailCount = 1;
    Complex everyNeighbour = 0;
    if (coupled_) {
        const std::size_t farthest = neighbours.count - 1;
        tailCount = farthest + 2;
        tails[farthest + 1] = 0;
        for (std::size_t d = farthest; d >= 1; --d)
            tails[d] =
                tails[d + 1] + neighbours.sameFace[d] + (neighbours.otherFaces ? neighbours.otherFace[d] : Complex(0));
        everyNeighbour = (neighbours.otherFaces ? neighbours.otherFace[0] : Complex(0)) + 2.0 * tails[1];
    }
    const auto tail = [&](int d) { return tails[std::min(static_cast<std::size_t>(d), tailCount - 1)]; };
    const auto bracketOf = [&](int n) {
        const double fr = shunts_[static_cast<std::size_t>(n)].resonance;
        Complex bracket = asCut_ ? asCutAlone : Complex(1, resonance_.quality * (f / fr - fr / f));
        if (coupled_)
            bracket += scale * (everyNeighbour - tail(n + 1) - tail(count - n));
        return bracket;
    };
    // The short at the top end, then down the guide slot by slot: the line's
    // voltage V and current I (towards the short, normalised to the guide),
    // V = 0 and I = 1 at the short, carried up a length d of lossless line by
    // V' = V cos(beta d) + j I sin(beta d), I' = I cos(beta d) + j V sin(beta d),
    // each slot's shunt y adding y V to I; at the input Gamma = (V - I) /
    // (V + I), the walk's one division on its path from slot to slot (Gamma
    // carried slot by slot, as withShunt, waits on one a slot).
    Complex voltage = 0, current = 1;
    double at = 0, lastStep = -1, c = 1, s = 0;
    // A trial's stretches are the design's spacing and a small error each:
    // cos and sin of the spacing once, each stretch's turned by its error's
    // short series (the design's own stretches keep their sincos).
    const bool nearSpacing = !asCut_ && array_.slots.size() >= 2;
    const double spacing = nearSpacing ? array_.slots[1].fromShort - array_.slots[0].fromShort : 0;
    const double cs = nearSpacing ? std::cos(beta * spacing) : 1, ss = nearSpacing ? std::sin(beta * spacing) : 0;
    if (drive) {
        drive->slotVoltages.clear();
        drive->slotVoltages.reserve(slots_.size());
        drive->wavePower = 0;
    }
    for (int n = 0; n < count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Evenly spaced slots share one stretch: its cos and sin worked out once.
        const double d = slots_[i].fromShort - at;
        if (d != lastStep) {
            lastStep = d;
            if (const double error = beta * (d - spacing); nearSpacing && n > 0 && std::abs(error) <= smallTurnLimit) {
                const Complex turned = times({cs, ss}, smallTurn(error, std::abs(error) <= tinyTurnLimit));
                c = turned.real();
                s = turned.imag();
            } else {
                c = std::cos(beta * d);
                s = std::sin(beta * d);
            }
        }
        at = slots_[i].fromShort;
        if (drive) // the two waves of the stretch carry (|V|² + |I|²) / 2 between them
            drive->wavePower += d * (std::norm(voltage) + std::norm(current)) / 2;
        const Shunt &shunt = shunts_[i];
        const Complex bracket = bracketOf(n);
        const Complex y = divided(shunt.conductance, bracket);
        const Complex v(c * voltage.real() - s * current.imag(), c * voltage.imag() + s * current.real());
        const Complex carried(c * current.real() - s * voltage.imag(), c * current.imag() + s * voltage.real());
        voltage = v;
        current = carried + times(y, v);
        // The slot's own voltage, by Elliott's y = Kc f V_slot / V: y V / sin(pi x / a).
        if (drive)
            drive->slotVoltages.push_back(divided(resonance_.fullConductance * shunt.coupling * voltage, bracket));
    }
    const Complex sum = voltage + current;
    const Complex gamma = std::norm(sum) < 1e-300 ? Complex(-1) : divided(voltage - current, sum);
    if (drive) {
        // Scaled to an incident wave of 1 at the input plane: a = (V + I) / 2.
        const Complex incident = sum / 2.0;
        const double power = std::norm(incident);
        const Complex perIncident = std::conj(incident) / power;
        for (Complex &v : drive->slotVoltages)
            v = times(v, perIncident);
        drive->wavePower = power > 0 ? drive->wavePower / power : 0;
        drive->reflection = gamma;
    }
    return gamma;
}

} // namespace

Complex arrayReflection(const SlotArray &array, const std::vector<ArraySlot> &slots, double f) {
    return LineWalk(array, slots).at(f, nullptr);
}

ArrayDrive arrayDrive(const SlotArray &array, const std::vector<ArraySlot> &slots, double f) {
    ArrayDrive drive;
    LineWalk(array, slots).at(f, &drive);
    return drive;
}

ArrayDrive arrayDrive(const SlotArray &array) { return arrayDrive(array, array.slots, array.frequency); }

MatchBand matchRange(const SlotArray &array) {
    const double nextMode =
        std::min(modeCutOff(2, 0, array.width, array.height), modeCutOff(0, 1, array.width, array.height));
    return {1.05 * modeCutOff(1, 0, array.width, array.height), nextMode};
}

std::optional<MatchBand> matchBand(const SlotArray &array, double limit) {
    // At or below the cut-off the guide carries nothing: no band there.
    const LineWalk walk(array, array.slots);
    return bandAround(array.frequency, modeCutOff(1, 0, array.width, array.height), limit,
                      [&](double f) { return matchPoint(f, std::abs(walk.at(f, nullptr))).vswr; });
}

std::optional<MatchBand> matchBand(const SlotArray &array, double limit, const MatchBand &range) {
    const double f0 = array.frequency;
    if (!(f0 >= range.low && f0 <= range.high))
        return std::nullopt;
    const auto band = matchBand(array, limit);
    if (!band)
        return std::nullopt;
    return MatchBand{std::max(band->low, range.low), std::min(band->high, range.high)};
}

MatchCurve matchCurve(const SlotArray &array, double from, double to, double step) {
    MatchCurve curve;
    const LineWalk walk(array, array.slots);
    for (long k = 0;; ++k) {
        const double f = from + static_cast<double>(k) * step;
        if (f > to + step * 1e-6)
            break;
        curve.points.push_back(matchPoint(f, std::abs(walk.at(f, nullptr))));
    }
    const MatchBand range{from, to};
    curve.vswr2 = matchBand(array, 2, range);
    curve.vswr15 = matchBand(array, 1.5, range);
    return curve;
}

} // namespace quindra

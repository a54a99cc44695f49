#include "models/tuning.h"

#include "models/match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quindra {

namespace {

using Complex = std::complex<double>;

// The drawn length of a slot the model takes as `modelled` mm long: the
// round ends' share added back (models/slotresonance, roundEndedSlotLength).
double drawnLength(const SlotArray &array, double modelled) {
    return array.ends == SlotEnds::round ? modelled + (1 - std::numbers::pi / 4) * array.slotWidth : modelled;
}

// The array's input admittance at f0 and its slots' spread of voltage.
CorrectedSlots described(const SlotArray &array, double length, double offset) {
    CorrectedSlots c{length, offset, {}, 1};
    const SlotArray cut = withCorrectedSlots(array, c);
    const ArrayDrive drive = arrayDrive(cut);
    c.inputAdmittance = (1.0 - drive.reflection) / (1.0 + drive.reflection);
    const auto [low, high] =
        std::minmax_element(drive.slotVoltages.begin(), drive.slotVoltages.end(),
                            [](const Complex &p, const Complex &q) { return std::abs(p) < std::abs(q); });
    if (low != drive.slotVoltages.end() && std::abs(*low) > 0)
        c.uniformity = std::abs(*high) / std::abs(*low);
    return c;
}

// Step 1: each slot alone, its length resonant at its offset and the
// offsets' resonant conductances adding up to 1.
std::optional<CorrectedSlots> alone(const SlotArray &array) {
    const double pi = std::numbers::pi, a = array.width, b = array.height, f0 = array.frequency;
    const double places = static_cast<double>(array.slots.size()) * slotsPerPlace(array);
    double offset = modelledSlot(array).offset;
    for (int step = 0; step < 100; ++step) {
        const auto length = resonantLength(a, b, f0, array.slotWidth, offset);
        if (!length)
            return std::nullopt;
        const auto resonance = slotResonance(a, b, f0, {*length, array.slotWidth, offset});
        if (!resonance || !(resonance->fullConductance > 0))
            return std::nullopt;
        const double share = 1 / (places * resonance->fullConductance); // sin²(pi x / a)
        if (!(share < 1))
            return std::nullopt;
        const double next = a / pi * std::asin(std::sqrt(share));
        if (std::abs(next - offset) <= 1e-6) {
            const auto settled = resonantLength(a, b, f0, array.slotWidth, next);
            if (!settled)
                return std::nullopt;
            return described(array, drawnLength(array, *settled), next);
        }
        offset = next;
    }
    return std::nullopt;
}

// Step 2: the length and offset where the coupled array's reflection at f0
// vanishes, by Newton's steps from `start` (the Jacobian by differences of
// a ten-thousandth of each).
std::optional<CorrectedSlots> coupled(const SlotArray &array, const CorrectedSlots &start) {
    const auto reflection = [&](double length, double offset) {
        const SlotArray cut = withCorrectedSlots(array, {length, offset, {}, 1});
        return arrayReflection(cut, cut.slots, cut.frequency);
    };
    double length = start.slotLength, offset = start.offset;
    for (int step = 0; step < 20; ++step) {
        const Complex g = reflection(length, offset);
        if (std::abs(g) <= 1e-10)
            return described(array, length, offset);
        const double dl = 1e-4 * length, dx = 1e-4 * offset;
        const Complex gl = (reflection(length + dl, offset) - g) / dl;
        const Complex gx = (reflection(length, offset + dx) - g) / dx;
        // Solve [Re gl Re gx; Im gl Im gx] [u v] = -[Re g; Im g].
        const double det = gl.real() * gx.imag() - gx.real() * gl.imag();
        if (!(std::abs(det) > 0))
            return std::nullopt;
        const double u = (-g.real() * gx.imag() + gx.real() * g.imag()) / det;
        const double v = (-gl.real() * g.imag() + gl.imag() * g.real()) / det;
        length += u;
        offset += v;
        if (!(length > 0 && offset > 0 && offset < array.width / 2))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

SlotArray withCorrectedSlots(const SlotArray &array, const CorrectedSlots &corrected) {
    SlotArray cut = array;
    cut.slotLength = corrected.slotLength;
    for (ArraySlot &slot : cut.slots)
        slot.offset = slot.offset < 0 ? -corrected.offset : corrected.offset;
    return cut;
}

std::optional<TunedSlots> tunedSlots(const SlotArray &array) {
    if (array.slots.empty())
        return std::nullopt;
    const auto first = alone(array);
    if (!first)
        return std::nullopt;
    if (array.coupling == SlotCoupling::alone || array.slots.size() == 1)
        return TunedSlots{*first, *first};
    const auto second = coupled(array, *first);
    if (!second)
        return std::nullopt;
    return TunedSlots{*first, *second};
}

} // namespace quindra

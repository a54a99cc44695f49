#include "models/slotarray.h"
#include "models/waves.h"

#include <cmath>
#include <numbers>

namespace quindra {

namespace {

constexpr double pi = std::numbers::pi;

double squared(double v) { return v * v; }

} // namespace

SlotArrayOutcome slotArray(const Design &design, SlotFaces faces) {
    using Kind = SlotArrayRefusal::Kind;
    if (!design.completed())
        return {std::nullopt, SlotArrayRefusal{.kind = Kind::notRun, .input = *design.refusal}};
    const DesignNumbers &n = design.numbers;
    const std::optional<int> count = wholeSlotCount(n);
    if (!count)
        return {std::nullopt, SlotArrayRefusal{.kind = Kind::notWholeCount, .slots = n.slots}};
    const DesignResult &r = *design.result;
    const auto placed = slotOffset(design, faces);
    if (const auto *none = std::get_if<NoSlotOffset>(&placed))
        return {std::nullopt, SlotArrayRefusal{.kind = Kind::noOffset, .noOffset = *none}};
    const double offset = std::get<double>(placed);
    SlotArray array;
    array.frequency = n.frequency;
    array.width = n.width;
    array.height = n.height;
    array.conductanceFactor = slotConductanceFactor(faces);
    array.slotLength = r.slotHeight;
    array.slotWidth = r.slotDiameter;
    array.faces = faces;
    for (int k = 0; k < *count; ++k)
        array.slots.push_back({slotAxis(r, k), k % 2 == 0 ? offset : -offset});
    return {array, std::nullopt};
}

int slotsPerPlace(const SlotArray &array) { return array.faces == SlotFaces::both ? 2 : 1; }

SlotShape modelledSlot(const SlotArray &array) {
    const double offset = array.slots.empty() ? 0 : std::abs(array.slots.front().offset);
    const double length =
        array.ends == SlotEnds::round ? roundEndedSlotLength(array.slotLength, array.slotWidth) : array.slotLength;
    return {length, array.slotWidth, offset};
}

double slotConductanceAtFrequency(const SlotArray &array, double f) {
    return stevensonConductanceAtFullCoupling(freeSpaceWavelength(f), guideWavelength(f, array.width), array.width,
                                              array.height, array.conductanceFactor, pi);
}

double slotConductance(const SlotArray &array, double f, double x) {
    return slotConductanceAtFrequency(array, f) * squared(slotOffsetCoupling(x, array.width, pi));
}

} // namespace quindra

#include "models/slotarray.h"

#include "calc/numbers.h"
#include "calc/phrase.h"

#include <cmath>
#include <numbers>

namespace quindra {

namespace {

constexpr double pi = std::numbers::pi;

double squared(double v) { return v * v; }

} // namespace

SlotArrayOutcome slotArray(const Design &design, SlotFaces faces) {
    if (!design.completed())
        return {std::nullopt, design.message};
    const DesignNumbers &n = design.numbers;
    const std::optional<int> count = wholeSlotCount(n);
    if (!count)
        return {std::nullopt,
                phrase("Diagrammi", "I diagrammi si calcolano solo per un numero intero di fessure: %1 non lo è")
                    .arg(formatNumber(n.slots, design.decimalSeparator))};
    const DesignResult &r = *design.result;
    const SlotOffsetOutcome placed = slotOffset(design, faces);
    if (!placed.offset)
        return {std::nullopt, placed.refusal};
    const double offset = *placed.offset;
    SlotArray array;
    array.frequency = n.frequency;
    array.width = n.width;
    array.height = n.height;
    array.conductanceFactor = slotConductanceFactor(slotSide(faces));
    array.slotLength = r.slotHeight;
    array.slotWidth = r.slotDiameter;
    array.faces = faces;
    for (int k = 0; k < *count; ++k)
        array.slots.push_back({slotAxis(r, k), k % 2 == 0 ? offset : -offset});
    return {array, {}};
}

double slotConductanceAtFrequency(const SlotArray &array, double f) {
    return stevensonConductanceAtFullCoupling(freeSpaceWavelength(f), guideWavelength(f, array.width), array.width,
                                              array.height, array.conductanceFactor, pi);
}

double slotConductance(const SlotArray &array, double f, double x) {
    return slotConductanceAtFrequency(array, f) * squared(slotOffsetCoupling(x, array.width, pi));
}

double slotExcitation(const SlotArray &array, double f, const ArraySlot &slot) {
    return slotOffsetCoupling(slot.offset, array.width, pi) * std::sin(guideWavenumber(f, array.width) * slot.fromShort);
}

} // namespace quindra

/*
 * Answers, from a design's numbers and result alone, which slots later steps may draw and where.
 */
#include "calc/slots.h"

#include <cmath>

namespace quindra {

std::optional<int> wholeSlotCount(const DesignNumbers &n) {
    // Negated so that NaN is refused too; the limit keeps the cast within int.
    if (!(n.slots >= 1 && n.slots <= slotLimit && n.slots == std::floor(n.slots)))
        return std::nullopt;
    return static_cast<int>(n.slots);
}

std::variant<double, NoSlotOffset> slotOffset(const Design &design, SlotFaces faces) {
    // The caller must have checked that the design completed.
    const DesignResult &r = *design.result;
    const std::optional<double> offset = faces == SlotFaces::one ? r.offsetOneSide : r.offsetTwoSides;
    if (!offset)
        return NoSlotOffset{faces, design.search(faces)};
    return *offset;
}

double slotAxis(const DesignResult &r, int k) { return r.lastSlotToTopEdge + k * r.slotSpacing; }

} // namespace quindra

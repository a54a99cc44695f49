// The slots of a completed design as every later step takes them (the
// drilling template, the models, the field solver's model): how many, where
// each lies along the guide, and the offset of the faces chosen.
#pragma once

#include "calc/design.h"

#include <optional>
#include <variant>

namespace quindra {

// The most slots a template draws, or a model computes; any list choice is far below.
inline constexpr double slotLimit = 10000;

// The slot count of a design as a whole number from 1 to slotLimit, or
// nothing for any other count (0, 2.5, 20000): only such a count is drawn
// or computed as slots.
std::optional<int> wholeSlotCount(const DesignNumbers &numbers);

// Where slot `k` (0 for the top-most) lies from the top edge, mm: a product
// of the count and the spacing, so that no error gathers down the guide.
double slotAxis(const DesignResult &result, int k);

// A design whose search for the faces chosen found no offset up to 70 mm:
// the faces and how that search ended.
struct NoSlotOffset {
    SlotFaces faces = SlotFaces::one;
    SlotSearchOutcome search{};
};

// The offset (mm) a completed design found for slots on `faces`, or the
// search that found none.
std::variant<double, NoSlotOffset> slotOffset(const Design &design, SlotFaces faces);

} // namespace quindra

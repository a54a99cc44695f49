// What the theoretical models say of a design in three numbers, for a row
// of a batch: the beam's width and first side lobe in the axis plane and the
// width of the band where the VSWR stays at or below 2.
#pragma once

#include "models/slotarray.h"

#include <optional>

namespace quindra {

struct DesignFigures {
    std::optional<double> patternWidth;   // degrees, -3 dB
    std::optional<double> sideLobe;       // dB to the peak
    std::optional<double> vswr2Bandwidth; // GHz, to the kilohertz
};

// Nothing for a design the models refuse (slotArray).
DesignFigures designFigures(const Design &design, SlotFaces faces = SlotFaces::one);

} // namespace quindra

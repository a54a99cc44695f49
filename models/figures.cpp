#include "models/figures.h"

#include "models/match.h"
#include "models/radiation.h"

#include <cmath>

namespace quindra {

DesignFigures designFigures(const Design &design, SlotFaces faces) {
    const SlotArrayOutcome outcome = slotArray(design, faces);
    if (!outcome.array)
        return {};
    const PatternFigures pattern = axisFigures(*outcome.array);
    DesignFigures figures{pattern.halfPowerWidth, pattern.sideLobeLevel, std::nullopt};
    // A difference of two frequencies near f0, each searched to far below a
    // kilohertz: given to the kilohertz, not to the sixteenth digit of f0.
    if (const auto band = matchBand(*outcome.array, 2))
        figures.vswr2Bandwidth = std::round((band->high - band->low) * 1e6) / 1e6;
    return figures;
}

} // namespace quindra

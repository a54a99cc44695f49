#include "models/figures.h"

#include "models/match.h"
#include "models/radiation.h"

namespace quindra {

DesignFigures designFigures(const Design &design, SlotFaces faces) {
    const SlotArrayOutcome outcome = slotArray(design, faces);
    if (!outcome.array)
        return {};
    const PatternFigures pattern = axisFigures(*outcome.array);
    DesignFigures figures{pattern.halfPowerWidth, pattern.sideLobeLevel, std::nullopt};
    if (const auto band = matchBand(*outcome.array, 2))
        figures.vswr2Bandwidth = band->high - band->low;
    return figures;
}

} // namespace quindra

// Whether a frequency suits the guide it is designed for: the calculation
// accepts anything above the cut-off, but a guide carries one mode only up
// to its TE20 or TE01 cut-off, and just above the TE10 cut-off its losses are
// high. The check speaks; it never changes a design.
//
// Units: frequencies in GHz, lengths in mm; the cut-offs are those of
// calc/cutoff.h, with the calculation's own 300 mm·GHz (TE10 150 / a, TE20
// 300 / a, TE01 150 / b).
#pragma once

#include <string_view>
#include <vector>

namespace quindra {

struct BandCheck {
    enum class Kind {
        multiMode,   // at or above the next mode's cut-off
        nearCutOff,  // below singleModeBandStart times the TE10 cut-off
        outsideBand, // outside the catalogue row's own band
        insideBand,  // inside it
    };
    enum class Level { warning, information };
    enum class Mode { te20, te01 };

    Kind kind;
    Level level;
    double frequency = 0;       // GHz, the design's
    double cutOff = 0;          // GHz: the next mode's (multiMode) or TE10's (nearCutOff)
    double bandStart = 0;       // GHz, singleModeBandStart × TE10 (nearCutOff)
    Mode nextMode{};            // the mode that propagates too (multiMode)
    int waveguidePosition = -1; // the catalogue row (outsideBand, insideBand)

    bool operator==(const BandCheck &) const = default;
};

// The name scripts read for a kind: "multiMode", "nearCutOff", "outsideBand", "insideBand".
std::string_view bandCheckKey(BandCheck::Kind kind);

// Below this multiple of the TE10 cut-off the guide wavelength grows fast.
inline constexpr double singleModeBandStart = 1.25;

// The checks of a design at `frequency` in a guide of inner width `a` and
// height `b`; `waveguidePosition` is the catalogue row (-1 for a typed
// guide), whose own band is checked too. Nothing for a frequency at or
// below the cut-off, which the calculation refuses itself.
std::vector<BandCheck> checkBand(double frequency, double a, double b, int waveguidePosition);

} // namespace quindra

// Whether a frequency suits the guide it is designed for: the calculation
// accepts anything above the cut-off, but a guide carries one mode only up
// to its TE20 or TE01 cut-off, and just above the TE10 cut-off its losses are
// high. The check speaks; it never changes a design.
//
// Units: frequencies in GHz, lengths in mm; the cut-offs are those of
// calc/cutoff.h, with the calculation's own 300 mm·GHz (TE10 150 / a, TE20
// 300 / a, TE01 150 / b).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quindra {

struct BandCheck {
    enum class Level { warning, information };
    std::string_view code; // "multiMode", "nearCutOff", "outsideBand", "insideBand"
    Level level;
    std::string text; // for the user, in the language chosen when the check was made
};

// Below this multiple of the TE10 cut-off the guide wavelength grows fast.
inline constexpr double singleModeBandStart = 1.25;

// The checks of a design at `frequency` in a guide of inner width `a` and
// height `b`; `waveguidePosition` is the catalogue row (-1 for a typed
// guide), whose own band is checked too. Numbers in the texts are written
// with `decimalSeparator`. Nothing for a frequency at or below the cut-off,
// which the calculation refuses itself.
std::vector<BandCheck> checkBand(double frequency, double a, double b, int waveguidePosition,
                                 char decimalSeparator = '.');

} // namespace quindra

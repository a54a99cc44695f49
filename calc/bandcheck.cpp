/*
 * Judges a frequency first against cut-offs computed from the guide's inner size, then against the
 * band of its catalogue row. Each test adds at most one entry, the cut-off warning in front, which
 * is therefore the one Design::firstWarning returns.
 */
#include "calc/bandcheck.h"

#include "calc/catalogue.h"
#include "calc/cutoff.h"

#include <cmath>

namespace quindra {

std::string_view bandCheckKey(BandCheck::Kind kind) {
    switch (kind) {
    case BandCheck::Kind::multiMode: return "multiMode";
    case BandCheck::Kind::nearCutOff: return "nearCutOff";
    case BandCheck::Kind::outsideBand: return "outsideBand";
    case BandCheck::Kind::insideBand: return "insideBand";
    }
    return {};
}

std::vector<BandCheck> checkBand(double f, double a, double b, int waveguidePosition) {
    std::vector<BandCheck> checks;
    const double te10 = te10CutOff(a), te20 = te20CutOff(a), te01 = te01CutOff(b);
    // The negated comparison also turns away a NaN frequency or width; the finite tests catch a
    // zero height.
    if (!(f > te10) || !std::isfinite(te10) || !std::isfinite(te01))
        return checks;

    // TE01 comes first only when b exceeds a / 2: a = 20, b = 12 gives 12.5 against 15 GHz. A tie
    // goes to TE20.
    const bool te01First = te01 < te20;
    const double nextMode = te01First ? te01 : te20;
    using Kind = BandCheck::Kind;
    using Level = BandCheck::Level;
    if (f >= nextMode)
        checks.push_back({.kind = Kind::multiMode,
                          .level = Level::warning,
                          .frequency = f,
                          .cutOff = nextMode,
                          .nextMode = te01First ? BandCheck::Mode::te01 : BandCheck::Mode::te20});
    else if (f < singleModeBandStart * te10)
        checks.push_back({.kind = Kind::nearCutOff,
                          .level = Level::warning,
                          .frequency = f,
                          .cutOff = te10,
                          .bandStart = singleModeBandStart * te10});

    // Independent of the test above: 8.2 GHz in WR90 lies below 1.25 × 6.562 = 8.202 GHz, yet
    // inside its row's band, whose edges count as inside.
    if (const WaveguideType *row = catalogueRow(waveguidePosition)) {
        const bool outside = f < row->bandLow || f > row->bandHigh;
        checks.push_back({.kind = outside ? Kind::outsideBand : Kind::insideBand,
                          .level = outside ? Level::warning : Level::information,
                          .frequency = f,
                          .waveguidePosition = waveguidePosition});
    }
    return checks;
}

} // namespace quindra

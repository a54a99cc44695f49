#include "calc/bandcheck.h"

#include "calc/catalogue.h"
#include "calc/cutoff.h"
#include "calc/numbers.h"

#include <cmath>

namespace quindra {

namespace {

// A frequency as the texts show it: to the MHz, never more digits.
std::string ghz(double f, char separator) { return formatNumber(std::round(f * 1000) / 1000, separator); }

} // namespace

std::vector<BandCheck> checkBand(double f, double a, double b, int waveguidePosition, char separator) {
    std::vector<BandCheck> checks;
    const double te10 = te10CutOff(a), te20 = te20CutOff(a), te01 = te01CutOff(b);
    if (!(f > te10) || !std::isfinite(te10) || !std::isfinite(te01))
        return checks;

    const bool te01First = te01 < te20;
    const double nextMode = te01First ? te01 : te20;
    if (f >= nextMode)
        checks.push_back({"multiMode", BandCheck::Level::warning,
                          "a " + ghz(f, separator) + " GHz la guida non è più monomodo: sopra " +
                              ghz(nextMode, separator) + " GHz si propaga anche il modo " +
                              (te01First ? "TE01" : "TE20") + ", e il progetto non vale più"});
    else if (f < singleModeBandStart * te10)
        checks.push_back({"nearCutOff", BandCheck::Level::warning,
                          "a " + ghz(f, separator) + " GHz la guida lavora vicino al taglio (" + ghz(te10, separator) +
                              " GHz): sotto " + ghz(singleModeBandStart * te10, separator) +
                              " GHz la lunghezza d'onda in guida cresce rapidamente e le perdite sono alte"});

    if (waveguidePosition >= 0 && waveguidePosition < static_cast<int>(waveguideCatalogue.size())) {
        const WaveguideType &row = waveguideCatalogue[static_cast<std::size_t>(waveguidePosition)];
        const std::string name(row.name());
        const std::string band = formatNumber(row.bandLow, separator) + " - " + formatNumber(row.bandHigh, separator);
        if (f < row.bandLow || f > row.bandHigh)
            checks.push_back(
                {"outsideBand", BandCheck::Level::warning,
                 ghz(f, separator) + " GHz è fuori dalla banda della guida " + name + " (" + band + " GHz)"});
        else
            checks.push_back({"insideBand", BandCheck::Level::information,
                              ghz(f, separator) + " GHz è nella banda della guida " + name + " (" + band + " GHz)"});
    }
    return checks;
}

} // namespace quindra

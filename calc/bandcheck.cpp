#include "calc/bandcheck.h"

#include "calc/catalogue.h"
#include "calc/cutoff.h"
#include "calc/numbers.h"
#include "calc/phrase.h"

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
                          phrase("Progetto", "a %1 GHz la guida non è più monomodo: sopra %2 GHz si propaga anche "
                                             "il modo %3, e il progetto non vale più")
                              .arg(ghz(f, separator))
                              .arg(ghz(nextMode, separator))
                              .arg(te01First ? "TE01" : "TE20")});
    else if (f < singleModeBandStart * te10)
        checks.push_back({"nearCutOff", BandCheck::Level::warning,
                          phrase("Progetto", "a %1 GHz la guida lavora vicino al taglio (%2 GHz): sotto %3 GHz la "
                                             "lunghezza d'onda in guida cresce rapidamente e le perdite sono alte")
                              .arg(ghz(f, separator))
                              .arg(ghz(te10, separator))
                              .arg(ghz(singleModeBandStart * te10, separator))});

    if (const WaveguideType *row = catalogueRow(waveguidePosition)) {
        const std::string name(row->name());
        const std::string band = formatNumber(row->bandLow, separator) + " - " + formatNumber(row->bandHigh, separator);
        if (f < row->bandLow || f > row->bandHigh)
            checks.push_back({"outsideBand", BandCheck::Level::warning,
                              phrase("Progetto", "%1 GHz è fuori dalla banda della guida %2 (%3 GHz)")
                                  .arg(ghz(f, separator))
                                  .arg(name)
                                  .arg(band)});
        else
            checks.push_back({"insideBand", BandCheck::Level::information,
                              phrase("Progetto", "%1 GHz è nella banda della guida %2 (%3 GHz)")
                                  .arg(ghz(f, separator))
                                  .arg(name)
                                  .arg(band)});
    }
    return checks;
}

} // namespace quindra

/*
 * Turns the results of a calculation into sentences for the user: refused inputs, slot searches
 * that failed and checks of the frequency band. Each function picks a phrase by the kind of result
 * and fills its numbered places in order, so the order of the arg calls must match the phrase.
 * Nothing is calculated here beyond rounding. Functions returning an optional use an empty one for
 * "nothing to say".
 */
#include "wording/designwords.h"

#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "wording/phrase.h"

#include <cmath>

namespace quindra {

namespace {

// A frequency as the checks show it: to the MHz, never more digits.
std::string ghz(double f, char separator) { return formatNumber(std::round(f * 1000) / 1000, separator); }

} // namespace

// Only the cut-off refusal carries a number, and so only it uses the separator.
std::string inputRefusalText(const InputRefusal &refusal, char separator) {
    switch (refusal.kind) {
    case InputRefusal::Kind::frequency: return phrase("Progetto", "Dati Errati o Mancanti per il campo Frequenza");
    case InputRefusal::Kind::width: return phrase("Progetto", "Dati Errati o Mancanti per il campo Larghezza Guida");
    case InputRefusal::Kind::height: return phrase("Progetto", "Dati Errati o Mancanti per il campo Altezza Guida");
    case InputRefusal::Kind::slots: return phrase("Progetto", "Dati Errati o Mancanti per il campo N° Fessure");
    case InputRefusal::Kind::cutOff:
        return phrase("Progetto", "Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di "
                                  "taglio della Guida (%1 GHz)")
            .arg(formatNumber(refusal.cutOff, separator));
    // Leaves the switch for the general sentence after it, which also answers a value outside the
    // listed kinds.
    case InputRefusal::Kind::outOfRange: break;
    }
    return phrase("Progetto", "Dati Errati - I dati inseriti portano a valori fuori dai limiti di calcolo");
}

// The faces choose only the wording. Both phrases take the conductance found first and the target
// second, so one pair of arg calls serves both.
std::string slotSearchNotice(SlotFaces faces, const SlotSearchOutcome &outcome) {
    return (faces == SlotFaces::one
                ? phrase("Progetto", "Dati Errati Fessure da un solo lato - Calcolato %1 Impostato %2")
                : phrase("Progetto", "Dati Errati Fessure su due lati - Calcolato %1 Impostato %2"))
        .arg(formatNumberForMessage(outcome.conductance))
        .arg(formatNumberForMessage(outcome.target));
}

// Gives one notice for each failed search, in the order the design lists them, and an empty list
// when none failed.
std::vector<std::string> searchNotices(const Design &design) {
    std::vector<std::string> notices;
    for (SlotFaces faces : design.failedSearches())
        notices.push_back(slotSearchNotice(faces, design.search(faces)));
    return notices;
}

std::optional<std::string> designRefusalText(const Design &design, char separator) {
    if (!design.refusal)
        return std::nullopt;
    return inputRefusalText(*design.refusal, separator);
}

// Frequencies go through ghz, so 9.37549 is rounded to 9.375, while the catalogue's band limits
// are formatted unrounded. A check inside the band has a sentence too; choosing whether to show it
// is up to the caller.
std::string bandCheckText(const BandCheck &check, char separator) {
    switch (check.kind) {
    case BandCheck::Kind::multiMode:
        return phrase("Progetto", "a %1 GHz la guida non è più monomodo: sopra %2 GHz si propaga anche "
                                  "il modo %3, e il progetto non vale più")
            .arg(ghz(check.frequency, separator))
            .arg(ghz(check.cutOff, separator))
            .arg(check.nextMode == BandCheck::Mode::te01 ? "TE01" : "TE20");
    case BandCheck::Kind::nearCutOff:
        return phrase("Progetto", "a %1 GHz la guida lavora vicino al taglio (%2 GHz): sotto %3 GHz la "
                                  "lunghezza d'onda in guida cresce rapidamente e le perdite sono alte")
            .arg(ghz(check.frequency, separator))
            .arg(ghz(check.cutOff, separator))
            .arg(ghz(check.bandStart, separator));
    // These two kinds share the code below, as both name the guide and its band.
    case BandCheck::Kind::outsideBand:
    case BandCheck::Kind::insideBand: break;
    }
    // The position may have no row in the catalogue. Name and band are then empty and the sentence
    // is still formed, instead of following a null pointer.
    const WaveguideType *row = catalogueRow(check.waveguidePosition);
    const std::string name = row ? std::string(row->name()) : std::string();
    const std::string band =
        row ? formatNumber(row->bandLow, separator) + " - " + formatNumber(row->bandHigh, separator) : std::string();
    return (check.kind == BandCheck::Kind::outsideBand
                ? phrase("Progetto", "%1 GHz è fuori dalla banda della guida %2 (%3 GHz)")
                : phrase("Progetto", "%1 GHz è nella banda della guida %2 (%3 GHz)"))
        .arg(ghz(check.frequency, separator))
        .arg(name)
        .arg(band);
}

// Gives at most one sentence, for the warning the design puts first.
std::optional<std::string> firstWarningText(const Design &design, char separator) {
    if (const BandCheck *warning = design.firstWarning())
        return bandCheckText(*warning, separator);
    return std::nullopt;
}

} // namespace quindra

namespace quindra {

// The 70 mm and the 50 ohm are part of the phrase and are not read from `none`, so they do not
// follow a change of the search by themselves. The whole search notice goes in at the end, with
// the values found and wanted.
std::string noSlotOffsetText(const NoSlotOffset &none) {
    return phrase("Dima", "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: %1")
        .arg(slotSearchNotice(none.faces, none.search));
}

} // namespace quindra

/*
 * Words what the models report: refusals, tolerance results, a simulation's feed and suspicions,
 * the time left and corrected slots. Each function picks a phrase by the kind of its argument and
 * fills in the numbers, rounding some of them first. Refusals form a chain: fieldModelRefusalText
 * passes a slot array's refusal to slotArrayRefusalText and a template's to templateRefusalText,
 * and input refusals and missing offsets get the words used for the design itself.
 */
#include "wording/modelwords.h"

#include "calc/numbers.h"
#include "wording/designwords.h"
#include "wording/phrase.h"
#include "wording/templatewords.h"

#include <algorithm>
#include <cmath>

namespace quindra {

// Each kind has its own member to read: input for notRun, slots for notWholeCount, noOffset for
// the last.
std::string slotArrayRefusalText(const SlotArrayRefusal &r, char separator) {
    switch (r.kind) {
    case SlotArrayRefusal::Kind::notRun: return inputRefusalText(r.input, separator);
    case SlotArrayRefusal::Kind::notWholeCount:
        return phrase("Diagrammi", "I diagrammi si calcolano solo per un numero intero di fessure: %1 non lo è")
            .arg(formatNumber(r.slots, separator));
    case SlotArrayRefusal::Kind::noOffset: break;
    }
    return noSlotOffsetText(r.noOffset);
}

// The refusal is a variant, tried one alternative at a time. What is left must be a
// ScrewDepthRefusal, since std::get throws for any other; its height is the limit the text quotes.
std::string fieldModelRefusalText(const FieldModelRefusal &refusal, char separator) {
    if (const auto *slots = std::get_if<SlotArrayRefusal>(&refusal))
        return slotArrayRefusalText(*slots, separator);
    if (const auto *drawn = std::get_if<TemplateRefusal>(&refusal))
        return templateRefusalText(*drawn, separator);
    return phrase("Simulazione", "La profondità delle viti di taratura deve essere un "
                                 "numero da 0 a meno dell'altezza della guida (%1 mm)")
        .arg(formatNumber(std::get<ScrewDepthRefusal>(refusal).height, separator));
}

std::string toleranceSummary(const ToleranceRun &run, char separator) {
    // Rounded before the subtraction below, so that the three numbers in the sentence agree with
    // each other.
    const double nominal = std::round(run.nominal.vswr * 100) / 100;
    const double shown = vswr95Shown(run);
    // Rounded again because subtracting two decimals leaves a binary residue: 1.62 - 1.47 is not
    // exactly 0.15. A nominal 1.474 shown as 1.47 beside 1.62 thus reads "+0.15", not +0.146.
    const double added = std::round((shown - nominal) * 100) / 100;
    // The plus is written by hand, as formatNumber is relied on only for a minus; no change reads
    // "+0", with a negative zero made plain first. The % of "95%" has no digit after it, so it is
    // not taken for a place.
    return phrase("Diagrammi", "il progetto ha ROS %1 alla frequenza di progetto; con ±%2 mm (posizioni), ±%3 mm "
                               "(lunghezze), ±%4 mm (larghezze) il ROS resta sotto %5 nel 95% dei casi (%6)")
        .arg(formatNumber(nominal, separator))
        .arg(formatNumber(run.spread, separator))
        .arg(formatNumber(run.lengthSpread, separator))
        .arg(formatNumber(run.widthSpread, separator))
        .arg(formatNumber(shown, separator))
        .arg((added < 0 ? "" : "+") + formatNumber(added == 0 ? 0.0 : added, separator));
}

std::string systematicErrorName(const ToleranceRun &run, SystematicError error, char separator) {
    const std::string cut = formatNumber(run.cutterError, separator);
    // The template's scale error is held as a fraction and said as a percentage: 0.005 would read
    // 0.5%.
    const std::string scale = formatNumber(templateScaleError * 100, separator);
    switch (error) {
    case SystematicError::cutLong: return phrase("Tolleranze", "fessure tutte %1 mm più lunghe").arg(cut);
    case SystematicError::cutShort: return phrase("Tolleranze", "fessure tutte %1 mm più corte").arg(cut);
    case SystematicError::printedLarge: return phrase("Tolleranze", "dima stampata %1% più grande").arg(scale);
    case SystematicError::printedSmall: break;
    }
    return phrase("Tolleranze", "dima stampata %1% più piccola").arg(scale);
}

std::string feedDescription(const SimulationResults &r, char separator) {
    // The guide's length is given to the tenth of a millimetre, 416.28 as 416.3, and only for the
    // probe; any other feed is called a port.
    return r.feed == FieldFeed::probe ? phrase("Simulazione", "sonda coassiale in %1 mm di guida chiusa")
                                            .arg(formatNumber(std::round(r.guideLength * 10) / 10, separator))
                                            .str()
                                      : phrase("Simulazione", "porta TE10 nella guida").str();
}

// The separator is fixed to a point here, so the caller gives none. The engine's warning is quoted
// untranslated inside a translated sentence, and energyUnknown has no number to show.
std::string suspicionText(const Suspicion &s) {
    const std::string value = formatNumber(s.value, '.');
    switch (s.kind) {
    case Suspicion::Kind::powerBalance:
        return phrase("Simulazione", "la potenza irradiata è %1 volte quella accettata (fuori da 0.95 - 1.05)")
            .arg(value);
    case Suspicion::Kind::beamOffBroadside:
        return phrase("Simulazione", "il fascio punta a %1° dalla normale (oltre 10°)").arg(value);
    case Suspicion::Kind::noBeam:
        return phrase("Simulazione", "la direttività, %1 dBi, è sotto i %2 dBi di una schiera di queste fessure: il "
                                     "fascio non si è formato (manca una parete o il corto nel modello?)")
            .arg(value)
            .arg(formatNumber(s.limit, '.'));
    case Suspicion::Kind::backWallLeaks:
        return phrase("Simulazione", "dietro la guida il campo è solo %1 dB sotto quello davanti: la parete di fondo "
                                     "lascia passare il campo (manca nel modello?)")
            .arg(value);
    case Suspicion::Kind::engineWarning: return phrase("Simulazione", "il simulatore ha avvertito: %1").arg(s.warning);
    case Suspicion::Kind::energyStopped:
        return phrase("Simulazione", "l'energia del campo si è fermata a %1 dB, senza scendere a -40 dB").arg(value);
    case Suspicion::Kind::energyUnknown: break;
    }
    return phrase("Simulazione", "la simulazione non ha detto a che energia si è fermata");
}

// Gives the time in steps of ten seconds: rounded up under a minute, rounded down above it.
std::string timeLeftText(double seconds) {
    const long whole = std::lround(seconds);
    // 41 s reads "circa 50 s" and 55 s reads "circa 60 s". Zero or a negative estimate would give
    // 0 or less, so the floor of 1 makes it "circa 1 s".
    if (whole < 60)
        return phrase("Simulazione", "circa %1 s").arg(std::max(1L, (whole + 9) / 10 * 10));
    // The remainder loses its last digit: 135 s is 2 min and 15 s, said as 2 min 10 s. At 125 s
    // the remainder becomes 0 and the seconds are left out.
    const long minutes = whole / 60, rest = whole % 60 / 10 * 10;
    return rest ? phrase("Simulazione", "circa %1 min %2 s").arg(minutes).arg(rest).str()
                : phrase("Simulazione", "circa %1 min").arg(minutes).str();
}

std::string correctedSlotsText(const CorrectedSlots &c, const SlotArray &program, char separator) {
    // To the micrometre, as the template gives a length.
    const auto mm = [&](double v) { return formatNumber(std::round(v * 1e4) / 1e4, separator); };
    // The program's offset is read from its first slot and stands for them all. Its sign is
    // dropped because the text gives a distance, and an array without slots shows 0.
    return phrase("Modelli", "Fessure corrette dal modello: lunghezza %1 mm, distanza dall'asse %2 mm (del "
                             "programma %3 mm, %4 mm)")
        .arg(mm(c.slotLength))
        .arg(mm(c.offset))
        .arg(mm(program.slotLength))
        .arg(mm(program.slots.empty() ? 0 : std::abs(program.slots.front().offset)))
        .str();
}

std::string noCorrectedSlotsText() {
    return phrase("Modelli", "Il modello non trova fessure corrette per questo progetto: nessuna lunghezza "
                             "risuona alla frequenza di progetto, o la distanza dall'asse che la adatterebbe "
                             "esce dalla guida");
}

} // namespace quindra

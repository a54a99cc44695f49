/*
 * Turns a measurement's reading into the sentences a builder follows. measuredDiagnosis branches
 * on the verdict: most verdicts end in at most one sentence, while the launcher verdict goes past
 * the switch and adds the model's view of the probe and one line for each piece of advice, worded
 * by adviceText. Quantities pass through rounded before they enter a phrase. measuredVerdictKey is
 * separate and gives fixed names that are not translated.
 */
#include "wording/measuredwords.h"

#include "calc/numbers.h"
#include "wording/phrase.h"

#include <cmath>

namespace quindra {

namespace {

// Rounds by scaling: 1.4762 with 2 decimals becomes 147.62, then 148, then 1.48. Halves go away
// from zero, as std::round does.
std::string rounded(double v, int decimals, char separator) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(v * scale) / scale;
    // A small negative such as -0.003 rounds to -0.0, which equals 0 and is replaced by plain 0.0,
    // so no minus sign can stand before a zero.
    return formatNumber(r == 0 ? 0.0 : r, separator);
}

// Words one step of advice with the VSWR the model reaches by it. The sign of the change picks the
// sentence for the probe, so the number in the text is a plain length; a screw's change is written
// as it comes, as the depth that enters the guide.
std::string adviceText(const LauncherAdvice &a, double f0, char separator) {
    const std::string vswr = rounded(a.reached.vswr, 2, separator);
    const std::string at = rounded(f0, 4, separator);
    if (a.kind == LauncherAdvice::Kind::screw)
        return phrase("Misura", "Avvitare la vite %1 finché entra %2 mm nella guida (l'altra a filo): il modello dà "
                                "ROS %3 a %4 GHz.")
            .arg(std::to_string(a.screw))
            .arg(rounded(a.change, 2, separator))
            .arg(vswr)
            .arg(at)
            .str();
    if (a.change > 0)
        return phrase("Misura", "Allungare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.")
            .arg(rounded(a.change, 2, separator))
            .arg(vswr)
            .arg(at)
            .str();
    // Reached with a change of zero or less; the minus turns -0.35 into "0.35 mm" beside the verb
    // for shortening.
    return phrase("Misura", "Accorciare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.")
        .arg(rounded(-a.change, 2, separator))
        .arg(vswr)
        .arg(at)
        .str();
}

} // namespace

// Returns the sentences in reading order. The vector is empty in one case: slots cut as designed
// with no measured value at the design frequency.
std::vector<std::string> measuredDiagnosis(const MeasuredReading &r, const LauncherGeometry &launcher, char separator) {
    std::vector<std::string> lines;
    // slotCut is a signed fraction of the slot's length, and the verdict already says which way it
    // goes. With -0.02 and slots of 14.5 mm, the texts say 0.29 mm and 2%, and 0.145 mm for each
    // end.
    const double mm = std::abs(r.slotCut) * r.slotLength;
    const std::string share = rounded(std::abs(r.slotCut) * 100, 2, separator);
    const std::string length = rounded(r.slotLength, 3, separator);
    // Says what the cut was compared with: the project's own openEMS run when solverFit holds,
    // otherwise the theoretical model.
    const std::string against = r.solverFit ? phrase("Misura", "rispetto alla simulazione openEMS del progetto").str()
                                            : phrase("Misura", "secondo il modello teorico").str();
    switch (r.verdict) {
    case MeasuredVerdict::notNear:
        lines.push_back(phrase("Misura", "La misura non ha punti entro il 5% della frequenza di progetto: nessuna "
                                         "diagnosi.")
                            .str());
        return lines;
    case MeasuredVerdict::slotsShort:
        // The correction is split over both ends so that the slot's centre stays where it was. It
        // is halved before rounding, not taken from the rounded total.
        lines.push_back(phrase("Misura", "Le fessure risultano corte di circa %1 mm (%2% dei loro %3 mm, %4): "
                                         "risuonano più in alto del progetto. Allungarle di %5 mm a ogni estremità, "
                                         "con la lima, poi misurare di nuovo.")
                            .arg(rounded(mm, 3, separator))
                            .arg(share)
                            .arg(length)
                            .arg(against)
                            .arg(rounded(mm / 2, 3, separator))
                            .str());
        return lines;
    case MeasuredVerdict::slotsLong:
        // The last value is the frequency the antenna suits as it is: slots 2% too long (slotCut
        // 0.02) in a 10 GHz design give 10 / 1.02, written 9.8039.
        lines.push_back(phrase("Misura", "Le fessure risultano lunghe di circa %1 mm (%2% dei loro %3 mm, %4): "
                                         "risuonano più in basso del progetto. Una fessura non si accorcia con la "
                                         "lima: chiuderne ogni estremità di %5 mm con nastro di rame o stagno, "
                                         "oppure usare l'antenna a %6 GHz.")
                            .arg(rounded(mm, 3, separator))
                            .arg(share)
                            .arg(length)
                            .arg(against)
                            .arg(rounded(mm / 2, 3, separator))
                            .arg(rounded(r.designFrequency / (1 + r.slotCut), 4, separator))
                            .str());
        return lines;
    case MeasuredVerdict::asDesigned:
        // The sentence quotes the measured VSWR at the design frequency, so without that value no
        // line is added.
        if (r.measured.atDesign)
            lines.push_back(phrase("Misura", "Le fessure sono tagliate come da progetto (%1) e alla frequenza di "
                                             "progetto il ROS è %2: non c'è nulla da correggere.")
                                .arg(against)
                                .arg(rounded(r.measured.atDesign->vswr, 2, separator))
                                .str());
        return lines;
    case MeasuredVerdict::notExplained:
        // The square root brings the misfit back to the scale of S11: a misfit of 0.0025 is
        // written 0.05.
        lines.push_back(phrase("Misura", "Il modello non spiega questa misura da vicino (scarto medio %1 in S11): non "
                                         "sa dire se siano le fessure o il lanciatore. Confrontare la misura con la "
                                         "simulazione openEMS del progetto e girare le viti una alla volta, poco per "
                                         "volta, guardando il ROS alla frequenza di progetto.")
                            .arg(rounded(std::sqrt(r.fit.misfit), 2, separator))
                            .str());
        return lines;
    // The launcher needs several lines, so it leaves the switch and is worded below.
    case MeasuredVerdict::launcher: break;
    }
    // atDesign is read here without a test, unlike in the asDesigned case: a launcher verdict must
    // come with a value at the design frequency.
    lines.push_back(phrase("Misura", "Le fessure sono tagliate come da progetto (%1), ma alla frequenza di progetto "
                                     "il ROS è %2: è il lanciatore.")
                        .arg(against)
                        .arg(rounded(r.measured.atDesign->vswr, 2, separator))
                        .str());
    // The fit gives changes, which are added to the designed sizes. The designed distance from
    // probe to guide end is what remains of the guide beyond probeFromShort: 400 mm less 380 mm is
    // 20 mm, and a shortChange of 1.5 makes it 21.5 mm.
    lines.push_back(phrase("Misura", "Il modello lo vede come una sonda di %1 mm (progetto %2 mm) con il fondo "
                                     "della guida a %3 mm dalla sonda (progetto %4 mm).")
                        .arg(rounded(launcher.probeLength + r.fit.probeChange, 2, separator))
                        .arg(rounded(launcher.probeLength, 2, separator))
                        .arg(rounded(launcher.guideLength - launcher.probeFromShort + r.fit.shortChange, 2, separator))
                        .arg(rounded(launcher.guideLength - launcher.probeFromShort, 2, separator))
                        .str());
    if (r.advice.empty())
        lines.push_back(phrase("Misura", "Il modello del lanciatore non trova una vite né una lunghezza della sonda "
                                         "che migliorino l'adattamento: controllare il connettore e la sonda.")
                            .str());
    // Keeps the order of the advice; when there is none, the sentence above stands as the last
    // line.
    for (const LauncherAdvice &a : r.advice)
        lines.push_back(adviceText(a, r.designFrequency, separator));
    return lines;
}

// Scripts compare these strings, so changing one breaks its readers. notExplained is also the
// answer for a value outside the enumeration.
const char *measuredVerdictKey(MeasuredVerdict verdict) {
    switch (verdict) {
    case MeasuredVerdict::asDesigned: return "asDesigned";
    case MeasuredVerdict::slotsShort: return "slotsShort";
    case MeasuredVerdict::slotsLong: return "slotsLong";
    case MeasuredVerdict::launcher: return "launcher";
    case MeasuredVerdict::notNear: return "notNear";
    case MeasuredVerdict::notExplained: break;
    }
    return "notExplained";
}

} // namespace quindra

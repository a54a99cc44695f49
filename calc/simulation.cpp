/*
 * Turns a solver run's curves and powers into figures to set beside the design's own, warnings
 * about doubtful results, an estimate of the seconds a run still needs, and two CSV tables. The
 * report reads the match curves by interpolation, fills in its figures and then tests them, so a
 * warning quotes a figure the report already holds. Missing samples or powers become 0 or no value
 * rather than an error. The functions share no state, so they can be called in any order.
 */
#include "calc/simulation.h"

#include "calc/numbers.h"
#include "calc/phrase.h"

#include <algorithm>
#include <cmath>

namespace quindra {

namespace {

// The value of a curve at `x`, on the straight line between its samples.
double at(const std::vector<double> &xs, const std::vector<double> &ys, double x) {
    // Curves of unequal length read as 0 too, which keeps the index below inside both vectors.
    if (xs.empty() || ys.size() != xs.size())
        return 0;
    // The binary search needs xs in ascending order. Outside the sampled range the end value is
    // held, not extrapolated.
    const auto above = std::lower_bound(xs.begin(), xs.end(), x);
    if (above == xs.begin())
        return ys.front();
    if (above == xs.end())
        return ys.back();
    // Here xs[i - 1] < x <= xs[i], so the divisor is above 0 even with repeated samples. Between
    // -10 at 24.0 and -20 at 24.2, x = 24.05 gives t = 0.25 and -12.5.
    const auto i = static_cast<std::size_t>(above - xs.begin());
    const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
    return ys[i - 1] + t * (ys[i] - ys[i - 1]);
}

std::string shown(double v) { return formatNumber(std::round(v * 100) / 100, '.'); }

} // namespace

SimulationReport simulationReport(const SimulationResults &r, const Design &design) {
    SimulationReport report;
    report.s11AtDesign = at(r.s11Frequency, r.s11, r.frequency);
    report.vswrAtDesign = at(r.s11Frequency, r.vswr, r.frequency);
    // A logarithm of 0 or less has no finite value, so such a directivity shows as 0, the same
    // figure as a linear 1.
    report.directivityDbi = r.directivity > 0 ? 10 * std::log10(r.directivity) : 0;
    // Dividing by incident power, not accepted, makes reflection count as a loss: directivity 100
    // with 0.4 W radiated of 0.5 W gives 80, about 19 dBi.
    const double realised = r.incidentPower > 0 ? r.directivity * r.radiatedPower / r.incidentPower : 0;
    report.realisedGainDbi = realised > 0 ? 10 * std::log10(realised) : 0;
    report.pattern = sampledPatternFigures(r.axisAngle, r.axisLevel);
    report.powerBalance = r.acceptedPower > 0 ? r.radiatedPower / r.acceptedPower : 0;
    if (design.result) {
        report.programWidth = design.result->beamWidth;
        report.programGain = design.result->gain;
    }
    // The negated range also catches NaN, and the 0 left by a missing accepted power. The message
    // spells out the bounds, so it must change with the constants.
    if (!(report.powerBalance >= lowestPowerBalance && report.powerBalance <= highestPowerBalance))
        report.suspicions.push_back(
            phrase("Simulazione", "la potenza irradiata è %1 volte quella accettata (fuori da 0.85 - 1.2)")
                .arg(shown(report.powerBalance)));
    if (std::abs(report.pattern.peakAngle) > farthestBeam)
        report.suspicions.push_back(phrase("Simulazione", "il fascio punta a %1° dalla normale (oltre 10°)")
                                        .arg(shown(report.pattern.peakAngle)));
    // Without a result programGain is only its default. Against 12 dB, 8.9 dBi is suspect and 9
    // dBi is not.
    if (design.result && report.directivityDbi < report.programGain - directivityBelowGain)
        report.suspicions.push_back(phrase("Simulazione", "la direttività, %1 dBi, è più di 3 dB sotto il guadagno "
                                                          "del programma (%2 dB): il fascio non si è formato")
                                        .arg(shown(report.directivityDbi))
                                        .arg(shown(report.programGain)));
    if (!r.reachedStop)
        report.suspicions.push_back(
            r.finalEnergy ? phrase("Simulazione", "l'energia del campo si è fermata a %1 dB, senza scendere a -40 dB")
                                .arg(shown(*r.finalEnergy))
                                .str()
                          : phrase("Simulazione", "la simulazione non ha detto a che energia si è fermata").str());
    return report;
}

std::string feedDescription(const SimulationResults &r, char decimalSeparator) {
    return r.feed == FieldFeed::probe ? phrase("Simulazione", "sonda coassiale in %1 mm di guida chiusa")
                                            .arg(formatNumber(std::round(r.guideLength * 10) / 10, decimalSeparator))
                                            .str()
                                      : phrase("Simulazione", "porta TE10 nella guida").str();
}

std::optional<double> secondsLeft(const std::vector<EnergySample> &samples) {
    // Later samples all count from here on, even one that climbs back above -3 dB.
    const auto first =
        std::find_if(samples.begin(), samples.end(), [](const EnergySample &s) { return s.energy < -3; });
    const auto count = static_cast<double>(samples.end() - first);
    if (count < 3)
        return std::nullopt;
    // The least-squares line energy = a + b seconds.
    double st = 0, se = 0, stt = 0, ste = 0;
    for (auto s = first; s != samples.end(); ++s) {
        st += s->seconds;
        se += s->energy;
        stt += s->seconds * s->seconds;
        ste += s->seconds * s->energy;
    }
    // Zero when the samples share one time, which would leave the slope undefined.
    const double spread = count * stt - st * st;
    if (!(spread > 0))
        return std::nullopt;
    const double slope = (count * ste - st * se) / spread; // dB a second
    if (!(slope < 0))
        return std::nullopt;
    const EnergySample &last = samples.back();
    // Only the slope comes from the fitted line; the remaining fall starts at the last sample.
    // From -30 dB at -0.5 dB a second, 20 s are left. Energy already below the stop gives 0.
    return std::max(0.0, (stopEnergy - last.energy) / slope);
}

std::string timeLeftText(double seconds) {
    const long whole = std::lround(seconds);
    // Rounds up to the next ten, so 41 gives 50 and 59 gives 60; 0 is shown as 1.
    if (whole < 60)
        return phrase("Simulazione", "circa %1 s").arg(std::max(1L, (whole + 9) / 10 * 10));
    // From a minute on, the seconds round down to a ten: 134 gives 2 min 10 s, and 125 just 2 min.
    const long minutes = whole / 60, rest = whole % 60 / 10 * 10;
    return rest ? phrase("Simulazione", "circa %1 min %2 s").arg(minutes).arg(rest).str()
                : phrase("Simulazione", "circa %1 min").arg(minutes).str();
}

std::string simulationMatchCsv(const SimulationResults &r) {
    std::string out = "frequency,s11,vswr\n";
    // The shortest column sets the row count, so no row reads past a vector's end.
    const std::size_t rows = std::min({r.s11Frequency.size(), r.s11.size(), r.vswr.size()});
    for (std::size_t i = 0; i < rows; ++i)
        out += formatNumber(r.s11Frequency[i], '.') + ',' + formatNumber(r.s11[i], '.') + ',' +
               formatNumber(r.vswr[i], '.') + '\n';
    return out;
}

std::string simulationPatternCsv(const SimulationResults &r) {
    std::string out = "plane,angle,level\n";
    const auto plane = [&out](const char *name, const std::vector<double> &angle, const std::vector<double> &level) {
        for (std::size_t i = 0; i < std::min(angle.size(), level.size()); ++i)
            out += std::string(name) + ',' + formatNumber(angle[i], '.') + ',' + formatNumber(level[i], '.') + '\n';
    };
    plane("axis", r.axisAngle, r.axisLevel);
    plane("transverse", r.transverseAngle, r.transverseLevel);
    return out;
}

} // namespace quindra

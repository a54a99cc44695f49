#include "models/simulation.h"

#include "calc/numbers.h"
#include "models/gain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace quindra {

namespace {

// The value of a curve at `x`, on the straight line between its samples.
double at(const std::vector<double> &xs, const std::vector<double> &ys, double x) {
    if (xs.empty() || ys.size() != xs.size())
        return 0;
    const auto above = std::lower_bound(xs.begin(), xs.end(), x);
    if (above == xs.begin())
        return ys.front();
    if (above == xs.end())
        return ys.back();
    const auto i = static_cast<std::size_t>(above - xs.begin());
    const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
    return ys[i - 1] + t * (ys[i] - ys[i - 1]);
}

double shown(double v) { return std::round(v * 100) / 100; }

} // namespace

SimulationReport simulationReport(const SimulationResults &r, const Design &design) {
    SimulationReport report;
    report.s11AtDesign = at(r.s11Frequency, r.s11, r.frequency);
    report.vswrAtDesign = at(r.s11Frequency, r.vswr, r.frequency);
    report.directivityDbi = r.directivity > 0 ? 10 * std::log10(r.directivity) : 0;
    // The walls are perfect conductors: what the feed accepts is radiated,
    // and the realised gain is the directivity less the mismatch alone. The
    // far-field box's own power (radiatedPower) is the check of the model's
    // numbers, not a figure of the antenna: it reads 1.1 - 1.15 times the
    // accepted power on a coarse mesh, which would put the gain above the
    // directivity.
    const double accepted = r.incidentPower > 0 ? std::clamp(r.acceptedPower / r.incidentPower, 0.0, 1.0) : 0;
    const double realised = r.directivity * accepted;
    report.realisedGainDbi = realised > 0 ? 10 * std::log10(realised) : 0;
    report.pattern = sampledPatternFigures(r.axisAngle, r.axisLevel);
    report.powerBalance = r.acceptedPower > 0 ? r.radiatedPower / r.acceptedPower : 0;
    if (design.result) {
        report.programWidth = design.result->beamWidth;
        report.programGain = design.result->gain;
        if (SlotArrayOutcome array = slotArray(design, r.bothFaces ? SlotFaces::both : SlotFaces::one); array.array) {
            // The model with the run's walls: their outside is what the slots radiate from.
            array.array->wall = r.wall;
            report.modelDirectivityDbi = decibels(arrayDirectivity(*array.array));
            report.leastDirectivityDbi = *report.modelDirectivityDbi - directivityMargin;
        }
    }
    // The transverse plane runs from the front face's normal (0°) round to
    // the back face's (180°).
    if (!r.transverseAngle.empty() && r.transverseAngle.front() <= 0 && r.transverseAngle.back() >= 180 &&
        r.transverseLevel.size() == r.transverseAngle.size())
        report.frontToBack =
            at(r.transverseAngle, r.transverseLevel, 0) - at(r.transverseAngle, r.transverseLevel, 180);
    using Kind = Suspicion::Kind;
    if (!(report.powerBalance >= lowestPowerBalance && report.powerBalance <= highestPowerBalance))
        report.suspicions.push_back({.kind = Kind::powerBalance, .value = shown(report.powerBalance)});
    if (std::abs(report.pattern.peakAngle) > farthestBeam)
        report.suspicions.push_back({.kind = Kind::beamOffBroadside, .value = shown(report.pattern.peakAngle)});
    if (report.modelDirectivityDbi && report.directivityDbi < report.leastDirectivityDbi)
        report.suspicions.push_back(
            {.kind = Kind::noBeam, .value = shown(report.directivityDbi), .limit = shown(report.leastDirectivityDbi)});
    if (!r.bothFaces && report.frontToBack && *report.frontToBack < leastFrontToBack)
        report.suspicions.push_back({.kind = Kind::backWallLeaks, .value = shown(*report.frontToBack)});
    for (const std::string &warning : r.warnings)
        report.suspicions.push_back({.kind = Kind::engineWarning, .warning = warning});
    if (!r.reachedStop)
        report.suspicions.push_back(r.finalEnergy
                                        ? Suspicion{.kind = Kind::energyStopped, .value = shown(*r.finalEnergy)}
                                        : Suspicion{.kind = Kind::energyUnknown});
    return report;
}

std::optional<double> secondsLeft(const std::vector<EnergySample> &samples) {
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
    const double spread = count * stt - st * st;
    if (!(spread > 0))
        return std::nullopt;
    const double slope = (count * ste - st * se) / spread; // dB a second
    if (!(slope < 0))
        return std::nullopt;
    const EnergySample &last = samples.back();
    return std::max(0.0, (stopEnergy - last.energy) / slope);
}

bool stillExciting(const std::vector<EnergySample> &samples) {
    return std::none_of(samples.begin(), samples.end(), [](const EnergySample &s) { return s.energy < -3; });
}

namespace {

// The number at the start of `text` (digits, a point, an exponent), and
// what follows it.
std::optional<double> leadingNumber(std::string_view &text) {
    std::size_t end = 0;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
            ((text[end] == 'e' || text[end] == 'E') && end > 0) ||
            ((text[end] == '-' || text[end] == '+') && end > 0 && (text[end - 1] == 'e' || text[end - 1] == 'E'))))
        ++end;
    if (end == 0)
        return std::nullopt;
    double value = 0;
    const auto [ends, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error != std::errc() || ends != text.data() + end)
        return std::nullopt;
    text.remove_prefix(end);
    return value;
}

void skipBlanks(std::string_view &text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
}

// The text after the first `key` in `line`, blanks skipped; nullopt without it.
std::optional<std::string_view> after(std::string_view line, std::string_view key) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(at + key.size());
    skipBlanks(rest);
    return rest;
}

// "12s", "1m09s", "5h24m08s", "2d03h00m01s": the seconds they say.
std::optional<double> elapsedSeconds(std::string_view text) {
    double seconds = 0;
    bool any = false;
    while (!text.empty() && text.front() != ']') {
        const std::optional<double> value = leadingNumber(text);
        if (!value || text.empty())
            return std::nullopt;
        const char unit = text.front();
        text.remove_prefix(1);
        const double scale = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : unit == 's' ? 1 : 0;
        if (scale == 0)
            return std::nullopt;
        seconds += *value * scale;
        any = true;
    }
    return any && !text.empty() ? std::optional<double>(seconds) : std::nullopt;
}

} // namespace

std::optional<EngineProgress> engineProgress(std::string_view line) {
    EngineProgress p;
    std::optional<std::string_view> step = after(line, "Timestep:");
    std::optional<std::string_view> speed = after(line, "Speed:");
    std::optional<std::string_view> energy = after(line, "Energy:");
    if (!step || !speed || !energy)
        return std::nullopt;
    const std::optional<double> steps = leadingNumber(*step);
    const std::optional<double> cells = leadingNumber(*speed);
    if (!steps || !cells)
        return std::nullopt;
    // "~1.07e-18 (-37.78dB)": the dB in the brackets.
    const std::size_t open = energy->find('(');
    if (open == std::string_view::npos)
        return std::nullopt;
    std::string_view db = energy->substr(open + 1);
    skipBlanks(db);
    double sign = 1;
    if (!db.empty() && (db.front() == '-' || db.front() == '+')) {
        sign = db.front() == '-' ? -1 : 1;
        db.remove_prefix(1);
        skipBlanks(db);
    }
    const std::optional<double> level = leadingNumber(db);
    if (!level || db.substr(0, 2) != "dB")
        return std::nullopt;
    p.timestep = static_cast<long long>(*steps);
    p.speed = *cells;
    p.energy = sign * *level;
    if (std::optional<std::string_view> at = after(line, "[@"))
        p.seconds = elapsedSeconds(*at);
    return p;
}

EngineNotice engineNotice(std::string_view line) {
    if (line.find("Unused primitive") != std::string_view::npos)
        return EngineNotice::unusedPrimitive;
    if (line.find("Warning") != std::string_view::npos || line.find("warning") != std::string_view::npos ||
        line.find("Error") != std::string_view::npos)
        return EngineNotice::warning;
    return EngineNotice::none;
}

double estimatedSeconds(double cells, double steps, int threads) {
    return cells * steps / (cellsASecondAThread * std::max(1, threads));
}

std::string simulationMatchCsv(const SimulationResults &r) {
    std::string out = "frequency,s11,vswr\n";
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

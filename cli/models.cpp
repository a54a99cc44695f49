#include "cli/models.h"

#include "calc/cutoff.h"
#include "calc/match.h"
#include "calc/numbers.h"
#include "calc/radiation.h"
#include "calc/tolerance.h"
#include "calc/version.h"
#include "cli/command.h"
#include "cli/cpus.h"
#include "cli/json.h"

#include <ostream>

namespace quindra::cli {

namespace {

std::string n(double v) { return formatNumber(v, '.'); }
std::string orNull(const std::optional<double> &v) { return v ? n(*v) : std::string("null"); }

// The members every model's object starts with.
void head(std::ostream &out, const std::string &input, SlotFaces faces) {
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input
        << ",\"faces\":" << jsonString(faces == SlotFaces::one ? "one" : "both") << ",\"model\":\"modello teorico\"";
}

std::string band(const std::optional<MatchBand> &b) {
    return b ? "{\"low\":" + n(b->low) + ",\"high\":" + n(b->high) + "}" : std::string("null");
}

void writeList(std::ostream &out, const char *name, const std::vector<double> &values) {
    out << ",\"" << name << "\":[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << n(values[i]);
    out << ']';
}

int pattern(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out) {
    const PatternPlane plane =
        request.plane && *request.plane == "transverse" ? PatternPlane::transverse : PatternPlane::axis;
    const double step = modelOptions(request).step;
    const RadiationPattern p = radiationPattern(array, plane, step);
    if (!request.json) {
        out << "angle,level\n";
        for (const PatternPoint &point : p.points)
            out << n(point.angle) << ',' << n(point.level) << '\n';
        return exitCompleted;
    }
    head(out, input, array.faces);
    const PatternFigures &f = p.figures;
    out << ",\"plane\":" << jsonString(plane == PatternPlane::axis ? "axis" : "transverse") << ",\"step\":" << n(step)
        << ",\"figures\":{\"peakAngle\":" << n(f.peakAngle) << ",\"halfPowerWidth\":" << n(f.halfPowerWidth)
        << ",\"sideLobeLevel\":" << orNull(f.sideLobeLevel) << ",\"sideLobeAngle\":" << orNull(f.sideLobeAngle)
        << "},\"columns\":[\"angle\",\"level\"],\"points\":[";
    for (std::size_t i = 0; i < p.points.size(); ++i)
        out << (i ? "," : "") << '[' << n(p.points[i].angle) << ',' << n(p.points[i].level) << ']';
    out << "]}\n";
    return exitCompleted;
}

int match(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out,
          std::ostream &err) {
    const ModelOptions o = modelOptions(request);
    // Nothing travels in the guide at or below its cut-off.
    if (const double cutOff = te10CutOff(array.width); !(o.from > cutOff)) {
        err << phrase("Progetto", messages::cutOff).arg(n(cutOff)).str() << '\n';
        return exitRefused;
    }
    const MatchCurve curve = matchCurve(array, o.from, o.to, o.every);
    if (!request.json) {
        out << "frequency,reflection,returnLoss,vswr\n";
        for (const MatchPoint &p : curve.points)
            out << n(p.frequency) << ',' << n(p.reflection) << ',' << n(p.returnLoss) << ',' << n(p.vswr) << '\n';
        return exitCompleted;
    }
    head(out, input, array.faces);
    out << ",\"slotQ\":" << n(slotQuality(array)) << ",\"bands\":{\"vswr2\":" << band(curve.vswr2)
        << ",\"vswr15\":" << band(curve.vswr15)
        << "},\"columns\":[\"frequency\",\"reflection\",\"returnLoss\",\"vswr\"],\"points\":[";
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const MatchPoint &p = curve.points[i];
        out << (i ? "," : "") << '[' << n(p.frequency) << ',' << n(p.reflection) << ',' << n(p.returnLoss) << ','
            << n(p.vswr) << ']';
    }
    out << "]}\n";
    return exitCompleted;
}

int tolerance(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out) {
    const ModelOptions o = modelOptions(request);
    const ToleranceRun run =
        toleranceRun(array, {.spread = o.spread, .trials = o.trials, .seed = o.seed, .threads = usableCpus()});
    const std::string summary = toleranceSummary(run, '.');
    if (!request.json) {
        const auto caption = [](const char *text) { return phrase("Tolleranze", text).str() + '\t'; };
        out << caption(QUINDRA_PHRASE("Tolleranze", "Errore di posizione in mm")) << n(run.spread) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Prove")) << o.trials << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Seme")) << o.seed << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "ROS al 95% delle prove")) << n(run.vswr95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Prove con ROS sotto 1.5 in %")) << n(run.shareBelow15 * 100)
            << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Scostamento del fascio al 95% delle prove in gradi"))
            << n(run.beam95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Primo lobo laterale al 95% delle prove in dB"))
            << n(run.sideLobe95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze",
                                      "Spostamento della risonanza per l'errore sulla lunghezza delle fessure in MHz"))
            << n(run.frequencyShift) << '\n'
            << summary << '\n';
        return exitCompleted;
    }
    head(out, input, array.faces);
    out << ",\"spread\":" << n(run.spread) << ",\"trials\":" << o.trials << ",\"seed\":" << o.seed
        << ",\"vswr95\":" << n(run.vswr95) << ",\"shareBelow15\":" << n(run.shareBelow15)
        << ",\"beam95\":" << n(run.beam95) << ",\"sideLobe95\":" << n(run.sideLobe95)
        << ",\"frequencyShift\":" << n(run.frequencyShift) << ",\"summary\":" << jsonString(summary)
        << ",\"distribution\":{";
    out << "\"columns\":[\"vswr\",\"beamDirection\",\"sideLobe\"]";
    writeList(out, "vswr", run.vswr);
    writeList(out, "beamDirection", run.beamDirection);
    writeList(out, "sideLobe", run.sideLobe);
    out << "}}\n";
    return exitCompleted;
}

} // namespace

int runModel(const Request &request, const Design &design, const std::string &input, std::ostream &out,
             std::ostream &err) {
    const SlotArrayOutcome array = slotArray(design, templateOptions(request).faces);
    if (!array.array) {
        err << array.refusal << '\n';
        return exitRefused;
    }
    if (request.pattern)
        return pattern(request, *array.array, input, out);
    if (request.match)
        return match(request, *array.array, input, out, err);
    return tolerance(request, *array.array, input, out);
}

} // namespace quindra::cli

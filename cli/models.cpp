#include "cli/models.h"

#include "calc/cutoff.h"
#include "calc/numbers.h"
#include "calc/template.h"
#include "calc/version.h"
#include "cli/cpus.h"
#include "cli/exitstatus.h"
#include "cli/json.h"
#include "models/gain.h"
#include "models/launcher.h"
#include "models/match.h"
#include "models/radiation.h"
#include "models/tolerance.h"
#include "wording/modelwords.h"
#include "wording/templatewords.h"
#include "wording/phrase.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>

namespace quindra::cli {

namespace {

std::string n(double v) { return formatNumber(v, '.'); }
// The JSON's numbers: null for what JSON cannot write.
std::string j(double v) { return jsonNumber(v); }
std::string orNull(const std::optional<double> &v) { return v ? j(*v) : std::string("null"); }

// The members every model's object starts with.
void head(std::ostream &out, const std::string &input, SlotFaces faces) {
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input
        << ",\"faces\":" << jsonString(faces == SlotFaces::one ? "one" : "both") << ",\"model\":\"modello teorico\"";
}

std::string band(const std::optional<MatchBand> &b) {
    return b ? "{\"low\":" + j(b->low) + ",\"high\":" + j(b->high) + "}" : std::string("null");
}

void writeList(std::ostream &out, const char *name, const std::vector<double> &values) {
    out << ",\"" << name << "\":[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << j(values[i]);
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
    out << ",\"plane\":" << jsonString(plane == PatternPlane::axis ? "axis" : "transverse") << ",\"step\":" << j(step)
        << ",\"figures\":{\"peakAngle\":" << j(f.peakAngle) << ",\"halfPowerWidth\":" << j(f.halfPowerWidth)
        << ",\"sideLobeLevel\":" << orNull(f.sideLobeLevel) << ",\"sideLobeAngle\":" << orNull(f.sideLobeAngle) << "}";
    // The gain the model's pattern gives over the sphere, beside the
    // program's own formula, and what walls of each metal leave of it.
    const ArrayGain g = arrayGain(array);
    out << ",\"gain\":{\"directivityDbi\":" << j(g.directivityDbi) << ",\"mismatchFactor\":" << j(g.mismatchFactor)
        << ",\"walls\":{";
    for (std::size_t i = 0; i < wallMetals.size(); ++i)
        out << (i ? "," : "") << jsonString(wallMetalKey(wallMetals[i]))
            << ":{\"efficiency\":" << j(g.wallEfficiency[i]) << ",\"realisedGainDbi\":" << j(g.realisedGainDbi[i])
            << '}';
    out << "}},\"columns\":[\"angle\",\"level\"],\"points\":[";
    for (std::size_t i = 0; i < p.points.size(); ++i)
        out << (i ? "," : "") << '[' << j(p.points[i].angle) << ',' << j(p.points[i].level) << ']';
    out << "]}\n";
    return exitCompleted;
}

void writePoint(std::ostream &out, const MatchPoint &p) {
    out << "{\"frequency\":" << j(p.frequency) << ",\"reflection\":" << j(p.reflection)
        << ",\"returnLoss\":" << j(p.returnLoss) << ",\"vswr\":" << j(p.vswr) << '}';
}

int match(const Request &request, const Design &design, const SlotArray &array, const std::string &input,
          std::ostream &out, std::ostream &err) {
    const ModelOptions o = modelOptions(request);
    // Nothing travels in the guide at or below its cut-off.
    if (const double cutOff = te10CutOff(array.width); !(o.from > cutOff)) {
        err << phrase("Modelli", "FROM di --match (%1 GHz) deve superare la frequenza di taglio della Guida "
                                 "(%2 GHz): sotto di essa la guida non porta nulla")
                   .arg(n(o.from))
                   .arg(n(cutOff))
                   .str()
            << '\n';
        return exitRefused;
    }
    // At the connector: the launcher the template places, its screws flush.
    std::optional<LauncherGeometry> launcher;
    if (request.at && *request.at == "connector") {
        const FieldModelOutcome model =
            fieldModel(design, FieldModelOptions{.faces = array.faces, .feed = FieldFeed::probe});
        if (!model.model) {
            err << fieldModelRefusalText(*model.refusal, '.') << '\n';
            return exitRefused;
        }
        launcher = launcherGeometry(*model.model);
    }
    const MatchCurve curve = launcher ? connectorMatchCurve(array, *launcher, o.from, o.to, o.every)
                                      : matchCurve(array, o.from, o.to, o.every);
    if (!request.json) {
        out << "frequency,reflection,returnLoss,vswr\n";
        for (const MatchPoint &p : curve.points)
            out << n(p.frequency) << ',' << n(p.reflection) << ',' << n(p.returnLoss) << ',' << n(p.vswr) << '\n';
        return exitCompleted;
    }
    head(out, input, array.faces);
    if (launcher) {
        const ConnectorMatch m = connectorMatch(array, *launcher, o.from, o.to);
        out << ",\"at\":\"connector\",\"launcher\":{\"probeFromShort\":" << j(launcher->probeFromShort)
            << ",\"probeLength\":" << j(launcher->probeLength) << ",\"probeDiameter\":" << j(launcher->probeDiameter)
            << ",\"guideLength\":" << j(launcher->guideLength) << "},\"atDesign\":";
        writePoint(out, m.atDesign);
        out << ",\"best\":";
        writePoint(out, m.best);
    }
    // The slots as they resonate: where, how sharply, what they add up to,
    // and the length (round ends) that would resonate at the design's
    // frequency.
    const ArraySlotResonance r = arraySlotResonance(array);
    double conductances = 0;
    for (const ArraySlot &slot : array.slots)
        conductances += slotsPerPlace(array) * r.fullConductance *
                        std::pow(std::sin(std::numbers::pi * slot.offset / array.width), 2);
    const SlotShape shape = modelledSlot(array);
    const std::optional<double> length =
        resonantLength(array.width, array.height, array.frequency, shape.width, shape.offset);
    out << ",\"slotResonance\":{\"solved\":" << (r.solved ? "true" : "false") << ",\"frequency\":" << j(r.frequency)
        << ",\"quality\":" << j(r.quality) << ",\"conductanceSum\":" << j(conductances)
        << ",\"resonantLength\":" << (length ? j(*length + array.slotLength - shape.length) : std::string("null"))
        << '}';
    out << ",\"slotQ\":" << j(slotQuality(array)) << ",\"bands\":{\"vswr2\":" << band(curve.vswr2)
        << ",\"vswr15\":" << band(curve.vswr15)
        << "},\"columns\":[\"frequency\",\"reflection\",\"returnLoss\",\"vswr\"],\"points\":[";
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const MatchPoint &p = curve.points[i];
        out << (i ? "," : "") << '[' << j(p.frequency) << ',' << j(p.reflection) << ',' << j(p.returnLoss) << ','
            << j(p.vswr) << ']';
    }
    out << "]}\n";
    return exitCompleted;
}

int tolerance(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out,
              std::ostream &err) {
    const ModelOptions o = modelOptions(request);
    // An error as large as half the slot spacing is another antenna.
    if (const double limit = spreadLimit(array); !(o.spread < limit)) {
        err << phrase("Tolleranze", "L'errore di --tolerance deve essere un numero da 0 a meno di metà della "
                                    "spaziatura delle fessure (%1 mm): un errore più grande non è un errore di "
                                    "foratura ma un'altra antenna")
                   .arg(n(limit))
                   .str()
            << '\n';
        return exitRefused;
    }
    const ToleranceRun run = toleranceRun(array, {.spread = o.spread,
                                                  .lengthSpread = o.lengthSpread,
                                                  .widthSpread = o.widthSpread,
                                                  .cutterError = o.lengthSpread,
                                                  .trials = o.trials,
                                                  .seed = o.seed,
                                                  .threads = usableCpus()});
    const std::string summary = toleranceSummary(run, '.');
    if (!request.json) {
        const auto caption = [](const char *text) { return phrase("Tolleranze", text).str() + '\t'; };
        out << caption(QUINDRA_PHRASE("Tolleranze", "Errore di posizione in mm")) << n(run.spread) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Errore di lunghezza delle fessure in mm")) << n(run.lengthSpread)
            << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Errore di larghezza delle fessure in mm")) << n(run.widthSpread)
            << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Prove")) << o.trials << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Seme")) << o.seed << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "ROS del progetto alla frequenza di progetto"))
            << n(run.nominal.vswr) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "ROS al 95% delle prove")) << n(run.vswr95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Prove con ROS sotto 1.5 in %")) << n(run.shareBelow15 * 100)
            << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Scostamento del fascio al 95% delle prove in gradi"))
            << n(run.beam95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze", "Primo lobo laterale al 95% delle prove in dB"))
            << n(run.sideLobe95) << '\n'
            << caption(QUINDRA_PHRASE("Tolleranze",
                                      "Spostamento della risonanza per l'errore sulla lunghezza delle fessure in MHz"))
            << n(run.frequencyShift) << '\n';
        // The errors made on every slot alike, one worked out each.
        for (const SystematicError error : systematicErrors) {
            const std::string name = systematicErrorName(run, error, '.');
            const ToleranceFigures &f = run.of(error);
            const auto with = [&](const char *text) { return phrase("Tolleranze", text).arg(name).str() + '\t'; };
            out << with(QUINDRA_PHRASE("Tolleranze", "ROS con %1")) << n(f.vswr) << '\n'
                << with(QUINDRA_PHRASE("Tolleranze", "Direzione del fascio in gradi con %1")) << n(f.beamDirection)
                << '\n'
                << with(QUINDRA_PHRASE("Tolleranze", "Primo lobo laterale in dB con %1")) << n(f.sideLobe) << '\n';
        }
        out << summary << '\n';
        return exitCompleted;
    }
    const auto figures = [&](const ToleranceFigures &f) {
        return "{\"vswr\":" + j(f.vswr) + ",\"beamDirection\":" + j(f.beamDirection) +
               ",\"sideLobe\":" + j(f.sideLobe) + "}";
    };
    head(out, input, array.faces);
    out << ",\"spread\":" << j(run.spread) << ",\"lengthSpread\":" << j(run.lengthSpread)
        << ",\"widthSpread\":" << j(run.widthSpread) << ",\"trials\":" << o.trials << ",\"seed\":" << o.seed
        << ",\"nominal\":" << figures(run.nominal) << ",\"vswr95\":" << j(run.vswr95)
        << ",\"shareBelow15\":" << j(run.shareBelow15) << ",\"beam95\":" << j(run.beam95)
        << ",\"sideLobe95\":" << j(run.sideLobe95) << ",\"frequencyShift\":" << j(run.frequencyShift)
        << ",\"systematic\":{\"cutterError\":" << j(run.cutterError)
        << ",\"templateScaleError\":" << j(templateScaleError)
        << ",\"cutLong\":" << figures(run.of(SystematicError::cutLong))
        << ",\"cutShort\":" << figures(run.of(SystematicError::cutShort))
        << ",\"printedLarge\":" << figures(run.of(SystematicError::printedLarge))
        << ",\"printedSmall\":" << figures(run.of(SystematicError::printedSmall))
        << "},\"summary\":" << jsonString(summary) << ",\"distribution\":{";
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
        err << slotArrayRefusalText(*array.refusal, '.') << '\n';
        return exitRefused;
    }
    if (request.mode == Mode::pattern) {
        SlotArray a = *array.array;
        // The walls' thickness, as the template takes it.
        if (const std::optional<double> wall = templateOptions(request).wallThickness) {
            if (!wallThicknessHolds(*wall, a.width)) {
                err << templateRefusalText({.kind = TemplateRefusal::Kind::wallThickness, .value = a.width}, '.')
                    << '\n';
                return exitRefused;
            }
            a.wall = *wall;
        }
        return pattern(request, a, input, out);
    }
    if (request.mode == Mode::match)
        return match(request, design, *array.array, input, out, err);
    return tolerance(request, *array.array, input, out, err);
}

} // namespace quindra::cli

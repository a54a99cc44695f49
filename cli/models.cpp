/*
 * Answers the requests that are worked out on the theoretical model of the slot array: radiation
 * pattern, match, drilling tolerance and the reading of a measurement. runModel builds the array
 * from the design, applies the slot correction when asked, and hands it to the function for the
 * request's mode. That function checks its own options, computes, and writes either plain text or
 * one JSON object to `out`, or a Touchstone file when a path is given. Refusals go to `err` with
 * exitRefused before anything is written to `out`, so a refused run leaves no half-written result
 * there.
 */
#include "cli/models.h"

#include "calc/cutoff.h"
#include "calc/numbers.h"
#include "calc/template.h"
#include "calc/version.h"
#include "cli/command.h"
#include "cli/cpus.h"
#include "cli/exitstatus.h"
#include "cli/json.h"
#include "files/measurementfile.h"
#include "files/recordfile.h"
#include "files/touchstone.h"
#include "workdir/fieldsolver.h"
#include "models/gain.h"
#include "models/launcher.h"
#include "models/match.h"
#include "models/measured.h"
#include "models/radiation.h"
#include "models/tolerance.h"
#include "models/tuning.h"
#include "wording/measuredwords.h"
#include "wording/modelwords.h"
#include "wording/templatewords.h"
#include "wording/phrase.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>

namespace quindra::cli {

namespace {

// Numbers of the text and CSV output. The decimal mark is fixed to a point because the CSV rows
// use the comma as their separator.
std::string n(double v) { return formatNumber(v, '.'); }
// The JSON's numbers: null for what JSON cannot write.
std::string j(double v) { return jsonNumber(v); }
// An absent figure and one that is infinite or NaN both come out as null, so a reader of the JSON
// cannot tell them apart.
std::string orNull(const std::optional<double> &v) { return v ? j(*v) : std::string("null"); }

// The members every model's object starts with.
void head(std::ostream &out, const std::string &input, SlotFaces faces) {
    // Leaves the object open: the caller adds members that begin with a comma and writes the
    // closing brace itself. `input` is inserted as it stands, so it must already be JSON, while
    // the other texts are quoted here.
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input
        << ",\"faces\":" << jsonString(faces == SlotFaces::one ? "one" : "both") << ",\"model\":\"modello teorico\"";
}

// A missing band is written as null rather than left out, so the key that introduces it has a
// value in both cases.
std::string band(const std::optional<MatchBand> &b) {
    return b ? "{\"low\":" + j(b->low) + ",\"high\":" + j(b->high) + "}" : std::string("null");
}

void writeList(std::ostream &out, const char *name, const std::vector<double> &values) {
    // Starts with a comma, so at least one member must already stand in the open object. `name` is
    // not escaped and must need no escaping; an empty `values` gives [].
    out << ",\"" << name << "\":[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << j(values[i]);
    out << ']';
}

int pattern(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out) {
    // Anything but "transverse", a missing option included, selects the plane along the axis.
    const PatternPlane plane =
        request.plane && *request.plane == "transverse" ? PatternPlane::transverse : PatternPlane::axis;
    const double step = modelOptions(request).step;
    const RadiationPattern p = radiationPattern(array, plane, step);
    // The CSV output ends here, before the gain is worked out: it carries the points alone, while
    // the JSON adds the figures and the gain.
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
    // wallEfficiency and realisedGainDbi are read by the index of wallMetals, so the three must
    // keep the same order and length. The metal's key becomes the member name, hence it goes
    // through jsonString.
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
    // The same four members as pointOrNull writes, here straight to the stream. A member added to
    // one belongs in the other too, or points would differ in shape within the same JSON object.
    out << "{\"frequency\":" << j(p.frequency) << ",\"reflection\":" << j(p.reflection)
        << ",\"returnLoss\":" << j(p.returnLoss) << ",\"vswr\":" << j(p.vswr) << '}';
}

std::string pointOrNull(const std::optional<MatchPoint> &p) {
    if (!p)
        return "null";
    return "{\"frequency\":" + j(p->frequency) + ",\"reflection\":" + j(p->reflection) +
           ",\"returnLoss\":" + j(p->returnLoss) + ",\"vswr\":" + j(p->vswr) + "}";
}

// The measurement of --measured, read; a message when it cannot be.
std::optional<Measurement> readMeasuredFile(const std::string &arg, std::ostream &err) {
    // The path conversion can fail before any file is opened; that has its own message, apart from
    // the reader's `problem`.
    const std::optional<QString> path = pathArgument(arg);
    if (!path) {
        err << notExactPath(arg) << '\n';
        return std::nullopt;
    }
    MeasurementFileOutcome read = readMeasurementFile(*path);
    if (!read.measurement) {
        err << read.problem.toStdString() << '\n';
        return std::nullopt;
    }
    // Moves the optional out of the local outcome to spare a copy of the points; `read` must not
    // be used after this.
    return std::move(read.measurement);
}

// Whether some of the measurement lies in the guide's single-mode range;
// the message when none of it does.
bool withinTheGuide(const Measurement &m, const SlotArray &array, const std::string &file, std::ostream &err) {
    // One point inside the range is enough, and both ends count as inside. A sweep that only
    // partly overlaps the guide's band is therefore accepted, with its outside points still in it.
    const MatchBand range = matchRange(array);
    for (const ReflectionPoint &p : m.points)
        if (p.frequency >= range.low && p.frequency <= range.high)
            return true;
    // Takes the first and last points as the ends of the sweep, so the measurement must hold at
    // least one point and be in order of frequency. The guide's limits are rounded to 0.001 GHz
    // for the message alone: 8.19672 is shown as 8.197, while the test above used the full value.
    err << phrase("Misura", "La misura %1 va da %2 a %3 GHz, fuori dalla banda della guida (%4 - %5 GHz): non è di "
                            "questa antenna")
               .arg(file)
               .arg(n(m.points.front().frequency))
               .arg(n(m.points.back().frequency))
               .arg(n(std::round(range.low * 1000) / 1000))
               .arg(n(std::round(range.high * 1000) / 1000))
               .str()
        << '\n';
    return false;
}

// Writes `points` as Touchstone at --touchstone's path; a message when it cannot.
int writeTouchstone(const std::string &arg, const std::vector<ReflectionPoint> &points,
                    const std::vector<std::string> &comments, std::ostream &err) {
    const std::optional<QString> path = pathArgument(arg);
    if (!path) {
        err << notExactPath(arg) << '\n';
        return exitRefused;
    }
    // The whole text is built in memory first and handed over in one call. Success says nothing,
    // so a Touchstone run leaves `out` empty.
    if (const Status written = writeWholeFile(*path, QByteArray::fromStdString(touchstoneText(points, comments)));
        !written) {
        err << written.reason().toStdString() << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

// The launcher the template places, its screws flush; a message when the
// design makes none.
std::optional<LauncherGeometry> templateLauncher(const Design &design, SlotFaces faces, std::ostream &err) {
    // The launcher comes from the field model of the design with the probe feed, not from the slot
    // array, so only the faces have to be passed along. When there is no model the refusal is
    // dereferenced: one of the two must be set.
    const FieldModelOutcome model = fieldModel(design, FieldModelOptions{.faces = faces, .feed = FieldFeed::probe});
    if (!model.model) {
        err << fieldModelRefusalText(*model.refusal, '.') << '\n';
        return std::nullopt;
    }
    return launcherGeometry(*model.model);
}

const char *layoutKey(MeasurementLayout layout) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a layout is added. csv leaves the switch to reach the final return, which also gives
    // the function a value on every path.
    switch (layout) {
    case MeasurementLayout::touchstone1: return "touchstone1";
    case MeasurementLayout::touchstone2: return "touchstone2";
    case MeasurementLayout::csv: break;
    }
    return "csv";
}

std::string figuresJson(const CurveFigures &c) {
    // `best` is a plain point that converts to an optional for pointOrNull, so it is written as an
    // object; atDesign is a real optional and can be null.
    return "{\"best\":" + pointOrNull(c.best) + ",\"atDesign\":" + pointOrNull(c.atDesign) +
           ",\"vswr2\":" + band(c.vswr2) + ",\"vswr2ReachesEnd\":" + (c.vswr2ReachesEnd ? "true" : "false") + "}";
}

// The measured figures less those of `other`.
std::string differences(const CurveFigures &measured, const CurveFigures &other) {
    // The sign tells the direction: a best match measured at 10.05 GHz against 10 GHz gives
    // bestFrequency 0.05, meaning the antenna resonates higher than the curve it is compared with.
    // The VSWR difference needs a design-frequency point on both sides and is null when either is
    // missing.
    return "{\"bestFrequency\":" + j(measured.best.frequency - other.best.frequency) +
           ",\"bestReturnLoss\":" + j(measured.best.returnLoss - other.best.returnLoss) + ",\"atDesignVswr\":" +
           (measured.atDesign && other.atDesign ? j(measured.atDesign->vswr - other.atDesign->vswr)
                                                : std::string("null")) +
           "}";
}

std::string fitJson(const MeasuredFit &fit) {
    return "{\"slotCut\":" + j(fit.slotCut) + ",\"probeChange\":" + j(fit.probeChange) +
           ",\"shortChange\":" + j(fit.shortChange) + ",\"misfit\":" + j(fit.misfit) + "}";
}

int measured(const Request &request, const Design &design, const SlotArray &array, const std::string &input,
             std::ostream &out, std::ostream &err) {
    // The file is read and checked against the guide's band first, since everything below needs
    // usable points. The || matters: *m may be read only once `m` is known to be set.
    const std::optional<Measurement> m = readMeasuredFile(*request.measured, err);
    if (!m || !withinTheGuide(*m, array, *request.measured, err))
        return exitRefused;
    // This export needs nothing but the measurement, so it comes before the launcher and the
    // solver's run: it works even for a design whose launcher would be refused. The comments go
    // into the file so that it tells where its data came from.
    if (request.touchstone) {
        std::vector<std::string> comments{"Quindra " + std::string(versionText) + ": measured S11 of " +
                                          *request.measured + ", referred to 50 ohm"};
        // Noted only when the values were converted, because the points then differ from those in
        // the measured file.
        if (m->renormalised)
            comments.push_back("renormalised from " + n(m->referenceImpedance) + " ohm");
        return writeTouchstone(*request.touchstone, m->points, comments, err);
    }
    const std::optional<LauncherGeometry> launcher = templateLauncher(design, array.faces, err);
    if (!launcher)
        return exitRefused;
    // A solver's run of the design beside it: probe-fed, its own.
    std::optional<PredictedCurve> solver;
    // Left empty without --run; the reading below then goes on with the theoretical model alone.
    if (request.run) {
        const std::optional<QString> folder = pathArgument(*request.run);
        if (!folder) {
            err << notExactPath(*request.run) << '\n';
            return exitRefused;
        }
        const Result<SimulationResults> run = readSimulationResults(*folder);
        if (!run) {
            err << run.reason().toStdString() << '\n';
            return exitRefused;
        }
        // Both conditions guard the comparison: curves taken at another feed, or from another
        // design or number of slotted faces, would show differences that say nothing about the
        // workmanship. The feed is tested first, so the folder is looked at again only for a
        // probe-fed run.
        if (run.value().feed != FieldFeed::probe || !runIsOfDesign(*folder, design, array.faces)) {
            err << phrase("Misura", "La simulazione in %1 non è di questo progetto alimentato dalla sonda coassiale: "
                                    "la misura si legge accanto a una simulazione della stessa antenna, dal suo "
                                    "connettore")
                       .arg(*request.run)
                       .str()
                << '\n';
            return exitRefused;
        }
        solver = solverCurve(run.value());
    }
    // From here the text and the JSON draw on the same reading and the same diagnosis lines, so
    // they cannot disagree on the verdict.
    const MeasuredReading r = readMeasured(m->points, array, *launcher, solver);
    const std::vector<std::string> diagnosis = measuredDiagnosis(r, *launcher, '.');
    const CurveFigures &mf = r.measured, &model = r.model;
    if (!request.json) {
        // Ends the translated caption with a tab, so a line splits into caption and value at that
        // character.
        const auto caption = [](const char *text) { return phrase("Misura", text).str() + '\t'; };
        // The member pointer picks which field of the point to show. Rounding is to three
        // decimals: 1.23456 becomes 1234.56, then 1235, then 1.235. A missing point gives "-", so
        // the line is still there.
        const auto orDash = [](const std::optional<MatchPoint> &p, double MatchPoint::*field) {
            return p ? n(std::round((*p).*field * 1000) / 1000) : std::string("-");
        };
        // Six decimals of a GHz, which is a resolution of 1 kHz.
        const auto bandText = [](const std::optional<MatchBand> &b) {
            return b ? n(std::round(b->low * 1e6) / 1e6) + " - " + n(std::round(b->high * 1e6) / 1e6)
                     : std::string("-");
        };
        out << caption(QUINDRA_PHRASE("Misura", "Misura")) << *request.measured << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Punti")) << m->points.size() << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Da GHz")) << n(mf.span.low) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "A GHz")) << n(mf.span.high) << '\n';
        if (m->renormalised)
            out << caption(QUINDRA_PHRASE("Misura", "Riportata a 50 ohm da ohm")) << n(m->referenceImpedance) << '\n';
        // Return loss is kept as a positive number and S11 in dB is its negative: 18.237 is
        // rounded to 18.24 and printed as -18.24. The difference goes from GHz to MHz with one
        // decimal by rounding at 1e4 and dividing by 10: 0.0523 GHz becomes 523, then 52.3 MHz.
        out << caption(QUINDRA_PHRASE("Misura", "Miglior adattamento misurato in GHz"))
            << n(std::round(mf.best.frequency * 1e6) / 1e6) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "S11 misurato al miglior adattamento in dB"))
            << n(-std::round(mf.best.returnLoss * 100) / 100) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "ROS misurato alla frequenza di progetto"))
            << orDash(mf.atDesign, &MatchPoint::vswr) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Banda misurata con ROS fino a 2 in GHz")) << bandText(mf.vswr2) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Miglior adattamento del modello in GHz"))
            << n(std::round(model.best.frequency * 1e6) / 1e6) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "S11 del modello al miglior adattamento in dB"))
            << n(-std::round(model.best.returnLoss * 100) / 100) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "ROS del modello alla frequenza di progetto"))
            << orDash(model.atDesign, &MatchPoint::vswr) << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Banda del modello con ROS fino a 2 in GHz")) << bandText(model.vswr2)
            << '\n'
            << caption(QUINDRA_PHRASE("Misura", "Differenza del miglior adattamento in MHz"))
            << n(std::round((mf.best.frequency - model.best.frequency) * 1e4) / 10) << '\n';
        if (r.solver)
            out << caption(QUINDRA_PHRASE("Misura", "Miglior adattamento della simulazione in GHz"))
                << n(std::round(r.solver->best.frequency * 1e6) / 1e6) << '\n'
                << caption(QUINDRA_PHRASE("Misura", "S11 della simulazione al miglior adattamento in dB"))
                << n(-std::round(r.solver->best.returnLoss * 100) / 100) << '\n'
                << caption(QUINDRA_PHRASE("Misura", "ROS della simulazione alla frequenza di progetto"))
                << orDash(r.solver->atDesign, &MatchPoint::vswr) << '\n'
                << caption(QUINDRA_PHRASE("Misura", "Banda della simulazione con ROS fino a 2 in GHz"))
                << bandText(r.solver->vswr2) << '\n'
                << caption(QUINDRA_PHRASE("Misura", "Differenza dal miglior adattamento della simulazione in MHz"))
                << n(std::round((mf.best.frequency - r.solver->best.frequency) * 1e4) / 10) << '\n';
        // The cut is shown only when the verdict explains the measurement by it; with the two
        // excluded verdicts the number would mislead. slotCut is a fraction of the slot length:
        // 0.01 on a 15 mm slot gives 0.15 mm. The JSON writes slotCut whatever the verdict is.
        if (r.verdict != MeasuredVerdict::notNear && r.verdict != MeasuredVerdict::notExplained)
            out << caption(QUINDRA_PHRASE("Misura", "Taglio delle fessure stimato in mm"))
                << n(std::round(r.slotCut * r.slotLength * 1000) / 1000) << '\n';
        for (const std::string &line : diagnosis)
            out << line << '\n';
        return exitCompleted;
    }
    head(out, input, array.faces);
    // The solver's members are written as null when there is no solver's run, rather than left
    // out, so the set of keys does not depend on --run.
    out << ",\"measured\":{\"file\":" << jsonString(*request.measured) << ",\"layout\":\"" << layoutKey(m->layout)
        << "\",\"ports\":" << m->ports << ",\"referenceImpedance\":" << j(m->referenceImpedance)
        << ",\"renormalised\":" << (m->renormalised ? "true" : "false") << ",\"points\":" << m->points.size()
        << ",\"span\":" << band(mf.span) << ",\"figures\":" << figuresJson(mf) << ",\"model\":" << figuresJson(model)
        << ",\"differences\":" << differences(mf, model)
        << ",\"solver\":" << (r.solver ? figuresJson(*r.solver) : std::string("null"))
        << ",\"solverDifferences\":" << (r.solver ? differences(mf, *r.solver) : std::string("null"))
        << ",\"fit\":" << fitJson(r.fit) << ",\"solverFit\":" << (r.solverFit ? fitJson(*r.solverFit) : "null")
        << ",\"diagnosis\":{\"verdict\":\"" << measuredVerdictKey(r.verdict) << "\",\"slotCut\":" << j(r.slotCut)
        << ",\"slotLengthError\":" << j(r.slotCut * r.slotLength) << ",\"advice\":[";
    for (std::size_t i = 0; i < r.advice.size(); ++i) {
        const LauncherAdvice &a = r.advice[i];
        out << (i ? "," : "") << "{\"kind\":\"" << (a.kind == LauncherAdvice::Kind::screw ? "screw" : "probe") << '"';
        // `change` holds the amount for both kinds of advice, but its key differs: a screw has its
        // number and a depth, the probe a change. Readers must look at "kind" first.
        if (a.kind == LauncherAdvice::Kind::screw)
            out << ",\"screw\":" << a.screw << ",\"depth\":" << j(a.change);
        else
            out << ",\"change\":" << j(a.change);
        out << ",\"reached\":";
        writePoint(out, a.reached);
        out << '}';
    }
    // The lines that the text output prints one below the other are joined by single spaces into
    // one string; the empty test keeps a space from the front.
    std::string text;
    for (const std::string &line : diagnosis)
        text += (text.empty() ? "" : " ") + line;
    out << "],\"text\":" << jsonString(text) << "}}}\n";
    return exitCompleted;
}

int match(const Request &request, const Design &design, const SlotArray &array, const std::string &input,
          std::ostream &out, std::ostream &err) {
    const ModelOptions o = modelOptions(request);
    // Nothing travels in the guide at or below its cut-off.
    if (const double cutOff = te10CutOff(array.width); !(o.from > cutOff)) {
        // The condition is written as a negation so that a FROM that is not a number is refused as
        // well, since comparing it gives false. Equality is refused too. For a guide 22.86 mm wide
        // the cut-off is about 6.557 GHz, so 6.5 is turned away.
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
    // From here on `launcher` doubles as the flag for the plane of the curve: set means at the
    // connector, empty means in the guide below the last slot.
    if (request.at && *request.at == "connector") {
        launcher = templateLauncher(design, array.faces, err);
        if (!launcher)
            return exitRefused;
    }
    // A measurement beside the curve, read before anything is worked out.
    std::optional<Measurement> m;
    // The measurement is an optional extra here: without it the curve is written alone, but one
    // that is given and cannot be used stops the whole request.
    if (request.measured) {
        m = readMeasuredFile(*request.measured, err);
        if (!m || !withinTheGuide(*m, array, *request.measured, err))
            return exitRefused;
    }
    const MatchCurve curve = launcher ? connectorMatchCurve(array, *launcher, o.from, o.to, o.every)
                                      : matchCurve(array, o.from, o.to, o.every);
    if (request.touchstone) {
        // S11 itself, at the plane the curve is read at.
        std::vector<ReflectionPoint> points;
        // The curve's points hold magnitudes, and a Touchstone file needs the phase too, so the
        // complex reflection is worked out again at the same frequencies. The choice by `launcher`
        // must match the one made for the curve above.
        for (const MatchPoint &p : curve.points)
            points.push_back({p.frequency, launcher ? connectorReflection(array, *launcher, p.frequency)
                                                    : arrayReflection(array, array.slots, p.frequency)});
        // The file's comments must name the plane, because the same array has a different S11 at
        // the connector and in the guide.
        const std::string plane = launcher ? "at the launcher's 50 ohm connector"
                                           : "below the last slot, normalised to the guide's TE10 wave";
        return writeTouchstone(*request.touchstone, points,
                               {"Quindra " + std::string(versionText) + ": the theoretical model's S11 " + plane,
                                "design frequency " + n(array.frequency) + " GHz"},
                               err);
    }
    // The measured |S11| at the curve's frequencies, where it reaches them.
    const auto measuredAt = [&](double f) -> std::optional<double> {
        if (!m)
            return std::nullopt;
        // The interpolation works on the complex values and the magnitude is taken afterwards.
        // Nothing comes back without a measurement or where the interpolation has no value; the
        // CSV shows that as an empty field, the JSON as null.
        const std::optional<std::complex<double>> s = interpolatedReflection(m->points, f);
        return s ? std::optional<double>(std::abs(*s)) : std::nullopt;
    };
    if (!request.json) {
        out << "frequency,reflection,returnLoss,vswr" << (m ? ",measuredReflection" : "") << '\n';
        for (const MatchPoint &p : curve.points) {
            out << n(p.frequency) << ',' << n(p.reflection) << ',' << n(p.returnLoss) << ',' << n(p.vswr);
            if (m) {
                const std::optional<double> at = measuredAt(p.frequency);
                // The comma is written even when there is no value, so the row keeps the five
                // columns of its header: a reflection of 0.1 without a measured value gives
                // "0.1,20," and the VSWR, then a trailing comma.
                out << ',' << (at ? n(*at) : std::string());
            }
            out << '\n';
        }
        return exitCompleted;
    }
    head(out, input, array.faces);
    if (launcher) {
        // Hides the measurement of the same name inside this block; the `m` tested further down is
        // the measurement again.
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
    // Adds up what each slot contributes by its offset: with a width of 22.86 mm, an offset of 2
    // mm gives sin²(0.275), about 0.074 of fullConductance. A slot on the centre line adds
    // nothing, and the square makes the side of the offset irrelevant. slotsPerPlace counts the
    // slots that share one place.
    double conductances = 0;
    for (const ArraySlot &slot : array.slots)
        conductances += slotsPerPlace(array) * r.fullConductance *
                        std::pow(std::sin(std::numbers::pi * slot.offset / array.width), 2);
    const SlotShape shape = modelledSlot(array);
    const std::optional<double> length =
        resonantLength(array.width, array.height, array.frequency, shape.width, shape.offset);
    // The resonant length is found for the modelled shape, whose length differs from the real
    // slot's, so that difference is added back: 15.5 found, with a real slot of 16 and a modelled
    // one of 15.8, gives 15.7. It is null when no such length is found.
    out << ",\"slotResonance\":{\"solved\":" << (r.solved ? "true" : "false") << ",\"frequency\":" << j(r.frequency)
        << ",\"quality\":" << j(r.quality) << ",\"conductanceSum\":" << j(conductances)
        << ",\"resonantLength\":" << (length ? j(*length + array.slotLength - shape.length) : std::string("null"))
        << '}';
    // The column names must follow the order of the values in the rows below, and both add the
    // measured column under the same condition.
    out << ",\"slotQ\":" << j(slotQuality(array)) << ",\"bands\":{\"vswr2\":" << band(curve.vswr2)
        << ",\"vswr15\":" << band(curve.vswr15) << "},\"columns\":[\"frequency\",\"reflection\",\"returnLoss\",\"vswr\""
        << (m ? ",\"measuredReflection\"" : "") << "],\"points\":[";
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const MatchPoint &p = curve.points[i];
        out << (i ? "," : "") << '[' << j(p.frequency) << ',' << j(p.reflection) << ',' << j(p.returnLoss) << ','
            << j(p.vswr);
        if (m)
            out << ',' << orNull(measuredAt(p.frequency));
        out << ']';
    }
    out << "]}\n";
    return exitCompleted;
}

int tolerance(const Request &request, const SlotArray &array, const std::string &input, std::ostream &out,
              std::ostream &err) {
    const ModelOptions o = modelOptions(request);
    // An error as large as half the slot spacing is another antenna.
    if (const double limit = spreadLimit(array); !(o.spread < limit)) {
        // Refuses the limit itself too, and a value that is not a number, because the test asks
        // for "less than" and negates the answer.
        err << phrase("Tolleranze", "L'errore di --tolerance deve essere un numero da 0 a meno di metà della "
                                    "spaziatura delle fessure (%1 mm): un errore più grande non è un errore di "
                                    "foratura ma un'altra antenna")
                   .arg(n(limit))
                   .str()
            << '\n';
        return exitRefused;
    }
    // The length error is used twice: as the spread of the random trials and as the cutter error
    // made on every slot alike. The names in the braces must stay in the order in which the
    // options are declared.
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
        // The share below 1.5 is a fraction and is shown here as a percentage, 0.93 as 93; the
        // JSON keeps the fraction.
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
            // The name of the error, worked out from this run, fills the %1 of the three captions,
            // so one set of phrases serves all the systematic errors.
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
    // The systematic errors are named one by one here, while the text output loops over
    // systematicErrors. A new one shows up there by itself but needs its own key in this list.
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
    // The first member of "distribution" has no leading comma because the object has just been
    // opened; writeList puts one before each list that follows. The trials are stored by column,
    // one list per figure, not as rows.
    out << "\"columns\":[\"vswr\",\"beamDirection\",\"sideLobe\"]";
    writeList(out, "vswr", run.vswr);
    writeList(out, "beamDirection", run.beamDirection);
    writeList(out, "sideLobe", run.sideLobe);
    out << "}}\n";
    return exitCompleted;
}

} // namespace

std::optional<CorrectedSlots> correctedSlots(const SlotArray &array, std::ostream &err) {
    // The correction is announced on `err` even when it succeeds, so the user learns that the
    // slots were changed while `out` carries nothing but the result.
    const auto tuned = tunedSlots(array);
    if (!tuned) {
        err << noCorrectedSlotsText() << '\n';
        return std::nullopt;
    }
    err << correctedSlotsText(tuned->coupled, array, '.') << '\n';
    return tuned->coupled;
}

int runModel(const Request &request, const Design &design, const std::string &input, std::ostream &out,
             std::ostream &err) {
    // The refusal is dereferenced when there is no array, so slotArray must set one of the two.
    SlotArrayOutcome array = slotArray(design, templateOptions(request).faces);
    if (!array.array) {
        err << slotArrayRefusalText(*array.refusal, '.') << '\n';
        return exitRefused;
    }
    // Done before the mode is looked at, so all four kinds of output work on the corrected slots.
    // A correction that cannot be found refuses the request rather than falling back to the
    // uncorrected array.
    if (request.corrected) {
        const auto corrected = correctedSlots(*array.array, err);
        if (!corrected)
            return exitRefused;
        array.array = withCorrectedSlots(*array.array, *corrected);
    }
    if (request.mode == Mode::pattern) {
        // A copy, because the wall set below concerns the pattern alone; the other modes are
        // handed the array without it.
        SlotArray a = *array.array;
        // The walls' thickness, as the template takes it.
        if (const std::optional<double> wall = templateOptions(request).wallThickness) {
            // The thickness is checked against the guide's width, and that width is the value the
            // refusal message receives. Without the option the array keeps the wall it came with.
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
    if (request.mode == Mode::measured)
        return measured(request, design, *array.array, input, out, err);
    // What is left is taken to be the tolerance mode, so the caller must pass no other, and a new
    // model mode needs its own test above this line.
    return tolerance(request, *array.array, input, out, err);
}

} // namespace quindra::cli

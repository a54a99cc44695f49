/*
 * Turns a design into the geometry, band, feed and mesh settings that a field solver needs,
 * compares two such models, and writes one out as JSON. The slot array supplies the frequency,
 * guide size and slots; the template is drawn only for a probe feed or a given wall thickness.
 * sameAntenna and fieldModelJson work on the finished struct alone, so a field added to the model
 * must be added to each of them by hand where it matters.
 */
#include "models/fieldmodel.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/cutoff.h"
#include "calc/numbers.h"

#include <algorithm>
#include <cmath>

namespace quindra {

namespace {

// Air round the guide: 20 mm at 10 GHz, two thirds of a free-space
// wavelength at any frequency (a mesh with too little air gave a plausible
// but wrong match and a tilted beam).
constexpr double airInWavelengths = 2.0 / 3.0;

// JSON accepts only a point as the decimal separator, so it is fixed here.
std::string n(double v) { return formatNumber(v, '.'); }

} // namespace

// Each early return carries a refusal and no model, the last one a model and no refusal.
FieldModelOutcome fieldModel(const Design &design, const FieldModelOptions &options) {
    const SlotArrayOutcome outcome = slotArray(design, options.faces);
    if (!outcome.array)
        return {std::nullopt, *outcome.refusal};
    const SlotArray &array = *outcome.array;
    FieldModel m;
    m.frequency = array.frequency;
    m.width = array.width;
    m.height = array.height;
    if (const WaveguideType *row = catalogueRow(design.input.waveguidePosition)) {
        m.low = row->bandLow;
        m.high = row->bandHigh;
    } else {
        m.low = singleModeBandStart * te10CutOff(array.width);
        // A guide of 22.86 × 10.16 mm has TE20 from about 13.11 GHz and TE01 from about 14.75, so
        // its band ends near 12.46 GHz.
        m.high = 0.95 * std::min(te20CutOff(array.width), te01CutOff(array.height));
    }
    // The design frequency always inside, with a tenth of it on either side.
    m.low = std::min(m.low, 0.9 * m.frequency);
    m.high = std::max(m.high, 1.1 * m.frequency);
    // Comes after the widening so that it wins: below cut-off the guide carries no wave. With a
    // cut-off of 6.56 GHz and a design at 7, the widening gives 6.3 and this raises it to about
    // 6.89.
    m.low = std::max(m.low, 1.05 * te10CutOff(array.width));
    double lowest = 0;
    for (const ArraySlot &slot : array.slots) {
        m.slots.push_back({slot.fromShort, slot.offset, array.slotLength, array.slotWidth, true});
        // Distances run down from the short at the top, so the largest one belongs to the lowest
        // slot.
        lowest = std::max(lowest, slot.fromShort);
    }
    if (options.faces == SlotFaces::both)
        for (const ArraySlot &slot : array.slots)
            m.slots.push_back({slot.fromShort, slot.offset, array.slotLength, array.slotWidth, false});
    // Set for a probe feed too and written to the JSON, though sameAntenna then ignores it.
    m.portFromShort = lowest + guideWavelength(array.frequency, array.width);
    m.feed = options.feed;
    if (options.feed == FieldFeed::probe || options.wallThickness) {
        // The template's own rules say what piece of guide and what wall can be.
        TemplateOptions drawn{.faces = options.faces, .wallThickness = options.wallThickness};
        // With a port feed the template judges the wall alone, and a requested guide length is not
        // passed on.
        if (options.feed == FieldFeed::probe)
            drawn.guideLength = options.guideLength;
        const TemplateOutcome made = makeTemplate(design, drawn);
        if (!made.drawing)
            return {std::nullopt, *made.refusal};
        if (options.feed == FieldFeed::probe) {
            const DrillingTemplate &t = *made.drawing;
            // The launcher and the screws are measured up from the bottom edge.
            m.guideLength = options.guideLength.value_or(t.shortestGuide);
            // The first bottom entry is the launcher, the rest are screws. In a 200 mm guide, an
            // axis 30 mm above the bottom edge lies 170 mm below the short.
            m.probe = FieldProbe{m.guideLength - t.bottom[0].axis, t.launcherLength, t.launcherDiameter};
            const double depth = options.screwDepth.value_or(0);
            // Written as a negated range so that NaN is refused along with negative depths and
            // depths of the full height.
            if (!(depth >= 0 && depth < m.height))
                return {std::nullopt, ScrewDepthRefusal{m.height}};
            // The screws' diameter is the template's mark: the design gives none.
            for (std::size_t i = 1; i < t.bottom.size(); ++i)
                m.screws.push_back({m.guideLength - t.bottom[i].axis, screwMark, depth});
        }
        m.wall = options.wallThickness.value_or(0);
    }
    m.air = airInWavelengths * freeSpaceWavelength(array.frequency);
    // There is no default case: a density added to the enum would leave both counts at 0.
    switch (options.mesh) {
    case MeshDensity::coarse:
        m.cellsPerWavelength = 15;
        m.cellsAlongSlot = 8;
        break;
    case MeshDensity::normal:
        m.cellsPerWavelength = 20;
        m.cellsAlongSlot = 16;
        break;
    case MeshDensity::fine:
        m.cellsPerWavelength = 25;
        m.cellsAlongSlot = 20;
        break;
    }
    m.maxTimesteps = 1000000;
    // A request for 0 threads becomes 1, and one for 200 becomes 64.
    m.threads = std::clamp(options.threads, 1, 64);
    return {m, std::nullopt};
}

bool sameAntenna(const FieldModel &a, const FieldModel &b) {
    // The tolerance is relative above 1 and absolute below it: 200 mm may differ by 0.0002, 0.5 mm
    // by 0.000001.
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x)); };
    if (!near(a.frequency, b.frequency) || !near(a.width, b.width) || !near(a.height, b.height) || a.feed != b.feed ||
        !near(a.wall, b.wall) || a.slots.size() != b.slots.size() || a.screws.size() != b.screws.size() ||
        a.probe.has_value() != b.probe.has_value())
        return false;
    // Slots are paired by index, so the same slots in another order count as a different antenna.
    // The sizes were found equal above.
    for (std::size_t i = 0; i < a.slots.size(); ++i) {
        const FieldSlot &s = a.slots[i], &t = b.slots[i];
        if (s.front != t.front || !near(s.fromShort, t.fromShort) || !near(s.offset, t.offset) ||
            !near(s.length, t.length) || !near(s.width, t.width))
            return false;
    }
    if (a.feed == FieldFeed::port && !near(a.portFromShort, b.portFromShort))
        return false;
    // Both models have a probe or neither does by this point, so testing one is enough before
    // reading the two.
    if (a.probe && (!near(a.guideLength, b.guideLength) || !near(a.probe->fromShort, b.probe->fromShort) ||
                    !near(a.probe->length, b.probe->length) || !near(a.probe->diameter, b.probe->diameter)))
        return false;
    for (std::size_t i = 0; i < a.screws.size(); ++i)
        if (!near(a.screws[i].fromShort, b.screws[i].fromShort) || !near(a.screws[i].depth, b.screws[i].depth) ||
            !near(a.screws[i].diameter, b.screws[i].diameter))
            return false;
    return true;
}

std::string fieldModelJson(const FieldModel &m) {
    std::string out = "{\"version\":1,\"frequency\":" + n(m.frequency) + ",\"fmin\":" + n(m.low) +
                      ",\"fmax\":" + n(m.high) + ",\"a\":" + n(m.width) + ",\"b\":" + n(m.height) + ",\"slots\":[";
    for (std::size_t i = 0; i < m.slots.size(); ++i) {
        const FieldSlot &s = m.slots[i];
        // The std::string makes the first + a string concatenation, since two literals cannot be
        // added.
        out += std::string(i ? "," : "") + "{\"fromShort\":" + n(s.fromShort) + ",\"offset\":" + n(s.offset) +
               ",\"length\":" + n(s.length) + ",\"width\":" + n(s.width) + ",\"face\":\"" +
               (s.front ? "front" : "back") + "\"}";
    }
    out += std::string("],\"feed\":\"") + (m.feed == FieldFeed::probe ? "probe" : "port") +
           "\",\"portFromShort\":" + n(m.portFromShort) + ",\"wall\":" + n(m.wall);
    // These two keys appear only with a probe, while the screws array is written even when empty.
    if (m.probe)
        out += ",\"guideLength\":" + n(m.guideLength) + ",\"probe\":{\"fromShort\":" + n(m.probe->fromShort) +
               ",\"length\":" + n(m.probe->length) + ",\"diameter\":" + n(m.probe->diameter) + "}";
    out += ",\"screws\":[";
    for (std::size_t i = 0; i < m.screws.size(); ++i)
        out += std::string(i ? "," : "") + "{\"fromShort\":" + n(m.screws[i].fromShort) +
               ",\"diameter\":" + n(m.screws[i].diameter) + ",\"depth\":" + n(m.screws[i].depth) + "}";
    return out + "],\"air\":" + n(m.air) + ",\"cellsPerWavelength\":" + std::to_string(m.cellsPerWavelength) +
           ",\"cellsAlongSlot\":" + std::to_string(m.cellsAlongSlot) + ",\"endCriteria\":" + n(m.endCriteria) +
           ",\"maxTimesteps\":" + std::to_string(m.maxTimesteps) + ",\"threads\":" + std::to_string(m.threads) + "}\n";
}

} // namespace quindra

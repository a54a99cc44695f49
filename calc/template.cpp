#include "calc/template.h"

#include "calc/numbers.h"

#include <cmath>

namespace quindra {

namespace {

// The most slots a template draws; any list choice is far below.
constexpr double slotLimit = 10000;
// Guide shown beyond the last hole of a sheet, mm.
constexpr double sheetMargin = 10;
// A tuning screw is marked by its centre; the circle only shows it.
constexpr double screwMark = 3; // mm

// Where slot `k` (0 for the top-most) lies from the top edge: a product of
// the count and the spacing, so that no error gathers down the guide.
double slotAxis(const DesignResult &r, int k) { return r.lastSlotToTopEdge + k * r.slotSpacing; }

struct Groups {
    std::vector<SlotRow> slots;
    std::vector<BottomRow> bottom;
};

Groups groups(const DesignResult &r, int n, double offset) {
    Groups g;
    for (int k = 0; k < n; ++k) {
        const double axis = slotAxis(r, k);
        g.slots.push_back({k + 1, axis, axis - r.slotHeight / 2, axis + r.slotHeight / 2,
                           k % 2 == 0 ? Side::right : Side::left, offset});
    }
    const double launcher = r.launcherToBottomEdge;
    const double screw1 = launcher + r.launcherToFirstScrew;
    g.bottom = {{"lanciatore", launcher}, {"vite 1", screw1}, {"vite 2", screw1 + r.screwSpacing}};
    return g;
}

std::vector<Hole> slotHoles(const DesignResult &r, const std::vector<SlotRow> &slots, double shift, bool mirrored) {
    std::vector<Hole> holes;
    for (const SlotRow &s : slots) {
        const double across = (s.side == Side::right ? s.offset : -s.offset) * (mirrored ? -1 : 1);
        holes.push_back({Hole::Kind::slot, s.number, across, s.axis + shift, r.slotDiameter, r.slotHeight,
                         "fessura " + std::to_string(s.number)});
    }
    return holes;
}

// The launcher and the screws, `along` measured by `place` from the bottom-edge distance.
template <typename Place> std::vector<Hole> bottomHoles(const DesignResult &r, const Groups &g, Place place) {
    std::vector<Hole> holes;
    holes.push_back({Hole::Kind::launcher, 0, 0, place(g.bottom[0].axis), r.launcherDiameter, r.launcherDiameter,
                     g.bottom[0].name});
    for (int i = 1; i < 3; ++i)
        holes.push_back({Hole::Kind::screw, i, 0, place(g.bottom[static_cast<std::size_t>(i)].axis), screwMark,
                         screwMark, g.bottom[static_cast<std::size_t>(i)].name});
    return holes;
}

} // namespace

double shortestGuide(const DesignResult &r, int slots) {
    const double lowestSlotEnd = slotAxis(r, slots - 1) + r.slotHeight / 2;
    const double highestScrew = r.launcherToBottomEdge + r.launcherToFirstScrew + r.screwSpacing + screwMark / 2;
    return lowestSlotEnd + highestScrew;
}

double inches(double mm) { return std::round(mm / 25.4 * 10000) / 10000; }

TemplateOutcome makeTemplate(const DesignInput &input, const DesignResult &r, const TemplateOptions &options,
                             char separator) {
    const DesignNumbers n = readDesignNumbers(input);
    if (!(n.slots >= 1 && n.slots <= slotLimit && n.slots == std::floor(n.slots)))
        return {std::nullopt, "La dima si disegna solo per un numero intero di fessure: " +
                                  formatNumber(n.slots, separator) + " non lo è"};
    const int slots = static_cast<int>(n.slots);

    const SlotSide side = options.faces == SlotFaces::one ? SlotSide::oneSide : SlotSide::twoSides;
    const std::optional<double> offset = options.faces == SlotFaces::one ? r.offsetOneSide : r.offsetTwoSides;
    if (!offset)
        return {std::nullopt, "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: " +
                                  slotSearchNotice(side, searchSlotOffsetFor(input, side))};
    if (options.guideLength && !(*options.guideLength > 0 && std::isfinite(*options.guideLength)))
        return {std::nullopt, "La lunghezza della guida deve essere un numero maggiore di 0"};
    if (options.wallThickness && !(*options.wallThickness > 0 && std::isfinite(*options.wallThickness)))
        return {std::nullopt, "Lo spessore della parete deve essere un numero maggiore di 0"};

    const Groups g = groups(r, slots, *offset);
    DrillingTemplate t;
    t.slots = g.slots;
    t.bottom = g.bottom;
    t.launcherLength = r.launcherLength;
    const double a = n.width;
    std::optional<double> outer;
    if (options.wallThickness)
        outer = a + 2 * *options.wallThickness;
    t.alignment = outer ? "I bordi esterni della dima vanno sui bordi esterni della guida"
                        : "La dima va allineata sull'asse della guida: la linea centrale sull'asse della faccia";

    const bool both = options.faces == SlotFaces::both;
    if (options.guideLength) {
        const double length = *options.guideLength;
        const double needed = shortestGuide(r, slots);
        if (length < needed)
            return {std::nullopt, "Le fessure e il lanciatore non entrano in " + formatNumber(length, separator) +
                                      " mm di guida: si sovrapporrebbero; servono almeno " +
                                      formatNumber(std::ceil(needed * 10) / 10, separator) + " mm"};
        // One strip from the top edge: the launcher group measured up from the bottom edge.
        Sheet front{both ? "Striscia, faccia anteriore" : "Striscia",
                    Edge::top,
                    length,
                    a,
                    outer,
                    false,
                    slotHoles(r, g.slots, 0, false)};
        const auto fromTop = [&](double fromBottom) { return length - fromBottom; };
        for (Hole &h : bottomHoles(r, g, fromTop))
            front.holes.push_back(h);
        t.sheets.push_back(front);
        if (both)
            t.sheets.push_back({"Striscia, faccia posteriore (speculare)", Edge::top, length, a, outer, true,
                                slotHoles(r, g.slots, 0, true)});
        return {t, {}};
    }

    const double slotSheet = g.slots.back().lowerEnd + sheetMargin;
    t.sheets.push_back({both ? "Fessure, faccia anteriore" : "Fessure", Edge::top, slotSheet, a, outer, false,
                        slotHoles(r, g.slots, 0, false)});
    if (both)
        t.sheets.push_back({"Fessure, faccia posteriore (speculare)", Edge::top, slotSheet, a, outer, true,
                            slotHoles(r, g.slots, 0, true)});
    const double bottomSheet = g.bottom.back().axis + screwMark / 2 + sheetMargin;
    t.sheets.push_back({"Lanciatore e viti di taratura", Edge::bottom, bottomSheet, a, outer, false,
                        bottomHoles(r, g, [](double fromBottom) { return fromBottom; })});
    return {t, {}};
}

} // namespace quindra

/*
 * Lays out the holes of a completed design as sheets to drill from, or says why it cannot.
 * makeTemplate first runs its checks in a fixed order, each returning a refusal, and only then
 * builds anything. The slots are placed from the top edge and the launcher and screws from the
 * bottom edge; a given guide length joins them into one strip, otherwise each group keeps its own
 * sheet. Outcomes hold either a drawing or a refusal, not both.
 */
#include "calc/template.h"

#include <cmath>

namespace quindra {

namespace {

// Guide shown beyond the last hole of a sheet, mm.
constexpr double sheetMargin = 10;

// The two groups have different origins: slots count from the top edge, bottom from the bottom
// edge, so their axes cannot be compared until a guide length is known.
struct Groups {
    std::vector<SlotRow> slots;
    std::vector<BottomRow> bottom;
};

// For an axis at 20, slotHeight 6 and slotDiameter 1, the ends lie at 17 and 23 and the round
// centres at 17.5 and 22.5. Even k goes right because numbering starts at 1.
Groups groups(const DesignResult &r, int n, double offset) {
    Groups g;
    for (int k = 0; k < n; ++k) {
        const double axis = slotAxis(r, k);
        const double upperEnd = axis - r.slotHeight / 2;
        const double lowerEnd = axis + r.slotHeight / 2;
        g.slots.push_back({.number = k + 1,
                           .axis = axis,
                           .upperEnd = upperEnd,
                           .lowerEnd = lowerEnd,
                           .upperCentre = upperEnd + r.slotDiameter / 2,
                           .lowerCentre = lowerEnd - r.slotDiameter / 2,
                           .side = k % 2 == 0 ? Side::right : Side::left,
                           .offset = offset});
    }
    const double launcher = r.launcherToBottomEdge;
    const double screw1 = launcher + r.launcherToFirstScrew;
    // The order matters: bottomHoles takes the launcher at index 0 and the screws at 1 and 2, and
    // the sheet length relies on the last being farthest from the edge. Distances add up: 15, then
    // 10, then 5 give 15, 25 and 30.
    g.bottom = {{Hole::Kind::launcher, 0, launcher},
                {Hole::Kind::screw, 1, screw1},
                {Hole::Kind::screw, 2, screw1 + r.screwSpacing}};
    return g;
}

std::vector<Hole> slotHoles(const DesignResult &r, const std::vector<SlotRow> &slots, double shift, bool mirrored) {
    std::vector<Hole> holes;
    for (const SlotRow &s : slots) {
        // Seen from behind, left and right swap: a right-hand slot offset by 2 is drawn at -2 on
        // the mirrored sheet and so stays at the same place in the guide.
        const double across = (s.side == Side::right ? s.offset : -s.offset) * (mirrored ? -1 : 1);
        holes.push_back({Hole::Kind::slot, s.number, across, s.axis + shift, r.slotDiameter, r.slotHeight});
    }
    return holes;
}

// The launcher and the screws, `along` measured by `place` from the bottom-edge distance.
template <typename Place> std::vector<Hole> bottomHoles(const DesignResult &r, const Groups &g, Place place) {
    std::vector<Hole> holes;
    holes.push_back({Hole::Kind::launcher, 0, 0, place(g.bottom[0].axis), r.launcherDiameter, r.launcherDiameter});
    for (int i = 1; i < 3; ++i)
        holes.push_back(
            {Hole::Kind::screw, i, 0, place(g.bottom[static_cast<std::size_t>(i)].axis), screwMark, screwMark});
    return holes;
}

} // namespace

// A wall equal to the width still passes; NaN does not.
bool wallThicknessHolds(double wall, double width) { return wall > 0 && wall <= width; }

double shortestGuide(const DesignResult &r, int slots) {
    // The groups start from opposite ends, so their reaches add up to the length at which they
    // just meet: 200 from the top and 60 from the bottom need 260. Sheet margins are not part of
    // it. The count must be at least 1.
    const double lowestSlotEnd = slotAxis(r, slots - 1) + r.slotHeight / 2;
    const double highestScrew = r.launcherToBottomEdge + r.launcherToFirstScrew + r.screwSpacing + screwMark / 2;
    return lowestSlotEnd + highestScrew;
}

double roundEndReach(double length, double width) { return length / 2 - width / 2; }

// Four decimals: 10 mm becomes 0.3937.
double inches(double mm) { return std::round(mm / 25.4 * 10000) / 10000; }

TemplateOutcome makeTemplate(const Design &design, const TemplateOptions &options) {
    using Kind = TemplateRefusal::Kind;
    auto refuse = [](TemplateRefusal refusal) { return TemplateOutcome{std::nullopt, refusal}; };
    // Must come first, as everything below reads the result, which only a completed run is taken
    // to have.
    if (!design.completed())
        return refuse({.kind = Kind::notRun, .input = *design.refusal});
    const DesignResult &r = *design.result;
    const DesignNumbers &n = design.numbers;
    const std::optional<int> count = wholeSlotCount(n);
    if (!count)
        return refuse({.kind = Kind::notWholeCount, .value = n.slots});
    const int slots = *count;

    const auto placed = slotOffset(design, options.faces);
    if (const auto *none = std::get_if<NoSlotOffset>(&placed))
        return refuse({.kind = Kind::noOffset, .noOffset = *none});
    const double offset = std::get<double>(placed);
    // What a piece of guide can be: up to 20 m long, its wall no thicker than
    // the guide is wide.
    if (options.guideLength && !(*options.guideLength > 0 && *options.guideLength <= longestGuide))
        return refuse({.kind = Kind::guideLength, .value = longestGuide});
    if (options.wallThickness && !wallThicknessHolds(*options.wallThickness, n.width))
        return refuse({.kind = Kind::wallThickness, .value = n.width});
    const double needed = shortestGuide(r, slots);
    // Tested even when no length was given, and before the short-guide check, so a design no
    // permitted guide can hold is reported as such. Millimetres become metres up to the next
    // tenth: 20340 gives 20.4.
    if (needed > longestGuide)
        return refuse({.kind = Kind::tooLong, .value = double(slots), .needed = std::ceil(needed / 100) / 10});
    // The refusal of a short guide and the notes give the same figure: up to the next tenth.
    const double shortestShown = std::ceil(needed * 10) / 10;
    // The comparison uses the exact need, not the rounded one: with 260.04 needed, a guide of
    // 260.05 is accepted although 260.1 is the figure shown.
    if (options.guideLength && *options.guideLength < needed)
        return refuse({.kind = Kind::tooShort, .value = *options.guideLength, .needed = shortestShown});

    const Groups g = groups(r, slots, offset);
    const bool both = options.faces == SlotFaces::both;
    DrillingTemplate t;
    t.slots = g.slots;
    t.bottom = g.bottom;
    t.slotWidth = r.slotDiameter;
    t.slotLength = r.slotHeight;
    t.launcherDiameter = r.launcherDiameter;
    t.launcherLength = r.launcherLength;
    t.shortestGuide = shortestShown;
    t.slotCount = slots;
    t.faces = options.faces;
    const double a = n.width;
    std::optional<double> outer;
    // The wall counts once on each side: a width of 20 with a wall of 1 gives 22.
    if (options.wallThickness)
        outer = a + 2 * *options.wallThickness;
    t.alignment = outer ? DrillingTemplate::Alignment::outerEdges : DrillingTemplate::Alignment::centreLine;

    using Note = TemplateNote::Kind;
    if (both)
        t.notes.push_back({Note::twoFaces});
    if (options.guideLength)
        t.notes.push_back({Note::oneStrip, *options.guideLength});
    else
        t.notes.push_back({Note::twoSheets, shortestShown});
    t.notes.push_back({Note::screwMark, screwMark});

    using Content = Sheet::Content;
    if (options.guideLength) {
        const double length = *options.guideLength;
        // One strip from the top edge: the launcher group measured up from the bottom edge.
        Sheet front{Content::strip, both, Edge::top, length, a, outer, false, true, slotHoles(r, g.slots, 0, false)};
        // Turns a distance from the bottom edge into one from the top, so both groups share the
        // strip's reference: on a 300 mm guide a launcher at 15 lands at 285.
        const auto fromTop = [&](double fromBottom) { return length - fromBottom; };
        for (Hole &h : bottomHoles(r, g, fromTop))
            front.holes.push_back(h);
        t.sheets.push_back(front);
        // The back strip carries slots only, since the launcher and screws are drilled on the
        // front alone.
        if (both)
            t.sheets.push_back(
                {Content::strip, true, Edge::top, length, a, outer, true, true, slotHoles(r, g.slots, 0, true)});
        return {t, std::nullopt};
    }

    // The last slot reaches lowest, and a count of at least 1 ensures there is one.
    const double slotSheet = g.slots.back().lowerEnd + sheetMargin;
    t.sheets.push_back(
        {Content::slots, both, Edge::top, slotSheet, a, outer, false, false, slotHoles(r, g.slots, 0, false)});
    if (both)
        t.sheets.push_back(
            {Content::slots, true, Edge::top, slotSheet, a, outer, true, false, slotHoles(r, g.slots, 0, true)});
    // The second screw is the farthest hole. With its axis at 30, half the mark and the margin
    // make the sheet 41.5 long.
    const double bottomSheet = g.bottom.back().axis + screwMark / 2 + sheetMargin;
    // Its reference is already the bottom edge, so the distances pass through unchanged. There is
    // one such sheet even with slots on both faces.
    t.sheets.push_back({Content::launcherAndScrews, false, Edge::bottom, bottomSheet, a, outer, false, false,
                        bottomHoles(r, g, [](double fromBottom) { return fromBottom; })});
    return {t, std::nullopt};
}

} // namespace quindra
